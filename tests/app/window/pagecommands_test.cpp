// The page commands of the real window: the zoom keys wherever the focus is
// (the page included) and the zoom kept across a restart, within its bounds;
// Ctrl+P's choice, the PDF written or refused, and printing through the print
// dialog's printer.

#include "windowtestlibrary.h"

#include "app/window/documentslots.h"
#include "app/window/documentzoom.h"
#include "app/window/mainwindow.h"
#include "app/window/pageprinting.h"

#include "library/sharedconnection.h"
#include "support/scriptedprompter.h"
#include "support/userinput.h"
#include "viewer/documentview.h"
#include "viewer/qtprinters.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <QWheelEvent>

#include <functional>

namespace kelvor {
namespace {

using namespace Qt::StringLiterals;
using test::userinput::focusByClick;
using test::userinput::pressKey;

constexpr int kPageDeadlineMs = 30000;

QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class PageCommandsTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        library = new test::TestLibrary;
        test::addWindowRecords(*library);
    }
    static void TearDownTestSuite()
    {
        delete library;
        library = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(settings.isValid());
        connection.open(DatabaseRole::Content);
        startProgram();
    }

    // A new main window with the same per-user settings, as after a restart.
    void startProgram()
    {
        if (window) window->close();
        window.reset();
        window = std::make_unique<MainWindow>(connection, library->layout(), prompter, nullptr,
                                              settings.filePath(u"rcontrolmt.ini"_s));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    DocumentView* view() const { return window->documentViews().documentView(); }
    QWebEngineView* web() const { return view()->findChild<QWebEngineView*>(); }
    QString zoomFile() const { return settings.filePath(u"documentzoom.ini"_s); }

    // A page of the library on show, and the keyboard focus in it by a click.
    void showPageAndClickIntoIt()
    {
        const QString page = library->layout().libraryFolder() + u"/zoom/page.htm"_s;
        QDir().mkpath(QFileInfo(page).absolutePath());
        QFile f(page);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html><head><meta charset=\"utf-8\"><title>缩放/打印 测试</title></head>"
                "<body><p>一段可以放大的文字。</p></body></html>");
        f.close();
        view()->navigate(page);
        ASSERT_TRUE(QTest::qWaitFor([&] { return view()->hasDocument() && !view()->isLoading(); }, kPageDeadlineMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return web()->focusProxy() != nullptr; }, kPageDeadlineMs));
        QWidget* focus = focusByClick(web()->focusProxy());
        ASSERT_TRUE(focus && view()->isAncestorOf(focus)) << "the click left the focus outside the page";
    }

    // How wide the page's own window is in its pixels: it narrows as the page grows.
    int pageWidth()
    {
        std::optional<int> width;
        web()->page()->runJavaScript(u"window.innerWidth"_s, QWebEngineScript::ApplicationWorld,
                                     [&](const QVariant& v) { width = v.toInt(); });
        return QTest::qWaitFor([&] { return width.has_value(); }, kPageDeadlineMs) ? *width : -1;
    }

    // The page lays itself out after it is shown and again after a zoom, a
    // moment after the view's own state changed.
    bool pageWidthBecomes(const std::function<bool(int)>& wanted)
    {
        return QTest::qWaitFor([&] { return wanted(pageWidth()); }, kPageDeadlineMs);
    }

    static test::TestLibrary* library;
    QTemporaryDir settings;
    SharedConnection connection{library->layout()};
    test::ScriptedPrompter prompter;
    std::unique_ptr<MainWindow> window;
};

test::TestLibrary* PageCommandsTest::library = nullptr;

