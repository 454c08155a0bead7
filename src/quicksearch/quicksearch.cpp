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
    if (scope->centre >= 0) return m_index->centreOf(id) == scope->centre;
    const uint16_t folder = m_index->folderOf(id);
    return folder < m_scopeFolders.size() && m_scopeFolders[folder];
}

bool QuickSearch::continuesPrevious(const ParsedQuery& parsed, const PreparedQuery& prepared) const
{
    if (!m_havePrevious || parsed.scope != m_previousScope) return false;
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
    if (continuesPrevious(parsed, prepared)) {
        for (const uint32_t id : m_previousMatches)
            if ((m_index->mask(id) & prepared.mask) == prepared.mask) out.push_back(id);
        return out;
    }
    const uint32_t n = m_index->size();
    for (uint32_t id = 0; id < n; ++id)
        if ((m_index->mask(id) & prepared.mask) == prepared.mask) out.push_back(id);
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
    if (prepared.empty() || limit == 0) {
        m_havePrevious = false;
        return result;
    }
    if (parsed.scope && parsed.scope->centre < 0) {
        m_scopeFolders.assign(0x10000, 0);
        for (const uint16_t f : parsed.scope->folders) m_scopeFolders[f] = 1;
    }

    std::vector<RankKey> best;  // a max-heap of the `limit` best so far
    best.reserve(limit + 1);
    std::vector<uint32_t> matches;
    const PinyinTable& pinyin = index.pinyin();
    auto consider = [&](uint32_t id) {
        if ((index.mask(id) & prepared.mask) != prepared.mask) return;
        if (!inScope(parsed.scope, id)) return;
        ++result.candidates;
        const QStringView title = index.title(id);
        if (!matchesLoosely(title, prepared, pinyin)) return;
        matches.push_back(id);
        const uint32_t length = uint32_t(title.size());
        Tier worst = Subsequence;
        if (best.size() == limit) {
            const RankKey& last = best.front();
            // Ids only grow: a title must beat the last kept one outright.
            if (length < last.length) worst = last.tier;
            else if (last.tier == Exact) return;
            else worst = Tier(last.tier - 1);
        }
        const Tier tier = matchTier(title, prepared, pinyin, worst);
        if (tier == NoMatch) return;
        const RankKey key{tier, length, id};
        if (best.size() == limit) {
            if (!(key < best.front())) return;
            std::pop_heap(best.begin(), best.end());
            best.pop_back();
        }
        best.push_back(key);
        std::push_heap(best.begin(), best.end());
    };

    if (continuesPrevious(parsed, prepared)) {
        const std::vector<uint32_t> previous = std::move(m_previousMatches);
        for (const uint32_t id : previous) consider(id);
    } else {
        const uint32_t n = index.size();
        for (uint32_t id = 0; id < n; ++id) consider(id);
    }

    std::sort(best.begin(), best.end());
    result.hits.reserve(best.size());
    for (const RankKey& key : best) result.hits.push_back({key.id, key.tier});
    m_previousScope = parsed.scope;
    m_previousWord = prepared.word;
    m_previousText = prepared.text;
    m_previousMatches = std::move(matches);
    m_havePrevious = true;
    return result;
}

}  // namespace kelvor::quick
