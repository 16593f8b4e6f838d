// paint.h: how each standard kind of control looks, and the window's board surface, written
// once over the drawing contract. A custom kind paints itself through its kind's hooks
// (KindHooks::paint, controls/). The desktop leaves its option buttons, check box, text boxes and
// list to Qt's own widgets and style; their paint here is the page's, which draws look-alikes of
// them.
#pragma once

#include "ui/control.h"
#include "ui/painter.h"

#include <string>

namespace vz {

// Where a control stands on its container, in logical pixels: its place in twips, each number
// rounded on its own.
Rect placeOf(const Control& c);

// The control's look, whatever its kind (nothing for a timer or the form). `focused`: the keyboard's
// focus is on it and shown, which the page's option buttons, check box and list show as the
// desktop's style does (the desktop's own widgets show theirs).
void paintControl(const Control& c, const Painter& p, bool focused = false);

// The board surface beneath the window's controls: the window's colour and what the window's
// record says was painted on it, where that meets `dirty` (logical pixels); and the same with the
// window's thin border.
void paintBoard(const Form& form, const Painter& p, const Rect& dirty);
void paintWindow(const Form& form, const Painter& p, const Rect& dirty);

// A tooltip's box and text at a place on the window.
void paintToolTip(const Painter& p, const std::string& tip, const Rect& place);
// The size of a tooltip's box for a text.
Size toolTipSize(const Painter& p, const std::string& tip);

} // namespace vz
