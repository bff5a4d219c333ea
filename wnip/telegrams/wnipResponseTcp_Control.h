#pragma once

#include "wnip/telegrams/wnipTelegram.h"

namespace Vek {

// The two-byte length envelope around one control telegram, as received.
// The engine keeps its buffer while parse says -2 (incomplete).
class wnipResponseTcp_Control : public wnipTelegram
{
    Q_GADGET
public:
    wnipResponseTcp_Control();
    ~wnipResponseTcp_Control() override;

    QByteArray serialize() const override;
    // 0 when the data starts with a whole envelope, -2 when it does not yet.
    int parse(const QByteArray& rData) override;

    QByteArray package() const { return m_package; }
    void setPackage(const QByteArray& rPackage) { m_package = rPackage; }

private:
    QByteArray m_package;
};

} // namespace Vek
