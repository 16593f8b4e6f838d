// control_account.cpp: what the page shows of each control, for tests and tools that look at the
// page from outside (Module.vzControl): read from the model, in the window's logical pixels.
#include "ui/web/mirror.h"

#include "ui/pointer.h"
#include "ui/web/json.h"

#include <cstdlib>
#include <cstring>
#include <emscripten/emscripten.h>

namespace vz::web {

extern Mirror* g_mirror;

std::string Mirror::describe(const std::string& name, int index) const {
    const Control* c = form_.find(name, index);
    if (!c) return "null";
    const Rect at = pointer::visiblePlace(*c);
    std::string out = "{";
    out += "\"x\":" + std::to_string(at.x) + ",\"y\":" + std::to_string(at.y);
    out += ",\"width\":" + std::to_string(at.w) + ",\"height\":" + std::to_string(at.h);
    out += std::string(",\"shown\":") + (c->shownOnScreen() ? "true" : "false");
    out += std::string(",\"usable\":") + (c->usable() ? "true" : "false");
    out += ",\"caption\":" + quoted(c->caption()) + ",\"text\":" + quoted(c->text());
    out += ",\"toolTip\":" + quoted(c->toolTip()) + ",\"picture\":" + quoted(pictureText(c->picture()));
    out += ",\"value\":" + std::string(c->value() ? "true" : "false");
    out += ",\"listIndex\":" + std::to_string(c->listIndex());
    out += ",\"interval\":" + std::to_string(c->interval());
    std::string own = "{";
    for (const SavedKey& key : c->keys()) {
        if (key.prop < Prop::Own || !key.traceText) continue;
        if (own.size() > 1) own += ",";
        own += quoted(key.name) + ":" + quoted(key.traceText(c->property(key.prop)));
    }
    out += ",\"own\":" + own + "}";
    return out + "}";
}

} // namespace vz::web

extern "C" {

// malloc'd JSON (Mirror::describe), for the page's Module.vzControl.
EMSCRIPTEN_KEEPALIVE char* vz_control(const char* name, int index) {
    const std::string d = vz::web::g_mirror ? vz::web::g_mirror->describe(name, index) : "null";
    char* out = static_cast<char*>(std::malloc(d.size() + 1));
    std::memcpy(out, d.c_str(), d.size() + 1);
    return out;
}
}
