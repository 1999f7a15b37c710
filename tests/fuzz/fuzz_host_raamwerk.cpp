// The host's input file of the frame job: read, checked and, when it is accepted, solved.
#include <cstdio>

#include "fuzz_util.h"
#include "plat_krlib.h"
#include "raamwerk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool start = [] {
        krfuzz::Environment();
        KRLIB_OpenTaalDll();
        return true;
    }();
    (void)start;
    const std::string pad = krfuzz::ScratchPath("portaal.raamwerk");
    krfuzz::WriteFile(pad, data, size);
    (void)Raamwerk_Job({pad});
    std::fflush(stdout);
    return 0;
}
