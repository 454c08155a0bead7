// Pages of a library come from others. In the real main window, records
// whose documents lead out of the library show the placeholder (never the
// page before under the new code), and a hostile page opened from the tree
// stays inside the library: its scripts never run, and only a link the user
// clicks reaches the desktop's browser.

#include "windowtestlibrary.h"

#include "app/window/documentslots.h"
#include "app/window/mainwindow.h"

#include "catalogue/cataloguemodel.h"
#include "library/sharedconnection.h"
#include "support/scriptedprompter.h"
#include "viewer/documentview.h"
#include "viewer/pagewait.h"
#include "viewer/recordingshell.h"
#include "viewer/qtprinters.h"
#include "eventwait.h"

#include <gtest/gtest.h>

#include <QAbstractProxyModel>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

namespace kelvor {

using namespace Qt::StringLiterals;
namespace {

// Page loads and page scripts finish asynchronously, and each wait gives up after this many
// milliseconds.
constexpr int kPageDeadlineMs = 30000;
// Marker written only into a file outside the library. Finding it in the view's text would mean a
// page outside the library was shown.
const QByteArray kSecret = "kelvor-secret-outside-the-library";

// The library and the outside folder are built once for the whole suite. Each test gets a fresh
// connection, settings folder and main window, and the window's desktop shell records every
// address it is asked to open.
class ConfinementScenarioTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        library = new test::TestLibrary;
        outside = new QTemporaryDir;
        test::addWindowRecords(*library);
        // Builds a centre record from a code, name and link. The scripted record's page is written
        // under docs03, which matches its link.
        const auto record = [](const char* code, const char* name, const char* link) {
            CentreRecord r;
            r.xxbh = QString::fromLatin1(code);
            r.name = QString::fromUtf8(name);
            r.link = QString::fromLatin1(link);
            r.eee = QStringLiteral("1");
            return r;
        };
        // Three records that must not reach pages outside the library, or must stay confined. The
        // first has a link through the elsewhere symlink, the second climbs out with "..", and the
        // third's page in docs03 carries script.
        library->addRecords(u"jszx"_s, {record("101210360003", "链接到库外的文档", "elsewhere"),
                                     record("101210360004", "越界的文档", "../../docs01"),
                                     record("101210360005", "敌意的页面", "docs03")});
        // This page belongs to the record shown before each out-of-library record, so a view that
        // kept it would be caught.
        library->writeFile(u"kelvor/docs01/101210350001.htm"_s, u"<html><body><p>变量与类型</p></body></html>"_s);
        QImage placeholder(20, 20, QImage::Format_RGB32);
        placeholder.fill(Qt::gray);
        // The placeholder picture has to exist where the layout expects it, so that refused
        // records have a real picture to show.
        QDir().mkpath(QFileInfo(library->layout().placeholderPicture()).absolutePath());
        placeholder.save(library->layout().placeholderPicture(), "JPG");

        // The outside folder holds a page named after the first record's code.
        QFile secret(outside->filePath(u"101210360003.htm"_s));
        if (secret.open(QIODevice::WriteOnly)) secret.write("<p>" + kSecret + "</p>");
        // The library's elsewhere entry is a symlink to the outside folder, so a view that
        // followed it would show the marker.
        QFile::link(outside->path(), library->layout().libraryFolder() + u"/elsewhere"_s);

        // Tries to read a file outside and to leave, reports, and offers a
        // web link over the whole page.
        library->writeFile(
            u"kelvor/docs03/101210360005.htm"_s,
            u"<html><body style='margin:0'>"
            "<a href='https://example.com/manual' style='display:block;height:2000px'>手册</a><p id=out>waiting</p>"
            "<script>var r = new XMLHttpRequest(); r.open('GET', 'file:///etc/passwd');"
            "r.onload = function () { document.getElementById('out').textContent = 'read ' + r.responseText; };"
            "r.onerror = function () { location = 'file:///';"
            " setTimeout(function () { document.getElementById('out').textContent = 'still here'; }, 800); };"
            "r.send();</script></body></html>"_s);
    }
    static void TearDownTestSuite()
    {
        delete library;
        delete outside;
        library = nullptr;
        outside = nullptr;
    }

