/*
 * Spreads a member's begin, middle and end forces over its design sections, and separately fills
 * the buckling, lateral-torsional and support inputs of the same record. Moments follow a parabola
 * through the three points, or two straight lines when that fit is rejected; shear is linear in
 * one or two parts. Both routines write into R and rely on section, profile and load data already
 * there, including the system length KR.lschema[0].
 */
#include "ProcesStaalKrachtVerloop.h"

#include <algorithm>
#include <cmath>

#include "EN3P11_632.h"
#include "ProcesStaalLijsten.h"
#include "StaalKip.h"
#include "StaalStaaf.h"
#include "StlAlloc.h"
#include "StlBelastingVorm.h"
#include "StlCapaciteit.h"
#include "StlGeldig.h"
#include "StlKipBelasting.h"
#include "StlProfMat.h"
#include "StlStaafDiensten.h"
#include "krutl.h"
#include "plat_krprf.h"

// Fits y = a x² + b x + c and then checks it at the three points, since rounding can spoil the
// coefficients. A false return can leave rejected coefficients in a, b and c.
bool ProcesStaal_Parabool(float x1, float x2, float x3, float y1, float y2, float y3, float* a, float* b, float* c) {
    if (!KRUTL_fParabool3Punten(x1, x2, x3, y1, y2, y3, a, b, c)) return false;
    const float xs[3] = {x1, x2, x3}, ys[3] = {y1, y2, y3};
    const float grootste = std::max({std::fabs(y1), std::fabs(y2), std::fabs(y3)});
    for (int i = 0; i < 3; ++i) {
        const float y = *a * xs[i] * xs[i] + *b * xs[i] + *c;
        const float verschil = std::fabs(y - ys[i]);
        // A miss counts only if it exceeds 2% of the largest ordinate and also 2% of the local
        // value. With a largest ordinate of 100, a point of 10 fitted as 11 passes (1 is below 2),
        // but 13 is rejected. Three zero ordinates pass, as 0 is not greater than 0.
        if (verschil > 0.02f * grootste && verschil > 0.02f * std::max(std::fabs(y), std::fabs(ys[i]))) return false;
    }
    return true;
}

double ProcesStaal_Lijn(double x0, double y0, double x1, double y1, double x) {
    // Coinciding abscissas would divide by zero, so the first ordinate is returned. An x outside
    // x0..x1 is extrapolated, not clamped.
    if (std::fabs(x1 - x0) < 1e-15) return y0;
    return y0 + (y1 - y0) / (x1 - x0) * (x - x0);
}

