// control_view.cpp: the properties every widget shows alike, and the mouse as model events.
#include "ui/qt/control_view.h"

#include "ui/qt/pictures.h"

#include <QMouseEvent>
#include <QSignalBlocker>

namespace vz::qt {

namespace {

MouseButton buttonOf(Qt::MouseButton b) {
    switch (b) {
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return MouseButton::Left;
    }
}

MouseButton heldOf(Qt::MouseButtons b) {
    if (b & Qt::LeftButton) return MouseButton::Left;
    if (b & Qt::RightButton) return MouseButton::Right;
    if (b & Qt::MiddleButton) return MouseButton::Middle;
    return MouseButton{};
}

class EventFilter : public QObject {
  public:
    EventFilter(QWidget* target, std::function<bool(QEvent*)> handle)
        : QObject(target), handle_(std::move(handle)) {
        target->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* e) override { return handle_(e); }

  private:
    std::function<bool(QEvent*)> handle_;
};

} // namespace

void filterEvents(QWidget* target, std::function<bool(QEvent*)> handle) {
    new EventFilter(target, std::move(handle));
}

// Every property goes through sync once, so a view made after the model already holds values shows
// all of them.
void ControlView::syncAll() {
    for (Prop p : {Prop::Geometry, Prop::Visible, Prop::Enabled, Prop::Caption, Prop::Text, Prop::ToolTip,
                   Prop::Picture, Prop::BackColor, Prop::ForeColor, Prop::Font, Prop::Value, Prop::List})
        sync(p);
}

// Geometry, Visible, Enabled and ToolTip are shown here and return. Font is set here and then
// falls through to showOwn like every other property. The blocker keeps the kind's setters from
// emitting clicked or edited signals that would feed the shown value back into the model.
void WidgetView::sync(Prop p) {
    switch (p) {
    case Prop::Geometry:
        w_.setGeometry(pixelsOf(c_.left(), c_.top(), c_.width(), c_.height()));
        return;
    case Prop::Visible:
        w_.setVisible(c_.visible());
        return;
    case Prop::Enabled:
        showEnabled();
        return;
    case Prop::Font:
        w_.setFont(fontFor(c_.font()));
        break;
    case Prop::ToolTip:
        w_.setToolTip(QString::fromStdString(c_.toolTip()));
        return;
    default:
        break;
    }
    QSignalBlocker block(&w_);
    showOwn(p);
}

void WidgetView::takeMouse() {
    filterEvents(&w_, [this](QEvent* e) { return mouseEvent(e); });
    w_.setMouseTracking(true);
}

// Returning true swallows press, double click, move and release, so the widget never handles them
// itself. Every other event goes on. Positions are widget-local logical pixels, turned into twips.
bool WidgetView::mouseEvent(QEvent* e) {
    Form& form = c_.form();
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends the second press of a double click as its own event type. Treating it as a press
    // keeps each press paired with a release in the model.
    case QEvent::MouseButtonDblClick: { // the second press of a quick double click
        auto* m = static_cast<QMouseEvent*>(e);
        form.mouseDown(c_, buttonOf(m->button()), toTwips(m->position().x()), toTwips(m->position().y()));
        // This comes after mouseDown, so a kind that draws its pressed look reads the press the
        // model now holds.
        pressChanged();
        return true;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        form.mouseMove(c_, heldOf(m->buttons()), toTwips(m->position().x()), toTwips(m->position().y()));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        form.mouseUp(c_, buttonOf(m->button()), toTwips(m->position().x()), toTwips(m->position().y()));
        pressChanged();
        return true;
    }
    default:
        return false;
    }
}

} // namespace vz::qt
