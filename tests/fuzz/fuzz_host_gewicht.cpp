// The host's weight job on its input file: read, evaluated and reported, then stored as a
// project. Invariants: a refusal says why; a report that answered success holds no nan or inf;
// a file with a NUL byte is refused and no key it gives is echoed as a default; the project it
// stored reads back and reports every load with the values of the first report; a run that is
// refused or fails keeps the outputs of an earlier run as they were.
#include <cstdlib>
#include <sstream>
#include <vector>

#include "fuzz_host.h"

int Gewicht_Job(const std::vector<std::string>& args);

namespace {

// The lines of the loads ("<code> <description> <value> <unit>"), in order: those that end in a
// number and its unit in kN. A line that holds " kN" in a text of the input (a title, the report
// frame's constructeur) is none: the stored project keeps the loads, not the texts around them.
std::string Lasten(const std::string& uit) {
    std::string lasten;
    size_t b = 0;
    for (size_t e; (e = uit.find('\n', b)) != std::string::npos; b = e + 1) {
        const std::string regel = uit.substr(b, e - b);
        std::istringstream woorden(regel);
        std::vector<std::string> w;
        for (std::string t; woorden >> t;) w.push_back(t);
        if (w.size() < 2 || w.back().rfind("kN", 0) != 0 || regel.rfind("Oordeel", 0) == 0) continue;
        char* eind = nullptr;
        std::strtod(w[w.size() - 2].c_str(), &eind);
        if (eind && *eind == '\0' && eind != w[w.size() - 2].c_str()) lasten += regel + "\n";
    }
    return lasten;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    krfuzz::StartHost();
    const std::string invoer = krfuzz::ScratchPath("gewicht.txt"), txt = krfuzz::ScratchPath("gewicht_rapport.txt"),
                      kcp = krfuzz::ScratchPath("gewicht.kcp"), txt2 = krfuzz::ScratchPath("gewicht_terug.txt");
    krfuzz::WriteFile(invoer, data, size);
    krfuzz::ZetOudeUitvoer({txt, kcp});
    std::string fout;
    const int rc = krfuzz::JobMetFout(Gewicht_Job, {invoer, "--txt", txt, "--kcp", kcp}, fout);
    if (rc == 1) KR_FUZZ_EIS(krfuzz::IsOud(txt) && krfuzz::IsOud(kcp));
    KR_FUZZ_EIS(krfuzz::GeenNieuwBestand(krfuzz::ScratchFolder()));
    const std::string rapport = krfuzz::IsOud(txt) ? std::string() : krfuzz::ReadFile(txt);
    krfuzz::JobEisen(rc, fout, rapport);
    krfuzz::InvoerEisen(data, size, rc, rapport);
    if (rc != 0) return 0;
    // The stored project reads back to the same loads.
    std::remove(txt2.c_str());
    std::string fout2;
    const int rc2 = krfuzz::JobMetFout(Gewicht_Job, {kcp, "--txt", txt2}, fout2);
    KR_FUZZ_EIS(rc2 == 0);
    KR_FUZZ_EIS(Lasten(rapport) == Lasten(krfuzz::ReadFile(txt2)));
    return 0;
}
