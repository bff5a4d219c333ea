#pragma once

#include "Tarn-Common/data/tr4cDataKeys.h"

// key, getter, setter, declared type name, value type, default
#define TR4C_DATA_RUNTIME_SESSION_KEYS(GET_SET, SET_ONLY)                                         \
    GET_SET( Modified, modified, setModified, TR4C_UNDECLARED, bool,    false)                    \
    SET_ONLY(Version,  none,     setVersion,  "QString",       QString, QStringLiteral("1.0.0"))  \
    GET_SET( Path,     path,     setPath,     TR4C_UNDECLARED, QString, TR4C_NO_DEFAULT)

namespace Vek {

// Root of the runtime tree. Only "Version" is declared, so "Modified" and
// "Path" never reach a session file; "Modified" is set before "Version".
class tr4cDataRuntimeSession : public tcData
{
    TC_DATA_ITEM(tr4cDataRuntimeSession)
public:
    tr4cDataRuntimeSession();

    TR4C_DATA_ACCESSORS(TR4C_DATA_RUNTIME_SESSION_KEYS)
};

} // namespace Vek
