// The project report beside its parts' module runs, in one process: the host's project job
// reporting a project (PDF and text) against every part through its module as a module job does
// it (the part's record, a report page with the project's frame, the calculation, the verdict,
// the PDF and the text written). The projects: the shipped examples and two made here from the
// module examples (120 parts without concrete, 116 with it). A benchmark's time is the project
// job's; the counter ratio is its time over the sum of the module runs, medians of alternating
// runs; ratio_zonder_schrijven the same against the module runs without writing their reports;
// per_deel_ms and modules_per_deel_ms are both per part. Groei: the report and the read and list
// of projects of 100 and 1,000 parts, with their growth exponents.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "ConModules.h"
#include "ConRecords.h"
#include "RUzConBasisDoc.h"
#include "module_job.h"
#include "module_werk.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "project.h"
#include "rapportkader.h"
#include "stil.h"
#include "shell_start.h"

namespace {

using Clock = std::chrono::steady_clock;

using kr_bench::Mediaan;
using kr_bench::Stil;

// The folder of the projects and reports written here, removed at the end.
struct Werkmap {
    std::string pad;
    Werkmap() {
        char sjabloon[] = "/tmp/bench_project_XXXXXX";
        if (const char* m = mkdtemp(sjabloon)) pad = m;
    }
    ~Werkmap() {
        std::error_code ec;
        if (!pad.empty()) std::filesystem::remove_all(pad, ec);
    }
};
const std::string& Map() {
    static const Werkmap map;
    return map.pad;
}

// The modules and examples of the projects made here, in the order of the shipped project.
const char* const kNietBeton[][2] = {
    {"gekoppeld", "gekoppeld"}, {"koker", "koker"}, {"gestapeld", "gestapeld"}, {"strippen4", "strippen4"},
    {"strippen2", "strippen2"}, {"funderingsplaat", "funderingsplaat"}, {"heikalender", "heikalender"},
    {"kipstabiliteit", "kipstabiliteit_ligger"}, {"doorsnedecontrole", "doorsnedecontrole"},
    {"profielgrootheden", "profielgrootheden"}, {"profielkeuze", "profielkeuze"}, {"kniklengte", "kniklengte"},
    {"knikstabiliteit", "knikstabiliteit"}, {"houtprofielgrootheden", "houtprofielgrootheden"},
    {"houtprofielkeuze", "houtprofielkeuze"}, {"houtmaximalebelasting", "houtmaximalebelasting"},
    {"houtgording", "houtgording"}, {"houtbalklaag", "houtbalklaag"}, {"houtwillekeurigestaaf", "houtwillekeurigestaaf_kolom"},
    {"metselwerkoplegging", "metselwerkoplegging"}, {"metselwerkknikstabiliteit", "metselwerkknikstabiliteit"},
    {"willekeurigestaaf", "willekeurigestaaf_ipe400_geschoord"}, {"verankering", "verankering"},
    {"dwarskracht", "dwarskracht"}};
const char* const kBeton[][2] = {{"buiging", "buiging"}, {"torsie", "torsie"}, {"pons", "pons"}, {"bordes", "bordes"}, {"balkon", "balkon"}};

// A project of the examples, `rondes` times over; its path, empty when it could not be made.
std::string Maak(const std::string& naam, int rondes, bool beton) {
    if (Map().empty()) return std::string();
    const std::string pad = Map() + "/" + naam + ".kcp";
    if (std::filesystem::exists(pad)) return pad;
    const std::string voorbeelden = krlib::ResourceRoot() + "/examples/";
    std::vector<std::string> args{"--maak", pad};
    for (int r = 0; r < rondes; ++r) {
        for (const auto& p : kNietBeton) args.push_back(std::string(p[0]) + "=" + voorbeelden + p[1] + ".txt");
        if (beton)
            for (const auto& p : kBeton) args.push_back(std::string(p[0]) + "=" + voorbeelden + p[1] + ".txt");
    }
    Stil stil;
    return Project_Job(args) == 0 ? pad : std::string();
}

// A project of the first `delen` parts of the examples taken in turn (concrete among them).
std::string MaakDelen(const std::string& naam, int delen) {
    if (Map().empty()) return std::string();
    const std::string pad = Map() + "/" + naam + ".kcp";
    if (std::filesystem::exists(pad)) return pad;
    const std::string voorbeelden = krlib::ResourceRoot() + "/examples/";
    std::vector<std::string> alle;
    for (const auto& p : kNietBeton) alle.push_back(std::string(p[0]) + "=" + voorbeelden + p[1] + ".txt");
    for (const auto& p : kBeton) alle.push_back(std::string(p[0]) + "=" + voorbeelden + p[1] + ".txt");
    std::vector<std::string> args{"--maak", pad};
    for (int i = 0; i < delen; ++i) args.push_back(alle[static_cast<size_t>(i) % alle.size()]);
    Stil stil;
    return Project_Job(args) == 0 ? pad : std::string();
}

// The project job that reads and lists the project; seconds, negative when it refused it.
double ProjectLijst(const std::string& project) {
    const std::vector<std::string> args{project};
    Stil stil;
    const auto t0 = Clock::now();
    const int rc = Project_Job(args);
    const auto t1 = Clock::now();
    return rc == 0 ? std::chrono::duration<double>(t1 - t0).count() : -1.0;
}

// The project job with its report; seconds, negative when it did not report.
double ProjectRapport(const std::string& project) {
    const std::vector<std::string> args{project, "--rapport", Map() + "/project.pdf", "--txt", Map() + "/project.txt"};
    Stil stil;
    const auto t0 = Clock::now();
    const int rc = Project_Job(args);
    const auto t1 = Clock::now();
    // 0 to 3 are verdicts; 1 also a refused part, which the module runs would miss.
    return rc == 0 || rc == 2 || rc == 3 ? std::chrono::duration<double>(t1 - t0).count() : -1.0;
}

// Every part of the project through its module as a module job with a report does it, with the
// project's document open; seconds, negative when a part did not
// run. The parts' count out, and the seconds of the runs without writing their reports.
double ModuleRuns(const std::string& project, int& delen, double& rekenen) {
    RUzConBasisApp app(1);
    auto doc = std::make_unique<RUzConBasisDoc>();
    delen = 0;
    if (!doc->ReadContents(project.c_str())) return -1.0;
    // Started as the project job starts it, outside the time of the runs.
    ModuleBibliotheek bibliotheek;
    if (!bibliotheek.Gestart()) return -1.0;
    const std::string pdf = Map() + "/module.pdf", txt = Map() + "/module.txt";
    double som = 0.0;
    rekenen = 0.0;
    for (int i = 0; i < doc->Onderdelen().GetSize(); ++i) {
        const CConData* p = doc->Onderdelen().GetAt(i);
        const ModuleDefinitie* m = Project_Module(p) ? Module_Zoek(Project_Module(p)) : nullptr;
        const auto t0 = Clock::now();
        std::vector<uint8_t> record = Project_Invoer(p);
        if (!m || m->recordGrootte != record.size()) continue;
        char titel[41] = {};
        std::copy(p->Omschrijving, p->Omschrijving + sizeof p->Omschrijving, titel);
        CKrgPagina rapport;
        krg_StartRapport(&rapport, "");
        RapportGegevens kader;
        kader.titel = titel;
        kader.invoer = std::filesystem::path(project).filename().string();
        Rapport_Kader(&rapport, kader);
        if (bibliotheek.Draai(*m, "", record, &rapport) != 0) return -1.0;
        Rapport_Oordeel(&rapport, bibliotheek.Oordeel(), nullptr);
        rekenen += std::chrono::duration<double>(Clock::now() - t0).count();
        if (!krg_SchrijfPdf(&rapport, pdf.c_str()) || !krg_SchrijfTekst(&rapport, txt.c_str())) return -1.0;
        som += std::chrono::duration<double>(Clock::now() - t0).count();
        ++delen;
    }
    return som;
}

void Project(benchmark::State& state, const std::string& project) {
    if (project.empty()) {
        state.SkipWithError("the project could not be made");
        return;
    }
    std::vector<double> eigen, modules, rekenen;
    int delen = 0;
    for (auto _ : state) {
        const double t = ProjectRapport(project);
        state.PauseTiming();
        double r = 0.0;
        const double m = ModuleRuns(project, delen, r);
        state.ResumeTiming();
        if (t < 0 || m < 0 || delen == 0) {
            state.SkipWithError("a job did not run");
            break;
        }
        eigen.push_back(t), modules.push_back(m), rekenen.push_back(r);
    }
    const double m = Mediaan(modules), t = Mediaan(eigen);
    if (m > 0) state.counters["ratio"] = t / m;
    // Against the runs without their own PDF and text: the project job writes its report still.
    if (Mediaan(rekenen) > 0) state.counters["ratio_zonder_schrijven"] = t / Mediaan(rekenen);
    state.counters["delen"] = delen;
    state.counters["per_deel_ms"] = t * 1e3 / delen;
    state.counters["modules_per_deel_ms"] = m * 1e3 / delen;
}

// Growth with the parts: projects of 100 and 1,000 parts, their report (PDF and text) and their
// read and list alone, the sizes alternating. Counters per kind: exponent log(t1000 / t100) /
// log(10), 1 for a cost linear in the parts, and verhouding t1000 / (10 t100).
void Groei(benchmark::State& state) {
    kr_bench::StartHost();
    const int kDelen[] = {100, 1000};
    std::string project[2];
    for (int k = 0; k < 2; ++k)
        if ((project[k] = MaakDelen("delen_" + std::to_string(kDelen[k]), kDelen[k])).empty()) {
            state.SkipWithError("the project could not be made");
            return;
        }
    std::vector<double> rapport[2], lijst[2];
    for (auto _ : state) {
        for (int k = 0; k < 2; ++k) {
            const double t = ProjectRapport(project[k]), l = ProjectLijst(project[k]);
            if (t < 0 || l < 0) {
                state.SkipWithError("a job did not run");
                return;
            }
            rapport[k].push_back(t), lijst[k].push_back(l);
        }
    }
    auto tel = [&](const char* soort, const std::vector<double>* t) {
        const double t100 = Mediaan(t[0]), t1000 = Mediaan(t[1]);
        state.counters[std::string(soort) + "_100_ms"] = t100 * 1e3;
        state.counters[std::string(soort) + "_1000_ms"] = t1000 * 1e3;
        if (t100 > 0 && t1000 > 0) {
            state.counters[std::string("exponent_") + soort] = std::log(t1000 / t100) / std::log(10.0);
            state.counters[std::string("verhouding_") + soort] = t1000 / (10.0 * t100);
        }
    };
    tel("rapport", rapport);
    tel("lijst", lijst);
}

void Voorbeeld(benchmark::State& state, const char* naam) {
    kr_bench::StartHost();
    Project(state, krlib::ResourceRoot() + "/examples/" + naam + ".kcp");
}

void Gemaakt(benchmark::State& state, const char* naam, int rondes, bool beton) {
    kr_bench::StartHost();
    Project(state, Maak(naam, rondes, beton));
}

}  // namespace

BENCHMARK_CAPTURE(Voorbeeld, staal, "staal")->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK_CAPTURE(Voorbeeld, alle_modules, "alle_modules")->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK_CAPTURE(Gemaakt, niet_beton_120, "niet_beton_120", 5, false)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(Gemaakt, alle_116, "alle_116", 4, true)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Groei)->Unit(benchmark::kMillisecond)->Iterations(5);
