/*
 * Computes the elastic critical moment for lateral-torsional buckling by the Dutch annex NB.NB.
 * The main routine gathers the buckling length between restraints, the reduction for slender webs,
 * the coefficients C1 and C2 for the moment line and the torsion length s; these combine into C,
 * and C into the moment. C1 and C2 come from fixed rows, from a weighting of two loads or from
 * interpolated tables, after the loads have been brought to one sign. Separate functions tell
 * whether a profile is sensitive to this buckling and which flange governs in the span and at the
 * supports.
 */
#include "NA3P11_Bijlage_NB_NB.h"

#include <algorithm>
#include <cmath>

#include "NA3.h"
#include "NA3P11_Bijlage_NB_NB_Tabellen.h"
#include "StlGeldig.h"
#include "StlTypen.h"
#include "kr_guard.h"
#include "plat_krprf.h"

namespace {

constexpr double kPiKwadraat = 9.869604401089358;
constexpr int32_t kKenmerkKipgevoelig = 21;
constexpr int32_t kGeenSoortBelasting = -1;
constexpr int16_t kTypeKoker = 12;
constexpr int16_t kTypeGewalstI = 4;

int Teken(float v) { return v > 0.0f ? 1 : (v < 0.0f ? -1 : 0); }

// Linear interpolation; the first value when the abscissae (nearly) coincide.
double Lineair(double x, double x1, double y1, double x2, double y2) {
    // This also serves the table edges, where both neighbours are the same row or block and the
    // division would be by zero.
    if (std::fabs(x2 - x1) < 1e-15) return y1;
    return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

// A table row holds Bster, C1 and C2. Rows step by 0.01 upwards from -1, blocks by 0.5 in beta
// downwards from 1. C1 and C2 are interpolated between two rows in each of two blocks, then
// between the blocks.
void Interpoleer(const double (&tabel)[NB_NB_BLOKKEN][NB_NB_RIJEN][3], float Bster, float beta, float* C1,
                 float* C2) {
    // Outside the tables the outer rows and blocks stand.
    Bster = std::clamp(Bster, -1.0f, 1.0f);
    beta = std::clamp(beta, -1.0f, 1.0f);
    // Bster = 0.25 gives floor(25.01) + 100 = row 125. The added 0.0001 keeps a value that is
    // stored just below a row boundary from dropping to the previous row.
    const int i = std::clamp(static_cast<int>(std::floor(100.0 * (Bster + 0.0001))) + 100, 0, NB_NB_RIJEN - 1);
    const int i2 = std::min(i + 1, NB_NB_RIJEN - 1);
    // Beta runs against the block number, hence the minus sign: beta = -0.25 gives floor(0.5002) +
    // 2 = block 2, which stands for beta 0, with block 3 for -0.5 as its neighbour.
    const int j = std::clamp(static_cast<int>(std::floor(2.0 * (-beta + 0.0001))) + 2, 0, NB_NB_BLOKKEN - 1);
    const int j2 = std::min(j + 1, NB_NB_BLOKKEN - 1);
    double c[2][2];  // [block][C1, C2]
    const int blok[2] = {j, j2};
    for (int b = 0; b < 2; ++b) {
        const double* r1 = tabel[blok[b]][i];
        const double* r2 = tabel[blok[b]][i2];
        for (int k = 0; k < 2; ++k) c[b][k] = Lineair(Bster, r1[0], r1[1 + k], r2[0], r2[1 + k]);
    }
    const double beta1 = 1.0 - j / 2.0, beta2 = 1.0 - j2 / 2.0;
    if (C1) *C1 = static_cast<float>(Lineair(beta, beta1, c[0][0], beta2, c[1][0]));
    if (C2) *C2 = static_cast<float>(Lineair(beta, beta1, c[0][1], beta2, c[1][1]));
}

}  // namespace

// An invalid profile or material index leaves all outputs as they were. The lengths are raised to
// at least 0.001 because they serve as divisors further on.
KR_CAPI void NA3_P11_Bijlage_NB_NB_Bepaling_Mcr(const STR_PROFIEL_GEG* PG, const STR_MATERIAAL_GEG* MG,
                                                const STR_INVOER_GEG*, float M, float beta, float q, float F,
                                                float aangrijp, int32_t beginCode, int32_t eindCode, float lsys,
                                                float lgaf, float lst, int32_t kipkeuze, int16_t iProf, int16_t iMat,
                                                int16_t, int32_t soortBelasting, float* lkip, float* Mcr, float* C,
                                                float* C1, float* C2, int32_t* Tabel, float* Aster, float* Bster,
                                                float* kred, float* s) {
    KrGuardVoid([&] {
        if (!KRSTL_GeldigeIndex(PG, iProf) || !KRSTL_GeldigeIndex(MG, iMat)) return;
        const STR_PROFIEL_GEG& P = PG[iProf];
        const float E = MG[iMat].e_modulus, G = MG[iMat].g_modulus;
        lsys = std::max(lsys, 0.001f);
        lgaf = std::max(lgaf, 0.001f);
        lst = std::max(lst, 0.001f);

        const float lk = NA3_P11_Bijlage_NB_NB_Bepaling_lkip(lgaf, lst, beta, beginCode, eindCode);
        const float kr = NA3_P11_Bijlage_NB_NB_4_2_h2_kred(P.type, P.gewalst, P.h, P.b, P.tw, P.tf, P.a_Tstuk,
                                                           P.sn_Tstuk, lgaf);
        // With kipkeuze other than 0 the caller's C1 and C2 are used as input, and Tabel, Aster
        // and Bster stay untouched.
        float c1 = C1 ? *C1 : 0.0f, c2 = C2 ? *C2 : 0.0f;
        if (kipkeuze == 0) {
            int32_t tabel = 0;
            float as = 0.0f, bs = 0.0f;
            const int sq = Teken(q), sF = Teken(F);
            // The coefficients are determined for loads without sign. The sign moves into the
            // moment instead, and for a load that is not negative the point of application is
            // mirrored: 0.2 becomes 0.8.
            const float eq = q < 0.0f ? aangrijp : 1.0f - aangrijp;
            const float eF = F < 0.0f ? aangrijp : 1.0f - aangrijp;
            if (sq * sF < 0) {  // opposite loads: the larger one alone
                // The loads are compared by the mid-span moment of a simply supported span, q l^2
                // / 8 against F l / 4. With l = 4000, q = 10 gives 2e7 and F = -15000 gives 1.5e7,
                // so q is kept and F dropped.
                if (std::fabs(q * lgaf * lgaf / 8.0f) >= std::fabs(F * lgaf / 4.0f))
                    NA3_P11_Bijlage_NB_NB_Bepaling_C1_C2(sq * M, beta, std::fabs(q), 0.0f, lsys, lst, eq, P.h, P.tf,
                                                         soortBelasting, &c1, &c2, &tabel, &as, &bs);
                else
                    NA3_P11_Bijlage_NB_NB_Bepaling_C1_C2(sF * M, beta, 0.0f, std::fabs(F), lsys, lst, eF, P.h, P.tf,
                                                         soortBelasting, &c1, &c2, &tabel, &as, &bs);
            } else {
                // Here the loads share a sign or at least one is zero, so one sign serves both.
                // Without any load t is 0, and the moment and the point of application pass
                // unchanged.
                const bool qDominant = std::fabs(q) > 0.001f;
                const int t = qDominant ? sq : sF;
                float m = M, plaats = aangrijp;
                if (t != 0) {
                    m = t * M;
                    plaats = qDominant ? eq : eF;
                }
                NA3_P11_Bijlage_NB_NB_Bepaling_C1_C2(m, beta, std::fabs(q), std::fabs(F), lsys, lst, plaats, P.h, P.tf,
                                                     soortBelasting, &c1, &c2, &tabel, &as, &bs);
            }
            if (C1) *C1 = c1;
            if (C2) *C2 = c2;
            if (Tabel) *Tabel = tabel;
            if (Aster) *Aster = as;
            if (Bster) *Bster = bs;
        }
        // Entries 1, 4 and 5 of P.i go in as Iz, It and Iw; the critical moment below must use the
        // same entries for Iz and It.
        const float sf = NA3_P11_Bijlage_NB_NB_Bepaling_s(KRPRF_IsProfKenmerk_I_Vormig(P.type), P.h,
                                                          static_cast<float>(P.i[1]), static_cast<float>(P.i[4]),
                                                          static_cast<float>(P.i[5]), E, G);
        const float c = NA3_P11_Bijlage_NB_NB_Bepaling_C(lgaf, lk, sf, c1, c2);
        if (lkip) *lkip = lk;
        if (kred) *kred = kr;
        if (s) *s = sf;
        if (C) *C = c;
        if (Mcr)
            *Mcr = NA3_P11_Bijlage_NB_NB_frm_NB_NB_2_Mcr(static_cast<float>(P.i[1]), static_cast<float>(P.i[4]), E, G,
                                                        lgaf, kr, c);
    });
}

KR_CAPI float NA3_P11_Bijlage_NB_NB_Bepaling_lkip(float lgaf, float lst, float beta, int32_t beginCode,
                                                  int32_t eindCode) {
    return KrGuard(float{}, [&]() -> float {
        // One intermediate restraint at either end is enough to lengthen the part. With beta =
        // 0.25 the factor is 1.4 - 0.2 = 1.2, so lst = 3000 gives 3600, cut to lgaf if that is
        // shorter. From beta = 0.5 upwards the factor stays 1, and from 0 downwards 1.4.
        if (beginCode != KIP_OPLEG_TUSSENSTEUN && eindCode != KIP_OPLEG_TUSSENSTEUN) return lst;
        const float l = std::clamp((1.4f - 0.8f * beta) * lst, lst, 1.4f * lst);
        return std::min(l, lgaf);
    });
}

// A given load type goes straight to its row in table 1. Otherwise the size of the moment and the
// loads present select the table, which is reported in Tabel. The correction for the point of
// application comes last and applies to the C2 of each route.
KR_CAPI void NA3_P11_Bijlage_NB_NB_Bepaling_C1_C2(float M, float beta, float q, float F, float lsys, float lst,
                                                  float aangrijp, float h, float tf, int32_t soortBelasting, float* c1,
                                                  float* c2, int32_t* Tabel, float* Aster, float* Bster) {
    KrGuardVoid([&] {
        float C1 = 0.0f, C2 = 0.0f, as = 0.0f, bs = 0.0f;
        int32_t tabel = 0;
        const float Mq = -M, qq = -q;
        float Fq = -F;
        const bool geenQ = std::fabs(qq) < 0.001f;
        // A load at mid-span then sits at the end of the part, so the moment line within it is
        // governed by the end moments. With lsys = 6000 and lst = 3000 the difference is 0, within
        // the margin of 300.
        if (geenQ && std::fabs(lst - 0.5f * lsys) < 0.1f * lst) Fq = 0.0f;  // the part ends at mid-span
        const bool geenF = std::fabs(Fq) < 1.0f;
        if (soortBelasting != kGeenSoortBelasting) {
            NA3_P11_Bijlage_NB_NB_4_3_h2_Tabel_NB_NB_1(soortBelasting, beta, &C1, &C2);
            tabel = NB_NB_TABEL_1;
        } else if (std::fabs(Mq) > 1000.0f) {
            if (geenQ && geenF) {
                NA3_P11_Bijlage_NB_NB_4_3_h2_Tabel_NB_NB_1(NB_NB_1_EINDMOMENTEN, beta, &C1, &C2);
                tabel = NB_NB_TABEL_1;
            } else if (geenQ) {
                const float u = Fq >= 0.0f ? 1.0f : -1.0f;
                // Bster weighs the end moment against the load moment and stays within -1 and 1,
                // as the load is added to the absolute moment. M = 30e6, F = 20000 and lst = 3000
                // give 120e6 / (120e6 + 60e6) = 0.67.
                bs = 4.0f * u * Mq / (4.0f * std::fabs(u * Mq) + u * Fq * lst);
                NA3_P11_Bijlage_NB_NB_4_3_h3_puntlast(bs, beta, &C1, &C2);
                tabel = NB_NB_TABEL_PUNTLAST;
            } else {
                const float u = static_cast<float>(Teken(qq));
                // A point load of the same sign is spread as 2 F / lst, which gives the same
                // mid-span moment: (2 F / lst) * lst^2 / 8 = F * lst / 4. One of opposite sign is
                // left out.
                const float v = !geenF && Teken(Fq) == Teken(qq) ? 2.0f * Fq / lst : 0.0f;
                bs = 8.0f * u * Mq / (8.0f * std::fabs(u * Mq) + (qq + v) * u * lst * lst);
                NA3_P11_Bijlage_NB_NB_4_3_h3_qlast(bs, beta, &C1, &C2);
                tabel = NB_NB_TABEL_QLAST;
            }
        } else if (geenQ || geenF) {
            // With a negligible end moment a single load has its own row. No load at all also ends
            // here, in the row of the distributed load.
            NA3_P11_Bijlage_NB_NB_4_3_h2_Tabel_NB_NB_1(geenQ && !geenF ? NB_NB_1_PUNTLAST : NB_NB_1_QLAST, 0.0f, &C1,
                                                       &C2);
            tabel = NB_NB_TABEL_1;
        } else {
            NA3_P11_Bijlage_NB_NB_4_3_h3_Tabel_NB_NB_2(lst, q, F, &C1, &C2, &as, &bs);
            tabel = NB_NB_TABEL_2;
        }
        C2 = NA3_P11_Bijlage_NB_NB_4_3_h3_Tabel_NB_NB_2_c2_correctie(C2, aangrijp, h, tf);
        if (c1) *c1 = C1;
        if (c2) *c2 = C2;
        if (Tabel) *Tabel = tabel;
        if (Aster) *Aster = as;
        if (Bster) *Bster = bs;
    });
}

KR_CAPI void NA3_P11_Bijlage_NB_NB_4_3_h2_Tabel_NB_NB_1(int32_t rij, float beta, float* c1, float* c2) {
    KrGuardVoid([&] {
        float a = 0.0f, b = 0.0f;
        switch (rij) {
            // Beta = 1 gives 1.0, beta = 0 gives 1.75, and beta = -1 would give 3.1 and is cut to
            // 2.3. An unknown row returns without writing, so the caller's values remain.
            case 0: a = std::min(1.75f - 1.05f * beta + 0.3f * beta * beta, 2.3f); break;
            case 1: a = 1.13f, b = 0.45f; break;
            case 2: a = 1.35f, b = 0.55f; break;
            case 3: a = 1.04f, b = 0.42f; break;
            case 4: a = 1.0f; break;
            case 5: a = 1.68f, b = 0.78f; break;
            case 6: a = 1.45f, b = 0.56f; break;
            default: return;
        }
        if (c1) *c1 = a;
        if (c2) *c2 = b;
    });
}

KR_CAPI void NA3_P11_Bijlage_NB_NB_4_3_h3_Tabel_NB_NB_2(float lst, float q, float F, float* c1, float* c2,
                                                        float* Aster, float* Bster) {
    KrGuardVoid([&] {
        // C1 and C2 are averages of the rows for the two loads, weighted by q * lst and 2 F. With
        // q = 5, lst = 4000 and F = 10000 both shares are 0.5, so C1 = 1.24 and C2 = 0.5. The sum
        // q * lst + 2 F must not be zero.
        const float c = -q * lst, d = -2.0f * F;
        const float e = c / (c + d), f = d / (c + d), g = 1.13f * e + 1.35f * f;
        const float m = q * lst / (q * lst + 2.0f * F), o = 2.0f * F / (q * lst + 2.0f * F), r = 1.13f * m + 1.35f * o;
        const bool ongenegeerd = g > r && r > 0.0f;
        if (c1) *c1 = ongenegeerd ? r : g;
        if (c2) *c2 = ongenegeerd ? 0.45f * m + 0.55f * o : 0.45f * e + 0.55f * f;
        if (Aster) *Aster = ongenegeerd ? m : e;
        if (Bster) *Bster = ongenegeerd ? o : f;
    });
}

KR_CAPI void NA3_P11_Bijlage_NB_NB_4_3_h3_qlast(float Bster, float beta, float* C1, float* C2) {
    KrGuardVoid([&] {
        Interpoleer(NA3_NB_NB_TABEL_QLAST, Bster, beta, C1, C2);
    });
}

KR_CAPI void NA3_P11_Bijlage_NB_NB_4_3_h3_puntlast(float Bster, float beta, float* C1, float* C2) {
    KrGuardVoid([&] {
        Interpoleer(NA3_NB_NB_TABEL_PUNTLAST, Bster, beta, C1, C2);
    });
}

KR_CAPI float NA3_P11_Bijlage_NB_NB_4_3_h3_Tabel_NB_NB_2_c2_correctie(float c2, float aangrijp, float h, float tf) {
    return KrGuard(float{}, [&]() -> float {
        // A point of application of 0.5 makes C2 zero, and the values 0 and 1 give opposite signs.
        // For c2 = 0.45, aangrijp = 1, h = 300 and tf = 10 the result is -0.45 * 300 / 290 =
        // -0.466.
        const float hoogte = std::fabs(h - tf) > 1e-6f ? h / (h - tf) : 1.0f;
        return -c2 * (2.0f * aangrijp - 1.0f) * hoogte;
    });
}

KR_CAPI float NA3_P11_Bijlage_NB_NB_Bepaling_s(int32_t iVormig, float h, float Iz, float It, float Iw, float E,
                                               float G) {
    return KrGuard(float{}, [&]() -> float {
        const double GIt = static_cast<double>(G) * It;
        if (GIt <= 0.0) return 0.0f;  // no torsional stiffness: no warping term
        // I-shaped profiles, and others without a usable Iw, take the warping constant as Iz * h^2
        // / 4, which brings h / 2 outside the root.
        if (!iVormig && Iw > 0.001f) return static_cast<float>(std::sqrt(static_cast<double>(E) * Iw / GIt));
        return static_cast<float>(h / 2.0 * std::sqrt(static_cast<double>(E) * Iz / GIt));
    });
}

KR_CAPI float NA3_P11_Bijlage_NB_NB_Bepaling_C(float lgaf, float lkip, float s, float c1, float c2) {
    return KrGuard(float{}, [&]() -> float {
        const double pi = std::sqrt(kPiKwadraat);
        const double lk = lkip, ps = s / lk;
        // A negative c2 lowers the result through the last term, a positive one raises it. With s
        // = 0 only c1 * pi * lgaf / lk is left. The length lkip must not be zero, which the limits
        // in the main routine ensure.
        const double wortel = std::sqrt(1.0 + kPiKwadraat * ps * ps * (static_cast<double>(c2) * c2 + 1.0));
        return static_cast<float>(c1 * pi * (lgaf / lk) * (wortel + c2 * pi * ps));
    });
}

KR_CAPI float NA3_P11_Bijlage_NB_NB_frm_NB_NB_2_Mcr(float Iz, float It, float E, float G, float lgaffel, float k_red,
                                                   float C) {
    return KrGuard(float{}, [&]() -> float {
        const double stijf = static_cast<double>(E) * Iz * static_cast<double>(G) * It;
        // Without stiffness or length the moment falls back to 0.01 instead of 0.
        const double mcr = stijf > 0.0 && lgaffel > 0.0f ? k_red * C / lgaffel * std::sqrt(stijf) : 0.0;
        return static_cast<float>(std::max(mcr, 0.01));
    });
}

KR_CAPI float NA3_P11_Bijlage_NB_NB_4_2_h2_kred(int16_t ePrfType, int32_t gewalst, float h, float b, float tw,
                                               float tf, float a_Tstuk, float sn_Tstuk, float lgaf) {
    return KrGuard(float{}, [&]() -> float {
        const bool iVormig = KRPRF_IsProfKenmerk_I_Vormig(ePrfType) != 0;
        const bool raat = KRPRF_IsProfKenmerk_RaatProfiel(ePrfType) != 0;
        // The web with openings is replaced by a thinner equivalent one before the slenderness
        // test, so h / tw below already counts the openings.
        if (iVormig && raat) {
            double netto = 0.0, steek = 0.0;
            KRPRF_Raatligger_Steek_Gaten(ePrfType, a_Tstuk, sn_Tstuk, &netto, &steek);
            if (steek > 0.0)
                tw = NA3_P11_Bijlage_NB_NB_4_2_h3_frm_NB_NB_10(tw, static_cast<float>(netto), static_cast<float>(steek));
        }
        const bool soort = ePrfType == kTypeKoker || iVormig;
        const bool gewalstI = gewalst == GEWALST && ePrfType == kTypeGewalstI;
        const bool slank = tw > 0.0f && h / tw > 75.0f;
        if (!soort || gewalstI || !(slank || raat)) return 1.0f;
        // A box has two webs that work together here, although its slenderness was judged on one.
        // An alpha of 5000 gives 1.03 - 0.27 = 0.76; above about 19074 the factor is 0.
        const float alpha = NA3_P11_Bijlage_NB_NB_4_2_h2_alpha(h, b, iVormig ? tw : 2.0f * tw, tf, lgaf);
        return std::max(std::min(1.03f - 5.4e-5f * alpha, 1.0f), 0.0f);
    });
}

KR_CAPI float NA3_P11_Bijlage_NB_NB_4_2_h2_alpha(float h, float b, float tw, float tf, float lgaf) {
    return KrGuard(float{}, [&]() -> float {
        if (KRSTL_Norm() != NT_EC_NL) return 0.0f;
        // The 5e6 for unusable dimensions drives the reduction factor to 0, while the 0 for other
        // code variants leaves it at 1. As a normal case, h = 1000, tf = 20, tw = 10, b = 300 and
        // lgaf = 5000 give about 2667.
        if (tw <= 0.0f || b <= 0.0f || lgaf <= 0.0f) return 5e6f;
        const double a = 1e12 * h * tf / (static_cast<double>(tw) * tw * tw * b * static_cast<double>(lgaf) * lgaf);
        return static_cast<float>(std::max(a, 575.0));
    });
}

// The cube root fits the third power of tw in alpha: s_netto / s = 0.512 turns a web of 10 into 8,
// so tw^3 drops by exactly that ratio.
KR_CAPI float NA3_P11_Bijlage_NB_NB_4_2_h3_frm_NB_NB_10(float tw, float s_netto, float s) {
    return KrGuard(float{}, [&]() -> float {
        return s > 0.0f ? tw * std::cbrt(s_netto / s) : tw;
    });
}

KR_CAPI int32_t NA3_P11_Bijlage_NB_NB_1_h1_IsPrfKipGevoelig(int16_t ePrfType, float fHoogte, float fBreedte) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (KRSTL_Norm() == NT_EC_NL && (ePrfType == 11 || ePrfType == 12)) {
            // A zero width counts as very slender and so as sensitive. A ratio of exactly 3 is
            // not: 400 by 100 gives JA, 300 by 100 gives NEE.
            const float hb = std::fabs(fBreedte) > 1e-15f ? fHoogte / fBreedte : 9999.0f;
            return hb > 3.0f ? JA : NEE;
        }
        return KRPRF_IsProfKenmerk(ePrfType, kKenmerkKipgevoelig) ? JA : NEE;
    });
}

