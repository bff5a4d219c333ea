#pragma once

#include "Tarn-40/telegrams/tr40Telegram.h"

#include <QSize>

namespace Vek {

// Asks for a JPEG snapshot of an input. Parameters: input, width (2 bytes),
// height (2 bytes), quality, chunk; big-endian sizes, 960 x 540 by default.
class tr40Telegram_DumpInput : public tr40Telegram
{
    Q_GADGET
public:
    tr40Telegram_DumpInput();
    ~tr40Telegram_DumpInput() override;

    void setSize(const QSize& rSize);
    QSize size() const;
};

} // namespace Vek
