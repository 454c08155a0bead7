/*
 * Switches the window's centre page when a navigation bar item is clicked. Label1_Click disables
 * the window and resets shared controls and session state in beginSwitch and resetWindow. It then
 * dispatches on the session's navigation group to build and install that page's catalogue tree or
 * result list through the shared connection. A failing step throws SwitchFailed or another
 * std::exception; Label1_Click catches it and reports it after clearing any tree not yet replaced.
 * The window is enabled again after success or a caught failure.
 */
#include "centreswitch.h"

#include "resultlistmodel.h"

#include "catalogue/cataloguelevels.h"
#include "catalogue/cataloguemodel.h"
#include "catalogue/treequeries.h"
#include "library/sharedconnection.h"
#include "search/titlesearch.h"

#include <memory>
#include <stdexcept>

namespace kelvor {

namespace {

// Ends a switch at the step that failed; caught in Label1_Click. Carries the
// whole message for the user.
class SwitchFailed : public std::runtime_error {
public:
    // Keeps the message as a UTF-8 std::string, which message() turns back into the same QString.
    explicit SwitchFailed(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

QString readFailure(const QString& detail)
{
    // An empty detail gives the plain read-failure text; otherwise the detail follows a colon.
    return detail.isEmpty() ? QStringLiteral("读取资料库失败。") : QStringLiteral("读取资料库失败：%1").arg(detail);
}

// A tree that the database refused is a read failure; a catalogue that
// breaks its own rules says so in its own words.
QString buildFailure(const BuildResult& result)
{
    return result.failure == BuildFailure::QueryFailed ? readFailure(result.message) : result.message;
}

// The offset given to placeTabsAtTop for the Centre and Learning groups.
constexpr int kTabsTop = 200;
// Centre items 2 and 6 get their own side panels, and item 6 also shows the thumbnail button.
constexpr int kVideoItem = 2;
constexpr int kInterfaceItem = 6;

// A centre with this caption leaves the centre range option's caption unchanged.
const QString kQueryCentreTitle = QStringLiteral("查询中心");

}  // namespace

CentreSwitch::CentreSwitch(SharedConnection& connection, WindowSession& session, CatalogueModel& catalogue,
                           ResultListModel& results, CentreSwitchView& view)
    : m_connection(connection), m_session(session), m_catalogue(catalogue), m_results(results), m_view(view)
{
}

QStringList CentreSwitch::sidePanelCaptions(PanelMode panelMode)
{
    // Each mode has five captions; Default breaks out to the list after the switch.
    switch (panelMode) {
    case PanelMode::Video:
        return {QStringLiteral("视频简介"), QStringLiteral("观看视频对应文档"), QStringLiteral("打开源代码文件夹"),
                QStringLiteral("最新升级视频"), QStringLiteral("视频论坛")};
    case PanelMode::Interface:
        return {QStringLiteral("下载界面"), QStringLiteral("查看对应PSD文件"), QStringLiteral("界面设计视频学习"),
                QStringLiteral("在线学习设计"), QStringLiteral("界面论坛")};
    case PanelMode::Default: break;
    }
    return {QStringLiteral("显示文档"), QStringLiteral("显现文档中的源程序"), QStringLiteral("打开源代码文件夹"),
            QStringLiteral("观看学习视频"), QStringLiteral("学习论坛")};
}

PanelMode CentreSwitch::panelModeOf(int centreItem)
{
    // Any other item, negatives included, gives Default.
    if (centreItem == kVideoItem) return PanelMode::Video;
    if (centreItem == kInterfaceItem) return PanelMode::Interface;
    return PanelMode::Default;
}

void CentreSwitch::Label1_Click(int item)
{
    // beginSwitch runs outside the try, so its control changes stay even when the switch fails.
    beginSwitch(item);
    // Cleared on each switch, so failed() can tell whether this switch has replaced the tree yet.
    m_treeReplaced = false;
    try {
        switch (m_session.group()) {
        case NavigationGroup::Centre: switchCentreGroup(item); break;
        case NavigationGroup::Learning: switchLearningGroup(item); break;
        case NavigationGroup::Query: switchQueryGroup(item); break;
        }
    } catch (const SwitchFailed& e) {
        // A SwitchFailed carries a finished message; any other exception is wrapped as a read
        // failure.
        failed(e.message());
    } catch (const std::exception& e) {
        failed(readFailure(QString::fromUtf8(e.what())));
    }
    // Reached after success or a caught failure, undoing the disable in beginSwitch.
    m_view.setWindowEnabled(true);
}

void CentreSwitch::failed(const QString& message)
{
    // The title may already name the new page: the old page's tree must not stay under it.
    if (!m_treeReplaced) clearTree();
    m_view.reportFailure(message);
}

void CentreSwitch::beginSwitch(int item)
{
    m_view.setWindowEnabled(false);
    // Every switch arms the highlighter again with no first term.
    m_session.setHighlighterArmed(true);
    m_session.setFirstHighlightTerm({});
    m_view.setControlEnabled(Control::SearchButton, true);
    m_view.setControlEnabled(Control::AdvancedButton, true);
    // Recorded before the group switch runs, so the session holds the new item throughout.
    m_session.setCurrentItem(item);

    m_view.setControlVisible(Control::TabCatalogue, true);
    m_view.setControlVisible(Control::TabList, true);
    m_view.setControlVisible(Control::TabHistory, true);
    m_view.setControlVisible(Control::AutoRun, true);

    m_view.placeDocumentAreaBesideSplitter();
    m_view.setControlVisible(Control::Splitter, true);
    m_view.setControlVisible(Control::LeftPane, true);

    // Stops automatic reading and restores the run caption, the same text as
    // AutomaticReading::runCaption.
    m_view.stopReadingTimer();
    m_view.setControlCaption(Control::AutoRun, QStringLiteral("自动执行"));
    m_view.showDocumentView();
    // resetWindow hides panels an earlier page may have opened and enables the controls for the
    // current group.
    resetWindow();
}

void CentreSwitch::resetWindow()
{
    m_view.placeOptionBoxes();
    // Hidden on every switch; a page that needs one of these shows it again in its own step.
    for (Control hidden : {Control::ThumbnailShow, Control::ThumbnailRestore, Control::HistoryList,
                           Control::AdvancedPanel, Control::AdvancedInResults, Control::AdvancedAllData,
                           Control::AdvancedClose, Control::QueryCentrePanel, Control::BackToQuery})
        m_view.setControlVisible(hidden, false);
    m_view.setControlVisible(Control::Splitter, true);
    m_view.setControlVisible(Control::DocumentArea, true);
    m_view.setControlVisible(Control::LeftPaneFrame, true);

    // Centre and Learning show the search row and the top tabs; Query hides the search box and
    // advanced button and leaves the rest to its page.
    switch (m_session.group()) {
    case NavigationGroup::Centre:
        showSearchRow();
        m_view.placeTabsAtTop(kTabsTop);
        m_view.setControlEnabled(Control::SearchButton, true);
        m_view.setControlEnabled(Control::AdvancedButton, true);
        m_view.setControlEnabled(Control::TabCatalogue, true);
        m_view.setControlEnabled(Control::TabList, true);
        m_view.setControlEnabled(Control::TabHistory, true);
        m_view.setControlCaption(Control::TabHistory, QStringLiteral("历史"));
        break;
    case NavigationGroup::Learning:
        showSearchRow();
        m_view.placeTabsAtTop(kTabsTop);
        m_view.setControlEnabled(Control::AutoRun, true);
        m_view.setControlEnabled(Control::TabSettings, true);
        m_view.setControlEnabled(Control::TabList, false);
        m_view.setControlEnabled(Control::TabHistory, false);
        break;
    case NavigationGroup::Query:
        m_view.setControlVisible(Control::SearchBox, false);
        m_view.setControlVisible(Control::AdvancedButton, false);
        break;
    }
}

void CentreSwitch::showSearchRow()
{
    // The advanced panel, closed above, had taken the search row's place.
    for (Control searchRow : {Control::SearchBox, Control::SearchButton, Control::AdvancedButton})
        m_view.setControlVisible(searchRow, true);
}

void CentreSwitch::switchCentreGroup(int item)
{
    const QString caption = barItemName(NavigationGroup::Centre, item);
    const Centre* centre = centreByCaption(caption);
    // An item with no name, or a name that matches no centre, returns before any database work,
    // leaving the page as beginSwitch set it.
    if (caption.isEmpty() || !centre) return;  // a slot without a centre switches nothing

    // Opened before the queries are built and run against the content tables.
    openContentDatabase();
    const LibraryLayout& layout = m_connection.layout();
    const CentreQueries queries = centreQueries(*centre, layout, m_connection.contentTable(centre->table));
    m_session.setCentreQueries(queries);
    setCentreTitle(caption);

    if (item == kInterfaceItem) {
        m_view.placeThumbnailButtonAtSettingsTab();
        m_view.setControlVisible(Control::ThumbnailShow, true);
        // Usable on entering, whatever a click in another centre left: it
        // shows the chosen folder's records, or the first folder's.
        m_view.setControlEnabled(Control::ThumbnailShow, true);
    }
    // Item 1 shows the standard placeholder picture and items 2 and 6 the wide one; other items
    // leave the document view as it was.
    if (item == 1) m_view.showInDocumentView(layout.placeholderPicture());
    if (item == kVideoItem || item == kInterfaceItem) m_view.showInDocumentView(layout.placeholderPictureWide());

    // installTree returns false after clearing an empty tree, which skips the main page and tree
    // setup; a failed build throws instead.
    if (installTree(buildCentreTree(m_connection, queries.treeQuery), false)) {
        m_session.setCentreMainPage(layout.centreMainPage());
        m_view.refreshLayout();
        m_view.setControlVisible(Control::Tree, true);
        m_view.setControlVisible(Control::ResultList, false);
        m_view.setControlVisible(Control::ResultScrollBar, false);
    }

    // Runs whether or not a tree was installed.
    if (caption != kQueryCentreTitle) m_view.setControlCaption(Control::RangeOptionCentre, caption);
    m_view.setActiveTab(Control::TabCatalogue);
    m_session.setViewMode(ViewMode::Catalogue);

    // Item 2 gives Video, item 6 Interface and any other item Default, and the side panel follows
    // that mode.
    m_session.setPanelMode(panelModeOf(item));
    m_view.setSidePanel(sidePanelCaptions(m_session.panelMode()));
}

void CentreSwitch::switchLearningGroup(int item)
{
    const QString caption = barItemName(NavigationGroup::Learning, item);
    setCentreTitle(caption);
    // Only items 0 and 1 can have a course; other items get nullptr even when their caption names
    // a centre.
    const Centre* centre = item <= 1 ? centreByCaption(caption) : nullptr;
    if (centre) {
        openContentDatabase();
        const LibraryLayout& layout = m_connection.layout();
        const CentreQueries queries = learningQueries(*centre, layout, m_connection.contentTable(centre->table));
        m_session.setCentreQueries(queries);
        // Item 0 takes the wide picture and item 1 the standard one.
        m_view.showInDocumentView(item == 0 ? layout.placeholderPictureWide() : layout.placeholderPicture());

        // The course is shown only when its root record is there.
        const bool hasRoot = !m_connection.db().query(queries.treeQuery.sql, queries.treeQuery.params).empty();
        if (hasRoot) {
            m_view.setControlVisible(Control::ResultList, false);
            // The course tree is installed fully expanded. Its result is ignored, so the tree
            // control is shown even after an empty tree was cleared.
            installTree(buildLearningTree(m_connection, centre->table, centre->codePrefix), true);
            m_view.setControlVisible(Control::Tree, true);
        } else {
            clearTree();
        }
    } else {
        // A page without a course of its own shows an empty tree under its title.
        clearTree();
    }
    // The default captions; the panel mode stays.
    m_view.setSidePanel(sidePanelCaptions(PanelMode::Default));
}

void CentreSwitch::switchQueryGroup(int item)
{
    // Items 0, 3 and 6 are catalogues, 1 is the query centre and 2 the title search. Any other
    // item changes nothing before finishQueryGroup.
    switch (item) {
    case 0: showCatalogueCentre(item); break;
    case 1: showQueryCentre(); break;
    case 2: showSearchPage(); break;
    case 3:
    case 6: showCatalogueCentre(item); break;
    default: break;  // slots without a page
    }
    // Runs after every item, so the tree options follow whatever tree visibility the page left.
    finishQueryGroup();
}

void CentreSwitch::showCatalogueCentre(int item)
{
    const QString caption = barItemName(NavigationGroup::Query, item);
    const LibraryLayout& layout = m_connection.layout();
    // Item 0 is the combined catalogue of the query group's tables, read a level at a time.
    if (item == 0) {
        m_view.setControlVisible(Control::ResultList, false);
        openContentDatabase();
        m_session.setTreeQuery(queryGroupTreeQuery([this](const QString& t) { return m_connection.contentTable(t); }));
        // Four centres hold hundreds of thousands of records: the first level
        // now, a folder's children when it is unfolded.
        auto levels = std::make_shared<CatalogueLevels>(m_connection, queryGroupTables());
        // The shared_ptr captured by the reader keeps the CatalogueLevels alive for as long as the
        // model holds the reader, well after this method returns.
        if (installTree(buildFirstLevel(*levels), false,
                        [levels](const QString& parentCode) { return levels->read(parentCode); })) {
            m_session.setCentreMainPage(layout.centreMainPage());
            m_view.showInDocumentView(layout.placeholderPicture());
            m_view.refreshLayout();
            m_view.setControlEnabled(Control::TabCatalogue, false);
            m_view.setControlEnabled(Control::TabList, false);
            m_view.setControlEnabled(Control::TabHistory, false);
            m_view.setControlEnabled(Control::TabSettings, true);
            m_view.setControlEnabled(Control::AutoRun, true);
            m_view.setControlVisible(Control::SearchButton, false);
            m_view.setControlVisible(Control::AdvancedButton, false);
            m_view.setControlVisible(Control::ResultScrollBar, false);
        }
        // Runs whether or not a tree was installed; an empty result leaves the cleared tree shown
        // under this title.
        setCentreTitle(caption);
        m_view.setControlVisible(Control::Tree, true);
        return;
    }

    // The source and tool catalogues.
    const Centre* centre = centreByCaption(caption);
    // A caption matching no centre leaves the page as beginSwitch set it, with no new title.
    if (!centre) return;
    openContentDatabase();
    const CentreQueries queries = centreQueries(*centre, layout, m_connection.contentTable(centre->table));
    // The list table and query stay those of the last centre.
    m_session.setCurrentTable(queries.currentTable);
    m_session.setTreeQuery(queries.treeQuery);
    setCentreTitle(caption);
    if (installTree(buildCentreTree(m_connection, queries.treeQuery), false)) {
        m_session.setCentreMainPage(layout.centreMainPage());
        m_view.refreshLayout();
        m_view.setControlVisible(Control::ResultList, false);
        m_view.setControlVisible(Control::Tree, true);
    }
}

void CentreSwitch::showQueryCentre()
{
    // Item 1's name is read directly, since only that item reaches this page.
    setCentreTitle(barItemName(NavigationGroup::Query, 1));
    m_view.setControlVisible(Control::QueryCentrePanel, true);
    m_view.setControlVisible(Control::ResultList, false);
    m_view.setControlEnabled(Control::TabHistory, false);
    m_view.refreshLayout();
    m_view.setControlVisible(Control::ResultScrollBar, false);
    for (Control tab : {Control::TabCatalogue, Control::TabList, Control::TabHistory, Control::TabSettings})
        m_view.setControlVisible(tab, false);
    m_view.setControlVisible(Control::AutoRun, false);
    // This page shows no tree; the document view gets the centre main page instead.
    showCentreMainPage();
}

void CentreSwitch::showSearchPage()
{
    // The search page's own query, set before the list is read.
    m_session.setTreeQuery(searchPageQuery([this](const QString& t) { return m_connection.contentTable(t); }));
    setCentreTitle(barItemName(NavigationGroup::Query, 2));
    m_view.setControlVisible(Control::Tree, false);
    // Shown before the list is read: a library that refuses the read leaves
    // the user a search box to try again with, each keystroke saying why.
    for (Control shown : {Control::ResultList, Control::SearchBox, Control::SearchButton, Control::AdvancedButton,
                          Control::ResultScrollBar})
        m_view.setControlVisible(shown, true);
    openContentDatabase();
    // Every title, the first screen at once and the rest as the list scrolls;
    // nothing found leaves the list as it was.
    m_results.showPaged(titleSearchPager(m_connection, QString()));
    showCentreMainPage();
    m_view.refreshLayout();
    // All four tabs and the run, search and advanced buttons are disabled, while the list and
    // search box stay shown.
    setTabsEnabled(false);
    m_view.setControlEnabled(Control::AutoRun, false);
    m_view.setControlEnabled(Control::SearchButton, false);
    m_view.setControlEnabled(Control::AdvancedButton, false);
}

void CentreSwitch::finishQueryGroup()
{
    // A visible tree shows the title-only and show-position options and leaves the click-runs and
    // manual-expand options as they were. Without a tree, all four are hidden.
    if (m_view.isControlVisible(Control::Tree)) {
        m_view.setControlVisible(Control::TitleOnlyOption, true);
        m_view.setControlVisible(Control::ShowPositionOption, true);
        return;
    }
    for (Control hidden : {Control::TitleOnlyOption, Control::ShowPositionOption, Control::ClickRunsOption,
                           Control::ManualExpandOption})
        m_view.setControlVisible(hidden, false);
}

void CentreSwitch::openContentDatabase()
{
    // Stored queries name the content tables plainly, so they must run on
    // the content database whichever database the last operation left open.
    m_connection.open(DatabaseRole::Content);
}

void CentreSwitch::setCentreTitle(const QString& title)
{
    // Keeps the session's title and the shown title the same.
    m_session.setCentreTitle(title);
    m_view.setCentreTitle(title);
}

void CentreSwitch::showCentreMainPage()
{
    // Read again from the layout on each call, then shown from the session.
    m_session.setCentreMainPage(m_connection.layout().centreMainPage());
    m_view.showInDocumentView(m_session.centreMainPage());
}

bool CentreSwitch::installTree(BuildResult result, bool expandAll, CatalogueModel::LevelReader reader)
{
    // A successful but empty build clears the catalogue and returns false, and the caller then
    // skips its page setup.
    if (result.ok() && result.tree.isEmpty()) {
        clearTree();
        return false;
    }
    // A refused query with nothing built throws before the model is touched, so m_treeReplaced
    // stays false and failed() clears the old tree.
    if (result.failure == BuildFailure::QueryFailed && result.tree.isEmpty()) throw SwitchFailed(buildFailure(result));
    const int selected = result.selectedNode;
    // A partial tree from a failed build is still installed and shown before the throw below.
    // m_treeReplaced then keeps failed() from clearing it.
    m_catalogue.reset(std::move(result.tree), std::move(reader));
    m_treeReplaced = true;
    // Hands the view the build's selected node and whether to expand every folder.
    m_view.catalogueRebuilt(selected, expandAll);
    if (!result.ok()) throw SwitchFailed(buildFailure(result));
    return true;
}

void CentreSwitch::clearTree()
{
    m_catalogue.clear();
    // Marks the tree as replaced, so a later failure in this switch does not clear it again; the
    // view gets -1, meaning no selection.
    m_treeReplaced = true;
    m_view.catalogueRebuilt(-1, false);
}

void CentreSwitch::setTabsEnabled(bool enabled)
{
    // Applies the same state to all four tabs.
    for (Control tab : {Control::TabCatalogue, Control::TabList, Control::TabHistory, Control::TabSettings})
        m_view.setControlEnabled(tab, enabled);
}

}  // namespace kelvor
