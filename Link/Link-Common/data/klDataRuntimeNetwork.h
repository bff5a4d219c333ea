#pragma once

#include "Link/Link-Common/utils/klTypes.h"
#include "common/models/tcDataKeys.h"
#include "common/utils/tcHostAddressMetaType.h"

// key, getter, setter, declared type name, value type, default
#define KL_DATA_RUNTIME_NETWORK_KEYS(GET_SET, SET_ONLY)                                                             \
    GET_SET( Type,      type,          setType,          "Vek::klTypes::NetworkType", klTypes::NetworkType, klTypes::Ethernet) \
    GET_SET( Interface, interfaceName, setInterfaceName, "QString",                   QString,              QString())         \
    GET_SET( Address,   address,       setAddress,       "QHostAddress",              QHostAddress,         QHostAddress())    \
    GET_SET( Broadcast, broadcast,     setBroadcast,     "QHostAddress",              QHostAddress,         QHostAddress())

namespace Vek {

// One host network that the user took into the runtime model; its devices
// are its "Device" children.
class klDataRuntimeNetwork : public tcData
{
    TC_DATA_ITEM(klDataRuntimeNetwork)
public:
    klDataRuntimeNetwork();

    TC_DATA_ACCESSORS(KL_DATA_RUNTIME_NETWORK_KEYS)
};

} // namespace Vek
