// Torsion with shear on a section work record, EN 1992-1-1 6.3.2 (thin-walled closed section of
// a rectangle) with 6.2.3; units N, Nmm, mm, N/mm2, degrees.
#pragma once

#include <cstdint>

#include "plat_krbet_records.h"

extern "C" {

// The stirrups and longitudinal bars that torsion TEd and shear VEd need (rectangle bw x h):
// t_ef = A/u (6.3.2(1), not below twice the distance a = h - d of the bars from the face),
// A_k = (bw - t_ef)(h - t_ef), u_k = 2 (bw + h - 2 t_ef); per leg of the closed links
// A_t = TEd/(2 A_k fywd cot theta) (6.28), the longitudinal bars A_sl = TEd u_k cot theta/(2 A_k
// fyd), the shear links A_v = VEd/(z fywd (cot theta + cot alpha) sin alpha) (6.13), z = 0.9 d;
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

}  // extern "C"
