/*
 * Holds an exclusive flock on an open descriptor of the library folder for as long as an
 * ImportLock lives, and lets other code probe for it. The constructor either holds the lock or
 * throws with the descriptor already closed. The destructor's close drops the lock.
 */
#include "importlock.h"

#include "importerror.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kelvor::importing {

namespace {

int openFolder(const QString& folder)
{
    return ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

ImportLock::ImportLock(const QString& libraryFolder)
{
    m_fd = openFolder(libraryFolder);
    if (m_fd < 0)
        throw ImportError(QStringLiteral("cannot open the library folder %1: %2")
                              .arg(libraryFolder, QString::fromLocal8Bit(std::strerror(errno))));
    // With LOCK_NB a held lock fails at once with EWOULDBLOCK instead of waiting.
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        // errno is saved first because close may overwrite it.
        const int error = errno;
        ::close(m_fd);
        m_fd = -1;
        if (error == EWOULDBLOCK)
            throw ImportError(QStringLiteral("another import into %1 is running; try again when it has finished")
                                  .arg(libraryFolder));
        throw ImportError(QStringLiteral("cannot lock the library folder %1 for the import: %2")
                              .arg(libraryFolder, QString::fromLocal8Bit(std::strerror(error))));
    }
}

ImportLock::~ImportLock()
{
    if (m_fd >= 0) ::close(m_fd);  // closing releases the lock
}

bool ImportLock::isHeld(const QString& libraryFolder)
{
    const int fd = openFolder(libraryFolder);
    if (fd < 0) return false;
    // A shared lock is refused only while an exclusive lock exists, and a granted one is dropped
    // by the close below. flock treats separate opens on their own, so a lock held by this same
    // process also reads as held.
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

}  // namespace kelvor::importing
