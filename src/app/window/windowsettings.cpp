/*
 * Links the show-notes check box to the option file, and reads and writes the window's startup
 * files at the paths the library layout gives: readStartupFiles sets the box from the stored
 * option and returns the startup item, each click writes the option file, and writeOnClose saves
 * the search history.
 */
#include "windowsettings.h"

#include "settings/coolsys.h"
#include "settings/initialsettings.h"
#include "settings/optionfile.h"

#include <QCheckBox>

namespace kelvor {

WindowSettings::WindowSettings(LibraryLayout layout, QCheckBox* showNotesOption, QObject* parent)
    : QObject(parent), m_layout(std::move(layout)), m_showNotes(showNotesOption)
{
    // QCheckBox::clicked fires only on user clicks, not on setChecked, so setting the box in
    // readStartupFiles does not write the file again.
    connect(m_showNotes, &QCheckBox::clicked, this, &WindowSettings::optionClicked);
}

std::optional<int> WindowSettings::readStartupFiles()
{
    const InitialSettings settings = readInitialSettings(m_layout);
    switch (settings.noteOption) {
    case OptionFileValue::Clear: m_showNotes->setChecked(false); break;
    case OptionFileValue::Ticked: m_showNotes->setChecked(true); break;
    // An unchanged or unreadable option leaves the box as it already was.
    case OptionFileValue::Unchanged:
    case OptionFileValue::Unreadable: break;
    }
    return settings.startupItem;
}

void WindowSettings::optionClicked(bool ticked)
{
    // A failed write keeps the old file; the box keeps its state until exit.
    writeOptionFile(m_layout.optionFile(), ticked, m_layout.dataRoot());
}

bool WindowSettings::writeOnClose(const QStringList& searchHistory) const
{
    return writeCoolsys(m_layout.coolsysFile(), searchHistory, m_layout.dataRoot());
}

}  // namespace kelvor
