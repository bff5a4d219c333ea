// A session file, loaded into a fresh runtime model with the program's
// own prototypes and converters, saved and loaded again.
#include "fuzz/vekFuzzModel.h"

#include "Tarn-Common/models/tr4cModelRuntime.h"

using namespace Vek;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    vekFuzzProgramSetUp();
    tr4cModelRuntime model;
    vekFuzzModelDocument(model, QStringLiteral("Tarn40Session"), data, size);
    return 0;
}
