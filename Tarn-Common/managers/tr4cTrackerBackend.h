#pragma once

#include "Tarn-Common/managers/tr4cTrackerModel.h"
#include "common/utils/tcSingleton.h"

#include <QObject>

namespace Vek {

class tr4cModelBackend;

// Holds the application's tr4cModelBackend; reach it through tr4cLockerBackend.
class tr4cTrackerBackend : public QObject,
    public tcSingleton<tr4cTrackerBackend>,
    public tr4cTrackerModel<tr4cModelBackend>
{
    Q_OBJECT
public:
    tr4cTrackerBackend();
};

} // namespace Vek
