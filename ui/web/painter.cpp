// painter.cpp: text, frames and pictures of the controls on the canvas.
#include "ui/web/painter.h"

#include "ui/drawing.h"

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace vz::web {

namespace {

const Color kPlaceholderGrey{200, 200, 200};

// A picture the window's layout names no artwork for shows nothing.
bool named(const Picture& p) {
    const auto file = pictureNames().file;
    return !p.empty() && file && !file(p).empty();
}

// The words of a paragraph with the blanks that follow each, as a line breaks after them.
std::vector<std::string> words(const std::string& paragraph) {
    std::vector<std::string> out;
    std::string w;
    bool inBlanks = false;
    for (char ch : paragraph) {
        if (ch == ' ') {
            inBlanks = true;
        } else if (inBlanks) {
            out.push_back(w);
            w.clear();
            inBlanks = false;
        }
        w += ch;
    }
    if (!w.empty() || out.empty()) out.push_back(w);
    return out;
}

std::string withoutTrailingBlanks(const std::string& s) {
    std::size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

// The lines of a paragraph in a box `width` wide: as many words on a line as fit, a word
// wider than the box on a line of its own.
std::vector<std::string> wrapped(const std::string& paragraph, double width, bool wrap) {
    if (!wrap) return {paragraph};
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& w : words(paragraph)) {
        const std::string candidate = line + w;
        if (!line.empty() && canvas::textWidth(withoutTrailingBlanks(candidate)) > width) {
            lines.push_back(line);
            line = w;
        } else {
            line = candidate;
        }
    }
    lines.push_back(line);
    return lines;
}

} // namespace

Rect Painter::device(const Rect& local) const {
    return d_.rect(local.translated(place_.x, place_.y));
}

Rect Painter::exact(const Rect& local) const {
    const double r = d_.ratio();
    return {(place_.x + local.x) * r, (place_.y + local.y) * r, local.w * r, local.h * r};
}

void Painter::frame(const Rect& deviceRect, Color c) const {
    canvas::frame(deviceRect, c, d_.line());
}

void Painter::outline(const Rect& local, Color c) const {
    const double r = d_.ratio();
    const Rect at = exact(local);
    canvas::fillRect({at.x, at.y, at.w + r, r}, c);
    canvas::fillRect({at.x, at.y + at.h, at.w + r, r}, c);
    canvas::fillRect({at.x, at.y, r, at.h + r}, c);
    canvas::fillRect({at.x + at.w, at.y, r, at.h + r}, c);
}

void Painter::line(double x1, double y1, double x2, double y2, Color c) const {
    // A one-pixel line between pixel centres covers the pixels from the first to the last.
    const double left = std::min(x1, x2), top = std::min(y1, y2);
    outline({left, top, std::abs(x2 - x1), 0}, c);
    if (y1 != y2) outline({left, top, 0, std::abs(y2 - y1)}, c);
}

void Painter::text(const Rect& box, const std::string& text, const Font& font, Color c, Align align,
                   bool wrap) const {
    if (text.empty() || box.empty()) return;
    const double r = d_.ratio();
    const int pixels = drawing::fontPixels(font.points);
    const drawing::LineMetrics m = drawing::lineMetrics(pixels);
    canvas::save();
    canvas::clip(exact(box));
    canvas::font(pixels * r, font.bold);
    double y = box.y;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string paragraph = text.substr(start, end == std::string::npos ? end : end - start);
        for (const std::string& line : wrapped(paragraph, box.w * r, wrap)) {
            const std::string shown = withoutTrailingBlanks(line);
            const double width = canvas::textWidth(shown) / r;
            double x = 0;
            if (align == Align::Centre)
                x = (box.w - width) / 2;
            else if (align == Align::Right)
                x = box.w - width;
            const double baseline = y + m.ascent;
            canvas::text(shown, (place_.x + box.x + x) * r, (place_.y + baseline) * r, c);
            if (font.underline && !shown.empty()) {
                const double below = std::max(1.0, std::round(pixels / 11.0));
                canvas::fillRect(
                    {(place_.x + box.x + x) * r, (place_.y + baseline + below) * r, width * r, r}, c);
            }
            y += m.lineHeight;
        }
        if (end == std::string::npos || y >= box.y + box.h) break;
        start = end + 1;
    }
    canvas::restore();
}

double Painter::inkAbove(const std::string& text, const Font& font) const {
    const std::string first = text.substr(0, text.find('\n'));
    if (first.empty()) return 0;
    canvas::font(drawing::fontPixels(font.points), font.bold);
    return canvas::inkAbove(first);
}

double Painter::textWidth(const std::string& text, const Font& font) const {
    canvas::font(drawing::fontPixels(font.points), font.bold);
    return canvas::textWidth(text);
}

ImageId artwork(const std::string& name, int scale) {
    if (name.empty()) return -1;
    return canvas::image(scale == 2 ? name + "@2x" : name);
}

ImageId imageOf(const Picture& p, double ratio, int* scale) {
    const auto file = pictureNames().file;
    if (!file || p.empty()) return -1;
    // Found once for each picture and drawing: a repaint draws hundreds of pictures, each asked
    // for its size and then drawn.
    struct Found {
        ImageId id;
        int scale;
    };
    static std::map<std::tuple<Store, int, int>, Found> found;
    const int wanted = drawing::artworkScale(ratio);
    const auto key = std::make_tuple(p.store, p.index, wanted);
    auto it = found.find(key);
    if (it == found.end()) {
        const std::string name = file(p);
        int s = wanted;
        ImageId id = artwork(name, s);
        if (id < 0 && s == 2) id = artwork(name, s = 1);
        it = found.emplace(key, Found{id, s}).first;
    }
    if (scale) *scale = it->second.scale;
    return it->second.id;
}

double Painter::pictureWidth(const Picture& p) const {
    int scale = 1;
    const ImageId id = imageOf(p, d_.ratio(), &scale);
    if (id < 0) return named(p) ? 16 : 0;
    return canvas::imageWidth(id) / static_cast<double>(scale);
}

double Painter::pictureHeight(const Picture& p) const {
    int scale = 1;
    const ImageId id = imageOf(p, d_.ratio(), &scale);
    if (id < 0) return named(p) ? 16 : 0;
    return canvas::imageHeight(id) / static_cast<double>(scale);
}

void Painter::picture(const Picture& p, double x, double y) const {
    int scale = 1;
    const ImageId id = imageOf(p, d_.ratio(), &scale);
    if (id < 0) {
        if (!named(p)) return;
        // A plain placeholder, so that a control still shows where it stands.
        const Rect at = device({x, y, 16, 16});
        canvas::fillRect(at, kPlaceholderGrey);
        frame(at, Color{0, 0, 0});
        return;
    }
    const double w = canvas::imageWidth(id), h = canvas::imageHeight(id);
    const Rect at = device({x, y, w / scale, h / scale});
    canvas::drawImage(id, {0, 0, w, h}, at);
}

void Painter::stretched(const Picture& p, const Rect& deviceRect) const {
    const ImageId id = imageOf(p, 2.0);
    if (id < 0) return;
    // At the plain density the painter scales it as it draws; at any other, it is scaled once.
    canvas::drawImage(
        id, {0, 0, static_cast<double>(canvas::imageWidth(id)), static_cast<double>(canvas::imageHeight(id))},
        deviceRect, ratio() == 1 ? canvas::Scaling::Interpolated : canvas::Scaling::Averaged);
}

} // namespace vz::web
