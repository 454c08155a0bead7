/*
 * Builds the search list file's text in memory and writes it through the settings file
 * replacement.
 */
#include "coolsys.h"

#include "settingsfile.h"

#include "library/gbk.h"

namespace kelvor {

bool writeCoolsys(const QString& path, const QStringList& listTexts, const QString& within)
{
    QString content;
    // For example, {"a", "", "b"} gives CR LF a CR LF b CR LF, because the empty text is dropped.
    for (const QString& text : listTexts)
        if (!text.isEmpty()) content += QStringLiteral("\r\n") + text;
    content += QStringLiteral("\r\n");
    return settings::replaceFile(path, gbk::encode(content), within);
}

}  // namespace kelvor
