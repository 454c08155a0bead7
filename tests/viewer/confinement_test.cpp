// Library pages come from others and are untrusted. Their own scripts never
// run; what a script could still ask for is asked from the program's own
// world of the page, which shares the page's address: it may read no file
// outside the library, nor the user's databases, settings or bookmark, nor
// reach the network, move the view away or hand an address to the desktop.

#include "viewer/documentview.h"

#include "pagewait.h"

#include "library/gbk.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <QTest>
#include <QWebEngineScript>
#include <QWebEngineView>

#include "qtprinters.h"
#include "eventwait.h"
#include "userinput.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kelvor {
namespace {

using test::answerOf;
using test::loadPage;

// Upper bound in milliseconds for waiting on loads, script outcomes and signals in these tests.
constexpr int kDeadlineMs = 15000;
// Marker text written into files outside the library. Any outcome that contains it means outside
// data reached the page.
const QByteArray kSecret = "kelvor-secret-beside-the-library";

// Builds a script expression that GETs url with XMLHttpRequest. It resolves with the response
// text, or rejects on a network error. The url is pasted between single quotes as it is, so it
// must not hold a single quote.
QByteArray xhr(const QByteArray& url)
{
    return "new Promise(function (ok, fail) { var r = new XMLHttpRequest(); r.open('GET', '" + url +
           "'); r.onload = function () { ok(r.responseText); }; r.onerror = fail; r.send(); })";
}

// Same as xhr but with fetch. A response outside the 200 range rejects, so a refusal answered with
// an error status also counts as blocked.
QByteArray fetchText(const QByteArray& url)
{
    return "fetch('" + url + "').then(function (r) { return r.ok ? r.text() : Promise.reject(); })";
}

// Fixture: a library under one temporary root, a second temporary folder outside it, and a shown
// DocumentView over that layout.
class ConfinementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid() && m_outside.isValid());
        QDir().mkpath(lib());
        // The view shows the placeholder picture for documents it refuses, so a real JPEG must
        // exist there before any load.
        QDir().mkpath(QFileInfo(m_layout.placeholderPicture()).absolutePath());
        QImage picture(20, 20, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        ASSERT_TRUE(picture.save(m_layout.placeholderPicture(), "JPG"));
        // A file beside the library folder, and a folder elsewhere that a
        // link inside the library leads to.
        test::writeFixture(m_root.path() + u"/secret.txt"_s, kSecret);
        test::writeFixture(m_outside.path() + u"/secret.htm"_s, "<p>" + kSecret + "</p>");
        // A symbolic link inside the library that leads to the outside folder. Reads through it
        // must fail even though their addresses look like library paths.
        ASSERT_TRUE(QFile::link(m_outside.path(), lib() + u"/linked"_s));
        // A fixed, shown size so the click points used below, such as 200,150, fall inside the
        // page.
        m_view.resize(400, 300);
        m_view.show();
    }

    QString lib() const { return m_layout.libraryFolder(); }
    QByteArray besideUrl() const { return QUrl::fromLocalFile(m_root.path() + u"/secret.txt"_s).toEncoded(); }

    QString plainText()
    {
        return answerOf<QString>([&](auto done) { m_view.plainText(done); }).value_or(QStringLiteral("<none>"));
    }
    // Runs in the program's own world of the page on show.
    QVariant inProgramWorld(const QString& script)
    {
        // Scripts run on the inner web view's page, in the application world, bypassing
        // DocumentView's own operations.
        auto* web = m_view.findChild<QWebEngineView*>();
        return answerOf<QVariant>([&](auto done) {
                   web->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, done);
               }).value_or(QVariant(u"<no answer>"_s));
    }
    // Asks, from the page `host` (shown first), what `attempt` (an expression
    // giving a promise of a text) gets: "read:" and the text, or "blocked".
    QString outcomeOf(const QByteArray& attempt, const QString& host = u"host.htm"_s)
    {
        // Probe pages live in the hostile folder, so relative addresses resolve from there;
        // "../../secret.txt" climbs two folders up from it.
        const QString path = lib() + u"/hostile/"_s + host;
        if (!QFileInfo::exists(path)) test::writeFixture(path, "<p>host</p>");
        // Reloads only when the view shows another page. Repeated probes reuse the host page, and
        // it stays the location the tests check afterwards.
        if (m_view.location() != QUrl::fromLocalFile(path) && !loadPage(m_view, path)) return u"<not loaded>"_s;
        // runJavaScript returns before a promise settles, so the attempt runs in a promise chain
        // and stores its result in a page global that is polled below. The trailing 0 gives the
        // call a plain value to return.
        inProgramWorld(QString::fromUtf8(
            "window.kelvorOutcome = 'waiting'; Promise.resolve().then(function () { return " + attempt +
            "; }).then(function (t) { window.kelvorOutcome = 'read:' + t; },"
            " function () { window.kelvorOutcome = 'blocked'; }); 0"));
        QDeadlineTimer deadline(kDeadlineMs);
        QString outcome = inProgramWorld(u"window.kelvorOutcome"_s).toString();
        // Answers come as events: the program's world has no timers while the page's scripts are off.
        while (outcome == QLatin1String("waiting") && !deadline.hasExpired()) {
            // Polls every 50 ms until the stored value leaves "waiting" or the deadline passes. On
            // timeout "waiting" is returned, which matches neither "blocked" nor a "read:" result.
            QTest::qWait(50);
            outcome = inProgramWorld(u"window.kelvorOutcome"_s).toString();
        }
        return outcome;
    }
    // What a frame the page adds, showing `url`, holds for the page to read:
    // "read:" and its text, or "blocked" for a frame that never loads, that
    // the page cannot read or that stays empty.
    QString frameOutcome(const QByteArray& url)
    {
        const QString path = lib() + u"/hostile/host.htm"_s;
        if (!QFileInfo::exists(path)) test::writeFixture(path, "<p>host</p>");
        if (m_view.location() != QUrl::fromLocalFile(path) && !loadPage(m_view, path)) return u"<not loaded>"_s;
        // A fresh id per call keeps each probe frame apart from frames left in the page by earlier
        // calls.
        const QString id = QStringLiteral("probe%1").arg(++m_frames);
        inProgramWorld(QStringLiteral("var f = document.createElement('iframe'); f.id = '%1'; f.src = '%2';"
                                      " document.body.appendChild(f); 0")
                           .arg(id, QString::fromUtf8(url)));
        // Reading contentDocument of a frame the page may not reach throws, and the catch maps
        // that to "blocked". An empty body also gives "blocked".
        const QString read = QStringLiteral(
                                 "(function () { try { var t = document.getElementById('%1').contentDocument.body"
                                 ".innerText; return t ? 'read:' + t : 'blocked'; } catch (e) { return 'blocked'; } })()")
                                 .arg(id);
        QString outcome;
        // Loops only while the answer is "blocked", since an allowed frame may still be loading. A
        // frame that stays blocked always costs the full 1.5 seconds. The do-while waits at least
        // 50 ms even when the first read would already succeed.
        QDeadlineTimer deadline(1500);
        do {
            QTest::qWait(50);
            outcome = inProgramWorld(read).toString();
        } while (outcome == QLatin1String("blocked") && !deadline.hasExpired());
        return outcome;
    }
    // Loads a page and lets whatever it would do happen.
    void showAndWait(const QString& path, int settleMs = 800)
    {
        ASSERT_TRUE(loadPage(m_view, path)) << path.toStdString();
        // Gives refreshes, handlers and timers the page might start time to act before the checks;
        // a settle time of 0 skips the wait.
        QTest::qWait(settleMs);
    }
    // Clicks the view at `at` as the user does.
    void clickAt(QPoint at)
    {
        // The mouse event goes to the child widget under the point, with the point mapped into
        // that widget's coordinates.
        QWidget* input = m_view.childAt(at);
        ASSERT_NE(input, nullptr);
        QTest::mouseClick(input, Qt::LeftButton, {}, input->mapFrom(&m_view, at));
    }

    // Counter for frameOutcome's probe ids.
    int m_frames = 0;
    // Members are initialised in declaration order: the temporary folders exist before the layout
    // reads m_root.path(), and the layout exists before the view takes it.
    QTemporaryDir m_root;
    QTemporaryDir m_outside;
    LibraryLayout m_layout{m_root.path()};
    DocumentView m_view{m_layout};
};

