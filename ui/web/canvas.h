// canvas.h: the drawing contract (ui/surface.h) over the page's canvas: the one place where the
// web page draws. The drawing itself is the browser's (canvas_library.js); pictures are the
// page's, loaded before the first paint, and text uses the bundled font.
#pragma once

#include "ui/surface.h"

namespace vz::web {

// The page's artwork, as the drawing contract asks for it.
const Artwork& pageArtwork();

// Makes the canvas `width` by `height` device pixels, cleared.
void resizeCanvas(int width, int height);

class CanvasSurface : public Surface {
  public:
    // Draws the control that lies at `place` on the window (logical pixels) on a canvas of
    // `ratio` device pixels to a logical pixel.
    CanvasSurface(double ratio, const Rect& place) : ratio_(ratio), place_(place) {}

    const Artwork& artwork() const override { return pageArtwork(); }
    drawing::DeviceMap deviceMap() const override { return {ratio_, place_.x * ratio_, place_.y * ratio_}; }
    void pushClip(const Rect& logical) override;
    void popClip() override;
    void fill(const Rect& device, Color c) override;
    void picture(const PictureDraw& d) override;
    void strips(const StripsDraw& s) override;
    void outline(const Rect& logical, Color c) override;
    void line(Point from, Point to, Color c) override;
    void roundedRect(const Rect& logical, double radius, Color fill, Color line) override;
    void ellipse(const Rect& logical, const Color* fill, const Color* line, double lineWidth) override;
    void polygon(std::span<const Point> points, Color fill) override;
    void polyline(std::span<const Point> points, Color c, double width) override;
    void text(const std::string& run, double x, double baseline, const Font& f, Color c) override;
    double advance(const std::string& run, const Font& f) override;
    double inkAbove(const std::string& run, const Font& f) override;

  private:
    // A rectangle of the control to the canvas's device pixels, not rounded.
    Rect exact(const Rect& logical) const;
    Point exact(Point logical) const;

    double ratio_;
    Rect place_;
};

} // namespace vz::web
