/*
 * Marks the reply as broadcasting when built and passes that same category to the inherited parser
 * on parse.
 */
#include "wnip/telegrams/wnipResponseBroadcasting.h"

namespace Vek {

wnipResponseBroadcasting::wnipResponseBroadcasting()
{
    setCategory(Category_Broadcasting);
}

wnipResponseBroadcasting::~wnipResponseBroadcasting() = default;

int wnipResponseBroadcasting::parse(const QByteArray& rData)
{
    return parseReply(rData, Category_Broadcasting);
}

} // namespace Vek
