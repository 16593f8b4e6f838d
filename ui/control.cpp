// control.cpp: property storage, change notification and the event rules of each kind.
#include "ui/control.h"

#include "lang/text_util.h"
#include "lang/utf8.h"
#include "platform/twips.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace vz {

namespace {

// Name and index joined by '#': "Picture1" at index 3 gives "Picture1#3", a single control
// "Picture1#-1", so arrays and single controls never collide in byName_.
std::string key(std::string_view name, int index) {
    std::string k(name);
    k += '#';
    k += std::to_string(index);
    return k;
}

// Characters, not bytes: a name box holds eight letters whatever their encoding.
std::string cutToChars(const std::string& s, int maxChars) {
    // A limit of zero or less means none. Otherwise it cuts at utf8::prefixBytes's byte count for
    // that many characters.
    if (maxChars <= 0) return s;
    return s.substr(0, utf8::prefixBytes(s, static_cast<std::size_t>(maxChars)));
}

// One slot per standard kind plus room for the custom ones. Custom is the twelfth enumerator (11),
// so the table has 19 slots; a number past that makes at() throw std::out_of_range.
constexpr std::size_t kKindCount = static_cast<std::size_t>(Kind::Custom) + kCustomKinds;

struct KindEntry {
    KindHooks hooks;
    bool registered = false;
};

// A function-local static, so a file can register from a constant's initialiser whatever order the
// program initialises its files in.
std::array<KindEntry, kKindCount>& hookTable() {
    static std::array<KindEntry, kKindCount> table;
    return table;
}

PictureNames& names() {
    static PictureNames n;
    return n;
}

// Precondition: p is Prop::Own or later. Prop::Own maps to 0 and ownProp(2) to 2.
std::size_t ownIndex(Prop p) {
    return static_cast<std::size_t>(p) - static_cast<std::size_t>(Prop::Own);
}

// The empty value of the type that `like` holds: what an own property holds until written.
Value emptyLike(const Value& like) {
    // Keeps the alternative and drops the value: an int default of 5 gives int 0, a Picture
    // default gives the empty picture. Control::get's std::get<T> then matches before any write.
    return std::visit([](const auto& v) { return Value(std::decay_t<decltype(v)>{}); }, like);
}

} // namespace

bool registerKindHooks(Kind k, const KindHooks& hooks) {
    KindEntry& e = hookTable().at(static_cast<std::size_t>(k));
    if (e.registered) throw std::logic_error("a kind of control registered twice");
    e = {hooks, true};
    return true;
}

// A kind never registered gets default hooks: empty keys, every hook null.
const KindHooks& kindHooks(Kind k) {
    return hookTable().at(static_cast<std::size_t>(k)).hooks;
}

void setPictureNames(const PictureNames& n) {
    names() = n;
}

const PictureNames& pictureNames() {
    return names();
}

// Without the layout's store namer, store 2 at index 3 reads "Store2(3)".
std::string pictureText(const Picture& p) {
    if (p.empty()) return "None";
    const std::string store =
        names().store ? names().store(p.store) : "Store" + std::to_string(static_cast<int>(p.store));
    return store + "(" + std::to_string(p.index) + ")";
}

// Colours, fonts and paints have no text here: they give "".
std::string valueText(const Value& v) {
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, bool>)
                return x ? "1" : "0";
            else if constexpr (std::is_same_v<T, int>)
                return std::to_string(x);
            else if constexpr (std::is_same_v<T, std::string>)
                return x;
            else if constexpr (std::is_same_v<T, Picture>)
                return pictureText(x);
            else
                return "";
        },
        v);
}

Control::Control(Form& form, std::string name, int index, Kind kind, Control* parent)
    : form_(form), name_(std::move(name)), index_(index), kind_(kind), parent_(parent) {}

