/*
 * Prints the document view's page or saves it as a PDF file, and tells the user through the
 * prompter how each attempt ended. `choose` asks which of the two and calls `print` or
 * `saveAsPdf`. Both refuse when no document is shown or when their own earlier run has not
 * reported back. Both hand the work to the view with a callback, and the callback finishes the
 * run: `print` keeps its printer in `m_printer` until then, and `saveAsPdf` holds `m_makingPdf`
 * until then and passes the bytes to `writePdf`.
 */
#include "pageprinting.h"

#include "library/atomicfile.h"
#include "library/prompter.h"
#include "viewer/documentview.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QShortcut>
#include <QStandardPaths>
#include <QWidget>

namespace kelvor {

namespace {

// Shared by `print` and `saveAsPdf` for the case where there is no view or the view holds no
// document.
const QString kNoDocument = QStringLiteral("没有可以打印的文档。");

// A page title as a file name: no folder separators or characters a desktop refuses.
QString fileNameOf(QString title)
{
    // Matches backslash, slash, colon, star, question mark, double quote, angle brackets, pipe and
    // every control character below 0x20.
    static const QRegularExpression refused(QStringLiteral(R"([\\/:*?"<>|\x00-\x1f])"));
    title.replace(refused, QStringLiteral("_"));
    // Trimming comes before the dot strip, so for example " ..notes" becomes "notes" rather than
    // keeping its dots behind a space.
    title = title.trimmed();
    while (title.startsWith(QLatin1Char('.'))) title.remove(0, 1);
    // Caps the name at 80 characters before the ".pdf" extension is added.
    if (title.size() > 80) title.truncate(80);
    // A title made only of dots or spaces ends up empty here and gets the fixed default name.
    return title.isEmpty() ? QStringLiteral("文档") : title;
}

}  // namespace

// The default picker captures the window through a QPointer, so if the window has gone, the dialog
// opens with no parent rather than with a dangling one.
PagePrinting::PagePrinting(Prompter& prompter, Parts parts, QObject* parent)
    : QObject(parent), m_prompter(prompter), m_parts(std::move(parts))
{
    if (!m_parts.choosePrinter) {
        QPointer<QWidget> window = m_parts.window;
        m_parts.choosePrinter = [window] { return askForPrinter(window); };
    }
    if (m_parts.window) {
        // With a WindowShortcut context, Ctrl+P fires wherever the focus is inside the window, the
        // document view included. Without a window, no key is made.
        auto* key = new QShortcut(QKeySequence::Print, m_parts.window);
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, &PagePrinting::choose);
    }
}

PagePrinting::~PagePrinting() = default;

// The caller owns the returned printer; a cancelled dialog gives nullptr, which `print` treats as
// doing nothing.
std::unique_ptr<QPrinter> PagePrinting::askForPrinter(QWidget* parent)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), parent);
    dialog.setWindowTitle(QStringLiteral("打印"));
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    return printer;
}

void PagePrinting::choose()
{
    const auto picked = m_prompter.choose(choiceText(), {printCaption(), pdfCaption()});
    // Index 0 is the print caption and 1 the PDF caption, in the order they are passed; any other
    // answer does nothing.
    if (picked == 0) print();
    if (picked == 1) saveAsPdf();
}

void PagePrinting::print()
{
    DocumentView* view = m_parts.documentView;
    if (!view || !view->hasDocument()) {
        m_prompter.message(kNoDocument);
        return;
    }
    // `m_printer` doubles as the busy flag: it is set only while the view's print is under way.
    if (m_printer) {
        m_prompter.message(QStringLiteral("上一个打印还没有完成，请稍后再试。"));
        return;
    }
    std::unique_ptr<QPrinter> printer = m_parts.choosePrinter();
    if (!printer) return;
    // The view gets a raw pointer, so the printer is held here until the callback resets it. The
    // `alive` guard keeps the callback from touching members if this object was destroyed first.
    m_printer = std::move(printer);
    QPointer<PagePrinting> alive(this);
    view->print(m_printer.get(), [this, alive](bool ok) {
        if (!alive) return;
        m_printer.reset();
        if (!ok) m_prompter.message(QStringLiteral("打印失败：文档没有送到打印机。"));
        emit printed(ok);
    });
}

QString PagePrinting::suggestedPdfPath() const
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    // A page without a title of its own is named by the browser after its
    // address, which means nothing to the user: the file's name does.
    QString title = m_parts.documentView->title();
    if (title.isEmpty() || title.contains(QStringLiteral("://")))
        title = QFileInfo(m_parts.documentView->location().toLocalFile()).completeBaseName();
    return QDir(folder).filePath(fileNameOf(title) + QStringLiteral(".pdf"));
}

void PagePrinting::saveAsPdf()
{
    DocumentView* view = m_parts.documentView;
    if (!view || !view->hasDocument()) {
        m_prompter.message(kNoDocument);
        return;
    }
    // Set here and cleared in the callback, so a second request while the view is still rendering
    // is turned away.
    if (m_makingPdf) {
        m_prompter.message(QStringLiteral("上一个 PDF 文件还没有保存完，请稍后再试。"));
        return;
    }
    const auto path = m_prompter.saveFileName(QStringLiteral("另存为 PDF"), suggestedPdfPath(),
                                              QStringLiteral("PDF 文件 (*.pdf)"));
    // No path or an empty one means the save box was cancelled.
    if (!path || path->isEmpty()) return;
    m_makingPdf = true;
    QPointer<PagePrinting> alive(this);
    // The path is captured by value because the optional it came from is gone by the time the view
    // calls back.
    view->printToPdf([this, alive, path = *path](const QByteArray& pdf) {
        if (!alive) return;
        m_makingPdf = false;
        writePdf(path, pdf);
    });
}

void PagePrinting::writePdf(const QString& path, const QByteArray& pdf)
{
    // Each failure below returns through this lambda, so the user is told and `pdfSaved(path,
    // false)` is emitted exactly once.
    const auto fail = [this, &path](const QString& why) {
        m_prompter.message(QStringLiteral("无法保存 PDF 文件 %1：%2").arg(QDir::toNativeSeparators(path), why));
        emit pdfSaved(path, false);
    };
    if (pdf.isEmpty()) return fail(QStringLiteral("文档没能转成 PDF。"));
    // A link under the chosen name would have the file written wherever it
    // points, which the save box never showed.
    if (QFileInfo(path).isSymLink()) return fail(QStringLiteral("这个名字是一个链接，请换一个文件名。"));
    // Checked after the link test, since QFileInfo::isDir follows a link to its target.
    if (QFileInfo(path).isDir()) return fail(QStringLiteral("这是一个文件夹。"));
    if (!replaceFile(path, pdf)) return fail(QStringLiteral("文件写不进去（文件夹不可写或磁盘已满）。"));
    m_prompter.message(QStringLiteral("已另存为 PDF 文件：%1").arg(QDir::toNativeSeparators(path)));
    emit pdfSaved(path, true);
}

}  // namespace kelvor
