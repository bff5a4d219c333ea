#pragma once

#include <QObject>

namespace Vek {

// Firmware files and the firmware update. So far it loads and checks a
// ".wntf" file into the backend "Firmware" item; the update does not run yet.
//
// File layout (little-endian): "FTNW", header size u32 (at least 160),
// format version u32 (1), second, minute, hour, day, month, year (u16 each),
// ARM, FPGA, Nios and hardware versions (u32 each), then ten block entries
// of size (a multiple of 256), write address and relocation address (u32
// each). Block data follows the header without gaps, block 0 first.
class tr4cManagerFirmware : public QObject
{
    Q_OBJECT
public:
    static constexpr int BlockCount = 10;
    static constexpr int MinimumHeaderSize = 160;

    explicit tr4cManagerFirmware(QObject* parent);

    // Reads the file and parses it; false when it cannot be opened or is
    // not a valid firmware file.
    bool loadFile(const QString& rPath);
    // Checks the file bytes and, when they are valid, stores them and their
    // layout into the backend "Firmware" item with one commit. A failed
    // check changes nothing.
    bool parseFile(const QByteArray& rFile);

    // Runs one update of the loaded file; the firmware dialog calls it once
    // the device's firmware port is known. The update sequence itself is
    // not built yet: so far nothing is sent.
    void startUpdate();
};

} // namespace Vek
