/*
 * Prints two tables from the detail blocks of a list of unity checks: stresses per section point
 * and stresses per weld. Both printers reserve the rows for the worst case, write the header, let
 * Toonbaar filter the checks, add a row per used point or weld, cut the table to the rows written,
 * print and free it, and close with a legend. A column number means the same in the column
 * definitions, the text rubrics and the DetailPunt_Waarde or DetailLas_Waarde switch, so these
 * have to change together. Both return the number of table rows, or 0 when no data row was
 * written.
 */
#include "UitvoerStaalDetailPunten.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "CQnRct.h"
#include "UitvoerStaalTekst.h"
#include "ProcesStaal.h"
#include "ProcesStaalPagina.h"
#include "StlProfMat.h"
#include "UitvoerStaalKlein.h"
#include "krutl.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {

using Groep = uitvoerstaal::Teksten;
using Kop = uitvoerstaal::Rubrieken;

// A check shown in the detail tables: member-wide, without a section or at a governing section,
// a check (no message) above 0.01 with a detail block.
bool Toonbaar(const STR_INVOER_GEG* IG, const STR_UNITY_CHECK& e, int16_t* pi, int16_t* mi, int16_t* dOut) {
    // The section index goes out through dOut whatever the result, and it can lie outside the
    // section list; callers test it again before they use DG[d].
    int16_t& d = *dOut;
    KRSTL_GetProfMatIndices(IG, e.plaats, pi, mi, &d, 1);
    const bool snede = d >= 0 && d < IG->nDrsn;
    // A check at a positive position with a known section passes only if bit 0x4000 of that
    // section's eSoortPos is set; without a known section there is nothing to test and it passes.
    const bool plek = e.plaats <= 0 || !snede || (IG->DG[d].eSoortPos & 0x4000);
    const STR_UNITY_CHECK_DETAIL_DOORSNEDES* det = e.pDetail;
    // An uc of exactly 0.01 is left out. The test on det lets the callers use e.pDetail without a
    // null test of their own.
    return plek && e.eTypeMelding == 0 && e.uc > 0.01f && det;
}


// The section text of a block: the standard-section name, or the position in metres.
std::string BlokTekst(Groep& posities, const STR_STL_ALGEMEEN* SA, const STR_UNITY_CHECK& e) {
    // Without SA there is no name lookup and the position is printed: an afstand of 2500 mm
    // becomes 2.500, padded to seven characters.
    const int si = SA ? UitvoerStaal_StandaardSnedeIndex(SA, e.plaats) : -1;
    if (si >= 0 && si <= 7) return posities(si);
    char b[16];
    std::snprintf(b, sizeof b, "%7.3f", e.afstand / 1000.0);
    return b;
}

constexpr int kKolommen = 12;

// The header rows of a detail table: item 2 i and 2 i + 1 of the column's sub-rubric in row i;
// the skipped columns get no header texts.
void DetailKop(KRG_TABEL* tabel, const Kop& kop, int kopRijen, int kolommen, bool metOverslaan, int* r) {
    krg_TableDefineHeader(tabel, 0, "", "", "", 3);
    krg_TableDefineSubHeader(tabel, 0, "", "");
    // Header row i takes items 2 i and 2 i + 1, so two rows use items 0 to 3. Item 4 of the same
    // rubric is the number format of the data rows, which limits the header to two rows. On return
    // *r is the first data row.
    for (int i = 0; i < kopRijen; ++i, ++*r)
        for (int c = 0; c < kolommen; ++c) {
            if (metOverslaan && (c == 1 || c == 3 || c == 4)) continue;
            // Columns 0 and 1 share rubric 1; from column 2 on the rubric number equals the column
            // number.
            const int rb = std::max(c, 1);
            krg_TableCell_Text(tabel, *r, c, "%s", kop(rb, 2 * i).c_str(),
                               kop(rb, 2 * i + 1).c_str());
        }
}

void UitvoerStaal_DetailSterkteKop(KRG_TABEL* tabel, const Kop& kop, int kopRijen, int* r) {
    DetailKop(tabel, kop, kopRijen, kKolommen, true, r);
}

