// The weight job: a weight calculation from an input file that names build-ups of the load
// library (with the thicknesses of their layers), variable groups and calculation loads whose
// rows are formulas, evaluated in the order of the calculation's tree and printed with the
// weight library's report (krcon-host gewicht <file> [--pdf F] [--txt F]). Exit code 0 done, 1
// the input refused or a formula that could not be evaluated.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "BelBiebApp.h"
#include "BelGewichtBer.h"
#include "ConRecords.h"
#include "RUzConBasisDoc.h"
#include "invoer.h"
#include "lmfrm.h"
#include "uitvoer.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "plat_win32.h"
#include "rapportkader.h"

int Gewicht_Job(const std::vector<std::string>& args);

namespace {

// Texts of the weight job (strings/gewicht.tsv).
enum Tekst : unsigned {
    TXT_GEBRUIK = 63710,
    TXT_VELDEN = 63711,
    TXT_GEEN_LAST = 63712,
    TXT_GEEN_LAAG = 63713,
    TXT_DIKTE = 63714,
    TXT_CODE_BEZET = 63715,
    TXT_TE_LANG = 63716,
    TXT_GEEN_BELASTING = 63717,
    TXT_REGELS = 63718,
    TXT_GEEN_REGELS = 63719,
    TXT_TYPE = 63720,
    TXT_RICHTING = 63721,
    TXT_FOUT = 63722,
    TXT_PROJECTLAST = 63723,
    TXT_REKENLAST = 63724,
    TXT_TITEL = 63725,
    TXT_BIBLIOTHEEK = 63726,
    TXT_EENHEID = 63727,
    TXT_LEEG = 63728,
    TXT_VARIABELE = 63729,
    TXT_PROJECT_FOUT = 63730,
    TXT_PROJECT_LEEG = 63731,
    TXT_UITKOMST = 63732,
    TXT_NIETS = 63733,
    TXT_LAST_ZONDER_REGELS = 63734,
    TXT_TITEL_PROJECT = 63735,
    TXT_KADER_PROJECT = 63736,
    TXT_CODE_GEEN_NAAM = 63737,
    // the readers' (strings/host_lezers.tsv)
    TXT_DIKTE_TWEEMAAL = 62907,
    TXT_DIKTE_NUL = 62908,
};

// Where a value of the weight calculation came from, for a refusal of its evaluation: the input
// file's line of each variable and of each row of a calculation load (by its code), or a
// project's part.
struct Herkomst {
    std::string pad;
    std::map<std::string, int> variabelen;           // code -> line
    std::map<std::string, int> lasten;               // load code -> its line
    std::map<std::string, std::vector<int>> regels;  // load code -> the lines of its rows
    int last(const std::string& code, size_t rij) const {
        const auto it = regels.find(code);
        return it != regels.end() && rij < it->second.size() ? it->second[rij] : 0;
    }
    // The refusal "<file>:<line>: <key>: <text>" (CP1252 text); line 0 and key "-" for a value
    // a project's part stored.
    void Weiger(int regel, const char* sleutel, const std::string& tekst) const {
        Invoer_Weiger(pad, regel, regel ? sleutel : "-", tekst);
    }
};

// An evaluated value outside the plausible range of its quantity (an overflow, 1e300 squared, is
// already an error of its row): printed with its code, false.
bool UitkomstAannemelijk(const Herkomst& h, int regel, const char* sleutel, const std::string& code, double waarde,
                         Grootheid g, const char* eenheid) {
    char tekst[48];
    std::snprintf(tekst, sizeof tekst, "%g%s%s", waarde, *eenheid ? " " : "", eenheid);
    std::string reden;
    if (Invoer_Aannemelijk(waarde, g, tekst, reden)) return true;
    h.Weiger(regel, sleutel, Invoer_Tekst(TXT_UITKOMST, code.c_str(), reden.c_str()));
    return false;
}

// The fields of a value separated by ";", blanks trimmed.
std::vector<std::string> Velden(const std::string& waarde) {
    std::vector<std::string> uit;
    size_t b = 0;
    for (;;) {
        const size_t e = waarde.find(';', b);
        std::string v = waarde.substr(b, e == std::string::npos ? std::string::npos : e - b);
        const size_t s = v.find_first_not_of(" \t"), t = v.find_last_not_of(" \t");
        uit.push_back(s == std::string::npos ? std::string() : v.substr(s, t - s + 1));
        if (e == std::string::npos) break;
        b = e + 1;
    }
    return uit;
}

struct Job {
    InvoerBestand in;
    CAppBelastingBieb& app = BelBiebApp();
    std::vector<BEL_TREE_ELEMENT> boom;
    CBelasting* huidigeLast = nullptr;  // the project load the thickness lines belong to
    int varGroep = -1;                  // the variable group the variable lines belong to
    int rekenLast = -1;                 // the calculation load the row lines belong to
    int containerNiveau = 0;            // level of the last load group (1) or part (1 or 2)
    bool inGroep = false;
    std::vector<std::pair<std::string, int>> dikten;  // the layers of the current project load given a thickness, with their lines
    Herkomst herkomst;                  // the lines of the variables and rows
    const InvoerRegel* lastRegel = nullptr;  // the line of the current calculation load
    std::vector<InvoerStandaard> standaard;  // the values left out, with those taken (the default echo)
    // Every code in use (project loads, variables, calculation loads), read from the project at the
    // first question and kept up as lines add codes: a new code is looked up, not compared with
    // every code before it.
    std::unordered_set<std::string> codes;
    bool codesGelezen = false;
    CString sleutel;  // the last code made for a project load without one (the codes only grow)

