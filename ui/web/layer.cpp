// layer.cpp: the screen reader's view of the window on the page. The screen reader's table of the
// window (ui/accessible.h) goes to the page's scripts (layer_library.js) as a tree, which they lay
// over the canvas as plain elements with ARIA roles, names and states, each where its node stands;
// the announcements go to a polite live region, and the game's language to the page's own.
#include "ui/web/mirror.h"

#include "ui/accessible.h"
#include "ui/web/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <emscripten/emscripten.h>

extern "C" {
// The layer brought in step with the table (JSON, accessibleTree); a text spoken; the page's
// language.
void vzm_layer(const char* tree);
void vzm_announce(const char* text);
void vzm_page_language(const char* language);
}

namespace vz::web {

extern Mirror* g_mirror;

namespace {

using accessible::Node;
using accessible::Role;

// The ARIA role of a node. A label is read as plain text; the name boxes and the language list
// are the page's own inputs (a text box, and a list that ARIA calls a combo box); a field of the
// board is a button where a click chooses it, else a picture of the board.
const char* ariaRole(const Node& n) {
    switch (n.role) {
    case Role::Window:
    case Role::None:
        return "";
    case Role::Panel:
        return "group";
    case Role::Label:
        return "text";
    case Role::Picture:
        return "img";
    case Role::PushButton:
        return "button";
    case Role::RadioButton:
        return "radio";
    case Role::CheckBox:
        return "checkbox";
    case Role::TextBox:
        return "textbox";
    case Role::List:
        return "combobox";
    case Role::Field:
        return n.pressable ? "button" : "img";
    case Role::Link:
        return "link";
    }
    return "";
}

// The tree is written at every change of the window, so its writer keeps to appending: a function
// that holds a value needing destruction calls everything through the slow path that unwinds it,
// where the page's core is built to unwind, and the C library's writing of a floating-point number
// is slow there too.
void integer(std::string& out, long long v) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    out.append(digits, end);
}

// A place, to a thousandth of a pixel.
void number(std::string& out, double v) {
    const long long m = std::llround(v * 1000);
    if (m < 0) out += '-';
    integer(out, std::llabs(m) / 1000);
    long long frac = std::llabs(m) % 1000;
    if (!frac) return;
    out += '.';
    for (long long unit = 100; frac; unit /= 10) {
        out += static_cast<char>('0' + frac / unit);
        frac %= unit;
    }
}

void field(std::string& out, const char* name, double v) {
    out += name;
    number(out, v);
}

// A node and its children. Each node has a key the layer keeps its element by: its control's
// number, a field's number, or, for a part of its container's control or a node no control
// stands for, its place among its container's nodes after the container's key.
template <class IdOf>
void write(const Node& n, std::string_view key, int control, const IdOf& idOf, std::string& out) {
    out += "{\"k\":\"";
    out += key;
    out += "\",\"i\":";
    integer(out, control);
    out += ",\"r\":\"";
    out += ariaRole(n);
    out += "\",\"n\":\"";
    appendEscaped(out, n.name); // players' names pass through here
    // What a node holds beyond its name, read after it: ARIA gives a value to inputs alone, whose
    // own elements show theirs.
    out += "\",\"d\":\"";
    const bool value = !n.value.empty() && n.role != Role::TextBox && n.role != Role::List;
    if (value) appendEscaped(out, n.value);
    if (value && !n.description.empty()) out += ", ";
    appendEscaped(out, n.description);
    out += '"';
    field(out, ",\"x\":", n.place.x);
    field(out, ",\"y\":", n.place.y);
    field(out, ",\"w\":", n.place.w);
    field(out, ",\"h\":", n.place.h);
    field(out, ",\"s\":", n.showing);
    field(out, ",\"e\":", n.enabled);
    field(out, ",\"c\":", n.checked);
    field(out, ",\"f\":", n.focusable);
    field(out, ",\"p\":", n.pressable);
    out += ",\"ch\":[";
    for (std::size_t i = 0; i < n.children.size(); ++i) {
        const Node& child = n.children[i];
        if (i) out += ',';
        const int id = child.control ? idOf(*child.control) : -1;
        const bool own = id >= 0 && id != control;
        char childKey[80];
        const std::size_t room = sizeof childKey - 1;
        char* end = childKey;
        if (own) {
            end = std::to_chars(childKey, childKey + room, id).ptr;
        } else if (child.field) {
            end = std::copy_n("field", 5, childKey);
            end = std::to_chars(end, childKey + room, child.field).ptr;
        } else if (key.size() + 8 < room) {
            end = std::copy(key.begin(), key.end(), childKey);
            *end++ = '.';
            end = std::to_chars(end, childKey + room, i).ptr;
        }
        write(child, std::string_view(childKey, static_cast<std::size_t>(end - childKey)), id, idOf, out);
    }
    out += "]}";
}

} // namespace

std::string Mirror::accessibleTree() {
    const Node root = accessible::tree(form_);
    std::string out;
    write(
        root, "window", idOf(form_.root()), [this](const Control& c) { return idOf(c); }, out);
    return out;
}

void Mirror::syncLayer() {
    layerDirty_ = false;
    vzm_layer(accessibleTree().c_str());
    if (language) {
        const std::string now = language();
        if (now != language_) {
            language_ = now;
            vzm_page_language(language_.c_str());
        }
    }
}

void Mirror::announced(const Control&, const std::string& text) {
    vzm_announce(text.c_str());
}

} // namespace vz::web

extern "C" {

// malloc'd JSON (Mirror::accessibleTree), for the page's Module.vzAccessible.
EMSCRIPTEN_KEEPALIVE char* vz_accessible() {
    const std::string d = vz::web::g_mirror ? vz::web::g_mirror->accessibleTree() : "null";
    char* out = static_cast<char*>(std::malloc(d.size() + 1));
    std::memcpy(out, d.c_str(), d.size() + 1);
    return out;
}
}
