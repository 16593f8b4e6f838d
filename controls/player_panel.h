// player_panel.h: the player panel `Zaoba`: one player's picture button, name, capital and
// jail counter on a rounded rectangle in the player's colour. It has no game logic: the
// window writes its properties and hears of a click on the picture, while the panel's
// Enabled lets that click through. Here are its kind, its own properties, its parts, its saved
// keys with their defaults (player_panel.cpp), and its look (player_panel_paint.cpp), which both
// mirrors draw.
#pragma once

#include "controls/property_bag.h"
#include "ui/control.h"

namespace vz::player_panel {

inline constexpr Kind kKind = customKind(0);
// Registers the kind's table of keys with the control model. Every file that includes this
// header registers it before the program starts, so no control of the kind is ever made unknown.
bool registerKind();
inline const bool kKindRegistered = registerKind();

// Its own properties, besides the styles (kBackStyle, kBorderStyle). Their own spellings, which
// the saved data and the trace keep, are in its table of keys (player_panel.cpp).
inline constexpr OwnProperty<std::string> kPlayerName{ownProp(2)};  // Imee
inline constexpr OwnProperty<std::string> kCapitalText{ownProp(3)}; // Kapital_ll
inline constexpr OwnProperty<std::string> kJailText{ownProp(4)};    // jaile
inline constexpr OwnProperty<std::string> kMenuTip{ownProp(5)};     // t1
inline constexpr OwnProperty<std::string> kCapitalTip{ownProp(6)};  // t2
inline constexpr OwnProperty<std::string> kJailTip{ownProp(7)};     // t3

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

// Only a click on the picture button raises the panel's Click (and only while enabled).
inline bool clickRaisedAt(double x, double y) {
    return kPictureButton.contains(x, y);
}

// The picture button is pushed in: the window's press is the left button's, on the picture
// button of this panel while it could be used. A press and a release on the button click it.
bool pictureButtonHeld(const Control& panel);

// The tooltip shown at a place of the panel (twips), empty where there is none; the same at a
// place in logical pixels.
const std::string& toolTipAt(const Control& panel, double x, double y);
std::string toolTipAtPixel(const Control& panel, double x, double y);

// How the panel looks (player_panel_paint.cpp).
void paint(const Control& panel, const Painter& p);

} // namespace vz::player_panel
