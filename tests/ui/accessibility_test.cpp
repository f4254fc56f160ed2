/*
 * Shows a sheet of controls and checks what a screen reader and a keyboard user meet on it.
 * SetUp() walks the accessibility tree once and files each named node under its name; the tests
 * find a node through only(), by name and role, and then compare its flags or ask its object for
 * actions. The Tab test does not use that map: it sends key presses and notes where the focus
 * lands. The map is a snapshot, so a later change of a control does not show in it.
 */
#include "presentation/theme/app_theme.h"
#include "toolkit_sheets.h"
#include "ui/keys.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace kibu {
namespace {

// What one accessible object reported during the walk. The object is not owned and is valid only
// as long as the sheet lives.
struct Node {
    QAccessible::Role role;
    QString description;
    bool checkable;
    bool checked;
    QObject* object;
};

// Every named node under root, reached through the accessibility tree as a screen reader
// walks it (not through the widgets' own parent links).
std::multimap<QString, Node> walk(QWidget* root) {
    std::multimap<QString, Node> found;
    // Nodes still to visit, used as a stack so that the walk needs no recursion.
    std::vector<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(root)};
    while (!pending.empty()) {
        QAccessibleInterface* node = pending.back();
        pending.pop_back();
        // The root or a child may have no interface, in which case there is nothing to read or
        // descend into.
        if (!node)
            continue;
        const QString name = node->text(QAccessible::Name);
        // A node without a name is left out of the result, but its children are still visited
        // below.
        if (!name.isEmpty())
            found.insert(
                {name,
                 {node->role(), node->text(QAccessible::Description), bool(node->state().checkable),
                  bool(node->state().checked), node->object()}});
        // Children are pushed last to first so that the first one is popped next. Nodes of the
        // same name thus enter the multimap in tree order.
        for (int i = node->childCount() - 1; i >= 0; --i)
            pending.push_back(node->child(i));
    }
    return found;
}

class AccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The theme is installed before the sheet is built, and pending events are handled before
        // the walk, so the nodes describe a sheet that is already shown.
        AppTheme::light().install();
        sheet.reset(controlsSheet());
        sheet->show();
        QApplication::processEvents();
        nodes = walk(sheet.get());
    }

    // The one node of that name and role (a row's title label shares its control's name).
    const Node& only(const QString& name, QAccessible::Role role) {
        // Returned when nothing matches, so the caller still gets a valid reference: the
        // expectation below fails, but the test goes on. Its object is null.
        static Node none{};
        const Node* match = &none;
        int count = 0;
        auto [from, to] = nodes.equal_range(name);
        for (auto it = from; it != to; ++it)
            if (it->second.role == role) {
                // With several matches the last one is returned, and the count makes the test
                // fail.
                match = &it->second;
                ++count;
            }
        EXPECT_EQ(count, 1) << name.toStdString() << " as role " << role;
        return *match;
    }

    std::unique_ptr<QWidget> sheet;
    std::multimap<QString, Node> nodes;
};

TEST_F(AccessibilityTest, EveryControlOfTheGalleryHasItsNameRoleAndCheckedState) {
    const struct {
        const char* name;
        QAccessible::Role role;
        bool checkable;
        bool checked;
        const char* description;
    } expected[] = {
        {"Sounds", QAccessible::CheckBox, true, true, "A soft chime when a break begins."},
        {"Launch at login", QAccessible::CheckBox, true, false, "Start Kibu when you sign in."},
        {"Appearance", QAccessible::Grouping, false, false, "Follow the desktop, or choose."},
        {"Light", QAccessible::RadioButton, true, false, ""},
        {"System", QAccessible::RadioButton, true, true, ""},
        {"Focus length", QAccessible::Grouping, false, false, ""},
        {"45 min", QAccessible::RadioButton, true, false, ""},
        {"50 min", QAccessible::RadioButton, true, true, ""},
        {"Medium", QAccessible::Button, true, true, "Snooze once, skip after most of the break."},
        {"Hard", QAccessible::Button, true, false, "No snoozing, no skipping. Emergencies only."},
        {"ml", QAccessible::EditableText, false, false, ""},
        {"Stats", QAccessible::Button, false, false, ""},
        {"Skip unlocks after", QAccessible::Slider, false, false, "60%"},
        {"Your name", QAccessible::EditableText, false, false, nullptr},
        {"Start", QAccessible::Button, false, false, ""},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        const Node& node = only(QString::fromUtf8(e.name), e.role);
        EXPECT_EQ(node.checkable, e.checkable);
        EXPECT_EQ(node.checked, e.checked);
        // A null description in the table means that the text is not compared, as for "Your name".
        // An empty one is compared and demands an empty description.
        if (e.description)
            EXPECT_EQ(node.description, QString::fromUtf8(e.description));
    }
    // A card reads as one button: its title and text are not repeated as lines of their own.
    EXPECT_EQ(nodes.count(QStringLiteral("Snooze once, skip after most of the break.")), 0u);
}

