// Pages and sources built to hurt the import: nesting and attributes that
// make the parser crawl or the walk overflow, names that are no UTF-8, and
// a source and a library inside each other.

#include "importfixture.h"

#include "import/libraryimport.h"
#include "import/pageconverter.h"
#include "support/testlibrary.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

// Readable failures: gtest would print a QString as its UTF-16 units.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace kelvor::importing {
namespace {

// Wraps inner in depth copies of the open and close tags, inside html and body.
QByteArray nested(const char* open, const char* close, int depth, const char* inner = "INNER")
{
    return "<html><body>" + QByteArray(open).repeated(depth) + inner + QByteArray(close).repeated(depth) + "</body></html>";
}

// The nested spans sit inside a pre, so the depth lies within one code block.
QByteArray deepCode(int depth)
{
    return "<html><body><pre>" + QByteArray("<span>").repeated(depth) + "int x;" + QByteArray("</span>").repeated(depth) +
           "</pre></body></html>";
}

// Gives one div the n distinct attributes a0 to a(n-1), each with the value "1".
QByteArray manyAttributes(int n)
{
    QByteArray html = "<html><body><div";
    for (int i = 0; i < n; ++i) html += " a" + QByteArray::number(i) + "=\"1\"";
    return html + ">text</div></body></html>";
}

ConvertedPage convert(const QByteArray& html, const PageBudget& budget = {})
{
    // Every link is given a default LinkRewrite, so only the markup and the budget decide the
    // result.
    return convertPage(QString::fromUtf8(html), [](const QString&) { return LinkRewrite{}; }, budget);
}

TEST(PageBudget, PagesOverTheirLimitsAreLeftOutBeforeTheParserCrawls)
{
    PageBudget small;
    small.maxBytes = 4096;
    small.maxElements = 50;
    small.maxAttributes = 60;
    small.maxAttributesPerElement = 30;
    small.maxDepth = 20;
    QByteArray scripted = "<html><body><script>";
    for (int i = 0; i < 3000; ++i) scripted += "if (a<b && c<d) { x = \"<i>\"; }\n";
    scripted += "</script><p>after</p></body></html>";

    struct Case {
        const char* what;
        QByteArray html;
        PageBudget budget;
        const char* overBudget;  // empty: converted
    };
    // The default budget refuses depth and per-element attributes over 2000, yet takes 1500
    // levels. Unclosed p and li tags, and script text full of "<", must convert without tripping
    // any limit.
    const Case cases[] = {
        {"20 000 nested spans", nested("<span>", "</span>", 20000), {}, "elements nested over 2000 deep"},
        {"200 000 attributes on one element", manyAttributes(200000), {}, "an element <div> with over 2000 attributes"},
        {"1 500 nested divs", nested("<div>", "</div>", 1500), {}, ""},
        {"1 500 nested spans in a code block", deepCode(1500), {}, ""},
        {"10 000 paragraphs and items never closed", "<body>" + QByteArray("<p>a<li>b").repeated(10000), {}, ""},
        {"markup-like text of a script", scripted, {}, ""},
        {"over the size", QByteArray(5000, 'x'), small, "over 4096 bytes"},
        {"over the elements", QByteArray("<br>").repeated(51), small, "over 50 elements"},
        {"over the attributes", QByteArray("<b a=1 b=2 c=3></b>").repeated(21), small, "over 60 attributes"},
        {"over one element's attributes", manyAttributes(31), small, "an element <div> with over 30 attributes"},
        {"over the depth", nested("<b>", "</b>", 21), small, "elements nested over 20 deep"},
        {"as deep as allowed", nested("<b>", "</b>", 19), small, ""},
    };
    for (const Case& c : cases) {
        QElapsedTimer clock;
        clock.start();
        const ConvertedPage page = convert(c.html, c.budget);
        // Each page, refused or not, must be handled within 3 seconds.
        EXPECT_LT(clock.elapsed(), 3000) << c.what;
        EXPECT_EQ(page.overBudget, QString::fromUtf8(c.overBudget)) << c.what;
        // The HTML is empty exactly when a limit was named.
        EXPECT_EQ(page.html.isEmpty(), *c.overBudget != '\0') << c.what;
    }
    // Deep pages within the limits are walked whole.
    EXPECT_TRUE(convert(nested("<div>", "</div>", 1500)).mark.contains(QStringLiteral("INNER")));
    // The 1500 spans inside the pre still make a single source paragraph, and the code text
    // survives.
    const ConvertedPage code = convert(deepCode(1500));
    EXPECT_EQ(code.sourceParagraphs, 1);
    EXPECT_TRUE(code.html.contains("int x;"));
}

TEST(PageBudget, ScriptsAreDroppedAndTheRestKeepsItsBytes)
{
    // Scripts sit in the head and in the body, one with an upper-case tag, one with a src and one
    // inline.
    const QByteArray html = "<html><head><script src=\"search.js\"></script><title>T</title></head><body>"
                            "<script>document.location = 'https://example.org/?' + document.cookie;</script>"
                            "<p id=\"x\">Kept <b>as is</b></p><SCRIPT type=\"module\">import x from './y.js';</SCRIPT>"
                            "</body></html>";
    const ConvertedPage page = convert(html);
    EXPECT_FALSE(page.html.toLower().contains("<script")) << page.html.toStdString();
    EXPECT_FALSE(page.html.contains("document.cookie"));
    // The paragraph must come out byte for byte, attribute quoting included.
    EXPECT_TRUE(page.html.contains("<p id=\"x\">Kept <b>as is</b></p>"));
    EXPECT_EQ(page.title, QStringLiteral("T"));
}

class HostileSourceTest : public ::testing::Test {
protected:
    // The path is built and opened as bytes with fopen, so file names that are not valid UTF-8 can
    // be created. Only the folder part goes through QString, and mkpath can take it only while
    // that part is valid.
    void write(const QByteArray& relative, const QByteArray& bytes)
    {
        const QByteArray path = QFile::encodeName(sourcePath()) + '/' + relative;
        const qsizetype slash = path.lastIndexOf('/');
        QDir().mkpath(QFile::decodeName(path.left(slash)));  // folder names here are all valid
        FILE* f = std::fopen(path.constData(), "wb");
        ASSERT_NE(f, nullptr) << path.toStdString();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), f);
        std::fclose(f);
    }
    QString sourcePath() const { return scratch.filePath(QStringLiteral("docs")); }

    test::TestLibrary library;
    QTemporaryDir scratch;
};

