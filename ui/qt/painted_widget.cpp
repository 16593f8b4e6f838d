// painted_widget.cpp: a control drawn by the core, and the pointer on it as the core decides.
#include "ui/qt/painted_widget.h"

#include "ui/paint.h"
#include "ui/pointer.h"
#include "ui/qt/pictures.h"
#include "ui/qt/qt_surface.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace vz::qt {

PaintedWidget::PaintedWidget(Control& c, QWidget* parent) : QWidget(parent), WidgetView(c, *this) {
    if (pointer::seeThrough(c))
        setAttribute(Qt::WA_TransparentForMouseEvents); // tokens stand on the fields; clicks reach the flags
    else if (pointer::takesPress(c))
        takeMouse();
    // A frame takes nothing: Qt hands the press on to its container.
}

bool PaintedWidget::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        if (const auto hook = kindHooks(c_.kind()).toolTipAt) {
            auto* h = static_cast<QHelpEvent*>(e);
            const std::string tip = hook(c_, h->pos().x(), h->pos().y());
            if (tip.empty())
                QToolTip::hideText();
            else
                QToolTip::showText(h->globalPos(), QString::fromStdString(tip), this);
            return true;
        }
    } else if (e->type() == QEvent::ScreenChangeInternal) {
        reshape();
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (e->type() == QEvent::DevicePixelRatioChange) reshape();
#endif
    return QWidget::event(e);
}

void PaintedWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QtSurface surface(p);
    paintControl(c_, Painter(surface, {static_cast<double>(width()), static_cast<double>(height())}));
}

void PaintedWidget::resizeEvent(QResizeEvent*) {
    reshape();
}

void PaintedWidget::showOwn(Prop) {
    reshape();
    update();
}

void PaintedWidget::showEnabled() {
    if (kindHooks(c_.kind()).storesEnabled)
        update();
    else
        WidgetView::showEnabled();
}

void PaintedWidget::reshape() {
    const auto shape = kindHooks(c_.kind()).shape;
    if (!shape) return;
    const std::vector<Rect> runs = shape(c_, devicePixelRatioF(), artworkStore());
    QRegion region;
    for (const Rect& r : runs)
        region += QRect(qRound(r.x), qRound(r.y), qRound(r.w), qRound(r.h));
    // An empty region would mean no mask at all; a control with no shape is invisible and takes
    // no pointer.
    if (region.isEmpty()) region = QRegion(-1, -1, 1, 1);
    if (region != mask()) setMask(region);
}

} // namespace vz::qt
