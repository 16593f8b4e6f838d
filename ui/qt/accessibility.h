// accessibility.h: the desktop's side of what a screen reader is told (ui/accessible.h). Qt's
// accessibility interfaces for the game's own widgets, the option buttons, the check box, the
// list and the window are made from the core's one table, the nodes without a widget (the fields
// no control stands for, a player panel's picture button) become children of their container's
// interface, and Qt's own text boxes take their names from it too. The table's changes go out as
// Qt's accessibility events, and each moment worth speaking as a notification the window holds:
// Qt's AT-SPI bridge hands both to screen readers on Linux. Nothing is done while no assistive
// technology listens.
#pragma once

#include "ui/accessible.h"

#include <QObject>
#include <QString>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

class QAccessibleInterface;
class QWidget;

namespace vz::qt {

class Mirror;

// The table of one window as the interfaces read it, and the events of its changes.
class AccessibleWindow : public QObject {
  public:
    explicit AccessibleWindow(Mirror& mirror);
    ~AccessibleWindow() override;

    // The model changed: the table is read afresh when next asked, and what changed in it is told
    // once the change is over (at the next turn of the event loop).
    void changed();
    // Something worth speaking: a text update on a label it is about (the message line) and the
    // window's notification.
    void announced(const Control& about, const std::string& text);

    // A node: its control, or none for a field no control stands for (then the field); `part` for a
    // node the game adds for a part of its container's control.
    using Key = std::tuple<const Control*, int, bool>;
    struct Entry {
        const accessible::Node* node = nullptr;
        Key parent;
        std::vector<Key> children;
    };

    Mirror& mirror() const { return mirror_; }
    // The node of a key as the window stands now; none when the table has none.
    const Entry* entry(const Key& key);
    // The key a control's widget stands for: its node, or for a control the table leaves out, the
    // nearest container it has.
    Key keyOf(const Control& c);
    static Key rootKey(const Form& form) { return {&form.root(), 0, false}; }
    // The interface of a node: its widget's, or one of its own for a node without a widget.
    QAccessibleInterface* interfaceOf(const Key& key);
    // The window's notifications: each moment worth speaking takes the next of them, which keeps
    // its text while the next few are said, so that a screen reader that reads it a little later
    // still reads what it was shown for. Only the last one said is showing.
    static constexpr int kAnnouncers = 8;
    QAccessibleInterface* announcer(int slot);
    const QString& said(int slot) const { return said_[static_cast<std::size_t>(slot)]; }
    bool showing(int slot) const { return slot == current_; }

    // Finds the window whose mirror shows a widget (for Qt's factory of interfaces).
    static AccessibleWindow* of(const Form& form);

  private:
    struct Told {
        std::string name, description;
        bool showing = false, enabled = false, checked = false;
        std::vector<Key> children;
    };
    void rebuild();
    void index(const accessible::Node& n, const Key& parent);
    void tell(); // sends the events of what changed since the last time
    static Key keyOfNode(const accessible::Node& n, const accessible::Node* container);

    Mirror& mirror_;
    bool fresh_ = false;
    bool telling_ = false;
    accessible::Node root_;
    std::map<Key, Entry> entries_;
    std::map<Key, Told> told_;                       // what assistive technology was last told
    std::map<Key, unsigned> parts_;                  // the interfaces of nodes without a widget, by id
    std::array<unsigned, kAnnouncers> announcers_{}; // the notifications' ids in Qt's cache
    std::array<QString, kAnnouncers> said_;
    int current_ = -1;
};

} // namespace vz::qt
