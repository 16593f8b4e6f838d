// page_numbers.h: the numbers the page's scripts and the web mirror share: the kinds of event the
// page queues for the game, and how the browser numbers the mouse's buttons. They are written
// here once and handed to the page's scripts when the mirror starts (numbersForThePage), together
// with the window's size, so that no script writes them again.
#pragma once

#include "ui/control.h"

#include <string>

namespace vz::web {

// The page's events, as the queue of mirror_library.js carries them.
enum PageEvent {
    PointerDown = 1, // x, y in the page's pixels, the browser's button number
    PointerMove = 2, // x, y, the buttons held (the browser's bits)
    PointerUp = 3,   // x, y, the browser's button number
    PointerLeave = 4,
    Focus = 5,      // the control's number, whether the page shows the focus (1) or not (0)
    TextEdited = 6, // the control's number, the box's whole text
    ListChosen = 7, // the control's number, the entry chosen
    Tick = 8,       // the timer's number
    ToolTipDue = 9,
    RatioChanged = 10,
    PointerCancel = 11, // x, y, the browser's button number: the browser took the pointer for its own gesture
    FocusLost = 12,     // the control's number
    Pressed = 13,       // the control's number: assistive technology pressed its node
    KeyPressed = 14,    // the focused control's number (-1 none), the key (PageKey)
    LayerDue = 15,      // the screen reader's layer is to be brought in step with the window
};

// The keys the page hands the game, on the focused control: Tab and Shift+Tab anywhere in the
// window, Space and the arrows on an option button or the check box (the page's own inputs keep
// theirs).
enum PageKey { KeyTab = 1, KeyBackTab = 2, KeySpace = 3, KeyLeft = 4, KeyRight = 5, KeyUp = 6, KeyDown = 7 };

// The browser's numbers of the mouse's buttons (MouseEvent.button: 0 the main one, 1 the middle
// one, 2 the secondary one) to the model's buttons, and the bit each holds in MouseEvent.buttons.
MouseButton buttonOf(int domButton);
int bitOf(int domButton);
MouseButton heldOf(int domButtons);

// What the page's scripts are told at start, as JSON: the window's size in its logical pixels,
// the event numbers and keys above, and each button's number with its bit.
std::string numbersForThePage(const Form& form);

} // namespace vz::web
