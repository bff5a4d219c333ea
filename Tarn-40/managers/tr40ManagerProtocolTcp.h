#pragma once

#include "Tarn-40/utils/tr4cTypes.h"
#include "Tarn-Common/managers/tr4cManagerProtocolTcp.h"

namespace Vek {

// The device client: the TCP engine whose answer handlers write what the
// device reports into the backend and runtime models. Handlers of answers
// that the communicator would otherwise send back raise updatingFromDevice
// around their commits. The device-status answer queues the reads of what
// changed; a finished raw transfer becomes the track's background picture.
// The connection state goes to the backend "Communicator" item.
class tr40ManagerProtocolTcp : public tr4cManagerProtocolTcp
{
    Q_OBJECT
public:
    explicit tr40ManagerProtocolTcp(QObject* parent = nullptr);
    ~tr40ManagerProtocolTcp() override;

    void answerDiscoverIpPortMask(const QByteArray& rAnswer) override;
    void answerDiscoverMacAddress(const QByteArray& rAnswer) override;
    void answerDiscoverName(const QByteArray& rAnswer) override;
    void answerDiscoverPassword(const QByteArray& rAnswer) override;
    void answerDiscoverPresetName(const QByteArray& rAnswer) override;
    void answerDiscoverVersion(const QByteArray& rAnswer) override;
    void answerDiscoverVideoFormat(const QByteArray& rAnswer) override;
    void answerGetAnimationStatus(const QByteArray& rAnswer) override;
    // Queues the reads of every area whose change flag is raised; drops the
    // answer while a session file loads.
    void answerGetDeviceStatus(const QByteArray& rAnswer) override;
    void answerGetFrameRectangle(const QByteArray& rAnswer) override;
    void answerGetGenlockConfiguration(const QByteArray& rAnswer) override;
    void answerGetGenlockStatus(const QByteArray& rAnswer) override;
    void answerGetGpoConfiguration(const QByteArray& rAnswer) override;
    void answerGetInputConfiguration(const QByteArray& rAnswer) override;
    void answerGetInputsStatus(const QByteArray& rAnswer) override;
    void answerMultiviewerMode(const QByteArray& rAnswer) override;
    void answerMultiviewerOutputAssignment(const QByteArray& rAnswer) override;
    void answerMultiviewerSdiOutput(const QByteArray& rAnswer) override;
    void answerGetOutputsConfiguration(const QByteArray& rAnswer) override;
    void answerGetTemperatureAndFanStatus(const QByteArray& rAnswer) override;
    void answerGetTrackRectangle(const QByteArray& rAnswer) override;
    void answerGetTrackSelect(const QByteArray& rAnswer) override;
    void answerGetTrackSpeed(const QByteArray& rAnswer) override;
    // Stores the picture as the background of the track in "RetrievingData"
    // and ends the retrieval. A transfer that is no picture replaces nothing.
    void rawFinished(tr40Telegram::Command eCommand, const QByteArray& rData) override;

public slots:
    void slotConnected() override;
    void slotDisconnected() override;

private:
    // The answer parsed and traced.
    template <class Response>
    Response parsedAnswer(const QByteArray& rAnswer);
};

} // namespace Vek
