#include "project.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sys/stat.h>

#include "CQnException.h"
#include "ConModules.h"
#include "ConRecords.h"
#include "RUzConBasisDoc.h"
#include "module_job.h"
#include "rapportkader.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "plat_mfc.h"
#include "plat_win32.h"
#include "invoer.h"
#include "uitvoer.h"

namespace {

// Texts of the project job (strings/host_project.tsv).
enum Tekst : UINT {
    TXT_GEBRUIK = 62301,
    TXT_GEWEIGERD = 62302,
    TXT_KOP = 62303,
    TXT_REGEL = 62304,
    TXT_KOLOMMEN = 62305,
    TXT_TGB = 62306,
    TXT_EUROCODE = 62307,
    TXT_NIET_GESCHREVEN = 62308,
    TXT_GESCHREVEN = 62309,
    TXT_GEEN_PAAR = 62310,
    TXT_DEEL_GEWEIGERD = 62311,
    TXT_INHOUD = 62312,
    TXT_INHOUD_REGEL = 62313,
    TXT_INHOUD_GEEN = 62314,
    TXT_RAPPORT_NIET = 62316,
    TXT_RAPPORT_KOP = 62317,
    TXT_GEWIST = 62318,
    TXT_WEGGELATEN = 62319,
    TXT_GECONVERTEERD = 62358,
    TXT_INHOUD_KOLOMMEN = 62360,
    TXT_KORT_VOLDOET_UC = 62361,
    TXT_KORT_VOLDOET_NIET_UC = 62362,
    TXT_KORT_VOLDOET = 62363,
    TXT_KORT_VOLDOET_NIET = 62364,
    TXT_KORT_NIET_GETOETST = 62365,
    TXT_KORT_GEEN_TOETS = 62366,
    TXT_KORT_GEWEIGERD = 62367,
    TXT_KORT_GEEN_MODULE = 62368,
    TXT_PROJECTOORDEEL_KOP = 62369,
    TXT_PROJECTOORDEEL_TELLING = 62370,
    TXT_MAATGEVEND_DEEL = 62371,
    TXT_DELEN_NIET_GETOETST = 62372,
    TXT_PROJECT_CONSOLE = 62373,
    TXT_SOORT = 62320,  // + type code 0 to 36, 37 unknown
};

void Uit(const std::string& cp1252) { std::printf("%s\n", win32::Cp1252ToUtf8(cp1252).c_str()); }
void Fout(const std::string& cp1252) { std::fprintf(stderr, "%s\n", win32::Cp1252ToUtf8(cp1252).c_str()); }

// The boxes the library showed since the last call, on the error stream.
void Meldingen(size_t& gezien) {
    const auto& boxen = win32::RecordedMessageBoxes();
    for (; gezien < boxen.size(); ++gezien) Fout(Invoer_Melding(boxen[gezien].caption, boxen[gezien].text));
}

std::string Soort(int type) { return Invoer_Tekst(TXT_SOORT + static_cast<UINT>(type >= 0 && type <= 36 ? type : 37)); }

std::string Variant(NORM_TYPE norm) { return norm == 1 ? Invoer_Tekst(TXT_TGB) : Invoer_Tekst(TXT_EUROCODE, norm); }

// The module of the host's module job for a part: the general, steel, timber, concrete and
// masonry modules (the plates and module-6 parts have none; punching only in its Eurocode form).
const char* ModuleVan(int type) {
    switch (type) {
        case 5: return "gekoppeld";
        case 6: return "koker";
        case 7: return "gestapeld";
        case 8: return "strippen4";
        case 9: return "strippen2";
        case 10: return "funderingsplaat";
        case 11: return "heikalender";
        case 12: return "kipstabiliteit";
        case 13: return "doorsnedecontrole";
        case 14: return "profielgrootheden";
        case 15: return "profielkeuze";
        case 16: return "kniklengte";
        case 17: return "knikstabiliteit";
        case 18: return "houtprofielgrootheden";
        case 19: return "houtprofielkeuze";
        case 20: return "houtmaximalebelasting";
        case 21: return "houtgording";
        case 22: return "houtbalklaag";
        case 23: return "houtwillekeurigestaaf";
        case 24: return "buiging";
        case 25: return "dwarskracht";
        case 26: return "torsie";
        case 28: return "pons";
        case 30: return "metselwerkoplegging";
        case 31: return "metselwerkknikstabiliteit";
        case 33: return "verankering";
        case 34: return "bordes";
        case 35: return "balkon";
        case 36: return "willekeurigestaaf";
        default: return nullptr;
    }
}

int TypeVan(const std::string& module) {
    // The design module of the main reinforcement keeps its record in the bending part too.
    if (module == "buigingontwerp") return 24;
    for (int t = 5; t <= 36; ++t)
        if (ModuleVan(t) && module == ModuleVan(t)) return t;
    return -1;
}

// Reads the file into the document; false (with the library's messages) when it is refused.
bool Lees(RUzConBasisDoc& doc, const std::string& pad) {
    size_t gezien = win32::RecordedMessageBoxes().size();
    bool ok = false;
    // The reader gives a file that is no project file its message and an empty project; its
    // version stays unread then, and the file is refused.
    doc.SetVersieNummer(0);
    try {
        ok = doc.ReadContents(pad.c_str()) && doc.GetVersieNummer() != 0;
    } catch (CException* e) {
        e->Delete();
        ok = false;
    }
    Meldingen(gezien);
    if (!ok) Fout(Invoer_Tekst(TXT_GEWEIGERD, pad.c_str()));
    return ok;
}

// Writes the document next to the file and puts it in place once written whole.
bool Schrijf(RUzConBasisDoc& doc, const std::string& pad) {
    const bool ok = Uitvoer_Schrijf(pad, [&](const std::string& werk) {
        try {
            return doc.WriteContents(werk.c_str());
        } catch (CException* e) {
            e->Delete();
            return false;
        }
    });
    if (!ok) {
        Fout(Invoer_Tekst(TXT_NIET_GESCHREVEN, pad.c_str()));
        return false;
    }
    Uit(Invoer_Tekst(TXT_GESCHREVEN, pad.c_str(), doc.GetVersieNummer(), doc.Onderdelen().GetSize()));
    return true;
}

void Lijst(RUzConBasisDoc& doc) {
    CConAlgemeen& h = doc.Header();
    Uit(Invoer_Tekst(TXT_KOP, h.Project.GetString(), h.Onderdeel.GetString(), Variant(h.Norm).c_str(), doc.GetVersieNummer(),
                doc.Onderdelen().GetSize()));
    Uit(Invoer_Tekst(TXT_KOLOMMEN));
    for (int i = 0; i < doc.Onderdelen().GetSize(); ++i) {
        const CConData* p = doc.Onderdelen().GetAt(i);
        char titel[41] = {};
        std::memcpy(titel, p->Omschrijving, sizeof p->Omschrijving);
        Uit(Invoer_Tekst(TXT_REGEL, i + 1, Soort(p->TypeBerekening).c_str(), titel, Variant(h.Norm).c_str()));
    }
}

// The report frame of the project's header record, with the title of the part (or of the whole).
RapportGegevens Kader(RUzConBasisDoc& doc, const std::string& project, const std::string& titel) {
    CConAlgemeen& h = doc.Header();
    RapportGegevens g;
    g.project = win32::Cp1252ToUtf8(h.Project.GetString());
    g.datum = win32::Cp1252ToUtf8(h.Datum.GetString());
    g.titel = titel;
    g.invoer = std::filesystem::path(project).filename().string();
    return g;
}

// The verdict of a part in the contents table.
std::string KortOordeel(const RapportOordeel& o) {
    switch (o.soort) {
        case RapportOordeel::Voldoet:
            return o.uc < 0.0 ? Invoer_Tekst(TXT_KORT_VOLDOET) : Invoer_Tekst(TXT_KORT_VOLDOET_UC, o.uc);
        case RapportOordeel::VoldoetNiet:
            return o.uc < 0.0 ? Invoer_Tekst(TXT_KORT_VOLDOET_NIET) : Invoer_Tekst(TXT_KORT_VOLDOET_NIET_UC, o.uc);
        case RapportOordeel::NietGetoetst: return Invoer_Tekst(TXT_KORT_NIET_GETOETST);
        case RapportOordeel::GeenToets: break;
    }
    return Invoer_Tekst(TXT_KORT_GEEN_TOETS);
}

int Rapport(ModuleBibliotheek& bibliotheek, RUzConBasisDoc& doc, const std::string& project, const std::string& pdf, const std::string& txt) {
    // Each part is reported once, on a page of its own: its sheets tell where it starts in the
    // whole report, and they go behind the contents as they are.
    const int n = doc.Onderdelen().GetSize();
    const auto titelVan = [&](int i) {
        const CConData* p = doc.Onderdelen().GetAt(i);
        char titel[41] = {};
        std::memcpy(titel, p->Omschrijving, sizeof p->Omschrijving);
        return Soort(p->TypeBerekening) + ": " + titel;
    };
    enum Staat { GeenModule, Geweigerd, Berekend };
    std::vector<Staat> staat(static_cast<size_t>(n), GeenModule);
    std::vector<RapportOordeel> oordelen(static_cast<size_t>(n));
    std::vector<int> bladen(static_cast<size_t>(n), 0);
    std::vector<std::unique_ptr<CKrgPagina>> delen(static_cast<size_t>(n));
    int rc = 0;
    for (int i = 0; i < n; ++i) {
        const CConData* p = doc.Onderdelen().GetAt(i);
        const ModuleDefinitie* m = Project_Module(p) ? Module_Zoek(Project_Module(p)) : nullptr;
        std::vector<uint8_t> record = Project_Invoer(p);
        if (!m || m->recordGrootte != record.size()) continue;
        auto los = std::make_unique<CKrgPagina>();
        krg_StartRapport(los.get(), "");
        Rapport_Kader(los.get(), Kader(doc, project, titelVan(i)));
        char deelTitel[41] = {};
        std::memcpy(deelTitel, p->Omschrijving, sizeof p->Omschrijving);
        bibliotheek.Onderdeel(project, i + 1, deelTitel);
        const int r = bibliotheek.Draai(*m, "", record, los.get());
        if (r != 0) {
            char titel[41] = {};
            std::memcpy(titel, p->Omschrijving, sizeof p->Omschrijving);
            Fout(Invoer_Tekst(TXT_DEEL_GEWEIGERD, i + 1, titel));
            staat[static_cast<size_t>(i)] = Geweigerd;
            rc = RC_FOUT;
            continue;
        }
        Rapport_Oordeel(los.get(), bibliotheek.Oordeel(), nullptr);
        staat[static_cast<size_t>(i)] = Berekend;
        oordelen[static_cast<size_t>(i)] = bibliotheek.Oordeel();
        bladen[static_cast<size_t>(i)] = static_cast<int>(los->Bladen().size());
        delen[static_cast<size_t>(i)] = std::move(los);
    }
    // A part refused: the job is refused, with no verdict and no report (an old one stays as it was).
    if (rc == RC_FOUT) return rc;
    CKrgPagina rapport;
    CConAlgemeen& h = doc.Header();
    const std::string naam = h.Project.IsEmpty() ? std::filesystem::path(project).filename().string()
                                                 : std::string(h.Project.GetString());
    const std::string kop = Invoer_Tekst(TXT_RAPPORT_KOP, naam.c_str());
    // The contents, with the sheet each part starts on: behind the contents' own sheets.
    const auto inhoud = [&](int blad) {
        krg_StartRapport(&rapport, kop.c_str());
        Rapport_Kader(&rapport, Kader(doc, project, kop));
        krg_Sel_font(&rapport, 3);
        krg_PrintLine(&rapport, Invoer_Tekst(TXT_INHOUD).c_str(), -1);
        krg_Sel_font(&rapport, 7);
        krg_PrintLine(&rapport, Invoer_Tekst(TXT_INHOUD_KOLOMMEN).c_str(), -1);
        krg_PrintUnderLine(&rapport);
        for (int i = 0; i < n; ++i) {
            const CConData* p = doc.Onderdelen().GetAt(i);
            char titel[41] = {};
            std::memcpy(titel, p->Omschrijving, sizeof p->Omschrijving);
            const std::string soort = Soort(p->TypeBerekening);
            const int b = bladen[static_cast<size_t>(i)];
            const Staat st = staat[static_cast<size_t>(i)];
            const std::string oordeel = st == Berekend     ? KortOordeel(oordelen[static_cast<size_t>(i)])
                                        : st == Geweigerd ? Invoer_Tekst(TXT_KORT_GEWEIGERD)
                                                          : Invoer_Tekst(TXT_KORT_GEEN_MODULE);
            krg_PrintLine(&rapport,
                          (b > 0 ? Invoer_Tekst(TXT_INHOUD_REGEL, i + 1, soort.c_str(), titel, blad, oordeel.c_str())
                                 : Invoer_Tekst(TXT_INHOUD_GEEN, i + 1, soort.c_str(), titel, oordeel.c_str()))
                              .c_str(),
                          -1);
            blad += b;
        }
    };
    inhoud(2);
    // Contents of more than a sheet (a line a part) move every part on: laid out again, they take
    // as many sheets, their lines being as many.
    if (const int eigen = static_cast<int>(rapport.Bladen().size()); eigen > 1) inhoud(eigen + 1);
    // The project's verdict: the worst of its parts, at the governing part.
    RapportOordeel project_oordeel;
    project_oordeel.soort = RapportOordeel::GeenToets;
    int voldoet = 0, voldoetNiet = 0, nietGetoetst = 0, geenToets = 0, maatgevend = -1;
    for (int i = 0; i < n; ++i) {
        const RapportOordeel& o = oordelen[static_cast<size_t>(i)];
        const Staat st = staat[static_cast<size_t>(i)];
        if (st == GeenModule || (st == Berekend && o.soort == RapportOordeel::GeenToets)) {
            ++geenToets;
        } else if (st == Geweigerd || o.soort == RapportOordeel::NietGetoetst) {
            ++nietGetoetst;
        } else {
            ++(o.soort == RapportOordeel::Voldoet ? voldoet : voldoetNiet);
            const RapportOordeel* m = maatgevend >= 0 ? &oordelen[static_cast<size_t>(maatgevend)] : nullptr;
            const bool slechter = !m || (o.soort == RapportOordeel::VoldoetNiet && m->soort == RapportOordeel::Voldoet) ||
                                  (o.soort == m->soort && o.uc > m->uc);
            if (slechter) maatgevend = i;
        }
    }
    if (maatgevend >= 0) {
        project_oordeel = oordelen[static_cast<size_t>(maatgevend)];
        project_oordeel.plaats = Invoer_Tekst(TXT_MAATGEVEND_DEEL, maatgevend + 1);
    }
    if (nietGetoetst > 0 && project_oordeel.soort != RapportOordeel::VoldoetNiet) {
        project_oordeel.soort = RapportOordeel::NietGetoetst;
        project_oordeel.reden = Invoer_Tekst(TXT_DELEN_NIET_GETOETST, nietGetoetst);
    }
    for (int i = 0; i < n; ++i) {
        if (bladen[static_cast<size_t>(i)] == 0) continue;
        // The part's sheets, with its title in the head, behind the report so far.
        krg_VoegRapportToe(&rapport, delen[static_cast<size_t>(i)].get());
        delen[static_cast<size_t>(i)].reset();
        // The part's verdict ended its report and stands on the console; the worst decides the job.
        std::printf("%3d  ", i + 1);
        const int oordeel = Rapport_Oordeel(nullptr, oordelen[static_cast<size_t>(i)], stdout);
        if (rc == 0 && oordeel != 0) rc = oordeel;
        else if (oordeel == RC_VOLDOET_NIET && rc == RC_NIET_GETOETST) rc = oordeel;
    }
    // The report ends with the project's verdict; the document is the project's.
    const int32_t samen[2] = {5, 0};
    krg_PrintVrij(&rapport, samen, 1, 0.0f, nullptr, nullptr, 0);
    krg_PrintSkipLine(&rapport, 1);
    krg_Sel_font(&rapport, 3);
    krg_PrintLine(&rapport, Invoer_Tekst(TXT_PROJECTOORDEEL_KOP).c_str(), -1);
    krg_Sel_font(&rapport, 2);
    krg_PrintLine(&rapport, Invoer_Tekst(TXT_PROJECTOORDEEL_TELLING, n, voldoet, voldoetNiet, nietGetoetst, geenToets).c_str(), -1);
    std::printf("%s  ", Invoer_Tekst(TXT_PROJECT_CONSOLE).c_str());
    Rapport_Oordeel(&rapport, project_oordeel, stdout);
    Rapport_PdfInfo(&rapport, Kader(doc, project, kop));
    if (!pdf.empty() && !Uitvoer_Schrijf(pdf, [&](const std::string& p) { return krg_SchrijfPdf(&rapport, p.c_str()) != 0; })) {
        Fout(Invoer_Tekst(TXT_RAPPORT_NIET, pdf.c_str()));
        return RC_FOUT;
    }
    if (!txt.empty() && !Uitvoer_Schrijf(txt, [&](const std::string& p) { return krg_SchrijfTekst(&rapport, p.c_str()) != 0; })) {
        Fout(Invoer_Tekst(TXT_RAPPORT_NIET, txt.c_str()));
        return RC_FOUT;
    }
    return rc;
}

// "<naam>_eurocode.kcp" beside the file, with a number when that name is taken.
std::string NieuweNaam(const std::string& bestand) {
    const std::filesystem::path p(bestand);
    for (int k = 1;; ++k) {
        const std::string stam = p.stem().string() + "_eurocode" + (k > 1 ? std::to_string(k) : std::string());
        const std::filesystem::path n = p.parent_path() / (stam + p.extension().string());
        std::error_code ec;
        if (!std::filesystem::exists(n, ec)) return n.string();
    }
}

// Texts of making a project (strings/host_uitvoer.tsv).
enum MaakTekst : UINT {
    TXT_MAAK_BESTAAT = 62755,
    TXT_MAAK_ZONDER_BESTAND = 62756,
};

int Maak(ModuleBibliotheek& bibliotheek, const std::string& pad, const std::vector<std::string>& paren) {
    RUzConBasisDoc* doc = new RUzConBasisDoc();
    std::unique_ptr<RUzConBasisDoc> eigen(doc);
    // The project's texts are Windows-1252, as the package writes them; a file name is UTF-8.
    doc->Header().Project = win32::FileTextToCp1252(std::filesystem::path(pad).stem().string()).c_str();
    doc->Header().Norm = 2;
    int rc = 0;
    for (const std::string& paar : paren) {
        const size_t is = paar.find('=');
        const std::string naam = is == std::string::npos ? paar : paar.substr(0, is);
        const ModuleDefinitie* m = Module_Zoek(naam);
        const int type = TypeVan(naam);
        if (is == std::string::npos || !m || type < 0) {
            Fout(Invoer_Tekst(TXT_GEEN_PAAR, paar.c_str()));
            return RC_FOUT;
        }
        const std::string invoer = paar.substr(is + 1);
        // No file name: the module would run on its page's defaults, a part nobody typed.
        if (invoer.empty()) {
            Fout(Invoer_Tekst(TXT_MAAK_ZONDER_BESTAND, win32::Utf8ToCp1252(paar).c_str()));
            return RC_FOUT;
        }
        std::vector<uint8_t> record(m->recordGrootte, 0);
        if (m->beginRecord) m->beginRecord(record.data());
        // The part keeps what the module computed (a design among it): the record is calculated on
        // a page of its own, which is not kept.
        CKrgPagina berekening;
        krg_StartRapport(&berekening, "");
        const int r = bibliotheek.Draai(*m, invoer, record, &berekening);
        if (r != 0) return RC_FOUT;
        auto* part = dynamic_cast<CConInvoerData*>(CreateConData(type, 2));
        if (!part || part->InvoerGrootte() != static_cast<int>(record.size())) {
            delete part;
            return RC_FOUT;
        }
        std::memcpy(part->Invoer(), record.data(), record.size());
        // The module's run-time array is the module's, not the project's.
        if (auto* staal = dynamic_cast<CConStaalData*>(part)) staal->WisGlobalArray();
        const std::string titel = win32::FileTextToCp1252(std::filesystem::path(invoer).stem().string());
        std::snprintf(part->Omschrijving, sizeof part->Omschrijving, "%s", titel.c_str());
        doc->VoegToe(part);
    }
    if (!Schrijf(*doc, pad)) rc = RC_FOUT;
    return rc;
}

}  // namespace

