/*
 * Answers separate questions about one steel member: buckling length and the inertia that goes
 * with it, governing compression, deflection limits and equivalent load, forces at a position, and
 * whether actions combine. Directions and section numbers arrive 1-based and are lowered by one
 * before they index an array. Outside the fire combination KRSTL_Bep_Mtg_I_Knik reads the buckling
 * lengths from KR->lknik, so these must be set first. KRSTL_IntLig_Beperking_3D_Krachten
 * overwrites section forces in KR, so routines that read KR_D after it see the reduced set.
 */
#include "StlStaafDiensten.h"

#include <algorithm>
#include <cmath>

#include "EN3P11_631.h"
#include "NA3.h"
#include "StlBelastingVorm.h"
#include "StlDoorbuiging.h"
#include "StlGeldig.h"
#include "StlProfMat.h"
#include "StlTypen.h"
#include "kr_guard.h"
#include "krutl.h"
#include "plat_krprf.h"

namespace {

constexpr int32_t kBrandCombinatie = 6;
// Stored in lk_keuze beside the length, to record that the system length was chosen.
constexpr int32_t kLkKeuzeSysteemlengte = 3;

// Guards the index richting - 1 into the two-element axis arrays; 0 or 3 would read outside them.
bool Richting(int32_t r) { return r == 1 || r == 2; }

// The strong direction of the governing profile: 1 for directions 0 and 2 of the profile, else 2.
int32_t SterkeRichting(const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG) {
    // Section 0 asks for the governing profile of the whole member; an index that does not fit PG
    // falls back to direction 1.
    int16_t p = 0;
    KRSTL_GetProfMatIndices(IG, 0, &p, nullptr, nullptr, 1);
    if (!KRSTL_GeldigeIndex(PG, p)) return 1;
    return PG[p].rich == 0 || PG[p].rich == 2 ? 1 : 2;
}

// The fire combination has its own buckling lengths; a is the 0-based axis.
float Kniklengte(const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR, int a) {
    return IG->belcombtype == kBrandCombinatie ? KR->KniklengteBijBrand[a] : KR->lknik[a];
}

}  // namespace

// Chooses between the code rule and the system length. With a profile of rich 0 in a second-order
// calculation, direction 1 gets lschema[0] and direction 2 still follows the code rule; in a
// first-order elastic calculation both directions follow it. Invalid input gives 0.
KR_CAPI float KRSTL_Bep_Kniklengte(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG*,
                                   STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_RESULTATEN*,
                                   STR_FOUT_WAARSCHUWING* ERR, int32_t richting, STR_BELASTINGSOORT* BEL) {
    return KrGuard(float{}, [&]() -> float {
        if (!IG || !KR || !Richting(richting)) return 0.0f;
        const int a = richting - 1;
        if (IG->rekenmodel == REKENMODEL_ELASTISCH_1E_ORDE || richting != SterkeRichting(PG, IG)) {
            if (IG->klassifikatie[a] == 2) return EN3_P11_6_3_1_3_Lcr(KR->lschema[0]);
            return KRSTL_6_3_1_3_h1_kniklengte(SA, PG, MG, IG, KR, ERR, richting, BEL);
        }
        // A second-order calculation in the strong direction: the system length.
        KR->lknik[a] = KR->lschema[0];
        KR->lk_keuze[a] = kLkKeuzeSysteemlengte;
        return KR->lknik[a];
    });
}

// The length comes back through KR->lknik, so KR is changed by asking and the element may be read
// only after the call.
KR_CAPI float KRSTL_6_3_1_3_h1_kniklengte(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG,
                                          STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_FOUT_WAARSCHUWING* ERR,
                                          int32_t richting, STR_BELASTINGSOORT* BEL) {
    return KrGuard(float{}, [&]() -> float {
        if (!KR || !Richting(richting)) return 0.0f;
        NA3_P11_6_3_1_3_Lcr(SA, PG, MG, IG, KR, ERR, richting, BEL);
        return KR->lknik[richting - 1];
    });
}

// Returns the most negative normal force among the sections flagged in BEL_D. The search starts at
// 0, so a member wholly in tension gives 0. With forces -120, 40 and -80 and the first section not
// flagged, the result is -80.
KR_CAPI float KRSTL_Bep_Ncsd_Stab(const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR, const STR_BELASTINGSOORT* BEL) {
    return KrGuard(float{}, [&]() -> float {
        float ncsd = 0.0f;
        if (!IG || !KR || !BEL || !KR->KR_D || !BEL->BEL_D) return ncsd;
        // The loop reads both arrays at the same i, so the count is limited by each of them.
        const int n = KRSTL_Begrensd(BEL->BEL_D, KRSTL_Begrensd(KR->KR_D, IG->nDrsn));
        for (int i = 0; i < n; ++i)
            if (BEL->BEL_D[i].plaats) ncsd = std::min(ncsd, KR->KR_D[i].nsd);
        return ncsd;
    });
}