    void LeesCodes() {
        if (!codesGelezen) {
            CProjectBelastingen& p = app.m_project;
            for (int g = 0; g < p.GetAantalGroepen(); ++g)
                for (int l = 0; l < p.GetGroep(g).GetAantal(); ++l) codes.insert(p.GetGroep(g).GetLast(l).m_strCode.str());
            for (const CVar& g : p.Variabelen.m_VarGroepen)
                for (const tagBEL_VAR& v : g.Variabelen) codes.insert(std::string(v.Naam, strnlen(v.Naam, sizeof v.Naam)));
            for (const CLast& l : p.Variabelen.m_Lasten)
                codes.insert(std::string(l.Last.Kenmerk, strnlen(l.Last.Kenmerk, sizeof l.Last.Kenmerk)));
            sleutel = p.GetLaatsteLastKenmerk();
            codesGelezen = true;
        }
    }
    bool CodeBezet(const std::string& code) {
        LeesCodes();
        return codes.count(code) > 0;
    }
    // A new code: a name a formula reads as this code (a letter, then letters and digits, and no
    // function's name in any case) that is not in use; taken when it is. 0, or the refusal's text.
    unsigned NieuweCode(const std::string& code) {
        if (!std::isalpha(static_cast<unsigned char>(code[0])) || CodeBezet(code)) return TXT_CODE_BEZET;
        FORMUL_VARIABELE v{};
        std::snprintf(v.name, sizeof v.name, "%s", code.c_str());
        v.value = 1.0;
        v.valid = 1;
        int32_t status = 0;
        const double w = QN_FormulEvaluatorEx(code.c_str(), &status, &v, 1, nullptr, 0);
        if (w != 1.0 || (status & 0xFFFF) != 0 || (status & 0x10000000) || !v.used) return TXT_CODE_GEEN_NAAM;
        codes.insert(code);
        return 0;
    }
    // The project's next free code, as the project's own search gives it.
    std::string VrijeSleutel() {
        LeesCodes();
        while (CodeBezet(sleutel.str())) IncrementName(sleutel);
        return sleutel.str();
    }

    // The layers of the current project load that keep the library's thickness.
    void LaagStandaard() {
        if (!huidigeLast) return;
        for (int i = 0; i < huidigeLast->GetAantalDelen(); ++i) {
            const CDeelLast& d = huidigeLast->GetDeel(i);
            const std::string laag = win32::Cp1252ToUtf8(static_cast<const char*>(d.m_strOmschrijving));
            if (d.m_strBasisMateriaal.IsEmpty() ||
                std::any_of(dikten.begin(), dikten.end(), [&](const auto& g) { return g.first == laag; }))
                continue;
            char mm[32];
            std::snprintf(mm, sizeof mm, "%g", static_cast<double>(d.GetDikte()) * 1000.0);
            standaard.push_back({"dikte " + laag, mm});
        }
    }
    // A calculation load needs its rows.
    bool LastKlaar() {
        if (!lastRegel || app.m_project.Variabelen.GetRekenLast(rekenLast).Last.Aantal > 0) return true;
        return Weiger(*lastRegel, TXT_LAST_ZONDER_REGELS);
    }

