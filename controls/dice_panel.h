// dice_panel.h: the dice panel `bord` (whose turn it is and the two dice) and the token
// `Igrac` (one picture). Both hold values and show them (dice_panel_paint.cpp); the game hears
// of no event on either, and the token lets the pointer through to the field beneath it. Their
// Enabled, colours, styles and font are stored values only: the window reads the dice
// panel's Enabled and Visible as the switch of its four main buttons. Their saved keys are
// one table each (dice_panel.cpp).
#pragma once

#include "controls/property_bag.h"
#include "ui/control.h"

namespace vz {

namespace dice_panel {

inline constexpr Kind kKind = customKind(1);
// Registers the kinds of the dice panel and the token with the control model. Every file that includes this
// header registers it before the program starts, so no control of the kind is ever made unknown.
bool registerKind();
inline const bool kKindRegistered = registerKind();

// Its own properties, besides the styles (kBackStyle, kBorderStyle).
inline constexpr OwnProperty<std::string> kCurrentName{ownProp(2)};  // Ime_tekucegg
inline constexpr OwnProperty<Picture> kFirstDiePicture{ownProp(3)};  // Prva_kockaa
inline constexpr OwnProperty<Picture> kSecondDiePicture{ownProp(4)}; // Druga_kockaa

// Children of the dice panel (twips, relative to the panel); the grey rounded backdrop
// `Shape1` always fills the whole panel.
inline constexpr Box kIcon{360, 720, 300, 300};        // Slika_tekuceg, with a single border
inline constexpr Box kName{750, 760, 1335, 255};       // Ime_tekuceg
inline constexpr Box kFirstDie{720, 1080, 495, 495};   // Prva_kocka
inline constexpr Box kSecondDie{1320, 1080, 495, 495}; // Druga_kocka
inline constexpr Color kBackdrop{192, 192, 192};

void paint(const Control& panel, const Painter& p);

} // namespace dice_panel

namespace token {

inline constexpr Kind kKind = customKind(2); // registered with the dice panel's kind

void paint(const Control& token, const Painter& p);

} // namespace token

} // namespace vz
