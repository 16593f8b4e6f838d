// pictures.h: the desktop's artwork: the compiled-in pictures by name, plain and double-size,
// and each scaled smoothly, once, to the device pixels it covers; the fonts, the mouse pointer
// and the window's icon. The drawing itself is the surface's (ui/qt/qt_surface.h).
#pragma once

#include "ui/control.h"
#include "ui/surface.h"

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

namespace vz::qt {

inline QColor toQColor(Color c) {
    return QColor(c.r, c.g, c.b);
}

// The named artwork ("skin_0") at 1x or 2x (device pixel ratio set), or a null image; loaded
// once.
QImage artwork(const QString& name, int scale);
// Looks for artwork in this folder before the compiled-in pictures (for trying out new
// artwork without a rebuild); empty for the compiled-in pictures only.
void setArtworkDirectory(const QString& dir);
// The named drawing at a scale, at exactly `device` pixels, to be copied one pixel per pixel:
// as it is when it has that size, else scaled to it smoothly, once, and kept. With `keyed`,
// every pixel of the overlay key colour is see-through. An empty size gives it as it is.
QImage sized(const QString& name, int scale, QSize device, bool keyed = false);
// The artwork as the drawing contract asks for it.
const Artwork& artworkStore();

// Registers the bundled fonts; returns the family to use for "Tahoma".
QString registerFonts();
QFont fontFor(const Font& f);
// The window's icon in every size the package installs in the icon theme (16 to 256 pixels).
QIcon windowIcon();
// The gloved hand, its hot spot at the top-left pixel.
QCursor handCursor(qreal dpr);

} // namespace vz::qt
