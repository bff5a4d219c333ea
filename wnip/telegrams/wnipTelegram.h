#pragma once

#include "common/utils/tcMacAddress.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QVector>

namespace Vek {

// One datagram of the discovery protocol: a big-endian total length, the
// category, then the body (command, optional target MAC, ASCII command name,
// one byte per parameter). Base of the requests, the replies and the TCP
// envelope of control telegrams.
class wnipTelegram
{
    Q_GADGET
public:
    static constexpr quint8 Category_Broadcasting = 0x80;
    static constexpr quint8 Category_Unicast = 0x81;

    wnipTelegram();
    virtual ~wnipTelegram();

    virtual QByteArray serialize() const;
    // Reads the header: 0 when the datagram is complete, -1 when not even
    // the length is there, -2 when fewer bytes than the length are present.
    virtual int parse(const QByteArray& rData);
    virtual QString name() const;

    void setName(const QString& rName);

    quint8 category() const { return m_category; }
    void setCategory(quint8 iCategory) { m_category = iCategory; }
    quint8 command() const { return m_command; }
    void setCommand(quint8 iCommand) { m_command = iCommand; }
    QByteArray commandName() const { return m_commandName; }
    void setCommandName(const QByteArray& rCommandName) { m_commandName = rCommandName; }

    QVector<int> parameters() const { return m_parameters; }
    void setParameters(const QVector<int>& rParameters) { m_parameters = rParameters; }
    // The parameter, or 0 when the index is out of range.
    int parameter(int iIndex) const;

    tcMacAddress macAddress() const { return m_macAddress; }
    // Stored padded with zero bytes or cut to exactly six bytes.
    void setMacAddress(const QByteArray& rBytes);

    // Big-endian length of bytes 0-1, or -1 for fewer than two bytes.
    static int peekLength(const QByteArray& rData);
    // Byte 3 as a signed byte, or -1 for fewer than four bytes.
    static int peekCommand(const QByteArray& rData);

    // Replaces the parameters by iCount unsigned bytes from iStart; -2 (and
    // nothing changed) when those bytes are not all inside the data.
    int parseParameters(const QByteArray& rData, int iStart, int iCount);

protected:
    // Writes one parameter of a vector that already has it.
    void setParameter(int iIndex, int iValue);
    // The wire form, with or without the stored MAC bytes.
    QByteArray serializeDatagram(bool bWithMacAddress) const;

    // The reply parse of one category: the header, then command and payload
    // when the datagram is of that category. -1 and -2 as the header parse,
    // -3 when the length field does not even cover category and command.
    int parseReply(const QByteArray& rData, quint8 iCategory);

    // Getter helpers of the replies; a missing parameter reads as 0.
    // iCount bytes from iFirst, the low 8 bits of each.
    QByteArray parameterBytes(int iFirst, int iCount) const;
    // The parameters from iFirst on, as UTF-8 up to the first zero byte.
    QString parameterText(int iFirst) const;
    // Four parameters, most significant byte first.
    QHostAddress parameterAddress(int iFirst) const;
    // Two parameters, most significant byte first.
    int parameterBigEndian16(int iFirst) const;
    // Four parameters, least significant byte first.
    quint32 parameterLittleEndian32(int iFirst) const;

private:
    QVector<int> m_parameters;
    quint8 m_category = 0;
    quint8 m_command = 0;
    tcMacAddress m_macAddress;
    QByteArray m_commandName;
    QString m_name;
};

} // namespace Vek
