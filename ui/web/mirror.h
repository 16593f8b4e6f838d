// mirror.h: the web mirror of the control model. It draws the window's controls on the page's
// canvas (`<canvas id="vendaria">`) through the core's paint (ui/paint.h) over the canvas's
// surface, and hands the page's pointer, typing and timer events to the model as the desktop's
// widgets do, asking the model where a press goes and which key a box takes. It holds no game
// state: it repaints what the model's changes touch, and lays the page's own text inputs and list
// over the text boxes and the drop-down list, so that pasting, input methods and touch keyboards
// work.
//
// For a player who cannot see the canvas, it lays a layer of plain page elements with ARIA roles,
// names and states over the window, one where each node of the screen reader's table stands
// (ui/accessible.h), speaks what the game announces through a polite live region, and keeps the
// page's language the game's. The keyboard reaches what it reaches on the desktop: Tab follows the
// model's tab order, and the option buttons and the check box take the focus through their
// elements of the layer, drawn with the desktop's focus mark.
//
// Its parts: this file's painting and the page's inputs (mirror.cpp), the page's events and keys
// (events.cpp), tooltips (tooltip.cpp), the screen reader's layer (layer.cpp) and the account of
// each control that tests and tools read from outside (control_account.cpp).
#pragma once

#include "ui/control.h"
#include "ui/drawing.h"

#include <functional>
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
    void announced(const Control& about, const std::string& text) override;

    // The game's language as the page names it ("en", "hr"), for the page's own language.
    std::function<std::string()> language;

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
    // The screen reader's table as the layer shows it, as JSON: a tree of nodes (layer.cpp).
    std::string accessibleTree();

  private:
    void invalidate(const Rect& logical);
    void invalidate(const Control& c);
    void paintControl(const Control& c, const Rect& parentClip, const Rect& dirty);
    void syncInput(const Control& c);
    void syncTimer(const Control& c);
    void syncAllDom();
    void pointer(int type, double x, double y, int button);
    void key(Control* focused, int key);
    void focusOn(const Control* c);
    void showFocus(Control* c, bool shown);
    void syncLayer();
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
    Control* focus_ = nullptr; // the control with the keyboard's focus on the page
    bool focusShown_ = false;  // its focus mark drawn: the focus came by the keyboard
    bool layerDirty_ = true;   // the window changed since the layer was last brought in step
    std::string language_;     // the page's language as last set
};

} // namespace vz::web