    bool Weiger(const InvoerRegel& r, unsigned id, ...) {
        char sjabloon[512] = {};
        LoadStringA(KRLIB_GetTxtLib(), id, sjabloon, sizeof sjabloon);
        char buf[1024] = {};
        va_list a;
        va_start(a, id);
        std::vsnprintf(buf, sizeof buf, sjabloon, a);
        va_end(a);
        Invoer_Weiger(in.pad, r.nr, r.sleutel, buf);
        return false;
    }
    // A text into a field of n bytes: at most n-1 characters (CP1252), else refused.
    bool Past(const InvoerRegel& r, const std::string& utf8, size_t n, std::string& cp) {
        cp = win32::Utf8ToCp1252(utf8);
        if (cp.size() < n) return true;
        return Weiger(r, TXT_TE_LANG, win32::Utf8ToCp1252(utf8).c_str(), static_cast<int>(n - 1));
    }
    int Niveau(int kind) const {
        if (kind == 6) return 1;
        if (kind == 7) return inGroep ? 2 : 1;
        return containerNiveau + 1;
    }
    void Element(int kind, int index) {
        const int niveau = Niveau(kind);
        boom.push_back(BEL_TREE_ELEMENT{niveau, kind, index, 0, 0, 0});
        if (kind == 6) inGroep = true;
        if (kind == 6 || kind == 7) containerNiveau = niveau;
    }

