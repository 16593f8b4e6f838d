// mirror.cpp: makes the views of the controls and passes the model's changes on to them.
#include "ui/qt/mirror.h"

#include "ui/qt/input_widgets.h"
#include "ui/qt/painted_widget.h"

namespace vz::qt {

Mirror::Mirror(Form& form) : form_(form) {
    window_ = new WindowWidget(form_);
    widgets_.insert(&form_.root(), window_);
    // Controls were added to the model parents first, bottom-most first: creating the
    // widgets in the same order gives the same stacking.
    for (const auto& up : form_.all()) {
        Control& c = *up;
        if (c.kind() == Kind::Form) continue;
        QWidget* parent = c.parent() ? widgets_.value(c.parent()) : window_;
        ControlView* view = create(c, parent);
        views_.insert(&c, view);
        if (auto* w = dynamic_cast<WidgetView*>(view)) widgets_.insert(&c, &w->widget());
        view->syncAll();
    }
    for (const PaintOp& op : form_.surface())
        window_->paintOp(op);
    form_.addObserver(this);
}

Mirror::~Mirror() {
    form_.removeObserver(this);
    delete window_;
}

QWidget* Mirror::widget(std::string_view name, int index) const {
    Control* c = form_.find(name, index);
    return c ? widgets_.value(c) : nullptr;
}

ControlView* Mirror::create(Control& c, QWidget* parent) {
    switch (c.kind()) {
    case Kind::OptionButton:
        return new OptionButtonWidget(c, parent);
    case Kind::CheckBox:
        return new CheckBoxWidget(c, parent);
    case Kind::TextBox:
        return new TextBoxWidget(c, parent);
    case Kind::ComboBox:
        return new ListWidget(c, parent);
    case Kind::Timer:
        return new TimerView(c, this);
    default:
        return new PaintedWidget(c, parent);
    }
}

void Mirror::propertyChanged(Control& c, Prop p) {
    if (ControlView* view = views_.value(&c)) view->sync(p);
}

void Mirror::surfacePainted(const PaintOp& op) {
    window_->paintOp(op);
}

} // namespace vz::qt
