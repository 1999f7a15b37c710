/*
 * Writes the detailed steel report of one member to a text page or as XML records.
 * UitvoerStaal_Gedetailleerd copies the options into a Rapport record, decides which buckling
 * chapters apply and runs the chapters in a fixed order, each behind its own switch and the stop
 * flag. The writers take texts by number from a Teksten collection, reserve lines with Vrij, print
 * through Regel and hand the abort state to the page with OfAbort. UitvoerStaal_ProfielAlsKlasse3
 * temporarily alters the shared profile and section data and restores it, so later chapters see
 * the original values. Loading the library registers two entry functions in the engine's report
 * table.
 */
#include "UitvoerStaalGedetailleerd.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "CQnArchive.h"
#include "CQnRct.h"
#include "UitvoerStaalTekst.h"
#include "EN10025.h"
#include "EN3P11_631.h"
#include "EN3P11_Algemeen.h"
#include "EN3P11_632.h"
#include "NA3.h"
#include "ProcesStaal.h"
#include "ProcesStaalKoppelingen.h"
#include "ProcesStaalPagina.h"
#include "QnString.h"
#include "QnWinServices.h"
#include "StlBelastingVorm.h"
#include "StlAlloc.h"
#include "StlCapaciteit.h"
#include "StlDrsnKlasse.h"
#include "Stlintlig.h"
#include "StlInvoerKontrole.h"
#include "StlKipBelasting.h"
#include "StlKipSteunen.h"
#include "StlProfMat.h"
#include "StlUnityCheck.h"
#include "TTAssert.h"
#include "UitvoerStaalBrand.h"
#include "UitvoerStaalGevuldeBuis.h"
#include "UitvoerStaalDetailPunten.h"
#include "UitvoerStaalTabellen.h"
#include "ProcesStaalBrand.h"
#include "StaalProfielVerwijzing.h"
#include "ProcesStaalLijsten.h"
#include "UitvoerStaalKlein.h"
#include "NumList.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "plat_krprf.h"
#include "stlbrand.h"

using namespace uitvoerstaal;

namespace {

// Serves as the threshold for "not zero" on doubles, for the bulkhead counts and the governing
// moment, so that a value left at exactly 0 counts as absent.
constexpr double kEps = 2.220446049250313e-16;  // 2^-52

// One line; a sentence in the body font that is wider than the page runs on below, a row of a
// table in the fixed-width font stays one line.
template <class... A>
void Regel(CKrgPagina* p, const std::string& formaat, const A&... args) {
    // The choice depends on the font that is selected at the moment of the call, so a table writer
    // has to select font 7 before its first row and font 2 after its last. A row printed in font 2
    // could wrap and lose its columns.
    if (p->font == 7) krg_Printf(p, formaat.c_str(), args...);
    else krg_PrintfAutoWrap(p, formaat.c_str(), args...);
}

// krg_PrintVrij with the keep record {regels, vlag}, no head routine.
void Vrij(CKrgPagina* p, int regels, int vlag = 0, int eersteKeer = 0) {
    // The array holds the two values that krg_PrintVrij is told to expect by the count 2. Callers
    // pass the number of lines that must stay together, so a caller that adds a line to its block
    // should raise that number too.
    const int32_t keep[2] = {regels, vlag};
    krg_PrintVrij(p, keep, 2, 0.0f, nullptr, nullptr, eersteKeer);
}

// Called without a text it passes an empty attribute, which the writers do after an attributed
// line so that the attribute does not carry on into the next writer's lines.
void Attr(CKrgPagina* p, const std::string& a = std::string()) { krg_SetAttrib(p, a.c_str()); }

// A section heading: a blank line, the title in the heading font, the body font after it.
void SectieKop(CKrgPagina* p, const std::string& titel) {
    // Leaves the body font and an empty attribute behind. A caller that wants a table attribute or
    // the fixed-width font must therefore set it after this call, not before.
    krg_PrintSkipLine(p, 1);
    Attr(p);
    krg_Sel_font(p, 3);
    Regel(p, titel, "");
    krg_Sel_font(p, 2);
}

// Called at the end of a writer, with the current abort state turned into a bool. The page then
// holds the state that Afgebroken tests at the start of the next writer, which is how one abort
// ends the rest of the report.
void OfAbort(CKrgPagina* p) { ProcesStaalPagina_OfAfgebroken(p, IsProcAborted() != 0); }

// A null page counts as aborted, so a writer that starts with this test may use the page
// afterwards without a null test of its own.
bool Afgebroken(CKrgPagina* p) { return !p || ProcesStaal_IsAfgebroken(p); }

// The page kind 10 selects records instead of printed lines. A null page answers false, so a
// caller that goes on to use the page still needs its own null test.
bool IsXml(const CKrgPagina* p) { return p && p->soort == 10; }

// These three are text numbers in the language library, read with Tekstbron or Clausule rather
// than through a numbered Teksten collection.
constexpr int TXT_CLAUSULE_VERVOLG = 87003;  // a further line of the article and formula columns
constexpr int TXT_CHI_LT_BRAND = 87004;      // the fire reduction factor for lateral-torsional buckling
constexpr int TXT_LKIP_TUSSENSTEUN = 87005;  // the buckling length of a part between restraints

// A number of 0 or below means "no text" and gives an empty string without asking the library.
// Check records without a formula or article number thus yield an empty cell.
std::string Tekstbron(int nummer) {
    if (nummer <= 0) return std::string();
    return QN_LoadString(KRLIB_GetTxtLib(), nummer, 0).GetString();
}

// A clause text with the names of its standard kept: a reference reads "NEN-EN 1993-1-2 art.
// 4.2.3.2", not "NEN- art. 4.2.3.2" (the names removed would leave the standard's number out).
std::string Clausule(int nummer) {
    // Differs from Tekstbron in the last argument, 2 instead of 0. The sort keys take norm and
    // article through Tekstbron, while the printed rows and the records take them through this
    // function.
    if (nummer <= 0) return std::string();
    return QN_LoadString(KRLIB_GetTxtLib(), nummer, 2).GetString();
}

// The text in lines of at most `breedte` characters, broken between words; a word longer than a
// line is cut. Always at least one line.
std::vector<std::string> Woordregels(const std::string& tekst, size_t breedte) {
    // The list starts with one empty line, so back() is valid from the first word on and callers
    // may read element 0 even for an empty text. The width must be at least 1: with 0 a word would
    // never get shorter and the inner loop would not end.
    std::vector<std::string> regels(1);
    size_t i = 0;
    while (i < tekst.size()) {
        while (i < tekst.size() && tekst[i] == ' ') ++i;
        size_t j = i;
        while (j < tekst.size() && tekst[j] != ' ') ++j;
        // Reached with j == i when only blanks were left after the last word. Without this stop an
        // empty word would be handled for trailing blanks.
        if (j == i) break;
        std::string woord = tekst.substr(i, j - i);
        i = j;
        while (!woord.empty()) {
            std::string& r = regels.back();
            // The room on a line that already has text is the width less that text less one blank.
            // With width 19 and 10 characters present it is 19 - 10 - 1 = 8, so a word of 8 fills
            // the line exactly. The comparison before the subtraction keeps the unsigned result
            // from wrapping round on a full line.
            const size_t ruimte = r.empty() ? breedte : (r.size() + 1 < breedte ? breedte - r.size() - 1 : 0);
            if (woord.size() <= ruimte) {
                r += (r.empty() ? "" : " ") + woord;
                woord.clear();
            } else if (r.empty()) {
                // An empty line that still cannot hold the word means the word is longer than the
                // width. The first part fills the line and the remainder goes round the loop
                // again: 45 characters at width 19 become 19, 19 and 7. The reference r is not
                // used after emplace_back, which may move the strings.
                r = woord.substr(0, breedte);
                woord.erase(0, breedte);
                regels.emplace_back();
            } else {
                // Only a new line is opened here; the word is kept and tried again on it in the
                // next turn.
                regels.emplace_back();
            }
        }
    }
    if (regels.size() > 1 && regels.back().empty()) regels.pop_back();
    return regels;
}

// Asks for section number 0, where other callers pass a section number from 1. The answer is used
// directly as an index into PG; the material and section indices that come along are dropped.
int16_t GoverningProfiel(const STR_INVOER_GEG* IG) {
    int16_t p = 0, m = 0, d = 0;
    KRSTL_GetProfMatIndices(IG, 0, &p, &m, &d, 1);
    return p;
}

// Reads at most 48 characters, so a name that fills its field without a closing zero does not run
// on into the next field.
std::string Naam48(const char* naam) { return std::string(naam, strnlen(naam, 48)); }

// A concrete-filled tube: the governing profile has type 40 or 41 (the steel library keeps its own
// test inside).
bool IsGevuldeBuis(const STR_INVOER_GEG* IG, const STR_PROFIEL_GEG* PG) {
    // Without a profile table the answer is false. The index is worked out first but PG is not
    // read until it has been tested.
    const int16_t p = GoverningProfiel(IG);
    return PG && (PG[p].type == 40 || PG[p].type == 41);
}

// Null options read as every switch off. Opt answers whether a switch is on at all, OptW gives its
// value, since several chapters print more at level 2 than at level 1.
bool Opt(const StaalToetsOpties* o, int s) { return o && o->schakelaar[s] != 0; }
int OptW(const StaalToetsOpties* o, int s) { return o ? o->schakelaar[s] : 0; }

}  // namespace

// ---- small functions --------------------------------------------------------------------------

std::string UitvoerStaal_NummerTekst(int a, int b) {
    // Two equal numbers give one, so 3 and 3 give "3" while 3 and 5 give "3-5". The buffer holds
    // two full-length negative integers with the dash between them.
    char t[32];
    if (a == b) std::snprintf(t, sizeof t, "%d", a);
    else std::snprintf(t, sizeof t, "%d-%d", a, b);
    return t;
}

// A message is wanted when its severity reaches the limit. With streng false and a switch of 0 the
// limit is 1; with the switch at 3 a message of severity 2 is left out and one of severity 3 is
// kept. Null options behave like a switch of 0.
bool UitvoerStaal_IsMeldingGewenst(const StaalToetsOpties* opties, bool streng, int melding) {
    // The selection switches keep their start values (2 strict, 1 otherwise) through a run.
    int grens = streng ? 2 : 1;
    // Options without their start values (switch 0) keep the default limits.
    const int s = opties ? opties->schakelaar[streng ? OPTIE_MELDINGEN_1 : OPTIE_MELDINGEN_2] : 0;
    if (s > 0) grens = s;
    return KRSTL_Bepaal_Ernst_Melding(melding) >= grens;
}

// Counts with the same two conditions that UitvoerStaal_Opmerkingen uses when it prints, and both
// must stay equal: the count decides whether the warnings are printed at all and how many lines
// are kept together for them. A null UC gives 0.
int UitvoerStaal_AantalWaarschuwingen(int16_t nuc, const STR_UNITY_CHECK* UC, const StaalToetsOpties* opties,
                                      bool streng) {
    int n = 0;
    for (int i = 0; UC && i < nuc; ++i)
        if (KRSTL_IsStaalWarning(UC[i].eTypeMelding) && UitvoerStaal_IsMeldingGewenst(opties, streng, UC[i].eMelding))
            ++n;
    return n;
}

// Returns fixed literals, so nothing has to be released and the pointer stays valid. A type
// outside 0 to 8 gives an empty text rather than null, which the std::string parameter of XmlTekst
// could not take.
const char* XmlLoadCombinationType(int type) {
    // The page library offers no texts of its own for the records: fixed record values here.
    switch (type) {
        case 0: return "Load case";
        case 1: return "ULS";
        case 2: return "SLS characteristic";
        case 3: return "SLS frequent";
        case 4: return "SLS";
        case 5: return "Accidental";
        case 6: return "Accidental fire";
        case 7: return "SLS immediate";
        case 8: return "SLS quasi-permanent";
        default: return "";
    }
}

// ---- member heading ---------------------------------------------------------------------------

void UitvoerStaal_Kop(CKrgPagina* p, int /*staaf*/, const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR,
                      const STR_PROFIEL_GEG* PG, bool ok) {
    if (Afgebroken(p)) return;
    const int16_t P = GoverningProfiel(IG);
    Teksten t(20101u);
    Vrij(p, 18, 0, 1);
    krg_PrintSkipLine(p, 2);
    Attr(p);
    krg_Sel_font(p, 3);
    Regel(p, t(1), "");
    krg_Sel_font(p, 2);
    Attr(p, t(0));
    // The length is held in mm and printed in m, so 6000 becomes 6.0. The combination number can
    // be negative in the record and is printed without its sign.
    const std::string kombinatie = Fmt(t(8), static_cast<double>(KR->lschema[0]) / 1000.0, std::abs(IG->bgk));
    const std::string lijn = Kort(Fmt(t(2), kombinatie), 79);
    krg_PrintAt(p, 0.0f, lijn.c_str(), -1);
    krg_PrintUnderLine(p);
    // For a member that was not calculated no profile chapter follows, so the profile name is
    // given here under the heading.
    if (!ok && PG) Regel(p, t(10), KRPRF_GetSimplifiedName(Naam48(PG[P].naam).c_str()).GetString());
    Attr(p);
    OfAbort(p);
}

// ---- forces and moments -----------------------------------------------------------------------

float UitvoerStaal_MaxKracht(const STR_KRACHTEN* KR, int n, const char* naam) {
    // Gives the largest absolute value of one force over the first n sections, in the units of the
    // record (N and Nmm for forces and moments). Names compare without regard to case. An unknown
    // name, a missing table or n = 0 gives 0, which a caller cannot tell from a member without
    // that force.
    if (!KR || !KR->KR_D || !naam) return 0.0f;
    auto is = [naam](const char* s) { return strcasecmp(naam, s) == 0; };
    float m = 0.0f;
    for (int i = 0; i < n; ++i) {
        const STR_STAALKRACHTEN_PER_DRSN& k = KR->KR_D[i];
        float v = 0.0f;
        if (is("N")) v = k.nsd;
        else if (is("Vy")) v = k.vsd[0];
        else if (is("Vz")) v = k.vsd[1];
        else if (is("My")) v = k.msd[0];
        else if (is("Mz")) v = k.msd[1];
        else if (is("Mwr")) v = k.mwr;
        else if (is("Mbi")) v = k.mbi;
        else return 0.0f;
        m = std::max(m, std::fabs(v));
    }
    return m;
}

// The limit leaves room for sign, point and decimals: with size 12 values below 10^8 in absolute
// value use the given format, and from there on %g gives a short exponent form. snprintf cuts at
// size - 1 characters, so the buffer is closed in either case.
void UitvoerStaal_FormatGetal(char* buffer, int size, const char* formaat, double waarde) {
    std::string s;
    if (std::fabs(waarde) < std::pow(10.0, size - 4)) s = Fmt(formaat, waarde);
    else s = Fmt("%g", waarde);
    std::snprintf(buffer, static_cast<size_t>(size), "%s", s.c_str());
}

// Takes an index from 0, not a section number. An index out of range, or no input, answers false.
bool UitvoerStaal_IsGelijsteSnede(const STR_INVOER_GEG* IG, int i) {
    if (!IG || i < 0 || i >= IG->nDrsn) return false;
    // Either of the two high bits accepts the section whatever else is set. After that the whole
    // value is compared, not single bits: exactly 0, 1024 or 2048 is rejected, but 1024 and 2048
    // together (3072) is accepted.
    const int32_t f = IG->DG[i].eSoortPos;
    if (f & (0x10000 | 0x20000)) return true;
    return !(f == 0 || f == 1024 || f == 2048);
}

void UitvoerStaal_Krachten(CKrgPagina* p, const STR_STAAL* R, const STR_INVOER_GEG* IG, const STR_PROFIEL_GEG* PG,
                           const STR_KRACHTEN* KR, const STR_BELASTINGSOORT* BEL, const StaalToetsOpties* /*opties*/) {
    if (Afgebroken(p)) return;
    const STR_PROFIEL_GEG& P = PG[GoverningProfiel(IG)];
    // Picks the bending axis from the profile's direction: 0 and 2 give axis 0, other values axis
    // 1. The same axis decides below which of the two middle sections gets a row.
    const int a = (P.rich != 0 && P.rich != 2) ? 1 : 0;
    const float L = KRSTL_MGrensWaarde(P.w[a]);
    Teksten t(20114u);
    Vrij(p, BEL->belast[0] && BEL->belast[1] ? 12 : 8);
    SectieKop(p, t(1));
    // The bimoment column appears when at least one section exceeds one hundredth of the limit
    // derived from the section modulus. One section is enough, and the column is then filled for
    // all rows.
    bool bimoment = false;
    for (int i = 0; i < IG->nDrsn; ++i)
        if (std::fabs(KR->KR_D[i].mbi) > 0.01f * L) bimoment = true;
    // The seven places stand for N, My, Vz, Mz, Vy, Mwr and Mbi. The lists kop and eenheid and the
    // cells c[0] to c[6] follow the same order, so a column that moves has to move in all four.
    const bool toon[7] = {BEL->druk || BEL->trek || BEL->belast[0] || BEL->belast[1],
                          BEL->buiging[0] || BEL->belast[0],
                          BEL->buiging[0] || BEL->belast[0],
                          BEL->buiging[1] || BEL->belast[1],
                          BEL->buiging[1] || BEL->belast[1],
                          BEL->wringing != 0,
                          BEL->wringing && bimoment};
    static const int kop[7] = {7, 8, 9, 10, 11, 12, 15};
    static const char* eenheid[7] = {"[kN]", "[kNm]", "[kN]", "[kNm]", "[kN]", "[kNm]", "[kNm2]"};
    std::string k[7], e[7];
    for (int c = 0; c < 7; ++c) {
        // A column that is not shown gets an empty text instead of being left out, because the row
        // formats take all seven columns each time.
        k[c] = toon[c] ? Kort(t(kop[c]), 11) : std::string();
        e[c] = toon[c] ? eenheid[c] : "";
    }
    // The rows of the forces table use the fixed-width font so that their columns line up.
    krg_Sel_font(p, 7);
    Attr(p, t(24));
    const std::string kopregel = Kort(Fmt(t(17), "", k[0], k[1], k[2], k[3], k[4], k[5], k[6]), 199);
    krg_PrintAt(p, 0.0f, kopregel.c_str(), -1);
    Attr(p);
    Regel(p, t(23), t(18), e[0], e[1], e[2], e[3], e[4], e[5], e[6]);
    krg_PrintUnderLine(p);
    const int n = IG->nDrsn;
    // One format is chosen per column from its largest value, so that the figures in a column keep
    // the same number of decimals. The limits are 1 kN (1000 N) and 1 kNm (1e6 Nmm): a largest
    // normal force of 850 N takes text 20, one of 1200 N text 19.
    const std::string fN = UitvoerStaal_MaxKracht(KR, n, "N") >= 1000.0f ? t(19) : t(20);
    const std::string fVy = UitvoerStaal_MaxKracht(KR, n, "Vy") >= 1000.0f ? t(19) : t(20);
    const std::string fVz = UitvoerStaal_MaxKracht(KR, n, "Vz") >= 1000.0f ? t(19) : t(20);
    const std::string fMy = UitvoerStaal_MaxKracht(KR, n, "My") >= 1e6f ? t(19) : t(20);
    const std::string fMz = UitvoerStaal_MaxKracht(KR, n, "Mz") >= 1e6f ? t(19) : t(20);
    const std::string fMwr = t(20), fMbi = t(21);
    const STR_STL_ALGEMEEN& SA = R->SA;
    for (int i = 0; i < n; ++i) {
        // The section numbers in SA count from 1, the arrays from 0. Comparing i itself with
        // SA.begin would label the row after the right one.
        const int s = i + 1;
        if (!(s == SA.middeny || (IG->DG[i].eSoortPos & 0x4000))) continue;
        // A marked section still needs a reason for a row: the start, the end, the middle that
        // belongs to the bending axis, or a place set in its load record.
        const bool plek = s == SA.begin || s == SA.einde || (s == SA.middeny && a == 0) ||
                          (s == SA.middenz && a == 1) || (BEL->BEL_D && BEL->BEL_D[i].plaats != 0);
        if (!plek || !UitvoerStaal_IsGelijsteSnede(IG, i)) continue;
        Vrij(p, 1);
        std::string label;
        // The order of the tests decides the label when a section has several roles: a start
        // section that also has the largest My is labelled as the start. A section without one of
        // the named roles gets its distance in m.
        if (s == SA.begin) label = t(25);
        else if (s == SA.mymax) label = t(26);
        else if (s == SA.einde) label = t(28);
        else if (s == SA.mzmax) label = t(29);
        else if (s == SA.mwrmax) label = t(30);
        else if (s == SA.middeny || s == SA.middenz) label = t(27);
        else label = Fmt(t(21), static_cast<double>(IG->DG[i].xPos) / 1000.0);
        const STR_STAALKRACHTEN_PER_DRSN& f = KR->KR_D[i];
        // All cells start as empty strings, so a force that the member does not have prints as
        // blank and not as leftover memory.
        char c[7][12] = {};
        if (toon[0]) UitvoerStaal_FormatGetal(c[0], 12, fN.c_str(), f.nsd / 1000.0);
        // The divisors turn N into kN, Nmm into kNm and, for the bimoment, Nmm2 into kNm2 with
        // 1e9. They belong to the units printed in the heading.
        if (BEL->belast[0]) {
            UitvoerStaal_FormatGetal(c[1], 12, fMy.c_str(), f.msd[0] / 1e6);
            UitvoerStaal_FormatGetal(c[2], 12, fVz.c_str(), f.vsd[1] / 1000.0);
        }
        if (BEL->belast[1]) {
            UitvoerStaal_FormatGetal(c[3], 12, fMz.c_str(), f.msd[1] / 1e6);
            UitvoerStaal_FormatGetal(c[4], 12, fVy.c_str(), f.vsd[0] / 1000.0);
        }
        if (BEL->wringing) UitvoerStaal_FormatGetal(c[5], 12, fMwr.c_str(), f.mwr / 1e6);
        if (BEL->wringing && bimoment) UitvoerStaal_FormatGetal(c[6], 12, fMbi.c_str(), f.mbi / 1e9);
        // The plus sign turns each character array into a pointer. Regel takes its arguments by
        // reference, and without it the format function would be handed an array type instead of a
        // text pointer.
        Regel(p, t(23), label, +c[0], +c[1], +c[2], +c[3], +c[4], +c[5], +c[6]);
    }
    krg_Sel_font(p, 2);
    OfAbort(p);
}

