// EN 1992-1-1 8.4: the required design anchorage length of a bar or anchor with its coefficients
// (8.4.2 bond, 8.4.3 basic length, 8.4.4 design length with alpha1 to alpha5 of Table 8.2).
#pragma once

#include <cstdint>

// The values behind one required anchorage length.
struct EN2_VERANKERING_COEF {
    double fbd;            // (8.2), after the anchor's bond factor
    double eta1, eta2;     // 8.4.2(2)
    double lb_rqd;         // (8.3)
    double alpha1, alpha2, alpha3, alpha4, alpha5;  // Table 8.2
    double lb_min;         // (8.6) or (8.7)
    double lbd;            // (8.4)
    double cd;             // the cover of Table 8.2 (Figure 8.3) that alpha1 and alpha2 took
};

extern "C" {

// Table 8.2 alpha1: shape of a bar in tension, 0.7 for a bend (kind 2) with cd > 3 diam, else 1.0.
double EN2_P11_8_4_4_alpha1(int32_t type_verankering, int32_t trekbelasting, double cd, double diam) noexcept;
// Table 8.2 alpha2: concrete cover in tension, 1 - 0.15 (cd - diam)/diam straight or
// 1 - 0.15 (cd - 3 diam)/diam with a bend, within 0.7 .. 1.0; 1.0 in compression.
double EN2_P11_8_4_4_alpha2(int32_t type_verankering, int32_t trekbelasting, double cd, double diam);
// Table 8.2 alpha3: confinement by transverse reinforcement 1 - K lambda, lambda = (sum Ast -
// sum Ast,min)/As with As the area of the anchored bar, within 0.7 .. 1.0; 1.0 in compression.
double EN2_P11_8_4_4_alpha3(int32_t trekbelasting, double K, double Ast, double Ast_min, double diam);
// Table 8.2 alpha5: transverse pressure p (N/mm2) 1 - 0.04 p within 0.7 .. 1.0; 1.0 in compression.
double EN2_P11_8_4_4_alpha5(int32_t trekbelasting, double p);
// The required design anchorage length lbd of 8.4.4 (8.4) from the design tensile strength fctd of
// the concrete, the bar kind (kept), the anchorage kind (EN2_TYPE_VERANKERING), the diameter, the
// bond condition (0 good, 1 poor), the clear cover below the bar cd, the side cover cs, the clear
// spacing a, sigma_sd, tension (NEE_JA), a reserved int, K, sum Ast and sum Ast,min of alpha3, a
// welded transverse bar (alpha4 0.7 when 1), the transverse pressure p, a reserved int and the
// anchor's bond factor (fbd divided by it, 1 when 0 or less); the coefficients (may be null).
// The cover cd of Figure 8.3 is min(a/2, cs, cd) for a straight bar and min(a/2, cs) with a bend.
// 0 for a diameter or fctd not positive.
double EN2_P11_8_4_2_lb(double fctd, int32_t type_staaf, int32_t type_verankering, double diam, int32_t aanhechting,
                        int32_t iReserve1, double cd, double cs, double a, double sigma_sd, int32_t trekbelasting,
                        int32_t iReserve2, double K, double Ast, double Ast_min, double p, int32_t gelaste_dwarsstaaf,
                        double factor_aanhechting, EN2_VERANKERING_COEF* coef);

}  // extern "C"
