#pragma once

#include "Tarn-Common/managers/tr4cTrackerModel.h"
#include "common/utils/tcSingleton.h"

#include <QObject>

namespace Vek {

class tr4cModelSettings;

// Holds the application's tr4cModelSettings; reach it through tr4cLockerSettings.
class tr4cTrackerSettings : public QObject,
    public tcSingleton<tr4cTrackerSettings>,
    public tr4cTrackerModel<tr4cModelSettings>
{
    Q_OBJECT
public:
    tr4cTrackerSettings();
};

} // namespace Vek
