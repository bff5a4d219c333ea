#pragma once

#include "common/utils/tcSingleton.h"

#include <QHash>
#include <QObject>
#include <QString>

namespace Vek {

class klInterfaceDevice;

// The device plug-ins by the device type identifiers they serve. The
// plug-ins belong to Qt's plug-in loader and stay loaded until the process
// ends; nothing is ever unregistered.
class klTrackerDevice : public QObject, public tcSingleton<klTrackerDevice>
{
    Q_OBJECT
public:
    // Initialises the plug-in and files it under each of its types; a
    // plug-in registered later takes a type over. Null is ignored.
    void registerDevice(klInterfaceDevice* pDevice);
    // Null for a type no plug-in serves.
    klInterfaceDevice* device(const QString& rType) const;
    // Every plug-in that serves a type, each once.
    QList<klInterfaceDevice*> devices() const;

private:
    QHash<QString, klInterfaceDevice*> m_devices;
};

// Loads every plug-in file of rFolder (by default the "devices" folder in
// the plug-in folder beside the program) in the order the file system lists
// them and registers those that serve klInterfaceDevice. Other files are
// skipped silently.
void loadDevicePlugins(const QString& rFolder = QString());

} // namespace Vek
