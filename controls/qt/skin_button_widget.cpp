// skin_button_widget.cpp: composing the skinned button's surface, its mask and caption.
#include "controls/qt/skin_button_widget.h"

#include "controls/skin_button.h"
#include "ui/qt/device_pixels.h"
#include "ui/qt/pictures.h"
#include "ui/qt/text.h"

#include <QPainter>

namespace vz::qt {

namespace {

const QRgb kKeyRgb = qRgb(skin::kKey.r, skin::kKey.g, skin::kKey.b);

// The pieces of one paint copied from `skin` (scale pixels per pixel) onto a surface
// of the key colour.
QImage composeAt(const QImage& skinImage, int widthPx, const skin::Look& look, int scale) {
    QImage out(widthPx * scale, skin::kSkinHeight * scale, QImage::Format_ARGB32);
    out.fill(kKeyRgb);
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (const skin::Piece& piece : skin::pieces(widthPx, look))
        p.drawImage(QRect(piece.x * scale, 0, piece.width * scale, skin::kSkinHeight * scale), skinImage,
                    QRect(piece.fromColumn * scale, 0, piece.width * scale, skin::kSkinHeight * scale));
    return out;
}

// The widget pixels in which `surface` (drawn at `scale` pixels per widget pixel) is not the
// key colour, one run of a row at a time.
QRegion opaqueArea(const QImage& surface, int scale) {
    QRegion area;
    for (int y = 0; y < surface.height(); ++y) {
        int runStart = -1;
        for (int x = 0; x <= surface.width(); ++x) {
            bool on = false;
            if (x < surface.width()) {
                QRgb px = surface.pixel(x, y);
                on = skin::opaque(Color{static_cast<std::uint8_t>(qRed(px)),
                                        static_cast<std::uint8_t>(qGreen(px)),
                                        static_cast<std::uint8_t>(qBlue(px))});
            }
            if (on && runStart < 0) runStart = x;
            if (!on && runStart >= 0) {
                area += QRect(runStart / scale, y / scale, (x + scale - 1) / scale - runStart / scale, 1);
                runStart = -1;
            }
        }
    }
    return area;
}

// The picture as the button shows it: the key colour transparent, at its scale.
QImage keyMadeTransparent(QImage img, int scale) {
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (kKeyRgb & 0xFFFFFF)) line[x] = 0;
    }
    img.setDevicePixelRatio(scale);
    return img;
}

} // namespace

QImage skinPicture(int index, qreal dpr) {
    const int scale = artworkScale(dpr);
    QImage img = artwork(QString("skin_%1").arg(index), scale);
    if (img.isNull() && index != 0) img = artwork("skin_0", scale);
    if (img.isNull()) {
        // No artwork at all: a plain rounded bar, so that the button can still be used.
        img = QImage(skin::kSkinWidth, skin::kSkinHeight, QImage::Format_RGB32);
        img.fill(kKeyRgb);
        QPainter p(&img);
        p.setPen(QColor(64, 64, 64));
        p.setBrush(QColor(236, 236, 236));
        p.drawRoundedRect(0, 0, 70, 23, 8, 8);
        p.setBrush(QColor(219, 219, 219));
        p.drawRoundedRect(72, 0, 71, 23, 8, 8);
    }
    img.setDevicePixelRatio(1.0);
    if (img.width() < skin::kSkinWidth * scale)
        img = img.scaled(skin::kSkinWidth * scale, skin::kSkinHeight * scale, Qt::IgnoreAspectRatio,
                         Qt::FastTransformation);
    return img;
}

SkinButtonWidget::SkinButtonWidget(Control& c, QWidget* parent) : CustomWidget(c, parent) {
    takeMouse();
}

void SkinButtonWidget::resizeEvent(QResizeEvent*) {
    refresh();
}

void SkinButtonWidget::refresh() {
    // Only a paint of the model (or a new width, which always comes with one) changes
    // the picture; captions and colours are drawn live.
    const int scale = artworkScale(devicePixelRatioF());
    if (c_.face() != painted_ || width() != paintedWidth_ || scale != paintedScale_) compose();
    update();
}

void SkinButtonWidget::compose() {
    painted_ = c_.face();
    paintedWidth_ = width();
    const skin::Look& look = skin::lookOf(painted_);
    surface_ = composeAt(skinPicture(painted_.skin, 1.0), width(), look, 1);
    shown_ = QImage();
    // The shape: where the surface is not the key colour. On a high-density screen the
    // double-size skin's own round ends show too, so that the normal skin's steps do not
    // cut them.
    QRegion shape = opaqueArea(surface_, 1);
    paintedScale_ = artworkScale(devicePixelRatioF());
    if (paintedScale_ == 2) {
        // The same double-size picture is what the paint shows: keep it for that.
        const QImage doubled = composeAt(skinPicture(painted_.skin, 2.0), width(), look, 2);
        shape += opaqueArea(doubled, 2);
        shown_ = keyMadeTransparent(doubled, 2);
    }
    // An empty region would mean no mask at all; a button of the key colour alone is
    // invisible and unclickable.
    setMask(shape.isEmpty() ? QRegion(-1, -1, 1, 1) : shape);
}

void SkinButtonWidget::paintEvent(QPaintEvent*) {
    const qreal dpr = devicePixelRatioF();
    const int scale = artworkScale(dpr);
    QPainter p(this);
    {
        // On whole device pixels; between the plain and the double density the double-size
        // surface is scaled down smoothly, once per paint of the model.
        DevicePixels d(p);
        const QRect at = d.rect(QRectF(0, 0, width(), skin::kSkinHeight));
        if (shown_.size() != at.size()) {
            if (shown_.isNull() || shown_.width() != width() * scale)
                shown_ = keyMadeTransparent(
                    composeAt(skinPicture(painted_.skin, dpr), width(), skin::lookOf(painted_), scale),
                    scale);
            // Premultiplied, so that the round ends blend into what lies beneath.
            if (shown_.size() != at.size())
                shown_ = shown_.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                             .scaled(at.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        p.drawImage(at, shown_, QRect(QPoint(0, 0), at.size()));
    }

    // lbl_Caption: full width, 195 twips high, its top set by the look of the last paint.
    const skin::Look& look = skin::lookOf(painted_);
    QRect caption(0, px(look.captionTop), width(), px(skin::kCaptionHeightTwips));
    const QString text = QString::fromStdString(c_.caption());
    p.setFont(fontFor(Font{}));
    if (c_.enabled()) {
        Color fc = c_.foreColor();
        p.setPen(QColor(fc.r, fc.g, fc.b));
        drawBoxText(p, caption, text, Qt::AlignHCenter);
    } else {
        // The platform's greyed text: grey with a white shadow below and to the right.
        p.setPen(QColor(255, 255, 255));
        drawBoxText(p, caption.translated(1, 1), text, Qt::AlignHCenter);
        p.setPen(QColor(128, 128, 128));
        drawBoxText(p, caption, text, Qt::AlignHCenter);
    }
}

} // namespace vz::qt
