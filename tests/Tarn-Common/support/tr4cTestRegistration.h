#pragma once

// Registers models and managers in the process-wide trackers for one test
// and removes them again when it goes out of scope: a failed assertion
// returns early, and without this the next test would find a pointer to an
// object that is gone.

#include "Tarn-Common/managers/tr4cTrackerManagers.h"

#include <functional>
#include <vector>

namespace Vek {

class tr4cTestRegistration
{
public:
    tr4cTestRegistration() = default;
    tr4cTestRegistration(const tr4cTestRegistration&) = delete;
    tr4cTestRegistration& operator=(const tr4cTestRegistration&) = delete;
    ~tr4cTestRegistration() { clear(); }

    // A model, through its tracker: setModel<tr4cTrackerBackend>(model).
    template <class Tracker, class Model>
    void setModel(Model* pModel)
    {
        Tracker::instance()->setModel(pModel);
        m_removals.push_back([] { Tracker::instance()->setModel(nullptr); });
    }

    // A manager, through its setter: setManager(&tr4cTrackerManagers::setManagerSession, session).
    template <class Manager>
    void setManager(void (tr4cTrackerManagers::*setter)(Manager*), Manager* pManager)
    {
        (tr4cTrackerManagers::instance()->*setter)(pManager);
        m_removals.push_back([setter] { (tr4cTrackerManagers::instance()->*setter)(nullptr); });
    }

    // Any other static registry: set(&tr4cManagerCommunicator::setProtocolTcp, engine).
    template <class Object>
    void set(void (*setter)(Object*), Object* pObject)
    {
        setter(pObject);
        m_removals.push_back([setter] { setter(nullptr); });
    }

    // Removes what was registered, the last first.
    void clear()
    {
        while (!m_removals.empty()) {
            const std::function<void()> removal = m_removals.back();
            m_removals.pop_back();
            removal();
        }
    }

private:
    std::vector<std::function<void()>> m_removals;
};

} // namespace Vek