// ---- remarks ----------------------------------------------------------------------------------

bool UitvoerStaal_HeeftPlaatshouder(const char* sjabloon) {
    // Each doubled percent sign holds two single ones and is taken off twice. "100%% of %s" has 3
    // signs and 1 pair, 3 - 2 = 1, so it has a placeholder; "50%%" gives 2 - 2 = 0 and has none. A
    // null template counts as empty.
    const CString s(sjabloon ? sjabloon : "");
    return QN_CountSubstring(s, "%") - 2 * QN_CountSubstring(s, "%%") > 0;
}

std::string UitvoerStaal_MeldingTekst(int type, int nWaarden, const char* extra, double w1, double w2, double w3,
                                      bool aanvullen, const char* sjabloon) {
    // Message types other than -3 and -2 give an empty text, which the caller takes as "print
    // nothing". The list writer passes -3 itself, because its records carry no type.
    if (type != -3 && type != -2) return std::string();
    const std::string f = sjabloon ? sjabloon : "";
    std::string uit;
    // The number of values has to agree with the placeholders of the template, as it decides how
    // many arguments are formatted. A number outside 0 to 3 leaves the text empty.
    switch (nWaarden) {
        case 0: uit = Fmt(f); break;
        case 1: uit = Fmt(f, w1); break;
        case 2: uit = Fmt(f, w1, w2); break;
        case 3: uit = Fmt(f, w1, w2, w3); break;
        default: break;
    }
    // The extra text is added only when the caller asks for it, when there is one, and when the
    // template has a placeholder. A template without values stays as it is.
    if (aanvullen && extra && extra[0] && UitvoerStaal_HeeftPlaatshouder(sjabloon)) {
        Teksten t(20109u);
        uit += Kort(Fmt(t(5), extra), 79);
    }
    return uit;
}

std::vector<std::string> UitvoerStaal_OpmerkingRegels(const std::string& tekst) {
    std::vector<std::string> regels;
    // Up to 73 characters go out as one line unchanged. A longer text is split into its first 6
    // characters, which stand before the first line, and the rest, which is broken; later lines
    // get 6 blanks instead, so that the text lines up. There are at most six lines.
    if (tekst.size() <= 73) {
        regels.push_back(tekst);
        return regels;
    }
    std::string rest = tekst.substr(6);
    std::string prefix = tekst.substr(0, 6);
    while (true) {
        if (regels.size() == 5) {
            // The sixth line ends in "..." at characters 71 to 73.
            std::string r = prefix + rest;
            if (r.size() > 70) r.resize(70);
            r.resize(std::max<size_t>(r.size(), 70), ' ');
            regels.push_back(r + "...");
            break;
        }
        // A remainder of 66 characters or fewer ends the text: with the prefix the line is at most
        // 72 characters.
        if (rest.size() < 67) {
            regels.push_back(prefix + rest);
            break;
        }
        // The break falls before the last space among the first 68 remaining characters; a
        // word without a space is cut at 67 characters.
        const size_t sp = rest.substr(0, 68).rfind(' ');
        if (sp == std::string::npos || sp == 0) {
            regels.push_back(prefix + rest.substr(0, 67));
            rest = rest.substr(67);
        } else {
            regels.push_back(prefix + rest.substr(0, sp));
            rest = rest.substr(sp + 1);
        }
        prefix = "      ";
        // Nothing is left when the break fell on a closing blank or the cut used up the text
        // exactly. Without this test an empty line would follow.
        if (rest.empty()) break;
    }
    return regels;
}

namespace {

// The archive gets a local CString, so the caller's text stays out of its reach even if the call
// writes to its argument.
void XmlTekst(CQnArchive* ar, const char* naam, const std::string& waarde) {
    CString v(waarde.c_str());
    ar->SerializeStringA(naam, v);
}

// The memory test before every 25th record; false (the stop flag set) when memory is short.
bool XmlGeheugen(CKrgPagina* p, int teller) {
    // The test runs at 0, 25, 50 and so on, thus also before the first record of a fresh block. A
    // caller that gets false must stop writing, since the page has already been told to stop.
    if (teller % 25 != 0) return true;
    if (IsMemoryAvailable(10000000)) return true;
    ProcesStaalPagina_Stop(p);
    return false;
}

// The member and combination a record belongs to, as the verification records carry them.
void XmlStaafKop(CQnArchive* ar, const STR_INVOER_GEG* IG) {
    // Must be called after BeginItem has accepted a record, and before the fields that are
    // particular to it, so that the records share the same opening fields. Combination and
    // situation numbers are written without their sign.
    ar->SerializeIntValue("LoadCombinationID", std::abs(IG->bgk));
    XmlTekst(ar, "LoadCombinationType", XmlLoadCombinationType(IG->belcombtype));
    ar->SerializeIntValue("SituationID", std::abs(IG->sub_bgk));
    ar->SerializeIntValue("SteelElementID", IG->VeldNr);
    // A single member number is written as a number, a range such as "3-5" as a text, both under
    // the name BarID.
    if (IG->staaf1 == IG->staaf2) {
        uint16_t bar = static_cast<uint16_t>(IG->staaf1);
        ar->SerializeUShort("BarID", bar);
    } else {
        XmlTekst(ar, "BarID", UitvoerStaal_NummerTekst(IG->staaf1, IG->staaf2));
    }
}

void XmlOpmerking(CKrgPagina* p, const char* tekst, const STR_INVOER_GEG* IG, const STR_UNITY_CHECK* e,
                  const StaalSamenvattingMelding* r) {
    CQnArchive* ar = p->archief;
    if (!ar) return;
    // BeginBlock gives the number at which this block goes on, so remarks written one call at a
    // time keep counting within the same block.
    const int teller = ar->BeginBlock("SteelVerificationRemarks");
    if (!XmlGeheugen(p, teller)) return;
    if (!ar->BeginItem("Remark", teller)) return;
    // The summary list passes no input record, and its remarks then carry no member, combination
    // or situation. A check record goes before a summary record when both are given; a summary
    // record knows no place along the member and writes 0.
    if (IG) {
        XmlTekst(ar, "VerificationType", "Resistance and stability");
        ar->SerializeIntValue("LoadCombinationID", std::abs(IG->bgk));
        XmlTekst(ar, "LoadCombinationType", XmlLoadCombinationType(IG->belcombtype));
        ar->SerializeIntValue("SituationID", std::abs(IG->sub_bgk));
        ar->SerializeIntValue("SteelElementID", IG->VeldNr);
        char bar[50];
        std::snprintf(bar, sizeof bar, "%s", UitvoerStaal_NummerTekst(IG->staaf1, IG->staaf2).c_str());
        XmlTekst(ar, "BarID", bar);
    }
    if (e) {
        ar->SerializeIntValue("LocalXPosition", e->plaats);
        ar->SerializeIntValue("RemarkID", e->eMelding);
        ar->SerializeIntValue("Severity", KRSTL_Bepaal_Ernst_Melding(e->eMelding));
    } else if (r) {
        ar->SerializeIntValue("LocalXPosition", 0);
        ar->SerializeIntValue("RemarkID", r->code);
        ar->SerializeIntValue("Severity", r->ernst);
    }
    XmlTekst(ar, "RemarkType", "KRSTLMLD");
    XmlTekst(ar, "Description", tekst);
}

// Severity 2 to 5 and severity 6 to 10 each have their own attribute; any other severity changes
// nothing. The callers reset the attribute after the remark, otherwise a mild remark would keep
// the marking of a severe one before it.
void UitvoerStaal_ErnstAttribuut(CKrgPagina* p, Teksten& t, int melding) {
    const int e = KRSTL_Bepaal_Ernst_Melding(melding);
    if (e >= 2 && e <= 5) Attr(p, t(3));
    else if (e >= 6 && e <= 10) Attr(p, t(4));
}

void UitvoerStaal_OpmerkingMetWaarden(CKrgPagina* p, Teksten& meldingen, Teksten& t, int type, int melding,
                                      int nWaarden, const char* extra, double w1, double w2, double w3,
                                      bool aanvullen, const STR_INVOER_GEG* IG, const STR_UNITY_CHECK* e,
                                      const StaalSamenvattingMelding* r) {
    // Fetches the template by message number, fills it and prints it only when text came out.
    // Message types or value counts that UitvoerStaal_MeldingTekst does not handle therefore
    // vanish without an empty line.
    const std::string sjabloon = meldingen(melding);
    const std::string tekst = UitvoerStaal_MeldingTekst(type, nWaarden, extra, w1, w2, w3, aanvullen, sjabloon.c_str());
    if (!tekst.empty()) UitvoerStaal_Opmerking(p, t(2).c_str(), tekst.c_str(), IG, e, r);
}

// Stands in for a message number outside the text collection, so that the reader still sees which
// one it was: 200 gives "?200".
std::string VraagNummer(int melding) {
    char b[20];
    std::snprintf(b, sizeof b, "?%d", melding);
    return b;
}

}  // namespace

void UitvoerStaal_Opmerking(CKrgPagina* p, const char* regelFormaat, const char* tekst, const STR_INVOER_GEG* IG,
                            const STR_UNITY_CHECK* e, const StaalSamenvattingMelding* r) {
    if (!p || !tekst || !tekst[0]) return;
    // The XML record takes the remark as one unbroken text; the line breaking applies to the
    // printed page only.
    if (IsXml(p)) {
        XmlOpmerking(p, tekst, IG, e, r);
        return;
    }
    const std::vector<std::string> regels = UitvoerStaal_OpmerkingRegels(tekst);
    // The reserved room equals the number of broken lines, so a remark is not split over two
    // sheets.
    Vrij(p, static_cast<int>(regels.size()));
    for (const std::string& l : regels) Regel(p, regelFormaat ? regelFormaat : "%s", l);
}

void UitvoerStaal_Opmerkingen(CKrgPagina* p, int16_t nuc, const STR_INVOER_GEG* IG, const STR_UNITY_CHECK* UC,
                              const STR_FOUT_WAARSCHUWING* ERR, const StaalToetsOpties* opties) {
    if (Afgebroken(p)) return;
    // The error list is read up to its own count and at most FOUT_MAX entries, here and in the
    // printing loop below, so a count larger than the array does no harm.
    int e = 0;
    for (int i = 0; ERR && i < ERR->aantal && i < FOUT_MAX; ++i)
        if (UitvoerStaal_IsMeldingGewenst(opties, false, ERR->rec[i])) ++e;
    const int w = UitvoerStaal_AantalWaarschuwingen(nuc, UC, opties, false);
    // Warnings from the check records come first. The messages of the error list are printed only
    // when no wanted warning exists, so the two sources do not appear together.
    if (w > 0) {
        Teksten meldingen(40015u, KRLIB_GetNormStaal());
        Teksten t(20109u);
        Vrij(p, w + 3);
        if (!IsXml(p)) Regel(p, t(1));
        // Message 46 is left out as soon as any check record carries message 57. That takes a
        // separate pass beforehand, since the 57 may come after the 46.
        bool is57 = false;
        for (int i = 0; i < nuc; ++i)
            if (UC[i].eMelding == 57) is57 = true;
        for (int i = 0; i < nuc; ++i) {
            const STR_UNITY_CHECK& u = UC[i];
            if (!KRSTL_IsStaalWarning(u.eTypeMelding) || !UitvoerStaal_IsMeldingGewenst(opties, false, u.eMelding))
                continue;
            UitvoerStaal_ErnstAttribuut(p, t, u.eMelding);
            // The text collection is used for numbers 1 to 176. Any other number is printed as a
            // question mark with the number.
            if (u.eMelding < 1 || u.eMelding > 176) {
                UitvoerStaal_Opmerking(p, t(2).c_str(), VraagNummer(u.eMelding).c_str(), IG, &u, nullptr);
            } else if (!(u.eMelding == 46 && is57)) {
                UitvoerStaal_OpmerkingMetWaarden(p, meldingen, t, u.eTypeMelding, u.eMelding, u.ntusres, "",
                                                 u.subuc[0], u.subuc[1], u.subuc[2], false, IG, &u, nullptr);
            }
            Attr(p);
            if (IsProcAborted()) break;
        }
    } else if (e > 0) {
        Teksten meldingen(40015u, KRLIB_GetNormStaal());
        Teksten t(20109u);
        Vrij(p, e + 3);
        if (!IsXml(p)) Regel(p, t(1));
        for (int i = 0; i < ERR->aantal && i < FOUT_MAX; ++i) {
            const int code = ERR->rec[i];
            if (!UitvoerStaal_IsMeldingGewenst(opties, false, code)) continue;
            // An error entry has no check record, so its code and priority are put into a summary
            // record for the XML fields. It lives for this one call. The template is printed as it
            // stands, without values filled in.
            StaalSamenvattingMelding r{};
            r.code = code;
            r.ernst = ERR->prio[i];
            const std::string tekst = code < 1 || code > 176 ? VraagNummer(code) : meldingen(code);
            UitvoerStaal_Opmerking(p, t(2).c_str(), tekst.c_str(), IG, nullptr, &r);
            if (IsProcAborted()) break;
        }
    }
    Attr(p);
    OfAbort(p);
}

void UitvoerStaal_OpmerkingenLijst(CKrgPagina* p, const StaalSamenvattingMelding* records, int grens, int aantal,
                                   unsigned groep, int16_t norm) {
    if (!p || !records) return;
    Teksten t(20109u);
    Teksten meldingen(groep, norm);
    Vrij(p, 3);
    if (!IsXml(p)) Regel(p, t(1));
    // The outer loop runs over the message numbers, so the remarks come out in rising order of
    // code, and within one code in the order of the records. A limit of 177 prints codes 1 to 176.
    // The inner loop ends at the first record with code 0, which closes the list.
    for (int n = 1; n < grens; ++n) {
        for (int i = 0; i < aantal && records[i].code != 0; ++i) {
            const StaalSamenvattingMelding& r = records[i];
            if (r.code != n) continue;
            UitvoerStaal_ErnstAttribuut(p, t, r.code);
            UitvoerStaal_OpmerkingMetWaarden(p, meldingen, t, -3, r.code, r.nTusres, r.tekst, r.waarden[0],
                                             r.waarden[1], r.waarden[2], true, nullptr, nullptr, &r);
            Attr(p);
        }
        if (IsProcAborted()) break;
    }
}

// ---- profile data -----------------------------------------------------------------------------

void UitvoerStaal_DeltabeamGegevens(CKrgPagina* p, const STR_PROFIEL_GEG* PG, int i) {
    // Two links can be missing, the extra profile record and the Deltabeam record in it; either
    // one ends in a null d.
    const STR_EXTRA_PROFIEL_GEG* x = PG[i].pExtra_PG;
    const STRUCTPROFIELEXTRA_DELTABEAM* d = x ? x->pDeltaBeam : nullptr;
    // A Deltabeam profile without its data prints no lines instead of reading through null.
    if (!d) return;
    Teksten t(20117u);
    Attr(p, t(0));
    Regel(p, t(1), d->h, d->b1, d->tb, d->MRd_o, d->VRd);
    Attr(p, t(2));
    Regel(p, t(3), d->B, d->b2, d->MRd_u, d->EI);
    Attr(p);
}

void UitvoerStaal_DividaredGegevens(CKrgPagina* p, const STRUCTPROFIELEXTRA_KP_DIVIDARED* d) {
    // The caller passes null when the bulkhead profile has no Dividared data, and then nothing is
    // printed, not even a heading.
    if (!d) return;
    Teksten t(40014u);
    Vrij(p, 15, 1);
    krg_PrintSkipLine(p, 1);
    Attr(p);
    krg_Sel_font(p, 3);
    krg_Sel_font(p, 2);
    krg_PrintUnderLine(p);
    Attr(p, t(46));
    Regel(p, t(47));
    Attr(p);
    Regel(p, t(48), d->dBreedteSlobgatFlens);
    Regel(p, t(49), d->dLengteSlobgatFlens);
    Regel(p, t(50), d->dHohSlobgatFlens);
    Attr(p, t(46));
    Regel(p, t(51));
    Attr(p);
    Regel(p, t(52), d->dBreedteSlobgatLijf);
    Regel(p, t(53), d->dLengteSlobgatLijf);
    Regel(p, t(54), d->dHohSlobgatLijf);
    Regel(p, t(55), d->dPositieCentrumSlobgatLijfVanafOnderplaat);
}

