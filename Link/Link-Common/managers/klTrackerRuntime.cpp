/*
 * Creates the runtime model as a child of this registry, so that it is deleted with it, and
 * installs it through setModel.
 */
#include "Link/Link-Common/managers/klTrackerRuntime.h"

#include "Link/Link-Common/models/klModelRuntime.h"
#include "common/utils/tcPointerChecker.h"

namespace Vek {

klTrackerRuntime::klTrackerRuntime()
{
    klModelRuntime* model = new klModelRuntime(this);
    tcPointerChecker::checkPointer(this, model);
    setModel(model);
    tcPointerChecker::checkPointer(this, mutex());
}

} // namespace Vek
