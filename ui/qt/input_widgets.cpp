// input_widgets.cpp: Qt's own input widgets kept in step with the model.
#include "ui/qt/input_widgets.h"

#include "ui/keyboard.h"
#include "ui/qt/pictures.h"

#include <QKeyEvent>
#include <QSignalBlocker>

namespace vz::qt {

namespace {

// Caption, value and colours of an option button or a check box.
void showChoice(QAbstractButton& b, const Control& c) {
    b.setText(QString::fromStdString(c.caption()));
    b.setChecked(c.value());
    QPalette pal = b.palette();
    pal.setColor(QPalette::Window, toQColor(c.backColor()));
    pal.setColor(QPalette::Active, QPalette::WindowText, toQColor(c.foreColor()));
    pal.setColor(QPalette::Inactive, QPalette::WindowText, toQColor(c.foreColor()));
    // Disabled: the platform's grey, readable on the silver panels.
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    b.setPalette(pal);
}

// A click goes to the model; the button then shows the value the model decided.
void clickThroughModel(QAbstractButton& b, Control& c) {
    c.form().click(c);
    QSignalBlocker block(&b);
    b.setChecked(c.value());
}

// The arrow keys on a focused option button or check box do what the model says: they move the
// focus along the window's tab order. Space is left to the button, whose release clicks it
// through the model, as the model asks (keyboard::onKey).
bool arrowKey(QWidget& w, const Control& c, QKeyEvent* e) {
    keyboard::Key key;
    switch (e->key()) {
    case Qt::Key_Left:
        key = keyboard::Key::Left;
        break;
    case Qt::Key_Right:
        key = keyboard::Key::Right;
        break;
    case Qt::Key_Up:
        key = keyboard::Key::Up;
        break;
    case Qt::Key_Down:
        key = keyboard::Key::Down;
        break;
    default:
        return false;
    }
    const keyboard::Action a = keyboard::onKey(c, key);
    if (a != keyboard::Action::FocusNext && a != keyboard::Action::FocusPrevious) return false;
    const bool forward = a == keyboard::Action::FocusNext;
    const Control* target = keyboard::nextInTabOrder(c.form(), &c, forward);
    // The widget of that control, found along Qt's chain of the window's widgets.
    for (QWidget* next = w.nextInFocusChain(); target && next && next != &w; next = next->nextInFocusChain())
        if (auto* view = dynamic_cast<WidgetView*>(next); view && &view->control() == target) {
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    return true;
}

} // namespace

OptionButtonWidget::OptionButtonWidget(Control& c, QWidget* parent)
    : QRadioButton(parent), WidgetView(c, *this) {
    setAutoExclusive(false);
    connect(this, &QRadioButton::clicked, this, [this] { clickThroughModel(*this, c_); });
}

void OptionButtonWidget::showOwn(Prop) {
    showChoice(*this, c_);
}

void OptionButtonWidget::keyPressEvent(QKeyEvent* e) {
    if (!arrowKey(*this, c_, e)) QRadioButton::keyPressEvent(e);
}

void CheckBoxWidget::keyPressEvent(QKeyEvent* e) {
    if (!arrowKey(*this, c_, e)) QCheckBox::keyPressEvent(e);
}

CheckBoxWidget::CheckBoxWidget(Control& c, QWidget* parent) : QCheckBox(parent), WidgetView(c, *this) {
    connect(this, &QCheckBox::clicked, this, [this] { clickThroughModel(*this, c_); });
}

void CheckBoxWidget::showOwn(Prop) {
    showChoice(*this, c_);
}

TextBoxWidget::TextBoxWidget(Control& c, QWidget* parent) : QLineEdit(parent), WidgetView(c, *this) {
    connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
        c_.form().typeText(c_, t.toStdString());
        const QString model = QString::fromStdString(c_.text());
        if (text() != model) {
            QSignalBlocker b(this);
            setText(model);
        }
    });
    filterEvents(this, [this](QEvent* e) { return keyOrFocus(e); });
}

bool TextBoxWidget::keyOrFocus(QEvent* e) {
    Form& form = c_.form();
    if (e->type() == QEvent::KeyPress) {
        // The model says which typed keys go in. The box has no length limit of its own: a
        // pasted or dropped text reaches the model whole (Form::typeText).
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Backspace) return !form.keyAllowed(c_, 8, hasSelectedText());
        const QString t = k->text();
        if (!t.isEmpty() && t.at(0).isPrint()) {
            for (char32_t ch : t.toUcs4())
                if (!form.keyAllowed(c_, ch, hasSelectedText())) return true; // swallowed
        }
    } else if (e->type() == QEvent::FocusIn) {
        form.gotFocus(c_);
    }
    return false;
}

void TextBoxWidget::showOwn(Prop) {
    const QString t = QString::fromStdString(c_.text());
    if (text() != t) setText(t);
}

ListWidget::ListWidget(Control& c, QWidget* parent) : QComboBox(parent), WidgetView(c, *this) {
    setEditable(false);
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        c_.form().selectListItem(c_, i);
        QSignalBlocker b(this);
        setCurrentIndex(c_.listIndex());
    });
}

void ListWidget::showOwn(Prop p) {
    if (p == Prop::List) {
        clear();
        for (const std::string& item : c_.items())
            addItem(QString::fromStdString(item));
    }
    setCurrentIndex(c_.listIndex());
}

TimerView::TimerView(Control& c, QObject* parent) : QObject(parent), ControlView(c) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { c_.form().tick(c_); });
}

void TimerView::sync(Prop) {
    if (c_.enabled() && c_.interval() > 0) {
        if (!timer_.isActive() || timer_.interval() != c_.interval()) timer_.start(c_.interval());
    } else {
        timer_.stop();
    }
}

} // namespace vz::qt