// The module of a part as the project holds it: none for an old-code punching part.
const char* Project_Module(const CConData* p) {
    if (const auto* b = dynamic_cast<const CConBetonData*>(p); b && b->PonsTGB()) return nullptr;
    if (const auto* m = dynamic_cast<const CConMetselwerkData*>(p); m && m->TGB()) return nullptr;
    return ModuleVan(p->TypeBerekening);
}

std::vector<uint8_t> Project_Invoer(const CConData* p) {
    const auto* d = dynamic_cast<const CConInvoerData*>(p);
    if (!d) return {};
    std::vector<uint8_t> r(d->Invoer(), d->Invoer() + d->InvoerGrootte());
    const auto* s = dynamic_cast<const CConStaalData*>(p);
    if (s && s->GlobalArrayOffset() >= 0) std::memset(r.data() + s->GlobalArrayOffset(), 0, 28);
    return r;
}

int Project_Job(const std::vector<std::string>& args) {
    std::string namen;
    for (const ModuleDefinitie& m : Module_Lijst())
        if (TypeVan(m.naam) >= 0) namen += std::string(namen.empty() ? "" : ", ") + m.naam;
    // The record classes reach the document through the library's application part.
    RUzConBasisApp app(1);
    if (!args.empty() && args[0] == "--maak") {
        // --vervang (anywhere after --maak) lets the new project take the place of an existing file.
        std::vector<std::string> maak;
        bool vervang = false;
        for (size_t i = 1; i < args.size(); ++i) {
            if (args[i] == "--vervang") vervang = true;
            else maak.push_back(args[i]);
        }
        if (maak.size() < 2) {
            Fout(Invoer_Tekst(TXT_GEBRUIK, namen.c_str()));
            return RC_FOUT;
        }
        const std::string& pad = maak[0];
        std::vector<std::string> invoer;
        for (size_t i = 1; i < maak.size(); ++i)
            if (const size_t is = maak[i].find('='); is != std::string::npos) invoer.push_back(maak[i].substr(is + 1));
        if (!Uitvoer_Controleer(invoer, {{"--maak", pad}})) return RC_FOUT;
        // A project that is there already is never replaced unasked (its parts would be lost).
        struct stat st {};
        if (!vervang && ::stat(Invoer_Echt(pad).c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
            Fout(Invoer_Tekst(TXT_MAAK_BESTAAT, win32::Utf8ToCp1252(pad).c_str()));
            return RC_FOUT;
        }
        ModuleBibliotheek bibliotheek;
        if (!bibliotheek.Gestart()) return RC_FOUT;
        return Maak(bibliotheek, pad, std::vector<std::string>(maak.begin() + 1, maak.end()));
    }
    std::string bestand, opslaan, pdf, txt;
    for (size_t i = 0; i < args.size(); ++i) {
        const bool waarde = i + 1 < args.size();
        if ((args[i] == "--opslaan" || args[i] == "--rapport" || args[i] == "--pdf" || args[i] == "--txt") && waarde) {
            (args[i] == "--opslaan" ? opslaan : args[i] == "--txt" ? txt : pdf) = args[i + 1];
            ++i;
        } else if (bestand.empty() && args[i][0] != '-') {
            bestand = args[i];
        } else if (args[i].rfind("--", 0) == 0) {
            Uitvoer_OnbekendeOptie("project", args[i], {"--opslaan", "--rapport", "--pdf", "--txt", "--maak"});
            return RC_FOUT;
        } else {
            Fout(Invoer_Tekst(TXT_GEBRUIK, namen.c_str()));
            return RC_FOUT;
        }
    }
    if (bestand.empty()) {
        Fout(Invoer_Tekst(TXT_GEBRUIK, namen.c_str()));
        return RC_FOUT;
    }
    if (!Uitvoer_Controleer({bestand}, {{"--opslaan", opslaan}, {"--rapport", pdf}, {"--txt", txt}})) return RC_FOUT;
    auto* doc = new RUzConBasisDoc();
    std::unique_ptr<RUzConBasisDoc> eigen(doc);
    if (!Lees(*doc, bestand)) return 1;
    Lijst(*doc);
    int rc = 0;
    // Weight calculations hold no design code: a project of those alone has nothing converted.
    bool alleenGewicht = doc->WeggelatenOnderdelen().GetSize() == 0;
    for (int i = 0; i < doc->Onderdelen().GetSize(); ++i)
        alleenGewicht = alleenGewicht && doc->Onderdelen().GetAt(i)->TypeBerekening == 32;
    if (doc->IsGeconverteerd() && !alleenGewicht) {
        // An old-code project is never written over: the converted one goes under a new name.
        Uit(Invoer_Tekst(TXT_GECONVERTEERD, bestand.c_str()));
        for (int i = 0; i < doc->GewisteOnderdelen().GetSize(); ++i)
            Uit(Invoer_Tekst(TXT_GEWIST, doc->GewisteOnderdelen().GetAt(i).GetString()));
        for (int i = 0; i < doc->WeggelatenOnderdelen().GetSize(); ++i)
            Uit(Invoer_Tekst(TXT_WEGGELATEN, doc->WeggelatenOnderdelen().GetAt(i).GetString()));
        if (opslaan.empty()) opslaan = NieuweNaam(bestand);
    }
    if (!pdf.empty() || !txt.empty()) {
        ModuleBibliotheek bibliotheek;
        rc = bibliotheek.Gestart() ? Rapport(bibliotheek, *doc, bestand, pdf, txt) : RC_FOUT;
    }
    // A refused part refuses the job: nothing is saved either.
    if (rc != RC_FOUT && !opslaan.empty() && !Schrijf(*doc, opslaan)) rc = RC_FOUT;
    return rc;
}
