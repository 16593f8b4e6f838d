// skin_button.cpp: the skinned button's pieces and its press, release and repaint rules.
#include "controls/skin_button.h"

#include <cmath>

namespace vz::skin {

namespace {

std::string faceText(const Value& v) {
    return std::get<Paint>(v).look == 1 ? "sunken" : "raised";
}

// The saved keys in their order, and the face, which is never saved.
const SavedKey kKeys[] = {
    {"Caption", Prop::Caption, "Caption"},
    {"Enabled", Prop::Enabled, true},
    {"indb", kSkinIndex.id, 0, SavedKey::LoadAndSave, nullptr},
    {"Face", kFace.id, Paint{}, SavedKey::NotSaved, faceText},
};

} // namespace

// The model's part of the button: every write of Enabled and every resize repaints it, and
// it holds the left button's press until the release, which clicks it.
bool registerKind() {
    return registerKindHooks(
        kKind, KindHooks{
                   .keys = kKeys,
                   .enabledWritten = applyEnabled,
                   .resized = refresh, // that paint also sets the height
                   .leftPressed = [](Control& b) { press(b, MouseButton::Left); },
                   .leftReleased =
                       [](Control& b, bool usable, const std::function<void()>& raiseClick) {
                           if (usable)
                               release(b, raiseClick);
                           else
                               refresh(b); // hidden or disabled while held: cancelled, no Click
                       },
                   .paint = paint,
                   .takesPressAt =
                       [](const Control& b, double x, double y, double ratio, const Artwork& art) {
                           return covers(b, static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)),
                                         ratio, art);
                       },
                   .shape = shape,
               });
}

int roundHalfEven(double v) {
    return static_cast<int>(std::nearbyint(v));
}

std::vector<Piece> pieces(int widthPx, const Look& look) {
    std::vector<Piece> out;
    out.push_back({look.leftCap, 0, kLeftCapWidth});
    // As many tiles as fit the width rounded, starting after the cap; the last ones may
    // lie partly or wholly past the edge, and the right cap covers the ends of the rest.
    int n = std::abs(roundHalfEven(widthPx / static_cast<double>(kTileWidth)));
    for (int i = 1; i <= n; ++i)
        out.push_back({look.middleTile, kTileWidth * i, kTileWidth});
    out.push_back({look.rightCap, roundHalfEven(widthPx - 16.0), kRightCapWidth});
    return out;
}

void draw(Control& button, const Look& look) {
    button.setSize(button.width(), kHeightTwips);
    Paint f = button.get(kFace);
    f.look = look.sunken ? 1 : 0;
    f.skin = button.get(kSkinIndex);
    ++f.count;
    button.set(kFace, f);
}

void refresh(Control& button) {
    if (button.get(kSkinIndex) == 1) button.setForeColor(kSkin1Caption);
    draw(button, kRaised);
}

void applyEnabled(Control& button) {
    if (button.enabled()) refresh(button);
}

void press(Control& button, MouseButton b) {
    if (b == MouseButton::Left) draw(button, kSunken);
}

void release(Control& button, const std::function<void()>& raiseClick) {
    bool was = button.enabled();
    button.setEnabled(false);
    raiseClick();
    button.setEnabled(was);
    refresh(button);
}

} // namespace vz::skin
