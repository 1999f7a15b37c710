// EN 1992-1-1 chapter 5, structural analysis: imperfections (5.2), deep beams (5.3.1),
// redistribution (5.5), second order effects and slenderness (5.8) with the table NB.1 of the
// Dutch annex.
#include <algorithm>
#include <cmath>

#include "krbet_intern.h"

using namespace krbet;

namespace {

// 5.8.8.2(2): M0e = 0.6 M02 + 0.4 M01 >= 0.4 M02, M02 the end value of the larger magnitude.
double Equivalent(double a, double b) {
    const double v02 = std::fabs(b) >= std::fabs(a) ? b : a;
    const double v01 = std::fabs(b) >= std::fabs(a) ? a : b;
    const double m = 0.6 * v02 + 0.4 * v01;
    const double ondergrens = 0.4 * std::fabs(v02);
    if (std::fabs(m) >= ondergrens) return m;
    return v02 < 0.0 ? -ondergrens : ondergrens;
}

struct Nb1Rij {
    double fck;
    double E_f;
    int32_t id;
};

// Table NB.1 of the Dutch annex as held by the library: the fictitious modulus of each strength
// class, with the class the row is keyed on.
constexpr Nb1Rij kNb1[] = {
    {12, 2900, 12}, {16, 3250, 16}, {20, 3600, 20}, {25, 3950, 20}, {28, 3950, 20},
    {30, 4450, 30}, {35, 5000, 35}, {40, 5350, 40}, {45, 5700, 45}, {50, 6050, 50},
    {55, 6400, 55}, {60, 6400, 60}, {70, 6400, 70}, {80, 6400, 80}, {90, 6400, 90},
};

// The concrete of a section: the material of its first surface, else its shear concrete.
const KRBET_MATERIAAL* BetonVan(const BETONDRSN* d) {
    const OPPERVLAK* opp = d->Oppervlak;
    if (opp && d->nOppervlak > 0) {
        const KRBET_MATERIAAL* m = opp[0].Materiaal;
        if (m && m->eSoort == KRBET_MAT_BETON) return m;
    }
    const KRBET_MATERIAAL* m = d->MateriaalDwarskrachtBeton;
    return m && m->eSoort == KRBET_MAT_BETON ? m : nullptr;
}

}  // namespace

extern "C" {

double EN2_P11_NA_5_2_h5_theta_0() {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    const int16_t norm = Norm();
    if (norm == KRBET_NT_EC_NL) return 1.0 / 300.0;
    if (norm == KRBET_NT_EC_B || norm == KRBET_NT_EC_CEN) return 1.0 / 200.0;
    return 0.0;
    });
}

int32_t EN2_P11_5_3_1_h3_Is_Gedrongen(double h, double l) noexcept {
    if (h <= 0.0 || l <= 0.0) return KRBET_NEE;
    return l < 3.0 * h ? KRBET_JA : KRBET_NEE;
}

void EN2_P11_NA_5_5_k5_k6(double* k5, double* k6) {
    PlatGuardVoid(krbet::kFout, [&] {
    const bool ec = IsEurocode(Norm());
    Zet(k5, ec ? 0.7 : 0.0);
    Zet(k6, ec ? 0.8 : 0.0);
    });
}

double EN2_P11_NA_5_5_h4_herverdeling(int32_t stl_soort_hfd) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    double k5 = 0.0, k6 = 0.0;
    EN2_P11_NA_5_5_k5_k6(&k5, &k6);
    // Ductility class of the grade number: A, B, C for n % 3 = 0, 1, 2; an unknown steel counts
    // as class A.
    const bool bekend = stl_soort_hfd >= BETONSTAAL_B400A && stl_soort_hfd < BETONSTAAL_EIGEN;
    const bool klasseBofC = bekend && stl_soort_hfd % 3 != 0;
    return klasseBofC ? k5 : k6;
    });
}

BOOL EN2_P11_5_8_2_h6(double NB, double NEd, double beta) noexcept {
    if (NEd <= 0.0) return TRUE;
    if (NEd >= NB) return FALSE;
    return beta / (NB / NEd - 1.0) < 0.1 ? TRUE : FALSE;
}

int32_t EN2_P11_NA_5_8_6(double* gammacE) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    const bool ec = IsEurocode(Norm());
    Zet(gammacE, ec ? 1.2 : 0.0);
    return ec ? KRBET_OK : KRBET_NOT_OK;
    });
}

double EN2_P11_5_8_7_3_frm_5_28(double M_0Ed, double beta, double N_B, double N_Ed) noexcept {
    if (N_Ed <= 0.0 || beta == 0.0) return M_0Ed;
    if (N_Ed >= N_B) return KRBET_NVT;
    return M_0Ed * (1.0 + beta / (N_B / N_Ed - 1.0));
}

double EN2_P11_5_8_8_2_frm_5_32_Meq(double M01, double M02) { return PlatGuard(krbet::kFout, 0, [&]() -> double { return Equivalent(M01, M02); }); }

double EN2_P11_5_8_8_2_h2(double e01, double e02) { return PlatGuard(krbet::kFout, 0, [&]() -> double { return Equivalent(e01, e02); }); }

void EN2_P11_5_8_8_2_h4_c(double* CxDefault, double* CxMin, double* CxMax) {
    PlatGuardVoid(krbet::kFout, [&] {
    Zet(CxDefault, 10.0);
    Zet(CxMin, 8.0);
    Zet(CxMax, 12.0);
    });
}

double EN2_P11_5_8_9_h4_factor_a(int16_t e2VormType, double NEd, double NRd) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (e2VormType == QN_VORM_CIRKEL) return 2.0;
    if (e2VormType != QN_VORM_RECHTHOEK || NRd <= 0.0) return 1.0;
    static const double x[] = {0.1, 0.7, 1.0};
    static const double a[] = {1.0, 1.5, 2.0};
    return Tabel(x, a, 3, std::fabs(NEd) / NRd);
    });
}

int32_t EN2_P11_5_8_5_table_NB1(const BETONDRSN* d, double As, double fyd, double NEd, double /*M0Ed*/,
                                EN2_NB1_RESULTAAT* r) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    if (r) *r = EN2_NB1_RESULTAAT{};
    if (!d || !r || Norm() != KRBET_NT_EC_NL) return KRBET_NOT_OK;
    const KRBET_MATERIAAL* beton = BetonVan(d);
    if (!beton || d->Ac <= kNul) return KRBET_NOT_OK;
    const double noemer = beton->fcd * d->Ac + As * fyd;
    if (noemer <= kNul) return KRBET_NOT_OK;
    const Nb1Rij* rij = nullptr;
    for (const Nb1Rij& k : kNb1)
        if (beton->fck >= k.fck - 0.01) rij = &k;  // the largest class not above fck
    if (!rij) return KRBET_NOT_OK;
    r->As = As;
    r->alpha_n = NEd / noemer;
    r->rho = As / d->Ac;
    r->E_f = rij->E_f;
    // A section loaded beyond fcd Ac + As fyd has no bending stiffness to give.
    r->EId = std::fabs(r->alpha_n) < 1.0 ? rij->E_f * d->Ixx : 0.0;
    r->id = rij->id;
    return KRBET_OK;
    });
}

}  // extern "C"
