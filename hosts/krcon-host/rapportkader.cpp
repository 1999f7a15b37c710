/*
 * Supplies what a report has around its calculation: the frame of project data on the pages, the
 * PDF properties, the footer with library releases, and the closing verdict. One shared record
 * holds the project data. Rapport_Kader turns such a record into texts for the graphics library
 * and sets the PDF properties along with them. Verdicts take a separate path: Rapport_Uc makes one
 * from a unity check, and Rapport_Oordeel writes it to page and console and returns the matching
 * exit code. Texts are kept in CP1252 for the page and become UTF-8 only for the console.
 */
#include "rapportkader.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>

#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "plat_win32.h"
#include "invoer.h"

namespace {

// Texts of the report frame (strings/host_rapport.tsv).
enum Tekst : UINT {
    TXT_PROJECT = 62570,
    TXT_PROJECTNUMMER = 62571,
    TXT_OPDRACHTGEVER = 62572,
    TXT_DATUM = 62573,
    TXT_CONSTRUCTEUR = 62574,
    TXT_INVOER = 62575,
    TXT_VOET = 62576,
    TXT_LEEG = 62577,
    // Takes three arguments in this order: the unity check as a double, the place (empty, or with
    // its own leading comma) and the words of the verdict.
    TXT_OORDEEL_UC = 62580,
    TXT_VOLDOET = 62581,
    TXT_VOLDOET_NIET = 62582,
    TXT_NIET_GETOETST = 62583,
    TXT_GEEN_TOETS = 62584,
    TXT_ONDERWERP = 62585,
    TXT_AUTEUR = 62586,
    TXT_OORDEEL_TEKST = 62587,
};

std::string Vandaag() {
    const std::time_t nu = std::time(nullptr);
    std::tm t{};
    localtime_r(&nu, &t);
    char buf[16] = {};
    std::strftime(buf, sizeof buf, "%d-%m-%Y", &t);
    return buf;
}

// A frame value (UTF-8) in CP1252, "niet opgegeven" when it is empty.
std::string tekst(const std::string& utf8) {
    // Only spaces count as empty here.
    const std::string t = win32::Utf8ToCp1252(utf8);
    return t.find_first_not_of(' ') == std::string::npos ? Invoer_Tekst(TXT_LEEG) : t;
}

// A date as the frame writes every date, "dd-mm-jjjj": a day, month and year apart by "/", "." or
// "-", or a year, month and day; any other text as it stands.
std::string EenDatum(const std::string& d) {
    int a = 0, b = 0, c = 0;
    char s1 = 0, s2 = 0;
    int n = 0;
    // The five conversions must succeed and %n must land on the end of the text, so trailing
    // blanks pass but trailing words leave the date as written.
    if (std::sscanf(d.c_str(), " %d%c%d%c%d %n", &a, &s1, &b, &s2, &c, &n) != 5 || static_cast<size_t>(n) != d.size() ||
        s1 != s2 || (s1 != '/' && s1 != '.' && s1 != '-'))
        return d;
    // "2024-3-5" reads as a=2024, b=3, c=5 and becomes "05-03-2024" after the swap. "5-3-24" stays
    // as typed, since its year falls below 1000.
    if (a > 31) std::swap(a, c);  // year first
    if (a < 1 || a > 31 || b < 1 || b > 12 || c < 1000 || c > 9999) return d;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", a, b, c);
    return buf;
}

}  // namespace

// Rapport_Releases walks this table from top to bottom, so its order is the order in the footer.
const HostBibliotheek kHostBibliotheken[6] = {
    {"krmbx", "KrMbx_RelInfo", "KrMbx_MSVS_CheckVersie"},
    {"lmfrm", "Rel_Info_LMFRM", "LMFRM_MSVS_CheckVersie"},
    {"krmet", "Rel_Info_KRMET", "KRMET_MSVS_CheckVersie"},
    {"krstl", "Rel_Info_KRSTL", "KRSTL_MSVS_CheckVersie"},
    {"krgew", "Rel_Info_KRGEW", "KRGEW_MSVS_CheckVersie"},
    {"krcon", "Rel_Info_KRCONDLL", "KRCONDLL_MSVS_CheckVersie"},
};

