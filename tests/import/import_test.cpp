// The import end to end: a fixture folder and a fixture docset into a small
// library, then what the library holds afterwards.

#include "importfixture.h"

#include "authoring/commandline.h"
#include "import/libraryimport.h"
#include "library/database.h"
#include "library/gbk.h"
#include "support/testlibrary.h"
#include "viewer/sourceextractor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <unistd.h>

namespace kelvor::importing {
namespace {

using test::FixtureDocset;
using test::FixtureHtmlFolder;
using test::TestLibrary;

struct Rec {
    QString code, name, link, eee, mark, cc;
};

// A library that already holds a folder and a document of its own.
class ImportTest : public ::testing::Test {
protected:
    // Seeds the jszx table with the folder 10121011 and its document 101210110001. Imports must
    // then choose codes after these, and the reimport test checks that both rows survive.
    void SetUp() override
    {
        library.addRecords(QStringLiteral("jszx"), test::existingFolderAndDocument());
    }

    // The braces pass root, source, centre and title in that order, which differs from run's own
    // parameter order (title before centre). A test that passes no title gets one from the source:
    // the docset test reads it from Info.plist.
    ImportSummary run(const QString& source, const QString& title = {}, const QString& centre = {})
    {
        return importDocumentation({library.dataRoot(), source, centre, title});
    }

    // Returns every row whose xxbh begins with prefix, sorted by code as text. Binding
    // prefix.size() makes substr compare exactly that many leading characters, so "10121012"
    // matches itself, "101210120001" and any deeper codes. Text order puts a parent before its
    // children: "1012101200030001" sorts after "101210120003" and before "101210120004".
    std::vector<Rec> records(const QString& prefix, const QString& table = QStringLiteral("jszx"),
                             DatabaseRole role = DatabaseRole::Content)
    {
        auto db = library.open(role);
        std::vector<Rec> out;
        for (const Row& r : db->query(QStringLiteral("select xxbh, name, link, eee, mark, cc from %1 where "
                                                     "substr(xxbh, 1, ?) = ? order by xxbh")
                                          .arg(table),
                                      {prefix.size(), prefix}))
            out.push_back({r.text(0), r.text(1), r.text(2), r.text(3), r.text(4), r.text(5)});
        return out;
    }

