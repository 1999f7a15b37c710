// EN 1993-1-2 4.2.3 for integrated floor beams with a layered temperature distribution: the
// resistances summed over the plate parts of the section, each with its own reduction.
#include <cmath>

#include "EN3P11_62.h"
#include "EN3P12_4.h"
#include "StlBrandIntLig.h"
#include "StlGeldig.h"
#include "StlProfMat.h"
#include "StlStaal.h"
#include "StlTypen.h"
#include "kr_guard.h"

namespace {

// Sums a section's resistance over its plate parts, which are fetched for a 1-based section and
// carry their own area and strength reduction. Tension, compression and shear loop over the parts
// here, while the bending and lateral-torsional forms share one layered moment and differ in the
// factors and the cap put on it. The shear functions also write to the parts: they store the
// resistance of each web part they count, so the last shear call on a section decides what is
// found there.
constexpr float kMinCap = 0.001f;

// Whether a part counts at all: part 10 never, parts 2 and 3 only with an area.
bool Telt(const STR_VLAK* v, int i) {
    if (i == 10) return false;
    // The area is tested for these two parts only; another part with no area is still visited and
    // simply adds nothing to an area-based sum.
    if ((i == 2 || i == 3) && v[i].oppervlakte < 0.001f) return false;
    return true;
}

float Ky(const STR_VLAK& v) { return v.Brand.fky_Theta; }

// The one source of the layered moment for the bending functions below. The division of the load
// side is worked out afresh from the input and the forces on every call, so both must be filled in
// beforehand.
float Gelaagd(const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR, STR_RESULTATEN* RES,
              int16_t iSnede1) {
    return KRSTL_MomentCap_Gelaagd(PG, IG, RES, iSnede1, KRSTL_Dividared_qzijde_bij_Brand(IG, KR));
}

}  // namespace

KR_CAPI float EN3_P12_4_2_3_1_h1_TrekCap_Gelaagd(const STR_PROFIEL_GEG*, const STR_INVOER_GEG* IG,
                                                 STR_RESULTATEN* RES, int16_t iSnede1, float fy, float Gamma_M0,
                                                 float Gamma_M_fi) {
    return KrGuard(float{}, [&]() -> float {
        if (!(Gamma_M_fi > 1e-6f)) return 0.0f;
        const STR_VLAK* v = KRSTL_IntLig_GetVlakkenBrandPointer(IG, RES, iSnede1);
        float som = 0.0f;
        // Without plate parts the loop does not run and the tension resistance is 0, unlike shear,
        // which then gives kMinCap. Web parts are left out, so tension rests on the remaining
        // parts.
        for (int i = 0; v && i < BRAND_VLAKKEN; ++i)
            if (Telt(v, i) && !KRSTL_IntLig_IsVlakBrandVoorLijf(i))
                som += Ky(v[i]) * EN3_P11_6_2_3_TrekCapDrsn(v[i].oppervlakte, fy, Gamma_M0) * Gamma_M0 / Gamma_M_fi;
        return som;
    });
}

KR_CAPI float EN3_P12_4_2_3_2_h1_Nb_fi_t_Rd_123_Gelaagd(const STR_PROFIEL_GEG*, const STR_INVOER_GEG* IG,
                                                        STR_RESULTATEN* RES, int16_t iSnede1, int32_t soort,
                                                        float chi_fi, float fy, float Gamma_M_fi) {
    return KrGuard(float{}, [&]() -> float {
        if (!(Gamma_M_fi > 1e-6f)) return 0.0f;
        const STR_VLAK* v = KRSTL_IntLig_GetVlakkenBrandPointer(IG, RES, iSnede1);
        float som = 0.0f;
        // The side filter soort decides which parts carry compression, and one chi_fi serves them
        // all. A part of 2000 mm2 with ky 0.5, fy 355, chi_fi 0.6 and Gamma_M_fi 1 adds 213000 N.
        for (int i = 0; v && i < BRAND_VLAKKEN; ++i)
            if (Telt(v, i) && KRSTL_IntLig_IsVlakBrandActief(i, soort))
                som += chi_fi * v[i].oppervlakte * Ky(v[i]) * fy / Gamma_M_fi;
        return som;
    });
}

