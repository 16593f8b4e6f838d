// mirror.cpp: the canvas kept in step with the model, and the page's events as model events.
#include "ui/web/mirror.h"

#include "lang/utf8.h"
#include "platform/twips.h"
#include "ui/drawing.h"
#include "ui/web/views.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <emscripten/emscripten.h>

extern "C" {
void vzm_start(); // the page's events go to the queue from now on
// The page's queue of events (mirror_library.js): the next one's type, 0 when none, with its
// numbers in `out`; the text of the last one that carried text.
int vzm_next_event(double* out);
char* vzm_event_text();
void vzm_request_paint();
double vzm_ratio();
void vzm_timer(int id, int interval);
void vzm_tip_timer(int ms);
void vzm_input(int id, int isList, double x, double y, double w, double h, int visible, int enabled,
               int bold);
void vzm_input_text(int id, const char* text);
void vzm_list_items(int id, const char* items);
void vzm_list_index(int id, int index);
}

namespace vz::web {

namespace {

enum EventType {
    PointerDown = 1,
    PointerMove = 2,
    PointerUp = 3,
    PointerLeave = 4,
    Focus = 5,
    TextEdited = 6,
    ListChosen = 7,
    Tick = 8,
    ToolTipDue = 9,
    RatioChanged = 10,
    PointerCancel = 11, // the browser took the pointer for its own gesture
};

std::array<CustomView, 256>& customViews() {
    static std::array<CustomView, 256> views{};
    return views;
}

MouseButton buttonOf(int domButton) {
    return domButton == 2 ? MouseButton::Right : domButton == 1 ? MouseButton::Middle : MouseButton::Left;
}

int bitOf(int domButton) {
    return domButton == 2 ? 2 : domButton == 1 ? 4 : 1;
}

MouseButton heldOf(int buttons) {
    if (buttons & 1) return MouseButton::Left;
    if (buttons & 2) return MouseButton::Right;
    if (buttons & 4) return MouseButton::Middle;
    return MouseButton{};
}

bool isInput(const Control& c) {
    return c.kind() == Kind::TextBox || c.kind() == Kind::ComboBox;
}

// Kinds that stand on the window without taking the pointer: it goes to what lies beneath.
bool transparentForPointer(const Control& c) {
    if (c.kind() == Kind::Shape || c.kind() == Kind::Timer) return true;
    return customViews()[static_cast<std::size_t>(c.kind())].transparentForPointer;
}

// Whether the control takes a press itself; otherwise the press goes to its container. The
// pictures, labels and custom controls take it even when disabled (the model then ignores
// it); the buttons with a value take it only while they can be used; a frame never does.
bool takesPress(const Control& c) {
    switch (c.kind()) {
    case Kind::Form:
    case Kind::Frame:
    case Kind::TextBox:
    case Kind::ComboBox:
        return false;
    case Kind::OptionButton:
    case Kind::CheckBox:
        return c.usable();
    default:
        return true;
    }
}

// Whether the control hears the pointer moving over it while no button is held.
bool followsPointer(const Control& c) {
    return c.kind() != Kind::OptionButton && c.kind() != Kind::CheckBox;
}

Mirror* g_mirror = nullptr;

} // namespace

void registerCustomView(Kind k, const CustomView& view) {
    customViews()[static_cast<std::size_t>(k)] = view;
}

Mirror::Mirror(Form& form) : form_(form) {
    int id = 0;
    for (const auto& c : form_.all())
        ids_.emplace(c.get(), id++);
    vzm_start();
    form_.addObserver(this);
    for (const auto& c : form_.all()) {
        if (isInput(*c)) {
            syncInput(*c);
            propertyChanged(*c, c->kind() == Kind::ComboBox ? Prop::List : Prop::Text);
        }
        if (c->kind() == Kind::Timer) syncTimer(*c);
    }
    invalidate(place(form_.root()));
    g_mirror = this;
}

Mirror::~Mirror() {
    form_.removeObserver(this);
    if (g_mirror == this) g_mirror = nullptr;
}

int Mirror::idOf(const Control& c) const {
    auto it = ids_.find(&c);
    return it == ids_.end() ? -1 : it->second;
}

Rect Mirror::place(const Control& c) const {
    // Each control is placed in its container's pixels, as the desktop's widgets are.
    const Rect own = pixelsOf(c.left(), c.top(), c.width(), c.height());
    if (!c.parent()) return {0, 0, own.w, own.h};
    return own.translated(place(*c.parent()).x, place(*c.parent()).y);
}

Rect Mirror::visiblePlace(const Control& c) const {
    Rect r = place(c);
    for (const Control* k = c.parent(); k; k = k->parent())
        r = r.intersected(place(*k));
    return r;
}

void Mirror::invalidate(const Rect& logical) {
    if (logical.empty()) return;
    dirty_ = dirty_.united(logical);
    if (!paintAsked_) {
        paintAsked_ = true;
        vzm_request_paint();
    }
}

void Mirror::invalidate(const Control& c) {
    invalidate(visiblePlace(c));
    auto it = drawnAt_.find(&c);
    if (it != drawnAt_.end()) invalidate(it->second);
}

void Mirror::propertyChanged(Control& c, Prop p) {
    if (c.kind() == Kind::Timer) {
        syncTimer(c);
        return;
    }
    if (isInput(c)) {
        if (p == Prop::List) {
            std::string items;
            for (const std::string& item : c.items())
                items += item + '\n';
            vzm_list_items(idOf(c), items.c_str());
            vzm_list_index(idOf(c), c.listIndex());
        } else if (p == Prop::ListIndex) {
            vzm_list_index(idOf(c), c.listIndex());
        } else if (p == Prop::Text) {
            vzm_input_text(idOf(c), c.text().c_str());
        }
        syncInput(c);
    } else if (!c.children().empty() && (p == Prop::Visible || p == Prop::Enabled || p == Prop::Geometry)) {
        // The inputs inside follow their containers.
        syncAllDom();
    }
    invalidate(c);
}

void Mirror::surfacePainted(const PaintOp& op) {
    const double scale = op.pixels ? 1.0 : 1.0 / kTwipsPerPixel;
    invalidate(Rect{op.x * scale, op.y * scale, op.width * scale, op.height * scale}.adjusted(-1, -1, 1, 1));
}

void Mirror::syncTimer(const Control& c) {
    vzm_timer(idOf(c), c.enabled() && c.interval() > 0 ? c.interval() : 0);
}

void Mirror::syncInput(const Control& c) {
    const Rect r = visiblePlace(c);
    vzm_input(idOf(c), c.kind() == Kind::ComboBox ? 1 : 0, r.x, r.y, r.w, r.h,
              c.shownOnScreen() && !r.empty(), c.usable(), c.font().bold);
}

void Mirror::syncAllDom() {
    for (const auto& c : form_.all())
        if (isInput(*c)) syncInput(*c);
}

// ---- painting ----

void Mirror::paint() {
    paintAsked_ = false;
    const double ratio = vzm_ratio();
    if (ratio != ratio_) {
        // The first paint, or a new density: the canvas is made for it and drawn whole.
        ratio_ = ratio;
        const Rect window = place(form_.root());
        canvas::resize(static_cast<int>(std::lround(window.w * ratio_)),
                       static_cast<int>(std::lround(window.h * ratio_)));
        dirty_ = window;
    }
    if (dirty_.empty()) return;
    // Whole device pixels around what changed.
    const Rect dirty = dirty_.intersected(place(form_.root()));
    dirty_ = {};
    if (dirty.empty()) return;
    const double left = std::floor(dirty.x * ratio_), top = std::floor(dirty.y * ratio_);
    const Rect clip{left, top, std::ceil((dirty.x + dirty.w) * ratio_) - left,
                    std::ceil((dirty.y + dirty.h) * ratio_) - top};
    const Rect logical{clip.x / ratio_, clip.y / ratio_, clip.w / ratio_, clip.h / ratio_};
    canvas::save();
    canvas::clip(clip);
    paintWindow(logical);
    for (const Control* child : form_.root().children())
        paintControl(*child, place(form_.root()), logical);
    paintToolTip();
    canvas::restore();
}

void Mirror::paintWindow(const Rect& dirty) {
    const Control& root = form_.root();
    const Painter p(place(root), ratio_);
    canvas::fillRect(p.device(dirty), root.backColor());
    paintSurface(form_, p, dirty);
    p.frame(p.device(p.rect()), Color{0, 0, 0});
}

void Mirror::paintControl(const Control& c, const Rect& parentClip, const Rect& dirty) {
    if (!c.visible() || c.kind() == Kind::Timer) return;
    const Rect at = place(c);
    const Rect shown = at.intersected(parentClip);
    drawnAt_[&c] = shown;
    if (!shown.intersects(dirty)) return;
    const Painter p(at, ratio_);
    canvas::save();
    const Rect clip = shown.intersected(dirty);
    canvas::clip(p.devicePixels().rect(clip));
    const CustomView& custom = customViews()[static_cast<std::size_t>(c.kind())];
    if (custom.paint)
        custom.paint(c, p);
    else
        paintStandard(c, p);
    canvas::restore();
    for (const Control* child : c.children())
        paintControl(*child, shown, dirty);
}

void Mirror::paintToolTip() {
    if (tipText_.empty()) return;
    const Painter p({0, 0, 0, 0}, ratio_);
    const Rect box = p.device(tipPlace_);
    canvas::fillRect(box, Color{255, 255, 220});
    p.frame(box, Color{0, 0, 0});
    p.text(tipPlace_.adjusted(4, 2, -4, -2), tipText_, Font{}, Color{0, 0, 0});
}

// ---- the pointer ----

Control* Mirror::topmostAt(const Control& c, double x, double y, bool forPointer) const {
    const auto& kids = c.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        const Control& k = **it;
        if (!k.visible() || transparentForPointer(k)) continue;
        const Rect at = place(k);
        if (!at.contains(x, y)) continue;
        const CustomView& custom = customViews()[static_cast<std::size_t>(k.kind())];
        if (custom.takesPointerAt && !custom.takesPointerAt(k, x - at.x, y - at.y)) continue;
        if (Control* found = topmostAt(k, x, y, forPointer)) return found;
        if (!forPointer || takesPress(k)) return const_cast<Control*>(&k);
        return nullptr; // a frame: the press goes to its container
    }
    return nullptr;
}