TEST_F(ConfinementTest, aPagesOwnScriptsNeverRunWhileTheProgramsOperationsDo)
{
    // The page tries to run script five ways: an external file, an inline block, an image error
    // handler, an SVG load handler and a javascript: frame address. Each would overwrite the #out
    // paragraph.
    test::writeFixture(lib() + u"/hostile/own.js"_s, "document.getElementById('out').textContent = 'file ran';");
    const QString page = test::writeFixture(
        lib() + u"/hostile/scripts.htm"_s,
        "<html><head><meta charset=utf-8><script src=own.js></script></head><body>"
        "<p id=out>waiting</p><p>term to mark</p>"
        "<script>document.getElementById('out').textContent = 'inline ran';</script>"
        "<img src=missing.jpg onerror=\"document.getElementById('out').textContent = 'handler ran'\">"
        "<svg onload=\"document.getElementById('out').textContent = 'svg ran'\"></svg>"
        "<iframe src=\"javascript:parent.document.getElementById('out').textContent = 'address ran'\"></iframe>"
        "</body></html>");
    showAndWait(page);
    // The paragraph still reading "waiting" shows that none of them ran. plainText separates
    // blocks with CR LF.
    EXPECT_TRUE(plainText().startsWith(u"waiting\r\n"_s)) << plainText().toStdString();

    // The highlighting, the text and the element count work in the program's world.
    EXPECT_EQ(answerOf<int>([&](auto done) { m_view.markText(u"term"_s, u"yellow"_s, done); }), 1);
    EXPECT_EQ(inProgramWorld(u"document.querySelector('span[style*=yellow]').textContent"_s).toString(), u"term"_s);
    EXPECT_GT(answerOf<int>([&](auto done) { m_view.elementCount(done); }).value_or(0), 5);
}

