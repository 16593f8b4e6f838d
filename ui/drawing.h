// drawing.h: the rules every mirror draws the window by, so that the desktop's widgets and the
// web page's canvas show the same window: places on the window and on the screen's device
// pixels and how one is rounded to the other, which drawing of the artwork a screen's density
// takes, the size of a font in pixels and the line metrics its texts are laid out with, and the
// weight of a frame line.
#pragma once

#include "platform/twips.h"

#include <algorithm>
#include <cmath>

namespace vz::drawing {

struct Size {
    double w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle: in a control's or the window's logical pixels, or in device pixels, as each use says.
struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool contains(double px, double py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    bool intersects(const Rect& o) const {
        return !empty() && !o.empty() && x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    Rect united(const Rect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        const double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(x + w, o.x + o.w) - l, std::max(y + h, o.y + o.h) - t};
    }
    Rect intersected(const Rect& o) const {
        const double l = std::max(x, o.x), t = std::max(y, o.y);
        const double r = std::min(x + w, o.x + o.w), b = std::min(y + h, o.y + o.h);
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }
    Rect adjusted(double l, double t, double r, double b) const {
        return {x + l, y + t, w - l + r, h - t + b};
    }
    Rect translated(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
    Size size() const { return {w, h}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Twips to the window's logical pixels, rounded to the nearest pixel: where every control stands.
inline double pixels(double twips) {
    return std::round(toPixels(twips));
}
// A place in twips to logical pixels, each number rounded on its own, as the controls are placed.
inline Rect pixelsOf(double left, double top, double width, double height) {
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

// A control's logical pixels to the device pixels of the window it is drawn on: `ratio` device
// pixels to a logical pixel, and the control's own (0, 0) at (x, y). Every edge of a picture, a
// frame or a box is rounded to the nearest device pixel by this one rule, so that neighbours meet
// without a gap or an overlap at any density.
struct DeviceMap {
    double ratio = 1;
    double x = 0, y = 0;
    double deviceX(double logical) const { return std::round(logical * ratio + x); }
    double deviceY(double logical) const { return std::round(logical * ratio + y); }
    Rect device(const Rect& logical) const {
        const double l = deviceX(logical.x), t = deviceY(logical.y);
        return {l, t, deviceX(logical.x + logical.w) - l, deviceY(logical.y + logical.h) - t};
    }
};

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
