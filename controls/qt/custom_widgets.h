// custom_widgets.h: the widgets of the four custom controls: player panel, dice panel,
// token and skinned button. They draw what their model control holds.
#pragma once

#include "ui/control.h"

#include <QWidget>

namespace vz::qt {

class CustomWidget : public QWidget {
public:
    CustomWidget(Control& c, QWidget* parent) : QWidget(parent), c_(c) {}
    // Where a press and release raise the control's Click.
    virtual bool clickableAt(QPoint) const { return true; }
    virtual void refresh() { update(); }
    bool pressed = false;

protected:
    Control& c_;
};

CustomWidget* createCustomWidget(Control& c, QWidget* parent);

} // namespace vz::qt
