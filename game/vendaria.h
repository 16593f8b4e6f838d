// vendaria.h: the main window frmVendaria as the rules see it. All state of a game lives
// here as tables indexed by field (1..40) and by player (1..4), index 0 unused unless
// said otherwise, under the names the rules use. The procedures are spread over files
// named after what they do (dice.cpp, walk.cpp, landing.cpp, cards.cpp, handover.cpp,
// menu.cpp, business.cpp, ...). The window's controls are the control model in `form`; the
// rules reach them through `ui`, under English names. The board's fixed tables are the
// constants of board/board_data.h.
#pragma once

#include "board/board_data.h"
#include "game/business.h"
#include "game/performance_timer.h"
#include "lang/texts.h"
#include "platform/platform.h"
#include "ui/control.h"
#include "window/title_strip.h"
#include "window/window_controls.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace vz {

using Money = std::int64_t;

inline constexpr int kStep = 192;            // twips a token moves per step
inline constexpr double kStepMicros = 25000; // shortest step of a walk
inline constexpr int kWalkInterval = 50;     // ms between arming a walk and its start
inline constexpr int kLanded = 7;            // bank's field the current player stopped on
// What each player has at the start of play, cash and capital alike: 3500 for two players,
// 500 less for each further one.
constexpr Money startCapital(int players) {
    return 4500 - 500 * players;
}
inline const std::string kTitle = lang::windowTitle();
inline constexpr const char* kHomePage = "https://vendaria-zur.example.org/";

template <class T> using PerPlayer = std::array<T, 5>;

class Vendaria : public EventSink {
  public:
    Vendaria(Form& form, const Platform& platform);
    ~Vendaria() override;

    Form& form;
    Platform pf;
    WindowControls ui;
    TitleStrip titleStrip; // moves the window, with the drag's state

    // ---- board tables (fixed) ----
    static constexpr const PerField<int>& Group = board::kGroup;
    static constexpr const PerField<int>& Price = board::kPrice;
    static constexpr const PerField<int>& HouseCost = board::kHouseCost;
    static constexpr const std::array<PerField<int>, 6>& Rent = board::kRent; // Rent[level][field]
    PerField<std::string> FieldName{}; // 12 characters, or empty when never assigned

    // ---- per-field state ----
    PerField<int> Owner{};
    PerField<int> Mortgaged{};
    PerField<int> Buildings{};
    PerField<int> Selectable{};

    // ---- per-player state ----
    PerPlayer<int> Position{};
    PerPlayer<int> WalkPosition{};
    PerPlayer<int> TokenX{};
    PerPlayer<int> TokenY{};
    PerPlayer<Money> Capital{};
    PerPlayer<Money> Cash{};
    std::array<PerPlayer<Money>, 5> Debt{}; // Debt[creditor][debtor], creditor 0 the bank
    PerPlayer<int> JailLicence{};
    PerPlayer<int> JailTurns{};
    PerPlayer<int> Bankrupt{};

    // ---- walk tables (fixed) ----
    static constexpr const std::array<PerField<int>, 5>& SlotX = board::kSpots.x; // SlotX[slot][field]
    static constexpr const std::array<PerField<int>, 5>& SlotY = board::kSpots.y;
    static constexpr const std::array<PerField<int>, 3>& TurnAxis = board::kTurnAxis; // TurnAxis[row][field]

    // ---- scalars ----
    int PlayerCount = 2;
    int CurrentPlayer = 1;
    int WalkDirection = 0;
    int DoublesCount = 0;
    int DiceSum = 0;
    int InfoField = 0;
    int MenuPlayer = 0;
    int ChosenField = 0; // the field chosen in the player's menu, whose name the menu shows; 0 = none
    // The field each information panel names. A panel keeps its field's name while hidden, and
    // a language switch names it again in the new language; 0 while it has named none.
    int CountryPanelField = 0;
    int TransportPanelField = 0;
    int UtilityPanelField = 0;
    int WalkAxis = 0;
    int GameStarted = 0;
    int NameEditState = 0;
    std::array<int, 15> DeckA{};
    std::array<int, 15> DeckB{};
    PerformanceTimer StepTimer;

    // ---- new game and setup (newgame.cpp) ----
    void NewGame();
    void ResetBoard();
    void ChoosePlayerCount(int n);
    void StartPlay();
    void ShuffleDeck(std::array<int, 15>& deck);

    // ---- window (window.cpp) ----
    void StartUp();
    void ResetView();
    void PaintBoard();
    void OpenHomePage();
    void EndProgram();

