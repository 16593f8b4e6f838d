// surface.h: the drawing contract. Every control's look is written once, in the core, against
// these few primitives (ui/paint.cpp for the standard kinds and the board, controls/ for the
// custom controls), and each mirror implements them once: the desktop over Qt's painter, the web
// page over its canvas. Where the two draw alike by construction, they cannot drift apart.
//
// Two kinds of place meet here. Pictures, fills and the skinned button's strips land on whole
// device pixels: the core rounds their edges (drawing::DeviceMap) and hands the surface device
// pixels of the window. Text, pen lines and rounded shapes are drawn in the control's own logical
// pixels, the surface turning them to the screen's density itself, as a painter does.
#pragma once

#include "ui/control.h"
#include "ui/drawing.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vz {

using drawing::Rect;
using drawing::Size;

struct Point {
    double x = 0, y = 0;
};

// Where a drawing of the artwork is not its key colour (nor see-through): one flag a pixel, row
// by row. Empty when there is no such drawing.
struct Opacity {
    int width = 0, height = 0;
    std::vector<std::uint8_t> on;
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height &&
               on[static_cast<std::size_t>(y * width + x)] != 0;
    }
};

// The artwork a mirror holds, by name ("dio_3", "skin_0") and drawing: 1 the plain one, 2 the
// double-size one for dense screens.
class Artwork {
  public:
    virtual ~Artwork() = default;
    // The drawing's size in its own pixels; empty when there is none.
    virtual Size size(const std::string& name, int scale) const = 0;
    // Where the drawing is neither the key colour nor see-through.
    virtual const Opacity& opacity(const std::string& name, int scale, Color key) const = 0;
};

// A picture copied onto device pixels: the named drawing at its scale (1 plain, 2 double-size),
// scaled to `whole` device pixels, of which the part from its top-left corner that fits `to` is
// drawn at `to`. A picture drawn whole has `whole` equal to the size of `to`.
struct PictureDraw {
    std::string name;
    int scale = 1;
    Rect to;
    Size whole;
    bool keyed = false;  // the overlay key colour (kOverlayKey) is see-through
    bool smooth = false; // stretched: at the plain density smoothed as it is drawn, else scaled once
};

// A picture composed of full-height column strips of a drawing: each strip copies the columns
// [from, from + width) of the drawing (in plain pixels, so twice as many of a double-size one) to
// x; a later strip replaces what an earlier one left there, and the key colour is see-through.
// The composition is `width` by `height` plain pixels and is drawn over `to`.
struct Strip {
    int from, x, width;
    friend bool operator==(const Strip&, const Strip&) = default;
};
struct StripsDraw {
    std::string name;
    int scale = 1;
    std::span<const Strip> strips;
    int width = 0, height = 0;
    Color key;
    Rect to;
};

class Surface {
  public:
    virtual ~Surface() = default;

    virtual const Artwork& artwork() const = 0;
    // The device pixels of the control being drawn: the density and where its (0, 0) lies.
    virtual drawing::DeviceMap deviceMap() const = 0;

    // Limits drawing to a rectangle of the control (logical pixels) until the matching pop.
    virtual void pushClip(const Rect& logical) = 0;
    virtual void popClip() = 0;

    // ---- on the window's device pixels, already rounded ----
    virtual void fill(const Rect& device, Color c) = 0;
    virtual void picture(const PictureDraw& p) = 0;
    virtual void strips(const StripsDraw& s) = 0;

    // ---- in the control's logical pixels ----
    // A pen one logical pixel wide along a rectangle's edges, the pixels from its left edge to its
    // right edge both covered, and likewise down: a painter's outline of a rectangle.
    virtual void outline(const Rect& logical, Color c) = 0;
    // A pen one logical pixel wide from one pixel to another, both covered (level or upright).
    virtual void line(Point from, Point to, Color c) = 0;
    // Smooth shapes: a rounded rectangle filled, with a line one logical pixel wide on its edge; an
    // ellipse filled and outlined (a colour with no line width for none); a polygon filled; a line
    // through points of the given width.
    virtual void roundedRect(const Rect& logical, double radius, Color fill, Color line) = 0;
    virtual void ellipse(const Rect& logical, const Color* fill, const Color* line, double lineWidth) = 0;
    virtual void polygon(std::span<const Point> points, Color fill) = 0;
    virtual void polyline(std::span<const Point> points, Color c, double width) = 0;
    // A run of text on one line, in the font, its start at x and its baseline at `baseline`.
    virtual void text(const std::string& run, double x, double baseline, const Font& f, Color c) = 0;
    // How far the run advances (logical pixels), as it is drawn.
    virtual double advance(const std::string& run, const Font& f) = 0;
    // How far the ink of the run reaches above its baseline.
    virtual double inkAbove(const std::string& run, const Font& f) = 0;
};

} // namespace vz
