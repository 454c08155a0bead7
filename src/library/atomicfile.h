#pragma once

#include <QByteArray>
#include <QString>

namespace kelvor {

// Makes `bytes` the whole content of `path`: written to a temporary file
// beside it, flushed to the disk and renamed over the old one only once
// complete, so a crash or a full disk leaves the old file as it was.
//
// A library may come from a share or a download, so a write never follows a
// link out of it: `path` must lie inside the folder `within`, no folder
// between the two may be a symbolic link, and `path` itself must be a
// regular file or absent (never a link, a pipe or a device). A refused write
// leaves everything as it was, says why on the program's error output, and
// returns false like any other failed write.
bool replaceFile(const QString& path, const QByteArray& bytes, const QString& within);

// The same with the file's own folder as `within`: the file itself is never
// a link or a special file.
bool replaceFile(const QString& path, const QByteArray& bytes);

}  // namespace kelvor
