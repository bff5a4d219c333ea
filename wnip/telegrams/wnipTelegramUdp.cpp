/*
 * Gives derived requests the unicast category, 0x81, at construction.
 */
#include "wnip/telegrams/wnipTelegramUdp.h"

namespace Vek {

wnipTelegramUdp::wnipTelegramUdp()
{
    setCategory(Category_Unicast);
}

wnipTelegramUdp::~wnipTelegramUdp() = default;

} // namespace Vek
