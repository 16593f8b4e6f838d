// painter.cpp: frames, text in boxes and pictures over the drawing contract.
#include "ui/painter.h"

#include <algorithm>

namespace vz {

namespace {

// A picture the artwork lacks is a plain square, so that its control still shows where it stands.
constexpr double kPlaceholderSize = 16;
// The placeholder's fill colour; its border is drawn with `frame` in black.
constexpr Color kPlaceholderGrey{200, 200, 200};

} // namespace

// Empty when the picture is empty or the window has set no naming function in `pictureNames()`;
// otherwise that function's answer for the picture.
std::string artworkName(const Picture& p) {
    const auto file = pictureNames().file;
    return p.empty() || !file ? std::string() : file(p);
}

// An empty name finds nothing and returns a drawing with scale 0, so `found()` is false.
Drawing drawingOf(const Artwork& art, const std::string& name, double ratio) {
    if (name.empty()) return {};
    const int wanted = drawing::artworkScale(ratio);
    // Starts at the scale `drawing::artworkScale` picks for the ratio and steps down to 1, taking
    // the first scale the artwork has. If that scale is 2 and the double-size drawing measures
    // 32×32, the result is 16×16 logical pixels at scale 2. If only the plain drawing exists, it
    // is taken at scale 1 instead.
    for (int scale = wanted; scale >= 1; --scale) {
        const Size s = art.size(name, scale);
        if (!s.empty()) return {{s.w / scale, s.h / scale}, scale};
    }
    return {};
}

Painter::Painter(Surface& surface, Size size) : s_(surface), size_(size), map_(surface.deviceMap()) {}

int Painter::lineWidth() const {
    return drawing::lineWidth(map_.ratio);
}

void Painter::frame(const Rect& r, Color c) const {
    // The thickness is clamped to the rectangle's width and height, so a rectangle thinner than a
    // line is filled solid. A zero or negative size draws nothing. The four strips are top,
    // bottom, left and right, and they overlap at the corners.
    const double t = std::min({static_cast<double>(lineWidth()), r.w, r.h});
    if (t <= 0) return;
    s_.fill({r.x, r.y, r.w, t}, c);
    s_.fill({r.x, r.y + r.h - t, r.w, t}, c);
    s_.fill({r.x, r.y, t, r.h}, c);
    s_.fill({r.x + r.w - t, r.y, t, r.h}, c);
}

void Painter::text(const Rect& box, const std::string& text, const Font& font, Color c, Align align,
                   bool wrap) const {
    if (text.empty() || box.empty()) return;
    // Line height and ascent come from the layout's metrics for the font's pixel size, not from
    // the surface, so lines sit where the layout expects them.
    const drawing::LineMetrics m = drawing::lineMetrics(drawing::fontPixels(font.points));
    const text_layout::Measure advance = [&](std::string_view run) {
        return s_.advance(std::string(run), font);
    };
    // Every line is drawn under this clip. The height check below runs only after a whole
    // paragraph, so a paragraph's lines below the box are drawn but clipped away.
    s_.pushClip(box);
    double y = box.y;
    for (const std::string& paragraph : text_layout::paragraphs(text)) {
        const std::vector<std::string> lines =
            wrap ? text_layout::wrap(paragraph, box.w, advance) : std::vector<std::string>{paragraph};
        for (const std::string& line : lines) {
            // Trailing blanks are dropped before measuring, so spaces at the end of a line do not
            // shift right or centred alignment. A line that is left empty still moves `y` down one
            // line height.
            const std::string shown(text_layout::withoutTrailingBlanks(line));
            if (!shown.empty()) {
                const double width = s_.advance(shown, font);
                s_.text(shown, box.x + text_layout::alignedX(align, box.w, width), y + m.ascent, font, c);
            }
            y += m.lineHeight;
        }
        if (y >= box.y + box.h) break;
    }
    s_.popClip();
}

double Painter::inkAbove(const std::string& text, const Font& font) const {
    // Only the first paragraph is measured; empty text answers 0 without asking the surface.
    const std::string first = text_layout::paragraphs(text).front();
    return first.empty() ? 0 : s_.inkAbove(first, font);
}

double Painter::textWidth(const std::string& text, const Font& font) const {
    return text.empty() ? 0 : s_.advance(text, font);
}

Size Painter::pictureSize(const Picture& p) const {
    const std::string name = artworkName(p);
    if (name.empty()) return {};
    const Drawing d = drawingOf(s_.artwork(), name, map_.ratio);
    // A named picture that the artwork lacks still takes up the placeholder's 16×16 square; a
    // picture with no name takes no room.
    return d.found() ? d.size : Size{kPlaceholderSize, kPlaceholderSize};
}

void Painter::picture(const Picture& p, double x, double y) const {
    const std::string name = artworkName(p);
    if (name.empty()) return;
    const Drawing d = drawingOf(s_.artwork(), name, map_.ratio);
    if (!d.found()) {
        // The placeholder is mapped to device pixels first, because `frame` takes a device
        // rectangle.
        const Rect at = device({x, y, kPlaceholderSize, kPlaceholderSize});
        s_.fill(at, kPlaceholderGrey);
        frame(at, Color{0, 0, 0});
        return;
    }
    const Rect at = device({x, y, d.size.w, d.size.h});
    s_.picture({name, d.scale, at, at.size()});
}

void Painter::centred(const Picture& p, const Rect& box, int shift) const {
    const Size s = pictureSize(p);
    // Whole pixels, halved towards the box's corner, as the layout placed its pictures.
    const int w = static_cast<int>(std::lround(s.w)), h = static_cast<int>(std::lround(s.h));
    // Integer division truncates toward zero. A 20-pixel box with a 15-pixel picture gives dx 2. A
    // 10-pixel box with a 15-pixel picture gives -5/2 = -2, so the picture overhangs both sides.
    const int dx = (static_cast<int>(box.w) - w) / 2, dy = (static_cast<int>(box.h) - h) / 2;
    picture(p, box.x + dx + shift, box.y + dy + shift);
}

void Painter::stretched(const Picture& p, const Rect& deviceRect) const {
    const std::string name = artworkName(p);
    if (name.empty() || deviceRect.empty()) return;
    // The drawing is looked up as if the ratio were 2.0, whatever the window's own ratio is, so
    // the largest drawing the artwork has is stretched.
    const Drawing finest = drawingOf(s_.artwork(), name, 2.0);
    if (!finest.found()) {
        s_.fill(deviceRect, kPlaceholderGrey);
        frame(deviceRect, Color{0, 0, 0});
        return;
    }
    s_.picture({name, finest.scale, deviceRect, deviceRect.size(), false, true});
}

} // namespace vz
