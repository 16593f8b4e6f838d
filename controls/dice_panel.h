// dice_panel.h: the dice panel `bord` (whose turn it is and the two dice) and the token
// `Igrac` (one picture). Neither takes input; both hold values and show them. Their
// Enabled, colours, styles and font are stored values only: the window reads the dice
// panel's Enabled and Visible as the switch of its four main buttons.
#pragma once

#include "controls/property_bag.h"
#include "ui/control.h"

namespace vz {

namespace dice_panel {

// Children of the dice panel (twips, relative to the panel); the grey rounded backdrop
// `Shape1` always fills the whole panel.
inline constexpr Box kIcon{360, 720, 300, 300};        // Slika_tekuceg, with a single border
inline constexpr Box kName{750, 760, 1335, 255};       // Ime_tekuceg
inline constexpr Box kFirstDie{720, 1080, 495, 495};   // Prva_kocka
inline constexpr Box kSecondDie{1320, 1080, 495, 495}; // Druga_kocka
inline constexpr Color kBackdrop{192, 192, 192};

void initNew(Control& panel, const Font& containerFont);
// Restores in the saved order; a later "Picture" replaces what "Slika_tekucegg" gave.
void load(Control& panel, const PropertyBag& saved, const Font& containerFont);
void save(const Control& panel, PropertyBag& out, const Font& containerFont);

} // namespace dice_panel

namespace token {

void initNew(Control& token, const Font& containerFont);
void load(Control& token, const PropertyBag& saved, const Font& containerFont);
void save(const Control& token, PropertyBag& out, const Font& containerFont);

} // namespace token

} // namespace vz
