// An attribute text of a document, read by every converter of the common
// library.
#include "fuzz/vekFuzz.h"

#include "common/converters/tcAbstractConverter.h"

#include <QString>

using namespace Vek;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(vekFuzzBytes(data, size));
    for (const tcAbstractConverter* converter : vekFuzzCommonConverters())
        vekFuzzConverter(*converter, text);
    return 0;
}
