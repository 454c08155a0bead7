/*
 * Writes one import's rows into the content database and, when the centre has its own database,
 * into that file attached as "centre". The constructor checks both files, switches them to
 * rollback journaling and notes whether the centre's file holds the table. write opens the
 * transaction and replaces the code's rows in each schema, and commit ends it. Destroying an
 * uncommitted ImportRows drops the transaction before the database.
 */
#include "importrows.h"

#include "importerror.h"

#include "library/centres.h"
#include "library/containsindex.h"
#include "library/database.h"
#include "library/librarydatabases.h"

#include <QDir>
#include <QFileInfo>

namespace kelvor::importing {

namespace {

const QString kCentreSchema = QStringLiteral("centre");

bool isInside(const QString& canonicalRoot, const QString& canonicalPath)
{
    // The added '/' keeps a root "/lib" from accepting "/library".
    return canonicalPath == canonicalRoot || canonicalPath.startsWith(canonicalRoot + QLatin1Char('/'));
}

// A database in write-ahead mode commits on its own: it could not commit
// together with the other. The program never makes one; a library from
// elsewhere may. Switching back needs the file to itself.
void useRollbackJournal(Database& db, const QString& schema)
{
    const QString mode = db.scalar(QStringLiteral("pragma %1.journal_mode").arg(quoteIdentifier(schema))).toString();
    // Only write-ahead mode is changed; every other journal mode is left as it is.
    if (mode.compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) return;
    const QString now =
        db.scalar(QStringLiteral("pragma %1.journal_mode = delete").arg(quoteIdentifier(schema))).toString();
    if (now.compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0)
        throw ImportError(QStringLiteral("%1 is in write-ahead mode and in use; close the program and import again")
                              .arg(db.path()));
}

}  // namespace

void checkWritableDatabase(const LibraryLayout& layout, const QString& path)
{
    const QString root = QFileInfo(layout.dataRoot()).canonicalFilePath();
    // The journal lies beside the database, so a link in its place is refused as well; the journal
    // may be missing, but the database, if it exists, must be a plain file.
    for (const QString& file : {path, path + QStringLiteral("-journal")}) {
        const QFileInfo info(file);
        if (info.isSymLink())
            throw ImportError(QStringLiteral("%1 is a link; the import writes no file through a link").arg(file));
        if (file == path && info.exists() && !info.isFile())
            throw ImportError(QStringLiteral("%1 is not a plain file").arg(file));
    }
    // The check compares canonical folders; canonicalFilePath is empty for a path that does not
    // exist, and such a path is refused.
    const QString folder = QFileInfo(QFileInfo(path).path()).canonicalFilePath();
    if (root.isEmpty() || folder.isEmpty() || !isInside(root, folder))
        throw ImportError(QStringLiteral("%1 lies outside the library %2").arg(path, layout.dataRoot()));
}

ImportRows::ImportRows(const LibraryLayout& layout, const Centre& centre) : m_centre(centre)
{
    checkWritableDatabase(layout, layout.databasePath(DatabaseRole::Content));
    m_db = openLibraryDatabase(layout, DatabaseRole::Content);
    useRollbackJournal(*m_db, QStringLiteral("main"));
    if (const auto own = centreDatabaseOf(centre.table)) {
        checkWritableDatabase(layout, layout.databasePath(*own));
        m_db->attach(kCentreSchema, layout.databasePath(*own), databaseInfo(*own).password);
        useRollbackJournal(*m_db, kCentreSchema);
        // When the centre's own file lacks the table, write touches only main.
        m_hasCentreCopy = m_db->hasTable(centre.table, kCentreSchema);
    }
}

ImportRows::~ImportRows()
{
    // The transaction is dropped before the database it uses.
    m_transaction.reset();  // rolls back what was not committed
    m_db.reset();
}

void ImportRows::write(const QString& code, const std::vector<CentreRecordWriter::Prepared>& records)
{
    // Immediate: both files are reserved at once, so no writer slips in between them.
    m_transaction = std::make_unique<Transaction>(*m_db);
    QStringList schemas;
    if (m_hasCentreCopy) schemas << kCentreSchema;
    schemas << QStringLiteral("main");
    for (const QString& schema : schemas) {
        // Read before the delete, so that the index is marked current again only if it was current
        // before this write.
        const bool indexCurrent = containsindex::isCurrent(*m_db, schema, m_centre.table, *m_db, schema);
        // Deletes codes from `code` up to `code` + ':' in text order: for "03" this takes "03" and
        // "0312" but not "04" or "03A", because ':' sorts right after '9'.
        m_db->execute(QStringLiteral("delete from %1.%2 where xxbh >= ? and xxbh < ?")
                          .arg(quoteIdentifier(schema), quoteIdentifier(m_centre.table)),
                      {code, code + QLatin1Char(':')});
        CentreRecordWriter writer(*m_db, m_centre.table, schema);
        for (const CentreRecordWriter::Prepared& r : records) writer.add(r);
        if (indexCurrent) containsindex::markCurrent(*m_db, m_centre.table, schema);  // the writer indexed every new row
    }
}

void ImportRows::commit()
{
    // Needs write first, because commit uses the transaction that write created.
    m_transaction->commit();
    m_transaction.reset();
}

}  // namespace kelvor::importing
