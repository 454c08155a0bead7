#include "documentzoom.h"

#include "documentslots.h"

#include "viewer/documentview.h"
#include "viewer/pagezoom.h"

#include <QShortcut>
#include <QWidget>

namespace kelvor {

DocumentZoom::DocumentZoom(ZoomSettingsFile file, const DocumentSlots& views, QWidget* window)
    : QObject(window), m_file(std::move(file))
{
    for (DocumentView* view : views.views)
        if (view) m_views << view;
    if (const auto percent = m_file.readPercent()) {
        m_following = true;
        for (DocumentView* view : m_views) view->setZoomFactor(*percent / 100.0);
        m_following = false;
    }
    for (DocumentView* view : m_views)
        connect(view, &DocumentView::zoomChanged, this, [this, view](qreal factor) { follow(view, factor); });

    addKeys(window, zoomInKeys(), &DocumentZoom::zoomIn);
    addKeys(window, zoomOutKeys(), &DocumentZoom::zoomOut);
    addKeys(window, naturalSizeKeys(), &DocumentZoom::naturalSize);
}

QList<QKeySequence> DocumentZoom::zoomInKeys()
{
    // Plus lies on the = key (with Shift) or on the keypad; all three mean larger.
    return {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus)};
}

QList<QKeySequence> DocumentZoom::zoomOutKeys() { return {QKeySequence(Qt::CTRL | Qt::Key_Minus)}; }

QList<QKeySequence> DocumentZoom::naturalSizeKeys() { return {QKeySequence(Qt::CTRL | Qt::Key_0)}; }

void DocumentZoom::addKeys(QWidget* window, const QList<QKeySequence>& keys, void (DocumentZoom::*act)())
{
    for (const QKeySequence& keySequence : keys) {
        auto* key = new QShortcut(keySequence, window);
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, act);
        // Two spellings of one key (Ctrl+plus with or without Shift) may both
        // match; they zoom the same way, so either does.
        connect(key, &QShortcut::activatedAmbiguously, this, act);
    }
}

qreal DocumentZoom::factor() const { return m_views.isEmpty() ? pagezoom::kNatural : m_views.first()->zoomFactor(); }

void DocumentZoom::zoomIn()
{
    if (!m_views.isEmpty()) m_views.first()->zoomIn();
}

void DocumentZoom::zoomOut()
{
    if (!m_views.isEmpty()) m_views.first()->zoomOut();
}

void DocumentZoom::naturalSize()
{
    if (!m_views.isEmpty()) m_views.first()->resetZoom();
}

void DocumentZoom::follow(DocumentView* changed, qreal factor)
{
    if (m_following) return;
    m_following = true;
    for (DocumentView* view : m_views)
        if (view != changed) view->setZoomFactor(factor);
    m_following = false;
    // A zoom that cannot be kept still holds for this session; the next
    // change tries again.
    m_file.storePercent(pagezoom::percent(factor));
}

}  // namespace kelvor