    bool Belasting(const InvoerRegel& r);
    bool Dikte(const InvoerRegel& r);
    bool Variabele(const InvoerRegel& r);
    bool Last(const InvoerRegel& r);
    bool Regel(const InvoerRegel& r);
    bool Lees();
};

bool Job::Belasting(const InvoerRegel& r) {
    std::vector<std::string> v = Velden(r.waarde);
    if (v.size() > 2 || v.back().empty()) return Weiger(r, TXT_VELDEN, "[<code>;] <belasting uit de bibliotheek>");
    const std::string naam = win32::Utf8ToCp1252(v.back());
    CBibliotheek& bieb = app.m_bibliotheek;
    for (int g = 0; g < bieb.GetAantalGroepen(); ++g) {
        CBelastingGroep& groep = bieb.GetGroep(g);
        const int l = groep.ZoekLast(naam.c_str());
        if (l < 0) continue;
        CProjectBelastingen& p = app.m_project;
        std::string code;
        if (v.size() == 2 && !Past(r, v[0], 8, code)) return false;
        if (code.empty()) code = VrijeSleutel();
        LaagStandaard();
        dikten.clear();
        if (const unsigned t = NieuweCode(code)) return Weiger(r, t, code.c_str());
        CBelastingGroep& pg = p.GetGroep(p.ZoekOfVoegGroepToe(groep.m_strNaam));
        CBelasting& last = pg.GetLast(pg.VoegLastToe(naam.c_str(), code.c_str(), 21));
        last.NeemWaardenOver(groep.GetLast(l));
        huidigeLast = &last;
        return true;
    }
    return Weiger(r, TXT_GEEN_LAST, naam.c_str());
}

bool Job::Dikte(const InvoerRegel& r) {
    std::vector<std::string> v = Velden(r.waarde);
    double mm = 0.0;
    if (v.size() != 2 || !Invoer_Getal(v[1], mm)) return Weiger(r, TXT_VELDEN, "<laag>; <dikte in mm>");
    if (!huidigeLast) return Weiger(r, TXT_GEEN_BELASTING);
    if (mm < 0.0 || mm > 10000.0) return Weiger(r, TXT_DIKTE, v[1].c_str());
    // The library reads a layer without load as one not filled in, and the whole build-up as 0.
    if (mm == 0.0) return Weiger(r, TXT_DIKTE_NUL, win32::Utf8ToCp1252(v[0]).c_str());
    const std::string laag = win32::Utf8ToCp1252(v[0]);
    // A layer's thickness once: a second line would silently win.
    for (const auto& [naam, regel] : dikten)
        if (naam == v[0]) return Weiger(r, TXT_DIKTE_TWEEMAAL, regel);
    bool gevonden = false;
    for (int i = 0; i < huidigeLast->GetAantalDelen(); ++i) {
        CDeelLast& d = huidigeLast->GetDeel(i);
        if (d.m_strOmschrijving != laag.c_str() || d.m_strBasisMateriaal.IsEmpty()) continue;
        d.SetDikte(static_cast<float>(mm / 1000.0));
        d.Recalculate();
        gevonden = true;
    }
    if (!gevonden) return Weiger(r, TXT_GEEN_LAAG, laag.c_str());
    dikten.push_back({v[0], r.nr});
    huidigeLast->RecalculateTotal();
    return true;
}

bool Job::Variabele(const InvoerRegel& r) {
    std::vector<std::string> v = Velden(r.waarde);
    if (v.size() < 3 || v.size() > 4 || v[0].empty() || v[2].empty())
        return Weiger(r, TXT_VELDEN, "<code>; <omschrijving>; <formule>[; <eenheid>]");
    CBelvar& m = app.m_project.Variabelen;
    if (varGroep < 0) {
        varGroep = m.AddVarGroep(Invoer_Tekst(TXT_VARIABELE).c_str());
        Element(8, varGroep);
    }
    std::string code, oms, formule, eenheid;
    if (!Past(r, v[0], 8, code) || !Past(r, v[1], 36, oms) || !Past(r, v[2], 36, formule)) return false;
    if (v.size() == 4 && !Past(r, v[3], 16, eenheid)) return false;
    if (const unsigned t = NieuweCode(code)) return Weiger(r, t, code.c_str());
    static const char* kEenheden[] = {"", "m", "kN", "kN/m", "kN/m2", "kN/m3", "%"};
    bool bekend = false;
    for (const char* e : kEenheden) bekend = bekend || eenheid == e;
    if (!bekend) return Weiger(r, TXT_EENHEID, eenheid.c_str());
    tagBEL_VAR var{};
    BelZetTekst(var.Naam, code.c_str());
    BelZetTekst(var.Omschrijving, oms.c_str());
    BelZetTekst(var.Formule, formule.c_str());
    BelZetTekst(var.Eenheid, eenheid.c_str());
    m.GetVarGroep(varGroep).Variabelen.push_back(var);
    herkomst.variabelen[code] = r.nr;
    return true;
}

bool Job::Last(const InvoerRegel& r) {
    std::vector<std::string> v = Velden(r.waarde);
    if (v.size() < 2 || v.size() > 4 || v[0].empty())
        return Weiger(r, TXT_VELDEN, "<code>; <omschrijving>[; <type>[; kar|ontw]]");
    std::string code, oms;
    if (!LastKlaar()) return false;
    if (!Past(r, v[0], 8, code) || !Past(r, v[1], 36, oms)) return false;
    if (const unsigned t = NieuweCode(code)) return Weiger(r, t, code.c_str());
    if (v.size() < 3) standaard.push_back({"last " + v[0] + ": type", "1"});
    if (v.size() < 4) standaard.push_back({"last " + v[0] + ": kar|ontw", "kar"});
    lastRegel = &r;
    herkomst.lasten[code] = r.nr;
    double type = 1.0;
    static const int kTypen[] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 102, 109};
    bool geldig = v.size() < 3;
    if (!geldig && Invoer_Getal(v[2], type))
        for (int t : kTypen) geldig = geldig || type == t;
    if (!geldig) return Weiger(r, TXT_TYPE, v[2].c_str());
    int richting = 0;
    if (v.size() == 4) {
        if (v[3] == "kar") richting = 0;
        else if (v[3] == "ontw") richting = 1;
        else return Weiger(r, TXT_RICHTING, v[3].c_str());
    }
    CBelvar& m = app.m_project.Variabelen;
    rekenLast = m.AddRekenLast(code.c_str());
    BEL_LAST& l = m.GetRekenLast(rekenLast).Last;
    BelZetTekst(l.Kenmerk, code.c_str());
    BelZetTekst(l.Omschrijving, oms.c_str());
    l.Type = static_cast<int32_t>(type);
    l.Richting = richting;
    if (!oms.empty()) BelZetTekst(m.GetRekenLast(rekenLast).Naam, oms.c_str());
    Element(9, rekenLast);
    varGroep = -1;  // variables after a load start a new group
    return true;
}

bool Job::Regel(const InvoerRegel& r) {
    std::vector<std::string> v = Velden(r.waarde);
    if (v.size() != 2 || v[1].empty()) return Weiger(r, TXT_VELDEN, "<omschrijving>; <formule>");
    if (rekenLast < 0) return Weiger(r, TXT_GEEN_REGELS);
    BEL_LAST& l = app.m_project.Variabelen.GetRekenLast(rekenLast).Last;
    if (l.Aantal >= BEL_MAX_REGELS) return Weiger(r, TXT_REGELS, BEL_MAX_REGELS);
    std::string oms, formule;
    if (!Past(r, v[0], 36, oms) || !Past(r, v[1], 36, formule)) return false;
    BelZetTekst(l.Regels[l.Aantal].Omschrijving, oms.c_str());
    BelZetTekst(l.Regels[l.Aantal].Formule, formule.c_str());
    herkomst.regels[std::string(l.Kenmerk, strnlen(l.Kenmerk, sizeof l.Kenmerk))].push_back(r.nr);
    ++l.Aantal;
    return true;
}

