// custom_views.cpp: the player panel, the dice panel, the token and the skinned button drawn
// on the canvas.
#include "controls/web/custom_views.h"

#include "controls/dice_panel.h"
#include "controls/player_panel.h"
#include "controls/skin_button.h"
#include "platform/twips.h"
#include "ui/drawing.h"
#include "ui/web/mirror.h"

#include <cmath>
#include <map>
#include <tuple>

namespace vz::web {

namespace {

const Color kBlack{0, 0, 0};
const Color kWhite{255, 255, 255};

Rect pixelsOf(const Box& b) {
    return web::pixelsOf(b.left, b.top, b.width, b.height);
}

// The rounded body of the panels: filled, with a black line of one pixel along its edge.
void body(const Painter& p, double radius, Color fill) {
    const double r = p.ratio();
    canvas::roundedRect(p.exact(p.rect().adjusted(0.5, 0.5, -0.5, -0.5)), radius * r, fill, kBlack, r);
}

// The face of a plain push button, raised or pushed in, as the platform's classic buttons look.
void buttonFace(const Painter& p, const Rect& r, bool down) {
    const Color face{240, 240, 240}, light{255, 255, 255}, shadow{160, 160, 160}, dark{64, 64, 64};
    canvas::fillRect(p.device(r), face);
    // The outline's corners, as a rectangle one pixel smaller gives them.
    const double left = r.x, top = r.y, right = r.x + r.w - 2, bottom = r.y + r.h - 2;
    if (down) {
        p.outline({left, top, r.w - 1, r.h - 1}, dark);
        p.line(left + 1, top + 1, right - 1, top + 1, shadow);
        p.line(left + 1, top + 1, left + 1, bottom - 1, shadow);
        return;
    }
    p.line(left, top, right, top, light);
    p.line(left, top, left, bottom, light);
    p.line(left, bottom, right, bottom, dark);
    p.line(right, top, right, bottom, dark);
    p.line(left + 1, bottom - 1, right - 1, bottom - 1, shadow);
    p.line(right - 1, top + 1, right - 1, bottom - 1, shadow);
}

// A picture in the middle of a box.
void centred(const Painter& p, const Picture& pic, const Rect& box, double shift = 0) {
    const int w = static_cast<int>(std::lround(p.pictureWidth(pic)));
    const int h = static_cast<int>(std::lround(p.pictureHeight(pic)));
    p.picture(pic, box.x + std::floor((box.w - w) / 2) + shift, box.y + std::floor((box.h - h) / 2) + shift);
}

void paintPlayerPanel(const Control& c, const Painter& p) {
    body(p, 7, c.backColor());
    // The texts; the panel's own ForeColor and Font are stored values only.
    p.text(pixelsOf(player_panel::kName), c.get(player_panel::kPlayerName), Font{}, kBlack);
    p.text(pixelsOf(player_panel::kCapital), c.get(player_panel::kCapitalText), Font{}, kBlack);
    p.text(pixelsOf(player_panel::kJail), c.get(player_panel::kJailText), Font{}, player_panel::kJailColour);
    // The picture button, topmost.
    const bool held = player_panel::pictureButtonHeld(c);
    const Rect button = pixelsOf(player_panel::kPictureButton);
    buttonFace(p, button, held);
    if (!c.picture().empty()) centred(p, c.picture(), button, held ? 1 : 0);
}

std::string playerPanelTip(const Control& c, double x, double y) {
    return player_panel::toolTipAt(c, toTwips(x), toTwips(y));
}

void paintDicePanel(const Control& c, const Painter& p) {
    body(p, 9, dice_panel::kBackdrop);
    const Rect icon = pixelsOf(dice_panel::kIcon);
    if (!c.picture().empty()) centred(p, c.picture(), icon);
    p.frame(p.device(icon), kBlack);
    p.text(pixelsOf(dice_panel::kName), c.get(dice_panel::kCurrentName), Font{}, kBlack);
    // The dice take the size of their pictures.
    for (const auto& [face, box] : {std::pair{c.get(dice_panel::kFirstDiePicture), dice_panel::kFirstDie},
                                    std::pair{c.get(dice_panel::kSecondDiePicture), dice_panel::kSecondDie}})
        if (!face.empty()) p.picture(face, pixelsOf(box).x, pixelsOf(box).y);
}

void paintToken(const Control& c, const Painter& p) {
    p.picture(c.picture(), 0, 0);
}

// The skin picture of an index at a scale; skin 0 when the index has none.
ImageId skinImage(int index, int scale) {
    ImageId id = artwork("skin_" + std::to_string(index), scale);
    return id >= 0 ? id : artwork("skin_0", scale);
}

// The button's surface as its last paint composed it, the key colour transparent; composed
// once for each skin, look, width and scale.
ImageId surface(const Paint& painted, int widthPx, int scale) {
    static std::map<std::tuple<int, int, int, int>, ImageId> made;
    const auto key = std::make_tuple(painted.skin, painted.look, widthPx, scale);
    auto it = made.find(key);
    if (it != made.end()) return it->second;
    const ImageId skinId = skinImage(painted.skin, scale);
    ImageId layer = -1;
    if (skinId >= 0) {
        layer = canvas::beginLayer(widthPx * scale, skin::kSkinHeight * scale, skin::kKey);
        for (const skin::Piece& piece : skin::pieces(widthPx, skin::lookOf(painted)))
            canvas::drawImage(
                skinId,
                {static_cast<double>(piece.fromColumn * scale), 0.0, static_cast<double>(piece.width * scale),
                 static_cast<double>(skin::kSkinHeight * scale)},
                {static_cast<double>(piece.x * scale), 0.0, static_cast<double>(piece.width * scale),
                 static_cast<double>(skin::kSkinHeight * scale)});
        canvas::endLayer();
        layer = canvas::keyed(layer, skin::kKey);
    }
    made.emplace(key, layer);
    return layer;
}

void paintSkinButton(const Control& c, const Painter& p) {
    const Paint& painted = c.get(skin::kFace);
    const int scale = drawing::artworkScale(p.ratio());
    const int widthPx = static_cast<int>(p.width());
    const ImageId shown = surface(painted, widthPx, scale);
    if (shown >= 0) {
        const Rect at = p.device({0, 0, p.width(), static_cast<double>(skin::kSkinHeight)});
        canvas::drawImage(shown,
                          {0, 0, static_cast<double>(canvas::imageWidth(shown)),
                           static_cast<double>(canvas::imageHeight(shown))},
                          at);
    }
    // The caption: full width, 195 twips high, its top set by the look of the last paint.
    const skin::Look& look = skin::lookOf(painted);
    const Rect caption{0, web::pixelsOf(0, look.captionTop, 0, 0).y, p.width(),
                       web::pixelsOf(0, 0, 0, skin::kCaptionHeightTwips).h};
    if (c.enabled()) {
        p.text(caption, c.caption(), Font{}, c.foreColor(), Align::Centre);
    } else {
        // The platform's greyed text: grey with a white shadow below and to the right.
        p.text(caption.translated(1, 1), c.caption(), Font{}, kWhite, Align::Centre);
        p.text(caption, c.caption(), Font{}, Color{128, 128, 128}, Align::Centre);
    }
}

// The key colour of the skin is transparent to the pointer: a press there reaches what lies
// beneath the button's round ends.
bool skinTakesPointerAt(const Control& c, double x, double y) {
    const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    if (yi < 0 || yi >= skin::kSkinHeight) return false;
    const Paint& painted = c.get(skin::kFace);
    const ImageId skinId = skinImage(painted.skin, 1);
    if (skinId < 0) return true;
    const int widthPx = static_cast<int>(web::pixelsOf(0, 0, c.width(), 0).w);
    bool opaque = false;
    for (const skin::Piece& piece : skin::pieces(widthPx, skin::lookOf(painted)))
        if (xi >= piece.x && xi < piece.x + piece.width)
            opaque =
                canvas::opaqueAt(skinId, piece.fromColumn + xi - piece.x, yi, skin::kKey); // later on top
    return opaque;
}

} // namespace

void registerCustomViews() {
    registerCustomView(player_panel::kKind, {.paint = paintPlayerPanel, .toolTipAt = playerPanelTip});
    registerCustomView(dice_panel::kKind, {.paint = paintDicePanel});
    registerCustomView(token::kKind, {.paint = paintToken, .transparentForPointer = true});
    registerCustomView(skin::kKind, {.paint = paintSkinButton, .takesPointerAt = skinTakesPointerAt});
}

} // namespace vz::web
