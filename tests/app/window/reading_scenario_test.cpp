// A reader's way through the document toolbar on the real window over the
// demo library: open two documents, go back and forth, keep a favourite
// that outlives the program, mark words in a page, write a learning note and
// keep a reading bookmark.

#include "authoring/demolibrary.h"

#include "app/window/documentslots.h"
#include "app/window/mainwindow.h"
#include "app/window/navigationcontroller.h"
#include "app/window/recordbrowsing.h"

#include "catalogue/cataloguemodel.h"
#include "catalogue/readingbookmark.h"
#include "library/gbk.h"
#include "library/sharedconnection.h"
#include "personal/notefield.h"
#include "support/fulldisk.h"
#include "support/scriptedprompter.h"
#include "viewer/documentview.h"
#include "viewer/recordingshell.h"
#include "viewer/qtprinters.h"
#include "eventwait.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace kelvor {
namespace {

using namespace Qt::StringLiterals;

// Deadline in milliseconds shared by every page-load, JavaScript and signal wait below.
constexpr int kPageDeadlineMs = 30000;

// One content row: xxbh as code, plus name and link. urlOf turns it into the page's file address.
struct DemoRecord {
    QString code;
    QString name;
    QString link;
};

class ReadingScenarioTest : public testing::Test {
protected:
    // The demo library is written once for the whole suite into a temporary folder that every
    // test's layout points at.
    static void SetUpTestSuite()
    {
        folder = new QTemporaryDir;
        authoring::writeDemoLibrary(folder->path());
    }
    // Deleting the QTemporaryDir removes the folder with it.
    static void TearDownTestSuite()
    {
        delete folder;
        folder = nullptr;
    }

    void SetUp() override
    {
        // Each window that startProgram builds is handed the same ini path inside this folder, so
        // a restart reads what the window before it left there.
        ASSERT_TRUE(settings.isValid());
        connection.open(DatabaseRole::Content);
        startProgram();
    }

