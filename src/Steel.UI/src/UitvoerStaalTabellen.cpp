/*
 * Prints the summary tables of the steel report and the detailed block of one deflection field,
 * and also writes that block's displacements as XML records. Each table reserves lines together
 * with its head routine, walks the model elements, prints a row only at the element where steel
 * member 0 is reported, and ends by passing a process abort on to the page. Results come from the
 * shared state of ProcesStaal_Toestand(), and texts from numbered groups in which an item is a
 * line format, a tab attribute or a plain word. Two file-level variables carry what the call
 * signatures cannot: the check type for the unity check head, and whether the bulkhead head is
 * already written. At start-up the routines are put in the hook table of ProcesStaal_Rapport(),
 * through which the engine reaches them.
 */
#include "UitvoerStaalTabellen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "CQnArchive.h"
#include "CQnRct.h"
#include "KrConRekModel.h"
#include "UitvoerStaalTekst.h"
#include "ProcesStaal.h"
#include "ProcesStaalKoppelingen.h"
#include "ProcesStaalLijsten.h"
#include "ProcesStaalModelVragen.h"
#include "ProcesStaalPagina.h"
#include "ProcesStaalProfielAfhandeling.h"
#include "QnString.h"
#include "QnWinServices.h"
#include "RekRecords.h"
#include "StdMateriaal.h"
#include "StlProfMat.h"
#include "UitvoerStaalGedetailleerd.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "plat_krprf.h"
#include "FmtMasker.h"

using namespace uitvoerstaal;

namespace {

// Without a text this clears the attribute, which is how the tables end a highlight or a tab
// setting.
void Attr(CKrgPagina* p, const std::string& a = std::string()) { krg_SetAttrib(p, a.c_str()); }
void OfAbort(CKrgPagina* p) { ProcesStaalPagina_OfAfgebroken(p, IsProcAborted() != 0); }
// A null page counts as aborted, so one test at the top of a table covers both cases.
bool Afgebroken(CKrgPagina* p) { return !p || ProcesStaal_IsAfgebroken(p); }

// Head argument of the tables: |combination|, switch 0, |solve count|.
struct KopArgument {
    int32_t nummer, modus, slag;
};

// The tables call this with eersteKeer 1 and 7 lines before the first row, then with 0 and 1 line
// before each row. The head routine and its argument go along each time, so arg must stay valid
// until the table is done.
void Reserveer(CKrgPagina* p, int regels, KrgKopRoutine kop, void* arg, int eersteKeer) {
    const int32_t keep[2] = {regels, 0};
    krg_PrintVrij(p, keep, 2, 0.0f, kop, arg, eersteKeer);
}

// The module's steel member 0 and the kernel member it is reported at; -1 when none.
const StaalStaafRecord* Lid() {
    // While the state holds no lists the answer is a null pointer, which BezoekLid tests before it
    // uses the member.
    const ProcesStaalToestand& s = ProcesStaal_Toestand();
    return s.lijsten ? ProcesStaal_Element<StaalStaafRecord>(s.lijsten->staven, 0) : nullptr;
}

// True at the one element number where member 0 is reported, so a loop over the elements that
// tests this prints one row at most. The order table may hold negative numbers and only the size
// counts: with eersteElement 4 and volgorde[4] equal to -7, just i = 7 answers true. Of the
// selection only entry 0 is read, and a zero there switches the member off.
bool BezoekLid(STR_REK_MODEL* model, const int32_t* selectie, int i) {
    const StaalStaafRecord* lid = Lid();
    if (!lid || !model || !selectie || !selectie[0]) return false;
    const int a = lid->eersteElement;
    // Guards the index into volgorde on the next line.
    if (a < 0 || a >= model->aantallen->nElementen) return false;
    return i == std::abs(model->volgorde[a]);
}

// The label of the module's steel member 0.
std::string Label() {
    const ProcesStaalToestand& s = ProcesStaal_Toestand();
    char t[10];
    StaalStaaf_Label(s.lijsten ? s.lijsten->staven : nullptr, 0, t);
    return t;
}

// The share record of member m, or null while no settings are loaded; callers test for null.
const StaalAandeel* Aandeel(int m) {
    const ProcesStaalToestand& s = ProcesStaal_Toestand();
    return s.instellingen ? ProcesStaal_Element<StaalAandeel>(s.instellingen->aandelen, m) : nullptr;
}

// Turns a check type into the kind number that the deflection records keep in iHostWoorden[0]
// (additional) and [1] (final). Types without a kind, such as 1 or 6, give -1.
int Kind(int type) {
    switch (type) {
        case 2: return 0;
        case 3: return 1;
        case 4: case 7: return 2;
        case 8: return 3;
        default: return -1;
    }
}

// Called after each row. It first hands a process abort to the page and then asks the page, so a
// stop from either source ends the row loop.
bool Regelend(CKrgPagina* p) {
    OfAbort(p);
    return ProcesStaal_IsAfgebroken(p);
}

}  // namespace

const char* UitvoerStaal_OverschrijdingsTeken(double f) { return f > 1.01 ? "2*" : "  "; }

const char* UitvoerStaal_DoorbuigingTeken(const STR_STL_DOORBUIGING* D) {
    // \xB1 is the plus-minus sign as one byte of the Windows code page; a UTF-8 version would take
    // two bytes and shift the column.
    return D->type == 4 || D->type == 5 ? "-" : "\xB1";
}

// For n = 5 this gives 5 / 4 = 1.25. At n = 1 the divisor would be zero, so 1 and lower give a
// factor of 1.
double UitvoerStaal_FactorN(const STR_STL_DOORBUIGING* D) { return D->n > 1.0f ? D->n / (D->n - 1.0) : 1.0; }

// Answers which limit fails: 0 none, 1 additional, 2 final, 3 both. The detailed block adds it to
// a base item number to pick the line attribute, so the order of these values is tied to the text
// group.
int UitvoerStaal_DoorbuigingRegelSoort(const STR_STL_DOORBUIGING* D) {
    const int sb = D->iHostWoorden[2], se = D->iHostWoorden[3];
    const bool vb = D->bijk_voldoet != 0, ve = D->eind_voldoet != 0;
    // A failed check counts only when its host word asks for it; word 2 belongs to the additional
    // deflection, word 3 to the final one.
    if (!((!vb && sb) || (!ve && se))) return 0;
    if (se == 1 && sb == 0) return ve ? 0 : 2;
    if (sb == 1 && se == 0) return vb ? 0 : 1;
    if (vb && ve) return 0;
    // From here at least one check has failed. With both words 1, a failing additional and a
    // passing final deflection give 1.
    if (ve) return 1;
    if (vb) return 2;
    return 3;
}

