#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

namespace Vek {

// A 6-byte Ethernet address; text form "00:1A:2B:3C:4D:5E".
class tcMacAddress
{
public:
    static constexpr int Size = 6;

    tcMacAddress() = default;
    explicit tcMacAddress(const QByteArray& bytes);
    // Reads hexadecimal digit pairs; ":" and any other character are skipped.
    explicit tcMacAddress(const QString& text);
    virtual ~tcMacAddress() = default;

    void setAddress(const QByteArray& bytes);
    QByteArray address() const { return m_address; }
    QString toString() const;

    bool operator==(const tcMacAddress& other) const { return m_address == other.m_address; }
    bool operator!=(const tcMacAddress& other) const { return !(*this == other); }

    // Registers "Vek::tcMacAddress" with its equality, so that a data item
    // does not notify when an equal address is stored. Idempotent.
    static void registerMetaType();

private:
    QByteArray m_address;
};

} // namespace Vek

Q_DECLARE_METATYPE(Vek::tcMacAddress)