void UitvoerStaal_Profielgegevens(CKrgPagina* p, const STR_PROFIEL_GEG* PG, const STR_PROFIEL_GEG* PG4,
                                  const STR_MATERIAAL_GEG* MG, int pi, int m, int d, const STR_INVOER_GEG* IG,
                                  const STR_KRACHTEN* KR, const STR_BELASTINGSOORT* BEL,
                                  const STR_RESULTATEN* /*RES*/, const StaalToetsOpties* opties, bool klasse3Noot,
                                  bool schotAanzicht) {
    if (Afgebroken(p)) return;
    // Level 2 prints the full table of properties, level 1 little more than the heading line. A
    // combination number above 1 in absolute value lowers level 2 to 1, so the full table comes
    // with combination 1 and not again with 2, 3 and so on.
    int niveau = OptW(opties, UitvoerProfiel);
    if (std::abs(IG->bgk) > 1 && niveau == 2) niveau = 1;
    const STR_PROFIEL_GEG& P = PG[pi];
    const KRPRF_TYPE type = P.type;
    Teksten t(40014u);
    Teksten warmKoud("KRPRF_STAAL_PRODMETHODE_WARM_OF_KOUD");
    Teksten gewalst("KRPRF_STAAL_GEWALST_OF_GELAST");
    const bool geintegreerd = KRPRF_IsProfKenmerk_GeintegreerdProfiel(type) == 1;
    // The lines to keep together are 8 for the full table and 3 otherwise, with one more for a top
    // plate and one more for a bottom plate thicker than 0.01. An integrated beam with both gives
    // 10. The array is used again further down with its second value set to 2.
    int keep[2] = {niveau == 2 ? 8 : 3, 0};
    if (niveau == 2 && geintegreerd && P.to > 0.01f) ++keep[0];
    if (niveau == 2 && geintegreerd && P.tu > 0.01f) ++keep[0];
    krg_PrintVrij(p, keep, 2, 0.0f, nullptr, nullptr, 0);
    krg_PrintSkipLine(p, 1);
    Attr(p);
    krg_Sel_font(p, 3);
    const STR_EXTRA_PROFIEL_GEG* extra = P.pExtra_PG;
    const STRUCTPROFIELEXTRA_KP_DIVIDARED* div =
        extra ? extra->pKP_DividAred : nullptr;
    // div is null for a profile without Dividared data, and the bulkhead thickness then prints as
    // 0.
    if (type == 50 && schotAanzicht) Regel(p, t(76), div ? static_cast<double>(div->dDikteSchot) : 0.0);
    else Regel(p, t(1), "");
    krg_Sel_font(p, 2);
    Attr(p, t(0));
    const std::string naam = Naam48(P.naam);
    const std::string eenvoudig = KRPRF_GetSimplifiedName(naam.c_str()).GetString();
    // The callers may pass a section index outside the member, such as -1 when no section governs.
    // The class is then 0 and the section is not read.
    const int klasse = d >= 0 && d < IG->nDrsn ? IG->DG[d].ePG_Klasse : 0;
    const int16_t G = GoverningProfiel(IG);
    // A filled tube is recognised by the member's governing profile, the other forms by the
    // profile being written. The filled tube line carries no section class; types 11 and 12 state
    // how they were formed through the warm or cold texts, the rest through the rolled or welded
    // texts.
    std::string lijn;
    if (PG[G].type == 40 || PG[G].type == 41) lijn = Fmt("%s %s", warmKoud(P.warm_koud), naam);
    else if (type == 11 || type == 12) lijn = Fmt(t(2), warmKoud(P.warm_koud), klasse, naam);
    else if (type == 52) lijn = Fmt(t(4), gewalst(P.gewalst), eenvoudig);
    else lijn = Fmt(t(2), gewalst(P.gewalst), klasse, eenvoudig);
    lijn = Kort(lijn, 79);
    // A description of fewer than 45 characters stands on the line of its label. A longer one
    // would not fit beside the label, so the label is printed alone and the description goes
    // right-aligned on the next line, stripped of blanks at both ends so that the alignment is
    // true.
    if (lijn.size() < 45) {
        krg_PrintAt(p, 0.0f, Kort(Fmt(t(3), lijn), 79).c_str(), -1);
    } else {
        krg_PrintAt(p, 0.0f, Fmt(t(3), "").c_str(), -1);
        krg_PrintSkipLine(p, 1);
        std::string r = lijn;
        r.erase(0, r.find_first_not_of(' '));
        r.erase(r.find_last_not_of(' ') + 1);
        krg_PrintRight(p, r.c_str(), -1);
    }
    krg_PrintUnderLine(p);
    // A Deltabeam has its own data lines and leaves here. This path has to call OfAbort itself, as
    // the one at the end is not reached.
    if (type == 52) {
        UitvoerStaal_DeltabeamGegevens(p, PG, pi);
        OfAbort(p);
        return;
    }
    const bool gevuld = PG[G].type == 40 || PG[G].type == 41;
    if (gevuld) UitvoerStaal_GevuldeBuisGegevens(p, PG, MG, KR, pi, m, opties);
    if (niveau == 2 && !gevuld) {
        krg_Sel_font(p, 7);  // fixed-width rows, so that the property columns line up
        Attr(p, t(6));
        // Lengths stay in mm; section moduli are divided by 1e3 (mm3 to cm3), second moments of
        // area and the torsion constant by 1e4 (mm4 to cm4) and the warping constant by 1e6 (mm6
        // to cm6). W = 628000 mm3 prints as 628 cm3.
        Regel(p, t(7), P.h, P.istr[0], P.a, P.w[0] / 1e3, P.i[0] / 1e4);
        Regel(p, t(9), P.b, P.istr[1], P.w[1] / 1e3, P.i[1] / 1e4);
        if (type == 20 || type == 50) Regel(p, t(28), P.tw, P.wpl[0] / 1e3, P.i[4] / 1e4);
        else Regel(p, t(11), P.tw, P.r, P.wpl[0] / 1e3, P.i[4] / 1e4);
        // Remembers that one of the last two row forms was used. Only those can be followed by the
        // separate row with the radii r1 and r2.
        bool rij5 = false;
        if (type == 10 || KRPRF_IsProfKenmerk_U_Vormig(type) == 1) Regel(p, t(15), P.tf, P.r1, P.wpl[1] / 1e3, P.i[5] / 1e6);
        else if (type == 20) Regel(p, t(30), P.wpl[1] / 1e3, P.i[5] / 1e6);
        else if (type == 50) Regel(p, t(68), P.wpl[1] / 1e3);
        else if (type == 12) Regel(p, t(17), P.tf, P.wpl[1] / 1e3), rij5 = true;
        else Regel(p, t(13), P.tf, P.wpl[1] / 1e3, P.i[5] / 1e6), rij5 = true;
        if (rij5 && (type == 12 || KRPRF_IsProfKenmerk(type, 9) == 20)) Regel(p, t(19), P.r1, P.r2);
        if (type == 10) {
            Attr(p, t(20));
            Regel(p, t(21), P.i[2] / 1e4, P.i[3] / 1e4);
        }
        if (geintegreerd) {
            if (type == 50 && div) {
                Attr(p, t(71));
                Regel(p, t(72), div->dto, div->dbo);
                Attr(p, t(73));
                Regel(p, t(74), div->dtu, div->dbu);
            } else {
                // The plate width is the sum of its two parts. A plate of 0.01 or thinner counts
                // as absent, with the same limit that counted the lines to keep together.
                if (P.to > 0.01f) Attr(p, t(23)), Regel(p, t(24), P.to, P.bo1 + P.bo2, P.ao);
                if (P.tu > 0.01f) Attr(p, t(25)), Regel(p, t(26), P.tu, P.bu1 + P.bu2, P.au);
            }
        }
        // A section that is not doubly symmetric has two edge distances and two elastic moduli per
        // axis. With h = 200 and e = 80 the row shows 120 and 80, with the second modulus wn
        // between them. The block stands before the return to font 2 so that its columns line up
        // with the table above.
        if (KRPRF_IsProfKenmerk(type, KRPRF_KENMERK_DUBBELSYMMETRISCH) != 1) {
            keep[1] = 2;
            krg_PrintVrij(p, keep, 2, 0.0f, nullptr, nullptr, 0);
            Attr(p, t(40));
            Regel(p, t(41), P.h - P.e[0], P.wn[0] / 1e3, P.e[0]);
            Attr(p, t(42));
            Regel(p, t(43), P.b - P.e[1], P.wn[1] / 1e3, P.e[1]);
        }
        krg_Sel_font(p, 2);
    }
    Attr(p);
    if (klasse3Noot) {
        Regel(p, t(34));
        Regel(p, t(35));
    }
    // The rules the checks apply to the governing section, stated with their clauses: f_y of the
    // plate thickness; a class-4 section in compression, buckling and bending on its effective
    // section, or without one at the stress up to which it stays class 3 (the checks that take
    // that stress say so under their table).
    if (d >= 0 && d < IG->nDrsn && !gevuld && MG && m >= 0) {
        const STR_DOORSN_STAALSTAAF& s = IG->DG[d];
        // Two values are compared: the nominal strength of the grade and the strength the section
        // was given. The line appears when the second is lower by more than 0.5, so 345 against
        // 355 is reported and a rounding difference is not.
        const float nominaal = MG[m].fyd_kwaliteit;
        if (nominaal > 0.0f && s.fMG_fyd > 0.001f && s.fMG_fyd < nominaal - 0.5f) {
            // The table the value comes from: Table 3.1 up to 80 mm, the product standard above it.
            const float dikte = KRSTL_ProfAfm_Tmtg_KDO(&P);
            float fy = 0.0f, fu = 0.0f;
            int32_t artikel = 0;
            // The call is made for the article it returns, which selects the sentence with the
            // right source table. The strengths fy and fu that come with it are not printed; the
            // line shows the value held in the section.
            KRSTL_BepalingStaal_fy_en_fu(0, KRSTL_BepalingStaalsoort(nominaal), dikte, &fy, &fu, &artikel);
            const int regel = artikel == ART_EN10025_2_TABEL_7   ? 91
                              : artikel == ART_EN10025_3_TABEL_5 ? 92
                              : artikel == ART_EN1993_1_10_2_3_2 ? 93
                                                                 : 77;
            Regel(p, t(regel), static_cast<double>(s.fMG_fyd), static_cast<double>(dikte));
        }
        // The effective section counts when its area is below 99.9 % of the gross area: for 10000
        // mm2 it must be under 9990. Without an effective table (PG4 null) the answer is no, and
        // the buckling stress line can apply instead.
        const bool eff = s.ePG_Klasse == 4 && PG4 && 0.999f * P.a > PG4[pi].a;
        const bool plooi = s.ePG_Klasse == 4 && s.fMG_sigma_plooi > 0.0f && s.fMG_sigma_plooi < s.fMG_fyd - 0.5f;
        if (eff) {
            Regel(p, t(79), static_cast<double>(PG4[pi].a));
            Regel(p, t(80), PG4[pi].w[0] / 1e3, PG4[pi].w[1] / 1e3);
        } else if (plooi && !KRSTL_IsBrandBerekeningActief(IG)) {
            // No effective section for the profile type: the member checks take the gross section
            // at the plate-buckling stress as well.
            Regel(p, t(81), static_cast<double>(s.fMG_sigma_plooi));
        }
    }
    // The warping and torsion moduli are shown only for profile types that have both the elastic
    // and the plastic set, and only at level 2 for a member under torsion.
    if (niveau == 2 && BEL && BEL->wringing && KRPRF_IsProfKenmerk(type, KRPRF_KENMERK_WRINGMODULI_EL) == 1 &&
        KRPRF_IsProfKenmerk(type, KRPRF_KENMERK_WRINGMODULI_PL) == 1) {
        keep[1] = 2;
        krg_PrintVrij(p, keep, 2, 0.0f, nullptr, nullptr, 0);
        Attr(p, t(37));
        Regel(p, t(38), P.wxwrel / 1e3, P.wxwlel / 1e3, P.wxbel / 1e3);
        Regel(p, t(39), P.wxwrpl / 1e3, P.wxwlpl / 1e3, P.wxbpl / 1e3);
        Attr(p);
    }
    if (niveau == 2 && type == 50 && !schotAanzicht) {
        // The Dividared data of the member's bulkhead profile when it has one.
        const STR_EXTRA_PROFIEL_GEG* sx = PG[UitvoerStaal_SchotProfielIndex(IG, pi)].pExtra_PG;
        UitvoerStaal_DividaredGegevens(p, sx ? sx->pKP_DividAred : nullptr);
    }
    OfAbort(p);
}

void UitvoerStaal_SchotProfiel(CKrgPagina* p, const STR_PROFIEL_GEG* PG, const STR_PROFIEL_GEG* PG4,
                               const STR_MATERIAAL_GEG* MG, int pi, int m, int d, const STR_INVOER_GEG* IG,
                               const STR_KRACHTEN* KR, const STR_BELASTINGSOORT* BEL, const STR_RESULTATEN* RES,
                               const StaalToetsOpties* opties) {
    // The last argument marks the view of a bulkhead. It changes the heading and keeps the
    // Dividared block from being printed again for the bulkhead profile itself.
    UitvoerStaal_Profielgegevens(p, PG, PG4, MG, pi, m, d, IG, KR, BEL, RES, opties, false, true);
}

namespace {

// The first and the last section of a member with their profile, material and section indices,
// and which of them shows a bulkhead profile: the first when it holds a bulkhead, the last when
// it holds one and the first none or another profile.
struct SchotEinden {
    int16_t p[2] = {0, 0}, m[2] = {0, 0}, d[2] = {0, 0};
    bool toon[2] = {false, false};
};

SchotEinden Schoteinden(const STR_INVOER_GEG* IG) {
    SchotEinden s;
    if (!IG || IG->nDrsn < 1) return s;
    // KRSTL_GetProfMatIndices takes section numbers from 1 to nDrsn, the bulkhead test below takes
    // indices from 0 to nDrsn - 1. Both pairs mean the first and the last section.
    KRSTL_GetProfMatIndices(IG, 1, &s.p[0], &s.m[0], &s.d[0], 0);
    KRSTL_GetProfMatIndices(IG, IG->nDrsn, &s.p[1], &s.m[1], &s.d[1], 0);
    const bool eerste = KRSTL_IntLig_IsSchotAanwezigInDezeDoorsnede(IG, 0) == 1;
    const bool laatste = KRSTL_IntLig_IsSchotAanwezigInDezeDoorsnede(IG, static_cast<int16_t>(IG->nDrsn - 1)) == 1;
    s.toon[0] = eerste;
    s.toon[1] = laatste && !(eerste && s.p[0] == s.p[1]);
    return s;
}

}  // namespace

int UitvoerStaal_SchotProfielIndex(const STR_INVOER_GEG* IG, int standaard) {
    const SchotEinden s = Schoteinden(IG);
    // The last section goes first, then the first one; the given default is used when neither end
    // shows a bulkhead. Schoteinden needs at least one section and otherwise shows none.
    return s.toon[1] ? s.p[1] : s.toon[0] ? s.p[0] : standaard;
}

void UitvoerStaal_SchotProfielen(CKrgPagina* p, const STR_PROFIEL_GEG* PG, const STR_PROFIEL_GEG* PG4,
                                 const STR_MATERIAAL_GEG* MG, const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR,
                                 const STR_BELASTINGSOORT* BEL, const STR_RESULTATEN* RES,
                                 const StaalToetsOpties* opties) {
    // Prints at most two profiles, the start before the end. Equal bulkheads at both ends give one
    // print, because Schoteinden then leaves the second out.
    const SchotEinden s = Schoteinden(IG);
    for (int i = 0; i < 2; ++i)
        if (s.toon[i]) UitvoerStaal_SchotProfiel(p, PG, PG4, MG, s.p[i], s.m[i], s.d[i], IG, KR, BEL, RES, opties);
}

void UitvoerStaal_ProfielAlsKlasse3(CKrgPagina* p, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                    int pi, int m, int d, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                    const STR_BELASTINGSOORT* BEL, const STR_RESULTATEN* RES,
                                    const StaalToetsOpties* opties) {
    // The section is turned into a class 3 section inside the shared input, printed, and put back.
    // Copies of the profile, the material and all sections are taken first, since the library
    // functions write into the originals and the chapters after this one read them. The index d
    // must be a valid section; the caller checks that.
    Ptr32<STR_DOORSN_STAALSTAAF> dg{};
    STR_PROFIEL_GEG* pg = nullptr;
    STR_MATERIAAL_GEG* mg = nullptr;
    dg = nullptr;
    const int n = IG->nDrsn;
    // The allocations stop at the first that fails. The pointers start as null, so the three free
    // calls can be made whatever was reached. The page is told to stop, and nothing has been
    // changed at this point.
    if (!KRSTL_Malloc_Dg(static_cast<int16_t>(n), &dg) || !KRSTL_Malloc_Pg(1, &pg) || !KRSTL_Malloc_Mg(1, &mg)) {
        KRSTL_Free_Dg(&dg);
        KRSTL_Free_Pg(&pg);
        KRSTL_Free_Mg(&mg);
        ProcesStaalPagina_Stop(p);
        return;
    }
    KRSTL_Copy_Pg(pg, &PG[pi]);
    KRSTL_Copy_Mg(mg, &MG[m]);
    std::memcpy(static_cast<STR_DOORSN_STAALSTAAF*>(dg), static_cast<STR_DOORSN_STAALSTAAF*>(IG->DG),
                sizeof(STR_DOORSN_STAALSTAAF) * static_cast<size_t>(n));
    VERDIEPINGBOUW_IFB_Als_Klasse3(PG, PG4, MG, IG, static_cast<int16_t>(pi), static_cast<int16_t>(m),
                                   static_cast<int16_t>(d));
    // The class is cleared and then determined again for this one section. The library takes
    // section numbers from 1, hence d + 1 for both the first and the last of the range.
    IG->DG[d].ePG_Klasse = 0;
    int16_t kras = 0;
    KRSTL_Bep_DoorsnedeKlasse(PG, PG4, MG, static_cast<int16_t>(pi), static_cast<int16_t>(m), IG, KR,
                              static_cast<int16_t>(d + 1), static_cast<int16_t>(d + 1), 3, &IG->DG[d].ePG_Klasse, &kras);
    IG->DG[d].eKlasseMethode = 3;
    UitvoerStaal_Profielgegevens(p, PG, PG4, MG, pi, m, d, IG, KR, BEL, RES, opties, true, false);
    // The restore must come after the printing and before the copies are freed. Any return added
    // between the change and this point would leave the rest of the report with the altered
    // section.
    KRSTL_Copy_Pg(&PG[pi], pg);
    KRSTL_Copy_Mg(&MG[m], mg);
    std::memcpy(static_cast<STR_DOORSN_STAALSTAAF*>(IG->DG), static_cast<STR_DOORSN_STAALSTAAF*>(dg),
                sizeof(STR_DOORSN_STAALSTAAF) * static_cast<size_t>(n));
    KRSTL_Free_Dg(&dg);
    KRSTL_Free_Pg(&pg);
    KRSTL_Free_Mg(&mg);
}

