#pragma once

// Control telegrams built byte by byte, independently of the telegram
// classes, for the tests of the engine and the device client.

#include <QByteArray>
#include <QVector>

namespace Vek {

// length, AA, L, command, parameters, checksum
inline QByteArray envelope(int iCommand, const QVector<int>& rParameters)
{
    QByteArray frame;
    frame.append(char(0xAA));
    frame.append(char(rParameters.size() + 2));
    frame.append(char(iCommand));
    int sum = iCommand;
    for (int parameter : rParameters) {
        frame.append(char(parameter));
        sum += parameter & 0xFF;
    }
    frame.append(char(sum & 0xFF));
    const int length = frame.size() + 2;
    return QByteArray(1, char(length >> 8)) + char(length & 0xFF) + frame;
}

// The parameters followed by the text's bytes, padded with zeros.
inline QVector<int> text(QVector<int> parameters, const QByteArray& rText, int iPadTo = 0)
{
    for (char byte : rText)
        parameters.append(quint8(byte));
    while (parameters.size() < iPadTo)
        parameters.append(0);
    return parameters;
}

inline QVector<int> le32(quint32 value)
{
    return {int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF), int(value >> 24)};
}

inline QVector<int> be16(int value)
{
    return {(value >> 8) & 0xFF, value & 0xFF};
}

} // namespace Vek
