// dice_panel_widget.h: draws the dice panel (grey rounded backdrop, the current player's
// icon and name, the two dice) and the token (its picture). Neither takes input.
#pragma once

#include "controls/qt/custom_widgets.h"

namespace vz::qt {

class DicePanelWidget : public CustomWidget {
  public:
    DicePanelWidget(Control& c, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;
};

class TokenWidget : public CustomWidget {
  public:
    TokenWidget(Control& c, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace vz::qt
