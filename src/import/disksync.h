#pragma once

#include <QString>

namespace kelvor::importing {

// Puts everything written on the file system of `path` on the disk: one call
// for the thousands of files of an import, where one fsync each would cost
// seconds. False when the system reports an error.
bool syncFileSystemOf(const QString& path);

// fsync of one file or folder (a folder: the names in it, after a rename).
bool syncPath(const QString& path);

// rename(2) that refuses to replace anything at `to` (never a link, never a
// folder someone made there meanwhile). False with errno set on failure.
bool renameNoReplace(const QString& from, const QString& to);

}  // namespace kelvor::importing
