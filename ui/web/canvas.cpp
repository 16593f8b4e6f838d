// canvas.cpp: the drawing contract over the page's canvas, in its device pixels.
#include "ui/web/canvas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

extern "C" {
void vzc_resize(int w, int h);
void vzc_save();
void vzc_restore();
void vzc_clip(double x, double y, double w, double h);
void vzc_fill_rect(double x, double y, double w, double h, int rgb);
void vzc_round_rect(double x, double y, double w, double h, double r, int fill, int line, double lineWidth);
void vzc_ellipse(double x, double y, double w, double h, int fill, int line, double lineWidth);
void vzc_path(const double* points, int count, int fill, int line, double lineWidth);
int vzc_image(const char* name);
int vzc_image_width(int id);
int vzc_image_height(int id);
int vzc_keyed(int id, int rgb);
void vzc_opacity(int id, int rgb, unsigned char* out);
void vzc_draw_image(int id, double sx, double sy, double sw, double sh, double dx, double dy, double dw,
                    double dh, int interpolated);
int vzc_layer_begin(int w, int h, int rgb);
void vzc_layer_end();
void vzc_font(double px, int bold);
double vzc_text_width(const char* text);
double vzc_ink_above(const char* text);
void vzc_text(const char* text, double x, double y, int rgb);
}

namespace vz::web {

namespace {

constexpr int kNone = -1;

int rgb(Color c) {
    return (c.r << 16) | (c.g << 8) | c.b;
}

// The page's image of a drawing: "dio_3" or "dio_3@2x"; -1 when the page has none.
int imageOf(const std::string& name, int scale) {
    return vzc_image((scale == 2 ? name + "@2x" : name).c_str());
}

// Draws the part `from` of an image into `to`: scaled once to the size, averaging the area each
// new pixel covers, as a picture scaled smoothly is; or, `interpolated`, by the nearest pixels
// while it is drawn, as a painter draws a picture smoothly at the plain density.
void drawImage(int id, const Rect& from, const Rect& to, bool interpolated = false) {
    if (id < 0 || from.empty() || to.empty()) return;
    vzc_draw_image(id, from.x, from.y, from.w, from.h, to.x, to.y, to.w, to.h, interpolated ? 1 : 0);
}

void setFont(const Font& f, double pixels) {
    vzc_font(pixels, f.bold ? 1 : 0);
}

class PageArtwork : public Artwork {
  public:
    Size size(const std::string& name, int scale) const override {
        const int id = imageOf(name, scale);
        if (id < 0) return {};
        return {static_cast<double>(vzc_image_width(id)), static_cast<double>(vzc_image_height(id))};
    }

    const Opacity& opacity(const std::string& name, int scale, Color key) const override {
        const auto k = std::make_tuple(name, scale, rgb(key));
        auto it = masks_.find(k);
        if (it != masks_.end()) return it->second;
        Opacity o;
        const int id = imageOf(name, scale);
        if (id >= 0) {
            o.width = vzc_image_width(id);
            o.height = vzc_image_height(id);
            o.on.resize(static_cast<std::size_t>(o.width * o.height));
            vzc_opacity(id, rgb(key), o.on.data());
        }
        return masks_.emplace(k, std::move(o)).first->second;
    }

