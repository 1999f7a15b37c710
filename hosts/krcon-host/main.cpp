// Command-line host: loads the libraries the way the calculation-package host does and calls
// their exports. Each job is a subcommand.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "module_host.h"
#include "module_job.h"
#include "project.h"
#include "raamwerk.h"
#include "rapportkader.h"
#include "shell_start.h"
#include "staal.h"
#include "staalrapport.h"
#include "invoer.h"
#include "uitvoer.h"
#include "verbinding.h"
#include "plat_win32.h"
#include "plat_win32_tekens.h"

int Zelftest_Job(const std::vector<std::string>& args);
int Gewicht_Job(const std::vector<std::string>& args);
int Bediening_Job(const std::vector<std::string>& args);

namespace {

using Library = HostBibliotheek;
const auto& kLibraries = kHostBibliotheken;

// Prints release and toolset generation of every library; fails when one is missing or its
// toolset generation is not 17.
// The libraries with their release and toolset generation, in Dutch as every job answers, and a
// verdict when every one loads with the generation the host was built with; else what is wrong
// on standard error and exit 1.
int Versions(const std::vector<std::string>&) {
    enum { TXT_KOP = 62790, TXT_REGEL, TXT_ANDERE_GENERATIE, TXT_NIET_GELADEN, TXT_EXPORT_ONTBREEKT, TXT_IN_ORDE,
           TXT_NIET_IN_ORDE = 62803 };
    constexpr int kGeneratie = 17;
    int failures = 0, aantal = 0;
    ModuleHost_Zeg(stdout, Invoer_Tekst(TXT_KOP));
    for (const Library& lib : kLibraries) {
        ++aantal;
        HMODULE m = LoadLibraryA(lib.file);
        if (!m) {
            ModuleHost_Zeg(stdout, Invoer_Tekst(TXT_NIET_GELADEN, lib.file));
            ++failures;
            continue;
        }
        auto release = reinterpret_cast<float (*)()>(GetProcAddress(m, lib.release));
        auto toolset = reinterpret_cast<int (*)()>(GetProcAddress(m, lib.toolset));
        if (!release || !toolset) {
            ModuleHost_Zeg(stdout, Invoer_Tekst(TXT_EXPORT_ONTBREEKT, lib.file));
            ++failures;
        } else {
            const int gen = toolset();
            const double r = static_cast<double>(release());
            ModuleHost_Zeg(stdout, gen == kGeneratie ? Invoer_Tekst(TXT_REGEL, lib.file, r, gen)
                                          : Invoer_Tekst(TXT_ANDERE_GENERATIE, lib.file, r, gen, kGeneratie));
            if (gen != kGeneratie) ++failures;
        }
        FreeLibrary(m);
    }
    if (failures > 0) {
        ModuleHost_Zeg(stderr, Invoer_Tekst(TXT_NIET_IN_ORDE, failures, aantal));
        return 1;
    }
    ModuleHost_Zeg(stdout, Invoer_Tekst(TXT_IN_ORDE, aantal, kGeneratie));
    return 0;
}

struct Command {
    const char* name;  // its summary in the help: strings/host_hulp.tsv, in this order
    std::function<int(const std::vector<std::string>&)> run;
    bool ownReport = false;  // the job writes its own report pages (--pdf/--txt passed on)
    bool invoer = false;     // the words of its command line that are no option are its input files
};

// Texts of the host's own (strings/host_invoer.tsv, strings/host_opdrachtregel.tsv).
enum Tekst : unsigned {
    TXT_ZONDER_WAARDE = 62496,
    TXT_LEEG_WOORD = 62980,
    TXT_TWEE_KEER = 62981,
    TXT_OPVANGEN = 62982,
    TXT_TWEE_KEER_ZELFDE = 62999,
};

void Meld(unsigned id, const std::string& a, const std::string& b = std::string(), const std::string& c = std::string()) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", win32::Cp1252ToUtf8(Invoer_Tekst(id, win32::Utf8ToCp1252(a).c_str(), win32::Utf8ToCp1252(b).c_str(),
                                                                  win32::Utf8ToCp1252(c).c_str())).c_str());
}

