// A control telegram frame from the device: any bytes parse to a status,
// and a frame that parses serializes back to the bytes it came from.
#include "fuzz/vekFuzz.h"

#include "Tarn-40/telegrams/tr40Telegram.h"

using namespace Vek;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = vekFuzzBytes(data, size);
    tr40Telegram telegram;
    const int status = telegram.parse(bytes);
    VEK_FUZZ_CHECK(status <= tr40Telegram::Status_Ok && status >= tr40Telegram::Status_InvalidCommand);
    vekFuzzUse(telegram.parameter0() + telegram.parameter1() + telegram.parameter2() + telegram.parameter(200));
    if (status != tr40Telegram::Status_Ok && status != tr40Telegram::Status_InvalidCommand) {
        // A frame that is not whole or not intact changes nothing.
        VEK_FUZZ_CHECK(telegram.command() == 0 && telegram.parametersCount() == 0 && telegram.length() == 0);
        return 0;
    }
    if (status != tr40Telegram::Status_Ok)
        return 0;

    const int start = bytes.indexOf(tr40Telegram::StartByte);
    VEK_FUZZ_CHECK(start >= 0 && telegram.length() >= 3 && start + telegram.length() <= bytes.size());
    VEK_FUZZ_CHECK(telegram.parametersCount() == telegram.length() - 4);
    for (const int value : telegram.parameters())
        VEK_FUZZ_CHECK(value >= 0 && value <= 255);
    VEK_FUZZ_CHECK(telegram.serialize() == bytes.mid(start, telegram.length()));
    return 0;
}
