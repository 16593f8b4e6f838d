// pictures.h: turns a picture value of the model into a pixmap from the compiled-in
// artwork, preferring the double-size drawing on a high-density screen.
#pragma once

#include "ui/control.h"

#include <QImage>
#include <QPixmap>
#include <QString>

namespace vz::qt {

QString pictureName(const Picture& p); // "dio_3", "" for no picture
// The picture at the given device pixel ratio; a plain placeholder when the artwork is
// missing, so that a control still shows where it stands.
QPixmap pixmapFor(const Picture& p, qreal dpr = 1.0);
QImage imageFor(const Picture& p, qreal dpr = 1.0);
// Registers the bundled fonts; returns the family to use for "Tahoma".
QString registerFonts();
QFont fontFor(const Font& f);

} // namespace vz::qt
