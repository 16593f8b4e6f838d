// painter.h: what the drawing of one control is given on the web page: the canvas's device
// pixels and the control's place on the window, with the drawing steps the controls share
// (text laid out by the layout's line metrics, pictures at their natural size or stretched),
// each drawn as the desktop's widgets draw it.
#pragma once

#include "ui/control.h"
#include "ui/web/canvas.h"

#include <string>

namespace vz::web {

enum class Align { Left, Centre, Right };

class Painter {
  public:
    // The control lies at `place` (logical pixels on the window); `ratio` is the canvas's
    // device pixels to a logical pixel.
    Painter(const Rect& place, double ratio) : place_(place), d_(ratio) {}

    double ratio() const { return d_.ratio(); }
    const DevicePixels& devicePixels() const { return d_; }
    double width() const { return place_.w; }
    double height() const { return place_.h; }
    // The control's own rectangle, in logical pixels on the control.
    Rect rect() const { return {0, 0, place_.w, place_.h}; }
    // A rectangle on the control (logical pixels) to the canvas's device pixels, each edge
    // rounded; the same without rounding.
    Rect device(const Rect& local) const;
    Rect exact(const Rect& local) const;

    // A frame one logical pixel wide just inside the device rectangle.
    void frame(const Rect& deviceRect, Color c) const;
    // The outline of a rectangle drawn with a pen one logical pixel wide, as a painter's
    // rectangle is: the outline covers the pixels from the left edge to the right edge, both
    // included.
    void outline(const Rect& local, Color c) const;
    void line(double x1, double y1, double x2, double y2, Color c) const; // one logical pixel wide

    // Text in a box on the control, lines broken at "\n", wrapped at word boundaries when
    // asked, clipped to the box; the first baseline lies the layout's ascent below the box's top.
    void text(const Rect& box, const std::string& text, const Font& font, Color c, Align align = Align::Left,
              bool wrap = false) const;
    // How far the ink of the first line of the text reaches above its baseline (logical pixels).
    double inkAbove(const std::string& text, const Font& font) const;
    double textWidth(const std::string& text, const Font& font) const;

    // A picture's size on the window (logical pixels) at this density; empty for none.
    double pictureWidth(const Picture& p) const;
    double pictureHeight(const Picture& p) const;
    // The picture at its natural size, its top-left corner at (x, y) on the control.
    void picture(const Picture& p, double x, double y) const;
    // The picture stretched over a device rectangle, from its finest drawing, smoothly.
    void stretched(const Picture& p, const Rect& deviceRect) const;

  private:
    Rect place_;
    DevicePixels d_;
};

// The image of a picture at a density: the double-size drawing where the density takes it,
// else the plain one; -1 when the page has neither. `scale` says which it is.
ImageId imageOf(const Picture& p, double ratio, int* scale = nullptr);
// The image of the named artwork ("skin_0") at exactly the scale asked (1 or 2), or -1.
ImageId artwork(const std::string& name, int scale);

} // namespace vz::web
