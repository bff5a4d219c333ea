// The byte stream of the control connection: envelopes are taken from the
// front of the buffer one after the other, as the engine does when answers
// arrive, and the telegram inside each is parsed.
#include "fuzz/vekFuzz.h"

#include "Tarn-40/telegrams/tr40Telegram.h"
#include "wnip/telegrams/wnipResponseTcp_Control.h"

using namespace Vek;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray buffer = vekFuzzBytes(data, size);
    for (;;) {
        wnipResponseTcp_Control envelope;
        const int status = envelope.parse(buffer);
        const int length = wnipTelegram::peekLength(buffer);
        if (status != 0) {
            VEK_FUZZ_CHECK(status == -2 && (length < 0 || length > buffer.size()));
            VEK_FUZZ_CHECK(envelope.package().isEmpty());
            break;
        }
        VEK_FUZZ_CHECK(length >= 0 && length <= buffer.size());
        VEK_FUZZ_CHECK(envelope.package() == buffer.mid(2, qMax(length - 2, 0)));
        // What is sent again is the same envelope, unless its length field
        // was below 2 (the package is then empty).
        if (length >= 2)
            VEK_FUZZ_CHECK(envelope.serialize() == buffer.left(length));

        tr40Telegram telegram;
        const int parsed = telegram.parse(envelope.package());
        VEK_FUZZ_CHECK(parsed <= tr40Telegram::Status_Ok && parsed >= tr40Telegram::Status_InvalidCommand);
        buffer.remove(0, qMax(length, 2));
    }
    return 0;
}
