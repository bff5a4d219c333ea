#pragma once

#include <QByteArray>
#include <QVector>

namespace Vek {

// One control telegram as the device reads and writes it: start byte 0xAA,
// length byte, command, parameter bytes, additive checksum. Over TCP each
// frame travels behind a two-byte big-endian length that counts itself.
// Written from the wire tables on its own, so that a fault shared with the
// application's codec cannot hide.
class simControlFrame
{
public:
    enum Status {
        Status_Ok = 0,
        Status_NoStart = -1,  // the package does not begin with 0xAA
        Status_Size = -2,     // length byte and package size disagree
        Status_Checksum = -3, // checksum byte does not match
    };

    simControlFrame() = default;
    simControlFrame(int iCommand, const QVector<int>& rParameters = {});

    int command() const;
    QVector<int> parameters() const;
    int parameterCount() const;
    int parameter(int iIndex) const; // 0 outside the parameter list

    // AA, L = parameters + 2, command, parameters, checksum.
    QByteArray serialize() const;
    // The whole package must be exactly one frame; the device does not hunt
    // for a start byte. On failure the object keeps what it held before.
    int parse(const QByteArray& rPackage);

    // Sum of command and parameter bytes, modulo 256.
    static quint8 checksum(const QByteArray& rBytes);
    // Wraps a serialized frame into its two-byte length envelope.
    static QByteArray envelope(const QByteArray& rPackage);
    // The envelope length field of a buffer, -1 with fewer than two bytes.
    static int envelopeLength(const QByteArray& rBuffer);

private:
    int m_command = 0;
    QVector<int> m_parameters;
};

} // namespace Vek
