// window_widget.cpp: the main window and the board surface painted on it.
#include "ui/qt/window_widget.h"

#include "ui/paint.h"
#include "ui/qt/control_view.h"
#include "ui/qt/pictures.h"
#include "ui/qt/qt_surface.h"

#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace vz::qt {

WindowWidget::WindowWidget(Form& form) : QWidget(nullptr), form_(form) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(px(form_.root().width()), px(form_.root().height()));
    setCursor(handCursor(devicePixelRatioF()));
}

namespace {

Rect logical(const QRect& r) {
    return {static_cast<double>(r.x()), static_cast<double>(r.y()), static_cast<double>(r.width()),
            static_cast<double>(r.height())};
}

QRectF targetOf(const PaintOp& op) {
    const qreal scale = op.pixels ? 1.0 : 1.0 / kTwipsPerPixel;
    return QRectF(op.x * scale, op.y * scale, op.width * scale, op.height * scale);
}

} // namespace

QImage WindowWidget::surface() const {
    const qreal r = devicePixelRatioF();
    QImage img(size() * r, QImage::Format_RGB32);
    img.setDevicePixelRatio(r);
    QPainter p(&img);
    QtSurface s(p);
    paintBoard(form_, Painter(s, logical(rect()).size()), logical(rect()));
    return img;
}

void WindowWidget::paintOp(const PaintOp& op) {
    update(targetOf(op).toAlignedRect());
}

bool WindowWidget::event(QEvent* e) {
    // Moved to a screen of another density: the board is painted again in that density.
    bool densityChange = e->type() == QEvent::ScreenChangeInternal;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    densityChange = densityChange || e->type() == QEvent::DevicePixelRatioChange;
#endif
    if (densityChange) {
        update();
        setCursor(handCursor(devicePixelRatioF()));
    }
    return QWidget::event(e);
}

void WindowWidget::paintEvent(QPaintEvent* e) {
    // The board is painted from the window's record of what was painted on it, so it
    // survives being covered, and switching language back leaves nothing behind.
    QPainter p(this);
    QtSurface s(p);
    paintWindow(form_, Painter(s, logical(rect()).size()), logical(e->rect()));
}

void WindowWidget::closeEvent(QCloseEvent* e) {
    e->ignore();
    form_.closeRequest(); // ends the program at once
}

} // namespace vz::qt
