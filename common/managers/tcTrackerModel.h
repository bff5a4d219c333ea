#pragma once

#include <QMutex>

namespace Vek {

// What the model trackers share: the one model of its kind, installed
// by its builder at start-up, and the recursive mutex that the model's
// locker holds while a model and node are looked up. Neither is owned: both
// live until the process ends.
template <class Model>
class tcTrackerModel
{
public:
    tcTrackerModel() : m_mutex(new QMutex(QMutex::Recursive)) {}
    virtual ~tcTrackerModel() = default;

    tcTrackerModel(const tcTrackerModel&) = delete;
    tcTrackerModel& operator=(const tcTrackerModel&) = delete;

    // Null until the builder has installed the model.
    Model* model() const { return m_model; }
    void setModel(Model* model) { m_model = model; }

    // The same thread may lock again; each lock needs its unlock.
    void lock() { m_mutex->lock(); }
    void unlock() { m_mutex->unlock(); }

protected:
    const QMutex* mutex() const { return m_mutex; }

private:
    Model* m_model = nullptr;
    QMutex* m_mutex = nullptr;
};

} // namespace Vek
