// events.cpp: the page's events as the model's events. The page queues them (mirror_library.js)
// and the game takes them one at a time, as a desktop's event loop hands them over; the model
// says which control a press goes to and which key a box takes.
#include "ui/web/mirror.h"

#include "platform/twips.h"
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
        if (type == Focus || type == TextEdited || type == ListChosen || type == Tick) {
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
