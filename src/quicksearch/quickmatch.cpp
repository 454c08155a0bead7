#include "quickmatch.h"

#include "quickindex.h"
#include "textunits.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kelvor::quick {

namespace {

// Word starts are tried for queries and titles up to this many letters and
// words; a longer query is no abbreviation of a name.
constexpr size_t kMaxWordQuery = 64;
constexpr int kMaxWords = 64;

bool componentStartsAt(const char16_t* t, qsizetype at, const UnitClass* classes)
{
    if (at == 0) return true;
    const char16_t before = t[at - 1];
    if (!isIdentifierUnit(before, classes)) return true;
    // Latin beside Han is where one name ends and the other begins.
    return (classes[before] == UnitClass::Han) != (classes[t[at]] == UnitClass::Han);
}

bool onlySeparatorsFrom(const char16_t* t, qsizetype n, qsizetype from, const UnitClass* classes)
{
    for (qsizetype i = from; i < n; ++i)
        if (isIdentifierUnit(t[i], classes)) return false;
    return true;
}

// The tier of the query's `m` units found at `p` of a title of `n` units.
Tier tierOfOccurrence(const char16_t* t, qsizetype n, qsizetype p, qsizetype m, const UnitClass* classes)
{
    if (!componentStartsAt(t, p, classes)) return Substring;
    if (p == 0 && m == n) return Exact;
    return onlySeparatorsFrom(t, n, p + m, classes) ? Name : ComponentPrefix;
}

// Tiers Exact, Name, ComponentPrefix and Substring from where the query occurs.
Tier occurrenceTier(QStringView title, const std::u16string& q)
{
    const qsizetype n = title.size();
    const qsizetype m = qsizetype(q.size());
    if (m == 0 || m > n) return NoMatch;
    const char16_t* fold = foldTable();
    const UnitClass* classes = classTable();
    const char16_t* t = reinterpret_cast<const char16_t*>(title.utf16());
    const char16_t first = q[0];
    Tier best = NoMatch;
    for (qsizetype p = 0; p + m <= n; ++p) {
        if (fold[t[p]] != first) continue;
        qsizetype k = 1;
        while (k < m && fold[t[p + k]] == q[size_t(k)]) ++k;
        if (k < m) continue;
        best = std::min(best, tierOfOccurrence(t, n, p, m, classes));
        if (best <= Name) break;
    }
    return best;
}

bool occursAt(const char16_t* t, qsizetype p, const std::u16string& q, const char16_t* fold)
{
    for (size_t k = 0; k < q.size(); ++k)
        if (fold[t[p + qsizetype(k)]] != q[k]) return false;
    return true;
}

// Tiers Exact and Name alone: the query must end where only separators
// follow, so only those few places are compared, not the whole title.
Tier nameTierOf(QStringView title, const std::u16string& q, Tier worstWanted, const char16_t* fold,
                const UnitClass* classes)
{
    const qsizetype n = title.size();
    const qsizetype m = qsizetype(q.size());
    if (m == 0 || m > n) return NoMatch;
    const char16_t* t = reinterpret_cast<const char16_t*>(title.utf16());
    if (worstWanted == Exact) return m == n && occursAt(t, 0, q, fold) ? Exact : NoMatch;
    qsizetype end = n;
    while (end > 0 && !isIdentifierUnit(t[end - 1], classes)) --end;
    Tier best = NoMatch;
    for (qsizetype e = std::max(end, m); e <= n; ++e) {
        const qsizetype p = e - m;
        if (!occursAt(t, p, q, fold) || !componentStartsAt(t, p, classes)) continue;
        if (p == 0 && m == n) return Exact;
        best = Name;
    }
    return best;
}

// A word of a title begins after a separator, at every Han character, at
// a capital after a small letter (camelCase humps) and where digits begin or end.
bool startsWord(UnitClass cls, UnitClass previous)
{
    return cls != UnitClass::Separator &&
           (previous == UnitClass::Separator || cls == UnitClass::Han || previous == UnitClass::Han ||
            (cls == UnitClass::Upper && previous == UnitClass::Lower) ||
            ((cls == UnitClass::Digit) != (previous == UnitClass::Digit)));
}

struct Word {
    qsizetype start;
    qsizetype end;
};

class WordStartMatcher {
public:
    WordStartMatcher(QStringView title, const std::u16string& q, const PinyinTable& pinyin)
        : m_title(title), m_q(q), m_pinyin(pinyin)
    {
        const UnitClass* classes = classTable();
        UnitClass previous = UnitClass::Separator;
        for (qsizetype i = 0; i < title.size() && m_count < kMaxWords; ++i) {
            const UnitClass cls = classes[title[i].unicode()];
            const bool starts = startsWord(cls, previous);
            if (cls == UnitClass::Separator && m_count > 0 && m_words[m_count - 1].end < 0) m_words[m_count - 1].end = i;
            if (starts) {
                if (m_count > 0 && m_words[m_count - 1].end < 0) m_words[m_count - 1].end = i;
                m_words[m_count++] = {i, -1};
            }
            previous = cls;
        }
        if (m_count > 0 && m_words[m_count - 1].end < 0) m_words[m_count - 1].end = title.size();
        std::memset(m_failed, 0, sizeof(uint64_t) * (q.size() + 1));
    }

