/*
 * Keeps one control telegram as raw bytes and leaves adding and removing its envelope to
 * wnipTelegramTcp_Control.
 */
#include "wnip/telegrams/wnipResponseTcp_Control.h"

#include "wnip/telegrams/wnipTelegramTcp_Control.h"

namespace Vek {

wnipResponseTcp_Control::wnipResponseTcp_Control()
{
    setName(QString::fromLatin1(staticMetaObject.className()));
}

wnipResponseTcp_Control::~wnipResponseTcp_Control() = default;

QByteArray wnipResponseTcp_Control::serialize() const
{
    return wnipTelegramTcp_Control::wrap(m_package);
}

// Replaces the datagram header parse: m_package is handed over as the output and the result code
// is returned unchanged.
int wnipResponseTcp_Control::parse(const QByteArray& rData)
{
    return wnipTelegramTcp_Control::unwrap(rData, m_package);
}

} // namespace Vek
