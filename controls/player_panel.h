// player_panel.h: the player panel `Zaoba`: one player's picture button, name, capital and
// jail counter on a rounded rectangle in the player's colour. It has no game logic: the
// window writes its properties and hears of a click on the picture, while the panel's
// Enabled lets that click through. Here are its parts, its saved keys and their defaults;
// the widget that draws it lives in controls/qt/.
#pragma once

#include "controls/property_bag.h"
#include "ui/control.h"

namespace vz::player_panel {

// The panel's parts, from the topmost down (twips, relative to the panel). The fill shape
// `Shape1` always covers the whole panel.
inline constexpr Box kPictureButton{120, 120, 320, 315}; // Slika_ID1, tooltip t1
inline constexpr Box kJail{120, 480, 375, 255};          // jail counter, tooltip t3
inline constexpr Box kCapital{525, 650, 1215, 255};      // runs past the right edge; tooltip t2
inline constexpr Box kName{525, 180, 1095, 255};

inline constexpr Color kJailColour{192, 0, 0};
// The panel's own texts until the window writes its name, capital and jail counter. A new
// panel shows "# 3", but a saved one without the "jaile" key shows "#".
inline constexpr const char* kNameDefault = "Label1";
inline constexpr const char* kCapitalDefault = "Label2";
inline constexpr const char* kJailNew = "# 3";
inline constexpr const char* kJailDefault = "#";
// Fill of a panel saved without a colour: the system's window background.
inline constexpr Color kSystemWindow{255, 255, 255};

// The saved keys, in the order they are saved and loaded.
inline constexpr const char* kKeys[] = {"BackColor",   "ForeColor", "Enabled",    "Font", "BackStyle",
                                        "BorderStyle", "Picture",   "Kapital_ll", "Imee", "t2",
                                        "t1",          "t3",        "jaile"};

// A panel dropped on a window for the first time.
void initNew(Control& panel, const Font& hostFont);
// A panel of a saved window: every absent key takes its default.
void load(Control& panel, const PropertyBag& saved, const Font& hostFont);
void save(const Control& panel, PropertyBag& out, const Font& hostFont);

// Only a click on the picture button raises the panel's Click (and only while enabled).
inline bool clickRaisedAt(double x, double y) {
    return kPictureButton.contains(x, y);
}

// The tooltip shown at a place of the panel, empty where there is none.
const std::string& toolTipAt(const Control& panel, double x, double y);

} // namespace vz::player_panel
