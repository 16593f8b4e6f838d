// player_panel.cpp: the player panel's defaults, loading and saving.
#include "controls/player_panel.h"

namespace vz::player_panel {

void initNew(Control& panel, const Font& hostFont) {
    panel.setBackColor(kSystemWindow);
    panel.setForeColor(Color{});
    panel.setEnabled(false);
    panel.setFont(hostFont);
    panel.setBackStyle(0);
    panel.setBorderStyle(0);
    panel.setPicture({});
    panel.setPlayerName(kNameDefault);
    panel.setCapitalText(kCapitalDefault);
    panel.setJailText(kJailNew);
    panel.setMenuTip("");
    panel.setCapitalTip("");
    panel.setJailTip("");
}

void load(Control& panel, const PropertyBag& saved, const Font& hostFont) {
    panel.setBackColor(saved.read("BackColor", kSystemWindow));
    panel.setForeColor(saved.read("ForeColor", Color{}));
    panel.setEnabled(saved.read("Enabled", false));
    panel.setFont(saved.read("Font", hostFont));
    panel.setBackStyle(saved.read("BackStyle", 0));
    panel.setBorderStyle(saved.read("BorderStyle", 0));
    panel.setPicture(saved.read("Picture", Picture{}));
    panel.setCapitalText(saved.read("Kapital_ll", kCapitalDefault));
    panel.setPlayerName(saved.read("Imee", kNameDefault));
    panel.setCapitalTip(saved.read("t2", ""));
    panel.setMenuTip(saved.read("t1", ""));
    panel.setJailTip(saved.read("t3", ""));
    panel.setJailText(saved.read("jaile", kJailDefault));
}

void save(const Control& panel, PropertyBag& out, const Font& hostFont) {
    const std::string none;
    out.write("BackColor", panel.backColor(), kSystemWindow);
    out.write("ForeColor", panel.foreColor(), Color{});
    out.write("Enabled", panel.enabled(), false);
    out.write("Font", panel.font(), hostFont);
    out.write("BackStyle", panel.backStyle(), 0);
    out.write("BorderStyle", panel.borderStyle(), 0);
    out.write("Picture", panel.picture(), Picture{});
    out.write("Kapital_ll", panel.capitalText(), std::string(kCapitalDefault));
    out.write("Imee", panel.playerName(), std::string(kNameDefault));
    out.write("t2", panel.capitalTip(), none);
    out.write("t1", panel.menuTip(), none);
    out.write("t3", panel.jailTip(), none);
    out.write("jaile", panel.jailText(), std::string(kJailDefault));
}

const std::string& toolTipAt(const Control& panel, double x, double y) {
    static const std::string none;
    // Topmost part first; the capital is clipped at the panel's right edge.
    if (kPictureButton.contains(x, y)) return panel.menuTip();
    if (kJail.contains(x, y)) return panel.jailTip();
    if (kCapital.contains(x, y) && x < panel.width()) return panel.capitalTip();
    return none;
}

} // namespace vz::player_panel
