// mirror.h: the Qt mirror of the control model. It makes one view per control (a widget,
// or a QTimer for the timer) in the model's order and passes every property change on to
// it; the views keep themselves in step and wire their own input. It holds no game state.
// The views of the standard kinds it makes itself; a custom kind's widget registers its maker.
#pragma once

#include "ui/control.h"
#include "ui/qt/window_widget.h"

#include <QHash>
#include <QObject>
#include <QWidget>

#include <memory>
#include <string_view>

namespace vz::qt {

class ControlView;

// Makes the view of a custom kind's control, as a child of `parent`.
using ViewMaker = ControlView* (*)(Control& c, QWidget* parent);
// Gives a custom kind its view, before the first mirror is made.
void registerViewMaker(Kind k, ViewMaker make);

class Mirror : public QObject, public FormObserver {
    Q_OBJECT
  public:
    explicit Mirror(Form& form);
    ~Mirror() override;

    WindowWidget* window() const { return window_; }
    QWidget* widget(const Control& c) const { return widgets_.value(&c); }
    QWidget* widget(std::string_view name, int index = -1) const;

    void propertyChanged(Control& c, Prop p) override;
    void surfacePainted(const PaintOp& op) override;

  private:
    ControlView* create(Control& c, QWidget* parent);

    Form& form_;
    WindowWidget* window_ = nullptr;
    QHash<const Control*, ControlView*> views_;
    QHash<const Control*, QWidget*> widgets_;
};

} // namespace vz::qt