    // ---- language (language.cpp) ----
    int LanguageIndex() const; // the selection of the language list
    void InitialLanguageChoice();
    void LanguageSwitch();
    void ApplyLanguage();
    std::string UserLanguageName();
    void SetFieldName(int f, const std::string& name); // into its 12-character cell

    // ---- dice and walk (dice.cpp, walk.cpp) ----
    void RollDice();
    void WalkToken();
    void MoveToken(int p, int x, int y);
    // Sets p's token off from its field towards `destination`, forward (1) or backward (-1),
    // and arms the walk timer: the walk itself runs at the timer's next tick.
    void StartWalk(int p, int direction, int destination);
    // Four jail turns, shown on the panel, and the token walks backward into the jail.
    void SendToJail(int p);
    // The token's place is its spot on its field again (a walk ends there, or starts afresh).
    void PutTokenOnSpot(int p);
    bool walking = false;     // inside WalkToken: it is never entered twice
    bool WalkPending() const; // a walk is armed or under way (the walk timer's interval is not 0)
    // A pending walk or an open debt holds up the roll and the hand-over: true, after telling
    // the players so.
    bool TurnHeldUp();

    // ---- landing and cards (landing.cpp, cards.cpp, money.cpp) ----
    void ResolveLanding();
    void DrawCardA();
    void DrawCardB();
    void Credit(int p, Money amount);
    void Charge(int p, int creditor, Money amount);
    // Capital is what cash and holdings are worth (Worth); every change of cash, fields or
    // buildings ends with this, for each player whose holdings changed. The panel shows the
    // capital only at ShowCapital.
    void RecountCapital(int p);
    void ShowCapital(int p);
    Money DebtOf(int p) const; // what p owes the bank and the players in the game
    Money OpenDebt() const;    // every debt of the players in the game

    // ---- hand-over (handover.cpp, buttons.cpp) ----
    void NextPlayer();
    void ShowTurn(int p); // the dice panel shows p, no dice yet, and the roll button
    void EndOfPlay();     // nobody rolls, hands on or opens a menu any more
    void DisablePanels(); // no player panel opens a menu
    void OpenPanels();    // the panel of every player still in the game opens a menu
    void SettleDebts(int d);
    void PassTurnOfBankrupt(); // a bankrupt player keeps the turn only while debts block it
    void ShowJailTurns(int p);
    void SyncButtonsEnabled();
    void SyncButtonsVisible();

    // ---- player's menu and business (menu.cpp, business.cpp, marks.cpp) ----
    void OpenPlayerMenu(int p);
    void ChooseField(int f);
    void ChooseNoField();
    void UpdateBusinessOptions();
    void ChooseBusiness(Business b);
    bool AmountKeyFilter(char32_t ch);
    void AmountChanged();
    void ShowFieldInfo(int f);
    void CarryOutBusiness();
    void BuyField(int m, int i, Money amount); // for player m on field i
    void LeaveJail(int m);
    void DeclareBankruptcy(int m); // with the end of play
    void ShowOwnersAndMortgages();
    void ShowBoardMarks(); // owners and mortgages, and the field information if it is open
    void ShowBuildings(int f);

    // ---- helpers ----
    void Message(const std::string& text);
    void Beep();

    // ---- what a screen reader is told (accessibility.cpp) ----
    void describe(accessible::Node& n) override;
    void addNodes(const Control& container, std::vector<accessible::Node>& children) override;

    // ---- events from the controls (events.cpp) ----
    // Events running now: a handler may let further events run inside it (a walk waits in
    // the event loop), so only the end of the outermost one ends a step of the game.
    int eventDepth = 0;
    // In a debug build the game's invariants are asserted at the end of every outermost
    // event. Off only in tests that build a broken game on purpose, and for the random
    // player, which checks them itself after every event.
    bool assertInvariants = true;
    void EventEnded(const Control& c);
    void onClick(Control& c) override;
    void onMouseDown(Control& c, MouseButton b, double x, double y) override;
    void onMouseMove(Control& c, MouseButton held, double x, double y) override;
    void onMouseUp(Control& c, MouseButton b, double x, double y) override;
    bool onKeyPress(Control& c, char32_t ch) override;
    void onChange(Control& c) override;
    void onGotFocus(Control& c) override;
    void onTimer(Control& c) override;
    void onCloseRequest() override;
};

// What player p's cash and holdings are worth, p's capital: the cash, half the price of each
// unmortgaged field owned and half the house cost of each building owned.
Money Worth(const Vendaria& v, int p);

} // namespace vz
