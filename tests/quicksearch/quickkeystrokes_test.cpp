// The keystroke path of the quick search (a heap of the best rows that stops
// trying tiers no title can still reach, the loose test skipped or resumed
// where the previous keystroke left it, narrowing to that keystroke's
// matches) against the ranking as it is defined: every title of the scope
// given its best tier, all of them sorted by tier, length and title order.
#include "quicksearch/quicksearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace kelvor::quick {
namespace {

// Titles that make the tiers meet: qualified names and their tails, humps,
// separators at the ends, full-width letters, digits, Han words with pinyin
// that a Latin query reaches, duplicates that only title order tells apart.
const char* const kNames[] = {
    "std::vector", "std::vector::push_back", "std::pmr::vector", "vector", "std::vector<bool>", "push_back",
    "putchar", "std::unique_ptr", "unique_ptr::reset", "readFileAsync", "HashMap", "hash_map", "va_arg",
    "C++", "C#", "CSS3", "cpp", "cpp_info", "CppCoreGuidelines", "Ｃ＋＋ 全角", "UTF-8", "utf8", "base64",
    "MD5", "x86_64", "operator<<", "operator()", "::", "入门", "C++ 入门教程", "数据库连接池", "长城",
    "重庆", "ΣΊΣΥΦΟΣ", "Straße", "JSON 解析", "json_parse", "sjkljc", "a", "A", "ab", "a b", "a_b",
};
const char* const kTails[] = {"", " 入门", "详解", "（C++ 版）", "：常见错误", " v2", "()", " - 示例", "_impl", "Ptr",
                              " 数据库", "s", "…", "::iterator"};
const char* const kHeads[] = {"", "", "", "深入理解 ", "用 ", "Java ", "第 3 讲 ", "my", "std::", "实例 12："};

std::shared_ptr<const QuickIndex> makeIndex()
{
    QuickIndexBuilder builder;
    const int technology = builder.addCentre(QStringLiteral("jszx"), QStringLiteral("技术中心"));
    const int examples = builder.addCentre(QStringLiteral("slzx"), QStringLiteral("实例中心"));
    const uint16_t cpp = builder.addFolder(technology, QStringLiteral("cpp"));
    const uint16_t other = builder.addFolder(technology, QStringLiteral("其他"));
    const uint16_t mixed = builder.addFolder(examples, QStringLiteral("C++ 实例"));
    int64_t rowid = 1;
    uint64_t state = 7;
    auto roll = [&state](size_t sides) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return size_t((state >> 33) % sides);
    };
    for (int round = 0; round < 3; ++round) {
        for (const char* name : kNames) {
            for (const char* tail : kTails) {
                const QString title = QString::fromUtf8(kHeads[roll(std::size(kHeads))]) + QString::fromUtf8(name) +
                                      QString::fromUtf8(tail);
                const int centre = roll(3) == 0 ? examples : technology;
                const uint16_t folder = centre == examples ? mixed : (roll(2) ? cpp : other);
                builder.addTitle(centre, roll(9) == 0 ? QuickIndex::kNoFolder : folder, rowid++, title);
            }
        }
    }
    return std::make_shared<const QuickIndex>(builder.finish());
}

bool inScope(const QuickIndex& index, const Scope* scope, uint32_t id)
{
    if (!scope) return true;
    if (scope->centre >= 0) return index.centreOf(id) == scope->centre;
    return std::find(scope->folders.begin(), scope->folders.end(), index.folderOf(id)) != scope->folders.end();
}

// The ranking by its definition, for every title of the scope.
std::vector<QuickHit> plainRanking(const QuickIndex& index, const QString& typed)
{
    const ParsedQuery parsed = parseQuery(index, typed);
    const PreparedQuery query = prepareQuery(parsed.query, index.pinyin());
    std::vector<QuickHit> hits;
    if (query.empty()) return hits;
    for (uint32_t id = 0; id < index.size(); ++id) {
        if (!inScope(index, parsed.scope, id)) continue;
        const Tier tier = matchTier(index.title(id), query, index.pinyin());
        if (tier != NoMatch) hits.push_back({id, tier});
    }
    std::stable_sort(hits.begin(), hits.end(), [&](const QuickHit& a, const QuickHit& b) {
        if (a.tier != b.tier) return a.tier < b.tier;
        return index.title(a.id).size() < index.title(b.id).size();
    });
    return hits;
}

