/*
 * Checks three settings writers while a FullDisk object is alive. Each writer must return false,
 * keep the old file's bytes unchanged and leave no extra file in the folder. Each case starts in a
 * fresh temporary folder holding only the old content. The writer gets the file path and, as its
 * second argument, the folder root; the view settings writer ignores that argument.
 */
#include "settings/coolsys.h"
#include "settings/optionfile.h"
#include "settings/viewsettings.h"

#include "settingsfiles.h"

#include <gtest/gtest.h>

#include <functional>
#include "support/fulldisk.h"

using namespace Qt::StringLiterals;

using namespace kelvor;

namespace {

using test::FullDisk;

TEST(FailedWriteTest, OldSettingsFileSurvivesAWriteThatFails)
{
    struct Case {
        QString name;
        QByteArray old;
        std::function<bool(const QString& path, const QString& within)> write;
    };
    const std::vector<Case> cases = {
        {u"option.htm"_s, "1\r\n", [](const QString& p, const QString& w) { return writeOptionFile(p, false, w); }},
        {u"coolsys.ini"_s, "\r\nkept\r\n", [](const QString& p, const QString& w) { return writeCoolsys(p, {u"a long new entry"_s}, w); }},
        {u"rcontrolmt.ini"_s, "1\r\n0\r\n0\r\n",
         [](const QString& p, const QString&) { return ViewSettingsFile(p).store(RecordPosition::Hidden); }},
    };
    for (const Case& k : cases) {
        test::SettingsFolder folder;
        const QString path = folder.put(k.name, k.old);
        bool written = true;
        {
            // The scope ends the FullDisk object before the checks below read the folder.
            FullDisk full;
            written = k.write(path, folder.root());
        }
        EXPECT_FALSE(written) << k.name.toStdString();
        EXPECT_EQ(folder.contentOf(k.name), k.old) << k.name.toStdString();
        // entries() also lists hidden files, so a leftover temporary copy of any name would make
        // this list longer than the one original name.
        EXPECT_EQ(folder.entries(), QStringList{k.name}) << "temporary file left behind";
    }
}

}  // namespace
