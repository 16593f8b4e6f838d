// drawing.h: the rules every mirror draws the window by, so that the desktop's widgets and the
// web page's canvas show the same window: which drawing of the artwork a screen's density takes,
// the size of a font in pixels and the line metrics its texts are laid out with, and the weight
// of a frame line.
#pragma once

#include <algorithm>
#include <cmath>

namespace vz::drawing {

// The drawing of the artwork to use at a device pixel ratio: the plain one (1) at a ratio of 1 or
// below, the double-size one (2) at every ratio above, scaled down smoothly where the ratio is
// not 2. The plain drawing is never stretched: its names and prices would come out uneven.
inline int artworkScale(double devicePixelRatio) {
    return devicePixelRatio > 1 ? 2 : 1;
}

// A font's size in pixels: point sizes are for 96 dots per inch, where the layout was drawn
// (8.25 points are 11 pixels).
inline int fontPixels(double points) {
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

// Texts are drawn the way the layout was measured: for the 11-pixel font, lines 13 pixels apart
// and the first baseline 11 pixels below the top of the box. Those are Tahoma's ascent and line
// height (2049 and 2472 units of 2048); the bundled Tahoma-compatible font reports tighter metrics
// of its own, which would crowd wrapped texts and lift every caption.
struct LineMetrics {
    int ascent;     // top of the line to the baseline
    int lineHeight; // baseline to baseline
};
inline LineMetrics lineMetrics(double pixelSize) {
    return {static_cast<int>(std::lround(pixelSize * 2049.0 / 2048.0)),
            static_cast<int>(std::lround(pixelSize * 2472.0 / 2048.0))};
}

// How many pixels a framed label sets its text lower than the layout's first baseline, given how
// far the ink of its first line reaches above that baseline: 1 when the marks over capitals
// (Š, Č, Ž, Ć) would otherwise touch the frame, else 0, so other texts keep the layout's baseline.
inline int accentDrop(double inkAbove, const LineMetrics& m) {
    return inkAbove > m.ascent - 1 ? 1 : 0;
}

// The width in device pixels of a line one logical pixel wide: the ratio rounded, at least one.
inline int lineWidth(double devicePixelRatio) {
    return std::max(1, static_cast<int>(std::lround(devicePixelRatio)));
}

} // namespace vz::drawing
