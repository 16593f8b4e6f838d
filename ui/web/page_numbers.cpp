// page_numbers.cpp: the page's event and button numbers, and the account of them the scripts get.
#include "ui/web/page_numbers.h"

#include "ui/pointer.h"

#include <cmath>

namespace vz::web {

// 2 maps to Right and 1 to Middle. Any other number, 0 included, maps to Left.
MouseButton buttonOf(int domButton) {
    return domButton == 2 ? MouseButton::Right : domButton == 1 ? MouseButton::Middle : MouseButton::Left;
}

int bitOf(int domButton) {
    // The bits follow MouseEvent.buttons, where the middle button is 4: 0 gives 1, 1 gives 4, 2
    // gives 2.
    return domButton == 2 ? 2 : domButton == 1 ? 4 : 1;
}

// With several buttons held, Left wins, then Right, then Middle. For example, 6 (right and middle)
// gives Right.
MouseButton heldOf(int domButtons) {
    if (domButtons & 1) return MouseButton::Left;
    if (domButtons & 2) return MouseButton::Right;
    if (domButtons & 4) return MouseButton::Middle;
    // With no known bit set, the result is a value-initialized MouseButton.
    return MouseButton{};
}

std::string numbersForThePage(const Form& form) {
    const drawing::Rect window = pointer::windowPlace(form.root());
    // Sizes are rounded to whole pixels with halves away from zero, so 640.5 is written as 641.
    const auto number = [](double v) { return std::to_string(static_cast<long>(std::lround(v))); };
    // The keys and values are fixed names and integers, so the JSON is built without escaping.
    std::string out = "{\"window\":{\"width\":" + number(window.w) + ",\"height\":" + number(window.h) + "}";
    out += ",\"events\":{\"pointerDown\":" + std::to_string(PointerDown) +
           ",\"pointerMove\":" + std::to_string(PointerMove) + ",\"pointerUp\":" + std::to_string(PointerUp) +
           ",\"pointerLeave\":" + std::to_string(PointerLeave) + ",\"focus\":" + std::to_string(Focus) +
           ",\"textEdited\":" + std::to_string(TextEdited) + ",\"listChosen\":" + std::to_string(ListChosen) +
           ",\"tick\":" + std::to_string(Tick) + ",\"toolTipDue\":" + std::to_string(ToolTipDue) +
           ",\"ratioChanged\":" + std::to_string(RatioChanged) +
           ",\"pointerCancel\":" + std::to_string(PointerCancel) +
           ",\"focusLost\":" + std::to_string(FocusLost) + ",\"pressed\":" + std::to_string(Pressed) +
           ",\"keyPressed\":" + std::to_string(KeyPressed) + ",\"layerDue\":" + std::to_string(LayerDue) +
           "}";
    out += ",\"keys\":{\"tab\":" + std::to_string(KeyTab) + ",\"backTab\":" + std::to_string(KeyBackTab) +
           ",\"space\":" + std::to_string(KeySpace) + ",\"left\":" + std::to_string(KeyLeft) +
           ",\"right\":" + std::to_string(KeyRight) + ",\"up\":" + std::to_string(KeyUp) +
           ",\"down\":" + std::to_string(KeyDown) + "}";
    out += ",\"buttons\":[";
    // Gives [{"button":0,"bit":1},{"button":1,"bit":4},{"button":2,"bit":2}].
    for (int b = 0; b <= 2; ++b)
        out += std::string(b ? "," : "") + "{\"button\":" + std::to_string(b) +
               ",\"bit\":" + std::to_string(bitOf(b)) + "}";
    return out + "]}";
}

} // namespace vz::web