    // A new main window on the same library, as after a restart.
    void startProgram()
    {
        // The old window is closed and destroyed before the new one is built, so two main windows
        // never share the connection and ini file at once.
        if (window) window->close();
        window.reset();
        window = std::make_unique<MainWindow>(connection, layout, prompter, nullptr,
                                              settings.filePath(u"rcontrolmt.ini"_s),
                                              std::make_unique<test::RecordingShell>());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // The toolbar's shortcuts work in the active window.
        window->activateWindow();
        // The keyboard shortcuts used later (Alt+arrows, Ctrl+F) are sent to the window, so the
        // tests wait until it is the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    template <typename T = QWidget>
    T* child(const QString& name) const
    {
        // Returns null when no child has that object name.
        return window->findChild<T*>(name);
    }
    QWidget* icon(int i) const { return child(u"Label2(%1)"_s.arg(i)); }

    DocumentView* documentView() const { return window->documentViews().documentView(); }
    QTreeView* tree() const { return window->catalogueTree(); }

    std::vector<DemoRecord> documents(const QString& table, int count)
    {
        // The records come ordered by code length, then by code, so the same records are picked on
        // every run. The table name goes through contentTable; count is the row limit.
        const auto rows = connection.db().query(
            // Records the demo library keeps no favourite of.
            u"select xxbh,name,link from %1 where length(link)>4 and length(xxbh)>8 and name not in "
            u"('C++ 智能指针 unique_ptr 的用法','SQL 多表连接：INNER JOIN 与 LEFT JOIN 的区别') "
            u"order by length(xxbh),xxbh limit %2"_s.arg(
                connection.contentTable(table), QString::number(count)));
        std::vector<DemoRecord> out;
        for (const auto& r : rows) out.push_back({r.text(u"xxbh"_s), r.text(u"name"_s), r.text(u"link"_s)});
        return out;
    }
    QUrl urlOf(const DemoRecord& r) const
    {
        // The page file is the library folder, then the record's link folder, then "<code>.htm".
        return QUrl::fromLocalFile(layout.libraryFolder() + u"/"_s + r.link + u"/"_s + r.code + u".htm"_s);
    }

    // The key "l" plus code is tried first, then "m" plus code. The result is mapped into the
    // tree's proxy when there is one. An invalid index comes back when neither key is found.
    QModelIndex viewIndexOfCode(const QString& code) const
    {
        CatalogueModel& model = window->catalogueModel();
        int node = model.indexOfKey(u"l"_s + code);
        if (node < 0) node = model.indexOfKey(u"m"_s + code);
        const auto* proxy = qobject_cast<QAbstractProxyModel*>(tree()->model());
        const QModelIndex source = model.indexOfNode(node);
        return proxy ? proxy->mapFromSource(source) : source;
    }
    void clickNode(const QModelIndex& index)
    {
        tree()->scrollTo(index);
        // scrollTo comes first, so visualRect lies inside the viewport and the click lands on the
        // item.
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, tree()->visualRect(index).center());
    }
    void clickRecordNode(const QString& code)
    {
        const QModelIndex target = viewIndexOfCode(code);
        ASSERT_TRUE(target.isValid()) << code.toStdString();
        std::vector<QModelIndex> folders;
        // The ancestors are collected from the top down, by inserting each at the front. Each
        // folded one is clicked in that order, because an item inside a folded folder has no rect
        // to click.
        for (QModelIndex up = target.parent(); up.isValid(); up = up.parent()) folders.insert(folders.begin(), up);
        for (const QModelIndex& f : folders)
            if (!tree()->isExpanded(f)) clickNode(f);
        clickNode(target);
    }
    // Opens a record from the tree and waits until its page is in.
    void read(const DemoRecord& r)
    {
        clickRecordNode(r.code);
        expectShown(r);
    }
    void expectShown(const DemoRecord& r)
    {
        // The checks below name what was still missing when the wait ran out.
        (void)QTest::qWaitFor([&] { return documentView()->location() == urlOf(r) && !documentView()->isLoading(); },
                              kPageDeadlineMs);
        // The wait's own result is dropped. These separate checks say which of location, loading
        // or document was still wrong.
        EXPECT_EQ(documentView()->location(), urlOf(r)) << r.name.toStdString();
        EXPECT_FALSE(documentView()->isLoading());
        EXPECT_TRUE(documentView()->hasDocument());
    }
    void technologyCentre()
    {
        // Label1(1) switches to the technology centre. Label5 shows the title of the centre on
        // show.
        QTest::mouseClick(child(u"Label1(1)"_s), Qt::LeftButton);
        ASSERT_EQ(child<QLabel>(u"Label5"_s)->text(), u"技术中心"_s);
    }