    // Reads <dataRoot>/<folder>/<code>.htm. If the file is absent, readAll yields an empty array,
    // so the callers' contains checks fail instead of throwing.
    QByteArray document(const QString& folder, const QString& code)
    {
        QFile file(library.dataRoot() + QStringLiteral("/") + folder + QLatin1Char('/') + code + QStringLiteral(".htm"));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // Each TEST_F gets its own TestLibrary, so codes and files never carry over between tests.
    TestLibrary library;
};

TEST_F(ImportTest, HtmlFolderBecomesRecordsInTheCentresScheme)
{
    FixtureHtmlFolder source;
    const ImportSummary s = run(source.path(), QStringLiteral("Fixture"));
    // SetUp's folder already holds 10121011, so the import takes the next free one.
    const QString c = QStringLiteral("10121012");  // the first level-1 code after the ones in use
    ASSERT_EQ(s.code, c);
    // There are six pages: index, broken, guide/deep/a/b/c, guide/intro, nocharset and 中文/页面 一.
    // binary.html, huge.html and outside.html are each skipped with a reason of their own.
    // alias.html is neither counted nor skipped, because links to it resolve to index's record.
    EXPECT_EQ(s.pages, 6);
    EXPECT_EQ(s.skipped, (std::map<QString, int>{{QStringLiteral("not an HTML page"), 1},
                                                  {QStringLiteral("over 20 MB"), 1},
                                                  {QStringLiteral("link pointing outside SOURCE"), 1}}));
    // The one source paragraph is intro's pre block.
    EXPECT_EQ(s.sourceParagraphs, 1);
    // The two copied files are css/site.css and img/logo.png.
    EXPECT_EQ(s.filesCopied, 2);
    // The one missing link is ../nothere.html from intro.
    EXPECT_EQ(s.missingLinks, 1);
    EXPECT_EQ(s.foldedFolders, 2);

    // document means the row needs the shared link and a non-empty eee. source means a non-empty
    // cc.
    struct Expected {
        QString code, name;
        bool document;
        bool source;
    };
    // Entries follow records' text order, with four more digits per level. Titles lose their " -
    // Example Site" tail, folders keep their folder names, and the folded page names its skipped
    // folders in brackets.
    const Expected expected[] = {
        {c, QStringLiteral("Fixture"), false, false},
        {c + QStringLiteral("0001"), QStringLiteral("Fixture Docs"), true, false},  // index.html first
        {c + QStringLiteral("0002"), QStringLiteral("Broken"), true, false},
        {c + QStringLiteral("0003"), QStringLiteral("guide"), false, false},
        {c + QStringLiteral("00030001"), QStringLiteral("deep"), false, false},
        {c + QStringLiteral("000300010001"), QStringLiteral("C page [a/b]"), true, false},  // folded into level 4
        {c + QStringLiteral("00030002"), QStringLiteral("Intro"), true, true},
        {c + QStringLiteral("0004"), QStringLiteral("无声明"), true, false},
        {c + QStringLiteral("0005"), QStringLiteral("中文"), false, false},
        {c + QStringLiteral("00050001"), QStringLiteral("中文页面"), true, false},
    };
    // Ten rows: the six pages plus the top row and the folders guide, deep and 中文.
    const auto rows = records(c);
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < rows.size(); ++i) {
        const Expected& e = expected[i];
        EXPECT_EQ(rows[i].code, e.code);
        EXPECT_EQ(rows[i].name, e.name) << e.code.toStdString();
        // Every page of one import shares the link "imp" followed by the top code, for example
        // "imp10121012". Folder rows keep an empty link.
        EXPECT_EQ(rows[i].link, e.document ? QStringLiteral("imp") + c : QString()) << e.code.toStdString();
        EXPECT_EQ(rows[i].eee.isEmpty(), !e.document) << e.code.toStdString();
        EXPECT_EQ(rows[i].cc.isEmpty(), !e.source) << e.code.toStdString();
    }
    // The centre's own database holds the same rows.
    EXPECT_EQ(records(c, QStringLiteral("jszx"), DatabaseRole::Centre981).size(), rows.size());
    // The title helpers are filled, so prefix searches find the titles.
    auto db = library.open(DatabaseRole::Content);
    // The top code is eight characters long, so substr(xxbh,1,8) covers the whole import. A count
    // of zero means no imported row lacks namefold or namekey.
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from jszx where substr(xxbh,1,8) = ? and (namefold is null "
                                        "or namekey is null)"),
                         {c})
                  .toInt(),
              0);

    // Visible text only: no script, no navigation.
    const QString indexMark = rows[1].mark;
    // rows[1] is index.html. Its mark keeps the paragraph text but drops the nav element, the
    // t-navbar div and the script.
    EXPECT_TRUE(indexMark.contains(QStringLiteral("Read the introduction and its setup")));
    EXPECT_FALSE(indexMark.contains(QStringLiteral("NAVTEXT")));
    EXPECT_FALSE(indexMark.contains(QStringLiteral("BARTEXT")));
    EXPECT_FALSE(indexMark.contains(QStringLiteral("SCRIPTTEXT")));
    // rows[6] is Intro. The mark decodes &lt;end&gt; to <end> and collapses the source's two
    // spaces before // to one.
    EXPECT_TRUE(rows[6].mark.contains(QStringLiteral("return 0; // 中 <end>")));
    EXPECT_TRUE(rows[7].mark.contains(QStringLiteral("简体中文页面")));  // GBK without a declaration
    // rows[9] is the UTF-8 page with an http-equiv declaration.
    EXPECT_TRUE(rows[9].mark.contains(QStringLiteral("你好，世界")));
}