TEST_F(PageCommandsTest, ZoomKeysActInThePageAndTheZoomOutlivesTheProgram)
{
    showPageAndClickIntoIt();
    ASSERT_TRUE(pageWidthBecomes([](int w) { return w > 0; })) << "the page was never laid out";
    const int naturalWidth = pageWidth();

    struct Step {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        qreal expected;
    };
    const Step steps[] = {
        {"Ctrl+plus", Qt::Key_Plus, Qt::ControlModifier, 1.1},
        {"Ctrl+= (plus without Shift)", Qt::Key_Equal, Qt::ControlModifier, 1.25},
        {"Ctrl+Shift+plus", Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 1.5},
        {"the keypad's plus", Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 1.75},
        {"Ctrl+minus", Qt::Key_Minus, Qt::ControlModifier, 1.5},
        {"Ctrl+0", Qt::Key_0, Qt::ControlModifier, 1.0},
        {"Ctrl+plus again", Qt::Key_Plus, Qt::ControlModifier, 1.1},
    };
    for (const Step& s : steps) {
        pressKey(s.key, s.modifiers);
        EXPECT_DOUBLE_EQ(view()->zoomFactor(), s.expected) << s.what;
        EXPECT_NEAR(web()->zoomFactor(), s.expected, 0.001) << s.what << ": the browser's zoom";
        EXPECT_TRUE(view()->isAncestorOf(QApplication::focusWidget())) << s.what << " took the focus away";
    }
    // The page itself is larger: fewer of its pixels fit across.
    EXPECT_TRUE(pageWidthBecomes([&](int w) { return w > 0 && w < naturalWidth; }))
        << "the page is as wide as before: " << pageWidth() << " of " << naturalWidth;
    EXPECT_EQ(contentOf(zoomFile()), "110\r\n");

    // From a text box of the window too.
    focusByClick(window->recordCodeBox());
    pressKey(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(view()->zoomFactor(), 1.25);

    startProgram();
    EXPECT_DOUBLE_EQ(view()->zoomFactor(), 1.25) << "the zoom after a restart";
    for (DocumentView* other : window->documentViews().views) EXPECT_DOUBLE_EQ(other->zoomFactor(), 1.25);
}

TEST_F(PageCommandsTest, TheZoomStaysWithinItsBoundsAndCtrlWheelIsKeptToo)
{
    showPageAndClickIntoIt();
    for (int i = 0; i < 30; ++i) pressKey(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(view()->zoomFactor(), 5.0);
    EXPECT_EQ(contentOf(zoomFile()), "500\r\n");
    for (int i = 0; i < 30; ++i) pressKey(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(view()->zoomFactor(), 0.25);
    EXPECT_EQ(contentOf(zoomFile()), "25\r\n");
    pressKey(Qt::Key_0, Qt::ControlModifier);

    // Ctrl+wheel over the page: a notch a step, a fine wheel's small turns adding up.
    QWidget* page = web()->focusProxy();
    const auto wheel = [&](int delta) {
        const QPointF at = page->rect().center();
        QWheelEvent event(at, page->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(page, &event);
    };
    wheel(120);
    EXPECT_DOUBLE_EQ(view()->zoomFactor(), 1.1);
    wheel(60);
    EXPECT_DOUBLE_EQ(view()->zoomFactor(), 1.1);
    wheel(60);
    EXPECT_DOUBLE_EQ(view()->zoomFactor(), 1.25);
    wheel(-240);
    EXPECT_DOUBLE_EQ(view()->zoomFactor(), 1.0);
    wheel(-120);
    EXPECT_EQ(contentOf(zoomFile()), "90\r\n");

    // A damaged file starts at the natural size; one beyond the bounds at the bound.
    const std::pair<QByteArray, qreal> files[] = {{"abc\r\n", 1.0}, {"-50\r\n", 1.0}, {"900\r\n", 5.0}, {"10", 0.25}};
    for (const auto& [content, expected] : files) {
        QFile f(zoomFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        startProgram();
        EXPECT_DOUBLE_EQ(view()->zoomFactor(), expected) << content.constData();
    }
}

TEST_F(PageCommandsTest, CtrlPOffersPrintAndPdfAndThePdfIsWrittenOnlyWhereChosen)
{
    showPageAndClickIntoIt();
    PagePrinting& printing = window->pagePrinting();
    QSignalSpy saved(&printing, &PagePrinting::pdfSaved);

    // Cancelled: nothing asked further.
    pressKey(Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(prompter.choices.size(), 1);
    EXPECT_EQ(prompter.choices.first(), (QStringList{u"打印…"_s, u"另存为 PDF…"_s}));
    EXPECT_TRUE(prompter.saveSuggestions.isEmpty());

    // The PDF, named after the page's title until the user names it.
    QTemporaryDir out;
    const QString pdf = out.filePath(u"page.pdf"_s);
    prompter.chooseAnswers = {1};
    prompter.saveAnswers = {pdf};
    pressKey(Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(saved.count() > 0 || saved.wait(kPageDeadlineMs));
    EXPECT_EQ(saved.takeFirst(), (QVariantList{pdf, true}));
    EXPECT_TRUE(contentOf(pdf).startsWith("%PDF"));
    ASSERT_EQ(prompter.saveSuggestions.size(), 1);
    EXPECT_TRUE(prompter.saveSuggestions.first().endsWith(u"/缩放_打印 测试.pdf"_s)) << prompter.saveSuggestions.first().toStdString();
    EXPECT_TRUE(prompter.messages.last().startsWith(u"已另存为 PDF 文件"_s)) << prompter.messages.last().toStdString();

    // A link under the chosen name is left alone, and so is what it points at.
    const QString target = out.filePath(u"notes.txt"_s);
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("keep me");
    kept.close();
    const QString link = out.filePath(u"link.pdf"_s);
    ASSERT_TRUE(QFile::link(target, link));
    // And a folder that cannot be written reports the failure.
    const QString unwritable = out.filePath(u"missing-folder/page.pdf"_s);
    for (const QString& chosen : {link, unwritable}) {
        prompter.saveAnswers = {chosen};
        printing.saveAsPdf();
        ASSERT_TRUE(saved.count() > 0 || saved.wait(kPageDeadlineMs)) << chosen.toStdString();
        EXPECT_EQ(saved.takeFirst(), (QVariantList{chosen, false}));
        EXPECT_TRUE(prompter.messages.last().startsWith(u"无法保存 PDF 文件"_s)) << prompter.messages.last().toStdString();
    }
    EXPECT_EQ(contentOf(target), "keep me");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(unwritable));

    // A page without a title is suggested under its file's name, not its address.
    const QString untitled = library->layout().libraryFolder() + u"/zoom/untitled.htm"_s;
    QFile page(untitled);
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body><p>no title</p></body></html>");
    page.close();
    view()->navigate(untitled);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view()->location() == QUrl::fromLocalFile(untitled) && !view()->isLoading(); },
                                kPageDeadlineMs));
    printing.saveAsPdf();
    EXPECT_TRUE(prompter.saveSuggestions.last().endsWith(u"/untitled.pdf"_s)) << prompter.saveSuggestions.last().toStdString();
}

TEST_F(PageCommandsTest, PrintingSendsThePageToThePrinterTheDialogSetUp)
{
    showPageAndClickIntoIt();
    QTemporaryDir out;
    const QString printed = out.filePath(u"printed.pdf"_s);
    int dialogs = 0;
    PagePrinting::Parts parts;
    parts.documentView = view();
    parts.choosePrinter = [&]() -> std::unique_ptr<QPrinter> {
        // The first time the user cancels the dialog.
        if (dialogs++ == 0) return nullptr;
        auto printer = std::make_unique<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printed);
        return printer;
    };
    PagePrinting printing(prompter, parts);
    QSignalSpy done(&printing, &PagePrinting::printed);
    printing.print();
    EXPECT_EQ(done.count(), 0);
    printing.print();
    ASSERT_TRUE(done.count() > 0 || done.wait(kPageDeadlineMs));
    EXPECT_EQ(done.takeFirst(), QVariantList{true});
    EXPECT_TRUE(contentOf(printed).startsWith("%PDF"));
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u'|').toStdString();
}

}  // namespace
}  // namespace kelvor
