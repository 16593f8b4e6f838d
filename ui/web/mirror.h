// mirror.h: the web mirror of the control model. It draws the window's controls on the page's
// canvas (`<canvas id="vendaria">`) as the desktop's widgets show them, and turns the page's
// pointer, typing and timer events into the same event calls on the model. It holds no game
// state: it repaints what the model's changes touch, and lays the page's own text inputs and
// list over the text boxes and the drop-down list, so that pasting, input methods and touch
// keyboards work. The views of the standard kinds it draws itself; a custom kind registers its
// drawing (controls/web/).
#pragma once

#include "ui/control.h"
#include "ui/web/canvas.h"
#include "ui/web/painter.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace vz::web {

// How a custom kind is shown on the canvas.
struct CustomView {
    void (*paint)(const Control&, const Painter&) = nullptr;
    // False where the control lets the pointer through (logical pixels on the control); none:
    // it takes the pointer everywhere.
    bool (*takesPointerAt)(const Control&, double x, double y) = nullptr;
    // The tooltip at a place on the control (logical pixels); none: the control's own ToolTip.
    std::string (*toolTipAt)(const Control&, double x, double y) = nullptr;
    // Stands on the window without taking the pointer at all (the tokens).
    bool transparentForPointer = false;
};
// Gives a custom kind its drawing, before the first mirror is made.
void registerCustomView(Kind k, const CustomView& view);

class Mirror : public FormObserver {
  public:
    explicit Mirror(Form& form);
    ~Mirror() override;
    Mirror(const Mirror&) = delete;
    Mirror& operator=(const Mirror&) = delete;

    void propertyChanged(Control& c, Prop p) override;
    void surfacePainted(const PaintOp& op) override;

    // Hands every event the page has queued to the model, then asks for a paint.
    void dispatchPending();
    // Draws what changed since the last paint.
    void paint();
    // Whether the player's key may go into a text box: the model's key filter, and a full box
    // refuses more characters unless they replace a selection. `ch` 8 is a backspace.
    bool keyAllowed(int input, char32_t ch, bool replacesSelection);

    // Where a control lies on the window (logical pixels), as the desktop's widgets place it,
    // and the part of it its containers leave visible.
    Rect place(const Control& c) const;
    Rect visiblePlace(const Control& c) const;
    // The control that takes the pointer at a place on the window, or none.
    Control* controlAt(double x, double y) const;
    // What the page shows of a control, as JSON, for tests and tools that look at the page from
    // outside: where it stands on the window, whether it is seen and usable, its texts and its
    // picture. "null" for a name the window lacks.
    std::string describe(const std::string& name, int index) const;

  private:
    void invalidate(const Rect& logical);
    void invalidate(const Control& c);
    void paintControl(const Control& c, const Rect& parentClip, const Rect& dirty);
    void paintWindow(const Rect& dirty);
    void paintToolTip();
    void syncInput(const Control& c);
    void syncTimer(const Control& c);
    void syncAllDom();
    Control* topmostAt(const Control& c, double x, double y, bool forPointer) const;
    void pointer(int type, double x, double y, int button);
    void showToolTipNow();
    void hideToolTip();
    int idOf(const Control& c) const;

    Form& form_;
    std::unordered_map<const Control*, int> ids_;
    std::unordered_map<const Control*, Rect> drawnAt_; // where each control was last drawn
    Rect dirty_;
    double ratio_ = 0; // the canvas's density, known from the first paint on
    bool paintAsked_ = false;
    Control* grab_ = nullptr; // the control a pressed button holds the pointer on
    int buttonsHeld_ = 0;
    double hoverX_ = -1, hoverY_ = -1;
    std::string tipText_;
    Rect tipPlace_;
};

} // namespace vz::web
