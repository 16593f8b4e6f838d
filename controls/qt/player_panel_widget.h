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
    // The picture button is a plain push button: its pushed-in look belongs to the widget,
    // and only a press and release on it click.
    void pressStarted(const QMouseEvent& m) override;
    bool releaseClicks(bool left, bool wasPressed, QPoint at) override;

  private:
    bool onPictureButton(QPoint p) const;
    // The window's press is the left button's, on the picture button of this usable panel.
    bool pictureButtonHeld() const;
};

// The face of a plain push button, raised or pushed in, as the platform's classic
// buttons look.
void drawButtonFace(class QPainter& p, const QRect& r, bool down);

} // namespace vz::qt
