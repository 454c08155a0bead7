/*
 * Holds the one process-wide hook that passStep calls at each import step; null means none.
 */
#include "importsteps.h"

#include <atomic>

namespace kelvor::importing {

namespace {
std::atomic<ImportStepHook> g_hook{nullptr};
}

void setImportStepHook(ImportStepHook hook)
{
    g_hook = hook;
}

void passStep(ImportStep step)
{
    if (const ImportStepHook hook = g_hook) hook(step);
}

}  // namespace kelvor::importing
