#include "Tarn-Common/managers/tr4cManagerFirmware.h"

#include "Tarn-Common/managers/tr4cLockerBackend.h"
#include "Tarn-Common/models/tr4cModelBackend.h"

#include <QFile>

#include <memory>

namespace Vek {

namespace {

quint16 readLE16(const QByteArray& rBytes, int iOffset)
{
    return quint16(quint8(rBytes.at(iOffset)) + 256 * quint8(rBytes.at(iOffset + 1)));
}

quint32 readLE32(const QByteArray& rBytes, int iOffset)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | quint8(rBytes.at(iOffset + i));
    return value;
}

const char Magic[4] = {'F', 'T', 'N', 'W'};
const int FormatVersion = 1;
const int BlockTableOffset = 40;
const int BlockEntrySize = 12;

} // namespace

tr4cManagerFirmware::tr4cManagerFirmware(QObject* parent) : QObject(parent) {}

bool tr4cManagerFirmware::loadFile(const QString& rPath)
{
    QFile file(rPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // A read error must not pass for a short file that happens to be valid.
    if (file.error() != QFileDevice::NoError)
        return false;
    file.close();
    return parseFile(bytes);
}

bool tr4cManagerFirmware::parseFile(const QByteArray& rFile)
{
    tr4cModelBackend* model = nullptr;
    std::unique_ptr<tr4cDataBackendFirmware> item;
    {
        tr4cLockerBackend locker;
        model = tr4cLockerBackend::model();
        if (model) {
            if (const tr4cDataBackendFirmware* firmware = model->firmware())
                item.reset(new tr4cDataBackendFirmware(*firmware));
        }
    }

    if (rFile.size() < MinimumHeaderSize)
        return false;
    if (!rFile.startsWith(QByteArray::fromRawData(Magic, 4)))
        return false;
    const quint32 headerSize = readLE32(rFile, 4);
    if (readLE32(rFile, 8) != FormatVersion || headerSize < quint32(MinimumHeaderSize))
        return false;

    const QDate date(readLE16(rFile, 22), readLE16(rFile, 20), readLE16(rFile, 18));
    const QTime time(readLE16(rFile, 16), readLE16(rFile, 14), readLE16(rFile, 12), 0);
    const QDateTime dateTime(date, time, Qt::LocalTime);

    QVector<int> offsets(BlockCount), sizes(BlockCount), writeAddresses(BlockCount), relocations(BlockCount);
    // Wide enough for ten sizes of 32 bits on top of the header size.
    quint64 offset = headerSize;
    for (int i = 0; i < BlockCount; ++i) {
        const int entry = BlockTableOffset + BlockEntrySize * i;
        const quint32 size = readLE32(rFile, entry);
        if (size & 0xFF)
            return false;
        // Narrowed only once the length check below has bounded them; the
        // addresses keep their bits (0xFFFFFFFF reads as -1).
        offsets[i] = int(qMin<quint64>(offset, quint64(INT_MAX)));
        sizes[i] = int(qMin<quint64>(size, quint64(INT_MAX)));
        writeAddresses[i] = int(readLE32(rFile, entry + 4));
        relocations[i] = int(readLE32(rFile, entry + 8));
        offset += size;
    }
    if (quint64(rFile.size()) < offset)
        return false;

    if (!item)
        return true;
    item->setFirmware(rFile);
    item->setDateTime(dateTime);
    item->setVersionArm(readLE32(rFile, 24));
    item->setVersionFpga(readLE32(rFile, 28));
    item->setVersionNios(readLE32(rFile, 32));
    item->setVersionHardware(readLE32(rFile, 36));
    item->setBlockOffset(offsets);
    item->setBlockSize(sizes);
    item->setWriteAddress(writeAddresses);
    item->setRelocationAddress(relocations);
    model->commit(*item);
    return true;
}

void tr4cManagerFirmware::startUpdate() {}

} // namespace Vek
