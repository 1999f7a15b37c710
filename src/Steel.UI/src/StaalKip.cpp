/*
 * Prepares the lateral-torsional buckling input of a check record: restraint texts become parts
 * per side, the moment line becomes an equivalent load, and the parts get their own moments and
 * loads. Orientations 1 and 3 take moments from a parabola through three sections; the others use
 * section moments and ask the kernel for moments between them. The kernel works in kN, kNm and m,
 * the record in N, Nmm and mm, so the section forces must be converted before the load routines
 * run. The whole-member load comes first, as it also serves as the load of the parts when these
 * are not worked out separately.
 */
#include "StaalKip.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "KipSteunAfst.h"
#include "KrConAntwoorden.h"
#include "ProcesStaalKrachtVerloop.h"
#include "ProcesStaalWaarden.h"
#include "RekResultaten.h"
#include "StlAlloc.h"
#include "StlKipBelasting.h"
#include "StlKipSteunen.h"
#include "StlProfMat.h"
#include "StlTypen.h"
#include "krutl.h"
#include "StlUnityCheck.h"
#include "plat_krlib.h"
#include "plat_krprf.h"

namespace {

constexpr int kSet = 0;

// The second bound keeps the search inside rec when aantal is larger than the array.
bool HeeftMelding(const STR_FOUT_WAARSCHUWING& e, int code) {
    for (int i = 0; i < e.aantal && i < FOUT_MAX; ++i)
        if (e.rec[i] == code) return true;
    return false;
}

// Section numbers are 1-based. A number of 0 or -1, the mark for a section that was not found, or
// one past the last section reads as a zero moment, so callers can pass SA fields unchecked.
float MsdOp(const STR_STAAL* R, int16_t sa, int as) {
    return sa > 0 && sa <= R->IG.nDrsn && R->KR.KR_D ? R->KR.KR_D[sa - 1].msd[as] : 0.0f;
}

float XOp(const STR_STAAL* R, int16_t sa) { return sa > 0 && sa <= R->IG.nDrsn ? R->IG.DG[sa - 1].xPos : 0.0f; }

// Orientation of the governing profile, or 0 when the record has no valid one; 0 leads the callers
// to the kernel route instead of the parabola.
int Rich(const STR_STAAL* R) {
    int16_t p = 0, m = 0, d = 0;
    KRSTL_GetProfMatIndices(&R->IG, 0, &p, &m, &d, 1);
    return R->PG && p >= 0 && p < KRSTL_Pg_Count(&R->PG) ? R->PG[p].rich : 0;
}

}  // namespace

void StaalKip_SteunAfstanden(const ProcesStaal_Oplegging* invoer, int rij, STR_KRACHTEN* KR, int strikt, bool* toon,
                             int* status, const char* kop, const char* boven, const char* onder) {
    KRSTL_SetKipKnikResMode(kSet);
    const float lengte = invoer ? invoer->lengte : 0.0f;
    int32_t melding = 0, ok[2] = {1, 1}, fout = 0;
    // The row holds its length in metres and the parser takes millimetres: 6.0 becomes 6000.
    // Without a row the length passed is 0. The parser answers with one ok flag per side and a
    // shared error code.
    KRSTL_BepaalKipSteunAfst(KR, boven, onder, lengte * 1000.0f, strikt, AppGetBerType(), kSet, &melding, ok, &fout);
    *status = melding;
    const STR_KRACHT_KIP_EN_KNIKKIP& kip = KR->kip_knikkip[kSet];
    const float L = KR->lschema[0] / 1000.0f;
    if (!ok[0] && *toon) {
        KipSteunAfst_ToonFout(rij, kip.kip_longest[0][0] / 1000.0f, L, boven, fout, kop, nullptr);
        if (QN_SettingGetCurrentFamilie() == 5) *toon = false;
    }
    // A fault in the upper text clears *toon for family 5, so the lower text then shows no second
    // box. Error code -10 is not shown for the lower side.
    if (!ok[1] && fout != -10 && *toon) {
        KipSteunAfst_ToonFout(rij, kip.kip_longest[1][0] / 1000.0f, L, onder, fout, kop, nullptr);
        if (QN_SettingGetCurrentFamilie() == 5) *toon = false;
    }
}

void StaalKip_EffectieveSteunen(const ProcesStaal_Oplegging* invoer, int rij, STR_STAAL* R, bool* toon, int* status) {
    STR_KRACHTEN& KR = R->KR;
    // The texts passed here are the working copies in KR, not the ones the user entered. They are
    // parsed again below, so the parts in set 0 match the effective restraints.
    KRSTL_Kip_BepalingEffectieveKipsteunen(&R->IG, R->PG, &KR, &R->RES, 0.0f, KRSTL_GetKipKnikResMode(),
                                           KR.szKipsteunenBoven, KR.szKipsteunenOnder);
    if (QN_SettingGetCurrentFamilie() == 5 && R->IG.bgk != -1) *toon = false;
    StaalKip_SteunAfstanden(invoer, rij, &KR, 1, toon, status, "", KR.szKipsteunenBoven, KR.szKipsteunenOnder);
}

