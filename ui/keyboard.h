// keyboard.h: what the keyboard reaches, decided once for every mirror: which controls take the
// focus, the window's tab order, and what a key does to a focused option button or check box.
// The desktop's own widgets always went so; the page follows the same answers.
#pragma once

#include "ui/control.h"

#include <vector>

namespace vz::keyboard {

// The option buttons, the check box, the text boxes and the list take the keyboard's focus; the
// skinned buttons, the panels and the board are reached by the pointer alone.
bool takesFocus(const Control& c);

// The controls Tab goes through as the window stands: the ones that take the focus and can be
// seen and used, in the order of the window's table.
std::vector<Control*> tabOrder(Form& form);
// The control Tab (forward) or Shift+Tab goes to from `from`, round the end; from none (or from a
// control not in the order), the first or the last. None when nothing takes the focus.
Control* nextInTabOrder(Form& form, const Control* from, bool forward);

enum class Key { Space, Left, Right, Up, Down };
enum class Action { None, Click, FocusNext, FocusPrevious };
// What a key does to a focused control: Space clicks an option button or the check box (as its
// release does), the arrow keys move the focus along the tab order, back with Left and Up.
Action onKey(const Control& c, Key k);

} // namespace vz::keyboard