bool Job::Lees() {
    for (const InvoerRegel& r : in.regels) {
        bool ok = true;
        if (r.sleutel == "belasting") ok = Belasting(r);
        else if (r.sleutel == "dikte") ok = Dikte(r);
        else if (r.sleutel == "groep" || r.sleutel == "onderdeel") {
            std::string naam;
            if (!Past(r, r.waarde, 36, naam)) return false;
            if (naam.empty()) return Weiger(r, TXT_LEEG);
            CBelvar& m = app.m_project.Variabelen;
            const bool groep = r.sleutel == "groep";
            Element(groep ? 6 : 7, groep ? m.AddBelGroep(naam.c_str()) : m.AddBelOnderdeel(naam.c_str()));
            varGroep = -1;
        } else if (r.sleutel == "variabelen") {
            std::string naam;
            if (!Past(r, r.waarde, 36, naam)) return false;
            if (naam.empty()) return Weiger(r, TXT_LEEG);
            varGroep = app.m_project.Variabelen.AddVarGroep(naam.c_str());
            Element(8, varGroep);
        } else if (r.sleutel == "variabele") ok = Variabele(r);
        else if (r.sleutel == "last") ok = Last(r);
        else if (r.sleutel == "regel") ok = Regel(r);
        if (!ok) return false;
    }
    if (!LastKlaar()) return false;
    LaagStandaard();
    // Nothing to weigh: no load of the library and no calculation load.
    if (std::none_of(in.regels.begin(), in.regels.end(),
                     [](const InvoerRegel& r) { return r.sleutel == "belasting" || r.sleutel == "last"; })) {
        Invoer_Weiger(in.pad, 0, "belasting", Invoer_Tekst(TXT_NIETS));
        return false;
    }
    return true;
}

