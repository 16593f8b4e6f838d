// accessible.cpp: each kind's part of a screen reader's view, and the tree of the window.
#include "ui/accessible.h"

#include "ui/keyboard.h"
#include "ui/pointer.h"

namespace vz::accessible {

namespace {

// A caption as one line: its CR LF line breaks read as blanks.
std::string oneLine(std::string text) {
    // Changes the copy in place: each CR and each LF becomes one blank, so "A\r\nB" reads as "A
    // B" with two blanks.
    for (char& ch : text)
        if (ch == '\r' || ch == '\n') ch = ' ';
    return text;
}

// Children are built first, so the sink's addNodes sees a container's whole child list and may
// extend it. A node of role None is not pushed; its children are spliced into the parent's list in
// its place.
void build(Form& form, const Control& c, std::vector<Node>& into) {
    Node n = nodeOf(c);
    std::vector<Node> kids;
    for (const Control* child : c.children())
        build(form, *child, kids);
    // The game may add nodes even under a container whose own node is left out, since the kids are
    // lifted either way.
    if (EventSink* sink = form.sink()) sink->addNodes(c, kids);
    if (n.role == Role::None) {
        into.insert(into.end(), kids.begin(), kids.end());
        return;
    }
    n.children = std::move(kids);
    into.push_back(std::move(n));
}

} // namespace

Node nodeOf(const Control& c) {
    Node n;
    n.control = &c;
    n.place = pointer::visiblePlace(c);
    // Needs the control and every container up to the window visible, and a place that is not
    // empty; the window's own node is forced to showing below.
    n.showing = c.shownOnScreen() && !n.place.empty();
    n.enabled = c.usable();
    n.focusable = keyboard::takesFocus(c);
    switch (c.kind()) {
    case Kind::Form:
        n.role = Role::Window;
        n.name = c.caption();
        n.showing = true;
        break;
    case Kind::Label:
        // An empty caption is not told at all.
        n.role = c.caption().empty() ? Role::None : Role::Label;
        n.name = oneLine(c.caption());
        break;
    case Kind::Image:
    case Kind::PictureBox:
        // A picture holding controls reads as a panel, one with a tooltip as a picture named by
        // that tooltip; any other is not told.
        n.role = !c.children().empty() ? Role::Panel : !c.toolTip().empty() ? Role::Picture : Role::None;
        n.name = c.toolTip();
        break;
    case Kind::Frame:
        n.role = Role::Panel;
        n.name = c.caption();
        break;
    case Kind::OptionButton:
        n.role = Role::RadioButton;
        n.name = c.caption();
        n.checked = c.value();
        n.pressable = true;
        break;
    case Kind::CheckBox:
        n.role = Role::CheckBox;
        n.name = c.caption();
        n.checked = c.value();
        n.pressable = true;
        break;
    case Kind::TextBox:
        n.role = Role::TextBox;
        n.value = c.text();
        break;
    case Kind::ComboBox:
        n.role = Role::List;
        // No selection (-1) or an index past the items leaves the value empty.
        if (c.listIndex() >= 0 && c.listIndex() < static_cast<int>(c.items().size()))
            n.value = c.items()[static_cast<std::size_t>(c.listIndex())];
        break;
    default:
        break; // shapes, timers; a custom kind is told by the game
    }
    // The game's describe runs last, so it can change any role, name or value the kind gave.
    if (EventSink* sink = c.form().sink()) sink->describe(n);
    return n;
}

Node tree(Form& form) {
    std::vector<Node> top;
    build(form, form.root(), top);
    // Normally one root node. If the root's role ends as None, its lifted children come up and
    // only the first is returned. With no node at all, an empty Node is returned.
    return top.empty() ? Node{} : top.front();
}

// Form::click takes a non-const control. Click itself ignores a control that is hidden or
// unusable.
void press(Form& form, const Control& c) {
    form.click(const_cast<Control&>(c));
}

} // namespace vz::accessible
