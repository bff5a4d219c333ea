#pragma once

#include "common/managers/tcTrackerModel.h"
#include "common/utils/tcSingleton.h"

#include <QObject>

namespace Vek {

class klModelSettings;

// Holds the device manager's settings model, installed by the settings
// builder and replaced by the settings manager; reach it through
// klLockerSettings.
class klTrackerSettings : public QObject,
    public tcSingleton<klTrackerSettings>,
    public tcTrackerModel<klModelSettings>
{
    Q_OBJECT
public:
    klTrackerSettings();
};

} // namespace Vek
