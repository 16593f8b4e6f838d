// control.h: the control model. A plain description of a window and its named controls,
// whose properties the rules write and read back. The Qt mirror shows it in a real window and
// turns user input into the event calls of Form; the tests raise the same events directly.
// Nothing here knows about Qt, nor about any control of the game's window: the window's layout
// (window/) adds its controls and names its pictures, and a custom kind of control (controls/)
// registers its own properties and hooks.
#pragma once

#include "ui/drawing.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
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
    Custom, // the first of the custom kinds' numbers (customKind)
};

// The kind of the n-th custom control (0, 1, ...); each custom control takes one number and
// registers what its kind keeps and does (registerKindHooks).
constexpr Kind customKind(int n) {
    return static_cast<Kind>(static_cast<int>(Kind::Custom) + n);
}
inline constexpr int kCustomKinds = 8; // room for this many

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

// The stores that pictures are copied from, which the window's layout lists
// (window/picture_stores.h); 0 is none. A picture is a value: a store and an index.
enum class Store : std::uint8_t;

struct Picture {
    Store store{};
    int index = 0;
    bool empty() const { return store == Store{}; }
    friend bool operator==(const Picture&, const Picture&) = default;
};

// How the window names its pictures: a store by the name of its image controls, as the trace
// writes a picture ("Zuta_kocka"), and a picture by the stem of its artwork file
// ("zuta_kocka_3", empty for none). The window's layout gives them once it is built.
struct PictureNames {
    std::string (*store)(Store) = nullptr;
    std::string (*file)(const Picture&) = nullptr;
};
void setPictureNames(const PictureNames& names);
const PictureNames& pictureNames();
// "Zuta_kocka(3)", "None" for no picture.
std::string pictureText(const Picture& p);

// What a control that paints itself drew last: which of its looks, from which skin, and how
// many paints so far, so that a repaint can be told from none.
struct Paint {
    int look = 0;
    int skin = 0;
    int count = 0;
    friend bool operator==(const Paint&, const Paint&) = default;
};

// A property's value, as a custom control's saved data and its table of keys hold it.
using Value = std::variant<bool, int, std::string, Color, Font, Picture, Paint>;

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
    Own, // the first of a custom kind's own properties (ownProp)
};

// The n-th of a custom kind's own properties (0, 1, ...); each kind numbers its own.
constexpr Prop ownProp(int n) {
    return static_cast<Prop>(static_cast<int>(Prop::Own) + n);
}

// One of a custom kind's own properties, with the type of its value: Control::get and set.
template <class T> struct OwnProperty { Prop id; };

// The text of a value as the trace writes it: a text as it is, a picture as "Zuta_kocka(3)",
// a number in digits, a flag as 1 or 0.
std::string valueText(const Value& v);

// One row of a custom kind's table of keys: one key of its saved data, or one property of its
// own that is never saved. Loading, saving and the trace read the same table.
struct SavedKey {
    enum Use : std::uint8_t {
        LoadAndSave,
        LoadOnly,        // read from the saved data, never written to it
        LoadWhenPresent, // read only when the saved data has it, never written
        NotSaved,        // a property of the kind's own that the saved data does not keep
    };
    const char* name; // in the saved data and the trace
    Prop prop;        // a common property or one of the kind's own
    Value byDefault;  // when the saved data lacks the key; a font's default is the container's
    Use use = LoadAndSave;
    // The trace's text of the value; none: the trace names the property alone, as it does the
    // colours and fonts of every control.
    std::string (*traceText)(const Value&) = valueText;
};

enum class MouseButton : std::uint8_t { Left = 1, Right = 2, Middle = 4 };

class Form;
class Control;
struct MousePress;
class Painter;
class Artwork;
namespace accessible {
struct Node;
}

// What a kind of control keeps and does beyond the common properties. The model knows only
// these hooks; a custom control registers its own (controls/). Every hook is optional.
struct KindHooks {
    // The kind's table of keys, which also names its own properties: a control of the kind
    // gets each own property of the table, empty until written.
    std::span<const SavedKey> keys;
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
    // For a kind that does not hold the press: whether the left release at (x, y) ends a click
    // begun by `press` on the control. None: a press on the control and a release inside it do.
    bool (*clicks)(const Control&, const MousePress& press, double x, double y) = nullptr;

    // How a control of the kind looks, drawn over the drawing contract (ui/painter.h).
    void (*paint)(const Control&, const Painter&) = nullptr;
    // Stands on the window without taking the pointer at all (the tokens): a press goes to
    // what lies beneath.
    bool seeThrough = false;
    // Enabled is only a value the kind keeps (the panels and the token: the player panel gates
    // its click by it): a mirror shows the control alike either way.
    bool storesEnabled = false;
    // Whether the control takes a press at a place on it (logical pixels), at a screen's density
    // with the mirror's artwork; none: everywhere on it.
    bool (*takesPressAt)(const Control&, double x, double y, double ratio, const Artwork&) = nullptr;
    // The same for the whole control: the runs of each row that take the pointer (a desktop's
    // widget is masked to them).
    std::vector<drawing::Rect> (*shape)(const Control&, double ratio, const Artwork&) = nullptr;
    // The tooltip at a place on the control (logical pixels); none: the control's own ToolTip.
    std::string (*toolTipAt)(const Control&, double x, double y) = nullptr;
};

