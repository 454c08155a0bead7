/*
 * Presents a CatalogueTree to Qt views as a one-column tree model whose index internal id is the
 * node index. reset swaps in a whole new tree and an optional LevelReader. With a reader, an
 * unread node reports children so the view shows an expander. canFetchMore and fetchMore then pass
 * that node to fillChildren, which reads the level, filters it with levelNodes and inserts the
 * rows. recordNode follows the same path to read each ancestor folder before it looks a record up.
 */
#include "cataloguemodel.h"

#include "treenavigation.h"

#include <exception>

namespace kelvor {

CatalogueModel::CatalogueModel(QObject* parent) : QAbstractItemModel(parent) {}

void CatalogueModel::reset(CatalogueTree tree, LevelReader reader)
{
    beginResetModel();
    std::swap(m_tree, tree);
    m_reader = std::move(reader);
    endResetModel();
    // The old nodes go here, after the view has let go of them.
}

void CatalogueModel::clear() { reset(CatalogueTree()); }

bool CatalogueModel::fillChildren(int node)
{
    // Read nodes, nodes that do not exist and trees without a reader need nothing, and that counts
    // as success.
    if (!m_tree.isUnread(node) || !m_reader) return true;
    // Read once, also when the read fails: the view asks again on every unfolding.
    m_tree.setUnread(node, false);
    LevelNodes level;
    try {
        // The reader gets codeOfKey of the node's key, and levelNodes checks the rows against keys
        // the tree already holds.
        level = levelNodes(m_tree, node, m_reader(codeOfKey(m_tree.key(node))));
    } catch (const DatabaseError& e) {
        emit levelReadFailed(QStringLiteral("读取资料库失败：%1").arg(e.message()));
        return false;
    } catch (const std::exception& e) {
        emit levelReadFailed(QStringLiteral("读取资料库失败：%1").arg(QString::fromLocal8Bit(e.what())));
        return false;
    }
    if (!level.nodes.empty()) {
        // New rows follow the existing children: with 2 children and 3 read nodes the inserted
        // rows are 2 to 4.
        const int first = int(m_tree.children(node).size());
        beginInsertRows(indexOfNode(node), first, first + int(level.nodes.size()) - 1);
        addLevelNodes(m_tree, node, level);
        endInsertRows();
    }
    // After a duplicate key the nodes before it are inserted, the builder's message is emitted and
    // the result is false.
    if (!level.failure.isEmpty()) emit levelReadFailed(level.failure);
    return level.failure.isEmpty();
}

int CatalogueModel::recordNode(const QString& code)
{
    if (m_reader) {
        // From the first level down: a folder's children are there only once it was read.
        for (qsizetype length = 8; length < code.size(); length += 4) {
            const int folder = nodeOfRecord(m_tree, code.left(length));
            if (folder < 0) break;
            fillChildren(folder);
        }
    }
    return nodeOfRecord(m_tree, code);
}

QModelIndex CatalogueModel::indexOfNode(int node) const
{
    if (!m_tree.contains(node)) return {};
    // The internal id carries the node index, which nodeOf reads back.
    return createIndex(m_tree.row(node), 0, quintptr(node));
}

int CatalogueModel::nodeOf(const QModelIndex& index) const
{
    // An index of another model, or a node id beyond the current tree, gives -1.
    if (!index.isValid() || index.model() != this) return -1;
    const int node = int(index.internalId());
    return m_tree.contains(node) ? node : -1;
}

void CatalogueModel::setExpanded(int node, bool expanded)
{
    // No signal is emitted when the node does not exist or its state does not change.
    if (!m_tree.contains(node) || m_tree.isExpanded(node) == expanded) return;
    m_tree.setExpanded(node, expanded);
    const QModelIndex at = indexOfNode(node);
    emit dataChanged(at, at, {ExpandedRole});
}

int CatalogueModel::renameRecord(const QString& code, const QString& text)
{
    if (code.isEmpty()) return 0;
    int renamed = 0;
    // A node's key is its kind's letter followed by the record code.
    for (const QChar kind : {u'a', u'l', u'm', u'n'}) {
        const int node = m_tree.indexOfKey(kind + code);
        // A node that already shows `text` is not counted. For code 00010000 the keys tried are
        // a00010000, l00010000, m00010000 and n00010000.
        if (node < 0 || m_tree.text(node) == text) continue;
        m_tree.setText(node, text);
        const QModelIndex at = indexOfNode(node);
        emit dataChanged(at, at, {Qt::DisplayRole});
        ++renamed;
    }
    return renamed;
}

QModelIndex CatalogueModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column != 0 || row < 0) return {};
    // An invalid parent means the roots, and a valid index this model does not know gives no
    // child.
    const int parentNode = parent.isValid() ? nodeOf(parent) : -1;
    if (parent.isValid() && parentNode < 0) return {};
    const auto kids = m_tree.children(parentNode);
    if (size_t(row) >= kids.size()) return {};
    return createIndex(row, 0, quintptr(kids[size_t(row)]));
}

QModelIndex CatalogueModel::parent(const QModelIndex& child) const
{
    const int node = nodeOf(child);
    if (node < 0) return {};
    // A root's parent is -1, for which indexOfNode returns the invalid root index.
    return indexOfNode(m_tree.parent(node));
}

int CatalogueModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid()) return int(m_tree.roots().size());
    if (parent.column() != 0) return 0;
    const int node = nodeOf(parent);
    return node < 0 ? 0 : int(m_tree.children(node).size());
}

int CatalogueModel::columnCount(const QModelIndex&) const { return 1; }

bool CatalogueModel::hasChildren(const QModelIndex& parent) const
{
    // An unread node claims children so the view offers to unfold it, and unfolding leads to
    // fetchMore.
    if (m_tree.isUnread(nodeOf(parent))) return true;
    return rowCount(parent) > 0;
}

bool CatalogueModel::canFetchMore(const QModelIndex& parent) const { return m_tree.isUnread(nodeOf(parent)); }

void CatalogueModel::fetchMore(const QModelIndex& parent) { fillChildren(nodeOf(parent)); }

QVariant CatalogueModel::data(const QModelIndex& index, int role) const
{
    const int at = nodeOf(index);
    if (at < 0) return {};
    switch (role) {
    case Qt::DisplayRole: return m_tree.text(at);
    case KeyRole: return m_tree.key(at);
    case PictureRole: return m_tree.picture(at);
    case LevelRole: return m_tree.level(at);
    case ExpandedRole: return m_tree.isExpanded(at);
    case NodeIndexRole: return at;
    default: return {};
    }
}

QHash<int, QByteArray> CatalogueModel::roleNames() const
{
    // The base roles keep their names, and the custom roles are added so they can be asked for by
    // name.
    QHash<int, QByteArray> names = QAbstractItemModel::roleNames();
    names.insert(KeyRole, "key");
    names.insert(PictureRole, "picture");
    names.insert(LevelRole, "level");
    names.insert(ExpandedRole, "expanded");
    names.insert(NodeIndexRole, "nodeIndex");
    return names;
}

}  // namespace kelvor
