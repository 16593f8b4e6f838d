// dice_panel_paint.cpp: how the dice panel looks (its grey rounded backdrop, the icon of the
// player whose turn it is in a thin frame, the name, the two dice) and the token (its picture).
#include "controls/dice_panel.h"

#include "ui/painter.h"

namespace vz {

void dice_panel::paint(const Control& panel, const Painter& p) {
    const Color black{0, 0, 0};
    // Grey whatever the panel's stored BackColor says.
    p.surface().roundedRect(p.rect().adjusted(0.5, 0.5, -0.5, -0.5), 9, kBackdrop, black);
    // An image with a single border; the icon sits inside the border.
    const Rect icon = kIcon.pixels();
    p.centred(panel.picture(), icon);
    p.frame(p.device(icon), black);
    p.text(kName.pixels(), panel.get(kCurrentName), Font{}, black);
    // The dice take the size of their pictures.
    for (const auto& [face, box] : {std::pair{panel.get(kFirstDiePicture), kFirstDie},
                                    std::pair{panel.get(kSecondDiePicture), kSecondDie}})
        if (!face.empty()) p.picture(face, box.pixels().x, box.pixels().y);
}

void token::paint(const Control& token, const Painter& p) {
    p.picture(token.picture(), 0, 0);
}

} // namespace vz
