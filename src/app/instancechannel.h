#pragma once

#include "commandline.h"

#include <QObject>
#include <QString>

class QLocalServer;

namespace kelvor {

// The running copy's ear: a later start that finds the instance lock taken
// hands its request (the quick search on a text, a record to open) over a
// local socket beside the lock, then ends.
class InstanceChannel : public QObject {
    Q_OBJECT
public:
    explicit InstanceChannel(QString socketPath, QObject* parent = nullptr);

    // Starts listening; a socket file left by a copy that died is replaced.
    bool listen();

    // The socket beside the lock file at `lockPath`.
    static QString socketPathFor(const QString& lockPath);
    // Hands `request` to the copy listening at `socketPath`; false when none answers.
    static bool forward(const QString& socketPath, const WindowRequest& request, int timeoutMs = 2000);

signals:
    void requested(const kelvor::WindowRequest& request);

private:
    QString m_path;
    QLocalServer* m_server;
};

}  // namespace kelvor