TEST_F(ImportTest, PagesKeepWorkingLinksCodeAndFilesInTheLibrary)
{
    FixtureHtmlFolder source;
    const ImportSummary s = run(source.path(), QStringLiteral("Fixture"));
    const QString folder = s.documentFolder;
    // guide is 0003 and intro is its second child, 0002.
    const QString intro = s.code + QStringLiteral("00030002");

    const QByteArray index = document(folder, s.code + QStringLiteral("0001"));
    // Relative page links become <code>.htm and keep their fragment. The external URL and the
    // same-page anchor stay as written, and stylesheet and image references move under files/ with
    // their relative paths kept.
    EXPECT_TRUE(index.contains("href=\"" + intro.toUtf8() + ".htm\""));
    EXPECT_TRUE(index.contains("href=\"" + intro.toUtf8() + ".htm#setup\""));
    EXPECT_TRUE(index.contains("href=\"https://example.org/docs\""));
    EXPECT_TRUE(index.contains("href=\"#top\""));
    EXPECT_TRUE(index.contains("href=\"files/css/site.css\""));
    EXPECT_TRUE(index.contains("src=\"files/img/logo.png\""));
    // The written page opens with a doctype and a single utf-8 meta. Even though index.html had
    // its own charset meta, only one charset mention remains.
    EXPECT_TRUE(index.startsWith("<!DOCTYPE html><meta charset=\"utf-8\">"));
    EXPECT_EQ(index.count("charset"), 1);

    // The code block as the viewer reads it: one paragraph, line by line, ASCII only.
    const QByteArray page = document(folder, intro);
    // The pre block becomes one a2 paragraph. Each line ends in <br> and a newline, leading spaces
    // become &nbsp;, 中 becomes &#20013; and <end> is escaped again. Unlike the mark, both spaces
    // before // survive, as &nbsp;&nbsp;.
    EXPECT_TRUE(page.contains("\n<p class=a2>int main() {<br>\n"
                              "&nbsp;&nbsp;&nbsp;&nbsp;return 0;&nbsp;&nbsp;// &#20013; &lt;end&gt;<br>\n"
                              "}</p>\n"))
        << page.toStdString();
    EXPECT_FALSE(page.contains("<pre"));
    // What the viewer's source extraction collects from the file: the code, whole.
    const CollectedSource collected = collectSource(documentLines(page));
    ASSERT_TRUE(collected.found);
    EXPECT_EQ(collected.pageText,
              QStringLiteral("\r\n<p class=a2>int main() {<br>"
                             "\r\n&nbsp;&nbsp;&nbsp;&nbsp;return 0;&nbsp;&nbsp;// &#20013; &lt;end&gt;<br>"
                             "\r\n}</p>\r\n"));
    EXPECT_TRUE(page.contains("href=\"" + s.code.toUtf8() + "0001.htm\""));  // ../index.html
    EXPECT_TRUE(page.contains("href=\"#\">gone"));                            // a page that does not exist
    // A link to a linked name of a page leads to that page's record.
    EXPECT_TRUE(document(folder, s.code + QStringLiteral("000300010001"))
                    .contains("href=\"" + s.code.toUtf8() + "0001.htm\">home"));

    // Copied files sit under files/ in the import's own folder.
    const QString root = library.dataRoot() + QLatin1Char('/') + folder;
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/files/img/logo.png")).isFile());
    QFile css(root + QStringLiteral("/files/css/site.css"));
    ASSERT_TRUE(css.open(QIODevice::ReadOnly));
    // The stylesheet's bytes are unchanged. Its ../img/logo.png still resolves, because css and
    // img keep their relative places under files/.
    EXPECT_EQ(css.readAll(), QByteArray("body { background: url(../img/logo.png); }\n"));

    // A UTF-8 page stays UTF-8 and says so.
    const QByteArray chinese = document(folder, s.code + QStringLiteral("00050001"));
    // The source page carried an http-equiv charset, and the written page still has exactly one.
    EXPECT_TRUE(chinese.contains(QStringLiteral("你好，世界").toUtf8()));
    EXPECT_EQ(chinese.count("charset"), 1);
    // A GBK page without a declaration is now UTF-8 with one.
    EXPECT_TRUE(document(folder, s.code + QStringLiteral("0004")).contains(QStringLiteral("简体中文页面").toUtf8()));
}

