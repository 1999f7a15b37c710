// EN 1992-1-1 3.1.4 with Annex B: the creep coefficient (B.1) and the total shrinkage strain
// (3.8) of concrete.
#include <algorithm>
#include <cmath>

#include "krbet_intern.h"

using namespace krbet;

namespace {

// Only the classes S, N and R have the exponent of (B.9); the creep of another class is refused.
bool IsCementKlasse(int32_t cement) { return cement == CEMENT_S || cement == CEMENT_N || cement == CEMENT_R; }

// Table 3.3: k_h of the notional size h0.
double Kh(double h0) {
    static const double x[] = {100.0, 200.0, 300.0, 500.0};
    static const double y[] = {1.0, 0.85, 0.75, 0.70};
    return Tabel(x, y, 4, h0);
}

}  // namespace

extern "C" {

double EN2_P11_3_1_4_h6_epscs(double fck, double h0, double RH, double ts, int32_t cement, double t,
                              BETONDRSN* d) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (fck <= 0.0 || h0 <= 0.0 || t <= 0.0 || RH < 0.0) return 0.0;
    const double fcm = Fcm(fck);
    // (B.11), (B.12): alpha_ds1 and alpha_ds2 of the cement class, as the annex functions give
    // them: 0 for no class, with which the drying shrinkage is computed on.
    const double ads1 = EN2_P11_Bijlage_B1_Bepaal_alpha_ds1(cement);
    const double ads2 = EN2_P11_Bijlage_B1_Bepaal_alpha_ds2(cement);
    const double beta_RH = 1.55 * (1.0 - std::pow(RH / 100.0, 3));
    const double eps_cd_0 = 0.85 * ((220.0 + 110.0 * ads1) * std::exp(-ads2 * fcm / 10.0)) * 1e-6 * beta_RH;
    // (3.10): drying starts at ts.
    const double dt = t - ts;
    const double beta_ds = dt > 0.0 ? dt / (dt + 0.04 * std::sqrt(h0 * h0 * h0)) : 0.0;
    const double k_h = Kh(h0);
    const double eps_cd = beta_ds * k_h * eps_cd_0;  // (3.9)
    // (3.11) to (3.13).
    const double eps_ca_inf = 2.5 * (fck - 10.0) * 1e-6;
    const double beta_as = 1.0 - std::exp(-0.2 * std::sqrt(t));
    const double eps_ca = beta_as * eps_ca_inf;
    const double eps_cs = eps_cd + eps_ca;  // (3.8)
    if (d) {
        d->eps_cd_0 = eps_cd_0;
        d->beta_RH = beta_RH;
        d->beta_ds = beta_ds;
        d->k_h = k_h;
        d->eps_cd = eps_cd;
        d->eps_ca_oneindig = eps_ca_inf;
        d->beta_as = beta_as;
        d->eps_ca = eps_ca;
        d->eps_cs = eps_cs;
    }
    return eps_cs;
    });
}

double EN2_P11_Bijlage_B1_tbv_3_1_4_h4(double fck, double h0, double RH, double t0, int32_t cement, double t,
                                       BETONDRSN* d) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (fck <= 0.0 || h0 <= 0.0 || t0 <= 0.0 || t <= t0 || RH < 0.0 || !IsCementKlasse(cement)) return 0.0;
    const double fcm = Fcm(fck);
    // (B.9): the age at loading corrected for the cement class, at least 0.5 days.
    const double alpha = cement == CEMENT_S ? -1.0 : cement == CEMENT_N ? 0.0 : 1.0;
    const double t0_corr = std::max(t0 * std::pow(9.0 / (2.0 + std::pow(t0, 1.2)) + 1.0, alpha), 0.5);
    // (B.8c): alpha_1 to alpha_3 for fcm above 35.
    const double a1 = fcm > 35.0 ? std::pow(35.0 / fcm, 0.7) : 1.0;
    const double a2 = fcm > 35.0 ? std::pow(35.0 / fcm, 0.2) : 1.0;
    const double a3 = fcm > 35.0 ? std::pow(35.0 / fcm, 0.5) : 1.0;
    const double phi_RH = (1.0 + (1.0 - RH / 100.0) / (0.1 * std::cbrt(h0)) * a1) * a2;  // (B.3a), (B.3b)
    const double beta_fcm = 16.8 / std::sqrt(fcm);                                       // (B.4)
    const double beta_t0 = 1.0 / (0.1 + std::pow(t0_corr, 0.20));                       // (B.5)
    const double phi_0 = phi_RH * beta_fcm * beta_t0;                                    // (B.2)
    const double beta_H = std::min(1.5 * (1.0 + std::pow(0.012 * RH, 18)) * h0 + 250.0 * a3, 1500.0 * a3);  // (B.8)
    // (B.7) with the age at loading itself: B.1(2) corrects t0 in (B.5) only.
    const double dt = t - t0;
    const double beta_c = std::pow(dt / (beta_H + dt), 0.3);
    const double phi = phi_0 * beta_c;  // (B.1)
    if (d) {
        d->t0_corr = t0_corr;
        d->fcm = fcm;
        d->phi_RH = phi_RH;
        d->beta_fcm = beta_fcm;
        d->beta_t0 = beta_t0;
        d->phi_0 = phi_0;
        d->beta_H = beta_H;
        d->beta_c = beta_c;
        d->phi = phi;
    }
    return phi;
    });
}

}  // extern "C"
