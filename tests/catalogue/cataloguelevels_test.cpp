/*
 * Tests reading the catalogue tree one level at a time. CatalogueLevels reads the rows under a
 * folder code through the shared connection, and buildFirstLevel makes the top level from it.
 * CatalogueModel then fills a folder's children on demand through the reader handed to reset. The
 * fixture stores records from three centres out of code order. Tests compare the lazily read tree
 * with the one built by a single joined query, check that fetchMore reads a folder once, and that
 * recordNode opens only the folders on a record's path. They also check that duplicates, orphans
 * and failing reads end a level with one levelReadFailed signal.
 */
#include "catalogue/cataloguelevels.h"
#include "catalogue/cataloguemodel.h"
#include "catalogue/treequeries.h"

#include "library/centres.h"
#include "centrerecords.h"
#include "testlibrary.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kelvor {
namespace {

using test::documentRecord;
using test::folderRecord;

// A node as a user sees it: where it hangs, what it shows.
QStringList walk(const CatalogueTree& tree, int parent = -1, const QString& indent = {})
{
    // Depth-first, in the tree's child order, with two spaces of indent per depth. Two trees give
    // equal lists only when order, keys, texts, pictures, levels and rows all agree.
    QStringList lines;
    for (int node : tree.children(parent)) {
        const CatalogueNode n = tree.node(node);
        lines << u"%1%2 %3 p%4 l%5 r%6"_s.arg(indent, n.key, n.text).arg(n.picture).arg(n.level).arg(n.row);
        lines << walk(tree, node, indent + u"  "_s);
    }
    return lines;
}

class CatalogueLevelsTest : public testing::Test {
protected:
    // The members are declared in the order library, connection, levels, model, so the layout
    // exists before the connection, and the connection before the levels built on it.
    CatalogueLevelsTest() : connection(library.layout()), levels(connection, queryGroupTables())
    {
        // Stored out of code order, with documents and folders at every
        // level, a row stored alike in two centres and a code between two
        // levels.
        library.addRecords(u"jszx"_s, {documentRecord(u"101210350001"_s, u"集合"_s, u"docs000001"_s),
                                    folderRecord(u"10121035"_s, u" Java "_s),
                                    documentRecord(u"1012103500010001"_s, u"列表"_s, u"abc"_s),
                                    folderRecord(u"101210350002"_s, u"空文件夹"_s),
                                    documentRecord(u"10121035000100010001"_s, u"第四级"_s, u"docs000003"_s),
                                    folderRecord(u"10121036"_s, u"C++"_s),
                                    documentRecord(u"101210360001"_s, u"模板"_s, u"docs000002"_s),
                                    folderRecord(u"1012103600"_s, u"ten characters"_s),
                                    folderRecord(u"101210"_s, u"centre row"_s),
                                    documentRecord(u"10121037"_s, u"第一级文档"_s, u"docs000004"_s)});
        // Folder 10121036 is stored in both jszx and slzx, yet the first level lists it once. The
        // trimmed " Java " and the absent 6- and 10-character codes show which rows reach a level.
        library.addRecords(u"slzx"_s, {folderRecord(u"10122135"_s, u"实例"_s),
                                    documentRecord(u"101221350001"_s, u"示例"_s, u"docs000005"_s),
                                    folderRecord(u"10121036"_s, u"C++"_s)});
        library.addRecords(u"xmzx"_s, {folderRecord(u"10123135"_s, u"项目"_s)});
        connection.open(DatabaseRole::Content);
    }

    // A model over the first level, reading on from `levels`.
    void showFirstLevel()
    {
        BuildResult first = buildFirstLevel(levels);
        ASSERT_TRUE(first.ok()) << first.message.toStdString();
        EXPECT_EQ(first.selectedNode, 0);
        // The model keeps the tree and calls this reader with a folder's code whenever that
        // folder's children are needed.
        model.reset(std::move(first.tree), [this](const QString& code) { return levels.read(code); });
    }

    void readEverything()
    {
        // nodeCount is read on each pass, so folders added by earlier fills are reached and filled
        // too, down to the deepest level.
        for (int node = 0; node < model.nodeCount(); ++node) ASSERT_TRUE(model.fillChildren(node));
    }

    test::TestLibrary library;
    SharedConnection connection;
    CatalogueLevels levels;
    CatalogueModel model;
};

TEST_F(CatalogueLevelsTest, EveryLevelReadGivesTheTreeOfTheJoinedTreeQuery)
{
    const BuildResult whole = buildCentreTree(
        connection, queryGroupTreeQuery([this](const QString& t) { return connection.contentTable(t); }));
    ASSERT_TRUE(whole.ok()) << whole.message.toStdString();

    showFirstLevel();
    // Folders carry the l prefix and picture 11, documents m and picture 6. The row is the node's
    // position among its siblings in code order.
    EXPECT_EQ(walk(model.tree()), QStringList({u"l10121035 Java p11 l1 r0"_s, u"l10121036 C++ p11 l1 r1"_s,
                                               u"m10121037 第一级文档 p6 l1 r2"_s, u"l10122135 实例 p11 l1 r3"_s,
                                               u"l10123135 项目 p11 l1 r4"_s}));
    readEverything();
    EXPECT_EQ(walk(model.tree()), walk(whole.tree));
}

// A folder with unread children reports children before any are loaded, so a view can draw its
// expander.
TEST_F(CatalogueLevelsTest, AFolderShowsItCanUnfoldBeforeItsChildrenAreRead)
{
    showFirstLevel();
    const QModelIndex java = model.indexOfNode(model.tree().indexOfKey(u"l10121035"_s));
    const QModelIndex project = model.indexOfNode(model.tree().indexOfKey(u"l10123135"_s));
    EXPECT_TRUE(model.hasChildren(java));
    EXPECT_TRUE(model.canFetchMore(java));
    EXPECT_EQ(model.rowCount(java), 0);
    EXPECT_FALSE(model.hasChildren(project)) << "a folder with nothing under it";
    EXPECT_FALSE(model.canFetchMore(project));

    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.fetchMore(java);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.front().at(0).value<QModelIndex>(), java);
    // The two rows are 101210350001 and 101210350002, the codes one level below Java; the deeper
    // codes wait for their own folder.
    EXPECT_EQ(model.rowCount(java), 2);
    EXPECT_FALSE(model.canFetchMore(java));
    model.fetchMore(java);
    EXPECT_EQ(inserted.count(), 1) << "a folder is read once";
}

