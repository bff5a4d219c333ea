// An attribute text of a document, read by every converter of the common
// library and by the device manager's own converters.
#include "fuzz/vekFuzz.h"

#include "Link/Link-Common/utils/klConverter_klTypes_DeviceStatus.h"
#include "Link/Link-Common/utils/klConverter_klTypes_NetworkType.h"
#include "common/converters/tcAbstractConverter.h"
#include "common/managers/tcTrackerConverter.h"

#include <QString>

using namespace Vek;

namespace {

// Registered once, as the device manager does at start.
const QList<tcAbstractConverter*>& deviceManagerConverters()
{
    static const QList<tcAbstractConverter*> converters = [] {
        const QList<tcAbstractConverter*> list{new klConverter_klTypes_DeviceStatus, new klConverter_klTypes_NetworkType};
        for (tcAbstractConverter* converter : list)
            tcTrackerConverter::instance()->registerConverter(converter);
        return list;
    }();
    return converters;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(vekFuzzBytes(data, size));
    for (const tcAbstractConverter* converter : vekFuzzCommonConverters())
        vekFuzzConverter(*converter, text);
    for (const tcAbstractConverter* converter : deviceManagerConverters())
        vekFuzzConverter(*converter, text);
    return 0;
}