std::string UitvoerStaal_SchotCel(double nSchot, double dikte) {
    // The bound is the machine epsilon of a double. Written as a negation, the test also gives an
    // empty cell for a NaN, next to zero and negative counts. A count of 2 at thickness 10 gives
    // "2.0*10".
    if (!(nSchot > 2.220446049250313e-16)) return std::string();
    char b[16];
    std::snprintf(b, sizeof b, "%.1f*%.0f", nSchot, dikte);
    return b;
}

// Deflection over length, divided by the factor and the limit ratio. With L 6000, u -12, f 1 and t
// 0.004: 12 / 6000 = 0.002, and 0.002 / 0.004 = 0.5. A zero length, factor or limit gives 0
// instead of a division by zero.
float UitvoerStaal_DoorbuigingUc(float L, float u, float f, float t) {
    const float lf = L * f;
    const float q = std::fabs(lf) > 0.0f ? std::fabs(u) / lf : 0.0f;
    return t != 0.0f ? static_cast<float>(static_cast<double>(q) / t) : 0.0f;
}

// ---- load shares ------------------------------------------------------------------------------

namespace {

// A table head from a text group of the concrete code variant: the caption (item 11, with the
// material kind's name for kind 1 or more) registered under its key, a blank line, the heading
// item in font 3, then the column heads: item 3 at column 0 (single line), or under the tab
// attribute item 4; the second line (items 4, 5) and the third (6, 7) when asked; an underline.
// The right-text flags write nothing.
void Rapport_TabelKop(CKrgPagina* p, void* /*arg*/, unsigned groep, int sleutel, int kop, int materiaalSoort,
                      bool /*rechtsNaKop*/, bool /*rechtsNaKolommen*/, bool enkeleRegel, bool tweedeRegel,
                      bool derdeRegel) {
    Teksten t(groep, KrCon_NormBeton());
    // For a material kind of 1 or more, item 11 serves as a format that takes the name; below 1 it
    // is used as it stands.
    const std::string titel = materiaalSoort < 1 ? t(11) : Fmt(t(11), std::string(MatSoort_Naam(materiaalSoort)));
    krg_SetTabelGeg1(p, titel.c_str(), sleutel);
    krg_PrintSkipLine(p, 1);
    Attr(p);
    krg_Sel_font(p, 3);
    krg_Printf(p, t(kop).c_str());
    // The column heads in the fixed-width font of the table rows, so that they line up with them.
    krg_Sel_font(p, 7);
    if (enkeleRegel) {
        const std::string k = t(3);
        krg_PrintAt(p, 0.0f, k.c_str(), static_cast<int32_t>(k.size()));
    } else {
        Attr(p, t(4));
        krg_Printf(p, t(3).c_str());
    }
    // The comma keeps both calls under the one condition: the attribute has to be set before its
    // line is printed.
    if (tweedeRegel) Attr(p, t(4)), krg_Printf(p, t(5).c_str());
    if (derdeRegel) Attr(p, t(6)), krg_Printf(p, t(7).c_str());
    Attr(p);
    krg_PrintUnderLine(p);
}

// Passes the second and third line flags as false and single line as false too, so the column
// heads are item 3 alone, under the tab attribute of item 4.
void UitvoerStaal_AandeelKop(CKrgPagina* p, void* arg) {
    Rapport_TabelKop(p, arg, 20212u, 20520, 1, 0, false, true, false, false, false);
}

}  // namespace

// Works in two passes over the same elements. The first only counts, so that a model without a row
// to show gets no heading; the second prints.
void UitvoerStaal_AandeelTabel(CKrgPagina* p, STR_REK_MODEL* model, const int32_t* selectie) {
    if (Afgebroken(p) || !model) return;
    Teksten t40007(40007u);
    const int n = model->aantallen->nElementen;
    int aantal = 0;
    for (int i = 0; i < n; ++i) {
        if (!BezoekLid(model, selectie, i)) continue;
        const StaalAandeel* a = Aandeel(0);
        if (a && a->sterkteToets && !ProcesStaal_IsDeltabeamProfiel(model, i)) ++aantal;
    }
    if (aantal == 0) return;
    Teksten t(20212u);
    Reserveer(p, 7, UitvoerStaal_AandeelKop, nullptr, 1);
    for (int i = 0; i < n; ++i) {
        if (!BezoekLid(model, selectie, i)) continue;
        const StaalAandeel* a = Aandeel(0);
        // This must stay the exact opposite of the counting condition above, otherwise a head
        // could appear without rows or rows could be missed.
        if (!a || !a->sterkteToets || ProcesStaal_IsDeltabeamProfiel(model, i)) continue;
        Reserveer(p, 1, UitvoerStaal_AandeelKop, nullptr, 0);
        const std::string label = Label();
        if (label.empty()) continue;
        // Position 1 takes the first word of the group, 2 the second, and other values leave the
        // column empty.
        const std::string punt =
            a->puntlastPositie == 1 ? t40007(0) : a->puntlastPositie == 2 ? t40007(1) : std::string();
        // The second percentage is the remainder: a share of 60 prints 60 % and 40 %.
        krg_Printf(p, t(9).c_str(), label, static_cast<double>(a->aandeel), "%", 100.0 - a->aandeel, "%",
                   Kort(punt, 29));
        if (Regelend(p)) break;
    }
    Attr(p);
    OfAbort(p);
}

// ---- unity checks -----------------------------------------------------------------------------

namespace {

// The check type for the head routine, which receives only the page and the argument record, and
// that record has no field for the type. It has one value at a time, so two unity check tables
// cannot be built interleaved.
int g_toetsingType = 0;

void UitvoerStaal_ToetsingKop(CKrgPagina* p, void*) {
    Teksten t(20203u);
    krg_PrintSkipLine(p, 1);
    Attr(p);
    krg_Sel_font(p, 3);
    const int ty = g_toetsingType;
    // The deflection types 2, 3 and 8 have their own title, item 18; the others use item 1.
    krg_Printf(p, t(ty == 2 || ty == 3 || ty == 8 ? 18 : 1).c_str(), "");
    krg_Sel_font(p, 7);
    krg_Printf(p, t(21).c_str());
    Attr(p, Fmt(t(4), ""));
    krg_Printf(p, t(22).c_str());
    Attr(p);
    krg_PrintUnderLine(p);
}

}  // namespace

