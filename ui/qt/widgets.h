// widgets.h: plain widgets for the standard kinds of control that Qt has no exact twin
// for: an image, a picture box and a shape.
#pragma once

#include "ui/control.h"

#include <QLabel>
#include <QWidget>

namespace vz::qt {

// An image or a picture box: its picture, stretched or at natural size, over its back
// colour (picture boxes) or over what lies beneath (images), with an optional thin frame.
class PictureWidget : public QWidget {
  public:
    PictureWidget(Control& c, QWidget* parent);
    void refresh() { update(); }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    Control& c_;
};

class ShapeWidget : public QWidget {
  public:
    ShapeWidget(Control& c, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    Control& c_;
};

// A frame: an etched rectangle with its caption on the top line, over its back colour.
class FrameWidget : public QWidget {
  public:
    FrameWidget(Control& c, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    Control& c_;
};

// A label whose caption may carry CR LF line breaks. It keeps its text as a QLabel does,
// but draws it itself, with the layout's line metrics.
class LabelWidget : public QLabel {
  public:
    LabelWidget(Control& c, QWidget* parent);
    void refresh();

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    Control& c_;
};

} // namespace vz::qt
