/*
 * Exercises DocumentView, the library's page viewer, through a shown view serving HTML fixtures
 * written into a temporary library folder. The fixture turns each callback-based view operation
 * into a blocking call through answerOf, with a sentinel value when no answer arrives, so tests
 * read as plain sequences. Text ranges are named by TextRangeId strings: bodyRange creates one,
 * find moves it onto the next match, and paste, collapse, select and the move calls act on it.
 * Other tests cover encoding detection for undeclared pages, scrolling, the program's right-click
 * menu, and loads that replace one another in quick succession.
 */
#include "viewer/documentview.h"

#include "pagewait.h"

#include "library/gbk.h"
#include "viewer/pagecontextmenu.h"

#include <QApplication>
#include <QClipboard>
#include <QWebEngineView>

#include <QImage>
#include <QSet>
#include <QTest>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWebEngineScript>
#include <QWebEngineView>

#include "qtprinters.h"
#include "eventwait.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kelvor {
namespace {

using test::answerOf;
using test::loadPage;

class DocumentViewTest : public ::testing::Test {
protected:
    // The view gets a fixed 400 by 300 size and is shown, so the scroll limits and click points
    // used below land on a laid-out page.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir().mkpath(lib()));
        m_view.resize(400, 300);
        m_view.show();
    }

    // Writes an HTML fixture (UTF-8 unless bytes are given) and loads it.
    void load(const QString& name, const QByteArray& bytes)
    {
        // writeFixture answers an empty path when it could not write, which stops the test before
        // any load.
        const QString path = test::writeFixture(lib() + u"/"_s + name, bytes);
        ASSERT_FALSE(path.isEmpty());
        ASSERT_TRUE(loadPage(m_view, path)) << name.toStdString();
    }
    void loadBody(const QString& body)
    {
        // The counter gives every call a fresh file name, so loading the same body twice still
        // loads a new page, and m_pages always names the page on show.
        load(QStringLiteral("page%1.htm").arg(++m_pages),
             "<html><head><meta charset=\"utf-8\"></head><body>" + body.toUtf8() + "</body></html>");
    }

    QString plainText() { return answerOf<QString>([&](auto done) { m_view.plainText(done); }).value_or(u"<none>"_s); }
    // Read in the program's own world: the page's scripts never run.
    QVariant inProgramWorld(const QString& script)
    {
        // ApplicationWorld gives the script its own globals, so nothing the page defines can
        // change what it reads.
        auto* web = m_view.findChild<QWebEngineView*>();
        return answerOf<QVariant>([&](auto done) {
                   web->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, done);
               }).value_or(QVariant());
    }
    QString characterSet() { return inProgramWorld(u"document.characterSet"_s).toString(); }
    int elementCount() { return answerOf<int>([&](auto done) { m_view.elementCount(done); }).value_or(-1); }
    QPoint scrollPosition()
    {
        return answerOf<QPoint>([&](auto done) { m_view.scrollPosition(done); }).value_or(QPoint(-1, -1));
    }
    void scrollBy(int dx, int dy)
    {
        // scrollBy's callback carries no value; passing true through turns its arrival into the
        // answer, and the assertion fails if it never comes.
        ASSERT_TRUE(answerOf<bool>([&](auto done) { m_view.scrollBy(dx, dy, [done] { done(true); }); }));
    }
    QString selectionText()
    {
        return answerOf<QString>([&](auto done) { m_view.selectionText(done); }).value_or(u"<none>"_s);
    }
    TextRangeId bodyRange()
    {
        // An empty id stands for no answer; the tests check for it before using a range.
        return answerOf<TextRangeId>([&](auto done) { m_view.createBodyRange(done); }).value_or(QString());
    }
    bool find(const TextRangeId& id, const QString& text)
    {
        return answerOf<bool>([&](auto done) { m_view.findText(id, text, done); }).value_or(false);
    }
    QString rangeText(const TextRangeId& id)
    {
        return answerOf<QString>([&](auto done) { m_view.rangeText(id, done); }).value_or(u"<none>"_s);
    }
    bool paste(const TextRangeId& id, const QString& html)
    {
        return answerOf<bool>([&](auto done) { m_view.pasteHtml(id, html, done); }).value_or(false);
    }
    bool collapse(const TextRangeId& id, bool toStart)
    {
        return answerOf<bool>([&](auto done) { m_view.collapse(id, toStart, done); }).value_or(false);
    }
    bool select(const TextRangeId& id)
    {
        return answerOf<bool>([&](auto done) { m_view.selectRange(id, done); }).value_or(false);
    }
    bool moveStart(const TextRangeId& id, int n)
    {
        return answerOf<bool>([&](auto done) { m_view.moveStart(id, n, done); }).value_or(false);
    }
    bool moveEnd(const TextRangeId& id, int n)
    {
        return answerOf<bool>([&](auto done) { m_view.moveEnd(id, n, done); }).value_or(false);
    }

    // Wraps every match in a span, as highlighting does; the texts matched.
    QStringList wrapAll(const QString& term, int limit = 50)
    {
        // Each find moves the range onto the next match. Collapsing to its end after the paste
        // makes the next search start behind the inserted span. The limit ends the loop if find
        // kept matching the term the spans themselves hold.
        QStringList matched;
        const TextRangeId id = bodyRange();
        while (matched.size() < limit && find(id, term)) {
            const QString text = rangeText(id);
            matched << text;
            paste(id, u"<span style='background:RED'>"_s + text + u"</span>"_s);
            collapse(id, false);
        }
        return matched;
    }

    // Returns the folder the view serves its pages from.
    QString lib() const { return m_layout.libraryFolder(); }

    // Members are built in declaration order: the layout needs the directory's path and the view
    // needs the layout, so this order must stay.
    QTemporaryDir m_dir;
    LibraryLayout m_layout{m_dir.path()};
    DocumentView m_view{m_layout};
    int m_pages = 0;
};

