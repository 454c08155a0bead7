/*
 * Maps between the CatalogueModel's node indexes and the tree view's rows, going through the
 * optional proxy when one is given. Reads go to the model, while select and expand act on the view
 * as a click would. reveal combines the two to bring a deep node into sight.
 */
#include "catalogueselection.h"

#include "catalogue/cataloguemodel.h"

#include <QAbstractProxyModel>
#include <QTreeView>

#include <vector>

namespace kelvor {

CatalogueSelection::CatalogueSelection(QTreeView& view, QAbstractProxyModel* proxy, CatalogueModel& model)
    : m_view(view), m_proxy(proxy), m_model(model)
{
}

const CatalogueTree& CatalogueSelection::tree() const { return m_model.tree(); }

int CatalogueSelection::selectedNode() const
{
    const QModelIndex current = m_view.currentIndex();
    if (!current.isValid()) return -1;
    // With a proxy, the view's index belongs to the proxy, so it is mapped back to the model
    // before nodeOf.
    return m_model.nodeOf(m_proxy ? m_proxy->mapToSource(current) : current);
}

std::optional<QString> CatalogueSelection::selectedKey() const
{
    const int node = selectedNode();
    if (node < 0) return std::nullopt;
    return m_model.node(node).key;
}

void CatalogueSelection::select(int node)
{
    QModelIndex index = m_model.indexOfNode(node);
    if (m_proxy) index = m_proxy->mapFromSource(index);
    // A node with no index, or one the proxy hides, is ignored silently.
    if (!index.isValid()) return;
    m_view.setCurrentIndex(index);
    m_view.scrollTo(index);
}

void CatalogueSelection::expand(int node)
{
    QModelIndex index = m_model.indexOfNode(node);
    if (m_proxy) index = m_proxy->mapFromSource(index);
    if (!index.isValid()) return;
    m_view.setExpanded(index, true);
    // Sets the model's own expanded flag as well, keeping it in step with the view.
    m_model.setExpanded(node, true);
}

void CatalogueSelection::fillChildren(int node) { m_model.fillChildren(node); }

int CatalogueSelection::recordNode(const QString& code) { return m_model.recordNode(code); }

void CatalogueSelection::reveal(int node)
{
    // A node outside the tree changes nothing.
    if (!m_model.tree().contains(node)) return;
    std::vector<int> ancestors;
    // Collects parents nearest first until a negative parent ends the walk. For example, a node
    // under 4, which is under root 1, gives ancestors {4, 1}.
    for (int up = m_model.node(node).parent; up >= 0; up = m_model.node(up).parent) ancestors.push_back(up);
    // From the root down: a child's index is only shown under an unfolded parent.
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) expand(*it);
    select(node);
}

}  // namespace kelvor
