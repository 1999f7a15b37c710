// Torsion with shear on a section work record, EN 1992-1-1 6.3.2 (thin-walled closed section of
// a rectangle) with 6.2.3; units N, Nmm, mm, N/mm2, degrees.
#pragma once

#include <cstdint>

#include "plat_krbet_afschuiving.h"
#include "plat_krbet_records.h"

extern "C" {

// The stirrups and longitudinal bars that torsion TEd and shear VEd need (rectangle bw x h):
// t_ef = A/u (6.3.2(1), not below twice the distance a = h - d of the bars from the face),
// A_k = (bw - t_ef)(h - t_ef), u_k = 2 (bw + h - 2 t_ef); per leg of the closed links
// A_t = TEd/(2 A_k fywd cot theta) (6.28), the longitudinal bars A_sl = TEd u_k cot theta/(2 A_k
// fyd), the shear links A_v = VEd/(z fywd (cot theta + cot alpha) sin alpha) (6.13), z of the
// lever-arm kind;
// TRd,max = 2 nu1 alpha_cw fcd A_k t_ef sin theta cos theta (6.30) and VRd,max (6.14). Code 1 when
// TEd/TRd,max + VEd/VRd,max > 1 (6.29), else 0. Arguments in order: fcd, fyk, reserved int, real,
// int, the length L, two lengths, int (all kept), section, bw, h, TEd, VEd, NEd, MEd (the
// direction of d), theta, alpha, spacing, legs, stirrup diameter, lever-arm kind, two ints and a
// real (kept); outs A_v (mm2/mm), A_t (mm2/mm per leg), theta, A_sl (mm2), TRd,max, VRd,max, code.
// 1, or 0 without section, depth or strengths.
int32_t KRBET_bep_a_dwkwrgwap(double fcd, double fyk, int32_t i1, double d1, int32_t i2, double L, double L2,
                              double L3, int32_t i3, BETONDRSN* Doorsnede, double bw, double h, double TEd, double VEd,
                              double NEd, double MEd, double theta, double alpha, double s, int32_t nSneden,
                              double dBeugel, int32_t eHefboom, int32_t i4, int32_t i5, double d2, double* A_v,
                              double* A_t, double* theta_uit, double* A_sl, double* TRd_max, double* VRd_max,
                              int32_t* code);

// The resistances and utilisations of a chosen stirrup layout under TEd and VEd, 6.3.2 with 6.2:
// arguments as KRBET_bep_a_dwkwrgwap up to the stirrup diameter, then the lever-arm kind and the
// tension bars' area Asl; outs: VRd,c (6.2.a/b, N), VRd,max (6.14, N), TRd,c = 2 A_k t_ef fctd
// (6.26 with the cracking stress fctd, Nmm), TRd,max (6.30, Nmm), the interaction TEd/TRd,max +
// VEd/VRd,max (6.29), the stirrups' utilisation (A_v/legs + A_t) s/A(diameter) (0 without legs
// or spacing), and the code: 5 when the interaction exceeds 1, else 0. 1, or 0 as
// KRBET_bep_a_dwkwrgwap.
int32_t KRBET_bep_a_dwkwrgtau(double fcd, double fyk, int32_t i1, double d1, int32_t i2, double L, double L2,
                              double L3, int32_t i3, BETONDRSN* Doorsnede, double bw, double h, double TEd, double VEd,
                              double NEd, double MEd, double theta, double alpha, double s, int32_t nSneden,
                              double dBeugel, int32_t eHefboom, double Asl, double* VRd_c, double* VRd_max,
                              double* TRd_c, double* TRd_max, double* uc_interactie, double* uc_beugels,
                              int32_t* code);
// 6.3.2 with the Dutch annex: the torsion resistance of a rectangle bw x h with given
// reinforcement, TRd = min(2 A_k fywd (Asw/s) cot theta (closed links, (6.28)), 2 A_k fyd sum Asl
// tan theta / u_k (longitudinal bars, (6.28); left out when sum Asl is 0, the bars then checked by
// the caller)), the strut's TRd,max (6.30) apart. Arguments: section, bw, NEd,
// TEd, MEd, VEd (kept), a real (kept), the section's shape (kept), alpha, theta, t_ef (0: A/u,
// not below twice the bar distance h - d), a factor on the reinforcement (1), the outer
// circumference u (0: 2 (bw + h)), a real (kept), the closed links (half the legs), the lever-arm
// kind, Asw/s of one leg (mm2/mm), sum Asl (mm2, or 0); outs TRd, TRd,max (Nmm), A_k, u_k, the
// longitudinal area TEd needs (mm2); the lever-arm record (z of the kind written) and the kind used.
// 1, or 0 without section, depth or materials.
int32_t EN2_P11_NA_6_3_2(BETONDRSN* Doorsnede, double bw, double NEd, double TEd, double MEd, double VEd, double d1,
                         int32_t eVorm, double alpha, double theta, double t_ef, double factor, double u, double d2,
                         int32_t nBeugels, int32_t eHefboom, double Asw_s, double Asl, double* TRd, double* TRd_max,
                         double* A_k, double* u_k, double* Asl_nodig, KRBET_HEFBOOM* Hefboom,
                         int32_t* eHefboomGebruikt);

}  // extern "C"