TEST_F(DocumentViewTest, nothingLoadedAnswersEmpty)
{
    // With nothing loaded the view answers empty text, not no answer, and an unknown range id
    // finds nothing.
    EXPECT_EQ(plainText(), u""_s);
    EXPECT_EQ(selectionText(), u""_s);
    EXPECT_FALSE(find(QStringLiteral("no-such-range"), u"x"_s));
}

TEST_F(DocumentViewTest, plainTextAndElementCount)
{
    loadBody(u"<p>Hello</p><div><span>World</span></div>"_s);
    const QString text = plainText();
    // Block elements are separated by CR LF in the plain text.
    EXPECT_TRUE(text.startsWith(u"Hello\r\n"_s)) << text.toStdString();
    EXPECT_TRUE(text.endsWith(u"World"_s)) << text.toStdString();
    // Matches any LF not preceded by CR, so a bare LF fails the test.
    EXPECT_FALSE(text.contains(QRegularExpression(u"[^\r]\n"_s))) << "line breaks are CR LF";
    // html, head, meta, body, p, div, span
    EXPECT_EQ(elementCount(), 7);
}

TEST_F(DocumentViewTest, findWrapsEveryMatchIgnoringCaseAndKeepsThePageLetters)
{
    loadBody(u"<p>ABC one abc two Abc</p>"_s);
    const int before = elementCount();

    EXPECT_EQ(wrapAll(u"abc"_s), (QStringList{u"ABC"_s, u"abc"_s, u"Abc"_s}));

    // One span per match, so three matches add exactly three elements, while the plain text stays
    // the same.
    EXPECT_EQ(elementCount(), before + 3);
    EXPECT_EQ(plainText(), u"ABC one abc two Abc"_s);
    // The spans hold the term again; a new pass finds each exactly once more.
    EXPECT_EQ(wrapAll(u"ABC"_s).size(), 3);
}

TEST_F(DocumentViewTest, findMatchesAcrossElementsAndLineBreaksOfTheSource)
{
    // Each case loads its own page. In the rows shown, runs of source whitespace match a single
    // space, script contents are not searched, and an empty term finds nothing.
    const struct {
        const char* body;
        const char* term;
        bool found;
        const char* matched;
    } cases[] = {
        {"<p>x <b>Qt</b>Widgets y</p>", "qtwidgets", true, "QtWidgets"},
        {"<p>open\n      the   file</p>", "open the file", true, "open\n      the   file"},
        {"<p>中文编程资料</p>", "编程", true, "编程"},
        {"<p>abc</p><script>var hidden = 'needle';</script>", "needle", false, ""},
        {"<p>abc</p>", "abcd", false, ""},
        {"<p>abc</p>", "", false, ""},
    };
    for (const auto& c : cases) {
        loadBody(QString::fromUtf8(c.body));
        const TextRangeId id = bodyRange();
        ASSERT_FALSE(id.isEmpty());
        EXPECT_EQ(find(id, QString::fromUtf8(c.term)), c.found) << c.body;
        if (c.found) {
            EXPECT_EQ(rangeText(id), QString::fromUtf8(c.matched)) << c.body;
        }
    }
}