KR_CAPI void KRSTL_Bep_Mtg_I_Knik(const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR,
                                  int32_t richting, float* I, float* i, float* lk) {
    KrGuardVoid([&] {
        float traagheid = 0.0f, straal = 0.0f, lengte = 0.0f;
        int16_t p = 0;
        KRSTL_GetProfMatIndices(IG, 0, &p, nullptr, nullptr, 1);
        if (IG && KR && Richting(richting) && KRSTL_GeldigeIndex(PG, p)) {
            const STR_PROFIEL_GEG& P = PG[p];
            if (P.type == PRF_HOEK) {
                // Angles buckle about their principal axes: y takes the weak axis psi, z the axis n.
                const int k = richting == 1 ? 3 : 2;
                traagheid = static_cast<float>(P.i[k]);
                straal = P.istr[k];
                // The principal axes of an angle are inclined to y and z, so neither length
                // belongs to one of them; the longer serves both directions.
                lengte = std::max(Kniklengte(IG, KR, 0), Kniklengte(IG, KR, 1));
            } else {
                const int k = richting - 1;
                traagheid = static_cast<float>(P.i[k]);
                straal = P.istr[k];
                lengte = Kniklengte(IG, KR, k);
            }
        }
        if (I) *I = traagheid;
        if (i) *i = straal;
        // Keeps the length above zero, so that a slenderness or Euler force derived from it does
        // not meet a zero length.
        if (lk) *lk = std::max(lengte, 0.001f);
    });
}

KR_CAPI int64_t KRSTL_Bep_Doorb_Eisen(int32_t conditie, float* delta_v_max_eind, float* delta_v_max_bij) {
    return KrGuard(int64_t{}, [&]() -> int64_t {
        return NA3_P11_7_2_1_h1(conditie, delta_v_max_eind, delta_v_max_bij);
    });
}

KR_CAPI int64_t KRSTL_Bep_HorVerpl_Eisen(float* portaal, float* eenlaags, float* perVerdieping, float* totaal) {
    return KrGuard(int64_t{}, [&]() -> int64_t {
        return NA3_P11_7_2_2_h1(portaal, eenlaags, perVerdieping, totaal);
    });
}

// Converts a deflection w at x into the uniform load that would cause it. The straight line
// between the end deflections goes off first: w0 = 2, wL = 4 and w = 13 at midspan leave 10.
KR_CAPI float KRSTL_Bep_Doorb_Equiv_qlast(float w0, float w, float wL, float r0, float rL, float M0, float ML,
                                          float x, float L, float E, float I) {
    return KrGuard(float{}, [&]() -> float {
        const float EI = E * I;
        // Both L and EI are divisors further on.
        if (std::fabs(L) <= 1e-15f || std::fabs(EI) <= 1e-15f) return 0.0f;
        const float L4 = L * L * L * L;
        const float wRel = w - (w0 + (wL - w0) * x / L);  // less the chord
        // Without end rotations the beam counts as clamped, with midspan deflection qL^4/384EI;
        // the hinged case below has five times that.
        if (std::fabs(r0) < 1e-4f && std::fabs(rL) < 1e-4f) return EI * wRel / (L4 / 384.0f);
        // The deflections of the end moments are added back.
        const auto eindMoment = [&](float M, float a) { return M / (6.0f * EI) * (3.0f * a * a - a * a * a / L - 2.0f * L * a); };
        // The term is zero at both ends and -ML^2/16EI at midspan, so a negative end moment raises
        // the deflection left for the load. For ML the distance runs from the other end.
        const float f0 = eindMoment(M0, x);
        const float fL = eindMoment(ML, L - x);
        return (wRel + f0 + fL) * EI / (5.0f * L4 / 384.0f);
    });
}

