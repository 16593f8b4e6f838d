// accessibility.cpp: Qt's accessibility interfaces made from the core's table, and the events of
// its changes and of the moments worth speaking.
#include "ui/qt/accessibility.h"

#include "ui/qt/input_widgets.h"
#include "ui/qt/mirror.h"
#include "ui/qt/painted_widget.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QHash>
#include <QTimer>
#include <QWindow>

namespace vz::qt {

namespace {

using accessible::Node;
using accessible::Role;
using Key = AccessibleWindow::Key;

// Maps each form to its live `AccessibleWindow`. The constructor adds the entry and the destructor
// removes it, so a missing entry means the window is gone and its interfaces are no longer valid.
QHash<const Form*, AccessibleWindow*>& windows() {
    static QHash<const Form*, AccessibleWindow*> all;
    return all;
}

// Maps the table's roles onto Qt's roles. `Role::None` and any role not listed answer `NoRole`.
QAccessible::Role qtRole(const Node& n) {
    switch (n.role) {
    case Role::Window:
        return QAccessible::Window;
    case Role::Panel:
        return QAccessible::Grouping;
    case Role::Label:
        return QAccessible::StaticText;
    case Role::Picture:
        return QAccessible::Graphic;
    case Role::PushButton:
        return QAccessible::Button;
    case Role::RadioButton:
        return QAccessible::RadioButton;
    case Role::CheckBox:
        return QAccessible::CheckBox;
    case Role::TextBox:
        return QAccessible::EditableText;
    case Role::List:
        return QAccessible::ComboBox;
    case Role::Field:
        // A field whose flag or picture can be pressed (to choose it in the player's menu) is a
        // button; one the board only paints is read as its label.
        return n.pressable ? QAccessible::Button : QAccessible::StaticText;
    case Role::Link:
        return QAccessible::Link;
    case Role::None:
        break;
    }
    return QAccessible::NoRole;
}

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// What the node says beyond its name: its value (a field's price and owner, a player's capital,
// the dice) and its description. A screen reader reads the description of any object; a value as
// a text only of a few kinds.
QString descriptionOf(const Node& n) {
    // Text boxes and lists show their value themselves, so their description leaves it out.
    // Otherwise the value comes first: value "200" with description "Owned" gives "200. Owned".
    if (n.role == Role::TextBox || n.role == Role::List || n.value.empty()) return qs(n.description);
    if (n.description.empty()) return qs(n.value);
    return qs(n.value + ". " + n.description);
}

// Only the listed flags are overwritten on the state passed in; whatever else it carries is kept.
// Unpressable fields and labels are marked read-only.
QAccessible::State stateOf(const Node& n, QAccessible::State s) {
    s.invisible = !n.showing;
    s.offscreen = !n.showing;
    s.disabled = !n.enabled;
    s.focusable = n.focusable;
    if (n.role == Role::RadioButton || n.role == Role::CheckBox) {
        s.checkable = true;
        s.checked = n.checked;
    }
    if (n.role == Role::Label || (n.role == Role::Field && !n.pressable)) s.readOnly = true;
    return s;
}

// A press through the model, once the call that asked for it has been answered: the click may
// run a good part of the game.
void pressLater(AccessibleWindow& a, const Control& c) {
    // The zero-delay single shot runs the press from the event loop after the current
    // accessibility call has returned. The lambda holds references, so the window and the control
    // must still exist when it runs.
    QTimer::singleShot(0, &a, [&a, &c] { accessible::press(a.mirror().form(), c); });
}

// The node's place is in the window's logical pixels. Its corner is rounded and then mapped to
// screen coordinates through the window widget, and its size is rounded separately.
QRect globalRect(AccessibleWindow& a, const Node& n) {
    const drawing::Rect& p = n.place;
    const QPoint topLeft = a.mirror().window()->mapToGlobal(QPoint(qRound(p.x), qRound(p.y)));
    return QRect(topLeft, QSize(qRound(p.w), qRound(p.h)));
}

// Answers -1 when the container has no entry or the child is not among its children. Under the
// root, the announcers come after the table's children: with 3 children, slot 0 is index 3.
int indexIn(AccessibleWindow& a, const Key& container, const QAccessibleInterface* child) {
    const AccessibleWindow::Entry* e = a.entry(container);
    if (!e) return -1;
    for (std::size_t i = 0; i < e->children.size(); ++i)
        if (a.interfaceOf(e->children[i]) == child) return static_cast<int>(i);
    if (container == AccessibleWindow::rootKey(a.mirror().form()))
        for (int slot = 0; slot < AccessibleWindow::kAnnouncers; ++slot)
            if (child == a.announcer(slot)) return static_cast<int>(e->children.size()) + slot;
    return -1;
}

// A widget of the mirror: its node, or for a widget the table leaves out (the centre of the
// board, a shape), nothing but its place among the others.
class ControlAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    ControlAccessible(QWidget* w, AccessibleWindow& a, const Control& c)
        : QAccessibleWidget(w), a_(a), c_(c) {}

