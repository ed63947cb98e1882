#include "help/view/HelpWindowTest.h"

#include <vandrel/LibraryMenuController.h>

#include <QMenu>

namespace vandrel::test {
namespace {

using testing::ElementsAre;

class LibraryMenuControllerTest : public HelpWindowTest {
protected:
    LibraryMenuControllerTest() {
        menu.addAction("Main Book");
        menu.addSeparator();
        library = std::make_unique<LibraryMenuController>(
            menu, LibraryMenuController::Host{[this] { return window ? &window->view() : nullptr; },
                                              [this] { window = std::make_unique<HelpWindow>(); }});
    }

    /// The texts of the items, with a star before the marked one.
    QStringList openMenu() {
        menu.popup({});
        QStringList items;
        for (const QAction* item : menu.actions())
            items << (item->isChecked() ? "*" : "") + item->text();
        return items;
    }

    void choose(int item) {
        QTest::mouseClick(&menu, Qt::LeftButton, {},
                          menu.actionGeometry(menu.actions().at(item)).center());
    }

    QMenu menu;
    std::unique_ptr<LibraryMenuController> library;
};

TEST_F(LibraryMenuControllerTest, ListsTheBooksMarksTheCurrentOneAndOpensAChoice) {
    const FixtureBook inbox(Installation::inUserHelp("Inbox"), "inbox & Out");
    const FixtureBook folders(Installation::inUserHelp("Folders"), "Folders Help");
    open();
    EXPECT_EQ(menu.actions().size(), 2);

    ASSERT_THAT(openMenu(),
                ElementsAre("Tellura Help", "", "Folders Help", "inbox && Out", "*Mail Help"));
    EXPECT_FALSE(menu.actions().first()->icon().isNull());
    choose(3);
    ASSERT_TRUE(window->shows(inbox.url()));
    EXPECT_EQ(window->controller().currentScope(), "inbox & Out");

    ASSERT_THAT(openMenu(),
                ElementsAre("Tellura Help", "", "Folders Help", "*inbox && Out", "Mail Help"));
    choose(0);
    EXPECT_TRUE(window->shows(tellura.url()));
}

TEST_F(LibraryMenuControllerTest, OpensAWindowWhenThereIsNone) {
    open();
    openMenu();
    menu.close();
    window.reset();

    menu.actions().last()->trigger();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->shows(mail.url()));

    window->view().handleMenuSelection("A Book That Is Gone");
    EXPECT_TRUE(window->shows(tellura.url()));
}

} // namespace
} // namespace vandrel::test