KR_CAPI float EN3_P12_4_2_3_3_h1_MomCap12_Gelaagd(const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG,
                                                  const STR_KRACHTEN* KR, STR_RESULTATEN* RES, int16_t iSnede1,
                                                  float M_Rd, float Gamma_M0, float Gamma_M_fi) {
    return KrGuard(float{}, [&]() -> float {
        if (!(Gamma_M_fi > 0.0f)) return 0.0f;
        // The cap matters when Gamma_M0 / Gamma_M_fi is above 1 or the parts are still cool: the
        // result never exceeds the M_Rd passed in.
        return std::fmin(Gelaagd(PG, IG, KR, RES, iSnede1) * Gamma_M0 / Gamma_M_fi, M_Rd);
    });
}

KR_CAPI float EN3_P12_4_2_3_4_h1_MomCap3_Gelaagd(const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG,
                                                 const STR_KRACHTEN* KR, STR_RESULTATEN* RES, int16_t iSnede1,
                                                 float Gamma_M0, float Gamma_M_fi) {
    return KrGuard(float{}, [&]() -> float {
        if (!(Gamma_M_fi > 0.0f)) return 0.0f;
        // No cap is applied here, as there is no M_Rd to compare with; a caller that needs the
        // limit must apply it.
        return Gelaagd(PG, IG, KR, RES, iSnede1) * Gamma_M0 / Gamma_M_fi;
    });
}

// EN 1993-1-2 4.2.3.4 (4.18): divided by kappa1 kappa2, as the uniform form.
KR_CAPI float EN3_P12_4_2_3_4_h2_frm_4_18_MomCap3_NonUniform_Gelaagd(const STR_PROFIEL_GEG* PG,
                                                                     const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR,
                                                                     STR_RESULTATEN* RES, int16_t iSnede1, float M_Rd,
                                                                     float Gamma_M0, float Gamma_M_fi, float kappa1,
                                                                     float kappa2) {
    return KrGuard(float{}, [&]() -> float {
        if (!(kappa1 > 0.0f) || !(kappa2 > 0.0f) || !(Gamma_M_fi > 0.0f)) return 0.0f;
        // The division comes before the cap, so the kappas can raise the resistance to M_Rd but
        // not past it. A layered moment of 100 kNm with kappas 0.7 and 0.85 and equal gammas
        // becomes 168 kNm, and an M_Rd of 150 kNm then governs.
        return std::fmin(Gelaagd(PG, IG, KR, RES, iSnede1) * Gamma_M0 / Gamma_M_fi / (kappa1 * kappa2), M_Rd);
    });
}

KR_CAPI float EN3_P12_4_2_3_3_h4_frm_4_11_Gelaagd(const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG,
                                                  const STR_KRACHTEN* KR, STR_RESULTATEN* RES, int16_t iSnede1,
                                                  float chi_LT_fi, float, float Gamma_M_fi) {
    return KrGuard(float{}, [&]() -> float {
        if (!(Gamma_M_fi > 0.0f)) return 0.0f;
        // The layered moment takes the place of W ky,theta,com fy in the uniform formula.
        return Gelaagd(PG, IG, KR, RES, iSnede1) * chi_LT_fi / Gamma_M_fi;
    });
}

KR_CAPI float EN3_P12_4_2_3_4_h3_frm_4_19_Gelaagd(const STR_PROFIEL_GEG* PG4, const STR_INVOER_GEG* IG,
                                                  const STR_KRACHTEN* KR, STR_RESULTATEN* RES, int16_t iSnede1,
                                                  float chi_LT_fi, float fy, float Gamma_M_fi) {
    return KrGuard(float{}, [&]() -> float {
        // (4.19) has the same form as (4.11), so only the profile table differs: the moment is
        // formed with PG4.
        return EN3_P12_4_2_3_3_h4_frm_4_11_Gelaagd(PG4, IG, KR, RES, iSnede1, chi_LT_fi, fy, Gamma_M_fi);
    });
}

