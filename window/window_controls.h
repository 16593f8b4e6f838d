// window_controls.h: the window's controls as the rules reach them, under English names. The
// controls keep their own names in the control model, the control table, the trace and the
// saved data (those are the names the window's layout uses); each is looked up here once,
// when the game is built, and nowhere else in the rules. A name the window does not have
// stops the building of the game at once (Form::get throws), in every test that builds one.
// docs/glossary.md lists every control and custom property with its English name.
#pragma once

#include "board/board_data.h"
#include "controls/dice_panel.h"
#include "controls/player_panel.h"
#include "controls/skin_button.h"
#include "ui/control.h"
#include "window/board_art.h"
#include "window/field_places.h"
#include "window/picture_stores.h"

#include <string_view>
#include <type_traits>
#include <vector>

namespace vz {

// The controls of one name, told apart by a number: a player, a die face, a business, ...
// family(n) is the control that stands for n.
class ControlFamily {
  public:
    // Looks up name(firstIndex) .. name(lastIndex); firstNumber is the number of the first.
    ControlFamily(Form& form, std::string_view name, int firstIndex, int lastIndex, int firstNumber);
    ControlFamily(Form& form, std::string_view name, int firstIndex, int lastIndex)
        : ControlFamily(form, name, firstIndex, lastIndex, firstIndex) {}

    Control& operator()(int number) const {
        return *controls_.at(static_cast<std::size_t>(number - firstNumber_));
    }
    // The numbers may be those of an enumeration (the businesses of the menu).
    template <class Number>
    requires std::is_enum_v<Number> Control& operator()(Number n) const {
        return (*this)(static_cast<int>(n));
    }
    bool contains(const Control& c) const;

  private:
    std::vector<Control*> controls_;
    int firstIndex_;
    int firstNumber_;
};

// The controls of one sort over the fields of the board, indexed by field number. A field
// without such a control (one that cannot be owned, or no country) has none: nullptr.
class FieldControlFamily {
  public:
    FieldControlFamily(Form& form, layout::FieldControl sort);

    Control* operator()(int field) const { return controls_.at(static_cast<std::size_t>(field)); }
    bool contains(const Control& c) const;

  private:
    PerField<Control*> controls_{};
};

struct WindowControls {
    explicit WindowControls(Form& form) : form_(form) {}

  private:
    Form& form_;
    Control& get(std::string_view name, int index = -1) { return form_.get(name, index); }

  public:
    // ---- title strip ----
    Control& title = get("Heading", 0);       // the title in white
    Control& titleShadow = get("Heading", 1); // the same title in black, a pixel lower left
    Control& titleLeft = get("ul");           // the strip's left end
    Control& titleMiddle = get("um");         // the middle piece of the strip: a grip like the title
    Control& titleRight = get("ur");          // the strip's right end, behind the two buttons
    Control& minimiseButton = get("min");
    Control& closeButton = get("clos");

    // ---- the dice panel and the four main buttons on it ----
    Control& dicePanel = get("Picture2"); // whose turn it is and the two dice; its Enabled and
                                          // Visible switch the four buttons
    Control& newGameButton = get("novaigra");
    Control& helpButton = get("pomocic");
    Control& rollButton = get("Baci_kocke");
    Control& nextButton = get("Slijedeci");
    ControlFamily dieFace{form_, "Zuta_kocka", 1, 6}; // hidden stores of the die faces 1..6

    // ---- the board ----
    ControlFamily playerPanel{form_, "Picture1", 1, 4};              // a player's name, capital and jail mark
    ControlFamily token{form_, "Igracx", 0, 3, 1};                   // token(p) is Igracx(p - 1)
    FieldControlFamily fieldArea{form_, layout::FieldControl::Area}; // a click chooses the field
    FieldControlFamily ownerMark{form_, layout::FieldControl::OwnerMark};
    FieldControlFamily mortgageMark{form_, layout::FieldControl::MortgageMark};
    FieldControlFamily buildingStrip{form_,
                                     layout::FieldControl::BuildingStrip}; // a country's houses and hotel
    ControlFamily ownerPictures{form_, "Vlasnik_im", 0, 4};          // hidden stores: nobody, players 1..4
    ControlFamily mortgagePictures{form_, "Hipot_im", 0, 1};         // hidden stores: none, mortgaged
    ControlFamily rowBuildingPictures{form_, "Objekti_h", 0, 5};     // hidden stores, top and bottom rows
    ControlFamily columnBuildingPictures{form_, "Objekti_v", 0, 5};  // hidden stores, side columns
    ControlFamily boardArt{form_, "Dio", 0, layout::kArtStores - 1}; // hidden stores of the board artwork
    Control& walkTimer = get("Timer1"); // ticks a walk; its interval is not 0 while a walk is pending