// The report of one weight calculation (PDF and text when asked) and its console lines.
// `standaard`: the default echo of the input file (CP1252), on the report and the output.
// `herkomst`: the lines the values came from, for a refusal of their evaluation.
int Rapporteer(BEL_GEWICHTBER& rec, const std::string& titel, RapportGegevens kader, const std::string& pdf,
               const std::string& txt, const std::vector<std::string>& standaard, const Herkomst& herkomst) {
    int rc = RC_VOLDOET;
    CKrgPagina pagina;
    krg_StartRapport(&pagina, titel.c_str());
    kader.titel = titel;
    Rapport_Huidig() = kader;
    Rapport_Kader(&pagina, kader);
    if (!standaard.empty()) {
        const int32_t font = pagina.font;
        krg_Sel_font(&pagina, 2);
        for (const std::string& regel : standaard) krg_PrintLine(&pagina, regel.c_str(), -1);
        krg_PrintSkipLine(&pagina, 1);
        krg_Sel_font(&pagina, font);
    }
    KRGEW_Uitvoer(&pagina, nullptr, KRLIB_GetTxtLib(), "N", titel.c_str(), &rec);

    // The console: every project load and calculation load with its value, printed once every
    // value could be evaluated; a formula that could not be is named, and nothing else printed.
    std::vector<std::string> console = standaard;
    const BEL_INDEXGEG* index = BelElementen<BEL_INDEXGEG>(rec.Index);
    for (int i = 0; i < rec.Index.n; ++i) {
        const std::string code(index[i].Kenmerk, strnlen(index[i].Kenmerk, 8));
        const std::string naam(index[i].Naam, strnlen(index[i].Naam, 36));
        console.push_back(Invoer_Tekst(TXT_PROJECTLAST, code.c_str(), naam.c_str(), static_cast<double>(index[i].Belasting)));
    }
    const tagBEL_VAR* var = BelElementen<tagBEL_VAR>(rec.Var);
    for (int i = 0; i < rec.Var.n; ++i) {
        const std::string naam(var[i].Naam, strnlen(var[i].Naam, 8));
        const auto regel = herkomst.variabelen.find(naam);
        const int nr = regel == herkomst.variabelen.end() ? 0 : regel->second;
        if (var[i].Status & 0xFFFF) {
            herkomst.Weiger(nr, "variabele",
                            Invoer_Tekst(TXT_FOUT, naam.c_str(), std::string(var[i].Formule, strnlen(var[i].Formule, 36)).c_str()));
            rc = RC_FOUT;
        } else if (!UitkomstAannemelijk(herkomst, nr, "variabele", naam, var[i].Waarde, Grootheid::Waarde, "")) {
            rc = RC_FOUT;
        }
    }
    const BEL_LAST* last = BelElementen<BEL_LAST>(rec.Last);
    for (int i = 0; i < rec.Last.n; ++i) {
        const BEL_LAST& l = last[i];
        const std::string code(l.Kenmerk, strnlen(l.Kenmerk, 8));
        bool rijFout = false;
        for (int k = 0; k < l.Aantal && k < BEL_MAX_REGELS; ++k)
            if (l.Regels[k].Status & 0xFFFF) {
                herkomst.Weiger(herkomst.last(code, static_cast<size_t>(k)), "regel",
                                Invoer_Tekst(TXT_FOUT, code.c_str(),
                                             std::string(l.Regels[k].Formule, strnlen(l.Regels[k].Formule, 36)).c_str()));
                rc = RC_FOUT;
                rijFout = true;
            }
        const bool lijn = l.Type >= 1 && l.Type <= 6, punt = l.Type >= 8 && l.Type <= 11;
        const char* eenheid = lijn ? "kN/m" : punt ? "kN" : l.Type == 102 ? "kNm/m" : "kNm";
        // Rows that are numbers each but whose sum overflowed: the load itself is in error.
        const auto eigen = herkomst.lasten.find(code);
        const int lastRegel = eigen == herkomst.lasten.end() ? 0 : eigen->second;
        if (!rijFout && (l.StatusRegels & 0xFFFF)) {
            herkomst.Weiger(lastRegel, "last", Invoer_Tekst(TXT_FOUT, code.c_str(), "+"));
            rc = RC_FOUT;
        } else if (!rijFout && !UitkomstAannemelijk(herkomst, lastRegel, "last", code, l.Totaal, lijn ? Grootheid::LastKNm : punt ? Grootheid::KrachtKN
                                                                                              : Grootheid::MomentKNm,
                                                    eenheid)) {
            rc = RC_FOUT;
        }
        console.push_back(Invoer_Tekst(TXT_REKENLAST, code.c_str(), std::string(l.Omschrijving, strnlen(l.Omschrijving, 36)).c_str(),
                                       static_cast<double>(l.Totaal), eenheid));
    }
    // A load that cannot be calculated fails the job: no values, no verdict, and an old report
    // stays as it was.
    if (rc == RC_FOUT) return rc;
    for (const std::string& regel : console) std::printf("%s\n", win32::Cp1252ToUtf8(regel).c_str());
    RapportOordeel o;
    o.soort = RapportOordeel::GeenToets;
    const int oordeel = Rapport_Oordeel(&pagina, o, stdout);
    if (rc == RC_VOLDOET) rc = oordeel;
    std::fflush(stdout);
    if (!pdf.empty() && !Uitvoer_Schrijf(pdf, [&](const std::string& p) { return krg_SchrijfPdf(&pagina, p.c_str()) != 0; })) {
        Uitvoer_NietGeschreven(pdf);
        rc = RC_FOUT;
    }
    if (!txt.empty() && !Uitvoer_Schrijf(txt, [&](const std::string& p) { return krg_SchrijfTekst(&pagina, p.c_str()) != 0; })) {
        Uitvoer_NietGeschreven(txt);
        rc = RC_FOUT;
    }
    return rc;
}

