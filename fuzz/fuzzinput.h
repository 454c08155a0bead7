#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace kelvor::fuzz {

// The readers under test take a path: each input becomes the content of one
// file in a private folder on a memory file system where there is one.
inline QString inputFile(const char* name, const uint8_t* data, size_t size)
{
    static const QString folder = [] {
        QByteArray pattern = QDir(QStringLiteral("/dev/shm")).exists() ? "/dev/shm/kelvor-fuzz-XXXXXX"
                                                                         : "/tmp/kelvor-fuzz-XXXXXX";
        const char* made = ::mkdtemp(pattern.data());
        if (!made) std::abort();
        return QFile::decodeName(made);
    }();
    const QString path = folder + QLatin1Char('/') + QLatin1String(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    return path;
}

}  // namespace kelvor::fuzz
