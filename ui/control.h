// control.h: the control model. A plain description of the main window and its named
// controls, whose properties the rules write and read back. The Qt mirror shows it in a
// real window and turns user input into the event calls of Form; the tests raise the same
// events directly. Nothing here knows about Qt.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vz {

enum class Kind : std::uint8_t {
    Form,
    Label,
    Image,
    PictureBox,
    OptionButton,
    CheckBox,
    TextBox,
    ComboBox,
    Frame,
    Shape,
    Timer,
    PlayerPanel, // Zaoba
    DicePanel,   // bord
    Token,       // Igrac
    SkinButton,  // ctrl_SkinableButton
};

const char* kindName(Kind k);

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(Color, Color) = default;
};

struct Font {
    std::string family = "Tahoma";
    double points = 8.25;
    bool bold = false;
    bool underline = false;
    friend bool operator==(const Font&, const Font&) = default;
};

// The stores that pictures are copied from. A picture is a value: a store and an index.
enum class Store : std::uint8_t {
    None,
    DieFace,         // die faces 1..6
    OwnerMark,       // owner marks 0..4
    MortgageMark,    // mortgage marks 0..1
    RowBuildings,    // building strips for the top and bottom rows 0..5 (0 empty)
    ColumnBuildings, // building strips for the side columns 0..5 (0 empty)
    Token,           // the players' token faces 1..4
    BoardArt,        // board artwork 0..7
    Title,           // title strip pieces (see TitlePiece)
};

enum TitlePiece : int { TitleLeft = 0, TitleMiddle = 1, TitleRight = 2, TitleMin = 3, TitleClose = 4 };

struct Picture {
    Store store = Store::None;
    int index = 0;
    bool empty() const { return store == Store::None; }
    friend bool operator==(const Picture&, const Picture&) = default;
};

enum class Prop : std::uint8_t {
    Geometry, // Left, Top, Width, Height
    Visible,
    Enabled,
    Caption,
    Text,
    ToolTip,
    Picture,
    BackColor,
    ForeColor,
    Font,
    Value,
    ListIndex,
    List,
    Interval,
    // custom controls
    PlayerName,  // Imee
    CapitalText, // Kapital_ll
    JailText,    // jaile
    MenuTip,     // t1
    CapitalTip,  // t2
    JailTip,     // t3
    CurrentName, // Ime_tekucegg
    FirstDie,    // Prva_kockaa
    SecondDie,   // Druga_kockaa
    SkinIndex,   // indb
    BackStyle,
    BorderStyle,
    Face, // a skinned button was painted
};

// What a skinned button's last paint drew. The button has no look of its own besides:
// it shows whatever was painted last (controls/skin_button.h paints it).
struct ButtonFace {
    bool sunken = false;
    int skin = 0;   // the skin index the paint used
    int paints = 0; // counts the paints, so that a repaint can be told from none
    friend bool operator==(const ButtonFace&, const ButtonFace&) = default;
};

enum class MouseButton : std::uint8_t { Left = 1, Right = 2, Middle = 4 };

class Form;
class Control;

// What a kind of control does beyond keeping its properties. The model knows only these
// hooks; a custom control that needs more registers its own (controls/skin_button.cpp).
// Every hook is optional.
struct KindHooks {
    // Every write of Enabled, whether it changed the value or not.
    void (*enabledWritten)(Control&) = nullptr;
    // A change of width or height.
    void (*resized)(Control&) = nullptr;
    // The left button went down on the shown and usable control. A kind with this hook and
    // `leftReleased` holds the press: the left release that follows, wherever the pointer
    // is, ends it, and a click is such a press and release.
    void (*leftPressed)(Control&) = nullptr;
    // The held press ends. `usable` says whether the control is still shown and usable;
    // only then may the hook raise the control's Click through `raiseClick`.
    void (*leftReleased)(Control&, bool usable, const std::function<void()>& raiseClick) = nullptr;
};

// Gives a kind its hooks, once, when the program starts. Returns true, so that a file can
// register from the initialiser of a constant.
bool registerKindHooks(Kind k, const KindHooks& hooks);
const KindHooks& kindHooks(Kind k);

