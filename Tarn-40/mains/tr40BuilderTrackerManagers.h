#pragma once

#include "Tarn-Common/mains/tr4cBuilderTrackerManagers.h"

namespace Vek {

// Creates the Tarn-40 application's managers, children of the application
// object, and registers each in tr4cTrackerManagers as soon as it exists, so
// that a manager's constructor reaches only those created before it.
class tr40BuilderTrackerManagers : public tr4cBuilderTrackerManagers
{
public:
    void build() override;
};

} // namespace Vek