    // Valid only while the widget is valid and its form still has an accessible window.
    bool isValid() const override { return QAccessibleWidget::isValid() && AccessibleWindow::of(c_.form()); }

    // Its own node, or none when the table leaves the control out.
    const Node* node() const {
        // `keyOf` climbs to the nearest indexed ancestor, so a key naming another control means
        // this one is left out of the table.
        const Key k = a_.keyOf(c_);
        if (std::get<0>(k) != &c_) return nullptr;
        const AccessibleWindow::Entry* e = a_.entry(k);
        return e ? e->node : nullptr;
    }
    // The root control stands for the window itself.
    bool isRoot() const { return &c_ == &c_.form().root(); }

    QAccessible::Role role() const override {
        const Node* n = node();
        return n ? qtRole(*n) : QAccessible::NoRole;
    }
    QString text(QAccessible::Text t) const override {
        const Node* n = node();
        if (!n) return {};
        switch (t) {
        case QAccessible::Name:
            return qs(n->name);
        case QAccessible::Description:
            return descriptionOf(*n);
        case QAccessible::Value:
            return qs(n->value);
        default:
            return QAccessibleWidget::text(t);
        }
    }
    // A widget left out of the table reports itself invisible. For others, the focus flag comes
    // from the widget and the remaining flags from the node.
    QAccessible::State state() const override {
        const Node* n = node();
        QAccessible::State s = QAccessibleWidget::state();
        if (!n) {
            s.invisible = true;
            return s;
        }
        const bool focused = s.focused;
        s = stateOf(*n, s);
        s.focused = focused;
        return s;
    }
    // The root keeps the window widget's own rectangle; every other control uses the node's place.
    QRect rect() const override {
        const Node* n = node();
        return n && !isRoot() ? globalRect(a_, *n) : QAccessibleWidget::rect();
    }

