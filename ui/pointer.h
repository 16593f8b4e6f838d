// pointer.h: which control takes the pointer at a place of the window, decided once for every
// mirror. A mirror hands the model the raw press with the control this names; the desktop also
// sets its widgets' see-through flags and masks from the same answers.
//
// The rules, as the desktop's widgets have always taken the mouse: controls lying later in the
// window's table lie above earlier ones; a hidden control takes nothing; shapes, timers and
// see-through custom kinds (the tokens) let the pointer through to what lies beneath, as do the
// see-through parts of a custom control (the skinned button's corners, at the density in use);
// a frame, and an option button or check box that cannot be used, pass a press on to their
// container; every other control takes a press itself, also while disabled (the model then
// ignores it).
#pragma once

#include "ui/control.h"
#include "ui/drawing.h"

#include <string>

namespace vz::pointer {

using drawing::Rect;

// Where a control lies on the window (logical pixels): its place on each container added up.
Rect windowPlace(const Control& c);
// The part of it that its containers leave visible.
Rect visiblePlace(const Control& c);

// Stands on the window without taking the pointer at all.
bool seeThrough(const Control& c);
// Takes a press that lands on it; otherwise the press goes to its container.
bool takesPress(const Control& c);
// Whether a place on the control (logical pixels) belongs to it for the pointer: false on its
// see-through parts.
bool covers(const Control& c, double x, double y, double ratio, const Artwork& art);

// The control a press at a place of the window (logical pixels) goes to; none where it lands on
// the window itself.
Control* pressTarget(Form& form, double x, double y, double ratio, const Artwork& art);

// The tooltip shown at a place of the window: the topmost control there that has one, a custom
// control answering for itself.
std::string toolTipAt(Form& form, double x, double y, double ratio, const Artwork& art);

} // namespace vz::pointer