// As the strength table, but every column gets its header texts.
void UitvoerStaal_DetailLassenKop(KRG_TABEL* tabel, const Kop& kop, int kopRijen, int* r) {
    DetailKop(tabel, kop, kopRijen, 14, false, r);
}

// The block text in column 0 of the block's first row only.
void BlokCel(KRG_TABEL* tabel, int r, std::string* blok) {
    // An empty text means that the block has already been labelled. The clear below sets that
    // state, so the caller can pass the same string for all rows of the block.
    if (blok->empty()) return;
    krg_TableCell_Text(tabel, r, 0, "%s", "", blok->c_str());
    blok->clear();
}

// One stress-point row: the point name (in classes 1 and 2 with the plastic neutral-axis shift)
// and the value columns 5 to 11; a unity check at the limit and beyond is marked.
void UitvoerStaal_DetailPuntRegel(KRG_TABEL* tabel, int klasse, Groep& puntNamen, int r, int s, const Kop& kop,
                                  const STR_UNITY_CHECK& e, std::string* blok) {
    const STR_UNITY_CHECK_DETAIL_PUNT& pt = e.pDetail->Punt[s];
    BlokCel(tabel, r, blok);
    // Item s + 1 names point s, so points 0 to 7 use items 1 to 8.
    std::string naam = puntNamen(s + 1);
    // This bound matches the caller's choice of the plastic name group for classes below 3; the
    // number is appended directly to those names.
    if (klasse <= 2) {
        char b[16];
        std::snprintf(b, sizeof b, "%6.1f", static_cast<double>(pt.delta_yPos_plastisch));
        naam += b;
    }
    krg_TableCell_Text(tabel, r, 2, "%s", "", naam.c_str());
    for (int c = 5; c <= 11; ++c) {
        const double v = DetailPunt_Waarde(&pt, c);
        // The limit lies just under 1.005 so that a value of 1.005 is still marked when single
        // precision holds it slightly lower; 1.004 stays unmarked.
        krg_TableCell_Double(tabel, r, c, kop(c, 4).c_str(), c == 11 && v >= 1.004999 ? "CCCCCCCCC" : "", v);
    }
}

// One weld row: the weld name and the value columns 5 to 13; the unity checks (11, 12) at the
// limit and beyond are marked.
void UitvoerStaal_DetailLasRegel(KRG_TABEL* tabel, Groep& lasNamen, int r, int s, const Kop& kop,
                                 const STR_UNITY_CHECK& e, std::string* blok) {
    const STR_UNITY_CHECK_DETAIL_LAS& l = e.pDetail->Las[s];
    BlokCel(tabel, r, blok);
    krg_TableCell_Text(tabel, r, 2, "%s", "", lasNamen(s + 1).c_str());
    // Column 13 has no case in DetailLas_Waarde and gets 0.0; the caller later fills columns 10
    // and 13 with empty text.
    for (int c = 5; c <= 13; ++c) {
        const double v = DetailLas_Waarde(&l, c);
        krg_TableCell_Double(tabel, r, c, kop(c, 4).c_str(),
                             (c == 11 || c == 12) && v >= 1.004999 ? "CCCCCCCCC" : "", v);
    }
}

