#include "quickmatch.h"

#include "quickindex.h"
#include "textunits.h"

#include <cstring>

namespace kelvor::quick {

namespace {

// Word starts are tried for queries and titles up to this many letters and
// words; a longer query is no abbreviation of a name.
constexpr size_t kMaxWordQuery = 64;
constexpr int kMaxWords = 64;

bool componentStartsAt(QStringView title, qsizetype at)
{
    if (at == 0) return true;
    const char16_t before = title[at - 1].unicode();
    if (!isIdentifierUnit(before)) return true;
    // Latin beside Han is where one name ends and the other begins.
    return (classOf(before) == UnitClass::Han) != (classOf(title[at].unicode()) == UnitClass::Han);
}

bool onlySeparatorsFrom(QStringView title, qsizetype from)
{
    for (qsizetype i = from; i < title.size(); ++i)
        if (isIdentifierUnit(title[i].unicode())) return false;
    return true;
}

// Tiers Exact, Name, ComponentPrefix and Substring from where the query occurs.
Tier occurrenceTier(QStringView title, const std::u16string& q)
{
    const qsizetype n = title.size();
    const qsizetype m = qsizetype(q.size());
    if (m == 0 || m > n) return NoMatch;
    const char16_t* fold = foldTable();
    const char16_t* t = reinterpret_cast<const char16_t*>(title.utf16());
    Tier best = NoMatch;
    for (qsizetype p = 0; p + m <= n; ++p) {
        if (fold[t[p]] != q[0]) continue;
        qsizetype k = 1;
        while (k < m && fold[t[p + k]] == q[size_t(k)]) ++k;
        if (k < m) continue;
        Tier tier = Substring;
        if (componentStartsAt(title, p)) {
            if (p == 0 && m == n) return Exact;
            tier = onlySeparatorsFrom(title, p + m) ? Name : ComponentPrefix;
        }
        if (tier < best) best = tier;
        if (best == Name) break;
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

PreparedQuery prepareQuery(QStringView typed, const PinyinTable&)
{
    PreparedQuery query;
    const char16_t* fold = foldTable();
    for (const QChar qc : typed) {
        const char16_t c = fold[qc.unicode()];
        query.text.push_back(c);
        if (classOf(c) != UnitClass::Separator) query.word.push_back(c);
    }
    // A Han character typed stands for itself, not for its pinyin letters.
    for (const char16_t c : query.word) {
        if (c >= u'a' && c <= u'z') query.mask |= 1u << (c - u'a');
        else if (c >= u'0' && c <= u'9') query.mask |= 1u << 26;
        else query.mask |= 1u << (27 + c % 5);
    }
    return query;
}

Tier matchTier(QStringView title, const PreparedQuery& query, const PinyinTable& pinyin, Tier worstWanted)
{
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

}  // namespace kelvor::quick
