// canvas.cpp: the rounding to device pixels, and the calls into the page's canvas.
#include "ui/web/canvas.h"

#include "platform/twips.h"
#include "ui/drawing.h"

#include <algorithm>
#include <cmath>

extern "C" {
void vzc_resize(int w, int h);
void vzc_save();
void vzc_restore();
void vzc_clip(double x, double y, double w, double h);
void vzc_fill_rect(double x, double y, double w, double h, int rgb);
void vzc_round_rect(double x, double y, double w, double h, double r, int fill, int line, double lineWidth);
void vzc_circle(double cx, double cy, double r, int fill, int line, double lineWidth);
void vzc_line(double x1, double y1, double x2, double y2, int rgb, double width);
void vzc_triangle(double x1, double y1, double x2, double y2, double x3, double y3, int rgb);
int vzc_image(const char* name);
int vzc_image_width(int id);
int vzc_image_height(int id);
int vzc_keyed(int id, int rgb);
int vzc_opaque_at(int id, int x, int y, int rgb);
void vzc_draw_image(int id, double sx, double sy, double sw, double sh, double dx, double dy, double dw,
                    double dh, int interpolated);
int vzc_layer_begin(int w, int h, int rgb);
void vzc_layer_end();
void vzc_layer_free(int id);
void vzc_font(double px, int bold);
double vzc_text_width(const char* text);
double vzc_ink_above(const char* text);
void vzc_text(const char* text, double x, double y, int rgb);
}

namespace vz::web {

namespace {
int rgb(Color c) {
    return (c.r << 16) | (c.g << 8) | c.b;
}
} // namespace

Rect Rect::united(const Rect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    const double l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(x + w, o.x + o.w) - l, std::max(y + h, o.y + o.h) - t};
}

Rect Rect::intersected(const Rect& o) const {
    const double l = std::max(x, o.x), t = std::max(y, o.y);
    const double r = std::min(x + w, o.x + o.w), b = std::min(y + h, o.y + o.h);
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
}

Rect pixelsOf(double left, double top, double width, double height) {
    const auto px = [](double twips) { return std::round(toPixels(twips)); };
    return {px(left), px(top), px(width), px(height)};
}

double DevicePixels::point(double logical) const {
    return std::round(logical * ratio_);
}

Rect DevicePixels::rect(const Rect& r) const {
    const double l = point(r.x), t = point(r.y);
    return {l, t, point(r.x + r.w) - l, point(r.y + r.h) - t};
}

int DevicePixels::line() const {
    return drawing::lineWidth(ratio_);
}

namespace canvas {

void resize(int width, int height) {
    vzc_resize(width, height);
}
void save() {
    vzc_save();
}
void restore() {
    vzc_restore();
}
void clip(const Rect& r) {
    vzc_clip(r.x, r.y, r.w, r.h);
}
void fillRect(const Rect& r, Color c) {
    if (!r.empty()) vzc_fill_rect(r.x, r.y, r.w, r.h, rgb(c));
}

void frame(const Rect& r, Color c, double width) {
    const double t = std::min({width, r.w, r.h});
    if (t <= 0) return;
    fillRect({r.x, r.y, r.w, t}, c);
    fillRect({r.x, r.y + r.h - t, r.w, t}, c);
    fillRect({r.x, r.y, t, r.h}, c);
    fillRect({r.x + r.w - t, r.y, t, r.h}, c);
}

void roundedRect(const Rect& r, double radius, Color fill, Color line, double lineWidth) {
    vzc_round_rect(r.x, r.y, r.w, r.h, radius, rgb(fill), rgb(line), lineWidth);
}
void circle(double cx, double cy, double radius, Color fill) {
    vzc_circle(cx, cy, radius, rgb(fill), -1, 0);
}
void ring(double cx, double cy, double radius, Color line, double lineWidth) {
    vzc_circle(cx, cy, radius, -1, rgb(line), lineWidth);
}
void line(double x1, double y1, double x2, double y2, Color c, double width) {
    vzc_line(x1, y1, x2, y2, rgb(c), width);
}
void triangle(double x1, double y1, double x2, double y2, double x3, double y3, Color c) {
    vzc_triangle(x1, y1, x2, y2, x3, y3, rgb(c));
}

ImageId image(const std::string& name) {
    return vzc_image(name.c_str());
}
int imageWidth(ImageId id) {
    return id < 0 ? 0 : vzc_image_width(id);
}
int imageHeight(ImageId id) {
    return id < 0 ? 0 : vzc_image_height(id);
}
ImageId keyed(ImageId id, Color key) {
    return id < 0 ? id : vzc_keyed(id, rgb(key));
}
bool opaqueAt(ImageId id, int x, int y, Color key) {
    return id >= 0 && vzc_opaque_at(id, x, y, rgb(key)) != 0;
}
void drawImage(ImageId id, const Rect& from, const Rect& to, Scaling scaling) {
    if (id < 0 || from.empty() || to.empty()) return;
    vzc_draw_image(id, from.x, from.y, from.w, from.h, to.x, to.y, to.w, to.h,
                   scaling == Scaling::Interpolated ? 1 : 0);
}

ImageId beginLayer(int width, int height, Color fill) {
    return vzc_layer_begin(width, height, rgb(fill));
}
void endLayer() {
    vzc_layer_end();
}
void freeLayer(ImageId id) {
    if (id >= 0) vzc_layer_free(id);
}

void font(double pixels, bool bold) {
    vzc_font(pixels, bold ? 1 : 0);
}
double textWidth(const std::string& text) {
    return text.empty() ? 0 : vzc_text_width(text.c_str());
}
double inkAbove(const std::string& text) {
    return text.empty() ? 0 : vzc_ink_above(text.c_str());
}
void text(const std::string& text, double x, double baseline, Color c) {
    if (!text.empty()) vzc_text(text.c_str(), x, baseline, rgb(c));
}

} // namespace canvas

} // namespace vz::web
