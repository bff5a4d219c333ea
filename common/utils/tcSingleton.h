#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QPointer>

#include <atomic>

namespace Vek {

// The process-wide instance of a tracker T (a QObject that also derives from
// tcSingleton<T>), created on first use and never deleted by the program.
template <class T>
class tcSingleton
{
public:
    virtual ~tcSingleton() = default;

    // Null only when the instance was destroyed after its creation.
    static T* instance()
    {
        if (s_created.load(std::memory_order_acquire))
            return s_instance.data();
        QMutexLocker locker(&s_mutex);
        if (!s_created.load(std::memory_order_relaxed)) {
            s_instance = new T();
            s_created.store(true, std::memory_order_release);
        }
        return s_instance.data();
    }

private:
    static inline QMutex s_mutex;
    static inline QPointer<T> s_instance;
    // Published after the instance is stored, so readers need no lock.
    static inline std::atomic<bool> s_created{false};
};

} // namespace Vek
