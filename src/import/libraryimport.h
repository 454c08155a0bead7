#pragma once

#include "import/importerror.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <map>

namespace kelvor::importing {

struct ImportRequest {
    QString dataRoot;  // the library's data root (it holds kelvor/)
    QString source;    // an HTML folder or a docset
    QString centre;    // code prefix, caption or table of a centre; empty: the technology centre
    QString title;     // the new top-level folder; empty: the source's own name
};

struct ImportProgress {
    enum Stage { Pages, Files, Saving };
    Stage stage = Pages;
    qint64 pagesDone = 0;
    qint64 pagesTotal = 0;
    qint64 filesDone = 0;
    qint64 filesTotal = 0;
};
using ImportProgressHandler = std::function<void(const ImportProgress&)>;

struct ImportSummary {
    QString centreCaption;
    QString title;
    QString code;           // the top-level folder's record code
    QString documentFolder; // <library>/<link>, relative to the data root
    bool replaced = false;  // an earlier import of the same source and title was replaced
    int pages = 0;
    int records = 0;
    int folders = 0;
    int sourceParagraphs = 0;
    int filesCopied = 0;
    int missingLinks = 0;
    int damagedPages = 0;
    int foldedFolders = 0;
    int splitFolders = 0;
    std::map<QString, int> skipped;  // reason -> count
    QStringList details;             // one line for each file named in what was skipped
    QString stamp;                   // tells this import's notice from another's

    QString line() const;
    QString text() const;  // line() and the details below it
};

// The user stopped the import; the library is as it was.
class ImportCancelled : public ImportError {
public:
    ImportCancelled() : ImportError(QStringLiteral("import cancelled; the library is unchanged")) {}
};

// Adds the documentation in `request.source` to the library under one new
// top-level folder of the centre, or replaces what an earlier import of the
// same source and title put there. Holds the library's import lock (a second
// import is refused). The files are staged beside the library and moved in
// under a new name, then the rows are written into the live databases in one
// transaction: on any error (ImportError, with the reason), a cancel or a
// kill the library is left as it was (after a kill, once the next import has
// cleared what was left), and notes the window saves meanwhile are kept.
// `progress` is called on the calling thread; `cancel` may be set from any thread.
ImportSummary importDocumentation(const ImportRequest& request, const ImportProgressHandler& progress = {},
                                  const std::atomic_bool* cancel = nullptr);

// Puts right what a killed import left in the library of `dataRoot` (every
// import does this first). Does nothing while an import runs. Throws
// ImportError or DatabaseError.
void clearInterruptedImports(const QString& dataRoot);

}  // namespace kelvor::importing
