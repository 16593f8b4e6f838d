// widgets.cpp: drawing of images, picture boxes, shapes and labels.
#include "ui/qt/widgets.h"

#include "ui/qt/pictures.h"

#include <QPainter>

namespace vz::qt {

namespace {
QColor qc(Color c) { return QColor(c.r, c.g, c.b); }
} // namespace

PictureWidget::PictureWidget(Control& c, QWidget* parent) : QWidget(parent), c_(c) {}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (c_.kind() == Kind::PictureBox) p.fillRect(rect(), qc(c_.backColor()));
    if (!c_.picture().empty()) {
        QPixmap px = pixmapFor(c_.picture(), devicePixelRatioF());
        if (c_.stretch)
            p.drawPixmap(rect(), px);
        else
            p.drawPixmap(0, 0, px);
    }
    if (c_.framed) {
        p.setPen(QColor(0, 0, 0));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

ShapeWidget::ShapeWidget(Control& c, QWidget* parent) : QWidget(parent), c_(c) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(qc(c_.foreColor()));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

LabelWidget::LabelWidget(Control& c, QWidget* parent) : QLabel(parent), c_(c) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    refresh();
}

void LabelWidget::refresh() {
    QString t = QString::fromStdString(c_.caption());
    t.replace("\r\n", "\n");
    setText(t);
    setWordWrap(c_.wordWrap);
    setFrameStyle(c_.framed ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
    setAutoFillBackground(!c_.transparent);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, qc(c_.backColor()));
    pal.setColor(QPalette::WindowText, qc(c_.foreColor()));
    setPalette(pal);
    setFont(fontFor(c_.font()));
}

} // namespace vz::qt
