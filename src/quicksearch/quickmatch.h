#pragma once

#include "pinyin.h"
#include "textunits.h"

#include <QStringView>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kelvor::quick {

// How well a title answers a query, best first. A title takes its best tier.
enum Tier : uint8_t {
    Exact = 0,            // the whole title
    Name = 1,             // the title's last name (`vector` in `std::vector`), or a qualified tail of it
    ComponentPrefix = 2,  // the start of a name inside the title (`vec`, `std::vec`)
    WordStarts = 3,       // starts of words in order: `pb`, `p_b` for push_back, humps, pinyin `rm`/`rumen`
    Substring = 4,
    Subsequence = 5,      // the letters in order, a Han character also by its pinyin letters
    NoMatch = 6,
};

// A typed query ready for matching many titles.
struct PreparedQuery {
    std::u16string text;   // folded
    std::u16string word;   // folded, without separators: what word starts and subsequences match
    uint32_t mask = 0;     // letters every matching title holds (letterMask of `word`)
    bool empty() const { return word.empty() && text.empty(); }
};
PreparedQuery prepareQuery(QStringView typed, const PinyinTable& pinyin);

// The best tier of `title` for `query`, trying no tier worse than `worstWanted`
// (NoMatch then). The title is compared as stored; folding happens here.
Tier matchTier(QStringView title, const PreparedQuery& query, const PinyinTable& pinyin,
               Tier worstWanted = Subsequence);

// The loosest test every match passes: the query's letters in order in the
// title (a Han character standing also for its pinyin). A longer query typed
// after this one only ever matches titles that pass it for this one.
bool matchesLoosely(QStringView title, const PreparedQuery& query, const PinyinTable& pinyin);

// Where in a title the loose test found a query's last letter, so that a
// longer query typed on reads the title on from there instead of from its
// start: the letters are matched greedily, each as early as it can be, and
// what the shorter query matched is where the longer one's match begins.
// kFromStart: nowhere known yet (the whole query is matched from the start).
using LoosePlace = uint32_t;
inline constexpr LoosePlace kFromStart = 0;

// One query matched against many titles, one keystroke's worth: the tables
// it reads are fetched once, and the tests are ordered so that a title is
// given up as soon as it cannot reach the tier asked for.
class QueryMatcher {
public:
    QueryMatcher(const PreparedQuery& query, const PinyinTable& pinyin);

    // The loose test of the query's word from its letter `from` on, begun at
    // `place` (what the test of its first `from` letters left there); on a
    // match `place` is moved past the last letter. With kFromStart, `from`
    // is ignored.
    bool matchesLooselyFrom(const char16_t* title, size_t length, size_t from, LoosePlace& place) const;

    // Where matchesLooselyFrom() from the start leaves a one-letter query
    // (a–z) in a title whose letter mask holds it, and so matches it.
    LoosePlace placeOfOnlyLetter(const char16_t* title, size_t length) const;

    // Whether a title whose literalMask() is `literals` may have the query
    // written in it, as the tiers up to Substring need.
    bool writtenIn(uint32_t literals) const { return (literals & m_textLiterals) == m_textLiterals; }

    // matchTier() of a title that matches loosely, whose literalMask() is
    // `literals`.
    Tier tierOfLooseMatch(QStringView title, uint32_t literals, Tier worstWanted) const
    {
        const bool written = writtenIn(literals);
        if (!written && worstWanted < WordStarts) return NoMatch;
        if (worstWanted <= Name) return nameTier(title, worstWanted);
        return laterTier(title, written, worstWanted);
    }

private:
    Tier nameTier(QStringView title, Tier worstWanted) const;
    Tier laterTier(QStringView title, bool written, Tier worstWanted) const;
    bool firstLetterStartsAWord(QStringView title) const;
    Tier occurrenceIn(const char16_t* title, qsizetype length) const;

    const PreparedQuery& m_query;
    const PinyinTable& m_pinyin;
    const char16_t* m_fold;
    const UnitClass* m_classes;
    const uint32_t* m_unitLetters;
    const uint32_t* m_packed;  // PinyinTable::packedSyllables()
    uint32_t m_textLiterals = 0;
    std::vector<uint32_t> m_letterBits;  // per letter of the word: its bit in unitLetters()
    std::vector<char16_t> m_hanLetters;  // per letter of the word: the Han character it is, or 0
    // The units that fold to the text's first character, when they are few.
    static constexpr int kMaxFirstUnits = 8;
    std::array<char16_t, kMaxFirstUnits> m_firstUnits{};
    int m_firstUnitCount = 0;
    // Per letter a–z: bit k where the word's letter k is it; [26]: the word has other characters.
    std::array<uint64_t, 27> m_letterPositions{};
};

}  // namespace kelvor::quick
