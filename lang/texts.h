// texts.h: every text the game shows, in English and in Croatian. The texts are data: each is
// picked by the language index at the moment it is shown (0 English, any other value Croatian),
// so a message written during play always follows the language chosen on the setup panel.
// All texts are UTF-8; blanks at the ends are part of the text (messages begin with one blank).
#pragma once

#include <string>

namespace vz::lang {

// One id per fixed pair of texts, named after what it says or the situation that raises it.
// A caption's id begins with Cap. The control table (window/control_table.cpp) names the
// control that shows each text of the window.
enum class Txt {
    // Messages of the turn engine in the message bar
    PayDebts,       // roll or hand-over refused while anybody owes money
    ThreeDoubles,   // third doubles of a turn: to the jail
    GoBonusWalk,    // a forward walk heads from the start field to field 2
    GoBonusLanding, // the start-field bonus paid when the walk ends
    Policeman,      // the go-to-jail field
    PropertyTax,    // field 5
    LuxuryTax,      // field 39

    // The window's texts that follow the language, in the order a switch of the language
    // writes them: the player panels' tooltips,
    TipMenu,    // the panel's picture
    TipCapital, // the capital
    TipJail,    // the jail counter

    // the new-game and help buttons and the message bar's first message,
    CapNewGame,
    CapHelp,
    RollTheDices, // first message of a game, invites the first roll

    // the setup panel,
    CapTwoPlayers, // the player count options
    CapThreePlayers,
    CapFourPlayers,
    CapClassicRules, // the rules check box

    // the roll and next buttons,
    CapRoll,
    CapNext,

    // the business panel (the player's menu),
    CapCash,
    CapDebt,
    CapChooseBusiness, // the frame around the options
    CapOnTheProperty,  // heading of the businesses on the chosen field
    CapBuy,            // the options, one for each business
    CapBuild,
    CapSellBuilding,
    CapMortgage,
    CapBankrupt,
    CapLeaveJail,

    // the information panel of a utility field,
    CapUtilityRule, // the utility rent rule

    // of a transport field,
    CapFacility,          // the price's caption
    CapTransportRents,    // the frame around the rents
    CapRentsByFacilities, // "Depend on the facilities:"
    CapForOne,            // the rent's caption for 1..4 facilities
    CapForTwo,
    CapForThree,
    CapForFour,

    // of a country field,
    CapCountryRents, // the frame around the rents
    CapPropertyRent,
    CapGroupRent,
    CapRentOneHouse,
    CapRentTwoHouses,
    CapRentThreeHouses,
    CapRentFourHouses,
    CapHotelRent,
    CapCountryCosts, // the frame around the costs
    CapPropertyCost,
    CapHouseCost,
    CapHotelCost, // " Hotel" in both languages

    // and the help panel's text: four paragraphs separated by CR LF.
    HelpText,

    // The buy option of the player's menu when the chosen field is the menu player's mortgaged
    // field
    CapUnmortgage,

    // The web page around the window, once its close button has ended the game
    PageGameEnded, // what the page says
    PagePlayAgain, // its button that starts the game again

    // What a screen reader is told of the window beyond its captions (ui/accessible.h): names
    // of controls that show no text of their own,
    NameMinimise, // the title strip's two buttons
    NameClose,
    NameSetup,       // the setup panel
    NamePlayerCount, // the frame of the player-count options
    NamePlayerBox,   // a name box, followed by the player's number
    NameSetupToken,  // the token beside a name box, followed by the player's number
    NameLanguage,    // the language list
    NameMessages,    // the message bar
    NameAgreedPrice, // the amount box of the player's menu
    NameFieldInfo,   // an owner mark and an information panel, followed by the field's name

    // the names the board's labels give the fields that cannot be owned,
    FieldGo,
    FieldPossible, // the card fields of deck B
    FieldPropertyTax,
    FieldLuck, // the card fields of deck A
    FieldJail,
    FieldParking,
    FieldGoToJail,
    FieldLuxuryTax,

    // and the words of a field's, a player's and a token's state, each followed by its value.
    TellPrice,
    TellTax,
    TellOwner,
    TellMortgaged, // alone
    TellJailTurns, // the jail turns left, on a player panel

    // Texts that no language changes: the same in both columns
    TitleBy, // the title, followed by the author's name (windowTitle)
    Author,
    HomePageLink,   // the link on the setup panel
    Ok,             // the three OK buttons
    LangEnglish,    // the language list's first item
    LangCroatian,   // its second item, "Hrvatski"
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

// The name the board's label gives a field that cannot be owned (the start, the jail, a card
// field, a tax, ...); empty for the ownable fields and for numbers outside 1..40.
const std::string& fieldLabel(int field, int languageIndex);

// Composed messages. Amounts and counts are written as number texts; a name is used with the
// blanks at both ends dropped, as the panel name begins with a blank.
std::string countryRent(int languageIndex, long long amount, const std::string& ownerName);
std::string transportRent(int languageIndex, const std::string& ownerName, long long amount, int count);
std::string utilityRent(int languageIndex, long long amount, const std::string& ownerName);
std::string mustLeaveJail(int languageIndex, const std::string& playerName);

// What a screen reader is told as it happens: whose turn it is, the dice just thrown (faces 1..6)
// and where a player's token stopped. A name is used with its blanks dropped.
std::string turnOf(int languageIndex, const std::string& playerName);
std::string diceThrown(int languageIndex, int first, int second);
std::string standsOn(int languageIndex, const std::string& playerName, const std::string& fieldName);

// The window's title and the title strip's text: "Vendaria ZUR v", the version, "  by " and the
// author.
std::string windowTitle();

// The name box default at start-up: "Player 1" or "Igrač 1".
std::string defaultPlayerName(int languageIndex, int n);

// The panel name of a player whose name box was left empty: " Player 1", in both languages.
std::string panelDefaultName(int n);

// The help panel's text: four paragraphs separated by CR LF.
const std::string& helpText(int languageIndex);

} // namespace vz::lang