std::string Control::fullName() const {
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::notify(Prop p) {
    form_.changed(*this, p);
}

// Writing a value equal to the stored one notifies nothing, so observers hear only real changes.
#define VZ_SETTER(Name, member, prop)                                                                        \
    void Control::Name(decltype(member) v) {                                                                 \
        if (member == v) return;                                                                             \
        member = std::move(v);                                                                               \
        notify(Prop::prop);                                                                                  \
    }

VZ_SETTER(setVisible, visible_, Visible)
VZ_SETTER(setCaption, caption_, Caption)
VZ_SETTER(setToolTip, toolTip_, ToolTip)
VZ_SETTER(setPicture, picture_, Picture)
VZ_SETTER(setBackColor, backColor_, BackColor)
VZ_SETTER(setForeColor, foreColor_, ForeColor)
VZ_SETTER(setFont, font_, Font)
VZ_SETTER(setInterval, interval_, Interval)
#undef VZ_SETTER

std::span<const SavedKey> Control::keys() const {
    // Empty for the standard kinds, which register no table.
    return kindHooks(kind_).keys;
}

const Value& Control::own(Prop p) const {
    return own_.at(ownIndex(p));
}

// Same rule as the common setters: an equal value notifies nothing.
void Control::setOwn(Prop p, Value v) {
    Value& slot = own_.at(ownIndex(p));
    if (slot == v) return;
    slot = std::move(v);
    notify(p);
}

// Only the properties a table of keys may name. Geometry, Visible, Text, ToolTip, Value, the list
// and Interval throw.
Value Control::property(Prop p) const {
    switch (p) {
    case Prop::Enabled:
        return enabled_;
    case Prop::Caption:
        return caption_;
    case Prop::Picture:
        return picture_;
    case Prop::BackColor:
        return backColor_;
    case Prop::ForeColor:
        return foreColor_;
    case Prop::Font:
        return font_;
    default:
        if (p >= Prop::Own) return own(p);
        throw std::logic_error("a property that no saved data keeps");
    }
}

// std::get throws std::bad_variant_access when the value's type does not match the property's.
void Control::setProperty(Prop p, const Value& v) {
    switch (p) {
    case Prop::Enabled:
        return setEnabled(std::get<bool>(v));
    case Prop::Caption:
        return setCaption(std::get<std::string>(v));
    case Prop::Picture:
        return setPicture(std::get<Picture>(v));
    case Prop::BackColor:
        return setBackColor(std::get<Color>(v));
    case Prop::ForeColor:
        return setForeColor(std::get<Color>(v));
    case Prop::Font:
        return setFont(std::get<Font>(v));
    default:
        if (p >= Prop::Own) return setOwn(p, v);
        throw std::logic_error("a property that no saved data keeps");
    }
}

// Observers hear only a change, but the kind's hook runs on every write, even of the same value.
void Control::setEnabled(bool v) {
    if (enabled_ != v) {
        enabled_ = v;
        notify(Prop::Enabled);
    }
    if (auto hook = kindHooks(kind_).enabledWritten) hook(*this);
}

// Any change of place or size notifies Geometry. The resized hook runs only when width or height
// changed: a pure move skips it.
void Control::move(double left, double top, double width, double height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    bool resized = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    notify(Prop::Geometry);
    if (auto hook = kindHooks(kind_).resized; hook && resized) hook(*this);
}

void Control::setText(std::string v) {
    // Cut before comparing, so a longer text that cuts down to the current one notifies nothing.
    v = cutToChars(v, maxLength_);
    if (text_ == v) return;
    text_ = std::move(v);
    notify(Prop::Text);
}

bool Control::full() const {
    // Counts characters. With no limit (0) a box is never full.
    return maxLength_ > 0 && utf8::count(text_) >= static_cast<std::size_t>(maxLength_);
}

void Control::setValue(bool v) {
    // Siblings are cleared and notified before this button's own value, and only in the same
    // parent. Setting false leaves siblings as they are.
    if (kind_ == Kind::OptionButton && v && parent_) {
        // Option buttons of one container are exclusive.
        for (Control* sib : parent_->children_)
            if (sib != this && sib->kind_ == Kind::OptionButton && sib->value_) {
                sib->value_ = false;
                sib->notify(Prop::Value);
            }
    }
    if (value_ == v) return;
    value_ = v;
    notify(Prop::Value);
}

// Always notifies List, even when already empty. Dropping the selection to -1 fires no Click and
// no ListIndex notice.
void Control::clearItems() {
    items_.clear();
    listIndex_ = -1;
    notify(Prop::List);
}

void Control::addItem(std::string item) {
    items_.push_back(std::move(item));
    notify(Prop::List);
}

void Control::setListIndex(int i) {
    // Accepts -1 (none) up to the last item; anything else is ignored silently. Rewriting the
    // current index fires nothing.
    if (i < -1 || i >= static_cast<int>(items_.size())) return;
    if (listIndex_ == i) return;
    listIndex_ = i;
    notify(Prop::ListIndex);
    // Writing the selection of a drop-down list fires its click, as a player's choice does.
    if (form_.sink_) form_.sink_->onClick(*this);
}

bool Control::shownOnScreen() const {
    // The form's own Visible is not counted: only controls inside it can hide it.
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_ && c->kind_ != Kind::Form) return false;
    return true;
}