    bool matches() { return m_count > 0 && from(0, 0); }

private:
    // The query from `qi` on matched by word starts from word `w` on.
    bool from(size_t qi, int w)
    {
        if (qi == m_q.size()) return true;
        if (w >= m_count) return false;
        if (m_failed[qi] & (uint64_t(1) << w)) return false;
        const char16_t* fold = foldTable();
        for (int v = w; v < m_count; ++v) {
            const Word word = m_words[v];
            const char16_t first = m_title[word.start].unicode();
            if (classOf(first) == UnitClass::Han) {
                if (fold[first] == m_q[qi] && from(qi + 1, v + 1)) return true;
                const std::string_view syllable = m_pinyin.syllable(first);
                size_t k = 0;
                while (k < syllable.size() && qi + k < m_q.size() && char16_t(syllable[k]) == m_q[qi + k]) ++k;
                for (; k > 0; --k)
                    if (from(qi + k, v + 1)) return true;
                continue;
            }
            size_t k = 0;
            while (word.start + qsizetype(k) < word.end && qi + k < m_q.size() &&
                   fold[m_title[word.start + qsizetype(k)].unicode()] == m_q[qi + k])
                ++k;
            for (; k > 0; --k)
                if (from(qi + k, v + 1)) return true;
        }
        m_failed[qi] |= uint64_t(1) << w;
        return false;
    }

    QStringView m_title;
    const std::u16string& m_q;
    const PinyinTable& m_pinyin;
    Word m_words[kMaxWords];
    int m_count = 0;
    uint64_t m_failed[kMaxWordQuery + 1];
};

// Where a character stands in a query: bit k for its letter k; `letters`
// holds it for a–z, and letters[26] tells whether the query has anything else.
inline uint64_t positionsOf(char16_t c, const std::u16string& q, const uint64_t* letters)
{
    if (c >= u'a' && c <= u'z') return letters[c - u'a'];
    if (!letters[26]) return 0;
    uint64_t at = 0;
    for (size_t k = 0; k < q.size() && k < 64; ++k)
        if (q[k] == c) at |= uint64_t(1) << k;
    return at;
}

// What WordStartMatcher answers, found word after word by carrying the set
// of query lengths the words so far can spell, without a search that comes
// back: each word adds the lengths its own start continues them to, and a
// word whose start is no letter the spelling waits for is passed by.
bool spelledByWordStarts(const char16_t* t, size_t length, const std::u16string& q, const uint64_t* letters,
                         const PinyinTable& pinyin, const char16_t* fold, const UnitClass* classes)
{
    const size_t n = q.size();
    uint64_t reached = 1;  // bit k: the words so far spell q's first k letters
    UnitClass previous = UnitClass::Separator;
    int words = 0;
    size_t i = 0;
    while (i < length && words < kMaxWords) {
        const UnitClass cls = classes[t[i]];
        if (!startsWord(cls, previous)) {
            previous = cls;
            ++i;
            continue;
        }
        ++words;
        const char16_t first = fold[t[i]];
        std::string_view syllable;
        uint64_t from = positionsOf(first, q, letters);
        if (cls == UnitClass::Han) {
            syllable = pinyin.syllable(t[i]);
            if (!syllable.empty()) from |= positionsOf(char16_t(syllable[0]), q, letters);
        }
        from &= reached;
        if (!from) {
            previous = cls;
            ++i;
            continue;
        }
        // The word runs to a separator or the next word's start; the last
        // word the matcher numbers runs to the title's end.
        size_t end = i + 1;
        if (words == kMaxWords) {
            end = length;
        } else if (cls != UnitClass::Han) {
            for (UnitClass before = cls; end < length; ++end) {
                const UnitClass next = classes[t[end]];
                if (next == UnitClass::Separator || startsWord(next, before)) break;
                before = next;
            }
        }
        uint64_t added = 0;
        for (; from; from &= from - 1) {
            const size_t qi = size_t(std::countr_zero(from));
            size_t k = 0;
            if (cls == UnitClass::Han) {
                if (first == q[qi]) {
                    if (qi + 1 == n) return true;
                    added |= uint64_t(1) << (qi + 1);
                }
                while (k < syllable.size() && qi + k < n && char16_t(syllable[k]) == q[qi + k]) ++k;
            } else {
                while (i + k < end && qi + k < n && fold[t[i + k]] == q[qi + k]) ++k;
            }
            for (; k > 0; --k) {
                if (qi + k == n) return true;
                added |= uint64_t(1) << (qi + k);
            }
        }
        reached |= added;
        previous = classes[t[end - 1]];
        i = end;
    }
    return false;
}

bool subsequence(QStringView title, const std::u16string& q, const PinyinTable& pinyin)
{
    const char16_t* fold = foldTable();
    size_t qi = 0;
    const size_t n = q.size();
    for (const QChar qc : title) {
        if (qi == n) break;
        const char16_t c = fold[qc.unicode()];
        if (c == q[qi]) ++qi;
        if (isHan(c))
            for (const char letter : pinyin.syllable(c))
                if (qi < n && char16_t(letter) == q[qi]) ++qi;
    }
    return qi == n;
}

}  // namespace

