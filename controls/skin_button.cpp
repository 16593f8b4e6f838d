// skin_button.cpp: the skinned button's pieces and its press, release and repaint rules.
#include "controls/skin_button.h"

#include "platform/twips.h"

#include <cmath>

namespace vz::skin {

namespace {

// The model's part of the button: every write of Enabled and every resize repaints it, and
// it holds the left button's press until the release, which clicks it.
[[maybe_unused]] const bool kHooksRegistered = registerKindHooks(
    Kind::SkinButton, KindHooks{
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
                      });

} // namespace

int roundHalfEven(double v) {
    return static_cast<int>(std::nearbyint(v));
}

int widthPixels(double twips) {
    return roundHalfEven(toPixels(twips));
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
    ButtonFace f = button.face();
    f.sunken = look.sunken;
    f.skin = button.skinIndex();
    ++f.paints;
    button.setFace(f);
}

void refresh(Control& button) {
    if (button.skinIndex() == 1) button.setForeColor(kSkin1Caption);
    draw(button, kRaised);
}

int readSkinIndex(Control& button) {
    refresh(button);
    return button.skinIndex();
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

void initNew(Control& button) {
    button.setCaption("Caption");
    button.setSkinIndex(0);
}

void load(Control& button, const PropertyBag& saved) {
    button.setCaption(saved.read("Caption", "Caption"));
    button.setEnabled(saved.read("Enabled", true));
    button.setSkinIndex(saved.read("indb", 0));
}

void save(const Control& button, PropertyBag& out) {
    out.write("Caption", button.caption(), std::string("Caption"));
    out.write("Enabled", button.enabled(), true);
    out.write("indb", button.skinIndex(), 0);
}

} // namespace vz::skin
