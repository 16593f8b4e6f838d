// mirror.cpp: makes the views of the controls and passes the model's changes on to them.
#include "ui/qt/mirror.h"

#include "ui/keyboard.h"
#include "ui/qt/accessibility.h"
#include "ui/qt/input_widgets.h"
#include "ui/qt/painted_widget.h"

namespace vz::qt {

Mirror::Mirror(Form& form) : form_(form) {
    // First of all, so that no widget is read by assistive technology before the table can name it.
    accessible_ = std::make_unique<AccessibleWindow>(*this);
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
        if (auto* w = dynamic_cast<WidgetView*>(view)) {
            widgets_.insert(&c, &w->widget());
            // The model says what the keyboard reaches; Qt's chain of focus follows the order
            // the widgets are made in, the window's table, which is the model's tab order too.
            if (!keyboard::takesFocus(c)) w->widget().setFocusPolicy(Qt::NoFocus);
        }
        view->syncAll();
    }
    for (const PaintOp& op : form_.surface())
        window_->paintOp(op);
    form_.addObserver(this);
}

Mirror::~Mirror() {
    form_.removeObserver(this);
    delete window_;
    accessible_.reset();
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
    accessible_->changed();
}

void Mirror::announced(const Control& about, const std::string& text) {
    accessible_->announced(about, text);
}

void Mirror::surfacePainted(const PaintOp& op) {
    window_->paintOp(op);
}

} // namespace vz::qt
