// The quick search over a library with a small imported reference: which
// page each query puts first, scopes, and queries that must find nothing.
#include "quicksearch/quickindexloader.h"
#include "quicksearch/quicksearch.h"

#include "import/libraryimport.h"
#include "library/sharedconnection.h"

#include "support/centrerecords.h"
#include "support/testlibrary.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kelvor::quick {
namespace {

using test::documentRecord;
using test::folderRecord;
using test::TestLibrary;

// Each title becomes one HTML page of the imported reference, and several are chosen to compete
// with another: "putchar" with push_back, "Union declaration" with unique_ptr, and
// "std::pmr::vector" with std::vector.
const QStringList kPageTitles = {
    QStringLiteral("std::vector"),          QStringLiteral("std::vector::push_back"),
    QStringLiteral("std::unique_ptr"),      QStringLiteral("std::unique_ptr::reset"),
    QStringLiteral("va_arg"),               QStringLiteral("va_copy"),
    QStringLiteral("putchar"),              QStringLiteral("Union declaration"),
    QStringLiteral("std::pmr::vector"),     QStringLiteral("C++ 入门教程"),
    QStringLiteral("readFileAsync"),
};

// The tests share one library, one connection and one index, built once in SetUpTestSuite and
// released in TearDownTestSuite.
class QuickRankingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        library = new TestLibrary;
        // Beside the import: a centre of its own, so a scope has something to leave out.
        library->addRecords(QStringLiteral("slzx"),
                            {folderRecord(QStringLiteral("10122111"), QStringLiteral("容器")),
                             documentRecord(QStringLiteral("101221110001"), QStringLiteral("vector 用法详解"),
                                            QStringLiteral("slzx01")),
                             folderRecord(QStringLiteral("101221110002"), QStringLiteral("vector"))});
        // QTemporaryDir removes its directory when it leaves scope at the end of this function, so
        // the import below has to read the pages before then.
        QTemporaryDir source;
        for (int i = 0; i < kPageTitles.size(); ++i) {
            QFile page(source.path() + QStringLiteral("/page%1.html").arg(i));
            ASSERT_TRUE(page.open(QIODevice::WriteOnly));
            // The meta charset declares UTF-8, matching toUtf8, so the Han title is read as
            // written, and escaping keeps any markup character in a title as plain text.
            page.write(QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                                      "<body><p>%1</p></body></html>")
                           .arg(kPageTitles[i].toHtmlEscaped())
                           .toUtf8());
        }
        // The tests below expect this import to land in the centre captioned 技术中心 under a folder
        // named "cpp", which is the name the "cpp:" scope prefix refers to.
        importing::ImportRequest request;
        request.dataRoot = library->dataRoot();
        request.source = source.path();
        request.title = QStringLiteral("cpp");
        importing::importDocumentation(request);

        // The connection opens only after the import, so the index loaded from it holds both the
        // imported pages and the slzx records added above.
        connection = new SharedConnection(library->layout());
        connection->open(DatabaseRole::Content);
        index = std::make_shared<const QuickIndex>(loadQuickIndex(*connection));
    }
    static void TearDownTestSuite()
    {
        // Released in the reverse order of creation: index, then connection, then library.
        index.reset();
        delete connection;
        delete library;
    }

    // A new QuickSearch for each call, so no earlier query's narrowing carries into this one; the
    // default limit of 20 is above every list these tests expect.
    static QStringList titles(const QString& typed, size_t limit = 20)
    {
        QuickSearch search(index);
        QStringList out;
        for (const QuickHit& hit : search.search(typed, limit).hits) out << index->title(hit.id).toString();
        return out;
    }

    static inline TestLibrary* library = nullptr;
    static inline SharedConnection* connection = nullptr;
    static inline std::shared_ptr<const QuickIndex> index;
};

