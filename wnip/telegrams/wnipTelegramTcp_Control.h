#pragma once

#include "wnip/telegrams/wnipTelegram.h"

namespace Vek {

// The two-byte length envelope around one control telegram on the TCP
// control connection, as sent.
class wnipTelegramTcp_Control : public wnipTelegram
{
    Q_GADGET
public:
    wnipTelegramTcp_Control();
    ~wnipTelegramTcp_Control() override;

    QByteArray serialize() const override;
    // 0 when the data starts with a whole envelope, -2 when it does not yet.
    int parse(const QByteArray& rData) override;

    QByteArray package() const { return m_package; }
    void setPackage(const QByteArray& rPackage) { m_package = rPackage; }

    // The envelope bodies shared with wnipResponseTcp_Control. unwrap only
    // ever takes the bytes that are present, whatever the length field says,
    // and leaves rPackage alone on failure.
    static QByteArray wrap(const QByteArray& rPackage);
    static int unwrap(const QByteArray& rData, QByteArray& rPackage);

private:
    QByteArray m_package;
};

} // namespace Vek