// Prints one row from summary 0 and collects the message codes shown in it, so that their
// explanations can follow below the table. The row has a full form when the summary names an
// article and a short form with only the messages when it does not.
void UitvoerStaal_ToetsingTabel(CKrgPagina* p, STR_REK_MODEL* model, const StaalToetsOpties* opties,
                                const StaalToetsSamenvatting* samenvattingen, const int32_t* selectie, int type,
                                int nummer, int subNummer) {
    if (Afgebroken(p)) return;
    Teksten posities(40003u), t(20203u);
    // Has to come before the first reservation, because the head routine reads it.
    g_toetsingType = type;
    KopArgument arg{std::abs(nummer), opties ? opties->schakelaar[OPTIE_RAPPORTMODUS] : 0, std::abs(subNummer)};
    Reserveer(p, 7, UitvoerStaal_ToetsingKop, &arg, 1);
    std::vector<StaalSamenvattingMelding> lijst;
    bool attribuut = false, getoond = false;
    const int n = model ? model->aantallen->nElementen : 0;
    for (int i = 0; i < n; ++i) {
        if (!BezoekLid(model, selectie, i) || !samenvattingen) continue;
        // In a type 2 run a member without a strength check in its share record gets no row.
        if (type == 2) {
            const StaalAandeel* a = Aandeel(0);
            if (!a || !a->sterkteToets) continue;
        }
        Reserveer(p, 1, UitvoerStaal_ToetsingKop, &arg, 0);
        if (Label().empty()) continue;
        const StaalToetsSamenvatting& s = samenvattingen[0];
        std::string kolom;
        // The messages end at the first code below 1 or at the end of the array, whichever comes
        // first.
        for (int k = 0; k < kSamenvattingMeldingen && s.meldingen[k].code >= 1; ++k) {
            const int code = s.meldingen[k].code;
            if (!UitvoerStaal_IsMeldingGewenst(opties, false, code)) continue;
            if (k > 0) kolom += ",";
            char b[16];
            // Codes up to 176 are printed as a number and go into the list for the explanations. A
            // higher code, say 200, is printed as "?200" and gets no explanation.
            std::snprintf(b, sizeof b, code <= 176 ? "%d" : "?%d", code);
            kolom += b;
            getoond = true;
            if (code <= 176 && lijst.size() < 178) lijst.push_back(s.meldingen[k]);
        }
        kolom = Kort(kolom, 40);
        if (s.artikel != 0) {
            std::string id[3];
            const int codes[3] = {s.norm, s.artikel, s.formule};
            for (int k = 0; k < 3; ++k)
                id[k] = codes[k] > 0 ? Kort(QN_LoadString(KRLIB_GetTxtLib(), codes[k], 0).GetString(), 15) : " ";
            // For this standard the first four characters of the name are dropped; a name of four
            // characters or fewer becomes empty.
            if (s.norm == 46398) id[0] = id[0].size() > 4 ? id[0].substr(4) : std::string();
            // The attribute is cleared after the row in any case, but the flag stays set, so the
            // next passing row or the end of the table clears it once more.
            if (s.voldoet == 0) {
                Attr(p, Fmt(t(15), "", "    "));
                attribuut = true;
            } else if (attribuut) {
                Attr(p);
                attribuut = false;
            }
            char b[32];
            std::string plaats;
            // A standard section is named by its text; any other value means a free position,
            // printed from afstand divided by 1000, so 2500 becomes " 2.500".
            if (s.standaardSnede >= 0 && s.standaardSnede <= 7) {
                plaats = posities(s.standaardSnede);
            } else {
                std::snprintf(b, sizeof b, "%6.3f", s.afstand / 1000.0);
                plaats = b;
            }
            std::string spanning;
            // For these standard and article numbers the stress column stays blank. Elsewhere the
            // value is capped at 9999 to stay within four digits.
            if (!(s.norm == 24011 || (s.norm == 43012 && (s.artikel == 44782 || s.artikel == 44781)))) {
                std::snprintf(b, sizeof b, "%4.0f", std::min<double>(s.spanning, 9999.0));
                spanning = b;
            }
            std::snprintf(b, sizeof b, "    %d ", s.klasse);
            const double uc = s.uc;
            // Three layouts: the full row; for formula 44774 a row without place, class and
            // stress; and for a unity check of 0.01 or less only the messages.
            if (s.uc > 0.01f && s.formule != 44774)
                krg_Printf(p, t(14).c_str(), "", "", std::abs(s.nummer), "   ", std::string(b), plaats, id[0], id[1],
                           id[2], uc, spanning, kolom);
            else if (s.uc > 0.01f)
                krg_Printf(p, t(19).c_str(), "", id[0], id[1], id[2], uc, kolom);
            else
                krg_Printf(p, t(10).c_str(), "", "", kolom);
            Attr(p);
        } else {
            // No article is named, so the line text is chosen from the first message. The order
            // decides: codes 57 and 127 come before the other tests, then a passing member with no
            // message and a unity check up to 0.001, then combination type 6; the rest take item
            // 8.
            const int eerste = s.meldingen[0].code;
            int item = 8;
            if (eerste == 57 || eerste == 127) item = 10;
            else if (eerste == 0 && s.voldoet != 0 && s.uc <= 0.001f) item = 9;
            else if (s.combinatieType == 6) item = 20;
            krg_Printf(p, t(item).c_str(), "", "", kolom);
        }
        if (Regelend(p)) break;
    }
    if (attribuut) Attr(p);
    // Needs a printed message that also has an explanation; a row with only "?" codes leaves the
    // list empty and prints nothing here.
    if (getoond && !lijst.empty()) {
        // An empty record closes the list and is counted in the size passed on.
        lijst.push_back(StaalSamenvattingMelding{});
        UitvoerStaal_OpmerkingenLijst(p, lijst.data(), 178, static_cast<int>(lijst.size()), 40015u,
                                      KRLIB_GetNormStaal());
    }
    krg_Sel_font(p, 2);
    OfAbort(p);
}

// ---- deflections and horizontal displacements ------------------------------------------------

