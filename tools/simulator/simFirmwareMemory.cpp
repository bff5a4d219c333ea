#include "tools/simulator/simFirmwareMemory.h"

#include <QtGlobal>

namespace Vek {

namespace {

constexpr quint64 AddressSpace = Q_UINT64_C(0x100000000);

} // namespace

void simFirmwareMemory::write(quint32 iAddress, const QByteArray& rData)
{
    const quint64 end = qMin<quint64>(quint64(iAddress) + quint64(rData.size()), AddressSpace);
    quint64 address = iAddress;
    while (address < end) {
        const quint32 page = quint32(address / PageSize);
        const int offset = int(address % PageSize);
        const int count = int(qMin<quint64>(PageSize - offset, end - address));
        QByteArray& bytes = m_pages[page];
        if (bytes.isEmpty())
            bytes = QByteArray(PageSize, char(0xFF));
        bytes.replace(offset, count, rData.constData() + (address - iAddress), count);
        address += quint64(count);
    }
}

QByteArray simFirmwareMemory::read(quint32 iAddress, int iLength) const
{
    const quint64 end = qMin<quint64>(quint64(iAddress) + quint64(qMax(0, iLength)), AddressSpace);
    QByteArray data(int(end - iAddress), char(0xFF));
    quint64 address = iAddress;
    while (address < end) {
        const quint32 page = quint32(address / PageSize);
        const int offset = int(address % PageSize);
        const int count = int(qMin<quint64>(PageSize - offset, end - address));
        const auto it = m_pages.constFind(page);
        if (it != m_pages.constEnd())
            data.replace(int(address - iAddress), count, it->constData() + offset, count);
        address += quint64(count);
    }
    return data;
}

void simFirmwareMemory::copy(quint32 iSource, quint32 iDestination, quint32 iSize)
{
    // Page by page, so that a large relocation needs no copy of its size; a
    // piece where neither side was ever written is erased flash on both and
    // takes no page.
    for (quint64 done = 0; done < iSize;) {
        const quint64 source = quint64(iSource) + done;
        const quint64 destination = quint64(iDestination) + done;
        if (source >= AddressSpace || destination >= AddressSpace)
            break;
        const int count = int(qMin<quint64>(PageSize - destination % PageSize, iSize - done));
        if (hasPages(source, count) || m_pages.contains(quint32(destination / PageSize)))
            write(quint32(destination), read(quint32(source), count));
        done += quint64(count);
    }
}

bool simFirmwareMemory::hasPages(quint64 iAddress, int iLength) const
{
    const quint64 end = qMin<quint64>(iAddress + quint64(qMax(0, iLength)), AddressSpace);
    for (quint64 page = iAddress / PageSize; page * PageSize < end; ++page)
        if (m_pages.contains(quint32(page)))
            return true;
    return false;
}

void simFirmwareMemory::clear()
{
    m_pages.clear();
}

int simFirmwareMemory::pageCount() const
{
    return m_pages.size();
}

} // namespace Vek
