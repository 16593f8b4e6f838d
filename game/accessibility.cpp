// accessibility.cpp: what a screen reader is told of the window, beyond what each kind of control
// tells of itself (ui/accessible.h): names for the controls that show no text of their own, the
// players, the dice and the board's forty fields, all in the language in use, read from what the
// window shows. Nothing here writes a control: the view of a screen reader is only read.
#include "game/vendaria.h"

#include "lang/text_util.h"
#include "lang/texts.h"
#include "platform/twips.h"
#include "ui/accessible.h"
#include "ui/pointer.h"
#include "window/field_places.h"

#include <algorithm>

namespace vz {

namespace {

using accessible::Node;
using accessible::Role;
using lang::Txt;

// A number as said: without the blank the window's number texts begin with.
std::string number(long long v) {
    return lang::trimBlanks(lang::numberText(v));
}

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) {
        if (p.empty()) continue;
        if (!out.empty()) out += ", ";
        out += p;
    }
    return out;
}

// A place in twips as the window's logical pixels.
drawing::Rect pixelsOf(const layout::Place& p) {
    return {p.left / kTwipsPerPixel, p.top / kTwipsPerPixel, p.width / kTwipsPerPixel,
            p.height / kTwipsPerPixel};
}

class Describer {
  public:
    explicit Describer(const Vendaria& v) : v_(v), ui_(v.ui), li_(v.LanguageIndex()) {}

    std::string text(Txt id) const { return lang::text(id, li_); }

    std::string playerName(int p) const {
        return lang::trimBlanks(ui_.playerPanel(p).get(player_panel::kPlayerName));
    }

    // A field as its tooltip names it, or as the board's label does where it has no control.
    std::string fieldName(int f) const {
        if (const Control* area = ui_.fieldArea(f)) return lang::trimBlanks(area->toolTip());
        return lang::fieldLabel(f, li_);
    }

    // What the board shows of a field: its price or tax, and its owner, mortgage and buildings as
    // the marks show them.
    std::string fieldState(int f) const {
        const board::FieldData& d = board::kBoard[f];
        if (d.kind == board::FieldKind::Tax) return text(Txt::TellTax) + number(d.tax);
        if (!board::isOwnable(f)) return "";
        std::vector<std::string> parts{text(Txt::TellPrice) + number(d.price)};
        const int owner = ui_.ownerMark(f)->picture().index;
        if (owner >= 1 && owner <= 4) parts.push_back(text(Txt::TellOwner) + playerName(owner));
        if (ui_.mortgageMark(f)->picture().index == 1) parts.push_back(text(Txt::TellMortgaged));
        if (const Control* strip = ui_.buildingStrip(f)) parts.push_back(buildings(strip->picture().index));
        return joined(parts);
    }

    // A player panel's capital and jail turns, as the panel shows them.
    std::string playerState(const Control& panel) const {
        std::vector<std::string> parts{text(Txt::TipCapital) + " " +
                                       lang::trimBlanks(panel.get(player_panel::kCapitalText))};
        const std::string jail = panel.get(player_panel::kJailText);
        const std::string prefix = text(Txt::JailMarkPrefix);
        if (jail.size() > prefix.size() && jail.compare(0, prefix.size(), prefix) == 0)
            parts.push_back(text(Txt::TipJail) + ", " + text(Txt::TellJailTurns) +
                            jail.substr(prefix.size()));
        return joined(parts);
    }

    void describe(Node& n) const;

  private:
    std::string buildings(int level) const {
        static constexpr Txt kLevels[] = {Txt::CapRentOneHouse, Txt::CapRentTwoHouses,
                                          Txt::CapRentThreeHouses, Txt::CapRentFourHouses, Txt::CapHotelRent};
        if (level < 1 || level > 5) return "";
        return lang::trimBlanks(text(kLevels[level - 1]));
    }

    int playerOf(const ControlFamily& family, const Control& c) const {
        for (int p = 1; p <= 4; ++p)
            if (&family(p) == &c) return p;
        return 0;
    }

    // The field an information panel names, 0 for none.
    int infoField(const Control& c) const {
        if (&c == &ui_.countryInfo) return v_.CountryPanelField;
        if (&c == &ui_.transportInfo) return v_.TransportPanelField;
        if (&c == &ui_.utilityInfo) return v_.UtilityPanelField;
        return 0;
    }

    const Vendaria& v_;
    const WindowControls& ui_;
    int li_;
};