// ---- integrated beams -------------------------------------------------------------------------

void UitvoerStaal_IntLigGegevens(CKrgPagina* p, const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG,
                                 const STR_KRACHTEN* KR, const STR_RESULTATEN* RES) {
    const int16_t G = GoverningProfiel(IG);
    const KRPRF_TYPE type = PG[G].type;
    if (KRPRF_IsDeltabeamProfiel(type) || Afgebroken(p)) return;
    Teksten t(20113u), punt(40007u);
    Vrij(p, 9, 0, 1);
    SectieKop(p, t(1));
    Attr(p);
    krg_PrintAt(p, 0.0f, t(2).c_str(), -1);
    krg_PrintUnderLine(p);
    // The left share is held as a percentage and the right one is the remainder, so 60 prints as
    // 60 and 40.
    const double links = KR->VerhoudingLinksRechts;
    Attr(p, t(3));
    Regel(p, t(4), links, 100.0 - links);
    Attr(p, t(7));
    Regel(p, t(8), static_cast<double>(RES->RekenOplegBreedte));
    Attr(p, t(5));
    Regel(p, t(6), static_cast<double>(RES->q_max_Onderplaat[0]), static_cast<double>(RES->q_max_Onderplaat[1]));
    Attr(p, t(15));
    Regel(p, t(16), static_cast<double>(RES->sigma_y_onderplaat[0]), static_cast<double>(RES->sigma_y_onderplaat[1]));
    Attr(p, t(17));
    Regel(p, t(18), static_cast<double>(RES->ArmLastOnderplaat[0]), static_cast<double>(RES->ArmLastOnderplaat[1]));
    // Tells whether a support moment works at either end of the member. The loop runs over the
    // sections because the axis follows from the profile of each section; it ends at the first
    // hit.
    bool steun = false;
    for (int s = 1; s <= IG->nDrsn && !steun; ++s) {
        int16_t pi = 0, mi = 0, d = 0;
        KRSTL_GetProfMatIndices(IG, static_cast<int16_t>(s), &pi, &mi, &d, 1);
        const int e = PG[pi].rich != 0 && PG[pi].rich != 2 ? 1 : 0;
        // The section forces carry no support moments here: the member's support moments at its
        // start and end (KR mst) about the section's axis are tested instead.
        if (std::fabs(KR->mst[0][e]) > 50.0f || std::fabs(KR->mst[1][e]) > 50.0f) steun = true;
    }
    // Shared by the bottom plate and the bottom flange, which differ only in the spread values
    // passed in. Place 1 prints the place and the two spread values, place 2 the place alone; any
    // other place prints no line.
    auto puntlast = [&](const float* spreiding) {
        Attr(p, t(21));
        if (KR->PltsPuntlast == 1) {
            Regel(p, t(22), punt(0));
            Attr(p, t(19));
            Regel(p, t(20), static_cast<double>(spreiding[0]), static_cast<double>(spreiding[1]));
        } else if (KR->PltsPuntlast == 2) {
            Regel(p, t(22), punt(1));
        }
    };
    if (steun) puntlast(RES->SpreidingPuntlastOnderplaat);
    if (type == 19) {
        Vrij(p, 4, 0, 1);
        Attr(p, t(30));
        Regel(p, t(31), static_cast<double>(RES->q_max_Onderflens[0]), static_cast<double>(RES->q_max_Onderflens[1]));
        Attr(p, t(32));
        Regel(p, t(33), static_cast<double>(RES->sigma_y_onderflens[0]), static_cast<double>(RES->sigma_y_onderflens[1]));
        Attr(p, t(34));
        Regel(p, t(35), static_cast<double>(RES->ArmLastOnderflens[0]), static_cast<double>(RES->ArmLastOnderflens[1]));
        if (steun) puntlast(RES->SpreidingPuntlastOnderflens);
    }
    // The moment resistances are printed for combination type 1 only. The plastic and the elastic
    // block are independent of each other, and each appears when its value is above 1e-4.
    if (IG->belcombtype == 1) {
        if (RES->A_red_pl_mtg > 1e-4f) {
            Vrij(p, 4, 0, 1);
            Attr(p, t(23));
            Regel(p, t(24));
            const STR_DRSN_GEG_OPPERV& o = RES->A_bruto_en_red;
            // A type 50 profile whose moment area was worked out gets the reduced area together
            // with its division over moment and shear. When that sum is 0, only the reduced area
            // is printed.
            const double mom = o.AGeb_MomA_Li + o.AGeb_MomA_Re + o.AGeb_MomA_Mi;
            if (type == 50 && mom > 0.0) {
                Attr(p, t(27));
                Regel(p, t(28), static_cast<double>(RES->A_red_pl_mtg), static_cast<double>(o.A_bruto),
                      mom + o.AGeb_DwkA_Li + o.AGeb_DwkA_Re,
                      static_cast<double>(o.AGeb_WlvOnd_Mi + o.AGeb_WlvBov_Li + o.AGeb_WlvBov_Re));
            } else if (type == 18 || type == 19 || type == 20 || type == 50) {
                Attr(p, t(9));
                Regel(p, t(10), static_cast<double>(RES->A_red_pl_mtg));
            }
            Attr(p, t(11));
            Regel(p, t(12), RES->Mud_pl_mtg[0] / 1e6);
            Attr(p, t(13));
            Regel(p, t(14), RES->Mud_red_pl_mtg[0] / 1e6);
        }
        if (RES->Mud_el_mtg[0] > 1e-4f) {
            Vrij(p, 2, 0, 1);
            Attr(p, t(25));
            Regel(p, t(26));
            Attr(p, t(11));
            Regel(p, t(12), RES->Mud_el_mtg[0] / 1e6);
        }
    }
    Attr(p);
    OfAbort(p);
}

// ---- flexural buckling ------------------------------------------------------------------------

double UitvoerStaal_Vergroting(double n) { return n > 1.001 ? n / (n - 1.0) : 999.0; }

void UitvoerStaal_KnikKipRegels(CKrgPagina* p, const STR_RESULTATEN* RES) {
    // The caller selects the fixed-width font beforehand, because this function neither sets nor
    // restores it. UitvoerStaal_Knik calls it inside its own table, and the flexural-torsional
    // chapter calls it when that chapter is written instead.
    Teksten t(20154u);
    const std::string cy = Kort(Fmt(t(13), "y ", RES->Cm[0]), 47), cz = Kort(Fmt(t(13), "z ", RES->Cm[1]), 47);
    Regel(p, t(14), cy, cz);
    Regel(p, t(16), Kort(Fmt(t(13), "LT", RES->Cm[2]), 47), "");
    std::string k[4];
    static const char* naam[4] = {"yy", "yz", "zy", "zz"};
    // The four interaction factors are held in the order yy, yz, zy, zz, and the names follow that
    // order. They are printed as two rows of two.
    for (int i = 0; i < 4; ++i) k[i] = Kort(Fmt(t(17), naam[i], RES->k_int[i]), 24);
    Regel(p, t(18), k[0], k[1]);
    Regel(p, t(23), k[2], k[3]);
    // Annex B gives k_zy = 0 only by the note to Table B.1 (no torsional deformations, CmLT 0).
    if (RES->k_int[2] == 0.0f && RES->Cm[2] == 0.0f) Regel(p, t(24));
}

void UitvoerStaal_VergrotingsRegels(CKrgPagina* p, const STR_KRACHTEN* KR, const STR_RESULTATEN* RES, int eerste,
                                    int laatste, unsigned groep, int o) {
    // An axis counts when its load aanp_bel lies more than 1e-4 below the normal force ncsd, for
    // example -50000 against -40000. If no axis counts, the function returns without reserving
    // room. The axes eerste to laatste must lie within 0 and 1, the size of the arrays.
    bool telt[2] = {false, false}, iets = false;
    for (int a = eerste; a <= laatste; ++a) {
        telt[a] = KR->aanp_bel[a] - RES->ncsd < -1e-4f;
        iets = iets || telt[a];
    }
    if (!iets) return;
    Teksten t(groep);
    Vrij(p, 2, 0, 1);
    std::string c[3][2];
    bool rij[3] = {false, false, false};
    for (int a = eerste; a <= laatste; ++a) {
        // An axis with length choice 3 has no values of its own here and keeps blank cells. If
        // that holds for both axes, no row is printed.
        if (!telt[a] || KR->lk_keuze[a] == 3) continue;
        c[0][a] = Kort(Fmt(t(o + 34), KR->aanp_bel[a] / 1000.0), 47);
        // e* is held in mm (M_Rd / N_Rd in Nmm / N): printed as it is, not divided by 1000.
        c[1][a] = Kort(Fmt(t(o + 37), static_cast<double>(RES->e_ster[a])), 47);
        c[2][a] = Kort(Fmt(t(o + 28), UitvoerStaal_Vergroting(RES->n[a])), 47);
        rij[0] = rij[1] = rij[2] = true;
    }
    for (int a = 0; a < 2; ++a)
        for (auto& r : c)
            if (r[a].empty()) r[a] = " ";
    // The labels and the cells above take their texts at an offset o, so the same rows can be
    // printed from another text collection. UitvoerStaal_Knik passes collection 20154 and offset
    // 0. The order of the three labels has to match the rows of c.
    static const int label[3] = {35, 38, 29};
    for (int r = 0; r < 3; ++r)
        if (rij[r]) Regel(p, t(o + label[r]), c[r][0], c[r][1]);
    Attr(p);
}

namespace {

// The per-axis values of a buckling table.
struct KnikAssen {
    // Holds pointers to values that belong to the caller, two per quantity, one for each axis. The
    // arrays must outlive the call; in UitvoerStaal_Knik two of them are local copies.
    const float *lambda, *euler, *lambdaRel, *phi, *alpha, *omega, *NbRd;
    const int32_t* kromme;
};

// The rows of a buckling table from the length row to the resistance row: a row is its label
// with one cell per listed axis (" " for an axis that is not listed).
template <class Lengte, class Kracht>
void KnikRijen(CKrgPagina* p, Teksten& t, bool vol, int laatste, size_t breedte, const KnikAssen& k, Lengte lengte,
               Kracht kracht) {
    // Each quantity is passed as a function that builds the cell of one axis. With laatste = 0 the
    // second column stays blank, with 1 both are filled.
    auto rij = [&](int label, auto cel) {
        std::string c[2] = {" ", " "};
        for (int a = 0; a <= laatste; ++a) c[a] = Kort(cel(a), breedte);
        Regel(p, t(label), c[0], c[1]);
    };
    rij(20, lengte);
    if (vol) {
        rij(32, kracht);
        rij(41, [&](int a) { return Fmt(t(40), static_cast<double>(k.lambda[a])); });
    }
    // The Euler force is divided to kN first, and the size of that result selects the text. A
    // force of 1e10 kN or more takes text 42, smaller ones text 43.
    rij(44, [&](int a) {
        const double v = k.euler[a] / 1000.0;
        return Fmt(t(v < 1e10 ? 43 : 42), v);
    });
    if (vol) {
        rij(47, [&](int a) { return Fmt(t(46), static_cast<double>(k.lambdaRel[a])); });
        rij(50, [&](int a) { return Fmt(t(49), static_cast<double>(k.phi[a])); });
        rij(53, [&](int a) { return Fmt(t(52), static_cast<double>(k.alpha[a])); });
    }
    rij(56, [&](int a) { return Fmt(t(55), KRSTL_GetKromme(k.kromme[a]), static_cast<double>(k.omega[a])); });
    if (vol) {
        Vrij(p, 5, 0, 1);
        rij(62, [&](int a) { return Fmt(t(61), k.NbRd[a] / 1000.0); });
    }
}

}  // namespace

void UitvoerStaal_Knik(CKrgPagina* p, const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR,
                       const STR_BELASTINGSOORT* BEL, const STR_RESULTATEN* RES, const StaalToetsOpties* opties,
                       bool knikKip) {
    if (Afgebroken(p)) return;
    const STR_PROFIEL_GEG& P = PG[GoverningProfiel(IG)];
    // A type 50 profile is listed for the first axis only. Its other values come in the separate
    // section of UitvoerStaal_KnikDividared.
    const int laatste = P.type == 50 ? 0 : 1;
    const bool vol = OptW(opties, UitvoerKnik) == 2;
    Teksten t(20154u);
    Teksten klass(40002u);
    Vrij(p, vol ? 14 : 9, 0, 1);
    SectieKop(p, t(1));
    Attr(p, t(0));
    const std::string titel =
        Fmt(t(P.type == 10 ? 39 : 3), klass(IG->klassifikatie[0]), klass(IG->klassifikatie[1]));
    krg_PrintAt(p, 0.0f, titel.c_str(), -1);
    Attr(p);
    krg_PrintUnderLine(p);
    // The rows of the buckling table use the fixed-width font so that their columns line up.
    krg_Sel_font(p, 7);
    // The checks take the relative slenderness at least 0.2, where chi = 1 (6.3.1.2(4)); the table
    // prints the member's own sqrt(N_Rk / N_cr) there, with N_Rk = N_b,Rd gamma_M1 at chi = 1, and phi of it.
    float lambdaRel[2] = {RES->knik_lambda_rel[0], RES->knik_lambda_rel[1]}, phi[2] = {RES->phi[0], RES->phi[1]};
    // The four factors start at their usual values and the library call may replace them. Only g1
    // is used below.
    float g0 = 1.0f, g14 = 1.0f, g1 = 1.0f, g2 = 1.25f;
    KRSTL_Bep_Gamma_M_factoren(&g0, &g14, &g1, &g2);
    // Local copies are corrected, not the results record. With N_b,Rd = 1e6 N, a factor of 1.0 and
    // a critical force of 4e7 N the printed slenderness is sqrt(0.025) = 0.158 instead of the
    // lower bound. The tests on both forces prevent a division by zero for an axis without
    // results.
    for (int a = 0; a < 2; ++a)
        if (lambdaRel[a] <= EN3_P11_6_3_1_2_h1_lambda_0() + 1e-6f && RES->omega_buc[a] >= 0.9999f && RES->f_euler[a] > 0.0f && RES->NbRd[a] > 0.0f) {
            lambdaRel[a] = std::sqrt(RES->NbRd[a] * g1 / RES->f_euler[a]);
            phi[a] = EN3_P11_6_3_1_2_h1_hulpfactor_phi(RES->alpha[a], lambdaRel[a]);
        }
    const KnikAssen k{RES->knik_lambda, RES->f_euler, lambdaRel, phi, RES->alpha, RES->omega_buc,
                      RES->NbRd, RES->kromme_buc};
    // A user-interface test run leaves out the table rows.
    if (!KRLIB_GetQuarnTestGUI()) {
        KnikRijen(
            p, t, vol, laatste, 47, k,
            [&](int a) { return KR->lk_keuze[a] != 3 ? Fmt(t(19), KR->lknik[a] / 1000.0) : t(65); },
            [&](int) { return Fmt(t(31), -RES->ncsd / 1000.0); });
        // The interaction factors stand here at the full level for a member in bending, unless the
        // flexural-torsional chapter follows, which prints the same lines itself. Passing knikKip
        // on keeps them from appearing twice.
        if (vol && !knikKip && (BEL->buiging[0] || BEL->buiging[1]) &&
            ((BEL->buiging[0] && BEL->buiging[1] && !BEL->trek) || BEL->knik))
            UitvoerStaal_KnikKipRegels(p, RES);
    }
    UitvoerStaal_VergrotingsRegels(p, KR, RES, 0, laatste, 20154u, 0);
    // Lateral-torsional buckling of the line with the leaning moment, as (6.61) and (6.62) take it.
    if (RES->pendelKip.berekend == 1)
        Regel(p, t(25), RES->pendelKip.Mcr / 1e6, static_cast<double>(RES->pendelKip.lambda_LT),
              static_cast<double>(RES->pendelKip.chi_LT));
    krg_Sel_font(p, 2);
    Attr(p);
    OfAbort(p);
}

void UitvoerStaal_KnikDividared(CKrgPagina* p, const STR_INVOER_GEG* /*IG*/, const STR_RESULTATEN* RES,
                                const StaalToetsOpties* opties) {
    if (Afgebroken(p)) return;
    const STR_RES_KP_DIVIDARED* D = RES->pKP_DividAredRes;
    // Without Dividared results, or with a buckling length of practically 0, there is nothing to
    // list and no heading is printed.
    if (!D || D->l_knik[0] < 1e-4f) return;
    const bool vol = OptW(opties, UitvoerKnik) == 2;
    Teksten t(20154u);
    Vrij(p, vol ? 14 : 9, 0, 1);
    SectieKop(p, t(1));
    Attr(p, t(0));
    krg_PrintAt(p, 0.0f, t(83).c_str(), -1);
    Attr(p);
    krg_PrintUnderLine(p);
    krg_Sel_font(p, 7);
    const KnikAssen k{D->knik_lambda, D->f_euler, D->knik_lambda_rel, D->phi, D->alpha, D->omega_buc, D->NbRd,
                      D->kromme_buc};
    // Uses the same rows as UitvoerStaal_Knik, with both axes and narrower cells. The force row
    // also names the place along the member in m, because each axis has its own governing section
    // and force.
    KnikRijen(
        p, t, vol, 1, 24, k, [&](int a) { return Fmt(t(19), D->l_knik[a] / 1000.0); },
        [&](int a) { return Fmt(t(33), D->xPos[a] / 1000.0, -D->Ncsd[a] / 1000.0); });
    krg_Sel_font(p, 2);
    Attr(p);
    OfAbort(p);
}

// ---- torsional buckling -----------------------------------------------------------------------

void UitvoerStaal_Platen(CKrgPagina* p, const STR_KRACHTEN* KR, const STR_BELASTINGSOORT* BEL,
                         const STR_RESULTATEN* RES) {
    if (Afgebroken(p)) return;
    // Nothing is printed for a member without compression, or when both critical forces are below
    // 0.01. After that each of the two lines has its own test, so one may appear without the
    // other.
    if ((KR->f_e_theta < 0.01f && KR->f_e_tk < 0.01f) || !BEL->druk) return;
    Teksten t(20116u);
    Vrij(p, 4, 0, 1);
    SectieKop(p, t(1));
    krg_PrintUnderLine(p);
    // A user-interface test run prints the factors as 0; the writer leaves the results record as it is.
    const bool gui = KRLIB_GetQuarnTestGUI() != 0;
    if (KR->f_e_theta > 0.01f) {
        Attr(p, t(2));
        Regel(p, t(3), KR->f_e_theta / 1000.0, gui ? 0.0 : static_cast<double>(RES->omega_theta));
    }
    if (KR->f_e_tk > 0.01f) {
        Attr(p, t(4));
        Regel(p, t(5), KR->f_e_tk / 1000.0, gui ? 0.0 : static_cast<double>(RES->omega_tk));
    }
    Attr(p);
    OfAbort(p);
}

// ---- lateral-torsional buckling ---------------------------------------------------------------