namespace {

STR_STL_DOORBUIGING* Record(STR_STL_DOORBUIGING** tabel, int m) { return tabel ? tabel[m] : nullptr; }

// Types 2 to 8 are deflections and type 1 is a horizontal displacement, so a record belongs to one
// of the two tables at most. A null record belongs to neither.
bool Doorbuiging_IsDoorbuigingSoort(const STR_STL_DOORBUIGING* D) { return D && D->type >= 2 && D->type <= 8; }
bool Doorbuiging_IsVerplaatsingSoort(const STR_STL_DOORBUIGING* D) { return D && D->type == 1; }

// The fail flags of a member's line: additional, final, either.
struct DoorbuigingFout {
    bool bijk, eind, een;
};
// A and F are read only when their own flag says the deflection matters to this combination, so a
// failure that belongs to another combination does not highlight the line.
DoorbuigingFout UitvoerStaal_DoorbuigingAttribuut(const STR_STL_DOORBUIGING* A, const STR_STL_DOORBUIGING* F,
                                                  bool bijkRelevant, bool eindRelevant) {
    const bool b = bijkRelevant && A->bijk_voldoet == 0, e = eindRelevant && F->eind_voldoet == 0;
    return {b, e, b || e};
}

// Highlights a failing displacement line; resets the attribute after one.
void UitvoerStaal_VerplaatsingAttribuut(CKrgPagina* p, Teksten& t, const STR_STL_DOORBUIGING* F, bool* attribuut) {
    if (F->eind_voldoet == 0) {
        Attr(p, t(6));
        *attribuut = true;
    } else if (*attribuut) {
        Attr(p);
        *attribuut = false;
    }
}

void UitvoerStaal_DoorbuigingKop(CKrgPagina* p, void*) {
    Teksten t(20204u);
    krg_PrintSkipLine(p, 1);
    Attr(p);
    krg_Sel_font(p, 3);
    krg_Printf(p, t(1).c_str());
    krg_Sel_font(p, 7);
    Attr(p, t(25));
    krg_Printf(p, t(26).c_str());
    Attr(p);
    krg_Printf(p, t(28).c_str());
    krg_PrintUnderLine(p);
}

void UitvoerStaal_VerplaatsingKop(CKrgPagina* p, void*) {
    Teksten t(20205u);
    krg_PrintSkipLine(p, 1);
    Attr(p);
    krg_Sel_font(p, 3);
    krg_Printf(p, t(1).c_str());
    krg_Sel_font(p, 7);
    Attr(p, t(2));
    krg_Printf(p, t(3).c_str());
    Attr(p);
    krg_Printf(p, t(5).c_str());
    krg_PrintUnderLine(p);
}

}  // namespace

// Prints up to three lines for member 0: the final deflection, its second result set, and the
// additional deflection. The additional line carries the member's own columns only when no final
// line came before it.
void UitvoerStaal_DoorbuigingTabel(CKrgPagina* p, STR_REK_MODEL* model, const StaalToetsOpties* opties,
                                   const int32_t* selectie, int nummer, int subNummer, int type) {
    if (Afgebroken(p) || !model) return;
    const ProcesStaalToestand& st = ProcesStaal_Toestand();
    const int k = Kind(type);
    const STR_STL_DOORBUIGING* A = Record(st.doorbBijkomend, 0);
    const STR_STL_DOORBUIGING* F = Record(st.doorbEind, 0);
    // One of the records must be of a deflection type, and the kind of this run must be the one
    // that the additional or the final record names. Without this test the table would appear for
    // each of the three kinds.
    auto relevant = [&]() {
        return (Doorbuiging_IsDoorbuigingSoort(A) || Doorbuiging_IsDoorbuigingSoort(F)) &&
               ((A && k == A->iHostWoorden[0]) || (F && k == F->iHostWoorden[1]));
    };
    if (!A || !F || !relevant()) return;
    Teksten t(20204u);
    KopArgument arg{std::abs(nummer), opties ? opties->schakelaar[OPTIE_RAPPORTMODUS] : 0, std::abs(subNummer)};
    Reserveer(p, 7, UitvoerStaal_DoorbuigingKop, &arg, 1);
    // The attribute texts are made per call: they do not outlive the table.
    const std::string attrEind = Fmt(t(10), ""), attrEind2 = Fmt(t(12), ""), attrBijk = Fmt(t(10), "");
    bool laatsteFout = false;
    const int n = model->aantallen->nElementen;
    for (int i = 0; i < n; ++i) {
        if (!BezoekLid(model, selectie, i) || !relevant()) continue;
        Reserveer(p, 1, UitvoerStaal_DoorbuigingKop, &arg, 0);
        // The common columns come from the final record, or from the additional one when the final
        // record has no field length.
        const STR_STL_DOORBUIGING* R = F->veldlengte > 0.0f ? F : A;
        if (UitvoerStaal_NummerTekst(R->staaf1, R->staaf2).empty()) continue;
        // The kind alone is not enough: the record must also come from this combination. The final
        // record may match with either of its two result sets.
        const bool bijkR = k == A->iHostWoorden[0] && A->kombnr == nummer;
        const bool eindR = k == F->iHostWoorden[1] && (F->kombnr == nummer || F->kombnr2 == nummer);
        const DoorbuigingFout fout = UitvoerStaal_DoorbuigingAttribuut(A, F, bijkR, eindR);
        const bool bijkFout = fout.bijk, eindFout = fout.eind;
        laatsteFout = fout.een;
        // final deflection
        const double f = std::fabs(F->u_eind2) > std::fabs(F->u_eind) ? F->faktor_eind2 : F->faktor_eind;
        const std::string overspanning = t(f < 1.01 ? 14 : 13);
        // The limit as a length: a ratio of 0.004 on a field of 6000 with factor 1 gives 24.
        const double toel = F->toel_eind_doorb * R->veldlengte * f;
        const std::string grens = Fmt(t(24), UitvoerStaal_DoorbuigingTeken(F), toel);
        int kn = F->kombnr;
        double u = F->u_eind, utot = F->u_tot;
        bool set1 = true;
        // When the final check is on, the set with the larger ratio to its own length is shown,
        // not the one with the larger deflection. With length 5000, 10 at factor 1 gives 0.002 and
        // 15 at factor 2 gives 0.0015, so the first set stays.
        if (F->iHostWoorden[3] == 1) {
            const double d1 = R->veldlengte * F->faktor_eind, d2 = R->veldlengte * F->faktor_eind2;
            const double r1 = std::fabs(d1) > 1e-15 ? F->u_eind / d1 : 0.0, r2 = std::fabs(d2) > 1e-15 ? F->u_eind2 / d2 : 0.0;
            if (std::fabs(r2) > std::fabs(r1)) kn = F->kombnr2, u = F->u_eind2, utot = F->u_tot2, set1 = false;
        }
        const std::string grensDeel =
            eindR ? Fmt(t(33), grens, UitvoerStaal_OverschrijdingsTeken(f), static_cast<double>(F->toel_eind_doorb))
                  : std::string();
        const std::string detail = Fmt(t(19), std::abs(kn), "  ", u, grensDeel);
        // A type 4 record with a positive deflection is printed without the highlight, even when
        // its check failed.
        if (eindFout && !(R->type == 4 && u > 0.0)) Attr(p, attrEind);
        const std::string links = QnRct_NeeJa(R->overstek_links).GetString(),
                          rechts = QnRct_NeeJa(R->overstek_rechts).GetString();
        if (eindR)
            krg_Printf(p, t(30).c_str(), "", "", overspanning, R->veldlengte / 1000.0, links, rechts,
                       static_cast<double>(R->u_zeeg), utot, detail);
        // The second set gets its own line only when the line above shows the first set, the two
        // come from different combinations and the second has a sub-number. This keeps one set
        // from being printed twice.
        if (set1 && (F->kombnr2 != F->kombnr || F->syskombnr2 != F->syskombnr) && F->syskombnr2 != 0) {
            if (eindFout) Attr(p, attrEind2);
            krg_Printf(p, t(23).c_str(), "", static_cast<double>(F->u_tot2),
                       Fmt(t(22), std::abs(F->kombnr2), "  ", static_cast<double>(F->u_eind2)));
        }
        Attr(p);
        // additional deflection
        if (bijkR) {
            const double fb = std::fabs(A->u_bij2) > std::fabs(A->u_bij) ? A->faktor_bijk2 : A->faktor_bijk;
            const std::string ov = t(fb < 1.01 ? 14 : 13);
            if (bijkFout) Attr(p, attrBijk);
            const std::string g = Fmt(t(24), UitvoerStaal_DoorbuigingTeken(A), A->toel_bijk_doorb * A->veldlengte * fb);
            const std::string gd =
                Fmt(t(33), g, UitvoerStaal_OverschrijdingsTeken(fb), static_cast<double>(A->toel_bijk_doorb));
            const std::string d = Fmt(t(20), std::abs(A->kombnr), "  ", static_cast<double>(A->u_bij), gd);
            // Without a final line, this line must carry the field length, overhangs and camber
            // itself. After one, the short form is enough, and it is dropped for a deflection of
            // 0.001 or less.
            if (!eindR)
                krg_Printf(p, t(30).c_str(), "", "", ov, R->veldlengte / 1000.0, links, rechts,
                           static_cast<double>(R->u_zeeg), utot, d);
            else if (std::fabs(A->u_bij) > 0.001f)
                krg_Printf(p, t(31).c_str(), "", ov, d);
            if (bijkFout) Attr(p);
        }
        if (Regelend(p)) break;
    }
    if (laatsteFout) Attr(p);
    krg_Sel_font(p, 2);
    OfAbort(p);
}