// Hands out a reference to the single record of the process, so a change made through it is seen
// by every later caller.
RapportGegevens& Rapport_Huidig() {
    static RapportGegevens g;
    return g;
}

std::string Rapport_Releases() {
    // The libraries of a process keep their release: read once, not at every report frame (each
    // look loads and frees every library).
    static const std::string releases = [] {
        std::string uit;
        for (const HostBibliotheek& b : kHostBibliotheken) {
            HMODULE m = LoadLibraryA(b.file);
            // The cast fixes the signature: the export must take nothing and return a float. A
            // library that does not load, or lacks the export, is listed as its name with a dash.
            auto release = m ? reinterpret_cast<float (*)()>(GetProcAddress(m, b.release)) : nullptr;
            char buf[48];
            if (release)
                std::snprintf(buf, sizeof buf, "%s %.2f", b.file, static_cast<double>(release()));
            else
                std::snprintf(buf, sizeof buf, "%s -", b.file);
            // Only after the release has been read, because the function pointer is dead once the
            // library is unloaded.
            if (m) FreeLibrary(m);
            uit += (uit.empty() ? "" : ", ") + std::string(buf);
        }
        return uit;
    }();
    return releases;
}

void Rapport_Kader(CKrgPagina* pagina, const RapportGegevens& g) {
    if (!pagina) return;
    const std::string datum =
        g.datum.find_first_not_of(' ') == std::string::npos ? Vandaag() : EenDatum(win32::Utf8ToCp1252(g.datum));
    // These arrays own the texts; l and r below only point into them, so they must outlive the
    // call that sets the frame.
    const std::string links[4] = {
        g.titel,
        Invoer_Tekst(TXT_PROJECT, tekst(g.project).c_str()),
        Invoer_Tekst(TXT_OPDRACHTGEVER, tekst(g.opdrachtgever).c_str()),
        Invoer_Tekst(TXT_CONSTRUCTEUR, tekst(g.constructeur).c_str(), tekst(g.controleur).c_str()),
    };
    const std::string rechts[4] = {
        Invoer_Tekst(TXT_INVOER, tekst(g.invoer).c_str()),
        Invoer_Tekst(TXT_PROJECTNUMMER, tekst(g.projectnummer).c_str()),
        Invoer_Tekst(TXT_DATUM, datum.c_str()),
        "",
    };
    const char* l[4];
    const char* r[4];
    for (int i = 0; i < 4; ++i) {
        l[i] = links[i].c_str();
        r[i] = rechts[i].c_str();
    }
    // Page numbering "Blad n van m", as the output settings give it to the graphics library.
    krg_SetPaginaNummeringInstelling(2);
    const std::string voet = Invoer_Tekst(TXT_VOET, Rapport_Releases().c_str());
    krg_SetRapportKader(pagina, l, r, 4, voet.c_str());
    Rapport_PdfInfo(pagina, g);
}

std::string Rapport_Vandaag() { return Vandaag(); }

void Rapport_PdfInfo(CKrgPagina* pagina, const RapportGegevens& g) {
    if (!pagina) return;
    // A blank name gets its own author text here, not the "niet opgegeven" that tekst() would
    // give.
    const std::string auteur = g.constructeur.find_first_not_of(' ') == std::string::npos
                                   ? Invoer_Tekst(TXT_AUTEUR)
                                   : win32::Utf8ToCp1252(g.constructeur);
    const std::string onderwerp = Invoer_Tekst(TXT_ONDERWERP, tekst(g.project).c_str(), tekst(g.projectnummer).c_str());
    krg_SetPdfInfo(pagina, g.titel.c_str(), auteur.c_str(), onderwerp.c_str());
}