PreparedQuery prepareQuery(QStringView typed, const PinyinTable& pinyin)
{
    PreparedQuery query;
    const char16_t* fold = foldTable();
    for (const QChar qc : typed) {
        const char16_t c = fold[qc.unicode()];
        query.text.push_back(c);
        if (classOf(c) != UnitClass::Separator) query.word.push_back(c);
    }
    // A Han character typed stands for itself, not for its pinyin letters;
    // but a title that holds it holds its letters too.
    for (const char16_t c : query.word) {
        if (c >= u'a' && c <= u'z') query.mask |= 1u << (c - u'a');
        else if (c >= u'0' && c <= u'9') query.mask |= 1u << 26;
        else query.mask |= 1u << (27 + c % 5);
        if (isHan(c))
            for (const char letter : pinyin.syllable(c)) query.mask |= 1u << (letter - 'a');
    }
    return query;
}

Tier matchTier(QStringView title, const PreparedQuery& query, const PinyinTable& pinyin, Tier worstWanted)
{
    if (worstWanted <= Name) return nameTierOf(title, query.text, worstWanted, foldTable(), classTable());
    const Tier occurrence = occurrenceTier(title, query.text);
    if (occurrence <= ComponentPrefix || worstWanted < WordStarts) return occurrence <= worstWanted ? occurrence : NoMatch;
    if (!query.word.empty() && query.word.size() <= kMaxWordQuery &&
        WordStartMatcher(title, query.word, pinyin).matches())
        return WordStarts;
    if (occurrence == Substring) return worstWanted >= Substring ? Substring : NoMatch;
    if (worstWanted >= Subsequence && !query.word.empty() && subsequence(title, query.word, pinyin)) return Subsequence;
    return NoMatch;
}

bool matchesLoosely(QStringView title, const PreparedQuery& query, const PinyinTable& pinyin)
{
    if (query.word.empty()) return occurrenceTier(title, query.text) != NoMatch;
    return subsequence(title, query.word, pinyin);
}

namespace {

// A place packs the unit of the title and what of it is read next: 0 its own
// character, k its pinyin's letter k (from 1). Titles too long to number so
// are read from their start again.
constexpr size_t kPlaceUnits = size_t(1) << 28;

// True when no other unit folds to `c`: a title holds it folded only where
// it holds it as it is.
bool foldsOnlyFromItself(char16_t c)
{
    static const std::vector<bool> targets = [] {
        std::vector<bool> t(0x10000);
        const char16_t* fold = foldTable();
        for (uint32_t u = 0; u < 0x10000; ++u)
            if (fold[u] != u) t[fold[u]] = true;
        return t;
    }();
    return !targets[c];
}

// Every unit that folds to `c`, `c` itself among them when it folds to itself.
const std::vector<char16_t>& unitsFoldingTo(char16_t c)
{
    static const std::vector<std::vector<char16_t>> units = [] {
        std::vector<std::vector<char16_t>> all(0x10000);
        const char16_t* fold = foldTable();
        for (uint32_t u = 0; u < 0x10000; ++u) all[fold[u]].push_back(char16_t(u));
        return all;
    }();
    return units[c];
}

LoosePlace placeAt(size_t unit, unsigned next)
{
    return unit < kPlaceUnits ? LoosePlace(((unit << 3) | next) + 1) : kFromStart;
}

// After the letter `matched` of a unit (0 its own character, k its pinyin's
// letter k), `rest` the pinyin's letters after it: the next unit when none is left.
LoosePlace placeAfter(size_t unit, unsigned matched, uint32_t rest)
{
    return rest ? placeAt(unit, matched + 1) : placeAt(unit + 1, 0);
}

}  // namespace

