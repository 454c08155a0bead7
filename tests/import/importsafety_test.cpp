// An import beside everything else that touches a library: a failure or a
// kill at any step, a second import, notes saved in the window meanwhile,
// and folders a killed import or a hostile library left behind.

#include "importfixture.h"

#include "import/importlock.h"
#include "import/importsteps.h"
#include "import/libraryimport.h"
#include "library/database.h"
#include "library/sharedconnection.h"
#include "personal/learningnotes.h"
#include "support/scriptedprompter.h"
#include "support/testlibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

// Readable failures: gtest would print a QString as its UTF-16 units.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace kelvor::importing {
namespace {

using test::FixtureHtmlFolder;
using test::TestLibrary;

// Title every import here uses unless run() is given another, and the one the kill helper receives
// as its third argument.
const QString kTitle = QStringLiteral("Fixture");

// The files that differ between two states of a folder, by name: a short
// message where the whole states would fill the screen.
QStringList changed(const std::map<QString, QByteArray>& before, const std::map<QString, QByteArray>& after)
{
    // Compares two snapshots by path: paths missing from `after` are listed as gone, paths whose
    // bytes differ as changed. An empty result means the snapshots are equal, which the tests
    // check by joining it to an empty string.
    QStringList out;
    for (const auto& [path, bytes] : before) {
        const auto it = after.find(path);
        if (it == after.end()) out << QStringLiteral("gone: ") + path;
        else if (it->second != bytes) out << QStringLiteral("changed: ") + path;
    }
    // A second pass over `after` is needed to catch files only the later state has.
    for (const auto& [path, bytes] : after)
        if (!before.count(path)) out << QStringLiteral("new: ") + path;
    return out;
}

// Step number at which failAtStep throws; -1 matches no step, so the hook does nothing until a
// test sets it, and TearDown puts it back.
int g_failAt = -1;
void failAtStep(ImportStep step)
{
    // Throwing ImportError here makes the import fail at exactly this step, the same way an error
    // raised at that point would.
    if (int(step) == g_failAt) throw ImportError(QStringLiteral("injected failure"));
}

// Action to run from inside the import when it reports PagesWritten, so a test can act while the
// import is in flight.
std::function<void()> g_onPagesWritten;
void callOnPagesWritten(ImportStep step)
{
    // Every other step passes through, and an empty function is skipped.
    if (step == ImportStep::PagesWritten && g_onPagesWritten) g_onPagesWritten();
}

class ImportSafetyTest : public ::testing::Test {
protected:
    // Gives the library a folder and a document of its own, in both the content database and the
    // centre copy, so the tests can check that an import leaves them alone.
    void SetUp() override
    {
        const auto existing = test::existingFolderAndDocument();
        library.addRecords(QStringLiteral("jszx"), existing);
        library.addCentreCopy(QStringLiteral("jszx"), existing);
    }
    void TearDown() override
    {
        // The step hook and the globals are process-wide, so they are cleared after each test;
        // otherwise one test's injected failure would fire in the next.
        setImportStepHook(nullptr);
        g_failAt = -1;
        g_onPagesWritten = nullptr;
    }

    // Imports the fixture folder into this library under `title`, with the third field left empty;
    // it returns the summary or throws ImportError.
    ImportSummary run(const QString& title = kTitle)
    {
        return importDocumentation({library.dataRoot(), source.path(), {}, title});
    }

    // Byte-for-byte snapshot of every file under the data root, for comparison with changed().
    std::map<QString, QByteArray> state() const { return test::filesUnder(library.dataRoot()); }

    // Staging entries left in the library folder; hidden and system entries are included so that a
    // leftover link or special file also counts.
    QStringList stagingLeft() const
    {
        return QDir(library.layout().libraryFolder())
            .entryList({QStringLiteral(".kelvor-import-*")}, QDir::AllEntries | QDir::Hidden | QDir::System);
    }

    // Counts rows whose xxbh starts with the 8-character code, which are the rows an import under
    // that code wrote. `role` picks the content database or the centre copy.
    int rowsOf(const QString& code, DatabaseRole role = DatabaseRole::Content) const
    {
        return library.open(role)
            ->scalar(QStringLiteral("select count(*) from jszx where substr(xxbh, 1, 8) = ?"), {code})
            .toInt();
    }

    // Takes the first non-null link among rows that sort strictly between the code and the code
    // followed by ':'. Because ':' comes right after the digits, code 10121012 takes in
    // 101210120001 but not 10121013.
    QString linkOf(const QString& code) const
    {
        return library.open(DatabaseRole::Content)
            ->scalar(QStringLiteral("select link from jszx where xxbh > ? and xxbh < ? and link is not null limit 1"),
                     {code, code + QLatin1Char(':')})
            .toString();
    }

