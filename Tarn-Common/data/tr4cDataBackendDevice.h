/*
 * Describes the device's identity and network keys in one list macro, which is expanded twice: by
 * the class for its accessors and by the constructor in the source file to set the keys up. A new
 * row therefore reaches both places. Each row gives its type twice, as text and as a C++ type, and
 * the two have to be changed together. Password is the one SET_ONLY row, with none in the getter
 * column. The version numbers start at 0 and DhcpEnabled at true, while the other rows carry
 * TR4C_NO_DEFAULT.
 */
#pragma once

#include "Tarn-Common/data/tr4cDataKeys.h"
#include "common/utils/tcHostAddressMetaType.h"
#include "common/utils/tcMacAddress.h"

#include <QStringList>

// key, getter, setter, declared type name, value type, default
#define TR4C_DATA_BACKEND_DEVICE_KEYS(GET_SET, SET_ONLY)                                                                      \
    SET_ONLY(Password,          none,              setPassword,          "QString",           QString,      TR4C_NO_DEFAULT)  \
    GET_SET( MacAddress,        macAddress,        setMacAddress,        "Vek::tcMacAddress", tcMacAddress, TR4C_NO_DEFAULT)  \
    GET_SET( HostAddress,       hostAddress,       setHostAddress,       "QHostAddress",      QHostAddress, TR4C_NO_DEFAULT)  \
    GET_SET( HostMask,          hostMask,          setHostMask,          "QHostAddress",      QHostAddress, TR4C_NO_DEFAULT)  \
    GET_SET( HostGateway,       hostGateway,       setHostGateway,       "QHostAddress",      QHostAddress, TR4C_NO_DEFAULT)  \
    GET_SET( DeviceName,        deviceName,        setDeviceName,        "QString",           QString,      TR4C_NO_DEFAULT)  \
    GET_SET( DeviceDefaultName, deviceDefaultName, setDeviceDefaultName, "QString",           QString,      TR4C_NO_DEFAULT)  \
    GET_SET( VersionArm,        versionArm,        setVersionArm,        "quint32",           quint32,      0u)               \
    GET_SET( VersionFpga,       versionFpga,       setVersionFpga,       "quint32",           quint32,      0u)               \
    GET_SET( VersionNios,       versionNios,       setVersionNios,       "quint32",           quint32,      0u)               \
    GET_SET( VersionHardware,   versionHardware,   setVersionHardware,   "quint32",           quint32,      0u)               \
    GET_SET( PresetName,        presetName,        setPresetName,        "QStringList",       QStringList,  TR4C_NO_DEFAULT)  \
    GET_SET( DhcpEnabled,       dhcpEnabled,       setDhcpEnabled,       "bool",              bool,         true)

namespace Vek {

// Identity and network settings of the device.
class tr4cDataBackendDevice : public tcData
{
    TC_DATA_ITEM(tr4cDataBackendDevice)
public:
    tr4cDataBackendDevice();

    // The list names tcMacAddress without its namespace, which resolves because the macro is
    // expanded here, inside Vek, and not where it is defined.
    TR4C_DATA_ACCESSORS(TR4C_DATA_BACKEND_DEVICE_KEYS)
};

} // namespace Vek
