// dice_panel_widget.cpp: the dice panel's and the token's drawing.
#include "controls/qt/dice_panel_widget.h"

#include "controls/dice_panel.h"
#include "ui/qt/pictures.h"
#include "ui/qt/text.h"

#include <QPainter>

namespace vz::qt {

DicePanelWidget::DicePanelWidget(Control& c, QWidget* parent) : CustomWidget(c, parent) {
    takeMouse();
}

void DicePanelWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Shape1: grey whatever the panel's stored BackColor says.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(toQColor(dice_panel::kBackdrop));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 9, 9);
    p.setRenderHint(QPainter::Antialiasing, false);

    const qreal dpr = devicePixelRatioF();
    // Slika_tekuceg: an image with a single border; the icon sits inside the border.
    QRect icon = pixelsOf(dice_panel::kIcon);
    QPixmap pic = pixmapFor(c_.picture(), dpr);
    if (!pic.isNull()) {
        QSize s = pic.deviceIndependentSize().toSize();
        p.drawPixmap(icon.x() + (icon.width() - s.width()) / 2, icon.y() + (icon.height() - s.height()) / 2,
                     pic);
    }
    p.setPen(QColor(0, 0, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(icon.adjusted(0, 0, -1, -1));

    p.setFont(fontFor(Font{}));
    drawBoxText(p, pixelsOf(dice_panel::kName), QString::fromStdString(c_.get(dice_panel::kCurrentName)),
                Qt::AlignLeft);

    // The dice: image controls that take the size of their picture.
    for (auto [face, box] : {std::pair{c_.get(dice_panel::kFirstDiePicture), dice_panel::kFirstDie},
                             std::pair{c_.get(dice_panel::kSecondDiePicture), dice_panel::kSecondDie}}) {
        QPixmap die = pixmapFor(face, dpr);
        if (!die.isNull()) p.drawPixmap(pixelsOf(box).topLeft(), die);
    }
}

TokenWidget::TokenWidget(Control& c, QWidget* parent) : CustomWidget(c, parent) {
    // Tokens stand on the fields; clicks go through them to the flags beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TokenWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QPixmap pic = pixmapFor(c_.picture(), devicePixelRatioF());
    if (!pic.isNull()) p.drawPixmap(0, 0, pic);
}

} // namespace vz::qt