TEST_F(AccessibilityTest, ScreenReaderActionsPressAndToggle) {
    // A chip's press reports its value; the group does not change by itself.
    QAccessibleInterface* chip = QAccessible::queryAccessibleInterface(
        only(QStringLiteral("45 min"), QAccessible::RadioButton).object);
    // If only() found no node, its object is null and so is the interface. The test stops here
    // instead of calling through a null pointer.
    ASSERT_NE(chip, nullptr);
    ASSERT_NE(chip->actionInterface(), nullptr);
    EXPECT_TRUE(
        chip->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // A switch offers toggle; it asks the screen, which then sets it.
    QAccessibleInterface* sw = QAccessible::queryAccessibleInterface(
        only(QStringLiteral("Sounds"), QAccessible::CheckBox).object);
    ASSERT_NE(sw->actionInterface(), nullptr);
    EXPECT_TRUE(
        sw->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
}

TEST_F(AccessibilityTest, TabFollowsTheSheetTopToBottomAndTheRingShowsOnlyForTheKeyboard) {
    // Qt reports a focus widget only for the active window, so the sheet is made active before the
    // first Tab.
    QApplication::setActiveWindow(sheet.get());
    sheet->setFocus();
    std::vector<QString> order;
    QWidget* previous = nullptr;
    // The limit of 20 only bounds the loop. With the 16 stops expected below, the 17th Tab comes
    // back to "Sounds" and ends it.
    for (int i = 0; i < 20; ++i) {
        // The key goes to the widget that has the focus, or to the sheet while none has it.
        QWidget* from = QApplication::focusWidget() ? QApplication::focusWidget() : sheet.get();
        test::key(from, Qt::Key_Tab);
        QApplication::processEvents();
        QWidget* now = QApplication::focusWidget();
        // Lost focus, or focus that did not move, ends the walk; otherwise the same name would be
        // added again on each turn.
        if (!now || now == previous)
            break;
        previous = now;
        // A name set on the widget is preferred. Without one, the accessible interface supplies
        // the name it derives itself, such as a button's text.
        QString name = now->accessibleName();
        if (name.isEmpty())
            if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(now))
                name = i->text(QAccessible::Name);
        if (!order.empty() && name == order.front())
            break; // round again
        order.push_back(name);
    }
    // Each chip and each card is a Tab stop of its own, so a group such as "Light", "Dark",
    // "System" gives three entries.
    const std::vector<QString> expected{
        QStringLiteral("Sounds"),    QStringLiteral("Launch at login"),
        QStringLiteral("Light"),     QStringLiteral("Dark"),
        QStringLiteral("System"),    QStringLiteral("25 min"),
        QStringLiteral("45 min"),    QStringLiteral("50 min"),
        QStringLiteral("60 min"),    QStringLiteral("Medium"),
        QStringLiteral("Hard"),      QStringLiteral("ml"),
        QStringLiteral("Stats"),     QStringLiteral("Skip unlocks after"),
        QStringLiteral("Your name"), QStringLiteral("Start"),
    };
    EXPECT_EQ(order, expected);

    // The focus ring: marked for Tab, not for a click.
    auto* start = sheet->findChild<QPushButton*>(QString());
    // The button is picked by its visible text among all push buttons of the sheet.
    for (auto* b : sheet->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Start"))
            start = b;
    start->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(start->property("keyboardFocus"), QVariant(true));
    // The focus is dropped between the two cases because setFocus() on a widget that already has
    // it sends no new focus event, and the mouse reason would go unnoticed.
    start->clearFocus();
    EXPECT_EQ(start->property("keyboardFocus"), QVariant(false));
    start->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(start->property("keyboardFocus"), QVariant(false));
}

} // namespace
} // namespace kibu
