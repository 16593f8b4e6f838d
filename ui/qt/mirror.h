// mirror.h: the Qt mirror of the control model. One widget per control, kept in step
// with the model's properties; user input on a widget becomes an event on the model.
// It holds no game state of its own.
#pragma once

#include "ui/control.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace vz::qt {

// The frameless main window: it paints the persistent board surface beneath its controls.
class WindowWidget : public QWidget {
    Q_OBJECT
  public:
    explicit WindowWidget(Form& form);
    // The board surface as it stands, at the screen's density: drawn afresh from the
    // window's record of what was painted on it.
    QImage surface() const;
    void paintOp(const PaintOp& op);

  protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    qreal surfaceRatio() const;
    void paintSurface(QPainter& p, const QRect& clip) const;
    void replaySurface();

    Form& form_;
};

class Mirror : public QObject, public FormObserver {
    Q_OBJECT
  public:
    explicit Mirror(Form& form);
    ~Mirror() override;

    WindowWidget* window() const { return window_; }
    QWidget* widget(const Control& c) const { return widgets_.value(&c); }
    QWidget* widget(std::string_view name, int index = -1) const;
    Control* control(QObject* w) const { return controls_.value(w); }

    void propertyChanged(Control& c, Prop p) override;
    void surfacePainted(const PaintOp& op) override;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    QWidget* create(Control& c, QWidget* parent);
    void sync(Control& c, Prop p);
    void syncAll(Control& c);
    void syncTimer(Control& c);

    Form& form_;
    WindowWidget* window_ = nullptr;
    QHash<const Control*, QWidget*> widgets_;
    QHash<QObject*, Control*> controls_;
    QHash<const Control*, QTimer*> timers_;
    Control* pressed_ = nullptr;
    bool syncing_ = false;
};

} // namespace vz::qt
