/*
 * Builds a relocate request from a list of blocks, encoding the whole list again after each change
 * so that count, entries and header length agree.
 */
#include "Tarn-40/firmware/tr40TelegramFirmware_RelocateFlash.h"

namespace Vek {

tr40TelegramFirmware_RelocateFlash::tr40TelegramFirmware_RelocateFlash()
{
    setMessage(RelocateFlash);
    rebuild();
}

tr40TelegramFirmware_RelocateFlash::~tr40TelegramFirmware_RelocateFlash() = default;

void tr40TelegramFirmware_RelocateFlash::setBlocks(const QList<tr4cFirmwareRelocateBlock>& rBlocks)
{
    m_blocks = rBlocks;
    rebuild();
}

void tr40TelegramFirmware_RelocateFlash::appendBlock(const tr4cFirmwareRelocateBlock& rBlock)
{
    m_blocks.append(rBlock);
    rebuild();
}

void tr40TelegramFirmware_RelocateFlash::rebuild()
{
    QByteArray payload;
    appendLE32(payload, quint32(m_blocks.size()));
    // qAsConst keeps the loop from detaching the shared list. Two blocks make 4 + 2 * 16 = 36
    // bytes; an empty list leaves just the zero count.
    for (const tr4cFirmwareRelocateBlock& block : qAsConst(m_blocks)) {
        appendLE32(payload, block.source());
        appendLE32(payload, block.destination());
        appendLE32(payload, block.size());
        appendLE32(payload, block.flag());
    }
    setPayload(payload);
}

} // namespace Vek
