// control_view.h: what every part of the mirror does for its control: it keeps itself in
// step with the control's properties, and the widgets among them turn the player's input
// into events on the model. The mirror only makes them and passes each change on.
#pragma once

#include "platform/twips.h"
#include "ui/control.h"
#include "ui/drawing.h"

#include <QObject>
#include <QWidget>

#include <functional>

namespace vz::qt {

// Twips to the widgets' logical pixels, rounded as the core rounds them.
inline int px(double twips) {
    return static_cast<int>(drawing::pixels(twips));
}
// A place in twips to the pixels of a widget.
inline QRect pixelsOf(double left, double top, double width, double height) {
    return QRect(px(left), px(top), px(width), px(height));
}

class ControlView {
  public:
    explicit ControlView(Control& c) : c_(c) {}
    virtual ~ControlView() = default;
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    Control& control() const { return c_; }
    // The model changed the property: show it.
    virtual void sync(Prop p) = 0;
    // Shows every property, once the view is made.
    virtual void syncAll();

  protected:
    Control& c_;
};

// A control shown by a widget. Place, visibility, Enabled, font and tooltip are shown alike
// for every kind; each kind shows the rest of its properties itself (`showOwn`).
class WidgetView : public ControlView {
  public:
    WidgetView(Control& c, QWidget& self) : ControlView(c), w_(self) {}
    QWidget& widget() const { return w_; }
    void sync(Prop p) final;

  protected:
    // The kind's own properties (and a new font), with the widget's signals blocked.
    virtual void showOwn(Prop) { w_.update(); }
    virtual void showEnabled() { w_.setEnabled(c_.enabled()); }

    // For kinds that are not Qt's own input widgets: the mouse on the widget becomes the
    // model's mouse events (the model decides which press and release make a Click). The
    // filter sees the mouse even while the widget is disabled, so a press there never falls
    // through to the parent.
    void takeMouse();
    // A press began or ended (the model has it: Form::press()).
    virtual void pressChanged() {}

    QWidget& w_;

  private:
    bool mouseEvent(QEvent* e);
};

// Runs `handle` on every event of `target` before the target sees it; true swallows it.
void filterEvents(QWidget* target, std::function<bool(QEvent*)> handle);

} // namespace vz::qt
