// The host's input file of the frame job: read, checked and, when it is accepted, solved.
// Invariants: a refusal says why; a file with a NUL byte is refused; no key the file gives is
// echoed as a default; a member's knik or kip given twice is refused.
#include <sstream>

#include "fuzz_host.h"
#include "raamwerk.h"

namespace {

// True when a member has two lines of one of the items read once (knik, kip).
bool Tweemaal(const std::string& invoer) {
    std::istringstream regels(invoer);
    std::vector<std::string> gezien;
    for (std::string regel; std::getline(regels, regel);) {
        std::istringstream s(regel.substr(0, regel.find('#')));
        std::string item, staaf;
        if (!(s >> item >> staaf)) continue;
        for (char& c : item) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (item != "knik" && item != "kip") continue;
        const std::string sleutel = item + " " + staaf;
        for (const std::string& g : gezien)
            if (g == sleutel) return true;
        gezien.push_back(sleutel);
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    krfuzz::StartHost();
    const std::string invoer = krfuzz::ScratchPath("portaal.raamwerk");
    krfuzz::WriteFile(invoer, data, size);
    std::string uit, fout;
    const int rc = krfuzz::JobMetUitvoer(Raamwerk_Job, {invoer, "--toets"}, uit, fout);
    krfuzz::JobEisen(rc, fout, "");
    krfuzz::InvoerEisen(data, size, rc, uit);
    if (Tweemaal(std::string(reinterpret_cast<const char*>(data), size))) KR_FUZZ_EIS(rc == 1);
    return 0;
}
