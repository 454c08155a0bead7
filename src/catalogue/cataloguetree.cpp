/*
 * Stores a catalogue tree as flat arrays indexed in insertion order: per-node integers in m_nodes,
 * keys and captions as packed UTF-8, and an open-addressing table of node indices for key lookup.
 * add appends a node, gives it the next row among its parent's children and marks the child layout
 * stale. children() rebuilds that layout on first use as one offset array and one child array.
 * Captions changed after the build live in a separate hash that text() checks first.
 */
#include "cataloguetree.h"

namespace kelvor {

namespace {

size_t keyHash(QByteArrayView keyUtf8) { return qHash(keyUtf8); }

}  // namespace

void CatalogueTree::reserve(int count)
{
    m_nodes.reserve(count);
    // Byte room for keys and captions grows with count, and the key table is sized now so that
    // adding count nodes needs no rehash.
    m_keys.reserve(count, qsizetype(count) * 14);
    m_texts.reserve(count, qsizetype(count) * 40);
    growKeySlots(count);
}

void CatalogueTree::growKeySlots(qsizetype wanted)
{
    // At most half the slotCount in use keeps the probes short.
    size_t slotCount = 16;
    while (slotCount < size_t(wanted) * 2) slotCount *= 2;
    // The table never shrinks and is rebuilt only when it must grow.
    if (slotCount <= m_keySlots.size()) return;
    m_keySlots.assign(slotCount, -1);
    const size_t mask = slotCount - 1;
    // Every existing node is hashed again into the new slots with linear probing.
    for (int node = 0; node < nodeCount(); ++node) {
        size_t at = keyHash(m_keys.utf8At(node)) & mask;
        while (m_keySlots[at] >= 0) at = (at + 1) & mask;
        m_keySlots[at] = node;
    }
}

// The slot that holds `keyUtf8`'s node, or the free slot where it would go.
int CatalogueTree::findSlot(QByteArrayView keyUtf8) const
{
    const size_t mask = m_keySlots.size() - 1;
    size_t at = keyHash(keyUtf8) & mask;
    while (m_keySlots[at] >= 0 && m_keys.utf8At(m_keySlots[at]) != keyUtf8) at = (at + 1) & mask;
    return int(at);
}

CatalogueTree::AddResult CatalogueTree::add(QStringView key, QStringView text, int picture, int level, int parent)
{
    if (parent != -1 && !contains(parent)) return AddResult::NoSuchParent;
    // Growing before the append keeps a free slot for the new key.
    growKeySlots(qsizetype(m_nodes.size()) + 1);
    // The key is appended first so findSlot can hash its packed bytes at index. A duplicate
    // removes it again, which leaves the tree unchanged.
    m_keys.append(key);
    const int index = nodeCount();
    const int slot = findSlot(m_keys.utf8At(index));
    if (m_keySlots[size_t(slot)] >= 0) {
        m_keys.removeLast();
        return AddResult::DuplicateKey;
    }
    m_keySlots[size_t(slot)] = index;
    m_texts.append(text);

    Slot node;
    node.picture = qint16(picture);
    node.level = qint8(level);
    node.parent = parent;
    if (parent == -1) {
        node.row = int(m_roots.size());
        m_roots.push_back(index);
    } else {
        // A child's row is its parent's child count before this child.
        node.row = m_nodes[parent].childCount++;
    }
    m_nodes.append(node);
    // Spans returned by children() before this add are now stale.
    m_childrenLaidOut = false;
    return AddResult::Added;
}

CatalogueNode CatalogueTree::node(int index) const
{
    const Slot& slot = m_nodes[index];
    return CatalogueNode{key(index), text(index), slot.picture, slot.level, slot.parent, slot.row, slot.expanded};
}

QString CatalogueTree::text(int node) const
{
    // The isEmpty check skips the hash lookup when nothing was renamed.
    if (!m_renamed.isEmpty()) {
        const auto renamed = m_renamed.constFind(node);
        if (renamed != m_renamed.cend()) return *renamed;
    }
    return m_texts.at(node);
}

int CatalogueTree::indexOfKey(const QString& key) const
{
    // An empty slot table, before any add or reserve, has no mask to probe with.
    if (m_keySlots.empty()) return -1;
    QByteArray utf8;
    // The key is encoded the way the stored keys are, so byte comparison finds it, and a free slot
    // yields -1.
    PackedTexts::appendUtf8(utf8, key);
    return m_keySlots[size_t(findSlot(utf8))];
}

void CatalogueTree::layOutChildren() const
{
    // Offsets are prefix sums of child counts: counts 2, 0, 1 give starts 0, 2, 2, 3.
    m_childStart.assign(m_nodes.size() + 1, 0);
    for (qsizetype i = 0; i < m_nodes.size(); ++i) m_childStart[size_t(i) + 1] = m_childStart[size_t(i)] + m_nodes[i].childCount;
    m_childList.assign(size_t(m_childStart.back()), -1);
    // A node is added after its parent and after its earlier siblings, so
    // walking nodes in index order fills each list in row order.
    for (int i = 0; i < nodeCount(); ++i) {
        const Slot& n = m_nodes[i];
        if (n.parent >= 0) m_childList[size_t(m_childStart[size_t(n.parent)] + n.row)] = i;
    }
    m_childrenLaidOut = true;
}

std::span<const int> CatalogueTree::children(int parent) const
{
    // Roots are kept in their own list and need no layout.
    if (parent == -1) return m_roots;
    if (!contains(parent)) return {};
    if (!m_childrenLaidOut) layOutChildren();
    const int begin = m_childStart[size_t(parent)];
    return std::span<const int>(m_childList).subspan(size_t(begin), size_t(m_childStart[size_t(parent) + 1] - begin));
}

int CatalogueTree::firstChild(int node) const
{
    if (!contains(node)) return -1;
    const auto kids = children(node);
    return kids.empty() ? -1 : kids.front();
}

int CatalogueTree::nextSibling(int node) const
{
    if (!contains(node)) return -1;
    const Slot& n = m_nodes[node];
    const auto siblings = children(n.parent);
    // A root's siblings are the roots, because its parent is -1.
    return size_t(n.row + 1) < siblings.size() ? siblings[size_t(n.row + 1)] : -1;
}

void CatalogueTree::setExpanded(int node, bool expanded)
{
    if (contains(node)) m_nodes[node].expanded = expanded;
}

void CatalogueTree::setUnread(int node, bool unread)
{
    if (contains(node)) m_nodes[node].unread = unread;
}

void CatalogueTree::setText(int node, const QString& text)
{
    // The packed caption stays as built, and text() returns this one in its place.
    if (contains(node)) m_renamed.insert(node, text);
}

void CatalogueTree::expandAll()
{
    for (auto& n : m_nodes) n.expanded = true;
}

}  // namespace kelvor
