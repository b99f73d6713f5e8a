// A libFuzzer target over one reader, chosen when the target is built.
#include "core/Log.h"
#include "fuzz/readers/FuzzReaders.h"

#include <cstdio>
#include <cstdlib>

namespace {
fuzz::Reader* gReader = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Readers report what they refuse; thousands of runs a second need no printing.
    core::Log::SetPrintLevel(core::LogLevel::Exception);
    const fuzz::ReaderKind* kind = fuzz::FindReader(TARVOK_FUZZ_READER);
    if (!kind) {
        std::fprintf(stderr, "no reader %s\n", TARVOK_FUZZ_READER);
        std::exit(2);
    }
    gReader = kind->open().release();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gReader->Read({data, size});
    return 0;
}
