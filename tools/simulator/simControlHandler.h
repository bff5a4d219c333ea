#pragma once

#include "tools/simulator/simControlFrame.h"

#include <QByteArray>
#include <QSet>
#include <QSize>
#include <QVector>

namespace Vek {

class simDeviceState;

// Carries out one control request on the device state and says what the
// device answers: a telegram (the values of a Get or Discover, accepted or
// error for a setting) or, for a picture request, a raw transfer.
class simControlHandler
{
public:
    enum Command {
        Command_Preset = 25,
        Command_SetInputConfiguration = 26,
        Command_SetOutputsConfiguration = 27,
        Command_Discover = 28,
        Command_SetString = 29,
        Command_SetTrackRectangle = 33,
        Command_SetTrackSpeed = 34,
        Command_SetTrackReset = 35,
        Command_SetMultiviewerMode = 36,
        Command_GetInputsStatus = 37,
        Command_SetGenlockConfiguration = 39,
        Command_GetGenlockStatus = 41,
        Command_DumpInput = 42,
        Command_GetTemperatureAndFanStatus = 43,
        Command_SetGpoConfiguration = 44,
        Command_SetTrackSelect = 45,
        Command_GetDeviceStatus = 46,
        Command_SetAnimationStatus = 47,
        Command_ResponseError = 64,
        Command_ResponseAccepted = 128,
        Command_GetInputConfiguration = 154,
        Command_GetOutputsConfiguration = 155,
        Command_GetTrackRectangle = 161,
        Command_GetTrackSpeed = 162,
        Command_GetMultiviewerMode = 164,
        Command_GetGenlockConfiguration = 167,
        Command_GetGpoConfiguration = 172,
        Command_GetTrackSelect = 173,
        Command_GetAnimationStatus = 175,
    };

    struct Reply
    {
        simControlFrame telegram;  // the answer telegram, unless picture is set
        bool picture = false;      // a raw transfer instead of a telegram
        QByteArray pictureData;    // the JPEG
        int chunkSize = 0;         // bytes of picture data per chunk
        QSet<int> changedAreas;    // change-flag areas that this request changed
    };

    // rFlags: the change flags of the asking connection (indices 1..14); the
    // device-status answer reports and clears them.
    simControlHandler(simDeviceState& rState, QVector<bool>& rFlags);

    Reply handle(const simControlFrame& rRequest);

    static simControlFrame accepted();
    static simControlFrame error();

private:
    using Handler = simControlFrame (simControlHandler::*)(const simControlFrame&);
    struct Entry
    {
        int command;
        int parameterCount; // -1: checked by the handler
        Handler handler;
    };
    static const Entry Entries[];

    simControlFrame preset(const simControlFrame& rRequest);
    simControlFrame setInputConfiguration(const simControlFrame& rRequest);
    simControlFrame setOutputsConfiguration(const simControlFrame& rRequest);
    simControlFrame discover(const simControlFrame& rRequest);
    simControlFrame setString(const simControlFrame& rRequest);
    simControlFrame setTrackRectangle(const simControlFrame& rRequest);
    simControlFrame setTrackSpeed(const simControlFrame& rRequest);
    simControlFrame setTrackReset(const simControlFrame& rRequest);
    simControlFrame setMultiviewerMode(const simControlFrame& rRequest);
    simControlFrame getInputsStatus(const simControlFrame& rRequest);
    simControlFrame setGenlockConfiguration(const simControlFrame& rRequest);
    simControlFrame getGenlockStatus(const simControlFrame& rRequest);
    simControlFrame dumpInput(const simControlFrame& rRequest);
    simControlFrame getTemperatureAndFanStatus(const simControlFrame& rRequest);
    simControlFrame setGpoConfiguration(const simControlFrame& rRequest);
    simControlFrame setTrackSelect(const simControlFrame& rRequest);
    simControlFrame getDeviceStatus(const simControlFrame& rRequest);
    simControlFrame setAnimationStatus(const simControlFrame& rRequest);
    simControlFrame getInputConfiguration(const simControlFrame& rRequest);
    simControlFrame getOutputsConfiguration(const simControlFrame& rRequest);
    simControlFrame getTrackRectangle(const simControlFrame& rRequest);
    simControlFrame getTrackSpeed(const simControlFrame& rRequest);
    simControlFrame getMultiviewerMode(const simControlFrame& rRequest);
    simControlFrame getGenlockConfiguration(const simControlFrame& rRequest);
    simControlFrame getGpoConfiguration(const simControlFrame& rRequest);
    simControlFrame getTrackSelect(const simControlFrame& rRequest);
    simControlFrame getAnimationStatus(const simControlFrame& rRequest);

    // Stores a number and notes its area when it really changed.
    void set(const QString& rKey, qint64 iValue);
    int number(const QString& rKey) const;
    void appendText(QVector<int>& rParameters, const QByteArray& rText, int iSize) const;
    void appendAddress(QVector<int>& rParameters, const QString& rKey) const;
    static void appendLe16(QVector<int>& rParameters, qint64 iValue);
    static void appendLe32(QVector<int>& rParameters, qint64 iValue);
    static void appendBe16(QVector<int>& rParameters, qint64 iValue);

    simDeviceState& m_state;
    QVector<bool>& m_flags;
    Reply m_reply;
};

} // namespace Vek