TEST_F(QuickRankingTest, EachQueryPutsItsPageFirst)
{
    struct Case {
        const char* typed;
        const char* first;
    };
    const Case cases[] = {
        {"vector", "std::vector"},                // the name of a qualified title before "vector 用法详解"
        {"Vector", "std::vector"},                // case ignored
        {"push_back", "std::vector::push_back"},  // not putchar
        {"unique_ptr", "std::unique_ptr"},        // not "Union declaration"
        {"va_arg", "va_arg"},
        {"putchar", "putchar"},
        {"std::vector", "std::vector"},
        {"vector::push", "std::vector::push_back"},
        {"cpp:vec", "std::vector"},               // a name's start, the shorter title first
        {"pb", "std::vector::push_back"},         // word starts
        {"p_b", "std::vector::push_back"},
        {"uptr", "std::unique_ptr"},
        {"rfa", "readFileAsync"},                 // camelCase humps
        {"rm", "C++ 入门教程"},                    // pinyin initials
        {"rumen", "C++ 入门教程"},                 // pinyin syllables
        {"入门", "C++ 入门教程"},
        {"stdvcr", "std::vector"},                // letters in order
        {"cpp:vector", "std::vector"},
        {"实例中心:vector", "vector 用法详解"},
        {"实例中心：vec", "vector 用法详解"},       // a full-width colon
    };
    // ASSERT_FALSE ends the test at the first query that lists nothing, so the cases after it go
    // unchecked.
    for (const Case& c : cases) {
        const QStringList found = titles(QString::fromUtf8(c.typed));
        ASSERT_FALSE(found.isEmpty()) << c.typed;
        EXPECT_EQ(found.first(), QString::fromUtf8(c.first)) << c.typed << " listed " << found.join(u'|').toStdString();
    }
}

TEST_F(QuickRankingTest, TiersThenShorterTitleThenTitleOrder)
{
    // std::vector has 11 characters and std::pmr::vector has 16, so the shorter comes first in the
    // same tier; "vector 用法详解" also has 11 characters yet follows the 16-character title, so it
    // lies in a later tier.
    EXPECT_EQ(titles(QStringLiteral("vector")),
              (QStringList{QStringLiteral("std::vector"), QStringLiteral("std::pmr::vector"),
                           QStringLiteral("vector 用法详解"), QStringLiteral("std::vector::push_back")}));
    // Only documents are listed: the folder titled "vector" opens nothing.
    EXPECT_FALSE(titles(QStringLiteral("vector")).contains(QStringLiteral("vector")));
    // A limit of 2 gives the head of the same ranking, not a different pair.
    EXPECT_EQ(titles(QStringLiteral("vector"), 2),
              (QStringList{QStringLiteral("std::vector"), QStringLiteral("std::pmr::vector")}));
}

TEST_F(QuickRankingTest, ScopeKeepsToItsFolderOrCentre)
{
    // The slzx title lies outside the cpp folder, so this scope leaves it out.
    EXPECT_FALSE(titles(QStringLiteral("cpp:vector")).contains(QStringLiteral("vector 用法详解")));
    EXPECT_EQ(titles(QStringLiteral("实例中心:vector")), QStringList{QStringLiteral("vector 用法详解")});
    // "用法" occurs only in the slzx title, so inside the cpp scope nothing matches.
    EXPECT_EQ(titles(QStringLiteral("cpp:用法")), QStringList{});
    // A prefix that names nothing stays part of the query.
    EXPECT_EQ(titles(QStringLiteral("nowhere:vector")), QStringList{});
}

TEST_F(QuickRankingTest, HitsTellWhereTheyLiveAndOpenTheirRecord)
{
    QuickSearch search(index);
    const QuickResult result = search.search(QStringLiteral("vector"), 5);
    ASSERT_FALSE(result.hits.empty());
    // The first hit for "vector" is std::vector, as the ranking test above requires.
    const uint32_t id = result.hits.front().id;
    EXPECT_EQ(index->centreCaption(index->centreOf(id)), QStringLiteral("技术中心"));
    EXPECT_EQ(index->folderName(index->folderOf(id)), QStringLiteral("cpp"));
    // recordCodeOf maps the index id back to the record's code, and the query below confirms that
    // this code names the std::vector row of the jszx table.
    const QString code = recordCodeOf(*connection, *index, id);
    EXPECT_TRUE(code.startsWith(QStringLiteral("101210"))) << code.toStdString();
    EXPECT_EQ(connection->db().scalar(QStringLiteral("select name from jszx where xxbh = ?"), {code}).toString(),
              QStringLiteral("std::vector"));
}

