#include "quicksearch.h"

#include <algorithm>

namespace kelvor::quick {

namespace {

// The colon that ends a scope prefix: a single one, ASCII or full-width.
qsizetype scopeColon(const QString& typed)
{
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed[i];
        if (c == QChar(0xff1a)) return i;
        if (c != QLatin1Char(':')) continue;
        const bool doubled = (i + 1 < typed.size() && typed[i + 1] == QLatin1Char(':')) ||
                             (i > 0 && typed[i - 1] == QLatin1Char(':'));
        if (!doubled) return i;
    }
    return -1;
}

struct RankKey {
    Tier tier;
    uint32_t length;
    uint32_t id;
    bool operator<(const RankKey& other) const
    {
        if (tier != other.tier) return tier < other.tier;
        if (length != other.length) return length < other.length;
        return id < other.id;
    }
};

// The `limit` best titles of one keystroke, offered in id order. A title
// is given only the tiers that could still put it among them.
class Ranking {
public:
    Ranking(const QueryMatcher& matcher, size_t limit) : m_matcher(matcher), m_limit(limit)
    {
        m_best.reserve(limit + 1);
    }

    // A title known to match loosely, whose literal mask is `literals`.
    [[gnu::always_inline]] void offer(uint32_t id, QStringView title, uint32_t literals)
    {
        const uint32_t length = uint32_t(title.size());
        Tier worst = Subsequence;
        if (m_best.size() == m_limit) {
            // Ids only grow: a title must beat the last kept one outright.
            const int reachable = int(m_last.tier) - int(length >= m_last.length);
            // Most titles are given up here: worse than the last kept, or
            // without the query written in them and so no better than word starts.
            if ((reachable < 0) | (!m_matcher.writtenIn(literals) & (reachable < int(WordStarts)))) return;
            worst = Tier(reachable);
        }
        const Tier tier = m_matcher.tierOfLooseMatch(title, literals, worst);
        if (tier != NoMatch) keep({tier, length, id});
    }

    std::vector<RankKey> take()
    {
        std::sort(m_best.begin(), m_best.end());
        return std::move(m_best);
    }

private:
    void keep(const RankKey& key)
    {
        if (m_best.size() == m_limit) {
            if (!(key < m_best.front())) return;
            std::pop_heap(m_best.begin(), m_best.end());
            m_best.pop_back();
        }
        m_best.push_back(key);
        std::push_heap(m_best.begin(), m_best.end());
        m_last = m_best.front();
    }

    const QueryMatcher& m_matcher;
    size_t m_limit;
    std::vector<RankKey> m_best;  // a max-heap
    RankKey m_last{};             // the heap's top: the worst kept
};

}  // namespace

ParsedQuery parseQuery(const QuickIndex& index, const QString& typed)
{
    ParsedQuery parsed;
    parsed.query = typed.trimmed();
    const qsizetype colon = scopeColon(parsed.query);
    if (colon <= 0) {
        // A bare colon asks for nothing.
        if (colon == 0) parsed.query = parsed.query.mid(1).trimmed();
        return parsed;
    }
    const Scope* scope = index.scopeByKey(foldedText(parsed.query.left(colon).simplified()));
    if (!scope) return parsed;
    parsed.scope = scope;
    parsed.query = parsed.query.mid(colon + 1).trimmed();
    return parsed;
}

std::vector<Completion> scopeCompletions(const QuickIndex& index, const QString& typed, size_t limit)
{
    std::vector<Completion> out;
    const QString text = typed.trimmed();
    if (text.isEmpty() || scopeColon(text) >= 0) return out;
    const QString folded = foldedText(text.simplified());
    const auto& scopes = index.scopes();
    auto it = std::lower_bound(scopes.begin(), scopes.end(), folded,
                               [](const Scope& s, const QString& key) { return s.key < key; });
    for (; it != scopes.end() && it->key.startsWith(folded) && out.size() < limit; ++it)
        out.push_back({it->key + QLatin1Char(':'), it->label});
    return out;
}

QuickSearch::QuickSearch(std::shared_ptr<const QuickIndex> index) : m_index(std::move(index)) {}

bool QuickSearch::inScope(const Scope* scope, uint32_t id) const
{
    if (!scope) return true;
    if (scope->centre >= 0) return m_index->centres()[id] == scope->centre;
    return m_scopeFolders[m_index->folders()[id]];
}

void QuickSearch::gatherScope(const Scope* scope)
{
    const uint32_t n = m_index->size();
    m_previousMatches.resize(n);
    LooseMatch* kept = m_previousMatches.data();
    for (uint32_t id = 0; id < n; ++id)
        if (inScope(scope, id)) *kept++ = {id, kFromStart};
    m_previousMatches.resize(size_t(kept - m_previousMatches.data()));
    m_previousScope = scope;
    m_previousWord.clear();
    m_previousMask = 0;
    m_previousWholeScope = true;
    m_havePrevious = true;
}

bool QuickSearch::continuesPrevious(const ParsedQuery& parsed, const PreparedQuery& prepared) const
{
    if (!m_havePrevious || parsed.scope != m_previousScope) return false;
    // Every title of the query's scope, gathered when the scope was typed.
    if (m_previousWholeScope) return true;
    // Every loose match of the longer word is one of the shorter word's; a
    // query without letters matched by its text instead.
    if (m_previousWord.empty()) return false;
    return prepared.word.size() >= m_previousWord.size() &&
           prepared.word.compare(0, m_previousWord.size(), m_previousWord) == 0;
}

