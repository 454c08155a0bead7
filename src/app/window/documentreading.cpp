/*
 * Builds the document area's reading tools and routes their actions. The constructor makes the
 * toolbar and the favourites panel, connects the notes panel, and assembles the catalogue
 * selection, automatic reading, bookmark flow and term highlighter from the views and callbacks in
 * Parts. Toolbar icons and shortcuts go through run, which hides both panels and then hands the
 * action to a Parts callback or a local handler. Adding a favourite or saving a note reads the
 * page's first line asynchronously through firstPageLine, finishes in a QPointer-guarded callback,
 * and then emits favouriteAdded or noteSaved.
 */
#include "documentreading.h"

#include "automaticreading.h"
#include "bookmarkflow.h"
#include "catalogueselection.h"

#include "favouritespanel.h"
#include "notespanel.h"
#include "twips.h"

#include "library/prompter.h"
#include "viewer/documentview.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QTreeView>

namespace kelvor {

namespace {

// Negative, so the relative scrollBy in pageTop moves the page up by this amount in one step.
constexpr int kPageTopDistance = -20000;
// Converted by twips::toPixels in placePanel and added to x. This shifts a panel to the right of
// the point where its middle would sit on the icon's left edge.
constexpr int kPanelOffsetTwips = 400;
// Panel sizes are set once here. placePanel uses the panel width to centre and clamp the panel.
constexpr QSize kFavouritesPanelSize(300, 320);
constexpr QSize kNotesPanelSize(380, 380);

}  // namespace

DocumentReading::DocumentReading(SharedConnection& connection, Prompter& prompter, Parts parts, QObject* parent)
    : QObject(parent),
      m_prompter(prompter),
      m_parts(std::move(parts)),
      m_favourites(connection, prompter),
      m_notes(connection, prompter)
{
    m_toolbar = new DocumentToolbar(m_parts.toolbarArea);
    // With no area the toolbar has no parent and no layout. Otherwise zero margins let it fill the
    // row.
    if (m_parts.toolbarArea) {
        auto* row = new QHBoxLayout(m_parts.toolbarArea);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(m_toolbar);
    }
    // Icon clicks reach run directly. Shortcuts go through runFromKeyboard, which can give Copy to
    // the page instead.
    connect(m_toolbar, &DocumentToolbar::activated, this, &DocumentReading::run);
    connect(m_toolbar, &DocumentToolbar::shortcutUsed, this, &DocumentReading::runFromKeyboard);

    // A child of panelArea, so the positions placePanel computes are in the area's coordinates.
    m_favouritesPanel = new FavouritesPanel(m_parts.panelArea);
    m_favouritesPanel->resize(kFavouritesPanelSize);
    connect(m_favouritesPanel, &FavouritesPanel::addRequested, this, &DocumentReading::addFavourite);
    connect(m_favouritesPanel, &FavouritesPanel::removeRequested, this, &DocumentReading::removeFavourite);
    connect(m_favouritesPanel, &FavouritesPanel::openRequested, this, &DocumentReading::openFavourite);
    connect(m_favouritesPanel, &FavouritesPanel::closeRequested, this, &DocumentReading::closeFavourites);

    if (NotesPanel* notes = m_parts.notesPanel) {
        notes->resize(kNotesPanelSize);
        connect(notes, &NotesPanel::saveRequested, this, &DocumentReading::saveNote);
        connect(notes, &NotesPanel::removeRequested, this, &DocumentReading::removeNote);
        connect(notes, &NotesPanel::entryChosen, this, &DocumentReading::chooseNote);
        // Closing notes only hides the panel. Closing favourites also calls disableQuerySearch.
        connect(notes, &NotesPanel::closeRequested, notes, &QWidget::hide);
    }

    // Without both a tree and a catalogue, m_selection stays null. Automatic reading and the
    // bookmark flow then get a null catalogue, and notes are saved with no node key.
    if (m_parts.tree && m_parts.catalogue)
        m_selection = std::make_unique<CatalogueSelection>(*m_parts.tree, m_parts.treeProxy, *m_parts.catalogue);

    // Shared by automatic reading and the bookmark flow. It checks m_parts.open on each call, so
    // it does nothing when no opener was given.
    const std::function<void(const QString&)> openCode = [this](const QString& code) {
        if (m_parts.open) m_parts.open(code);
    };
    AutomaticReading::Parts automatic;
    automatic.timer = m_parts.readingTimer;
    // Read live from the toolbar each time, not copied once.
    automatic.scrollOptionOn = [this] { return m_toolbar->isAutoScrollOn(); };
    automatic.runButton = m_parts.autoRunButton;
    automatic.documentView = m_parts.documentView;
    automatic.catalogue = m_selection.get();
    automatic.session = m_parts.session;
    automatic.open = openCode;
    m_automatic = std::make_unique<AutomaticReading>(std::move(automatic));
    connect(m_toolbar, &DocumentToolbar::autoScrollToggled, m_automatic.get(), &AutomaticReading::scrollOptionChanged);
    // Only with a tree can clicks on its nodes reach automatic reading.
    if (m_parts.tree)
        connect(m_parts.tree, &QAbstractItemView::clicked, m_automatic.get(), &AutomaticReading::nodeClicked);

    BookmarkFlow::Parts bookmark;
    bookmark.path = m_parts.bookmarkPath;
    bookmark.within = m_parts.libraryRoot;
    bookmark.catalogue = m_selection.get();
    bookmark.currentGroup = m_parts.currentGroup;
    bookmark.currentItem = m_parts.currentItem;
    bookmark.switchTo = m_parts.switchTo;
    bookmark.open = openCode;
    m_bookmark = std::make_unique<BookmarkFlow>(m_prompter, std::move(bookmark));

    // Without both the view and the timer there is no highlighter, and the Search action does
    // nothing.
    if (m_parts.documentView && m_parts.highlightTimer)
        m_highlighter = std::make_unique<TermHighlighter>(*m_parts.documentView, *m_parts.highlightTimer, m_prompter,
                                                          m_parts.highlightRequest);
}

DocumentReading::~DocumentReading() = default;

QString DocumentReading::copyHintMessage()
{
    return QStringLiteral("请单击“显示源程序”，然后选择复制内容,进行复制!!!");
}

void DocumentReading::run(ToolbarAction action)
{
    // Every toolbar operation starts with both panels out of the way.
    m_favouritesPanel->hide();
    if (m_parts.notesPanel) m_parts.notesPanel->hide();
    switch (action) {
    case ToolbarAction::Back:
        if (m_parts.back) m_parts.back();
        break;
    case ToolbarAction::Forward:
        if (m_parts.forward) m_parts.forward();
        break;
    case ToolbarAction::Copy: copySelection(); break;
    case ToolbarAction::Favourites: openFavourites(); break;
    case ToolbarAction::Search:
        if (m_highlighter) m_highlighter->searchInDocument();
        break;
    case ToolbarAction::Notes: openNotes(); break;
    case ToolbarAction::PageTop: pageTop(); break;
    case ToolbarAction::SwitchPane:
        if (m_parts.switchLeftPane) m_parts.switchLeftPane();
        break;
    // The constructor always builds m_bookmark, so no check is needed here.
    case ToolbarAction::Bookmark: m_bookmark->run(); break;
    }
}

void DocumentReading::runFromKeyboard(ToolbarAction action)
{
    // Ctrl+C copies what is selected where the focus is: in the page, the
    // page's selection (the source box takes its own keys before this).
    if (action == ToolbarAction::Copy && m_parts.documentView && m_parts.documentView->holdsFocus()) {
        // Returning here skips the source-box copy and its hint message.
        m_parts.documentView->copySelection();
        return;
    }
    run(action);
}

void DocumentReading::copySelection()
{
    QPlainTextEdit* source = m_parts.sourceTextBox;
    // Copying from the toolbar works only from a visible source box. Otherwise the hint tells the
    // user to show the source first.
    if (!source || !source->isVisible()) {
        m_prompter.message(copyHintMessage());
        return;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // QTextCursor::selectedText marks line breaks with U+2029. Replacing them with '\n' makes the
    // pasted text break lines normally.
    clipboard->setText(source->textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
}

void DocumentReading::pageTop()
{
    if (m_parts.documentView) m_parts.documentView->scrollBy(0, kPageTopDistance);
}

void DocumentReading::placePanel(QWidget* panel, ToolbarAction under)
{
    // Under its toolbar icon, as far left as the panel's middle allows, and
    // never outside the document area.
    QWidget* area = m_parts.panelArea;
    QPoint at(0, 0);
    if (area) {
        // The icon's left edge, mapped into the area. Example: the icon is at x 500, the panel is
        // 300 wide and the offset gives p pixels, so x = 500 - 150 + p. y is the toolbar's bottom
        // edge.
        const QPoint iconTopLeft = m_toolbar->mapTo(area, m_toolbar->iconRect(under).topLeft());
        at = QPoint(iconTopLeft.x() - panel->width() / 2 + twips::toPixels(kPanelOffsetTwips),
                    m_toolbar->mapTo(area, QPoint(0, m_toolbar->height())).y());
        // Example: the area is 600 wide, the panel 300, and x comes out as 400; clamp gives 300.
        // std::max(0, …) keeps the upper bound from falling below 0 when the panel is wider than
        // the area, so such a panel sits at 0.
        at.setX(std::clamp(at.x(), 0, std::max(0, area->width() - panel->width())));
    }
    panel->move(at);
    // raise keeps the panel above the document it overlaps.
    panel->show();
    panel->raise();
}

// ----------------------------------------------------------------- favourites

void DocumentReading::showFavouriteNames()
{
    QStringList names;
    for (const Favourite& f : m_favourites.entries()) names << f.displayName;
    m_favouritesPanel->setNames(names);
}

void DocumentReading::openFavourites()
{
    // Read afresh each time, in the order the favourites were added.
    m_favourites.load();
    showFavouriteNames();
    placePanel(m_favouritesPanel, ToolbarAction::Favourites);
}

void DocumentReading::firstPageLine(std::function<void(QString)> done, bool keepCarriageReturn) const
{
    // done is always called: at once with an empty line when there is no view or document,
    // otherwise from the view's text callback.
    if (!m_parts.documentView || !m_parts.documentView->hasDocument()) {
        done(QString());
        return;
    }
    m_parts.documentView->plainText([done = std::move(done), keepCarriageReturn](const QString& text) {
        // Example: "Title\r\nBody" gives "Title", or "Title\r" when keepCarriageReturn is set.
        // "Title" with no '\r' gives an empty string.
        const qsizetype end = text.indexOf(QLatin1Char('\r'));
        // A page without a line break has no first line.
        done(end < 0 ? QString() : text.left(keepCarriageReturn ? end + 1 : end));
    });
}

void DocumentReading::addFavourite()
{
    // The page text arrives later, so the callback checks that this object still exists before
    // touching it.
    QPointer<DocumentReading> self(this);
    firstPageLine(
        [self](const QString& firstLine) {
            if (!self) return;
            // With no shownCode callback the favourite is stored with an empty code.
            const QString code = self->m_parts.shownCode ? self->m_parts.shownCode() : QString();
            const bool added = self->m_favourites.add(firstLine, code);
            // A failed add leaves the list as shown. The signal is still emitted with false.
            if (added) self->showFavouriteNames();
            emit self->favouriteAdded(added);
        },
        true);
}

void DocumentReading::removeFavourite(int row)
{
    // With no entries there is nothing to remove. remove's result decides whether the names are
    // redrawn.
    if (m_favourites.entries().empty()) return;
    if (m_favourites.remove(row)) showFavouriteNames();
}

void DocumentReading::openFavourite(int row)
{
    if (m_favourites.entries().empty()) return;
    // Opens only when the favourite yields a code and an opener exists. The remove button is
    // re-enabled either way.
    if (const auto code = m_favourites.codeToOpen(row); code && m_parts.open) m_parts.open(*code);
    m_favouritesPanel->setRemoveEnabled(true);
}

void DocumentReading::closeFavourites()
{
    m_favouritesPanel->hide();
    if (m_parts.disableQuerySearch) m_parts.disableQuerySearch();
}

// ---------------------------------------------------------------------- notes

void DocumentReading::showNoteTitles()
{
    QStringList titles;
    for (const NoteEntry& e : m_notes.entries()) titles << e.title;
    if (m_parts.notesPanel) m_parts.notesPanel->setTitles(titles);
}

void DocumentReading::openNotes()
{
    if (!m_parts.notesPanel) return;
    // Notes are read once per object, while favourites are reloaded on each opening. Later changes
    // reach the list through showNoteTitles after a save or removal.
    if (!m_notes.isFilled()) {
        m_notes.fillOnce();
        showNoteTitles();
    }
    placePanel(m_parts.notesPanel, ToolbarAction::Notes);
}

void DocumentReading::saveNote(const QString& text)
{
    if (text.size() < LearningNotes::kShortest || text.size() > LearningNotes::kLongest) {
        // The length messages come before anything reads the page.
        m_notes.save(text, std::nullopt, QString());
        emit noteSaved(false);
        return;
    }
    if (m_parts.documentView) m_parts.documentView->emptySelection();
    // Taken before the asynchronous read, so the note records the node selected at the moment of
    // saving.
    const auto nodeKey = m_selection ? m_selection->selectedKey() : std::nullopt;
    QPointer<DocumentReading> self(this);
    firstPageLine(
        [self, text, nodeKey](const QString& firstLine) {
            if (!self) return;
            const auto saved = self->m_notes.save(text, nodeKey, firstLine);
            if (saved) {
                self->showNoteTitles();
                // The panel then shows the trimmed title with an empty text.
                if (self->m_parts.notesPanel) self->m_parts.notesPanel->showNote(saved->title.trimmed(), QString());
            }
            emit self->noteSaved(saved.has_value());
        },
        false);
}

void DocumentReading::removeNote(int row)
{
    // A failed removal leaves the titles and the shown note unchanged.
    if (!m_notes.remove(row)) return;
    showNoteTitles();
    if (m_parts.notesPanel) m_parts.notesPanel->clearNote();
}

void DocumentReading::chooseNote(int row)
{
    const auto shown = m_notes.choose(row);
    if (!shown) return;
    if (m_parts.notesPanel) m_parts.notesPanel->showNote(shown->title, shown->text);
    // The note's text is shown first, then its record is opened through the opener.
    if (m_parts.open) m_parts.open(shown->code);
}

void DocumentReading::recordShown(const QString& code)
{
    NotesPanel* panel = m_parts.notesPanel;
    // A hidden panel is not updated. A record with no note leaves the previous note on show.
    if (!panel || panel->isHidden()) return;
    if (const auto note = m_notes.noteOfRecord(code)) panel->showNote(note->title, note->text);
}

}  // namespace kelvor
