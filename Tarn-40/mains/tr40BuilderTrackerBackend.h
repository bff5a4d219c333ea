#pragma once

#include "Tarn-Common/mains/tr4cBuilderTrackerBackend.h"

namespace Vek {

// Creates the backend model of the Tarn-40 and installs it in its tracker.
class tr40BuilderTrackerBackend : public tr4cBuilderTrackerBackend
{
public:
    void build() override;
};

} // namespace Vek