  private:
    mutable std::map<std::tuple<std::string, int, int>, Opacity> masks_;
};

} // namespace

const Artwork& pageArtwork() {
    static const PageArtwork art;
    return art;
}

void resizeCanvas(int width, int height) {
    vzc_resize(width, height);
}

Rect CanvasSurface::exact(const Rect& l) const {
    return {(place_.x + l.x) * ratio_, (place_.y + l.y) * ratio_, l.w * ratio_, l.h * ratio_};
}

Point CanvasSurface::exact(Point l) const {
    return {(place_.x + l.x) * ratio_, (place_.y + l.y) * ratio_};
}

void CanvasSurface::pushClip(const Rect& logical) {
    const Rect r = deviceMap().device(logical);
    vzc_save();
    vzc_clip(r.x, r.y, r.w, r.h);
}

void CanvasSurface::popClip() {
    vzc_restore();
}

void CanvasSurface::fill(const Rect& device, Color c) {
    if (!device.empty()) vzc_fill_rect(device.x, device.y, device.w, device.h, rgb(c));
}

void CanvasSurface::picture(const PictureDraw& d) {
    int id = imageOf(d.name, d.scale);
    if (id < 0 || d.whole.empty()) return;
    if (d.keyed) id = vzc_keyed(id, rgb(kOverlayKey));
    const double w = vzc_image_width(id), h = vzc_image_height(id);
    if (d.smooth) {
        // At the plain density the canvas scales it as it draws; at any other, it is scaled once.
        drawImage(id, {0, 0, w, h}, d.to, ratio_ == 1);
        return;
    }
    drawImage(id, {0, 0, d.to.w * w / d.whole.w, d.to.h * h / d.whole.h}, d.to);
}

void CanvasSurface::strips(const StripsDraw& s) {
    // Composed once for each skin, look, width and scale, the key colour see-through.
    static std::map<std::tuple<std::string, int, int, std::vector<int>>, int> made;
    std::vector<int> pieces;
    for (const Strip& strip : s.strips)
        pieces.insert(pieces.end(), {strip.from, strip.x, strip.width});
    const auto key = std::make_tuple(s.name, s.scale, s.width, pieces);
    auto it = made.find(key);
    if (it == made.end()) {
        const int skin = imageOf(s.name, s.scale);
        int layer = kNone;
        if (skin >= 0) {
            const double k = s.scale, height = s.height * k;
            layer = vzc_layer_begin(static_cast<int>(s.width * k), static_cast<int>(height), rgb(s.key));
            for (const Strip& strip : s.strips)
                drawImage(skin, {strip.from * k, 0, strip.width * k, height},
                          {strip.x * k, 0, strip.width * k, height});
            vzc_layer_end();
            layer = vzc_keyed(layer, rgb(s.key));
        }
        it = made.emplace(key, layer).first;
    }
    if (it->second < 0) return;
    const double w = vzc_image_width(it->second), h = vzc_image_height(it->second);
    drawImage(it->second, {0, 0, w, h}, s.to);
}

void CanvasSurface::outline(const Rect& logical, Color c) {
    // A pen one logical pixel wide covers the pixels from the left edge to the right edge.
    const Rect at = exact(logical);
    const double r = ratio_;
    fill({at.x, at.y, at.w + r, r}, c);
    fill({at.x, at.y + at.h, at.w + r, r}, c);
    fill({at.x, at.y, r, at.h + r}, c);
    fill({at.x + at.w, at.y, r, at.h + r}, c);
}

void CanvasSurface::line(Point from, Point to, Color c) {
    // Between pixel centres, both ends covered.
    const Rect at = exact(
        {std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y)});
    fill({at.x, at.y, at.w + ratio_, at.h + ratio_}, c);
}

void CanvasSurface::roundedRect(const Rect& logical, double radius, Color fill, Color line) {
    const Rect at = exact(logical);
    vzc_round_rect(at.x, at.y, at.w, at.h, radius * ratio_, rgb(fill), rgb(line), ratio_);
}

void CanvasSurface::ellipse(const Rect& logical, const Color* fill, const Color* line, double lineWidth) {
    const Rect at = exact(logical);
    vzc_ellipse(at.x, at.y, at.w, at.h, fill ? rgb(*fill) : kNone, line ? rgb(*line) : kNone,
                lineWidth * ratio_);
}

void CanvasSurface::polygon(std::span<const Point> points, Color fill) {
    std::vector<double> xy;
    for (const Point& p : points)
        xy.insert(xy.end(), {exact(p).x, exact(p).y});
    vzc_path(xy.data(), static_cast<int>(points.size()), rgb(fill), kNone, 0);
}

void CanvasSurface::polyline(std::span<const Point> points, Color c, double width) {
    std::vector<double> xy;
    for (const Point& p : points)
        xy.insert(xy.end(), {exact(p).x, exact(p).y});
    vzc_path(xy.data(), static_cast<int>(points.size()), kNone, rgb(c), width * ratio_);
}

void CanvasSurface::text(const std::string& run, double x, double baseline, const Font& f, Color c) {
    if (run.empty()) return;
    const int pixels = drawing::fontPixels(f.points);
    setFont(f, pixels * ratio_);
    const Point at = exact(Point{x, baseline});
    vzc_text(run.c_str(), at.x, at.y, rgb(c));
    if (f.underline) {
        const double below = std::max(1.0, std::round(pixels / 11.0));
        const double width = vzc_text_width(run.c_str());
        fill({at.x, at.y + below * ratio_, width, ratio_}, c);
    }
}

double CanvasSurface::advance(const std::string& run, const Font& f) {
    if (run.empty()) return 0;
    // Measured as it is drawn, at the canvas's density: a browser that rounds each glyph's
    // advance to whole pixels does so at the drawn size.
    setFont(f, drawing::fontPixels(f.points) * ratio_);
    return vzc_text_width(run.c_str()) / ratio_;
}

double CanvasSurface::inkAbove(const std::string& run, const Font& f) {
    if (run.empty()) return 0;
    setFont(f, drawing::fontPixels(f.points));
    return vzc_ink_above(run.c_str());
}

} // namespace vz::web
