#include "plugins/devices/klPlugin_Tarn40.h"

#include "Tarn-40/utils/tr40UtilsTelegramLimits.h"
#include "common/utils/tcLog.h"
#include "common/utils/tcPointerChecker.h"
#include "common/utils/tcUtilsApplication.h"
#include "plugins/devices/klEngineInterfaceNotifier.h"
#include "plugins/devices/klManagerProtocolTcp_Tarn40.h"

#include <new>

namespace Vek {

klPlugin_Tarn40::klPlugin_Tarn40(QObject* parent) : QObject(parent)
{
    // The manager's log switches live in its own copy of the common
    // library; this copy shows warnings as the manager does.
    tcUtilsApplication::setLogCategories({QStringLiteral("warning")}, true);
}

klPlugin_Tarn40::~klPlugin_Tarn40() = default;

void klPlugin_Tarn40::initialize()
{
    tcPointerChecker checker(this);
    checker.add(m_notifier);
    m_notifier = new klEngineInterfaceNotifier(this);
    checker.check();
    retranslate();
}

void klPlugin_Tarn40::retranslate()
{
    m_labels.clear();
    //: Caption of a firmware version: the processor's name; it stays the same in every language.
    m_labels.append(tr("ARM:"));
    //: Caption of a firmware version: the chip's name; it stays the same in every language.
    m_labels.append(tr("FPGA:"));
    //: Caption of a firmware version: the processor's name; it stays the same in every language.
    m_labels.append(tr("NIOS:"));
    //: Caption of the hardware version.
    m_labels.append(tr("Hardware:"));
}

QStringList klPlugin_Tarn40::deviceTypes()
{
    return {QStringLiteral("efbe:55aa")};
}

QObject* klPlugin_Tarn40::notifier()
{
    return m_notifier;
}

QString klPlugin_Tarn40::controlProcessName(const QString&)
{
    return QStringLiteral("Tarn40");
}

QString klPlugin_Tarn40::defaultDeviceName(const QString&)
{
    return QStringLiteral("Halvorn Tarn-40");
}

QPixmap klPlugin_Tarn40::devicePixmap(const QString&)
{
    return QPixmap(QStringLiteral(":/pixmaps/devices/image_tarn40.png"));
}

QString klPlugin_Tarn40::deviceTypeName(const QString&)
{
    return QStringLiteral("Tarn-40");
}

QStringList klPlugin_Tarn40::versionLabels(const QString&)
{
    return m_labels;
}

int klPlugin_Tarn40::connectionState(const QString&, const QHostAddress& rAddress)
{
    klManagerProtocolTcp_Tarn40* connection = manager(rAddress);
    return connection ? int(connection->state()) : 0;
}

bool klPlugin_Tarn40::createConnection(const QString&, const QHostAddress& rAddress)
{
    klManagerProtocolTcp_Tarn40* connection = manager(rAddress);
    if (!connection) {
        connection = new (std::nothrow) klManagerProtocolTcp_Tarn40(this);
        if (!connection)
            return false;
        m_managers.insert(rAddress, connection);
        connect(connection, &tr4cManagerProtocolTcp::signalConnected, this, &klPlugin_Tarn40::slotConnected);
        connect(connection, &tr4cManagerProtocolTcp::signalDisconnected, this, &klPlugin_Tarn40::slotDisconnected);
    }
    if (connection->hasSocket())
        return true;
    if (createSocket(connection) && connection->hasSocket())
        return true;
    // A connection without a socket must not stay behind for later calls.
    TC_WARNING() << "no socket for" << rAddress.toString();
    m_managers.remove(rAddress);
    connection->deleteLater();
    return false;
}

void klPlugin_Tarn40::connectDevice(const QString&, const QHostAddress& rAddress, int iPort)
{
    if (klManagerProtocolTcp_Tarn40* connection = manager(rAddress))
        connection->connectToHost(rAddress, iPort);
}

void klPlugin_Tarn40::disconnectDevice(const QString&, const QHostAddress&)
{
    // The manager releases the connection right after; that closes it.
}

void klPlugin_Tarn40::releaseConnection(const QString&, const QHostAddress& rAddress)
{
    klManagerProtocolTcp_Tarn40* connection = m_managers.take(rAddress);
    if (!connection)
        return;
    connection->deleteSocket();
    connection->deleteLater();
}

void klPlugin_Tarn40::loadPreset(const QString&, const QHostAddress& rAddress, int iPreset)
{
    // The engine would send any number, cut to a byte: a preset the device
    // has no slot for is never asked for, nor another one in its place.
    if (iPreset < 1 || iPreset > tr40UtilsTelegramLimits::PresetSlots)
        return;
    if (klManagerProtocolTcp_Tarn40* connection = manager(rAddress))
        connection->requestPresetLoad(iPreset);
}

void klPlugin_Tarn40::slotConnected()
{
    notify(true);
}

void klPlugin_Tarn40::slotDisconnected()
{
    notify(false);
}

bool klPlugin_Tarn40::createSocket(klManagerProtocolTcp_Tarn40* pManager)
{
    return pManager->createSocket();
}

klManagerProtocolTcp_Tarn40* klPlugin_Tarn40::manager(const QHostAddress& rAddress) const
{
    return m_managers.value(rAddress, nullptr);
}

void klPlugin_Tarn40::notify(bool bConnected)
{
    auto* connection = qobject_cast<klManagerProtocolTcp_Tarn40*>(sender());
    if (!connection || !m_notifier)
        return;
    const QStringList types = deviceTypes();
    const QString type = types.isEmpty() ? QString() : types.first();
    if (bConnected)
        emit m_notifier->signalConnected(type, connection->address());
    else
        emit m_notifier->signalDisconnected(type, connection->address());
}

} // namespace Vek