    // Reads the bz column of exactly one record, the column where learning notes are stored.
    QString noteOf(const QString& code) const
    {
        return library.open(DatabaseRole::Content)
            ->scalar(QStringLiteral("select bz from jszx where xxbh = ?"), {code})
            .toString();
    }

    TestLibrary library;
    FixtureHtmlFolder source;
};

// A failure at any step before the commit leaves every database and file as
// it was, whether the import is new or replaces an earlier one.
TEST_F(ImportSafetyTest, AFailureAtAnyStepBeforeTheCommitLeavesTheLibraryAsItWas)
{
    // The first pass runs into a library with no earlier import; the second runs after a
    // successful import, which each failing import would replace.
    for (const bool replacing : {false, true}) {
        // The hook is off at this point, so this earlier import succeeds.
        if (replacing) run();
        // Without this page the later imports differ from the earlier one, so a replacement that
        // leaked into the library would show up as a change.
        source.remove(QStringLiteral("broken.html"));  // the replacing import differs
        const auto before = state();
        setImportStepHook(&failAtStep);
        // Only the steps before Committed are tried: a failure at or after the commit is not
        // expected to leave the library untouched.
        for (int step = 0; step < int(ImportStep::Committed); ++step) {
            g_failAt = step;
            EXPECT_THROW(run(), ImportError) << "step " << step;
            EXPECT_EQ(changed(before, state()).join(QLatin1Char(' ')).toStdString(), "") << "step " << step << (replacing ? ", replacing" : "");
            EXPECT_TRUE(stagingLeft().isEmpty()) << "step " << step;
        }
        setImportStepHook(nullptr);
    }
}

// The import killed at every step, then what the next import does first:
// before the commit the library is as it was, after it the new import stands
// alone; nothing of the staging is left either way.
TEST_F(ImportSafetyTest, AKillAtAnyStepIsPutRightBeforeTheNextImport)
{
    for (const bool replacing : {false, true}) {
        // Every step is tried, including those after the commit. Each case gets a fresh library
        // and folder, so one kill's leftovers cannot leak into the next case.
        for (int step = 0; step < kImportStepCount; ++step) {
            TestLibrary fresh;
            CentreRecord own;
            // With this record in place, the import below is expected to take code 10121012, as
            // checked after the commit.
            own.xxbh = QStringLiteral("10121011");
            own.name = QStringLiteral("已有栏目");
            fresh.addRecords(QStringLiteral("jszx"), {own});
            fresh.addCentreCopy(QStringLiteral("jszx"), {own});
            FixtureHtmlFolder docs;
            QString firstLink;
            if (replacing) {
                // The summary's folder carries the "kelvor/" prefix, which is why the comparison
                // at the end adds it to the link.
                firstLink = importDocumentation({fresh.dataRoot(), docs.path(), {}, kTitle}).documentFolder;
                docs.remove(QStringLiteral("broken.html"));
            }
            const auto before = test::filesUnder(fresh.dataRoot());
            // The import runs in a separate helper process that calls _exit(75) at the chosen
            // step. No destructor, rollback or cleanup runs in the killed process, and this test
            // process stays intact.
            QProcess killed;
            killed.start(QStringLiteral(KELVOR_IMPORT_KILL_HELPER),
                         {fresh.dataRoot(), docs.path(), kTitle, QString::number(step)});
            // One minute at most; the ASSERT ends this test if the helper hangs.
            ASSERT_TRUE(killed.waitForFinished(60000));
            // Exit code 75 proves the step was reached. Exit 0 means the helper finished without
            // meeting the step, and exit 1 means the import threw; stderr is shown to tell which.
            ASSERT_EQ(killed.exitCode(), 75) << "step " << step << ": " << killed.readAllStandardError().toStdString();

            // Runs directly the recovery that the next import performs first, so its result can be
            // checked on its own.
            clearInterruptedImports(fresh.dataRoot());
            const QString where = QStringLiteral("step %1%2").arg(step).arg(replacing ? QStringLiteral(", replacing") : QString());
            const QDir libraryFolder(fresh.layout().libraryFolder());
            EXPECT_TRUE(libraryFolder.entryList({QStringLiteral(".kelvor-import-*")},
                                                QDir::AllEntries | QDir::Hidden | QDir::System)
                            .isEmpty())
                << where.toStdString();
            const QStringList folders = libraryFolder.entryList({QStringLiteral("imp*")}, QDir::Dirs);
            // Before the commit, recovery must bring back the exact bytes the library had.
            if (step < int(ImportStep::Committed)) {
                EXPECT_EQ(changed(before, test::filesUnder(fresh.dataRoot())).join(QLatin1Char(' ')).toStdString(), "") << where.toStdString();
                continue;
            }
            // The new rows and exactly one folder, the one they name.
            const QString code = QStringLiteral("10121012");
            auto db = fresh.open(DatabaseRole::Content);
            const int rows = db->scalar(QStringLiteral("select count(*) from jszx where substr(xxbh, 1, 8) = ?"), {code})
                                 .toInt();
            // Ten rows for a new import and nine when replacing, where the killed import ran after
            // broken.html was removed.
            EXPECT_EQ(rows, replacing ? 9 : 10) << where.toStdString();
            const QString link =
                db->scalar(QStringLiteral("select link from jszx where xxbh > ? and link is not null limit 1"), {code})
                    .toString();
            // Exactly one imp folder may remain, and its name must equal the link the rows store,
            // so the folder of the earlier import has to be gone.
            EXPECT_EQ(folders.join(QLatin1Char(' ')).toStdString(), link.toStdString()) << where.toStdString();
            EXPECT_EQ(fresh.open(DatabaseRole::Centre981)
                          ->scalar(QStringLiteral("select count(*) from jszx where substr(xxbh, 1, 8) = ?"), {code})
                          .toInt(),
                      rows)
                << where.toStdString();
            if (replacing) {
                // The committed import must point at a different folder than the one the first
                // import made.
                EXPECT_NE(QStringLiteral("kelvor/") + link, firstLink) << where.toStdString();
            }
        }
    }
}

TEST_F(ImportSafetyTest, ReplacingSwitchesToANewFolderAndRemovesTheOldOne)
{
    // Each replacing import switches between imp10121012 and imp10121012-2, so the new pages never
    // overwrite the folder the current rows point to.
    const ImportSummary first = run();
    EXPECT_EQ(first.documentFolder, QStringLiteral("kelvor/imp10121012"));
    const ImportSummary second = run();
    EXPECT_EQ(second.documentFolder, QStringLiteral("kelvor/imp10121012-2"));
    const ImportSummary third = run();
    EXPECT_EQ(third.documentFolder, QStringLiteral("kelvor/imp10121012"));
    // The rows store the bare folder name, without the "kelvor/" prefix that the summary carries.
    EXPECT_EQ(linkOf(third.code), QStringLiteral("imp10121012"));
    EXPECT_FALSE(QFileInfo::exists(library.dataRoot() + QStringLiteral("/kelvor/imp10121012-2")));
    // The content database and the centre copy must hold the same number of rows for the code.
    EXPECT_EQ(rowsOf(third.code), rowsOf(third.code, DatabaseRole::Centre981));
}

TEST_F(ImportSafetyTest, ASecondImportIsRefusedWhileOneHoldsTheLibrary)
{
    const auto before = state();
    {
        // Holding the lock for this scope stands in for an import that is already running.
        const ImportLock running(library.layout().libraryFolder());
        EXPECT_TRUE(ImportLock::isHeld(library.layout().libraryFolder()));
        try {
            run();
            ADD_FAILURE() << "a second import ran";
        } catch (const ImportError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("another import"))) << e.what();
        }
        // The refused import must not have touched any file.
        EXPECT_EQ(changed(before, state()).join(QLatin1Char(' ')).toStdString(), "");
    }
    // The lock is released when its guard leaves scope, after which an import runs normally.
    EXPECT_FALSE(ImportLock::isHeld(library.layout().libraryFolder()));
    EXPECT_NO_THROW(run());
}

