/*
 * Finds device plug-ins on disk and answers which one serves a device type. loadDevicePlugins
 * casts the root object of each library to klInterfaceDevice and passes it to registerDevice,
 * which fills the hash that device() and devices() read. With an empty folder argument the folder
 * name comes from klTrackerProject, so the project constants must be registered before that call.
 */
#include "Link/Link-Common/managers/klTrackerDevice.h"

#include "Link/Link-Common/interfaces/klInterfaceDevice.h"
#include "Link/Link-Common/mains/klProjectConstants.h"
#include "Link/Link-Common/managers/klTrackerProject.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace Vek {

void klTrackerDevice::registerDevice(klInterfaceDevice* pDevice)
{
    if (!pDevice)
        return;
    pDevice->initialize();
    const QStringList types = pDevice->deviceTypes();
    for (const QString& type : types)
        m_devices.insert(type, pDevice);
}

klInterfaceDevice* klTrackerDevice::device(const QString& rType) const
{
    return m_devices.value(rType, nullptr);
}

QList<klInterfaceDevice*> klTrackerDevice::devices() const
{
    QList<klInterfaceDevice*> found;
    for (klInterfaceDevice* device : m_devices) {
        // A plug-in with three types is in the hash three times. The result follows the order of
        // the hash, which is unspecified.
        if (!found.contains(device))
            found.append(device);
    }
    return found;
}

void loadDevicePlugins(const QString& rFolder)
{
    QDir folder(rFolder);
    if (rFolder.isEmpty()) {
        folder.setPath(QCoreApplication::applicationDirPath());
        // A missing folder leaves the listing at the last one entered.
        folder.cd(klTrackerProject::instance()->projectConstants()->pluginFolderName());
        folder.cd(QStringLiteral("devices"));
    }
    const QStringList files = folder.entryList(QDir::Files, QDir::NoSort);
    for (const QString& file : files) {
        QPluginLoader loader(folder.absoluteFilePath(file));
        // The library stays loaded when the loader goes.
        if (auto* device = qobject_cast<klInterfaceDevice*>(loader.instance()))
            klTrackerDevice::instance()->registerDevice(device);
    }
}

} // namespace Vek
