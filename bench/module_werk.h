// A module job of the host in the benchmark's own process: the host's start (application shell
// and language library) and the module library once, then the job of a module on an example (its
// page, input, check, calculation and report page) as the host runs it.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "mediaan.h"
#include "module_job.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "shell_start.h"

namespace kr_bench {

// The host's start, once a process.
inline void StartHost() {
    static const bool gestart = [] {
        static char naam[] = "krcon-host";
        char* argv[] = {naam, nullptr};
        if (!Shell_StartHost(1, argv)) KRLIB_OpenTaalDll();
        return true;
    }();
    (void)gestart;
}

inline ModuleBibliotheek& Bibliotheek() {
    StartHost();
    static ModuleBibliotheek b;
    return b;
}

// The example's input file, resources/examples/<voorbeeld>.txt.
inline std::string Voorbeeld(const std::string& voorbeeld) {
    return krlib::ResourceRoot() + "/examples/" + voorbeeld + ".txt";
}

// One job of a module on its example; seconds, or a negative number when it did not run.
inline double Job(const std::string& naam, const std::string& voorbeeld) {
    const ModuleDefinitie* m = Module_Zoek(naam);
    if (!m) return -1;
    const std::string invoer = Voorbeeld(voorbeeld);
    const auto t0 = std::chrono::steady_clock::now();
    std::vector<uint8_t> record(m->recordGrootte, 0);
    if (m->beginRecord) m->beginRecord(record.data());
    CKrgPagina rapport;
    krg_StartRapport(&rapport, "");
    const int rc = Bibliotheek().Draai(*m, invoer, record, &rapport);
    const auto t1 = std::chrono::steady_clock::now();
    return rc == 0 ? std::chrono::duration<double>(t1 - t0).count() : -1;
}

}  // namespace kr_bench
