/*
 * These tests check how SourceExtractor turns a library document into the source page: it collects
 * the lines of paragraphs opened by "<p class=a2>" or "<p class=a3>" and writes them to the
 * layout's source page. It reports the result through sourceFound, failed and sourcePagePath. Each
 * test writes its documents under a temporary root with gbk::encode, runs extract on a fresh
 * extractor, and compares the bytes on disk. The cases cover how lines are collected, which files
 * are read at all, failure on unreadable input, and the fallback to the generated pages folder.
 * They also cover links leaving the library and a cap on how much of a document is read.
 * documentLines, the splitter, is checked on its own at the end.
 */
#include "viewer/sourceextractor.h"

#include "library/gbk.h"
#include "viewer/libraryscheme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "qtprinters.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace kelvor {
namespace {

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty bytes, so an absent page compares equal to "".
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    // Parent folders are made first, so a document can go into a docs folder that does not exist
    // yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A fatal assertion inside a helper returns only from the helper; the calling test runs on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class SourceExtractorTest : public ::testing::Test {
protected:
    // The layout is built anew from the same root on each call, so every call names the same
    // paths.
    LibraryLayout layout() const { return LibraryLayout(m_root.path()); }
    QString document(const QString& name) const { return m_root.path() + u"/kelvor/docs/"_s + name; }
    QString writeDocument(const QString& name, const QString& text) const
    {
        const QString path = document(name);
        // Documents are written in the library's code page, so the extractor has to decode them.
        writeBytes(path, gbk::encode(text));
        return path;
    }
    QString sourcePage() const { return layout().sourcePage(); }

    QTemporaryDir m_root;
};

struct ExtractionCase {
    const char* name;
    const char* document;  // as it stands in the file
    bool found;
    const char* page;  // expected source page when found
};

// The fixture is parameterized so each ExtractionCase runs as its own test over a fresh temporary
// root.
class SourceExtractionCases : public SourceExtractorTest, public ::testing::WithParamInterface<ExtractionCase> {};

// Expected pages show the extractor's rules. It collects from an opening line through the first
// line holding "</p>". A line that closes one paragraph and opens another is written twice.
TEST_P(SourceExtractionCases, writesTheCollectedLinesAsTheSourcePage)
{
    const ExtractionCase& c = GetParam();
    const QString path = writeDocument(u"00000001.htm"_s, QString::fromUtf8(c.document));

    const SourceExtraction result = SourceExtractor(layout()).extract(path);

    EXPECT_FALSE(result.failed);
    EXPECT_EQ(result.sourceFound, c.found);
    if (c.found) {
        EXPECT_EQ(result.sourcePagePath, sourcePage());
        // The page is stored in the library's code page, not as UTF-8.
        EXPECT_EQ(readBytes(sourcePage()), gbk::encode(QString::fromUtf8(c.page)));
    } else {
        EXPECT_TRUE(result.sourcePagePath.isEmpty());
    }
}

// The case's name field becomes the test name, so it must stay letters, digits and underscores.
// Take "singleLineParagraph" as an example. Only its a2 line is collected, so the page is "\r\n",
// then "<p class=a2>int x = 1;</p>", then "\r\n". The lines before and after it are dropped.
INSTANTIATE_TEST_SUITE_P(
    Documents, SourceExtractionCases,
    ::testing::Values(
        ExtractionCase{"singleLineParagraph",
                       "<html>\r\n<p>intro</p>\r\n<p class=a2>int x = 1;</p>\r\n<p>after</p>\r\n",
                       true, "\r\n<p class=a2>int x = 1;</p>\r\n"},
        ExtractionCase{"multiLineParagraphUpToFirstClosingLine",
                       "<p class=a3>int main()\r\n{\r\n  return 0;\r\n}</p>\r\nnot source</p>\r\n", true,
                       "\r\n<p class=a3>int main()\r\n{\r\n  return 0;\r\n}</p>\r\n"},
        ExtractionCase{"lineClosingOneAndOpeningAnotherIsCollectedTwice",
                       "<p class=a2>first\r\n<p class=a3>second</p>\r\n<p>plain</p>\r\n", true,
                       "\r\n<p class=a2>first\r\n<p class=a3>second</p>\r\n<p class=a3>second</p>\r\n"},
        ExtractionCase{"openingLineInsideAParagraphKeepsCollecting",
                       "<p class=a2>a\n<p class=a3>b\nc</p>\nd\n", true,
                       "\r\n<p class=a2>a\r\n<p class=a3>b\r\n<p class=a3>b\r\nc</p>\r\n"},
        ExtractionCase{"lfOnlyLinesAndNoFinalLineBreak", "<p class=a2>x</p>\n<p class=a2>y</p>", true,
                       "\r\n<p class=a2>x</p>\r\n<p class=a2>y</p>\r\n"},
        ExtractionCase{"otherClassesAndCapitalsAreNotSource",
                       "<p class=a1>x</p>\r\n<P class=a2>y</p>\r\n<p class=\"a2\">z</p>\r\n", false, ""},
        ExtractionCase{"noParagraphAtAll", "", false, ""},
        ExtractionCase{"chineseTextRoundTrip", "<p class=a2>// 计算总和：中文注释</p>\r\n<p>说明</p>\r\n", true,
                       "\r\n<p class=a2>// 计算总和：中文注释</p>\r\n"}),
    [](const ::testing::TestParamInfo<ExtractionCase>& info) { return std::string(info.param.name); });

