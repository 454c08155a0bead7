/*
 * Thin POSIX wrappers for the import. Fd opens a path read-only without following a final link and
 * closes it when it goes out of scope. The two sync functions flush through such a descriptor, and
 * renameNoReplace renames without overwriting, leaving errno set when it fails.
 */
#include "disksync.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvor::importing {

namespace {

class Fd {
public:
    // With O_NOFOLLOW the open fails when the last part of the path is a link, so neither sync
    // acts through a link; -1 then means no descriptor.
    explicit Fd(const QString& path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW))
    {
    }
    ~Fd()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    int get() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace

bool syncFileSystemOf(const QString& path)
{
    const Fd fd(path);
    if (fd.get() < 0) return false;
    // syncfs flushes the whole file system that holds the file, not only the file.
    return ::syncfs(fd.get()) == 0;
}

bool syncPath(const QString& path)
{
    const Fd fd(path);
    if (fd.get() < 0) return false;
    return ::fsync(fd.get()) == 0;
}

bool renameNoReplace(const QString& from, const QString& to)
{
    const QByteArray f = QFile::encodeName(from);
    const QByteArray t = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0) return true;
    // EINVAL or ENOSYS means the kernel or file system lacks the flag; any other error is final.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: check, then rename. Only the import,
    // which holds the library's lock, creates these names.
    struct stat st;
    // lstat sees a link itself, so even a dangling link at `to` counts as taken; errno is then set
    // to EEXIST, as renameat2 would set it.
    if (::lstat(t.constData(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(f.constData(), t.constData()) == 0;
}

}  // namespace kelvor::importing
