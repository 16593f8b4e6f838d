// input_widgets.h: the kinds of control that Qt has a twin for: option buttons, check
// boxes, text boxes and the drop-down list, each wired to the model, and the timer. The
// model decides: after every action of the player the widget shows what the model holds.
#pragma once

#include "ui/qt/control_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

namespace vz::qt {

// Option buttons and check boxes: a click is the model's click, which sets the value.
class OptionButtonWidget : public QRadioButton, public WidgetView {
  public:
    OptionButtonWidget(Control& c, QWidget* parent);

  protected:
    void showOwn(Prop p) override;
    void keyPressEvent(QKeyEvent* e) override;
};

class CheckBoxWidget : public QCheckBox, public WidgetView {
  public:
    CheckBoxWidget(Control& c, QWidget* parent);

  protected:
    void showOwn(Prop p) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// Each key goes through the model's key filter first; the edited text then goes to the
// model, which may cut it.
class TextBoxWidget : public QLineEdit, public WidgetView {
  public:
    TextBoxWidget(Control& c, QWidget* parent);

  protected:
    void showOwn(Prop p) override;

  private:
    bool keyOrFocus(QEvent* e);
};

class ListWidget : public QComboBox, public WidgetView {
  public:
    ListWidget(Control& c, QWidget* parent);

  protected:
    void showOwn(Prop p) override;
};

// The timer: a QTimer armed while the control is enabled and its interval is not 0; each
// timeout is the model's tick.
class TimerView : public QObject, public ControlView {
  public:
    TimerView(Control& c, QObject* parent);
    void sync(Prop p) override;
    void syncAll() override { sync(Prop::Interval); }

  private:
    QTimer timer_;
};

} // namespace vz::qt