void UitvoerStaal_VerplaatsingTabel(CKrgPagina* p, STR_REK_MODEL* model, const StaalToetsOpties* opties,
                                    const int32_t* selectie, int nummer, int subNummer) {
    if (Afgebroken(p) || !model) return;
    const STR_STL_DOORBUIGING* F = Record(ProcesStaal_Toestand().doorbEind, 0);
    if (!Doorbuiging_IsVerplaatsingSoort(F)) return;
    Teksten t(20205u);
    KopArgument arg{std::abs(nummer), opties ? opties->schakelaar[OPTIE_RAPPORTMODUS] : 0, std::abs(subNummer)};
    Reserveer(p, 7, UitvoerStaal_VerplaatsingKop, &arg, 1);
    bool attribuut = false;
    const int n = model->aantallen->nElementen;
    for (int i = 0; i < n; ++i) {
        if (!BezoekLid(model, selectie, i)) continue;
        Reserveer(p, 1, UitvoerStaal_VerplaatsingKop, &arg, 0);
        const std::string label = UitvoerStaal_NummerTekst(F->staaf1, F->staaf2);
        if (label.empty()) continue;
        UitvoerStaal_VerplaatsingAttribuut(p, t, F, &attribuut);
        // The limit is kept as a divisor of the height or length, and the criterion type decides
        // which of the two applies.
        const double x = F->eMtgTypeToetsing_eind == 1 ? F->toel_hor_doorb : F->toel_hor_verpl;
        // A length of 3000 with divisor 300 allows 10. A divisor of practically zero means no
        // limit and shows 9999 instead of dividing by zero.
        const double toel = std::fabs(x) <= 1e-10 ? 9999.0 : F->veldlengte / x;
        krg_Printf(p, t(7).c_str(), label, std::abs(F->kombnr), std::abs(F->syskombnr), F->veldlengte / 1000.0,
                   static_cast<double>(F->u_eind), toel, static_cast<int>(x + 0.5),
                   t(F->eMtgTypeToetsing_eind == 1 ? 9 : 8));
        if (Regelend(p)) break;
    }
    if (attribuut) Attr(p);
    krg_Sel_font(p, 2);
    OfAbort(p);
}

// Chooses the tables by combination type: 1 and 6 give unity checks, 2, 3 and 8 give deflections
// and displacements, and other types print nothing. The abort is tested before each table because
// the one before it may have stopped the page.
void UitvoerStaal_TabellenPerCombinatie(CKrgPagina* p, STR_REK_MODEL* model, int nummer, int subNummer, int type,
                                        const StaalToetsOpties* o, const int32_t* selectie,
                                        const StaalToetsSamenvatting* samenvattingen) {
    // Without options each switch counts as off.
    auto aan = [o](int s) { return o && o->schakelaar[s] != 0; };
    if (type == 1 || type == 6) {
        if (aan(OPTIE_TOETSINGTABEL) && !Afgebroken(p))
            UitvoerStaal_ToetsingTabel(p, model, o, samenvattingen, selectie, type, nummer, subNummer);
    } else if (type == 2 || type == 3 || type == 8) {
        // Type 2 also gets unity checks, but only when there are integrated profiles and the state
        // marks them as taken into the deflection run.
        if (type == 2 && ProcesStaalProfiel_HeeftGeintegreerd() && ProcesStaal_Toestand().geintegreerdInDoorbuiging &&
            aan(OPTIE_TOETSINGTABEL) && !Afgebroken(p))
            UitvoerStaal_ToetsingTabel(p, model, o, samenvattingen, selectie, type, nummer, subNummer);
        if (aan(OPTIE_DOORBUIGINGTABEL) && !Afgebroken(p))
            UitvoerStaal_DoorbuigingTabel(p, model, o, selectie, nummer, subNummer, type);
        if (aan(OPTIE_VERPLAATSINGTABEL) && !Afgebroken(p))
            UitvoerStaal_VerplaatsingTabel(p, model, o, selectie, nummer, subNummer);
    }
}

// ---- deflection block -------------------------------------------------------------------------

