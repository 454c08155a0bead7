#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kelvor::importing {

// What an import leaves in the library folder once its rows are committed,
// so that a window open on the library, whoever ran the import, shows the
// new folder: the centre's table, the folder's code, and a stamp that tells
// one import from the next.
struct ImportNotice {
    QString centreTable;
    QString code;
    QString stamp;
};

inline const QString kImportNoticeName = QStringLiteral(".kelvor-last-import");

QByteArray noticeText(const ImportNotice& notice);
// Nothing when there is none, or it is not a small plain file.
std::optional<ImportNotice> readImportNotice(const QString& libraryFolder);

}  // namespace kelvor::importing
