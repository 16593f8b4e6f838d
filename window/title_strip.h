// title_strip.h: the window's own title strip, which stands in for the window system's title
// bar: where it lies on the window, where the window must go for it to be within reach on the
// screen, and moving the window by it.
#pragma once

#include "platform/platform.h"
#include "ui/control.h"
#include "window/window_controls.h"

namespace vz {

class TitleStrip {
  public:
    TitleStrip(const WindowControls& ui, Window& window) : ui_(ui), window_(&window) {}

    // The title and the middle of the strip move the window; its ends and buttons do not.
    bool isGrip(const Control& c) const;

    // Moves a window placed at left, top as little as it takes for the strip to lie in `area`.
    void KeepOnScreen(double& left, double& top, const ScreenArea& area) const;

    // A press, a move and a release on a grip. The drag follows the pointer's place on the
    // desktop, which the window service gives for the event being handled.
    void MouseDown(MouseButton b);
    void MouseMove();
    void MouseUp(MouseButton b);

    bool Dragging = false;
    double DragX = 0, DragY = 0; // where the window was grabbed, from its top-left corner

  private:
    const WindowControls& ui_;
    Window* window_;
};

} // namespace vz
