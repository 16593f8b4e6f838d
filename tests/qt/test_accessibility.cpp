// The desktop's side of what a screen reader is told, on Qt's own interfaces without a bus: the
// table's names and roles reach Qt's accessibility, Qt's own text boxes are named from it in the
// language in use, the nodes without a widget hang below their container, and the keyboard goes
// round the setup panel in the model's tab order.
#include "window_fixture.h"

#include "ui/keyboard.h"
#include "ui/qt/mirror.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

namespace vz::test {
namespace {

class DesktopAccessibility : public WindowFixture {
  protected:
    DesktopAccessibility() { start(); }

    QAccessibleInterface* of(std::string_view name, int index = -1) {
        return QAccessible::queryAccessibleInterface(mirror().widget(name, index));
    }
    QAccessibleInterface* childNamed(QAccessibleInterface* parent, const QString& name) {
        for (int i = 0; i < parent->childCount(); ++i)
            if (QAccessibleInterface* c = parent->child(i); c && c->text(QAccessible::Name) == name) return c;
        return nullptr;
    }
};

TEST_F(DesktopAccessibility, QtsInterfacesTellTheTablesRolesAndNamesInTheLanguageInUse) {
    form().selectListItem(form().get("Combo1"), 1);
    QCoreApplication::processEvents(); // the table's changes go out once the change is over
    struct Case {
        const char* control;
        int index;
        QAccessible::Role role;
        const char* name;
    };
    const Case cases[] = {
        {"Odabir", 2, QAccessible::RadioButton, "2 igrača"}, // Qt alone would say check box
        {"pravila", -1, QAccessible::CheckBox, "Klasična pravila"},
        {"Ime_ID", 1, QAccessible::EditableText, "Ime igrača 1"}, // Qt's own text box
        {"Combo1", -1, QAccessible::ComboBox, "Jezik"},
        {"Pocetak", -1, QAccessible::Button, "OK"},
        {"clos", -1, QAccessible::Button, "Zatvori"},
        {"Picture3", -1, QAccessible::Grouping, "Postavke igre"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.control);
        QAccessibleInterface* iface = of(k.control, k.index);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), k.role);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(k.name));
        // Each reaches the window by its parents.
        QAccessibleInterface* up = iface;
        while (up && up->role() != QAccessible::Window)
            up = up->parent();
        EXPECT_NE(up, nullptr);
    }
    EXPECT_TRUE(of("Odabir", 2)->state().checked);
    EXPECT_TRUE(of("Odabir", 3)->state().checkable);
    EXPECT_TRUE(of("Ime_ID", 3)->state().invisible);
    EXPECT_EQ(of("Combo1")->childCount(), 0); // closed: no items to read

    // The fields no control stands for are the window's own children, where the board paints them.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(mirror().window());
    QAccessibleInterface* jail = childNamed(window, "Zatvor");
    ASSERT_NE(jail, nullptr);
    EXPECT_EQ(jail->object(), nullptr);
    EXPECT_EQ(jail->parent(), window);
    // In the board's order: Japan, the button of its information, then the jail.
    EXPECT_EQ(window->child(window->indexOfChild(jail) - 1)->text(QAccessible::Name), "Podaci o polju Japan");
    EXPECT_EQ(jail->rect().topLeft(), mirror().window()->mapToGlobal(QPoint(627, 1)));

    // Pressed as assistive technology presses it: the game starts.
    QAccessibleInterface* ok = of("Pocetak");
    ASSERT_TRUE(ok->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_FALSE(form().get("Picture3").visible());
    QAccessibleInterface* panel = of("Picture1", 1);
    EXPECT_EQ(panel->text(QAccessible::Name), "Player 1");
    EXPECT_EQ(panel->text(QAccessible::Description), "Ukupni kapital 3500");
    ASSERT_EQ(panel->childCount(), 1); // the picture button, a node of its own without a widget
    EXPECT_EQ(panel->child(0)->text(QAccessible::Name), QString::fromUtf8("Igračev meni"));
    EXPECT_EQ(panel->child(0)->parent(), panel);
}

TEST_F(DesktopAccessibility, TabGoesRoundTheSetupPanelInTheModelsOrderAndSpaceChooses) {
    QWidget* window = mirror().window();
    QApplication::setActiveWindow(window);
    const std::vector<Control*> order = keyboard::tabOrder(form());
    ASSERT_EQ(order.size(), 7u); // three options, two name boxes, the list, the check box
    mirror().widget(*order.front())->setFocus(Qt::TabFocusReason);
    for (std::size_t i = 1; i <= order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), mirror().widget(*order[i % order.size()])) << i;
    }
    // Space on "3 players", then round to the check box: the third name box joins the order.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(form().get("Odabir", 3).value());
    EXPECT_EQ(keyboard::tabOrder(form()).size(), 8u);
    for (int i = 0; i < 10 && QApplication::focusWidget() != mirror().widget("pravila"); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(form().get("pravila").value());
    EXPECT_EQ(mirror().widget("Pocetak")->focusPolicy(), Qt::NoFocus);
}

} // namespace
} // namespace vz::test
