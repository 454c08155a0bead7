#include "stagedlibrary.h"

#include "disksync.h"
#include "importerror.h"

#include "library/centres.h"
#include "library/database.h"
#include "library/librarydatabases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

namespace kelvor::importing {

namespace {

const QString kStagingPrefix = QStringLiteral(".kelvor-import-");
const QString kDocuments = QStringLiteral("documents");
const QString kPlan = QStringLiteral("plan");
constexpr qint64 kLargestPlan = 4096;
constexpr int kFolderNameForms = 9;

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// lstat: a link counts as there, whatever it points at.
bool isThere(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Removes a file, a link (never what it points at) or a folder tree whose
// links inside are removed as links.
bool removeEntry(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink()) return QDir(path).removeRecursively();
    return !isThere(path) || QFile::remove(path);
}

std::map<QString, QString> readPlan(const QString& stagingFolder)
{
    std::map<QString, QString> plan;
    const QFileInfo info(stagingFolder + QLatin1Char('/') + kPlan);
    if (info.isSymLink() || !info.isFile() || info.size() > kLargestPlan) return plan;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) return plan;
    for (const QString& line : QString::fromUtf8(file.read(kLargestPlan)).split(QLatin1Char('\n'))) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0) plan[line.left(eq)] = line.mid(eq + 1);
    }
    return plan;
}

// Whether a row of `table` in `content` shows a page of folder `link`.
bool rowsName(Database& content, const QString& table, const QString& link)
{
    return content.scalar(QStringLiteral("select count(*) from (select 1 from %1 where link = ? limit 1)")
                              .arg(quoteIdentifier(table)),
                          {link})
               .toInt() > 0;
}

// A killed transaction leaves a journal SQLite does not count as hot when
// it was cut short before its header was complete: the database is as it
// was, but the file stays until the next write. One write, rolled back,
// while the file is reserved, has SQLite remove it.
void settleJournal(Database& db, const QString& schema, const QString& path)
{
    if (!QFileInfo::exists(path + QStringLiteral("-journal"))) return;
    const QString s = quoteIdentifier(schema);
    Transaction touch(db);
    const QVariant version = db.scalar(QStringLiteral("pragma %1.user_version").arg(s));
    db.execute(QStringLiteral("pragma %1.user_version = %2").arg(s).arg(version.toLongLong()));
}  // rolled back here

}  // namespace

bool isImportFolderName(const QString& name)
{
    static const QRegularExpression form(QStringLiteral("^imp[0-9]{8}(-[2-9])?$"));
    return form.match(name).hasMatch();
}

