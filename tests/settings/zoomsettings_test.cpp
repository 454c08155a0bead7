/*
 * Tests ZoomSettingsFile, which keeps one positive percentage in a small file. Reading takes the
 * whole number on the first line. Storing replaces the whole file, and creates missing folders.
 * The file's path is derived from the view settings file's path.
 */
#include "settings/zoomsettings.h"

#include "settingsfiles.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelvor;

namespace {

TEST(ZoomSettingsFileTest, ReadsAPositivePercentageAndNothingElse)
{
    test::SettingsFolder folder;
    // Accepted: surrounding spaces, a bare LF and later lines. Rejected with nullopt: a missing or
    // empty file, text, zero, negatives, decimals and 99999999999, which does not fit in an int.
    const std::vector<std::pair<std::optional<QByteArray>, std::optional<int>>> cases = {
        {"125\r\n", 125},  {"80", 80},           {" 300 \n", 300},     {"150\r\nmore\r\n", 150},
        {std::nullopt, std::nullopt}, {"", std::nullopt}, {"abc\r\n", std::nullopt}, {"0\r\n", std::nullopt},
        {"-50\r\n", std::nullopt},    {"1.5\r\n", std::nullopt}, {"99999999999\r\n", std::nullopt},
    };
    for (const auto& [content, expected] : cases) {
        const ZoomSettingsFile file(folder.put(u"documentzoom.ini"_s, content));
        EXPECT_EQ(file.readPercent(), expected) << (content ? content->constData() : "<no file>");
    }
}

TEST(ZoomSettingsFileTest, StoresTheWholeFileAndRefusesNonsense)
{
    test::SettingsFolder folder;
    const ZoomSettingsFile file(folder.put(u"documentzoom.ini"_s, "garbage that is replaced whole\r\nline 2\r\n"));
    ASSERT_TRUE(file.storePercent(175));
    EXPECT_EQ(folder.contentOf(u"documentzoom.ini"_s), QByteArray("175\r\n"));
    EXPECT_EQ(file.readPercent(), 175);
    // Zero and negatives return false and leave the stored 175 in place, as the content check
    // after them shows.
    EXPECT_FALSE(file.storePercent(0));
    EXPECT_FALSE(file.storePercent(-10));
    EXPECT_EQ(folder.contentOf(u"documentzoom.ini"_s), QByteArray("175\r\n"));
    EXPECT_EQ(folder.entries(), QStringList{u"documentzoom.ini"_s}) << "a temporary file was left behind";

    // The user's settings folder is made when it does not exist yet.
    const ZoomSettingsFile nested(folder.path(u"new/folder/documentzoom.ini"_s));
    EXPECT_TRUE(nested.storePercent(90));
    EXPECT_EQ(nested.readPercent(), 90);
}

TEST(ZoomSettingsFileTest, LiesBesideTheViewSettingsFile)
{
    // The zoom file keeps the view settings file's folder and takes the fixed name
    // documentzoom.ini.
    EXPECT_EQ(ZoomSettingsFile::besideViewSettings(u"/home/u/.config/kelvor/rcontrolmt.ini"_s),
              u"/home/u/.config/kelvor/documentzoom.ini"_s);
}

}  // namespace