namespace {

// One of the two final result sets of a record: combination and sub-number, deflection, total,
// length factor and criterion type. Having both in the same shape lets the block swap their order.
struct RijSet {
    int16_t kombnr, syskombnr;
    float u, utot, f;
    int32_t c;
};

void UitvoerStaal_XmlVerplaatsing(CKrgPagina* p, CQnArchive* ar, int& teller, int nummer, int situatie,
                                  const char* wat, int criterium, float u, float uc) {
    // Memory is tested at the first record and then at every 25th; with less than about 10 MB free
    // the page is stopped and the record is not written.
    if (teller % 25 == 0 && !IsMemoryAvailable(10000000)) {
        ProcesStaalPagina_Stop(p);
        return;
    }
    // When the item cannot be opened the counter stays as it was; it goes up only after a complete
    // record.
    if (!ar->BeginItem("Verification", teller)) return;
    auto tekst = [ar](const char* naam, const char* w) {
        CString v(w);
        ar->SerializeStringA(naam, v);
    };
    tekst("VerificationType", "Vertical displacements");
    ar->SerializeIntValue("LoadCombinationID", std::abs(nummer));
    tekst("LoadCombinationType", XmlLoadCombinationType(2));
    if (situatie != 0) ar->SerializeIntValue("SituationID", std::abs(situatie));
    ar->SerializeIntValue("SteelElementID", 1);
    tekst("BarID", "");
    tekst("DisplacementsVerified", wat);
    tekst("DecisiveCriterium", criterium == 1 ? "Deflection" : "Skew");
    ar->SerializeFloat("DisplacementValue", u);
    ar->SerializeFloat("UC_Value", uc);
    ++teller;
}

// One vertical displacement record of field length L, deflection u, factor f and limit t.
void UitvoerStaal_XmlDoorbuiging(CKrgPagina* p, CQnArchive* ar, int& teller, int nummer, int situatie, const char* wat,
                                 int criterium, float L, float u, float f, float t) {
    UitvoerStaal_XmlVerplaatsing(p, ar, teller, nummer, situatie, wat, criterium, u,
                                 UitvoerStaal_DoorbuigingUc(L, u, f, t));
}

}  // namespace

namespace {

// The extra deflections of a castellated beam: the load difference and the shares of the
// deflection, immediate (result set 2) and additional (result set 0).
void RaatRegels(CKrgPagina* p, Teksten& t, const STR_STL_DOORBUIGING* D) {
    const int32_t keep[2] = {6, 0};
    krg_PrintVrij(p, keep, 2, 0.0f, nullptr, nullptr, 1);
    Attr(p);
    krg_Printf(p, t(38).c_str());
    const STR_STL_ZAKKING &o = D->u[2], &b = D->u[0];
    // The additional part of the load is the total less the immediate part: 5.0 against 3.0 gives
    // 2.0. When the immediate load is practically zero the difference is shown as 0.
    const double d = std::fabs(o.qsd_doorb) > 0.001f ? static_cast<double>(b.qsd_doorb) - o.qsd_doorb : 0.0;
    krg_Sel_font(p, 7);
    // Each row pairs a tab attribute item with the line item printed under it, followed by the
    // immediate and the additional value.
    const struct {
        int attr, regel;
        double a, b;
    } rijen[] = {{39, 40, d, b.qsd_doorb},
                 {41, 42, o.u_origineel, b.u_origineel},
                 {43, 44, o.u_extra_Tstuk_M, b.u_extra_Tstuk_M},
                 {45, 46, o.u_extra_Tstuk_D, b.u_extra_Tstuk_D},
                 {47, 48, o.u_extra_Vstuk, b.u_extra_Vstuk}};
    for (const auto& r : rijen) {
        Attr(p, t(r.attr));
        krg_Printf(p, t(r.regel).c_str(), r.a, r.b);
    }
    krg_Sel_font(p, 2);
}

}  // namespace

