#pragma once

#include "treebuilder.h"

#include "library/sharedconnection.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace kelvor {

// One row of a catalogue level: a record and whether anything is filed under it.
struct LevelRow {
    QString name;
    QString code;  // as stored
    QString link;
    bool hasChildren = false;
};

// The catalogue joined from several centre tables (the query group's four
// text centres, two thirds of a million records in a large library), read a
// level at a time: the first level when the page is chosen, a folder's
// children when it is first unfolded. A folder's rows are those the tables'
// joined tree query hangs directly under it, in the same code order, a row
// stored alike in two tables once. Each table is walked along its code
// index, one step per row returned plus one per row that has children, so
// a folder costs its children, not its subtree.
class CatalogueLevels {
public:
    // `tables`: plain names of centre tables of the content database.
    CatalogueLevels(SharedConnection& connection, QStringList tables);

    // The children of the record `parentCode`; the first level for an empty
    // code. Opens the content database when the connection is closed.
    // Throws DatabaseError.
    std::vector<LevelRow> read(const QString& parentCode);

private:
    std::vector<LevelRow> readTable(const QString& table, const QString& parentCode);

    SharedConnection& m_connection;
    QStringList m_tables;
};

// The nodes `rows` add under `parent` (-1: roots) of a centre catalogue, each
// marked unread when it has children. A row whose code names no node of the
// level below `parent` adds nothing; a second row of one key ends the level
// there, with the message the tree builder gives.
struct LevelNodes {
    struct Node {
        QString key;
        QString text;
        int picture = 0;
        int level = 0;
        bool unread = false;
    };
    std::vector<Node> nodes;
    QString failure;
};
LevelNodes levelNodes(const CatalogueTree& tree, int parent, const std::vector<LevelRow>& rows);
void addLevelNodes(CatalogueTree& tree, int parent, const LevelNodes& level);

// The first level as a built tree, its first node selected; a read that
// fails ends it as BuildFailure::QueryFailed, without throwing.
BuildResult buildFirstLevel(CatalogueLevels& levels);

}  // namespace kelvor
