#include "boundedread.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvor {

namespace {

void refuse(const QString& path, const char* why)
{
    qWarning("kelvor: not read: %s (%s)", qUtf8Printable(QDir::toNativeSeparators(path)), why);
}

}  // namespace

std::optional<QByteArray> readBoundedFile(const QString& path, qint64 cap, OverCap overCap)
{
    // Without O_NONBLOCK, opening a pipe waits for a writer that never comes.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat status {};
    if (::fstat(fd, &status) != 0) return std::nullopt;
    if (!S_ISREG(status.st_mode)) {
        refuse(path, "not a regular file");
        return std::nullopt;
    }
    if (status.st_size > cap && overCap == OverCap::Refuse) {
        refuse(path, "too large");
        return std::nullopt;
    }
    // A regular file may still grow while it is read: the cap holds anyway.
    const qint64 wanted = std::min<qint64>(status.st_size, cap);
    QByteArray bytes;
    bytes.resize(wanted);
    qint64 done = 0;
    while (done < wanted) {
        const ssize_t n = ::read(fd, bytes.data() + done, size_t(wanted - done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        done += n;
    }
    bytes.truncate(done);
    return bytes;
}

}  // namespace kelvor
