#include "libraryschemehandler.h"

#include "pageencoding.h"
#include "picturepage.h"

#include <QBuffer>
#include <QFile>
#include <QMimeDatabase>
#include <QPointer>
#include <QThreadPool>
#include <QWebEngineUrlRequestJob>

#include <unistd.h>

namespace kelvor {

namespace {

QByteArray contentTypeOf(const QString& path)
{
    if (isHtmlPage(path)) return QByteArrayLiteral("text/html");
    static const QMimeDatabase mimeTypes;
    return mimeTypes.mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toLatin1();
}

// Hands the open file to the browser, which reads it on its own thread
// while the request lives; the file goes with the request.
void replyWithFile(QWebEngineUrlRequestJob* job, int descriptor, const QByteArray& contentType)
{
    auto* file = new QFile;
    if (!file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        delete file;
        job->fail(QWebEngineUrlRequestJob::RequestFailed);
        return;
    }
    QObject::connect(job, &QObject::destroyed, file, &QObject::deleteLater);
    job->reply(contentType, file);
}

void replyWithPicturePage(QWebEngineUrlRequestJob* job)
{
    QUrl picture = job->requestUrl();
    picture.setQuery(QString());
    auto* page = new QBuffer;
    page->setData(picturePage(picture).toUtf8());
    page->open(QIODevice::ReadOnly);
    QObject::connect(job, &QObject::destroyed, page, &QObject::deleteLater);
    job->reply(QByteArrayLiteral("text/html;charset=UTF-8"), page);
}

}  // namespace

LibrarySchemeHandler::LibrarySchemeHandler(ServedFolders folders, QObject* parent)
    : QWebEngineUrlSchemeHandler(parent), m_folders(std::move(folders))
{
}

QString LibrarySchemeHandler::picturePageQuery() { return QStringLiteral("kelvor-picture"); }

void LibrarySchemeHandler::requestStarted(QWebEngineUrlRequestJob* job)
{
    if (job->requestMethod() != QByteArrayLiteral("GET")) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    const QUrl url = job->requestUrl();
    const auto path = m_folders.pathOf(url);
    if (!path) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // Opening, checking and (for a page) finding its charset touch the disk,
    // which may be slow or a FIFO: done aside, so the window never stalls.
    // The relay lives on this thread until the answer is in; the request may
    // be gone by then.
    auto* relay = new QObject;
    QPointer<QWebEngineUrlRequestJob> pending(job);
    QThreadPool::globalInstance()->start([relay, pending, url, folders = m_folders, file = *path] {
        const int descriptor = folders.openServable(url);
        const bool picturePage = url.query() == picturePageQuery() && isPictureFile(file);
        QByteArray type;
        if (descriptor >= 0 && !picturePage) {
            type = contentTypeOf(file);
            if (isHtmlPage(file)) {
                // Read through the descriptor served, not the path: the path
                // may name another file by now.
                QFile page;
                if (page.open(descriptor, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
                    const QByteArray charset = pageCharset(page);
                    if (!charset.isEmpty()) type += QByteArrayLiteral(";charset=") + charset;
                }
                page.close();
                ::lseek(descriptor, 0, SEEK_SET);
            }
        }
        QMetaObject::invokeMethod(
            relay,
            [relay, pending, descriptor, picturePage, type] {
                relay->deleteLater();
                if (!pending) {
                    if (descriptor >= 0) ::close(descriptor);
                    return;
                }
                if (descriptor < 0) {
                    pending->fail(QWebEngineUrlRequestJob::UrlNotFound);
                } else if (picturePage) {
                    ::close(descriptor);
                    replyWithPicturePage(pending);
                } else {
                    replyWithFile(pending, descriptor, type);
                }
            },
            Qt::QueuedConnection);
    });
}

}  // namespace kelvor