// Gives a kind its hooks, once, when the program starts. Returns true, so that a file can
// register from the initialiser of a constant. A kind registered twice is an error
// (std::logic_error): two custom controls took the same number.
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
    // A box that holds its most characters takes no more typed ones, as a box with its own
    // length limit would, unless they replace a selection. A text arriving whole (a paste, a
    // drop, an input method) is another matter: the box drops its control characters first and
    // then cuts it (Form::typeText).
    bool full() const;

    // Look details that never change during the game.
    bool framed = false;      // thin single-line frame
    bool transparent = false; // transparent background (labels)
    bool stretch = false;     // picture stretched to the control's size
    bool wordWrap = false;
    int alignment = 0; // 0 left, 1 right, 2 centre

    // A custom kind's own property (its handle comes from the kind: player_panel::kPlayerName).
    template <class T> const T& get(OwnProperty<T> p) const { return std::get<T>(own(p.id)); }
    template <class T> void set(OwnProperty<T> p, std::type_identity_t<T> v) {
        setOwn(p.id, Value(std::move(v)));
    }

    // Any property the kind's table of keys names, common or own, as a value.
    Value property(Prop p) const;
    void setProperty(Prop p, const Value& v);
    // The kind's table of keys (empty for the standard kinds).
    std::span<const SavedKey> keys() const;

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

    std::vector<Value> own_; // the kind's own properties, by their number

    const Value& own(Prop p) const;
    void setOwn(Prop p, Value v);
};

// The key colour of the transparent copies on the drawing surface.
inline constexpr Color kOverlayKey{64, 0, 0};

// One operation on the window's persistent drawing surface (the board artwork).
struct PaintOp {
    Picture picture;     // a piece of the board artwork
    double x = 0, y = 0; // twips, or pixels when `pixels`
    double width = 0, height = 0;
    bool pixels = false;         // the transparent copies work in pixels of the surface
    bool transparentKey = false; // leave out pixels of the key colour (kOverlayKey)
};

// Told about every property change and every paint on the surface, and about what is worth
// speaking to a player who cannot see the window (Form::announce). Reading never notifies.
class FormObserver {
  public:
    virtual ~FormObserver() = default;
    virtual void propertyChanged(Control& c, Prop p) = 0;
    virtual void surfacePainted(const PaintOp&) {}
    virtual void announced(const Control& /*about*/, const std::string& /*text*/) {}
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

    // A screen reader's view of the window (ui/accessible.h): names what a control's kind alone
    // cannot, in the language in use, and adds the nodes no control stands for.
    virtual void describe(accessible::Node&) {}
    virtual void addNodes(const Control& /*container*/, std::vector<accessible::Node>& /*children*/) {}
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

// A window: the tree of its controls, as its layout adds them.
class Form {
  public:
    Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Control& root() { return *controls_.front(); }
    const Control& root() const { return *controls_.front(); }
    // The window's own name, the name of its root control ("Form" until named).
    void setName(std::string name);
    Control& add(std::string name, int index, Kind kind, Control* parent);

    // Looks a control up by name and index (-1 for a single control). Throws
    // std::out_of_range for a name the window does not have.
    Control& get(std::string_view name, int index = -1);
    Control* find(std::string_view name, int index = -1);
    const std::vector<std::unique_ptr<Control>>& all() const { return controls_; }

    void addObserver(FormObserver* o) { observers_.push_back(o); }
    void removeObserver(FormObserver* o);
    void setSink(EventSink* s) { sink_ = s; }
    EventSink* sink() const { return sink_; }
    // Something worth speaking changed (the message line, whose turn it is, the dice): the
    // observers hear it, so that each mirror can tell a screen reader.
    void announce(const Control& about, const std::string& text);

    // The persistent drawing surface of the window (the board artwork).
    void paint(const PaintOp& op);
    const std::vector<PaintOp>& surface() const { return surface_; }

    // ---- events, as the player raises them (the mirror and the tests call these) ----
    // Each honours the rules of the control's kind: nothing happens on a control the
    // player cannot see or use.
    void click(Control& c);
    // A left press and its release on the same control click it, when the control's kind
    // says so (KindHooks::clicks; by default when the release is inside the control): the
    // release raises the control's Click after its MouseUp. A mirror passes the mouse on and
    // never decides a click itself.
    void mouseDown(Control& c, MouseButton b, double x, double y);
    void mouseMove(Control& c, MouseButton held, double x, double y);
    void mouseUp(Control& c, MouseButton b, double x, double y);
    // The press ends without a click, wherever it was: the pointer was taken away (a browser
    // takes a second finger on the screen for its own pinch and pan). The control hears its
    // MouseUp, so that a drag ends.
    void mouseCancel(Control& c, MouseButton b, double x, double y);
    bool keyPress(Control& c, char32_t ch); // false when the character was swallowed
    // Whether a typed character goes into a text box, as the mirrors ask before they let it in:
    // a full box takes no more characters unless they replace a selection (Control::full), and
    // the model's key filter may swallow it (keyPress). `ch` 8 is a backspace.
    bool keyAllowed(Control& c, char32_t ch, bool replacesSelection);
    void typeText(Control& c, const std::string& newText); // the box's whole text after an edit
    void gotFocus(Control& c);
    void tick(Control& timer);
    void closeRequest();
    void selectListItem(Control& list, int index);
    const MousePress& press() const { return press_; }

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
