/*
 * Builds a discover request that is complete once constructed.
 */
#include "Tarn-40/firmware/tr40TelegramFirmware_Discover.h"

namespace Vek {

tr40TelegramFirmware_Discover::tr40TelegramFirmware_Discover()
{
    setMessage(Discover);
    setPayload(key());
}

tr40TelegramFirmware_Discover::~tr40TelegramFirmware_Discover() = default;

QByteArray tr40TelegramFirmware_Discover::key()
{
    // The explicit length keeps the two zero bytes, where a C string would end.
    return QByteArray("Vek Key Server\0\0", 16);
}

} // namespace Vek
