/*
 * Ties the document import to what the window shows. After an import ends, or after the library
 * folder gains an import notice it has not acted on, it switches the centre bar to the imported
 * centre and reveals and unfolds the new folder in the catalogue tree. m_noticeSeen holds the
 * stamp of the last notice acted on. The watcher reports any change to the folder's entries, so
 * comparing stamps makes each notice count once.
 */
#include "windowimport.h"

#include "app/window/catalogueselection.h"
#include "app/window/navigationgroups.h"
#include "app/window/windowmenu.h"

#include "catalogue/cataloguemodel.h"
#include "import/importnotice.h"
#include "catalogue/treenavigation.h"
#include "library/centres.h"
#include "library/sharedconnection.h"

#include <QFileInfo>

namespace kelvor {

// m_dialog is handed to DocumentImport by reference, so it must be built first. The header
// declares m_dialog before m_import; swapping those two members would give the import a dialog
// that is not yet constructed.
WindowImport::WindowImport(SharedConnection& connection, QString dataRoot, Prompter& prompter, Parts parts)
    : QObject(parts.window),
      m_connection(connection),
      m_parts(std::move(parts)),
      // Only a user's pick of the entry asks, so the dialog never waits on an unattended run.
      m_dialog(m_parts.window, false),
      m_import(std::make_unique<DocumentImport>(std::move(dataRoot), m_dialog, prompter, m_parts.window))
{
    connect(m_import.get(), &DocumentImport::imported, this, &WindowImport::showImported);
    m_libraryFolder = m_connection.layout().libraryFolder();
    // Seeding the stamp with the notice already present means an import made before the window
    // opened is not shown on the first change to the folder.
    if (const auto notice = importing::readImportNotice(m_libraryFolder)) m_noticeSeen = notice->stamp;
    // The notice is renamed into the folder: the folder's own entries change.
    if (QFileInfo(m_libraryFolder).isDir()) m_watcher.addPath(m_libraryFolder);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &WindowImport::libraryFolderChanged);
    if (m_parts.menu)
        m_parts.menu->addEntry(QString::fromUtf8(kEntryCaption), [this] { m_import->start(); });
}

WindowImport::~WindowImport() = default;

// Centres are compared as Centre pointers, so a bar item matches whenever its caption names the
// same centre. Empty bar slots are skipped and the first match wins. The result is nullopt when
// the caption names no centre or no centre bar item shows it.
std::optional<int> WindowImport::centreBarItem(const QString& centreCaption)
{
    const Centre* wanted = centreByCaption(centreCaption);
    if (!wanted) return std::nullopt;
    for (int item = 0; item < kBarItemCount; ++item) {
        const QString name = barItemName(NavigationGroup::Centre, item);
        if (!name.isEmpty() && centreByCaption(name) == wanted) return item;
    }
    return std::nullopt;
}

void WindowImport::showImported(const QString& centreCaption, const QString& folderCode)
{
    // This import's notice needs no second showing.
    if (const auto notice = importing::readImportNotice(m_libraryFolder)) m_noticeSeen = notice->stamp;
    const auto item = centreBarItem(centreCaption);
    if (!item || !m_parts.showCentre) return;
    m_parts.showCentre(*item);
    // The folder is looked up only after the switch. A negative node means it is not in the
    // catalogue, and the tree is then left as the switch made it.
    const int folder = m_parts.catalogue->recordNode(folderCode);
    if (folder < 0) return;
    CatalogueSelection selection(*m_parts.tree, m_parts.treeProxy, *m_parts.catalogue);
    selection.reveal(folder);
    selection.expand(folder);
}

void WindowImport::libraryFolderChanged()
{
    // A running import reaches showImported through its imported signal.
    if (m_import->isRunning()) return;  // its own end shows it
    const auto notice = importing::readImportNotice(m_libraryFolder);
    if (!notice || notice->stamp == m_noticeSeen) return;
    m_noticeSeen = notice->stamp;
    const Centre* centre = centreByTable(notice->centreTable);
    if (!centre || !m_parts.centreOnShow) return;
    const auto item = centreBarItem(centre->caption);
    // item is tested first. Otherwise a nullopt item would compare equal to the nullopt that
    // centreOnShow returns when another group is on show.
    if (item && m_parts.centreOnShow() == item) showImported(centre->caption, notice->code);
}

}  // namespace kelvor
