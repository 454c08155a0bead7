#pragma once

#include <QMenu>
#include <QString>
#include <QUrl>

#include <functional>

namespace kelvor {

// The program's own menu on a right click in a page, in place of the
// browser's: copy, the link's address, the link in the desktop's browser,
// select all. The link entries show only over a link; "复制" is disabled
// without a selection.
class PageContextMenu : public QMenu {
    Q_OBJECT
public:
    // What the right click found and what the entries do.
    struct Context {
        bool hasSelection = false;
        // The link under the pointer as the user may copy it; empty when none.
        QString linkAddress;
        // A web address under the pointer; only such a link goes to the browser.
        QUrl webLink;
        std::function<void()> copySelection;
        std::function<void(const QString&)> copyText;
        std::function<void(const QUrl&)> openInBrowser;
        std::function<void()> selectAll;
    };

    static QString copyCaption() { return QStringLiteral("复制"); }
    static QString copyLinkCaption() { return QStringLiteral("复制链接地址"); }
    static QString openLinkCaption() { return QStringLiteral("在浏览器中打开链接"); }
    static QString selectAllCaption() { return QStringLiteral("全选"); }

    explicit PageContextMenu(Context context, QWidget* parent = nullptr);

    // A popup is no window's child to assistive technology: the widget the
    // menu was opened over (of the class `ownerClass`) names its shown menu as
    // its last child, so a screen reader's tree walk reaches the entries.
    static void reachableFrom(const char* ownerClass);
};

}  // namespace kelvor
