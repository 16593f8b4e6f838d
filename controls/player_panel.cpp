// player_panel.cpp: the player panel's table of keys, its defaults, its click and its tooltips.
#include "controls/player_panel.h"

namespace vz::player_panel {

namespace {

// The saved keys, in the order they are saved and loaded.
const SavedKey kKeys[] = {
    {"BackColor", Prop::BackColor, kSystemWindow},
    {"ForeColor", Prop::ForeColor, Color{}},
    {"Enabled", Prop::Enabled, false},
    {"Font", Prop::Font, Font{}},
    {"BackStyle", kBackStyle.id, 0, SavedKey::LoadAndSave, nullptr},
    {"BorderStyle", kBorderStyle.id, 0, SavedKey::LoadAndSave, nullptr},
    {"Picture", Prop::Picture, Picture{}},
    {"Kapital_ll", kCapitalText.id, kCapitalDefault},
    {"Imee", kPlayerName.id, kNameDefault},
    {"t2", kCapitalTip.id, "", SavedKey::LoadAndSave, nullptr},
    {"t1", kMenuTip.id, "", SavedKey::LoadAndSave, nullptr},
    {"t3", kJailTip.id, "", SavedKey::LoadAndSave, nullptr},
    {"jaile", kJailText.id, kJailDefault},
};

bool held(const Control& panel, const MousePress& press) {
    return press.control == &panel && press.button == MouseButton::Left && press.usable &&
           clickRaisedAt(press.x, press.y);
}

} // namespace

bool registerKind() {
    return registerKindHooks(
        kKind, KindHooks{.keys = kKeys,
                         .clicks = [](const Control& panel, const MousePress& press, double x,
                                      double y) { return held(panel, press) && clickRaisedAt(x, y); },
                         .paint = paint,
                         .storesEnabled = true,
                         .toolTipAt = toolTipAtPixel});
}

bool pictureButtonHeld(const Control& panel) {
    return held(panel, panel.form().press());
}

const std::string& toolTipAt(const Control& panel, double x, double y) {
    static const std::string none;
    // Topmost part first; the capital is clipped at the panel's right edge.
    if (kPictureButton.contains(x, y)) return panel.get(kMenuTip);
    if (kJail.contains(x, y)) return panel.get(kJailTip);
    if (kCapital.contains(x, y) && x < panel.width()) return panel.get(kCapitalTip);
    return none;
}

} // namespace vz::player_panel
