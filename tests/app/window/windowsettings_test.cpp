/*
 * Tests how the search window reads and writes its settings files: an option file that ticks the
 * notes checkbox, a start-up entry file that picks the first tree, a coolsys file that takes the
 * search box list on close, and a view settings file. Each test lays or removes files with put
 * before calling makeWindow, so the window reads them as it is built. It then checks the window
 * state or the bytes left on disk. Links out of the library, pipes, an endless device and a full
 * disk check that writes never go through a link, never hang the window and never leave a partial
 * file.
 */
#include "searchwindow.h"

#include "app/window/notespanel.h"

#include "catalogue/cataloguemodel.h"

#include <QCheckBox>
#include <QCloseEvent>

#include <functional>
#include <sys/stat.h>

#include "support/fulldisk.h"

namespace kelvor {

using namespace Qt::StringLiterals;
namespace {

using test::SearchWindowTest;
using Content = std::optional<QByteArray>;

// The settings files of the library are written before each window starts.
class WindowSettingsTest : public SearchWindowTest {
protected:
    void SetUp() override { connection.open(DatabaseRole::Content); }
    // The window is reset before the files are removed, so the files go only once the window is
    // gone; only these three files are cleaned here.
    void TearDown() override
    {
        window.reset();
        put(library->layout().optionFile(), std::nullopt);
        put(library->layout().loginsysFile(), std::nullopt);
        put(library->layout().coolsysFile(), std::nullopt);
    }

    // Removing first means a stale file, link or pipe never survives. Nullopt leaves the path
    // absent, while an empty QByteArray writes an empty file, so "missing" and "empty" are
    // separate cases. A failed open throws, so a fixture fault is not mistaken for a window
    // result.
    static void put(const QString& path, const Content& content)
    {
        QFile::remove(path);
        if (!content) return;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write settings file");
        file.write(*content);
    }

    // Nullopt stands for a file that cannot be opened, so a missing file never compares equal to
    // an empty one.
    static Content read(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        return file.readAll();
    }

