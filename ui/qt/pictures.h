// pictures.h: turns a picture value of the model into a pixmap from the compiled-in
// artwork, preferring the double-size drawing on a high-density screen, and draws it on whole
// device pixels at any density; the fonts, the mouse pointer and the window's icon.
#pragma once

#include "ui/control.h"
#include "ui/drawing.h"

#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QString>

namespace vz::qt {

class DevicePixels;

inline QColor toQColor(Color c) {
    return QColor(c.r, c.g, c.b);
}

// The drawing to use at a device pixel ratio (drawing::artworkScale).
inline int artworkScale(qreal dpr) {
    return drawing::artworkScale(dpr);
}

QString pictureName(const Picture& p); // "dio_3", "" for no picture
// The named artwork ("skin_0") at 1x or 2x (device pixel ratio set), or a null image.
QImage artwork(const QString& name, int scale);
// Looks for artwork in this folder before the compiled-in pictures (for trying out new
// artwork without a rebuild); empty for the compiled-in pictures only.
void setArtworkDirectory(const QString& dir);
// The picture at the given device pixel ratio; a plain placeholder when the artwork is
// missing, so that a control still shows where it stands.
QImage imageFor(const Picture& p, qreal dpr = 1.0);
// The picture at exactly `device` pixels, to be copied one pixel per pixel: the drawing for
// the ratio as it is when it has that size, else scaled to it smoothly, once, and kept. With
// `keyed`, every pixel of the overlay key colour is transparent. An empty size gives the
// drawing for the ratio as it is.
QImage pictureSized(const Picture& p, qreal dpr, QSize device, bool keyed = false);
// Draws the picture at its natural size with its top-left corner at `at` (logical pixels),
// on whole device pixels.
void drawPicture(QPainter& painter, const Picture& p, QPointF at);
// The same inside a scope already turned to device pixels; `at` is still logical.
void drawPicture(QPainter& painter, const DevicePixels& d, const Picture& p, QPointF at);
// Registers the bundled fonts; returns the family to use for "Tahoma".
QString registerFonts();
QFont fontFor(const Font& f);
// The window's icon in every size the package installs in the icon theme (16 to 256 pixels).
QIcon windowIcon();
// The gloved hand, its hot spot at the top-left pixel.
QCursor handCursor(qreal dpr);

} // namespace vz::qt
