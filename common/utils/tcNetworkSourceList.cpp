/*
 * Parses the text once, in the constructor, into the entries and error lines that the accessors
 * later return. Each item is split into fields, its bearer and state are looked up in the word
 * tables, and it is then either stored whole or left out with one error line. A bad item does not
 * stop the ones after it.
 */
#include "common/utils/tcNetworkSourceList.h"

#include "common/utils/tcLog.h"

#include <QNetworkConfiguration>

namespace Vek {

namespace {

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

struct Word
{
    const char* text;
    int value;
};

const Word bearerWords[] = {
    {"unknown", QNetworkConfiguration::BearerUnknown},
    {"ethernet", QNetworkConfiguration::BearerEthernet},
    {"wlan", QNetworkConfiguration::BearerWLAN},
    {"2g", QNetworkConfiguration::Bearer2G},
    {"cdma2000", QNetworkConfiguration::BearerCDMA2000},
    {"wcdma", QNetworkConfiguration::BearerWCDMA},
    {"hspa", QNetworkConfiguration::BearerHSPA},
    {"bluetooth", QNetworkConfiguration::BearerBluetooth},
    {"wimax", QNetworkConfiguration::BearerWiMAX},
    {"evdo", QNetworkConfiguration::BearerEVDO},
    {"lte", QNetworkConfiguration::BearerLTE},
    {"3g", QNetworkConfiguration::Bearer3G},
    {"4g", QNetworkConfiguration::Bearer4G},
};

// The constructor takes the default state from index 3, so "active" must keep that place.
const Word stateWords[] = {
    {"undefined", QNetworkConfiguration::Undefined},
    {"defined", QNetworkConfiguration::Defined},
    {"discovered", QNetworkConfiguration::Discovered},
    {"active", QNetworkConfiguration::Active},
};

QT_WARNING_POP

// The value of a word of the table or of a decimal number; false for
// anything else.
template <std::size_t N>
bool readWord(const Word (&table)[N], const QString& text, int* value)
{
    // Table words are lower case, so " WLAN " matches "wlan".
    const QString word = text.trimmed().toLower();
    for (const Word& entry : table) {
        if (word == QLatin1String(entry.text)) {
            *value = entry.value;
            return true;
        }
    }
    // Words come first, so "2g" never gets here. A number need not be in the table: 0 is taken, -1
    // is refused.
    bool number = false;
    *value = word.toInt(&number);
    return number && *value >= 0;
}

} // namespace

tcNetworkSourceList::tcNetworkSourceList(const QString& text)
{
    // Empty text gives no entries and no errors, and a trailing ";" does no harm.
    const QStringList items = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& item : items) {
        const QStringList fields = item.split(QLatin1Char(','));
        QString error;
        Entry entry;
        entry.state = stateWords[3].value;
        // value() gives an empty text for a missing field, so short items can be read before their
        // size is checked.
        const QHostAddress address(fields.value(2).trimmed());
        const QString broadcastText = fields.value(3).trimmed();
        const QHostAddress broadcast(broadcastText);
        // The size test must stay first: the at() calls further down rely on there being at least
        // four fields.
        if (fields.size() < 4 || fields.size() > 5)
            error = QStringLiteral("needs name, bearer, address, broadcast and an optional state");
        else if (fields.at(0).trimmed().isEmpty())
            error = QStringLiteral("has no name");
        else if (!readWord(bearerWords, fields.at(1), &entry.bearerType))
            error = QStringLiteral("has an unknown bearer");
        else if (address.isNull())
            error = QStringLiteral("has no valid address");
        else if (!broadcastText.isEmpty() && broadcast.isNull())
            error = QStringLiteral("has an invalid broadcast address");
        else if (fields.size() == 5 && !readWord(stateWords, fields.at(4), &entry.state))
            error = QStringLiteral("has an unknown state");
        if (!error.isEmpty()) {
            m_errors.append(QStringLiteral("network \"%1\" %2").arg(item.trimmed(), error));
            TC_WARNING_PLAIN().noquote() << "left out:" << m_errors.last();
            continue;
        }
        entry.interfaceName = fields.at(0).trimmed();
        entry.address.setIp(address);
        // Null when the broadcast field was empty.
        entry.address.setBroadcast(broadcast);
        m_entries.append(entry);
    }
}

} // namespace Vek