bool Control::usable() const {
    if (!enabled_) return false;
    // Only PictureBox and Frame containers gate use. A disabled form or custom container does not.
    for (const Control* c = parent_; c; c = c->parent_)
        if ((c->kind_ == Kind::PictureBox || c->kind_ == Kind::Frame) && !c->enabled_) return false;
    return true;
}

// ---------------------------------------------------------------------------------------

Form::Form() {
    // Added first, so controls_.front() is always the root that root() returns.
    add("Form", -1, Kind::Form, nullptr);
}

// byName_ holds the name in its key, so the root is re-keyed under its new name.
void Form::setName(std::string name) {
    Control& r = root();
    byName_.erase(key(r.name_, -1));
    r.name_ = std::move(name);
    byName_.emplace(key(r.name_, -1), &r);
}

Control& Form::add(std::string name, int index, Kind kind, Control* parent) {
    auto k = key(name, index);
    // A repeated name and index throws. Nothing is stored before the check.
    if (byName_.count(k)) throw std::logic_error("control added twice: " + k);
    controls_.push_back(std::make_unique<Control>(*this, std::move(name), index, kind, parent));
    Control* c = controls_.back().get();
    // The kind's own properties, each empty until written.
    for (const SavedKey& row : kindHooks(kind).keys) {
        if (row.prop < Prop::Own) continue;
        // own_ grows to the highest own number the table names. A gap holds a default Value, bool
        // false. A table naming ownProp(0) and ownProp(2) gives three slots, slot 1 false.
        if (c->own_.size() <= ownIndex(row.prop)) c->own_.resize(ownIndex(row.prop) + 1);
        c->own_[ownIndex(row.prop)] = emptyLike(row.byDefault);
    }
    // Children keep the order they were added in, which is the order the accessibility tree
    // follows.
    if (parent) parent->children_.push_back(c);
    byName_.emplace(std::move(k), c);
    return *c;
}

Control* Form::find(std::string_view name, int index) {
    auto it = byName_.find(key(name, index));
    return it == byName_.end() ? nullptr : it->second;
}

Control& Form::get(std::string_view name, int index) {
    if (Control* c = find(name, index)) return *c;
    throw std::out_of_range("no control " + key(name, index));
}