QueryMatcher::QueryMatcher(const PreparedQuery& query, const PinyinTable& pinyin)
    : m_query(query), m_pinyin(pinyin), m_fold(foldTable()), m_classes(classTable()),
      m_unitLetters(pinyin.unitLetterTable()), m_packed(pinyin.packedSyllables())
{
    for (size_t k = 0; k < query.word.size() && k < 64; ++k) {
        if (query.word[k] >= u'a' && query.word[k] <= u'z') m_letterPositions[query.word[k] - u'a'] |= uint64_t(1) << k;
        else m_letterPositions[26] = 1;
    }
    for (const char16_t c : query.text) m_textLiterals |= ownLetterBit(c);
    if (!query.text.empty()) {
        const std::vector<char16_t>& units = unitsFoldingTo(query.text[0]);
        if (units.size() <= kMaxFirstUnits) {
            std::copy(units.begin(), units.end(), m_firstUnits.begin());
            m_firstUnitCount = int(units.size());
        }
    }
    m_letterBits.reserve(query.word.size());
    m_hanLetters.reserve(query.word.size());
    for (const char16_t c : query.word) {
        m_letterBits.push_back(ownLetterBit(c));
        m_hanLetters.push_back(isHan(c) && foldsOnlyFromItself(c) ? c : 0);
    }
}

bool QueryMatcher::matchesLooselyFrom(const char16_t* t, size_t length, size_t from, LoosePlace& place) const
{
    const std::u16string& q = m_query.word;
    const size_t n = q.size();
    size_t qi = 0;
    size_t i = 0;
    unsigned next = 0;
    if (place != kFromStart) {
        qi = from;
        i = (place - 1) >> 3;
        next = (place - 1) & 7;
    }
    if (qi >= n) return true;
    // The same greedy walk as matchesLoosely: a unit, then its pinyin's
    // letters. First the letters left in the unit the previous ones ended in.
    if (next > 0 && i < length) {
        for (uint32_t rest = m_packed[m_fold[t[i]]] >> (5 * (next - 1)); rest; rest >>= 5, ++next) {
            if (char16_t(PinyinTable::letterOf(rest & 31)) != q[qi]) continue;
            if (++qi == n) {
                place = placeAfter(i, next, rest >> 5);
                return true;
            }
        }
        ++i;
    }
    for (;; ++i) {
        // The next unit that can hold the awaited letter: a Han character
        // typed is only ever itself, compared as it is; any other letter is
        // looked for in the units' letter bits.
        if (const char16_t han = m_hanLetters[qi]) {
            while (i < length && t[i] != han) ++i;
        } else {
            const uint32_t awaited = m_letterBits[qi];
            while (i < length && !(m_unitLetters[t[i]] & awaited)) ++i;
        }
        if (i >= length) return false;
        const char16_t c = m_fold[t[i]];
        uint32_t rest = m_packed[c];  // none but for a Han character
        if (c == q[qi] && ++qi == n) {
            place = placeAfter(i, 0, rest);
            return true;
        }
        for (next = 1; rest; rest >>= 5, ++next) {
            if (char16_t(PinyinTable::letterOf(rest & 31)) != q[qi]) continue;
            if (++qi == n) {
                place = placeAfter(i, next, rest >> 5);
                return true;
            }
        }
    }
}

