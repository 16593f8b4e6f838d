// custom_widgets.cpp: makes the widget for a custom control.
#include "controls/qt/custom_widgets.h"

#include "controls/qt/dice_panel_widget.h"
#include "controls/qt/player_panel_widget.h"
#include "controls/qt/skin_button_widget.h"

namespace vz::qt {

CustomWidget* createCustomWidget(Control& c, QWidget* parent) {
    switch (c.kind()) {
    case Kind::PlayerPanel:
        return new PlayerPanelWidget(c, parent);
    case Kind::DicePanel:
        return new DicePanelWidget(c, parent);
    case Kind::Token:
        return new TokenWidget(c, parent);
    case Kind::SkinButton:
        return new SkinButtonWidget(c, parent);
    default:
        return nullptr;
    }
}

} // namespace vz::qt
