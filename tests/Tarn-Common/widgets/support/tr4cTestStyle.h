#pragma once

// The application's look for one test: every dialog, panel and control
// asks the style manager for its palettes and style sheets while it is
// built, and asking an empty registry ends the process. Held as a member of
// the test object, it is registered before the first test function and
// removed with the object.

#include "Tarn-Common/managers/tr4cManagerStyle_Tarn.h"
#include "Tarn-Common/managers/tr4cTrackerManagers.h"

namespace Vek {

class tr4cTestStyle
{
public:
    tr4cTestStyle() { tr4cTrackerManagers::instance()->setManagerStyle(&m_style); }
    ~tr4cTestStyle() { tr4cTrackerManagers::instance()->setManagerStyle(nullptr); }
    tr4cTestStyle(const tr4cTestStyle&) = delete;
    tr4cTestStyle& operator=(const tr4cTestStyle&) = delete;

    tr4cManagerStyle_Tarn* style() { return &m_style; }

private:
    tr4cManagerStyle_Tarn m_style{nullptr};
};

} // namespace Vek
