#pragma once

#include <QAbstractListModel>
#include <QFrame>

#include <vector>

class QLabel;
class QLineEdit;
class QListView;

namespace kelvor {

// One line of the quick search's list: a record's title and where it lives,
// or a scope prefix the typed text begins.
struct QuickSearchRow {
    QString title;
    QString place;
    bool completion = false;  // taking it puts `title` into the field
};

class QuickSearchRows : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    void setRows(std::vector<QuickSearchRow> rows);
    const QuickSearchRow* row(int index) const;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<QuickSearchRow> m_rows;
};

// The quick search box over the window: a field, the ranked list under it
// and a line that says what the list holds. Arrows move in the list while
// the field keeps the focus, Enter takes the current line, Tab completes a
// scope prefix, Esc closes.
class QuickSearchPopup : public QFrame {
    Q_OBJECT
public:
    explicit QuickSearchPopup(QWidget* window);

    QLineEdit* field() const { return m_field; }
    QListView* list() const { return m_list; }
    QuickSearchRows& rows() { return m_rows; }
    void setRows(std::vector<QuickSearchRow> rows, const QString& status);
    QString status() const;

    // Shows the box with `text` in the field, all of it selected.
    void open(const QString& text);
    void close();
    // Fits the box to the top of the window.
    void place();

signals:
    void textEdited(const QString& text);
    // The user took line `row` (Enter, or a click).
    void rowTaken(int row);
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveCurrent(int delta);
    void takeCurrent();

    QLineEdit* m_field;
    QListView* m_list;
    QLabel* m_status;
    QuickSearchRows m_rows;
};

}  // namespace kelvor
