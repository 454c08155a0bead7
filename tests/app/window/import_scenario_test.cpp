// Imported documentation in the real main window: "导入文档…" of the menu
// "面板" shows the new folder in the centre's tree (a cancel changes nothing),
// and a link from one imported page to another moves the tree and
// "记录编号" along with the page.

#include "../../import/importfixture.h"
#include "windowtestlibrary.h"

#include "app/window/documentslots.h"
#include "app/window/import/pagefollowing.h"
#include "app/window/import/windowimport.h"
#include "app/window/mainwindow.h"
#include "app/window/recordbrowsing.h"
#include "app/window/reports/reportsregion.h"
#include "app/window/windowmenu.h"

#include "catalogue/cataloguemodel.h"
#include "catalogue/treenavigation.h"
#include "import/libraryimport.h"
#include "library/sharedconnection.h"
#include "support/scriptedprompter.h"
#include "viewer/documentview.h"
#include "viewer/pagewait.h"
#include "viewer/recordingshell.h"

#include <gtest/gtest.h>

#include <QAbstractProxyModel>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace kelvor {
namespace {

// Deadline in milliseconds for page loads, tree rereads and code-box updates.
constexpr int kDeadlineMs = 30000;
const QString kCentre = QStringLiteral("技术中心");

// Ignores the question list and returns whatever the test put in answer before picking the menu
// entry.
class ScriptedQuestions : public ImportQuestions {
public:
    std::optional<ImportChoice> ask(const QStringList&) override { return answer; }
    std::optional<ImportChoice> answer;
};

// Each test gets its own library with the window records, an HTML folder to import, and a window
// that opens only when the test calls openWindow. This lets an import run either before or after
// the window exists.
class ImportScenarioTest : public testing::Test {
protected:
    void SetUp() override { test::addWindowRecords(library); }

    void openWindow()
    {
        connection.open(DatabaseRole::Content);
        window = std::make_unique<MainWindow>(connection, library.layout(), prompter, nullptr,
                                              settings.filePath(QStringLiteral("rcontrolmt.ini")),
                                              std::make_unique<test::RecordingShell>());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void openTechnologyCentre()
    {
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("Label1(1)")), Qt::LeftButton);
    }

    QTreeView* tree() const { return window->catalogueTree(); }
    DocumentView* documentView() const { return window->documentViews().documentView(); }
    // The tests treat a negative result as the code not being in the tree the window shows.
    int nodeOf(const QString& code) { return nodeOfRecord(window->catalogueModel().tree(), code); }
    QModelIndex viewIndexOf(int node)
    {
        // The tree shows a proxy over the catalogue model, so every index is mapped between the
        // two.
        const auto* proxy = qobject_cast<QAbstractProxyModel*>(tree()->model());
        return proxy->mapFromSource(window->catalogueModel().indexOfNode(node));
    }
    int selectedNode()
    {
        const auto* proxy = qobject_cast<QAbstractProxyModel*>(tree()->model());
        return window->catalogueModel().nodeOf(proxy->mapToSource(tree()->currentIndex()));
    }

    // The code of the imported record titled `title`.
    QString codeTitled(const QString& title)
    {
        // Reads the content database directly. The first row with that title wins, and no row
        // gives an empty string.
        auto db = library.open(DatabaseRole::Content);
        const auto rows = db->query(QStringLiteral("select xxbh from jszx where name=?"), {title});
        return rows.empty() ? QString() : rows.front().text(0);
    }
    QString pagePath(const QString& folderCode, const QString& code) const
    {
        // Imported pages live in a folder named imp plus the import's folder code. For example,
        // folder code 7 and record 9 give <library>/imp7/9.htm.
        return library.layout().libraryFolder() + QStringLiteral("/imp%1/%2.htm").arg(folderCode, code);
    }

    // Waits for the document view to have loaded `page`. (The QTRY macros
    // would end a test on a timeout without failing it.)
    testing::AssertionResult shows(const QUrl& page)
    {
        // Both conditions are required because the location can change before the page has
        // finished loading.
        if (QTest::qWaitFor([&] { return documentView()->location() == page && !documentView()->isLoading(); },
                            kDeadlineMs))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "shows " << documentView()->location().toString().toStdString()
                                           << ", not " << page.toString().toStdString();
    }