TEST_F(DocumentViewTest, pastedHtmlIsSkippedByTheNextFind)
{
    loadBody(u"<p>ab and ab</p>"_s);
    const TextRangeId id = bodyRange();
    ASSERT_TRUE(find(id, u"ab"_s));
    // The replacement holds the term twice; the search must go on behind it.
    ASSERT_TRUE(paste(id, u"<b>ab ab</b>"_s));
    ASSERT_TRUE(collapse(id, false));
    ASSERT_TRUE(find(id, u"ab"_s));
    ASSERT_TRUE(paste(id, u"<i>AB</i>"_s));
    EXPECT_FALSE(find(id, u"ab"_s));
    // The first "ab" became "ab ab" and the second became "AB", which gives this text.
    EXPECT_EQ(plainText(), u"ab ab and AB"_s);
}

TEST_F(DocumentViewTest, rangeBoundariesMoveByCharactersWithinTheBody)
{
    // "abc" spans offsets 10 to 13 of the body text. Moving the start back 3 reaches '7' and
    // moving the end on 2 takes "de", so the range reads "789abcde".
    loadBody(u"<p>0123456789<b>abc</b>defghij</p>"_s);
    const TextRangeId id = bodyRange();
    ASSERT_TRUE(find(id, u"abc"_s));
    ASSERT_TRUE(moveStart(id, -3));
    ASSERT_TRUE(moveEnd(id, 2));
    EXPECT_EQ(rangeText(id), u"789abcde"_s);

    // Moves past either end of the body stop at it, giving the whole text.
    ASSERT_TRUE(moveStart(id, -1000));
    ASSERT_TRUE(moveEnd(id, 1000));
    EXPECT_EQ(rangeText(id), u"0123456789abcdefghij"_s);

    ASSERT_TRUE(collapse(id, true));
    EXPECT_EQ(rangeText(id), u""_s);
    // The range was collapsed to the body start, so the search runs over all the text and matches
    // the lower-case "j".
    ASSERT_TRUE(find(id, u"J"_s));
    EXPECT_EQ(rangeText(id), u"j"_s);
}

TEST_F(DocumentViewTest, rangeOfAnEarlierPageNamesNothing)
{
    loadBody(u"<p>alpha</p>"_s);
    const TextRangeId old = bodyRange();
    ASSERT_FALSE(old.isEmpty());
    loadBody(u"<p>alpha</p>"_s);
    // A range id belongs to the page it was made on; after a new load it finds nothing and reads
    // empty, and a new id differs from it.
    EXPECT_FALSE(find(old, u"alpha"_s));
    EXPECT_EQ(rangeText(old), u""_s);
    EXPECT_NE(bodyRange(), old);
}

TEST_F(DocumentViewTest, selectionTextAndEmptyingIt)
{
    loadBody(u"<p>first line</p><p>second line</p>"_s);
    const TextRangeId word = bodyRange();
    ASSERT_TRUE(find(word, u"SECOND"_s));
    ASSERT_TRUE(select(word));
    EXPECT_EQ(selectionText(), u"second"_s);

    const TextRangeId all = bodyRange();
    ASSERT_TRUE(select(all));
    const QString both = selectionText();
    EXPECT_TRUE(both.startsWith(u"first line\r\n"_s)) << both.toStdString();
    EXPECT_TRUE(both.endsWith(u"second line"_s)) << both.toStdString();

    // emptySelection takes no callback; the next read still sees the selection gone.
    m_view.emptySelection();
    EXPECT_EQ(selectionText(), u""_s);
}

TEST_F(DocumentViewTest, scrollByMovesRelativelyAndStopsAtThePageEnds)
{
    loadBody(u"<div style='height:5000px'>tall</div>"_s);
    scrollBy(0, 120);
    EXPECT_EQ(scrollPosition().y(), 120);
    // Scrolling clamps at the page ends. With a 5000 px div in a 300 px high view, the bottom lies
    // between 4000 and 5100.
    scrollBy(0, 2000000);
    const int bottom = scrollPosition().y();
    EXPECT_GT(bottom, 4000);
    EXPECT_LT(bottom, 5100);
    scrollBy(0, -2000000);
    EXPECT_EQ(scrollPosition().y(), 0);
}

