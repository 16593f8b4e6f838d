// dice_panel.cpp: defaults, loading and saving of the dice panel and the token.
#include "controls/dice_panel.h"

namespace vz {

namespace {

// The six stored values both controls share: colours 0, disabled, the container's font.
void initShared(Control& c, const Font& containerFont) {
    c.setBackColor(Color{});
    c.setForeColor(Color{});
    c.setEnabled(false);
    c.setFont(containerFont);
    c.setBackStyle(0);
    c.setBorderStyle(0);
}

void loadShared(Control& c, const PropertyBag& saved, const Font& containerFont) {
    c.setBackColor(saved.read("BackColor", Color{}));
    c.setForeColor(saved.read("ForeColor", Color{}));
    c.setEnabled(saved.read("Enabled", false));
    c.setFont(saved.read("Font", containerFont));
    c.setBackStyle(saved.read("BackStyle", 0));
    c.setBorderStyle(saved.read("BorderStyle", 0));
}

void saveShared(const Control& c, PropertyBag& out, const Font& containerFont) {
    out.write("BackColor", c.backColor(), Color{});
    out.write("ForeColor", c.foreColor(), Color{});
    out.write("Enabled", c.enabled(), false);
    out.write("Font", c.font(), containerFont);
    out.write("BackStyle", c.backStyle(), 0);
    out.write("BorderStyle", c.borderStyle(), 0);
}

} // namespace

namespace dice_panel {

void initNew(Control& panel, const Font& containerFont) {
    initShared(panel, containerFont);
    panel.setPicture({});
    panel.setCurrentName("");
    panel.setFirstDie({});
    panel.setSecondDie({});
}

void load(Control& panel, const PropertyBag& saved, const Font& containerFont) {
    loadShared(panel, saved, containerFont);
    panel.setPicture(saved.read("Slika_tekucegg", Picture{}));
    panel.setCurrentName(saved.read("Ime_tekucegg", ""));
    if (saved.has("Picture")) panel.setPicture(saved.read("Picture", Picture{}));
    panel.setFirstDie(saved.read("Prva_kockaa", Picture{}));
    panel.setSecondDie(saved.read("Druga_kockaa", Picture{}));
}

void save(const Control& panel, PropertyBag& out, const Font& containerFont) {
    saveShared(panel, out, containerFont);
    // The icon is saved under its own key only; the dice are never saved.
    out.write("Slika_tekucegg", panel.picture(), Picture{});
    out.write("Ime_tekucegg", panel.currentName(), std::string());
}

} // namespace dice_panel

namespace token {

void initNew(Control& token, const Font& containerFont) {
    initShared(token, containerFont);
    token.setPicture({});
}

void load(Control& token, const PropertyBag& saved, const Font& containerFont) {
    loadShared(token, saved, containerFont);
    token.setPicture(saved.read("Picture", Picture{}));
}

void save(const Control& token, PropertyBag& out, const Font& containerFont) {
    saveShared(token, out, containerFont);
    out.write("Picture", token.picture(), Picture{});
}

} // namespace token

} // namespace vz
