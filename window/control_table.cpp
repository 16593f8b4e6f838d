// control_table.cpp: the rows of the main window. Rows are listed bottom-most first
// inside each container, so that a later row lies above an earlier one where they overlap.
#include "window/control_table.h"

#include "board/board_data.h"
#include "controls/dice_panel.h"
#include "controls/player_panel.h"
#include "controls/skin_button.h"
#include "lang/text_util.h"
#include "lang/texts.h"
#include "platform/twips.h"
#include "window/board_art.h"
#include "window/field_places.h"
#include "window/picture_stores.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace vz {

namespace {

enum Flags : unsigned {
    None = 0,
    Framed = 1,
    Transparent = 2,
    Stretch = 4,
    Wrap = 8,
    Bold = 16,
    Underline = 32,
    Hidden = 64,
    Selected = 128,
    Centre = 256,
    ArtStore = 512, // holds a piece of the board's artwork: sized, and keyed, as the piece
};

// An amount of the board that an information panel shows whatever field it names: the same
// price or rent for every transport field, or for both utilities.
struct Amount {
    int value;
};

// A text of the window that follows the language: written at every switch of the language
// (writeWindowTexts), empty until the first.
struct Lang {
    lang::Txt id;
};

// A row's text: one of the game's texts, either the same in both languages and written when the
// window is built, or one that follows the language; an amount of the board; or none. Texts
// live in the text tables only and amounts in the board's: a row that spells one out does not
// compile.
struct Caption {
    constexpr Caption(lang::Txt text) : id(text) {}
    constexpr Caption(Lang text) : id(text.id), followsLanguage(true) {}
    constexpr Caption(Amount a) : amount(a.value) {}
    consteval Caption(const char* none) {
        if (none[0] != '\0') throw "a fixed text belongs in the text tables";
    }
    // A text written when the window is built, the same in both languages.
    bool fixed() const { return !followsLanguage && (id != lang::Txt::Count || amount >= 0); }
    std::string fixedText() const { return amount >= 0 ? lang::panelAmount(amount) : lang::text(id, 0); }
    // The text that follows the language, or Txt::Count for none.
    lang::Txt languageText() const { return followsLanguage ? id : lang::Txt::Count; }

