/*
 * Builds the page's right-click menu from a Context whose entries each call their callback only
 * when one is set, and makes a shown menu reachable to assistive technology. reachableFrom
 * installs an accessibility factory once and records owner class names. For a widget of a recorded
 * class, the factory gives an interface that adds the widget's visible direct-child
 * PageContextMenu as one extra child after its own. The menu must therefore be created with the
 * owner widget as its parent.
 */
#include "pagecontextmenu.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>
#include <QSet>

namespace kelvor {

namespace {

// A function-local static, so the set exists on first use by either reachableFrom or the factory.
QSet<QByteArray>& menuOwners()
{
    static QSet<QByteArray> owners;
    return owners;
}

class MenuOwnerAccessible : public QAccessibleWidget {
public:
    explicit MenuOwnerAccessible(QWidget* owner) : QAccessibleWidget(owner) {}

    QMenu* shownMenu() const
    {
        for (QMenu* menu : widget()->findChildren<PageContextMenu*>(Qt::FindDirectChildrenOnly))
            if (menu->isVisible()) return menu;
        return nullptr;
    }
    // The menu counts only while visible, so the count is the widget's own children plus one or
    // zero.
    int childCount() const override { return QAccessibleWidget::childCount() + (shownMenu() ? 1 : 0); }
    QAccessibleInterface* child(int index) const override
    {
        const int own = QAccessibleWidget::childCount();
        // Index `own`, one past the widget's own children, is the shown menu; any higher index, or
        // no shown menu, gives null.
        if (index < own) return QAccessibleWidget::child(index);
        QMenu* menu = shownMenu();
        return index == own && menu ? QAccessible::queryAccessibleInterface(menu) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        QMenu* menu = shownMenu();
        // The inverse of child(): the menu sits at the widget's own child count.
        if (child && menu && child->object() == menu) return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }
};

QAccessibleInterface* menuOwnerAccessible(const QString& className, QObject* object)
{
    // Null leaves every other class to Qt's default interfaces.
    if (!object || !object->isWidgetType() || !menuOwners().contains(className.toLatin1())) return nullptr;
    return new MenuOwnerAccessible(static_cast<QWidget*>(object));
}

}  // namespace

void PageContextMenu::reachableFrom(const char* ownerClass)
{
    // The initializer runs once, however many owner classes register; a repeated name adds nothing
    // to the set.
    static const bool installed = [] {
        QAccessible::installFactory(menuOwnerAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    menuOwners().insert(QByteArray(ownerClass));
}

PageContextMenu::PageContextMenu(Context context, QWidget* parent) : QMenu(parent)
{
    setObjectName(QStringLiteral("pageContextMenu"));
    setAccessibleName(QStringLiteral("页面菜单"));

    QAction* copy = addAction(copyCaption(), this, [copy = context.copySelection] {
        if (copy) copy();
    });
    // The copy entry is always present, only disabled without a selection.
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(context.hasSelection);

    if (!context.linkAddress.isEmpty()) {
        addAction(copyLinkCaption(), this, [copyText = context.copyText, address = context.linkAddress] {
            if (copyText) copyText(address);
        });
    }
    // A library page stays inside the program: only a web address goes out,
    // by the same route as a click on that link.
    if (context.webLink.isValid()) {
        addAction(openLinkCaption(), this, [open = context.openInBrowser, url = context.webLink] {
            if (open) open(url);
        });
    }
    addSeparator();
    QAction* all = addAction(selectAllCaption(), this, [all = context.selectAll] {
        if (all) all();
    });
    all->setShortcut(QKeySequence::SelectAll);
}

}  // namespace kelvor