TEST_F(SourceExtractorTest, pageStartsWithAnEmptyLineAndEndsWithCrLf)
{
    const QString path = writeDocument(u"a.htm"_s, u"<p class=a2>code</p>\r\n"_s);
    // The document ends with CRLF, yet the page still starts with an empty line, which comes from
    // the extractor.
    ASSERT_TRUE(SourceExtractor(layout()).extract(path).sourceFound);
    const QByteArray page = readBytes(sourcePage());
    EXPECT_TRUE(page.startsWith("\r\n<p class=a2>"));
    EXPECT_TRUE(page.endsWith("</p>\r\n"));
}

TEST_F(SourceExtractorTest, documentWithoutSourceLeavesThePreviousSourcePage)
{
    writeBytes(sourcePage(), "previous");
    const QString path = writeDocument(u"plain.htm"_s, u"<p>no code here</p>\r\n"_s);

    const SourceExtraction result = SourceExtractor(layout()).extract(path);

    EXPECT_FALSE(result.sourceFound);
    EXPECT_FALSE(result.failed);
    EXPECT_EQ(readBytes(sourcePage()), QByteArray("previous"));
}

TEST_F(SourceExtractorTest, newSourceReplacesThePreviousPage)
{
    // The old page is 5000 bytes, far longer than the new one. An exact match proves the write
    // truncates, with no leftover tail.
    writeBytes(sourcePage(), QByteArray(5000, 'x'));
    const QString path = writeDocument(u"b.htm"_s, u"<p class=a3>short</p>"_s);

    ASSERT_TRUE(SourceExtractor(layout()).extract(path).sourceFound);

    EXPECT_EQ(readBytes(sourcePage()), QByteArray("\r\n<p class=a3>short</p>\r\n"));
}

// Only a lower-case ".htm" is read. ".HTM", ".html" and an empty path are skipped: they are
// neither found nor failed, and the old page stays.
TEST_F(SourceExtractorTest, onlyHtmDocumentsAreRead)
{
    writeBytes(sourcePage(), "previous");
    // Even a picture or a player that happens to hold source lines is not read.
    for (const char* name : {"c.jpg", "c.exe", "c.HTM", "c.html"}) {
        const QString path = writeDocument(QString::fromLatin1(name), u"<p class=a2>code</p>\r\n"_s);
        const SourceExtraction result = SourceExtractor(layout()).extract(path);
        EXPECT_FALSE(result.sourceFound) << name;
        EXPECT_FALSE(result.failed) << name;
    }
    const SourceExtraction none = SourceExtractor(layout()).extract(QString());
    EXPECT_FALSE(none.sourceFound);
    EXPECT_FALSE(none.failed);
    EXPECT_EQ(readBytes(sourcePage()), QByteArray("previous"));
}

TEST_F(SourceExtractorTest, unreadableDocumentFails)
{
    writeBytes(sourcePage(), "previous");
    QDir().mkpath(document(u"folder.htm"_s));
    // A missing file and a directory with a page name both fail, and the old page is left as it
    // was.
    for (const QString& path : {document(u"missing.htm"_s), document(u"folder.htm"_s)}) {
        const SourceExtraction result = SourceExtractor(layout()).extract(path);
        EXPECT_TRUE(result.failed) << path.toStdString();
        EXPECT_FALSE(result.sourceFound);
        EXPECT_TRUE(result.sourcePagePath.isEmpty());
    }
    EXPECT_EQ(readBytes(sourcePage()), QByteArray("previous"));
}

TEST_F(SourceExtractorTest, sourcePageGoesToTheUserCacheWhenTheLibraryCannotTakeItAndIsNeverReportedUnwritten)
{
    // A folder where the page should be: the library's write fails, nothing is lost.
    QDir().mkpath(sourcePage());
    const QString path = writeDocument(u"d.htm"_s, u"<p class=a2>code</p>"_s);
    const QString cached = generatedPagesFolder(layout()) + u"/"_s + QFileInfo(sourcePage()).fileName();
    // A stale copy from an earlier run is removed so the check reads this write.
    QFile::remove(cached);

    SourceExtraction result = SourceExtractor(layout()).extract(path);
    EXPECT_TRUE(result.sourceFound);
    EXPECT_FALSE(result.failed);
    EXPECT_EQ(result.sourcePagePath, cached);
    EXPECT_EQ(readBytes(cached), "\r\n<p class=a2>code</p>\r\n");
    // The blocking folder is left in place; the extractor writes beside it instead.
    EXPECT_TRUE(QFileInfo(sourcePage()).isDir());

    // Neither place takes it: no page is offered.
    QFile::remove(cached);
    // The cached name is now blocked too. The source is still found, but no path is offered.
    QDir().mkpath(cached);
    result = SourceExtractor(layout()).extract(path);
    EXPECT_TRUE(result.sourceFound);
    EXPECT_TRUE(result.sourcePagePath.isEmpty());
    // This folder is removed so that later tests find the cached name free.
    QDir(cached).removeRecursively();
}

