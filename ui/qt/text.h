// text.h: text drawn the way the game's layout was measured: lines 13 pixels apart for
// the 8.25-point font, the first baseline 11 pixels below the top of the box. The bundled
// Tahoma-compatible font reports tighter line metrics than the font the layout was made
// with, so its own metrics would crowd wrapped texts and lift every caption.
#pragma once

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>

namespace vz::qt {

struct LineMetrics {
    int ascent;     // top of the line to the baseline
    int lineHeight; // baseline to baseline
};
LineMetrics lineMetrics(const QFont& f);

// How many pixels a framed label sets `text` lower than the layout's first baseline so that
// the marks over capitals (Š, Č, Ž, Ć) stay inside the frame with a pixel to spare: 1 when
// the first line reaches that high, else 0, so other texts keep the layout's baseline.
int accentDrop(const QFont& f, const QString& text);

// Draws `text` (lines broken at "\n") into `box` with the painter's font and pen, aligned
// left, right or centred, wrapped at word boundaries when `wrap`, clipped to the box.
void drawBoxText(QPainter& p, const QRect& box, const QString& text, Qt::Alignment align, bool wrap = false);

} // namespace vz::qt
