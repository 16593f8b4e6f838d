// painter.h: the drawing steps the controls share, written once over the drawing contract
// (ui/surface.h): boxes and frames on whole device pixels, text laid out in a box by the layout's
// line metrics, pictures at their natural size, centred or stretched, and a placeholder where the
// artwork lacks a picture. One Painter draws one control, in the control's logical pixels.
#pragma once

#include "ui/surface.h"
#include "ui/text_layout.h"

#include <string>

namespace vz {

using text_layout::Align;

class Painter {
  public:
    // Draws a control `size` logical pixels large on the surface.
    Painter(Surface& surface, Size size);

    Surface& surface() const { return s_; }
    double ratio() const { return map_.ratio; }
    double width() const { return size_.w; }
    double height() const { return size_.h; }
    // The control's own rectangle.
    Rect rect() const { return {0, 0, size_.w, size_.h}; }
    // A rectangle on the control to the window's device pixels, each edge rounded.
    Rect device(const Rect& local) const { return map_.device(local); }
    // The width of a line one logical pixel wide, in device pixels.
    int lineWidth() const;

    // A rectangle filled, its edges on device pixels.
    void fill(const Rect& local, Color c) const { s_.fill(device(local), c); }
    // A frame one logical pixel wide just inside a device rectangle.
    void frame(const Rect& deviceRect, Color c) const;
    void outline(const Rect& local, Color c) const { s_.outline(local, c); }
    void line(double x1, double y1, double x2, double y2, Color c) const { s_.line({x1, y1}, {x2, y2}, c); }

    // Text in a box on the control, broken into lines at its line breaks and wrapped when asked,
    // clipped to the box; the first baseline lies the layout's ascent below the box's top.
    void text(const Rect& box, const std::string& text, const Font& font, Color c, Align align = Align::Left,
              bool wrap = false) const;
    // How far the ink of the text's first line reaches above its baseline; its advance.
    double inkAbove(const std::string& text, const Font& font) const;
    double textWidth(const std::string& text, const Font& font) const;

    // A picture's size on the control (logical pixels); a missing picture has the placeholder's
    // size, none has none.
    Size pictureSize(const Picture& p) const;
    // The picture at its natural size, its top-left corner at (x, y).
    void picture(const Picture& p, double x, double y) const;
    // The picture in the middle of a box, pushed `shift` pixels right and down.
    void centred(const Picture& p, const Rect& box, int shift = 0) const;
    // The picture stretched over a device rectangle, from its finest drawing, smoothly.
    void stretched(const Picture& p, const Rect& deviceRect) const;

  private:
    Surface& s_;
    Size size_;
    drawing::DeviceMap map_;
};

// The artwork's name of a picture ("dio_3"); empty for none or where the window names none.
std::string artworkName(const Picture& p);
// A picture's drawing for a density: its size in logical pixels and the scale it is drawn at (2
// the double-size drawing, 1 the plain one); none when the artwork lacks both.
struct Drawing {
    Size size;
    int scale = 0;
    bool found() const { return scale != 0; }
};
Drawing drawingOf(const Artwork& art, const std::string& name, double ratio);

} // namespace vz
