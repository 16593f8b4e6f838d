// text.cpp: laying out lines with the layout's line metrics.
#include "ui/qt/text.h"

#include <QFontMetricsF>
#include <QTextLayout>

namespace vz::qt {

// The font's pixel size when it was set in pixels; a font sized in points reports -1 here, so its
// metrics' height is used instead.
drawing::LineMetrics lineMetrics(const QFont& f) {
    return drawing::lineMetrics(f.pixelSize() > 0 ? f.pixelSize() : QFontMetricsF(f).height());
}

int accentDrop(const QFont& f, const QString& text) {
    const QString first = text.section('\n', 0, 0);
    // Only the text up to the first line break is measured; a caption that starts with a line
    // break drops by nothing.
    if (first.isEmpty()) return 0;
    const double inkAbove = -QFontMetricsF(f).tightBoundingRect(first).top();
    return drawing::accentDrop(inkAbove, lineMetrics(f));
}

// Lines step down by the layout's line height, not the font's own, so every font keeps the spacing
// the layout measured.
void drawBoxText(QPainter& p, const QRect& box, const QString& text, Qt::Alignment align, bool wrap) {
    if (text.isEmpty() || box.isEmpty()) return;
    const drawing::LineMetrics m = lineMetrics(p.font());
    p.save();
    p.setClipRect(box, Qt::IntersectClip);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    double y = box.top();
    for (const QString& paragraph : text.split('\n')) {
        QTextLayout layout(paragraph, p.font(), p.device());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(box.width());
            double x = 0;
            if (align & Qt::AlignHCenter)
                x = (box.width() - line.naturalTextWidth()) / 2;
            else if (align & Qt::AlignRight)
                x = box.width() - line.naturalTextWidth();
            // Positions are relative to the box, since the layout is drawn at its top-left.
            // Subtracting the line's own ascent puts each baseline at m.ascent below the line's
            // top: with m.ascent 13 and a line ascent of 12, the line's top sits at y + 1.
            line.setPosition(QPointF(x, y - box.top() + m.ascent - line.ascent()));
            y += m.lineHeight;
        }
        layout.endLayout();
        layout.draw(&p, box.topLeft());
        // box.bottom() is top + height - 1, so this stops once the next line would start below the
        // box; later paragraphs are never laid out.
        if (y >= box.bottom() + 1) break;
    }
    p.restore();
}

} // namespace vz::qt
