/*
 * Runs the window-wide quick search. A banner button or Ctrl+K opens the popup, and each edit of
 * its field runs `search` against an index that `rebuildIndex` builds in the background. Until the
 * index is ready, the popup shows a waiting line. `search` keeps its last result in `m_result`, so
 * `take` can turn a list row back into a completion or a record hit. A hit opens through
 * `openRecord`: that switches to the record's centre, then reveals and clicks the tree node, or
 * falls back to `gototree`. Event filters on the window and the banner's menu button keep the
 * button, and the open popup, placed as those widgets move or resize.
 */
#include "quicksearchcontroller.h"

#include "quicksearchpopup.h"

#include "app/window/catalogueselection.h"
#include "app/window/recordbrowsing.h"

#include "catalogue/cataloguemodel.h"
#include "catalogue/treenavigation.h"
#include "library/centres.h"
#include "library/sharedconnection.h"
#include "quicksearch/quickindexbuild.h"
#include "quicksearch/quickindexloader.h"

#include <QAbstractProxyModel>
#include <QEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QToolButton>
#include <QTreeView>

#include <exception>

namespace kelvor {

QuickSearchController::QuickSearchController(SharedConnection& connection, Parts parts, QObject* parent)
    : QObject(parent), m_connection(connection), m_parts(std::move(parts))
{
    // The popup and the button are children of the window, which owns and deletes them.
    m_popup = new QuickSearchPopup(m_parts.window);
    auto* button = new QToolButton(m_parts.window);
    button->setObjectName(QStringLiteral("quickSearchButton"));
    button->setText(QStringLiteral("快速查找"));
    button->setAccessibleName(QStringLiteral("快速查找"));
    button->setToolTip(QStringLiteral("按标题查找整个资料库（快捷键 Ctrl+K）"));
    m_button = button;
    connect(button, &QToolButton::clicked, this, [this] { open(); });
    // From anywhere in the window, the document view included.
    auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), m_parts.window);
    key->setContext(Qt::WindowShortcut);
    // Pressing Ctrl+K again while the popup is open re-runs the query on the current text instead
    // of clearing it.
    connect(key, &QShortcut::activated, this, [this] { open(m_popup->isVisible() ? m_popup->field()->text() : QString()); });
    connect(m_popup, &QuickSearchPopup::textEdited, this, &QuickSearchController::search);
    connect(m_popup, &QuickSearchPopup::rowTaken, this, &QuickSearchController::take);
    // The filters drive `placeButton` and the popup's placing; `eventFilter` never consumes the
    // events.
    m_parts.window->installEventFilter(this);
    if (m_parts.menuButton) m_parts.menuButton->installEventFilter(this);
    placeButton();
}

QuickSearchController::~QuickSearchController() = default;

void QuickSearchController::rebuildIndex()
{
    // Replacing the build destroys any earlier one, and its connections with it. `m_search` keeps
    // answering from the previous index until the new one is ready.
    m_build = std::make_unique<quick::QuickIndexBuild>(m_connection);
    connect(m_build.get(), &quick::QuickIndexBuild::ready, this,
            [this](std::shared_ptr<const quick::QuickIndex> index) {
                m_search = std::make_unique<quick::QuickSearch>(std::move(index));
                emit indexReady();
                // A query typed while the index was being built is answered as soon as the index
                // arrives.
                if (m_popup->isVisible()) search(m_popup->field()->text());
            });
    // On failure `m_search` is left as it was; the message is shown only if the popup is open.
    connect(m_build.get(), &quick::QuickIndexBuild::failed, this, [this](const QString&) {
        if (m_popup->isVisible()) m_popup->setRows({}, QStringLiteral("无法读取资料库的标题"));
    });
    m_build->start();
}

void QuickSearchController::open(const QString& text)
{
    m_popup->open(text);
}

