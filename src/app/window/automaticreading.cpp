/*
 * Drives the run button and timer that step through the catalogue or scroll the open document.
 * runClicked toggles the timer and the button caption, and each timeout calls tick. In auto-scroll
 * mode, tick asks the document view for its element count and advances m_position through
 * autoScrollTick. Otherwise it fills and steps the catalogue selection with automaticExecutionTick
 * and opens the node that step reports. Each Parts member may be null or empty, and every use
 * checks it first.
 */
#include "automaticreading.h"

#include "catalogueselection.h"
#include "windowsession.h"

#include "catalogue/readingaids.h"
#include "catalogue/treenavigation.h"
#include "viewer/documentview.h"

#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace kelvor {

QString AutomaticReading::runCaption() { return QStringLiteral("自动执行"); }
QString AutomaticReading::stopCaption() { return QStringLiteral("停止运行"); }

AutomaticReading::AutomaticReading(Parts parts, QObject* parent) : QObject(parent), m_parts(std::move(parts))
{
    // Only the parts given at construction are connected; nothing wires a button or timer supplied
    // later.
    if (m_parts.runButton) connect(m_parts.runButton, &QPushButton::clicked, this, &AutomaticReading::runClicked);
    if (m_parts.timer) connect(m_parts.timer, &QTimer::timeout, this, &AutomaticReading::tick);
}

void AutomaticReading::setMode(ReadingMode mode)
{
    if (m_parts.session) m_parts.session->setReadingMode(mode);
}

void AutomaticReading::scrollOptionChanged(bool on)
{
    // The option switches the mode even while the timer is stopped; turning it on also starts the
    // timer.
    setMode(on ? ReadingMode::AutoScroll : ReadingMode::AutoRun);
    if (!m_parts.timer) return;
    if (on)
        m_parts.timer->start();
    else
        m_parts.timer->stop();
}

void AutomaticReading::showRunCaption(const QString& caption)
{
    if (!m_parts.runButton) return;
    m_parts.runButton->setText(caption);
    // A screen reader names the button by what it now does.
    m_parts.runButton->setAccessibleName(caption);
}

void AutomaticReading::runClicked()
{
    QTimer* timer = m_parts.timer;
    if (!timer) return;
    // A running timer means this click is Stop. The caption returns to the run text, and scrolling
    // mode comes back if the scroll option is on.
    if (timer->isActive()) {
        timer->stop();
        if (m_parts.scrollOptionOn && m_parts.scrollOptionOn()) setMode(ReadingMode::AutoScroll);
        showRunCaption(runCaption());
        return;
    }
    timer->start();
    // Starting always forces AutoRun, even when the scroll option is on.
    setMode(ReadingMode::AutoRun);
    showRunCaption(stopCaption());
    // With nothing selected, the run begins at node 0, provided the tree has any nodes.
    if (m_parts.catalogue && m_parts.catalogue->selectedNode() < 0 && m_parts.catalogue->tree().nodeCount() > 0)
        m_parts.catalogue->select(0);
}

void AutomaticReading::nodeClicked()
{
    // A newly clicked node starts scrolling from the top.
    m_position = 0;
    if (m_parts.scrollOptionOn && m_parts.scrollOptionOn()) setMode(ReadingMode::AutoScroll);
}

void AutomaticReading::tick()
{
    const ReadingMode mode = m_parts.session ? m_parts.session->readingMode() : ReadingMode::AutoRun;
    if (mode == ReadingMode::AutoScroll) {
        DocumentView* view = m_parts.documentView;
        if (!view || !view->hasDocument()) return;
        // The count arrives through a callback that may run after this object is gone; the guard
        // turns such a late call into a no-op.
        QPointer<AutomaticReading> self(this);
        view->elementCount([self, view](int count) {
            if (!self) return;
            const AutoScrollTick step = autoScrollTick(count, self->m_position);
            self->m_position = step.position;
            // Scrolls vertically by step.position, the value autoScrollTick derived from the count
            // and the previous position.
            if (step.scroll) view->scrollBy(0, step.position);
            if (step.stop && self->m_parts.timer) self->m_parts.timer->stop();
            emit self->ticked();
        });
        return;
    }
    CatalogueSelection* catalogue = m_parts.catalogue;
    if (!catalogue) return;
    // A folder not unfolded yet is stepped into like any other.
    catalogue->fillChildren(catalogue->selectedNode());
    const ExecutionTick step = automaticExecutionTick(catalogue->tree(), catalogue->selectedNode());
    // A negative selection from the step, or the same node, leaves the current selection alone.
    if (step.selected >= 0 && step.selected != catalogue->selectedNode()) catalogue->select(step.selected);
    // Opens the record whose code codeOfKey derives from the selected node's key.
    if (step.open && m_parts.open) m_parts.open(codeOfKey(catalogue->tree().node(step.selected).key));
    emit ticked();
}

}  // namespace kelvor
