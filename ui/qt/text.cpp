// text.cpp: laying out lines with the layout's line metrics.
#include "ui/qt/text.h"

#include <QFontMetricsF>
#include <QTextLayout>

namespace vz::qt {

LineMetrics lineMetrics(const QFont& f) {
    // Tahoma's ascent and line height as fractions of its size (2049 and 2472 units of
    // 2048): 11 and 13 pixels for the 11-pixel font.
    const double px = f.pixelSize() > 0 ? f.pixelSize() : QFontMetricsF(f).height();
    return {qRound(px * 2049.0 / 2048.0), qRound(px * 2472.0 / 2048.0)};
}

int accentDrop(const QFont& f, const QString& text) {
    const QString first = text.section('\n', 0, 0);
    if (first.isEmpty()) return 0;
    const double inkAbove = -QFontMetricsF(f).tightBoundingRect(first).top();
    return inkAbove > lineMetrics(f).ascent - 1 ? 1 : 0;
}

void drawBoxText(QPainter& p, const QRect& box, const QString& text, Qt::Alignment align, bool wrap) {
    if (text.isEmpty() || box.isEmpty()) return;
    const LineMetrics m = lineMetrics(p.font());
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
            line.setPosition(QPointF(x, y - box.top() + m.ascent - line.ascent()));
            y += m.lineHeight;
        }
        layout.endLayout();
        layout.draw(&p, box.topLeft());
        if (y >= box.bottom() + 1) break;
    }
    p.restore();
}

} // namespace vz::qt