    // The parent is taken from the table's own tree, not from Qt's widget parents.
    QAccessibleInterface* parent() const override {
        if (isRoot()) return QAccessibleWidget::parent();
        const Key k = a_.keyOf(c_);
        if (std::get<0>(k) != &c_) return a_.interfaceOf(k); // left out: its nearest container
        const AccessibleWindow::Entry* e = a_.entry(k);
        return e ? a_.interfaceOf(e->parent) : QAccessibleWidget::parent();
    }
    int childCount() const override {
        const Node* n = node();
        if (!n) return 0;
        const int extra = isRoot() ? AccessibleWindow::kAnnouncers : 0; // the window's notifications
        // A non-null `node()` means `keyOf(c_)` names this control's own entry, so dereferencing
        // the entry here is sound.
        return static_cast<int>(a_.entry(a_.keyOf(c_))->children.size()) + extra;
    }
    // Indices past the table's children reach the announcer slots, but only on the root.
    QAccessibleInterface* child(int index) const override {
        const Node* n = node();
        if (!n || index < 0) return nullptr;
        const auto& kids = a_.entry(a_.keyOf(c_))->children;
        if (index < static_cast<int>(kids.size()))
            return a_.interfaceOf(kids[static_cast<std::size_t>(index)]);
        const int slot = index - static_cast<int>(kids.size());
        return isRoot() && slot < AccessibleWindow::kAnnouncers ? a_.announcer(slot) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return node() ? indexIn(a_, a_.keyOf(c_), child) : -1;
    }
    // Children are tried from last to first, so later ones, which lie above, answer before earlier
    // ones. Invisible children are skipped.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = childCount() - 1; i >= 0; --i)
            if (QAccessibleInterface* c = child(i); c && !c->state().invisible && c->rect().contains(x, y))
                return c;
        return nullptr;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) {
            const Node* n = node();
            // Only labels expose the text interface; every other role answers null for it.
            return n && n->role == Role::Label ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
        }
        return QAccessibleWidget::interface_cast(t);
    }

    // A check box offers toggle, other nodes press, and only while the node is pressable, enabled
    // and showing. Any focusable node also offers set-focus.
    QStringList actionNames() const override {
        QStringList names;
        if (const Node* n = node(); n && n->pressable && n->enabled && n->showing)
            names << (n->role == Role::CheckBox ? toggleAction() : pressAction());
        if (const Node* n = node(); n && n->focusable) names << setFocusAction();
        return names;
    }
    void doAction(const QString& action) override {
        const Node* n = node();
        if (!n) return;
        // A press or toggle is deferred through `pressLater` rather than run inside Qt's call.
        if ((action == pressAction() || action == toggleAction()) && n->pressable)
            pressLater(a_, c_);
        else if (action == setFocusAction())
            widget()->setFocus(Qt::OtherFocusReason);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // A label's text, read only.
    QString label() const { return text(QAccessible::Name); }
    // The label's text interface has no selection or cursor; these calls report nothing and change
    // nothing.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // Qt's `mid` takes a length, so the end offset is turned into `end - start`.
    QString text(int start, int end) const override { return label().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(label().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

  protected:
    AccessibleWindow& a_;
    const Control& c_;
};

// The language list: read from the table, its choices shown only while its list is open.
class ListAccessible : public ControlAccessible {
  public:
    ListAccessible(QComboBox* w, AccessibleWindow& a, const Control& c)
        : ControlAccessible(w, a, c), box_(w) {}
    using ControlAccessible::text;

    // The popup view is the only child, and only while it is visible.
    int childCount() const override { return box_->view()->isVisible() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && childCount() == 1 ? QAccessible::queryAccessibleInterface(box_->view())
                                               : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return childCount() == 1 && child == this->child(0) ? 0 : -1;
    }
    QString text(QAccessible::Text t) const override {
        // The value is the combo box's current text, not the table's value.
        if (t == QAccessible::Value) return box_->currentText();
        return ControlAccessible::text(t);
    }
    QStringList actionNames() const override {
        QStringList names = ControlAccessible::actionNames();
        // Show-menu is listed first, ahead of the inherited actions.
        names.prepend(showMenuAction());
        return names;
    }
    void doAction(const QString& action) override {
        // Press also opens the popup instead of pressing through the model.
        if (action == showMenuAction() || action == pressAction())
            box_->showPopup();
        else
            ControlAccessible::doAction(action);
    }

  private:
    QComboBox* box_;
};

// A node without a widget: a field no control stands for, a player panel's picture button.
class PartAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    // Keeps only the key and looks its node up on every call, so it follows each rebuild of the
    // table.
    PartAccessible(AccessibleWindow& a, Key key) : a_(a), key_(std::move(key)) {}

    const Node* node() const {
        const AccessibleWindow::Entry* e = a_.entry(key_);
        return e ? e->node : nullptr;
    }
    // Valid only while this same `AccessibleWindow` is still registered for the form.
    bool isValid() const override { return AccessibleWindow::of(a_.mirror().form()) == &a_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return a_.mirror().window()->windowHandle(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        const AccessibleWindow::Entry* e = a_.entry(key_);
        // If the key has left the table, the root stands as its parent.
        return a_.interfaceOf(e ? e->parent : AccessibleWindow::rootKey(a_.mirror().form()));
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        const Node* n = node();
        if (!n) return {};
        if (t == QAccessible::Name) return qs(n->name);
        if (t == QAccessible::Description) return descriptionOf(*n);
        if (t == QAccessible::Value) return qs(n->value);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const Node* n = node();
        return n ? globalRect(a_, *n) : QRect();
    }
    QAccessible::Role role() const override {
        const Node* n = node();
        return n ? qtRole(*n) : QAccessible::NoRole;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (const Node* n = node()) return stateOf(*n, s);
        s.invisible = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The action interface is the only extra interface it offers.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override {
        const Node* n = node();
        // A press needs a control to send the press to. Without one, even a pressable node offers
        // no action.
        return n && n->pressable && n->control && n->showing ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& action) override {
        const Node* n = node();
        if (n && n->pressable && n->control && action == pressAction()) pressLater(a_, *n->control);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    AccessibleWindow& a_;
    Key key_;
};

// One of the window's notifications: a moment worth speaking. Screen readers speak a notification
// as it shows, whatever has the focus.
class AnnouncerAccessible : public QAccessibleInterface {
  public:
    AnnouncerAccessible(AccessibleWindow& a, int slot) : a_(a), slot_(slot) {}
    bool isValid() const override { return AccessibleWindow::of(a_.mirror().form()) == &a_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return a_.mirror().window()->windowHandle(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return a_.interfaceOf(AccessibleWindow::rootKey(a_.mirror().form()));
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        // Its name is the text last said in its slot; every other text is empty.
        return t == QAccessible::Name ? a_.said(slot_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State s;
        // The slot is shown only while `showing(slot_)` says so; it is always read-only.
        s.invisible = !a_.showing(slot_);
        s.readOnly = true;
        return s;
    }

  private:
    AccessibleWindow& a_;
    int slot_;
};

// Qt asks this for the interface of each object that assistive technology meets; the mirror's
// widgets get theirs from the table, Qt's own text boxes keep Qt's.
QAccessibleInterface* factory(const QString&, QObject* object) {
    // Non-widgets answer null, so Qt falls back to its own interfaces. The window widget stands
    // for the form's root control.
    auto* w = qobject_cast<QWidget*>(object);
    if (!w) return nullptr;
    if (auto* window = dynamic_cast<WindowWidget*>(w)) {
        AccessibleWindow* a = AccessibleWindow::of(window->form());
        return a ? new ControlAccessible(w, *a, window->form().root()) : nullptr;
    }
    auto* view = dynamic_cast<WidgetView*>(w);
    // Widgets that are not views, and text boxes, answer null so that Qt's built-in interfaces
    // serve them.
    if (!view || dynamic_cast<TextBoxWidget*>(w)) return nullptr;
    AccessibleWindow* a = AccessibleWindow::of(view->control().form());
    if (!a) return nullptr;
    if (auto* list = dynamic_cast<ListWidget*>(w)) return new ListAccessible(list, *a, view->control());
    return new ControlAccessible(w, *a, view->control());
}

} // namespace

// Qt's factory is installed once per process through a function-local static. Each window
// registers itself for its form and schedules its first `tell`.
AccessibleWindow::AccessibleWindow(Mirror& mirror) : mirror_(mirror) {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
    windows().insert(&mirror_.form(), this);
    changed();
}

// Unregisters from `windows()`, then deletes every part interface it registered by id and every
// announcer it created; an id of 0 was never registered.
AccessibleWindow::~AccessibleWindow() {
    windows().remove(&mirror_.form());
    for (const auto& [key, id] : parts_)
        QAccessible::deleteAccessibleInterface(id);
    for (unsigned id : announcers_)
        if (id) QAccessible::deleteAccessibleInterface(id);
}

AccessibleWindow* AccessibleWindow::of(const Form& form) {
    return windows().value(&form);
}

// Marks the table stale at once. At most one zero-delay `tell` is pending, so many changes within
// one pass of the event loop give a single `tell`.
void AccessibleWindow::changed() {
    fresh_ = false;
    if (telling_) return;
    telling_ = true;
    QTimer::singleShot(0, this, [this] {
        telling_ = false;
        tell();
    });
}

// A node that shares its container's control is a part, keyed by its field: a panel's picture
// button gives {panel, field, true}. A node with its own control gets {control, 0, false}, and a
// node without a control gets {null, field, false}.
Key AccessibleWindow::keyOfNode(const Node& n, const Node* container) {
    const bool part = container && n.control && n.control == container->control;
    return {n.control, n.control && !part ? 0 : n.field, part};
}

// Recursive. The container is the parent's node when the parent is already indexed. The root's
// node always takes `rootKey`, and each child's key is listed in order before that child is
// indexed.
void AccessibleWindow::index(const Node& n, const Key& parent) {
    const Node* container = nullptr;
    if (auto it = entries_.find(parent); it != entries_.end()) container = it->second.node;
    const Key key = n.control == &mirror_.form().root() ? rootKey(mirror_.form()) : keyOfNode(n, container);
    Entry& e = entries_[key];
    e.node = &n;
    e.parent = parent;
    for (const Node& child : n.children) {
        e.children.push_back(keyOfNode(child, &n));
        index(child, key);
    }
}

// Lazy: the tree is rebuilt only when `changed()` has cleared `fresh_`. `entries_` holds pointers
// into `root_`, so it is cleared and refilled whenever `root_` is replaced.
void AccessibleWindow::rebuild() {
    if (fresh_) return;
    root_ = accessible::tree(mirror_.form());
    entries_.clear();
    index(root_, Key{});
    fresh_ = true;
}

// Rebuilds first. The pointer it returns stays valid only until the next rebuild.
const AccessibleWindow::Entry* AccessibleWindow::entry(const Key& key) {
    rebuild();
    const auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

// Returns the control's own whole-control key, or that of its nearest indexed ancestor, falling
// back to the root's key.
Key AccessibleWindow::keyOf(const Control& c) {
    rebuild();
    for (const Control* k = &c; k; k = k->parent())
        if (const Key key{k, 0, false}; entries_.count(key)) return key;
    return rootKey(mirror_.form());
}

// A whole control that has a widget answers through Qt, which reaches the factory. Parts, and
// controls without a widget, get a `PartAccessible` that is cached by its registered id in
// `parts_`.
QAccessibleInterface* AccessibleWindow::interfaceOf(const Key& key) {
    const auto& [control, field, part] = key;
    if (control && !part)
        if (QWidget* w = control == &mirror_.form().root() ? mirror_.window() : mirror_.widget(*control))
            return QAccessible::queryAccessibleInterface(w);
    if (const auto it = parts_.find(key); it != parts_.end())
        return QAccessible::accessibleInterface(it->second);
    // Interfaces are only made for keys the table has.
    if (!entry(key)) return nullptr;
    auto* iface = new PartAccessible(*this, key);
    parts_[key] = QAccessible::registerAccessibleInterface(iface);
    return iface;
}

// Created and registered lazily; an id of 0 marks a slot not made yet.
QAccessibleInterface* AccessibleWindow::announcer(int slot) {
    unsigned& id = announcers_[static_cast<std::size_t>(slot)];
    if (!id) id = QAccessible::registerAccessibleInterface(new AnnouncerAccessible(*this, slot));
    return QAccessible::accessibleInterface(id);
}

// Nothing is sent while no assistive technology is active.
void AccessibleWindow::announced(const Control& about, const std::string& text) {
    if (!QAccessible::isActive()) return;
    // A label that shows the text (the message line) tells of its new text as a text does.
    const Key key{&about, 0, false};
    const Entry* e = entry(key);
    if (e && e->node->role == Role::Label) {
        const auto was = told_.find(key);
        QAccessibleTextUpdateEvent update(
            interfaceOf(key), 0, was == told_.end() ? QString() : qs(was->second.name), qs(e->node->name));
        QAccessible::updateAccessibility(&update);
    }
    // The text goes to the next slot, with the previous one hidden. When `current_` is -1, the
    // first text goes to slot 0 and no hide is sent.
    const int last = current_;
    current_ = (current_ + 1) % kAnnouncers;
    said_[static_cast<std::size_t>(current_)] = qs(text);
    if (last >= 0) {
        QAccessibleEvent hidden(announcer(last), QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&hidden);
    }
    // The new slot's name change is sent before its show, so a reader speaking on the show reads
    // the new text.
    QAccessibleEvent named(announcer(current_), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(announcer(current_), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

// Text box names are kept in step even while accessibility is inactive.
void AccessibleWindow::tell() {
    // Qt's own text boxes are read by Qt; their names come from the table all the same.
    for (const auto& up : mirror_.form().all())
        if (up->kind() == Kind::TextBox)
            if (QWidget* w = mirror_.widget(*up)) {
                const QString name = qs(accessible::nodeOf(*up).name);
                if (w->accessibleName() != name) w->setAccessibleName(name);
            }
    // While inactive, the snapshot is dropped, so the first active `tell` sends no change events
    // and only records a baseline.
    if (!QAccessible::isActive()) {
        told_.clear();
        return;
    }
    rebuild();
    std::map<Key, Told> now;
    auto send = [](QAccessibleInterface* iface, QAccessible::Event type) {
        if (!iface) return;
        QAccessibleEvent ev(iface, type);
        QAccessible::updateAccessibility(&ev);
    };
    for (const auto& [key, e] : entries_) {
        const Node& n = *e.node;
        // A snapshot of what the next `tell` compares against.
        Told t{n.name, descriptionOf(n).toStdString(), n.showing, n.enabled, n.checked, e.children};
        const auto was = told_.find(key);
        // Change events are sent only for keys seen last time. Text boxes are skipped because Qt
        // reports their changes itself.
        if (was != told_.end() && n.role != Role::TextBox) {
            const Told& w = was->second;
            QAccessibleInterface* iface = interfaceOf(key);
            if (w.name != t.name) send(iface, QAccessible::NameChanged);
            if (w.description != t.description) send(iface, QAccessible::DescriptionChanged);
            if (w.checked != t.checked || w.enabled != t.enabled) {
                QAccessible::State changed;
                // The event flags which state bits changed, not their new values.
                changed.checked = w.checked != t.checked;
                changed.disabled = w.enabled != t.enabled;
                QAccessibleStateChangeEvent ev(iface, changed);
                QAccessible::updateAccessibility(&ev);
            }
            // A widget tells of its own showing and hiding; a node without one is told here.
            if (w.showing != t.showing && !(std::get<0>(key) && !std::get<2>(key)))
                send(iface, t.showing ? QAccessible::ObjectShow : QAccessible::ObjectHide);
            // A changed list of child keys is reported as a reorder.
            if (w.children != t.children) send(iface, QAccessible::ObjectReorder);
        }
        now.emplace(key, std::move(t));
    }
    // Keys no longer in the table drop out of the snapshot.
    told_ = std::move(now);
}

} // namespace vz::qt