void ProcesStaal_KrachtVerloop(const KrGlobalArray* krachtVerlopen, int staaf, int belastingSoort, STR_STAAL* R) {
    const StaalKrachtVerloop* v = ProcesStaal_Element<StaalKrachtVerloop>(krachtVerlopen, staaf);
    STR_INVOER_GEG& IG = R->IG;
    STR_KRACHTEN& KR = R->KR;
    const STR_STAVEN_GEG* sg = IG.SG;
    STR_DOORSN_STAALSTAAF* dg = IG.DG;
    // Leaves R untouched when an input is absent.
    if (!v || !sg || !dg || !KR.KR_D || !R->PG) return;
    // 1.
    const int p = sg[0].iProf - 1;
    // iProf counts from 1, so 0 gives p = -1 and ends here.
    if (p < 0 || p >= KRSTL_Pg_Count(&R->PG)) return;
    const STR_PROFIEL_GEG& P = R->PG[p];
    const int as = P.rich == 0 || P.rich == 2 ? 1 : 2;
    const float s = P.rich == 0 || P.rich == 1 ? 1.0f : -1.0f;
    // Moments go to component j, shears to component i. With rich 0, as = 1, so msd[1] and vsd[0]
    // are written; rich 1 gives msd[0] and vsd[1]. Rich 2 uses the components of rich 0 with the
    // sign reversed. The other component keeps its earlier value.
    const int j = 2 - as, i = as - 1;
    // 2. - 4.
    KRSTL_Bep_BelastingVorm(&R->SA, R->PG, &IG, &KR, 0, &R->BEL);
    const float L = KR.lschema[0], h = 0.5f * L;
    const float M1 = s * v->Mbegin, M2 = s * v->Mmidden, M3 = s * v->Meind;
    const float mGrens = KRSTL_MGrensWaarde(P.w[j]), nGrens = KRSTL_NGrensWaarde(P.a);
    // 5. - 6.
    float a = 0, b = 0, c = 0;
    const bool parabool = ProcesStaal_Parabool(0.0f, h, L, M1, M2, M3, &a, &b, &c);
    float q = 0, F = 0;
    int soort = 0;
    StaalKip_EquivLastParabool(M1, M2, M2, M3, mGrens, nGrens, L, h, a, b, c, belastingSoort, 0, 0, &q, &F, &soort);
    KR.q_bel[j] = q;
    // 7.
    const STR_STL_ALGEMEEN& SA = R->SA;
    // The section numbers in SA count from 1 and k from 0: a stored 3 matches k = 2, and 0 matches
    // nothing.
    auto is = [](int16_t sa, int k) { return sa > 0 && sa - 1 == k; };
    for (int k = 0; k < IG.nDrsn; ++k) {
        float M;
        const float x = dg[k].xPos;
        // Named sections take the given moments exactly, ahead of any interpolation. Elsewhere,
        // with L = 4 and moments 0, 10, 0, the parabola gives 7.5 at x = 1, whereas the fallback
        // lines give 5.
        if (is(SA.begin, k)) M = M1;
        else if (is(SA.einde, k)) M = M3;
        else if (is(SA.middeny, k) || is(SA.middenz, k)) M = M2;
        else if (parabool) M = a * x * x + b * x + c;
        else M = static_cast<float>(x <= h ? ProcesStaal_Lijn(0, M1, h, M2, x) : ProcesStaal_Lijn(h, M2, L, M3, x));
        KR.KR_D[k].msd[j] = M;
    }
    // 8.
    const float V1 = s * v->Vbegin, V2 = s * v->Vmidden, V3 = s * v->Veind;
    const float vGrens = KRSTL_VGrensWaarde(0.5f * P.a);
    // V2 is placed at the position of the extreme moment, not at mid-length, so the shear line
    // bends there. An xe near 0 or a negligible V2 gives one straight line from V1 to V3.
    const float xe = j == 0 ? KR.plts_mz_extr : KR.plts_my_extr;
    for (int k = 0; k < IG.nDrsn; ++k) {
        const float x = dg[k].xPos;
        float V;
        if (is(SA.begin, k)) V = V1;
        else if (is(SA.einde, k)) V = V3;
        else if (std::fabs(V2) > vGrens && xe > 0.01f)
            V = static_cast<float>(x <= xe ? ProcesStaal_Lijn(0, V1, xe, V2, x) : ProcesStaal_Lijn(xe, V2, L, V3, x));
        else V = static_cast<float>(ProcesStaal_Lijn(0, V1, L, V3, x));
        KR.KR_D[k].vsd[i] = V;
    }
    // 9.
    const STR_BELASTINGSOORT_PER_DRSN* bel = R->BEL.BEL_D;
    const int nBel = KRSTL_Bel_Count(&R->BEL.BEL_D);
    for (int k = 0; k < IG.nDrsn; ++k) {
        // The load rows can be absent or fewer than the sections, hence both tests before plaats
        // is read.
        const bool belast = bel && k < nBel && bel[k].plaats != 0;
        const bool standaard = is(SA.begin, k) || is(SA.einde, k) || is(SA.mymax, k) || is(SA.mzmax, k) ||
                               is(SA.middeny, k) || is(SA.middenz, k);
        // Sections that are neither loaded nor named get 0, which overwrites an earlier torsion
        // value. Unlike moment and shear, torsion is not multiplied by s.
        KR.KR_D[k].mwr = belast || standaard ? v->Mwringing : 0.0f;
    }
}

