/*
 * Reads settings files under a fixed size cap and takes the first value from their code-page text.
 */
#include "settingsfile.h"

#include "library/boundedread.h"
#include "library/gbk.h"

#include <QRegularExpression>

namespace kelvor::settings {

std::optional<QByteArray> readFile(const QString& path)
{
    return readBoundedFile(path, kSettingsFileCap);
}

std::optional<QString> readFirstValue(const QString& path)
{
    const auto bytes = readFile(path);
    if (!bytes) return std::nullopt;
    QString text = gbk::decode(*bytes);
    // The first CR, LF or comma ends the value, and trimming comes after it, so " 1,2\r\n" gives
    // "1".
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n,]")));
    if (end >= 0) text.truncate(end);
    text = text.trimmed();
    if (text.isEmpty()) return std::nullopt;
    return text;
}

}  // namespace kelvor::settings