LoosePlace QueryMatcher::placeOfOnlyLetter(const char16_t* t, size_t length) const
{
    const uint32_t bit = m_letterBits[0];
    size_t i = 0;
    while (i < length && !(m_unitLetters[t[i]] & bit)) ++i;
    if (i == length) return kFromStart;
    const char16_t letter = m_query.word[0];
    const char16_t c = m_fold[t[i]];
    uint32_t rest = m_packed[c];
    if (c == letter) return placeAfter(i, 0, rest);
    for (unsigned next = 1; rest; rest >>= 5, ++next)
        if (char16_t(PinyinTable::letterOf(rest & 31)) == letter) return placeAfter(i, next, rest >> 5);
    return kFromStart;
}

Tier QueryMatcher::occurrenceIn(const char16_t* t, qsizetype n) const
{
    const std::u16string& q = m_query.text;
    const qsizetype m = qsizetype(q.size());
    if (m == 0 || m > n) return NoMatch;
    const qsizetype last = n - m;
    Tier best = NoMatch;
    // The same as occurrenceTier(): true once nothing better can come.
    auto occursAtStart = [&](qsizetype p) {
        for (qsizetype k = 1; k < m; ++k)
            if (m_fold[t[p + k]] != q[size_t(k)]) return false;
        best = std::min(best, tierOfOccurrence(t, n, p, m, m_classes));
        return best <= Name;
    };
#if defined(__SSE2__)
    if (m_firstUnitCount > 0) {
        // Eight units at a time against the few that fold to the query's
        // first character; the index keeps padding after its last title.
        __m128i units[kMaxFirstUnits];
        for (int i = 0; i < m_firstUnitCount; ++i) units[i] = _mm_set1_epi16(short(m_firstUnits[size_t(i)]));
        for (qsizetype base = 0; base <= last; base += 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + base));
            __m128i equal = _mm_cmpeq_epi16(v, units[0]);
            for (int i = 1; i < m_firstUnitCount; ++i) equal = _mm_or_si128(equal, _mm_cmpeq_epi16(v, units[i]));
            for (uint32_t bits = uint32_t(_mm_movemask_epi8(equal)) & 0x5555u; bits; bits &= bits - 1) {
                const qsizetype p = base + (std::countr_zero(bits) >> 1);
                if (p > last) break;
                if (occursAtStart(p)) return best;
            }
        }
        return best;
    }
#endif
    for (qsizetype p = 0; p <= last; ++p)
        if (m_fold[t[p]] == q[0] && occursAtStart(p)) break;
    return best;
}

Tier QueryMatcher::nameTier(QStringView title, Tier worstWanted) const
{
    return nameTierOf(title, m_query.text, worstWanted, m_fold, m_classes);
}

// Word starts begin with the query's first letter at the start of some
// word: most titles have none, and are told without the whole matcher.
bool QueryMatcher::firstLetterStartsAWord(QStringView title) const
{
    const char16_t* t = reinterpret_cast<const char16_t*>(title.utf16());
    const size_t length = size_t(title.size());
    const char16_t first = m_query.word[0];
    const uint32_t bit = m_letterBits[0];
    for (size_t i = 0; i < length; ++i) {
        if (!(m_unitLetters[t[i]] & bit)) continue;
        const char16_t c = m_fold[t[i]];
        const UnitClass cls = m_classes[t[i]];
        if (cls == UnitClass::Han) {
            const std::string_view syllable = m_pinyin.syllable(c);
            if (c == first || (!syllable.empty() && char16_t(syllable[0]) == first)) return true;
            continue;
        }
        if (c == first && startsWord(cls, i > 0 ? m_classes[t[i - 1]] : UnitClass::Separator)) return true;
    }
    return false;
}

Tier QueryMatcher::laterTier(QStringView title, bool written, Tier worstWanted) const
{
    const Tier occurrence =
        written ? occurrenceIn(reinterpret_cast<const char16_t*>(title.utf16()), title.size()) : NoMatch;
    if (occurrence <= ComponentPrefix || worstWanted < WordStarts) return occurrence <= worstWanted ? occurrence : NoMatch;
    const std::u16string& word = m_query.word;
    if (!word.empty() && word.size() <= kMaxWordQuery && firstLetterStartsAWord(title) &&
        spelledByWordStarts(reinterpret_cast<const char16_t*>(title.utf16()), size_t(title.size()), word,
                            m_letterPositions.data(), m_pinyin, m_fold, m_classes))
        return WordStarts;
    if (occurrence == Substring) return worstWanted >= Substring ? Substring : NoMatch;
    // The letters in order hold: the title matches loosely.
    return worstWanted >= Subsequence && !word.empty() ? Subsequence : NoMatch;
}

}  // namespace kelvor::quick
