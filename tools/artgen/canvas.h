// canvas.h: drawing helpers shared by the board and the small pictures of the artwork generator.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include <functional>

namespace artgen {

// Where the npm packages with the SVG sources live (the node_modules folder).
void setSourceDir(const QString& nodeModules);
QString flagSvg(const QString& countryCode); // flag-icons, 4:3 flags
QString emojiSvg(const QString& codePoint);  // Twemoji, e.g. "1f697"

// How an SVG fills its rectangle: whole picture inside, or filling it and cropped.
enum class Fit { Meet, Slice };
void drawSvg(QPainter& p, const QString& path, const QRectF& target, Fit fit);

// The game's font. Sizes are in pixels of the picture being drawn.
QFont tahoma(double pixelSize, bool bold);

// Draws a picture that `draw` paints upright on a local canvas into `target`, turned clockwise by
// 0, 90, 180 or 270 degrees. The turn is an exact pixel turn, so text stays as crisp as upright.
// `draw` gets the local size: `target`'s size, width and height swapped for 90 and 270.
using LocalDraw = std::function<void(QPainter&, QSize)>;
void drawTurned(QPainter& p, const QRect& target, int degrees, const LocalDraw& draw,
                const QColor& background = Qt::transparent);

// Text centred in a box, one line per entry of `lines`, with `lineStep` pixels between baselines.
void drawLines(QPainter& p, const QRectF& box, const QStringList& lines, const QFont& font,
               const QColor& colour, double lineStep);

QImage newImage(int w, int h, const QColor& fill);
QImage newOpaque(int w, int h, const QColor& fill);
void beginPainter(QPainter& p, QImage& img);

// Writes a PNG and stops the program when it cannot.
void savePng(const QImage& img, const QString& path);

// A rectangle scaled from 1x pixel units to a picture drawn at `scale`.
inline QRect px(int x, int y, int w, int h, int scale) {
    return QRect(x * scale, y * scale, w * scale, h * scale);
}

} // namespace artgen
