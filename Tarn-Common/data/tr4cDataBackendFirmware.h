/*
 * Describes one data item for a firmware image: its path, bytes and date, four version numbers,
 * four block lists and a TCP port. A single key table holds each key with its accessor names,
 * declared type, value type and default, so the accessors follow whatever a row says. The four
 * block lists default to ten zeros each, which makes indexes 0 to 9 valid in a default list. The
 * port defaults to -1, which lies outside the TCP range of 0 to 65535.
 */
#pragma once

#include "Tarn-Common/data/tr4cDataKeys.h"

#include <QByteArray>
#include <QDateTime>
#include <QVector>

// key, getter, setter, declared type name, value type, default
#define TR4C_DATA_BACKEND_FIRMWARE_KEYS(GET_SET, SET_ONLY)                                                                   \
    GET_SET( Path,              path,              setPath,              "QString",      QString,      QString())            \
    GET_SET( Firmware,          firmware,          setFirmware,          "QByteArray",   QByteArray,   QByteArray())         \
    GET_SET( DateTime,          dateTime,          setDateTime,          "QDateTime",    QDateTime,    QDateTime())          \
    GET_SET( VersionArm,        versionArm,        setVersionArm,        "quint32",      quint32,      0u)                   \
    GET_SET( VersionFpga,       versionFpga,       setVersionFpga,       "quint32",      quint32,      0u)                   \
    GET_SET( VersionNios,       versionNios,       setVersionNios,       "quint32",      quint32,      0u)                   \
    GET_SET( VersionHardware,   versionHardware,   setVersionHardware,   "quint32",      quint32,      0u)                   \
    GET_SET( BlockOffset,       blockOffset,       setBlockOffset,       "QVector<int>", QVector<int>, QVector<int>(10, 0))  \
    GET_SET( BlockSize,         blockSize,         setBlockSize,         "QVector<int>", QVector<int>, QVector<int>(10, 0))  \
    GET_SET( WriteAddress,      writeAddress,      setWriteAddress,      "QVector<int>", QVector<int>, QVector<int>(10, 0))  \
    GET_SET( RelocationAddress, relocationAddress, setRelocationAddress, "QVector<int>", QVector<int>, QVector<int>(10, 0))  \
    GET_SET( TcpPort,           tcpPort,           setTcpPort,           "int",          int,          -1)

namespace Vek {

// The firmware file the user loaded and its block layout.
class tr4cDataBackendFirmware : public tcData
{
    TC_DATA_ITEM(tr4cDataBackendFirmware)
public:
    tr4cDataBackendFirmware();

    // Expands the key table inside the class, so renaming an accessor in a row changes the public
    // interface.
    TR4C_DATA_ACCESSORS(TR4C_DATA_BACKEND_FIRMWARE_KEYS)
};

} // namespace Vek