void StaalKip_EquivLastParabool(float M0, float Mext, float Mmid, float ML, float mTol, float nTol, float L,
                                float xExt, float a, float b, float c, int belastingSoort, int overstek0,
                                int overstek1, float* q, float* F, int* soortBelasting) {
    auto P = [&](float x) { return a * x * x + b * x + c; };
    // A nearly straight line has no usable top; 0 then selects the middle moment below. For M0 =
    // 0, Mmid = 45, ML = 0 and L = 6 the parabola has a = -5, b = 30 and c = 0: the top lies at 3
    // and both quarter points give 33.75.
    const float top = std::fabs(a) <= 1e-10f ? 0.0f : -b / (2 * a);
    const float extreem = xExt < 0.001f || top <= 0.001f ? Mmid : Mext;
    // A position below 0.001, such as the -0.001 callers pass for no extreme, is replaced by
    // midspan.
    const float positie = xExt < 0.001f ? L / 2 : xExt;
    int32_t niet = 0, soort = 0;
    KRSTL_Bep_Kip_Equiv_qlast(M0, P(0.25f * L), extreem, P(0.75f * L), ML, positie, L, overstek0, overstek1, mTol, nTol,
                              belastingSoort, 0, q, F, &niet, &soort);
    if (soortBelasting) *soortBelasting = soort;
}

double StaalKip_MomentOpPositie(STR_REK_MODEL* model, int eerste, int laatste, int staafSoort, const StaalDrempels& d,
                                double x) {
    STR_REK_SELECTIE* sel = nullptr;
    int twee = 0;
    double M = 0.0;
    if (Rek_SelectMembers(model, eerste, laatste, 3, 3, 0, 1, &twee, &sel) == 0) {
        double f[12] = {};
        Rek_ForcesAt(model, sel, x, f);
        // The kernel returns two moments at x, in f[1] and f[7]; the one with the larger absolute
        // value counts, and a negligible one becomes 0. If the selection fails the result stays
        // 0.0, and the selection is released on both paths.
        M = ProcesStaal_MaatgevendeWaarde(1, staafSoort, f[1], f[7], 0, d.N, d.V, d.M);
    }
    Rek_FreeSelection(sel);
    return M;
}

