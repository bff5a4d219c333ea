#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <type_traits>

namespace Vek {

// The process-wide instance of a tracker T (a QObject that also derives from
// tcSingleton<T>), created on first use and never deleted by the program.
template <class T>
class tcSingleton
{
public:
    virtual ~tcSingleton() = default;

    // Creates the instance on the first call, and again after the previous
    // one was destroyed. Null only when it is destroyed before the return.
    static T* instance()
    {
        static_assert(std::is_base_of_v<QObject, T>, "a tracker is a QObject");
        if (T* live = s_live.load(std::memory_order_acquire))
            return live;
        QMutexLocker locker(&s_mutex);
        if (T* live = s_instance.data())
            return live;
        T* created = new T();
        s_instance = created;
        // Runs in the destroying thread; a newer instance stays published.
        QObject::connect(created, &QObject::destroyed, [created] {
            T* expected = created;
            s_live.compare_exchange_strong(expected, nullptr, std::memory_order_acq_rel);
        });
        s_live.store(created, std::memory_order_release);
        return s_instance.data();
    }

private:
    // Constant-initialised, so usable before main.
    static inline QMutex s_mutex;
    // Tells whether the instance still lives; touched under the mutex only.
    static inline QPointer<T> s_instance;
    // The same instance for the check without the lock: reading the guarded
    // pointer there would race with its assignment.
    static inline std::atomic<T*> s_live{nullptr};
};

} // namespace Vek