// Texts of the help (strings/host_hulp.tsv).
enum HulpTekst : unsigned {
    TXT_GEBRUIK = 62950, TXT_OPDRACHTEN, TXT_HULP_EERSTE, TXT_DEZE_TEKST = 62963, TXT_OPTIES, TXT_OPTIE_PDF,
    TXT_OPTIE_TXT, TXT_AFSLUITCODES, TXT_CODE_0, TXT_CODE_3 = 62971, TXT_ONBEKENDE_OPDRACHT,
};

void Zeg(FILE* f, const std::string& cp1252) { std::fprintf(f, "%s\n", win32::Cp1252ToUtf8(cp1252).c_str()); }

// The help in Dutch, as every job answers; the summaries follow the order of the commands.
int Help(const std::vector<Command>& commands) {
    KRLIB_OpenTaalDll();
    Zeg(stdout, Invoer_Tekst(TXT_GEBRUIK) + "\n\n" + Invoer_Tekst(TXT_OPDRACHTEN));
    unsigned id = TXT_HULP_EERSTE;
    for (const Command& c : commands) {
        char regel[64];
        std::snprintf(regel, sizeof regel, "  %-12s ", c.name);
        Zeg(stdout, regel + Invoer_Tekst(id++));
    }
    Zeg(stdout, "  --help       " + Invoer_Tekst(TXT_DEZE_TEKST) + "\n\n" + Invoer_Tekst(TXT_OPTIES));
    Zeg(stdout, "  --pdf BESTAND  " + Invoer_Tekst(TXT_OPTIE_PDF));
    Zeg(stdout, "  --txt BESTAND  " + Invoer_Tekst(TXT_OPTIE_TXT) + "\n\n" + Invoer_Tekst(TXT_AFSLUITCODES));
    for (unsigned code = TXT_CODE_0; code <= TXT_CODE_3; ++code) Zeg(stdout, Invoer_Tekst(code));
    return 0;
}

// The words of a job's command line that it would not take as typed, refused before anything is
// read or written: an empty word (an output "--txt ''" would write nothing and say nothing), and
// an option given twice (the last would win without a word), also under another of its names
// (the project's --rapport is its --pdf). The drawings of a connection are options that add one
// drawing each.
bool Opdrachtregel(const std::string& job, const std::vector<std::string>& args) {
    std::map<std::string, std::string> gezien;  // option by its meaning -> as typed
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.empty()) {
            Meld(TXT_LEEG_WOORD, job, i > 0 ? args[i - 1] : job);
            return false;
        }
        if (a.size() <= 2 || a.rfind("--", 0) != 0) continue;
        if (job == "verbinding" && (a == "--tekening" || a == "--dxf" || a == "--png")) continue;
        const std::string betekenis = job == "project" && a == "--rapport" ? "--pdf" : a;
        const auto [eerder, nieuw] = gezien.emplace(betekenis, a);
        if (!nieuw) {
            if (eerder->second == a) Meld(TXT_TWEE_KEER_ZELFDE, job, a);
            else Meld(TXT_TWEE_KEER, job, a, eerder->second);
            return false;
        }
    }
    return true;
}

// The report options: taken out of the job's arguments. False when an option lacks its file.
bool ReportOptions(const std::string& job, std::vector<std::string>& args, std::string& pdf, std::string& txt) {
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--pdf" || args[i] == "--txt") {
            // An option in the place of the file ("--pdf --txt r.txt") would be taken as its name.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                Meld(TXT_ZONDER_WAARDE, job, args[i]);
                return false;
            }
            (args[i] == "--pdf" ? pdf : txt) = args[i + 1];
            ++i;
        } else {
            rest.push_back(args[i]);
        }
    }
    args = rest;
    return true;
}

