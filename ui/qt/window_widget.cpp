// window_widget.cpp: the main window and the board surface painted on it.
#include "ui/qt/window_widget.h"

#include "ui/qt/control_view.h"
#include "ui/qt/pictures.h"

#include <QCloseEvent>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>

namespace vz::qt {

WindowWidget::WindowWidget(Form& form) : QWidget(nullptr), form_(form) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(px(form_.root().width()), px(form_.root().height()));
    setCursor(handCursor(devicePixelRatioF()));
}

qreal WindowWidget::surfaceRatio() const {
    return artworkScale(devicePixelRatioF());
}

namespace {

// An overlay with every pixel of the key colour made transparent, made once per picture.
const QImage& keyedImage(const Picture& picture, qreal dpr) {
    static QHash<QString, QImage> cache;
    const int scale = artworkScale(dpr);
    const QString key = pictureName(picture) + (scale == 2 ? "@2x" : "");
    auto it = cache.find(key);
    if (it != cache.end()) return *it;
    // Loaded on its own, not through the picture cache: only the keyed copy is kept.
    QImage img = artwork(pictureName(picture), scale);
    if (img.isNull()) img = imageFor(picture, dpr);
    img = img.convertToFormat(QImage::Format_ARGB32);
    const QRgb colour = qRgb(kOverlayKey.r, kOverlayKey.g, kOverlayKey.b) & 0xFFFFFF;
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(line[x]) == 0 || (line[x] & 0xFFFFFF) == colour) line[x] = 0;
    }
    return *cache.insert(key, img);
}

QRectF targetOf(const PaintOp& op) {
    const qreal scale = op.pixels ? 1.0 : 1.0 / kTwipsPerPixel;
    return QRectF(op.x * scale, op.y * scale, op.width * scale, op.height * scale);
}

} // namespace

void WindowWidget::paintSurface(QPainter& p, const QRect& clip) const {
    p.fillRect(clip, toQColor(form_.root().backColor()));
    const qreal dpr = surfaceRatio();
    for (const PaintOp& op : form_.surface()) {
        // Pictures are copied unscaled: the sizes of the board strips equal their natural
        // sizes, and the overlays copy the top-left part of their picture.
        const QRectF target = targetOf(op);
        if (!target.intersects(clip)) continue;
        const QImage& img = op.transparentKey ? keyedImage(op.picture, dpr) : imageFor(op.picture, dpr);
        const qreal r = img.devicePixelRatio();
        p.drawImage(target, img, QRectF(0, 0, target.width() * r, target.height() * r));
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
    p.setPen(QColor(0, 0, 0));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void WindowWidget::closeEvent(QCloseEvent* e) {
    e->ignore();
    form_.closeRequest(); // ends the program at once
}

} // namespace vz::qt
