#pragma once

#include <QString>

namespace Vek {

class klDataRuntimeDevice;

// What the device manager's windows read of the runtime model's selection,
// each under the runtime locker.
class klUtilsDevice
{
public:
    // The selection's "Network" and "Device"; both -1 without a runtime model
    // or a selection item.
    static void selection(int& rNetwork, int& rDevice);
    static int selectedNetwork();
    // A copy of the selected device; false, and rDevice untouched, when there
    // is none.
    static bool selectedDevice(klDataRuntimeDevice& rDevice);

    // How a device is named wherever it is shown: its reported model name,
    // else its plug-in's default name or rNoName, followed by " #<index + 1>".
    static QString displayName(const klDataRuntimeDevice& rDevice, int iDevice, const QString& rNoName);
};

} // namespace Vek