namespace {

bool HeeftDelen(const STR_KRACHT_KIP_EN_KNIKKIP& K, const STR_TUSRES_KIP_EN_KNIKKIP& T) {
    // The member is divided into parts when a side has restraint mode 4 or higher, a side has more
    // than one part, and a governing side is known. The last condition also protects the use of
    // that side as an index in UitvoerStaal_KipMaatgevendDeel, which must therefore keep asking
    // here first.
    const bool soort4 = K.kipsteun_mode[0] >= 4 || K.kipsteun_mode[1] >= 4;
    const bool meer = K.aantal_delen[0] > 1 || K.aantal_delen[1] > 1;
    const bool deel = T.mtg_zijde == 0 || T.mtg_zijde == 1;
    return soort4 && meer && deel;
}

void UitvoerStaal_KipMaatgevendDeel(const STR_KRACHT_KIP_EN_KNIKKIP& K, const STR_TUSRES_KIP_EN_KNIKKIP& T, CKrgPagina* p,
                                    Teksten& t, double start, double eind, int c) {
    if (!HeeftDelen(K, T)) return;
    // In mode 5 the limits come from the result itself, in mm, and replace the ones the caller
    // added up from the restraint distances in m.
    if (K.kipsteun_mode[T.mtg_zijde] == 5) {
        start = T.LstMtg_vanaf / 1000.0;
        eind = T.LstMtg_tot / 1000.0;
    }
    Regel(p, t(c == 1 ? 83 : 85), start, eind);
}

// The table line: text 53 for tables 44478 and 44481, else 54, with the table name.
std::string UitvoerStaal_KipTabelTekst(const STR_TUSRES_KIP_EN_KNIKKIP& T, Teksten& t, const std::string& tabel) {
    return Fmt(t(T.Tabel == 44478 || T.Tabel == 44481 ? 53 : 54), tabel);
}

}  // namespace

int UitvoerStaal_AantalKipsteunen(const char* tekst) {
    // At most 50 distances are read. An empty text or one that is not a plain list of numbers
    // gives 0, so other notations need tests of their own, as UitvoerStaal_Kip does when it
    // decides whether to show the input.
    float w[50];
    int n = 0, fout = 0;
    if (!tekst || !tekst[0]) return 0;
    if (NumList_ParseFloats(tekst, w, 50, &n, &fout) == 0 || fout != 0) return 0;
    return n;
}

namespace {
// Support types 2 and 3 count as clamped at the bottom flange. They differ further on in the
// reaction that is taken and in the end distance.
bool Ingeklemd(int type) { return type == 2 || type == 3; }
}  // namespace

void UitvoerStaal_OnderflensInklemming(CKrgPagina* p, const STR_KRACHTEN* KR, const STR_RESULTATEN* RES, bool metKop) {
    // At least one end must be clamped. Of the national choices only 2 prints the table: 4 passes
    // without a word, 3 is silent during unit tests, and the others give a warning before the
    // return.
    if (!Ingeklemd(KR->opleg_type[0]) && !Ingeklemd(KR->opleg_type[1])) return;
    const int16_t norm = KRLIB_GetNormStaal();
    if (norm == 4) return;
    if (norm != 2) {
        if (norm != 3 || !KRLIB_GetNormStaal_isUnitTesting())
            TT_WarningMessage("FALSE", "Steel.UI/src/UitvoerStaalGedetailleerd", __LINE__, "Unknown Eurocode NA");
        return;
    }
    UitvoerStaal_OnderflensInklemmingTabel(p, KR, RES, metKop);
}

void UitvoerStaal_OnderflensInklemmingTabel(CKrgPagina* p, const STR_KRACHTEN* KR, const STR_RESULTATEN* RES,
                                            bool metKop) {
    Teksten t(20156u);
    Teksten soorten(40004u);
    if (metKop) {
        SectieKop(p, t(1));
        krg_PrintUnderLine(p);
    }
    Regel(p, t(56));
    // The text of a support type can consist of two parts with a bar between them, "a|b", printed
    // on two rows. Without a bar the whole text is the first part and the second one is empty.
    auto deel = [&](int type, bool voor) {
        const std::string s = soorten(type);
        const size_t b = s.find('|');
        return voor ? s.substr(0, b) : (b == std::string::npos ? std::string() : s.substr(b + 1));
    };
    std::string naam[2], waarde[2], tweede[2], breedte[2], nw[2], eind[2], chi[2];
    for (int e = 0; e < 2; ++e) {
        const int ty = KR->opleg_type[e];
        if (Ingeklemd(ty)) {
            naam[e] = Kort(Fmt(t(64), deel(ty, true)), 24);
            // Type 2 takes the reaction of its own member, type 3 adds that of the neighbouring
            // member. Reactions of 30000 N and 20000 N give 50 kN. Each is made positive before
            // adding, so opposite signs do not cancel.
            const double r = ty == 2 ? std::fabs(KR->opleg_reaktie[e])
                                     : std::fabs(KR->opleg_reaktie[e]) + std::fabs(KR->opleg_reaktie_naast[e]);
            waarde[e] = Kort(Fmt(t(63), r / 1000.0), 24);
            tweede[e] = Kort(Fmt(t(64), deel(ty, false)), 24);
            breedte[e] = Kort(Fmt(t(62), static_cast<int>(KR->opleg_breedte[e])), 24);
            // A user-interface test run prints Nw,Rd and chi_x as 0; the results record keeps them.
            const bool gui = KRLIB_GetQuarnTestGUI() != 0;
            nw[e] = Kort(Fmt(t(63), gui ? 0.0 : RES->Nw_Rd[e] / 1000.0), 24);
            // Only a type 2 support has an end distance; for type 3 the cell stays empty. An end
            // that is not clamped gets the name of type 1 and blank cells.
            eind[e] = ty == 2 ? Kort(Fmt(t(62), static_cast<int>(KR->opleg_eindmaat[e])), 24) : std::string();
            chi[e] = Kort(Fmt(t(63), gui ? 0.0 : static_cast<double>(RES->Chi_x[e])), 24);
        } else {
            naam[e] = Kort(Fmt(t(64), deel(1, true)), 24);
        }
    }
    Regel(p, t(57), naam[0], waarde[0], naam[1], waarde[1]);
    Regel(p, t(87), tweede[0], tweede[1]);
    Attr(p, t(58));
    Regel(p, t(59), breedte[0], nw[0], breedte[1], nw[1]);
    Attr(p, t(60));
    Regel(p, t(61), eind[0], chi[0], eind[1], chi[1]);
    Attr(p);
}

int UitvoerStaal_Kip(CKrgPagina* p, const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR, const STR_RESULTATEN* RES,
                     int16_t nuc, const STR_UNITY_CHECK* UC, const StaalToetsOpties* opties, int c) {
    if (Afgebroken(p)) return 1;
    // The argument c selects the chapter: 1 is lateral-torsional buckling and reads result 0, 0 is
    // the part within flexural-torsional buckling and reads result 1. The two numbers run opposite
    // to each other. The function answers 1 when aborted, 4 when buckling plays no role, and 0
    // otherwise.
    const int e = c == 1 ? 0 : 1;
    const STR_KRACHT_KIP_EN_KNIKKIP& K = KR->kip_knikkip[e];
    const STR_TUSRES_KIP_EN_KNIKKIP& T = RES->kip_knikkip[e];
    int32_t g = 0, h = 0;
    if (!KRSTL_GetMaatgevendeKipZijdeEnDeel(RES, e, &K, &T, &g, &h)) return 0;
    // The governing side g and part h are used as indices into fixed arrays below, so they are
    // tested here, before the first use.
    if (g < 0 || g > 1 || h < 0 || h >= KIP_MAX_DELEN) return 0;
    double chi = K.chi_LT, chiO = K.chi_LT_ongered, Mcr = T.Mcr, Msd = T.Msd_kip_mtg, lam = T.lambda_LT_rel,
           MbRd = T.MbRd;
    const double fred = T.f_red;
    const bool laatste = IG->bKipNauwkeurig == 1;
    // For the flexural-torsional result the values come from the governing part, from the accurate
    // or the conservative calculation as the input asks. For the other result the totals taken
    // above stay.
    if (e == 1) {
        const STR_TUSRES_KIP_DEEL& d = laatste ? T.deel_nauwkeurig[g][h] : T.deel_conservatief[g][h];
        Msd = d.Msd, Mcr = d.Mcr, lam = d.lambda_LT_rel, chiO = d.chi_LT_ongered, chi = d.chi_LT, MbRd = d.MbRd;
    }
    // There is something to show when a buckling curve was chosen or when the error code is 2, the
    // case that is handled as a T-section at the edge further down.
    if (!(T.kromme_kip != -1 || T.ierrkip == 2)) return 0;
    const char* zijde = g == 0 ? KR->szKipsteunenBoven : KR->szKipsteunenOnder;
    const char* ander = g == 0 ? KR->szKipsteunenOnder : KR->szKipsteunenBoven;
    float afst[50] = {};
    int16_t n = 0;
    int32_t keuze = 0, modus = 0, fout = 0;
    double start = 0.0, eind = 0.0;
    // Gives the distances between the restraints in m. The part starts at the sum of the distances
    // before it: with 2.0, 1.5 and 3.0 m and h = 2 it runs from 3.5 to 6.5 m.
    if (KRSTL_GetKipSteunAfst(zijde, ander, KR->lschema[0] / 1000.0f, K.gaffelLengte / 1000.0f, 1, 1, afst, 50, &n,
                              &keuze, &modus, &fout)) {
        if (n <= h) {
            // The list has no distance for the governing part. Start and end get the same
            // impossible value, so their difference is 0 and the comparison of lengths further
            // down is skipped.
            start = eind = 9999999.0;
        } else {
            for (int i = 0; i < h; ++i) start += afst[i];
            eind = start + afst[h];
        }
    }
    // With a single part the load of the whole member applies, with several the load stored for
    // the governing part.
    const double q = K.aantal_delen[g] <= 1 ? K.qlast : K.kip_q[g][h];
    const double F = K.aantal_delen[g] <= 1 ? K.plast : K.kip_F[g][h];
    // No unrestrained length, no reduction and an ordinary support of type 1 at both ends: the
    // chapter would say nothing, so it ends before the heading is printed.
    if (K.longest < 0.01f && chi > 0.999 && KR->opleg_type[0] == 1 && KR->opleg_type[1] == 1) return 4;
    const bool detail = OptW(opties, UitvoerKip) == 2;
    // The room depends on what follows: 9 lines within flexural-torsional buckling, 12 for the
    // detailed chapter, one more for either when the accurate calculation adds lines, and 8 for
    // the short form.
    Vrij(p, c == 0 ? 9 + (laatste ? 1 : 0) : (detail ? 12 + (laatste ? 1 : 0) : 8));
    const bool gegeven = IsSoortBelastingOpgegeven(K.soortBelasting) != 0;
    Teksten t(20156u);
    // In fire the library's values of this chapter are those in fire: the heading and a line say so.
    const bool brand = KRSTL_IsBrandBerekeningActief(IG) != 0;
    if (c == 1) {
        SectieKop(p, Fmt(t(1), brand ? " " + t(95) : std::string()));
        krg_PrintUnderLine(p);
        if (brand) Regel(p, t(96));
        const int soortTekst = K.soortBelasting == 4 ? 92 : K.soortBelasting == 5 ? 93 : K.soortBelasting == 6 ? 94 : 0;
        Regel(p, t(2), K.gaffelLengte / 1000.0, soortTekst ? t(soortTekst) : std::string());
        if (!gegeven) {
            // The restraints as the user typed them are repeated only when they hold more than a
            // single distance: a list of at least two, or one of the two special notations.
            auto toon = [](const char* s) {
                return UitvoerStaal_AantalKipsteunen(s) > 1 || KRSTL_IsLstNotatie(s) || KRSTL_IsVolledigKipGesteund(s);
            };
            if (toon(KR->szKipsteunenBovenInvoer)) Regel(p, t(66), +KR->szKipsteunenBovenInvoer);
            if (toon(KR->szKipsteunenOnderInvoer)) Regel(p, t(67), +KR->szKipsteunenOnderInvoer);
        }
    }
    if (c == 0) {
        if (brand) Regel(p, t(96));
        UitvoerStaal_KipMaatgevendDeel(K, T, p, t, start, eind, c);
        Regel(p, t(86), "");
    } else {
        Regel(p, t(79));
        if (!gegeven) Regel(p, t(65), +KR->szKipsteunenBoven);
    }
    // A user-interface test run leaves out the values it cannot compare.
    if (!KRLIB_GetQuarnTestGUI()) {
        if (c == 1 && !gegeven) {
            const std::string voorwaarde = T.VoorwaardeKip > 0 ? Tekstbron(T.VoorwaardeKip) : std::string("-");
            Regel(p, t(80), voorwaarde, q);
        }
        if (gegeven) {
            if (detail) Regel(p, t(31), static_cast<double>(K.aangrijp), T.lkip / 1000.0);
            else Regel(p, t(32), static_cast<double>(K.aangrijp));
        } else {
            Regel(p, t(5), static_cast<double>(K.aangrijp), F / 1000.0);
        }
        if (T.kromme_kip >= 0) {
            if (K.kipkeuze <= 1) {
                if (detail) {
                    if (!gegeven) {
                        // A ratio that rounds to zero prints without its sign.
                        const double beta = std::fabs(T.Beta) < 0.0005f ? 0.0 : static_cast<double>(T.Beta);
                        Regel(p, t(48), T.lkip / 1000.0, beta);
                        // The rule that lengthened the part is stated where it is applied.
                        const double deel = eind - start;
                        // A line is added when the buckling length exceeds the distance between
                        // the restraints by more than 0.1 %. A part of 2.0 m with a buckling
                        // length of 2.4 m prints both with the ratio 1.2. The bounds on the part
                        // leave out missing or unlimited distances.
                        if (deel > 0.001 && deel < 9999.0 && T.lkip / 1000.0 > 1.001 * deel)
                            Regel(p, Clausule(TXT_LKIP_TUSSENSTEUN), deel, T.lkip / 1000.0 / deel);
                    }
                    // For the flexural-torsional result the conservative critical moment is shown
                    // at this place even when the accurate one was used. The accurate value
                    // follows below with its ratio to this one.
                    const double mcr1 = e == 1 ? T.deel_conservatief[g][h].Mcr : Mcr;
                    Regel(p, t(38), mcr1 / 1e6, static_cast<double>(T.k_red));
                    const std::string tabelRegel = UitvoerStaal_KipTabelTekst(T, t, Kort(Tekstbron(T.Tabel), 10));
                    if (T.Tabel == 44478) Regel(p, t(49), tabelRegel);
                    else if (T.Tabel == 44479 || T.Tabel == 44480) Regel(p, t(50), tabelRegel, static_cast<double>(T.Bster));
                    else if (T.Tabel == 44481)
                        Regel(p, t(51), tabelRegel, static_cast<double>(T.Aster), static_cast<double>(T.Bster));
                }
                Attr(p, t(45));
                Regel(p, t(46));
                Attr(p);
                if (detail) {
                    Regel(p, t(47), static_cast<double>(T.C), static_cast<double>(T.S));
                    if (laatste && c == 0) {
                        krg_NumberOfRegularLinesToKeepTogether(p, 1);
                        Attr(p, t(88));
                        const double m1 = T.deel_conservatief[g][h].Mcr, m2 = T.deel_nauwkeurig[g][h].Mcr;
                        // The ratio shows what the accurate calculation gains over the
                        // conservative one. A conservative moment of practically 0 prints a ratio
                        // of 0 instead of dividing by it.
                        Regel(p, t(89), m2 / 1e6, m1 > 1e-15 ? m2 / m1 : 0.0);
                        Attr(p);
                    }
                }
            }
            Vrij(p, 7);
            const std::string kromme = KRSTL_GetKromme(T.kromme_kip);
            // A factor near 0 means that none was calculated and a factor near 1 that it changes
            // nothing. In both cases one line with the final reduction is enough; otherwise the
            // value before the correction comes first and the corrected one after it.
            if (fred < 1e-4 || fred > 0.9999) {
                krg_NumberOfRegularLinesToKeepTogether(p, 2);
                // In fire the reduction is chi_LT,fi of the fire part (4.2.3.3), whatever the cold
                // formula of the set says (its "may be neglected" was not applied in fire).
                const std::string frm =
                    brand ? Clausule(TXT_CHI_LT_BRAND) : Tekstbron(K.frm_Chi_LT < 1 ? 44457 : K.frm_Chi_LT);
                Regel(p, t(17), kromme, lam, frm, chi);
                // f_red = 1 corrects nothing: its heading would stand without a line under it, so it is left out.
            } else {
                krg_NumberOfRegularLinesToKeepTogether(p, 3);
                const std::string f1 =
                    brand ? Clausule(TXT_CHI_LT_BRAND) : Tekstbron(K.frm_Chi_LT < 1 ? 44457 : K.frm_Chi_LT);
                const std::string f2 = K.frm_Chi_LT_mod < 1 ? std::string() : Tekstbron(K.frm_Chi_LT_mod);
                Regel(p, t(17), kromme, lam, f1, chiO);
                Attr(p, t(26));
                Regel(p, t(27));
                Attr(p, t(28));
                Regel(p, t(29), f2, chi, fred);
                Attr(p);
            }
            if (c == 1) {
                Regel(p, t(37), Msd / 1e6, MbRd / 1e6);
                UitvoerStaal_KipMaatgevendDeel(K, T, p, t, start, eind, c);
            }
        } else if (T.ierrkip == 2 && (g == 0 || g == 1)) {
            // The compressed edge is treated as a T-section with its own normal force. The limits
            // of the part are added when the member is divided into parts.
            if (!HeeftDelen(K, T)) Regel(p, t(43), T.T_rand.Nsd_T_stuk_mtg / 1000.0);
            else Regel(p, t(82), T.T_rand.Nsd_T_stuk_mtg / 1000.0, start, eind);
            // The curve and reduction of the T-section are printed when the checks hold no record
            // for article 43309; when there is one, a single line takes their place.
            if (KRSTL_Zoek_Uc_Artikel(nuc, UC, 43309) == 0) {
                Regel(p, t(44), KRSTL_GetKromme(T.T_rand.kromme_T_rand), static_cast<double>(T.T_rand.omega_T_rand));
                Regel(p, t(39));
                Regel(p, t(41));
            } else {
                Regel(p, t(40));
            }
        }
        UitvoerStaal_OnderflensInklemming(p, KR, RES, false);
    }
    Attr(p);
    OfAbort(p);
    return 0;
}

// ---- resistance and stability verifications ---------------------------------------------------

int UitvoerStaal_VergelijkSleutels(const char* a, const char* b) { return strcasecmp(a, b); }