KR_CAPI float EN3_P12_4_2_3_3_h6_DwkCap12_Gelaagd(const STR_PROFIEL_GEG*, const STR_INVOER_GEG* IG, STR_RESULTATEN* RES,
                                                  int16_t iSnede1, int32_t richting) {
    return KrGuard(float{}, [&]() -> float {
        STR_VLAK* v = KRSTL_IntLig_GetVlakkenBrandPointer(IG, RES, iSnede1);
        if (!v) return kMinCap;
        float som = 0.0f;
        for (int i = 0; i < BRAND_VLAKKEN; ++i) {
            if (!Telt(v, i)) continue;
            const bool lijf = KRSTL_IntLig_IsVlakBrandVoorLijf(i) != 0;
            // A counted part belongs to exactly one direction: web parts for 2, the others for any
            // other value, so no area is used twice.
            if (lijf != (richting == 2)) continue;
            // Plastic shear at the part's own strength: 1000 mm2 at 355 N/mm2 with ky 0.5 gives
            // about 102 kN.
            const float V = v[i].oppervlakte * v[i].Brand.fFyd_T20 * Ky(v[i]) / std::sqrt(3.0f);
            if (lijf) v[i].Brand.fVRud = V;
            som += V;
        }
        return som > kMinCap ? som : kMinCap;
    });
}

KR_CAPI float EN3_P12_4_2_3_4_h4_DwkCap3_4_Gelaagd(const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG,
                                                   STR_RESULTATEN* RES, int16_t iSnede1, int32_t klasse) {
    return KrGuard(float{}, [&]() -> float {
        STR_VLAK* v = KRSTL_IntLig_GetVlakkenBrandPointer(IG, RES, iSnede1);
        // Section numbers start at 1 and DG at 0, so section 1 reads DG[0]; a section number of 0
        // or less ends at kMinCap.
        const int16_t i0 = static_cast<int16_t>(iSnede1 - 1);
        const STR_DOORSN_STAALSTAAF* DG = IG ? IG->DG.get() : nullptr;
        if (!v || !DG || i0 < 0 || i0 >= KRSTL_Begrensd(DG, IG->nDrsn)) return kMinCap;
        int16_t iProf = -1;
        KRSTL_GetProfMatIndices(IG, iSnede1, &iProf, nullptr, nullptr, 1);
        if (!KRSTL_GeldigeIndex(PG, iProf)) return kMinCap;
        const STR_PROFIEL_GEG& p = PG[iProf];
        const STRUCTPROFIELEXTRA_KP_DIVIDARED* d = KRSTL_Dividared_GetSafeDataPointer(&p);
        // When the profile has its own data of this kind, the flange thicknesses come from there;
        // otherwise those of the profile table apply.
        const float tBoven = d ? static_cast<float>(d->dto) : p.to;
        const float tOnder = d ? static_cast<float>(d->dtu) : p.tu;
        // Only the class prone to local buckling uses the buckling stress; any other klasse takes
        // the design strength, for instance 355 N/mm2, which makes tauMax about 205.
        const float f = klasse == DRSN_PLOOIGEVOELIG ? DG[i0].fMG_sigma_plooi : DG[i0].fMG_fyd;
        const float tauMax = f / std::sqrt(3.0f);
        float som = 0.0f;
        for (int i = 2; i <= 8; ++i) {
            if (!Telt(v, i) || !KRSTL_IntLig_IsVlakBrandVoorLijf(i)) continue;
            // The elastic stress depends on the part's index, so the order of the parts must match
            // what KRSTL_TauElastisch expects. It is found at 20 C from tauMax, and ky then
            // reduces it for each part separately.
            const float V = v[i].oppervlakte * KRSTL_TauElastisch(i, p.h, tBoven, tOnder, tauMax, 85.0f, 16.0f) * Ky(v[i]);
            v[i].Brand.fVRud = V;
            som += V;
        }
        // The floor keeps the resistance above zero, so a unity check that divides by it stays
        // finite and comes out very large.
        return som > kMinCap ? som : kMinCap;
    });
}

KR_CAPI float EN3_P12_4_2_3_4_h4_DwkCap3_Gelaagd(const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG,
                                                 STR_RESULTATEN* RES, int16_t iSnede1) {
    return KrGuard(float{}, [&]() -> float {
        return EN3_P12_4_2_3_4_h4_DwkCap3_4_Gelaagd(PG, IG, RES, iSnede1, DRSN_KLASSE_3);
    });
}

KR_CAPI float EN3_P12_4_2_3_4_h4_DwkCap4_Gelaagd(const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG,
                                                 STR_RESULTATEN* RES, int16_t iSnede1) {
    return KrGuard(float{}, [&]() -> float {
        return EN3_P12_4_2_3_4_h4_DwkCap3_4_Gelaagd(PG, IG, RES, iSnede1, DRSN_PLOOIGEVOELIG);
    });
}
