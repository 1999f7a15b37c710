// EN 1992-1-1 chapter 7, serviceability: crack control (7.3) with Table 7.2N and the factors of
// the national annexes, and the interpolation of deformations between the uncracked and the
// fully cracked state (7.4.3).
#include <algorithm>
#include <cmath>

#include "krbet_intern.h"
#include "plat_krbet_h67.h"

using namespace krbet;

namespace {

// Table 7.2N: steel stress and the largest bar diameter at wk 0.4, 0.3 and 0.2 mm (0: no value).
constexpr int kRijen = 8;
constexpr double kSpanning[kRijen] = {160, 200, 240, 280, 320, 360, 400, 450};
constexpr double kDiameter[kRijen][3] = {
    {40, 32, 25}, {32, 25, 16}, {20, 16, 12}, {16, 12, 8}, {12, 10, 6}, {10, 8, 5}, {8, 6, 4}, {6, 5, 0},
};

// The diameter of row i at crack width wk (0.2 <= wk <= 0.4), linear between the columns; 0 where
// a column holds no value.
double DiameterBijWk(int i, double wk) {
    const double* r = kDiameter[i];
    if (wk >= 0.3) return KRBET_IntPol(0.3, 0.4, wk, r[1], r[0]);
    if (r[2] <= 0.0) return 0.0;
    return KRBET_IntPol(0.2, 0.3, wk, r[2], r[1]);
}

bool KortDurend(int32_t mnk) { return mnk == MNK_KORTDUREND || mnk == 6 || mnk == 7; }

}  // namespace

extern "C" {

// ---- 7.3.2 minimum reinforcement areas -------------------------------------------------------------

double EN2_P11_7_3_2_ksi1(double ksi, double phi_s, double phi_p) noexcept {
    if (phi_p <= 0.0 || ksi < 0.0) return 0.0;
    if (phi_s <= 0.0) return std::sqrt(ksi);  // prestressing steel only
    return std::sqrt(ksi * phi_s / phi_p);
}

double EN2_P11_7_3_2_h_cef(double h, double d, double x, bool bEN_DU, int32_t /*IsOrnet*/) noexcept {
    double hcef = std::min(2.5 * (h - d), h / 2.0);
    if (x > 0.0) hcef = std::min(hcef, (h - x) / (bEN_DU ? 2.0 : 3.0));
    return std::max(hcef, 0.0);
}

double EN2_P11_7_3_2_Bepaal_k1(double Nx, double h, double h_asteric) noexcept {
    if (Nx <= 0.0 || h <= 0.0) return 1.5;  // compression
    return 2.0 * h_asteric / (3.0 * h);
}

double EN2_P11_7_3_2_Bepaal_k(double h, int32_t flange, double b_flange) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    const double maat = flange == KRBET_JA ? b_flange : h;
    static const double kMaat[] = {300.0, 800.0};
    static const double kK[] = {1.0, 0.65};
    return Tabel(kMaat, kK, 2, maat);
    });
}

// ---- 7.3.3 control of cracking without direct calculation ------------------------------------------

double EN2_P11_7_3_3_table_7_2_N(double sigma_staal, double wk, bool* bBinnenTabel) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    Zet(bBinnenTabel, false);
    if (wk < 0.2) return 0.0;
    wk = std::min(wk, 0.4);
    if (sigma_staal > kSpanning[kRijen - 1]) return 0.0;
    if (sigma_staal < 0.0) {  // compression: no tensile crack to limit
        Zet(bBinnenTabel, true);
        return 0.0;
    }
    const double s = std::max(sigma_staal, kSpanning[0]);
    int i = 1;
    while (i < kRijen - 1 && s > kSpanning[i]) ++i;
    const double onder = DiameterBijWk(i - 1, wk), boven = DiameterBijWk(i, wk);
    if (onder <= 0.0 || boven <= 0.0) return 0.0;  // the 450 row has no value below wk 0.3
    Zet(bBinnenTabel, true);
    return KRBET_IntPol(kSpanning[i - 1], kSpanning[i], s, onder, boven);
    });
}