namespace {

std::string Positie(double afstand) {
    char b[16];
    // Converts mm to m in a field of 7 with three decimals, so that 2500 gives "  2.500". The
    // fixed width keeps the positions aligned in the first column.
    std::snprintf(b, sizeof b, "%7.3f", afstand / 1000.0);
    return b;
}

// The text number (collection 20108) of the resistance whose value a check of one moment carries
// beside its unity check: M_V,Rd of 6.2.8, M_N,Rd of 6.2.9.1 with one moment (with the shear
// reduction of 6.2.10); 42 or 43, the line of both M_N,Rd, for (6.41) with two moments; 0 for the other
// checks and in fire (the fire report names its resistances after EN 1993-1-2).
int WeerstandVanToets(const STR_UNITY_CHECK& e, bool brand) {
    // A check that is only a message, or that has no resistance, gets no extra line. The same
    // answer also counts as one line when room is reserved for the row, so printing and counting
    // stay in step.
    if (brand || e.Rd <= 0.0f || e.eTypeMelding != 0) return 0;
    const bool metV = e.artikel == 43274;  // 6.2.10
    switch (e.formule) {
        case 44448: return 36;  // (6.30)
        case 44826: return 36;  // 6.2.8(3), (1 - rho) f_y on the shear area, about y
        case 44827: return 37;  // about z
        case 44828: return metV ? 40 : 38;  // (6.41), M_y alone
        case 44829: return metV ? 41 : 39;  // (6.41), M_z alone
        case 44428: return e.Ed > 0.0f ? (metV ? 43 : 42) : 0;  // (6.41), both moments: both M_N,Rd
        default: return 0;
    }
}

}  // namespace

// Works in two passes over the check records. The first builds a text key per accepted check, then
// an index list is sorted by those keys, and the second pass prints or writes in that order. The
// records themselves are not moved, so other users of UC keep their numbering.
void UitvoerStaal_SterkteStabiliteit(CKrgPagina* p, const STR_STL_ALGEMEEN* SA, const STR_PROFIEL_GEG* PG,
                                     const STR_PROFIEL_GEG* PG4, const STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                     STR_BELASTINGSOORT* BEL, const STR_RESULTATEN* RES, int16_t nuc,
                                     const STR_UNITY_CHECK* UC, const StaalToetsOpties* opties) {
    if (Afgebroken(p)) return;
    const int16_t P = GoverningProfiel(IG);
    const int ptype = PG[P].type;
    std::vector<std::string> sleutels;
    std::vector<int> volgorde, klasse;
    std::vector<long> plooiSpanningen;  // one per section at most
    // All lists are sized before the first line is printed, so a shortage of memory ends in a
    // message and not in half a table. A negative number of checks or sections counts as 0.
    try {
        sleutels.resize(static_cast<size_t>(std::max<int16_t>(nuc, 0)));
        volgorde.resize(sleutels.size());
        klasse.assign(static_cast<size_t>(std::max<int16_t>(IG->nDrsn, 0)), 0);
        plooiSpanningen.reserve(klasse.size());
    } catch (const std::bad_alloc&) {
        MessageResText(nullptr, KRLIB_GetTxtLib(), "REK_MEMORY", 0x30);
        return;
    }
    for (size_t i = 0; i < volgorde.size(); ++i) volgorde[i] = static_cast<int>(i);
    // Only integrated beams get a class line in the table. For other profiles the list stays 0,
    // which suppresses it.
    if (KRPRF_IsProfKenmerk_GeintegreerdProfiel(static_cast<KRPRF_TYPE>(ptype)) == 1)
        for (int i = 0; i < IG->nDrsn; ++i) klasse[static_cast<size_t>(i)] = IG->DG[i].ePG_Klasse;
    Teksten belasting(40001u), posities(40003u), t(20108u);
    Teksten elastisch("TXT_DETAIL_PUNT_STAALDRSN_KORT"), plastisch("TXT_DETAIL_PUNT_STAALDRSN_PLASTISCH_KORT");
    const int w = UitvoerStaal_AantalWaarschuwingen(nuc, UC, opties, false);
    // Warnings do not become rows, so they are taken off: 5 records of which 1 is a warning give 5
    // + 2 - 1 = 6 lines. Above 10 the table may run on to the next sheet.
    const int keep = std::min(nuc + 2 - w, 10);
    const bool xml = IsXml(p);
    CQnArchive* ar = xml ? p->archief : nullptr;
    int teller = 0;
    if (xml) {
        // The checks of a member in fire have a block of their own, with the same records.
        if (ar) teller = ar->BeginBlock(KRSTL_IsBrandBerekeningActief(IG) ? "FireResistanceStabilityVerifications"
                                                                          : "ResistanceStabilityVerifications");
    } else {
        Vrij(p, keep);
        SectieKop(p, t(1));
        Attr(p, t(0));
        const std::string laden = Kort(Fmt(t(4), belasting(KRSTL_Bep_Record_Krachtswerking(SA, PG, IG, KR, BEL))), 79);
        krg_PrintAt(p, 0.0f, laden.c_str(), -1);
        krg_Sel_font(p, 7);  // fixed-width heading and rows, so that the columns line up
        krg_TabelKopBegin(p);  // rows that run on to a new sheet take the column heads along
        if (IsGevuldeBuis(IG, PG)) {
            Regel(p, Kort(t(3), 68));
        } else if (ptype == 52) {
            Attr(p, t(29));
            Regel(p, t(30));
        } else {
            Attr(p, t(2));
            Regel(p, t(3));
        }
        Attr(p);
        krg_PrintUnderLine(p);
        krg_TabelKopEinde(p);
    }
    // Restores the page's earlier setting for repeating table heads when the function ends, by
    // whichever path. For XML the page pointer is null and nothing happens. The object has to stay
    // alive to the end of the function, so it needs its name.
    struct KopHerhaling {
        CKrgPagina* p;
        int32_t oud;
        ~KopHerhaling() {
            if (p) krg_HerhaalTabelKop(p, oud);
        }
    } const kopHerhaling{xml ? nullptr : p, xml ? 0 : krg_HerhaalTabelKop(p, 1)};
    // The governing unity check is found once beforehand, so that the rows that equal it can be
    // marked when they are printed.
    float ug = 0.0f;
    int16_t ig = 0;
    KRSTL_Bep_Maatg_Unity(nuc, UC, &ug, &ig);

    struct Sel {
        int16_t p = 0, m = 0, d = -1;
    };
    // Both passes must select through this one function. A check that is refused has no key, and
    // the second pass would print it in the wrong place if it judged differently. It also fills in
    // the indices s that the callers use afterwards.
    auto selecteer = [&](const STR_UNITY_CHECK& e, Sel& s) {
        KRSTL_GetProfMatIndices(IG, e.plaats, &s.p, &s.m, &s.d, 1);
        const bool snede = s.d >= 0 && s.d < IG->nDrsn;
        // Accepts checks of the whole member (place 0 or below), checks without a known section,
        // and checks of a section that carries the mark 0x4000. A check in a section must also
        // pass the same test as the rows of the forces table.
        const bool ok = e.plaats <= 0 || !snede || (IG->DG[s.d].eSoortPos & 0x4000);
        if (!ok || (snede && e.plaats > 0 && !UitvoerStaal_IsGelijsteSnede(IG, s.d))) return false;
        // Only real checks above 0.01 become rows; messages are left to UitvoerStaal_Opmerkingen.
        return e.eTypeMelding == 0 && e.uc > 0.01f;
    };
    auto formuleTekst = [&](const STR_UNITY_CHECK& e, const Sel& s) {
        std::string f = Clausule(e.formule);
        const STR_UNITY_CHECK_DETAIL_DOORSNEDES* det = e.pDetail;
        // For this formula the name of the governing stress point is added. Its index counts from
        // 0 and the texts from 1, and -1 means that there is none. Sections of class 3 and higher
        // take the names of the elastic points, the others those of the plastic points.
        if (e.formule == 46613 && det && det->ePuntMtg != -1) {
            const bool el = s.d >= 0 && s.d < IG->nDrsn && IG->DG[s.d].ePG_Klasse >= 3;
            f += " " + (el ? elastisch(det->ePuntMtg + 1) : plastisch(det->ePuntMtg + 1));
        }
        return f;
    };
    // Pass 1: sort keys.
    for (int i = 0; i < nuc; ++i) {
        const STR_UNITY_CHECK& e = UC[volgorde[static_cast<size_t>(i)]];
        Sel s;
        if (!selecteer(e, s)) continue;
        // The key's stress column takes an empty text (the row format's last conversion is a text).
        char prefix[32];
        const int mm = static_cast<int>(e.afstand);
        // The key opens with 0 for checks of the whole member and 1 for the rest, followed by the
        // place in mm, right-aligned. The check at 2500 mm in section 3 begins with "    1 2500",
        // so as text 900 still comes before 2500, and the member checks come first.
        std::snprintf(prefix, sizeof prefix, mm < 100000 ? "%5d%5d" : "%5d%7d", e.plaats == 0 ? 0 : 1, mm);
        sleutels[static_cast<size_t>(volgorde[static_cast<size_t>(i)])] =
            Kort(Fmt(t(6), std::string(prefix), Tekstbron(e.norm), Tekstbron(e.artikel), formuleTekst(e, s), 0.0,
                     std::string()),
                 79);
        if (IsProcAborted()) break;
    }
    // A stable sort keeps checks with equal keys in the order in which they were calculated.
    // Refused checks have empty keys and move to the front, where the second pass skips them.
    std::stable_sort(volgorde.begin(), volgorde.end(), [&](int a, int b) {
        return UitvoerStaal_VergelijkSleutels(sleutels[static_cast<size_t>(a)].c_str(),
                                              sleutels[static_cast<size_t>(b)].c_str()) < 0;
    });
    // Pass 2: rows or records.
    std::string vorigePositie;
    int vorigArtikel = 0, vorigFormule = 0;
    for (int i = 0; i < nuc; ++i) {
        const STR_UNITY_CHECK& e = UC[volgorde[static_cast<size_t>(i)]];
        Sel s;
        if (!selecteer(e, s)) {
            if (IsProcAborted()) break;
            continue;
        }
        std::string type = "Resistance";
        std::string positie;
        int k = -1;
        // A start or end section may lie inside the member. When it is more than 1 mm from the
        // start and before 99 % of the length, its distance is printed instead of the word for
        // start or end: with a length of 6000 a start section at 1500 reads 1.500.
        if ((e.plaats == SA->begin || e.plaats == SA->einde) && e.afstand > 1.0f && e.afstand < 0.99f * KR->lschema[0]) {
            positie = Positie(e.afstand);
        } else {
            // The index in this list is also the number of the position text, and the first match
            // wins, so a start section that also has the largest moment is named as the start.
            // Place 0 gives index 0, the member as a whole.
            const int lijst[8] = {0, SA->begin, SA->einde, SA->mymax, SA->mzmax, SA->mwrmax, SA->middeny, SA->middenz};
            for (int j = 0; j < 8 && k < 0; ++j)
                if (e.plaats == lijst[j]) k = j;
            positie = k >= 0 ? Kort(posities(k), 13) : Positie(e.afstand);
        }
        if (xml) {
            if (k == 0) type = "Stability", positie.clear();
            else positie = Positie(e.afstand);
        }
        std::string kolom = " ";
        // A new position starts a new group. Article and formula are forgotten, so that the first
        // row of the group shows them again even when they equal those of the row above.
        if (positie != vorigePositie) {
            vorigArtikel = vorigFormule = 0;
            kolom = positie;
            const int sn = e.plaats - 1;
            // The class of the section gets a line of its own at the first row of its position.
            // That line then carries the position, and the check row below it leaves the column
            // blank.
            if (ptype != 52 && sn >= 0 && sn < IG->nDrsn && klasse[static_cast<size_t>(sn)] > 0) {
                const int c = klasse[static_cast<size_t>(sn)];
                if (!xml) {
                    if (IG->DG[sn].eKlasseMethode == 3 || c == 4) Regel(p, t(15), kolom, 3, t(ptype == 18 ? 27 : 23));
                    else Regel(p, t(15), kolom, c, "");
                }
                // The sign marks the class as printed. The test for a value above 0 then fails the
                // next time this section comes up.
                klasse[static_cast<size_t>(sn)] = -c;
                kolom = " ";
            }
            vorigePositie = positie;
        }
        // The XML record of every check carries its own clause: only the printed table leaves a
        // repeated article or formula blank.
        std::string norm = Clausule(e.norm), artikel, formule;
        if (e.artikel == vorigArtikel && !xml) {
            artikel = norm = " ";
        } else {
            artikel = Clausule(e.artikel);
            vorigArtikel = e.artikel;
        }
        if (e.formule == vorigFormule && !xml) {
            formule = " ";
        } else {
            formule = formuleTekst(e, s);
            vorigFormule = e.formule;
        }
        // The article and formula columns wrap whole words onto further lines.
        const std::vector<std::string> artikelRegels = Woordregels(artikel, 19), formuleRegels = Woordregels(formule, 24);
        // The longer of the two columns decides the number of further lines: 2 article lines and 3
        // formula lines give 2. The subtraction is safe because Woordregels returns at least one
        // line.
        const size_t extra = xml ? 0 : std::max(artikelRegels.size(), formuleRegels.size()) - 1;
        if (!xml) {
            artikel = artikelRegels[0].empty() ? std::string(" ") : artikelRegels[0];
            formule = formuleRegels[0].empty() ? std::string(" ") : formuleRegels[0];
        }
        const double f = e.eenh_factor;
        std::string cel[3], suffix[3];
        for (int j = 0; j < 3 && j < e.ntusres; ++j) {
            const double v = e.subuc[j];
            std::string c;
            // A unit factor of 0 marks parts of a unity check that are added up. From the second
            // part on a plus sign is put before the number.
            if (std::fabs(f) < 1e-6) {
                c = Fmt(t(v < 1000.0 ? 10 : 11), v);
                if (e.ntusres >= 2 && j >= 1) c = "+" + c;
                char b[32];
                std::snprintf(b, sizeof b, "%s", c.c_str());
                // A negative part would read "+-0.25"; replacing the pair by "- " gives "- 0.25"
                // with the width unchanged, so the columns stay in place.
                QN_ReplaceFirst(b, sizeof b, "+-", "- ");
                c = b;
            } else if (std::fabs(f - 0.001) < 0.0001) {
                c = Fmt(t(26), v);
            } else if (std::fabs(f - 0.01) < 0.001) {
                c = Fmt(t(25), v);
            } else if (std::fabs(f - 0.1) < 0.01) {
                c = Fmt(t(24), v);
            } else {
                // Large values are divided by their unit factor and the power is printed behind
                // them: 2.5e8 with factor 1e6 becomes 250 and "e6". The factors 0.001, 0.01 and
                // 0.1 above leave the value undivided and only select another format.
                c = Fmt(t(13), v / f);
                suffix[j] = std::fabs(f - 1000.0) < 100.0 ? "e3" : std::fabs(f - 1e6) < 1e5 ? "e6" : "  ";
            }
            cel[j] = Kort(c, 10);
        }
        if (!xml) {
            // The limit leaves room for rounding: 1.004 is not marked as exceeded, 1.006 is. A row
            // that is not exceeded but lies within 0.005 of the governing value gets the other
            // mark, so several rows can carry it.
            if (e.uc > 1.004999f) Attr(p, t(5));
            else if (std::fabs(e.uc - ug) < 0.005f) Attr(p, t(20));
        }
        double S = 0.0;
        bool toon = true, gereduceerd = false;
        const bool snede = s.d >= 0 && s.d < IG->nDrsn;
        const bool klasse4 = snede && IG->DG[s.d].ePG_Klasse == 4;
        if (KRSTL_IsDwarskrachtToetsing(e.norm, e.artikel, e.formule)) {
            // Shear resistances work at f_yd in every class (V_pl,Rd (6.18), EN 1993-1-5 5.2).
            S = e.uc * KRSTL_Bep_Tauyd(snede ? IG->DG[s.d].fMG_fyd : 0.0f);
        } else if (e.artikel == 44782 || e.artikel == 44781) {
            toon = false;
        } else if (e.artikel == 44319) {
            // For welds the column shows the largest equivalent stress of the four welds directly,
            // not a product with the unity check. Without detail data it stays 0.
            const STR_UNITY_CHECK_DETAIL_DOORSNEDES* det = e.pDetail;
            for (int j = 0; det && j < 4; ++j) S = std::max<double>(S, det->Las[j].sigma_vgl);
        } else {
            // The checks of a class-4 section on its effective section work at f_yd (the reduced
            // stress belongs to the gross section): compression and member buckling on A_eff,
            // lateral-torsional buckling and the interaction on W_eff,y and W_eff,z, bending (also
            // with shear) on W_eff of its axis (W_el where the axis is fully effective).
            const bool eff = klasse4 && PG4 && 0.999f * PG[s.p].a > PG4[s.p].a;
            const int as = e.Richting == 1 ? 1 : 0;
            // Bending counts as on the effective section when the modulus of its own axis is
            // really smaller or when there is no fire calculation. In fire an axis that is fully
            // effective falls through to the tests below.
            const bool buigingEff = (e.artikel == 43265 || e.artikel == 43269) && e.Richting >= 0 && eff &&
                                    (0.999f * PG[s.p].w[as] > PG4[s.p].w[as] || !KRSTL_IsBrandBerekeningActief(IG));
            // (6.44), formula 44431, takes A_eff and W_eff at f_yd as well.
            const bool opEff = eff && (e.artikel == 43264 || e.artikel == 43281 || e.artikel == 43284 ||
                                       e.artikel == 43286 || e.artikel == 43288 || e.artikel == 43291 ||
                                       e.formule == 44431);
            // In fire such a section works on its effective section at 20 C with k_p0.2,theta f_y
            // (EN 1993-1-2 Annex E), its shear aside.
            const bool bijlageE = klasse4 && KRSTL_IsBrandBerekeningActief(IG) && KRSTL_HeeftAeffDruk(PG[s.p].type);
            S = e.uc * (opEff || buigingEff || bijlageE ? IG->DG[s.d].fMG_fyd : KRSTL_GetFydReken(IG, s.d));
            gereduceerd = klasse4 && !opEff && !buigingEff && !bijlageE;
        }
        if (IsGevuldeBuis(IG, PG)) toon = false;
        // The plate-buckling stresses that checks of this table took, for the note under it.
        if (toon && gereduceerd) {
            const STR_DOORSN_STAALSTAAF& d = IG->DG[s.d];
            // Rounded to whole N/mm2, so that sections with practically the same stress give one
            // note under the table instead of one each.
            const long sp = std::lround(d.fMG_sigma_plooi);
            if (d.fMG_sigma_plooi > 0.0f && d.fMG_sigma_plooi < d.fMG_fyd - 0.5f &&
                std::find(plooiSpanningen.begin(), plooiSpanningen.end(), sp) == plooiSpanningen.end())
                plooiSpanningen.push_back(sp);
        }
        // The last column is the unity check times the design strength of its check (uc·f_d),
        // right under its heading.
        char spanning[16];
        // The value is limited to 9999 and the empty form is six blanks, so the last column has
        // the same width in every row.
        if (toon) std::snprintf(spanning, sizeof spanning, "%6.0f", std::min(S, 9999.0));
        else std::snprintf(spanning, sizeof spanning, "      ");
        const int weerstand = xml ? 0 : WeerstandVanToets(e, KRSTL_IsBrandBerekeningActief(IG) != 0);
        // Counts the row itself, a second line for the point coordinates, the further lines of the
        // wrapped columns and the line with the resistance. A row with one wrapped line and a
        // resistance thus reserves 3. What is printed for a row below has to agree with this.
        const int regels = (e.pY > -1.0f && e.ntusres == 3 ? 2 : 1) + static_cast<int>(extra) + (weerstand ? 1 : 0);
        Vrij(p, regels);
        if (xml) {
            // Leaves the loop when there is no archive or memory runs short; in the second case
            // the stop flag has been set by then.
            if (!ar || !XmlGeheugen(p, teller)) break;
            if (ar->BeginItem("Verification", teller)) {
                XmlTekst(ar, "VerificationType", type);
                XmlStaafKop(ar, IG);
                // The names of the position and the unity check are written without their
                // trailing blank: an XML name cannot hold a blank.
                if (!positie.empty()) XmlTekst(ar, "LocalXPosition", positie);
                XmlTekst(ar, "Standard", norm);
                XmlTekst(ar, "Article", artikel);
                XmlTekst(ar, "Formula", formule);
                float uc = e.uc;
                ar->SerializeFloat("UC_Value", uc);
            }
            ++teller;
        } else if (ptype == 52) {
            // A Deltabeam row shows the acting and the resisting force instead of the partial
            // checks. The article decides between kNm (divided by 1e6) and kN (divided by 1000);
            // for other articles the values are printed undivided and without a unit.
            std::string eenheid;
            double deler = 1.0;
            if (e.artikel == 43265) eenheid = t(32), deler = 1e6;
            else if (e.artikel == 43266) eenheid = t(33), deler = 1000.0;
            Regel(p, t(31), kolom, eenheid, e.Ed / deler, e.Rd / deler, static_cast<double>(e.uc), +spanning);
        } else {
            const double uc = e.uc;
            switch (e.ntusres) {
                case 0: Regel(p, t(6), kolom, norm, artikel, formule, uc, +spanning); break;
                case 1: Regel(p, t(7), kolom, norm, artikel, formule, cel[0], uc, +spanning); break;
                case 2:
                    if (std::fabs(f) < 1e-6) Regel(p, t(8), kolom, norm, artikel, formule, cel[0], cel[1], uc, +spanning);
                    else Regel(p, t(12), kolom, norm, artikel, formule, cel[0], suffix[0], cel[1], suffix[1], uc, +spanning);
                    break;
                default:
                    if (std::fabs(f) < 1e-6) {
                        Regel(p, t(9), kolom, norm, artikel, formule, cel[0], cel[1], cel[2], uc, +spanning);
                    } else {
                        // This form sets its own attribute over the one set before, again as
                        // exceeded, governing or ordinary, with the same limits.
                        Attr(p, t(e.uc > 1.004999f ? 17 : std::fabs(e.uc - ug) < 0.005f ? 18 : 16));
                        Regel(p, t(19), kolom, norm, artikel, formule, static_cast<double>(e.subuc[0]),
                              static_cast<double>(e.subuc[1]), static_cast<double>(e.subuc[2]), uc, +spanning);
                    }
                    break;
            }
            // The further lines leave position and standard blank. The shorter of the two columns
            // is filled up with empty texts.
            for (size_t k = 1; k <= extra; ++k)
                Regel(p, Tekstbron(TXT_CLAUSULE_VERVOLG), " ", "",
                      k < artikelRegels.size() ? artikelRegels[k] : std::string(),
                      k < formuleRegels.size() ? formuleRegels[k] : std::string());
            if (e.pY > -1.0f && e.ntusres == 3) {
                Attr(p);
                Regel(p, t(22), " ", static_cast<double>(e.pY), static_cast<double>(e.pZ));
            }
            // With two moments the values Ed and Rd of the record hold the two resistances, about
            // y and about z, and go on one line. The other forms print the acting moment beside
            // its resistance.
            if (weerstand == 42 || weerstand == 43) {
                Attr(p);
                Regel(p, t(weerstand), " ", e.Ed / 1e6, e.Rd / 1e6);
            } else if (weerstand) {
                Attr(p);
                Regel(p, t(35), " ", e.Ed / 1e6, t(weerstand), e.Rd / 1e6);
            }
        }
        if (!xml) Attr(p);
        if (IsProcAborted()) break;
    }
    if (!xml) {
        krg_Sel_font(p, 2);
        if (!IsGevuldeBuis(IG, PG)) Regel(p, t(34));
        // 5.5.2(9): a class-4 section whose checks took the stress up to which it stays class 3.
        std::sort(plooiSpanningen.begin(), plooiSpanningen.end());
        Teksten regels(40014u);
        for (const long sp : plooiSpanningen) Regel(p, regels(78), static_cast<double>(sp));
        // The shear buckling resistance that the (5.10) and (7.1) rows took, per shear direction.
        for (int a = 0; RES && a < 2; ++a) {
            // One record per shear direction, 0 for V_z and 1 for V_y; a direction that was not
            // calculated is passed over. A normal force above 0.5 N selects the longer line that
            // names it.
            const STR_TUSRES_AFSCHUIFPLOOI& v = RES->afschuifplooi[a];
            if (v.berekend != 1) continue;
            Regel(p, regels(82), a == 0 ? "V_z" : "V_y", static_cast<double>(v.lambda_w), static_cast<double>(v.chi_w));
            Regel(p, regels(83), v.Vbw / 1e3, v.Vbf / 1e3, v.Vb / 1e3);
            if (std::fabs(v.NEd) > 0.5f)
                Regel(p, regels(85), v.Mf / 1e6, v.Mpl / 1e6, std::fabs(v.NEd) / 1e3);
            else
                Regel(p, regels(84), v.Mf / 1e6, v.Mpl / 1e6);
        }
        // The interaction factors that the fire checks (4.21a) to (4.21d) took.
        if (RES && RES->brandInteractie.berekend == 1) {
            const STR_TUSRES_BRAND_KFACTOREN& k = RES->brandInteractie;
            Regel(p, regels(89));
            Regel(p, regels(90), static_cast<double>(k.k_y), static_cast<double>(k.mu_y), static_cast<double>(k.k_z),
                  static_cast<double>(k.mu_z), static_cast<double>(k.k_LT), static_cast<double>(k.mu_LT));
        }
    }
    Attr(p);
    OfAbort(p);
}

