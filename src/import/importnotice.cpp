/*
 * Writes the notice as three key=value lines in UTF-8 and parses them back from the library
 * folder.
 */
#include "importnotice.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace kelvor::importing {

namespace {
constexpr qint64 kLargestNotice = 1024;
}

QByteArray noticeText(const ImportNotice& notice)
{
    return QStringLiteral("centre=%1\ncode=%2\nstamp=%3\n").arg(notice.centreTable, notice.code, notice.stamp).toUtf8();
}

std::optional<ImportNotice> readImportNotice(const QString& libraryFolder)
{
    const QFileInfo info(libraryFolder + QLatin1Char('/') + kImportNoticeName);
    // A link, anything that is not a file, or a file over 1024 bytes counts as no notice.
    if (info.isSymLink() || !info.isFile() || info.size() > kLargestNotice) return std::nullopt;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    ImportNotice notice;
    for (const QString& line : QString::fromUtf8(file.read(kLargestNotice)).split(QLatin1Char('\n'))) {
        // Unknown lines are skipped, and a repeated key keeps its last value; each mid offset is
        // the prefix length, for example 7 for "centre=".
        if (line.startsWith(QLatin1String("centre="))) notice.centreTable = line.mid(7);
        else if (line.startsWith(QLatin1String("code="))) notice.code = line.mid(5);
        else if (line.startsWith(QLatin1String("stamp="))) notice.stamp = line.mid(6);
    }
    // Only the stamp is required; the centre and the code may come back empty.
    if (notice.stamp.isEmpty()) return std::nullopt;
    return notice;
}

}  // namespace kelvor::importing