TEST_F(CatalogueLevelsTest, ARecordDeepInTheTreeIsFoundThroughItsFolders)
{
    showFirstLevel();
    const int node = model.recordNode(u"10121035000100010001"_s);
    ASSERT_GE(node, 0);
    EXPECT_EQ(model.tree().text(node), u"第四级"_s);
    // The parent carries the folder prefix even though 1012103500010001 was added as a document
    // record, because another record hangs under its code.
    EXPECT_EQ(model.tree().key(model.tree().parent(node)), u"l1012103500010001"_s);
    EXPECT_TRUE(model.tree().isUnread(model.tree().indexOfKey(u"l10121036"_s))) << "other folders stay unread";
    // Both an unknown code under a known folder and an empty code give -1.
    EXPECT_EQ(model.recordNode(u"10121035000900010001"_s), -1);
    EXPECT_EQ(model.recordNode(QString()), -1);
}

// The connection is switched to Favourites and then closed between reads; the levels must still
// read the content rows.
TEST_F(CatalogueLevelsTest, LevelsAreReadWhereverTheConnectionWasLeft)
{
    showFirstLevel();
    connection.open(DatabaseRole::Favourites);
    EXPECT_TRUE(model.fillChildren(model.tree().indexOfKey(u"l10121036"_s)));
    EXPECT_GE(model.tree().indexOfKey(u"m101210360001"_s), 0);
    connection.close();
    EXPECT_TRUE(model.fillChildren(model.tree().indexOfKey(u"l10122135"_s)));
    EXPECT_GE(model.tree().indexOfKey(u"m101221350001"_s), 0);
}

TEST_F(CatalogueLevelsTest, ARecordWhoseFolderIsMissingIsLeftOut)
{
    // The whole tree would hang it under the folder before it.
    library.addRecords(u"jszx"_s, {documentRecord(u"101210380001"_s, u"无上级"_s, u"docs000009"_s)});
    showFirstLevel();
    readEverything();
    EXPECT_EQ(model.tree().indexOfKey(u"m101210380001"_s), -1);
    EXPECT_EQ(model.recordNode(u"101210380001"_s), -1);
}

TEST_F(CatalogueLevelsTest, ACodeTwiceInOneLevelEndsTheLevelWithTheBuildersMessage)
{
    // A second 101210360001 in slzx meets the jszx row when both centres' rows for folder 10121036
    // are read.
    library.addRecords(u"slzx"_s, {documentRecord(u"101210360001"_s, u"另一个名字"_s, u"docs000002"_s)});
    showFirstLevel();
    QSignalSpy failed(&model, &CatalogueModel::levelReadFailed);
    EXPECT_FALSE(model.fillChildren(model.tree().indexOfKey(u"l10121036"_s)));
    ASSERT_EQ(failed.count(), 1);
    // The signal carries the builder's own duplicate message for the repeated code.
    EXPECT_EQ(failed.front().at(0).toString(), TreeBuilder::duplicateMessage(u"101210360001"));
    EXPECT_GE(model.tree().indexOfKey(u"m101210360001"_s), 0) << "the rows before it stay";
}

TEST_F(CatalogueLevelsTest, AFailedReadIsSaidOnceAndLeavesTheTreeUsable)
{
    showFirstLevel();
    CatalogueTree tree = model.tree();
    // The reader handed to reset throws on every call, so every fetch fails.
    model.reset(std::move(tree), [](const QString&) -> std::vector<LevelRow> {
        throw DatabaseError(DatabaseErrorKind::Query, u"file is not a database"_s);
    });
    QSignalSpy failed(&model, &CatalogueModel::levelReadFailed);
    const QModelIndex java = model.indexOfNode(model.tree().indexOfKey(u"l10121035"_s));
    model.fetchMore(java);
    // The second fetchMore must not retry, so the failure is signalled once and the folder stays
    // empty.
    model.fetchMore(java);
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.front().at(0).toString(), u"读取资料库失败：file is not a database"_s);
    EXPECT_EQ(model.rowCount(java), 0);
    // A first-level folder is still found by recordNode without any read.
    EXPECT_EQ(model.recordNode(u"10121036"_s), model.tree().indexOfKey(u"l10121036"_s));
}

TEST_F(CatalogueLevelsTest, AnEmptyLibraryHasNoFirstLevel)
{
    test::TestLibrary empty;
    SharedConnection other(empty.layout());
    other.open(DatabaseRole::Content);
    CatalogueLevels none(other, queryGroupTables());
    const BuildResult first = buildFirstLevel(none);
    EXPECT_TRUE(first.ok());
    EXPECT_TRUE(first.tree.isEmpty());
    EXPECT_EQ(first.selectedNode, -1);
}

}  // namespace
}  // namespace kelvor