    // ---- the setup panel ----
    Control& setupPanel = get("Picture3");
    ControlFamily playerCountOption{form_, "Odabir", 2, 4}; // 2, 3 or 4 players
    ControlFamily setupToken{form_, "Slicica", 1, 4};       // the token beside each name
    ControlFamily nameBox{form_, "Ime_ID", 1, 4};
    Control& languageList = get("Combo1");
    Control& classicRulesBox = get("pravila");
    Control& homePageLink = get("Label1");
    Control& startButton = get("Pocetak");

    // ---- the message bar ----
    Control& messagePanel = get("Poruke");
    Control& messageBar = get("Tekst_poruke");

    // ---- the help panel ----
    Control& helpPanel = get("Picture6");
    Control& helpText = get("Label14");
    Control& helpCloseButton = get("zatvok");

    // ---- the player's menu (the business panel) ----
    Control& businessPanel = get("Posao_podloga");
    Control& menuPlayerPicture = get("Vlasnik_p");
    Control& menuPlayerName = get("Ime_l");
    Control& chosenField = get("Odabir_terena"); // shows the name of the chosen field (ChosenField)
    Control& menuCashLabel = get("Label10");
    Control& menuCash = get("Gotovina_l");
    Control& menuDebtLabel = get("Label12");
    Control& menuDebt = get("Dug_l");
    Control& businessFrame = get("Frame5");
    Control& onTheFieldLabel = get("Label13");
    ControlFamily businessOption{form_, "Posao_op", 1, 6}; // by Business, in its order
    Control& amountBox = get("Cifra");
    Control& acceptButton = get("Prihvati_p");

    // ---- the information panels of a field ----
    ControlFamily infoCaption{form_, "Label2", 0, 9}; // the fixed captions of the three panels
    Control& countryInfo = get("Info_terena");
    Control& countryName = get("Grad_ID");
    Control& countryOwner = get("Vlasnik_ID");
    Control& countryMortgage = get("Hipoteka_ID");
    Control& countryCostFrame = get("Frame2");
    Control& countryPrice = get("Teren_v");
    Control& countryHouseCost = get("Kuca_v");
    Control& countryHotelCost = get("Hotel_v");
    Control& countryRentFrame = get("Frame3");
    Control& countryRentLabel = get("Label3");
    Control& groupRentLabel = get("Label4");
    Control& houseRentLabel1 = get("Label5");
    Control& houseRentLabel2 = get("Label6");
    Control& houseRentLabel3 = get("Label7");
    Control& houseRentLabel4 = get("Label8");
    Control& hotelRentLabel = get("Label9");
    Control& countryRent = get("Teren_r");
    Control& groupRent = get("Grupa_r");
    Control& houseRent1 = get("Kuca1_r");
    Control& houseRent2 = get("Kuca2_r");
    Control& houseRent3 = get("Kuca3_r");
    Control& houseRent4 = get("Kuca4_r");
    Control& hotelRent = get("Hotel_r");
    Control& transportInfo = get("Info_sredstva");
    Control& transportName = get("Sredstvo_SR");
    Control& transportOwner = get("Vlasnik_SR");
    Control& transportMortgage = get("Hipoteka_SR");
    Control& transportRentFrame = get("Frame4");
    Control& utilityInfo = get("Info_VS");
    Control& utilityName = get("Naziv_VS");
    Control& utilityOwner = get("Vlasnik_VS");
    Control& utilityMortgage = get("Hipoteka_VS");
    Control& utilityRule = get("Label11");
};

} // namespace vz
