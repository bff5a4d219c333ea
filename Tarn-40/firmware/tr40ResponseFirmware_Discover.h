#pragma once

#include "Tarn-40/firmware/tr40TelegramFirmware.h"
#include "common/utils/tcMacAddress.h"

#include <QString>

namespace Vek {

// The device's answer to the discover request (at least 156 bytes). Only the
// firmware TCP port is used; the other fields are kept for diagnostics:
//   8 word 1, 12 text 1 (16), 28 port u16, 30 MAC (6), 36 text 2 (32),
//   68 word 2, 72 word 3, 76 text 3 (64), 140 words 4 to 6, 152 word 7.
class tr40ResponseFirmware_Discover : public tr40TelegramFirmware
{
    Q_GADGET
public:
    tr40ResponseFirmware_Discover();
    ~tr40ResponseFirmware_Discover() override;

    int parse(const QByteArray& rBytes) override;

    quint16 port() const { return m_port; }
    tcMacAddress macAddress() const { return m_macAddress; }
    // Words 1 to 7; 0 for another index.
    quint32 word(int iIndex) const;
    // Texts 1 to 3, one character per byte, zero bytes included; empty for
    // another index.
    QString text(int iIndex) const;

private:
    quint16 m_port = 0;
    tcMacAddress m_macAddress;
    quint32 m_words[7] = {};
    QString m_texts[3];
};

} // namespace Vek