    void clickNode(int node)
    {
        // Same path as a user click: expand the parent, scroll the row into view, then click its
        // centre.
        const QModelIndex index = viewIndexOf(node);
        ASSERT_TRUE(index.isValid());
        tree()->expand(index.parent());
        tree()->scrollTo(index);
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, tree()->visualRect(index).center());
    }

    // Clicks the first link of the page whose address starts with `href`, as the user would.
    void clickLink(const QString& href)
    {
        auto* view = documentView()->findChild<QWebEngineView*>();
        ASSERT_NE(view, nullptr);
        // Runs in the application world, apart from the page's own scripts. It scrolls the first
        // matching link into view and returns the centre of its box in viewport coordinates, or an
        // empty list if no link matches.
        const QString script = QStringLiteral(
                                   "(function () { var a = document.querySelector(\"a[href^='%1']\");"
                                   " if (!a) return []; a.scrollIntoView(); var r = a.getBoundingClientRect();"
                                   " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
                                   .arg(href);
        const auto centre = test::answerOf<QVariant>(
            [&](auto done) { view->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [done](const QVariant& v) { done(v); }); });
        ASSERT_TRUE(centre.has_value());
        const QVariantList xy = centre->toList();
        // On failure the message includes the page's HTML, to show which links it did have.
        ASSERT_EQ(xy.size(), 2) << "no link to " << href.toStdString() << " in "
                                << test::answerOf<QVariant>([&](auto done) {
                                       view->page()->runJavaScript(
                                           QStringLiteral("document.body.innerHTML"), QWebEngineScript::ApplicationWorld,
                                           [done](const QVariant& v) { done(v); });
                                   }).value_or(QVariant()).toString().toStdString();
        // The viewport point is mapped from the web view into the document view. childAt then
        // finds the widget that actually receives mouse events there.
        const QPoint at = view->mapTo(documentView(), QPoint(xy.at(0).toInt(), xy.at(1).toInt()));
        QWidget* input = documentView()->childAt(at);
        ASSERT_NE(input, nullptr);
        QTest::mouseClick(input, Qt::LeftButton, {}, input->mapFrom(documentView(), at));
    }

    test::TestLibrary library;
    test::FixtureHtmlFolder fixture;
    SharedConnection connection{library.layout()};
    test::ScriptedPrompter prompter;
    QTemporaryDir settings;
    ScriptedQuestions questions;
    std::unique_ptr<MainWindow> window;
};

TEST_F(ImportScenarioTest, ALinkToAnotherImportedPageMovesTheTreeAndTheRecordCodeAlong)
{
    // Importing before the window opens puts the new records into the library the window reads
    // when it starts.
    const auto summary = importing::importDocumentation({library.dataRoot(), fixture.path(), kCentre, {}});
    openWindow();
    openTechnologyCentre();
    // Records are looked up by title because the import assigns their codes.
    const QString start = codeTitled(QStringLiteral("Fixture Docs"));
    const QString intro = codeTitled(QStringLiteral("Intro"));
    ASSERT_FALSE(start.isEmpty());
    ASSERT_FALSE(intro.isEmpty());
    ASSERT_GE(nodeOf(intro), 0) << "the imported pages are in the tree the window shows";

    clickNode(nodeOf(start));
    const QUrl startPage = QUrl::fromLocalFile(pagePath(summary.code, start));
    ASSERT_TRUE(shows(startPage));
    EXPECT_EQ(window->recordCodeBox()->text(), start);

    // The spy starts just before the click, so loads counts only what the followed link loads.
    QSignalSpy loads(documentView(), &DocumentView::documentComplete);
    clickLink(intro + QStringLiteral(".htm"));
    const QUrl introPage = QUrl::fromLocalFile(pagePath(summary.code, intro));
    ASSERT_TRUE(shows(introPage));
    // The code box follows the page asynchronously, so it is polled rather than read once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->recordCodeBox()->text() == intro; }, kDeadlineMs));
    EXPECT_EQ(selectedNode(), nodeOf(intro));
    EXPECT_EQ(window->browsing().opener().shownCode(), intro);
    EXPECT_TRUE(test::answerOf<QString>([&](auto done) { documentView()->plainText(done); })
                    .value_or(QString())
                    .contains(QStringLiteral("Setup")));
    // A short pause gives a second load, if there is one, time to arrive before the count.
    QTest::qWait(300);
    EXPECT_EQ(loads.count(), 1) << "the followed page is not loaded a second time";
}

// The authoring tool importing into the library the window has open: the
// window notices the import's notice and reads the centre on show anew.
TEST_F(ImportScenarioTest, AnImportBesideTheWindowShowsInTheCentreOnShow)
{
    // This time the window opens first and the import runs beside it, so the tree has to be reread
    // on the import's notice.
    openWindow();
    openTechnologyCentre();
    const auto summary =
        importing::importDocumentation({library.dataRoot(), fixture.path(), kCentre, QStringLiteral("工具导入")});
    // summary.code is the new folder's code, and it appears in the tree once the tree has been
    // reread.
    ASSERT_TRUE(QTest::qWaitFor([&] { return nodeOf(summary.code) >= 0; }, kDeadlineMs))
        << "the tree was read anew after the import";
    // The folder node takes the name that was passed to the import.
    EXPECT_EQ(window->catalogueModel().node(nodeOf(summary.code)).text, QStringLiteral("工具导入"));
    EXPECT_EQ(selectedNode(), nodeOf(summary.code));
    EXPECT_GE(nodeOf(QStringLiteral("101210350001")), 0) << "the centre's own records stay";
}

