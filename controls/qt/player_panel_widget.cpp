// player_panel_widget.cpp: the player panel's drawing and tooltips.
#include "controls/qt/player_panel_widget.h"

#include "controls/player_panel.h"
#include "ui/qt/pictures.h"
#include "ui/qt/text.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace vz::qt {

// Fills the face, then edges it from o, which is r less one pixel on the right and bottom.
void drawButtonFace(QPainter& p, const QRect& r, bool down) {
    const QColor face(240, 240, 240), light(255, 255, 255), shadow(160, 160, 160), dark(64, 64, 64);
    p.fillRect(r, face);
    QRect o = r.adjusted(0, 0, -1, -1);
    // Pushed in: with a one-pixel pen, drawRect(o) covers r's outermost pixels, and shadow lines
    // run just inside the top and left edges; the raised edges below are skipped.
    if (down) {
        p.setPen(dark);
        p.drawRect(o);
        p.setPen(shadow);
        p.drawLine(o.left() + 1, o.top() + 1, o.right() - 1, o.top() + 1);
        p.drawLine(o.left() + 1, o.top() + 1, o.left() + 1, o.bottom() - 1);
        return;
    }
    // Raised: the lines run between o's corners, so the dark right and bottom edges fall one pixel
    // inside r, with a shadow line just inside them.
    p.setPen(light);
    p.drawLine(o.topLeft(), o.topRight());
    p.drawLine(o.topLeft(), o.bottomLeft());
    p.setPen(dark);
    p.drawLine(o.bottomLeft(), o.bottomRight());
    p.drawLine(o.topRight(), o.bottomRight());
    p.setPen(shadow);
    p.drawLine(o.left() + 1, o.bottom() - 1, o.right() - 1, o.bottom() - 1);
    p.drawLine(o.right() - 1, o.top() + 1, o.right() - 1, o.bottom() - 1);
}

PlayerPanelWidget::PlayerPanelWidget(Control& c, QWidget* parent) : CustomWidget(c, parent) {
    takeMouse();
}

// Tooltip events are answered from the model. An empty tip hides any tip already shown, and
// returning true stops the base class from showing a tooltip of its own.
bool PlayerPanelWidget::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* h = static_cast<QHelpEvent*>(e);
        // The parts' boxes are in twips, so the widget position is converted first; this keeps the
        // capital's tip from showing past the right edge.
        const std::string& tip = player_panel::toolTipAt(c_, toTwips(h->pos().x()), toTwips(h->pos().y()));
        if (tip.empty())
            QToolTip::hideText();
        else
            QToolTip::showText(h->globalPos(), QString::fromStdString(tip), this);
        return true;
    }
    return CustomWidget::event(e);
}

// Draws the backdrop first, then the texts, then the picture button last so it sits on top.
void PlayerPanelWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Shape1: the whole panel, a rounded rectangle filled with the panel's colour.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(toQColor(c_.backColor()));
    // The half-pixel inset puts the one-pixel antialiased outline inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
    // Antialiasing is off from here, so the text and the button's edge lines fall on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);

    // The texts; the panel's own ForeColor and Font are stored values only.
    p.setFont(fontFor(Font{}));
    p.setPen(QColor(0, 0, 0));
    drawBoxText(p, pixelsOf(player_panel::kName), QString::fromStdString(c_.get(player_panel::kPlayerName)),
                Qt::AlignLeft);
    drawBoxText(p, pixelsOf(player_panel::kCapital),
                QString::fromStdString(c_.get(player_panel::kCapitalText)), Qt::AlignLeft);
    p.setPen(toQColor(player_panel::kJailColour));
    drawBoxText(p, pixelsOf(player_panel::kJail), QString::fromStdString(c_.get(player_panel::kJailText)),
                Qt::AlignLeft);

    // Slika_ID1, topmost: a push button showing the player's picture.
    QRect button = pixelsOf(player_panel::kPictureButton);
    drawButtonFace(p, button, player_panel::pictureButtonHeld(c_));
    const QImage pic = imageFor(c_.picture(), devicePixelRatioF());
    if (!pic.isNull()) {
        QSize s = pic.deviceIndependentSize().toSize();
        // Centres the picture in the button, for example (21 - 16) / 2 = 2 pixels in from the left
        // for a 16-wide picture in a 21-wide button.
        QPoint at(button.x() + (button.width() - s.width()) / 2,
                  button.y() + (button.height() - s.height()) / 2);
        // While the button is held, the picture moves one pixel down and right along with the
        // pushed-in face.
        if (player_panel::pictureButtonHeld(c_)) at += QPoint(1, 1);
        drawPicture(p, c_.picture(), at);
    }
}

} // namespace vz::qt
