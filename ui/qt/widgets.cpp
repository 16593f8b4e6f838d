// widgets.cpp: drawing of images, picture boxes, shapes and labels.
#include "ui/qt/widgets.h"

#include "ui/qt/device_pixels.h"
#include "ui/qt/pictures.h"
#include "ui/qt/text.h"

#include <QPainter>

namespace vz::qt {

PictureWidget::PictureWidget(Control& c, QWidget* parent) : QWidget(parent), WidgetView(c, *this) {
    takeMouse();
}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    DevicePixels d(p);
    const QRect all = d.rect(rect());
    if (c_.kind() == Kind::PictureBox) p.fillRect(all, toQColor(c_.backColor()));
    // A frame takes the outer pixel; the picture sits inside it.
    const int line = c_.framed ? d.line() : 0;
    const QRect inner = all.adjusted(line, line, -line, -line);
    if (!c_.picture().empty()) {
        if (c_.stretch) {
            // Scaled from the finest drawing there is, smoothly: by the painter as it draws
            // at the plain density, else once for the size and kept.
            const QImage finest = imageFor(c_.picture(), 2.0);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(inner, d.ratio() == 1 ? finest : pictureSized(c_.picture(), 2.0, inner.size()));
        } else {
            const QSize s = imageFor(c_.picture(), d.ratio()).deviceIndependentSize().toSize();
            // A picture smaller than its framed box stands in the middle of it.
            const QRect box = c_.framed ? rect().adjusted(1, 1, -1, -1) : rect();
            const QPoint at = c_.framed ? box.topLeft() + QPoint(qMax(0, (box.width() - s.width()) / 2),
                                                                 qMax(0, (box.height() - s.height()) / 2))
                                        : QPoint(0, 0);
            drawPicture(p, d, c_.picture(), at);
        }
    }
    if (c_.framed) d.frame(all, QColor(0, 0, 0));
}

ShapeWidget::ShapeWidget(Control& c, QWidget* parent) : QWidget(parent), WidgetView(c, *this) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    DevicePixels d(p);
    d.frame(d.rect(rect()), toQColor(c_.foreColor()));
}

FrameWidget::FrameWidget(Control& c, QWidget* parent) : QWidget(parent), WidgetView(c, *this) {}

void FrameWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), toQColor(c_.backColor()));
    const QFont font = fontFor(c_.font());
    const QFontMetrics fm(font);
    const QString caption = QString::fromStdString(c_.caption());
    // The line runs through the middle of the caption's height.
    const int lineHeight = lineMetrics(font).lineHeight;
    const int top = caption.isEmpty() ? 0 : lineHeight / 2;
    const QRect box = rect().adjusted(0, top, -2, -2);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(box);
    p.setPen(QColor(255, 255, 255));
    p.drawRect(box.translated(1, 1));
    if (caption.isEmpty()) return;
    QRect text(8, 0, fm.horizontalAdvance(caption) + 2, lineHeight);
    p.fillRect(text, toQColor(c_.backColor()));
    p.setFont(font);
    p.setPen(c_.enabled() ? toQColor(c_.foreColor()) : QColor(128, 128, 128));
    drawBoxText(p, text.adjusted(1, 0, 0, 0), caption, Qt::AlignLeft);
}

LabelWidget::LabelWidget(Control& c, QWidget* parent) : QLabel(parent), WidgetView(c, *this) {
    setTextFormat(Qt::PlainText);
    refresh();
    takeMouse();
}

void LabelWidget::refresh() {
    QString t = QString::fromStdString(c_.caption());
    t.replace("\r\n", "\n");
    setText(t);
    setFont(fontFor(c_.font()));
    update();
}

void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    {
        // The box and its frame on whole device pixels; the frame has one logical pixel's
        // weight, so two framed labels side by side share a border twice as heavy at every
        // density alike.
        DevicePixels d(p);
        const QRect all = d.rect(rect());
        if (!c_.transparent) p.fillRect(all, toQColor(c_.backColor()));
        if (c_.framed) d.frame(all, QColor(0, 0, 0));
    }
    QRect box = rect();
    if (c_.framed) box.adjust(1, 1 + accentDrop(fontFor(c_.font()), text()), -1, -1);
    p.setFont(fontFor(c_.font()));
    p.setPen(isEnabled() ? toQColor(c_.foreColor()) : QColor(128, 128, 128));
    const Qt::Alignment align = c_.alignment == 1   ? Qt::AlignRight
                                : c_.alignment == 2 ? Qt::AlignHCenter
                                                    : Qt::AlignLeft;
    drawBoxText(p, box, text(), align, c_.wordWrap);
}

} // namespace vz::qt