    QStringList listed(const QString& listName) const
    {
        auto* list = child<QListView>(listName);
        QStringList out;
        // A missing list gives an empty result rather than a crash.
        for (int row = 0; list && row < list->model()->rowCount(); ++row)
            out << list->model()->index(row, 0).data().toString();
        return out;
    }
    void clickListRow(const QString& listName, int row)
    {
        auto* list = child<QListView>(listName);
        const QModelIndex index = list->model()->index(row, 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    }

    // The highlight spans of the page on show: colour and text.
    QStringList spans()
    {
        auto* web = documentView()->findChild<QWebEngineView*>();
        std::optional<QString> answer;
        // The script picks every span whose style begins with "background:" and returns a JSON
        // array of "style|text" strings. The callback fills answer asynchronously, so the wait
        // below polls for it.
        web->page()->runJavaScript(
            u"JSON.stringify(Array.from(document.querySelectorAll('span[style^=\"background:\"]'))"
            u".map(s => s.getAttribute('style') + '|' + s.textContent))"_s,
            QWebEngineScript::ApplicationWorld, [&](const QVariant& v) { answer = v.toString(); });
        // On timeout the result is the single entry "<no answer>", not an empty list.
        if (!QTest::qWaitFor([&] { return answer.has_value(); }, kPageDeadlineMs)) return {u"<no answer>"_s};
        QStringList out;
        for (const QJsonValue& v : QJsonDocument::fromJson(answer->toUtf8()).array()) out << v.toString();
        return out;
    }

    QString bzOf(const QString& code)
    {
        connection.open(DatabaseRole::Content);
        return connection.db().scalar(u"select bz from %1 where xxbh=?"_s.arg(connection.contentTable(u"jszx"_s)), {code}).toString();
    }

    static QTemporaryDir* folder;
    // layout reads the static folder, which SetUpTestSuite has set before any fixture is built. It
    // is declared before connection, which is initialised from it.
    LibraryLayout layout{folder->path()};
    SharedConnection connection{layout};
    test::ScriptedPrompter prompter;
    QTemporaryDir settings;
    // Declared last, so the window is destroyed before the connection and layout it uses.
    std::unique_ptr<MainWindow> window;
};

QTemporaryDir* ReadingScenarioTest::folder = nullptr;

TEST_F(ReadingScenarioTest, BackAndForwardThenAFavouriteThatOutlivesTheProgram)
{
    technologyCentre();
    // Two documents of one folder, so that nothing else is opened between them.
    const auto docs = documents(u"jszx"_s, 200);
    // Two records count as one folder when their codes agree apart from the last four characters,
    // for example "101210350001" gives "10121035".
    auto parentOf = [](const DemoRecord& d) { return d.code.left(d.code.size() - 4); };
    std::optional<std::pair<DemoRecord, DemoRecord>> pair;
    // Takes the first such pair, in code order.
    for (size_t i = 0; i < docs.size() && !pair; ++i)
        for (size_t j = i + 1; j < docs.size() && !pair; ++j)
            if (parentOf(docs[i]) == parentOf(docs[j])) pair = std::make_pair(docs[i], docs[j]);
    ASSERT_TRUE(pair.has_value());
    const DemoRecord a = pair->first;
    const DemoRecord b = pair->second;
    read(a);
    read(b);

    // Back by the toolbar icon, forward by Alt+Right and back again by Alt+Left. Each step must
    // land on the expected page.
    QTest::mouseClick(icon(0), Qt::LeftButton);  // "后退"
    expectShown(a);
    QTest::keyClick(window.get(), Qt::Key_Right, Qt::AltModifier);
    expectShown(b);
    QTest::keyClick(window.get(), Qt::Key_Left, Qt::AltModifier);
    expectShown(a);

    // The favourite is the record on show, under the name the user gives it.
    QTest::mouseClick(icon(3), Qt::LeftButton);  // "收藏"
    ASSERT_TRUE(child(u"Frame22"_s)->isVisible());
    const QStringList shipped = listed(u"List3"_s);
    const QStringList kept = shipped + QStringList{u"先看这一篇"_s};
    // The scripted answer to the name box, so the new favourite is listed under this name.
    prompter.inputAnswers = {u"先看这一篇"_s};
    QTest::mouseClick(child(u"addFavourite"_s), Qt::LeftButton);
    // The wait lets the list catch up. The ASSERT repeats the check so that gtest itself records a
    // failure.
    KELVOR_WAIT_EQ(listed(u"List3"_s), kept, kPageDeadlineMs);
    ASSERT_EQ(listed(u"List3"_s), kept);  // QTRY reports only to QtTest
    // The last default offered to the name box was the title of a, the document on show.
    EXPECT_EQ(prompter.inputDefaults.last(), a.name) << "the box offers the title of the document on show";

    // After a restart, the favourite must still be listed.
    startProgram();
    QTest::mouseClick(icon(3), Qt::LeftButton);
    ASSERT_TRUE(child(u"Frame22"_s)->isVisible());
    ASSERT_EQ(listed(u"List3"_s), kept);
    // The new favourite sits right after the shipped ones, at row shipped.size(). Clicking it
    // opens a again.
    clickListRow(u"List3"_s, int(shipped.size()));
    expectShown(a);
    EXPECT_TRUE(child<QAbstractButton>(u"removeFavourite"_s)->isEnabled());

    // Any toolbar click puts the panel away; "关闭" does too.
    QTest::mouseClick(icon(6), Qt::LeftButton);
    // Another toolbar icon is clicked, so the favourites panel must be hidden.
    EXPECT_FALSE(child(u"Frame22"_s)->isVisible());
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u"; "_s).toStdString();
}

TEST_F(ReadingScenarioTest, AFavouriteOfARecordGoneFromTheLibraryIsRefused)
{
    technologyCentre();
    const auto docs = documents(u"jszx"_s, 3);
    ASSERT_EQ(docs.size(), 3u);
    // The record on show is then deleted from its table, so the page stays shown while its row is
    // gone.
    read(docs[2]);
    connection.open(DatabaseRole::Content);
    connection.db().execute(u"delete from %1 where xxbh=?"_s.arg(connection.contentTable(u"jszx"_s)), {docs[2].code});

    QTest::mouseClick(icon(3), Qt::LeftButton);
    const QStringList before = listed(u"List3"_s);
    prompter.inputAnswers = {u"不该收藏"_s};
    QTest::mouseClick(child(u"addFavourite"_s), Qt::LeftButton);
    // The refusal comes as one message, no name question is asked, and the list stays as it was.
    KELVOR_WAIT_EQ(prompter.messages, QStringList{u"请选择要收藏的文件!!"_s}, kPageDeadlineMs);
    ASSERT_EQ(prompter.messages, QStringList{u"请选择要收藏的文件!!"_s});  // QTRY reports only to QtTest
    EXPECT_TRUE(prompter.questions.isEmpty()) << "no name is asked for a favourite that could never open";
    EXPECT_EQ(listed(u"List3"_s), before);
}

TEST_F(ReadingScenarioTest, SearchTermsAreMarkedInTheOpenedPageAndCtrlFMarksMore)
{
    technologyCentre();
    const auto docs = documents(u"jszx"_s, 1);
    ASSERT_EQ(docs.size(), 1u);
    // The term the last search handed over, in other letters than the page's.
    window->session().setFirstHighlightTerm(docs[0].name.left(2).toUpper());
    // The first highlight term is the name's first two characters in upper case, so marking it in
    // the page has to ignore case. Every span found must be RED.
    read(docs[0]);
    KELVOR_WAIT_TRUE(!spans().isEmpty(), kPageDeadlineMs);
    ASSERT_TRUE(!spans().isEmpty());
    for (const QString& s : spans()) EXPECT_TRUE(s.startsWith(u"background:RED|"_s)) << s.toStdString();
    // The highlight timer must be stopped once the page has been marked.
    EXPECT_FALSE(window->highlightTimer()->isActive()) << "one pass per opening";

    // Ctrl+F asks for a term, which the prompter answers with the name's last two characters. That
    // term must then be marked green.
    prompter.inputAnswers = {docs[0].name.right(2)};
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(prompter.questions, QStringList{u"请输入要查询的内容"_s});
    KELVOR_WAIT_TRUE(spans().join(u"\n"_s).contains(u"background:green|"_s), kPageDeadlineMs);
    ASSERT_TRUE(spans().join(u"\n"_s).contains(u"background:green|"_s));
}

TEST_F(ReadingScenarioTest, CopyTakesTheSourceBoxSelectionOrSaysHowToGetIt)
{
    technologyCentre();
    // Only a record with a non-empty cc is taken, so the source box below has text to select.
    const auto rows = connection.db().query(
        u"select xxbh,name,link from %1 where length(link)>4 and coalesce(cc,'')<>'' order by length(xxbh),xxbh limit 1"_s
            .arg(connection.contentTable(u"jszx"_s)));
    ASSERT_FALSE(rows.empty());
    const DemoRecord r{rows.front().text(u"xxbh"_s), rows.front().text(u"name"_s), rows.front().text(u"link"_s)};
    read(r);
    QApplication::clipboard()->setText(u"unchanged"_s);
    // Copy with no source selection gives one message and must leave the clipboard untouched.
    QTest::mouseClick(icon(2), Qt::LeftButton);
    EXPECT_EQ(prompter.messages, QStringList{u"请单击“显示源程序”，然后选择复制内容,进行复制!!!"_s});
    EXPECT_EQ(QApplication::clipboard()->text(), u"unchanged"_s);

    KELVOR_WAIT_TRUE(child<QAbstractButton>(u"Command6(1)"_s)->isEnabled(), kPageDeadlineMs);
    // Command6(1) becomes enabled only some time after the page opens; the wait above covers that.
    // Clicking it shows the source box Text15.
    ASSERT_TRUE(child<QAbstractButton>(u"Command6(1)"_s)->isEnabled());
    QTest::mouseClick(child(u"Command6(1)"_s), Qt::LeftButton);
    auto* source = child<QPlainTextEdit>(u"Text15"_s);
    KELVOR_WAIT_TRUE(source->isVisible() && !source->toPlainText().isEmpty(), kPageDeadlineMs);
    ASSERT_TRUE(source->isVisible() && !source->toPlainText().isEmpty());
    QTextCursor cursor = source->textCursor();
    cursor.setPosition(0);
    // Selects the first line of the source. Copy must then put exactly that text on the clipboard
    // and add no new message.
    cursor.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    source->setTextCursor(cursor);
    QTest::mouseClick(icon(2), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), cursor.selectedText());
    EXPECT_EQ(prompter.messages.size(), 1);
}

