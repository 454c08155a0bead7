/*
 * Runs loadQuickIndex on a QThread of its own through m_workerConnection, which is made from the
 * shared connection's layout and index place. start() first stops any running read and clears the
 * last result, then launches the worker. The worker leaves either m_result or m_error behind, and
 * the thread's finished signal, queued back to the owner, turns that into ready() or failed().
 */
#include "quickindexbuild.h"

#include "quickindexloader.h"

#include <QThread>

#include <exception>

namespace kelvor::quick {

QuickIndexBuild::QuickIndexBuild(const SharedConnection& connection, QObject* parent)
    : QObject(parent), m_workerConnection(connection.layout())
{
    m_workerConnection.adoptIndexPlace(connection);
}

QuickIndexBuild::~QuickIndexBuild() { stop(); }

bool QuickIndexBuild::isRunning() const { return m_thread && m_thread->isRunning(); }

void QuickIndexBuild::stop()
{
    if (!m_thread) return;
    m_cancel = true;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_cancel = false;
}

void QuickIndexBuild::start()
{
    stop();
    m_result.reset();
    m_error.clear();
    m_thread = QThread::create([this] {
        try {
            m_workerConnection.open(DatabaseRole::Content);
            m_result = std::make_shared<const QuickIndex>(loadQuickIndex(m_workerConnection, &m_cancel));
        } catch (const LoadCancelled&) {
            // A cancelled read leaves no result and no error, so neither signal is emitted.
            m_result.reset();
        } catch (const std::exception& error) {
            m_error = QString::fromUtf8(error.what());
        }
        m_workerConnection.close();
    });
    // The index is a few dozen megabytes of reading: the window comes first.
    QThread* thread = m_thread;
    connect(thread, &QThread::finished, this, [this, thread] {
        // A thread that a later start() has replaced no longer matches m_thread, so its finish is
        // ignored.
        if (thread == m_thread) finished();
    }, Qt::QueuedConnection);
    m_thread->start(QThread::LowPriority);
}

void QuickIndexBuild::finished()
{
    if (m_cancel) return;
    if (m_result) emit ready(m_result);
    else if (!m_error.isEmpty()) emit failed(m_error);
}

}  // namespace kelvor::quick
