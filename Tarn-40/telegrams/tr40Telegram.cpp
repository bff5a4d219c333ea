/*
 * Implements the framing shared by the telegrams. Derived constructors call setUp for name,
 * command and default parameters; serialize turns these into bytes, and parse goes the other way
 * in stages, ending with the virtual isValid. Typed getters go through parameter, which answers 0
 * outside the vector, so a short answer reads as zeros.
 */
#include "Tarn-40/telegrams/tr40Telegram.h"

#include "common/utils/tcLog.h"

namespace Vek {

tr40Telegram::tr40Telegram() = default;

tr40Telegram::~tr40Telegram() = default;

QByteArray tr40Telegram::serialize() const
{
    QByteArray frame;
    frame.reserve(m_parameters.size() + 4);
    frame.append(StartByte);
    // Counts command, parameters and checksum: three parameters give 5, in a frame of 7 bytes.
    frame.append(char((m_parameters.size() + 2) & 0xFF));
    frame.append(char(m_command & 0xFF));
    int sum = m_command & 0xFF;
    for (const int value : m_parameters) {
        frame.append(char(value & 0xFF));
        sum += value & 0xFF;
    }
    frame.append(char(sum & 0xFF));
    return frame;
}

int tr40Telegram::parse(const QByteArray& rData)
{
    const int start = rData.indexOf(StartByte);
    if (start < 0)
        return Status_NoSync;
    if (start + 1 >= rData.size())
        return Status_SizeError;
    // A signed length byte: 0 and 0x80 and above are refused.
    const int length = qint8(rData.at(start + 1));
    if (length < 1)
        return Status_SizeError;
    // The checksum is the frame's last byte, so start 0 and length 5 need at least 7 bytes.
    if (start + 1 + length >= rData.size())
        return Status_SizeError;
    if (checksum(rData, start, length) != quint8(rData.at(start + 1 + length)))
        return Status_ChecksumError;

    // Stored before the test: a refused command leaves command 0 beside the old parameters.
    m_command = parseCommand(rData, start);
    if (m_command == Command_Invalid)
        return Status_InvalidCommand;
    if (parseParameters(rData, start, length) != Status_Ok)
        return Status_SizeError;
    // The fields stay as parsed, so that a caller may still read them.
    if (!isValid())
        return Status_InvalidCommand;
    // Adds the start and length bytes, which the length byte does not count. Bytes skipped before
    // the start byte are not included, and a failed parse keeps the former value.
    m_length = length + 2;
    return Status_Ok;
}

QString tr40Telegram::name() const
{
    return m_name;
}

bool tr40Telegram::isValid() const
{
    return true;
}

void tr40Telegram::setName(const QString& rName)
{
    m_name = rName;
}

int tr40Telegram::parameter(int iIndex) const
{
    return iIndex >= 0 && iIndex < m_parameters.size() ? m_parameters.at(iIndex) : 0;
}

void tr40Telegram::setParameter(int iIndex, int iValue)
{
    if (iIndex < 0 || iIndex >= m_parameters.size()) {
        TC_WARNING() << m_name << "has no parameter" << iIndex;
        return;
    }
    m_parameters[iIndex] = iValue;
}

int tr40Telegram::checksum(const QByteArray& rData, int iStart, int iLength)
{
    // Length 1 leaves only the checksum byte, so the sum is 0.
    if (iLength - 1 < 1)
        return 0;
    // The 64-bit sum cannot overflow, whatever int values a caller passes.
    if (iStart < 0 || qint64(iStart) + iLength + 1 > rData.size())
        return -1;
    int sum = 0;
    // With start 0 and length 5 this adds indexes 2 to 5 and stops before the checksum at 6.
    for (int i = iStart + 2; i < iStart + iLength + 1; ++i)
        sum += quint8(rData.at(i));
    return sum & 0xFF;
}

int tr40Telegram::parseCommand(const QByteArray& rData, int iStart)
{
    if (iStart < 0 || qint64(iStart) + 2 >= rData.size())
        return Command_Invalid;
    const int command = quint8(rData.at(iStart + 2));
    // The range also admits numbers without an enumerator, such as 30.
    if ((command >= Command_FirstValid && command <= Command_LastValid) || command == Command_ResponseAccepted
        || command == Command_ResponseError)
        return command;
    return Command_Invalid;
}

int tr40Telegram::parseParameters(const QByteArray& rData, int iStart, int iLength)
{
    // Command and checksum are two of the counted bytes; length 1 would give -1, which becomes 0.
    const int count = qMax(iLength - 2, 0);
    if (iStart < 0 || qint64(iStart) + 3 + count > rData.size())
        return Status_SizeError;
    const int first = iStart + 3;
    m_parameters.clear();
    m_parameters.reserve(count);
    for (int i = first; i < first + count; ++i)
        m_parameters.append(quint8(rData.at(i)));
    return Status_Ok;
}

void tr40Telegram::setUp(const QMetaObject& rMeta, int iCommand, const QVector<int>& rParameters)
{
    // Each derived class needs its own Q_GADGET, or staticMetaObject would be the inherited one
    // and give the base's name.
    m_name = QString::fromLatin1(rMeta.className());
    m_command = iCommand;
    m_parameters = rParameters;
}

int tr40Telegram::parameterBE16(int iFirst) const
{
    return parameter(iFirst) * 256 + parameter(iFirst + 1);
}

int tr40Telegram::parameterLE16(int iFirst) const
{
    return parameter(iFirst) + parameter(iFirst + 1) * 256;
}

quint32 tr40Telegram::parameterLE32(int iFirst) const
{
    quint32 value = 0;
    // Starts with the last byte, the most significant: parameters 1, 2, 0, 0 give 2 * 256 + 1 =
    // 513.
    for (int i = 3; i >= 0; --i)
        value = value << 8 | quint32(parameter(iFirst + i) & 0xFF);
    return value;
}

QHostAddress tr40Telegram::parameterIPv4(int iFirst) const
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = value << 8 | quint32(parameter(iFirst + i) & 0xFF);
    return QHostAddress(value);
}

QByteArray tr40Telegram::parameterBytes(int iFirst, int iCount) const
{
    QByteArray bytes;
    bytes.reserve(qMax(iCount, 0));
    // Missing parameters become zero bytes, so the result has iCount bytes; a negative count gives
    // an empty array.
    for (int i = 0; i < iCount; ++i)
        bytes.append(char(parameter(iFirst + i) & 0xFF));
    return bytes;
}

QString tr40Telegram::parameterText(int iFirst, int iCount) const
{
    const QByteArray bytes = parameterBytes(iFirst, iCount);
    // Cuts zero padding before decoding; without a zero byte the whole field is text.
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}

} // namespace Vek