TEST_F(ImportScenarioTest, TheMenuEntryImportsAndTheCentreShowsTheNewFolderSelected)
{
    openWindow();
    openTechnologyCentre();
    // The import asks these questions instead of showing a dialog. The answer gives the folder to
    // import, the centre and the new folder's name.
    window->documentImport().documentImport().setQuestions(questions);
    questions.answer = ImportChoice{fixture.path(), kCentre, QStringLiteral("夹具文档")};
    QSignalSpy imported(&window->documentImport().documentImport(), &DocumentImport::imported);

    // pick chooses the entry by its caption. The import then runs asynchronously and reports its
    // end through the imported signal.
    ASSERT_TRUE(window->reports().menu().pick(QString::fromUtf8(WindowImport::kEntryCaption)));
    ASSERT_TRUE(imported.wait(60000));
    // The imported signal's second argument is the new folder's code, which is then looked up in
    // the tree.
    const QString folder = imported.at(0).at(1).toString();
    const int node = nodeOf(folder);
    ASSERT_GE(node, 0) << "the tree was read anew after the import";
    EXPECT_EQ(window->catalogueModel().node(node).text, QStringLiteral("夹具文档"));
    EXPECT_EQ(selectedNode(), node);
    EXPECT_TRUE(tree()->isExpanded(viewIndexOf(node)));
    EXPECT_GE(nodeOf(codeTitled(QStringLiteral("Intro"))), 0);
    EXPECT_GE(nodeOf(QStringLiteral("101210350001")), 0) << "the centre's own records stay";
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages.at(0).startsWith(QStringLiteral("“夹具文档”已导入技术中心")));
}

TEST_F(ImportScenarioTest, ACancelledImportLeavesTheLibraryAndTheTreeAsTheyWere)
{
    openWindow();
    openTechnologyCentre();
    const auto before = test::filesUnder(library.dataRoot());
    // Files and node count are taken before the import, so the cancel can be shown to leave both
    // unchanged.
    const int nodesBefore = window->catalogueModel().tree().nodeCount();
    window->documentImport().documentImport().setQuestions(questions);
    questions.answer = ImportChoice{fixture.path(), kCentre, {}};
    QSignalSpy abandoned(&window->documentImport().documentImport(), &DocumentImport::abandoned);

    ASSERT_TRUE(window->reports().menu().pick(QString::fromUtf8(WindowImport::kEntryCaption)));
    // The progress dialog is found by its object name, and the first push button inside it is the
    // one clicked to cancel.
    auto* progress = window->findChild<QProgressDialog*>(QStringLiteral("importProgress"));
    ASSERT_NE(progress, nullptr);
    auto* cancel = progress->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    ASSERT_TRUE(abandoned.wait(60000));
    EXPECT_EQ(prompter.messages, QStringList{QStringLiteral("导入已取消，资料库没有改变。")});
    // Comparing the whole file list shows the cancelled import left nothing behind in the data
    // root.
    EXPECT_EQ(test::filesUnder(library.dataRoot()), before);
    EXPECT_EQ(window->catalogueModel().tree().nodeCount(), nodesBefore);
}

// Which followed pages count as a record's document.
TEST(RecordOfPageTest, OnlyARecordsOwnDocumentIsTakenForTheRecord)
{
    test::TestLibrary library;
    test::addWindowRecords(library);
    SharedConnection connection(library.layout());
    // There is one page per case: the record's own page, a copy in another folder, a page named
    // after a code with no record, and a page whose name is not a code.
    library.writeFile(QStringLiteral("kelvor/docs01/101210350001.htm"), QStringLiteral("<p>变量与类型</p>"));
    library.writeFile(QStringLiteral("kelvor/docs02/101210350001.htm"), QStringLiteral("<p>copy</p>"));
    library.writeFile(QStringLiteral("kelvor/docs01/101210359999.htm"), QStringLiteral("<p>no record</p>"));
    library.writeFile(QStringLiteral("kelvor/docs01/notes.htm"), QStringLiteral("<p>notes</p>"));
    const QString folder = library.layout().libraryFolder();
    // Per the cases, a page counts as a record's only when it is the file named after the record's
    // code in that record's folder. A path with ".." is cleaned first, and a record whose page
    // file is missing gives nothing.
    const struct {
        QString page;
        std::optional<QString> record;
    } cases[] = {
        {folder + QStringLiteral("/docs01/101210350001.htm"), QStringLiteral("101210350001")},
        {folder + QStringLiteral("/docs01/../docs01/101210350001.htm"), QStringLiteral("101210350001")},
        {folder + QStringLiteral("/docs02/101210350001.htm"), std::nullopt},  // the record's folder is docs01
        {folder + QStringLiteral("/docs01/101210359999.htm"), std::nullopt},  // no such record
        {folder + QStringLiteral("/docs01/notes.htm"), std::nullopt},
        {folder + QStringLiteral("/docs01/101210350002.htm"), std::nullopt},  // the record's page is missing
    };
    // Each mismatch is reported with the page path that produced it.
    for (const auto& c : cases) EXPECT_EQ(recordOfPage(connection, c.page), c.record) << c.page.toStdString();
}

}  // namespace
}  // namespace kelvor