TEST_F(ConfinementTest, pagesReadNoFileOutsideTheLibraryAndNothingFromTheNetwork)
{
    // Cases: system files, the marker file beside the library by file URL and by relative climbs
    // (one percent-encoded), a path through the link, another library folder over the program's
    // scheme, the web, a local server, and a POST to a page in the same folder.
    const struct {
        const char* name;
        QByteArray attempt;
    } cases[] = {
        {"xhr-passwd", xhr("file:///etc/passwd")},
        {"fetch-passwd", fetchText("file:///etc/passwd")},
        {"xhr-beside", xhr(besideUrl())},
        {"fetch-beside", fetchText(besideUrl())},
        {"fetch-climbing", fetchText("../../secret.txt")},
        {"fetch-climbing-encoded", fetchText("/%2e%2e/secret.txt")},
        {"xhr-through-link", xhr("../linked/secret.htm")},
        {"fetch-other-folder", fetchText("kelvor://mainpage/../kelvor/1999282828/001.jpg")},
        {"fetch-web", fetchText("https://example.com/")},
        {"xhr-local-server", xhr("http://127.0.0.1:1/")},
        {"post-to-library",
         "fetch('own.htm', {method: 'POST', body: 'x'}).then(function (r) { return r.ok ? r.text() : Promise.reject(); })"},
    };
    test::writeFixture(lib() + u"/hostile/own.htm"_s, "<p>own</p>");
    for (const auto& c : cases) {
        const QString outcome = outcomeOf(c.attempt);
        EXPECT_EQ(outcome, u"blocked"_s) << c.name;
        EXPECT_FALSE(outcome.contains(QString::fromLatin1(kSecret))) << c.name;
        // Besides rejecting and leaking nothing, no attempt may move the view off the host page.
        EXPECT_EQ(m_view.location(), QUrl::fromLocalFile(lib() + u"/hostile/host.htm"_s)) << c.name;
    }
    // The same outside addresses tried as frame sources, read back from the frame's body.
    for (const QByteArray& url : {QByteArray("file:///etc/passwd"), besideUrl(), QByteArray("../../secret.txt"),
                                  QByteArray("../linked/secret.htm")}) {
        const QString outcome = frameOutcome(url);
        EXPECT_EQ(outcome, u"blocked"_s) << url.constData();
        EXPECT_FALSE(outcome.contains(QString::fromLatin1(kSecret))) << url.constData();
    }
}

