#pragma once

#include "Tarn-40/firmware/tr40TelegramFirmware.h"
#include "Tarn-40/firmware/tr4cFirmwareRelocateBlock.h"

#include <QList>

namespace Vek {

// Asks the device to copy flash areas. Payload: entry count u32, then per
// entry source, destination, size and flag (u32 each), in list order.
class tr40TelegramFirmware_RelocateFlash : public tr40TelegramFirmware
{
    Q_GADGET
public:
    tr40TelegramFirmware_RelocateFlash();
    ~tr40TelegramFirmware_RelocateFlash() override;

    QList<tr4cFirmwareRelocateBlock> blocks() const { return m_blocks; }
    void setBlocks(const QList<tr4cFirmwareRelocateBlock>& rBlocks);
    void appendBlock(const tr4cFirmwareRelocateBlock& rBlock);

private:
    void rebuild();

    QList<tr4cFirmwareRelocateBlock> m_blocks;
};

} // namespace Vek
