#pragma once

#include "Tarn-Common/managers/tr4cManagerProtocolTcp.h"

namespace Vek {

// The plug-in's control connection to one device: it only opens and watches
// the connection and recalls presets. Answers are traced and change nothing;
// connection events go out as signalConnected() and signalDisconnected().
class klManagerProtocolTcp_Tarn40 : public tr4cManagerProtocolTcp
{
    Q_OBJECT
    // The answer time-out, readable and settable through the meta-object so
    // that a test holding the loaded plug-in can shorten it.
    Q_PROPERTY(int connectionInterval READ connectionInterval WRITE setConnectionInterval)
public:
    explicit klManagerProtocolTcp_Tarn40(QObject* parent = nullptr);
    ~klManagerProtocolTcp_Tarn40() override;

    // Shorter trace lines than the engine's own for the same answers.
    void answerMultiviewerMode(const QByteArray& rAnswer) override;
    void answerGetOutputsConfiguration(const QByteArray& rAnswer) override;
    void answerGetTrackSpeed(const QByteArray& rAnswer) override;

public slots:
    void slotConnected() override;
    void slotDisconnected() override;
};

} // namespace Vek