TEST_F(ReadingScenarioTest, ALearningNoteIsWrittenListedShownAndDeleted)
{
    technologyCentre();
    const auto docs = documents(u"jszx"_s, 4);
    ASSERT_EQ(docs.size(), 4u);
    const DemoRecord& r = docs[3];
    read(r);

    QTest::mouseClick(icon(5), Qt::LeftButton);  // "心得"
    ASSERT_TRUE(child(u"Frame24"_s)->isVisible());
    auto* note = child<QPlainTextEdit>(u"Text9"_s);
    auto* list = child<QComboBox>(u"Combo7"_s);
    const int before = list->count();

    // Eight characters are refused, so a note needs more than eight.
    note->setPlainText(u"八个字的心得文字"_s);  // 8 characters: too short
    QTest::mouseClick(child(u"Command44"_s), Qt::LeftButton);
    EXPECT_EQ(prompter.messages.last(), u"请输入心得,心得至少要8个字符以上,220个字符以内!!"_s);

    // left(9) yields a nine-character note, the shortest length that can be accepted.
    const QString text = u"九个字的学习心得文字"_s.left(9);
    note->setPlainText(text);
    QTest::mouseClick(child(u"Command44"_s), Qt::LeftButton);
    KELVOR_WAIT_EQ(prompter.messages.last(), u"已添加成功!!"_s, kPageDeadlineMs);
    ASSERT_EQ(prompter.messages.last(), u"已添加成功!!"_s);  // QTRY reports only to QtTest
    // The note is stored in the record's bz as notefield::encode of the text and code. The combo
    // gains one entry named after the record, at index before.
    EXPECT_EQ(bzOf(r.code), notefield::encode(text, r.code));
    ASSERT_EQ(list->count(), before + 1);
    EXPECT_EQ(list->itemText(before), r.name);

    // Choosing the entry shows the note and opens its record.
    read(docs[0]);
    // Another document is opened first, so activating the entry has to bring r back and show its
    // note.
    list->setCurrentIndex(before);
    emit list->activated(before);
    expectShown(r);
    EXPECT_EQ(note->toPlainText(), text);

    // Deletion is confirmed with yes. bz becomes "e" and the combo shrinks back to its earlier
    // count.
    prompter.confirmAnswers = {true};
    QTest::mouseClick(child(u"Command43"_s), Qt::LeftButton);
    EXPECT_EQ(prompter.questions.last(), u"确实要删除心得吗 “"_s + r.name + u"” ?"_s);
    EXPECT_EQ(bzOf(r.code), u"e"_s);
    EXPECT_EQ(list->count(), before);
}