void StaalKip_EquivLasten(STR_REK_MODEL* model, STR_STAAL* R, const StaalDrempels& d, float xExtreem, float Mkwart,
                          float MdrieKwart, int belastingSoort) {
    STR_STL_ALGEMEEN& SA = R->SA;
    STR_KRACHTEN& KR = R->KR;
    STR_KRACHT_KIP_EN_KNIKKIP& kip = KR.kip_knikkip[KRSTL_GetKipKnikResMode()];
    const float L = KR.lschema[0];
    const int rich = Rich(R);
    // 1. The parabola path of the out-of-plane moment.
    if (rich == 1 || rich == 3) {
        const float M0 = MsdOp(R, SA.begin, 0), ML = MsdOp(R, SA.einde, 0), Mm = MsdOp(R, SA.middeny, 0);
        const float Mext = SA.mymax > 0 ? MsdOp(R, SA.mymax, 0) : 0.0f;
        const float xext = SA.mymax > 0 ? XOp(R, SA.mymax) : -0.001f;
        float a = 0, b = 0, c = 0;
        // The moments are in Nmm and the positions in mm, so the coefficients fit x in mm. This
        // route returns early, without the kernel shears and the spreading of the load over the
        // sections below.
        KRUTL_fParabool3Punten(0.0f, L / 2, L, M0, Mm, ML, &a, &b, &c);
        StaalKip_EquivLastParabool(M0, Mext, Mm, ML, d.M, d.N, L, xext, a, b, c, belastingSoort, R->IG.overstek[0],
                                   R->IG.overstek[1], &kip.qlast, &kip.plast, nullptr);
        return;
    }
    // 2. Several spans: a q-load from the kernel shears.
    const bool meerVelden = HeeftMelding(R->ERR, 42);
    float qKernel = 0.0f;
    if (meerVelden && model && L > 0.0f) {
        double som = 0.0;
        for (int j = 0; j < R->IG.nstvn; ++j) {
            const int s = R->IG.SG[j].iStaaf - 1;
            STR_REK_SELECTIE* sel = nullptr;
            int twee = 0;
            if (Rek_SelectMembers(model, s, s, 3, 3, 0, 1, &twee, &sel) == 0) {
                double f0[12] = {}, f1[12] = {};
                Rek_ForcesAt(model, sel, 0.0, f0);
                Rek_ForcesAt(model, sel, Rek_SelectionLength(model, sel), f1);
                // The change in shear over a member equals the load on it. For 10 kN/m on 6 m the
                // shear runs from 30 to -30, som is -60, and -(-60 * 1000) / 6000 gives 10 N/mm.
                // Adding the changes per member leaves out the jumps at the supports between them.
                som += f1[6] - f0[0];
            }
            Rek_FreeSelection(sel);
        }
        qKernel = static_cast<float>(-(som * 1000.0) / L);
    }
    // 3. The moment method.
    const int as = 0;
    const int16_t ext = SA.mymax, mid = SA.middeny;
    float Mext = 0.0f, xm = 0.0f;
    if (ext > 0) {
        Mext = MsdOp(R, ext, as);
        xm = KR.plts_my_extr;
    } else if (mid > 0) {
        Mext = MsdOp(R, mid, as);
        xm = L / 2;
    }
    // The extreme must lie more than 5 mm inside the member. At an end, or with neither an extreme
    // nor a middle section (xm = 0), both equivalent loads are zero.
    if (!(xm > 0.005f && xm < L - 0.005f)) {
        kip.qlast = kip.plast = 0.0f;
    } else {
        int32_t niet = 0, soort = 0;
        // The quarter moments arrive in kNm and are scaled to the Nmm of the section moments.
        KRSTL_Bep_Kip_Equiv_qlast(MsdOp(R, SA.begin, as), Mkwart * 1e6f, Mext, MdrieKwart * 1e6f, MsdOp(R, SA.einde, as),
                                  xm, L, R->IG.overstek[0], R->IG.overstek[1], d.M, d.N, belastingSoort, 0, &kip.qlast,
                                  &kip.plast, &niet, &soort);
        kip.soortBelasting = soort;
        // 4.
        if (!niet && R->BEL.druk && R->PG) {
            // iProfMin is 1-based and 0 when no governing profile was found; the lower bound then
            // falls back to the first profile.
            const int p = std::max(R->IG.SG[0].iProfMin - 1, 0);
            const auto type = static_cast<KRPRF_TYPE>(R->PG[p].type);
            if (KRPRF_IsProfKenmerk_I_Vormig(type) || R->PG[p].type == 12) KRSTL_Next_Error(&R->ERR, 46, 2);
        }
    }
    (void)xExtreem;
    if (meerVelden) {
        // The larger absolute value wins and keeps its sign: 8 from the moment method and -10 from
        // the shears give -10.
        if (std::fabs(qKernel) > std::fabs(kip.qlast)) kip.qlast = qKernel;
    }
    // 5. Point loads only: the equivalent q-load on every section.
    float somQ = 0.0f;
    for (int i = 0; i < R->IG.nDrsn; ++i) somQ += KR.KR_D[i].qsd[as];
    // No distributed load on the sections but a real equivalent load means the moment line comes
    // from point loads. Sections that already carry a larger load keep it.
    if (std::fabs(somQ) < 0.001f && std::fabs(kip.qlast) > 0.001f)
        for (int i = 0; i < R->IG.nDrsn; ++i)
            if (std::fabs(KR.KR_D[i].qsd[as]) < std::fabs(kip.qlast)) KR.KR_D[i].qsd[as] = kip.qlast;
}

