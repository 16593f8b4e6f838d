// player_panel_widget.h: draws a player panel: the rounded rectangle in the player's
// colour, the picture button, the name, the capital (clipped at the right edge) and the
// dark red jail counter, with a tooltip on each of the three items.
#pragma once

#include "controls/qt/custom_widgets.h"

namespace vz::qt {

class PlayerPanelWidget : public CustomWidget {
  public:
    PlayerPanelWidget(Control& c, QWidget* parent);

  protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    // The picture button is a plain push button, pushed in while the model's press holds it.
    void pressChanged() override { update(); }
};

// The face of a plain push button, raised or pushed in, as the platform's classic
// buttons look.
void drawButtonFace(class QPainter& p, const QRect& r, bool down);

} // namespace vz::qt