TEST_F(ImportTest, ReimportReplacesOnlyItsOwnFolder)
{
    FixtureHtmlFolder source;
    const ImportSummary first = run(source.path(), QStringLiteral("Fixture"));
    // A second import of the same source under another title gets its own code and folder. That
    // import is the bystander the replacement must not touch.
    const ImportSummary other = run(source.path(), QStringLiteral("Another"));
    EXPECT_NE(other.code, first.code);
    const auto otherRows = records(other.code);
    const auto otherFiles = test::filesUnder(library.dataRoot() + QLatin1Char('/') + other.documentFolder);

    // Without broken.html the source has five pages and nine rows (the earlier ten minus Broken).
    source.remove(QStringLiteral("broken.html"));
    // Importing again under the first title replaces the first import and reuses its code.
    const ImportSummary again = run(source.path(), QStringLiteral("Fixture"));
    EXPECT_TRUE(again.replaced);
    EXPECT_EQ(again.code, first.code);
    EXPECT_EQ(again.pages, 5);
    const auto rows = records(first.code);
    EXPECT_EQ(rows.size(), 9u);
    for (const Rec& r : rows) EXPECT_NE(r.name, QStringLiteral("Broken"));
    // These are SetUp's folder and document, untouched.
    EXPECT_EQ(records(QStringLiteral("10121011")).size(), 2u);  // the library's own records
    // The other import's rows and files stay identical, byte for byte.
    EXPECT_EQ(records(other.code).size(), otherRows.size());
    EXPECT_EQ(test::filesUnder(library.dataRoot() + QLatin1Char('/') + other.documentFolder), otherFiles);
    // The new import has a folder of its own; the old one is gone with the files it alone had.
    EXPECT_NE(again.documentFolder, first.documentFolder);
    // Replacement writes a fresh folder and then removes the old one completely.
    EXPECT_FALSE(QFileInfo::exists(library.dataRoot() + QLatin1Char('/') + first.documentFolder));
    const QString root = library.dataRoot() + QLatin1Char('/') + again.documentFolder;
    // Exactly one .htm file per remaining page.
    EXPECT_EQ(QDir(root).entryList({QStringLiteral("*.htm")}, QDir::Files).size(), 5);
    // Nothing of the staging is left behind.
    EXPECT_TRUE(QDir(library.layout().libraryFolder()).entryList({QStringLiteral(".kelvor-import*")},
                                                                  QDir::AllEntries | QDir::Hidden)
                    .isEmpty());
}

TEST_F(ImportTest, DocsetEntriesBecomeRecordsByType)
{
    FixtureDocset docset;
    // No title is given, so it comes from CFBundleName.
    const ImportSummary s = run(docset.path());
    EXPECT_EQ(s.title, QStringLiteral("Fixture Kit"));
    // Ghost names ghost.html, which does not exist, and Web names an external URL. Each is
    // skipped, giving two.
    EXPECT_EQ(s.skipped, (std::map<QString, int>{{QStringLiteral("docset entry naming no page of the docset"), 2}}));
    const QString c = s.code;
    // Entries group by type into level-2 rows: Class 0001 and Method 0002. Within a group they
    // sort by name, not by index order, so Alpha comes before Beta although Beta was inserted
    // first. other.html has no entry, so it lands under a third group. The SQL-looking name is
    // stored as plain text.
    const std::vector<std::pair<QString, QString>> expected = {
        {c, QStringLiteral("Fixture Kit")},
        {c + QStringLiteral("0001"), QStringLiteral("Class")},
        {c + QStringLiteral("00010001"), QStringLiteral("Alpha")},
        {c + QStringLiteral("00010002"), QStringLiteral("Beta")},
        {c + QStringLiteral("00010003"), QStringLiteral("Evil'); drop table searchIndex; --")},
        {c + QStringLiteral("0002"), QStringLiteral("Method")},
        {c + QStringLiteral("00020001"), QStringLiteral("Alpha::run")},
        {c + QStringLiteral("0003"), QStringLiteral("其他页面")},
        {c + QStringLiteral("00030001"), QStringLiteral("Other page")},
    };
    const auto rows = records(c);
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].code, expected[i].first);
        EXPECT_EQ(rows[i].name, expected[i].second);
    }
    // rows[2] is Alpha, whose page has div.line blocks.
    EXPECT_FALSE(rows[2].cc.isEmpty());  // the line blocks of a generator are source paragraphs
    // The second entry of a page leads to the first one's page.
    EXPECT_TRUE(document(s.documentFolder, c + QStringLiteral("00010003"))
                    .contains("url=" + c.toUtf8() + "00010002.htm\""));
    // An entry with an anchor opens its page there.
    EXPECT_TRUE(document(s.documentFolder, c + QStringLiteral("00020001"))
                    .contains("url=" + c.toUtf8() + "00010001.htm#run\""));
    // The two line divs join into one a2 paragraph, with the second line's two leading spaces as
    // &nbsp;.
    const QByteArray alpha = document(s.documentFolder, c + QStringLiteral("00010001"));
    EXPECT_TRUE(alpha.contains("<p class=a2>alpha.run();<br>\n&nbsp;&nbsp;done();</p>")) << alpha.toStdString();
    // alpha.html's link to beta.html now targets the Beta record.
    EXPECT_TRUE(alpha.contains("href=\"" + c.toUtf8() + "00010002.htm\""));
}

