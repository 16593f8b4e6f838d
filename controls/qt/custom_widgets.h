// custom_widgets.h: the widgets of the four custom controls: player panel, dice panel,
// token and skinned button. Each draws what its model control holds and nothing else;
// the mirror turns the mouse on them into events on the model.
#pragma once

#include "controls/property_bag.h"
#include "ui/control.h"

#include <QWidget>

namespace vz::qt {

class CustomWidget : public QWidget {
  public:
    CustomWidget(Control& c, QWidget* parent) : QWidget(parent), c_(c) {}
    // Where a press and a release raise the control's Click (in widget pixels).
    virtual bool clickableAt(QPoint) const { return true; }
    // The model changed: show it.
    virtual void refresh() { update(); }
    // A left press is held on the clickable part: the widget's own pressed look, for
    // parts whose look the model does not keep (the player panel's picture button).
    bool pressed = false;

  protected:
    Control& c_;
};

CustomWidget* createCustomWidget(Control& c, QWidget* parent);

// Twips of a control to the widget's pixels, at 15 twips a pixel.
QRect pixelsOf(double left, double top, double width, double height);
inline QRect pixelsOf(const Box& b) { return pixelsOf(b.left, b.top, b.width, b.height); }

} // namespace vz::qt
