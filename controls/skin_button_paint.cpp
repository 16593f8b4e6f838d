// skin_button_paint.cpp: the skinned button's look, composed from its skin by the pieces of its
// last paint, with the caption over it (greyed while the button is disabled), and the shape
// that takes the pointer, the same on every surface.
#include "controls/skin_button.h"

#include "ui/painter.h"

namespace vz::skin {

namespace {

// Whether the button's composition at a scale shows the skin at a pixel of it (that scale's
// pixels), or lets what lies beneath show through: a later piece lies over an earlier one.
bool shows(const Opacity& skin, const std::vector<Piece>& pieces, int widthPx, int scale, int x, int y) {
    if (x < 0 || y < 0 || x >= widthPx * scale || y >= kSkinHeight * scale) return false;
    bool on = false;
    for (const Piece& piece : pieces)
        if (x >= piece.x * scale && x < (piece.x + piece.width) * scale)
            on = skin.at(piece.from * scale + x - piece.x * scale, y);
    return on;
}

int widthOf(const Control& button) {
    return static_cast<int>(drawing::pixels(button.width()));
}

} // namespace

std::string skinArtwork(const Artwork& art, int index, int scale) {
    for (const std::string& name : {"skin_" + std::to_string(index), std::string("skin_0")})
        if (!art.size(name, scale).empty()) return name;
    return {};
}

void paint(const Control& button, const Painter& p) {
    const Paint& painted = button.get(kFace);
    const Look& look = lookOf(painted);
    const int widthPx = static_cast<int>(p.width());
    const int scale = drawing::artworkScale(p.ratio());
    const std::string skin = skinArtwork(p.surface().artwork(), painted.skin, scale);
    if (!skin.empty()) {
        const std::vector<Piece> copies = pieces(widthPx, look);
        p.surface().strips(
            {skin, scale, copies, widthPx, kSkinHeight, kKey, p.device({0, 0, p.width(), kSkinHeight})});
    } else {
        // No skin at all: a plain rounded bar, so that the button can still be seen and used.
        p.surface().roundedRect({0.5, 0.5, p.width() - 1, kSkinHeight - 1.0}, 8,
                                look.sunken ? Color{219, 219, 219} : Color{236, 236, 236}, Color{64, 64, 64});
    }
    // The caption: full width, 195 twips high, its top set by the look of the last paint.
    const Rect caption{0, drawing::pixels(look.captionTop), p.width(), drawing::pixels(kCaptionHeightTwips)};
    if (button.enabled()) {
        p.text(caption, button.caption(), Font{}, button.foreColor(), Align::Centre);
    } else {
        // The platform's greyed text: grey with a white shadow below and to the right.
        p.text(caption.translated(1, 1), button.caption(), Font{}, Color{255, 255, 255}, Align::Centre);
        p.text(caption, button.caption(), Font{}, Color{128, 128, 128}, Align::Centre);
    }
}

namespace {

// The button's shape as its last paint left it, worked out once for many pixels.
class Outline {
  public:
    Outline(const Control& button, double ratio, const Artwork& art)
        : widthPx_(widthOf(button)), copies_(pieces(widthPx_, lookOf(button.get(kFace)))) {
        const int skin = button.get(kFace).skin;
        const std::string plain = skinArtwork(art, skin, 1);
        if (!plain.empty()) plain_ = &art.opacity(plain, 1, kKey);
        const std::string doubled = skinArtwork(art, skin, 2);
        if (drawing::artworkScale(ratio) == 2 && !doubled.empty()) fine_ = &art.opacity(doubled, 2, kKey);
    }
    int width() const { return widthPx_; }
    bool at(int x, int y) const {
        if (x < 0 || y < 0 || x >= widthPx_ || y >= kSkinHeight) return false;
        if (!plain_) return true; // the plain bar takes the pointer everywhere
        if (shows(*plain_, copies_, widthPx_, 1, x, y)) return true;
        if (!fine_) return false;
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                if (shows(*fine_, copies_, widthPx_, 2, 2 * x + dx, 2 * y + dy)) return true;
        return false;
    }

  private:
    int widthPx_;
    std::vector<Piece> copies_;
    const Opacity* plain_ = nullptr;
    const Opacity* fine_ = nullptr;
};

} // namespace

bool covers(const Control& button, int x, int y, double ratio, const Artwork& art) {
    return Outline(button, ratio, art).at(x, y);
}

std::vector<Rect> shape(const Control& button, double ratio, const Artwork& art) {
    const Outline outline(button, ratio, art);
    std::vector<Rect> runs;
    for (int y = 0; y < kSkinHeight; ++y) {
        int start = -1;
        for (int x = 0; x <= outline.width(); ++x) {
            const bool on = x < outline.width() && outline.at(x, y);
            if (on && start < 0) start = x;
            if (!on && start >= 0) {
                runs.push_back(
                    {static_cast<double>(start), static_cast<double>(y), static_cast<double>(x - start), 1});
                start = -1;
            }
        }
    }
    return runs;
}

} // namespace vz::skin