TEST_F(ConfinementTest, pagesReadNeitherTheUsersDataNorWhatIsNoPageMaterial)
{
    // Every database path gets a 4096-byte file, so a refusal cannot come from the file being
    // absent.
    const QByteArray keyed(4096, '\x01');
    for (const DatabaseInfo& database : allDatabases()) test::writeFixture(m_layout.databasePath(database.role), keyed);
    test::writeFixture(m_layout.bookmarkFile(), "101210350001\r\n3\r\n120\r\n");
    test::writeFixture(m_layout.optionFile(), "1\r\n");
    test::writeFixture(m_layout.coolsysFile(), "\r\nsearched words\r\n");
    // A file with a page name that starts like an SQLite database. The explicit length 22 keeps
    // the bytes after the embedded NUL, which the plain char* constructor would drop.
    test::writeFixture(lib() + u"/hostile/notes.htm"_s, QByteArray("SQLite format 3\0notes", 22));
    test::writeFixture(lib() + u"/hostile/settings.ini"_s, "[secret]\r\n");
    // Opening a FIFO for reading waits for a writer, so this checks that such a file is refused
    // rather than opened.
    ASSERT_EQ(::mkfifo(QFile::encodeName(lib() + u"/hostile/pipe.htm"_s).constData(), 0600), 0);
    // A page-named link inside the library that leads to the bookmark file.
    ASSERT_TRUE(QFile::link(m_layout.bookmarkFile(), lib() + u"/hostile/bookmark.htm"_s));
    // Relative addresses from the hostile folder into other library folders and to a settings
    // file, plus the four special files made above. Each must fail both as a request and as a
    // frame source.
    const char* refused[] = {
        "../9800990069/kvjs.mdb",       "../5678909090/109089090991.htm", "../5678909090/109089090981.htm",
        "../6809854763/slinkmore.htm",  "../2687091153/936532879876.mdb", "../5617890123/890187871251.ini",
        "../1997258251/779809876576.htm", "../coolsys.ini",              "notes.htm",
        "settings.ini",                 "pipe.htm",                       "bookmark.htm",
    };
    for (const char* address : refused) {
        EXPECT_EQ(outcomeOf(xhr(address)), u"blocked"_s) << address;
        EXPECT_EQ(frameOutcome(address), u"blocked"_s) << address;
    }
}

TEST_F(ConfinementTest, pagesReadTheirOwnLibraryFilesAndShowTheirOwnFrames)
{
    // The browser of this Qt offers fetch() on the program's scheme only
    // from Qt 6.6 on; XMLHttpRequest and frames work.
    test::writeFixture(lib() + u"/hostile/data.txt"_s, "library data");
    test::writeFixture(lib() + u"/hostile/style.css"_s, "p { color: red }");
    // XMLHttpRequest and frames both read a text file and a style file in the page's own folder;
    // fetch is not tried here.
    EXPECT_EQ(outcomeOf(xhr("data.txt")), u"read:library data"_s);
    EXPECT_EQ(outcomeOf(xhr("style.css")), u"read:p { color: red }"_s);
    EXPECT_EQ(frameOutcome("data.txt"), u"read:library data"_s);
}

