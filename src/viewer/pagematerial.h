#pragma once

#include <QString>
#include <QStringList>

namespace kelvor {

// True when a file's name marks it as something a page shows or uses:
// documents, style sheets, scripts, pictures, fonts and media. Databases,
// settings and the program's own files are none of these, whatever the
// folder they lie in.
bool isPageMaterial(const QString& path);

// Opens `path` for a page to read, or gives -1. Only a regular file that is
// page material by its own name and by the name of the file it resolves to,
// that with every link followed lies inside `folder`, and that is none of
// `personalFiles` (compared as files, so a second link to one of them is
// refused too). A text file holding bytes that no page holds (a database
// dressed as a page) is refused as well. Never blocks on a FIFO or a device.
// The caller owns (and closes) the descriptor.
int openPageMaterial(const QString& folder, const QString& path, const QStringList& personalFiles);

}  // namespace kelvor