// ---- member data in the XML document ----------------------------------------------------------

namespace {

// Units of the member records (language library).
enum XmlEenheid { XML_MM = 87020, XML_MM2, XML_MM3, XML_MM4, XML_MM6, XML_N_MM2, XML_KN, XML_KNM, XML_KN_M, XML_M };

// A quantity of a member record: a number with its unit, or a text (unit 0).
struct XmlWaarde {
    const char* grootheid;
    double waarde;
    int eenheid;
    std::string tekst;
};

// One record per quantity: the member and combination, the quantity, its value and unit. False
// when memory ran short (the stop flag is then set).
bool XmlGrootheden(CKrgPagina* p, const char* blok, const char* item, const STR_INVOER_GEG* IG, const char* profiel,
                   const std::vector<XmlWaarde>& waarden) {
    CQnArchive* ar = p->archief;
    if (!ar) return false;
    // The block gives the first number and the loop counts on from it, also for an item that was
    // not accepted, so that the memory test comes back every 25 quantities.
    int teller = ar->BeginBlock(blok);
    for (const XmlWaarde& w : waarden) {
        if (!XmlGeheugen(p, teller)) return false;
        if (ar->BeginItem(item, teller)) {
            XmlStaafKop(ar, IG);
            if (profiel) XmlTekst(ar, "Profile", profiel);
            XmlTekst(ar, "Quantity", w.grootheid);
            // A text goes before the number: an entry with a text writes that text and adds its
            // unit when it has one. Entries with unit 0 are always texts, even when they are
            // empty.
            if (!w.tekst.empty() || w.eenheid == 0) {
                // A text as it was read, with its unit where it has one (restraint distances in m).
                XmlTekst(ar, "Value", w.tekst);
                if (w.eenheid != 0) XmlTekst(ar, "Unit", Tekstbron(w.eenheid));
            } else {
                float v = static_cast<float>(w.waarde);
                ar->SerializeFloat("Value", v);
                XmlTekst(ar, "Unit", Tekstbron(w.eenheid));
            }
        }
        ++teller;
    }
    return true;
}

// The forces of every section of the member, one record per place along it (sections that
// share a place are one), in kN and kNm.
bool XmlKrachten(CKrgPagina* p, const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR) {
    CQnArchive* ar = p->archief;
    if (!ar || !IG->DG || !KR->KR_D) return false;
    std::vector<int> sneden;
    for (int i = 0; i < IG->nDrsn; ++i) sneden.push_back(i);
    // Sorts the indices by place and leaves the sections as they are. Of sections with the same
    // place the first in the input stays first, and that is the one that is written.
    std::stable_sort(sneden.begin(), sneden.end(), [IG](int a, int b) { return IG->DG[a].xPos < IG->DG[b].xPos; });
    int teller = ar->BeginBlock("SteelSectionForces");
    double vorige = -1.0;
    for (const int i : sneden) {
        const double x = IG->DG[i].xPos;
        // Compares with the last place that was written: 0, 0, 3000 and 3000.3 give two records.
        // The start value -1 lets the first section through.
        if (vorige >= 0.0 && std::fabs(x - vorige) < 0.5) continue;
        vorige = x;
        if (!XmlGeheugen(p, teller)) return false;
        if (ar->BeginItem("Forces", teller)) {
            XmlStaafKop(ar, IG);
            XmlTekst(ar, "LocalXPosition", Positie(x));
            const STR_STAALKRACHTEN_PER_DRSN& k = KR->KR_D[i];
            const struct {
                const char* naam;
                double waarde;
            } krachten[] = {{"N", k.nsd / 1e3},      {"V_y", k.vsd[0] / 1e3}, {"V_z", k.vsd[1] / 1e3},
                            {"M_y", k.msd[0] / 1e6}, {"M_z", k.msd[1] / 1e6}, {"M_x", k.mwr / 1e6}};
            for (const auto& c : krachten) {
                float v = static_cast<float>(c.waarde);
                ar->SerializeFloat(c.naam, v);
            }
            XmlTekst(ar, "ForceUnit", Tekstbron(XML_KN));
            XmlTekst(ar, "MomentUnit", Tekstbron(XML_KNM));
        }
        ++teller;
    }
    return true;
}

// A resistance of the member: its name (in fire as EN 1993-1-2 names it), value and unit.
struct Weerstand {
    const char* naam;
    double waarde;
    int eenheid;
};

// The resistances of the section at the member's start, as the library computes them, and unless
// only the section's are asked those of the member the check computed; a value of 0 was not
// computed for this member and is left out.
std::vector<Weerstand> Weerstanden(STR_STAAL* R, bool alleenDoorsnede) {
    // The functions below are called only where the list asks for them, and only when the member
    // has sections, effective data and materials. They use section number 1, the start of the
    // member. The other rows read values that the check has already stored.
    STR_STAAL& S = *R;
    const STR_TUSRES_KIP_EN_KNIKKIP& kip = S.RES.kip_knikkip[0];
    const auto Nt = [&] { return KRSTL_Bep_TrekCapaciteit(S.PG, S.PG4, S.MG, &S.IG, &S.RES, 1) / 1e3; };
    const auto Nc = [&] { return KRSTL_Bep_DrukCapaciteit(S.PG, S.PG4, S.MG, &S.IG, &S.RES, 1) / 1e3; };
    const auto Mc = [&](int r) { return KRSTL_Bep_MomentCapaciteit(S.PG, S.PG4, S.MG, &S.IG, 1, r) / 1e6; };
    const auto Vc = [&](int r) { return KRSTL_Bep_DwarskrachtCapaciteit(S.PG, S.PG4, S.MG, &S.IG, &S.RES, 1, r) / 1e3; };
    const bool sneden = S.IG.nDrsn > 0 && S.PG4 && S.MG;
    // In fire the library's values are those at the steel temperature, named as EN 1993-1-2 does.
    const bool brand = KRSTL_IsBrandBerekeningActief(&S.IG) != 0;
    const struct {
        const char* naam;
        const char* naamBrand;
        double waarde;
        int eenheid;
        bool doorsnede;
    } lijst[] = {{"N_pl,Rd", "N_fi,t,Rd", sneden ? Nt() : 0.0, XML_KN, true},
                 {"N_c,Rd", "N_c,fi,t,Rd", sneden ? Nc() : 0.0, XML_KN, true},
                 {"M_c,Rd,y", "M_fi,t,Rd,y", sneden ? Mc(1) : 0.0, XML_KNM, true},
                 {"M_c,Rd,z", "M_fi,t,Rd,z", sneden ? Mc(2) : 0.0, XML_KNM, true},
                 {"V_pl,Rd,z", "V_fi,t,Rd,z", sneden ? Vc(1) : 0.0, XML_KN, true},
                 {"V_pl,Rd,y", "V_fi,t,Rd,y", sneden ? Vc(2) : 0.0, XML_KN, true},
                 {"N_b,Rd,y", "N_b,fi,t,Rd,y", S.RES.NbRd[0] / 1e3, XML_KN, false},
                 {"N_b,Rd,z", "N_b,fi,t,Rd,z", S.RES.NbRd[1] / 1e3, XML_KN, false},
                 {"M_cr", "M_cr", kip.Mcr / 1e6, XML_KNM, false},
                 {"M_b,Rd", "M_b,fi,t,Rd", kip.MbRd / 1e6, XML_KNM, false}};
    std::vector<Weerstand> uit;
    // Values are compared and passed on without their sign. What is smaller than 1e-6 counts as
    // not calculated, so a member without buckling results gets no N_b,Rd row.
    for (const auto& w : lijst)
        if ((w.doorsnede || !alleenDoorsnede) && std::fabs(w.waarde) > 1e-6)
            uit.push_back({brand ? w.naamBrand : w.naam, std::fabs(w.waarde), w.eenheid});
    return uit;
}

}  // namespace

void UitvoerStaal_XmlStaafGegevens(CKrgPagina* p, STR_STAAL* R) {
    // Works on an XML page only; on a printed page it does nothing, which lets the caller call it
    // without a test. The blocks follow one another, and a block that fails for lack of memory or
    // an archive ends the rest.
    if (!IsXml(p) || !R || !R->PG || Afgebroken(p)) return;
    const STR_INVOER_GEG* IG = &R->IG;
    const STR_KRACHTEN* KR = &R->KR;
    int16_t pi = 0, mi = 0, d = 0;
    KRSTL_GetProfMatIndices(IG, 0, &pi, &mi, &d, 1);
    const STR_PROFIEL_GEG& P = R->PG[pi];
    const std::string profiel = Naam48(P.naam);
    std::vector<XmlWaarde> invoer = {{"Profile", 0.0, 0, profiel}};
    if (R->MG) {
        // The name is read up to the size of its field at most, in case it fills it without a
        // closing zero. The restraint texts below are read in the same way.
        invoer.push_back({"SteelGrade", 0.0, 0, std::string(R->MG[mi].naam, strnlen(R->MG[mi].naam, sizeof R->MG[mi].naam))});
        invoer.push_back({"f_yd", R->MG[mi].fyd_kwaliteit, XML_N_MM2, {}});
    }
    invoer.push_back({"L", KR->lschema[0], XML_MM, {}});
    invoer.push_back({"L_cr,y", KR->lknik[0], XML_MM, {}});
    invoer.push_back({"L_cr,z", KR->lknik[1], XML_MM, {}});
    const auto steunen = [](const char* s, size_t n) { return std::string(s, strnlen(s, n)); };
    const std::string boven = steunen(KR->szKipsteunenBovenInvoer, sizeof KR->szKipsteunenBovenInvoer);
    const std::string onder = steunen(KR->szKipsteunenOnderInvoer, sizeof KR->szKipsteunenOnderInvoer);
    if (!boven.empty()) invoer.push_back({"LateralRestraintsTop", 0.0, XML_M, boven});
    if (!onder.empty()) invoer.push_back({"LateralRestraintsBottom", 0.0, XML_M, onder});
    if (IG->nDrsn > 0 && KR->KR_D && std::fabs(KR->KR_D[0].qsd[1]) > 1e-6f)
        invoer.push_back({"q_z", KR->KR_D[0].qsd[1], XML_KN_M, {}});  // N/mm = kN/m
    if (!XmlGrootheden(p, "SteelMemberInput", "Input", IG, nullptr, invoer) || !XmlKrachten(p, IG, KR)) return;
    // A monosymmetric section has two elastic moduli per axis: the record gives the smaller, the one
    // the checks take (W_el,min).
    const auto WelMin = [&](int a) { return P.wn[a] > 0.0f ? std::min(P.w[a], P.wn[a]) : P.w[a]; };
    const std::vector<XmlWaarde> profielwaarden = {
        {"h", P.h, XML_MM, {}},          {"b", P.b, XML_MM, {}},           {"t_w", P.tw, XML_MM, {}},
        {"t_f", P.tf, XML_MM, {}},       {"r", P.r, XML_MM, {}},           {"A", P.a, XML_MM2, {}},
        {"I_y", P.i[0], XML_MM4, {}},    {"I_z", P.i[1], XML_MM4, {}},     {"I_t", P.i[4], XML_MM4, {}},
        {"I_w", P.i[5], XML_MM6, {}},    {"W_el,y", WelMin(0), XML_MM3, {}},  {"W_el,z", WelMin(1), XML_MM3, {}},
        {"W_pl,y", P.wpl[0], XML_MM3, {}}, {"W_pl,z", P.wpl[1], XML_MM3, {}}, {"i_y", P.istr[0], XML_MM, {}},
        {"i_z", P.istr[1], XML_MM, {}}};
    if (!XmlGrootheden(p, "SteelProfileProperties", "Property", IG, profiel.c_str(), profielwaarden)) return;
    std::vector<XmlWaarde> rd;
    for (const Weerstand& w : Weerstanden(R, false)) rd.push_back({w.naam, w.waarde, w.eenheid, {}});
    XmlGrootheden(p, "SteelResistances", "Resistance", IG, profiel.c_str(), rd);
}

namespace {

// On a text or PDF page: the section resistances at the member's start under the table of the
// checks (those of the XML records), so that the unity checks can be followed by hand.
void UitvoerStaal_Weerstanden(CKrgPagina* p, STR_STAAL* R) {
    if (!p || IsXml(p) || !R || !R->PG || Afgebroken(p)) return;
    const std::vector<Weerstand> w = Weerstanden(R, true);
    if (w.empty()) return;
    Teksten t(40014u);
    Vrij(p, 4);
    Attr(p);
    Regel(p, t(86));
    // One line per kind (normal force, moments, shear forces), as the names begin.
    for (size_t i = 0; i < w.size();) {
        // Collects consecutive resistances whose names begin with the same letter, N, M or V. This
        // relies on the order of the list in Weerstanden: a new resistance placed among another
        // kind would split that kind over two lines.
        std::string regel;
        const char soort = w[i].naam[0];
        for (; i < w.size() && w[i].naam[0] == soort; ++i)
            regel += (regel.empty() ? "" : ", ") + Fmt(t(87), w[i].naam, w[i].waarde, Tekstbron(w[i].eenheid));
        Regel(p, t(88), regel);
    }
    OfAbort(p);
}

}  // namespace

// ---- driver -----------------------------------------------------------------------------------

bool UitvoerStaal_IsVerlopendTussenstuk(const KrGlobalArray* stlMat, const STR_PROFIEL_GEG* PG, int p, int* teller) {
    const StaalProfielVerwijzing* g =
        stlMat && PG && p >= 0 ? ProcesStaal_Element<StaalProfielVerwijzing>(stlMat, PG[p].iRecStlMat) : nullptr;
    // Counts the segments of a tapered profile over successive calls through the caller's counter.
    // With 4 pieces the calls answer false, true, true, false, after which the counter is 0 again
    // for the next one. Without a reference there are 0 pieces, so the counter is reset at once
    // and the answer is false.
    const int stukken = g ? g->aantalProfielen : 0;
    const int k = ++*teller;
    if (k >= stukken) *teller = 0;
    return k > 1 && k < stukken;
}