TEST_F(HostileSourceTest, PagesOverTheLimitsAndNamesThatAreNoUtf8AreNamedInTheSummary)
{
    write("index.html", "<html><title>Start</title><body><a href=\"deep.html\">deep</a></body></html>");
    write("deep.html", nested("<span>", "</span>", 20000));
    write("attrs.html", manyAttributes(200000));
    write("b\xff" "d.html", "<html><title>Bad name</title></html>");
    // This folder name is not valid UTF-8, so it is made with mkdir on the raw bytes instead of
    // through mkpath.
    ASSERT_EQ(::mkdir((QFile::encodeName(sourcePath()) + "/d\xfe").constData(), 0755), 0);
    write("d\xfe/in.html", "<html><title>Inside</title></html>");

    QElapsedTimer clock;
    clock.start();
    const ImportSummary s = importDocumentation({library.dataRoot(), sourcePath(), {}, QStringLiteral("Hostile")});
    EXPECT_LT(clock.elapsed(), 20000);
    // Only index.html is imported. The two pages over the limits and the two bad names (one file,
    // one folder) make the four skipped.
    EXPECT_EQ(s.pages, 1);
    EXPECT_EQ(s.skipped, (std::map<QString, int>{{QStringLiteral("page over the limits of a page"), 2},
                                                  {QStringLiteral("name not valid UTF-8"), 2}}));
    EXPECT_TRUE(s.line().contains(QStringLiteral("skipped 4"))) << s.line().toStdString();
    QStringList details = s.details;
    details.sort();
    // Invalid bytes are shown escaped as \xFF and \xFE, so the summary stays readable text.
    EXPECT_EQ(details, (QStringList{QStringLiteral("left out attrs.html: an element <div> with over 2000 attributes"),
                                    QStringLiteral("left out deep.html: elements nested over 2000 deep"),
                                    QStringLiteral("name not valid UTF-8: b\\xFFd.html"),
                                    QStringLiteral("name not valid UTF-8: d\\xFE")}));
    EXPECT_TRUE(s.text().contains(QStringLiteral("left out deep.html")));
    // A link to a page left out leads to a page that says why.
    QDir folder(library.dataRoot() + QLatin1Char('/') + s.documentFolder);
    int notices = 0;
    for (const QString& name : folder.entryList({QStringLiteral("*.htm")}, QDir::Files)) {
        QFile page(folder.filePath(name));
        page.open(QIODevice::ReadOnly);
        if (page.readAll().contains(QStringLiteral("导入时略去了这个页面").toUtf8())) ++notices;
    }
    // The two .htm pages holding the notice are the ones that stand in for the two pages left out.
    EXPECT_EQ(notices, 2);
}

TEST_F(HostileSourceTest, ASourceAndALibraryInsideEachOtherAreRefused)
{
    const QString inLibrary = library.dataRoot() + QStringLiteral("/docs");
    QDir().mkpath(inLibrary);
    QFile page(inLibrary + QStringLiteral("/index.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><title>x</title></html>");
    page.close();
    const QString linked = scratch.filePath(QStringLiteral("linked"));
    // A link outside the library leads into it, so a check on the source path string alone would
    // not see the overlap.
    ASSERT_TRUE(QFile::link(inLibrary, linked));

    struct Case {
        const char* what;
        QString source;
        const char* message;
    };
    // The first three sources lie in the library, and the last one holds it; each must be named in
    // the error.
    const Case cases[] = {
        {"the library itself", library.dataRoot(), "lies inside the library"},
        {"a folder of the library", inLibrary, "lies inside the library"},
        {"a link to a folder of the library", linked, "lies inside the library"},
        {"a folder holding the library", QFileInfo(library.dataRoot()).path(), "lies inside the source"},
    };
    const auto before = test::filesUnder(library.dataRoot());
    for (const Case& c : cases) {
        try {
            importDocumentation({library.dataRoot(), c.source, {}, {}});
            // Reaching this line means the import did not throw, which counts as a failure.
            ADD_FAILURE() << c.what << ": imported";
        } catch (const ImportError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << c.what << ": " << e.what();
        }
        // A refused import must not have created, changed or removed any file under the library.
        EXPECT_EQ(test::filesUnder(library.dataRoot()), before) << c.what;
    }
}

}  // namespace
}  // namespace kelvor::importing
