// A firmware file, and the same bytes as a firmware reply. A file that is
// refused leaves the firmware item as it was; one that is taken leaves a
// layout whose every block lies inside the file. The replies never read
// past the message.
#include "fuzz/vekFuzz.h"

#include "Tarn-40/firmware/tr40ResponseFirmware_Discover.h"
#include "Tarn-40/firmware/tr40ResponseFirmware_ReadMemory.h"
#include "Tarn-Common/managers/tr4cManagerFirmware.h"
#include "Tarn-Common/managers/tr4cTrackerBackend.h"
#include "Tarn-Common/models/tr4cModelBackend.h"

using namespace Vek;

namespace {

// Takes a snapshot by walking the item's own keys, so a key added, dropped or given another value
// makes two snapshots differ under ==.
QMap<QString, QVariant> valuesOf(const tcData& rItem)
{
    QMap<QString, QVariant> values;
    for (const QString& key : rItem.keys())
        values.insert(key, rItem.value(key));
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Built on the first input and kept for the whole run, so a file taken by one input is the
    // starting state of the next; a refusal is then tested against an item that is already filled.
    static tr4cModelBackend* const model = [] {
        auto* backend = new tr4cModelBackend(nullptr);
        tr4cTrackerBackend::instance()->setModel(backend);
        return backend;
    }();
    static tr4cManagerFirmware manager(nullptr);
    const QByteArray bytes = vekFuzzBytes(data, size);

    const QMap<QString, QVariant> before = valuesOf(*model->firmware());
    if (!manager.parseFile(bytes)) {
        VEK_FUZZ_CHECK(valuesOf(*model->firmware()) == before);
    } else {
        const tr4cDataBackendFirmware* item = model->firmware();
        VEK_FUZZ_CHECK(item->firmware() == bytes);
        const QVector<int> offsets = item->blockOffset(), sizes = item->blockSize();
        // The counts are checked before the loop below indexes both lists up to 9.
        VEK_FUZZ_CHECK(offsets.size() == 10 && sizes.size() == 10);
        VEK_FUZZ_CHECK(item->writeAddress().size() == 10 && item->relocationAddress().size() == 10);
        for (int i = 0; i < 10; ++i) {
            VEK_FUZZ_CHECK(offsets[i] >= 160 && sizes[i] >= 0 && sizes[i] % 256 == 0);
            // The sum is made in 64 bits, so a large offset plus a large size cannot overflow int
            // before it is compared.
            VEK_FUZZ_CHECK(qint64(offsets[i]) + sizes[i] <= bytes.size());
            // Blocks follow one another without gap or overlap: with offsets[0] = 160 and sizes[0]
            // = 512, offsets[1] has to be 672.
            if (i > 0)
                VEK_FUZZ_CHECK(offsets[i] == offsets[i - 1] + sizes[i - 1]);
        }
    }

    tr40ResponseFirmware_ReadMemory read;
    if (read.parse(bytes) == tr40TelegramFirmware::Status_Ok) {
        VEK_FUZZ_CHECK(read.data().size() <= bytes.size() - tr40ResponseFirmware_ReadMemory::DataOffset);
        // The data may be shorter than the size the reply states, but not longer.
        VEK_FUZZ_CHECK(quint32(read.data().size()) <= read.size());
    }
    tr40ResponseFirmware_Discover discover;
    if (discover.parse(bytes) == tr40TelegramFirmware::Status_Ok) {
        VEK_FUZZ_CHECK(discover.text(1).size() == 16 && discover.text(2).size() == 32 && discover.text(3).size() == 64);
        vekFuzzUse(discover.port() + discover.word(7));
    }
    return 0;
}
