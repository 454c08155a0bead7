#pragma once

#include "quickindex.h"
#include "quickmatch.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace kelvor::quick {

// A typed text split into its scope prefix and its query: `cpp:vector`,
// `技术中心：指针`. A prefix that names no known scope stays part of the
// query, and `std::vector` has none (a doubled colon belongs to the name).
struct ParsedQuery {
    const Scope* scope = nullptr;
    QString query;
};
ParsedQuery parseQuery(const QuickIndex& index, const QString& typed);

struct QuickHit {
    uint32_t id;  // the title's number in the index
    Tier tier;
};

struct Completion {
    QString text;   // what the field holds once it is taken, `cpp:`
    QString label;  // where the scope leads
};

struct QuickResult {
    std::vector<QuickHit> hits;          // best first
    std::vector<Completion> completions; // scope prefixes the typed text begins
    const Scope* scope = nullptr;
    uint32_t candidates = 0;             // titles the keystroke looked at
};

// Leaves the elements a resize adds uninitialised: a keystroke writes its
// matches itself, into room kept from the keystrokes before it.
template <typename T>
struct UninitialisedAllocator : std::allocator<T> {
    UninitialisedAllocator() = default;
    template <typename U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept
    {
    }
    template <typename U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    void construct(T* p) noexcept { ::new (static_cast<void*>(p)) T; }
    template <typename... Args>
    void construct(T* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) T(std::forward<Args>(args)...);
    }
};

// The ranked search over one index, one keystroke after another: a text that
// continues the previous one in the same scope looks only at the titles that
// matched that one, and reads each on from where that one's letters were
// found; a scope typed alone gathers its titles for the text typed after it.
// It keeps room for a match per title of the index (8 bytes each).
class QuickSearch {
public:
    explicit QuickSearch(std::shared_ptr<const QuickIndex> index);

    QuickResult search(const QString& typed, size_t limit);
    const QuickIndex& index() const { return *m_index; }

    // The titles the next search of `typed` will look at, as it chooses them:
    // for measuring what ranking adds to reading them.
    std::vector<uint32_t> candidatesFor(const QString& typed) const;

private:
    bool continuesPrevious(const ParsedQuery& parsed, const PreparedQuery& prepared) const;
    bool inScope(const Scope* scope, uint32_t id) const;
    void gatherScope(const Scope* scope);

    std::shared_ptr<const QuickIndex> m_index;
    // What the previous search matched loosely, and where in each title, to
    // narrow the next one and to read its titles on from there.
    struct LooseMatch {
        uint32_t id;
        LoosePlace place;
    };
    const Scope* m_previousScope = nullptr;
    std::u16string m_previousWord;
    uint32_t m_previousMask = 0;  // every match's title holds these letters
    std::vector<LooseMatch, UninitialisedAllocator<LooseMatch>> m_previousMatches;
    bool m_previousWholeScope = false;  // the matches are every title of the scope
    bool m_havePrevious = false;
    std::vector<uint8_t> m_scopeFolders = std::vector<uint8_t>(0x10000);  // per folder: inside the scope
};

std::vector<Completion> scopeCompletions(const QuickIndex& index, const QString& typed, size_t limit = 8);

}  // namespace kelvor::quick