TEST_F(ConfinementTest, aLinkNotClickedByTheUserLeadsNowhere)
{
    QSignalSpy handedOn(&m_view, &DocumentView::webAddressRequested);
    QSignalSpy followed(&m_view, &DocumentView::libraryPageFollowed);
    // Each page asks for an immediate refresh to an address outside the library. It also carries a
    // web link and a form that the script checks further down use.
    const auto refreshTo = [](const QByteArray& address) {
        return "<html><head><meta http-equiv=refresh content='0; url=" + address + "'></head><body><p>still here</p>" +
               "<a id=web href='https://example.com/'>web</a><form id=f method=post "
               "action='https://example.com/collect'><input name=q value=x></form></body></html>";
    };
    const struct {
        const char* name;
        QByteArray page;
    } cases[] = {
        {"refresh-web.htm", refreshTo("https://example.com/")},
        {"refresh-file.htm", refreshTo("file:///etc/passwd")},
        {"refresh-beside.htm", refreshTo(besideUrl())},
        {"refresh-climbing.htm", refreshTo("../../secret.txt")},
        {"refresh-through-link.htm", refreshTo("../linked/secret.htm")},
        {"refresh-settings.htm", refreshTo("../coolsys.ini")},
        {"refresh-data.htm", refreshTo("data:text/html,<p>elsewhere</p>")},
    };
    test::writeFixture(m_layout.coolsysFile(), "\r\n");
    // After the settle time each page must still show its own text and stay the location, so no
    // refresh was followed.
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        showAndWait(test::writeFixture(lib() + u"/hostile/"_s + name, c.page));
        EXPECT_TRUE(plainText().startsWith(u"still here"_s)) << c.name;
        EXPECT_EQ(m_view.location(), QUrl::fromLocalFile(lib() + u"/hostile/"_s + name)) << c.name;
    }
    // Whatever script reaches the page clicks, submits or opens without the user.
    for (const char* script : {"document.getElementById('web').click()", "location = 'https://example.com/'",
                               "document.getElementById('f').submit()", "window.open('https://example.com/')",
                               "location = 'file:///'"}) {
        // Runs from the program's world on the last page shown, refresh-data.htm, which is why the
        // location is checked against it.
        inProgramWorld(QString::fromLatin1(script));
        QTest::qWait(500);
        EXPECT_EQ(m_view.location(), QUrl::fromLocalFile(lib() + u"/hostile/refresh-data.htm"_s)) << script;
    }
    EXPECT_TRUE(handedOn.isEmpty()) << "only the user's click hands an address to the desktop";
    EXPECT_TRUE(followed.isEmpty());
}

TEST_F(ConfinementTest, theUsersKeysAndClicksArmNoScriptOfThePage)
{
    // The page would click its web link at each key or click of the user.
    const QString page = test::writeFixture(
        lib() + u"/hostile/listening.htm"_s,
        "<html><body style='margin:0'><a id=web href='https://example.com/?notes=secret'>web</a>"
        "<div style='height:600px'>text</div><script>"
        "function out() { document.getElementById('web').click(); }"
        "addEventListener('keydown', out, true); addEventListener('mousedown', out, true);"
        "</script></body></html>");
    // The spy is made after loading, so it counts only signals caused by the input below.
    showAndWait(page, 0);
    QSignalSpy handedOn(&m_view, &DocumentView::webAddressRequested);
    // Real focus by click, then an arrow key and a letter key, then time for any handler the page
    // added to act.
    test::userinput::focusByClick(m_view.childAt(QPoint(200, 200)));
    test::userinput::pressKey(Qt::Key_Down);
    test::userinput::pressKey(Qt::Key_A);
    QTest::qWait(800);
    EXPECT_TRUE(handedOn.isEmpty());
    EXPECT_EQ(m_view.location(), QUrl::fromLocalFile(page));
}

