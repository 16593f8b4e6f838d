// saved_keys.h: the custom controls as the window's saved layout would keep them, for the tests
// of their keys and defaults: a control's saved data by its kind's table of keys, and a player
// panel dropped on a window for the first time.
#pragma once

#include "controls/player_panel.h"
#include "controls/property_bag.h"

namespace vz::test {

// Every key the control loads and saves, leaving out values equal to their defaults, so the
// saved layout stays small; a font's default is the container's.
inline PropertyBag savedKeys(const Control& c, const Font& containerFont = Font{}) {
    PropertyBag out;
    for (const SavedKey& k : c.keys()) {
        if (k.use != SavedKey::LoadAndSave) continue;
        const Value value = c.property(k.prop);
        const Value byDefault = k.prop == Prop::Font ? Value(containerFont) : k.byDefault;
        if (!(value == byDefault)) out.set(k.name, value);
    }
    return out;
}

// A new panel shows "# 3" in its jail counter, unlike a saved one without the key.
inline void newPlayerPanel(Control& panel, const Font& hostFont) {
    loadKeys(panel, PropertyBag(), hostFont);
    panel.set(player_panel::kJailText, player_panel::kJailNew);
}

} // namespace vz::test
