// Fire plate parts of integrated floor beams.
#include "StlBrandIntLig.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "StlBrandGelaagd.h"
#include "StlGeldig.h"
#include "StlKipBelasting.h"
#include "StlProfMat.h"
#include "StlStaal.h"
#include "StlTypen.h"
#include "kr_guard.h"
#include "stlbrand.h"

KR_CAPI STR_TUSRES_BRAND_INTLIG_TYPE_DRSN* KRSTL_IntLig_GetDrsnTypeBrandPointer(const STR_INVOER_GEG* IG,
                                                                               STR_RESULTATEN* RES, int16_t iSnede1) {
    return KrGuard(static_cast<STR_TUSRES_BRAND_INTLIG_TYPE_DRSN*>(nullptr), [&]() -> STR_TUSRES_BRAND_INTLIG_TYPE_DRSN* {
        if (!RES || !RES->pBrandIntLig || !IG) return nullptr;
        const int16_t i0 = static_cast<int16_t>(iSnede1 - 1);
        int k = 0;
        // Table 0 is for sections without a bulkhead, 1 for a bulkhead in the left half of the
        // system length and 2 for the right half. A position exactly at midspan falls under 2.
        if (KRSTL_IntLig_IsSchotAanwezigInDezeDoorsnede(IG, i0)) k = IG->DG[i0].xPos < 0.5f * IG->lsys ? 1 : 2;
        return &RES->pBrandIntLig->TypeDrsn[k];
    });
}

KR_CAPI STR_VLAK* KRSTL_IntLig_GetVlakkenBrandPointer(const STR_INVOER_GEG* IG, STR_RESULTATEN* RES, int16_t iSnede1) {
    return KrGuard(static_cast<STR_VLAK*>(nullptr), [&]() -> STR_VLAK* {
        STR_TUSRES_BRAND_INTLIG_TYPE_DRSN* t = KRSTL_IntLig_GetDrsnTypeBrandPointer(IG, RES, iSnede1);
        return t ? t->VlakkenBrand_IntLig_Profiel : nullptr;
    });
}

KR_CAPI int32_t KRSTL_IntLig_IsVlakBrandVoorLijf(int32_t vlak) {
    return KrGuard(int32_t{}, [&]() -> int32_t { return vlak >= 4 && vlak <= 8 ? 1 : 0; });
}

KR_CAPI int32_t KRSTL_IntLig_IsVlakBrandActief(int32_t vlak, int32_t zijden) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        // Value 0 takes the bottom-plate parts and the top plate together, 1 the top plate alone,
        // 2 the bottom plate alone. The web parts are not active for any value.
        switch (zijden) {
            case 0: return vlak == 0 || vlak == 1 || vlak == 9 ? 1 : 0;
            case 1: return vlak == 9 ? 1 : 0;
            case 2: return vlak == 0 || vlak == 1 ? 1 : 0;
            default: return 0;
        }
    });
}

// Mean elastic shear stress of a web part, taken as the average of the stresses at its two edges.
// Parts 5 to 8 are the quarters of the web height, with 5 the lowest, since z counts from the top.
// Parts outside the web give 0.
KR_CAPI float KRSTL_TauElastisch(int32_t vlak, float hTot, float tBoven, float tOnder, float tauMax, float zSlobgat,
                                 float dSlobgat) {
    return KrGuard(float{}, [&]() -> float {
        if (!(hTot > 0.0f)) return 0.0f;
        const float hw = hTot - tBoven - tOnder;
        float zA = 0.0f, zB = 0.0f;
        switch (vlak) {
            case 4:
                zA = hw - tOnder - zSlobgat + dSlobgat / 2.0f;
                zB = hw - tOnder - zSlobgat - dSlobgat / 2.0f;
                break;
            case 5: zA = hw + tBoven, zB = 3.0f * hw / 4.0f + tBoven; break;
            case 6: zA = 3.0f * hw / 4.0f + tBoven, zB = 2.0f * hw / 4.0f + tBoven; break;
            case 7: zA = 2.0f * hw / 4.0f + tBoven, zB = hw / 4.0f + tBoven; break;
            case 8: zA = hw / 4.0f + tBoven, zB = tBoven; break;
            default: return 0.0f;
        }
        // Parabola over the full height: zero at both outer edges, tauMax at half height and 0.75
        // tauMax at a quarter.
        const auto tau = [&](float z) { return 4.0f * tauMax * (z / hTot) * (1.0f - z / hTot); };
        return (tau(zA) + tau(zB)) / 2.0f;
    });
}