void Form::removeObserver(FormObserver* o) {
    // Removes every registration of o, not only the first.
    observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

void Form::announce(const Control& about, const std::string& text) {
    for (FormObserver* o : observers_)
        o->announced(about, text);
}

void Form::changed(Control& c, Prop p) {
    // Observers hear changes in the order they were added.
    for (FormObserver* o : observers_)
        o->propertyChanged(c, p);
}

void Form::paint(const PaintOp& op) {
    // An opaque picture hides everything it covers completely, so the surface never grows
    // beyond what one full repaint of the board puts on it.
    if (!op.transparentKey && !op.pixels) {
        surface_.erase(std::remove_if(surface_.begin(), surface_.end(),
                                      [&](const PaintOp& o) {
                                          auto twips = [&](double v) { return o.pixels ? toTwips(v) : v; };
                                          double x = twips(o.x), y = twips(o.y);
                                          double w = twips(o.width), h = twips(o.height);
                                          return x >= op.x && y >= op.y && x + w <= op.x + op.width &&
                                                 y + h <= op.y + op.height;
                                      }),
                       surface_.end());
    }
    surface_.push_back(op);
    for (FormObserver* o : observers_)
        o->surfacePainted(op);
}

void Form::raiseClick(Control& c) {
    // Without a sink a click raises nothing.
    if (sink_) sink_->onClick(c);
}

void Form::click(Control& c) {
    // A hidden or unusable control takes no click, not even its value change.
    if (!c.shownOnScreen() || !c.usable()) return;
    const KindHooks& hooks = kindHooks(c.kind());
    // A holding kind goes through its own press and release. Its release is told the control is
    // usable, as the check above proved.
    if (hooks.leftPressed && hooks.leftReleased) {
        // A kind that holds presses clicks through a whole left press and release.
        hooks.leftPressed(c);
        hooks.leftReleased(c, true, [&] { raiseClick(c); });
        return;
    }
    switch (c.kind()) {
    case Kind::OptionButton:
        // The value is set before Click is raised, so the handler reads the new value.
        c.setValue(true);
        raiseClick(c);
        break;
    case Kind::CheckBox:
        c.setValue(!c.value());
        raiseClick(c);
        break;
    case Kind::ComboBox:
    case Kind::Timer:
    case Kind::Form:
        break; // lists click on a new selection; timers and the form are not clicked
    default:
        raiseClick(c);
    }
}

void Form::mouseDown(Control& c, MouseButton b, double x, double y) {
    const bool usable = c.shownOnScreen() && c.usable();
    // Recorded even on an unusable control, so its release ends this press without a click. The
    // held control carries over.
    press_ = {&c, b, x, y, usable, press_.held};
    if (!usable) return;
    const KindHooks& hooks = kindHooks(c.kind());
    // Only a left press on a holding kind is held. A second control's left press replaces
    // press_.held.
    if (hooks.leftPressed && hooks.leftReleased && b == MouseButton::Left) {
        press_.held = &c;
        hooks.leftPressed(c);
    }
    if (sink_) sink_->onMouseDown(c, b, x, y);
}

void Form::mouseMove(Control& c, MouseButton held, double x, double y) {
    // Moves reach the sink on a shown control even when it is disabled.
    if (!c.shownOnScreen()) return;
    if (sink_) sink_->onMouseMove(c, held, x, y);
}

void Form::mouseUp(Control& c, MouseButton b, double x, double y) {
    const KindHooks& hooks = kindHooks(c.kind());
    const bool holds = hooks.leftPressed && hooks.leftReleased;
    // Whether the release ends a click on the control, decided before the press is forgotten.
    const bool clicks =
        !holds && b == MouseButton::Left && press_.control == &c && press_.button == MouseButton::Left &&
        (hooks.clicks ? hooks.clicks(c, press_, x, y) : x >= 0 && y >= 0 && x < c.width() && y < c.height());
    // Any release ends the press but keeps the held control.
    press_ = {.held = press_.held};
    if (sink_) sink_->onMouseUp(c, b, x, y);
    // The sink hears MouseUp before Click.
    if (clicks) click(c);
    // Only the control holding the left press is released. Its usability is checked now, not at
    // the press.
    if (!hooks.leftReleased || b != MouseButton::Left || press_.held != &c) return;
    // The release ends the held press wherever the pointer is now.
    press_.held = nullptr;
    hooks.leftReleased(c, c.shownOnScreen() && c.usable(), [&] { raiseClick(c); });
}

void Form::mouseCancel(Control& c, MouseButton b, double x, double y) {
    press_ = {.held = press_.held};
    if (sink_) sink_->onMouseUp(c, b, x, y);
    const KindHooks& hooks = kindHooks(c.kind());
    if (!hooks.leftReleased || b != MouseButton::Left || press_.held != &c) return;
    press_.held = nullptr;
    // Same as mouseUp without any click; the held release is told the control is unusable.
    hooks.leftReleased(c, false, [] {}); // as a control hidden while held: no Click
}

bool Form::keyPress(Control& c, char32_t ch) {
    if (!c.shownOnScreen() || !c.usable()) return false;
    // Without a sink, every character on a shown and usable control is accepted.
    return sink_ ? sink_->onKeyPress(c, ch) : true;
}

bool Form::keyAllowed(Control& c, char32_t ch, bool replacesSelection) {
    // A backspace (8) always passes the full check. With maxLength 8 and eight characters in the
    // box, 'a' is refused unless it replaces a selection.
    if (ch != 8 && c.full() && !replacesSelection) return false;
    return keyPress(c, ch);
}

void Form::typeText(Control& c, const std::string& newText) {
    if (c.kind() != Kind::TextBox || !c.shownOnScreen() || !c.usable()) return;
    std::string before = c.text();
    // A one-line box: a paste or a drop of several lines loses its line breaks (and any
    // other control character) before the box cuts it to its length.
    c.setText(lang::withoutControlChars(newText));
    // Change fires only when the text after stripping and cutting differs from before: pasting a
    // text that cuts to the same one fires nothing.
    if (c.text() != before && sink_) sink_->onChange(c);
}

void Form::gotFocus(Control& c) {
    if (!c.shownOnScreen() || !c.usable()) return;
    if (sink_) sink_->onGotFocus(c);
}

void Form::tick(Control& timer) {
    // A disabled timer, or one with interval 0, never ticks.
    if (timer.kind() != Kind::Timer || !timer.enabled() || timer.interval() == 0) return;
    if (sink_) sink_->onTimer(timer);
}

void Form::closeRequest() {
    if (sink_) sink_->onCloseRequest();
}

void Form::selectListItem(Control& list, int index) {
    // Checks that the list is shown and usable. setListIndex then fires Click only on a new valid
    // index.
    if (list.kind() != Kind::ComboBox || !list.shownOnScreen() || !list.usable()) return;
    list.setListIndex(index);
}

} // namespace vz
