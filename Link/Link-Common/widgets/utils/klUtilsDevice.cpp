/*
 * Reads the runtime model's current selection and works out how a device is shown. The index
 * lookup feeds the device lookup, which resolves the pair in the model and copies the entry out.
 * Model pointers are used only while a klLockerRuntime is in scope; the display name works on the
 * caller's own device instead.
 */
#include "Link/Link-Common/widgets/utils/klUtilsDevice.h"

#include "Link/Link-Common/data/klDataRuntimeDevice.h"
#include "Link/Link-Common/data/klDataRuntimeSelection.h"
#include "Link/Link-Common/interfaces/klInterfaceDevice.h"
#include "Link/Link-Common/managers/klLockerRuntime.h"
#include "Link/Link-Common/managers/klTrackerDevice.h"
#include "Link/Link-Common/models/klModelRuntime.h"

namespace Vek {

void klUtilsDevice::selection(int& rNetwork, int& rDevice)
{
    rNetwork = -1;
    rDevice = -1;
    klLockerRuntime locker;
    const klModelRuntime* model = klLockerRuntime::model();
    if (const klDataRuntimeSelection* item = model ? model->selection() : nullptr) {
        rNetwork = item->network();
        rDevice = item->device();
    }
}

int klUtilsDevice::selectedNetwork()
{
    int network = -1;
    int device = -1;
    selection(network, device);
    return network;
}

bool klUtilsDevice::selectedDevice(klDataRuntimeDevice& rDevice)
{
    int network = -1;
    int device = -1;
    selection(network, device);
    // Held until return, so the entry is copied into rDevice before the locker goes.
    klLockerRuntime locker;
    const klModelRuntime* model = klLockerRuntime::model();
    const klDataRuntimeDevice* entry = model ? model->device(network, device) : nullptr;
    if (!entry)
        return false;
    rDevice = *entry;
    return true;
}

QString klUtilsDevice::displayName(const klDataRuntimeDevice& rDevice, int iDevice, const QString& rNoName)
{
    if (!rDevice.modelName().isEmpty())
        return rDevice.modelName();
    const QString type = rDevice.deviceType();
    QString base;
    if (klInterfaceDevice* plugin = klTrackerDevice::instance()->device(type))
        base = plugin->defaultDeviceName(type);
    if (base.isEmpty())
        base = rNoName;
    // iDevice counts from zero, so index 0 is shown as " #1"; a reported model name has already
    // returned without a number.
    return base + QStringLiteral(" #%1").arg(iDevice + 1);
}

} // namespace Vek