TEST_F(DocumentViewTest, pageWithoutDeclaredEncodingIsReadAsGbk)
{
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The picture lets the test check that a page read as GBK still loads its relative resources.
    ASSERT_TRUE(picture.save(lib() + u"/pic.jpg"_s, "JPG"));
    // Mostly code and one Chinese word whose GBK bytes also read as UTF-8:
    // left to guess, the browser takes it for UTF-8.
    load(u"gbk.htm"_s, gbk::encode(QStringLiteral(
                        "<html><body><p>int total = 0; // 说</p>"
                        "<img src='pic.jpg'></body></html>")));
    const QString text = plainText();
    EXPECT_TRUE(text.contains(QStringLiteral("int total = 0; // 说"))) << text.toStdString();
    EXPECT_EQ(characterSet(), u"GBK"_s);
    // Polls up to 15000 ms until the image has loaded at its full 10 px width.
    KELVOR_WAIT_TRUE(inProgramWorld(u"document.images[0].complete && document.images[0].naturalWidth"_s).toInt() == 10,
                     15000);
    EXPECT_EQ(m_view.location(), QUrl::fromLocalFile(lib() + u"/gbk.htm"_s));

    // A page that names its encoding keeps it.
    load(u"utf8.htm"_s, QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>中文</body></html>").toUtf8());
    EXPECT_EQ(plainText(), QStringLiteral("中文"));
}

TEST_F(DocumentViewTest, largePagesWithoutDeclaredEncodingKeepTheirChineseText)
{
    // Past 2 MiB, where pages once fell back to the browser's guess.
    const auto largePage = [](const QString& tail) {
        QString html = QStringLiteral("<html><body><p>开头的中文</p>");
        const QString line = QStringLiteral("<p>int total = 0; for (int i = 0; i < n; ++i) total += i; // 第%1行说明</p>\n");
        for (int i = 0; html.size() < 2300 * 1024; ++i) html += line.arg(i);
        return html + QStringLiteral("<p>%1</p></body></html>").arg(tail);
    };
    const struct {
        const char* name;
        QByteArray bytes;
        const char* charset;
    } cases[] = {
        {"large-gbk.htm", gbk::encode(largePage(QStringLiteral("结尾的中文 GBK"))), "GBK"},
        {"large-utf8.htm", largePage(QStringLiteral("结尾的中文 UTF-8")).toUtf8(), "UTF-8"},
    };
    for (const auto& c : cases) {
        ASSERT_GT(c.bytes.size(), 2 * 1024 * 1024) << c.name;
        load(QString::fromLatin1(c.name), c.bytes);
        const QString text = plainText();
        EXPECT_TRUE(text.startsWith(QStringLiteral("开头的中文\r\n"))) << c.name;
        // A line from the middle of the page checks that the text decodes past its start, not just
        // at both ends.
        EXPECT_TRUE(text.contains(QStringLiteral("// 第1000行说明"))) << c.name;
        EXPECT_TRUE(text.contains(QStringLiteral("结尾的中文 ") + QString::fromLatin1(c.charset))) << c.name;
        EXPECT_EQ(characterSet(), QString::fromLatin1(c.charset)) << c.name;
    }
}

TEST_F(DocumentViewTest, pageScriptsCannotReplaceTheOperations)
{
    // The page defines window.kelvorPage with a plainText that returns "forged"; the view's answer
    // must still be the page's real text.
    loadBody(u"<p>the page's own text</p><script>"
             "window.kelvorPage = {plainText: function () { return 'forged'; }};"
             "</script>"_s);
    EXPECT_EQ(plainText(), u"the page's own text"_s);
}

// A right click where the page lies, as a user gives it; the program's own
// menu that opens, or nothing after the deadline.
PageContextMenu* rightClick(DocumentView& view, const QPoint& at)
{
    auto* web = view.findChild<QWebEngineView*>();
    if (!web || !QTest::qWaitFor([&] { return web->focusProxy() != nullptr; }, 15000)) return nullptr;
    QTest::mouseClick(web->focusProxy(), Qt::RightButton, {}, at);
    PageContextMenu* menu = nullptr;
    (void)QTest::qWaitFor([&] { return (menu = qobject_cast<PageContextMenu*>(QApplication::activePopupWidget())); }, 15000);
    return menu;
}

// Captions in menu order, without separators; a disabled entry gets " (off)".
QStringList entriesOf(const QMenu* menu)
{
    QStringList out;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator()) out << a->text() + (a->isEnabled() ? u""_s : u" (off)"_s);
    return out;
}

