// skin_button.h: the skinned push button `ctrl_SkinableButton`, every command button of
// the window. It draws itself from a 144 x 24 skin picture holding a raised and a sunken
// look on magenta: a left cap, a middle tile repeated across the width and a right cap.
// Magenta becomes transparent and unclickable. It sinks while the left button is held and
// raises Click on the release, disabled for as long as the handler runs.
//
// The geometry is plain arithmetic here, so that it can be tested without a screen; its look
// and its shape for the pointer (skin_button_paint.cpp) are drawn and asked by both mirrors.
// The button keeps no look of its own: what it shows is what its last paint drew (its face,
// kFace).
#pragma once

#include "controls/property_bag.h"
#include "ui/control.h"
#include "ui/surface.h"

#include <functional>
#include <vector>

namespace vz::skin {

inline constexpr Kind kKind = customKind(3);
// Registers the kind's table of keys and its hooks with the control model. Every file that includes this
// header registers it before the program starts, so no control of the kind is ever made unknown.
bool registerKind();
inline const bool kKindRegistered = registerKind();

// Its own properties.
inline constexpr OwnProperty<int> kSkinIndex{ownProp(0)}; // indb
inline constexpr OwnProperty<Paint> kFace{ownProp(1)};    // its last paint: look 1 sunken, 0 raised

inline constexpr int kSkinWidth = 144;
inline constexpr int kSkinHeight = 24;
inline constexpr int kLeftCapWidth = 15;
inline constexpr int kTileWidth = 15;
inline constexpr int kRightCapWidth = 16;
inline constexpr double kHeightTwips = 360; // every paint gives the button this height
inline constexpr double kCaptionHeightTwips = 195;
inline constexpr Color kKey{255, 0, 255};            // transparent: no picture, no mouse
inline constexpr Color kSkin1Caption{192, 255, 255}; // caption colour of skin 1

// Where a look's pieces start in the skin picture, and where its caption stands.
struct Look {
    int leftCap, middleTile, rightCap; // source columns
    double captionTop;                 // twips
    bool sunken;
};
inline constexpr Look kRaised{0, 15, 55, 60, false};
inline constexpr Look kSunken{72, 83, 128, 75, true};
inline const Look& lookOf(const Paint& f) {
    return f.look == 1 ? kSunken : kRaised;
}

// One copy of 24 rows from the skin to the button's surface (Strip: from the skin's column
// `from`, to the button's column `x`, `width` columns). Copies that reach past the surface's
// right edge are clipped by the surface.
using Piece = Strip;

// Rounds a half to the even neighbour, as the tile count and the right cap's place do.
int roundHalfEven(double v);
// The copies of one paint, in order: left cap, the middle tiles, the right cap on top.
std::vector<Piece> pieces(int widthPx, const Look& look);
// The mask: a pixel of the key colour is transparent and takes no mouse input.
inline bool opaque(Color c) {
    return !(c == kKey);
}

// ---- the button's behaviour on its control ----

// DrawButton: paints `look` (height forced to 360 twips).
void draw(Control& button, const Look& look);
// Paints the raised look; skin 1 first turns the caption light cyan, for good.
void refresh(Control& button);
// Carries the Enabled flag over to the button: an enabled button repaints raised, a
// disabled one keeps its picture and greys its caption.
void applyEnabled(Control& button);

// Mouse handling, called by the form on a shown and usable button.
void press(Control& button, MouseButton b);
// The left release after a press: Click runs while the button is disabled, then the
// button takes back the Enabled it had before and repaints raised. A handler's own
// change of Enabled does not survive.
void release(Control& button, const std::function<void()>& raiseClick);

// ---- its look and shape (skin_button_paint.cpp) ----

// The skin's drawing at a scale (1 plain, 2 double-size): skin `index`, else skin 0; empty when
// the artwork has neither.
std::string skinArtwork(const Artwork& art, int index, int scale);
void paint(const Control& button, const Painter& p);
// Whether a pixel of the button (logical pixels) takes the pointer: where the skin shows, not its
// key colour. At a density that takes the double-size skin, also every pixel any of whose four
// double-size pixels shows, so that the plain skin's steps do not cut the round ends drawn.
bool covers(const Control& button, int x, int y, double ratio, const Artwork& art);
// The same as runs of a row: every place of the button that takes the pointer, one pixel high.
std::vector<Rect> shape(const Control& button, double ratio, const Artwork& art);

// Its saved keys, "Caption" ("Caption"), "Enabled" (true) and "indb" (0), are its table
// (skin_button.cpp), which loadKeys and saveKeys read.

} // namespace vz::skin