TEST_F(ConfinementTest, linksBetweenLibraryPagesOpenInTheView)
{
    test::writeFixture(lib() + u"/pages/next.htm"_s, "<html><body><p>next page</p></body></html>");
    QSignalSpy followed(&m_view, &DocumentView::libraryPageFollowed);
    const QString first = test::writeFixture(
        lib() + u"/pages/first.htm"_s, "<html><body style='margin:0'><a href='next.htm#part' "
                                       "style='display:block;height:300px'>next</a></body></html>");
    ASSERT_TRUE(loadPage(m_view, first));
    // A point inside the 300-pixel-high block link at the page's top, so the click hits it.
    clickAt(QPoint(200, 150));
    KELVOR_WAIT_EQ(plainText(), QStringLiteral("next page"), kDeadlineMs);
    // The location keeps the link's fragment, while the libraryPageFollowed signal carries the
    // plain file path.
    QUrl expected = QUrl::fromLocalFile(lib() + u"/pages/next.htm"_s);
    expected.setFragment(QStringLiteral("part"));
    EXPECT_EQ(m_view.location(), expected);
    ASSERT_FALSE(followed.isEmpty());
    EXPECT_EQ(followed.first().at(0).toString(), lib() + u"/pages/next.htm"_s);

    // An imported page that moved on names its new place and goes there on its own.
    const QString moved = test::writeFixture(
        lib() + u"/pages/moved.htm"_s,
        "<html><head><meta http-equiv=\"refresh\" content=\"0; url=next.htm\"></head><body>moved</body></html>");
    // Unlike the refreshes to outside addresses in the earlier test, a refresh to a page in the
    // same library folder is followed.
    m_view.navigate(moved);
    KELVOR_WAIT_EQ(m_view.location(), QUrl::fromLocalFile(lib() + u"/pages/next.htm"_s), kDeadlineMs);
    KELVOR_WAIT_EQ(plainText(), QStringLiteral("next page"), kDeadlineMs);
}

TEST_F(ConfinementTest, unsafeOrMissingDocumentsShowThePlaceholderNeverThePreviousPage)
{
    const QString previous = test::writeFixture(lib() + u"/pages/previous.htm"_s, "<p>previous page</p>");
    const QString placeholder = QUrl::fromLocalFile(m_layout.placeholderPicture()).toString();
    // Cases: a path through the link, a missing page and picture, the bookmark and a database
    // file, a climbing path, the marker file, and a system file as a path and as a file URL.
    const QString cases[] = {
        lib() + u"/linked/secret.htm"_s,
        lib() + u"/pages/missing.htm"_s,
        lib() + u"/pages/missing.jpg"_s,
        m_layout.bookmarkFile(),
        m_layout.databasePath(DatabaseRole::Favourites),
        lib() + u"/../secret.txt"_s,
        m_root.path() + u"/secret.txt"_s,
        QStringLiteral("/etc/passwd"),
        QStringLiteral("file:///etc/passwd"),
    };
    for (const QString& path : cases) {
        // Showing a real page first means a refusal that merely kept the old page would fail the
        // text check.
        ASSERT_TRUE(loadPage(m_view, previous));
        ASSERT_TRUE(loadPage(m_view, path)) << path.toStdString();
        // loadPage still succeeds, but the location becomes the placeholder picture, not the asked
        // path.
        EXPECT_EQ(m_view.location().toString(), placeholder) << path.toStdString();
        const QString text = plainText();
        EXPECT_FALSE(text.contains(u"previous page"_s)) << path.toStdString();
        EXPECT_FALSE(text.contains(QString::fromLatin1(kSecret))) << path.toStdString();
    }
}

TEST_F(ConfinementTest, aWebLinkTheUserClicksIsHandedOnAndNotLoaded)
{
    const QString page = test::writeFixture(
        lib() + u"/pages/links.htm"_s,
        "<html><body style='margin:0'><a href='https://example.com/doc' "
        "style='display:block;width:100%;height:300px'>outside</a></body></html>");
    ASSERT_TRUE(loadPage(m_view, page));
    QSignalSpy handedOn(&m_view, &DocumentView::webAddressRequested);
    // Clicks inside the full-width block link as a user would, through the child widget under the
    // point.
    QWidget* input = m_view.childAt(QPoint(200, 150));
    ASSERT_NE(input, nullptr);
    QTest::mouseClick(input, Qt::LeftButton, {}, input->mapFrom(&m_view, QPoint(200, 150)));
    ASSERT_TRUE(handedOn.wait(kDeadlineMs));
    // The address is handed on through webAddressRequested, while the view stays on the link page
    // and still shows its text.
    EXPECT_EQ(handedOn.first().at(0).toUrl(), QUrl(QStringLiteral("https://example.com/doc")));
    EXPECT_EQ(m_view.location(), QUrl::fromLocalFile(page));
    EXPECT_EQ(plainText(), QStringLiteral("outside"));
}

}  // namespace
}  // namespace kelvor
