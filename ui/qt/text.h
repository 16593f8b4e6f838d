// text.h: text drawn the way the game's layout was measured, by the line metrics of
// ui/drawing.h.
#pragma once

#include "ui/drawing.h"

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>

namespace vz::qt {

drawing::LineMetrics lineMetrics(const QFont& f);

// How many pixels a framed label sets `text` lower than the layout's first baseline
// (drawing::accentDrop).
int accentDrop(const QFont& f, const QString& text);

// Draws `text` (lines broken at "\n") into `box` with the painter's font and pen, aligned
// left, right or centred, wrapped at word boundaries when `wrap`, clipped to the box.
void drawBoxText(QPainter& p, const QRect& box, const QString& text, Qt::Alignment align, bool wrap = false);

} // namespace vz::qt