void UitvoerStaal_DetailSterkteLegenda(CKrgPagina* p, const STR_INVOER_GEG* IG, const STR_MATERIAAL_GEG* MG,
                                       int32_t plaats, const Kop& kop) {
    int16_t pi = 0, mi = 0, d = 0;
    KRSTL_GetProfMatIndices(IG, plaats, &pi, &mi, &d, 1);
    // Five matches the five krg_Printf calls below.
    const int32_t keep[2] = {5, 0};
    krg_PrintVrij(p, keep, 2, 0.0f, nullptr, nullptr, 0);
    const bool snede = d >= 0 && d < IG->nDrsn;
    // Class 4 shows the plate buckling stress in place of the yield strength. Without a valid
    // section the strength is 0, and without a material gamma is 0 too.
    const double sterkte = !snede ? 0.0 : IG->DG[d].ePG_Klasse == 4 ? IG->DG[d].fMG_sigma_plooi : IG->DG[d].fMG_fyd;
    const double gamma = MG && mi >= 0 ? MG[mi].Gamma_M0 : 0.0;
    // In rubric 14 the even items are attributes and the odd items the line formats that go with
    // them.
    krg_SetAttrib(p, kop(14, 0).c_str());
    krg_Printf(p, kop(14, 1).c_str());
    krg_SetAttrib(p, kop(14, 2).c_str());
    krg_Printf(p, kop(14, 3).c_str(), sterkte);
    krg_SetAttrib(p, kop(14, 4).c_str());
    krg_Printf(p, kop(14, 5).c_str(), gamma);
    krg_SetAttrib(p, kop(14, 6).c_str());
    krg_Printf(p, kop(14, 7).c_str());
    krg_SetAttrib(p, kop(14, 8).c_str());
    krg_Printf(p, kop(14, 9).c_str());
    krg_SetAttrib(p, "");
}

void UitvoerStaal_DetailLassenLegenda(CKrgPagina* p, const STR_INVOER_GEG* IG, const STR_MATERIAAL_GEG* MG,
                                      int32_t plaats, const Kop& kop, int klasse, double fuMin, double bwMin, double eis1,
                                      double eis2, const float boven[2], const float onder[2], const float dikte[2]) {
    int16_t pi = 0, mi = 0, d = 0;
    KRSTL_GetProfMatIndices(IG, plaats, &pi, &mi, &d, 1);
    const double gamma = MG && mi >= 0 ? MG[mi].Gamma_M2 : 0.0;
    const double eps = 2.220446049250313e-16;
    int m = 0;
    // Entries that were not filled are 0 and do not count. The room asked for is three fixed lines
    // plus one per filled entry: one partition with a top and a bottom weld gives m = 2, so five
    // lines.
    for (float v : {boven[0], onder[0], boven[1], onder[1]}) m += v > eps;
    auto vrij = [p](int regels) {
        const int32_t keep[2] = {regels, 0};
        krg_PrintVrij(p, keep, 2, 0.0f, nullptr, nullptr, 0);
    };
    vrij(3 + m);
    krg_SetAttrib(p, kop(14, 0).c_str());
    krg_Printf(p, kop(14, 1).c_str());
    vrij(2);
    krg_SetAttrib(p, kop(14, 2).c_str());
    krg_Printf(p, kop(14, 3).c_str(), fuMin, bwMin, gamma, eis1);
    krg_SetAttrib(p, kop(14, 4).c_str());
    krg_Printf(p, kop(14, 5).c_str(), fuMin, gamma, eis2);
    vrij(2);
    for (int i = 0; i < 2; ++i) {
        if (boven[i] > eps) {
            krg_SetAttrib(p, kop(14, 6).c_str());
            krg_Printf(p, kop(14, 7).c_str(), static_cast<double>(boven[i]), static_cast<double>(dikte[i]));
        }
        if (onder[i] > eps) {
            krg_SetAttrib(p, kop(14, 8).c_str());
            krg_Printf(p, kop(14, 9).c_str(), static_cast<double>(onder[i]), static_cast<double>(dikte[i]));
        }
    }
    krg_SetAttrib(p, "");
    // Here klasse is the highest class of all the member's sections, not the class at plaats.
    if (klasse == 4) {
        vrij(2);
        krg_Printf(p, kop(14, 10).c_str());
        krg_Printf(p, kop(14, 11).c_str());
    }
}

}  // namespace

// Columns 0 to 4 hold text or nothing, so the values start at 5; another column number gives 0.0.
double DetailPunt_Waarde(const STR_UNITY_CHECK_DETAIL_PUNT* p, int kolom) {
    switch (kolom) {
        case 5: return p->sigma_x_Ed;
        case 6: return p->sigma_y_Ed;
        case 7: return p->sigma_z_Ed;
        case 8: return p->tau_xz_Ed;
        case 9: return p->tau_xy_Ed;
        case 10: return p->sigma_vgl;
        case 11: return p->uc;
        default: return 0.0;
    }
}