void StaalKip_DeelLasten(STR_REK_MODEL* model, STR_STAAL* R, const StaalDrempels& d, float L) {
    STR_KRACHTEN& KR = R->KR;
    const int set = KRSTL_GetKipKnikResMode();
    STR_KRACHT_KIP_EN_KNIKKIP& kip = KR.kip_knikkip[set];
    const int rich = Rich(R);
    const STR_STL_ALGEMEEN& SA = R->SA;
    const float Lmm = KR.lschema[0];
    const float M0 = MsdOp(R, SA.begin, 0), ML = MsdOp(R, SA.einde, 0);
    const float Mext = SA.mymax > 0 ? MsdOp(R, SA.mymax, 0) : 0.0f;
    // -1 means no extreme. It cannot fall inside a part, because the part positions start at 0.
    const float xext = rich == 1 || rich == 3 ? (SA.mymax > 0 ? XOp(R, SA.mymax) : -1.0f) : KR.plts_my_extr;
    float a = 0, b = 0, c = 0;
    const bool parabool = rich == 1 || rich == 3;
    if (parabool) KRUTL_fParabool3Punten(0.0f, Lmm / 2, Lmm, M0, MsdOp(R, SA.middeny, 0), ML, &a, &b, &c);
    const int eerste = R->IG.staaf1 - 1, laatste = R->IG.staaf2 - 1;
    const int soort = model && eerste >= 0 ? model->staven[eerste].staafSoort : 0;
    // Takes x in mm and returns Nmm on both routes; the kernel wants metres and returns kNm.
    // Without a model the moment is 0.
    auto moment = [&](float x) -> double {
        if (parabool) return a * x * x + b * x + c;
        return model ? StaalKip_MomentOpPositie(model, eerste, laatste, soort, d, x / 1000.0) * 1e6 : 0.0;
    };
    for (int zijde = 0; zijde < 2; ++zijde) {
        const int delen = std::min<int>(kip.aantal_delen[zijde], KIP_MAX_DELEN);
        if (delen <= 0) continue;
        kip.kip_msd_li[zijde][0] = M0;
        float x = 0.0f, vorige = 0.0f;
        int d2 = 0;
        // Walks the inner part boundaries; the last part is closed after the loop. With three
        // parts of 2000 on 6000 mm, x becomes 2000 and 4000, d2 ends at 2, and the last middle
        // moment is taken at 5000. With a single part the loop is skipped.
        for (; d2 < delen - 1 && d2 < KIP_MAX_DELEN - 1; ++d2) {
            vorige = x;
            x += KRSTL_Kip_Get_Longest(&KR, zijde, d2, set);
            const double m = moment(x);
            // A boundary moment belongs to the part on its left and the part on its right, so both
            // are written together. A kernel value clamped at 1e31 fails this test, and the old
            // values stay.
            if (std::fabs(m) < 1e31) {
                kip.kip_msd_re[zijde][d2] = static_cast<float>(m);
                kip.kip_msd_li[zijde][d2 + 1] = static_cast<float>(m);
            }
            // A middle moment that is already above the threshold is kept.
            if (!parabool && std::fabs(kip.kip_msd_mi[zijde][d2]) < d.M)
                kip.kip_msd_mi[zijde][d2] = static_cast<float>(moment((vorige + x) / 2));
            // The interval is open on the left and closed on the right, so an extreme exactly on a
            // boundary goes to one part. Its position is measured from the start of the member,
            // not of the part.
            if (xext > vorige && xext <= x && (!parabool || SA.mymax > 0)) {
                kip.kip_msd_ex[zijde][d2] = Mext;
                kip.kip_pos_ex[zijde][d2] = xext;
            }
            // When the parts run past the member end, the current part is treated as the last one.
            if (x > Lmm) break;
        }
        kip.kip_msd_re[zijde][d2] = ML;
        if (!parabool && std::fabs(kip.kip_msd_mi[zijde][d2]) < d.M)
            kip.kip_msd_mi[zijde][d2] = static_cast<float>(moment((x + Lmm) / 2));
        if (xext > x) {
            kip.kip_msd_ex[zijde][d2] = Mext;
            kip.kip_pos_ex[zijde][d2] = xext;
        }
    }
    (void)L;
    // The library reads direction 0 from qsd[1]; this engine keeps the loads of msd[0] in qsd[0] (direction 2).
    KRSTL_Bep_Kip_q_en_P_voor_delen(&R->IG, &KR, AS_Z, set);
}

void StaalKip_qBelasting(STR_STAAL* R, const StaalDrempels& d, int belastingSoort) {
    const STR_STL_ALGEMEEN& SA = R->SA;
    STR_KRACHTEN& KR = R->KR;
    const float L = KR.lschema[0];
    for (int r = 0; r < 2; ++r) {
        float kwart = 0, drieKwart = 0;
        for (int i = 0; i < R->IG.nDrsn; ++i) {
            // Bits 16 and 32 mark the quarter and three-quarter sections. Their moments are
            // already in the unit of the record and need no scaling, unlike those given to
            // StaalKip_EquivLasten.
            if (R->IG.DG[i].eSoortPos & 16) kwart = KR.KR_D[i].msd[r];
            if (R->IG.DG[i].eSoortPos & 32) drieKwart = KR.KR_D[i].msd[r];
        }
        const int16_t ext = r == 0 ? SA.mymax : SA.mzmax;
        const float Mext = ext > 0 ? MsdOp(R, ext, r) : 0.0f;
        const float xext = ext > 0 ? XOp(R, ext) : -0.001f;
        float q = 0, F = 0;
        int32_t niet = 0, soort = 0;
        KRSTL_Bep_Kip_Equiv_qlast(MsdOp(R, SA.begin, r), kwart, Mext, drieKwart, MsdOp(R, SA.einde, r), xext, L,
                                  R->IG.overstek[0], R->IG.overstek[1], d.M, d.N, belastingSoort, 0, &q, &F, &niet,
                                  &soort);
        KR.q_bel[r] = q;
    }
}
