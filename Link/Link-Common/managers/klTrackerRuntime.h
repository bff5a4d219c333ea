#pragma once

#include "common/managers/tcTrackerModel.h"
#include "common/utils/tcSingleton.h"

#include <QObject>

namespace Vek {

class klModelRuntime;

// Holds the device manager's runtime model, created with the registry;
// reach it through klLockerRuntime.
class klTrackerRuntime : public QObject,
    public tcSingleton<klTrackerRuntime>,
    public tcTrackerModel<klModelRuntime>
{
    Q_OBJECT
public:
    klTrackerRuntime();
};

} // namespace Vek