TEST_F(QuickRankingTest, ScopePrefixesComplete)
{
    QuickSearch search(index);
    auto completions = [&](const QString& typed) {
        QStringList out;
        for (const Completion& c : search.search(typed, 5).completions) out << c.text;
        return out;
    };
    // A partial folder or centre name is offered back with its colon, so accepting it yields a
    // scope prefix.
    EXPECT_TRUE(completions(QStringLiteral("cp")).contains(QStringLiteral("cpp:")));
    EXPECT_TRUE(completions(QStringLiteral("技术")).contains(QStringLiteral("技术中心:")));
    // Once a scope is typed, no scope completions are offered.
    EXPECT_TRUE(completions(QStringLiteral("cpp:vec")).isEmpty());
}

TEST_F(QuickRankingTest, EmptyAndAbsurdQueriesFindNothingQuickly)
{
    // Blank text, bare colons in half and full width, a scope with nothing after it, ten thousand
    // repeats of one character and LIKE wildcards with quotes must each yield an empty list.
    const QString cases[] = {QString(), QStringLiteral("   "), QStringLiteral(":"), QStringLiteral("："),
                             QStringLiteral("cpp:"), QString(10000, QLatin1Char('a')),
                             QString(10000, QChar(0x5165)), QStringLiteral("%_'\"\\")};
    for (const QString& typed : cases) EXPECT_EQ(titles(typed), QStringList{}) << typed.left(20).toStdString();
    // Separators alone still find the titles that hold them.
    EXPECT_TRUE(titles(QStringLiteral("::")).contains(QStringLiteral("std::vector")));
}

TEST_F(QuickRankingTest, TypingOnNarrowsToTheSameRowsAsAFreshSearch)
{
    // One QuickSearch is kept across all prefixes so each search can narrow from the last, while a
    // fresh one per prefix gives the ranking to compare against.
    QuickSearch typing(index);
    const QString word = QStringLiteral("std::vector::push_back");
    for (qsizetype n = 1; n <= word.size(); ++n) {
        const QString typed = word.left(n);
        const QuickResult narrowed = typing.search(typed, 20);
        QuickSearch fresh(index);
        const QuickResult whole = fresh.search(typed, 20);
        // ASSERT stops at the first prefix whose count differs, before the ids are compared by
        // position.
        ASSERT_EQ(narrowed.hits.size(), whole.hits.size()) << typed.toStdString();
        for (size_t i = 0; i < whole.hits.size(); ++i) EXPECT_EQ(narrowed.hits[i].id, whole.hits[i].id) << typed.toStdString();
    }
}

TEST(QuickIndexWithoutImports, ListsTheCentresOwnTitles)
{
    TestLibrary library;
    // Only jszx records here: one folder and two documents.
    library.addRecords(QStringLiteral("jszx"),
                       {folderRecord(QStringLiteral("10121011"), QStringLiteral("语言")),
                        documentRecord(QStringLiteral("101210110001"), QStringLiteral("Java 入门"), QStringLiteral("jszx01")),
                        documentRecord(QStringLiteral("101210110002"), QStringLiteral("Python 进阶"), QStringLiteral("jszx01"))});
    SharedConnection connection(library.layout());
    connection.open(DatabaseRole::Content);
    auto index = std::make_shared<const QuickIndex>(loadQuickIndex(connection));
    // Three records but two indexed titles, because the folder is not listed.
    ASSERT_EQ(index->size(), 2u);
    QuickSearch search(index);
    // "rm" reaches "Java 入门" through pinyin initials, which "Python 进阶" lacks.
    const QuickResult result = search.search(QStringLiteral("rm"), 10);
    ASSERT_EQ(result.hits.size(), 1u);
    EXPECT_EQ(index->title(result.hits[0].id), QStringLiteral("Java 入门"));
    EXPECT_EQ(index->folderName(index->folderOf(result.hits[0].id)), QStringLiteral("语言"));
    // The folder name 语言 before the colon is taken as a scope, so the result carries one.
    EXPECT_TRUE(search.search(QStringLiteral("语言:python"), 10).scope != nullptr);
}

TEST(QuickIndexWithoutImports, AnEmptyLibraryFindsNothing)
{
    TestLibrary library;
    SharedConnection connection(library.layout());
    connection.open(DatabaseRole::Content);
    // With no records the index is empty and any query returns no hits.
    auto index = std::make_shared<const QuickIndex>(loadQuickIndex(connection));
    EXPECT_EQ(index->size(), 0u);
    EXPECT_TRUE(QuickSearch(index).search(QStringLiteral("vector"), 10).hits.empty());
}

}  // namespace
}  // namespace kelvor::quick
