/*
 * Reads catalogue levels one at a time from several centre tables and turns the rows into tree
 * nodes. read walks each table with readTable, joins the results in code order and folds a row
 * repeated across tables into one. levelNodes keeps the rows whose code is a node one level under
 * the parent and keys each by its kind letter and code. addLevelNodes appends those nodes to the
 * tree. buildFirstLevel does this for the roots and turns thrown errors and duplicate keys into a
 * BuildResult.
 */
#include "cataloguelevels.h"

#include <QSet>

#include <algorithm>
#include <exception>
#include <optional>

namespace kelvor {

namespace {

// Sorts after every code that begins with the text before it.
const QString kAfterAll = QString::fromUcs4(U"\U0010FFFF");

// A first-level code has 8 characters and each level below adds 4, so the children of a
// 12-character code have 16.
constexpr int kFirstLevelLength = 8;
constexpr int kLevelStep = 4;

bool sameRow(const LevelRow& a, const LevelRow& b) { return a.code == b.code && a.name == b.name && a.link == b.link; }

}  // namespace

CatalogueLevels::CatalogueLevels(SharedConnection& connection, QStringList tables)
    : m_connection(connection), m_tables(std::move(tables))
{
}

std::vector<LevelRow> CatalogueLevels::read(const QString& parentCode)
{
    // Opening is left to the first read, so a read after the connection was closed still works.
    if (!m_connection.isOpen()) m_connection.open(DatabaseRole::Content);
    std::vector<LevelRow> rows;
    for (const QString& table : m_tables) {
        std::vector<LevelRow> more = readTable(table, parentCode);
        rows.insert(rows.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    // The joined query's order: by code over all tables.
    std::stable_sort(rows.begin(), rows.end(), [](const LevelRow& a, const LevelRow& b) { return a.code < b.code; });
    std::vector<LevelRow> distinct;
    distinct.reserve(rows.size());
    for (LevelRow& row : rows) {
        // A row equal in code, name and link to the row just kept is dropped, and the kept row has
        // children when either copy has.
        if (!distinct.empty() && sameRow(distinct.back(), row)) {
            distinct.back().hasChildren = distinct.back().hasChildren || row.hasChildren;
            continue;
        }
        distinct.push_back(std::move(row));
    }
    return distinct;
}

std::vector<LevelRow> CatalogueLevels::readTable(const QString& table, const QString& parentCode)
{
    // Codes under a record share its code as their prefix and stand together
    // in code order, right after it; a child is four characters longer.
    const qsizetype childLength = parentCode.isEmpty() ? kFirstLevelLength : parentCode.size() + kLevelStep;
    // The upper bound: every code that begins with the parent sorts below parent + kAfterAll, and
    // for the roots two kAfterAll lie above all codes.
    const QString end = parentCode.isEmpty() ? kAfterAll + kAfterAll : parentCode + kAfterAll;
    Statement next(m_connection.db(),
                   QStringLiteral("select name, xxbh, link from %1 where xxbh > ? and xxbh < ? order by xxbh limit 1")
                       .arg(m_connection.contentTable(table)));

    std::vector<LevelRow> rows;
    std::optional<LevelRow> last;  // the last child; whether it has children shows at the next step
    QString after = parentCode;
    QString code;
    // Each step fetches the single next code in range. With an empty parent and codes 00010000,
    // 000100000001 and 00020000, step 1 holds back 00010000. Step 2 finds 000100000001 under it,
    // so 00010000 has children and the walk jumps past its subtree. Step 3 holds back 00020000,
    // and step 4 finds nothing.
    for (;;) {
        next.reset();
        next.bindAll({after, end});
        if (!next.step()) break;
        next.readText(1, code);
        if (last) {
            // A code that begins with the held-back child's code lies in its subtree, so the child
            // has children.
            const bool under = code.startsWith(last->code);
            last->hasChildren = under;
            rows.push_back(std::move(*last));
            last.reset();
            if (under) {
                // Past the child's whole subtree in one step.
                after = rows.back().code + kAfterAll;
                continue;
            }
        }
        if (code.size() == childLength) {
            last = LevelRow{next.text(0), code, next.text(2), false};
            after = code;
        } else if (code.size() > childLength) {
            // Filed under a record of this level that is not there: not shown.
            after = code.left(childLength) + kAfterAll;
        } else {
            after = code;  // a code between two levels names no node
        }
    }
    // The last child meets no later row, so it is kept with hasChildren false.
    if (last) rows.push_back(std::move(*last));
    return rows;
}

LevelNodes levelNodes(const CatalogueTree& tree, int parent, const std::vector<LevelRow>& rows)
{
    LevelNodes level;
    // Roots are level 1; otherwise the level is one below the parent's.
    const int wantedLevel = parent < 0 ? 1 : tree.level(parent) + 1;
    QSet<QString> keys;
    for (const LevelRow& row : rows) {
        const QStringView code = QStringView(row.code).trimmed();
        const TreeBuilder::NodePlan plan = TreeBuilder::centreNode(code, row.link);
        // Rows the plan puts at another level are skipped without a message.
        if (plan.level != wantedLevel) continue;
        QString key = QChar(plan.kind) + code.toString();
        // A key already seen in this batch or already in the tree stops the level, and the nodes
        // gathered before it are still returned.
        if (keys.contains(key) || tree.indexOfKey(key) >= 0) {
            level.failure = TreeBuilder::duplicateMessage(code);
            break;
        }
        keys.insert(key);
        level.nodes.push_back({std::move(key), QStringView(row.name).trimmed().toString(), plan.picture, plan.level,
                               row.hasChildren});
    }
    return level;
}

void addLevelNodes(CatalogueTree& tree, int parent, const LevelNodes& level)
{
    for (const LevelNodes::Node& node : level.nodes) {
        // Adding stops at the first node the tree refuses. Each node added is the newest, so its
        // index is nodeCount() - 1.
        if (tree.add(node.key, node.text, node.picture, node.level, parent) != CatalogueTree::AddResult::Added) break;
        tree.setUnread(tree.nodeCount() - 1, node.unread);
    }
}

BuildResult buildFirstLevel(CatalogueLevels& levels)
{
    BuildResult result;
    try {
        const LevelNodes first = levelNodes(result.tree, -1, levels.read(QString()));
        addLevelNodes(result.tree, -1, first);
        // The nodes before a duplicate stay in the tree even though the result reports
        // DuplicateKey.
        if (!first.failure.isEmpty()) {
            result.failure = BuildFailure::DuplicateKey;
            result.message = first.failure;
        }
    } catch (const DatabaseError& e) {
        result.failure = BuildFailure::QueryFailed;
        result.message = e.message();
    } catch (const std::exception& e) {
        result.failure = BuildFailure::QueryFailed;
        result.message = QString::fromLocal8Bit(e.what());
    }
    // Node 0 is the first root added.
    if (result.ok() && !result.tree.isEmpty()) result.selectedNode = 0;
    return result;
}

}  // namespace kelvor
