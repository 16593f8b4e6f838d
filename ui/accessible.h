// accessible.h: what a screen reader is told of the window, decided once for both mirrors: one
// table of nodes, each with its role, name, state and value, read from the model, and the moments
// worth speaking. The desktop exposes it through Qt's accessibility, the page through a layer of
// plain elements with ARIA roles laid over the canvas where each node stands. Neither mirror
// invents a name: a kind of control gives its nodes their role and their own texts, and the
// game (the window's EventSink) names what the kinds alone cannot, in the language in use.
#pragma once

#include "ui/control.h"
#include "ui/drawing.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vz::accessible {

enum class Role : std::uint8_t {
    None,        // not told: hidden picture stores, shapes, timers, decorations
    Window,      // the window itself, named by its title
    Panel,       // a group of controls, or a custom panel read as one (a player, the dice)
    Label,       // a text to read
    Picture,     // a picture that says something (an owner's or a mortgage mark)
    PushButton,  // pressed by the pointer or by assistive technology
    RadioButton, // one of a container's exclusive choices
    CheckBox,
    TextBox,
    List,  // a drop-down list
    Field, // a field of the board: its click area, or where it is painted
    Link   // opens a page in the browser
};

struct Node {
    // None for a node the game adds where no control stands (a field with no control). A node the
    // game adds for a part of a control (the player panel's picture button) names that control,
    // the container it is added to: pressing the node presses the control.
    const Control* control = nullptr;
    int field = 0; // 1..40 for a field of the board
    Role role = Role::None;
    std::string name;
    std::string value;       // a text box's text, a list's entry, what a panel or a field holds
    std::string description; // more about it, read when asked
    drawing::Rect place;     // where it stands on the window (logical pixels)
    bool showing = false;    // on the screen now
    bool enabled = false;    // usable now
    bool checked = false;    // an option button's or the check box's value
    bool focusable = false;  // the keyboard reaches it (ui/keyboard.h)
    bool pressable = false;  // assistive technology can press it (press)
    std::vector<Node> children;
};

// The window as a screen reader is told it: a tree that follows the window's containers, with the
// nodes the game adds. Nodes of role None are left out, their children lifted to their place.
Node tree(Form& form);

// The node of one control, without its children (role None where it is not told).
Node nodeOf(const Control& c);

// Presses a node's control as assistive technology does (its action): a click through the model.
void press(Form& form, const Control& c);

} // namespace vz::accessible