TEST_F(SourceExtractorTest, aDocumentReachedThroughALinkLeadingOutOfTheLibraryIsNotRead)
{
    QTemporaryDir outside;
    writeBytes(outside.path() + u"/secret.htm"_s, "<p class=a2>secret</p>");
    QDir().mkpath(layout().libraryFolder());
    // The library's "linked" entry points to a folder outside it, so the document is reached only
    // through the link.
    ASSERT_TRUE(QFile::link(outside.path(), layout().libraryFolder() + u"/linked"_s));

    const SourceExtraction result = SourceExtractor(layout()).extract(layout().libraryFolder() + u"/linked/secret.htm"_s);
    EXPECT_TRUE(result.failed);
    EXPECT_FALSE(result.sourceFound);
    // The source page is never created, so nothing from outside reaches it.
    EXPECT_FALSE(QFileInfo::exists(sourcePage()));
}

TEST_F(SourceExtractorTest, aSourcePageLinkingOutOfTheLibraryIsNotWrittenThroughAndTheUserCopyServes)
{
    QTemporaryDir outside;
    const QString precious = outside.path() + u"/precious.txt"_s;
    writeBytes(precious, "outside data");
    QDir().mkpath(QFileInfo(sourcePage()).path());
    // The source page itself is a symlink to an outside file, which must stay unchanged.
    ASSERT_TRUE(QFile::link(precious, sourcePage()));
    const QString path = writeDocument(u"d.htm"_s, u"<p class=a2>chosen by the library</p>"_s);

    const SourceExtraction result = SourceExtractor(layout()).extract(path);
    EXPECT_EQ(readBytes(precious), "outside data");
    EXPECT_TRUE(result.sourceFound);
    // The page goes to the generated folder under the source page's file name.
    EXPECT_EQ(result.sourcePagePath, generatedPagesFolder(layout()) + u"/"_s + QFileInfo(sourcePage()).fileName());
    QFile::remove(result.sourcePagePath);
}

TEST_F(SourceExtractorTest, anEndlessOrHugeDocumentIsReadOnlyAsFarAsTheCap)
{
    // A pipe or a link to a device never opens as a document.
    const QString pipe = document(u"pipe.htm"_s);
    QDir().mkpath(QFileInfo(pipe).path());
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString device = document(u"zero.htm"_s);
    ASSERT_TRUE(QFile::link(u"/dev/zero"_s, device));
    // Both the pipe and the device link must fail rather than block or read without end.
    for (const QString& p : {pipe, device}) EXPECT_TRUE(SourceExtractor(layout()).extract(p).failed) << p.toStdString();

    // A 3 GB document (sparse: no disk spent) whose only source paragraph
    // lies past the cap: the start is searched, the rest never read.
    const QString huge = writeDocument(u"huge.htm"_s, u"<p class=a2>early</p>"_s);
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // 3 << 30 is 3221225472 bytes. resize extends the file as a hole, so no data blocks are
    // written.
    ASSERT_TRUE(file.resize(qint64(3) << 30));
    file.seek(file.size() - 32);
    // These 22 bytes land 32 bytes before the end, about 3 GB in. The test passes only if the cap
    // lies below that offset.
    file.write("\n<p class=a3>late</p>\n");
    file.close();
    const SourceExtraction result = SourceExtractor(layout()).extract(huge);
    EXPECT_FALSE(result.failed);
    EXPECT_TRUE(result.sourceFound);
    EXPECT_FALSE(readBytes(result.sourcePagePath).contains("late"));
    EXPECT_TRUE(readBytes(result.sourcePagePath).contains("early"));
}

// Lines split at LF, and a CR is dropped only when it stands just before LF. For example,
// "a\rb\r\n" stays as one line, "a\rb". Empty content gives no lines, and a final LF adds no empty
// line.
TEST(DocumentLines, splitsAtLineFeedsAndDropsTheCarriageReturnBeforeThem)
{
    const struct {
        QByteArray content;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {u"a"_s}},
        {"a\r\nb\r\n", {u"a"_s, u"b"_s}},
        {"a\nb", {u"a"_s, u"b"_s}},
        {"a\r\n\r\nb", {u"a"_s, u""_s, u"b"_s}},
        {"a\rb\r\n", {u"a\rb"_s}},
        {gbk::encode(QStringLiteral("源代码\r\n注释")), {QStringLiteral("源代码"), QStringLiteral("注释")}},
    };
    for (const auto& c : cases) EXPECT_EQ(documentLines(c.content), c.lines) << c.content.toStdString();
}

}  // namespace
}  // namespace kelvor
