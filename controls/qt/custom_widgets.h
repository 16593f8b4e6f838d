// custom_widgets.h: the widgets of the four custom controls: player panel, dice panel,
// token and skinned button. Each draws what its model control holds and nothing else, and
// turns the mouse on it into events on the model.
#pragma once

#include "controls/property_bag.h"
#include "ui/control.h"
#include "ui/qt/control_view.h"

#include <QWidget>

namespace vz::qt {

class CustomWidget : public QWidget, public WidgetView {
  public:
    CustomWidget(Control& c, QWidget* parent) : QWidget(parent), WidgetView(c, *this) {}
    // The model changed: show it.
    virtual void refresh() { update(); }

  protected:
    void showOwn(Prop) override { refresh(); }
    // The panels and the token keep Enabled as a value of their own: the player panel
    // gates its click by it, the others only store it. The widget stays enabled.
    void showEnabled() override { update(); }
};

// Gives the mirror the widgets of the four custom kinds; call it before making a mirror.
void registerCustomWidgets();

inline QRect pixelsOf(const Box& b) {
    return pixelsOf(b.left, b.top, b.width, b.height);
}

} // namespace vz::qt
