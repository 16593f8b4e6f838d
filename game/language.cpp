// language.cpp: the language list, the stored choice and the switch of every fixed text and
// of the field names.
#include "game/vendaria.h"

#include <charconv>
#include <optional>
#include <utility>

#include "lang/locale.h"
#include "lang/text_util.h"
#include "lang/texts.h"
#include "window/control_table.h"

namespace vz {

int Vendaria::LanguageIndex() const {
    // A list with nothing selected reads as English.
    const int selected = ui.languageList.listIndex();
    return selected >= 0 ? selected : 0;
}

std::string Vendaria::UserLanguageName() {
    return lang::UserLanguageName(*pf.locale);
}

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
    Control& list = ui.languageList;
    list.clearItems();
    list.addItem(lang::text(lang::Txt::LangEnglish, 0));
    list.addItem(lang::text(lang::Txt::LangCroatian, 0));
    std::optional<int> choice = StoredLanguage(*pf.settings);
    if (!choice) choice = UserLanguageName() == "Croatian" ? 1 : 0;
    list.setListIndex(*choice); // a change after the clear: runs the language switch
}

void Vendaria::ApplyLanguage() {
    int li = LanguageIndex();
    pf.settings->write("Settings", "LangM", std::to_string(li)); // a failed save changes nothing here
    if (NameEditState != 2 && !pf.window->shown())
        for (int n = 1; n <= 4; ++n)
            ui.nameBox(n).setText(lang::defaultPlayerName(li, n));
    writeWindowTexts(form, li);
}

void Vendaria::SetFieldName(int f, const std::string& name) {
    if (f < 1 || f > kFields) return;
    FieldName[f] = lang::padTo12(name);
}

void Vendaria::LanguageSwitch() {
    ApplyLanguage();
    PaintBoard();
    int li = LanguageIndex();
    for (int f = 1; f <= kFields; ++f) {
        const std::string& name = lang::fieldName(f, li);
        if (!name.empty()) SetFieldName(f, name);
    }
    // The tooltip is the whole 12-character cell, trailing blanks and all.
    for (int f = 2; f <= kFields; ++f)
        if (Control* area = ui.fieldArea(f)) area->setToolTip(FieldName[f]);
    // The menu and the information panels may still hold a field name from before the
    // switch (hidden since the last reset). They follow too, so that no control keeps a
    // name of the other language; the chosen field stays the same field.
    const std::pair<Control*, int> named[] = {
        {&ui.chosenField, ChosenField},
        {&ui.countryName, CountryPanelField},
        {&ui.transportName, TransportPanelField},
        {&ui.utilityName, UtilityPanelField},
    };
    for (const auto& [control, f] : named)
        if (f != 0) control->setCaption(" " + FieldName[f]);
}

} // namespace vz
