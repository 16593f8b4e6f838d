// window_widget.h: the frameless main window. Beneath its controls it paints the board
// surface, drawn afresh from the window's record of what was painted on it.
#pragma once

#include "ui/control.h"

#include <QImage>
#include <QWidget>

namespace vz::qt {

// The frameless main window: it paints the persistent board surface beneath its controls.
class WindowWidget : public QWidget {
    Q_OBJECT
  public:
    explicit WindowWidget(Form& form);
    Form& form() const { return form_; }
    // The board surface as it stands, at the screen's density: drawn afresh from the
    // window's record of what was painted on it.
    QImage surface() const;
    void paintOp(const PaintOp& op);

  protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    Form& form_;
};

} // namespace vz::qt
