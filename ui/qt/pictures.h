// pictures.h: turns a picture value of the model into a pixmap from the compiled-in
// artwork, preferring the double-size drawing on a high-density screen; the fonts, the mouse
// pointer and the window's icon.
#pragma once

#include "ui/control.h"

#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace vz::qt {

inline QColor toQColor(Color c) {
    return QColor(c.r, c.g, c.b);
}

// The drawing to use at a device pixel ratio: the double-size one (2) from a ratio above
// 1.25, the plain one (1) below.
inline int artworkScale(qreal dpr) {
    return dpr > 1.25 ? 2 : 1;
}

QString pictureName(const Picture& p); // "dio_3", "" for no picture
// The named artwork ("skin_0") at 1x or 2x (device pixel ratio set), or a null image.
QImage artwork(const QString& name, int scale);
// Looks for artwork in this folder before the compiled-in pictures (for trying out new
// artwork without a rebuild); empty for the compiled-in pictures only.
void setArtworkDirectory(const QString& dir);
// The picture at the given device pixel ratio; a plain placeholder when the artwork is
// missing, so that a control still shows where it stands.
QPixmap pixmapFor(const Picture& p, qreal dpr = 1.0);
QImage imageFor(const Picture& p, qreal dpr = 1.0);
// Registers the bundled fonts; returns the family to use for "Tahoma".
QString registerFonts();
QFont fontFor(const Font& f);
// The window's icon in every size the package installs in the icon theme (16 to 256 pixels).
QIcon windowIcon();
// The gloved hand, its hot spot at the top-left pixel.
QCursor handCursor(qreal dpr);

} // namespace vz::qt