int UitvoerStaal_DetailToetsingenSterkte(CKrgPagina* p, const STR_STL_ALGEMEEN* SA, const STR_INVOER_GEG* IG,
                                         const STR_PROFIEL_GEG* /*PG*/, const STR_MATERIAAL_GEG* MG, int n,
                                         const STR_UNITY_CHECK* UC) {
    if (!p || !IG || !UC || n <= 0) return 0;
    const Kop kop("TXT_KDOSTL_PrintDetailToetsingenSterkte");
    Groep elastisch("TXT_DETAIL_PUNT_STAALDRSN", false), plastisch("TXT_DETAIL_PUNT_STAALDRSN_PLASTISCH", false);
    Groep posities(40003u);
    krg_PrintSkipLine(p, 1);
    KRG_TABEL tabel{};
    // Each shown check takes up to eight point rows and one empty row: 9 n + 2 rows are reserved,
    // so that the rows written never pass the table's end.
    const int rijen = 9 * n + 2;
    int r = 0;
    bool geschreven = false;
    bool gedefinieerd = krg_TableDefine(rijen, kKolommen, 2, &tabel, 1) != 0;
    if (gedefinieerd) {
        static const int kol[][3] = {{0, 6, -1}, {1, 1, -1}, {2, 18, -1}, {5, 7, 1}, {6, 7, 1}, {7, 7, 1},
                                     {8, 7, 1},  {9, 7, 1},  {10, 7, 1},  {11, 6, 1}};
        // The define call stands left of &&, so the remaining columns are still defined after one
        // fails, while the failure is remembered. A failed definition leads to no rows, no legend
        // and a result of 0.
        for (const auto& k : kol) gedefinieerd = krg_TableDefineCol(&tabel, k[0], k[1], k[2], 0) != 0 && gedefinieerd;
        gedefinieerd = gedefinieerd && krg_TableDefineCells(&tabel) != 0;
    }
    if (gedefinieerd) {
        UitvoerStaal_DetailSterkteKop(&tabel, kop, 2, &r);
        for (int j = 0; j < n; ++j) {
            const STR_UNITY_CHECK& e = UC[j];
            int16_t pi = 0, mi = 0, d = -1;
            if (!Toonbaar(IG, e, &pi, &mi, &d)) continue;
            const STR_UNITY_CHECK_DETAIL_DOORSNEDES* det = e.pDetail;
            std::string blok = BlokTekst(posities, SA, e);
            // Without a known section class 3 is assumed, which selects the elastic point names
            // and leaves out the neutral-axis shift.
            const int klasse = d >= 0 && d < IG->nDrsn ? IG->DG[d].ePG_Klasse : 3;
            const int b0 = r;
            for (int s = 0; s < 8 && r < rijen; ++s) {
                // ePunt -1 marks an unused entry. It takes no row, so the rows of a block stay
                // adjacent and column 0 can span them.
                if (det->Punt[s].ePunt == -1) continue;
                UitvoerStaal_DetailPuntRegel(&tabel, klasse, klasse < 3 ? plastisch : elastisch, r, s, kop, e, &blok);
                ++r;
                geschreven = true;
            }
            // A check without used points leaves neither a span nor an empty row. One check with
            // three points ends at r = 6: two header rows, three points and one empty row.
            if (r > b0) {
                krg_TableCellSpan(&tabel, b0, 0, r - b0);
                if (r < rijen) ++r;
            }
        }
        // Drops the reserved rows that were not used: for n = 4 there are 38, of which a single
        // check with three points needs 6.
        tabel.aantalRijen = r;
        for (int c : {1, 3, 4}) krg_TableFillCol(&tabel, c, 1, "");
        if (geschreven) krg_TablePrint(&tabel, p, -1, 0, 0);
    }
    krg_TableFree(&tabel);
    krg_SetAttrib(p, "");
    if (geschreven) {
        UitvoerStaal_DetailSterkteLegenda(p, IG, MG, UC[0].plaats, kop);
    }
    ProcesStaalPagina_OfAfgebroken(p, IsProcAborted() != 0);
    return geschreven ? r : 0;
}