Control* Mirror::controlAt(double x, double y) const {
    return topmostAt(form_.root(), x, y, true);
}

void Mirror::pointer(int type, double x, double y, int button) {
    Control* target = grab_ ? grab_ : controlAt(x, y);
    const auto twipsOn = [&](const Control& c, double& tx, double& ty) {
        const Rect at = place(c);
        tx = toTwips(x - at.x);
        ty = toTwips(y - at.y);
    };
    double tx = 0, ty = 0;
    switch (type) {
    case PointerDown:
        hideToolTip();
        if (!grab_) grab_ = target;
        buttonsHeld_ |= bitOf(button);
        if (target) {
            twipsOn(*target, tx, ty);
            form_.mouseDown(*target, buttonOf(button), tx, ty);
            invalidate(*target); // a pushed-in look
        }
        break;
    case PointerMove:
        if (!buttonsHeld_ && (x != hoverX_ || y != hoverY_)) {
            hoverX_ = x;
            hoverY_ = y;
            hideToolTip();
            vzm_tip_timer(700);
        }
        if (target && (buttonsHeld_ || followsPointer(*target))) {
            twipsOn(*target, tx, ty);
            form_.mouseMove(*target, heldOf(buttonsHeld_), tx, ty);
        }
        break;
    case PointerUp:
        buttonsHeld_ &= ~bitOf(button);
        if (!buttonsHeld_) grab_ = nullptr;
        if (target) {
            twipsOn(*target, tx, ty);
            form_.mouseUp(*target, buttonOf(button), tx, ty);
            invalidate(*target);
        }
        break;
    case PointerCancel:
        buttonsHeld_ = 0;
        grab_ = nullptr;
        if (target) {
            twipsOn(*target, tx, ty);
            form_.mouseCancel(*target, buttonOf(button), tx, ty);
            invalidate(*target);
        }
        break;
    default:
        break;
    }
}

