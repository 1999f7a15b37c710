// The host's input file of the steel job: read, checked and, when it is accepted, calculated.
// Invariants: a refusal says why; a report that answered success holds no nan or inf; a file with
// a NUL byte is refused; no key the file gives is echoed as a default.
#include "fuzz_host.h"
#include "staal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    krfuzz::StartHost();
    const std::string invoer = krfuzz::ScratchPath("staal.txt");
    krfuzz::WriteFile(invoer, data, size);
    std::string uit, fout;
    const int rc = krfuzz::JobMetUitvoer(Staal, {invoer}, uit, fout);
    krfuzz::JobEisen(rc, fout, uit);
    krfuzz::InvoerEisen(data, size, rc, uit);
    return 0;
}
