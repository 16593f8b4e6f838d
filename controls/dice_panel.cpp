// dice_panel.cpp: the tables of keys of the dice panel and the token.
#include "controls/dice_panel.h"

#include <initializer_list>
#include <vector>

namespace vz {

namespace {

// The six stored values both controls share, first in their tables: colours 0, disabled, the
// container's font, and the styles, which the trace names alone.
std::vector<SavedKey> afterTheShared(std::initializer_list<SavedKey> own) {
    std::vector<SavedKey> keys = {
        {"BackColor", Prop::BackColor, Color{}},
        {"ForeColor", Prop::ForeColor, Color{}},
        {"Enabled", Prop::Enabled, false},
        {"Font", Prop::Font, Font{}},
        {"BackStyle", kBackStyle.id, 0, SavedKey::LoadAndSave, nullptr},
        {"BorderStyle", kBorderStyle.id, 0, SavedKey::LoadAndSave, nullptr},
    };
    keys.insert(keys.end(), own);
    return keys;
}

// The icon is saved under its own key only, and a later "Picture" replaces it; the dice are
// loaded, never saved.
std::span<const SavedKey> dicePanelKeys() {
    static const std::vector<SavedKey> keys = afterTheShared({
        {"Slika_tekucegg", Prop::Picture, Picture{}},
        {"Ime_tekucegg", dice_panel::kCurrentName.id, ""},
        {"Picture", Prop::Picture, Picture{}, SavedKey::LoadWhenPresent},
        {"Prva_kockaa", dice_panel::kFirstDiePicture.id, Picture{}, SavedKey::LoadOnly},
        {"Druga_kockaa", dice_panel::kSecondDiePicture.id, Picture{}, SavedKey::LoadOnly},
    });
    return keys;
}

std::span<const SavedKey> tokenKeys() {
    static const std::vector<SavedKey> keys = afterTheShared({{"Picture", Prop::Picture, Picture{}}});
    return keys;
}

} // namespace

bool dice_panel::registerKind() {
    // The tables are made here, whichever file registers first.
    return registerKindHooks(
               dice_panel::kKind,
               KindHooks{.keys = dicePanelKeys(), .paint = dice_panel::paint, .storesEnabled = true}) &&
           registerKindHooks(token::kKind, KindHooks{.keys = tokenKeys(),
                                                     .paint = token::paint,
                                                     .seeThrough = true,
                                                     .storesEnabled = true});
}

} // namespace vz
