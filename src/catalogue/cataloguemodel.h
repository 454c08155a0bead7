#pragma once

#include "cataloguelevels.h"
#include "cataloguetree.h"

#include <QAbstractItemModel>

#include <functional>

namespace kelvor {

// The catalogue tree (`TreeView1`) as a model. A build replaces the whole
// tree at once: builders fill a fresh CatalogueTree, reset() swaps it in.
// A tree read a level at a time comes with its reader: an unread node's
// children are read when the view unfolds it or a caller needs them.
class CatalogueModel : public QAbstractItemModel {
    Q_OBJECT

public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        PictureRole,   // int 1–14; the view maps it to its picture list
        LevelRole,
        ExpandedRole,  // bool; the learning tree starts with every node expanded
        NodeIndexRole, // insertion-order index of the node
    };

    explicit CatalogueModel(QObject* parent = nullptr);

    // The children of the record with the given code, in code order; throws DatabaseError.
    using LevelReader = std::function<std::vector<LevelRow>(const QString& parentCode)>;

    void reset(CatalogueTree tree, LevelReader reader = {});
    void clear();

    // Reads an unread node's children into the tree; false when the read
    // failed (levelReadFailed says why). Nothing to do for any other node.
    bool fillChildren(int node);
    // The node that opens record `code`, its ancestors' children read first
    // in a tree read a level at a time; -1 when none.
    int recordNode(const QString& code);

    const CatalogueTree& tree() const { return m_tree; }
    int nodeCount() const { return m_tree.nodeCount(); }
    CatalogueNode node(int index) const { return m_tree.node(index); }
    int indexOfKey(const QString& key) const { return m_tree.indexOfKey(key); }

    QModelIndex indexOfNode(int node) const;
    // The node an index stands for; -1 for an invalid index.
    int nodeOf(const QModelIndex& index) const;
    void setExpanded(int node, bool expanded);
    // A record renamed in the library: the caption of every node that stands
    // for `code` (as a record, a folder or a search hit) changes in place,
    // keys and order untouched. Returns how many nodes changed.
    int renameRecord(const QString& code, const QString& text);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    // A level could not be read or breaks the catalogue's rules: the whole message.
    void levelReadFailed(const QString& message);

private:
    CatalogueTree m_tree;
    LevelReader m_reader;
};

}  // namespace kelvor
