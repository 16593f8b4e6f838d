// events.cpp: the page's events as the model's events. The page queues them (mirror_library.js)
// and the game takes them one at a time, as a desktop's event loop hands them over; the model
// says which control a press goes to, which key a box takes, where Tab goes and what Space and the
// arrows do.
#include "ui/web/mirror.h"

#include "platform/twips.h"
#include "ui/accessible.h"
#include "ui/keyboard.h"
#include "ui/pointer.h"
#include "ui/web/canvas.h"
#include "ui/web/page_numbers.h"

#include <cstdlib>
#include <emscripten/emscripten.h>

extern "C" {
// The page's queue of events: the next one's type, 0 when none, with its numbers in `out`; the
// text of the last one that carried text.
int vzm_next_event(double* out);
char* vzm_event_text();
void vzm_request_paint();
void vzm_tip_timer(int ms);
void vzm_input_text(int id, const char* text);
void vzm_list_index(int id, int index);
void vzm_focus(int id);
}

namespace vz::web {

extern Mirror* g_mirror;

namespace {

// Whether the control hears the pointer moving over it while no button is held: the platform's
// option buttons and check boxes do not.
bool followsPointer(const Control& c) {
    return c.kind() != Kind::OptionButton && c.kind() != Kind::CheckBox;
}

} // namespace

void Mirror::pointer(int type, double x, double y, int button) {
    Control* target = grab_ ? grab_ : pointer::pressTarget(form_, x, y, ratio_, pageArtwork());
    const auto twipsOn = [&](const Control& c, double& tx, double& ty) {
        const Rect at = pointer::windowPlace(c);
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

// A key the page handed over on the focused control (none: the focus is elsewhere on the page).
void Mirror::key(Control* focused, int key) {
    if (key == KeyTab || key == KeyBackTab) {
        focusOn(keyboard::nextInTabOrder(form_, focused, key == KeyTab));
        return;
    }
    if (!focused) return;
    const keyboard::Key k = key == KeySpace   ? keyboard::Key::Space
                            : key == KeyLeft  ? keyboard::Key::Left
                            : key == KeyRight ? keyboard::Key::Right
                            : key == KeyUp    ? keyboard::Key::Up
                                              : keyboard::Key::Down;
    const keyboard::Action a = keyboard::onKey(*focused, k);
    if (a == keyboard::Action::Click)
        form_.click(*focused);
    else if (a == keyboard::Action::FocusNext || a == keyboard::Action::FocusPrevious)
        focusOn(keyboard::nextInTabOrder(form_, focused, a == keyboard::Action::FocusNext));
}

// The page's focus to a control's element: its input, or its element of the layer, which must
// stand as the model does now for the browser to focus it.
void Mirror::focusOn(const Control* c) {
    if (!c) return;
    if (layerDirty_) syncLayer();
    vzm_focus(idOf(*c));
}

void Mirror::showFocus(Control* c, bool shown) {
    if (c == focus_ && shown == focusShown_) return;
    if (focus_) invalidate(*focus_);
    focus_ = c;
    focusShown_ = c && shown;
    if (focus_) invalidate(*focus_);
}

bool Mirror::keyAllowed(int input, char32_t ch, bool replacesSelection) {
    Control* c = controlOf(input);
    if (!c) return false;
    const bool allowed = form_.keyAllowed(*c, ch, replacesSelection);
    if (paintAsked_) vzm_request_paint();
    return allowed;
}

void Mirror::dispatchPending() {
    double e[6];
    while (const int type = vzm_next_event(e)) {
        Control* c = nullptr;
        if (type == Focus || type == FocusLost || type == Pressed || type == TextEdited ||
            type == ListChosen || type == Tick) {
            c = controlOf(e[0]);
            if (!c) continue;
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
            // The game hears the focus of the page's own inputs, as the desktop's text box tells
            // it; the focus of an option button or the check box is the mirror's alone.
            if (c->kind() == Kind::TextBox || c->kind() == Kind::ComboBox) form_.gotFocus(*c);
            showFocus(c, e[1] != 0);
            break;
        case FocusLost:
            if (c == focus_) showFocus(nullptr, false);
            break;
        case Pressed:
            accessible::press(form_, *c);
            break;
        case KeyPressed:
            key(controlOf(e[0]), static_cast<int>(e[1]));
            break;
        case LayerDue:
            if (layerDirty_) syncLayer();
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
            invalidate(pointer::windowPlace(form_.root()));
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

EMSCRIPTEN_KEEPALIVE int vz_key_allowed(int input, int ch, int replacesSelection) {
    return vz::web::g_mirror &&
                   vz::web::g_mirror->keyAllowed(input, static_cast<char32_t>(ch), replacesSelection != 0)
               ? 1
               : 0;
}
}