// The window's connection stays open across the import and keeps saving
// notes into the same files: before the import's transaction, during it
// (from another thread, waiting it out), and after it.
TEST_F(ImportSafetyTest, NotesSavedBesideAnImportAreKept)
{
    // The window's connection is opened before the import starts and stays open through all three
    // saves.
    SharedConnection window(library.layout());
    test::ScriptedPrompter prompter;
    LearningNotes notes(window, prompter);
    const QString record = QStringLiteral("101210110001");
    const QString key = QLatin1Char('k') + record;
    ASSERT_TRUE(notes.save(QStringLiteral("导入之前写下的心得文字"), key, QStringLiteral("已有文档")));

    // `importing` stops the writer thread. `written` counts updates that succeeded and `failed`
    // counts DatabaseErrors; all three are atomic because both threads use them.
    std::atomic_bool importing{true};
    std::atomic_int written{0};
    std::atomic_int failed{0};
    std::thread other([&] {
        auto db = library.open(DatabaseRole::Content);
        while (importing) {
            try {
                // Each update stores written + 1, so the final jbnr must equal the number of
                // successful updates; an update lost to the import's commit would show up as a
                // mismatch.
                db->execute(QStringLiteral("update jszx set jbnr = ? where xxbh = ?"), {written + 1, QStringLiteral("10121011")});
                ++written;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));  // a user saves now and then
            } catch (const DatabaseError&) {
                ++failed;
            }
        }
    });
    // Runs on the import's own call path once pages are written, so this note is saved while the
    // import is still open.
    g_onPagesWritten = [&] { notes.save(QStringLiteral("导入之中写下的心得文字"), key, QStringLiteral("已有文档")); };
    setImportStepHook(&callOnPagesWritten);
    std::optional<ImportSummary> summary;
    try {
        summary = run();
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
    // The writer thread is stopped and joined before the ASSERT below can return, so it never
    // outlives the locals it captures.
    importing = false;
    other.join();
    ASSERT_TRUE(summary);

    ASSERT_TRUE(notes.save(QStringLiteral("导入之后写下的心得文字"), key, QStringLiteral("已有文档")));
    // Three saved messages (before, during and after the import) mean none of the saves was
    // refused or prompted for anything else.
    EXPECT_EQ(prompter.messages,
              QStringList(3, LearningNotes::savedMessage()));
    EXPECT_TRUE(noteOf(record).contains(QStringLiteral("导入之后")));
    EXPECT_EQ(failed, 0);
    EXPECT_GT(written, 0);
    // The final jbnr must equal the number of updates that succeeded.
    EXPECT_EQ(library.open(DatabaseRole::Content)
                  ->scalar(QStringLiteral("select jbnr from jszx where xxbh = '10121011'"))
                  .toInt(),
              written.load());
    // The import still wrote all ten of its rows despite the writes alongside it.
    EXPECT_EQ(rowsOf(summary->code), 10);
}

