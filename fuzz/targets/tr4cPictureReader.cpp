// A device's snapshot, decoded as the device client does before storing it:
// the header is read first, and a picture larger than the size asked for or
// than its bytes can hold is refused undecoded. The same bytes are then
// stored in a file and read back as the track page shows a stored snapshot,
// bounded by the canvas. Whatever decodes stays within its bound.
#include "fuzz/vekFuzz.h"

#include "Tarn-40/telegrams/tr40Telegram_DumpInput.h"
#include "Tarn-Common/utils/tr4cPictureReader.h"
#include "Tarn-40/utils/tr4cTypes.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Vek;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = vekFuzzBytes(data, size);
    const QSize asked = tr40Telegram_DumpInput().size();

    tr4cPictureReader snapshot(asked);
    const QImage picture = snapshot.read(bytes);
    VEK_FUZZ_CHECK(picture.isNull() != snapshot.errorString().isEmpty());
    VEK_FUZZ_CHECK(picture.width() <= asked.width() && picture.height() <= asked.height());
    VEK_FUZZ_CHECK(picture.isNull()
                   || qint64(picture.width()) * picture.height() <= qint64(bytes.size()) * tr4cPictureReader::MaxPixelsPerByte);

    static QTemporaryDir folder;
    VEK_FUZZ_CHECK(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("dumpinput0__127_0_0_2.jpg"));
    {
        QFile file(path);
        VEK_FUZZ_CHECK(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    const QSize canvas(tr4cTypes::CanvasWidth, tr4cTypes::CanvasHeight);
    tr4cPictureReader stored(canvas, 1 << 20);
    const QImage background = stored.readFile(path);
    VEK_FUZZ_CHECK(background.width() <= canvas.width() && background.height() <= canvas.height());
    // What passed the smaller bound passes the larger one, with the same pixels.
    if (!picture.isNull() && bytes.size() <= 1 << 20)
        VEK_FUZZ_CHECK(background == picture);
    return 0;
}
