/*
 * Tests replaceFile, which writes a file below a library root. It must refuse links out of the
 * root, dangling links, folders on the path that are links, pipes, and paths that climb out with
 * "..", in each case leaving the outside file and the target's folder unchanged. When replacing a
 * hard-linked file it must give the target new contents without changing the other name. It must
 * also keep the file's permission bits and leave no temporary file beside it. The fixture supplies
 * a library folder and a folder outside it, and every case rebuilds the kelvor folder before
 * laying out its trap.
 */
#include "library/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace kelvor {
namespace {

// Returns a marker instead of empty bytes when the open fails, so an unreadable file never
// compares equal to the expected contents.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Creates the parent folders first; the ASSERT can only return from put, not from the calling
// test.
void put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A library folder and a folder outside it that a hostile library points at.
class ReplaceFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString library() const { return dir.filePath(u"library"_s); }
    QString outside() const { return dir.filePath(u"outside"_s); }
    // The numbered subfolder is where the pipe case puts its target, and precious.txt is what a
    // write through a link would overwrite.
    void SetUp() override
    {
        QDir().mkpath(library() + u"/kelvor/5617890123"_s);
        put(outside() + u"/precious.txt"_s, "outside data");
    }
    // Hidden and system entries are included, so a temporary or special file left beside the
    // target still shows up.
    QStringList libraryEntries(const QString& folder) const
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
};

TEST_F(ReplaceFileTest, NeverWritesThroughALinkOrIntoASpecialFile)
{
    struct Case {
        const char* name;
        QString target;                          // inside the library
        std::function<void(const QString&)> lay;  // how the hostile library is laid out
    };
    const QString precious = outside() + u"/precious.txt"_s;
    const std::vector<Case> cases = {
        {"file is a link out", library() + u"/kelvor/coolsys.ini"_s,
         [&](const QString& t) { QFile::link(precious, t); }},
        {"file is a dangling link", library() + u"/kelvor/coolsys.ini"_s,
         [&](const QString& t) { QFile::link(outside() + u"/new.txt"_s, t); }},
        {"folder on the way is a link out", library() + u"/kelvor/linked/100378901021.htm"_s,
         [&](const QString&) { QFile::link(outside(), library() + u"/kelvor/linked"_s); }},
        {"file is a pipe", library() + u"/kelvor/5617890123/890187871251.ini"_s,
         [&](const QString& t) { mkfifo(QFile::encodeName(t).constData(), 0600); }},
        {"path climbs out", library() + u"/kelvor/../../outside/precious.txt"_s, [&](const QString&) {}},
    };
    for (const Case& k : cases) {
        // Rebuilding kelvor for each case stops the previous case's link or pipe from affecting
        // the next one.
        QDir(library() + u"/kelvor"_s).removeRecursively();
        QDir().mkpath(library() + u"/kelvor/5617890123"_s);
        k.lay(k.target);
        // For the climbing path this is the outside folder, so the check below also covers it.
        const QStringList before = libraryEntries(QFileInfo(k.target).path());

        EXPECT_FALSE(replaceFile(k.target, "written by the library", library())) << k.name;
        EXPECT_EQ(contentOf(precious), "outside data") << k.name;
        EXPECT_EQ(libraryEntries(outside()), QStringList{u"precious.txt"_s}) << k.name;
        // Compares the folder with its earlier listing, so no temporary file may have been created
        // and left behind.
        EXPECT_EQ(libraryEntries(QFileInfo(k.target).path()), before) << k.name << ": nothing left beside it";
    }
}

TEST_F(ReplaceFileTest, AHardLinkedFileIsReplacedWithoutTouchingTheOtherName)
{
    const QString target = library() + u"/kelvor/coolsys.ini"_s;
    // A hard link gives the same file a second name, one inside the library and one outside it.
    ASSERT_EQ(::link(QFile::encodeName(outside() + u"/precious.txt"_s).constData(), QFile::encodeName(target).constData()), 0);
    EXPECT_TRUE(replaceFile(target, "new settings", library()));
    EXPECT_EQ(contentOf(target), "new settings");
    // The outside name keeps its old bytes, so the target received a new file instead of having
    // the shared one rewritten.
    EXPECT_EQ(contentOf(outside() + u"/precious.txt"_s), "outside data");
}

TEST_F(ReplaceFileTest, AReplacedFileKeepsItsPermissionsAndLeavesNoTemporaryFile)
{
    const QString target = library() + u"/kelvor/5617890123/890187871251.ini"_s;
    put(target, "old");
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_TRUE(replaceFile(target, "new", library()));
    EXPECT_EQ(contentOf(target), "new");
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &status), 0);
    // Only the owner's read and write bits, as set above, survive the replacement.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(libraryEntries(QFileInfo(target).path()), QStringList{u"890187871251.ini"_s});

    // The one-argument form guards the file itself.
    const QString linked = library() + u"/kelvor/link.ini"_s;
    QFile::link(outside() + u"/precious.txt"_s, linked);
    // The form without a library root still refuses a file that is itself a link.
    EXPECT_FALSE(replaceFile(linked, "x"));
    EXPECT_EQ(contentOf(outside() + u"/precious.txt"_s), "outside data");
}

}  // namespace
}  // namespace kelvor