// Triggers the first entry with this exact caption and closes the menu; a missing caption fails
// the test and triggers nothing.
void pick(QMenu* menu, const QString& caption)
{
    for (QAction* a : menu->actions())
        if (a->text() == caption) {
            a->trigger();
            menu->close();
            return;
        }
    ADD_FAILURE() << "no entry " << caption.toStdString();
}

TEST_F(DocumentViewTest, aRightClickOpensTheProgramsMenuForTheLinkUnderIt)
{
    // The window is activated so the right click can open a popup that becomes active.
    m_view.activateWindow();
    loadBody(u"<style>a{position:absolute;left:10px;font:30px sans-serif} p{position:absolute;top:200px;margin:0;font:20px sans-serif}</style>"
             "<a id=web href='https://example.org/guide'>web</a>"
             "<a href='other.htm#part' style='top:80px'>library</a>"
             "<p>plain text</p>"_s);
    QSignalSpy outside(&m_view, &DocumentView::webAddressRequested);

    // The web link sits at the top left in a 30 px font, so (30, 25) falls on it; the second link
    // is at top 80 and the paragraph at top 200, hence the later points.
    PageContextMenu* menu = rightClick(m_view, QPoint(30, 25));
    ASSERT_NE(menu, nullptr) << "no menu over a web link";
    EXPECT_EQ(entriesOf(menu), (QStringList{u"复制 (off)"_s, u"复制链接地址"_s, u"在浏览器中打开链接"_s, u"全选"_s}));
    pick(menu, u"在浏览器中打开链接"_s);
    ASSERT_EQ(outside.size(), 1);
    EXPECT_EQ(outside.takeFirst().at(0).toUrl(), QUrl(u"https://example.org/guide"_s));
    // Opening in the browser only emits webAddressRequested; the view stays on its own page.
    EXPECT_EQ(m_view.location().fileName(), QStringLiteral("page%1.htm").arg(m_pages)) << "the view left its page";

    // A library link's address is its file's, and it never goes to the browser.
    menu = rightClick(m_view, QPoint(40, 95));
    ASSERT_NE(menu, nullptr) << "no menu over a library link";
    EXPECT_EQ(entriesOf(menu), (QStringList{u"复制 (off)"_s, u"复制链接地址"_s, u"全选"_s}));
    pick(menu, u"复制链接地址"_s);
    // A relative library link resolves against the library folder and keeps its fragment.
    QUrl expected = QUrl::fromLocalFile(lib() + u"/other.htm"_s);
    expected.setFragment(u"part"_s);
    EXPECT_EQ(QApplication::clipboard()->text(), expected.toString());

    // Off the links: select all, then copy what it selected.
    menu = rightClick(m_view, QPoint(30, 210));
    ASSERT_NE(menu, nullptr) << "no menu over plain text";
    EXPECT_EQ(entriesOf(menu), (QStringList{u"复制 (off)"_s, u"全选"_s}));
    pick(menu, u"全选"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return selectionText().contains(u"plain text"_s); }, 15000));
    menu = rightClick(m_view, QPoint(30, 210));
    ASSERT_NE(menu, nullptr);
    // Once the select-all has made a selection, the copy entry is enabled.
    EXPECT_EQ(entriesOf(menu), (QStringList{u"复制"_s, u"全选"_s}));
    pick(menu, u"复制"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::clipboard()->text().contains(u"plain text"_s); }, 15000));
    // The one request above was taken out of the spy, so any further one would show here.
    EXPECT_TRUE(outside.isEmpty());
}

