/*
 * Builds the host network table and installs it in the tcTrackerModel base; the application object
 * must exist first, as it becomes the table's parent.
 */
#include "Link/Link-Common/managers/klTrackerNetwork.h"

#include "Link/Link-Common/models/klModelTableNetwork.h"
#include "common/utils/tcPointerChecker.h"

#include <QCoreApplication>

namespace Vek {

klTrackerNetwork::klTrackerNetwork()
{
    tcPointerChecker::checkPointer(this, mutex());
    klModelTableNetwork* model = new klModelTableNetwork(QCoreApplication::instance());
    tcPointerChecker::checkPointer(this, model);
    setModel(model);
}

} // namespace Vek
