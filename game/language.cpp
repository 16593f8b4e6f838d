// language.cpp: the language list, the stored choice and the switch of every fixed text.
#include "game/vendaria.h"

#include "lang/text_util.h"
#include "lang/texts.h"

namespace vz {

int Vendaria::LanguageIndex() const { return form.find("Combo1") ? const_cast<Form&>(form).get("Combo1").listIndex() : 0; }

std::string Vendaria::UserLanguageName() { return pf.locale->userLanguageName(); }

void Vendaria::InitialLanguageChoice() {
    Control& list = C("Combo1");
    list.clearItems();
    list.addItem("English");
    list.addItem("Hrvatski");
    int choice = -1;
    if (auto stored = pf.settings->read("Settings", "LangM")) {
        // The game writes only "0" and "1"; anything else that stands there (a hand-edited
        // or damaged file) means English.
        std::string v = lang::trimBlanks(*stored);
        choice = v == "1" ? 1 : 0;
    }
    if (choice == -1) choice = UserLanguageName() == "Croatian" ? 1 : 0;
    list.setListIndex(choice); // a change after the clear: runs the language switch
}

void Vendaria::ApplyLanguage() {
    int li = LanguageIndex();
    pf.settings->write("Settings", "LangM", std::to_string(li < 0 ? 0 : li));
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

void Vendaria::LanguageSwitch() {
    ApplyLanguage();
    PaintBoard();
    int li = LanguageIndex();
    C("Baci_kocke").setCaption(lang::text(lang::Txt::CapBaciKocke, li));
    C("Slijedeci").setCaption(lang::text(lang::Txt::CapSlijedeci, li));
    C("Label2", 2).setCaption(" Hotel");
    for (int f = 1; f <= kFields; ++f) {
        const std::string& name = lang::fieldName(f, li);
        if (!name.empty()) SetFieldName(f, name);
    }
    for (int f = 2; f <= kFields; ++f) {
        if (Control* z = form.find("Zastava", f)) z->setToolTip(FieldName[f]);
        if (Control* n = form.find("Nezastava", f)) n->setToolTip(FieldName[f]);
    }
}

} // namespace vz
