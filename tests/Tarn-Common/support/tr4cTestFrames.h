#pragma once

// Control telegrams built byte by byte, independently of the telegram
// classes, for the tests of the engine and the device client.

#include <QByteArray>
#include <QList>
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

// The full read-back after a connection, as (command, parameters...),
// written out from the device protocol.
inline QList<QList<int>> readBack()
{
    QList<QList<int>> expected = {
        {28, 2}, {28, 3}, {28, 17}, {28, 18}, {28, 19}, {28, 33}, {28, 34}, {28, 35}, {28, 36},
        {167}, {41}, {43}, {172, 1}, {172, 2}, {37, 1}, {37, 2}, {154, 1}, {154, 2},
        {155, 3}, {155, 5}, {155, 16}, {28, 49},
    };
    for (int command : {161, 175}) {
        for (int input = 1; input <= 2; ++input) {
            for (int frame = 1; frame <= 4; ++frame)
                expected.append({command, input, frame});
        }
    }
    expected << QList<int>{164, 1, 1} << QList<int>{164, 2, 1} << QList<int>{164, 1, 2} << QList<int>{164, 2, 2}
             << QList<int>{164, 1, 3} << QList<int>{164, 2, 3};
    for (int input = 1; input <= 2; ++input) {
        for (int frame = 1; frame <= 4; ++frame)
            expected.append({162, input, frame});
    }
    expected.append({173});
    return expected;
}

} // namespace Vek