TEST_F(ReadingScenarioTest, ARemarkThatIsNoNoteIsListedAndNeverBreaksTheWindow)
{
    technologyCentre();
    const auto docs = documents(u"jszx"_s, 7);
    ASSERT_EQ(docs.size(), 7u);
    // Holds references into docs, which outlives the array.
    const struct {
        const DemoRecord& record;
        QString bz;
    } remarks[] = {
        {docs[5], u"普通的备注没有编号"_s},     // last two characters no digits
        {docs[6], u"短文字99短文字99"_s},        // a code length longer than the text
    };
    connection.open(DatabaseRole::Content);
    for (const auto& r : remarks)
        connection.db().execute(u"update %1 set bz=? where xxbh=?"_s.arg(connection.contentTable(u"jszx"_s)),
                                {r.bz, r.record.code});
    // The remarks are written straight into the table, so the window is restarted to list them in
    // the combo.
    startProgram();
    QTest::mouseClick(icon(5), Qt::LeftButton);
    auto* list = child<QComboBox>(u"Combo7"_s);
    for (const auto& r : remarks) {
        SCOPED_TRACE(r.bz.toStdString());
        int row = -1;
        // If several rows carry the name, the last one is used.
        for (int i = 0; i < list->count(); ++i)
            if (list->itemText(i) == r.record.name) row = i;
        ASSERT_GE(row, 0) << "a long remark is listed like a note";
        prompter.messages.clear();
        list->setCurrentIndex(row);
        emit list->activated(row);
        // Each bad remark gives exactly this one message, and the window stays up.
        EXPECT_EQ(prompter.messages, QStringList{u"心得不存在,请重新设置心得!!!"_s});
        EXPECT_TRUE(window->isVisible());
    }
}

