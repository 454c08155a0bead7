#pragma once

namespace kelvor::importing {

// The points an import passes on its way, in order. Up to RowsWritten the
// library still reads as it was; from Committed on it holds the new folder.
enum class ImportStep {
    Locked,          // the library's import lock is held, leftovers of killed imports cleared
    PagesWritten,    // converted pages are in the staging folder
    FilesCopied,     // the other files are in the staging folder
    StagingSynced,   // the staging folder is on disk
    FolderMovedIn,   // the new document folder has its final name
    RowsWritten,     // the rows are written, not yet committed
    Committed,       // the databases hold the new rows
    OldFolderGone,   // the folder the rows no longer name is removed
    Announced,       // the running window has been told
};
inline constexpr int kImportStepCount = int(ImportStep::Announced) + 1;

// Tests stand in here to stop an import at one step: by throwing, as a
// failure would, or by ending the process, as a kill would.
using ImportStepHook = void (*)(ImportStep);
void setImportStepHook(ImportStepHook hook);
void passStep(ImportStep step);

}  // namespace kelvor::importing
