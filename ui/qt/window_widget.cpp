// window_widget.cpp: the main window and the board surface painted on it.
#include "ui/qt/window_widget.h"

#include "ui/control_table.h"
#include "ui/qt/control_view.h"
#include "ui/qt/device_pixels.h"
#include "ui/qt/pictures.h"

#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace vz::qt {

WindowWidget::WindowWidget(Form& form) : QWidget(nullptr), form_(form) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(px(kWindowSize), px(kWindowSize));
    setCursor(handCursor(devicePixelRatioF()));
}

qreal WindowWidget::surfaceRatio() const {
    return devicePixelRatioF();
}

namespace {

QRectF targetOf(const PaintOp& op) {
    const qreal scale = op.pixels ? 1.0 : 1.0 / kTwipsPerPixel;
    return QRectF(op.x * scale, op.y * scale, op.width * scale, op.height * scale);
}

} // namespace

void WindowWidget::paintSurface(QPainter& p, const QRect& clip) const {
    p.fillRect(clip, toQColor(kLightGrey));
    const qreal dpr = surfaceRatio();
    DevicePixels d(p);
    for (const PaintOp& op : form_.surface()) {
        // Pictures are copied unscaled: the sizes of the board strips equal their natural
        // sizes, and the overlays copy the top-left part of their picture. Each lands on
        // whole device pixels, the whole picture scaled to the pixels it spans from there.
        const QRectF target = targetOf(op);
        if (!target.intersects(clip)) continue;
        const QSizeF natural = pictureSized(op.picture, dpr, {}, op.transparentKey).deviceIndependentSize();
        const QRect at = d.rect(target);
        const QSize whole = d.rect(QRectF(target.topLeft(), natural)).size();
        const QImage img = pictureSized(op.picture, dpr, whole, op.transparentKey);
        p.drawImage(at, img, QRect(QPoint(0, 0), at.size()));
    }
}

QImage WindowWidget::surface() const {
    const qreal r = surfaceRatio();
    QImage img(size() * r, QImage::Format_RGB32);
    img.setDevicePixelRatio(r);
    QPainter p(&img);
    paintSurface(p, rect());
    return img;
}

void WindowWidget::paintOp(const PaintOp& op) {
    update(targetOf(op).toAlignedRect());
}

void WindowWidget::replaySurface() {
    update();
}

bool WindowWidget::event(QEvent* e) {
    // Moved to a screen of another density: the board is painted again in that density.
    bool densityChange = e->type() == QEvent::ScreenChangeInternal;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    densityChange = densityChange || e->type() == QEvent::DevicePixelRatioChange;
#endif
    if (densityChange) {
        replaySurface();
        setCursor(handCursor(devicePixelRatioF()));
    }
    return QWidget::event(e);
}

void WindowWidget::paintEvent(QPaintEvent* e) {
    // The board is painted from the window's record of what was painted on it, so it
    // survives being covered, and switching language back leaves nothing behind.
    QPainter p(this);
    paintSurface(p, e->rect());
    // The thin single-line border of the window.
    DevicePixels d(p);
    d.frame(d.rect(rect()), QColor(0, 0, 0));
}

void WindowWidget::closeEvent(QCloseEvent* e) {
    e->ignore();
    form_.closeRequest(); // ends the program at once
}

} // namespace vz::qt
