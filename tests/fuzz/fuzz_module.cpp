// The module job: the input's first line names the module, the rest is its input file (the seeds
// are the shipped examples but the bending design, whose design pass takes more than a minute
// under this build, and the balcony, whose section equilibria take near three minutes: it is in
// module_langzaam/ and runs with the seeds in host.module.tweemaal). The job
// runs twice, each time with the module library started and ended as the host does: both runs
// answer the same and write the same report, a verdict's unity check is finite and not above 1
// for a member that satisfies, and the answer is one the job knows; a file with a NUL byte is
// refused, and no field it gives is echoed as a default.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_util.h"
#include "module_job.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "plat_win32.h"

// The font library keeps its caches for the whole process: not a leak of the system.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

namespace {

struct Uitslag {
    int rc = 0;
    RapportOordeel oordeel;
    std::string rapport;
};

Uitslag Draai(const ModuleDefinitie& m, const std::string& pad) {
    Uitslag u;
    std::vector<uint8_t> record(m.recordGrootte, 0);
    CKrgPagina rapport;
    krg_StartRapport(&rapport, "");
    {
        ModuleBibliotheek bibliotheek;
        if (m.beginRecord) m.beginRecord(record.data());
        u.rc = bibliotheek.Gestart() ? bibliotheek.Draai(m, pad, record, &rapport) : -1;
        u.oordeel = bibliotheek.Oordeel();
    }
    if (u.rc == 0) {
        const std::string tekst = krfuzz::ScratchPath("rapport.txt");
        KR_FUZZ_EIS(krg_SchrijfTekst(&rapport, tekst.c_str()) != 0);
        u.rapport = krfuzz::ReadFile(tekst);
    }
    win32::ClearRecordedMessageBoxes();
    return u;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool klaar = [] {
        krfuzz::Environment();
        KRLIB_OpenTaalDll();
        // The libraries stay loaded for the whole run: the fuzzer's coverage counters of a
        // library that was unloaded would be read after it went.
        for (const char* naam : {"krcon", "krstl", "krmet", "krgew", "lmfrm", "krmbx"}) LoadLibraryA(naam);
        return true;
    }();
    (void)klaar;
    const std::string invoer = krfuzz::Text(data, size);
    const size_t eind = invoer.find('\n');
    if (eind == std::string::npos) return 0;
    const ModuleDefinitie* m = Module_Zoek(invoer.substr(0, eind));
    if (!m) return 0;
    const std::string pad = krfuzz::ScratchPath(std::string(m->naam) + ".txt");
    krfuzz::WriteFile(pad, data + eind + 1, size - eind - 1);
    const Uitslag a = Draai(*m, pad);
    KR_FUZZ_EIS(a.rc == 0 || a.rc == 1 || a.rc == 2);
    // A file with a NUL byte is refused; no field the file gives is echoed as a default.
    const std::string bestand = invoer.substr(eind + 1);
    if (bestand.find('\0') != std::string::npos) KR_FUZZ_EIS(a.rc != 0);
    if (a.rc == 0) KR_FUZZ_EIS(krfuzz::GeenGegevenStandaard(bestand, a.rapport, false, true));
    // A verdict's unity check is a number (-1 where the report names none), and a member that
    // satisfies never has one above 1.
    KR_FUZZ_EIS(std::isfinite(a.oordeel.uc));
    KR_FUZZ_EIS(!(a.oordeel.soort == RapportOordeel::Voldoet && a.oordeel.uc > 1.0));
    const Uitslag b = Draai(*m, pad);
    KR_FUZZ_EIS(b.rc == a.rc && b.oordeel.soort == a.oordeel.soort && b.rapport == a.rapport);
    KR_FUZZ_EIS(std::memcmp(&a.oordeel.uc, &b.oordeel.uc, sizeof a.oordeel.uc) == 0);
    return 0;
}
