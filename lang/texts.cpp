// texts.cpp: the text tables of both languages and the messages composed from them.
// The tables are plain literals; each is turned into std::string objects once, on first use,
// so asking for a fixed text never allocates.
#include "lang/texts.h"

#include "board/board_data.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "lang/text_util.h"
#include "lang/version.h"

namespace vz::lang {

namespace {

// The column numbers of every [English, Croatian] pair in this file: English first, Croatian
// second.
constexpr int kEnglish = 0;
constexpr int kCroatian = 1;

// Maps any language index to a column. 0 gives English, and every other value gives Croatian (1,
// but also -1 or 7), so a stray index still reads one of the two entries and never runs past a
// pair. For example, column(2) returns 1.
int column(int languageIndex) {
    return languageIndex == 0 ? kEnglish : kCroatian;
}

// One line of the fixed-text table. id must equal the row's position, and en and hr are the two
// literals that fixedTexts turns into std::string. Every row shown gives both literals, including
// rows whose two texts are the same.
struct Row {
    Txt id;
    const char* en;
    const char* hr;
};

// Each row names its id, so a row out of place is a compile error (see below), not a wrong caption.
constexpr Row kRows[] = {
    // Messages of the turn engine
    {Txt::PayDebts, " Pay debts!", " Prethodno netko od igrača mora vratiti dug!"},
    {Txt::ThreeDoubles, " To the jail! A player threw 3 times the same dices!",
     " U zatvor! Igrač je 3 puta za redom bacio duple kocke!"},
    {Txt::GoBonusWalk, " You've got 200 for the going through the 'Go' from the bank.",
     " Za prolazak kroz 'Naprijed' dobivate 200 od banke."},
    {Txt::GoBonusLanding, " You've passed through the 'Go' and have got 200 from the bank.",
     " Za prolazak kroz 'Naprijed' dobivate 200 od banke."},
    {Txt::Policeman, " A policeman put a player in a jail.", " Igrača je policajac poslao u zatvor."},
    {Txt::PropertyTax, " Pay 200 for the property tax.", " Plaćate porez na imovinu u iznosu 200."},
    {Txt::LuxuryTax, " Pay 100 for a luxury tax.", " Plaćate porez na luksuz u iznosu 100."},

    // The window's texts that follow the language, in the order a switch writes them: the player
    // panels' tooltips, the new-game and help buttons, the first message
    {Txt::TipMenu, "Player's menu", "Igračev meni"},
    {Txt::TipCapital, "Total capital", "Ukupni kapital"},
    {Txt::TipJail, "In jail", "U zatvoru"},
    {Txt::CapNewGame, "New Game", "Nova igra"},
    {Txt::CapHelp, "Help", "Pomoć"},
    {Txt::RollTheDices, " Roll the dices to start a game!", " Bacite kockice za početak igranja!"},

    // The setup panel, the roll and next buttons
    {Txt::CapTwoPlayers, "2 players", "2 igrača"},
    {Txt::CapThreePlayers, "3 players", "3 igrača"},
    {Txt::CapFourPlayers, "4 players", "4 igrača"},
    {Txt::CapClassicRules, "Classic rules", "Klasična pravila"},
    {Txt::CapRoll, "Roll the dices", "Baci kockice"},
    {Txt::CapNext, "Next", "Dalje"},

    // The business panel
    {Txt::CapCash, " Cash", " Gotovina"},
    {Txt::CapDebt, " Debt", " Dug"},
    {Txt::CapChooseBusiness, "Choose the business:", "Izaberite posao:"},
    {Txt::CapOnTheProperty, "On the property", "Na terenu"},
    {Txt::CapBuy, "Buy property", "Kupi teren"},
    {Txt::CapBuild, "Buy a building from the bank", "Kupnja objekta od banke"},
    {Txt::CapSellBuilding, "Sell a building to the bank", "Prodaja objekta banci"},
    {Txt::CapMortgage, "Mortgage", "Hipoteka"},
    {Txt::CapBankrupt, "Bankrupt", "Bankrot"},
    {Txt::CapLeaveJail, "Exit from the jail", "Izlazak iz zatvora"},

    // The information panels of a utility, a transport field and a country
    {Txt::CapUtilityRule, "Rent for a current or water 20, for both 100!",
     "Renta za struju ili vodu 20, a za oboje 100!"},

    {Txt::CapFacility, " Facility", " Sredstvo"},
    {Txt::CapTransportRents, "Rents", "Rente"},
    {Txt::CapRentsByFacilities, "Depend on the facilities:", "Ovise o broju sredstava:"},
    {Txt::CapForOne, " for 1", " za 1"},
    {Txt::CapForTwo, " for 2", " za 2"},
    {Txt::CapForThree, " for 3", " za 3"},
    {Txt::CapForFour, " for 4", " za 4"},

    {Txt::CapCountryRents, "Rents in a country:", "Rente u državi:"},
    {Txt::CapPropertyRent, " Property", " Teren"},
    {Txt::CapGroupRent, " Group", " Grupa"},
    {Txt::CapRentOneHouse, " 1 house", " 1 kuća"},
    {Txt::CapRentTwoHouses, " 2 houses", " 2 kuće"},
    {Txt::CapRentThreeHouses, " 3 houses", " 3 kuće"},
    {Txt::CapRentFourHouses, " 4 houses", " 4 kuće"},
    {Txt::CapHotelRent, " Hotel", " Hotel"},
    {Txt::CapCountryCosts, "Cost in a country:", "Kupnja u državi:"},
    {Txt::CapPropertyCost, " Property", " Teren"},
    {Txt::CapHouseCost, " House", " Kuća"},
    {Txt::CapHotelCost, " Hotel", " Hotel"},

    // The help: four paragraphs separated by CR LF; the third runs on over both its parts.
    {Txt::HelpText,
     "   Vendaria ZUR is a freeware dice game on a board designed for at least 1024x768 resolution. "
     "Assumption is that you know the classic Vendaria rules. The aim is to collect lots of money and "
     "estates and bringing other players to bankruptcy. You can choose between English or Croatian language."
     "\r\n"
     "   Play Vendaria ZUR with its own or classic rules. In classic Vendaria you must own all the "
     "properties in a color to buy buildings (houses and hotels). Vendaria ZUR rules are more dynamic and "
     "flexible, and the difference is that all the properties in a color must be owned by any of players to "
     "buy buildings. You can also sell, trade, mortgage and unmortgage, and you'll collect rent from anyone "
     "that lands on your property."
     "\r\n"
     "   All the jobs you can do from the player's menu, which you can open by clicking on player's icon. "
     "For example, if you are stopped in USA, open the player's menu, then click on American flag and choose "
     "to buy property."
     " If you want to buy other player's property, open your menu, than click on country's flag in which you "
     "want to buy property and input property value in a textbox. Two players can exchange two properties by "
     "buying for 0 money."
     "\r\n"
     "You can't play Vendaria ZUR against the computer or over the network.",
     "   Vendaria ZUR je besplatna igra s kockicama na ploči dizajnirana za rezoluciju 1024x768 ili veću. "
     "Pretpostavka je da znate pravila klasičnog Vendaria. Cilj je skupiti što više novaca i nekretnina i "
     "dovesti druge igrače do bankrota. Možete izabrati između engleskog ili hrvatskog jezika."
     "\r\n"
     "   Igrajte Vendaria ZUR sa njegovim vlastitim ili klasičnim pravilima. U klasičnom Vendaria morate "
     "posjedovati sve terene iste boje da gradite objekte (kuće ili hotele). Pravila Vendaria ZUR su "
     "dinamičnija i fleksibilnija, i razlika je u tome što svi tereni iste boje moraju biti kupljeni od bilo "
     "kojih igrača da gradite objekte. Također možete prodavati, trgovati, stavljati i skidati hipoteku, te "
     "uzimati rentu od bilo koga tko se nađe na Vašem terenu."
     "\r\n"
     "   Sve poslove možete obaviti iz igračevog menija, kojeg otvarate klikom na igračevu ikonicu. Na "
     "primjer, ako se zaustavite u SAD-u, otvorite svoj meni, zatim klikinite na američku zastavu i "
     "izaberite kupnju terena."
     " Ako želite kupiti teren drugog igrača otvorite svoj meni, te zatim klikinite na zastavu države u "
     "kojoj želite kupiti teren i dogovorenu cijenu upišite u bijelu kućicu. Dva igrača mogu međusobno "
     "zamijeniti terene kupnjom za 0 novaca."
     "\r\n"
     "Ne možete igrati Vendaria ZUR protiv računala ili preko mreže."},

    // The buy option on the menu player's own mortgaged field
    {Txt::CapUnmortgage, "Unmortgage", "Skini hipoteku"},

    // The web page around the window, once its close button has ended the game
    {Txt::PageGameEnded, "The game has ended.", "Igra je završena."},
    {Txt::PagePlayAgain, "Play again", "Igraj ponovo"},

    // What a screen reader is told: names of controls without a text of their own
    {Txt::NameMinimise, "Minimise", "Smanji"},
    {Txt::NameClose, "Close", "Zatvori"},
    {Txt::NameSetup, "Game setup", "Postavke igre"},
    {Txt::NamePlayerCount, "Number of players", "Broj igrača"},
    {Txt::NamePlayerBox, "Name of player ", "Ime igrača "},
    {Txt::NameSetupToken, "Token of player ", "Figura igrača "},
    {Txt::NameLanguage, "Language", "Jezik"},
    {Txt::NameMessages, "Messages", "Poruke"},
    {Txt::NameAgreedPrice, "Agreed price", "Dogovorena cijena"},
    {Txt::NameFieldInfo, "Information on ", "Podaci o polju "},
    // the board's labels of the fields that cannot be owned
    {Txt::FieldGo, "Go", "Naprijed"},
    {Txt::FieldPossible, "Possible", "Moguće"},
    {Txt::FieldPropertyTax, "Property tax", "Porez na imovinu"},
    {Txt::FieldLuck, "Luck", "Sreća"},
    {Txt::FieldJail, "Jail", "Zatvor"},
    {Txt::FieldParking, "Parking", "Parking"},
    {Txt::FieldGoToJail, "Go to jail", "U zatvor"},
    {Txt::FieldLuxuryTax, "Luxury tax", "Porez na luksuz"},
    // the words of a state
    {Txt::TellPrice, "Price ", "Cijena "},
    {Txt::TellTax, "Tax ", "Porez "},
    {Txt::TellOwner, "Owner ", "Vlasnik "},
    {Txt::TellMortgaged, "Mortgaged", "Pod hipotekom"},
    {Txt::TellJailTurns, "turns left: ", "preostalo krugova: "},

    // Texts that no language changes
    {Txt::TitleBy, "Vendaria ZUR v" VZ_VERSION "  by ", "Vendaria ZUR v" VZ_VERSION "  by "},
    {Txt::Author, "the Vendaria ZUR team", "the Vendaria ZUR team"},
    {Txt::HomePageLink, "Vendaria ZUR HomePage", "Vendaria ZUR HomePage"},
    {Txt::Ok, "OK", "OK"},
    {Txt::LangEnglish, "English", "English"},
    {Txt::LangCroatian, "Hrvatski", "Hrvatski"},
    {Txt::PanelPlayer, " Player", " Player"},
    {Txt::JailMarkPrefix, "# ", "# "},
};

// The number of Txt ids, taken from the enumerator Txt::Count. The row table, fixedTexts and the
// range check in text() all size themselves by it.
constexpr std::size_t kTxtCount = static_cast<std::size_t>(Txt::Count);

// Run by the compiler. It fails if the table has more or fewer rows than the enum has ids, or if
// row i carries an id whose value is not i. Swapping the TipCapital and TipJail rows, for example,
// puts TipJail's value at TipCapital's index, and the build stops.
constexpr bool rowsInEnumOrder() {
    if (std::size(kRows) != kTxtCount) return false;
    for (std::size_t i = 0; i < std::size(kRows); ++i)
        if (static_cast<std::size_t>(kRows[i].id) != i) return false;
    return true;
}
// Because of this check, text() can index fixedTexts by the id's value without searching, and a
// caption can never come from a neighbouring row.
static_assert(rowsInEnumOrder(), "every Txt needs exactly one row, in the order of the enum");

// The card texts, [deck A, deck B][card 1..14][English, Croatian].
constexpr const char* kCards[2][14][2] = {
    {
        {" Penalty: 15 for a driving without a license.", " Kazna od 15 zbog vožnje bez dozvole."}, // 1
        {" You spent 20 in the discotheque.", " Potrošili ste 20 u diskoteci."},                    // 2
        {" Go three steps backward.", " Trebate učiniti tri koraka unatrag."},                      // 3
        {" You have to pay for a reparation, for each house 25, for each hotel 100.",
         " Plaćate za popravak svake Vaše kuće 25, a za hotel 100."},             // 4
        {" You've won 100 in a lottery.", " Zgoditak na lotu od 100."},           // 5
        {" Profit of 150 from your shares.", " Zarada od Vaših dionica od 150."}, // 6
        {" Go to the airport.", " Idite do zračne luke."},                        // 7
        {" Go to the jail without going through the 'Go'.",
         " Idete u zatvor bez prolaska kroz 'Naprijed'."},                            // 8
        {" Wedding in a family. Costs 150.", " Vjenčanje u obitelji. Troškovi 150."}, // 9
        {" A trip to Germany.", " Putujete u Njemačku."},                             // 10
        {" Go to USA.", " Idete u SAD."},                                             // 11
        {" You've got the license for a free exit from the jail.",
         " Dobili ste dozvolu sa besplatan izlazak iz zatvora."}, // 12
        {" A trip to Denmark.", " Putujete u Dansku."},           // 13
        {" Go to the 'Go'.", " Odlazite do 'Naprijed'."},         // 14
    },
    {
        {" You've got 50 from your bank.", " Dobili ste od banke kamatu od 50 na Vaš tekući račun."}, // 1
        {" You have to pay for the highway, for each house 25, for each hotel 100.",
         " Plaćate poboljšanje puteva, za svaku Vašu kuću 25, a za hotel 100."},             // 2
        {" Pay 50 for your assurance.", " Za Vaše osiguranje plaćate 50."},                  // 3
        {" The bill from the restaurant is 10.", " U restoranu ste napravili račun od 10."}, // 4
        {" You've got the second prize, 10 in the car race.",
         " Dobili ste drugu nagradu u iznosu 10 na natjecanju u automobilizmu."}, // 5
        {" Go back to Haiti.", " Vraćate se u Haiti."},                           // 6
        {" Go to the 'Go'.", " Odlazite do 'Naprijed'."},                         // 7
        {" You've got 100 from a heritage of your cousin.",
         " Dobili ste 100 kao nasljedstvo od daljnjeg rođaka."}, // 8
        {" You've got the license for free exit from the jail.",
         " Dobili ste dozvolu sa besplatan izlazak iz zatvora."}, // 9
        {" Pay 50 for a doctor.", " Plaćate liječniku 50."},      // 10
        {" Go directly to the jail without going through the 'Go'.",
         " Idete u zatvor bez prolaska kroz 'Naprijed'."},                             // 11
        {" You've sold your shares for a 50.", " Prodali ste dionice i zaradili 50."}, // 12
        {" You've lost 30 in a casino.", " U kazinu ste izgubili iznos 30."},          // 13
        {" You've won 100 in a lottery.", " Dobili ste premiju na lutriji od 100."},   // 14
    },
};

// Field names by field number, [English, Croatian]; the fields that cannot be owned have none.
constexpr const char* kFieldNames[kFields + 1][2] = {
    {"", ""},                    // 0 unused
    {"", ""},                    // 1
    {"Haiti", "Haiti"},          // 2
    {"", ""},                    // 3
    {"Brazil", "Brazil"},        // 4
    {"", ""},                    // 5
    {"Highway", "Auto put"},     // 6
    {"Egypt", "Egipat"},         // 7
    {"", ""},                    // 8
    {"Mexico", "Meksiko"},       // 9
    {"Japan", "Japan"},          // 10
    {"", ""},                    // 11
    {"Denmark", "Danska"},       // 12
    {"Current", "Struja"},       // 13
    {"Sweden", "Švedska"},       // 14
    {"India", "Indija"},         // 15
    {"Railway", "Pruga"},        // 16
    {"Israel", "Izrael"},        // 17
    {"", ""},                    // 18
    {"Kenya", "Kenija"},         // 19
    {"Italy", "Italija"},        // 20
    {"", ""},                    // 21
    {"Turkey", "Turska"},        // 22
    {"", ""},                    // 23
    {"China", "Kina"},           // 24
    {"Germany", "Njemačka"},     // 25
    {"Harbour", "Luka"},         // 26
    {"Russia", "Rusija"},        // 27
    {"Spain", "Španjolska"},     // 28
    {"Water", "Voda"},           // 29
    {"France", "Francuska"},     // 30
    {"", ""},                    // 31
    {"UK", "UK"},                // 32
    {"Australia", "Australija"}, // 33
    {"", ""},                    // 34
    {"Canada", "Kanada"},        // 35
    {"Airport", "Zračna luka"},  // 36
    {"", ""},                    // 37
    {"USA", "SAD"},              // 38
    {"", ""},                    // 39
    {"Croatia", "Hrvatska"},     // 40
};

// Run by the compiler for fields 1..kFields in both languages. A name must be non-empty exactly
// when board::isOwnable says the field can be owned. So field 6 (Highway) must be ownable, and
// field 1 with its empty name must not be. Field 0 is not checked.
constexpr bool namesOnTheOwnableFields() {
    for (int f = 1; f <= kFields; ++f)
        for (int li : {0, 1})
            if ((kFieldNames[f][li][0] != '\0') != board::isOwnable(f)) return false;
    return true;
}
// Together with fieldLabel, which returns empty for ownable fields, this gives every field on the
// board either a name or a label, never both and never neither.
static_assert(namesOnTheOwnableFields(),
              "a name in both languages for every field that can be owned, and no other");

// Pieces of the composed messages, [English, Croatian].
constexpr const char* kCountryRent[3][2] = {
    {" Pay a rent of", " Plaćate rentu od"},
    {" to the player ", " igraču "},
    {".", "."},
};
// Four pieces wrapped around the owner, the amount and the count. Owner "Player 2", 50 and 2
// compose to " Player Player 2 has charged 50 for 2 facilities.", because numberText supplies the
// blank before each number.
constexpr const char* kTransportRent[4][2] = {
    {" Player ", " Igrač "},
    {" has charged", " naplaćuje"},
    {" for", " za"},
    {" facilities.", " sredstva."},
};
// Three pieces around the amount and the owner, in the same layout as kCountryRent.
constexpr const char* kUtilityRent[3][2] = {
    {" Pay", " Plaćate"},
    {" for the water and/or electricity to the player ", " vodu i/ili struju igraču "},
    {".", "."},
};
// Two pieces with the player's trimmed name between them.
constexpr const char* kMustLeaveJail[2][2] = {
    {" Player ", " Igrač "},
    {" has to go out from the jail!", " prvo mora izaći iz zatvora!"},
};
// Followed directly by std::to_string, with no extra blank: player 3 becomes "Player 3" or "Igrač
// 3".
constexpr const char* kDefaultName[2] = {"Player ", "Igrač "};
// English puts its piece after the name and Croatian before it. The empty entries fill the unused
// position, so one concatenation serves both languages: "Player 2's turn" against "Na redu je
// Igrač 2".
constexpr const char* kTurnOf[2][2] = {
    {"", "Na redu je "},
    {"'s turn", ""},
};
// Joins two die values with no leading blank, unlike the rent messages.
constexpr const char* kDiceThrown[2][2] = {
    {"Dice ", "Kockice "},
    {" and ", " i "},
};
// Carries its own blanks on both sides, because standsOn adds none.
constexpr const char* kStandsOn[2] = {" stands on ", " stoji na polju "};

using Pair = std::array<std::string, 2>;

// Builds the std::string pairs the first time it is called. Later calls return the same static
// table, so the references that text() hands out stay valid for the rest of the program. C++ also
// runs this initialiser only once if two threads call it at the same time.
const std::array<Pair, kTxtCount>& fixedTexts() {
    static const auto table = [] {
        std::array<Pair, kTxtCount> t;
        for (std::size_t i = 0; i < kTxtCount; ++i)
            t[i] = {kRows[i].en, kRows[i].hr};
        return t;
    }();
    return table;
}

// The shared answer for every request that is out of range. Callers always get a reference that
// lives as long as the program, never a temporary.
const std::string& empty() {
    static const std::string none;
    return none;
}

} // namespace

// An id whose value is Count or above, for example one cast from a stored integer, gives the empty
// text rather than reading past the table.
const std::string& text(Txt id, int languageIndex) {
    const auto i = static_cast<std::size_t>(id);
    if (i >= kTxtCount) return empty();
    return fixedTexts()[i][column(languageIndex)];
}

// The card table is built on first use, like fixedTexts. The deck is the upper-case letter 'A' or
// 'B', and cards are numbered from 1. For example, cardText('B', 6, 0) reads table[1][5][0], which
// is " Go back to Haiti.". A lower-case 'a' or card 0 gives the empty text.
const std::string& cardText(char deck, int card, int languageIndex) {
    static const auto table = [] {
        std::array<std::array<Pair, 14>, 2> t;
        for (int d = 0; d < 2; ++d)
            for (int k = 0; k < 14; ++k)
                t[d][k] = {kCards[d][k][0], kCards[d][k][1]};
        return t;
    }();
    if ((deck != 'A' && deck != 'B') || card < 1 || card > 14) return empty();
    return table[deck == 'A' ? 0 : 1][card - 1][column(languageIndex)];
}

// Indexed directly by field numbers 1..kFields, which are copied from kFieldNames, and built on
// first use. Field 0 or kFields + 1 gives the empty text, and so does every field that cannot be
// owned, because of the compile-time check above.
const std::string& fieldName(int field, int languageIndex) {
    static const auto table = [] {
        PerField<Pair> t;
        for (int f = 1; f <= kFields; ++f)
            t[f] = {kFieldNames[f][0], kFieldNames[f][1]};
        return t;
    }();
    if (field < 1 || field > kFields) return empty();
    return table[field][column(languageIndex)];
}

// The board's label for a field that cannot be owned. An ownable field, or a number off the board,
// gives empty, so callers take the name from fieldName or a tooltip instead. The walk's landing
// announcement falls back on this when the field has no area control.
const std::string& fieldLabel(int field, int languageIndex) {
    if (field < 1 || field > kFields || board::isOwnable(field)) return empty();
    switch (board::kindOf(field)) {
    case board::FieldKind::Start:
        return text(Txt::FieldGo, languageIndex);
    case board::FieldKind::CardA:
        return text(Txt::FieldLuck, languageIndex);
    case board::FieldKind::CardB:
        return text(Txt::FieldPossible, languageIndex);
    case board::FieldKind::Tax:
        // Both tax fields share one kind. The field equal to kPropertyTaxField gets the
        // property-tax label, and any other tax field gets the luxury-tax label.
        return text(field == board::kPropertyTaxField ? Txt::FieldPropertyTax : Txt::FieldLuxuryTax,
                    languageIndex);
    case board::FieldKind::Jail:
        return text(Txt::FieldJail, languageIndex);
    case board::FieldKind::GoToJail:
        return text(Txt::FieldGoToJail, languageIndex);
    // Every kind not listed above ends here and is labelled Parking, including any kind added to
    // the board later without a case of its own.
    default:
        return text(Txt::FieldParking, languageIndex);
    }
}

// The owner's name may arrive padded with blanks, for example from a 12-character cell, so it is
// trimmed. 120 and " Player 2  " compose to " Pay a rent of 120 to the player Player 2.".
std::string countryRent(int languageIndex, long long amount, const std::string& ownerName) {
    const int c = column(languageIndex);
    return kCountryRent[0][c] + numberText(amount) + kCountryRent[1][c] + trimBlanks(ownerName) +
           kCountryRent[2][c];
}

// Unlike the other rent messages, the owner comes before the amount in the parameters. The count
// also goes through numberText, so it gets the same leading blank as the amount.
std::string transportRent(int languageIndex, const std::string& ownerName, long long amount, int count) {
    const int c = column(languageIndex);
    return kTransportRent[0][c] + trimBlanks(ownerName) + kTransportRent[1][c] + numberText(amount) +
           kTransportRent[2][c] + numberText(count) + kTransportRent[3][c];
}

// 20 and "Player 2" compose to " Pay 20 for the water and/or electricity to the player Player 2.".
std::string utilityRent(int languageIndex, long long amount, const std::string& ownerName) {
    const int c = column(languageIndex);
    return kUtilityRent[0][c] + numberText(amount) + kUtilityRent[1][c] + trimBlanks(ownerName) +
           kUtilityRent[2][c];
}

// The name is trimmed. "Player 2" composes to " Player Player 2 has to go out from the jail!".
std::string mustLeaveJail(int languageIndex, const std::string& playerName) {
    const int c = column(languageIndex);
    return kMustLeaveJail[0][c] + trimBlanks(playerName) + kMustLeaveJail[1][c];
}

// No leading blank, unlike the messages above. A padded "Player 2   " becomes "Player 2's turn".
std::string turnOf(int languageIndex, const std::string& playerName) {
    const int c = column(languageIndex);
    return kTurnOf[0][c] + trimBlanks(playerName) + kTurnOf[1][c];
}

// The values are written with std::to_string, so there is no padding: 3 and 5 give "Dice 3 and 5".
std::string diceThrown(int languageIndex, int first, int second) {
    const int c = column(languageIndex);
    return kDiceThrown[0][c] + std::to_string(first) + kDiceThrown[1][c] + std::to_string(second);
}

// Both names are trimmed, so padding from a panel or a tooltip never doubles the blanks: "Player 2
// stands on Haiti". The result starts with the name, not with a blank.
std::string standsOn(int languageIndex, const std::string& playerName, const std::string& fieldName) {
    return trimBlanks(playerName) + kStandsOn[column(languageIndex)] + trimBlanks(fieldName);
}

// Always built from the English column. Both columns of these two rows hold the same text, which
// includes the version from VZ_VERSION.
std::string windowTitle() {
    return text(Txt::TitleBy, kEnglish) + text(Txt::Author, kEnglish);
}

// A player's default name in the chosen language, with the number right after the word.
std::string defaultPlayerName(int languageIndex, int n) {
    return kDefaultName[column(languageIndex)] + std::to_string(n);
}

// Always English, and written through numberText, so there is an extra leading blank: player 3
// gives " Player 3", whereas defaultPlayerName gives "Player 3".
std::string panelDefaultName(int n) {
    return text(Txt::PanelPlayer, kEnglish) + numberText(n);
}

// The four help paragraphs separated by CR LF, as stored in the HelpText row.
const std::string& helpText(int languageIndex) {
    return text(Txt::HelpText, languageIndex);
}

} // namespace vz::lang