void QuickSearchController::search(const QString& text)
{
    if (!m_search) {
        m_popup->setRows({}, QStringLiteral("正在整理标题，请稍候…"));
        return;
    }
    // The result is kept because `take` needs it. Rows list the completions first, then the hits,
    // in that order.
    m_result = m_search->search(text, kRowsShown);
    const quick::QuickIndex& index = m_search->index();
    std::vector<QuickSearchRow> rows;
    rows.reserve(m_result.completions.size() + m_result.hits.size());
    for (const quick::Completion& c : m_result.completions) rows.push_back({c.text, c.label, true});
    for (const quick::QuickHit& hit : m_result.hits) {
        QString place = index.centreCaption(index.centreOf(hit.id));
        const QString folder = index.folderName(index.folderOf(hit.id));
        // The place reads as the centre caption, followed by " › " and the folder when the hit has
        // one.
        if (!folder.isEmpty()) place += QStringLiteral(" › ") + folder;
        rows.push_back({index.title(hit.id).toString(), place, false});
    }
    QString status;
    if (text.trimmed().isEmpty()) status = QStringLiteral("输入标题或名称；cpp:vector 只查该目录");
    else if (m_result.hits.empty()) status = QStringLiteral("没有匹配的标题");
    else status = QStringLiteral("%1 条（↑↓ 选择，回车打开，Esc 关闭）").arg(m_result.hits.size());
    // A scope, such as the one from "cpp:vector", is shown ahead of the status.
    if (m_result.scope) status = QStringLiteral("范围：%1　").arg(m_result.scope->label) + status;
    m_popup->setRows(std::move(rows), status);
}

void QuickSearchController::take(int row)
{
    const QuickSearchRow* taken = m_popup->rows().row(row);
    if (!taken || !m_search) return;
    if (taken->completion) {
        // setText does not emit textEdited, so the search is run explicitly on the completed text.
        m_popup->field()->setText(taken->title);
        search(taken->title);
        return;
    }
    // Example: with 2 completions and 5 hits, row 3 is hit 1.
    const size_t hit = size_t(row) - m_result.completions.size();
    if (hit >= m_result.hits.size()) return;
    QString code;
    try {
        // The content database is opened on demand. A failure to open or read is treated the same
        // as a record that no longer exists: the popup stays open and says so.
        if (!m_connection.isOpen()) m_connection.open(DatabaseRole::Content);
        code = quick::recordCodeOf(m_connection, m_search->index(), m_result.hits[hit].id);
    } catch (const std::exception&) {
        code.clear();
    }
    if (code.isEmpty()) {
        m_popup->setRows({}, QStringLiteral("该记录已不在资料库中"));
        return;
    }
    m_popup->close();
    openRecord(code);
}

bool QuickSearchController::openRecord(const QString& code)
{
    const Centre* centre = centreOfCode(code);
    // Only codes made of digits that belong to a known centre open; anything else returns false
    // without changing the view.
    if (!centre || !codes::isDigits(code)) return false;
    // The centre is switched before the node lookup, so the tree on show is that centre's own.
    if (m_parts.showCentre) m_parts.showCentre(centre->caption);
    const int node = m_parts.catalogue->recordNode(code);
    if (node < 0) {
        // A record the centre's tree does not show still opens.
        m_parts.browsing->gototree(code);
        return true;
    }
    CatalogueSelection(*m_parts.tree, m_parts.treeProxy, *m_parts.catalogue).reveal(node);
    QModelIndex index = m_parts.catalogue->indexOfNode(node);
    // The tree shows proxy indexes, so a catalogue index must be mapped before it is handed to the
    // click handlers.
    if (m_parts.treeProxy) index = m_parts.treeProxy->mapFromSource(index);
    m_parts.tree->setFocus(Qt::OtherFocusReason);
    // The node click followed by the tree click repeats what a mouse click on the node does.
    m_parts.browsing->nodeClicked(index);
    m_parts.browsing->treeClicked();
    return true;
}

void QuickSearchController::placeButton()
{
    // Beside the menu "面板" at the right end of the banner.
    m_button->adjustSize();
    // Example: a menu button at x = 900 and a button 80 wide put the button at x = 814. Without a
    // menu button, it sits 6 px from the window's right edge, 6 px from the top.
    const int right = m_parts.menuButton ? m_parts.menuButton->mapTo(m_parts.window, QPoint(0, 0)).x()
                                         : m_parts.window->width();
    const int top = m_parts.menuButton ? m_parts.menuButton->mapTo(m_parts.window, QPoint(0, 0)).y() : 6;
    m_button->move(right - m_button->width() - 6, top);
    m_button->raise();
}

bool QuickSearchController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_parts.window && event->type() == QEvent::Resize) {
        placeButton();
        if (m_popup->isVisible()) m_popup->place();
    }
    if (watched == m_parts.menuButton && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) placeButton();
    return QObject::eventFilter(watched, event);
}

}  // namespace kelvor