std::vector<uint32_t> QuickSearch::candidatesFor(const QString& typed) const
{
    const ParsedQuery parsed = parseQuery(*m_index, typed);
    const PreparedQuery prepared = prepareQuery(parsed.query, m_index->pinyin());
    std::vector<uint32_t> out;
    if (prepared.empty()) return out;
    const Scope* scope = parsed.scope;
    auto take = [&](uint32_t id) {
        if ((m_index->mask(id) & prepared.mask) != prepared.mask) return;
        if (scope && (scope->centre >= 0 ? m_index->centreOf(id) != scope->centre
                                         : std::find(scope->folders.begin(), scope->folders.end(),
                                                     m_index->folderOf(id)) == scope->folders.end()))
            return;
        out.push_back(id);
    };
    if (continuesPrevious(parsed, prepared)) {
        for (const LooseMatch& match : m_previousMatches) take(match.id);
        return out;
    }
    const uint32_t n = m_index->size();
    for (uint32_t id = 0; id < n; ++id) take(id);
    return out;
}

QuickResult QuickSearch::search(const QString& typed, size_t limit)
{
    QuickResult result;
    const QuickIndex& index = *m_index;
    const ParsedQuery parsed = parseQuery(index, typed);
    result.scope = parsed.scope;
    if (!parsed.scope) result.completions = scopeCompletions(index, typed);
    const PreparedQuery prepared = prepareQuery(parsed.query, index.pinyin());
    if (parsed.scope && parsed.scope->centre < 0) {
        m_scopeFolders.assign(0x10000, 0);
        for (const uint16_t f : parsed.scope->folders) m_scopeFolders[f] = 1;
    }
    if (prepared.empty() || limit == 0) {
        m_havePrevious = false;
        // A scope typed alone (`cpp:`) lists nothing yet, but gathers its
        // titles for the query typed after it.
        if (parsed.scope && limit > 0) gatherScope(parsed.scope);
        return result;
    }

    const QueryMatcher matcher(prepared, index.pinyin());
    Ranking ranking(matcher, limit);
    const bool continues = continuesPrevious(parsed, prepared);
    // One letter is in a title loosely exactly when the title's letter mask
    // holds it (the mask counts a Han character's pinyin letters too): such a
    // query only looks for where its letter is, for the next keystroke.
    const bool maskDecides = (!continues || m_previousWholeScope) && prepared.word.size() == 1 &&
                             prepared.word[0] >= u'a' && prepared.word[0] <= u'z';
    const uint32_t* masks = index.masks();
    const uint32_t* literals = index.literalMasks();
    const uint32_t* offsets = index.offsets();
    const char16_t* text = index.text();
    const uint32_t wanted = prepared.mask;
    const size_t resumeFrom = continues ? m_previousWord.size() : 0;
    const Scope* scope = parsed.scope;
    // The matches are written over the previous keystroke's, which they
    // narrow in the same order; a fresh search writes them into room for
    // every title, made once and kept, so that no keystroke allocates.
    if (!continues) m_previousMatches.resize(index.size());
    LooseMatch* kept = m_previousMatches.data();
    // A title whose mask holds the query's letters.
    auto consider = [&](uint32_t id, LoosePlace place) __attribute__((always_inline)) {
        if (scope && !inScope(scope, id)) return;
        ++result.candidates;
        const char16_t* title = text + offsets[id];
        const size_t length = offsets[id + 1] - offsets[id];
        if (prepared.word.empty()) {
            if (!matchesLoosely(QStringView(title, qsizetype(length)), prepared, index.pinyin())) return;
        } else if (maskDecides) {
            *kept++ = {id, matcher.placeOfOnlyLetter(title, length)};
        } else {
            if (!matcher.matchesLooselyFrom(title, length, resumeFrom, place)) return;
            *kept++ = {id, place};
        }
        ranking.offer(id, QStringView(title, qsizetype(length)), literals[id]);
    };

    // The masks are read in blocks without a branch per title, and only the
    // titles that hold the letters are looked at.
    constexpr uint32_t kBlock = 2048;
    uint32_t held[kBlock];
    if (continues) {
        // A query that adds no letter to the previous one's mask keeps every match to look at.
        const bool holdsAll = (wanted & ~m_previousMask) == 0;
        const LooseMatch* previous = m_previousMatches.data();
        const size_t n = m_previousMatches.size();
        for (size_t first = 0; first < n; first += kBlock) {
            const size_t end = std::min(n, first + kBlock);
            uint32_t count = 0;
            if (holdsAll) {
                for (size_t k = first; k < end; ++k) held[count++] = uint32_t(k - first);
            } else {
                for (size_t k = first; k < end; ++k) {
                    held[count] = uint32_t(k - first);
                    count += (masks[previous[k].id] & wanted) == wanted;
                }
            }
            // Read before it is written over: a match is kept at or before where it was.
            for (uint32_t k = 0; k < count; ++k) {
                const LooseMatch match = previous[first + held[k]];
                consider(match.id, match.place);
            }
        }
    } else {
        const uint32_t n = index.size();
        for (uint32_t first = 0; first < n; first += kBlock) {
            const uint32_t end = std::min(n, first + kBlock);
            uint32_t count = 0;
            for (uint32_t id = first; id < end; ++id) {
                held[count] = id;
                count += (masks[id] & wanted) == wanted;
            }
            for (uint32_t k = 0; k < count; ++k) consider(held[k], kFromStart);
        }
    }

    std::vector<RankKey> best = ranking.take();
    result.hits.reserve(best.size());
    for (const RankKey& key : best) result.hits.push_back({key.id, key.tier});
    m_previousScope = parsed.scope;
    m_previousWord = prepared.word;
    m_previousMask = wanted;
    m_previousMatches.resize(size_t(kept - m_previousMatches.data()));
    m_havePrevious = true;
    m_previousWholeScope = false;
    return result;
}

}  // namespace kelvor::quick
