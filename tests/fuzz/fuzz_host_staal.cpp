// The host's input file of the steel job: read, checked and, when it is accepted, calculated.
#include "fuzz_host.h"
#include "staal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return krfuzz::HostJob(data, size, "staal.txt", Staal);
}