KR_CAPI void EN3_P11_Kipsteun_EffectieveFlens(float M_A, float M_B, float q, float l, float M_grens,
                                              int32_t* veldFlens, int32_t* steunFlens, int32_t* voorwaarde) {
    KrGuardVoid([&] {
        const float S = M_A + M_B;
        const float grens = 0.1998f * q * l * l;
        int32_t veld = KIPSTEUN_BOVENFLENS, steun = KIPSTEUN_ONDERFLENS, vw = F_NA3_P11_NB_74;
        // Below M_grens the end moments are neglected and the defaults stand. Otherwise the sign
        // of the larger end moment chooses the branch; on equal size M_B is taken.
        if (std::fabs(S) >= M_grens) {
            const float Me = std::fabs(M_A) > std::fabs(M_B) ? M_A : M_B;
            if (Me > 0.0f) {
                if (!(-std::fabs(S) > grens)) veld = KIPSTEUN_ONDERFLENS, vw = F_NA3_P11_NB_75;
            } else if (grens > std::fabs(S)) {
                // The span load outweighs the end moments here. With q = 10 and l = 6000 the limit
                // is 7.19e7, so two end moments of -3e7, together 6e7, put the span on the bottom
                // flange and the supports on the top flange.
                veld = KIPSTEUN_ONDERFLENS, steun = KIPSTEUN_BOVENFLENS;
            } else {
                veld = KIPSTEUN_BOVENFLENS, steun = KIPSTEUN_BOVENFLENS, vw = F_NA3_P11_NB_75;
            }
        }
        if (veldFlens) *veldFlens = veld;
        if (steunFlens) *steunFlens = steun;
        if (voorwaarde) *voorwaarde = vw;
    });
}

KR_CAPI float EN3_P11_Kipsteun_EffectieveAfstandTotMomentenNulpunt(float h) {
    return KrGuard(float{}, [&]() -> float { return 1.0f * h; });
}
