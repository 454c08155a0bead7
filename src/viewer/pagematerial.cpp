#include "pagematerial.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvor {

namespace {

// Text formats of pages: one of these holding NUL bytes is not a page.
const QSet<QString>& textSuffixes()
{
    static const QSet<QString> suffixes = {
        QStringLiteral("htm"), QStringLiteral("html"), QStringLiteral("xhtml"), QStringLiteral("xht"),
        QStringLiteral("shtml"), QStringLiteral("txt"), QStringLiteral("css"), QStringLiteral("js"),
        QStringLiteral("mjs"), QStringLiteral("svg"),
    };
    return suffixes;
}

const QSet<QString>& binarySuffixes()
{
    static const QSet<QString> suffixes = {
        // pictures
        QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("gif"),
        QStringLiteral("bmp"), QStringLiteral("ico"), QStringLiteral("webp"), QStringLiteral("avif"),
        // fonts
        QStringLiteral("woff"), QStringLiteral("woff2"), QStringLiteral("ttf"), QStringLiteral("otf"),
        QStringLiteral("eot"),
        // sound and video
        QStringLiteral("mp3"), QStringLiteral("mp4"), QStringLiteral("m4a"), QStringLiteral("m4v"),
        QStringLiteral("webm"), QStringLiteral("ogg"), QStringLiteral("oga"), QStringLiteral("ogv"),
        QStringLiteral("opus"), QStringLiteral("wav"), QStringLiteral("flac"), QStringLiteral("aac"),
    };
    return suffixes;
}

QString suffixOf(const QString& path) { return QFileInfo(path).suffix().toLower(); }

bool isTextMaterial(const QString& path) { return textSuffixes().contains(suffixOf(path)); }

// A page in UTF-16 starts with its byte-order mark; any other page, style
// sheet or script has no NUL byte. Databases (keyed ones look like noise)
// have many in their first page.
bool startsAsText(int descriptor)
{
    char head[4096];
    const ssize_t got = ::pread(descriptor, head, sizeof head, 0);
    if (got < 0) return false;
    const QByteArrayView bytes(head, got);
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) return true;
    return !bytes.contains('\0');
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool isPersonalFile(const struct stat& file, const QStringList& personalFiles)
{
    for (const QString& personal : personalFiles) {
        struct stat other {};
        if (::stat(QFile::encodeName(personal).constData(), &other) == 0 && sameFile(file, other)) return true;
    }
    return false;
}

}  // namespace

bool isPageMaterial(const QString& path)
{
    const QString suffix = suffixOf(path);
    return textSuffixes().contains(suffix) || binarySuffixes().contains(suffix);
}

int openPageMaterial(const QString& folder, const QString& path, const QStringList& personalFiles)
{
    if (!isPageMaterial(path)) return -1;
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString target = QFileInfo(path).canonicalFilePath();
    if (root.isEmpty() || !target.startsWith(root + QLatin1Char('/')) || !isPageMaterial(target)) return -1;
    // The resolved path, its last part taken as it stands: a link put in its
    // place since it was resolved is not followed. Not waiting keeps a FIFO
    // from holding the request (and the window) until someone writes to it.
    const int descriptor =
        ::open(QFile::encodeName(target).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) return -1;
    struct stat file {};
    const bool servable = ::fstat(descriptor, &file) == 0 && S_ISREG(file.st_mode) &&
                          !isPersonalFile(file, personalFiles) && (!isTextMaterial(target) || startsAsText(descriptor));
    if (!servable) {
        ::close(descriptor);
        return -1;
    }
    // Reads of a regular file never wait anyway; the flag only mattered for opening.
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

}  // namespace kelvor