  private:
    lang::Txt id = lang::Txt::Count;
    bool followsLanguage = false;
    int amount = -1;
};

// The indices of a row's controls: one, or a run of controls alike in all else (-1: no index).
struct Indices {
    int first, last;
    constexpr Indices(int index) : first(index), last(index) {}
    constexpr Indices(int from, int to) : first(from), last(to) {}
};

struct Row {
    std::string_view name;
    Indices index;
    Kind kind;
    std::string_view parent;
    int parentIndex;
    double left, top, width, height;
    Color back;
    Color fore;
    unsigned flags;
    Caption caption;
    int maxLength = 0;
};

using lang::Txt;

constexpr Color W = kWhite, S = kSilver, G = kLightGrey, Y = kLightYellow, K = kBlack;
constexpr Indices kArtStores{0, layout::kArtStores - 1};
constexpr std::string_view F = "frmVendaria";

// Children of the centre area and its panels. Bottom-most first.
// clang-format off
constexpr Row kRows[] = {
    // ---- the centre area ----
    {"Podloga", -1, Kind::PictureBox, F, -1, 1166, 1176, 8205, 8205, W, K, None, ""},
    // image stores, hidden
    {"Vlasnik_im", {0, 4}, Kind::Image, "Podloga", -1, 0, 0, 240, 240, W, K, Hidden, ""},
    {"Hipot_im", {0, 1}, Kind::Image, "Podloga", -1, 0, 0, 240, 240, W, K, Hidden, ""},
    {"Objekti_h", {0, 5}, Kind::Image, "Podloga", -1, 0, 0, 570, 150, W, K, Hidden, ""},
    {"Objekti_v", {0, 5}, Kind::Image, "Podloga", -1, 0, 0, 150, 570, W, K, Hidden, ""},
    // title strip
    {"ul", -1, Kind::Image, "Podloga", -1, 0, 0, 1065, 390, W, K, None, ""},
    {"um", -1, Kind::Image, "Podloga", -1, 1050, 0, 6200, 390, W, K, Stretch, ""},
    {"clos", -1, Kind::Image, "Podloga", -1, 6850, 45, 285, 285, W, K, None, ""},
    {"min", -1, Kind::Image, "Podloga", -1, 6540, 45, 300, 285, W, K, None, ""},
    {"Heading", 1, Kind::Label, "Podloga", -1, 1080, 45, 5300, 270, W, K, Transparent, ""},
    {"Heading", 0, Kind::Label, "Podloga", -1, 1095, 30, 5300, 270, W, W, Transparent, ""},
    {"ur", -1, Kind::Image, "Podloga", -1, 7120, 0, 1050, 390, W, K, None, ""},
    // dice panel
    {"Picture2", -1, dice_panel::kKind, "Podloga", -1, 90, 690, 2475, 2115, S, K, None, ""},
    // setup panel
    {"Picture3", -1, Kind::PictureBox, "Podloga", -1, 710, 690, 3560, 2130, S, K, None, ""},
    {"Frame1", -1, Kind::Frame, "Picture3", -1, 75, -15, 1455, 1095, S, K, None, ""},
    {"Odabir", 2, Kind::OptionButton, "Frame1", -1, 120, 240, 1215, 285, S, K, Selected, Lang{Txt::CapTwoPlayers}},
    {"Odabir", 3, Kind::OptionButton, "Frame1", -1, 120, 480, 1215, 255, S, K, None, Lang{Txt::CapThreePlayers}},
    {"Odabir", 4, Kind::OptionButton, "Frame1", -1, 120, 695, 1215, 285, S, K, None, Lang{Txt::CapFourPlayers}},
    {"Slicica", 1, Kind::Image, "Picture3", -1, 1755, 75, 300, 300, W, K, Framed, ""},
    {"Slicica", 2, Kind::Image, "Picture3", -1, 1755, 450, 300, 300, W, K, Framed, ""},
    {"Slicica", 3, Kind::Image, "Picture3", -1, 1755, 810, 300, 300, W, K, Framed, ""},
    {"Slicica", 4, Kind::Image, "Picture3", -1, 1755, 1170, 300, 300, W, K, Framed, ""},
    {"Ime_ID", 1, Kind::TextBox, "Picture3", -1, 2115, 60, 1335, 315, W, K, Bold, "", 8},
    {"Ime_ID", 2, Kind::TextBox, "Picture3", -1, 2115, 435, 1335, 315, W, K, Bold, "", 8},
    {"Ime_ID", 3, Kind::TextBox, "Picture3", -1, 2115, 795, 1335, 315, W, K, Bold, "", 8},
    {"Ime_ID", 4, Kind::TextBox, "Picture3", -1, 2115, 1155, 1335, 315, W, K, Bold, "", 8},
    {"Combo1", -1, Kind::ComboBox, "Picture3", -1, 75, 1170, 1455, 315, W, K, None, ""},
    {"pravila", -1, Kind::CheckBox, "Picture3", -1, 75, 1545, 1695, 255, S, K, None, Lang{Txt::CapClassicRules}},
    {"Label1", -1, Kind::Label, "Picture3", -1, 120, 1800, 2655, 255, S, kBlue, Transparent | Bold | Underline, Txt::HomePageLink},
    {"Pocetak", -1, skin::kKind, "Picture3", -1, 2615, 1695, 855, 375, S, K, None, Txt::Ok},
    // country information
    {"Info_terena", -1, Kind::PictureBox, "Podloga", -1, 90, 5680, 4215, 2415, S, K, None, ""},
    {"Grad_ID", -1, Kind::Label, "Info_terena", -1, 90, 90, 1215, 285, W, K, Framed | Bold, ""},
    {"Vlasnik_ID", -1, Kind::Image, "Info_terena", -1, 1560, 90, 300, 300, S, K, Stretch, ""},
    {"Hipoteka_ID", -1, Kind::Image, "Info_terena", -1, 1560, 450, 300, 300, S, K, Stretch, ""},
    {"Frame2", -1, Kind::Frame, "Info_terena", -1, 100, 1030, 1815, 1215, S, K, None, Lang{Txt::CapCountryCosts}},
    {"Label2", 0, Kind::Label, "Frame2", -1, 120, 360, 855, 255, S, K, Framed, Lang{Txt::CapPropertyCost}},
    {"Label2", 1, Kind::Label, "Frame2", -1, 120, 600, 855, 255, S, K, Framed, Lang{Txt::CapHouseCost}},
    {"Label2", 2, Kind::Label, "Frame2", -1, 120, 840, 855, 255, S, K, Framed, Lang{Txt::CapHotelCost}},
    {"Teren_v", -1, Kind::Label, "Frame2", -1, 960, 360, 735, 255, S, K, Framed, ""},
    {"Kuca_v", -1, Kind::Label, "Frame2", -1, 960, 600, 735, 255, S, K, Framed, ""},
    {"Hotel_v", -1, Kind::Label, "Frame2", -1, 960, 840, 735, 255, S, K, Framed, ""},
    {"Frame3", -1, Kind::Frame, "Info_terena", -1, 2000, 80, 2055, 2175, S, K, None, Lang{Txt::CapCountryRents}},
    {"Label3", -1, Kind::Label, "Frame3", -1, 120, 360, 975, 255, S, K, Framed, Lang{Txt::CapPropertyRent}},
    {"Label4", -1, Kind::Label, "Frame3", -1, 120, 600, 975, 255, S, K, Framed, Lang{Txt::CapGroupRent}},
    {"Label5", -1, Kind::Label, "Frame3", -1, 120, 840, 975, 255, S, K, Framed, Lang{Txt::CapRentOneHouse}},
    {"Label6", -1, Kind::Label, "Frame3", -1, 120, 1080, 975, 255, S, K, Framed, Lang{Txt::CapRentTwoHouses}},
    {"Label7", -1, Kind::Label, "Frame3", -1, 120, 1320, 975, 255, S, K, Framed, Lang{Txt::CapRentThreeHouses}},
    {"Label8", -1, Kind::Label, "Frame3", -1, 120, 1560, 975, 255, S, K, Framed, Lang{Txt::CapRentFourHouses}},
    {"Label9", -1, Kind::Label, "Frame3", -1, 120, 1800, 975, 255, S, K, Framed, Lang{Txt::CapHotelRent}},
    {"Teren_r", -1, Kind::Label, "Frame3", -1, 1080, 360, 855, 255, S, K, Framed, ""},
    {"Grupa_r", -1, Kind::Label, "Frame3", -1, 1080, 600, 855, 255, S, K, Framed, ""},
    {"Kuca1_r", -1, Kind::Label, "Frame3", -1, 1080, 840, 855, 255, S, K, Framed, ""},
    {"Kuca2_r", -1, Kind::Label, "Frame3", -1, 1080, 1080, 855, 255, S, K, Framed, ""},
    {"Kuca3_r", -1, Kind::Label, "Frame3", -1, 1080, 1320, 855, 255, S, K, Framed, ""},
    {"Kuca4_r", -1, Kind::Label, "Frame3", -1, 1080, 1560, 855, 255, S, K, Framed, ""},
    {"Hotel_r", -1, Kind::Label, "Frame3", -1, 1080, 1800, 855, 255, S, K, Framed, ""},
    // message bar
    {"Poruke", -1, Kind::PictureBox, "Podloga", -1, 90, 3360, 8025, 615, S, K, None, ""},
    {"Tekst_poruke", -1, Kind::Label, "Poruke", -1, 120, 152, 7690, 255, G, K, Framed, Lang{Txt::RollTheDices}},
    // transport information
    {"Info_sredstva", -1, Kind::PictureBox, "Podloga", -1, 90, 5680, 3495, 2415, S, K, None, ""},
    {"Sredstvo_SR", -1, Kind::Label, "Info_sredstva", -1, 120, 120, 1575, 285, W, K, Framed | Bold, ""},
    {"Vlasnik_SR", -1, Kind::Image, "Info_sredstva", -1, 1800, 120, 300, 300, S, K, Stretch, ""},
    {"Hipoteka_SR", -1, Kind::Image, "Info_sredstva", -1, 1800, 480, 300, 300, S, K, Stretch, ""},
    {"Label2", 3, Kind::Label, "Info_sredstva", -1, 2220, 120, 1095, 255, S, K, Framed, Lang{Txt::CapFacility}},
    {"Label2", 4, Kind::Label, "Info_sredstva", -1, 2820, 480, 495, 255, S, K, Framed, Amount{board::kTransportPrice}},
    {"Frame4", -1, Kind::Frame, "Info_sredstva", -1, 120, 905, 2775, 1335, S, K, None, Lang{Txt::CapTransportRents}},
    {"Label2", 5, Kind::Label, "Frame4", -1, 240, 360, 2295, 255, S, K, None, Lang{Txt::CapRentsByFacilities}},
    {"Label2", 6, Kind::Label, "Frame4", -1, 240, 720, 495, 255, S, K, Framed, Lang{Txt::CapForOne}},
    {"Label2", 7, Kind::Label, "Frame4", -1, 240, 960, 495, 255, S, K, Framed, Lang{Txt::CapForTwo}},
    {"Label2", 8, Kind::Label, "Frame4", -1, 1560, 720, 495, 255, S, K, Framed, Lang{Txt::CapForThree}},
    {"Label2", 9, Kind::Label, "Frame4", -1, 1560, 960, 495, 255, S, K, Framed, Lang{Txt::CapForFour}},
    {"Label2", 10, Kind::Label, "Frame4", -1, 720, 720, 495, 255, S, K, Framed, Amount{board::transportRent(1)}},
    {"Label2", 12, Kind::Label, "Frame4", -1, 720, 960, 495, 255, S, K, Framed, Amount{board::transportRent(2)}},
    {"Label2", 13, Kind::Label, "Frame4", -1, 2040, 720, 495, 255, S, K, Framed, Amount{board::transportRent(3)}},
    {"Label2", 14, Kind::Label, "Frame4", -1, 2040, 960, 495, 255, S, K, Framed, Amount{board::transportRent(4)}},
    // utility information
    {"Info_VS", -1, Kind::PictureBox, "Podloga", -1, 90, 6529, 2535, 1575, S, K, None, ""},
    {"Naziv_VS", -1, Kind::Label, "Info_VS", -1, 120, 120, 1095, 285, W, K, Framed | Bold, ""},
    {"Vlasnik_VS", -1, Kind::Image, "Info_VS", -1, 1320, 120, 300, 300, S, K, Stretch, ""},
    {"Hipoteka_VS", -1, Kind::Image, "Info_VS", -1, 1320, 480, 300, 300, S, K, Stretch, ""},
    {"Label2", 15, Kind::Label, "Info_VS", -1, 1874, 120, 495, 255, S, K, Framed, Amount{board::kUtilityPrice}},
    {"Label11", -1, Kind::Label, "Info_VS", -1, 240, 960, 1935, 495, S, K, Wrap, Lang{Txt::CapUtilityRule}},
    // business panel (the player's menu)
    {"Posao_podloga", -1, Kind::PictureBox, "Podloga", -1, 4575, 4410, 3525, 3690, S, K, None, ""},
    {"Vlasnik_p", -1, Kind::Image, "Posao_podloga", -1, 45, 45, 300, 300, S, K, Framed, ""},
    {"Ime_l", -1, Kind::Label, "Posao_podloga", -1, 405, 45, 1335, 255, G, K, Framed, ""},
    {"Odabir_terena", -1, Kind::Label, "Posao_podloga", -1, 2120, 135, 1215, 285, W, K, Framed | Bold, ""},
    {"Label10", -1, Kind::Label, "Posao_podloga", -1, 45, 480, 990, 255, Y, K, Framed, Lang{Txt::CapCash}},
    {"Gotovina_l", -1, Kind::Label, "Posao_podloga", -1, 1035, 480, 990, 255, Y, K, Framed, ""},
    {"Label12", -1, Kind::Label, "Posao_podloga", -1, 45, 795, 990, 255, Y, K, Framed, Lang{Txt::CapDebt}},
    {"Dug_l", -1, Kind::Label, "Posao_podloga", -1, 1035, 795, 990, 255, Y, K, Framed, ""},
    {"Frame5", -1, Kind::Frame, "Posao_podloga", -1, 60, 1110, 3343, 2445, S, K, None, Lang{Txt::CapChooseBusiness}},
    {"Shape2", -1, Kind::Shape, "Frame5", -1, 105, 1695, 1935, 615, S, W, None, ""},
    {"Shape1", -1, Kind::Shape, "Frame5", -1, 105, 285, 3145, 1335, S, W, None, ""},
    {"Label13", -1, Kind::Label, "Frame5", -1, 255, 315, 1560, 255, S, K, None, Lang{Txt::CapOnTheProperty}},
    {"Posao_op", 1, Kind::OptionButton, "Frame5", -1, 165, 555, 1975, 195, S, K, None, Lang{Txt::CapBuy}},
    {"Posao_op", 2, Kind::OptionButton, "Frame5", -1, 165, 825, 2655, 195, S, K, None, Lang{Txt::CapBuild}},
    {"Posao_op", 3, Kind::OptionButton, "Frame5", -1, 165, 1110, 2535, 195, S, K, None, Lang{Txt::CapSellBuilding}},
    {"Posao_op", 4, Kind::OptionButton, "Frame5", -1, 165, 1365, 1215, 195, S, K, None, Lang{Txt::CapMortgage}},
    {"Cifra", -1, Kind::TextBox, "Frame5", -1, 2190, 480, 975, 285, W, K, None, "", 5},
    {"Posao_op", 6, Kind::OptionButton, "Frame5", -1, 165, 1785, 1695, 195, S, K, None, Lang{Txt::CapLeaveJail}},
    {"Posao_op", 5, Kind::OptionButton, "Frame5", -1, 165, 2010, 1215, 195, S, K, None, Lang{Txt::CapBankrupt}},
    {"Prihvati_p", -1, skin::kKind, "Frame5", -1, 2400, 2010, 855, 375, S, K, None, Txt::Ok},
    // help panel, with the hidden board artwork stores
    {"Picture6", -1, Kind::PictureBox, "Podloga", -1, 90, 4675, 7995, 3400, Y, K, None, ""},
    {"Dio", kArtStores, Kind::PictureBox, "Picture6", -1, 0, 0, 0, 0, W, K, Hidden | ArtStore, ""},
    {"Label14", -1, Kind::Label, "Picture6", -1, 240, 295, 7510, 2935, Y, kBlue, Transparent | Wrap, Lang{Txt::HelpText}},
    {"zatvok", -1, skin::kKind, "Picture6", -1, 7230, 2955, 675, 360, Y, K, None, Txt::Ok},
    // the four main buttons lie on the dice panel, topmost of all
    {"novaigra", -1, skin::kKind, "Podloga", -1, 240, 840, 1095, 375, S, K, None, Lang{Txt::CapNewGame}},
    {"pomocic", -1, skin::kKind, "Podloga", -1, 1440, 840, 975, 375, S, K, None, Lang{Txt::CapHelp}},
    {"Slijedeci", -1, skin::kKind, "Podloga", -1, 360, 2240, 1935, 375, S, K, None, Lang{Txt::CapNext}},
    {"Baci_kocke", -1, skin::kKind, "Podloga", -1, 360, 2235, 1935, 360, S, K, None, Lang{Txt::CapRoll}},
};
// clang-format on

void apply(Control& c, const Row& r) {
    double width = r.width, height = r.height;
    Color back = r.back;
    if (r.flags & ArtStore) {
        const layout::ArtPiece& a = layout::artPiece(c.index());
        width = toTwips(a.width);
        height = toTwips(a.storeHeight);
        if (a.keyed) back = kOverlayKey;
    }
    c.move(r.left, r.top, width, height);
    // The custom controls load what the window saved of them; everything else takes
    // the control's own defaults.
    if (r.kind == skin::kKind) {
        PropertyBag saved;
        if (r.caption.fixed()) saved.set("Caption", r.caption.fixedText());
        loadKeys(c, saved);
        return;
    }
    if (r.kind == dice_panel::kKind) {
        loadKeys(c, PropertyBag().set("BackColor", r.back));
        return;
    }
    c.setBackColor(back);
    c.setForeColor(r.fore);
    c.framed = r.flags & Framed;
    c.transparent = r.flags & Transparent;
    c.stretch = r.flags & Stretch;
    c.wordWrap = r.flags & Wrap;
    Font f;
    f.bold = r.flags & Bold;
    f.underline = r.flags & Underline;
    c.setFont(f);
    if (r.flags & Hidden) c.setVisible(false);
    if (r.flags & Selected) c.setValue(true);
    if (r.maxLength) c.setMaxLength(r.maxLength);
    if (r.caption.fixed()) {
        if (r.kind == Kind::TextBox)
            c.setText(r.caption.fixedText());
        else
            c.setCaption(r.caption.fixedText());
    }
}

// The rows whose text follows the language, in the order of their texts.
const std::vector<const Row*>& rowsInTextOrder() {
    static const std::vector<const Row*> rows = [] {
        std::vector<const Row*> v;
        for (const Row& r : kRows)
            if (r.caption.languageText() != Txt::Count) v.push_back(&r);
        std::stable_sort(v.begin(), v.end(), [](const Row* a, const Row* b) {
            return a->caption.languageText() < b->caption.languageText();
        });
        return v;
    }();
    return rows;
}

} // namespace

