#pragma once

#include "Link/Link-Common/interfaces/klInterfaceDevice.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QStringList>

namespace Vek {

class klEngineInterfaceNotifier;
class klManagerProtocolTcp_Tarn40;

// The Tarn-40 device plug-in: names, picture and version captions of the
// model, and one control connection per device address for its connection
// state and preset recall. Owns its notifier and connections as children.
class klPlugin_Tarn40 : public QObject, public klInterfaceDevice
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KL_INTERFACE_DEVICE_IID)
    Q_INTERFACES(Vek::klInterfaceDevice)
public:
    explicit klPlugin_Tarn40(QObject* parent = nullptr);
    ~klPlugin_Tarn40() override;

    void initialize() override;
    void retranslate() override;
    QStringList deviceTypes() override;
    QObject* notifier() override;
    QString controlProcessName(const QString& rType) override;
    QString defaultDeviceName(const QString& rType) override;
    QPixmap devicePixmap(const QString& rType) override;
    QString deviceTypeName(const QString& rType) override;
    QStringList versionLabels(const QString& rType) override;
    int connectionState(const QString& rType, const QHostAddress& rAddress) override;
    bool createConnection(const QString& rType, const QHostAddress& rAddress) override;
    void connectDevice(const QString& rType, const QHostAddress& rAddress, int iPort) override;
    void disconnectDevice(const QString& rType, const QHostAddress& rAddress) override;
    void releaseConnection(const QString& rType, const QHostAddress& rAddress) override;
    void loadPreset(const QString& rType, const QHostAddress& rAddress, int iPreset) override;

public slots:
    void slotConnected();
    void slotDisconnected();

protected:
    // Lets the connection make its socket; a seam for the failure path.
    virtual bool createSocket(klManagerProtocolTcp_Tarn40* pManager);

private:
    klManagerProtocolTcp_Tarn40* manager(const QHostAddress& rAddress) const;
    void notify(bool bConnected);

    QStringList m_labels;
    QHash<QHostAddress, klManagerProtocolTcp_Tarn40*> m_managers;
    klEngineInterfaceNotifier* m_notifier = nullptr;
};

} // namespace Vek