TEST_F(ImportTest, BadInputLeavesTheLibraryAsItWas)
{
    FixtureHtmlFolder good;
    QTemporaryDir scratch;
    // This folder holds only a subfolder and a text file, so there is a folder but no HTML page.
    const QString empty = scratch.filePath(QStringLiteral("empty"));
    QDir().mkpath(empty + QStringLiteral("/sub"));
    QFile(empty + QStringLiteral("/notes.txt")).open(QIODevice::WriteOnly);
    // An empty folder used as a library root.
    const QString notALibrary = scratch.filePath(QStringLiteral("nolib"));
    QDir().mkpath(notALibrary);
    // A root whose kvjs.mdb exists but holds plain text.
    const QString corrupt = scratch.filePath(QStringLiteral("corrupt"));
    {
        QDir().mkpath(corrupt + QStringLiteral("/kelvor/9800990069"));
        QFile f(corrupt + QStringLiteral("/kelvor/9800990069/kvjs.mdb"));
        f.open(QIODevice::WriteOnly);
        f.write("this is not a database");
    }
    // A docset with the usual layout and a page, but with an index that is not SQLite.
    const QString badDocset = scratch.filePath(QStringLiteral("bad.docset"));
    QDir().mkpath(badDocset + QStringLiteral("/Contents/Resources/Documents"));
    {
        QFile page(badDocset + QStringLiteral("/Contents/Resources/Documents/a.html"));
        page.open(QIODevice::WriteOnly);
        page.write("<html><title>a</title></html>");
        QFile index(badDocset + QStringLiteral("/Contents/Resources/docSet.dsidx"));
        index.open(QIODevice::WriteOnly);
        index.write("garbage, not SQLite");
    }

    struct Case {
        const char* what;
        QString root;
        QString source;
        QString centre;
        const char* message;
    };
    // Each case gives the substring its ImportError message must contain. 视频中心 is a centre that
    // exists but holds players; 没有 names no centre.
    const Case cases[] = {
        {"missing source", library.dataRoot(), scratch.filePath(QStringLiteral("none")), {}, "does not exist"},
        {"source is a file", library.dataRoot(), empty + QStringLiteral("/notes.txt"), {}, "is not a folder"},
        {"no HTML page", library.dataRoot(), empty, {}, "holds no HTML page"},
        {"not a library", notALibrary, good.path(), {}, "is not a library"},
        {"corrupt library", corrupt, good.path(), {}, "is not a library"},
        {"broken docset index", library.dataRoot(), badDocset, {}, "docset index"},
        {"centre of players", library.dataRoot(), good.path(), QStringLiteral("视频中心"), "does not hold pages"},
        {"unknown centre", library.dataRoot(), good.path(), QStringLiteral("没有"), "no centre"},
    };
    // The root's files are snapshotted before each case and compared after. filesUnder also walks
    // hidden files, so a failing import must leave every file byte-identical, with no staging
    // leftovers.
    for (const Case& c : cases) {
        const auto before = test::filesUnder(c.root);
        try {
            importDocumentation({c.root, c.source, c.centre, {}});
            // Reaching this line means the call returned without throwing.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const ImportError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << c.what << ": " << e.what();
        }
        EXPECT_EQ(test::filesUnder(c.root), before) << c.what;
    }
}

