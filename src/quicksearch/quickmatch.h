#pragma once

#include "pinyin.h"

#include <QStringView>

#include <cstdint>
#include <string>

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

}  // namespace kelvor::quick
