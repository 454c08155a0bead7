#include "quickmatch.h"

#include "quickindex.h"
#include "textunits.h"

#include <algorithm>
#include <cstring>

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
        Tier tier = Substring;
        if (componentStartsAt(t, p, classes)) {
            if (p == 0 && m == n) return Exact;
            tier = onlySeparatorsFrom(t, n, p + m, classes) ? Name : ComponentPrefix;
        }
        if (tier < best) best = tier;
        if (best == Name) break;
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
            const bool starts = cls != UnitClass::Separator &&
                                (previous == UnitClass::Separator || cls == UnitClass::Han ||
                                 previous == UnitClass::Han || (cls == UnitClass::Upper && previous == UnitClass::Lower) ||
                                 ((cls == UnitClass::Digit) != (previous == UnitClass::Digit)));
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

LoosePlace placeAt(size_t unit, unsigned next)
{
    return unit < kPlaceUnits ? LoosePlace(((unit << 3) | next) + 1) : kFromStart;
}

}  // namespace

QueryMatcher::QueryMatcher(const PreparedQuery& query, const PinyinTable& pinyin)
    : m_query(query), m_pinyin(pinyin), m_fold(foldTable()), m_classes(classTable()),
      m_unitLetters(pinyin.unitLetterTable())
{
    for (const char16_t c : query.text) m_textLiterals |= ownLetterBit(c);
    m_letterBits.reserve(query.word.size());
    for (const char16_t c : query.word) m_letterBits.push_back(ownLetterBit(c));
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
    // letters; a unit that holds no bit of the awaited letter is passed by.
    uint32_t awaited = awaitedBit(qi);
    for (; i < length; ++i, next = 0) {
        if (!(m_unitLetters[t[i]] & awaited)) continue;
        const char16_t c = m_fold[t[i]];
        if (next == 0) {
            if (c == q[qi]) {
                if (++qi == n) {
                    place = placeAt(i, 1);
                    return true;
                }
                awaited = awaitedBit(qi);
            }
            next = 1;
        }
        if (!isHan(c)) continue;
        const std::string_view syllable = m_pinyin.syllable(c);
        for (; next <= syllable.size(); ++next) {
            if (char16_t(syllable[next - 1]) != q[qi]) continue;
            if (++qi == n) {
                place = placeAt(i, next + 1);
                return true;
            }
            awaited = awaitedBit(qi);
        }
    }
    return false;
}

Tier QueryMatcher::nameTier(QStringView title, Tier worstWanted) const
{
    return nameTierOf(title, m_query.text, worstWanted, m_fold, m_classes);
}

Tier QueryMatcher::laterTier(QStringView title, bool written, Tier worstWanted) const
{
    const Tier occurrence = written ? occurrenceTier(title, m_query.text) : NoMatch;
    if (occurrence <= ComponentPrefix || worstWanted < WordStarts) return occurrence <= worstWanted ? occurrence : NoMatch;
    const std::u16string& word = m_query.word;
    if (!word.empty() && word.size() <= kMaxWordQuery && WordStartMatcher(title, word, m_pinyin).matches())
        return WordStarts;
    if (occurrence == Substring) return worstWanted >= Substring ? Substring : NoMatch;
    // The letters in order hold: the title matches loosely.
    return worstWanted >= Subsequence && !word.empty() ? Subsequence : NoMatch;
}

}  // namespace kelvor::quick
