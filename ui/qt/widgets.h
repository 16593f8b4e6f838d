// widgets.h: plain widgets for the standard kinds of control that Qt has no exact twin
// for: an image, a picture box, a shape, a frame and a label.
#pragma once

#include "ui/qt/control_view.h"

#include <QLabel>
#include <QWidget>

namespace vz::qt {

// An image or a picture box: its picture, stretched or at natural size, over its back
// colour (picture boxes) or over what lies beneath (images), with an optional thin frame.
class PictureWidget : public QWidget, public WidgetView {
  public:
    PictureWidget(Control& c, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;
};

class ShapeWidget : public QWidget, public WidgetView {
  public:
    ShapeWidget(Control& c, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;
};

// A frame: an etched rectangle with its caption on the top line, over its back colour.
class FrameWidget : public QWidget, public WidgetView {
  public:
    FrameWidget(Control& c, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;
};

// A label whose caption may carry CR LF line breaks. It keeps its text as a QLabel does,
// but draws it itself, with the layout's line metrics.
class LabelWidget : public QLabel, public WidgetView {
  public:
    LabelWidget(Control& c, QWidget* parent);
    void refresh();

  protected:
    void showOwn(Prop) override { refresh(); }
    void paintEvent(QPaintEvent*) override;
};

} // namespace vz::qt