    QCheckBox* showNotesOption() const { return child<QCheckBox>(QStringLiteral("option7")); }
    QString treeRoot() const
    {
        // An empty model gives an empty string, so a tree with no nodes compares equal to "".
        return window->catalogueModel().nodeCount() ? window->catalogueModel().node(0).text : QString();
    }
};

// The rows show that the start-up entry counts whenever the option file holds a number, even "0"
// or "5", and that only "1" ticks the box. A missing, empty or blank option file leaves the box
// unticked and the default tree, whatever the entry says.
TEST_F(WindowSettingsTest, OptionFileAndStartupEntryChooseTheStartingState)
{
    struct Case {
        Content option, loginsys;
        bool ticked;
        QString tree;
    };
    const std::vector<Case> cases = {
        {"1\r\n", "1\r\n", true, u"入门训练"_s},
        {"0\r\n", "1\r\n", false, u"入门训练"_s},
        {"1\r\n", "9\r\n", true, u"从零开始"_s},
        {"1\r\n", "abc\r\n", true, u"从零开始"_s},
        {"1\r\n", std::nullopt, true, u"从零开始"_s},
        {"5\r\n", "1\r\n", false, u"入门训练"_s},         // another number leaves the box as it is
        {std::nullopt, "1\r\n", false, u"从零开始"_s},  // no option file: the start-up entry is not read
        {"", "1\r\n", false, u"从零开始"_s},            // an empty or blank option file counts as unreadable
        {"  \r\n", "1\r\n", false, u"从零开始"_s},
    };
    for (const Case& k : cases) {
        put(library->layout().optionFile(), k.option);
        put(library->layout().loginsysFile(), k.loginsys);
        makeWindow();
        // A missing file is labelled "none", and an empty file gives an empty part, so each
        // failing row can be told apart.
        const std::string label = k.option.value_or("none").toStdString() + " / " + k.loginsys.value_or("none").toStdString();
        EXPECT_EQ(showNotesOption()->isChecked(), k.ticked) << label;
        EXPECT_EQ(treeRoot(), k.tree) << label;
        // Once shown, the window works on the technology centre whatever the start chose,
        // and the title still names the tree on show.
        window->show();
        EXPECT_EQ(window->session().currentTable(), tableExpression(*centreByTable(u"jszx"), library->layout())) << label;
        EXPECT_EQ(title(), k.tree) << label;
        // None of the cases, including the unreadable files, may raise a message to the user.
        EXPECT_TRUE(prompter.messages.isEmpty()) << label;
    }
}

// The option file is rewritten on each click, without waiting for close: the reads below happen
// while the window is still open. Building a second window reads the value back, which proves the
// round trip in both directions.
TEST_F(WindowSettingsTest, TheNotesOptionIsKeptAcrossRestarts)
{
    put(library->layout().optionFile(), "0\r\n");
    makeWindow();
    auto* option = showNotesOption();
    ASSERT_TRUE(option);
    EXPECT_EQ(option->text(), u"查询时是否显示心得查看按钮"_s);
    // The checkbox lives on the notes panel, which stays hidden when the option file holds "0".
    EXPECT_EQ(option->parentWidget(), window->notesPanel());
    EXPECT_TRUE(window->notesPanel()->isHidden());

    option->click();
    EXPECT_EQ(read(library->layout().optionFile()), "1\r\n");
    makeWindow();
    EXPECT_TRUE(showNotesOption()->isChecked());
    showNotesOption()->click();
    EXPECT_EQ(read(library->layout().optionFile()), "0\r\n");
}

// On close, the file is replaced as a whole: the old entry is gone, and the content is one leading
// CRLF followed by each list entry and its own CRLF. With no entries, that leaves just "\r\n".
TEST_F(WindowSettingsTest, ClosingReplacesCoolsysWithTheSearchBoxList)
{
    put(library->layout().coolsysFile(), "\r\nold entry\r\n");
    makeWindow();
    window->show();
    searchBox()->setEditText(QStringLiteral("typed text"));  // the edit text is not part of the list
    EXPECT_TRUE(window->close());
    EXPECT_EQ(read(library->layout().coolsysFile()), "\r\n");

    // Were the list to hold entries, each would follow a line end.
    makeWindow();
    window->show();
    searchBox()->addItems({u"abc"_s, u"def"_s});
    EXPECT_TRUE(window->close());
    EXPECT_EQ(read(library->layout().coolsysFile()), "\r\nabc\r\ndef\r\n");
    // Exactly one coolsys file remains, so no temporary or backup copy is left in the library
    // folder.
    EXPECT_EQ(QDir(library->layout().libraryFolder()).entryList({u"coolsys*"_s}, QDir::Files), QStringList{u"coolsys.ini"_s});
}

// Entry 3 names a page in the title but builds no tree; both stay the same after show.
TEST_F(WindowSettingsTest, StartupItemsBeyondTheTwoCoursesShowTheirPageWithAnEmptyTree)
{
    put(library->layout().optionFile(), "1\r\n");
    put(library->layout().loginsysFile(), "3\r\n");
    makeWindow();
    EXPECT_EQ(title(), u"提高训练"_s);
    EXPECT_EQ(treeRoot(), u""_s);
    window->show();
    EXPECT_EQ(title(), u"提高训练"_s);
    EXPECT_EQ(treeRoot(), u""_s);
}

// Both files are turned into symlinks to a file outside the library. After a click writes the
// option and close writes the list, the outside bytes must be unchanged and both paths must still
// be links, not regular files put in their place.
TEST_F(WindowSettingsTest, SettingsFilesThatLinkOutOfTheLibraryAreNeverWrittenThrough)
{
    QTemporaryDir outside;
    const QString precious = outside.filePath(u"precious.txt"_s);
    put(precious, "outside data");
    for (const QString& path : {library->layout().coolsysFile(), library->layout().optionFile()}) {
        QFile::remove(path);
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(QFile::link(precious, path));
    }
    makeWindow();
    window->show();
    searchBox()->addItems({u"abc"_s});
    showNotesOption()->click();
    EXPECT_TRUE(window->close());
    EXPECT_EQ(read(precious), "outside data");
    EXPECT_TRUE(QFileInfo(library->layout().coolsysFile()).isSymLink());
    EXPECT_TRUE(QFileInfo(library->layout().optionFile()).isSymLink());
}

// Opening a FIFO for reading blocks until a writer appears, and /dev/zero never ends. The window
// must still start on defaults (unticked, default tree) for each of the three files.
TEST_F(WindowSettingsTest, SettingsFilesThatAreNoFilesCountAsDamagedAndTheWindowStarts)
{
    const std::vector<std::pair<const char*, std::function<void(const QString&)>>> kinds = {
        {"pipe", [](const QString& p) { mkfifo(QFile::encodeName(p).constData(), 0600); }},
        {"link to an endless device", [](const QString& p) { QFile::link(u"/dev/zero"_s, p); }},
    };
    for (const auto& [kind, lay] : kinds) {
        for (const QString& path : {library->layout().optionFile(), library->layout().loginsysFile(), viewSettingsPath()}) {
            QFile::remove(path);
            QDir().mkpath(QFileInfo(path).path());
            lay(path);
        }
        makeWindow();
        window->show();
        EXPECT_FALSE(showNotesOption()->isChecked()) << kind;
        EXPECT_EQ(treeRoot(), u"从零开始"_s) << kind;
        // TearDown removes only the three library files, so the view settings file is removed here
        // before the next kind and the next test.
        window.reset();
        QFile::remove(viewSettingsPath());
    }
}

using test::FullDisk;

// The old contents of the three files are laid first. Every write attempt (the click, the three
// named controls, the close) happens while FullDisk is in scope.
TEST_F(WindowSettingsTest, AWriteThatFailsKeepsTheOldSettingsFiles)
{
    put(library->layout().optionFile(), "0\r\n");
    put(library->layout().coolsysFile(), "\r\nold entry\r\n");
    QFile::remove(viewSettingsPath());
    put(viewSettingsPath(), "1\r\n0\r\n0\r\n");
    makeWindow();
    window->show();
    searchBox()->addItems({u"abc"_s, u"def"_s});
    {
        const FullDisk full;
        showNotesOption()->click();
        click(u"Command11"_s);
        click(u"Option2"_s);
        click(u"Command19"_s);
        window->close();
    }
    EXPECT_EQ(read(library->layout().optionFile()), "0\r\n");
    EXPECT_EQ(read(library->layout().coolsysFile()), "\r\nold entry\r\n");
    EXPECT_EQ(read(viewSettingsPath()), "1\r\n0\r\n0\r\n");
    // Hidden files count too, so a temporary file beside the option file would make the count
    // exceed one.
    EXPECT_TRUE(QDir(QFileInfo(library->layout().optionFile()).path()).entryList(QDir::Files | QDir::Hidden).size() == 1)
        << "no half-written file is left beside it";
}

}  // namespace
}  // namespace kelvor
