// The query group's " 目录 " in the real window: four centres in one tree,
// whose folders are read when they are unfolded, by the keyboard, by the
// automatic execution and by the reading bookmark alike.

#include "windowtestlibrary.h"

#include "app/window/documentreading.h"
#include "app/window/automaticreading.h"
#include "app/window/mainwindow.h"
#include "app/window/navigationcontroller.h"

#include "catalogue/cataloguemodel.h"
#include "library/sharedconnection.h"
#include "support/scriptedprompter.h"
#include "support/userinput.h"
#include "viewer/recordingshell.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

namespace kelvor {
namespace {

using namespace test::userinput;

// Fixture for the tests below. Each test gets its own library filled by addWindowRecords, an open
// content connection and a main window that is already shown and switched to the query group.
// SetUp stops the test early if that group does not come up on the " 目录 " centre.
class QueryCatalogueScenarioTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::addWindowRecords(library);
        // The connection is opened before the window is built from it, so the window starts on an
        // open content connection.
        connection.open(DatabaseRole::Content);
        window = std::make_unique<MainWindow>(connection, library.layout(), prompter, nullptr,
                                              settings.filePath(QStringLiteral("rcontrolmt.ini")),
                                              std::make_unique<test::RecordingShell>());
        window->show();
        // Keys and clicks are sent only once the window is exposed; until then the synthetic input
        // could reach widgets that are not yet on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->navigation().chooseGroup(NavigationGroup::Query);
        ASSERT_EQ(window->session().centreTitle(), QStringLiteral(" 目录 "));
    }

    QTreeView* tree() const { return window->catalogueTree(); }
    // This is the tree's own model, which may be a proxy, so its indexes are in the same terms as
    // the tree's currentIndex and isExpanded.
    QAbstractItemModel* shown() const { return tree()->model(); }
    QString currentText() const { return tree()->currentIndex().data().toString(); }

    // The members are in this order because connection's initializer reads library.layout().
    // Members are destroyed in reverse order, so window goes first, before the connection and
    // library it was built on.
    test::TestLibrary library;
    QTemporaryDir settings;
    SharedConnection connection{library.layout()};
    test::ScriptedPrompter prompter;
    std::unique_ptr<MainWindow> window;
};

TEST_F(QueryCatalogueScenarioTest, TheRightArrowUnfoldsAFolderWithItsRecords)
{
    // There are five top rows. The first folder reports children but holds zero rows until it is
    // unfolded, which shows that the folder is read only when it is opened.
    ASSERT_EQ(shown()->rowCount(), 5);
    const QModelIndex java = shown()->index(0, 0);
    EXPECT_EQ(java.data().toString(), QStringLiteral("Java 基础"));
    EXPECT_TRUE(shown()->hasChildren(java)) << "an unread folder shows it can unfold";
    EXPECT_EQ(shown()->rowCount(java), 0);

    focusByClick(tree());
    pressKey(Qt::Key_Home);
    ASSERT_EQ(currentText(), QStringLiteral("Java 基础"));
    // Home made the first folder current. Right unfolds it, and that reads its two records.
    pressKey(Qt::Key_Right);
    EXPECT_TRUE(tree()->isExpanded(java));
    EXPECT_EQ(shown()->rowCount(java), 2);
    pressKey(Qt::Key_Down);
    EXPECT_EQ(currentText(), QStringLiteral("变量与类型"));
    pressKey(Qt::Key_Down);
    // Two more Downs go past the second record and onto the next top-level folder, which stays
    // unread.
    pressKey(Qt::Key_Down);
    EXPECT_EQ(currentText(), QStringLiteral("数据库")) << "the next folder, still unread";
    // The prompter records every message box, so an empty list means no error was shown along the
    // way.
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u"; ").toStdString();
}

TEST_F(QueryCatalogueScenarioTest, AutomaticExecutionStepsIntoAFolderNobodyUnfolded)
{
    ASSERT_EQ(currentText(), QStringLiteral("Java 基础"));
    // One tick of the automatic execution, with the first folder still folded, must read that
    // folder and step onto its first record, whose code then shows in the code box.
    window->reading().automaticReading().tick();
    EXPECT_EQ(currentText(), QStringLiteral("变量与类型"));
    EXPECT_EQ(window->recordCodeBox()->text(), QStringLiteral("101210350001"));
}

TEST_F(QueryCatalogueScenarioTest, ARecordFoundByCodeUnfoldsItsFolders)
{
    // The record is looked up by code without any click or key. A valid node and its parent chain
    // below show that the lookup read the folders it needed.
    const int node = window->catalogueModel().recordNode(QStringLiteral("101231010001"));
    ASSERT_GE(node, 0);
    EXPECT_EQ(window->catalogueModel().node(node).text, QStringLiteral("图书管理系统"));
    EXPECT_EQ(window->catalogueModel().node(window->catalogueModel().node(node).parent).text,
              QStringLiteral("管理系统"));
}

}  // namespace
}  // namespace kelvor