// Prints one field in at most two steps: step 0 gives the leading result set in full, step 1 the
// other set in brief. On an archive page the same steps write XML records instead of lines.
void UitvoerStaal_DoorbuigingVeld(CKrgPagina* p, const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG,
                                  STR_STL_DOORBUIGING* D, int /*modus*/) {
    if (!p || !D || !IG) return;
    const int r = D->iKombTypeIndex;
    // The record is shown only under the combination kind that governs its additional or its final
    // deflection; under other kinds nothing is printed.
    if (r != D->iHostWoorden[0] && r != D->iHostWoorden[1]) return;
    // For type 4 the second set leads when its signed deflection is the lower one: 3 against -8
    // puts the second set first.
    const bool f = D->type == 4 && D->u_eind > D->u_eind2 && D->syskombnr2 != 0;
    if (ProcesStaal_IsAfgebroken(p)) return;
    int16_t pi = 0, mi = 0, di = 0;
    KRSTL_GetProfMatIndices(IG, 0, &pi, &mi, &di, 1);
    Teksten t(20110u);
    const RijSet een{D->kombnr, D->syskombnr, D->u_eind, D->u_tot, D->faktor_eind, D->eMtgTypeToetsing_eind};
    const RijSet twee{D->kombnr2, D->syskombnr2, D->u_eind2, D->u_tot2, D->faktor_eind2, D->eMtgTypeToetsing_eind2};
    // The block prints the record as the check left it: the combination numbers it shows when
    // the record has none are kept in the block, not written into the record.
    int16_t kombnr = D->kombnr;
    const bool xml = p->soort == 10 && p->archief;
    for (int stap = 0; stap < 2; ++stap) {
        RijSet rs;
        if (stap == 0) {
            rs = f && D->kombnr2 != 0 ? twee : een;
        } else {
            // There is no second step when both sets come from the same combination or when one of
            // them has no sub-number.
            if ((D->kombnr == D->kombnr2 && D->syskombnr == D->syskombnr2) || D->syskombnr2 == 0 || D->syskombnr == 0)
                break;
            rs = f ? een : twee;
        }
        const int32_t keep[2] = {9, 0};
        krg_PrintVrij(p, keep, 2, 0.0f, nullptr, nullptr, 1);
        if (xml) {
            CQnArchive* ar = p->archief;
            int teller = ar->BeginBlock("DisplacementsVerifications");
            // The additional deflection has one value for both sets, so it is written in the first
            // step only.
            if (stap == 0 && std::fabs(D->u_bij) > 0.001f)
                UitvoerStaal_XmlDoorbuiging(p, ar, teller, rs.kombnr, IG->sub_bgk, "w_sup", D->eMtgTypeToetsing_bijk,
                                            D->veldlengte, D->u_bij, D->faktor_bijk, D->toel_bijk_doorb);
            // Writing the record before this one may have stopped the page for lack of memory.
            if (std::fabs(rs.u) > 0.001f && !ProcesStaalPagina_Gestopt(p))
                UitvoerStaal_XmlDoorbuiging(p, ar, teller, rs.kombnr, IG->sub_bgk, "w_max", rs.c, D->veldlengte, rs.u,
                                            rs.f, D->toel_eind_doorb);
        } else if (stap == 0) {
            krg_PrintSkipLine(p, 1);
            Attr(p);
            krg_Sel_font(p, 3);
            if (kombnr == 0) kombnr = rs.kombnr;
            // Item 58 names one combination. When the leading set comes from another combination
            // than the record's first, item 59 names both.
            const std::string H = rs.kombnr == kombnr || rs.kombnr == 0
                                      ? Fmt(t(58), "", std::abs(kombnr))
                                      : Fmt(t(59), "", std::abs(kombnr), std::abs(rs.kombnr));
            krg_Printf(p, t(1).c_str(), "");
            krg_Sel_font(p, 2);
            Attr(p, t(0));
            krg_PrintAt(p, 0.0f, Kort(Fmt(t(26), H), 79).c_str(), -1);
            Attr(p);
            const char* soortTekst = KRLIB_GetResTekst(KRLIB_GetTxtLib(), 30002, D->type);
            std::string veldsoort = soortTekst ? soortTekst : "";
            {
                // Takes the part between the first and second semicolon: "a;b;c" and "a;b" both
                // give "b". A text without a semicolon is used whole.
                const size_t a = veldsoort.find(';');
                if (a != std::string::npos) {
                    const size_t b = veldsoort.find(';', a + 1);
                    veldsoort = veldsoort.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
                }
            }
            krg_Printf(p, t(4).c_str(), veldsoort, std::string(QnRct_NeeJa(D->overstek_links).GetString()),
                       std::string(QnRct_NeeJa(D->overstek_rechts).GetString()));
            krg_Printf(p, t(D->n_berekend ? 6 : 5).c_str(), D->veldlengte / 1000.0, UitvoerStaal_FactorN(D));
            krg_Printf(p, t(7).c_str(), t(61 + r));
            krg_PrintUnderLine(p);
            krg_Sel_font(p, 7);
            const int k = UitvoerStaal_DoorbuigingRegelSoort(D);
            const char* Fe = UitvoerStaal_OverschrijdingsTeken(rs.f);
            const char* Fb = UitvoerStaal_OverschrijdingsTeken(D->faktor_bijk);
            const std::string S = UitvoerStaal_DoorbuigingTeken(D);
            double a[4], b[4];
            // r comes from the record and is used as an index into the result sets, so it is held
            // within 0 to 3.
            const int rr = std::clamp(r, 0, 3);
            // Column a holds the immediate deflections of result set 2, column b those of the set
            // for this combination kind.
            for (int i = 0; i < 4; ++i) a[i] = D->u[2].zakking_org[i], b[i] = D->u[rr].zakking_org[i];
            const bool sb = D->iHostWoorden[2] == 1, se = D->iHostWoorden[3] == 1;
            const std::string E1 = se ? t(22) : std::string(),
                              E2 = se ? Fmt(t(35), S, D->veldlengte * rs.f * D->toel_eind_doorb) : std::string();
            // Two layouts follow. With an additional deflection above 0.001 the lines have columns
            // for both checks; otherwise only those for the final one. A check that is switched
            // off leaves its cells empty, so the columns do not move.
            const bool bijk = std::fabs(D->u_bij) > 0.001f;
            if (bijk) {
                Attr(p, t(8 + k));
                krg_Printf(p, t(12).c_str(), a[0], b[0], static_cast<double>(D->u_bij), static_cast<double>(rs.u),
                           static_cast<double>(rs.utot));
                const std::string B1 = sb ? t(22) : std::string(),
                                  B2 = sb ? Fmt(t(35), S, D->veldlengte * D->faktor_bijk * D->toel_bijk_doorb)
                                          : std::string();
                Attr(p, t(13));
                krg_Printf(p, t(14).c_str(), a[1], b[1], B1, B2, E1, E2, static_cast<double>(D->u_zeeg));
                Attr(p);
                krg_Printf(p, t(16).c_str(), a[2], b[2],
                           sb ? Fmt(t(57), Fb, static_cast<double>(D->toel_bijk_doorb)) : std::string(),
                           se ? Fmt(t(57), Fe, static_cast<double>(D->toel_eind_doorb)) : std::string());
            } else {
                Attr(p, t(27 + k));
                krg_Printf(p, t(20).c_str(), a[0], b[0], static_cast<double>(rs.u), static_cast<double>(rs.utot));
                Attr(p, t(13));
                krg_Printf(p, t(14).c_str(), a[1], b[1], "", "", E1, E2, se ? static_cast<double>(D->u_zeeg) : 0.0);
                Attr(p);
                krg_Printf(p, t(24).c_str(), a[2], b[2], Fmt(t(57), Fe, static_cast<double>(D->toel_eind_doorb)));
            }
            const std::string Ue = t(rs.f >= 1.01 ? 32 : 33), Ub = t(D->faktor_bijk >= 1.01 ? 32 : 33);
            std::string eenheid;
            // One text is enough when both factors fall on the same side of 1.01; otherwise both
            // are shown, the additional one first.
            if (!bijk || Ub == Ue) eenheid = se ? Ue : std::string();
            else eenheid = Ub + "/" + Ue;
            krg_Printf(p, t(18).c_str(), a[3], b[3], eenheid);
            // The unity checks of the limits shown, beside them: the block gave the deflections and
            // their limits only, and a limit met or not was left to the reader.
            const auto uc = [&](float u, float factor, float toel) {
                const double grens = static_cast<double>(D->veldlengte) * factor * toel;
                return grens > 1e-10 ? std::fabs(static_cast<double>(u)) / grens : 0.0;
            };
            const double ucBij = uc(D->u_bij, D->faktor_bijk, D->toel_bijk_doorb),
                         ucEind = uc(rs.u, rs.f, D->toel_eind_doorb);
            // Only the checks that are switched on are shown; with neither on, the line is left
            // out.
            if (bijk && sb && se) krg_Printf(p, t(65).c_str(), ucBij, ucEind);
            else if (bijk && sb) krg_Printf(p, t(66).c_str(), ucBij);
            else if (se) krg_Printf(p, t(67).c_str(), ucEind);
            krg_Sel_font(p, 2);
        } else {
            Attr(p);
            const std::string H2 = Fmt(t(2), "", std::abs(rs.kombnr), std::abs(rs.syskombnr), "");
            krg_Printf(p, "");
            krg_PrintAt(p, 0.0f, Kort(Fmt(t(26), H2), 79).c_str(), -1);
            krg_Sel_font(p, 7);
            krg_Printf(p, t(34).c_str(), static_cast<double>(rs.u), static_cast<double>(rs.utot));
            krg_Sel_font(p, 2);
        }
        // The extra lines belong to the field and not to a result set, so they come once, and only
        // for a castellated profile.
        if (stap == 0 && PG && KRPRF_IsProfKenmerk_RaatProfiel(static_cast<KRPRF_TYPE>(PG[pi].type)) == 1)
            RaatRegels(p, t, D);
        Attr(p);
        if (stap == 0 && IsProcAborted()) break;
    }
    OfAbort(p);
}

// ---- Dividared bulkhead table -----------------------------------------------------------------

int UitvoerStaal_SchotAansluitingTekst(int k, int n, int c, int einde) {
    // Only the two outer ends of the member, the begin of the first element and the end of the
    // last, get a text for the number of connections, held to 0 to 2. With n = 3, the begin of
    // element 0 with 5 connections gives 14; each joint between elements gives 15.
    c = std::clamp(c, 0, 2);
    if ((k == 0 && einde == 0) || (k == n - 1 && einde == 1)) return 12 + c;
    return 15;
}