void Mirror::hideToolTip() {
    vzm_tip_timer(0);
    if (tipText_.empty()) return;
    invalidate(tipPlace_.adjusted(-1, -1, 1, 1));
    tipText_.clear();
}

void Mirror::showToolTipNow() {
    // The tooltip of the topmost control under the pointer that has one.
    const Control* c = topmostAt(form_.root(), hoverX_, hoverY_, false);
    std::string tip;
    for (; c && tip.empty(); c = c->parent()) {
        const CustomView& custom = customViews()[static_cast<std::size_t>(c->kind())];
        if (custom.toolTipAt) {
            const Rect at = place(*c);
            tip = custom.toolTipAt(*c, hoverX_ - at.x, hoverY_ - at.y);
            break; // a custom control answers for itself, also with no tooltip
        }
        tip = c->toolTip();
    }
    if (tip.empty()) return;
    const Painter p({0, 0, 0, 0}, ratio_);
    const double w = std::ceil(p.textWidth(tip, Font{})) + 8;
    const double h = drawing::lineMetrics(drawing::fontPixels(Font{}.points)).lineHeight + 6;
    const Rect window = place(form_.root());
    double x = std::min(hoverX_ + 2, window.w - w - 1), y = hoverY_ + 18;
    if (y + h > window.h) y = hoverY_ - h - 4;
    tipText_ = tip;
    tipPlace_ = {std::max(0.0, x), std::max(0.0, y), w, h};
    invalidate(tipPlace_);
}

// ---- what the page shows, for a look from outside ----

