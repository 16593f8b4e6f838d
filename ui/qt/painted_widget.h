// painted_widget.h: the widget of every control the core paints: labels, pictures, shapes,
// frames and the custom controls. It hands its paint event to the core (ui/paint.h) over Qt's
// painter, and takes the pointer as the core's answers say (ui/pointer.h): a see-through kind
// lets the mouse through, a frame passes it to its container, a custom control with a shape
// (the skinned button) is masked to it at the screen's density, and a custom control that
// answers its own tooltips is asked for them.
#pragma once

#include "ui/qt/control_view.h"

#include <QWidget>

namespace vz::qt {

class PaintedWidget : public QWidget, public WidgetView {
  public:
    PaintedWidget(Control& c, QWidget* parent);

  protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void showOwn(Prop p) override;
    // A kind that only stores Enabled (KindHooks::storesEnabled) keeps its widget enabled.
    void showEnabled() override;
    void pressChanged() override { update(); }

  private:
    // Masks the widget to the kind's shape, where the kind has one: at every change of the control
    // or its size, and on a screen of another density.
    void reshape();
};

} // namespace vz::qt
