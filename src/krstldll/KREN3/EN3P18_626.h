// Clause functions of EN 1993-1-8 clause 6.2.6 on the flange and plate side of a moment joint:
// the effective lengths of the column flange in bending, unstiffened (6.2.6.4.1, Table 6.4) and
// stiffened (6.2.6.4.2, Table 6.5), the column flange of a welded joint (6.2.6.4.3 with 4.10), the
// end plate in bending (6.2.6.5, Table 6.6), the beam flange and web in compression (6.2.6.7) with
// the haunch-angle rule of 6.2.6.7(2), the beam web in tension (6.2.6.8, formula 6.22), and the
// distribution factor alpha of Figure 6.11 in analytical form.
//
// Side a is 2 or 3 (s = a - 2). The bolt-row functions take plate and row from 1 and fill the row
// record brg[row - 1][plate - 1][0][s]: the effective lengths of the circular (cp) and the
// non-circular (nc) pattern for the row alone, for the row inside a group, and for the row as the
// end row of a group above ([0]) or below ([1]) it (semi-end). Row kinds are the LokatieType of
// the record: 1 a row outside the tension flange, 2 next to a flange or stiffener, 3 an inner row,
// 4 an end row, 5 a base-plate row outside the column. The group lengths are reduced by 0.001 and
// floored at 0.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;
struct STR_RES_MOMENT;

// Formula codes of the components.
constexpr int32_t FRM_6_2_6_7 = 44523;    // beam flange and web in compression
constexpr int32_t FRM_6_2_6_4_3 = 44524;  // column flange of a welded joint
constexpr int32_t FRM_6_22 = 44531;       // beam web in tension
constexpr int32_t FRM_4_7 = 44550;        // effective width at an unstiffened flange
constexpr int32_t FRM_6_2_6_7_h2 = 44316;  // haunch angle
constexpr int32_t ART_4_10 = 44333;

// ---- bolt rows on a record ------------------------------------------------------------------------------
// 6.2.6.4.1: an unstiffened column flange, Table 6.4.
KR_CAPI void EN3_P18_6_2_6_4_1(STR_VERBINDING* vrb, int32_t zijde, int32_t plaat, int32_t rij);
// 6.2.6.4.2: a stiffened column flange, Table 6.5, with alpha of Figure 6.11 (0 without m2).
KR_CAPI void EN3_P18_6_2_6_4_2(STR_VERBINDING* vrb, int32_t zijde, int32_t plaat, int32_t rij);
// 6.2.6.5: an end plate, Table 6.6.
KR_CAPI void EN3_P18_6_2_6_5(STR_VERBINDING* vrb, int32_t zijde, int32_t plaat, int32_t rij);

// ---- the tables ---------------------------------------------------------------------------------------
// Table 6.4 (the kind is not used): cp, nc, group cp, group nc; p1 and p2 are the distances to the
// rows above and below (0 without).
KR_CAPI void EN3_P18_6_2_6_4_1_Tabel_6_4(float m, float e, float e1, float p1, float p2, int32_t soort,
                                         float* l_eff_cp, float* l_eff_nc, float* l_eff_grp_cp,
                                         float* l_eff_grp_nc);
// Table 6.5 for the kinds 2 (next to a stiffener), 3 (inner) and 4 (end row).
KR_CAPI void EN3_P18_6_2_6_4_2_Tabel_6_5(float m, float alpha, float e, float e1, float p1, float p2,
                                         int32_t soort, float* l_eff_cp, float* l_eff_nc, float* l_eff_grp_cp,
                                         float* l_eff_grp_nc);
// Table 6.6, rows inside the beam flanges (kinds 2, 3, 4); the fourth argument is not used.
KR_CAPI void EN3_P18_6_2_6_5_Tabel_6_6i(float m, float alpha, float e, float ongebruikt, float p1, float p2,
                                        int32_t soort, float* l_eff_cp, float* l_eff_nc, float* l_eff_grp_cp,
                                        float* l_eff_grp_nc);
// Table 6.6, the row outside the tension flange: mx, ex, the edge distance e across, the plate
// width bp and the bolt gauge w.
KR_CAPI void EN3_P18_6_2_6_5_Tabel_6_6u(float mx, float ex, float e, float bp, float w, float* l_eff_cp,
                                        float* l_eff_nc, float* l_eff_grp_cp, float* l_eff_grp_nc);

// ---- components of a side -----------------------------------------------------------------------------
// 6.2.6.4.3 with 4.10: the column flange in tension at a welded beam flange, rsm.FtdFlensDP and
// rsm.k; when the effective width is not sufficient, status 266 at both flanges and a unity check
// of the column.
KR_CAPI void EN3_P18_6_2_6_4_3(STR_VERBINDING* vrb, int32_t zijde);
// 6.2.6.7: the beam flange and web in compression at the top and the bottom flange
// (rsm.FddLijfZijdeEP) and together (rsm.FddLijfEP); returns the governing formula code, 0 when the
// memory runs out.
KR_CAPI int32_t EN3_P18_6_2_6_7(STR_VERBINDING* vrb, int32_t zijde);
// M_c,Rd of 6.2.6.7(1) for the member of side a: the moment resistance of its section, reduced for
// shear when that exceeds half its resistance; 0 without the member's section data.
float EN3_P18_6_2_6_7_McRd(STR_VERBINDING* vrb, int32_t zijde);
// 6.2.6.7(2): status 295 on the web height of the haunch at position 1 (top) or 2 (bottom) against
// the largest height for its angle.
KR_CAPI void EN3_P18_6_2_6_7_h2_consolehoek(STR_VERBINDING* vrb, int32_t zijde, int32_t positie);
// 6.2.6.8: the beam web in tension per bolt row (rsm.FtdLijfRijEP) and in all (rsm.FtdLijfEP);
// returns the moment results of the side.
KR_CAPI STR_RES_MOMENT* EN3_P18_6_2_6_8_BepalingCapaciteitTrekLiggerlijf(STR_VERBINDING* vrb, int32_t zijde);
// Formula 6.22: Ft,wb,Rd = beff,t,wb twb fy,wb / gamma_M0.
KR_CAPI float EN3_P18_6_2_6_8_h1_frm_6_22(float beff_t_wb, float twb, float fy_wb, float Gamma_M0);

// ---- Figure 6.11 --------------------------------------------------------------------------------------
// alpha of a row at distances m1 (to the web), e (to the edge) and m2 (to the flange or stiffener).
KR_CAPI void KRVRB_BepVerdelingsfactorAlpha(float m1, float e, float m2, float* alpha);
KR_CAPI float KRVRB_BepVerdelingsfactorAlpha_Analytisch(float m1, float e, float m2);
// alpha for lambda1 = m1 / (m1 + e) and lambda2 = m2 / (m1 + e): a secant search on the curves of
// Figure 6.11, within 4 .. 2 pi.
KR_CAPI float KRVRB_BepVerdelingsfactorAlpha_Analytisch_Lambda(float lambda1, float lambda2);
