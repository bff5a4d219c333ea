#include "common/utils/tcMacAddress.h"

#include <QStringList>

namespace Vek {

tcMacAddress::tcMacAddress(const QByteArray& bytes)
{
    setAddress(bytes);
}

tcMacAddress::tcMacAddress(const QString& text)
{
    QByteArray bytes;
    int high = -1;
    for (const QChar c : text) {
        const int digit = QStringLiteral("0123456789abcdef").indexOf(c.toLower());
        if (digit < 0)
            continue;
        if (high < 0) {
            high = digit;
        } else {
            bytes.append(char(high << 4 | digit));
            high = -1;
        }
    }
    setAddress(bytes);
}

void tcMacAddress::setAddress(const QByteArray& bytes)
{
    m_address = bytes.left(Size);
    if (m_address.size() < Size)
        m_address.append(QByteArray(Size - m_address.size(), '\0'));
}

QString tcMacAddress::toString() const
{
    const QByteArray bytes = m_address.size() == Size ? m_address : QByteArray(Size, '\0');
    QStringList pairs;
    for (const char byte : bytes)
        pairs.append(QStringLiteral("%1").arg(quint8(byte), 2, 16, QLatin1Char('0')).toUpper());
    return pairs.join(QLatin1Char(':'));
}

void tcMacAddress::registerMetaType()
{
    static const bool registered = [] {
        const int id = qRegisterMetaType<tcMacAddress>("Vek::tcMacAddress");
        // A plug-in carries its own copy of this library: whichever copy
        // comes second finds the comparator there and keeps it.
        if (!QMetaType::hasRegisteredComparators(id))
            QMetaType::registerEqualsComparator<tcMacAddress>();
        return true;
    }();
    Q_UNUSED(registered)
}

namespace {
// Comparisons of stored addresses must work before any set-up code runs.
const bool s_metaTypeRegistered = (tcMacAddress::registerMetaType(), true);
} // namespace

} // namespace Vek
