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
    // What lies beyond the address space on either side is not copied.
    const quint64 size = qMin<quint64>(iSize, qMin(AddressSpace - iSource, AddressSpace - iDestination));
    // The block as it was: a destination behind an overlapping source is
    // filled from its end, so that no copied piece is copied again.
    const bool backward = iDestination > iSource && iDestination < quint64(iSource) + size;
    // Page by page, so that a large relocation needs no copy of its size; a
    // piece where neither side was ever written is erased flash on both and
    // takes no page.
    auto piece = [this, iSource, iDestination](quint64 iDone, int iCount) {
        const quint64 source = quint64(iSource) + iDone;
        const quint64 destination = quint64(iDestination) + iDone;
        if (hasPages(source, iCount) || m_pages.contains(quint32(destination / PageSize)))
            write(quint32(destination), read(quint32(source), iCount));
    };
    if (backward) {
        for (quint64 end = size; end > 0;) {
            const quint64 inPage = (quint64(iDestination) + end) % PageSize;
            const int count = int(qMin<quint64>(inPage == 0 ? PageSize : inPage, end));
            end -= quint64(count);
            piece(end, count);
        }
        return;
    }
    for (quint64 done = 0; done < size;) {
        const int count = int(qMin<quint64>(PageSize - (quint64(iDestination) + done) % PageSize, size - done));
        piece(done, count);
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
