#pragma once

#include "Tarn-Common/data/tr4cDataBackendInput.h"

namespace Vek {

// The multiviewer signal, with the keys of an input; it is only written.
class tr4cDataBackendMultiviewer : public tcData
{
    TC_DATA_ITEM(tr4cDataBackendMultiviewer)
public:
    tr4cDataBackendMultiviewer();

    TR4C_DATA_BACKEND_SIGNAL_KEYS(TR4C_DATA_SETTER, TR4C_DATA_SETTER)
};

} // namespace Vek
