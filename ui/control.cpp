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

std::string key(std::string_view name, int index) {
    std::string k(name);
    k += '#';
    k += std::to_string(index);
    return k;
}

// Characters, not bytes: a name box holds eight letters whatever their encoding.
std::string cutToChars(const std::string& s, int maxChars) {
    if (maxChars <= 0) return s;
    return s.substr(0, utf8::prefixBytes(s, static_cast<std::size_t>(maxChars)));
}

constexpr std::size_t kKindCount = static_cast<std::size_t>(Kind::SkinButton) + 1; // the last kind

std::array<KindHooks, kKindCount>& hookTable() {
    static std::array<KindHooks, kKindCount> table;
    return table;
}

} // namespace

bool registerKindHooks(Kind k, const KindHooks& hooks) {
    hookTable().at(static_cast<std::size_t>(k)) = hooks;
    return true;
}

const KindHooks& kindHooks(Kind k) {
    return hookTable().at(static_cast<std::size_t>(k));
}

const char* kindName(Kind k) {
    switch (k) {
    case Kind::Form:
        return "form";
    case Kind::Label:
        return "label";
    case Kind::Image:
        return "image";
    case Kind::PictureBox:
        return "picture box";
    case Kind::OptionButton:
        return "option button";
    case Kind::CheckBox:
        return "check box";
    case Kind::TextBox:
        return "text box";
    case Kind::ComboBox:
        return "drop-down list";
    case Kind::Frame:
        return "frame";
    case Kind::Shape:
        return "shape";
    case Kind::Timer:
        return "timer";
    case Kind::PlayerPanel:
        return "player panel";
    case Kind::DicePanel:
        return "dice panel";
    case Kind::Token:
        return "token";
    case Kind::SkinButton:
        return "skinned button";
    }
    return "?";
}

Control::Control(Form& form, std::string name, int index, Kind kind, Control* parent)
    : form_(form), name_(std::move(name)), index_(index), kind_(kind), parent_(parent) {}

std::string Control::fullName() const {
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::notify(Prop p) {
    form_.changed(*this, p);
}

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
VZ_SETTER(setPlayerName, playerName_, PlayerName)
VZ_SETTER(setCapitalText, capitalText_, CapitalText)
VZ_SETTER(setJailText, jailText_, JailText)
VZ_SETTER(setMenuTip, menuTip_, MenuTip)
VZ_SETTER(setCapitalTip, capitalTip_, CapitalTip)
VZ_SETTER(setJailTip, jailTip_, JailTip)
VZ_SETTER(setCurrentName, currentName_, CurrentName)
VZ_SETTER(setFirstDie, firstDie_, FirstDie)
VZ_SETTER(setSecondDie, secondDie_, SecondDie)
VZ_SETTER(setSkinIndex, skinIndex_, SkinIndex)
VZ_SETTER(setBackStyle, backStyle_, BackStyle)
VZ_SETTER(setBorderStyle, borderStyle_, BorderStyle)
VZ_SETTER(setFace, face_, Face)
#undef VZ_SETTER

void Control::setEnabled(bool v) {
    if (enabled_ != v) {
        enabled_ = v;
        notify(Prop::Enabled);
    }
    if (auto hook = kindHooks(kind_).enabledWritten) hook(*this);
}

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
    v = cutToChars(v, maxLength_);
    if (text_ == v) return;
    text_ = std::move(v);
    notify(Prop::Text);
}

void Control::setValue(bool v) {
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
    if (i < -1 || i >= static_cast<int>(items_.size())) return;
    if (listIndex_ == i) return;
    listIndex_ = i;
    notify(Prop::ListIndex);
    // Writing the selection of a drop-down list fires its click, as a player's choice does.
    if (form_.sink_) form_.sink_->onClick(*this);
}

bool Control::shownOnScreen() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_ && c->kind_ != Kind::Form) return false;
    return true;
}