std::string describe(const QuickIndex& index, const std::vector<QuickHit>& hits)
{
    std::string out;
    for (const QuickHit& hit : hits)
        out += index.title(hit.id).toString().toStdString() + " (" + std::to_string(int(hit.tier)) + ") | ";
    return out;
}

void expectSameRows(const QuickIndex& index, const std::vector<QuickHit>& got, const std::vector<QuickHit>& want,
                    const QString& typed, size_t limit, const char* how)
{
    const std::vector<QuickHit> head(want.begin(), want.begin() + std::ptrdiff_t(std::min(limit, want.size())));
    const bool same = got.size() == head.size() &&
                      std::equal(got.begin(), got.end(), head.begin(), [](const QuickHit& a, const QuickHit& b) {
                          return a.id == b.id && a.tier == b.tier;
                      });
    EXPECT_TRUE(same) << how << " '" << typed.toStdString() << "' limit " << limit << "\n  got:  "
                      << describe(index, got) << "\n  want: " << describe(index, head);
}

// Queries that meet every tier, the narrowing and its limits: one letter,
// pinyin, separators, full-width and case-folded letters, digits, scopes.
const char* const kTyped[] = {
    "c",       "cp",        "cpp",         "c++",        "std::vec",   "std::vector", "vector::push", "vector",
    "pb",      "p_b",       "push_back",   "rfa",        "readfile",   "HashMap",     "hm",           "rm",
    "rumen",   "入门",      "sjkljc",      "sjk",        "数据库",     "zhangcheng",  "cq",           "::",
    "Ｃ＋＋",  "σίσυφος",   "strasse",     "utf8",       "8",          "x86",         "3",            "a",
    "a b",     "ab",        "_",           "()",         "<<",         "cpp:vec",     "cpp:rm",       "技术中心:pb",
    "实例中心:c", "其他:json", "c++:v",     "nowhere:v",  "v2",        "iterator",    "it",           "ptr",
    "uptr",    "vectr",     "bool",        "std",        "s",          "java",        "jv",           "第",
    "cpp: ::", "实例中心：入门",
};

TEST(QuickKeystrokes, ShortListsAreTheStartOfTheWholeRanking)
{
    const auto index = makeIndex();
    for (const char* text : kTyped) {
        const QString typed = QString::fromUtf8(text);
        const std::vector<QuickHit> want = plainRanking(*index, typed);
        for (const size_t limit : {size_t(1), size_t(7), size_t(50), size_t(100000)}) {
            QuickSearch search(index);
            expectSameRows(*index, search.search(typed, limit).hits, want, typed, limit, "fresh");
        }
    }
}

TEST(QuickKeystrokes, TypingOnGivesTheRowsOfASearchFromScratch)
{
    const auto index = makeIndex();
    for (const size_t limit : {size_t(7), size_t(50)}) {
        QuickSearch typing(index);
        for (const char* text : kTyped) {
            const QString word = QString::fromUtf8(text);
            // Each query typed one character after another, then taken back
            // to its first half (a deletion is no continuation) and typed on.
            std::vector<QString> steps;
            for (qsizetype n = 1; n <= word.size(); ++n) steps.push_back(word.left(n));
            for (qsizetype n = word.size() / 2; n >= 1 && word.size() > 1; --n) steps.push_back(word.left(n));
            steps.push_back(word);
            for (const QString& typed : steps)
                expectSameRows(*index, typing.search(typed, limit).hits, plainRanking(*index, typed), typed, limit,
                               "typed on");
        }
    }
}

}  // namespace
}  // namespace kelvor::quick
