// EN 1991-1-4 with the Dutch annex (NEN-EN 1991-1-4/NB): wind factors of the wind areas, terrain
// factors, the probability factor and the internal pressure coefficients.
#include <algorithm>
#include <cmath>

#include "bel_intern.h"
#include "plat_krbel_belasting.h"
#include "plat_krlib.h"

namespace {

void Zet(double* p, double v) {
    if (p) *p = v;
}

struct Windgebied {
    double vb0, K;
};

// Dutch annex Table NB.1: vb,0 of the wind areas I, II and III, with the shape parameter K of the
// probability factor of each area; the exponent n is 0.5.
constexpr Windgebied kGebiedenNL[3] = {{29.5, 0.2}, {27.0, 0.234}, {24.5, 0.281}};

// EN 1991-1-4 Table 4.1: z0 and zmin of the categories 0 to IV.
constexpr double kZ0[5] = {0.003, 0.01, 0.05, 0.3, 1.0};
constexpr double kZmin[5] = {1.0, 1.0, 2.0, 5.0, 10.0};
constexpr double kZ0II = 0.05;
constexpr double kZmax = 200.0;

// Figure 7.13: cpi of the opening ratio mu for h/d <= 0.25 and h/d >= 1; both +0.35 up to mu 0.33,
// down to -0.3 at mu 0.9 and to -0.5 at mu 0.95 respectively; linear in h/d between the two.
double CpiFiguur713(double mu, double hd) {
    auto lijn = [mu](double muEind, double cpiEind) {
        if (mu <= 0.33) return 0.35;
        if (mu >= muEind) return cpiEind;
        return 0.35 + (cpiEind - 0.35) * (mu - 0.33) / (muEind - 0.33);
    };
    const double laag = lijn(0.9, -0.3);
    const double hoog = lijn(0.95, -0.5);
    if (hd <= 0.25) return laag;
    if (hd >= 1.0) return hoog;
    return laag + (hoog - laag) * (hd - 0.25) / 0.75;
}

}  // namespace

extern "C" {

BOOL KRBEL_BepaalWindfactoren(int32_t gebied, double, int32_t, double* Vb0, double* Calt, double* Cdir, double* Ctem,
                              double* K, double* n) {
    return PlatGuard(krbel::kFout, FALSE, [&]() -> BOOL {
    double w[6] = {0, 0, 0, 0, 0, 0};  // vb0, calt, cdir, ctem, K, n
    BOOL ok = FALSE;
    switch (KRLIB_GetNormLast()) {
        case 2:
            if (gebied >= 1 && gebied <= 3) {
                const Windgebied& g = kGebiedenNL[gebied - 1];
                w[0] = g.vb0;
                w[1] = w[2] = w[3] = 1.0;
                w[4] = g.K;
                w[5] = 0.5;
                ok = TRUE;
            }
            break;
        case 4:
            w[1] = w[2] = w[3] = 1.0;
            w[4] = 0.2;
            w[5] = 0.5;
            ok = TRUE;
            break;
        default: break;
    }
    Zet(Vb0, w[0]);
    Zet(Calt, w[1]);
    Zet(Cdir, w[2]);
    Zet(Ctem, w[3]);
    Zet(K, w[4]);
    Zet(n, w[5]);
    return ok;
    });
}

BOOL KRBEL_BepaalTerreinFactoren(int32_t categorie, double* Kr, double* Z0, double* Zmin, double* Zmax) {
    return PlatGuard(krbel::kFout, FALSE, [&]() -> BOOL {
    if (categorie < TERREINCAT_0 || categorie > TERREINCAT_EIGEN) {
        Zet(Kr, 0.0);
        Zet(Z0, 0.0);
        Zet(Zmin, 0.0);
        Zet(Zmax, 0.0);
        return FALSE;
    }
    const int c = categorie == TERREINCAT_EIGEN ? TERREINCAT_II : categorie;
    Zet(Kr, 0.19 * std::pow(kZ0[c] / kZ0II, 0.07));  // (4.5)
    Zet(Z0, kZ0[c]);
    Zet(Zmin, kZmin[c]);
    Zet(Zmax, kZmax);
    return TRUE;
    });
}

BOOL NA1_P14_4_3_2_Tabel_4_1_Terreintypes(int32_t c) noexcept {
    return c == TERREINCAT_0 || c == TERREINCAT_II || c == TERREINCAT_III ? TRUE : FALSE;
}

double KRBEL_BepaalProbabiliteitsfactor(double, double T, double K, double n) noexcept {
    if (!(T > 1.0)) return 0.0;  // ln(-ln(1 - p)) needs p = 1/T below 1
    const double teller = 1.0 - K * std::log(-std::log(1.0 - 1.0 / T));
    const double noemer = 1.0 - K * std::log(-std::log(0.98));
    const double r = teller / noemer;
    return r > 0.0 ? std::pow(r, n) : 0.0;
}

BOOL KRBEL_BepaalInterneWinddrukCoefficienten(int32_t, int32_t, int32_t zonderOpeningen, const double* o, float* cpi,
                                              double hoogte, double diepte) {
    return PlatGuard(krbel::kFout, FALSE, [&]() -> BOOL {
    if (!cpi) return FALSE;
    double som = 0.0;
    if (!zonderOpeningen && o)
        for (int i = 0; i < 4; ++i) som += std::max(o[i], 0.0);
    if (zonderOpeningen || !o || !(som > 0.0)) {
        for (int r = 0; r < 3; ++r) {  // 7.2.9(6) note 2
            cpi[2 * r] = 0.2f;
            cpi[2 * r + 1] = -0.3f;
        }
        return TRUE;
    }
    // Without a depth h/d is unknown: the curve for h/d >= 1, whose underpressure is the larger.
    const double hd = diepte > 0.0 ? hoogte / diepte : 1.0;
    const int loef[3] = {0, 2, 1};  // the face the wind meets: left, side, right
    for (int r = 0; r < 3; ++r) {
        // mu (7.3): the openings where cpe is negative or -0.0 (all faces but the windward one)
        // over all openings.
        const double mu = (som - std::max(o[loef[r]], 0.0)) / som;
        const double c = CpiFiguur713(mu, hd);
        cpi[2 * r] = static_cast<float>(std::max(c, 0.0));
        cpi[2 * r + 1] = static_cast<float>(std::min(c, 0.0));
    }
    return TRUE;
    });
}

int32_t KRBEL_GetDominanteOpeningzijde(const double* o) noexcept {
    if (!o) return -1;
    double som = 0.0;
    for (int i = 0; i < 4; ++i) som += std::max(o[i], 0.0);
    for (int i = 0; i < 4; ++i) {
        const double a = std::max(o[i], 0.0);
        if (a > 0.0 && a >= 2.0 * (som - a)) return i;
    }
    return -1;
}

}  // extern "C"
