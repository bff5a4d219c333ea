#pragma once

// A simulated device on a thread of its own, so that it answers while the
// caller's thread is busy or waits.

#include <QMetaObject>
#include <QThread>

namespace Vek {

template <class Device>
class simThreadedDevice
{
public:
    simThreadedDevice()
    {
        m_device = new Device;
        m_device->moveToThread(&m_thread);
        m_thread.start();
    }
    ~simThreadedDevice()
    {
        call([this]() {
            m_device->stop();
            delete m_device;
        });
        m_thread.quit();
        m_thread.wait();
    }
    simThreadedDevice(const simThreadedDevice&) = delete;
    simThreadedDevice& operator=(const simThreadedDevice&) = delete;

    // Runs the function on the device's thread and waits for it.
    template <class Function>
    void call(Function function)
    {
        QMetaObject::invokeMethod(m_device, function, Qt::BlockingQueuedConnection);
    }

    // The device itself: to be used inside call() only.
    Device* operator->() { return m_device; }

private:
    QThread m_thread;
    Device* m_device = nullptr;
};

} // namespace Vek