// Returns 0 for a value that would print as zero, so -0.004 at 2 decimals does not appear as
// "-0.00". Any other value comes back unrounded, and infinities and NaN pass through. The buffer
// holds the longest case, 309 digits before the point and 20 after it.
double Rapport_Getal(double waarde, int decimalen) {
    char tekst[400];
    std::snprintf(tekst, sizeof tekst, "%.*f", std::clamp(decimalen, 0, 20), waarde);
    return std::strpbrk(tekst, "123456789") || !std::isfinite(waarde) ? waarde : 0.0;
}

RapportOordeel Rapport_Uc(double uc, const std::string& plaats) {
    RapportOordeel o;
    // Exactly 1.0 still passes; a NaN fails the comparison and so counts as not satisfied.
    o.soort = uc <= 1.0 ? RapportOordeel::Voldoet : RapportOordeel::VoldoetNiet;
    o.uc = uc;
    o.plaats = plaats;
    return o;
}

int Rapport_Oordeel(CKrgPagina* pagina, const RapportOordeel& o, FILE* console) {
    std::string regel;
    // Stays as it is for GeenToets: a report without a check ends with the same code as a
    // satisfied one.
    int rc = RC_VOLDOET;
    switch (o.soort) {
        case RapportOordeel::Voldoet:
        case RapportOordeel::VoldoetNiet: {
            const bool ok = o.soort == RapportOordeel::Voldoet;
            const std::string wat = Invoer_Tekst(ok ? TXT_VOLDOET : TXT_VOLDOET_NIET);
            // A negative uc selects the text without a figure.
            regel = o.uc < 0.0 ? Invoer_Tekst(TXT_OORDEEL_TEKST, wat.c_str())
                               : Invoer_Tekst(TXT_OORDEEL_UC, o.uc, o.plaats.empty() ? "" : (", " + o.plaats).c_str(), wat.c_str());
            rc = ok ? RC_VOLDOET : RC_VOLDOET_NIET;
            break;
        }
        case RapportOordeel::NietGetoetst:
            regel = Invoer_Tekst(TXT_NIET_GETOETST, o.reden.empty() ? "" : (": " + o.reden).c_str());
            rc = RC_NIET_GETOETST;
            break;
        case RapportOordeel::GeenToets:
            regel = Invoer_Tekst(TXT_GEEN_TOETS);
            break;
    }
    if (pagina) {
        const int32_t font = pagina->font;
        krg_Sel_font(pagina, 2);
        krg_SetAttrib(pagina, "");
        // A verdict wider than the sheet wraps, all its lines on one sheet. At a sheet's foot it goes
        // without its blank line rather than to a new sheet.
        const int32_t regels = std::max(1, krg_AantalRegels(pagina, 3, regel.c_str()));
        const float ruimte = krg_RuimteOver(pagina), hoogte = static_cast<float>(regels) * krg_RegelHoogte(3);
        // With a blank line of 5 and a verdict of 6, 11 left takes both, 8 takes the verdict alone
        // and 4 neither. The small tolerance keeps rounding from rejecting an exact fit.
        const bool metWitregel = ruimte + 1e-3f >= krg_RegelHoogte(2) + hoogte, past = ruimte + 1e-3f >= hoogte;
        if (!past) {
            const int32_t samen[2] = {regels + 2, regels};  // mode 2: `regels` of them in the heading font
            krg_PrintVrij(pagina, samen, regels > 1 ? 2 : 1, 0.0f, nullptr, nullptr, 0);
        }
        // When the verdict did not fit, the blank line is printed after all, as the room asked for
        // above includes it.
        if (metWitregel || !past) krg_PrintSkipLine(pagina, 1);
        krg_Sel_font(pagina, 3);
        krg_PrintLine(pagina, regel.c_str(), -1);
        krg_PrintUnderLine(pagina);
        krg_GeenTabelKop(pagina);  // the verdict closes the report: it is no head of what follows
        // Gives the page back with the font the caller had selected.
        krg_Sel_font(pagina, font);
    }
    if (console) {
        std::fprintf(console, "%s\n", win32::Cp1252ToUtf8(regel).c_str());
        std::fflush(console);
    }
    return rc;
}