TEST_F(DocumentViewTest, picturesAndMissingFilesComplete)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString jpg = lib() + u"/001.jpg"_s;
    ASSERT_TRUE(picture.save(jpg, "JPG"));

    // documentComplete carries true for a successful load and false for a missing file.
    QSignalSpy complete(&m_view, &DocumentView::documentComplete);
    m_view.navigate(jpg);
    ASSERT_TRUE(complete.wait(30000));
    EXPECT_TRUE(complete.takeFirst().at(0).toBool());
    EXPECT_EQ(m_view.location(), QUrl::fromLocalFile(jpg));
    // A picture opened on its own still gives the view a document with elements.
    EXPECT_GT(elementCount(), 0);

    m_view.navigate(lib() + u"/missing.htm"_s);
    ASSERT_TRUE(complete.wait(30000));
    EXPECT_FALSE(complete.takeFirst().at(0).toBool());

    m_view.navigate(lib() + u"/missing.jpg"_s);
    ASSERT_TRUE(complete.wait(30000));
    EXPECT_FALSE(complete.takeFirst().at(0).toBool()) << "a missing picture fails like any missing file";
}

TEST_F(DocumentViewTest, pagesAskedForInQuickSuccessionEndOnTheLastOne)
{
    using namespace Qt::StringLiterals;
    // Each row: the pages asked for one right after the other once a.htm is
    // shown, as the report walk opens records and then shows its report.
    struct Case {
        const char* name;
        QStringList pages;
        int pauseMs;  // between two asks: the earlier load is under way
    };
    const QList<Case> cases = {
        {"two pages at once", {u"b.htm"_s, u"c.htm"_s}, 0},
        {"two pages", {u"b.htm"_s, u"c.htm"_s}, 2},
        {"three pages", {u"b.htm"_s, u"c.htm"_s, u"d.htm"_s}, 5},
        {"the same page twice, then another", {u"b.htm"_s, u"b.htm"_s, u"d.htm"_s}, 5},
        {"the same page twice", {u"b.htm"_s, u"b.htm"_s}, 5},
        {"back to the page on show", {u"b.htm"_s, u"a.htm"_s}, 5},
        {"slower asks", {u"b.htm"_s, u"c.htm"_s, u"d.htm"_s}, 15},
    };
    // Writes every page the cases use, each with a body naming its file.
    for (const QString& name : {u"a.htm"_s, u"b.htm"_s, u"c.htm"_s, u"d.htm"_s})
        test::writeFixture(lib() + u"/"_s + name,
                           "<html><head><meta charset=\"utf-8\"></head><body>page " + name.toUtf8() + "</body></html>");
    for (const Case& c : cases) {
        ASSERT_TRUE(loadPage(m_view, lib() + u"/a.htm"_s)) << c.name;
        QSignalSpy complete(&m_view, &DocumentView::documentComplete);
        for (qsizetype i = 0; i < c.pages.size(); ++i) {
            // The pause comes only between asks, so with 0 ms the pages are asked for back to
            // back.
            if (i > 0) QTest::qWait(c.pauseMs);
            m_view.navigate(lib() + u"/"_s + c.pages[i]);
        }
        // On a busy machine a pause can outlast a whole load: an earlier page
        // that ended before the next ask was the page asked for then, and its
        // end counts. Only what ends after the last ask must be that page alone.
        complete.clear();
        const QUrl last = QUrl::fromLocalFile(lib() + u"/"_s + c.pages.back());
        // Right after the last ask the view must report loading, even if earlier loads have ended.
        EXPECT_TRUE(m_view.isLoading()) << c.name;
        // The loads the later ones replaced end too, and meanwhile the view may
        // fall back to the page it showed: neither ends the loading or names the page.
        QSet<QString> named;
        // Every location seen while loading goes into the set, so even a brief fall back to
        // another page would show in it.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                named << m_view.location().fileName();
                return !m_view.isLoading();
            },
            30000))
            << c.name;
        EXPECT_EQ(named, QSet<QString>{c.pages.back()}) << c.name;
        EXPECT_EQ(plainText(), u"page "_s + c.pages.back()) << c.name;
        // A late end of a replaced load changes nothing either.
        QTest::qWait(300);
        EXPECT_EQ(m_view.location().toString(), last.toString()) << c.name;
        EXPECT_FALSE(m_view.isLoading()) << c.name;
        // Exactly one end after the last ask, and it reports success for the last page.
        ASSERT_EQ(complete.size(), 1) << c.name;
        EXPECT_TRUE(complete.front().at(0).toBool()) << c.name;
    }
}

}  // namespace
}  // namespace kelvor
