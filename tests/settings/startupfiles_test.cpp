/*
 * Tests the start-up settings readers and writers against files put into a temporary folder. The
 * option file's leading number decides a tick state. The loginsys file gives an optional start-up
 * item. readInitialSettings finds both files through a LibraryLayout and combines them.
 * writeCoolsys turns a list of texts into exact bytes. The write tests check those bytes and that
 * no other file stays in the folder.
 */
#include "settings/coolsys.h"
#include "settings/initialsettings.h"
#include "settings/optionfile.h"

#include "settingsfiles.h"

#include "library/layout.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace kelvor;

namespace {

using Bytes = std::optional<QByteArray>;
// Short alias for the value expected when the option file is missing, empty or only a bare CR LF,
// as the last three rows below show.
constexpr auto Unreadable = OptionFileValue::Unreadable;

TEST(OptionFileTest, FirstValueTicksClearsOrLeavesTheBox)
{
    struct Case {
        Bytes content;
        OptionFileValue value;
    };
    // Only the leading number counts. 1 ticks and 0 clears, even with spaces, a comma or further
    // lines around them. Any other number or plain text gives Unchanged, not Unreadable.
    const std::vector<Case> cases = {
        {"1\r\n", OptionFileValue::Ticked},
        {"0\r\n", OptionFileValue::Clear},
        {" 1 ", OptionFileValue::Ticked},
        {"1,0\r\n", OptionFileValue::Ticked},
        {"0\r\n1\r\n", OptionFileValue::Clear},
        {"7\r\n", OptionFileValue::Unchanged},
        {"-1\r\n", OptionFileValue::Unchanged},
        {"abc\r\n", OptionFileValue::Unchanged},
        {"", Unreadable},
        {"\r\n", Unreadable},
        {std::nullopt, Unreadable},
    };
    test::SettingsFolder folder;
    // Each put removes the previous case's file first, or leaves none for nullopt, so one folder
    // serves every row.
    for (const Case& k : cases)
        EXPECT_EQ(readOptionFile(folder.put(u"option.htm"_s, k.content)), k.value)
            << (k.content ? k.content->toStdString() : "no file");
}

TEST(OptionFileTest, ClickWritesTheNumberAndCrLf)
{
    test::SettingsFolder folder;
    const QString path = folder.put(u"option.htm"_s, QByteArray("0\r\n"));
    // The file becomes the digit followed by CR LF, and reading it back gives the matching value,
    // so writer and reader agree on the format.
    EXPECT_TRUE(writeOptionFile(path, true, folder.root()));
    EXPECT_EQ(folder.contentOf(u"option.htm"_s), "1\r\n");
    EXPECT_EQ(readOptionFile(path), OptionFileValue::Ticked);
    EXPECT_TRUE(writeOptionFile(path, false, folder.root()));
    EXPECT_EQ(folder.contentOf(u"option.htm"_s), "0\r\n");
}

TEST(InitialSettingsTest, OptionFileThenStartupEntry)
{
    struct Case {
        Bytes option, loginsys;
        OptionFileValue note;
        std::optional<int> item;
    };
    // The start-up item is read whether the option is Ticked, Clear or Unchanged; only an
    // Unreadable option file leaves it unset. Of its own values, 1, 2, 3 and 7 are accepted, while
    // 0, 9, text and a missing file give nullopt. Only the first line counts, so "2\r\n5\r\n"
    // gives 2.
    const std::vector<Case> cases = {
        {"1\r\n", "1\r\n", OptionFileValue::Ticked, 1},
        {"0\r\n", "7\r\n", OptionFileValue::Clear, 7},
        {"5\r\n", "3", OptionFileValue::Unchanged, 3},
        {"1\r\n", "2\r\n5\r\n", OptionFileValue::Ticked, 2},
        {"1\r\n", "9\r\n", OptionFileValue::Ticked, std::nullopt},
        {"1\r\n", "0\r\n", OptionFileValue::Ticked, std::nullopt},
        {"1\r\n", "abc\r\n", OptionFileValue::Ticked, std::nullopt},
        {"1\r\n", std::nullopt, OptionFileValue::Ticked, std::nullopt},
        {std::nullopt, "1\r\n", Unreadable, std::nullopt},  // a missing option file skips the start-up entry
        {"", "1\r\n", Unreadable, std::nullopt},
    };
    test::SettingsFolder folder;
    const LibraryLayout layout(folder.path(u"root"_s));
    // put() throws when it cannot open its file and makes no folders, so the folder of the
    // layout's option file is created before the loop.
    QDir().mkpath(QFileInfo(layout.optionFile()).path());
    for (const Case& k : cases) {
        // put() takes a name relative to the temporary folder, so each layout path is turned back
        // into such a name.
        folder.put(QDir(folder.path(u""_s)).relativeFilePath(layout.optionFile()), k.option);
        folder.put(QDir(folder.path(u""_s)).relativeFilePath(layout.loginsysFile()), k.loginsys);
        const InitialSettings s = readInitialSettings(layout);
        EXPECT_EQ(s.noteOption, k.note);
        EXPECT_EQ(s.startupItem, k.item);
    }
}

TEST(InitialSettingsTest, StartupEntryInTheLibraryCodePage)
{
    test::SettingsFolder folder;
    // A line that does not start with a digit gives no item. A 4 followed by a comma and other
    // bytes still gives 4.
    EXPECT_EQ(readStartupItem(folder.put(u"loginsys.ini"_s, QByteArray("\xd6\xd0\r\n"))), std::nullopt);  // 中
    EXPECT_EQ(readStartupItem(folder.put(u"loginsys.ini"_s, QByteArray("4,\xd6\xd0\r\n"))), 4);
}

TEST(CoolsysTest, NonEmptyTextsEachAfterCrLfAndAFinalCrLf)
{
    struct Case {
        QStringList texts;
        QByteArray content;
    };
    // Empty texts are dropped, so {"", "abc", ""} writes "\r\nabc\r\n", and an empty list still
    // writes the leading CR LF. The old "\r\nold\r\n" content is always replaced whole.
    const std::vector<Case> cases = {
        {{}, "\r\n"},
        {{u"abc"_s, u"def"_s}, "\r\nabc\r\ndef\r\n"},
        {{u""_s, u"abc"_s, u""_s}, "\r\nabc\r\n"},
        {{u"中文"_s}, "\r\n\xd6\xd0\xce\xc4\r\n"},  // the library's code page
    };
    test::SettingsFolder folder;
    for (const Case& k : cases) {
        EXPECT_TRUE(writeCoolsys(folder.put(u"coolsys.ini"_s, QByteArray("\r\nold\r\n")), k.texts, folder.root()));
        EXPECT_EQ(folder.contentOf(u"coolsys.ini"_s), k.content);
    }
    // After four replacing writes only coolsys.ini is there, so no temporary file stayed behind.
    EXPECT_EQ(folder.entries(), QStringList{u"coolsys.ini"_s});
}

TEST(SettingsWriteTest, MissingFolderFailsWithoutCreatingIt)
{
    test::SettingsFolder folder;
    // Both writers return false when the parent folder is missing, and the folder stays empty, so
    // neither creates folders. This differs from ZoomSettingsFile, which does create them.
    EXPECT_FALSE(writeOptionFile(folder.path(u"no/such/option.htm"_s), true, folder.root()));
    EXPECT_FALSE(writeCoolsys(folder.path(u"no/coolsys.ini"_s), {u"abc"_s}, folder.root()));
    EXPECT_TRUE(folder.entries().isEmpty());
}

}  // namespace
