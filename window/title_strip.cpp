// title_strip.cpp: the title strip's place on the window and on the screen, and the drag.
#include "window/title_strip.h"

#include <algorithm>

namespace vz {

namespace {

// Where the title strip lies in the window along one axis, in twips: the strip itself (its
// end pieces and its middle) and the part that holds the minimise and close buttons.
struct Span {
    double from, to;               // the whole strip
    double buttonsFrom, buttonsTo; // the minimise and close buttons
};

double OnForm(const Control& c, double (Control::*at)() const) {
    double p = 0;
    for (const Control* k = &c; k && k->parent(); k = k->parent())
        p += (k->*at)();
    return p;
}

Span TitleStripSpan(const WindowControls& ui, double (Control::*at)() const,
                    double (Control::*size)() const) {
    auto from = [&](const Control& c) { return OnForm(c, at); };
    auto to = [&](const Control& c) { return from(c) + (c.*size)(); };
    return {std::min({from(ui.titleLeft), from(ui.titleMiddle), from(ui.titleRight)}),
            std::max({to(ui.titleLeft), to(ui.titleMiddle), to(ui.titleRight)}),
            std::min(from(ui.minimiseButton), from(ui.closeButton)),
            std::max(to(ui.minimiseButton), to(ui.closeButton))};
}

// The least move along one axis that puts the strip of a window placed at `at` inside the
// available stretch [start, start + length]. Where the whole strip cannot fit, the buttons
// come first; where not even they fit, they start at the start.
double LeastShift(const Span& s, double at, double start, double length) {
    auto into = [&](double from, double to) {
        from += at;
        to += at;
        if (to - from > length || from < start) return start - from;
        if (to > start + length) return start + length - to;
        return 0.0;
    };
    return s.to - s.from <= length ? into(s.from, s.to) : into(s.buttonsFrom, s.buttonsTo);
}

} // namespace

bool TitleStrip::isGrip(const Control& c) const {
    return &c == &ui_.title || &c == &ui_.titleShadow || &c == &ui_.titleMiddle;
}

void TitleStrip::KeepOnScreen(double& left, double& top, const ScreenArea& area) const {
    const Span across = TitleStripSpan(ui_, &Control::left, &Control::width);
    const Span down = TitleStripSpan(ui_, &Control::top, &Control::height);
    left += LeastShift(across, left, area.left, area.width);
    top += LeastShift(down, top, area.top, area.height);
}

void TitleStrip::MouseDown(MouseButton b) {
    if (b != MouseButton::Left) return;
    if (!Dragging) window_->activate();
    if (!window_->canPlaceItself()) {
        // Where the window system places windows itself, it also moves them.
        window_->startSystemMove();
        return;
    }
    Dragging = true;
    const ScreenPoint grab = window_->pointer();
    DragX = grab.x - window_->left();
    DragY = grab.y - window_->top();
}

// The window goes wherever keeps the grabbed point under the pointer, so it moves by exactly
// the distance the mouse moved. That is reckoned from the pointer's place on the desktop, not
// from its place on the strip: a movement's place on the strip was taken where the window
// stood when the movement was made, and when movements come quickly, one after another, the
// window has been moved on since.
void TitleStrip::MouseMove() {
    if (!Dragging) return;
    const ScreenPoint at = window_->pointer();
    window_->move(at.x - DragX, at.y - DragY);
}

void TitleStrip::MouseUp(MouseButton) {
    // Only the left button starts a drag, but any release ends it: a right click in the
    // middle of a drag must not leave the window stuck to the pointer.
    Dragging = false;
}

} // namespace vz
