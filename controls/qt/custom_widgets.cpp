// custom_widgets.cpp: the mirror's makers of the custom controls' widgets.
#include "controls/qt/custom_widgets.h"

#include "controls/dice_panel.h"
#include "controls/player_panel.h"
#include "controls/qt/dice_panel_widget.h"
#include "controls/qt/player_panel_widget.h"
#include "controls/qt/skin_button_widget.h"
#include "controls/skin_button.h"
#include "ui/qt/mirror.h"

namespace vz::qt {

namespace {

// Builds a widget of type W over model control c under the Qt parent; one instantiation per kind
// is the maker registered below, so every custom kind is made the same way.
template <class W> ControlView* make(Control& c, QWidget* parent) {
    return new W(c, parent);
}

} // namespace

// Maps each custom kind to its widget; the dice panel and the token share one model header but get
// separate widget classes.
void registerCustomWidgets() {
    registerViewMaker(player_panel::kKind, make<PlayerPanelWidget>);
    registerViewMaker(dice_panel::kKind, make<DicePanelWidget>);
    registerViewMaker(token::kKind, make<TokenWidget>);
    registerViewMaker(skin::kKind, make<SkinButtonWidget>);
}

} // namespace vz::qt
