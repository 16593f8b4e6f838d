// canvas.h: the page's canvas as the web mirror draws on it: rectangles, lines, rounded
// shapes, pictures and text, in the canvas's device pixels. The drawing itself is the
// browser's (canvas_library.js); this is the small set of calls the mirror needs, and the
// rounding of the window's logical pixels to device pixels, one rule for every control, as
// the desktop's widgets round them, so that neighbours meet without a gap or an overlap.
#pragma once

#include "ui/control.h"

#include <string>

namespace vz::web {

// A rectangle in device pixels (or logical ones, where said).
struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool contains(double px, double py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    bool intersects(const Rect& o) const {
        return !empty() && !o.empty() && x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    Rect united(const Rect& o) const;
    Rect intersected(const Rect& o) const;
    Rect adjusted(double l, double t, double r, double b) const {
        return {x + l, y + t, w - l + r, h - t + b};
    }
    Rect translated(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
};

// A place in twips to the window's logical pixels, each rounded to the nearest pixel, as the
// desktop's widgets are placed.
Rect pixelsOf(double left, double top, double width, double height);

// The window's logical pixels to the canvas's device pixels: each edge rounded to the nearest
// device pixel.
class DevicePixels {
  public:
    explicit DevicePixels(double ratio) : ratio_(ratio) {}
    double ratio() const { return ratio_; }
    double point(double logical) const;
    Rect rect(const Rect& logical) const;
    // A line one logical pixel wide.
    int line() const;

  private:
    double ratio_;
};

// A picture of the page, loaded before the first paint; -1 for none.
using ImageId = int;

namespace canvas {

void resize(int width, int height); // the canvas's device pixels
void save();
void restore();
void clip(const Rect& r);
void fillRect(const Rect& r, Color c);
// A frame `width` pixels wide just inside r.
void frame(const Rect& r, Color c, double width);
// A rounded rectangle, antialiased: filled, with a line of `lineWidth` centred on its edge.
void roundedRect(const Rect& r, double radius, Color fill, Color line, double lineWidth);
void circle(double cx, double cy, double radius, Color fill);
void ring(double cx, double cy, double radius, Color line, double lineWidth);
void line(double x1, double y1, double x2, double y2, Color c, double width);
// A filled triangle (the arrow of a drop-down list).
void triangle(double x1, double y1, double x2, double y2, double x3, double y3, Color c);

// The image named "dio_3" or "dio_3@2x" (without ".png"), or -1 when the page has none.
ImageId image(const std::string& name);
int imageWidth(ImageId id);
int imageHeight(ImageId id);
// The same image with every pixel of the key colour transparent.
ImageId keyed(ImageId id, Color key);
// Whether the pixel is not the key colour (for the shapes of the skinned buttons).
bool opaqueAt(ImageId id, int x, int y, Color key);
// How a picture is scaled where the sizes differ: once, to the size, averaging the area each new
// pixel covers, as a picture scaled smoothly is; or by interpolating the nearest pixels while it is
// drawn, as a painter draws a picture smoothly at the plain density.
enum class Scaling { Averaged, Interpolated };
// Draws the part `from` of the image into `to`.
void drawImage(ImageId id, const Rect& from, const Rect& to, Scaling scaling = Scaling::Averaged);

// A picture composed once and kept: drawing goes to it between beginLayer and endLayer.
ImageId beginLayer(int width, int height, Color fill);
void endLayer();
void freeLayer(ImageId id);

// Text in the bundled Tahoma-compatible font, `pixels` high (device pixels).
void font(double pixels, bool bold);
double textWidth(const std::string& text);
// How far the ink of the text reaches above its baseline.
double inkAbove(const std::string& text);
void text(const std::string& text, double x, double baseline, Color c);

} // namespace canvas

} // namespace vz::web