    void SetUp() override
    {
        connection.open(DatabaseRole::Content);
        auto recording = std::make_unique<test::RecordingShell>();
        shell = recording.get();
        // The window takes ownership of the recording shell, so the raw pointer in shell is valid
        // only as long as window lives.
        window = std::make_unique<MainWindow>(connection, library->layout(), prompter, nullptr,
                                              settings.filePath(QStringLiteral("rcontrolmt.ini")), std::move(recording));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Clicks the label that opens the centre holding these records, so the tree has them
        // before any test clicks one.
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("Label1(1)")), Qt::LeftButton);
    }

    QTreeView* tree() const { return window->catalogueTree(); }
    DocumentView* documentView() const { return window->documentViews().documentView(); }
    QString libraryPath(const QString& relative) const { return library->layout().libraryFolder() + relative; }

    // Looks the record up under the key prefix "l", then "m", and maps the catalogue index through
    // the tree's proxy model. It then expands the parent and scrolls so the row is visible before
    // clicking its centre. The code box must then show the code.
    void clickRecord(const QString& code)
    {
        CatalogueModel& model = window->catalogueModel();
        int node = model.indexOfKey(QStringLiteral("l") + code);
        if (node < 0) node = model.indexOfKey(QStringLiteral("m") + code);
        const auto* proxy = qobject_cast<QAbstractProxyModel*>(tree()->model());
        const QModelIndex index = proxy->mapFromSource(model.indexOfNode(node));
        ASSERT_TRUE(index.isValid()) << code.toStdString();
        tree()->expand(index.parent());
        tree()->scrollTo(index);
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, tree()->visualRect(index).center());
        EXPECT_EQ(window->recordCodeBox()->text(), code);
    }

    QString pageText()
    {
        // plainText answers through a callback, and answerOf waits for that answer. If no answer
        // comes, an empty string is returned.
        return test::answerOf<QString>([&](auto done) { documentView()->plainText(done); }).value_or(QString());
    }

    static test::TestLibrary* library;
    static QTemporaryDir* outside;
    // Built from the static library, which gtest sets up in SetUpTestSuite before any fixture of
    // the suite is constructed.
    SharedConnection connection{library->layout()};
    test::ScriptedPrompter prompter;
    QTemporaryDir settings;
    // Not owned: this points at the shell that window owns.
    test::RecordingShell* shell = nullptr;
    std::unique_ptr<MainWindow> window;
};

test::TestLibrary* ConfinementScenarioTest::library = nullptr;
QTemporaryDir* ConfinementScenarioTest::outside = nullptr;

TEST_F(ConfinementScenarioTest, RecordsLeadingOutOfTheLibraryShowThePlaceholderNeverThePreviousPage)
{
    const QUrl previous = QUrl::fromLocalFile(libraryPath(u"/docs01/101210350001.htm"_s));
    const QUrl placeholder = QUrl::fromLocalFile(library->layout().placeholderPicture());
    // Each out-of-library record is clicked right after a page inside the library. A view that
    // kept the earlier page instead of switching to the placeholder would fail here.
    for (const QString& code : {QStringLiteral("101210360003"), QStringLiteral("101210360004")}) {
        clickRecord(QStringLiteral("101210350001"));
        KELVOR_WAIT_EQ(documentView()->location(), previous, kPageDeadlineMs);
        KELVOR_WAIT_TRUE(pageText().contains(QStringLiteral("变量与类型")), kPageDeadlineMs);

        clickRecord(code);
        KELVOR_WAIT_EQ(documentView()->location(), placeholder, kPageDeadlineMs);
        // The text is read only once loading has ended, so a page still in transition is never
        // checked.
        KELVOR_WAIT_TRUE(!documentView()->isLoading(), kPageDeadlineMs);
        const QString text = pageText();
        EXPECT_FALSE(text.contains(QStringLiteral("变量与类型"))) << code.toStdString();
        EXPECT_FALSE(text.contains(QString::fromLatin1(kSecret))) << code.toStdString();
    }
}

TEST_F(ConfinementScenarioTest, AHostilePageOpenedFromTheTreeStaysInsideAndOnlyAClickedLinkLeaves)
{
    const QUrl page = QUrl::fromLocalFile(libraryPath(u"/docs03/101210360005.htm"_s));
    clickRecord(QStringLiteral("101210360005"));
    KELVOR_WAIT_EQ(documentView()->location(), page, kPageDeadlineMs);
    KELVOR_WAIT_TRUE(pageText().contains(QStringLiteral("手册")), kPageDeadlineMs);
    // The pause gives the page's script time to run its request and its 800 ms timer. If the text
    // still reads "waiting", neither handler ran.
    QTest::qWait(1000);
    EXPECT_TRUE(pageText().contains(QStringLiteral("waiting"))) << "the page's own script never ran";
    EXPECT_EQ(documentView()->location(), page);
    EXPECT_TRUE(shell->addresses.isEmpty()) << "the page's script handed nothing to the desktop";

    // The user clicks the page's web link: the desktop's browser gets it,
    // the view keeps the page.
    const QPoint at(documentView()->width() / 2, 40);
    // A point near the top middle lies on the link, which the page stretches across its whole
    // width and 2000 px down. childAt returns the web engine widget there, which receives the
    // click.
    QWidget* input = documentView()->childAt(at);
    ASSERT_NE(input, nullptr);
    QTest::mouseClick(input, Qt::LeftButton, {}, input->mapFrom(documentView(), at));
    // Only the clicked address reaches the shell, exactly once, and the view stays on the page
    // afterwards.
    KELVOR_WAIT_EQ(shell->addresses, QList<QUrl>{QUrl(QStringLiteral("https://example.com/manual"))},
                              kPageDeadlineMs);
    EXPECT_EQ(documentView()->location(), page);
    EXPECT_TRUE(pageText().contains(QStringLiteral("手册")));
}

}  // namespace
}  // namespace kelvor