TEST_F(ImportTest, FullCentreIsRefusedWithAReason)
{
    std::vector<CentreRecord> folders;
    // n runs from 0 to 99, giving codes 10122100 through 10122199, so all hundred two-digit slots
    // under 101221 are filled in slzx.
    for (int n = 0; n <= 99; ++n) {
        CentreRecord folder;
        folder.xxbh = QStringLiteral("101221%1").arg(n, 2, 10, QLatin1Char('0'));
        folder.name = QStringLiteral("x");
        folders.push_back(folder);
    }
    library.addRecords(QStringLiteral("slzx"), folders);
    FixtureHtmlFolder source;
    const auto before = test::filesUnder(library.dataRoot());
    try {
        // 实例中心 is the centre whose codes start with 101221, as the command-line case shows. With
        // every slot taken the import must throw and write nothing.
        run(source.path(), {}, QStringLiteral("实例中心"));
        ADD_FAILURE() << "imported into a full centre";
    } catch (const ImportError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("no free top-level code"))) << e.what();
    }
    EXPECT_EQ(test::filesUnder(library.dataRoot()), before);
}

TEST_F(ImportTest, CancelAndReadOnlyLibraryLeaveItAsItWas)
{
    FixtureHtmlFolder source;
    const auto before = test::filesUnder(library.dataRoot());
    // The flag is passed by pointer, and the progress callback raises it once two pages are done.
    // The import must then throw ImportCancelled mid-run and still leave no trace.
    std::atomic_bool cancel{false};
    EXPECT_THROW(importDocumentation({library.dataRoot(), source.path(), {}, {}},
                                     [&](const ImportProgress& p) {
                                         if (p.pagesDone >= 2) cancel = true;
                                     },
                                     &cancel),
                 ImportCancelled);
    EXPECT_EQ(test::filesUnder(library.dataRoot()), before);

    // root ignores permission bits, so the read-only half cannot fail as intended and is skipped.
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    const QString folder = library.layout().libraryFolder();
    const auto perms = QFile::permissions(folder);
    // The owner may only read and enter the folder, so any write into it fails. EXPECT_THROW does
    // not return early, so the next line always restores the old permissions before the
    // comparison.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_THROW(run(source.path()), ImportError);
    QFile::setPermissions(folder, perms);
    EXPECT_EQ(test::filesUnder(library.dataRoot()), before);
}

TEST_F(ImportTest, CommandLineReportsAndFails)
{
    FixtureHtmlFolder source;
    // The cases expect exit 0 for success and help, 2 for command-line mistakes, and 1 when the
    // import itself fails.
    struct Case {
        QStringList args;
        int exit;
        const char* output;  // in stdout (exit 0) or stderr
    };
    const QString root = library.dataRoot();
    // The last case mixes both option forms, "--centre VALUE" and "--title=VALUE". The centre is
    // picked by its code 101221 and reported by its caption.
    const Case cases[] = {
        {{QStringLiteral("import"), QStringLiteral("--help")}, 0, "--centre CODE-OR-CAPTION"},
        {{QStringLiteral("import"), root}, 2, "missing SOURCE"},
        {{QStringLiteral("import"), root, source.path(), QStringLiteral("--title")}, 2, "--title needs a value"},
        {{QStringLiteral("import"), root, source.path(), QStringLiteral("--verbose")}, 2, "unknown option"},
        {{QStringLiteral("import"), root, source.path() + QStringLiteral("x")}, 1, "does not exist"},
        {{QStringLiteral("import"), root, source.path(), QStringLiteral("--centre"), QStringLiteral("101221"),
          QStringLiteral("--title=文档")},
         0, "Imported \"文档\" in 实例中心 (code 10122111): 6 pages"},
    };
    for (const Case& c : cases) {
        QString outText, errText;
        QTextStream out(&outText), err(&errText);
        EXPECT_EQ(authoring::runCommandLine(c.args, out, err), c.exit) << c.args.join(QLatin1Char(' ')).toStdString();
        // Success text is looked for on stdout, everything else on stderr.
        const QString& where = c.exit == 0 ? outText : errText;
        EXPECT_TRUE(where.contains(QString::fromUtf8(c.output))) << where.toStdString();
    }
}

}  // namespace
}  // namespace kelvor::importing
