#pragma once

#include "common/managers/tcTrackerModel.h"
#include "common/utils/tcSingleton.h"

#include <QObject>

namespace Vek {

class klModelTableNetwork;

// Holds the host network table, created with the registry as a child of
// the application object; reach it through klLockerNetwork.
class klTrackerNetwork : public QObject,
    public tcSingleton<klTrackerNetwork>,
    public tcTrackerModel<klModelTableNetwork>
{
    Q_OBJECT
public:
    klTrackerNetwork();
};

} // namespace Vek
