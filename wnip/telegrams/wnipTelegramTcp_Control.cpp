/*
 * Puts a two-byte big-endian length in front of a package and takes it off again; serialize and
 * parse apply the static wrap and unwrap to m_package.
 */
#include "wnip/telegrams/wnipTelegramTcp_Control.h"

namespace Vek {

wnipTelegramTcp_Control::wnipTelegramTcp_Control()
{
    setName(QString::fromLatin1(staticMetaObject.className()));
}

wnipTelegramTcp_Control::~wnipTelegramTcp_Control() = default;

QByteArray wnipTelegramTcp_Control::serialize() const
{
    return wrap(m_package);
}

int wnipTelegramTcp_Control::parse(const QByteArray& rData)
{
    return unwrap(rData, m_package);
}

QByteArray wnipTelegramTcp_Control::wrap(const QByteArray& rPackage)
{
    // The length counts its own two bytes: a 300-byte package gives 302, sent as 0x01 0x2E.
    const int length = rPackage.size() + 2;
    QByteArray envelope;
    envelope.reserve(length);
    envelope.append(char((length >> 8) & 0xFF));
    envelope.append(char(length & 0xFF));
    envelope.append(rPackage);
    return envelope;
}

int wnipTelegramTcp_Control::unwrap(const QByteArray& rData, QByteArray& rPackage)
{
    const int length = peekLength(rData);
    // peekLength gives -1 below two bytes, so a missing length also returns -2.
    if (length < 0 || rData.size() < length)
        return -2;
    // A length below 2 still consumes the length field: the package is empty.
    rPackage = length > 2 ? rData.mid(2, length - 2) : QByteArray();
    return 0;
}

} // namespace Vek