// Each null input skips its own step and leaves those fields of R as they were. The order matters:
// the buckling lengths are stored before the critical-force fallback reads them, and ncsd is
// determined before the compression forces are subtracted from it.
void ProcesStaal_StabiliteitsGegevens(const StaalToetsInstellingen* inst, const StaalKnikGegevens* knik,
                                      const ProcesStaal_Oplegging* invoer, const StaalOpleggingGegevens* oplegging,
                                      const StaalWringGegevens* wringing, STR_STAAL* R) {
    STR_INVOER_GEG& IG = R->IG;
    STR_KRACHTEN& KR = R->KR;
    // 1. - 3.
    if (knik) {
        for (int c = 0; c < 2; ++c) {
            IG.klassifikatie[c] = knik->klassifikatie[c];
            KR.lknik[c] = knik->kniklengte[c];
            KR.KniklengteBijBrand[c] = knik->kniklengteBrand[c];
            for (int e = 0; e < 2; ++e) {
                KR.mkn[e][c] = knik->moment[e][c];
                KR.rot[e][c] = knik->rotatie[e][c];
                const float r = knik->stijfheid[e][c];
                KR.rhob[e][c] = KR.rho[e][c] = r;
                // The flexibility is the inverse of the stiffness: 50 gives 0.02. A stiffness of
                // 0.01 or less gets 1e15, which also avoids dividing by zero.
                KR.cb[e][c] = KR.c[e][c] = r > 0.01f ? 1.0f / r : 1e15f;
            }
            KR.lk_keuze[c] = knik->kniklengteMethode[c];
        }
    }
    // 4.
    if (inst) R->BG.bg_knik = static_cast<int16_t>(inst->knikSchakelaar);
    // 5. - 6.
    KRSTL_SetKipKnikResMode(0);
    STR_KRACHT_KIP_EN_KNIKKIP& kip = KR.kip_knikkip[0];
    // Choice 4 in either direction clears the shared length.
    if (kip.keuze_ongest_lengte[0] == 4 || kip.keuze_ongest_lengte[1] == 4) kip.longest = 0.0f;
    if (invoer) {
        // The load application point is taken over whenever support input exists, but the
        // unsupported length only when the load type counts as given. That length is scaled by
        // 1000, so 2.5 is stored as 2500.
        kip.aangrijp = invoer->aangrijpingspunt;
        if (IsSoortBelastingOpgegeven(kip.soortBelasting))
            kip.kip_longest[0][0] = kip.kip_longest[1][0] = static_cast<float>(invoer->ongesteundeLengte * 1000.0f);
    }
    // 7.
    R->RES.ncsd = KRSTL_Bep_Ncsd_Stab(&IG, &KR, &R->BEL);
    if (knik)
        for (int c = 0; c < 2; ++c) KR.aanp_bel[c] = R->RES.ncsd - knik->drukkracht[c];
    // 8.
    if (wringing) {
        // Stored before the fallbacks below, so a positive given value is kept and only zero or
        // less is calculated.
        KR.f_e_theta = wringing->f_e_theta;
        KR.f_e_tk = wringing->f_e_tk;
    }
    // A doubly symmetric section without a given N_cr,T takes it from the section, held against
    // twist at the member's ends (l_T the system length): left 0, the library reports torsional
    // buckling not checked and a compressed member that passes would end "voldoet" unchecked.
    if (KR.f_e_theta <= 0.0f) {
        // Starting at -1 lets the index checks reject a lookup that fills in nothing.
        int16_t p = -1, m = -1;
        KRSTL_GetProfMatIndices(&IG, 0, &p, &m, nullptr, 1);
        if (KRSTL_GeldigeIndex(R->PG, p) && KRSTL_GeldigeIndex(R->MG, m) &&
            KRPRF_IsProfKenmerk(R->PG[p].type, KRPRF_KENMERK_TORSIEKNIK))
            KR.f_e_theta = StaalStaaf_NcrTorsie(R->PG[p], R->MG[m], KR.lschema[0]);
    }
    // A tee or a channel without a given N_cr,TF: that of the monosymmetric section (6.3.1.4), as
    // the steel job takes it; an angle stays not checked.
    if (KR.f_e_tk <= 0.0f) {
        int16_t p = -1, m = -1;
        KRSTL_GetProfMatIndices(&IG, 0, &p, &m, nullptr, 1);
        if (KRSTL_GeldigeIndex(R->PG, p) && KRSTL_GeldigeIndex(R->MG, m) &&
            KRPRF_IsProfKenmerk(R->PG[p].type, KRPRF_KENMERK_BUIGTORSIEKNIK))
            KR.f_e_tk = StaalStaaf_NcrBuigTorsie(R->PG[p], R->MG[m], KR.lknik[0], KR.lknik[1], KR.lschema[0], 0.0f);
    }
    // 9.
    if (oplegging) {
        for (int e = 0; e < 2; ++e) {
            KR.opleg_breedte[e] = oplegging->opleg_breedte[e];
            KR.opleg_eindmaat[e] = oplegging->opleg_eindmaat[e];
        }
    }
    // 10.
    if (inst) {
        IG.frmNB33 = inst->frmNB33;
        // The switch is inverted: 1 gives 0, and any other value gives 1.
        IG.bKipNauwkeurig = inst->stabiliteitsSchakelaar == 1 ? 0 : 1;
    }
}
