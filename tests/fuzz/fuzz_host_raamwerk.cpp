// The host's input file of the frame job: read, checked and, when it is accepted, solved.
#include "fuzz_host.h"
#include "raamwerk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return krfuzz::HostJob(data, size, "portaal.raamwerk", Raamwerk_Job);
}
