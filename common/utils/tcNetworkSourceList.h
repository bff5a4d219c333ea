#pragma once

#include "common/utils/tcAbstractNetworkSource.h"

#include <QStringList>

namespace Vek {

// Exactly the networks given as text, in its order, instead of the host's:
// entries separated by ";", each "name,bearer,address,broadcast[,state]",
// for example "lab,ethernet,127.0.0.1,127.255.255.255". The bearer is a word
// (unknown, ethernet, wlan, 2g, cdma2000, wcdma, hspa, bluetooth, wimax,
// evdo, lte, 3g, 4g) or a QNetworkConfiguration::BearerType number; the
// broadcast may be empty; the state is a QNetworkConfiguration::StateFlags
// number or one of undefined, defined, discovered, active (the default).
// Consecutive entries of one name are the addresses of one interface.
class tcNetworkSourceList : public tcAbstractNetworkSource
{
public:
    explicit tcNetworkSourceList(const QString& text);

    QList<Entry> entries() const override { return m_entries; }
    // One line per entry that was left out, saying why; also logged.
    QStringList errors() const { return m_errors; }

private:
    QList<Entry> m_entries;
    QStringList m_errors;
};

} // namespace Vek