void Describer::describe(Node& n) const {
    const Control& c = *n.control;
    // Labels are read without the blanks that pad them on the window.
    if (n.role == Role::Label) n.name = lang::trimBlanks(n.name);

    if (&c == &c.form().root()) {
        n.name = kTitle;
    } else if (&c == &ui_.title || &c == &ui_.titleShadow || &c == &ui_.menuPlayerPicture ||
               ui_.mortgageMark.contains(c) || ui_.buildingStrip.contains(c)) {
        // The title strip's text is the window's name; a shadow, and pictures whose meaning their
        // neighbours tell, say nothing of their own.
        n.role = Role::None;
    } else if (&c == &ui_.minimiseButton || &c == &ui_.closeButton) {
        n.role = Role::PushButton;
        n.name = text(&c == &ui_.minimiseButton ? Txt::NameMinimise : Txt::NameClose);
        n.pressable = n.enabled;
    } else if (c.kind() == skin::kKind) {
        n.role = Role::PushButton;
        n.name = lang::trimBlanks(c.caption());
        n.pressable = n.enabled;
    } else if (&c == &ui_.dicePanel) {
        n.role = Role::Panel;
        const std::string current = c.get(dice_panel::kCurrentName);
        n.name = lang::trimBlanks(current).empty() ? "" : lang::turnOf(li_, current);
        const Picture& first = c.get(dice_panel::kFirstDiePicture);
        const Picture& second = c.get(dice_panel::kSecondDiePicture);
        if (!first.empty() && !second.empty()) n.value = lang::diceThrown(li_, first.index, second.index);
    } else if (ui_.playerPanel.contains(c)) {
        n.role = Role::Panel;
        n.name = lang::trimBlanks(c.get(player_panel::kPlayerName));
        n.value = playerState(c);
    } else if (ui_.token.contains(c)) {
        const int p = c.index() + 1;
        n.role = Role::Picture;
        n.name = text(Txt::NameSetupToken) + number(p);
        const int f = v_.Position[p];
        n.value = playerName(p) + (f >= 1 && f <= kFields ? ": " + fieldName(f) : "");
    } else if (ui_.fieldArea.contains(c)) {
        n.role = Role::Field;
        n.field = c.index();
        n.name = fieldName(n.field);
        n.value = fieldState(n.field);
        n.pressable = n.enabled;
    } else if (ui_.ownerMark.contains(c)) {
        n.role = Role::PushButton;
        n.name = text(Txt::NameFieldInfo) + fieldName(c.index());
        n.pressable = n.enabled;
    } else if (&c == &ui_.setupPanel) {
        n.name = text(Txt::NameSetup);
    } else if (&c == ui_.playerCountOption(2).parent()) {
        n.name = text(Txt::NamePlayerCount);
    } else if (ui_.setupToken.contains(c)) {
        n.role = Role::Picture;
        n.name = text(Txt::NameSetupToken) + number(c.index());
    } else if (ui_.nameBox.contains(c)) {
        n.name = text(Txt::NamePlayerBox) + number(c.index());
    } else if (&c == &ui_.languageList) {
        n.name = text(Txt::NameLanguage);
    } else if (&c == &ui_.homePageLink) {
        n.role = Role::Link;
        n.pressable = n.enabled;
    } else if (&c == &ui_.messagePanel) {
        n.name = text(Txt::NameMessages);
    } else if (&c == &ui_.messageBar) {
        n.role = Role::Label; // also while it holds no message: the message line stays where it is
    } else if (&c == &ui_.helpPanel) {
        n.name = text(Txt::CapHelp);
    } else if (&c == &ui_.businessPanel) {
        n.name = text(Txt::TipMenu);
    } else if (&c == &ui_.amountBox) {
        n.name = text(Txt::NameAgreedPrice);
    } else if (const int f = infoField(c)) {
        n.name = text(Txt::NameFieldInfo) + fieldName(f);
    } else if (&c == &ui_.countryOwner || &c == &ui_.transportOwner || &c == &ui_.utilityOwner) {
        const int owner = c.picture().store == Store::OwnerMark ? c.picture().index : 0;
        n.role = owner >= 1 && owner <= 4 ? Role::Picture : Role::None;
        n.name = n.role == Role::Picture ? text(Txt::TellOwner) + playerName(owner) : "";
    } else if (&c == &ui_.countryMortgage || &c == &ui_.transportMortgage || &c == &ui_.utilityMortgage) {
        const bool mortgaged = c.picture() == Picture{Store::MortgageMark, 1};
        n.role = mortgaged ? Role::Picture : Role::None;
        n.name = mortgaged ? text(Txt::TellMortgaged) : "";
    } else if (&c == ui_.setupPanel.parent()) {
        n.role = Role::None; // the centre of the board: what lies on it is read as the window's own
    }
}

} // namespace

void Vendaria::describe(accessible::Node& n) {
    if (n.control) Describer(*this).describe(n);
}

void Vendaria::addNodes(const Control& container, std::vector<accessible::Node>& children) {
    const Describer d(*this);
    if (ui.playerPanel.contains(container)) {
        // The panel's picture button opens the player's menu.
        Node button;
        button.control = &container;
        button.role = Role::PushButton;
        button.name = container.get(player_panel::kMenuTip);
        const drawing::Rect panel = pointer::visiblePlace(container);
        const drawing::Rect b = player_panel::kPictureButton.pixels();
        button.place = {panel.x + b.x, panel.y + b.y, b.w, b.h};
        button.showing = container.shownOnScreen();
        button.enabled = container.enabled();
        button.pressable = button.enabled;
        children.push_back(std::move(button));
        return;
    }
    if (&container != &form.root()) return;
    // The fields no control stands for, among the others in the board's order.
    for (int f = 1; f <= kFields; ++f) {
        if (ui.fieldArea(f)) continue;
        Node field;
        field.field = f;
        field.role = Role::Field;
        field.name = d.fieldName(f);
        field.value = d.fieldState(f);
        field.place = pixelsOf(layout::fieldCell(f));
        field.showing = true;
        field.enabled = true;
        const auto after = std::find_if(children.begin(), children.end(),
                                        [f](const Node& n) { return n.role == Role::Field && n.field > f; });
        if (after != children.end()) {
            children.insert(after, std::move(field));
        } else {
            // After the last field of the board, or at the end when none has a control.
            auto last = std::find_if(children.rbegin(), children.rend(),
                                     [](const Node& n) { return n.role == Role::Field; });
            children.insert(last.base(), std::move(field));
        }
    }
}

} // namespace vz
