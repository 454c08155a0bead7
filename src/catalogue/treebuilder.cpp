/*
 * Turns catalogue query rows, given in code order, into CatalogueTree nodes, one row per addRow
 * call. The kind's node method plans each trimmed code into a level, picture and key letter.
 * addRow then takes the parent from m_lastAtLevel, adds the node and stores it as the latest node
 * of its level. The first failure passed to fail stays in m_result and ends the build, and finish
 * moves the result out after the last row.
 */
#include "treebuilder.h"

#include "library/centres.h"

#include <algorithm>

namespace kelvor {

namespace {

constexpr int kLastPicture = 14;

}  // namespace

// A query-group search tree starts documents at picture base 10 instead of 1; searchNode moves the
// base from the first folder row on.
TreeBuilder::TreeBuilder(TreeKind kind, bool queryGroup) : m_kind(kind), m_pictureBase(queryGroup ? 10 : 1)
{
    // -1 marks a level with no node yet, which addRow reads as a missing parent.
    m_lastAtLevel.fill(-1);
}

TreeBuilder::NodePlan TreeBuilder::centreNode(QStringView code, QStringView link)
{
    NodePlan plan;
    plan.level = codes::level(code);
    if (!plan.level) return plan;
    // Worked: level 3 with an empty link gives 13, and with a link gives 8.
    plan.picture = link.isEmpty() ? 10 + plan.level : 5 + plan.level;
    // Records filed under a short folder name open as "l" nodes, the rest as "m".
    plan.kind = link.size() < 7 ? u'l' : u'm';
    return plan;
}

TreeBuilder::NodePlan TreeBuilder::learningNode(QStringView code, QStringView link) const
{
    NodePlan plan;
    plan.level = codes::level(code);
    if (!plan.level) return plan;
    // Both tables are indexed by level - 1, so they cover levels 1 to 4.
    static constexpr int documentPictures[] = {6, 7, 8, 9};
    static constexpr int folderPictures[] = {11, 12, 13, 13};
    plan.picture = link.isEmpty() ? folderPictures[plan.level - 1] : documentPictures[plan.level - 1];
    plan.kind = plan.level <= 2 ? u'l' : u'm';
    return plan;
}

TreeBuilder::NodePlan TreeBuilder::searchNode(QStringView code, QStringView link)
{
    // The picture set switches with every row, also with rows that add no node.
    if (link.size() > 1) {
        // A row whose link is longer than one character keeps base 10 (query group) and turns base
        // 9 back to 1; any other row sets base 9.
        if (m_pictureBase == 9) m_pictureBase = 1;
    } else {
        m_pictureBase = 9;
    }
    NodePlan plan;
    if (code.isEmpty()) return plan;
    plan.level = codes::searchLevel(code);
    if (!plan.level) return plan;
    // Levels 6 and 7 share offset 5. Worked: base 9 at level 3 gives 11; base 10 at level 6 gives
    // 15, which is cut to 14.
    const int offset = plan.level == 7 ? 5 : plan.level - 1;
    // The query group's document set starts at 10 and would run past the
    // last picture at levels 6 and 7.
    plan.picture = std::min(m_pictureBase + offset, kLastPicture);
    plan.kind = u'a';
    return plan;
}

bool TreeBuilder::addRow(const QString& name, const QString& code, const QString& link)
{
    if (hasEnded()) return false;
    // Every row is counted, node or not, so failedRow and the search limit use the query's row
    // index: rows 0 to 19999 are taken and row 20000 fails.
    const int row = m_rowsSeen++;
    if (m_kind == TreeKind::Search && row >= kSearchRowLimit) {
        m_result.failedRow = row;
        fail(BuildFailure::TooManyRows,
             QStringLiteral("找到的记录超过 %1 条，目录只列出前 %1 条。").arg(kSearchRowLimit));
        return false;
    }

    const QStringView trimmedCode = QStringView(code).trimmed();
    NodePlan plan;
    switch (m_kind) {
    case TreeKind::Centre: plan = centreNode(trimmedCode, link); break;
    case TreeKind::Learning: plan = learningNode(trimmedCode, link); break;
    case TreeKind::Search: plan = searchNode(trimmedCode, link); break;
    }
    if (!plan.level) return true;  // not a catalogue entry: no node, the parent chain untouched

    // A level-1 node is a root (-1); a level-n node takes the index last stored for level n-1.
    const int parent = plan.level == 1 ? -1 : m_lastAtLevel[size_t(plan.level - 1)];
    if (plan.level > 1 && parent < 0) {
        m_result.failedRow = row;
        fail(BuildFailure::MissingParent,
             QStringLiteral("目录中的记录 %1 缺少上一级记录，目录只显示到它之前的记录。").arg(trimmedCode));
        return false;
    }
    // The key is the kind letter followed by the trimmed code: 'a' and "0102" give "a0102".
    m_key.truncate(0);
    m_key.append(QChar(plan.kind)).append(trimmedCode);
    const auto added = m_result.tree.add(m_key, QStringView(name).trimmed(), plan.picture, plan.level, parent);
    // Any result other than Added is reported as a second row with the same code.
    if (added != CatalogueTree::AddResult::Added) {
        m_result.failedRow = row;
        fail(BuildFailure::DuplicateKey, duplicateMessage(trimmedCode));
        return false;
    }
    // The node just added is the tree's last one, so its index is nodeCount() - 1.
    m_lastAtLevel[size_t(plan.level)] = m_result.tree.nodeCount() - 1;
    return true;
}

QString TreeBuilder::duplicateMessage(QStringView code)
{
    return QStringLiteral("目录中的记录 %1 出现了两次，目录只显示到它之前的记录。").arg(code);
}

void TreeBuilder::fail(BuildFailure failure, const QString& message)
{
    // Only the first failure is kept; a later call leaves the stored failure and message as they
    // are.
    if (hasEnded()) return;
    m_result.failure = failure;
    m_result.message = message;
}

BuildResult TreeBuilder::finish()
{
    // A failed build stops where it failed: no expansion, no selection.
    if (m_result.ok()) {
        if (m_kind == TreeKind::Learning) m_result.tree.expandAll();
        if (m_kind != TreeKind::Search && !m_result.tree.isEmpty()) m_result.selectedNode = 0;
    }
    // The result is moved out, so the builder holds nothing usable afterwards.
    return std::move(m_result);
}

}  // namespace kelvor