// Runs a job with its printed lines captured, shows them as usual, and prints them on a report
// page: the first line as the title, the others in the fixed-width font, so columns stay aligned.
int RunPrinted(const Command& c, const std::vector<std::string>& args, const std::string& pdf, const std::string& txt) {
    std::fflush(stdout);
    FILE* buffer = std::tmpfile();
    const int saved = dup(fileno(stdout));
    if (!buffer || saved < 0 || dup2(fileno(buffer), fileno(stdout)) < 0) {
        Zeg(stderr, Invoer_Tekst(TXT_OPVANGEN));
        return RC_FOUT;
    }
    const int rc = c.run(args);
    std::fflush(stdout);
    dup2(saved, fileno(stdout));
    close(saved);
    std::string text;
    std::rewind(buffer);
    char chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, buffer)) > 0) text.append(chunk, n);
    std::fclose(buffer);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);

    std::vector<std::string> lines;
    for (size_t b = 0; b <= text.size();) {
        const size_t e = text.find('\n', b);
        if (e == std::string::npos) {
            if (b < text.size()) lines.push_back(text.substr(b));
            break;
        }
        lines.push_back(text.substr(b, e - b));
        b = e + 1;
    }
    size_t first = 0;
    while (first < lines.size() && lines[first].empty()) ++first;
    CKrgPagina page;
    krg_StartRapport(&page, "");
    // The report frame with the job's input-file keys; its first line is the part's title.
    RapportGegevens frame = Rapport_Huidig();
    if (frame.titel.empty() && first < lines.size()) frame.titel = win32::Utf8ToCp1252Tekens(lines[first]);
    Rapport_Kader(&page, frame);
    // An entry stays on one sheet: a line with the lines after it that are indented further (at
    // most a sheet's part of them, so that a long list still runs on onto the next sheet).
    const auto indent = [&](size_t i) { return lines[i].find_first_not_of(' '); };
    // A table's column heads: a line of two or more units in brackets ("x [mm]  N [kN]") with a row
    // below it. With the title line right above it (less indented) it is the table's head, which
    // the page keeps with its first row.
    const auto kolomKop = [&](size_t i) {
        size_t n = 0;
        for (size_t b = lines[i].find('['); b != std::string::npos; b = lines[i].find('[', b + 1))
            if (lines[i].find(']', b) != std::string::npos) ++n;
        return n >= 2 && i + 1 < lines.size() && indent(i + 1) != std::string::npos;
    };
    const auto titelVan = [&](size_t i) {
        return i + 1 < lines.size() && indent(i) != std::string::npos && kolomKop(i + 1) && indent(i + 1) > indent(i);
    };
    for (size_t i = first; i < lines.size(); ++i) {
        // The verdict closes the report: at a sheet's foot it goes without the blank line before
        // it rather than alone on the next sheet.
        if (lines[i].empty() && i + 2 == lines.size() && !lines[i + 1].empty()) {
            const float ruimte = krg_RuimteOver(&page) + 1e-3f, h = krg_RegelHoogte(7);
            const std::string slot = win32::Utf8ToCp1252Tekens(lines[i + 1]);
            if (ruimte < 2.0f * h && ruimte >= h && krg_TekstBreedteMm(7, 0.0f, slot.c_str(), "") <= page.bruikbareBreedte)
                continue;
        }
        if (i != first && indent(i) != std::string::npos) {
            size_t n = 1;
            while (i + n < lines.size() && indent(i + n) != std::string::npos && indent(i + n) > indent(i)) ++n;
            const int32_t houd[2] = {static_cast<int32_t>(std::min<size_t>(n, 12)), 0};
            if (n > 1) krg_PrintVrij(&page, houd, 2, 0.0f, nullptr, nullptr, 0);
        }
        const bool kopBegin = i != first && (titelVan(i) || (kolomKop(i) && !titelVan(i - 1)));
        if (kopBegin) krg_TabelKopBegin(&page);
        krg_Sel_font(&page, i == first ? 3 : 7);
        // The signs of the text ("≤", "χ") reach the page as the sign pairs it prints.
        const std::string line = win32::Utf8ToCp1252Tekens(lines[i]);
        if (krg_TekstBreedteMm(i == first ? 3 : 7, 0.0f, line.c_str(), "") > page.bruikbareBreedte)
            krg_PrintfAutoWrap(&page, "%s", line.c_str());  // a line wider than the sheet runs on below
        else
            krg_PrintLine(&page, line.c_str(), -1);
        if (i == first) krg_PrintUnderLine(&page);
        if (i != first && kolomKop(i)) krg_TabelKopEinde(&page);
    }
    // A refused or failed job has no report: an old one stays as it was.
    if (rc == RC_FOUT) return rc;
    int failed = 0;
    if (!pdf.empty() && !Uitvoer_Schrijf(pdf, [&](const std::string& p) { return krg_SchrijfPdf(&page, p.c_str()) != 0; })) {
        Uitvoer_NietGeschreven(pdf);
        failed = 1;
    }
    if (!txt.empty() && !Uitvoer_Schrijf(txt, [&](const std::string& p) { return krg_SchrijfTekst(&page, p.c_str()) != 0; })) {
        Uitvoer_NietGeschreven(txt);
        failed = 1;
    }
    return failed ? RC_FOUT : rc;
}

}  // namespace

