// mirror.h: the web mirror of the control model. It draws the window's controls on the page's
// canvas (`<canvas id="vendaria">`) through the core's paint (ui/paint.h) over the canvas's
// surface, and hands the page's pointer, typing and timer events to the model as the desktop's
// widgets do, asking the model where a press goes and which key a box takes. It holds no game
// state: it repaints what the model's changes touch, and lays the page's own text inputs and list
// over the text boxes and the drop-down list, so that pasting, input methods and touch keyboards
// work.
//
// Its parts: this file's painting and the page's inputs (mirror.cpp), the page's events
// (events.cpp), tooltips (tooltip.cpp) and the account of each control that tests and tools read
// from outside (inspect.cpp).
#pragma once

#include "ui/control.h"
#include "ui/drawing.h"

#include <string>
#include <unordered_map>

namespace vz::web {

using drawing::Rect;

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
    // Whether the player's key may go into a text box (Form::keyAllowed). `ch` 8 is a backspace.
    bool keyAllowed(int input, char32_t ch, bool replacesSelection);
    // What the page shows of a control, as JSON, for tests and tools that look at the page from
    // outside: where it stands on the window, whether it is seen and usable, its texts and its
    // picture. "null" for a name the window lacks.
    std::string describe(const std::string& name, int index) const;

  private:
    void invalidate(const Rect& logical);
    void invalidate(const Control& c);
    void paintControl(const Control& c, const Rect& parentClip, const Rect& dirty);
    void syncInput(const Control& c);
    void syncTimer(const Control& c);
    void syncAllDom();
    void pointer(int type, double x, double y, int button);
    void showToolTipNow();
    void hideToolTip();
    void paintToolTip();
    int idOf(const Control& c) const;
    Control* controlOf(double id) const;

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