bool UitvoerStaal_IsKipRelevant(const STR_PROFIEL_GEG* PG, int i, const STR_BELASTINGSOORT* BEL) {
    // An I-shaped profile matters as soon as it bends about its first axis. Type 12 matters only
    // when it is slender enough for the axis it bends about: with b = 100 a height of 300 just
    // counts for the first axis, and a height of 34 for the second.
    const STR_PROFIEL_GEG& P = PG[i];
    if (KRPRF_IsProfKenmerk_I_Vormig(P.type) == 1 && BEL->buiging[0]) return true;
    if (P.type == 12)
        return (BEL->buiging[0] && P.h >= 3.0f * P.b) || (BEL->buiging[1] && P.h >= P.b / 3.0f);
    return false;
}

namespace {

// What the chapters of one member's report share.
struct Rapport {
    // The pointers belong to the caller and must stay valid for the whole report. The options are
    // a copy, because chapters change switches in it, and P is the index of the governing profile.
    CKrgPagina* p;
    STR_REK_MODEL* model;
    const KrGlobalArray* stlMat;
    const KrGlobalArray* groepen;
    int staaf;
    int schakelaar2;
    STR_STAAL* R;
    StaalToetsOpties o;
    int16_t P;
};

bool EenSchakelaar(const StaalToetsOpties* o) {
    return Opt(o, UitvoerProfiel) || Opt(o, UitvoerMateriaal) || Opt(o, UitvoerKrachten) || Opt(o, UitvoerKnik) ||
           Opt(o, UitvoerKip) || Opt(o, UitvoerPlaten) || Opt(o, UitvoerToetsingen);
}

// Chapter 1; false when the report stops (aborted).
bool UitvoerStaal_HoofdstukProfielen(Rapport& c) {
    CKrgPagina* p = c.p;
    STR_STAAL* R = c.R;
    STR_PROFIEL_GEG* PG = R->PG;
    STR_INVOER_GEG* IG = &R->IG;
    // True also when the chapter is switched off: false is kept for a report that has to stop, and
    // then the driver returns without the later chapters.
    if (!Opt(&c.o, UitvoerProfiel) || Afgebroken(p)) return true;
    std::vector<int> gezien;
    int verlopend = 0;
    for (int i = 0; i < IG->nstvn; ++i) {
        const STR_STAVEN_GEG& s = IG->SG[i];
        // The member segments store profile and material numbers from 1. A segment without a
        // profile becomes -1 and is passed over before it is used as an index.
        const int pi = s.iProf - 1, mi = s.iMat - 1;
        if (std::find(gezien.begin(), gezien.end(), pi) != gezien.end()) continue;
        gezien.push_back(pi);
        // Of a tapered profile only the first and the last member segment are written (a
        // segment already skipped for its repeated profile does not count).
        if (s.iProfIsVerlopend && UitvoerStaal_IsVerlopendTussenstuk(c.stlMat, PG, pi, &verlopend)) continue;
        if (pi < 0) continue;
        const int d = KRSTL_GetMtgDrsnKlassePerProfiel(IG, static_cast<int16_t>(pi), 0, 1);
        UitvoerStaal_Profielgegevens(p, PG, R->PG4, R->MG, pi, mi, d, IG, &R->KR, &R->BEL, &R->RES, &c.o, false,
                                     false);
        // A class 4 profile of type 18 is printed a second time, as the class 3 section its checks
        // can fall back on. That call needs a valid section index, which is tested here.
        if (d >= 0 && d < IG->nDrsn && IG->DG[d].ePG_Klasse == 4 && PG[pi].type == 18) {
            UitvoerStaal_ProfielAlsKlasse3(p, PG, R->PG4, R->MG, pi, mi, d, IG, &R->KR, &R->BEL, &R->RES, &c.o);
            if (Afgebroken(p)) return false;
        }
        if (PG[pi].type == 50) UitvoerStaal_SchotProfielen(p, PG, R->PG4, R->MG, IG, &R->KR, &R->BEL, &R->RES, &c.o);
        if (Afgebroken(p)) return false;
    }
    return true;
}

// Chapter 3: integrated beams, and with document switch 2 the Dividared bulkhead and weld blocks.
void UitvoerStaal_HoofdstukIntLig(Rapport& c) {
    CKrgPagina* p = c.p;
    STR_STAAL* R = c.R;
    STR_INVOER_GEG* IG = &R->IG;
    // Remembers the profile of the previous segment, so that neighbouring segments with the same
    // profile give one print. A profile that returns after another one is printed again, unlike in
    // the chapter on profiles.
    int vorige = -1;
    for (int i = 0; i < IG->nstvn; ++i) {
        const int pi = IG->SG[i].iProf - 1;
        if (pi >= 0 && Opt(&c.o, UitvoerProfiel) && !Afgebroken(p) &&
            KRPRF_IsProfKenmerk_GeintegreerdProfiel(R->PG[pi].type) == 1 && R->BEL.buiging[0] && pi != vorige)
            UitvoerStaal_IntLigGegevens(p, R->PG, IG, &R->KR, &R->RES);
        vorige = pi;
    }
    const STR_RES_KP_DIVIDARED* div = R->RES.pKP_DividAredRes;
    // Without Dividared results there is nothing for the two blocks to show.
    if (IG->belcombtype == 1 && Opt(&c.o, UitvoerProfiel) && !Afgebroken(p) && c.schakelaar2 && div) {
        // The bulkhead table reports through kop, and the weld block is told whether one of the
        // two ends has bulkheads at all. The empty text and -1 fill arguments that have no value
        // here.
        bool kop = false;
        UitvoerStaal_SchottenTabel(p, c.model, c.staaf, div[0].schotten, &kop, IG->belcombtype);
        const bool schotten = div[0].schotten[0].nSchot > kEps || div[0].schotten[1].nSchot > kEps;
        UitvoerStaal_DividaredLassen(p, c.model, c.groepen, &div[0].lasdiktes, c.staaf, "", -1, schotten);
    }
}

// Chapter 4: flexural buckling, the Dividared buckling section and torsional buckling.
void UitvoerStaal_HoofdstukKnik(Rapport& c, bool knikKip, bool brand) {
    CKrgPagina* p = c.p;
    STR_STAAL* R = c.R;
    STR_INVOER_GEG* IG = &R->IG;
    const KRPRF_TYPE soort = R->PG[c.P].type;
    if (R->BEL.knik && Opt(&c.o, UitvoerKnik) && !Afgebroken(p) && KRPRF_IsProfKenmerk(soort, KRPRF_KENMERK_KNIK) == 1 &&
        KRPRF_IsProfKenmerk(soort, KRPRF_KENMERK_INTERACTIE) == 1) {
        if (IsGevuldeBuis(IG, R->PG)) {
            float u = 0.0f;
            int16_t g = 0;
            // Asked only for the number of the governing check: a filled tube without one gets no
            // buckling section.
            KRSTL_Bep_Maatg_Unity(R->nuc, R->UC, &u, &g);
            if (g > 0) UitvoerStaal_KnikGevuldeBuis(p, IG, &R->KR, &R->RES, &c.o);
        } else if (!brand) {
            UitvoerStaal_Knik(p, R->PG, IG, &R->KR, &R->BEL, &R->RES, &c.o, knikKip);
        }
    }
    if (Opt(&c.o, UitvoerKnik) && !Afgebroken(p) && soort == 50 && IG->belcombtype == 1)
        UitvoerStaal_KnikDividared(p, IG, &R->RES, &c.o);
    if (Opt(&c.o, UitvoerPlaten) && !Afgebroken(p) &&
        (KRPRF_IsProfKenmerk(soort, 29) == 1 || KRPRF_IsProfKenmerk(soort, 31) == 1) &&
        (KRPRF_IsProfKenmerk(soort, 30) == 1 || KRPRF_IsProfKenmerk(soort, 32) == 1))
        UitvoerStaal_Platen(p, &R->KR, &R->BEL, &R->RES);
}

// Chapter 5: lateral-torsional buckling, or only the bottom-flange clamping block.
void UitvoerStaal_HoofdstukKip(Rapport& c, bool r) {
    STR_STAAL* R = c.R;
    const STR_TUSRES_KIP_EN_KNIKKIP& T = R->RES.kip_knikkip[0];
    // A tee: its critical moment of 6.3.2.2, the slenderness, chi_LT and M_b,Rd of the governing part.
    if (R->BEL.buiging[0] && Opt(&c.o, UitvoerKip) && !Afgebroken(c.p) && R->PG &&
        KRPRF_IsProfKenmerk_T_Vormig(R->PG[0].type) && T.Mcr > 1e-6f && std::fabs(T.Msd_kip_mtg) > kEps) {
        CKrgPagina* p = c.p;
        Teksten t(20156u);
        Vrij(p, 6);
        SectieKop(p, Fmt(t(1), std::string()));
        krg_PrintUnderLine(p);
        Regel(p, t(97), T.lkip / 1000.0);
        Regel(p, t(98), T.Mcr / 1e6);
        Regel(p, t(17), KRSTL_GetKromme(T.kromme_kip), static_cast<double>(T.lambda_LT_rel),
              Tekstbron(R->KR.kip_knikkip[0].frm_Chi_LT < 1 ? 44457 : R->KR.kip_knikkip[0].frm_Chi_LT),
              static_cast<double>(R->KR.kip_knikkip[0].chi_LT));
        Regel(p, t(37), T.Msd_kip_mtg / 1e6, T.MbRd / 1e6);
        return;
    }
    if (!(R->BEL.buiging[0] && r && Opt(&c.o, UitvoerKip) && !Afgebroken(c.p))) return;
    // The full chapter needs a governing moment or a result for the T-section at the edge. Without
    // either, only the clamping of the bottom flange is left to show, with a heading of its own
    // since the chapter heading is not printed.
    if (std::fabs(T.Msd_kip_mtg) > kEps || (T.ierrkip == 2 && T.T_rand.kromme_T_rand != -1))
        UitvoerStaal_Kip(c.p, &R->IG, &R->KR, &R->RES, R->nuc, R->UC, &c.o, 1);
    else
        UitvoerStaal_OnderflensInklemming(c.p, &R->KR, &R->RES, true);
}

// Chapter 6: flexural-torsional buckling.
void UitvoerStaal_HoofdstukKnikKip(Rapport& c, bool knikKip) {
    CKrgPagina* p = c.p;
    STR_STAAL* R = c.R;
    if (!(knikKip && R->BEL.knik && Opt(&c.o, UitvoerKnik) && !Afgebroken(p))) return;
    Teksten t(20154u);
    Vrij(p, 4, 0, 1);
    SectieKop(p, t(86));
    krg_PrintUnderLine(p);
    // The argument 0 selects the flexural-torsional result and leaves out the chapter heading,
    // which was printed just above. The font is set around the next call because that function
    // relies on its caller for it.
    UitvoerStaal_Kip(p, &R->IG, &R->KR, &R->RES, R->nuc, R->UC, &c.o, 0);
    krg_Sel_font(p, 7);
    UitvoerStaal_KnikKipRegels(p, &R->RES);
    krg_Sel_font(p, 2);
}

// Chapter 7: verifications, remarks and the detail-point tables.
void UitvoerStaal_HoofdstukToetsingen(Rapport& c) {
    CKrgPagina* p = c.p;
    STR_STAAL* R = c.R;
    STR_INVOER_GEG* IG = &R->IG;
    const KRPRF_TYPE soort = R->PG[c.P].type;
    // The detail tables have no switch of their own: they follow the switch of the checks for type
    // 50 and are off for other profiles. This writes to the report's copy of the options, not to
    // the caller's.
    c.o.schakelaar[UitvoerDetailPunten] = soort == 50 ? c.o.schakelaar[UitvoerToetsingen] : 0;
    if (!Opt(&c.o, UitvoerToetsingen) || Afgebroken(p)) return;
    // Beside the unity checks the document carries the member's input, profile and
    // resistances, so that the checks can be followed from the XML alone.
    UitvoerStaal_XmlStaafGegevens(p, R);
    // The order matters for the reader: the section resistances refer to the table just above
    // them, and the remarks close it off. On an XML page the resistances print nothing, as they
    // are already in the member data.
    UitvoerStaal_SterkteStabiliteit(p, &R->SA, R->PG, R->PG4, IG, &R->KR, &R->BEL, &R->RES, R->nuc, R->UC, &c.o);
    UitvoerStaal_Weerstanden(p, R);
    UitvoerStaal_Opmerkingen(p, R->nuc, IG, R->UC, &R->ERR, &c.o);
    if (Opt(&c.o, UitvoerDetailPunten) && !IsXml(p) && !Afgebroken(p)) {
        UitvoerStaal_DetailToetsingenSterkte(p, &R->SA, IG, R->PG, R->MG, R->nuc, R->UC);
        if (soort == 50) UitvoerStaal_DetailToetsingenLassen(p, &R->SA, IG, R->PG, R->MG, R->nuc, R->UC);
    }
}

// Not calculated: the heading with the profile name and the remarks.
void UitvoerStaal_NietBerekend(Rapport& c) {
    STR_STAAL* R = c.R;
    STR_PROFIEL_GEG* PG = R->PG;
    // The index is compared with the number of profiles and the name is tested for being filled
    // before either is printed, since a member that was not calculated may lack a usable profile.
    if (EenSchakelaar(&c.o) && PG && c.P < KRSTL_GetProfBuffer_Aantal() && PG[c.P].naam[0]) {
        UitvoerStaal_Kop(c.p, c.staaf, &R->IG, &R->KR, PG, false);
        if (!Afgebroken(c.p)) UitvoerStaal_Opmerkingen(c.p, R->nuc, &R->IG, R->UC, &R->ERR, &c.o);
    }
}

}  // namespace

void UitvoerStaal_Gedetailleerd(CKrgPagina* p, STR_REK_MODEL* model, const KrGlobalArray* stlMat, int staaf,
                                STR_STAAL* R, const StaalToetsOpties* opties, const KrGlobalArray* groepen,
                                int /*schakelaar1*/, int schakelaar2) {
    if (!R || Afgebroken(p)) return;
    // The writers work on a copy of the options: switch 10 follows the buckling switch.
    Rapport c{p, model, stlMat, groepen, staaf, schakelaar2, R, {}, 0};
    // Without options the copy keeps the start values it was created with. The switch for
    // torsional buckling is then made equal to the one for flexural buckling.
    if (opties) c.o = *opties;
    STR_PROFIEL_GEG* PG = R->PG;
    STR_INVOER_GEG* IG = &R->IG;
    STR_BELASTINGSOORT* BEL = &R->BEL;
    STR_RESULTATEN* RES = &R->RES;
    c.P = GoverningProfiel(IG);
    const int16_t P = c.P;
    c.o.schakelaar[UitvoerPlaten] = c.o.schakelaar[UitvoerKnik];
    // A failed calculation has no results to show, so only the heading and the messages are
    // written. PG is tested in the same condition, which allows the code after it to index PG
    // freely.
    if (!PG || !KRSTL_IsBerekeningOk(R->nuc, R->UC)) {
        UitvoerStaal_NietBerekend(c);
        OfAbort(p);
        return;
    }
    if (EenSchakelaar(&c.o)) UitvoerStaal_Kop(p, staaf, IG, &R->KR, PG, true);
    const KRPRF_TYPE soort = PG[P].type;
    if (!UitvoerStaal_HoofdstukProfielen(c)) return;
    // 2. Forces and moments.
    if (Opt(&c.o, UitvoerKrachten) && !Afgebroken(p)) UitvoerStaal_Krachten(p, R, IG, PG, &R->KR, BEL, &c.o);
    UitvoerStaal_HoofdstukIntLig(c);
    const bool brand = KRSTL_IsBrandBerekeningActief(IG) != 0;
    // The buckling chapters: LTB relevance r, a flexural-torsional result k and its need d.
    const bool r = UitvoerStaal_IsKipRelevant(PG, P, BEL) &&
                   NA3_P11_Bijlage_NB_NB_1_h1_IsPrfKipGevoelig(soort, PG[P].h, PG[P].b) == 1 &&
                   KRPRF_IsProfKenmerk(soort, KRPRF_KENMERK_KIP_BEREKEND) == 1;
    // Tells whether there is a flexural-torsional result, either a critical moment or a force in
    // the T-section at the edge. On its own it is not enough for a separate chapter.
    const bool k = RES->kip_knikkip[1].Mcr > 1e-6f || RES->kip_knikkip[1].T_rand.Nsd_T_stuk_mtg > 1e-6f;
    // The separate chapter is needed when the accurate calculation was asked for or when the two
    // results govern in different parts. In the same part with the same method it would repeat the
    // chapter before it.
    const bool dd = IG->bKipNauwkeurig == 1 || KRSTL_GetMtgKipDeelAfhZijde(RES, 1) != KRSTL_GetMtgKipDeelAfhZijde(RES, 0);
    const bool knikKip = r && k && dd;
    UitvoerStaal_HoofdstukKnik(c, knikKip, brand);
    UitvoerStaal_HoofdstukKip(c, r);
    UitvoerStaal_HoofdstukKnikKip(c, knikKip);
    // In fire the buckling table at normal temperature gives way to the fire section, whose
    // buckling rows hold the values in fire; it is written for every member checked in fire
    // (switch 70 stays 0 through a run, so it is not asked).
    if (brand && !Afgebroken(p)) UitvoerStaal_Brand(p, PG, IG, &R->KR, BEL, RES, &ProcesStaal_BrandResultaat());
    UitvoerStaal_HoofdstukToetsingen(c);
    OfAbort(p);
}

namespace {

void GedetailleerdHaak(CKrgPagina* pagina, STR_REK_MODEL* model, const KrGlobalArray* profielen,
                       const KrGlobalArray* staven, STR_STAAL* R, int staaf, const StaalToetsOpties* opties, float w1,
                       float w2) {
    // The order of the arguments changes here: the profiles go in as stlMat and the members as
    // groepen, after the results and options. The two numbers arrive as floats and are cut to
    // whole switches.
    UitvoerStaal_Gedetailleerd(pagina, model, profielen, staaf, R, opties, staven, static_cast<int>(w1),
                               static_cast<int>(w2));
}
void KrachtenHaak(CKrgPagina* pagina, STR_STAAL* R, const StaalToetsOpties* opties) {
    // UitvoerStaal_Krachten reads the profile table at once, so a result without profiles is
    // stopped here.
    if (R && R->PG) UitvoerStaal_Krachten(pagina, R, &R->IG, R->PG, &R->KR, &R->BEL, opties);
}

// The report writers take their places in the engine's table when the library loads.
const bool kIngeschreven = [] {
    // Runs while kIngeschreven is initialised; the constant itself carries no meaning beyond that.
    // A new entry function has to be assigned here as well to be reached through the engine's
    // table.
    ProcesStaal_Rapport().gedetailleerd = GedetailleerdHaak;
    ProcesStaal_Rapport().krachten = KrachtenHaak;
    return true;
}();

}  // namespace