// A project file: every weight-calculation part is calculated again and reported.
int ProjectJob(const std::string& bestand, const std::string& pdf, const std::string& txt) {
    CAppBelastingBieb& app = BelBiebApp();
    bool geopend = false;
    try {
        geopend = app.m_pDoc && app.m_pDoc->OnOpenDocument(CString(bestand.c_str()));
    } catch (CException* e) {
        e->Delete();
    }
    if (!geopend) {
        std::fprintf(stderr, "%s\n", win32::Cp1252ToUtf8(Invoer_Tekst(TXT_PROJECT_FOUT, Invoer_Pad(bestand).c_str())).c_str());
        return RC_FOUT;
    }
    int rc = RC_VOLDOET, delen = 0;
    // The frame the project's header holds (its name and date), as the project job takes it.
    RapportGegevens kader;
    kader.project = win32::Cp1252ToUtf8(app.m_pDoc->Header().Project.GetString());
    kader.datum = win32::Cp1252ToUtf8(app.m_pDoc->Header().Datum.GetString());
    kader.invoer = std::filesystem::path(bestand).filename().string();
    for (int i = 0; i < app.m_pDoc->Onderdelen().GetSize(); ++i) {
        CConGewichtsberekening* deel = app.GewichtOnderdeel(i);
        if (!deel) continue;
        if (!BelBerekenRecord(&deel->Gewicht)) return RC_FOUT;
        const std::string titel(deel->Omschrijving, strnlen(deel->Omschrijving, sizeof deel->Omschrijving));
        // One report per part: the second and later get the part's number in their file names.
        auto naam = [&](const std::string& f) {
            if (f.empty() || delen == 0) return f;
            std::filesystem::path p(f);
            return (p.parent_path() / (p.stem().string() + "_" + std::to_string(delen + 1) + p.extension().string())).string();
        };
        Herkomst herkomst;
        herkomst.pad = bestand;
        const int r = Rapporteer(deel->Gewicht, titel.empty() ? std::string(Invoer_Tekst(TXT_TITEL)) : titel, kader,
                                 naam(pdf), naam(txt), {}, herkomst);
        if (r == RC_FOUT || rc == RC_VOLDOET) rc = r;
        ++delen;
    }
    if (delen == 0) {
        std::fprintf(stderr, "%s\n", win32::Cp1252ToUtf8(Invoer_Tekst(TXT_PROJECT_LEEG, Invoer_Pad(bestand).c_str())).c_str());
        return RC_FOUT;
    }
    return rc;
}

// Stores the calculated record as the one weight-calculation part of a project file, titled as
// the calculation, with the project's name and date of the input's frame in its header.
bool BewaarProject(BEL_GEWICHTBER& rec, const std::string& pad, const std::string& titel, const RapportGegevens& kader) {
    RUzConBasisDoc* doc = BelBiebApp().m_pDoc;
    if (!doc) return false;
    doc->DeleteContents();
    // A weight calculation takes no code, but a project without one (0) reads back as one of
    // the old TGB codes, which a reader warns is converted: the project is of the Eurocode with
    // the Dutch annex, as a new project is.
    constexpr NORM_TYPE kEurocode = 2;
    doc->Header().Norm = kEurocode;
    doc->Header().Project = win32::Utf8ToCp1252(kader.project).c_str();
    // Without a date the header keeps its own (the day it is written), as a new project does.
    if (!kader.datum.empty()) doc->Header().Datum = win32::Utf8ToCp1252(kader.datum).c_str();
    auto* deel = new CConGewichtsberekening();
    doc->VoegToe(deel);
    std::snprintf(deel->Omschrijving, sizeof deel->Omschrijving, "%s", titel.c_str());
    // The part takes the record's blocks over; the caller's record is left empty.
    deel->Gewicht = rec;
    std::memset(&rec, 0, sizeof rec);
    const bool ok = Uitvoer_Schrijf(pad, [&](const std::string& werk) {
        try {
            return doc->WriteContents(CString(werk.c_str()));
        } catch (CException* e) {
            e->Delete();
            return false;
        }
    });
    if (!ok) std::fprintf(stderr, "%s\n", win32::Cp1252ToUtf8(Invoer_Tekst(TXT_PROJECT_FOUT, Invoer_Pad(pad).c_str())).c_str());
    doc->DeleteContents();
    return ok;
}

}  // namespace

