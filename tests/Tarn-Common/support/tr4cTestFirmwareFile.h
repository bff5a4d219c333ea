#pragma once

// Firmware files (".wntf") built field by field, independently of the
// parser, for the tests of loading, of the firmware dialog and of the update.
// Every header field can be set, sound or not; block data differs per byte
// position and per block, so that a chunk taken from the wrong offset never
// compares equal.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <array>

namespace Vek {

class tr4cTestFirmwareFile
{
public:
    struct Block
    {
        quint32 size = 0;
        quint32 writeAddress = 0;
        quint32 relocationAddress = 0xFFFFFFFFu; // not relocated
    };

    QByteArray magic = QByteArrayLiteral("FTNW");
    quint32 headerSize = 160;
    quint32 formatVersion = 1;
    quint16 second = 30, minute = 45, hour = 13, day = 17, month = 5, year = 2024;
    quint32 versionArm = 0x0102000A, versionFpga = 0x00020003, versionNios = 3, versionHardware = 0xFF;
    std::array<Block, 10> blocks {};
    // Bytes dropped from the end (a truncated file) or zero bytes added.
    int truncateBy = 0;
    int appendZeros = 0;

    // 3 MiB of blocks: FPGA 0x100200 bytes at 0x01000000 relocated to
    // 0x00400000, ARM 0x1DFE00 at 0x02000000 to 0x00000000, block 2 0x20000
    // at 0x03000000 not relocated.
    static tr4cTestFirmwareFile example()
    {
        tr4cTestFirmwareFile file;
        file.blocks[0] = {0x100200, 0x01000000, 0x00400000};
        file.blocks[1] = {0x1DFE00, 0x02000000, 0x00000000};
        file.blocks[2] = {0x20000, 0x03000000, 0xFFFFFFFFu};
        return file;
    }

    // The byte at a position of a block's data.
    static char dataByte(int iBlock, quint32 iPosition)
    {
        quint64 x = (quint64(iBlock + 1) << 32) | iPosition;
        x ^= x >> 33;
        x *= Q_UINT64_C(0xff51afd7ed558ccd);
        x ^= x >> 29;
        return char(x & 0xFF);
    }

    static QByteArray blockData(int iBlock, quint32 iSize)
    {
        QByteArray data(int(iSize), '\0');
        for (quint32 i = 0; i < iSize; ++i)
            data[int(i)] = dataByte(iBlock, i);
        return data;
    }

    QByteArray header() const
    {
        QByteArray bytes = magic.left(4);
        bytes.append(QByteArray(4 - bytes.size(), '\0'));
        appendLE32(bytes, headerSize);
        appendLE32(bytes, formatVersion);
        for (quint16 field : {second, minute, hour, day, month, year}) {
            bytes.append(char(field & 0xFF));
            bytes.append(char(field >> 8));
        }
        for (quint32 version : {versionArm, versionFpga, versionNios, versionHardware})
            appendLE32(bytes, version);
        for (const Block& block : blocks) {
            appendLE32(bytes, block.size);
            appendLE32(bytes, block.writeAddress);
            appendLE32(bytes, block.relocationAddress);
        }
        // Up to the header size; a declared size below 160 keeps all 160,
        // and one past 1 MiB (a bad file) gets no padding.
        if (headerSize > quint32(bytes.size()) && headerSize <= (1u << 20))
            bytes.append(QByteArray(int(headerSize) - bytes.size(), char(0xEE)));
        return bytes;
    }

    QByteArray bytes() const
    {
        QByteArray all = header();
        for (int i = 0; i < int(blocks.size()); ++i)
            all.append(blockData(i, blocks[i].size));
        all.append(QByteArray(appendZeros, '\0'));
        all.chop(truncateBy);
        return all;
    }

    // File offset where block i's data starts.
    int blockOffset(int iBlock) const
    {
        quint32 offset = qMax<quint32>(headerSize, 160);
        for (int i = 0; i < iBlock; ++i)
            offset += blocks[i].size;
        return int(offset);
    }

    bool write(const QString& rPath) const
    {
        QFile file(rPath);
        return file.open(QIODevice::WriteOnly) && file.write(bytes()) >= 0;
    }

private:
    static void appendLE32(QByteArray& rBytes, quint32 iValue)
    {
        for (int i = 0; i < 4; ++i)
            rBytes.append(char((iValue >> (8 * i)) & 0xFF));
    }
};

} // namespace Vek