// Shear and normal force are interpolated linearly, the moment by a parabola where possible.
// Sections must ascend in xPos; an x more than 0.001 beyond the last one gives zeros.
KR_CAPI void KRSTL_BepInterpolKrachten(const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR, float x, int32_t richting,
                                       float* N, float* V, float* M) {
    KrGuardVoid([&] {
        float n = 0.0f, v = 0.0f, m = 0.0f;
        const auto schrijf = [&] {
            if (N) *N = n;
            if (V) *V = v;
            if (M) *M = m;
        };
        if (!IG || !KR || !KR->KR_D || !IG->DG || !Richting(richting)) return schrijf();
        const STR_DOORSN_STAALSTAAF* DG = IG->DG;
        const STR_STAALKRACHTEN_PER_DRSN* K = KR->KR_D;
        const int nDrsn = KRSTL_Begrensd(K, KRSTL_Begrensd(DG, IG->nDrsn));
        int b = -1;
        for (int i = 0; i < nDrsn && b < 0; ++i)
            if (DG[i].xPos >= x - 0.001f) b = i;
        if (b < 0) return schrijf();
        const int a = richting - 1;
        // Shear indices are crossed: bending direction 1 goes with vsd[1], direction 2 with
        // vsd[0], while msd follows the direction itself.
        const auto dwars = [&](int i) { return richting == 1 ? K[i].vsd[1] : K[i].vsd[0]; };
        if (b == 0) {
            // At or before the first section: its own forces.
            n = K[0].nsd;
            v = dwars(0);
            m = K[0].msd[a];
            return schrijf();
        }
        // Section b is the first to reach x - 0.001, so x0 is strictly below x1 even where two
        // sections share a position.
        const float x0 = DG[b - 1].xPos, x1 = DG[b].xPos;
        n = KRUTL_fIntPol(x0, x1, x, K[b - 1].nsd, K[b].nsd);
        v = KRUTL_fIntPol(x0, x1, x, dwars(b - 1), dwars(b));
        m = KRUTL_fIntPol(x0, x1, x, K[b - 1].msd[a], K[b].msd[a]);
        if (nDrsn >= 3) {
            // Of five sections, b = 2 takes 1, 2, 3 and the last, b = 4, takes 2, 3, 4. As b is at
            // least 1 here, c cannot become negative.
            const int c = b + 1 < nDrsn ? b - 1 : b - 2;  // the first of the three sections
            float pa = 0.0f, pb = 0.0f, pc = 0.0f;
            // When no parabola is found, the linear moment stands.
            if (KRUTL_fParabool3Punten(DG[c].xPos, DG[c + 1].xPos, DG[c + 2].xPos, K[c].msd[a], K[c + 1].msd[a],
                                       K[c + 2].msd[a], &pa, &pb, &pc))
                m = (pa * x + pb) * x + pc;
        }
        schrijf();
    });
}

// Reduces a member with at least one integrated profile to in-plane forces by clearing the lateral
// and torsional ones in KR itself; the caller's values are lost.
KR_CAPI void KRSTL_IntLig_Beperking_3D_Krachten(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_INVOER_GEG* IG,
                                                STR_KRACHTEN* KR, STR_BELASTINGSOORT* BEL, int16_t* nuc,
                                                STR_UNITY_CHECK** UC) {
    KrGuardVoid([&] {
        if (!IG || !KR || !BEL) return;
        const STR_STAVEN_GEG* SG = IG->SG;
        const int nStaven = KRSTL_Begrensd(SG, IG->nstvn);
        bool geintegreerd = false;
        for (int k = 0; k < nStaven && !geintegreerd; ++k) {
            const int p = SG[k].iProf - 1;
            geintegreerd = SG[k].iMat >= 1 && KRSTL_GeldigeIndex(PG, p) &&
                           KRPRF_IsProfKenmerk_GeintegreerdProfiel(PG[p].type);
        }
        if (!geintegreerd) return;
        // The load form must be known before its lateral and torsion flags can be tested; if none
        // is set, the forces stay and no warning is given.
        KRSTL_Bep_BelastingVorm(SA, PG, IG, KR, 0, BEL);
        if (!BEL->buiging[1] && !BEL->belast[1] && !BEL->wringing) return;
        const int n = KRSTL_Begrensd(KR->KR_D, IG->nDrsn);
        for (int i = 0; i < n; ++i) {
            STR_STAALKRACHTEN_PER_DRSN& k = KR->KR_D[i];
            k.vsd[0] = 0.0f;
            k.msd[1] = 0.0f;
            k.mwr = 0.0f;
            k.mbi = 0.0f;
        }
        // Derived again because BEL still describes the forces just cleared.
        KRSTL_Bep_BelastingVorm(SA, PG, IG, KR, 0, BEL);
        KRSTL_Next_Warning(nuc, UC, 0, 0.0f, 46398, 46406, 0, 134);
    });
}

// Returns 1 when at least two of normal force, shear and moment exceed their thresholds. Shear in
// both directions counts once, and a value equal to its threshold does not count. With N0 = 10 and
// My0 = 5, nsd = -12 and msd[0] = 6 give 1. An invalid section number s gives 0.
KR_CAPI uint8_t KRSTL_IsGecombineerdeKrachtswerking(const STR_KRACHTEN* KR, int16_t s, float N0, float Vz0, float Vy0,
                                                    float My0, float Mz0) {
    return KrGuard(uint8_t{}, [&]() -> uint8_t {
        if (!KR || !KR->KR_D || s < 1 || !KRSTL_GeldigeIndex(KR->KR_D, s - 1)) return 0;
        const STR_STAALKRACHTEN_PER_DRSN& k = KR->KR_D[s - 1];
        const bool n = std::fabs(k.nsd) > N0;
        const bool v = std::fabs(k.vsd[1]) > Vz0 || std::fabs(k.vsd[0]) > Vy0;
        const bool m = std::fabs(k.msd[0]) > My0 || std::fabs(k.msd[1]) > Mz0;
        return (n + v + m) >= 2 ? 1 : 0;
    });
}