// One control. A property returns the last value written; writing one tells the observers.
class Control {
  public:
    Control(Form& form, std::string name, int index, Kind kind, Control* parent);

    const std::string& name() const { return name_; }
    int index() const { return index_; } // -1 when not part of a control array
    Kind kind() const { return kind_; }
    Control* parent() const { return parent_; }
    Form& form() const { return form_; }
    const std::vector<Control*>& children() const { return children_; }
    std::string fullName() const; // "Picture1(3)"

    // Place and size in twips, relative to the parent's client area.
    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void move(double left, double top, double width, double height);
    void setSize(double width, double height) { move(left_, top_, width, height); }

    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);

    // Visible and every container up to the form visible: the player can see it.
    bool shownOnScreen() const;
    // Enabled and no standard container above it disabled: the player can use it.
    bool usable() const;

    const std::string& caption() const { return caption_; }
    void setCaption(std::string v);
    const std::string& text() const { return text_; }
    void setText(std::string v); // cut to maxLength characters when that is set
    const std::string& toolTip() const { return toolTip_; }
    void setToolTip(std::string v);
    const Picture& picture() const { return picture_; }
    void setPicture(Picture v);

    Color backColor() const { return backColor_; }
    void setBackColor(Color v);
    Color foreColor() const { return foreColor_; }
    void setForeColor(Color v);
    const Font& font() const { return font_; }
    void setFont(Font v);

    // Option buttons and check boxes. Setting an option button's value selects it and
    // deselects its siblings, as the player's click would.
    bool value() const { return value_; }
    void setValue(bool v);

    // Drop-down list.
    const std::vector<std::string>& items() const { return items_; }
    void clearItems();
    void addItem(std::string item);
    int listIndex() const { return listIndex_; }
    void setListIndex(int i); // a change fires the list's Click

    // Timer.
    int interval() const { return interval_; }
    void setInterval(int ms);

    // Text boxes: at most this many characters (0 = no limit).
    int maxLength() const { return maxLength_; }
    void setMaxLength(int n) { maxLength_ = n; }

    // Look details that never change during the game.
    bool framed = false;      // thin single-line frame
    bool transparent = false; // transparent background (labels)
    bool stretch = false;     // picture stretched to the control's size
    bool wordWrap = false;
    int alignment = 0; // 0 left, 1 right, 2 centre

    // Custom control properties, under English names (their own spellings, which the saved
    // data and the trace keep, are in docs/glossary.md).
    const std::string& playerName() const { return playerName_; }
    void setPlayerName(std::string v);
    const std::string& capitalText() const { return capitalText_; }
    void setCapitalText(std::string v);
    const std::string& jailText() const { return jailText_; }
    void setJailText(std::string v);
    const std::string& menuTip() const { return menuTip_; }
    void setMenuTip(std::string v);
    const std::string& capitalTip() const { return capitalTip_; }
    void setCapitalTip(std::string v);
    const std::string& jailTip() const { return jailTip_; }
    void setJailTip(std::string v);
    const std::string& currentName() const { return currentName_; }
    void setCurrentName(std::string v);
    const Picture& firstDie() const { return firstDie_; }
    void setFirstDie(Picture v);
    const Picture& secondDie() const { return secondDie_; }
    void setSecondDie(Picture v);
    int skinIndex() const { return skinIndex_; }
    void setSkinIndex(int v);
    int backStyle() const { return backStyle_; }
    void setBackStyle(int v);
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int v);
    const ButtonFace& face() const { return face_; }
    void setFace(ButtonFace v);

  private:
    friend class Form;
    void notify(Prop p);

    Form& form_;
    std::string name_;
    int index_;
    Kind kind_;
    Control* parent_;
    std::vector<Control*> children_;

    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true, enabled_ = true;
    std::string caption_, text_, toolTip_;
    Picture picture_;
    Color backColor_{255, 255, 255}, foreColor_{0, 0, 0};
    Font font_;
    bool value_ = false;
    std::vector<std::string> items_;
    int listIndex_ = -1;
    int interval_ = 0;
    int maxLength_ = 0;

    std::string playerName_, capitalText_, jailText_, menuTip_, capitalTip_, jailTip_, currentName_;
    Picture firstDie_, secondDie_;
    int skinIndex_ = 0, backStyle_ = 0, borderStyle_ = 0;
    ButtonFace face_;
};

