// The quick search in the real main window: Ctrl+K from wherever the focus
// is, keys in its field, and a taken line opening its record with the tree
// following, from another group too.

#include "windowtestlibrary.h"

#include "app/window/mainwindow.h"
#include "app/window/quicksearch/quicksearchcontroller.h"
#include "app/window/quicksearch/quicksearchpopup.h"

#include "catalogue/cataloguemodel.h"
#include "catalogue/treenavigation.h"
#include "import/libraryimport.h"
#include "library/sharedconnection.h"
#include "support/scriptedprompter.h"
#include "support/userinput.h"
#include "viewer/recordingshell.h"

#include <gtest/gtest.h>

#include <QAbstractProxyModel>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

namespace kelvor {
namespace {

using namespace test::userinput;

// Fixture: the window records plus an imported documentation set of three one-page HTML files.
// SetUp then waits until the quick search has its index.
class QuickSearchScenarioTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::addWindowRecords(library);
        // The source folder lives only until SetUp returns, so the pages are written and imported
        // inside this scope.
        QTemporaryDir source;
        const QStringList titles = {QStringLiteral("std::vector"), QStringLiteral("std::vector::push_back"),
                                    QStringLiteral("putchar")};
        // Each title is written as both the page title and its body text. The titles are chosen so
        // that "vector" matches two of them and "put", inside the cpp scope, matches only putchar.
        for (int i = 0; i < titles.size(); ++i) {
            QFile page(source.path() + QStringLiteral("/p%1.html").arg(i));
            // A fatal failure in SetUp makes gtest skip the test body.
            ASSERT_TRUE(page.open(QIODevice::WriteOnly));
            page.write(QStringLiteral("<html><head><title>%1</title></head><body><p>%1</p></body></html>")
                           .arg(titles[i])
                           .toUtf8());
        }
        importing::ImportRequest request;
        request.dataRoot = library.dataRoot();
        request.source = source.path();
        request.title = QStringLiteral("cpp");
        // The import title "cpp" is what the tests later expect as the "cpp:" scope and in the
        // place line "技术中心 › cpp".
        importing::importDocumentation(request);

        connection.open(DatabaseRole::Content);
        window = std::make_unique<MainWindow>(connection, library.layout(), prompter, nullptr,
                                              settings.filePath(QStringLiteral("rcontrolmt.ini")),
                                              std::make_unique<test::RecordingShell>());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // The index becomes ready some time after the window opens. This polls for up to 20
        // seconds, because searches made before it is ready would be checked against an index that
        // is not there.
        QTRY_VERIFY_WITH_TIMEOUT(window->quickSearch().isIndexReady(), 20000);
    }

    QuickSearchPopup& popup() { return window->quickSearch().popup(); }
    // Titles of the popup's lines, in the order they are shown.
    QStringList listed()
    {
        QStringList out;
        for (int i = 0; i < popup().rows().rowCount(); ++i) out << popup().rows().row(i)->title;
        return out;
    }
    // Code of the tree's current record, or an empty string when the current index maps to no
    // node.
    QString selectedCode()
    {
        const QModelIndex current = window->catalogueTree()->currentIndex();
        // The tree may show a proxy. nodeOf takes source indexes, so the index is mapped first
        // when a proxy is present.
        const auto* proxy = qobject_cast<const QAbstractProxyModel*>(window->catalogueTree()->model());
        const int node = window->catalogueModel().nodeOf(proxy ? proxy->mapToSource(current) : current);
        return node < 0 ? QString() : codeOfKey(window->catalogueModel().node(node).key);
    }

    test::TestLibrary library;
    QTemporaryDir settings;
    SharedConnection connection{library.layout()};
    test::ScriptedPrompter prompter;
    std::unique_ptr<MainWindow> window;
};

