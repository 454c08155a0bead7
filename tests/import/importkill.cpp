// Runs one import and ends the process at one step, as a kill would: what
// the library looks like then is what the safety tests put right.

#include "import/importsteps.h"
#include "import/libraryimport.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <unistd.h>

namespace {

int g_killAt = -1;

void killAtStep(kelvor::importing::ImportStep step)
{
    if (int(step) == g_killAt) ::_exit(75);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fputs("usage: import_kill_helper LIBRARY SOURCE TITLE STEP\n", stderr);
        return 2;
    }
    g_killAt = args.at(4).toInt();
    kelvor::importing::setImportStepHook(&killAtStep);
    try {
        kelvor::importing::importDocumentation({args.at(1), args.at(2), {}, args.at(3)});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;  // the step was never reached
}
