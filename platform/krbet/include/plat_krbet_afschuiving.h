// Shear rules of the concrete modules on a section work record: EN 1992-1-1 6.2 (members without
// and with shear reinforcement) and the detailing of shear reinforcement of 9.2.2 and 9.3.2, with
// the Dutch annex (variant 2) or the recommended values (variant 4).
//
// Units: N, Nmm, mm, N/mm2, angles in degrees. The effective depth d is the section's in the
// bending direction of the moment passed (KRBET_Bepaal_Nuttige_Hoogte); the concrete is the
// section's (its shear copy when set, else the first surface's).
#pragma once

#include <cstdint>

#include "plat_krbet_records.h"

// Kinds of internal lever arm (TypeInwendigeHefboomsArm), z the distance between the tension
// bars and the resultant of the compressive forces: 1 from MRd (the section at its resisting
// moment), 2 from MEd (the section under M; beyond MRd the z of MRd, kind 1), 3 z = 0.9 d
// (6.2.3(1)). Without tension bars or a bending state, 0.9 d (kind 3).
constexpr int32_t KRBET_HEFBOOM_MRD = 1;
constexpr int32_t KRBET_HEFBOOM_MED = 2;
constexpr int32_t KRBET_HEFBOOM_09D = 3;

#pragma pack(push, 4)
// The lever-arm record the caller starts and the shear rule completes.
struct KRBET_HEFBOOM {
    int32_t eSoort;   // 0 from the height, 1 from the section values
    int32_t bVlag;
    double h, d;      // height and a start value of d (h - 25)
    double M1, M2;    // 99999: no moments given
    double z, x;      // the lever arm used and the compression zone (written)
    int32_t bLaatste;
};

// Result of the shear resistance with shear reinforcement (EN2_P11_NA_6_2_3_h4).
struct EN2_6_2_3_RESULTAAT {
    double VRd_s;     // (6.13)
    double VRd_max;   // (6.14)
    double z;         // lever arm used
    double MRd;       // resisting moment in the direction of M (lever arm from bending), else 0
    double d;         // effective depth
    double theta;     // strut angle used (degrees)
    double Asw_s;     // the shear reinforcement per length used (mm2/mm)
    double dReserve[5];
};
#pragma pack(pop)