double EN2_P11_7_3_3b_table_7_2_N(double diam, double wk) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (wk < 0.2 || diam <= 0.0) return 0.0;
    wk = std::min(wk, 0.4);
    // The diameter falls with the stress: find the rows around diam.
    // A diameter equal to the 160 N/mm2 value is within the table and gives 160.
    if (diam > DiameterBijWk(0, wk)) return 0.0;  // above the 160 N/mm2 row
    for (int i = 1; i < kRijen; ++i) {
        const double phi = DiameterBijWk(i, wk);
        if (phi <= 0.0) return kSpanning[i - 1];  // no value in the last row at this width
        if (diam >= phi) return KRBET_IntPol(DiameterBijWk(i - 1, wk), phi, diam, kSpanning[i - 1], kSpanning[i]);
    }
    return kSpanning[kRijen - 1];
    });
}

// ---- 7.3.4 calculation of crack widths -------------------------------------------------------------

double EN2_P11_7_3_4_alpha_e(double E_s, double E_cm) noexcept { return E_cm > 0.0 ? E_s / E_cm : 0.0; }

double EN2_P11_7_3_4_h1(double s_rmax, double deltaEpsilon) noexcept { return s_rmax * deltaEpsilon; }

double EN2_P11_7_3_4_k3() { return PlatGuard(krbet::kFout, 0, [&]() -> double { return IsEurocode(Norm()) ? 3.4 : 0.0; }); }

double EN2_P11_7_3_4_k4() { return PlatGuard(krbet::kFout, 0, [&]() -> double { return IsEurocode(Norm()) ? 0.425 : 0.0; }); }

double EN2_P11_7_3_4_kt(int32_t mnk_type) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    const int16_t norm = Norm();
    if (!IsEurocode(norm)) return 0.0;
    if (norm == KRBET_NT_EC_NL) return 0.4;
    return KortDurend(mnk_type) ? 0.6 : 0.4;
    });
}

double EN2_P11_7_3_4_eps_sm_Min_eps_cm(double sigma_s, double k_t, double f_cteff, double rho_peff, double alpha_e,
                                       double E_s, double* d_eps_A, double* d_eps_B) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (E_s <= 0.0 || rho_peff <= 0.0) {
        Zet(d_eps_A, 0.0);
        Zet(d_eps_B, 0.0);
        return 0.0;
    }
    const double a = (sigma_s - k_t * f_cteff / rho_peff * (1.0 + alpha_e * rho_peff)) / E_s;
    const double b = 0.6 * sigma_s / E_s;
    Zet(d_eps_A, a);
    Zet(d_eps_B, b);
    return std::max(a, b);
    });
}

// ---- 7.4.3 checking deflections by calculation -------------------------------------------------------

void EN2_P11_7_4_3_h3_formule_7_18(double zeta, double alpha_I, double alpha_II, double* alpha) {
    PlatGuardVoid(krbet::kFout, [&] {
    Zet(alpha, zeta * alpha_II + (1.0 - zeta) * alpha_I);
    });
}

void EN2_P11_7_4_3_h3_formule_7_19(double beta, double sigma_s, double sigma_sr, double* zeta) {
    PlatGuardVoid(krbet::kFout, [&] {
    if (sigma_s <= 0.0) {
        Zet(zeta, 0.0);
        return;
    }
    const double r = sigma_sr / sigma_s;
    Zet(zeta, std::max(0.0, 1.0 - beta * r * r));
    });
}

double EN2_P11_7_4_3_h3_formule_7_19_beta(int32_t type_mnk_diagram) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (KortDurend(type_mnk_diagram)) return 1.0;
    if (type_mnk_diagram == MNK_LANGDUREND) return 0.5;
    return -9999.0;
    });
}

}  // extern "C"
