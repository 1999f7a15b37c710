#include <algorithm>
#include "CompositeFire.h"

#include <atomic>
#include <chrono>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ProcesStaalRecords.h"
#include "QnFile.h"
#include "QnFolders.h"
#include "RunExternalProgram.h"
#include "StaalBetonBrand.h"
#include "plat_win32_proces.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr char kProgramma[] = "dizaru2.exe";

void Slaap(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

struct Toestand {
    char invoer[260] = "", resultaat[260] = "", programma[260] = "";
    void (*pauze)(uint32_t) = Slaap;
    // The launcher record of the last run; a new run takes a new record.
    std::unique_ptr<RunExternalProgramState> run;
    // Records whose program could not be ended: never freed, never used again.
    std::vector<std::unique_ptr<RunExternalProgramState>> achtergelaten;
    // "file:line: word" of the last result refused, else empty.
    std::string leesFout;
};
Toestand& T() {
    static Toestand t;
    return t;
}

void Pad(char* buffer, const char* map, const char* naam) {
    if (buffer[0]) return;
    char pad[260];
    std::snprintf(pad, sizeof pad, "%s", map ? map : "");
    QN_AddBackslash(pad);
    std::snprintf(buffer, 260, "%s%s", pad, naam);
}

// A program of the previous run that still runs (after a time-out) is ended before this run
// touches the exchange files, so that no two runs share a record or a file. False when it could
// not be ended: the run is then refused rather than share the files with it.
bool EindigVorige() {
    Toestand& t = T();
    if (!t.achtergelaten.empty()) return false;
    if (!t.run) return true;
    if (RunExternalProgram_IsRunning(t.run.get())) {
        std::atomic_ref<int32_t>(t.run->bEndRequest).store(1);
        for (int i = 0; i < 400 && RunExternalProgram_IsRunning(t.run.get()); ++i) Slaap(25);
        if (RunExternalProgram_IsRunning(t.run.get())) {
            t.achtergelaten.push_back(std::move(t.run));
            return false;
        }
    }
    t.run.reset();
    return true;
}

// One value per line with the line end of a text file of the program (CR LF).
void Regel(FILE* f, const char* formaat, double waarde) {
    char tekst[64];
    std::snprintf(tekst, sizeof tekst, formaat, waarde);
    std::fprintf(f, "%s\r\n", tekst);
}
void Regel(FILE* f, const char* formaat, int waarde) {
    char tekst[64];
    std::snprintf(tekst, sizeof tekst, formaat, waarde);
    std::fprintf(f, "%s\r\n", tekst);
}

}  // namespace

const char* CompositeFire_InputPath() {
    Pad(T().invoer, QN_GetWerkDirProces(), "pot.dat");
    return T().invoer;
}

const char* CompositeFire_ResultPath() {
    Pad(T().resultaat, QN_GetWerkDirProces(), "pot.res");
    return T().resultaat;
}

const char* CompositeFire_ProgramPath() {
    // The program is found in the install folder, never through a folder taken from the settings:
    // the program folder "bin" beside the folder of this library, or the library's own folder.
    char* buffer = T().programma;
    if (buffer[0]) return buffer;
    char bestand[260] = "";
    GetModuleFileNameA(win32::ModuleOfAddress(reinterpret_cast<const void*>(&CompositeFire_ProgramPath)), bestand,
                       sizeof bestand);
    // The main program's file is named as it was started; the system knows its full path.
    if (bestand[0] != '/') GetModuleFileNameA(nullptr, bestand, sizeof bestand);
    std::filesystem::path map = std::filesystem::path(bestand).parent_path();
    if (map.filename() == "lib") map = map.parent_path() / "bin";
    const std::string pad = (map / kProgramma).string();
    if (pad.size() < 260) std::snprintf(buffer, 260, "%s", pad.c_str());
    return buffer;
}

int CompositeFire_WriteInput(const char* pad, float minuten, const STAALBETONPRFRES* res, const STR_PROFIEL_GEG* p,
                             const STR_STAALBETON* sb, const ProcesStaal_Staaf* staaf, int as) {
    if (!EindigVorige() || !pad || !res || !p || !sb || !staaf || as < 0 || as > 1) return 0;
    FILE* f = std::fopen(pad, "w");
    if (!f) return 0;
    const STR_STAALBETON s = *sb;  // packed records: read through copies
    const STAALBETONPRFRES r = *res;
    const double dPerc = std::sqrt(4 * r.As / 8 / kPi);
    double dmax = 0;
    if (p->type == PRF_TYPE_GEVULDE_BUIS) {
        const bool perc = s.Wap_Type == WAPTYP_PERC;
        const double d = perc ? dPerc : s.Wap_Diam;
        const int n = perc ? 8 : s.Wap_nStaven;
        Regel(f, "%d", 2);
        Regel(f, "%d", 1);
        Regel(f, "%d", 3);
        Regel(f, "%.1lf", static_cast<double>(p->h));
        Regel(f, "%.1lf", static_cast<double>(p->tw));
        Regel(f, "%.4lf", d);
        Regel(f, "%1d", n);
        dmax = d;
    } else if (p->type == PRF_TYPE_GEVULDE_KOKER) {
        const bool perc = s.Wap_Type == WAPTYP_PERC;
        const double dc = perc ? dPerc : s.Wap_nStaven == 4 ? s.Wap_Diam : 0.0;
        const double df = perc ? dPerc : s.nFlankStaven >= 4 ? s.dFlankDiam : 0.0;
        const bool vierkant = std::fabs(p->h - p->b) < 2.220446e-16f;
        Regel(f, "%d", 2);
        Regel(f, "%d", 1);
        Regel(f, "%d", vierkant ? 1 : 2);
        if (vierkant) {
            Regel(f, "%.1lf", static_cast<double>(p->h));
        } else {
            Regel(f, "%.1lf", static_cast<double>(p->b));
            Regel(f, "%.1lf", static_cast<double>(p->h));
        }
        Regel(f, "%.1lf", static_cast<double>(p->tw));
        Regel(f, "%.4lf", dc);
        Regel(f, "%.4lf", df);
        dmax = std::max(dc, df);
    }
    const double M = as == 0 ? staaf->My : staaf->Mz;
    Regel(f, "%.4lf", staaf->kniklengteBrand[as] / 1000.0);
    Regel(f, "%.0lf", s.fy);
    Regel(f, "%.0lf", s.fsk);
    Regel(f, "%.0lf", s.f_ck_cil);
    Regel(f, "%d", 1);
    Regel(f, "%d", 1);
    Regel(f, "%d", 1);
    Regel(f, "%.0lf", r.Ea);
    Regel(f, "%.0lf", r.Es);
    Regel(f, "%.0lf", dmax / 2 + s.Dekking);
    Regel(f, "%d", 2);
    Regel(f, "%.0lf", static_cast<double>(minuten));
    Regel(f, "%.0lf", StaalBeton_Deel(M, -static_cast<double>(staaf->N)));
    Regel(f, "%d", 5);
    return std::fclose(f) == 0 ? 1 : 0;
}

