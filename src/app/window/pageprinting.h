#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace kelvor {

class DocumentView;
class Prompter;

// Printing the page on show, and saving it as a PDF file. Ctrl+P, from
// anywhere in the window, asks which of the two; the panel menu offers both.
class PagePrinting : public QObject {
    Q_OBJECT
public:
    struct Parts {
        QWidget* window = nullptr;
        DocumentView* documentView = nullptr;
        // The print dialog: a printer set up by the user, nothing when cancelled.
        std::function<std::unique_ptr<QPrinter>()> choosePrinter;
    };

    PagePrinting(Prompter& prompter, Parts parts, QObject* parent = nullptr);
    ~PagePrinting() override;

    static QString printCaption() { return QStringLiteral("打印…"); }
    static QString pdfCaption() { return QStringLiteral("另存为 PDF…"); }
    static QString choiceText() { return QStringLiteral("打印当前文档，还是把它另存为 PDF 文件？"); }

    // The print dialog of the desktop, over `parent`.
    static std::unique_ptr<QPrinter> askForPrinter(QWidget* parent);

    // Ctrl+P: the choice between the two.
    void choose();
    void print();
    void saveAsPdf();

signals:
    // A print or a PDF has ended, well or not (the user has been told either way).
    void printed(bool ok);
    void pdfSaved(const QString& path, bool ok);

private:
    QString suggestedPdfPath() const;
    void writePdf(const QString& path, const QByteArray& pdf);

    Prompter& m_prompter;
    Parts m_parts;
    std::unique_ptr<QPrinter> m_printer;  // lives until its print has ended
    bool m_makingPdf = false;
};

}  // namespace kelvor
