// language.cpp: the language list, the stored choice and the switch of every fixed text.
#include "game/vendaria.h"

#include <charconv>
#include <optional>

#include "lang/locale.h"
#include "lang/text_util.h"
#include "lang/texts.h"

namespace vz {

int Vendaria::LanguageIndex() const {
    const Control* list = form.find("Combo1");
    // A list with nothing selected reads as English, like a list that cannot be read.
    return list && list->listIndex() >= 0 ? list->listIndex() : 0;
}

std::string Vendaria::UserLanguageName() { return lang::UserLanguageName(*pf.locale); }

namespace {

// The stored "LangM" read as a whole number: blanks around it and a sign in front allowed,
// nothing when it is no number at all (or too large for one).
std::optional<int> StoredNumber(const std::string& stored) {
    const std::string v = lang::trimBlanks(stored);
    const char* first = v.data();
    const char* last = v.data() + v.size();
    const bool negative = first != last && *first == '-';
    if (first != last && (*first == '+' || *first == '-')) ++first;
    if (first == last || *first < '0' || *first > '9') return std::nullopt; // "+-1" is no number
    int n = 0;
    auto [end, err] = std::from_chars(first, last, n);
    if (err != std::errc() || end != last) return std::nullopt;
    return negative ? -n : n;
}

// The stored "LangM" as the choice of the list, or nothing when the user's locale decides:
// an absent key, or a -1, which stands for the same. The game writes only "0" and "1"; any
// other number, text that is no number (a hand-edited or damaged store) and a store that
// cannot be read mean English.
std::optional<int> StoredLanguage(Settings& settings) {
    if (!settings.readable()) return 0;
    std::optional<std::string> stored = settings.read("Settings", "LangM");
    if (!stored) return std::nullopt;
    const std::optional<int> n = StoredNumber(*stored);
    if (n == -1) return std::nullopt;
    return n == 1 ? 1 : 0;
}

} // namespace

void Vendaria::InitialLanguageChoice() {
    Control& list = C("Combo1");
    list.clearItems();
    list.addItem(lang::text(lang::Txt::LangEnglish, 0));
    list.addItem(lang::text(lang::Txt::LangHrvatski, 0));
    std::optional<int> choice = StoredLanguage(*pf.settings);
    if (!choice) choice = UserLanguageName() == "Croatian" ? 1 : 0;
    list.setListIndex(*choice); // a change after the clear: runs the language switch
}

void Vendaria::ApplyLanguage() {
    int li = LanguageIndex();
    pf.settings->write("Settings", "LangM", std::to_string(li)); // a failed save changes nothing here
    if (NameEditState != 2 && !pf.window->shown())
        for (int n = 1; n <= 4; ++n) C("Ime_ID", n).setText(lang::defaultPlayerName(li, n));
    for (int p = 1; p <= 4; ++p) {
        Control& panel = C("Picture1", p);
        panel.setT1(lang::text(lang::Txt::TipMenu, li));
        panel.setT2(lang::text(lang::Txt::TipCapital, li));
        panel.setT3(lang::text(lang::Txt::TipJail, li));
    }
    C("novaigra").setCaption(lang::text(lang::Txt::CapNewGame, li));
    C("pomocic").setCaption(lang::text(lang::Txt::CapHelp, li));
    Message(lang::text(lang::Txt::RollTheDices, li));
}

namespace {

// The fixed captions that follow the language, control by control.
struct Caption {
    const char* control;
    int index;
    lang::Txt text;
};

constexpr Caption kCaptions[] = {
    {"Odabir", 2, lang::Txt::CapOdabir2},
    {"Odabir", 3, lang::Txt::CapOdabir3},
    {"Odabir", 4, lang::Txt::CapOdabir4},
    {"pravila", -1, lang::Txt::CapPravila},
    {"Baci_kocke", -1, lang::Txt::CapBaciKocke},
    {"Slijedeci", -1, lang::Txt::CapSlijedeci},
    {"Label10", -1, lang::Txt::CapLabel10},
    {"Label12", -1, lang::Txt::CapLabel12},
    {"Frame5", -1, lang::Txt::CapFrame5},
    {"Label13", -1, lang::Txt::CapLabel13},
    {"Posao_op", 1, lang::Txt::CapPosaoOp1},
    {"Posao_op", 2, lang::Txt::CapPosaoOp2},
    {"Posao_op", 3, lang::Txt::CapPosaoOp3},
    {"Posao_op", 4, lang::Txt::CapPosaoOp4},
    {"Posao_op", 5, lang::Txt::CapPosaoOp5},
    {"Posao_op", 6, lang::Txt::CapPosaoOp6},
    {"Label11", -1, lang::Txt::Label11Rule},
    {"Label2", 3, lang::Txt::CapLabel2_3},
    {"Frame4", -1, lang::Txt::CapFrame4},
    {"Label2", 5, lang::Txt::CapLabel2_5},
    {"Label2", 6, lang::Txt::CapLabel2_6},
    {"Label2", 7, lang::Txt::CapLabel2_7},
    {"Label2", 8, lang::Txt::CapLabel2_8},
    {"Label2", 9, lang::Txt::CapLabel2_9},
    {"Frame3", -1, lang::Txt::CapFrame3},
    {"Label3", -1, lang::Txt::CapLabel3},
    {"Label4", -1, lang::Txt::CapLabel4},
    {"Label5", -1, lang::Txt::CapLabel5},
    {"Label6", -1, lang::Txt::CapLabel6},
    {"Label7", -1, lang::Txt::CapLabel7},
    {"Label8", -1, lang::Txt::CapLabel8},
    {"Label9", -1, lang::Txt::CapLabel9},
    {"Frame2", -1, lang::Txt::CapFrame2},
    {"Label2", 0, lang::Txt::CapLabel2_0},
    {"Label2", 1, lang::Txt::CapLabel2_1},
};

// The field whose name in either language, blanks trimmed, is the caption; 0 if none.
int FieldNamedInEitherLanguage(const std::string& caption) {
    const std::string wanted = lang::trimBlanks(caption);
    if (wanted.empty()) return 0;
    for (int f = 1; f <= kFields; ++f)
        for (int li : {0, 1})
            if (lang::fieldName(f, li) == wanted) return f;
    return 0;
}

} // namespace

void Vendaria::LanguageSwitch() {
    ApplyLanguage();
    PaintBoard();
    int li = LanguageIndex();
    for (const Caption& c : kCaptions) C(c.control, c.index).setCaption(lang::text(c.text, li));
    C("Label14").setCaption(lang::helpText(li));
    C("Label2", 2).setCaption(lang::text(lang::Txt::CapLabel2_2, li));
    for (int f = 1; f <= kFields; ++f) {
        const std::string& name = lang::fieldName(f, li);
        if (!name.empty()) SetFieldName(f, name);
    }
    // The tooltip is the whole 12-character cell, trailing blanks and all.
    for (int f = 2; f <= kFields; ++f) {
        if (Control* z = form.find("Zastava", f)) z->setToolTip(FieldName[f]);
        if (Control* n = form.find("Nezastava", f)) n->setToolTip(FieldName[f]);
    }
    // The menu and the information panels may still hold a field name from before the
    // switch (hidden since the last reset). They follow too, so that no control keeps a
    // name of the other language; the chosen field stays the same field.
    for (const char* label : {"Odabir_terena", "Grad_ID", "Sredstvo_SR", "Naziv_VS"}) {
        Control& c = C(label);
        if (int f = FieldNamedInEitherLanguage(c.caption())) c.setCaption(" " + FieldName[f]);
    }
}

} // namespace vz
