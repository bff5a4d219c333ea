/*
 * Ties a reply to the unicast category, both when it is built and when it is parsed.
 */
#include "wnip/telegrams/wnipResponseUdp.h"

namespace Vek {

wnipResponseUdp::wnipResponseUdp()
{
    setCategory(Category_Unicast);
}

wnipResponseUdp::~wnipResponseUdp() = default;

int wnipResponseUdp::parse(const QByteArray& rData)
{
    return parseReply(rData, Category_Unicast);
}

} // namespace Vek
