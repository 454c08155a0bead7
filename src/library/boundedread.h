#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kelvor {

// Files a library holds are read only when they are regular files, and never
// beyond a size the program chose: a pipe, a device or a link to one would
// block the window or fill the memory. The file is opened without waiting,
// then checked, then read.

// A settings or personal file: a few lines at most.
inline constexpr qint64 kSettingsFileCap = 1 << 20;
// A document of the library, read by the program itself (its source
// paragraphs, its text for a report); the document view reads pages its own way.
inline constexpr qint64 kDocumentCap = 32 << 20;

enum class OverCap {
    Refuse,      // nothing is read: the file counts as damaged
    ReadPrefix,  // its first `cap` bytes are read
};

// The file's bytes, or nothing when it is missing, not a regular file, over
// the cap (unless `overCap` allows its start) or failing to read. A file
// refused for its kind or size is named on the program's error output.
std::optional<QByteArray> readBoundedFile(const QString& path, qint64 cap, OverCap overCap = OverCap::Refuse);

}  // namespace kelvor