QString freeImportFolderName(const LibraryLayout& layout, const QString& code)
{
    for (int n = 1; n <= kFolderNameForms; ++n) {
        const QString name = QStringLiteral("imp") + code + (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
        if (!isThere(layout.libraryFolder() + QLatin1Char('/') + name)) return name;
    }
    throw ImportError(QStringLiteral("every folder name for %1 is taken in %2 (imp%1, imp%1-2 … imp%1-9); "
                                     "remove the ones no document uses")
                          .arg(code, layout.libraryFolder()));
}

bool importFolderExists(const LibraryLayout& layout, const QString& code)
{
    for (int n = 1; n <= kFolderNameForms; ++n) {
        const QString name = QStringLiteral("imp") + code + (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
        if (isThere(layout.libraryFolder() + QLatin1Char('/') + name)) return true;
    }
    return false;
}

StagedLibrary::StagedLibrary(const LibraryLayout& layout, const QString& centreTable)
    : m_layout(layout), m_centreTable(centreTable)
{
    // Inside the library folder, so that moving the folder in is a rename on one file system.
    m_dir = std::make_unique<QTemporaryDir>(m_layout.libraryFolder() + QLatin1Char('/') + kStagingPrefix +
                                            QStringLiteral("XXXXXX"));
    if (!m_dir->isValid())
        throw ImportError(QStringLiteral("cannot write into the library folder %1: %2")
                              .arg(m_layout.libraryFolder(), m_dir->errorString()));
    if (!QDir().mkdir(documentFolder()))
        throw ImportError(QStringLiteral("cannot create %1").arg(documentFolder()));
}

StagedLibrary::~StagedLibrary()
{
    if (!m_dir) return;
    if (!m_movedIn.isEmpty()) {
        // The rows were not committed: the folder goes back out of the library.
        const QString path = m_layout.libraryFolder() + QLatin1Char('/') + m_movedIn;
        if (!renameNoReplace(path, m_dir->filePath(QStringLiteral("withdrawn"))) && !removeEntry(path)) {
            m_dir->setAutoRemove(false);  // the plan stays for the next import to finish this
            return;
        }
    }
    removeEntry(m_dir->path());
    m_dir->setAutoRemove(false);
}

QString StagedLibrary::documentFolder() const
{
    return m_dir->filePath(kDocuments);
}

void StagedLibrary::syncToDisk()
{
    // Every page must be on the disk before a name in the library leads to it.
    if (!syncFileSystemOf(m_dir->path()))
        throw ImportError(QStringLiteral("cannot put the import on the disk in %1: %2")
                              .arg(m_layout.libraryFolder(), systemError()));
}

void StagedLibrary::moveIn(const QString& newLink, const QString& oldLink)
{
    QFile plan(m_dir->filePath(kPlan));
    const QByteArray text = QStringLiteral("centre=%1\nnew=%2\nold=%3\n").arg(m_centreTable, newLink, oldLink).toUtf8();
    if (!plan.open(QIODevice::WriteOnly | QIODevice::NewOnly) || plan.write(text) != text.size() || !plan.flush() ||
        !syncPath(plan.fileName()) || !syncPath(m_dir->path()))
        throw ImportError(QStringLiteral("cannot write %1 (is the disk full?)").arg(plan.fileName()));
    plan.close();
    const QString target = m_layout.libraryFolder() + QLatin1Char('/') + newLink;
    if (!renameNoReplace(documentFolder(), target))
        throw ImportError(QStringLiteral("cannot move the new folder to %1: %2").arg(target, systemError()));
    m_movedIn = newLink;
    if (!syncPath(m_layout.libraryFolder()) || !syncPath(m_dir->path()))
        throw ImportError(QStringLiteral("cannot put the new folder %1 on the disk: %2").arg(target, systemError()));
}

void StagedLibrary::keep()
{
    m_movedIn.clear();
}

void StagedLibrary::removeReplaced()
{
    if (!m_dir) return;
    const std::map<QString, QString> plan = readPlan(m_dir->path());
    const auto old = plan.find(QStringLiteral("old"));
    if (old != plan.end() && isImportFolderName(old->second)) {
        const QString path = m_layout.libraryFolder() + QLatin1Char('/') + old->second;
        if (isThere(path) && !renameNoReplace(path, m_dir->filePath(QStringLiteral("replaced")))) {
            m_dir->setAutoRemove(false);  // the plan stays: the next import removes the folder
            m_dir.reset();
            return;
        }
        syncPath(m_layout.libraryFolder());
    }
    removeEntry(m_dir->path());
    m_dir->setAutoRemove(false);
}

bool StagedLibrary::publish(const QString& name, const QByteArray& bytes)
{
    if (!m_dir || !QDir().mkpath(m_dir->path())) return false;
    QFile file(m_dir->filePath(QStringLiteral("publish-") + name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !syncPath(file.fileName()))
        return false;
    file.close();
    // rename(2) replaces a link at the target itself, never what it points at.
    return std::rename(QFile::encodeName(file.fileName()).constData(),
                       QFile::encodeName(m_layout.libraryFolder() + QLatin1Char('/') + name).constData()) == 0;
}

void recoverInterruptedImports(const LibraryLayout& layout, Database& content)
{
    const QDir folder(layout.libraryFolder());
    const QStringList stale = folder.entryList({kStagingPrefix + QLatin1Char('*')},
                                               QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : stale) {
        const QString staging = folder.filePath(name);
        const QFileInfo info(staging);
        if (info.isDir() && !info.isSymLink()) {
            const std::map<QString, QString> plan = readPlan(staging);
            const auto centre = plan.find(QStringLiteral("centre"));
            const Centre* c = centre == plan.end() ? nullptr : centreByTable(centre->second);
            if (c && c->kind == DocumentKind::Page) {
                // Both databases may hold a cut-short write: opening them undoes it.
                try {
                    settleJournal(content, QStringLiteral("main"), layout.databasePath(DatabaseRole::Content));
                    if (const auto role = centreDatabaseOf(c->table)) {
                        auto own = openLibraryDatabase(layout, *role);
                        settleJournal(*own, QStringLiteral("main"), layout.databasePath(*role));
                    }
                } catch (const DatabaseError&) {
                    // A journal that stays is harmless: SQLite reads past it and replaces it.
                }
                int n = 0;
                for (const char* key : {"new", "old"}) {
                    const auto link = plan.find(QString::fromLatin1(key));
                    if (link == plan.end() || !isImportFolderName(link->second)) continue;
                    const QString path = folder.filePath(link->second);
                    try {
                        if (!isThere(path) || rowsName(content, c->table, link->second)) continue;
                    } catch (const DatabaseError&) {
                        continue;  // which folder the rows name cannot be told: both stay
                    }
                    renameNoReplace(path, staging + QStringLiteral("/orphan-%1").arg(++n));
                }
            }
        }
        removeEntry(staging);
    }
}

}  // namespace kelvor::importing