TEST_F(ImportSafetyTest, LeftoversAndLinksInTheLibraryFolderAreNeverFollowed)
{
    // A file outside the library that any write through a link would change or delete.
    QTemporaryDir outside;
    QFile victim(outside.filePath(QStringLiteral("keep.txt")));
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write("outside");
    victim.close();
    const QString folder = library.layout().libraryFolder();
    // A killed import's staging folder, a link in its place, and the folder
    // name the import would take, linked out of the library.
    QDir().mkpath(folder + QStringLiteral("/.kelvor-import-Ab12Cd/documents"));
    // An empty page inside a leftover staging folder, standing in for what a killed import leaves
    // behind.
    QFile(folder + QStringLiteral("/.kelvor-import-Ab12Cd/documents/1.htm")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(outside.path(), folder + QStringLiteral("/.kelvor-import-Zz99Zz")));
    // A link out of the library that occupies the folder name the import would otherwise take.
    ASSERT_TRUE(QFile::link(outside.path(), folder + QStringLiteral("/imp10121012")));

    const ImportSummary s = run();
    EXPECT_TRUE(stagingLeft().isEmpty());
    // The import moves on to the next code rather than using the taken name or following the link.
    EXPECT_EQ(s.code, QStringLiteral("10121013"));
    EXPECT_FALSE(QFileInfo(library.dataRoot() + QLatin1Char('/') + s.documentFolder).isSymLink());
    // Nothing was created in, or removed from, the outside folder.
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{QStringLiteral("keep.txt")});

    // A database or its journal that is a link is not written through.
    const QString content = library.layout().databasePath(DatabaseRole::Content);
    // A link from the content database's journal path to a file outside that does not exist yet.
    ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("journal")), content + QStringLiteral("-journal")));
    const auto before = state();
    try {
        run(QStringLiteral("Other"));
        ADD_FAILURE() << "imported through a link";
    } catch (const ImportError& e) {
        // The import has to refuse with a message naming the link.
        EXPECT_TRUE(e.message().contains(QStringLiteral("is a link"))) << e.what();
    }
    EXPECT_EQ(changed(before, state()).join(QLatin1Char(' ')).toStdString(), "");
    // The link's target must never have been created, which shows nothing was written through the
    // link.
    EXPECT_FALSE(QFileInfo::exists(outside.filePath(QStringLiteral("journal"))));
}

}  // namespace
}  // namespace kelvor::importing