namespace {

std::string json(const std::string& s) {
    std::string out = "\"";
    for (unsigned char ch : s) {
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += static_cast<char>(ch);
        } else if (ch < 0x20) {
            static const char* hex = "0123456789abcdef";
            out += "\\u00";
            out += hex[ch >> 4];
            out += hex[ch & 15];
        } else {
            out += static_cast<char>(ch);
        }
    }
    return out + "\"";
}

} // namespace

std::string Mirror::describe(const std::string& name, int index) const {
    const Control* c = form_.find(name, index);
    if (!c) return "null";
    const Rect at = visiblePlace(*c);
    std::string out = "{";
    out += "\"x\":" + std::to_string(at.x) + ",\"y\":" + std::to_string(at.y);
    out += ",\"width\":" + std::to_string(at.w) + ",\"height\":" + std::to_string(at.h);
    out += std::string(",\"shown\":") + (c->shownOnScreen() ? "true" : "false");
    out += std::string(",\"usable\":") + (c->usable() ? "true" : "false");
    out += ",\"caption\":" + json(c->caption()) + ",\"text\":" + json(c->text());
    out += ",\"toolTip\":" + json(c->toolTip()) + ",\"picture\":" + json(pictureText(c->picture()));
    out += ",\"value\":" + std::string(c->value() ? "true" : "false");
    out += ",\"listIndex\":" + std::to_string(c->listIndex());
    out += ",\"interval\":" + std::to_string(c->interval());
    std::string own = "{";
    for (const SavedKey& key : c->keys()) {
        if (key.prop < Prop::Own || !key.traceText) continue;
        if (own.size() > 1) own += ",";
        own += json(key.name) + ":" + json(key.traceText(c->property(key.prop)));
    }
    out += ",\"own\":" + own + "}";
    return out + "}";
}

// ---- typing ----

bool Mirror::keyAllowed(int input, char32_t ch, bool replacesSelection) {
    if (input < 0 || input >= static_cast<int>(form_.all().size())) return false;
    Control& c = *form_.all()[static_cast<std::size_t>(input)];
    if (ch != 8 && c.full() && !replacesSelection) return false;
    const bool allowed = form_.keyPress(c, ch);
    if (paintAsked_) vzm_request_paint();
    return allowed;
}

void Mirror::dispatchPending() {
    double e[6];
    while (const int type = vzm_next_event(e)) {
        Control* c = nullptr;
        if (type >= Focus && type <= Tick) {
            const int id = static_cast<int>(e[0]);
            if (id < 0 || id >= static_cast<int>(form_.all().size())) continue;
            c = form_.all()[static_cast<std::size_t>(id)].get();
        }
        switch (type) {
        case PointerDown:
        case PointerMove:
        case PointerUp:
        case PointerCancel:
            pointer(type, e[0], e[1], static_cast<int>(e[2]));
            break;
        case PointerLeave:
            hoverX_ = hoverY_ = -1;
            hideToolTip();
            break;
        case Focus:
            form_.gotFocus(*c);
            break;
        case TextEdited: {
            char* text = vzm_event_text();
            form_.typeText(*c, text ? text : "");
            std::free(text);
            // The box shows what the model kept: line breaks dropped, cut to its length.
            vzm_input_text(idOf(*c), c->text().c_str());
            break;
        }
        case ListChosen:
            form_.selectListItem(*c, static_cast<int>(e[1]));
            vzm_list_index(idOf(*c), c->listIndex());
            break;
        case Tick:
            form_.tick(*c);
            break;
        case ToolTipDue:
            if (hoverX_ >= 0 && !buttonsHeld_) showToolTipNow();
            break;
        case RatioChanged:
            invalidate(place(form_.root()));
            break;
        default:
            break;
        }
    }
}

} // namespace vz::web

// The page calls these; no other way in.
extern "C" {

EMSCRIPTEN_KEEPALIVE void vz_dispatch() {
    if (vz::web::g_mirror) vz::web::g_mirror->dispatchPending();
}

EMSCRIPTEN_KEEPALIVE void vz_paint() {
    if (vz::web::g_mirror) vz::web::g_mirror->paint();
}

// malloc'd JSON (Mirror::describe), for the page's Module.vzControl.
EMSCRIPTEN_KEEPALIVE char* vz_control(const char* name, int index) {
    const std::string d = vz::web::g_mirror ? vz::web::g_mirror->describe(name, index) : "null";
    char* out = static_cast<char*>(std::malloc(d.size() + 1));
    std::memcpy(out, d.c_str(), d.size() + 1);
    return out;
}

EMSCRIPTEN_KEEPALIVE int vz_key_allowed(int input, int ch, int replacesSelection) {
    return vz::web::g_mirror &&
                   vz::web::g_mirror->keyAllowed(input, static_cast<char32_t>(ch), replacesSelection != 0)
               ? 1
               : 0;
}
}
