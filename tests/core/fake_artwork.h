// fake_artwork.h: artwork for the core's tests of the pointer and the drawing contract: a skin
// of the skinned button drawn as two rounded bars (its raised and its sunken look) at the plain
// and the double size, as the game's own skin is laid out.
#pragma once

#include "ui/surface.h"

#include <cmath>
#include <map>
#include <string>
#include <utility>

namespace vz::test {

class FakeArtwork : public Artwork {
  public:
    std::map<std::pair<std::string, int>, Opacity> drawings;

    Size size(const std::string& name, int scale) const override {
        auto it = drawings.find({name, scale});
        if (it == drawings.end()) return {};
        return {static_cast<double>(it->second.width), static_cast<double>(it->second.height)};
    }
    const Opacity& opacity(const std::string& name, int scale, Color) const override {
        static const Opacity none;
        auto it = drawings.find({name, scale});
        return it == drawings.end() ? none : it->second;
    }

    // The skin, 144 x 24 plain pixels: a bar with round ends of radius 8 over columns 0..70 (the
    // raised look) and another over 72..143 (the sunken one), on the key colour; at `scale` pixels
    // a plain pixel, each pixel showing the bar where its centre lies inside.
    void addSkin(const std::string& name, int scale) {
        Opacity o;
        o.width = 144 * scale;
        o.height = 24 * scale;
        o.on.resize(static_cast<std::size_t>(o.width * o.height));
        for (int y = 0; y < o.height; ++y)
            for (int x = 0; x < o.width; ++x) {
                const double cx = (x + 0.5) / scale, cy = (y + 0.5) / scale;
                const bool raised = cx < 71, sunken = cx >= 72;
                const double left = raised ? 0 : 72, right = raised ? 71 : 144;
                o.on[static_cast<std::size_t>(y * o.width + x)] =
                    (raised || sunken) && insideRoundedBar(cx, cy, left, right) ? 1 : 0;
            }
        drawings[{name, scale}] = o;
    }

  private:
    static bool insideRoundedBar(double x, double y, double left, double right) {
        const double r = 8;
        const double nx = std::clamp(x, left + r, right - r), ny = std::clamp(y, r, 24 - r);
        return (x - nx) * (x - nx) + (y - ny) * (y - ny) <= r * r;
    }
};

} // namespace vz::test
