/*
 * Turns three kinds of device answer into trace lines and passes connection events on. Each answer
 * method parses the bytes into a local telegram object, formats its fields and hands the text to
 * traceShort(); the object ends with the method. The two slots re-emit what happened as signals,
 * which klPlugin_Tarn40 turns into notifier signals.
 */
#include "plugins/devices/klManagerProtocolTcp_Tarn40.h"

#include "Tarn-40/telegrams/tr40Response_GetMultiviewerMode.h"
#include "Tarn-40/telegrams/tr40Response_GetOutputsConfiguration.h"
#include "Tarn-40/telegrams/tr40Response_GetTrackSpeed.h"
#include "common/utils/tcUtilsLogStream.h"

namespace Vek {

namespace {

// An "answer" line of the telegram trace, in the plug-in's shorter form.
void traceShort(const QString& rText)
{
    // The text is streamed, not passed to arg(), so a percent sign in it is not taken for a
    // marker.
    tcUtilsLogStream() << QStringLiteral("%1: ").arg(QStringLiteral("answer")) << rText << '\n';
}

QString hex(int iValue)
{
    // Lower case, with no prefix or padding: 26 gives "1a" and 10 gives "a".
    return QString::number(iValue, 16);
}

} // namespace

klManagerProtocolTcp_Tarn40::klManagerProtocolTcp_Tarn40(QObject* parent) : tr4cManagerProtocolTcp(parent) {}

klManagerProtocolTcp_Tarn40::~klManagerProtocolTcp_Tarn40() = default;

void klManagerProtocolTcp_Tarn40::answerMultiviewerMode(const QByteArray& rAnswer)
{
    tr40Response_GetMultiviewerMode answer;
    // Must come before the getters below, which read what it took from the bytes.
    answer.parse(rAnswer);
    traceShort(QStringLiteral("command[%1] multiviewer[%2] mode[%3] (multiviewer mode / get)")
                        .arg(hex(answer.command()))
                        .arg(answer.parameter0())
                        .arg(answer.parameter2()));
}

void klManagerProtocolTcp_Tarn40::answerGetOutputsConfiguration(const QByteArray& rAnswer)
{
    tr40Response_GetOutputsConfiguration answer;
    answer.parse(rAnswer);
    traceShort(QStringLiteral("command[%1] output[%2] type[%3] (outputs configuration / get)")
                        .arg(hex(answer.command()))
                        .arg(answer.parameter0())
                        .arg(answer.parameter1()));
}

void klManagerProtocolTcp_Tarn40::answerGetTrackSpeed(const QByteArray& rAnswer)
{
    tr40Response_GetTrackSpeed answer;
    answer.parse(rAnswer);
    // Each arg() fills the lowest marker left, so the calls must stay in the order of the numbers.
    traceShort(QStringLiteral("command[%1] input[%2] frame[%3] mode[%4] speed[%5,%6] (track speed / get)")
                        .arg(hex(answer.command()))
                        .arg(answer.parameter0())
                        .arg(answer.parameter1())
                        .arg(answer.parameter2())
                        .arg(answer.speed1())
                        .arg(answer.speed2()));
}

void klManagerProtocolTcp_Tarn40::slotConnected()
{
    // Has to be emitted by this object: klPlugin_Tarn40::notify() finds the connection, and its
    // address, through sender().
    emit signalConnected();
}

void klManagerProtocolTcp_Tarn40::slotDisconnected()
{
    emit signalDisconnected();
}

} // namespace Vek
