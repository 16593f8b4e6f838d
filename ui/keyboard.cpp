// keyboard.cpp: the focus and the keys of the choice controls.
#include "ui/keyboard.h"

#include <algorithm>

namespace vz::keyboard {

// Only these four kinds answer true; every other kind, custom ones included, falls to the default
// and gets false.
bool takesFocus(const Control& c) {
    switch (c.kind()) {
    case Kind::OptionButton:
    case Kind::CheckBox:
    case Kind::TextBox:
    case Kind::ComboBox:
        return true;
    default:
        return false;
    }
}

// Keeps form.all()'s own order, so Tab follows the window's table; a hidden or unusable control
// drops out until it changes.
std::vector<Control*> tabOrder(Form& form) {
    std::vector<Control*> out;
    for (const auto& c : form.all())
        if (takesFocus(*c) && c->shownOnScreen() && c->usable()) out.push_back(c.get());
    return out;
}

Control* nextInTabOrder(Form& form, const Control* from, bool forward) {
    const std::vector<Control*> order = tabOrder(form);
    if (order.empty()) return nullptr;
    const auto it = std::find(order.begin(), order.end(), from);
    // A null `from`, or one no longer in the order, lands on an end.
    if (it == order.end()) return forward ? order.front() : order.back();
    const std::size_t at = static_cast<std::size_t>(it - order.begin());
    // Adding the size before subtracting keeps the unsigned index above zero: with 3 controls at
    // 0, backward gives (0+3-1)%3 = 2, the last.
    return order[forward ? (at + 1) % order.size() : (at + order.size() - 1) % order.size()];
}

Action onKey(const Control& c, Key k) {
    // Text boxes, the list and every other kind get None for any key.
    if (c.kind() != Kind::OptionButton && c.kind() != Kind::CheckBox) return Action::None;
    switch (k) {
    case Key::Space:
        return Action::Click;
    case Key::Right:
    case Key::Down:
        return Action::FocusNext;
    case Key::Left:
    case Key::Up:
        return Action::FocusPrevious;
    }
    // Reached only by a Key value outside the five named ones.
    return Action::None;
}

} // namespace vz::keyboard
