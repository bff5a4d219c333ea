#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>

namespace Vek {

// Tells the device manager that one of the plug-in's control connections
// came up or went down. The manager connects to it by signature, through
// the QObject that klInterfaceDevice::notifier() returns.
class klEngineInterfaceNotifier : public QObject
{
    Q_OBJECT
public:
    explicit klEngineInterfaceNotifier(QObject* parent = nullptr);
    ~klEngineInterfaceNotifier() override;

signals:
    void signalConnected(const QString& rDeviceType, const QHostAddress& rAddress);
    void signalDisconnected(const QString& rDeviceType, const QHostAddress& rAddress);
};

} // namespace Vek
