#pragma once

#include "settings/zoomsettings.h"

#include <QKeySequence>
#include <QList>
#include <QObject>

class QWidget;

namespace kelvor {

class DocumentView;
struct DocumentSlots;

// The zoom of the document area, kept per user across restarts. Ctrl+plus
// (also Ctrl+= and the keypad's plus), Ctrl+minus and Ctrl+0 act wherever the
// keyboard focus is in the window, the page included; Ctrl+wheel over the
// page is kept the same way. Every view of the area shows the one zoom.
class DocumentZoom : public QObject {
    Q_OBJECT
public:
    DocumentZoom(ZoomSettingsFile file, const DocumentSlots& views, QWidget* window);

    static QList<QKeySequence> zoomInKeys();
    static QList<QKeySequence> zoomOutKeys();
    static QList<QKeySequence> naturalSizeKeys();

    qreal factor() const;
    void zoomIn();
    void zoomOut();
    void naturalSize();

private:
    // One view changed its zoom: the others follow and the file keeps it.
    void follow(DocumentView* changed, qreal factor);
    void addKeys(QWidget* window, const QList<QKeySequence>& keys, void (DocumentZoom::*act)());

    ZoomSettingsFile m_file;
    QList<DocumentView*> m_views;
    bool m_following = false;
};

}  // namespace kelvor
