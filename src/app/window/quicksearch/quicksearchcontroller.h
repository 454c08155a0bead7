#pragma once

#include "quicksearch/quicksearch.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QAbstractButton;
class QAbstractProxyModel;
class QTreeView;
class QWidget;

namespace kelvor {

class CatalogueModel;
class QuickSearchPopup;
class RecordBrowsing;
class SharedConnection;

namespace quick {
class QuickIndexBuild;
}

// The quick search of the whole window: Ctrl+K or the banner's button opens
// the box; the index is read on a worker once the window is up (the box says
// so until it is ready); a taken line opens its record as a click on its
// tree node would, switching to its centre first, so that the tree follows.
class QuickSearchController : public QObject {
    Q_OBJECT
public:
    struct Parts {
        QWidget* window = nullptr;
        QWidget* menuButton = nullptr;  // the banner's menu "面板", which the button stands beside
        QTreeView* tree = nullptr;
        QAbstractProxyModel* treeProxy = nullptr;
        CatalogueModel* catalogue = nullptr;
        RecordBrowsing* browsing = nullptr;
        // Puts the centre of that caption on show, as its bar item would.
        std::function<bool(const QString& centreCaption)> showCentre;
    };

    static constexpr size_t kRowsShown = 50;

    QuickSearchController(SharedConnection& connection, Parts parts, QObject* parent = nullptr);
    ~QuickSearchController() override;

    QuickSearchPopup& popup() { return *m_popup; }
    QAbstractButton* bannerButton() const { return m_button; }
    bool isIndexReady() const { return m_search != nullptr; }

    // Reads the index anew (at start-up, and after an import changed the library).
    void rebuildIndex();
    // Opens the box on `text`.
    void open(const QString& text = {});
    // Opens the record of `code` as its tree node would; false when there is none.
    bool openRecord(const QString& code);

signals:
    void indexReady();

private:
    void search(const QString& text);
    void take(int row);
    void placeButton();
    bool eventFilter(QObject* watched, QEvent* event) override;

    SharedConnection& m_connection;
    Parts m_parts;
    QuickSearchPopup* m_popup = nullptr;
    QAbstractButton* m_button = nullptr;
    std::unique_ptr<quick::QuickIndexBuild> m_build;
    std::unique_ptr<quick::QuickSearch> m_search;
    quick::QuickResult m_result;
};

}  // namespace kelvor