namespace {

std::string Tekst20215(int n) {
    const char* t = KRLIB_GetResTekst(KRLIB_GetTxtLib(), 20215, n);
    return t ? t : "";
}

void UitvoerStaal_SchottenTabelKop(CKrgPagina* p, int aantal, int type) {
    // Asks room for the rows together with the head, so that the head is not left alone at the
    // foot of a page.
    const int32_t keep[2] = {aantal + 2, 1};
    krg_PrintVrij(p, keep, 2, 0.0f, nullptr, nullptr, 0);
    krg_PrintSkipLine(p, 1);
    Attr(p);
    krg_Sel_font(p, 3);
    krg_Printf(p, Tekst20215(type == 6 ? 2 : 1).c_str());
    krg_Sel_font(p, 7);
    Attr(p);
    krg_Printf(p, Tekst20215(7).c_str());
    krg_PrintUnderLine(p);
}

}  // namespace

// Prints a row for each Dividared element of the member. The caller owns the flag kop: the head is
// written while it is false and the flag is then set, so several members can share one head. With
// a null kop no head is printed.
void UitvoerStaal_SchottenTabel(CKrgPagina* p, STR_REK_MODEL* model, int staaf, const DividaredExtreem zones[2],
                                bool* kop, int type) {
    const ProcesStaalToestand& st = ProcesStaal_Toestand();
    const StaalStaafRecord* lid =
        st.lijsten ? ProcesStaal_Element<StaalStaafRecord>(st.lijsten->staven, staaf) : nullptr;
    if (!p || !model || !lid) return;
    const int n = lid->aantalElementen, nModel = model->aantallen->nElementen;
    // Gives the model number of the member's k-th element without its sign, or -1 when the index
    // falls outside the model; both loops skip -1.
    auto element = [&](int k) {
        const int i = lid->eersteElement + k;
        return i >= 0 && i < nModel ? std::abs(model->volgorde[i]) : -1;
    };
    int aantal = 0;
    for (int k = 0; k < n; ++k)
        if (element(k) >= 0 && ProcesStaal_IsDividaredStaaf(model, element(k))) ++aantal;
    // Leaves before the flag is touched, so the head waits for the first member that does have
    // such elements.
    if (aantal == 0) return;
    if (kop && !*kop) UitvoerStaal_SchottenTabelKop(p, aantal, type);
    if (kop) *kop = true;
    krg_Sel_font(p, 7);
    for (int k = 0; k < n; ++k) {
        const int m = element(k);
        int br = 0, bc = 0, er = 0, ec = 0;
        if (m < 0 || !ProcesStaal_DividaredAansluitingen(model, m, &br, &bc, &er, &ec)) continue;
        char formaat[128];
        // The text is a mask that must be turned into a printf format. It is copied through "%s"
        // so that its percent signs are not acted on yet.
        std::snprintf(formaat, sizeof formaat, "%s", Fmt_MaskerNaarPrintf(Tekst20215(8).c_str()));
        std::string cel[2], tekst[2];
        const int aantallen[2] = {bc, ec};
        for (int e = 0; e < 2; ++e) {
            // The zones belong to the member, so each row repeats the same two bulkhead cells;
            // only the connection texts differ by element. An empty cell gets item 16.
            cel[e] = Kort(UitvoerStaal_SchotCel(zones[e].nSchot, zones[e].SchotDikte), 15);
            if (cel[e].empty()) cel[e] = Kort(Tekst20215(16), 15);
            tekst[e] = Kort(Tekst20215(UitvoerStaal_SchotAansluitingTekst(k, n, aantallen[e], e)), 31);
        }
        // Element numbers count from 0 inside the model and from 1 in the report.
        krg_Printf(p, formaat, m + 1, cel[0], tekst[0], cel[1], tekst[1]);
    }
    krg_Sel_font(p, 2);
    OfAbort(p);
}

namespace {

// The engine calls the bulkhead table per member of the member list after a combination; the
// heading is written once per combination, at its first member.
bool g_schottenKop = false;

void SchottenHaak(CKrgPagina* p, STR_REK_MODEL* model, int staaf, const DividaredExtreem zones[2], int type) {
    // Relies on member 0 being passed first in each combination. A run that starts at a later
    // member keeps the flag of the run before it, and once that is set no new head appears.
    if (staaf == 0) g_schottenKop = false;
    UitvoerStaal_SchottenTabel(p, model, staaf, zones, &g_schottenKop, type);
}

void TabelKopHaak(CKrgPagina* p, const char* tekst, int stijl) {
    if (!p || !tekst) return;
    krg_SetTabelGeg1(p, tekst, stijl);
    krg_PrintSkipLine(p, 1);
    krg_Sel_font(p, 3);
    // The text goes through "%s" so that a percent sign in it is printed and not read as a format;
    // RegelHaak does the same.
    krg_Printf(p, "%s", tekst);
    krg_Sel_font(p, 2);
}

void RegelHaak(CKrgPagina* p, const char* tekst) {
    if (p && tekst) krg_Printf(p, "%s", tekst);
}

void TabellenHaak(CKrgPagina* p, STR_REK_MODEL* model, int nummer, int subNummer, int type,
                  const StaalToetsOpties* opties, const int32_t* selectie, const StaalToetsSamenvatting* sv) {
    UitvoerStaal_TabellenPerCombinatie(p, model, nummer, subNummer, type, opties, selectie, sv);
}
void DoorbuigingHaak(CKrgPagina* p, STR_STAAL* R, const STR_STL_DOORBUIGING* D, int modus) {
    if (!R || !D) return;
    // The block takes a record it may change, while the hook promises a constant one, so it works
    // on a copy and the engine's record stays as it was.
    STR_STL_DOORBUIGING kopie = *D;
    UitvoerStaal_DoorbuigingVeld(p, R->PG, &R->IG, &kopie, modus);
}

// The value itself is of no interest: its initialiser runs at program start and fills the hooks.
// Without this constant the engine would not find the routines in this unit.
const bool kIngeschreven = [] {
    ProcesStaal_Rapport().aandeelTabel = UitvoerStaal_AandeelTabel;
    ProcesStaal_Rapport().tabellenPerCombinatie = TabellenHaak;
    ProcesStaal_Rapport().doorbuigingVeld = DoorbuigingHaak;
    ProcesStaal_Rapport().schottenTabel = SchottenHaak;
    ProcesStaal_Rapport().tabelKop = TabelKopHaak;
    ProcesStaal_Rapport().regel = RegelHaak;
    return true;
}();

}  // namespace
