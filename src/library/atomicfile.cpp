/*
 * Replaces a file's whole content by writing a temporary file beside it and renaming that over the
 * target, reaching the folder only through descriptors opened without following links. replaceFile
 * checks that the target lies under the root, splits the rest into folder steps, and walks them
 * with openFolderChain. It then checks the final name with fstatat before creating the temporary
 * file with O_EXCL in the same folder. Descriptor owns each open descriptor, so every early return
 * closes what was opened, and refuse names each rejected path on the error output.
 */
#include "atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace kelvor {

namespace {

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        // Swapping hands the old descriptor to the moved-from object, whose destructor closes it;
        // in openFolderChain this closes each parent folder once its child is open.
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }

private:
    int m_fd;
};

void refuse(const QString& path, const char* why)
{
    qWarning("kelvor: not written: %s (%s)", qUtf8Printable(QDir::toNativeSeparators(path)), why);
}

// The folders from `within` down to the file's own, each opened without
// following a link, so nothing swapped in between the check and the write
// can send the write elsewhere.
Descriptor openFolderChain(const QString& within, const QStringList& steps, int* error)
{
    Descriptor folder(::open(QFile::encodeName(within).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    *error = errno;
    for (const QString& step : steps) {
        // Once an open fails the walk stops, and `error` keeps that failure's errno: a link at any
        // step fails with ELOOP because of O_NOFOLLOW.
        if (!folder.valid()) break;
        Descriptor next(::openat(folder.get(), QFile::encodeName(step).constData(),
                                 O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        *error = errno;
        folder = std::move(next);
    }
    return folder;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        // A zero-byte write counts as failure, so the loop cannot spin forever.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        left -= n;
    }
    return true;
}

QString temporaryName(const QString& name)
{
    // A leading dot and eight zero-padded hex digits: "notes.txt" with 0x1a2b gives
    // ".notes.txt.00001a2b.tmp".
    return QStringLiteral(".%1.%2.tmp").arg(name).arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

}  // namespace

bool replaceFile(const QString& path, const QByteArray& bytes, const QString& within)
{
    const QString root = QDir::cleanPath(QFileInfo(within).absoluteFilePath());
    const QString target = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // The added slash keeps a sibling such as "/lib2" from passing for root "/lib", and refuses
    // the root itself.
    if (!target.startsWith(root + QLatin1Char('/'))) {
        refuse(path, "outside its folder");
        return false;
    }
    QStringList steps = target.mid(root.size() + 1).split(QLatin1Char('/'));
    // When the file sits directly in the root, `steps` is left empty and only the root is opened.
    const QString name = steps.takeLast();

    int error = 0;
    const Descriptor folder = openFolderChain(root, steps, &error);
    if (!folder.valid()) {
        refuse(path, error == ELOOP || error == ENOTDIR ? "a folder on the way is a link" : "folder not there");
        return false;
    }
    const QByteArray nameBytes = QFile::encodeName(name);
    struct stat existing {};
    mode_t mode = 0666;
    // A file that is not there keeps mode 0666, which the umask then narrows when the file is
    // created.
    if (::fstatat(folder.get(), nameBytes.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISREG(existing.st_mode)) {
            refuse(path, S_ISLNK(existing.st_mode) ? "a link" : "not a regular file");
            return false;
        }
        mode = existing.st_mode & 07777;
    }

    const QByteArray temporary = QFile::encodeName(temporaryName(name));
    Descriptor file(::openat(folder.get(), temporary.constData(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!file.valid()) return false;
    // A replaced file keeps its permissions; a new one gets the user's usual ones.
    if (mode != 0666) ::fchmod(file.get(), mode);
    const bool complete = writeAll(file.get(), bytes) && ::fsync(file.get()) == 0;
    // Closes the temporary file before the rename: the swap leaves its descriptor in the temporary
    // object, which closes it at the end of this statement.
    file = Descriptor();
    // On any failure the temporary file is unlinked, so the folder is left holding only the old
    // file.
    if (!complete || ::renameat(folder.get(), temporary.constData(), folder.get(), nameBytes.constData()) != 0) {
        ::unlinkat(folder.get(), temporary.constData(), 0);
        return false;
    }
    // The rename itself lasts only once the folder is on the disk.
    ::fsync(folder.get());
    return true;
}

bool replaceFile(const QString& path, const QByteArray& bytes)
{
    // Here `steps` comes out empty, so no folder is checked for links; only the final name is.
    return replaceFile(path, bytes, QFileInfo(path).absolutePath());
}

}  // namespace kelvor