namespace {

// Bearing width of the slab on the bottom plate of a Dividared [mm].
constexpr double kOplegBreedte = 80.0;

// Area taken off a part outside the bulkhead zones: the bottom-plate part 1 and the top plate 9.
double Aftrek(int vlak, bool schot, const STR_RESULTATEN* RES) {
    if (schot) return 0.0;
    const STR_DRSN_GEG_OPPERV& o = RES->A_bruto_en_red;
    if (vlak == 1) return o.AGeb_WlvOnd_Mi;
    if (vlak == 9) return static_cast<double>(o.AGeb_WlvBov_Li) + o.AGeb_WlvBov_Re;
    return 0.0;
}

}  // namespace

// Moment capacity of a section from the forces of its plate parts: reduced areas times strength,
// then the neutral axis that halves the total force, then the sum of force times arm. Needs the
// part geometry, fFyd_T20 and fky_Theta to be filled beforehand. Writes area, force, arm and
// moment per part back into the table, along with the order of the parts and the axis depth.
// Invalid input returns 0.
KR_CAPI float KRSTL_MomentCap_Gelaagd(const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG, STR_RESULTATEN* RES,
                                      int16_t iSnede1, double q) {
    return KrGuard(float{}, [&]() -> float {
        const STR_DOORSN_STAALSTAAF* DG = IG ? IG->DG.get() : nullptr;
        const int16_t i0 = static_cast<int16_t>(iSnede1 - 1);
        if (!DG || i0 < 0 || i0 >= KRSTL_Begrensd(DG, IG->nDrsn)) return 0.0f;
        int16_t iProf = -1;
        KRSTL_GetProfMatIndices(IG, iSnede1, &iProf, nullptr, nullptr, 0);
        if (!KRSTL_GeldigeIndex(PG, iProf)) return 0.0f;
        STR_TUSRES_BRAND_INTLIG_TYPE_DRSN* tabel = KRSTL_IntLig_GetDrsnTypeBrandPointer(IG, RES, iSnede1);
        const STRUCTPROFIELEXTRA_KP_DIVIDARED* d = KRSTL_Dividared_GetSafeDataPointer(&PG[iProf]);
        if (!tabel || !d) return 0.0f;
        STR_VLAK* V = tabel->VlakkenBrand_IntLig_Profiel;
        const int32_t klasse = DG[i0].ePG_Klasse;
        const bool schot = KRSTL_IntLig_IsSchotAanwezigInDezeDoorsnede(IG, i0) != 0;

        const auto sterkte = [&](int vlak) {
            return static_cast<double>(V[vlak].Brand.fFyd_T20) * V[vlak].Brand.fky_Theta;
        };
        // Strength is a divisor in formula 7.2; this lower bound stays above the limit at which
        // that formula falls back to its fixed values.
        const double f1 = std::max(sterkte(1), 1e-4);
        const double tu = d->dtu, bu = d->dbu, e1 = d->dbu - kOplegBreedte;
        // Width between the webs, carried only at a bulkhead. Elsewhere it is 0, so part 0 gets no
        // area and part 1 covers the whole bottom plate.
        const double wS = schot ? (d->dbo / 2.0 - d->dar - d->dtw / 2.0) * 2.0 : 0.0;
        const double qHalf = std::fabs(q) / 2.0;
        const auto effectief = [&](int vlak, double C) {
            const double A = KRSTL_Brand_TNO_2002_CVB_R06136_Frm_7_5(vlak, V[vlak].oppervlakte, bu, tu, wS, C) -
                             Aftrek(vlak, schot, RES);
            // Taking off the holes can push an already reduced area below zero, hence a second
            // clamp.
            return A > 0.0 ? A : 0.0;
        };

        // A class that neither branch handles leaves these at zero, and the capacity then comes
        // out as 0.
        double N[BRAND_VLAKKEN] = {};
        double Aeff[BRAND_VLAKKEN] = {};
        // Plastic: each part works at its full strength, whatever its distance to the axis.
        if (klasse == DRSN_KLASSE_1 || klasse == DRSN_KLASSE_2) {
            double C = 0.0;
            KRSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2(qHalf, f1, tu, e1, wS, nullptr, nullptr, &C);
            for (int v = 0; v <= 9; ++v) {
                Aeff[v] = effectief(v, C);
                N[v] = Aeff[v] * sterkte(v);
            }
        } else if (klasse == DRSN_KLASSE_3 || klasse == DRSN_PLOOIGEVOELIG) {
            // Elastic: the stress runs linearly from f9 at the top to -f1 at the bottom.
            const double f9 = sterkte(9);
            const double H = d->dh_vloer + tu;
            if (H > 1e-6) {
                // Stress at mid-thickness of the bottom plate. With f1 200, f9 300, H 300 and tu
                // 20 it is 200 - 10 x 500 / 300 = 183.3.
                const double fm = std::max(std::fabs(f1 - (tu / 2.0) * (f1 + f9) / H), 1e-4);
                double C = 0.0;
                KRSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2(qHalf, fm, tu, e1, wS, nullptr, nullptr, &C);
                const auto hoogte = [&](int v) {
                    if (v == 0 || v == 1) return static_cast<double>(V[1].h);
                    if (v >= 5 && v <= 8) return d->dhw / 4.0;
                    return static_cast<double>(V[v].h);
                };
                double z = 0.0;  // depth below the top
                for (int v = 9; v >= 0; --v) {
                    // Half the height is added before the force and half after it, so z is at the
                    // centroid when the stress is read. Part 1 skips the second half and part 0
                    // the first, which keeps them at the same depth.
                    if (v != 0) z += hoogte(v) / 2.0;  // parts 0 and 1 share one level
                    Aeff[v] = effectief(v, C);
                    // Only the size of the stress is kept; the side of the axis no longer shows in
                    // N.
                    N[v] = Aeff[v] * std::fabs(f9 - (f1 + f9) * z / H);
                    if (v != 1) z += hoogte(v) / 2.0;
                }
            }
        }
        for (int v = 0; v < BRAND_VLAKKEN; ++v) {
            V[v].Brand.fA_eff = static_cast<float>(Aeff[v]);
            V[v].Brand.fNRud = static_cast<float>(N[v]);
            // Cleared for all parts, because the last loop skips part 0 when there is no bulkhead
            // and old values would remain.
            V[v].Brand.fArm = 0.0f;
            V[v].Brand.fMRud = 0.0f;
        }

        // The parts by the height of their centroid, lowest first; equal heights keep their order.
        int32_t* volgorde = tabel->iVolgordeVlakken;
        const auto midden = [&](int v) { return static_cast<double>(V[v].h) / 2.0 + V[v].yPosOnderkant; };
        for (int v = 0; v < BRAND_VLAKKEN; ++v) volgorde[v] = v;
        for (int i = 0; i < BRAND_VLAKKEN - 1; ++i)
            for (int j = 0; j < BRAND_VLAKKEN - 1 - i; ++j)
                if (midden(volgorde[j]) > midden(volgorde[j + 1])) std::swap(volgorde[j], volgorde[j + 1]);

        // Plastic neutral axis: half the force counted off from the top.
        double rest = 0.0;
        for (double n : N) rest += n;
        rest /= 2.0;
        double niveau = 0.0;
        for (int k = BRAND_VLAKKEN - 1; k >= 0; --k) {
            const STR_VLAK& v = V[volgorde[k]];
            const double n = N[volgorde[k]];
            // Parts without force must not move the axis level.
            if (n <= 0.001) continue;
            if (n > rest) {
                // The axis lies inside this part, in proportion to the force still needed. With
                // rest 30, force 120, height 100 and underside at 200, the level is 200 + 100 x
                // 0.75 = 275.
                niveau = v.yPosOnderkant + v.h * (1.0 - rest / n);
                break;
            }
            rest -= n;
            niveau = v.yPosOnderkant;
        }
        const double hProfiel = PG[iProf].h;
        // From here on distances are depths below the top of the profile, while niveau and midden
        // count from below.
        const double zPl = hProfiel - niveau;
        tabel->zPlastisch = static_cast<float>(zPl);

        double M = 0.0;
        for (int v = 9; v >= (schot ? 0 : 1); --v) {
            // Positive above the axis, negative below; the moment uses the absolute value, so both
            // sides add up.
            const double arm = zPl - (hProfiel - midden(v));
            V[v].Brand.fArm = static_cast<float>(arm);
            V[v].Brand.fMRud = static_cast<float>(std::fabs(arm) * N[v]);
            M += std::fabs(arm) * N[v];
        }
        return static_cast<float>(M);
    });
}

KR_CAPI double KRSTL_Dividared_qzijde_bij_Brand(const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR) {
    return KrGuard(double{}, [&]() -> double {
        if (!KR || !IG || IG->belcombtype != 6) return 0.0;
        KRSTL_SetKipKnikResMode(0);
        const double s = KR->VerhoudingLinksRechts;
        // The ratio is a percentage for one side, and the heavier side governs: 30 gives a share
        // of 70, so a load of 20 returns 14.
        return KR->kip_knikkip[0].qlast * std::max(s, 100.0 - s) / 100.0;
    });
}
