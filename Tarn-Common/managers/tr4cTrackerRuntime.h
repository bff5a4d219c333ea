#pragma once

#include "Tarn-Common/managers/tr4cTrackerModel.h"
#include "common/utils/tcSingleton.h"

#include <QObject>

namespace Vek {

class tr4cModelRuntime;

// Holds the application's tr4cModelRuntime; reach it through tr4cLockerRuntime.
class tr4cTrackerRuntime : public QObject,
    public tcSingleton<tr4cTrackerRuntime>,
    public tr4cTrackerModel<tr4cModelRuntime>
{
    Q_OBJECT
public:
    tr4cTrackerRuntime();
};

} // namespace Vek
