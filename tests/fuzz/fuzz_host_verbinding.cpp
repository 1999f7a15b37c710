// The host's connection job on a connection file: read, completed, optionally designed and
// adjusted, calculated, saved, reported and drawn (DXF and PNG). A first byte below 8 chooses the
// options: 1 --ontwerp, 2 --aanpassen, 4 the drawings; the rest is the file. Invariants: a refusal
// says why; a report that answered success holds no nan or inf; a header the library would not
// read and a NUL byte are refused, and no key given is echoed as a default; the saved file,
// calculated again, gives the same exit code and report, but for the list of keys the first file
// left out (what is saved is what was reported); a run that is refused or fails keeps the
// outputs of an earlier run as they were, and leaves no new file.
#include <algorithm>
#include <set>

#include "fuzz_host.h"
#include "plat_krprf.h"
#include "verbinding.h"

namespace {

// The lines of a report that say what was calculated: the saved file holds every key, so the list
// of left-out keys with their defaults ("(standaardwaarde)") goes, and with it the sheets' count
// in their foot lines, and the places of the breaks between sheets (a table head repeated at the
// top of a sheet, a blank line at a sheet's foot): the report as a set of its lines.
std::set<std::string> Berekend(const std::string& rapport) {
    std::set<std::string> regels;
    size_t b = 0;
    for (size_t e; b < rapport.size(); b = e + 1) {
        e = rapport.find_first_of("\n\f", b);
        if (e == std::string::npos) e = rapport.size();
        const std::string r = rapport.substr(b, e - b);
        const auto eindigt = [&](const std::string& t) { return r.size() >= t.size() && r.compare(r.size() - t.size(), t.size(), t) == 0; };
        if (r.empty() || r.rfind("Niet opgegeven, met de waarde", 0) == 0 || eindigt("(standaardwaarde)") ||
            (r.find(" Blad ") != std::string::npos && r.find(" van ") != std::string::npos))
            continue;
        regels.insert(r);
    }
    return regels;
}

// The connection job as a run of its own: the end of the steel library (its unloading) closes the
// profile database, which the host's next process would open again.
int Job(const std::vector<std::string>& args, std::string& fout) {
    if (!KRPRF_IsOpendb()) KRPRF_Opendb(nullptr, nullptr, 0);
    return krfuzz::JobMetFout(Verbinding_Job, args, fout);
}

// True when a line starts with '[' but is no header "[<name>]" (text after its bracket, none).
bool GeenKop(const std::string& tekst) {
    size_t b = 0;
    for (size_t e; b < tekst.size(); b = e + 1) {
        e = tekst.find('\n', b);
        if (e == std::string::npos) e = tekst.size();
        const std::string regel = tekst.substr(b, e - b);
        const size_t h = regel.find_first_not_of(" \t"), t = regel.find_last_not_of(" \t\r");
        if (h != std::string::npos && regel[h] == '[' && (t == h || regel[t] != ']')) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    krfuzz::StartHost();
    int opties = 0;
    if (size > 0 && data[0] < 8) {
        opties = data[0];
        ++data;
        --size;
    }
    static const bool mappen = [] {
        std::filesystem::create_directories(krfuzz::ScratchPath("invoer"));
        std::filesystem::create_directories(krfuzz::ScratchPath("opgeslagen"));
        return true;
    }();
    (void)mappen;
    // One file name in both folders: the report frame names the input file.
    const std::string invoer = krfuzz::ScratchPath("invoer/v.vrb"), opgeslagen = krfuzz::ScratchPath("opgeslagen/v.vrb");
    const std::string txt = krfuzz::ScratchPath("v_rapport.txt"), txt2 = krfuzz::ScratchPath("v_terug.txt");
    krfuzz::WriteFile(invoer, data, size);
    std::remove(txt2.c_str());
    krfuzz::ZetOudeUitvoer({opgeslagen, txt});
    // Each run from the folder of its file, so that the reports name both files alike; the
    // invariants are checked back in the fuzzer's folder, where its findings are written.
    std::vector<std::string> args = {"v.vrb", "--opslaan", opgeslagen, "--txt", txt};
    if (opties & 1) args.push_back("--ontwerp");
    if (opties & 2) args.push_back("--aanpassen");
    if (opties & 4) args.insert(args.end(), {"--dxf", krfuzz::ScratchPath("v.dxf"), "--png", krfuzz::ScratchPath("v.png")});
    std::string fout, fout2;
    int rc = 0, rc2 = -1;
    {
        krfuzz::InMap map(krfuzz::ScratchPath("invoer"));
        if (!map.Goed()) return 0;
        rc = Job(args, fout);
    }
    if (rc == 1) KR_FUZZ_EIS(krfuzz::IsOud(opgeslagen) && krfuzz::IsOud(txt));
    KR_FUZZ_EIS(krfuzz::GeenNieuwBestand(krfuzz::ScratchFolder()) && krfuzz::GeenNieuwBestand(krfuzz::ScratchPath("opgeslagen")));
    const std::string rapport = krfuzz::IsOud(txt) ? std::string() : krfuzz::ReadFile(txt);
    krfuzz::JobEisen(rc, fout, rapport);
    // One reading of the file for host and library: a file with a NUL byte or a line that starts
    // as a section header but is none is refused; no key the file gives is echoed as a default.
    const std::string tekst(reinterpret_cast<const char*>(data), size);
    if (tekst.find('\0') != std::string::npos || GeenKop(tekst)) KR_FUZZ_EIS(rc == 1);
    if (rc != 1) KR_FUZZ_EIS(krfuzz::GeenGegevenStandaard(tekst, rapport, true));
    if (krfuzz::IsOud(opgeslagen) || rapport.empty()) return 0;
    {
        krfuzz::InMap map(krfuzz::ScratchPath("opgeslagen"));
        if (!map.Goed()) return 0;
        rc2 = Job({"v.vrb", "--txt", txt2}, fout2);
    }
    if (rc2 != rc) std::fprintf(stderr, "rc %d, saved file %d: %s\n", rc, rc2, fout2.c_str());
    KR_FUZZ_EIS(rc2 == rc);
    KR_FUZZ_EIS(Berekend(krfuzz::ReadFile(txt2)) == Berekend(rapport));
    return 0;
}
