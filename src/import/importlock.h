#pragma once

#include <QString>

namespace kelvor::importing {

// Only one import writes into a library at a time, whether the authoring
// tool or the window runs it: the lock is an advisory lock on the library
// folder itself, so it leaves no file behind and goes with the process that
// held it, however that process ends.
class ImportLock {
public:
    // Throws ImportError when the folder cannot be opened or another import holds it.
    explicit ImportLock(const QString& libraryFolder);
    ~ImportLock();
    ImportLock(const ImportLock&) = delete;
    ImportLock& operator=(const ImportLock&) = delete;

    // Whether an import holds the lock of `libraryFolder` right now.
    static bool isHeld(const QString& libraryFolder);

private:
    int m_fd = -1;
};

}  // namespace kelvor::importing
