// pointer.cpp: the pointer's way to a control.
#include "ui/pointer.h"

namespace vz::pointer {

namespace {

// The topmost control under a place of the window that takes the pointer there, looked for among
// the children of `c`. With `forPress`, a control that passes presses on gives way to its
// container (none is answered, and the container takes it); without, the control itself answers.
Control* topmost(const Control& c, double x, double y, double ratio, const Artwork& art, bool forPress) {
    const auto& kids = c.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        const Control& k = **it;
        if (!k.visible() || seeThrough(k)) continue;
        const Rect at = windowPlace(k);
        if (!at.contains(x, y) || !covers(k, x - at.x, y - at.y, ratio, art)) continue;
        if (Control* found = topmost(k, x, y, ratio, art, forPress)) return found;
        if (!forPress || takesPress(k)) return const_cast<Control*>(&k);
        return nullptr;
    }
    return nullptr;
}

} // namespace

Rect windowPlace(const Control& c) {
    const Rect own = drawing::pixelsOf(c.left(), c.top(), c.width(), c.height());
    if (!c.parent()) return {0, 0, own.w, own.h};
    const Rect parent = windowPlace(*c.parent());
    return own.translated(parent.x, parent.y);
}

Rect visiblePlace(const Control& c) {
    Rect r = windowPlace(c);
    for (const Control* k = c.parent(); k; k = k->parent())
        r = r.intersected(windowPlace(*k));
    return r;
}

bool seeThrough(const Control& c) {
    return c.kind() == Kind::Shape || c.kind() == Kind::Timer || kindHooks(c.kind()).seeThrough;
}

bool takesPress(const Control& c) {
    switch (c.kind()) {
    case Kind::Form:
    case Kind::Frame:
        return false;
    case Kind::OptionButton:
    case Kind::CheckBox:
    case Kind::TextBox:
    case Kind::ComboBox:
        // The platform's own input controls take no input while they cannot be used.
        return c.usable();
    default:
        return true;
    }
}

bool covers(const Control& c, double x, double y, double ratio, const Artwork& art) {
    const auto hook = kindHooks(c.kind()).takesPressAt;
    return !hook || hook(c, x, y, ratio, art);
}

Control* pressTarget(Form& form, double x, double y, double ratio, const Artwork& art) {
    return topmost(form.root(), x, y, ratio, art, true);
}

std::string toolTipAt(Form& form, double x, double y, double ratio, const Artwork& art) {
    for (const Control* c = topmost(form.root(), x, y, ratio, art, false); c; c = c->parent()) {
        if (const auto hook = kindHooks(c->kind()).toolTipAt) {
            const Rect at = windowPlace(*c);
            return hook(*c, x - at.x, y - at.y); // a custom control answers for itself
        }
        if (!c->toolTip().empty()) return c->toolTip();
    }
    return {};
}

} // namespace vz::pointer
