#pragma once

#include <QByteArray>
#include <QHash>

namespace Vek {

// The device's flash and memory as the firmware service sees it: a 32-bit
// address space kept in pages that exist only once written. Bytes never
// written read 0xFF, as erased flash does.
class simFirmwareMemory
{
public:
    static constexpr int PageSize = 4096;

    // Ranges past 0xFFFFFFFF are cut at the end of the address space.
    void write(quint32 iAddress, const QByteArray& rData);
    QByteArray read(quint32 iAddress, int iLength) const;
    void copy(quint32 iSource, quint32 iDestination, quint32 iSize);
    void clear();
    // Pages written so far.
    int pageCount() const;

private:
    // Whether any page of the range was written.
    bool hasPages(quint64 iAddress, int iLength) const;

    QHash<quint32, QByteArray> m_pages;
};

} // namespace Vek
