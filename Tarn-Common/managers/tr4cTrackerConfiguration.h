#pragma once

#include "Tarn-Common/managers/tr4cTrackerModel.h"
#include "common/utils/tcSingleton.h"

#include <QObject>

namespace Vek {

class tr4cModelConfiguration;

// Holds the application's tr4cModelConfiguration; reach it through tr4cLockerConfiguration.
class tr4cTrackerConfiguration : public QObject,
    public tcSingleton<tr4cTrackerConfiguration>,
    public tr4cTrackerModel<tr4cModelConfiguration>
{
    Q_OBJECT
public:
    tr4cTrackerConfiguration();
};

} // namespace Vek