void writeWindowTexts(Form& form, int li) {
    // The tooltips panel by panel; the panels are not rows of the table.
    const std::pair<OwnProperty<std::string>, Txt> tips[] = {
        {player_panel::kMenuTip, Txt::TipMenu},
        {player_panel::kCapitalTip, Txt::TipCapital},
        {player_panel::kJailTip, Txt::TipJail},
    };
    for (int p = 1; p <= 4; ++p)
        for (const auto& [tip, id] : tips)
            form.get("Picture1", p).set(tip, lang::text(id, li));
    for (const Row* r : rowsInTextOrder())
        for (int i = r->index.first; i <= r->index.last; ++i)
            form.get(r->name, i).setCaption(lang::text(r->caption.languageText(), li));
}

void BuildWindow(Form& form) {
    form.setName("frmVendaria");
    namePictures();
    Control& root = form.root();
    root.move(0, 0, kWindowSize, kWindowSize);
    root.setBackColor(kLightGrey);

    // Bottom-most on the window: the owner and mortgage marks, then the hidden die faces,
    // the click areas and the tokens; the centre area, the player panels and the building
    // strips lie above them.
    auto place = [](Control& c, const layout::Place& p) { c.move(p.left, p.top, p.width, p.height); };
    using layout::FieldControl;
    auto add = [&](FieldControl sort, int f, Kind kind) -> Control& {
        return form.add(std::string(layout::fieldControlName(sort, f)), f, kind, &root);
    };
    for (const layout::FieldControls& r : layout::kFieldControls) {
        Control& m = add(FieldControl::MortgageMark, r.field, Kind::Image);
        place(m, r.mortgage);
        m.framed = true;
        m.stretch = true;
        Control& o = add(FieldControl::OwnerMark, r.field, Kind::Image);
        place(o, r.owner);
        o.framed = true;
        o.stretch = true;
    }
    for (int k = 1; k <= 6; ++k) {
        Control& d = form.add(storeNames(Store::DieFace).name, k, Kind::Image, &root);
        d.move(6960 + 120 * (k - 1), 1680, 360, 360);
        d.setPicture({Store::DieFace, k});
        d.setVisible(false);
    }
    for (const layout::FieldControls& r : layout::kFieldControls) {
        // A country's click area is its flag, framed; the others are bare pictures.
        Control& c = add(FieldControl::Area, r.field, Kind::Image);
        place(c, r.area);
        c.framed = board::isCountry(r.field);
    }
    for (int t = 0; t < 4; ++t) {
        Control& tok = form.add("Igracx", t, token::kKind, &root);
        tok.move(0, 12000, 270, 270);
        loadKeys(tok, PropertyBag().set("Picture", Picture{Store::Token, t + 1}));
    }

    for (const Row& r : kRows) {
        Control* parent = r.parent == F ? &root : &form.get(r.parent, r.parentIndex);
        for (int i = r.index.first; i <= r.index.last; ++i)
            apply(form.add(std::string(r.name), i, r.kind, parent), r);
    }
    // The name boxes hold the English names until the language switch writes them.
    for (int n = 1; n <= 4; ++n)
        form.get("Ime_ID", n).setText(lang::defaultPlayerName(0, n));

    // Pictures of the stores and the title strip. Index 0 of the building strips stays empty.
    auto fill = [&](Store s, int first, int last) {
        for (int i = first; i <= last; ++i)
            form.get(storeNames(s).name, i).setPicture({s, i});
    };
    fill(Store::OwnerMark, 0, 4);
    fill(Store::MortgageMark, 0, 1);
    fill(Store::RowBuildings, 1, 5);
    fill(Store::ColumnBuildings, 1, 5);
    fill(Store::BoardArt, 0, layout::kArtStores - 1);
    for (int piece = TitleLeft; piece <= TitleClose; ++piece)
        form.get(titlePieceName(piece)).setPicture({Store::Title, piece});
    for (int i = 0; i <= 1; ++i) {
        Font f;
        f.points = 9.75;
        f.bold = true;
        form.get("Heading", i).setFont(f);
    }

    // The player panels, saved with only their colour and font: until the game writes
    // them they show the panel's own defaults.
    for (int p = 1; p <= 4; ++p) {
        Control& panel = form.add("Picture1", p, player_panel::kKind, &root);
        panel.move(p % 2 ? 4450 : 6420, p <= 2 ? 1875 : 2970, 1680, 1005);
        loadKeys(panel, PropertyBag().set("BackColor", kPlayerColours[p]).set("Font", Font{}));
    }
    form.add("Timer1", -1, Kind::Timer, &root).setEnabled(false);
    for (const layout::FieldControls& r : layout::kFieldControls) {
        if (r.strip.width == 0) continue; // no country
        Control& s = add(FieldControl::BuildingStrip, r.field, Kind::PictureBox);
        place(s, r.strip);
        s.setBackColor(kWhite);
    }
}

} // namespace vz
