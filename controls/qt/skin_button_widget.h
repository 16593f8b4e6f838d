// skin_button_widget.h: draws a skinned button from its skin picture by the pieces of
// controls/skin_button.h, shapes the widget by the magenta key (transparent, unclickable
// corners) and writes the caption over it, greyed while the button is disabled. It shows
// the model's last paint: writing its skin index (`indb`) changes nothing until the next paint.
#pragma once

#include "controls/qt/custom_widgets.h"

#include <QImage>

namespace vz::qt {

class SkinButtonWidget : public CustomWidget {
  public:
    SkinButtonWidget(Control& c, QWidget* parent);
    void refresh() override;
    // The button's surface as its last paint composed it, one pixel per pixel, with the
    // key colour still in it.
    const QImage& surface() const { return surface_; }

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    // A disabled button takes no mouse at all.
    void showEnabled() override { WidgetView::showEnabled(); }

  private:
    void compose();

    QImage surface_; // at 1x: gives the mask (with the 2x skin's shape on a high-density screen)
    QImage shown_;   // in the screen's device pixels, the key made transparent
    Paint painted_{0, 0, -1};
    int paintedWidth_ = -1;
    int paintedScale_ = 0; // the screen's ratio the shape was worked out for
};

// The skin picture of the given index at the given device pixel ratio; skin 0 when the
// index has none.
QImage skinPicture(int index, qreal dpr);

} // namespace vz::qt
