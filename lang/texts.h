// texts.h: every text the game shows, in English and in Croatian. The texts are data: each is
// picked by the language index at the moment it is shown (0 English, any other value Croatian),
// so a message written during play always follows the language chosen on the setup panel.
// All texts are UTF-8; blanks at the ends are part of the text (messages begin with one blank).
#pragma once

#include <string>

namespace vz::lang {

// One id per fixed pair of texts, named after the control that shows it or the situation that
// raises it. Captions of a control array element carry the index after an underscore
// (CapLabel2_3 is the caption of Label2(3)).
enum class Txt {
    // Messages of the turn engine in the message bar
    RollTheDices,   // first message of a game, invites the first roll
    PayDebts,       // roll or hand-over refused while anybody owes money
    ThreeDoubles,   // third doubles of a turn: to the jail
    GoBonusWalk,    // a forward walk heads from the start field to field 2
    GoBonusLanding, // the start-field bonus paid when the walk ends
    Policeman,      // the go-to-jail field
    PropertyTax,    // field 5
    LuxuryTax,      // field 39

    // Setup panel
    CapOdabir2, // player count options
    CapOdabir3,
    CapOdabir4,
    CapPravila, // rules check box

    // The four main buttons
    CapNewGame,
    CapHelp,
    CapBaciKocke,
    CapSlijedeci,

    // Tooltips of the player panels
    TipMenu,    // the panel's picture
    TipCapital, // the capital
    TipJail,    // the jail counter

    // Business panel (player's menu)
    CapLabel10, // cash
    CapLabel12, // debt
    CapFrame5,  // choice of the business
    CapLabel13, // heading of the property businesses
    CapPosaoOp1,
    CapPosaoOp2,
    CapPosaoOp3,
    CapPosaoOp4,
    CapPosaoOp5,
    CapPosaoOp6,
    Unmortgage, // option 1 when the chosen field is the menu player's mortgaged field

    // Information panel of a country field
    CapFrame2, // costs
    CapLabel2_0,
    CapLabel2_1,
    CapLabel2_2, // " Hotel" in both languages
    CapFrame3,   // rents
    CapLabel3,
    CapLabel4,
    CapLabel5,
    CapLabel6,
    CapLabel7,
    CapLabel8,
    CapLabel9,

    // Information panel of a transport field
    CapLabel2_3, // price caption
    CapFrame4,   // rents
    CapLabel2_5,
    CapLabel2_6,
    CapLabel2_7,
    CapLabel2_8,
    CapLabel2_9,

    // Information panel of a utility field
    Label11Rule, // the utility rent rule

    // Texts that no language changes: the same in both columns
    TitleBy, // the title, followed by the author's name (windowTitle)
    Author,
    HomePageLink, // Label1 on the setup panel
    Ok,           // zatvok, Prihvati_p, Pocetak
    LangEnglish,  // Combo1 item 0
    LangHrvatski, // Combo1 item 1
    CapLabel2_4,  // transport price
    CapLabel2_10, // transport rents for 1..4 facilities
    CapLabel2_12,
    CapLabel2_13,
    CapLabel2_14,
    CapLabel2_15,   // utility price
    PanelPlayer,    // start of a player's panel name when the name box was left empty
    JailMarkPrefix, // the jail counter on a player panel: this, then the digits

    Count // not a text: the number of ids above
};

// The fixed text of id in the language; an id outside the enum gives an empty text.
const std::string& text(Txt id, int languageIndex);

// A card's text. deck is 'A' (fields 8, 23, 37) or 'B' (fields 3, 18, 34), card 1..14;
// anything else gives an empty text.
const std::string& cardText(char deck, int card, int languageIndex);

// The plain name (no padding) of an ownable field 1..40; empty for the twelve fields that cannot
// be owned and for numbers outside 1..40.
const std::string& fieldName(int field, int languageIndex);

// Composed messages. Amounts and counts are written as number texts; a name is used with the
// blanks at both ends dropped, as the panel name begins with a blank.
std::string countryRent(int languageIndex, long long amount, const std::string& ownerName);
std::string transportRent(int languageIndex, const std::string& ownerName, long long amount, int count);
std::string utilityRent(int languageIndex, long long amount, const std::string& ownerName);
std::string mustLeaveJail(int languageIndex, const std::string& playerName);

// The window's title and the title strip's text: "Vendaria ZUR v5.26  by " and the author.
std::string windowTitle();

// The name box default at start-up: "Player 1" or "Igrač 1".
std::string defaultPlayerName(int languageIndex, int n);

// The panel name of a player whose name box was left empty: " Player 1", in both languages.
std::string panelDefaultName(int n);

// The help panel's text: four paragraphs separated by CR LF.
const std::string& helpText(int languageIndex);

} // namespace vz::lang
