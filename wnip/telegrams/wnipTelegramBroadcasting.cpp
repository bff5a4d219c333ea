/*
 * Marks requests as broadcast, category 0x80.
 */
#include "wnip/telegrams/wnipTelegramBroadcasting.h"

namespace Vek {

wnipTelegramBroadcasting::wnipTelegramBroadcasting()
{
    setCategory(Category_Broadcasting);
}

wnipTelegramBroadcasting::~wnipTelegramBroadcasting() = default;

void wnipTelegramBroadcasting::setMacAddress(const tcMacAddress& rAddress)
{
    // Qualified so the base overload taking raw bytes is the one called.
    wnipTelegram::setMacAddress(rAddress.address());
}

} // namespace Vek
