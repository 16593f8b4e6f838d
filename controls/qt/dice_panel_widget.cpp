// dice_panel_widget.cpp: the dice panel's and the token's drawing.
#include "controls/qt/dice_panel_widget.h"

#include "controls/dice_panel.h"
#include "ui/qt/device_pixels.h"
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
    const QImage pic = imageFor(c_.picture(), dpr);
    if (!pic.isNull()) {
        QSize s = pic.deviceIndependentSize().toSize();
        drawPicture(
            p, c_.picture(),
            QPoint(icon.x() + (icon.width() - s.width()) / 2, icon.y() + (icon.height() - s.height()) / 2));
    }
    {
        DevicePixels d(p);
        d.frame(d.rect(icon), QColor(0, 0, 0));
    }

    p.setFont(fontFor(Font{}));
    drawBoxText(p, pixelsOf(dice_panel::kName), QString::fromStdString(c_.currentName()), Qt::AlignLeft);

    // The dice: image controls that take the size of their picture.
    for (auto [face, box] : {std::pair{c_.firstDie(), dice_panel::kFirstDie},
                             std::pair{c_.secondDie(), dice_panel::kSecondDie}}) {
        if (!face.empty()) drawPicture(p, face, pixelsOf(box).topLeft());
    }
}

TokenWidget::TokenWidget(Control& c, QWidget* parent) : CustomWidget(c, parent) {
    // Tokens stand on the fields; clicks go through them to the flags beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TokenWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawPicture(p, c_.picture(), QPoint(0, 0));
}

} // namespace vz::qt