bool Control::usable() const {
    if (!enabled_) return false;
    for (const Control* c = parent_; c; c = c->parent_)
        if ((c->kind_ == Kind::PictureBox || c->kind_ == Kind::Frame) && !c->enabled_) return false;
    return true;
}

// ---------------------------------------------------------------------------------------

Form::Form() {
    add("frmVendaria", -1, Kind::Form, nullptr);
}

Control& Form::add(std::string name, int index, Kind kind, Control* parent) {
    auto k = key(name, index);
    if (byName_.count(k)) throw std::logic_error("control added twice: " + k);
    controls_.push_back(std::make_unique<Control>(*this, std::move(name), index, kind, parent));
    Control* c = controls_.back().get();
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
    observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

void Form::changed(Control& c, Prop p) {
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
    if (sink_) sink_->onClick(c);
}

void Form::click(Control& c) {
    if (!c.shownOnScreen() || !c.usable()) return;
    const KindHooks& hooks = kindHooks(c.kind());
    if (hooks.leftPressed && hooks.leftReleased) {
        // A kind that holds presses clicks through a whole left press and release.
        hooks.leftPressed(c);
        hooks.leftReleased(c, true, [&] { raiseClick(c); });
        return;
    }
    switch (c.kind()) {
    case Kind::OptionButton:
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
    press_ = {&c, b, x, y, usable, press_.held};
    if (!usable) return;
    const KindHooks& hooks = kindHooks(c.kind());
    if (hooks.leftPressed && hooks.leftReleased && b == MouseButton::Left) {
        press_.held = &c;
        hooks.leftPressed(c);
    }
    if (sink_) sink_->onMouseDown(c, b, x, y);
}

void Form::mouseMove(Control& c, MouseButton held, double x, double y) {
    if (!c.shownOnScreen()) return;
    if (sink_) sink_->onMouseMove(c, held, x, y);
}

void Form::mouseUp(Control& c, MouseButton b, double x, double y) {
    press_ = {.held = press_.held};
    if (sink_) sink_->onMouseUp(c, b, x, y);
    const KindHooks& hooks = kindHooks(c.kind());
    if (!hooks.leftReleased || b != MouseButton::Left || press_.held != &c) return;
    // The release ends the held press wherever the pointer is now.
    press_.held = nullptr;
    hooks.leftReleased(c, c.shownOnScreen() && c.usable(), [&] { raiseClick(c); });
}

bool Form::keyPress(Control& c, char32_t ch) {
    if (!c.shownOnScreen() || !c.usable()) return false;
    return sink_ ? sink_->onKeyPress(c, ch) : true;
}

void Form::typeText(Control& c, const std::string& newText) {
    if (c.kind() != Kind::TextBox || !c.shownOnScreen() || !c.usable()) return;
    std::string before = c.text();
    // A one-line box: a paste or a drop of several lines loses its line breaks (and any
    // other control character) before the box cuts it to its length.
    c.setText(lang::withoutControlChars(newText));
    if (c.text() != before && sink_) sink_->onChange(c);
}

void Form::typeChars(Control& c, std::u32string_view chars) {
    for (char32_t ch : chars) {
        if (!keyPress(c, ch)) continue;
        std::string t = c.text();
        if (ch == 8)
            t.resize(utf8::withoutLastBytes(t)); // backspace removes the last character
        else
            utf8::append(t, ch);
        typeText(c, t);
    }
}

void Form::gotFocus(Control& c) {
    if (!c.shownOnScreen() || !c.usable()) return;
    if (sink_) sink_->onGotFocus(c);
}

void Form::tick(Control& timer) {
    if (timer.kind() != Kind::Timer || !timer.enabled() || timer.interval() == 0) return;
    if (sink_) sink_->onTimer(timer);
}

void Form::closeRequest() {
    if (sink_) sink_->onCloseRequest();
}

void Form::selectListItem(Control& list, int index) {
    if (list.kind() != Kind::ComboBox || !list.shownOnScreen() || !list.usable()) return;
    list.setListIndex(index);
}

} // namespace vz
