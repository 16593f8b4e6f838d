// layer.cpp: the screen reader's view of the window on the page. The screen reader's table of the
// window (ui/accessible.h) goes to the page's scripts (layer_library.js) as a tree, which they lay
// over the canvas as plain elements with ARIA roles, names and states, each where its node stands;
// the announcements go to a polite live region, and the game's language to the page's own.
#include "ui/web/mirror.h"

#include "ui/accessible.h"
#include "ui/web/json.h"

#include <cmath>
#include <cstdio>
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
    }
    return "";
}

std::string number(double v) {
    char out[32];
    std::snprintf(out, sizeof out, "%.10g", std::round(v * 1000) / 1000);
    return out;
}

std::string flag(bool b) {
    return b ? "1" : "0";
}

// A node and its children. Each node has a key the layer keeps its element by: its control's
// number, a field's number, or its place among its container's nodes.
template <class IdOf>
void write(const Node& n, const std::string& key, int control, const IdOf& idOf, std::string& out) {
    out += "{\"k\":" + quoted(key) + ",\"i\":" + std::to_string(control) + ",\"r\":\"" + ariaRole(n) + "\"";
    out += ",\"n\":" + quoted(n.name);
    // What a node holds beyond its name, read after it: ARIA gives a value to inputs alone, whose
    // own elements show theirs.
    std::string more = n.role == Role::TextBox || n.role == Role::List ? "" : n.value;
    if (!n.description.empty()) more += (more.empty() ? "" : ", ") + n.description;
    out += ",\"d\":" + quoted(more);
    out += ",\"x\":" + number(n.place.x) + ",\"y\":" + number(n.place.y) + ",\"w\":" + number(n.place.w) +
           ",\"h\":" + number(n.place.h);
    out += ",\"s\":" + flag(n.showing) + ",\"e\":" + flag(n.enabled) + ",\"c\":" + flag(n.checked) +
           ",\"f\":" + flag(n.focusable) + ",\"p\":" + flag(n.pressable) + ",\"ch\":[";
    for (std::size_t i = 0; i < n.children.size(); ++i) {
        const Node& child = n.children[i];
        if (i) out += ",";
        const int id = child.control ? idOf(*child.control) : -1;
        const std::string childKey = id >= 0       ? std::to_string(id)
                                     : child.field ? "field" + std::to_string(child.field)
                                                   : key + "." + std::to_string(i);
        write(child, childKey, id, idOf, out);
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
