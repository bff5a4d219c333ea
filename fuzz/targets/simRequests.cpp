// What reaches the simulated device's ports, handled as the device handles
// it, without its sockets. The first byte picks the port:
//   0  the control connection: the stream cut into envelopes, each frame
//      parsed and answered by the control handler on one device state (a
//      dump-input request renders its picture)
//   1  the discovery port: the rest in datagrams of the size the second
//      byte gives, each parsed and answered by the discovery handler
//   2  the firmware connection: messages framed by their header, checked
//      as requests, and carried out on the sparse memory (write, read,
//      relocate), as the device does with a sound one
// Every answer serializes; memory takes pages only for what was written.
#include "fuzz/vekFuzz.h"

#include "tools/simulator/simControlFrame.h"
#include "tools/simulator/simControlHandler.h"
#include "tools/simulator/simDeviceState.h"
#include "tools/simulator/simDiscoveryDatagram.h"
#include "tools/simulator/simDiscoveryHandler.h"
#include "tools/simulator/simFirmwareLogEntry.h"
#include "tools/simulator/simFirmwareMemory.h"
#include "tools/simulator/simFirmwareMessage.h"
#include "tools/simulator/simPicture.h"

using namespace Vek;

namespace {

void control(const QByteArray& rStream)
{
    simDeviceState state;
    QVector<bool> flags(simDeviceState::Area_Count, false);
    QByteArray buffer = rStream;
    while (true) {
        const int length = simControlFrame::envelopeLength(buffer);
        if (length < 0)
            return;
        const int size = qMax(length, 2);
        if (buffer.size() < size)
            return;
        const QByteArray package = buffer.mid(2, size - 2);
        buffer.remove(0, size);
        simControlFrame request;
        if (request.parse(package) != simControlFrame::Status_Ok)
            continue;
        // What parses serializes back to the same bytes.
        VEK_FUZZ_CHECK(request.serialize() == package);
        simControlHandler handler(state, flags);
        const simControlHandler::Reply reply = handler.handle(request);
        if (reply.picture) {
            VEK_FUZZ_CHECK(reply.chunkSize > 0);
            int total = 0;
            for (const QByteArray& chunk : simPicture::chunks(reply.pictureData, reply.chunkSize))
                total += chunk.size();
            VEK_FUZZ_CHECK(total >= reply.pictureData.size());
        } else {
            VEK_FUZZ_CHECK(!reply.telegram.serialize().isEmpty());
        }
    }
}

void discovery(const QByteArray& rBytes)
{
    if (rBytes.isEmpty())
        return;
    const int datagramSize = quint8(rBytes.at(0)) + 1;
    simDeviceState state;
    for (int at = 1; at < rBytes.size(); at += datagramSize) {
        simDiscoveryDatagram request;
        if (request.parse(rBytes.mid(at, datagramSize)) != simDiscoveryDatagram::Status_Ok)
            continue;
        simDiscoveryHandler handler(state, at % 3);
        vekFuzzUse(handler.reply(request));
    }
}

void firmware(const QByteArray& rStream)
{
    // The largest message the device takes.
    const quint32 maximumPayload = 16u << 20;
    simFirmwareMemory memory;
    qint64 written = 0;
    QByteArray buffer = rStream;
    while (true) {
        simFirmwareMessage message;
        if (!message.decodeHeader(buffer) || message.payloadLength > maximumPayload)
            break;
        const int total = simFirmwareMessage::HeaderSize + int(message.payloadLength);
        if (buffer.size() < total)
            break;
        message.payload = buffer.mid(simFirmwareMessage::HeaderSize, int(message.payloadLength));
        buffer.remove(0, total);
        simFirmwareLogEntry entry;
        entry.message = message;
        entry.errors = message.requestErrors();
        vekFuzzUse(entry.toString());
        if (!entry.errors.isEmpty())
            continue;
        switch (message.code) {
        case simFirmwareMessage::Code_WriteFlash:
            memory.write(entry.address(), entry.data());
            written += entry.data().size();
            break;
        case simFirmwareMessage::Code_ReadMemory:
            if (entry.length() <= maximumPayload)
                VEK_FUZZ_CHECK(quint32(memory.read(entry.address(), int(entry.length())).size()) <= entry.length());
            break;
        case simFirmwareMessage::Code_RelocateFlash:
            for (const simFirmwareMessage::Relocation& relocation : message.relocations())
                memory.copy(relocation.source, relocation.destination, relocation.size);
            break;
        default:
            break;
        }
    }
    // Pages exist only where something was written or copied to.
    VEK_FUZZ_CHECK(written > 0 || memory.pageCount() == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = vekFuzzBytes(data, size);
    if (bytes.isEmpty())
        return 0;
    switch (quint8(bytes.at(0)) % 3) {
    case 0:
        control(bytes.mid(1));
        break;
    case 1:
        discovery(bytes.mid(1));
        break;
    default:
        firmware(bytes.mid(1));
        break;
    }
    return 0;
}
