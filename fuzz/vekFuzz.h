#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>

// Shared by every fuzz target: the libFuzzer entry points, the application
// object the targets run under, and a check that ends the run loudly.

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace Vek {

class tcAbstractConverter;

// The input as a byte array (a deep copy: the parsers may keep it).
QByteArray vekFuzzBytes(const uint8_t* data, size_t size);

// Every converter of the program, registered with the process's registry.
// Created once and kept for the whole run, like the program does.
const QList<tcAbstractConverter*>& vekFuzzCommonConverters();
const QList<tcAbstractConverter*>& vekFuzzApplicationConverters();

// Keeps a computed value alive so that the getter call is not optimised away.
template <class T>
void vekFuzzUse(const T& value)
{
    asm volatile("" : : "r"(&value) : "memory");
}

[[noreturn]] void vekFuzzFail(const char* file, int line, const char* condition);

} // namespace Vek

// A broken invariant is a finding like a crash: abort with the condition.
#define VEK_FUZZ_CHECK(condition) \
    ((condition) ? void(0) : Vek::vekFuzzFail(__FILE__, __LINE__, #condition))

namespace Vek {

// Reads the text with the converter and writes the value back, as loading
// and saving a document does; also writes the text itself as a value of
// another type, which every converter must accept.
void vekFuzzConverter(const tcAbstractConverter& converter, const QString& text);

} // namespace Vek
