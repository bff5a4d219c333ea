/*
 * Describes one device through a single key list that both the constructor and the accessors
 * expand, so a key is added or changed in one place. klManagerNetwork steers by these values: an
 * empty DeviceType marks a device still to be identified, an OccupiedCount above 0 keeps a release
 * check asking while it has turns left, and Status is written in place from the plug-in's
 * connection state. The defaults carry meaning there: PresetsCount starts at -1, a count not yet
 * known, which is not the same as 0, a device without presets.
 */
#pragma once

#include "Link/Link-Common/utils/klTypes.h"
#include "common/models/tcDataKeys.h"
#include "common/utils/tcHostAddressMetaType.h"
#include "common/utils/tcMacAddress.h"

#include <QStringList>

// key, getter, setter, declared type name, value type, default
#define KL_DATA_RUNTIME_DEVICE_KEYS(GET_SET, SET_ONLY)                                                                                  \
    GET_SET( Mac,              mac,              setMac,              "Vek::tcMacAddress",          tcMacAddress,          TC_NO_DEFAULT)          \
    GET_SET( HostAddress,      hostAddress,      setHostAddress,      "QHostAddress",               QHostAddress,          TC_NO_DEFAULT)          \
    GET_SET( HostMask,         hostMask,         setHostMask,         "QHostAddress",               QHostAddress,          TC_NO_DEFAULT)          \
    GET_SET( Gateway,          gateway,          setGateway,          "QHostAddress",               QHostAddress,          TC_NO_DEFAULT)          \
    GET_SET( Dns1,             dns1,             setDns1,             "QHostAddress",               QHostAddress,          TC_NO_DEFAULT)          \
    GET_SET( Dns2,             dns2,             setDns2,             "QHostAddress",               QHostAddress,          TC_NO_DEFAULT)          \
    GET_SET( DhcpName,         dhcpName,         setDhcpName,         "QString",                    QString,               TC_NO_DEFAULT)          \
    GET_SET( DhcpEnabled,      dhcpEnabled,      setDhcpEnabled,      "bool",                       bool,                  TC_NO_DEFAULT)          \
    GET_SET( OccupiedCount,    occupiedCount,    setOccupiedCount,    "int",                        int,                   0)                      \
    GET_SET( VersionA,         versionA,         setVersionA,         "int",                        int,                   TC_NO_DEFAULT)          \
    GET_SET( VersionB,         versionB,         setVersionB,         "int",                        int,                   TC_NO_DEFAULT)          \
    GET_SET( VersionC,         versionC,         setVersionC,         "int",                        int,                   TC_NO_DEFAULT)          \
    GET_SET( VersionD,         versionD,         setVersionD,         "int",                        int,                   TC_NO_DEFAULT)          \
    GET_SET( VendorId,         vendorId,         setVendorId,         "int",                        int,                   TC_NO_DEFAULT)          \
    GET_SET( ProductId,        productId,        setProductId,        "int",                        int,                   TC_NO_DEFAULT)          \
    GET_SET( DeviceType,       deviceType,       setDeviceType,       "QString",                    QString,               TC_NO_DEFAULT)          \
    GET_SET( ModelName,        modelName,        setModelName,        "QString",                    QString,               TC_NO_DEFAULT)          \
    GET_SET( PresetsSupported, presetsSupported, setPresetsSupported, "bool",                       bool,                  false)                  \
    GET_SET( PresetsCount,     presetsCount,     setPresetsCount,     "int",                        int,                   -1)                     \
    GET_SET( PresetName,       presetName,       setPresetName,       "QStringList",                QStringList,           TC_NO_DEFAULT)          \
    GET_SET( Status,           status,           setStatus,           "Vek::klTypes::DeviceStatus", klTypes::DeviceStatus, klTypes::Disconnected) \
    GET_SET( QueryPresetName,  queryPresetName,  setQueryPresetName,  "bool",                       bool,                  false)                  \
    GET_SET( AddressShared,    addressShared,    setAddressShared,    "bool",                       bool,                  false)

namespace Vek {

// One discovered device ("AddressShared": another listed device claims its
// address as well). Entries of the runtime model are edited as a copy
// committed with klModelRuntime::setDevice: a setter alone tells nobody.
class klDataRuntimeDevice : public tcData
{
    TC_DATA_ITEM(klDataRuntimeDevice)
public:
    // Takes no arguments, so a new item starts from the list's defaults, such as Disconnected and
    // a preset count of -1. Items must stay copyable as well: klManagerNetwork::updateDevices
    // copies one, sets the type on the copy and passes that to setDevice.
    klDataRuntimeDevice();

    // The preset accessors work together in klManagerNetwork::queryPresets. With presetsCount() at
    // -1 it clears QueryPresetName and asks for the count. With a count of 4 and an empty
    // presetName() it sets the flag and asks for the names; a second call finds the flag set and
    // returns. A count of 0, or names already present, ends the call without a query.
    TC_DATA_ACCESSORS(KL_DATA_RUNTIME_DEVICE_KEYS)
};

} // namespace Vek
