// custom_widgets.cpp: simple drawings of the custom controls.
#include "controls/qt/custom_widgets.h"

#include "ui/qt/pictures.h"

#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace vz::qt {

namespace {

QColor qc(Color c) { return QColor(c.r, c.g, c.b); }
QRect tw(double x, double y, double w, double h) {
    return QRect(qRound(x / 15), qRound(y / 15), qRound(w / 15), qRound(h / 15));
}

class PlayerPanelWidget : public CustomWidget {
public:
    using CustomWidget::CustomWidget;
    bool clickableAt(QPoint p) const override { return tw(120, 120, 320, 315).contains(p); }

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::ToolTip) {
            auto* h = static_cast<QHelpEvent*>(e);
            QString tip;
            if (tw(120, 120, 320, 315).contains(h->pos())) tip = QString::fromStdString(c_.t1());
            else if (tw(525, 650, 1215, 255).contains(h->pos())) tip = QString::fromStdString(c_.t2());
            else if (tw(120, 480, 375, 255).contains(h->pos())) tip = QString::fromStdString(c_.t3());
            if (tip.isEmpty()) QToolTip::hideText();
            else QToolTip::showText(h->globalPos(), tip, this);
            return true;
        }
        return CustomWidget::event(e);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(qc(c_.backColor()));
        p.setPen(QColor(96, 96, 96));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        QRect pic = tw(120, 120, 320, 315);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setBrush(pressed ? QColor(200, 200, 200) : QColor(236, 236, 236));
        p.setPen(QColor(128, 128, 128));
        p.drawRect(pic.adjusted(0, 0, -1, -1));
        QPixmap px = pixmapFor(c_.picture(), devicePixelRatioF());
        if (!px.isNull()) {
            QSizeF s = px.deviceIndependentSize();
            p.drawPixmap(QPointF(pic.center().x() - s.width() / 2 + 1, pic.center().y() - s.height() / 2 + 1), px);
        }
        p.setFont(fontFor(Font{}));
        p.setPen(QColor(0, 0, 0));
        p.drawText(tw(525, 180, 1095, 255), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(c_.imee()));
        p.drawText(tw(525, 650, 1215, 255), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(c_.kapitalLl()));
        p.setPen(QColor(192, 0, 0));
        p.drawText(tw(120, 480, 375, 255), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(c_.jaile()));
    }
};

class DicePanelWidget : public CustomWidget {
public:
    using CustomWidget::CustomWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(192, 192, 192));
        p.setPen(QColor(128, 128, 128));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        p.setRenderHint(QPainter::Antialiasing, false);
        QRect icon = tw(360, 720, 300, 300);
        p.setBrush(Qt::NoBrush);
        p.drawRect(icon.adjusted(0, 0, -1, -1));
        QPixmap px = pixmapFor(c_.picture(), devicePixelRatioF());
        if (!px.isNull()) p.drawPixmap(icon.topLeft() + QPoint(2, 2), px);
        p.setFont(fontFor(Font{}));
        p.setPen(QColor(0, 0, 0));
        p.drawText(tw(750, 760, 1335, 255), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromStdString(c_.imeTekucegg()));
        QPixmap d1 = pixmapFor(c_.prvaKockaa(), devicePixelRatioF());
        QPixmap d2 = pixmapFor(c_.drugaKockaa(), devicePixelRatioF());
        if (!d1.isNull()) p.drawPixmap(tw(720, 1080, 495, 495).topLeft(), d1);
        if (!d2.isNull()) p.drawPixmap(tw(1320, 1080, 495, 495).topLeft(), d2);
    }
};

class TokenWidget : public CustomWidget {
public:
    TokenWidget(Control& c, QWidget* parent) : CustomWidget(c, parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QPixmap px = pixmapFor(c_.picture(), devicePixelRatioF());
        if (!px.isNull()) p.drawPixmap(0, 0, px);
    }
};

class SkinButtonWidget : public CustomWidget {
public:
    using CustomWidget::CustomWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, pressed ? QColor(219, 219, 219) : QColor(250, 255, 255));
        g.setColorAt(1, pressed ? QColor(219, 219, 219) : QColor(128, 128, 128));
        p.setBrush(g);
        p.setPen(QColor(64, 64, 64));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        p.setFont(fontFor(Font{}));
        p.setPen(isEnabled() ? QColor(0, 0, 0) : QColor(128, 128, 128));
        p.drawText(rect().translated(0, pressed ? 1 : 0), Qt::AlignCenter, QString::fromStdString(c_.caption()));
    }
};

} // namespace

CustomWidget* createCustomWidget(Control& c, QWidget* parent) {
    switch (c.kind()) {
    case Kind::PlayerPanel: return new PlayerPanelWidget(c, parent);
    case Kind::DicePanel: return new DicePanelWidget(c, parent);
    case Kind::Token: return new TokenWidget(c, parent);
    case Kind::SkinButton: return new SkinButtonWidget(c, parent);
    default: return nullptr;
    }
}

} // namespace vz::qt
