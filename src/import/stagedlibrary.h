#pragma once

#include "library/layout.h"

#include <QString>

#include <memory>

class QTemporaryDir;

namespace kelvor {
class Database;
}

namespace kelvor::importing {

// The files of one import, written beside the library before its rows are.
// A staging folder `kelvor/.kelvor-import-XXXXXX` holds the new document
// folder until it is moved in under a name no folder of the library has,
// and, from then on, a plan naming that folder and the one the import
// replaces. The rows decide which of the two belongs to the library: the
// one they name stays, the other is removed. Dropped before the rows were
// committed, the object takes its folder back out; a process killed midway
// leaves the plan for recoverInterruptedImports().
class StagedLibrary {
public:
    // Throws ImportError when the library folder cannot take a staging folder.
    StagedLibrary(const LibraryLayout& layout, const QString& centreTable);
    ~StagedLibrary();

    // The folder to write the pages and files into.
    QString documentFolder() const;

    // Puts the staged files on the disk. Throws ImportError.
    void syncToDisk();
    // Records the plan, then gives the document folder the name `newLink`
    // under the library folder. `oldLink` is the folder of an earlier import
    // this one replaces, or empty. Throws ImportError.
    void moveIn(const QString& newLink, const QString& oldLink);
    // The rows naming the new folder are committed: it stays.
    void keep();
    // Removes the replaced folder and the staging folder. Never throws; what
    // it cannot remove is left for the next import to clear.
    void removeReplaced();

    // Writes `bytes` as `<library folder>/<name>` by a rename from the
    // staging folder, which replaces a link there rather than following it.
    bool publish(const QString& name, const QByteArray& bytes);

private:
    LibraryLayout m_layout;
    QString m_centreTable;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_movedIn;  // the folder moved in and not yet committed
};

// A document folder name an import writes: "imp" + a level-1 code, with a
// second form for the import that replaces it.
bool isImportFolderName(const QString& name);
// The first of the names of `code`'s folder that nothing in the library folder uses.
QString freeImportFolderName(const LibraryLayout& layout, const QString& code);
// Whether any folder of `code` is in the library folder.
bool importFolderExists(const LibraryLayout& layout, const QString& code);

// Clears what killed imports left in the library folder: their staging
// folders, and of the two document folders each plan names, the one no row
// of `content` (the content database, open) names. The caller holds the
// import lock.
void recoverInterruptedImports(const LibraryLayout& layout, Database& content);

}  // namespace kelvor::importing
