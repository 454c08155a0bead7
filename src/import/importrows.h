#pragma once

#include "library/layout.h"
#include "library/schema.h"

#include <QString>

#include <memory>
#include <vector>

namespace kelvor {
class Database;
class Transaction;
struct Centre;
}  // namespace kelvor

namespace kelvor::importing {

// The rows of one import, written into the live databases: the content
// database with the centre's own database attached, in one transaction, so
// both commit together or neither does (SQLite commits attached databases
// atomically through a super-journal in rollback-journal mode). The window
// keeps writing notes into the same files meanwhile; it waits out the
// short moment the transaction holds them.
class ImportRows {
public:
    // Opens the databases; throws ImportError when one is not a plain file
    // inside the library, or cannot be used by a transaction across both.
    ImportRows(const LibraryLayout& layout, const Centre& centre);
    ~ImportRows();

    // Starts the transaction and writes: every row of level-1 code `code`
    // goes, `records` (prepared by CentreRecordWriter::prepare) come in.
    // Throws DatabaseError.
    void write(const QString& code, const std::vector<CentreRecordWriter::Prepared>& records);
    void commit();

    // The content database (the centre's attached as "centre"), for reading.
    Database& database() { return *m_db; }

private:
    const Centre& m_centre;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<Transaction> m_transaction;
    bool m_hasCentreCopy = false;
};

// Refuses a database file the import would write through a link (its
// journal included) or outside the library. Throws ImportError.
void checkWritableDatabase(const LibraryLayout& layout, const QString& path);

}  // namespace kelvor::importing