// One operation on the window's persistent drawing surface (the board artwork).
struct PaintOp {
    Picture picture;     // a Dio(n) store
    double x = 0, y = 0; // twips, or pixels when `pixels`
    double width = 0, height = 0;
    bool pixels = false;         // the transparent copies work in pixels of the surface
    bool transparentKey = false; // leave out pixels of the key colour RGB (64, 0, 0)
};

// Told about every property change and every paint on the surface. Reading never notifies.
class FormObserver {
  public:
    virtual ~FormObserver() = default;
    virtual void propertyChanged(Control& c, Prop p) = 0;
    virtual void surfacePainted(const PaintOp&) {}
};

// Receives the events of the controls: the game's handlers.
class EventSink {
  public:
    virtual ~EventSink() = default;
    virtual void onClick(Control&) {}
    virtual void onMouseDown(Control&, MouseButton, double /*x*/, double /*y*/) {}
    virtual void onMouseMove(Control&, MouseButton /*held*/, double /*x*/, double /*y*/) {}
    virtual void onMouseUp(Control&, MouseButton, double /*x*/, double /*y*/) {}
    // Return false to swallow the character.
    virtual bool onKeyPress(Control&, char32_t /*ch*/) { return true; }
    virtual void onChange(Control&) {}
    virtual void onGotFocus(Control&) {}
    virtual void onTimer(Control&) {}
    virtual void onCloseRequest() {}
};

// The mouse's press. There is one mouse, so the window keeps one press: the control a button
// last went down on, which button, where (twips, on the control) and whether the control was
// shown and usable then. Any release ends it, so a press and a release make a click only when
// no other button went down and up in between. A kind that holds the left press (KindHooks)
// keeps holding it until the left release, whatever other button goes down and up meanwhile.
struct MousePress {
    const Control* control = nullptr;
    MouseButton button{};
    double x = 0, y = 0;
    bool usable = false;
    Control* held = nullptr; // the control whose kind holds the left press
};

// The main window frmVendaria: the tree of controls, built once from the control table.
class Form {
  public:
    Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Control& root() { return *controls_.front(); }
    Control& add(std::string name, int index, Kind kind, Control* parent);

    // Looks a control up by name and index (-1 for a single control). Throws
    // std::out_of_range for a name the window does not have.
    Control& get(std::string_view name, int index = -1);
    Control* find(std::string_view name, int index = -1);
    const std::vector<std::unique_ptr<Control>>& all() const { return controls_; }

    void addObserver(FormObserver* o) { observers_.push_back(o); }
    void removeObserver(FormObserver* o);
    void setSink(EventSink* s) { sink_ = s; }

    // The persistent drawing surface of the window (the board artwork).
    void paint(const PaintOp& op);
    const std::vector<PaintOp>& surface() const { return surface_; }

    // ---- events, as the player raises them (the mirror and the tests call these) ----
    // Each honours the rules of the control's kind: nothing happens on a control the
    // player cannot see or use.
    void click(Control& c);
    void mouseDown(Control& c, MouseButton b, double x, double y);
    void mouseMove(Control& c, MouseButton held, double x, double y);
    void mouseUp(Control& c, MouseButton b, double x, double y);
    bool keyPress(Control& c, char32_t ch);                // false when the character was swallowed
    void typeText(Control& c, const std::string& newText); // the box's whole text after an edit
    void gotFocus(Control& c);
    void tick(Control& timer);
    void closeRequest();
    void selectListItem(Control& list, int index);
    const MousePress& press() const { return press_; }

    // Convenience for tests: type characters one by one through the key filter.
    void typeChars(Control& c, std::u32string_view chars);

  private:
    friend class Control;
    void changed(Control& c, Prop p);
    void raiseClick(Control& c);

    std::vector<std::unique_ptr<Control>> controls_;
    std::unordered_map<std::string, Control*> byName_;
    std::vector<FormObserver*> observers_;
    EventSink* sink_ = nullptr;
    std::vector<PaintOp> surface_;
    MousePress press_;
};

} // namespace vz