int main(int argc, char** argv) {
    // Installed, the resources lie in share/krcon/resources beside bin/ (unless KR_RESOURCES says where).
    if (!std::getenv("KR_RESOURCES")) {
        std::error_code ec;
        const std::filesystem::path bin = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
        const std::filesystem::path bronnen = bin.parent_path() / "share" / "krcon" / "resources";
        if (!ec && std::filesystem::is_directory(bronnen / "taal", ec)) setenv("KR_RESOURCES", bronnen.c_str(), 1);
    }
    std::vector<Command> commands = {
        {"versions", Versions},
        {"raamwerk", Raamwerk_Job, false, true},
        {"staal", Staal, false, true},
        {"staalrapport", StaalRapport, true},
        {"module", Module_Job, true},
        {"verbinding", Verbinding_Job, true},
        {"project", Project_Job, true},
        {"gewicht", Gewicht_Job, true},
        {"bediening", Bediening_Job},
        {"start", ModuleHost_StartEnEinde},
        {"zelftest", Zelftest_Job},
    };
    std::string name = argc > 1 ? argv[1] : "versions";
    if (name == "--help" || name == "-h" || name == "help") return Help(commands);
    std::vector<std::string> args(argv + (argc > 1 ? 2 : 1), argv + argc);
    std::string pdf, txt;
    for (const Command& c : commands)
        if (name == c.name) {
            if (!Shell_StartHost(argc, argv)) KRLIB_OpenTaalDll();
            // After the language library is open: a refusal names the option in its text.
            if (!Opdrachtregel(name, args) || !ReportOptions(name, args, pdf, txt)) return RC_FOUT;
            if (c.ownReport) {
                std::vector<std::string> a = args;
                if (!pdf.empty()) a.insert(a.end(), {"--pdf", pdf});
                if (!txt.empty()) a.insert(a.end(), {"--txt", txt});
                return c.run(a);
            }
            if (c.invoer || !pdf.empty() || !txt.empty()) {
                // The job's files are the words of its command line that are no option.
                std::vector<std::string> invoer;
                for (const std::string& a : args)
                    if (a.rfind("--", 0) != 0) invoer.push_back(a);
                if (!Uitvoer_Controleer(invoer, {{"--pdf", pdf}, {"--txt", txt}})) return RC_FOUT;
            }
            return !pdf.empty() || !txt.empty() ? RunPrinted(c, args, pdf, txt) : c.run(args);
        }
    KRLIB_OpenTaalDll();
    std::fflush(stdout);
    Zeg(stderr, Invoer_Tekst(TXT_ONBEKENDE_OPDRACHT, win32::Utf8ToCp1252(name).c_str()));
    return RC_FOUT;
}
