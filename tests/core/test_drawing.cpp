// The rules every mirror draws the window by: which drawing a density takes, font sizes and line
// metrics, the accent drop of framed labels, line weights, and the rounding of places to logical
// and device pixels, by which neighbours meet without a gap or an overlap at every density.
#include "ui/drawing.h"

#include <gtest/gtest.h>

namespace vz::test {
namespace {

using namespace drawing;

TEST(Drawing, DensityTakesItsDrawingAndItsLineWeight) {
    struct Case {
        double ratio;
        int scale, line;
    };
    const Case cases[] = {{0.75, 1, 1}, {1, 1, 1}, {1.25, 2, 1}, {1.5, 2, 2},
                          {1.75, 2, 2}, {2, 2, 2}, {3, 2, 3}};
    for (const Case& k : cases) {
        EXPECT_EQ(artworkScale(k.ratio), k.scale) << k.ratio;
        EXPECT_EQ(lineWidth(k.ratio), k.line) << k.ratio;
    }
}

TEST(Drawing, FontsAreSizedAndSetAsTheLayoutWasMeasured) {
    struct Case {
        double points;
        int pixels, ascent, lineHeight;
    };
    const Case cases[] = {{8.25, 11, 11, 13}, {9.75, 13, 13, 16}, {12, 16, 16, 19}, {6, 8, 8, 10}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.points);
        EXPECT_EQ(fontPixels(k.points), k.pixels);
        const LineMetrics m = lineMetrics(k.pixels);
        EXPECT_EQ(m.ascent, k.ascent);
        EXPECT_EQ(m.lineHeight, k.lineHeight);
    }
    // A framed label drops its text a pixel only where the marks over capitals reach the frame.
    const LineMetrics eleven = lineMetrics(11);
    EXPECT_EQ(accentDrop(8.0, eleven), 0);  // "Indija"
    EXPECT_EQ(accentDrop(10.0, eleven), 0); // at the line's own ascent less a pixel
    EXPECT_EQ(accentDrop(10.5, eleven), 1); // "Španjolska"
}

TEST(Drawing, PlacesRoundToLogicalPixelsOneNumberAtATime) {
    EXPECT_EQ(pixelsOf(1166, 1176, 8205, 8205), (Rect{78, 78, 547, 547}));
    EXPECT_EQ(pixels(7.5), 1);  // half a pixel rounds up
    EXPECT_EQ(pixels(22.5), 2); // and a pixel and a half too
    EXPECT_EQ(pixels(-7.5), -1);
    EXPECT_EQ(pixels(10545), 703);
}

TEST(Drawing, NeighboursMeetOnDevicePixelsAtEveryDensity) {
    // Three boxes side by side, 17 logical pixels each, on a control at 7 logical pixels.
    for (double ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        SCOPED_TRACE(ratio);
        const DeviceMap map{ratio, 7 * ratio, 3 * ratio};
        Rect before = map.device({0, 0, 17, 17});
        for (int i = 1; i < 3; ++i) {
            const Rect next = map.device({17.0 * i, 0, 17, 17});
            EXPECT_EQ(before.x + before.w, next.x) << "no gap, no overlap";
            EXPECT_EQ(next.y, before.y);
            EXPECT_EQ(next.x, std::round((7 + 17 * i) * ratio)) << "rounded where it stands on the window";
            before = next;
        }
    }
}

} // namespace
} // namespace vz::test
