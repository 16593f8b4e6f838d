// player_panel_paint.cpp: how a player panel looks: the rounded rectangle in the player's
// colour, the name, the capital (clipped at the right edge), the dark red jail counter, and the
// picture button on top, pushed in while the left button is held on it.
#include "controls/player_panel.h"

#include "platform/twips.h"
#include "ui/painter.h"

namespace vz::player_panel {

namespace {

const Color kBlack{0, 0, 0};

// The face of a plain push button, raised or pushed in, as the platform's classic buttons look.
void buttonFace(const Painter& p, const Rect& r, bool down) {
    const Color face{240, 240, 240}, light{255, 255, 255}, shadow{160, 160, 160}, dark{64, 64, 64};
    p.fill(r, face);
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

} // namespace

void paint(const Control& panel, const Painter& p) {
    // The whole panel is a rounded rectangle filled with the panel's colour.
    p.surface().roundedRect(p.rect().adjusted(0.5, 0.5, -0.5, -0.5), 7, panel.backColor(), kBlack);
    // The texts; the panel's own ForeColor and Font are stored values only.
    p.text(kName.pixels(), panel.get(kPlayerName), Font{}, kBlack);
    p.text(kCapital.pixels(), panel.get(kCapitalText), Font{}, kBlack);
    p.text(kJail.pixels(), panel.get(kJailText), Font{}, kJailColour);
    // The picture button, topmost.
    const bool held = pictureButtonHeld(panel);
    const Rect button = kPictureButton.pixels();
    buttonFace(p, button, held);
    p.centred(panel.picture(), button, held ? 1 : 0);
}

std::string toolTipAtPixel(const Control& panel, double x, double y) {
    return toolTipAt(panel, toTwips(x), toTwips(y));
}

} // namespace vz::player_panel
