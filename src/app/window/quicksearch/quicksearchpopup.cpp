/*
 * Shows the quick search popup and the flat list model behind it. The controller fills
 * `QuickSearchRows` through `setRows`, each row being either a completion or a record with its
 * place. The popup keeps the keyboard focus in its field and steers the list from that field's
 * event filter: the arrows and page keys move the current row, Enter takes it, Tab takes a leading
 * completion, and Esc closes. Edits and taken rows leave as the signals `textEdited` and
 * `rowTaken`, so the popup does no searching itself.
 */
#include "quicksearchpopup.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>

namespace kelvor {

void QuickSearchRows::setRows(std::vector<QuickSearchRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

const QuickSearchRow* QuickSearchRows::row(int index) const
{
    // Any index outside the rows, negative ones included, gives nullptr; `take` and `data` rely on
    // that.
    return index >= 0 && size_t(index) < m_rows.size() ? &m_rows[size_t(index)] : nullptr;
}

// A valid parent means a child level, which this flat list does not have.
int QuickSearchRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant QuickSearchRows::data(const QModelIndex& index, int role) const
{
    const QuickSearchRow* r = row(index.row());
    if (!r) return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return r->place.isEmpty() ? r->title : r->title + QStringLiteral("    — ") + r->place;
    if (role == Qt::ToolTipRole) return r->place;
    return {};
}

QuickSearchPopup::QuickSearchPopup(QWidget* window)
    : QFrame(window), m_field(new QLineEdit(this)), m_list(new QListView(this)), m_status(new QLabel(this))
{
    setObjectName(QStringLiteral("quickSearch"));
    setAccessibleName(QStringLiteral("快速查找"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    m_field->setObjectName(QStringLiteral("quickSearchField"));
    m_field->setAccessibleName(QStringLiteral("快速查找"));
    m_field->setPlaceholderText(QStringLiteral("查找标题：vector、push_back、rm（入门）；范围：cpp:vector"));
    m_field->setClearButtonEnabled(true);
    m_list->setObjectName(QStringLiteral("quickSearchList"));
    m_list->setAccessibleName(QStringLiteral("快速查找结果"));
    m_list->setModel(&m_rows);
    m_list->setUniformItemSizes(true);
    // With no focus, the list never takes the keyboard from the field; all list movement goes
    // through `eventFilter`.
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_status->setObjectName(QStringLiteral("quickSearchStatus"));
    m_status->setAccessibleName(QStringLiteral("快速查找状态"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(m_field);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_status);
    m_field->installEventFilter(this);
    connect(m_field, &QLineEdit::textEdited, this, &QuickSearchPopup::textEdited);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& index) { emit rowTaken(index.row()); });
    hide();
}

void QuickSearchPopup::setRows(std::vector<QuickSearchRow> rows, const QString& status)
{
    m_rows.setRows(std::move(rows));
    // The first record is what Enter opens; completions above it are taken with Tab or a click.
    int first = 0;
    while (const QuickSearchRow* r = m_rows.row(first)) {
        if (!r->completion) break;
        ++first;
    }
    // When every row is a completion, the loop stops past the end, and row 0 is used instead.
    if (!m_rows.row(first)) first = 0;
    if (m_rows.rowCount() > 0) m_list->setCurrentIndex(m_rows.index(first));
    m_status->setText(status);
}

QString QuickSearchPopup::status() const { return m_status->text(); }

void QuickSearchPopup::open(const QString& text)
{
    place();
    show();
    raise();
    m_field->setText(text);
    m_field->selectAll();
    m_field->setFocus(Qt::ShortcutFocusReason);
    // Emitted by hand because setText does not emit textEdited. This is how opening on a text runs
    // its search.
    emit textEdited(text);
}

void QuickSearchPopup::close()
{
    // `closed` is emitted only when the popup was actually showing.
    if (!isVisible()) return;
    hide();
    emit closed();
}

void QuickSearchPopup::place()
{
    const QWidget* window = parentWidget();
    // Example: a 1000×600 window gives a 640×420 popup at x = 180, y = 70. A 500×400 window gives
    // 460×280 at x = 20.
    const int width = std::min(640, window->width() - 40);
    const int height = std::min(420, window->height() - 120);
    setGeometry((window->width() - width) / 2, 70, width, height);
}

void QuickSearchPopup::moveCurrent(int delta)
{
    const int count = m_rows.rowCount();
    if (count == 0) return;
    const int current = m_list->currentIndex().isValid() ? m_list->currentIndex().row() : -1;
    // With no current row, the start is −1, so Down lands on row 0, and Up is clamped to row 0 as
    // well.
    const int next = std::clamp(current + delta, 0, count - 1);
    m_list->setCurrentIndex(m_rows.index(next));
    m_list->scrollTo(m_rows.index(next));
}

void QuickSearchPopup::takeCurrent()
{
    const QModelIndex current = m_list->currentIndex();
    if (current.isValid()) emit rowTaken(current.row());
}

bool QuickSearchPopup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The max calls keep the division clear of zero or a negative row height. Example: a 300
        // px viewport with 20 px rows pages by 15.
        const int page = std::max(1, m_list->viewport()->height() / std::max(1, m_list->sizeHintForRow(0)));
        switch (key->key()) {
        case Qt::Key_Down: moveCurrent(1); return true;
        case Qt::Key_Up: moveCurrent(-1); return true;
        case Qt::Key_PageDown: moveCurrent(page); return true;
        case Qt::Key_PageUp: moveCurrent(-page); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: takeCurrent(); return true;
        case Qt::Key_Escape: close(); return true;
        case Qt::Key_Tab:
            if (const QuickSearchRow* r = m_rows.row(0); r && r->completion) emit rowTaken(0);
            // Tab is always consumed, even when row 0 is not a completion, so it never moves focus
            // out of the field.
            return true;  // the focus stays in the field
        default: break;
        }
    }
    if (watched == m_field && event->type() == QEvent::ShortcutOverride) {
        // Esc and the arrows belong to the box while it is open, not to the window's shortcuts.
        const int k = static_cast<QKeyEvent*>(event)->key();
        // Accepting the override keeps window shortcuts from claiming these keys, so the KeyPress
        // reaches the filter above.
        if (k == Qt::Key_Escape || k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Tab) {
            event->accept();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace kelvor
