// mirror.cpp: the canvas kept in step with the model, and the page's inputs laid over the window.
#include "ui/web/mirror.h"

#include "platform/twips.h"
#include "ui/paint.h"
#include "ui/pointer.h"
#include "ui/web/canvas.h"
#include "ui/web/page_numbers.h"

#include <cmath>

extern "C" {
// The page's events go to the queue from now on; the numbers the page's scripts use (JSON).
void vzm_start(const char* numbers);
void vzm_request_paint();
double vzm_ratio();
void vzm_timer(int id, int interval);
void vzm_input(int id, int isList, double x, double y, double w, double h, int visible, int enabled,
               int bold);
void vzm_input_text(int id, const char* text);
void vzm_list_items(int id, const char* items);
void vzm_list_index(int id, int index);
void vzm_layer_due();
}

namespace vz::web {

namespace {

bool isInput(const Control& c) {
    return c.kind() == Kind::TextBox || c.kind() == Kind::ComboBox;
}

} // namespace

Mirror* g_mirror = nullptr;

// Each control's number is its place in form_.all(), so controlOf can index all() by the number
// that idOf gives. vzm_start runs before any vzm_input or vzm_timer call, and those calls name
// controls by these numbers.
Mirror::Mirror(Form& form) : form_(form) {
    int id = 0;
    for (const auto& c : form_.all())
        ids_.emplace(c.get(), id++);
    vzm_start(numbersForThePage(form_).c_str());
    form_.addObserver(this);
    for (const auto& c : form_.all()) {
        if (isInput(*c)) {
            syncInput(*c);
            // layerDirty_ starts true, so this call does not ask for the layer. The explicit
            // vzm_layer_due below does that once, after every input and timer has been sent.
            propertyChanged(*c, c->kind() == Kind::ComboBox ? Prop::List : Prop::Text);
        }
        if (c->kind() == Kind::Timer) syncTimer(*c);
    }
    invalidate(pointer::windowPlace(form_.root()));
    vzm_layer_due();
    g_mirror = this;
}

Mirror::~Mirror() {
    form_.removeObserver(this);
    // g_mirror is cleared only if it still points at this mirror, so a mirror made later stays
    // reachable.
    if (g_mirror == this) g_mirror = nullptr;
}

int Mirror::idOf(const Control& c) const {
    auto it = ids_.find(&c);
    // -1 for a control the constructor did not number.
    return it == ids_.end() ? -1 : it->second;
}

Control* Mirror::controlOf(double id) const {
    // The page hands numbers as doubles. The negated test also turns away NaN, since every
    // comparison with NaN is false. With seven controls, -1 and 7 both give nullptr.
    if (!(id >= 0 && id < static_cast<double>(form_.all().size()))) return nullptr;
    return form_.all()[static_cast<std::size_t>(id)].get();
}

void Mirror::invalidate(const Rect& logical) {
    if (logical.empty()) return;
    // dirty_ grows as a union of rectangles until paint() takes it. vzm_request_paint is sent
    // once, until paint() clears paintAsked_.
    dirty_ = dirty_.united(logical);
    if (!paintAsked_) {
        paintAsked_ = true;
        vzm_request_paint();
    }
}

void Mirror::invalidate(const Control& c) {
    // The control's place now and where it was last drawn are both repainted, so a control that
    // moved or shrank leaves no stale pixels.
    invalidate(pointer::visiblePlace(c));
    auto it = drawnAt_.find(&c);
    if (it != drawnAt_.end()) invalidate(it->second);
}

void Mirror::propertyChanged(Control& c, Prop p) {
    // One request to the layer per run of changes, until syncLayer clears layerDirty_.
    if (!layerDirty_) {
        layerDirty_ = true;
        vzm_layer_due();
    }
    if (c.kind() == Kind::Timer) {
        syncTimer(c);
        return;
    }
    if (isInput(c)) {
        if (p == Prop::List) {
            std::string items;
            // Each item is followed by a newline, so {"a","b"} is sent as "a\nb\n". The index is
            // sent after, against the new items.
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
    // Every property change repaints the control, inputs included.
    invalidate(c);
}

void Mirror::surfacePainted(const PaintOp& op) {
    // The operation is in twips unless op.pixels is set. It is widened by one logical pixel on
    // every side.
    const double scale = op.pixels ? 1.0 : 1.0 / kTwipsPerPixel;
    invalidate(Rect{op.x * scale, op.y * scale, op.width * scale, op.height * scale}.adjusted(-1, -1, 1, 1));
}

void Mirror::syncTimer(const Control& c) {
    // 0 is sent when the timer is disabled or its interval is not positive.
    vzm_timer(idOf(c), c.enabled() && c.interval() > 0 ? c.interval() : 0);
}

void Mirror::syncInput(const Control& c) {
    const Rect r = pointer::visiblePlace(c);
    // The input is visible only when the control is shown on screen and its visible place is not
    // empty.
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
    const Rect window = pointer::windowPlace(form_.root());
    const double ratio = vzm_ratio();
    // ratio_ starts at 0, so the first paint always takes this branch.
    if (ratio != ratio_) {
        // The first paint, or a new density: the canvas is made for it and drawn whole.
        ratio_ = ratio;
        resizeCanvas(static_cast<int>(std::lround(window.w * ratio_)),
                     static_cast<int>(std::lround(window.h * ratio_)));
        dirty_ = window;
    }
    if (dirty_.empty()) return;
    // Whole device pixels around what changed.
    const Rect dirty = dirty_.intersected(window);
    dirty_ = {};
    if (dirty.empty()) return;
    // Snaps the dirty area out to whole device pixels. With ratio 1.5, x 3.1 and w 2: left =
    // floor(4.65) = 4 and right = ceil(7.65) = 8. That gives logical x 2.667 and w 2.667.
    const double left = std::floor(dirty.x * ratio_), top = std::floor(dirty.y * ratio_);
    const Rect logical{left / ratio_, top / ratio_, (std::ceil((dirty.x + dirty.w) * ratio_) - left) / ratio_,
                       (std::ceil((dirty.y + dirty.h) * ratio_) - top) / ratio_};
    CanvasSurface surface(ratio_, window);
    surface.pushClip(logical);
    paintWindow(form_, Painter(surface, window.size()), logical);
    for (const Control* child : form_.root().children())
        paintControl(*child, window, logical);
    // The tooltip is drawn after every control, so it lies above them.
    paintToolTip();
    surface.popClip();
}

void Mirror::paintControl(const Control& c, const Rect& parentClip, const Rect& dirty) {
    if (!c.visible() || c.kind() == Kind::Timer) return;
    const Rect at = pointer::windowPlace(c);
    const Rect shown = at.intersected(parentClip);
    // drawnAt_ is recorded before the dirty test. Controls outside the repaint still keep their
    // last place for invalidate(Control).
    drawnAt_[&c] = shown;
    if (!shown.intersects(dirty)) return;
    CanvasSurface surface(ratio_, at);
    surface.pushClip(shown.intersected(dirty).translated(-at.x, -at.y));
    // The focus mark is drawn only on focus_, only when the focus came by keyboard, and only while
    // the control is usable.
    vz::paintControl(c, Painter(surface, at.size()), &c == focus_ && focusShown_ && c.usable());
    surface.popClip();
    // Children are clipped to their parent's shown part, not to their own place.
    for (const Control* child : c.children())
        paintControl(*child, shown, dirty);
}

} // namespace vz::web
