// mirror.h: the Qt mirror of the control model. It makes one view per control (a widget,
// or a QTimer for the timer) in the model's order and passes every property change on to
// it; the views keep themselves in step and wire their own input. It holds no game state.
// Qt's own widgets show the option buttons, check boxes, text boxes and the list; every other
// control, custom kinds included, is painted by the core (ui/qt/painted_widget.h). What a screen
// reader is told of the window goes out through ui/qt/accessibility.h.
#pragma once

#include "ui/control.h"
#include "ui/qt/window_widget.h"

#include <memory>

#include <QHash>
#include <QObject>
#include <QWidget>

#include <string_view>

namespace vz::qt {

class ControlView;
class AccessibleWindow;

class Mirror : public QObject, public FormObserver {
    Q_OBJECT
  public:
    explicit Mirror(Form& form);
    ~Mirror() override;

    Form& form() const { return form_; }
    WindowWidget* window() const { return window_; }
    QWidget* widget(const Control& c) const { return widgets_.value(&c); }
    QWidget* widget(std::string_view name, int index = -1) const;

    void propertyChanged(Control& c, Prop p) override;
    void surfacePainted(const PaintOp& op) override;
    void announced(const Control& about, const std::string& text) override;

  private:
    ControlView* create(Control& c, QWidget* parent);

    Form& form_;
    WindowWidget* window_ = nullptr;
    QHash<const Control*, ControlView*> views_;
    QHash<const Control*, QWidget*> widgets_;
    std::unique_ptr<AccessibleWindow> accessible_; // what a screen reader is told of the window
};

} // namespace vz::qt
