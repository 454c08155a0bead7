// The start-up entry (loginsys.ini) and the user's view settings
// (rcontrolmt.ini): any bytes give a value or none, never a crash.
#include "fuzzinput.h"

#include "settings/initialsettings.h"
#include "settings/viewsettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = kelvor::fuzz::inputFile("settings.ini", data, size);
    if (const auto item = kelvor::readStartupItem(path); item && (*item < 1 || *item > 7)) std::abort();
    const kelvor::ViewSettingsFile view(path);
    (void)view.read();
    return 0;
}