int CompositeFire_ClearFile(const char* pad) {
    FILE* f = EindigVorige() && pad ? std::fopen(pad, "w") : nullptr;
    if (!f) return 0;
    std::fputs("\r\n", f);
    return std::fclose(f) == 0 ? 1 : 0;
}

int CompositeFire_RunThermal(const char* programma) {
    if (!EindigVorige()) return COMPOSITEFIRE_NIET_GESTART;
    if (!programma || !QN_FileExists(programma)) return COMPOSITEFIRE_GEEN_PROGRAMMA;
    Toestand& t = T();
    t.run = std::make_unique<RunExternalProgramState>();
    std::memset(t.run.get(), 0, sizeof *t.run);
    if (!RunExternalProgram(nullptr, programma, "", QN_GetWerkDirProces(), CREATE_NO_WINDOW | NORMAL_PRIORITY_CLASS,
                            t.run.get()))
        return COMPOSITEFIRE_NIET_GESTART;
    int verstreken = 0;
    for (;;) {
        if (!RunExternalProgram_IsRunning(t.run.get())) return COMPOSITEFIRE_OK;
        t.pauze(200);
        verstreken += 200;
        if (verstreken > 10000) return COMPOSITEFIRE_TIJD_OM;
    }
}

int CompositeFire_ReadResult(const char* pad, double* eerste, double* tweede) {
    Toestand& t = T();
    t.leesFout.clear();
    if (eerste) *eerste = 0;
    if (tweede) *tweede = 0;
    FILE* f = pad ? std::fopen(pad, "r") : nullptr;
    if (!f) return 0;
    // The first two blank-separated words with the line each stands on; the file is a line or two.
    std::string woord[2];
    int regel[2] = {0, 0}, n = 0, nr = 1;
    for (int c; n < 2 && (c = std::fgetc(f)) != EOF;) {
        if (c == '\n') ++nr;
        if (std::isspace(c)) {
            if (!woord[n].empty()) ++n;
            continue;
        }
        if (woord[n].empty()) regel[n] = nr;
        // One character beyond the 64 a number may take is kept, so that a longer word is refused
        // below instead of being read as its first 64 characters (1.5 of 150000...).
        if (woord[n].size() <= 64) woord[n] += static_cast<char>(c);
    }
    if (n < 2 && !woord[n].empty()) ++n;
    std::fclose(f);
    // N_fi,Rd in N and the relative slenderness in fire. A filled section of at most 400 mm with
    // S460 and C40 carries at most about 0.16 m2 x 500 MPa = 80 MN cold, so 1e9 N leaves ample room;
    // a slenderness above 100 is no column. Anything else is no answer of the program.
    const double grens[2] = {1e9, 100.0};
    double v[2] = {0, 0};
    for (int i = 0; i < n; ++i) {
        char* eind = nullptr;
        v[i] = std::strtod(woord[i].c_str(), &eind);
        // The whole word is the number: a NUL inside it ends the text early and is refused too.
        const bool heel = eind == woord[i].c_str() + woord[i].size() && woord[i].size() <= 64;
        if (eind == woord[i].c_str() || !heel || !std::isfinite(v[i]) || v[i] < 0.0 || v[i] > grens[i]) {
            std::string getoond = woord[i].substr(0, 64);
            std::replace(getoond.begin(), getoond.end(), '\0', '?');
            t.leesFout = std::string(pad) + ":" + std::to_string(regel[i]) + ": " + getoond;
            // a refused value must not pass the limit of the second result as 0 would
            if (tweede) *tweede = 2 * StaalBeton_GrensTweedeResultaat();
            return 0;
        }
    }
    if (n == 2) {
        if (eerste) *eerste = v[0];
        if (tweede) *tweede = v[1];
        return 1;
    }
    // One number is no result: its second value must not pass as 0, so the method is refused.
    if (n == 1 && tweede) *tweede = 2 * StaalBeton_GrensTweedeResultaat();
    return 0;
}

const char* CompositeFire_ReadError() { return T().leesFout.c_str(); }

void CompositeFire_SetPauze(void (*pauze)(uint32_t ms)) { T().pauze = pauze ? pauze : Slaap; }

void CompositeFire_Reset() {
    EindigVorige();  // a program that cannot be ended stays set aside
    Toestand& t = T();
    t.invoer[0] = t.resultaat[0] = t.programma[0] = '\0';
    t.pauze = Slaap;
}