extern "C" {

// 6.2.3(3) (6.9)/(6.14): VRd,max = alpha_cw bw z nu1 fcd (cot theta + cot alpha)/(1 + cot2 theta),
// nu1 = 0.6 (1 - fck/250) (6.6N), alpha_cw of (6.11.aN) with sigma_cp. Arguments in order: fcd,
// reserved int, reserved real, reserved int, three lengths (kept), reserved int, section, bw, h,
// alpha, theta, lever-arm kind, sigma_cp, M, reserved real, reserved int, reserved real, outs:
// nu1 fcd (the strut stress limit), tau2 = VRd,max/(bw d), VRd,max (N), the lever-arm kind used.
// 1, or 0 without section, material or depth.
int32_t KRBET_bepaal_tau_max(double fcd, int32_t i1, double d1, int32_t i2, double L1, double L2, double L3,
                             int32_t i3, BETONDRSN* Doorsnede, double bw, double h, double alpha, double theta,
                             int32_t eHefboom, double sigma_cp, double M, double d2, int32_t i4, double d3,
                             double* tau_strut, double* tau2, double* VRd_max, int32_t* eHefboomGebruikt);
// The largest spacings of shear reinforcement: h, bw, the distance a of the bar centres from the
// face (d = h - a), shear reinforcement needed (kept), alpha, a reserved angle, the KRBET element
// kind (0 beam, 1 slab, 2 wall; others as beams), a reserved real, VEd and VRd,max; outs:
// s_l,max (9.2.2(6) (9.6N) with the annex, slabs 9.3.2(4) 0.75 d (1 + cot alpha)), the largest
// spacing of bent-up bars (9.7N; slabs 9.3.2(4) d), s_t,max (9.2.2(8) (9.8N); slabs 1.5 d).
// 1, or 0 for d <= 0.
int32_t KRBET_bep_max_hoh_bgl(double h, double bw, double a, int32_t bNodig, double alpha, double dReserve1,
                              int32_t eElement, double dReserve2, double VEd, double VRd_max, double* sl_max,
                              double* sb_max, double* st_max);
// The same under torsion, 9.2.3(3): s_l,max also at most u/8 and the smaller side of the section
// (u = 2 (bw + h)). Arguments: h, bw, a, shear reinforcement needed, the torsion reinforcement per
// length (kept), alpha, a reserved angle, element kind, reserved real, VEd, VRd,max, outs as above.
int32_t KRBET_bep_max_hoh_bgl_wri(double h, double bw, double a, int32_t bNodig, double Asw_t, double alpha,
                                  double dReserve1, int32_t eElement, double dReserve2, double VEd, double VRd_max,
                                  double* sl_max, double* sb_max, double* st_max) noexcept;
// 6.2.2(1) (6.2.a), (6.2.b): the shear stress the concrete takes, tau1 = VRd,c/(bw d), CRd,c =
// 0.18/gamma_c, k = 1 + sqrt(200/d) <= 2, rho_l = Asl/(bw d) <= 0.02, k1 = 0.15, sigma_cp = -NEd/Ac
// (compression positive, negative in tension) < 0.2 fcd, VRd,c not below 0, vmin = 0.035 k^1.5 fck^0.5 (6.3N). Arguments: fcd (kept: the
// section's concrete is used), section, bw, NEd (tension positive), M (the direction of d), a
// reserved real, Asl, a reserved real; outs tau1, the code (0, or 1006 not computable) and VRd,c
// (N). 1 when computed.
int32_t KRBET_tau_opneembaar_beton(double fcd, BETONDRSN* Doorsnede, double bw, double NEd, double M, double d1,
                                   double Asl, double d2, double* tau1, int32_t* code, double* VRd_c);
// The occurring shear stress tau = VEd/(bw d) (6.2), d in the direction of M. 1, or 0 without d.
int32_t KRBET_tau_optredend(BETONDRSN* Doorsnede, double M, double bw, double VEd, double* tau);
// 9.2.2(5) (9.5N) and (9.4): rho_w,min = 0.08 sqrt(fck)/fyk with fck = fcd gamma_c/alpha_cc of the
// annex; Asw,min = rho_w,min s bw sin alpha over a length s. Arguments: element kind, fcd, fyk,
// out rho_w,min, bw, s, alpha, outs: Asw,min/s (mm2/mm), fck, Asw,min over s, eight doubles (0:
// rho, 1: fck, 2: fyk, 3: bw, 4: s, 5: alpha, 6 and 7: 0). 1, or 0 for fyk <= 0.
int32_t KRBET_BepaalMinimumDwarskrachtWapening(int32_t eElement, double fcd, double fyk, double* rho_wmin, double bw,
                                               double s, double alpha, double* Asw_s, double* fck, double* Asw_min,
                                               double* waarden);
// 6.2.3 with shear reinforcement: VRd,s = Asw/s z fywd (cot theta + cot alpha) sin alpha (6.13),
// fywd the steel's fyd, VRd,max (6.14); z of the lever-arm kind. Arguments: section, bw, NEd, M, a
// reserved real, the steel, Asw/s, a factor on Asw/s, alpha, theta, lever-arm kind, lever-arm record
// (updated), out result, out lever-arm kind used. 1, or 0 without section, steel or depth.
int32_t EN2_P11_NA_6_2_3_h4(BETONDRSN* Doorsnede, double bw, double NEd, double M, double d1,
                            const KRBET_MATERIAAL* Staal, double Asw_s, double factor, double alpha, double theta,
                            int32_t eHefboom, KRBET_HEFBOOM* Hefboom, EN2_6_2_3_RESULTAAT* Resultaat,
                            int32_t* eHefboomGebruikt);
// 9.2.1.1(3): the largest reinforcement ratio of a slab outside laps, 4 % (As,max = 0.04 Ac), in
// percent as the punching records hold the ratios.
double EN2_P11_NA_9_2_1_1_h3_maxRho();

}  // extern "C"
