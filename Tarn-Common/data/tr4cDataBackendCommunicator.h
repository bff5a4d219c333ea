#pragma once

#include "Tarn-Common/data/tr4cDataKeys.h"
#include "common/utils/tcHostAddressMetaType.h"

// key, getter, setter, declared type name, value type, default
#define TR4C_DATA_BACKEND_COMMUNICATOR_KEYS(GET_SET, SET_ONLY)                                                                                 \
    GET_SET( Connected,      connected,      setConnected,      TR4C_UNDECLARED, bool,         false)                                          \
    SET_ONLY(Address,        none,           setAddress,        TR4C_UNDECLARED, QHostAddress, QHostAddress(QStringLiteral("192.168.1.150")))  \
    SET_ONLY(Port,           none,           setPort,           TR4C_UNDECLARED, int,          5002)                                           \
    SET_ONLY(Error,          none,           setError,          TR4C_UNDECLARED, int,          0)                                              \
    SET_ONLY(Active,         none,           setActive,         TR4C_UNDECLARED, bool,         false)                                          \
    GET_SET( FirmwareUpdate, firmwareUpdate, setFirmwareUpdate, TR4C_UNDECLARED, bool,         false)          \
    GET_SET( ReadBack,       readBack,       setReadBack,       TR4C_UNDECLARED, bool,         true)

namespace Vek {

// State of the control connection. None of its keys is declared.
// ReadBack: no read-back has ended since the connection came up, so what
// the windows show is not all the device's. Raised from the start and again
// when a connection is lost, so that a new connection is never editable
// before its read-back has ended, not even for the listeners that see its
// rising edge before the read-back is queued.
class tr4cDataBackendCommunicator : public tcData
{
    TC_DATA_ITEM(tr4cDataBackendCommunicator)
public:
    tr4cDataBackendCommunicator();

    TR4C_DATA_ACCESSORS(TR4C_DATA_BACKEND_COMMUNICATOR_KEYS)

    // Connected and read back: what the windows show is the device's, and
    // an edit reaches it.
    bool editable() const { return connected() && !readBack(); }
};

} // namespace Vek