TEST_F(ReadingScenarioTest, TheBookmarkIsKeptWholeThroughAFailedWriteAndLeadsBack)
{
    technologyCentre();
    const auto docs = documents(u"jszx"_s, 2);
    ASSERT_EQ(docs.size(), 2u);
    // The library ships the bookmark file without a bookmark.
    const QString path = layout.bookmarkFile();

    // A folder cannot be bookmarked.
    const CatalogueTree& catalogue = window->catalogueModel().tree();
    // The folder taken is the first node whose key starts with 'l' and that has a child.
    int folderNode = -1;
    for (int i = 0; i < catalogue.nodeCount() && folderNode < 0; ++i)
        if (catalogue.node(i).key.startsWith(u'l') && catalogue.firstChild(i) >= 0) folderNode = i;
    ASSERT_GE(folderNode, 0);
    {
        // The node is mapped through the tree's proxy, if there is one, before it is clicked.
        const auto* proxy = qobject_cast<QAbstractProxyModel*>(tree()->model());
        const QModelIndex source = window->catalogueModel().indexOfNode(folderNode);
        clickNode(proxy ? proxy->mapFromSource(source) : source);
    }
    // The bookmark icon on a folder gives only a refusal message.
    QTest::mouseClick(icon(8), Qt::LeftButton);
    EXPECT_EQ(prompter.messages, QStringList{u"无法建立书签，请选择指定内容"_s});

    read(docs[0]);
    prompter.confirmAnswers = {true};
    QTest::mouseClick(icon(8), Qt::LeftButton);
    EXPECT_EQ(prompter.questions.last(), u"您想创建书签，方便继续学习吗？"_s);
    const QByteArray first = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // Only the opening bytes of the written file are checked. The full contents are kept in first
    // for the comparison below.
    ASSERT_TRUE(first.startsWith("0\r\n1\r\n")) << first.constData();

    // A write that fails half way keeps the bookmark there was.
    read(docs[1]);
    prompter.confirmAnswers = {false};
    {
        // While full exists, the bookmark for docs[1] is attempted.
        test::FullDisk full;
        QTest::mouseClick(icon(8), Qt::LeftButton);
    }
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The file must still be byte for byte the bookmark written for docs[0].
    EXPECT_EQ(kept.readAll(), first);
    kept.close();

    // In another group, "yes" leads back to the bookmarked document.
    window->navigation().chooseGroup(NavigationGroup::Learning);
    // The window is now in the learning group. Answering yes at the bookmark icon must switch back
    // to the centre group and the technology centre, open docs[0] and make its node current in the
    // tree.
    ASSERT_NE(child<QLabel>(u"Label5"_s)->text(), u"技术中心"_s);
    prompter.confirmAnswers = {true};
    QTest::mouseClick(icon(8), Qt::LeftButton);
    expectShown(docs[0]);
    EXPECT_EQ(window->session().group(), NavigationGroup::Centre);
    EXPECT_EQ(child<QLabel>(u"Label5"_s)->text(), u"技术中心"_s);
    EXPECT_EQ(tree()->currentIndex(), viewIndexOfCode(docs[0].code));
}

}  // namespace
}  // namespace kelvor
