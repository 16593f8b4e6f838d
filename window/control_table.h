// control_table.h: the main window's controls as data, one row per control: kind, parent,
// place and size in twips, colours, font, and the text it shows in either language. The model
// is built from it once; the Qt mirror builds its widgets from the model, so the two never
// disagree.
#pragma once

#include "ui/control.h"

namespace vz {

// Colours of the window.
inline constexpr Color kSilver{192, 192, 192};
inline constexpr Color kLightGrey{224, 224, 224};
inline constexpr Color kLightYellow{255, 255, 192};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kVisitedLink{128, 0, 128};
inline constexpr Color kPlayerColours[5] = {
    {0, 0, 0}, {192, 255, 255}, {255, 255, 192}, {192, 255, 192}, {224, 224, 224}};

inline constexpr double kWindowSize = 10545; // twips, 703 pixels

// Adds every control of the main window to `form` in its design state, and names the
// window and its pictures.
void BuildWindow(Form& form);

// Writes every text of the window that follows the language, in the given language and in the
// order of the text tables: the player panels' tooltips, the captions, the message bar's first message
// and the help text.
void writeWindowTexts(Form& form, int languageIndex);

} // namespace vz
