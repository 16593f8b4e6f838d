// qt_surface.h: the drawing contract (ui/surface.h) over Qt's painter: the one place where the
// desktop draws. Every widget of the game's own controls, and the window beneath them, hands its
// paint event to the core's paint with one of these.
#pragma once

#include "ui/surface.h"

#include <QPainter>

namespace vz::qt {

class QtSurface : public Surface {
  public:
    // Draws with a painter that stands at the control's top-left corner in its logical pixels.
    explicit QtSurface(QPainter& p);

    const Artwork& artwork() const override;
    drawing::DeviceMap deviceMap() const override;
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
    QPainter& p_;
};

} // namespace vz::qt
