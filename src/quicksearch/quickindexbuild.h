#pragma once

#include "quickindex.h"

#include "library/sharedconnection.h"

#include <QObject>

#include <atomic>
#include <memory>

class QThread;

namespace kelvor::quick {

// Reads the quick search's index on a thread of its own, with a connection
// of its own, while the window is already in use; ready() hands it over on
// the owner's thread. Destroying it stops the read and waits for the thread.
class QuickIndexBuild : public QObject {
    Q_OBJECT
public:
    // `connection` is only read here, for where the library keeps its title helpers.
    explicit QuickIndexBuild(const SharedConnection& connection, QObject* parent = nullptr);
    ~QuickIndexBuild() override;

    // Starts a read; a read that runs is stopped first (the library changed).
    void start();
    bool isRunning() const;

signals:
    void ready(std::shared_ptr<const kelvor::quick::QuickIndex> index);
    void failed(const QString& error);

private:
    void stop();
    void finished();

    SharedConnection m_workerConnection;
    std::atomic_bool m_cancel = false;
    QThread* m_thread = nullptr;
    std::shared_ptr<const QuickIndex> m_result;
    QString m_error;
};

}  // namespace kelvor::quick