double DetailLas_Waarde(const STR_UNITY_CHECK_DETAIL_LAS* l, int kolom) {
    switch (kolom) {
        case 5: return l->sigma_ldr;
        case 6: return l->tau_ldr;
        case 7: return l->tau_evw;
        case 8: return l->sigma_vgl;
        case 9: return l->fu;
        case 10: return l->kw_theta;
        case 11: return l->uc_1;
        case 12: return l->uc_2;
        default: return 0.0;
    }
}

// Widens a running range by w; a null pointer leaves out that side, as for the weld requirements,
// where just the smallest value is needed. From the start values 999 and 0, fu 430 and then 360
// give 360 and 430.
void MinMax_Bij(double w, double* laagste, double* hoogste) {
    if (laagste) *laagste = std::min(*laagste, w);
    if (hoogste) *hoogste = std::max(*hoogste, w);
}


int UitvoerStaal_DetailToetsingenLassen(CKrgPagina* p, const STR_STL_ALGEMEEN* SA, const STR_INVOER_GEG* IG,
                                        const STR_PROFIEL_GEG* PG, const STR_MATERIAAL_GEG* MG, int n,
                                        const STR_UNITY_CHECK* UC) {
    if (!p || !IG || !UC || n <= 0) return 0;
    // Looks ahead for a used weld, so that a member without welds returns before anything is sent
    // to the page. The position test of Toonbaar is not made here, so geschreven still decides
    // below whether the table is printed.
    bool las = false;
    for (int j = 0; j < n && !las; ++j) {
        const STR_UNITY_CHECK_DETAIL_DOORSNEDES* det = UC[j].pDetail;
        if (UC[j].eTypeMelding != 0 || !(UC[j].uc > 0.01f) || !det) continue;
        for (int s = 0; s < 4; ++s) las = las || det->Las[s].eLas != -1;
    }
    if (!las) return 0;
    const Kop kop("TXT_KDOSTL_PrintDetailToetsingenLassen");
    Groep namen("TXT_DETAIL_LAS_STAALDRSN", false);
    Groep posities(40003u);
    int klasse = 0;
    for (int i = 0; i < IG->nDrsn; ++i) klasse = std::max(klasse, static_cast<int>(IG->DG[i].ePG_Klasse));
    krg_PrintSkipLine(p, 1);
    KRG_TABEL tabel{};
    // Four welds per check and two header rows, without empty rows between the blocks: three
    // checks reserve 14 rows.
    const int rijen = 4 * n + 2;
    int r = 0;
    bool geschreven = false;
    double fuMin = 999, fuMax = 0, bwMin = 999, bwMax = 0, eis1 = 999, eis2 = 999;
    float boven[2] = {0, 0}, onder[2] = {0, 0}, dikte[2] = {0, 0};
    int nBoven = 0, nOnder = 0, laatste2 = -1, laatste3 = -1;
    bool ok = krg_TableDefine(rijen, 14, 2, &tabel, 1) != 0;
    if (ok) {
        static const int kol[][3] = {{0, 6, -1}, {1, 1, -1}, {2, 17, -1}, {5, 7, 1},  {6, 7, 1},  {7, 7, 1},
                                     {8, 7, 1},  {9, 7, 1},  {10, 5, 1},  {11, 7, 1}, {12, 6, 1}, {13, 1, 1}};
        for (const auto& k : kol) ok = krg_TableDefineCol(&tabel, k[0], k[1], k[2], 0) != 0 && ok;
        ok = ok && krg_TableDefineCells(&tabel) != 0;
    }
    if (ok) {
        UitvoerStaal_DetailLassenKop(&tabel, kop, 2, &r);
        for (int j = 0; j < n; ++j) {
            const STR_UNITY_CHECK& e = UC[j];
            int16_t pi = 0, mi = 0, d = -1;
            if (!Toonbaar(IG, e, &pi, &mi, &d)) continue;
            const STR_UNITY_CHECK_DETAIL_DOORSNEDES* det = e.pDetail;
            std::string blok = BlokTekst(posities, SA, e);
            // Without PG or its extra data S stays null: the weld rows are still written, but the
            // legend gets no partition values from them.
            const STR_EXTRA_PROFIEL_GEG* x = PG ? static_cast<STR_EXTRA_PROFIEL_GEG*>(PG[pi].pExtra_PG) : nullptr;
            const STRUCTPROFIELEXTRA_KP_DIVIDARED* S = x ? x->pKP_DividAred : nullptr;
            for (int s = 0; s < 4 && r < rijen; ++s) {
                const STR_UNITY_CHECK_DETAIL_LAS& l = det->Las[s];
                if (l.eLas == -1) continue;
                UitvoerStaal_DetailLasRegel(&tabel, namen, r, s, kop, e, &blok);
                ++r;
                geschreven = true;
                // The top-weld value is taken once per run of checks on the same profile, for at
                // most two profiles: profiles 0, 0, 1 give two entries.
                if (l.eLas == 2 && pi != laatste2) {
                    if (nBoven < 2 && S) {
                        dikte[nBoven] = static_cast<float>(S->dDikteSchot);
                        // Half the sum of the partition thickness and root two times the weld
                        // thickness: a weld of 5 on a partition of 10 gives (7.07 + 10) / 2 =
                        // 8.54.
                        boven[nBoven] = (1.41421356f * static_cast<float>(S->dLasdikteSchotBoven) + dikte[nBoven]) / 2.0f;
                        ++nBoven;
                    }
                    laatste2 = pi;
                }
                // The same for the bottom weld, with its own counter and last profile, because a
                // profile can have either weld without the other.
                if (l.eLas == 3 && pi != laatste3) {
                    if (nOnder < 2 && S) {
                        dikte[nOnder] = static_cast<float>(S->dDikteSchot);
                        onder[nOnder] = (1.41421356f * static_cast<float>(S->dLasdikteSchotOnder) + dikte[nOnder]) / 2.0f;
                        ++nOnder;
                    }
                    laatste3 = pi;
                }
                MinMax_Bij(l.fu, &fuMin, &fuMax);
                MinMax_Bij(l.beta_w, &bwMin, &bwMax);
                MinMax_Bij(l.las_eis_1, &eis1, nullptr);
                MinMax_Bij(l.las_eis_2, &eis2, nullptr);
            }
        }
        tabel.aantalRijen = r;
        for (int c : {1, 3, 4}) krg_TableFillCol(&tabel, c, 1, "");
        // When fu and beta_w hardly vary over the rows, column 9 is filled with empty text, as the
        // legend states the one value. Beta_w has no column of its own; with fu 360 and 490 the
        // column stays.
        if (KRUTL_fTestEqualRel(static_cast<float>(fuMin), static_cast<float>(fuMax), 0.01f) &&
            KRUTL_fTestEqualRel(static_cast<float>(bwMin), static_cast<float>(bwMax), 0.01f))
            krg_TableFillCol(&tabel, 9, 1, "");
        krg_TableFillCol(&tabel, 10, 1, "");
        krg_TableFillCol(&tabel, 13, 1, "");
        if (geschreven) krg_TablePrint(&tabel, p, 0, 0, 0);
    }
    krg_TableFree(&tabel);
    krg_SetAttrib(p, "");
    if (geschreven) {
        // The legend gets the smallest strength, beta_w and requirements over all rows written,
        // while gamma is looked up at the position of the first check in the list.
        UitvoerStaal_DetailLassenLegenda(p, IG, MG, UC[0].plaats, kop, klasse, fuMin, bwMin, eis1, eis2, boven, onder,
                                         dikte);
    }
    ProcesStaalPagina_OfAfgebroken(p, IsProcAborted() != 0);
    return geschreven ? r : 0;
}
