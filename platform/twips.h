// twips.h: the window keeps every place and size in twips, as its layout was drawn; the
// window system counts logical pixels, 15 twips each, whatever the screen's density (Qt
// scales logical pixels to device pixels itself).
#pragma once

namespace vz {

inline constexpr double kTwipsPerPixel = 15;

constexpr double toPixels(double twips) {
    return twips / kTwipsPerPixel;
}
constexpr double toTwips(double pixels) {
    return pixels * kTwipsPerPixel;
}

} // namespace vz