int Gewicht_Job(const std::vector<std::string>& args) {
    std::string bestand, pdf, txt, kcp;
    for (size_t i = 0; i < args.size(); ++i) {
        if ((args[i] == "--pdf" || args[i] == "--txt" || args[i] == "--kcp") && i + 1 < args.size()) {
            (args[i] == "--pdf" ? pdf : args[i] == "--txt" ? txt : kcp) = args[i + 1];
            ++i;
        } else if (args[i].rfind("--", 0) == 0) {
            Uitvoer_OnbekendeOptie("gewicht", args[i], {"--pdf", "--txt", "--kcp"});
            return RC_FOUT;
        } else if (bestand.empty()) {
            bestand = args[i];
        } else {
            // A second file is no input of the job: it is not passed over.
            std::fprintf(stderr, "%s\n", win32::Cp1252ToUtf8(Invoer_Tekst(TXT_GEBRUIK)).c_str());
            return RC_FOUT;
        }
    }
    if (bestand.empty()) {
        std::fprintf(stderr, "%s\n", win32::Cp1252ToUtf8(Invoer_Tekst(TXT_GEBRUIK)).c_str());
        return RC_FOUT;
    }
    if (!Uitvoer_Controleer({bestand}, {{"--pdf", pdf}, {"--txt", txt}, {"--kcp", kcp}})) return RC_FOUT;
    BelBiebApp_Reset();
    if (std::filesystem::path(bestand).extension() == ".kcp") return ProjectJob(bestand, pdf, txt);
    Job job;
    const std::vector<std::string> sleutels = {"titel", "belasting", "dikte", "groep", "onderdeel",
                                               "variabelen", "variabele", "last", "regel"};
    if (!Invoer_Lees(bestand, sleutels, {"belasting", "dikte", "groep", "onderdeel", "variabelen", "variabele", "last", "regel"},
                     job.in))
        return RC_FOUT;
    // The shipped load library, as the library folder holds it.
    const std::string bieb = krlib::ResourceRoot() + "/data/KrBelBib.dat";
    job.app.m_bibliotheek.SetPad(bieb.c_str());
    job.app.m_bibliotheek.LeesBestand();
    if (job.app.m_bibliotheek.GetAantalGroepen() == 0 || job.app.m_bibliotheek.IsAlleenLezen()) {
        std::fprintf(stderr, "%s\n", win32::Cp1252ToUtf8(Invoer_Tekst(TXT_BIBLIOTHEEK, bieb.c_str())).c_str());
        return RC_FOUT;
    }
    if (!job.Lees()) return RC_FOUT;

    // The record as the weight-calculation dialog hands it over: project loads, tree and model.
    BEL_GEWICHTBER rec{};
    int rc = RC_VOLDOET;
    if (!BelSchrijfIndex(&rec, job.app.m_project) || !job.app.m_project.Variabelen.SchrijfRecord(&rec) ||
        !BelSchrijfBoom(&rec, job.boom.data(), static_cast<int>(job.boom.size())) || !BelBerekenRecord(&rec)) {
        KRGEW_Free(&rec);
        return RC_FOUT;
    }
    std::string titel;
    int titelRegel = 0;
    for (const InvoerRegel& r : job.in.regels)
        if (r.sleutel == "titel") {
            titel = win32::Utf8ToCp1252(r.waarde);
            titelRegel = r.nr;
        }
    // The part of a project file holds its title in a field of its own length: a longer one would
    // be cut off there.
    constexpr size_t kTitelProject = sizeof(CConData::Omschrijving) - 1;
    if (!kcp.empty() && titel.size() > kTitelProject) {
        Invoer_Weiger(bestand, titelRegel, "titel", Invoer_Tekst(TXT_TITEL_PROJECT, titel.c_str(), static_cast<int>(kTitelProject)));
        KRGEW_Free(&rec);
        return RC_FOUT;
    }
    std::vector<InvoerStandaard> standaard = job.standaard;
    if (titel.empty()) {
        titel = Invoer_Tekst(TXT_TITEL);
        standaard.insert(standaard.begin(), {"titel", win32::Cp1252ToUtf8(titel)});
    }
    RapportGegevens kader = job.in.kader;
    kader.invoer = std::filesystem::path(bestand).filename().string();
    job.herkomst.pad = bestand;
    rc = Rapporteer(rec, titel, kader, pdf, txt, Invoer_StandaardRegels(standaard), job.herkomst);
    if (rc != RC_FOUT && !kcp.empty() && !BewaarProject(rec, kcp, titel, kader)) rc = RC_FOUT;
    // The header of a project file holds the project's name and date only: the other frame keys
    // given are named, so that none is dropped without a word.
    if (rc != RC_FOUT && !kcp.empty()) {
        std::string niet;
        for (const char* sleutel : {"projectnummer", "opdrachtgever", "constructeur", "controleur"})
            if (job.in.kaderRegels.count(sleutel)) niet += (niet.empty() ? "" : ", ") + std::string(sleutel);
        if (!niet.empty())
            std::fprintf(stderr, "%s\n", win32::Cp1252ToUtf8(Invoer_Tekst(TXT_KADER_PROJECT, Invoer_Pad(kcp).c_str(), niet.c_str())).c_str());
    }
    KRGEW_Free(&rec);
    return rc;
}