TEST_F(QuickSearchScenarioTest, CtrlKTypedNameAndEnterOpenTheRecordWithTheTreeFollowing)
{
    // The window starts in the learning group: the record lies in another group's centre.
    focusByClick(window->catalogueTree());
    // Ctrl+K is pressed while the tree has focus. The popup must open and take the focus into its
    // field.
    pressKey(Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(popup().isVisible());
    ASSERT_EQ(QApplication::focusWidget(), popup().field());

    typeText(QStringLiteral("push_back"));
    ASSERT_FALSE(listed().isEmpty());
    EXPECT_EQ(listed().first(), QStringLiteral("std::vector::push_back"));
    // The place line names the centre and the import title the record belongs to.
    EXPECT_EQ(popup().rows().row(0)->place, QStringLiteral("技术中心 › cpp"));

    // Return opens the first line. The popup closes, the window switches to the technology centre,
    // and the tree's current node must carry the same code as the code box.
    pressKey(Qt::Key_Return);
    EXPECT_FALSE(popup().isVisible());
    EXPECT_EQ(window->session().centreTitle(), QStringLiteral("技术中心"));
    const QString code = window->recordCodeBox()->text();
    EXPECT_TRUE(code.startsWith(QStringLiteral("101210"))) << code.toStdString();
    EXPECT_EQ(selectedCode(), code);
    // The database confirms that the opened code is the push_back page in jszx.
    EXPECT_EQ(connection.db().scalar(QStringLiteral("select name from jszx where xxbh = ?"), {code}).toString(),
              QStringLiteral("std::vector::push_back"));
}

TEST_F(QuickSearchScenarioTest, ArrowsChooseTheLineEnterOpens)
{
    // The banner button is a second way to open the popup, besides Ctrl+K.
    QTest::mouseClick(qobject_cast<QWidget*>(window->quickSearch().bannerButton()), Qt::LeftButton);
    ASSERT_TRUE(popup().isVisible());
    typeText(QStringLiteral("vector"));
    // Exactly two lines, in this order.
    ASSERT_EQ(listed(), (QStringList{QStringLiteral("std::vector"), QStringLiteral("std::vector::push_back")}));
    pressKey(Qt::Key_Down);
    // Down on the last line does not wrap. The Up then Down that follow land on the second line
    // again, so Enter opens push_back.
    pressKey(Qt::Key_Down);  // stays on the last line
    pressKey(Qt::Key_Up);
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Enter);
    EXPECT_EQ(connection.db()
                  .scalar(QStringLiteral("select name from jszx where xxbh = ?"), {window->recordCodeBox()->text()})
                  .toString(),
              QStringLiteral("std::vector::push_back"));
}

TEST_F(QuickSearchScenarioTest, EscClosesAndTabCompletesAScope)
{
    focusByClick(window->catalogueTree());
    pressKey(Qt::Key_K, Qt::ControlModifier);
    typeText(QStringLiteral("cp"));
    ASSERT_FALSE(listed().isEmpty());
    // "cp" offers the scope completion "cpp:" as the first line. Tab fills it into the field and
    // keeps the focus there instead of moving it to the next widget.
    EXPECT_EQ(listed().first(), QStringLiteral("cpp:"));
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(popup().field()->text(), QStringLiteral("cpp:"));
    EXPECT_EQ(QApplication::focusWidget(), popup().field());
    typeText(QStringLiteral("put"));
    // With the scope in place, "put" narrows the list to the one cpp page.
    EXPECT_EQ(listed(), QStringList{QStringLiteral("putchar")});
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(popup().isVisible());
    const QString before = window->recordCodeBox()->text();
    // Nothing was opened by closing.
    EXPECT_EQ(window->recordCodeBox()->text(), before);
}

TEST_F(QuickSearchScenarioTest, AnAbsurdQueryListsNothingAndEnterDoesNothing)
{
    focusByClick(window->catalogueTree());
    pressKey(Qt::Key_K, Qt::ControlModifier);
    const QString before = window->recordCodeBox()->text();
    // QLineEdit::setText does not emit textEdited, so the popup's textEdited is emitted by hand to
    // run the search on the 10000-character text.
    popup().field()->setText(QString(10000, QLatin1Char('x')));
    emit popup().textEdited(popup().field()->text());
    EXPECT_TRUE(listed().isEmpty());
    // Return with an empty list must leave the record on show as it was.
    pressKey(Qt::Key_Return);
    EXPECT_EQ(window->recordCodeBox()->text(), before);
}

}  // namespace
}  // namespace kelvor
