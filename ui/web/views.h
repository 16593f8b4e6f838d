// views.h: the drawing of the standard kinds of control on the canvas, as the desktop's
// widgets draw them (ui/qt/widgets.cpp, ui/qt/input_widgets.cpp): pictures, labels, shapes,
// frames, option buttons, check boxes and the drop-down list, and the window's board surface.
#pragma once

#include "ui/control.h"
#include "ui/web/painter.h"

namespace vz::web {

void paintStandard(const Control& c, const Painter& p);
// The board surface: what the window's record says was painted on it, where it meets `dirty`
// (logical pixels on the window).
void paintSurface(const Form& form, const Painter& p, const Rect& dirty);

} // namespace vz::web
