/*
 * Keeps the document zoom in its own file beside the view settings file, deriving its path from
 * that file's folder. Reading and storing share one range, so a stored value always reads back and
 * a damaged one reads as nothing.
 */
#include "zoomsettings.h"

#include "settingsfile.h"
#include "viewsettings.h"

#include <QDir>
#include <QFileInfo>

namespace kelvor {

namespace {

const QString kFileName = QStringLiteral("documentzoom.ini");
// Far more than any zoom: a larger number is damage, not a choice.
constexpr int kLargestPercent = 100000;

}  // namespace

QString ZoomSettingsFile::defaultPath() { return besideViewSettings(ViewSettingsFile::defaultPath()); }

QString ZoomSettingsFile::besideViewSettings(const QString& viewSettingsPath)
{
    return QFileInfo(viewSettingsPath).dir().filePath(kFileName);
}

std::optional<int> ZoomSettingsFile::readPercent() const
{
    const auto bytes = settings::readFile(m_path);
    if (!bytes) return std::nullopt;
    // Only the first line counts, and trimmed() drops its CR, so "150\r\nx" reads as 150.
    const qsizetype end = bytes->indexOf('\n');
    bool ok = false;
    const int percent = bytes->left(end < 0 ? bytes->size() : end).trimmed().toInt(&ok);
    if (!ok || percent <= 0 || percent > kLargestPercent) return std::nullopt;
    return percent;
}

bool ZoomSettingsFile::storePercent(int percent) const
{
    if (percent <= 0 || percent > kLargestPercent) return false;
    // Makes any missing parent folders before the file is replaced.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    return settings::replaceFile(m_path, QByteArray::number(percent) + "\r\n");
}

}  // namespace kelvor
