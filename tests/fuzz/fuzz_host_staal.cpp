// The host's input file of the steel job: read, checked and, when it is accepted, calculated.
#include <cstdio>

#include "fuzz_util.h"
#include "plat_krlib.h"
#include "staal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool start = [] {
        krfuzz::Environment();
        KRLIB_OpenTaalDll();
        return true;
    }();
    (void)start;
    const std::string pad = krfuzz::ScratchPath("staal.txt");
    krfuzz::WriteFile(pad, data, size);
    (void)Staal({pad});
    std::fflush(stdout);
    return 0;
}
