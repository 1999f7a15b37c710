// EN 1993-1-8 clause 6.2.6: the components of the web of the continuous member (the column) and of
// a beam web at the toe of a haunch: the web panel in shear (6.2.6.1) with a supplementary web
// plate, the web in transverse compression (6.2.6.2) with stiffeners, cover plate and haunch
// limits, the beam web at the haunch toe, the web in transverse tension (6.2.6.3) of bolted and
// welded joints, and the formula functions of these clauses.
//
// Side a is 2 or 3 (s = a - 2); results go to rsm[s]. The column is member index 0.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;

constexpr int32_t FRM_6_2_6_1 = 44516;
constexpr int32_t FRM_6_2_6_2 = 44518;
constexpr int32_t FRM_6_2_6_3 = 44526;
constexpr int32_t FRM_6_2_6_3_FLENS = 44330;

// ---- record functions ------------------------------------------------------------------------------
// 6.2.6.1: the web panel in shear, rsm.FvdLijfDP and rsm.Avc; status 252 for a slender web.
KR_CAPI int32_t EN3_P18_6_2_6_1(STR_VERBINDING* vrb, int32_t zijde);
// The checks of the supplementary web plate: messages 152, 154 or 155, 169, 170.
KR_CAPI void EN3_P18_6_2_6_1_lijfplaat(STR_VERBINDING* vrb, int32_t zijde);
// The web-plate thickness that counts in shear at a location: min(tw, t) with a plate present.
KR_CAPI float EN3_P18_6_2_6_1_h6(STR_VERBINDING* vrb, int32_t zijde, int32_t plek);
// 6.2.6.2: the web in compression at the top and the bottom flange and for the side; returns the
// formula code of the compression side.
KR_CAPI int32_t EN3_P18_6_2_6_2_BepalingCapaciteitDrukKolomlijf(STR_VERBINDING* vrb, int32_t zijde);
// The resistance of the beam web at the toe of the compression-side haunch; writes nothing.
KR_CAPI float EN3_P18_6_2_6_2_console(STR_VERBINDING* vrb, int32_t zijde);
// The web-plate thickness that counts in compression: Keuze min(tw, t) / 2 with a plate present.
KR_CAPI float EN3_P18_6_2_6_2_h6(STR_VERBINDING* vrb, int32_t zijde, int32_t plek);
// 6.2.6.3: the web in tension, rsm.FtdLijfDP and the tension factors.
KR_CAPI void EN3_P18_6_2_6_3(STR_VERBINDING* vrb, int32_t zijde);
// 6.2.6.3 with a welded beam flange at location 1 (top) or 2 (bottom): rsm.FtdFlensDP.
KR_CAPI int32_t EN3_P18_6_2_6_3_h6(STR_VERBINDING* vrb, int32_t zijde, int32_t plek);
// 6.2.6.3(8): tw,eff - tw of a web plate at the tension side.
KR_CAPI float EN3_P18_6_2_6_3_h8(STR_VERBINDING* vrb, int32_t zijde);
// The least total effective length of the rows of side a at the plate over all divisions into
// groups; 0.001 when none makes sense.
KR_CAPI float KRVRB_Lef_Minimizer(STR_VERBINDING* vrb, int32_t zijde, int32_t plaat);

// ---- formula functions -----------------------------------------------------------------------------
// Formula 6.7: 0.9 fy Avc / (sqrt 3 gamma_M0).
KR_CAPI float EN3_P18_6_2_6_1_frm_6_7(float fyd, float A, float Gamma_M0);
// 6.2.6.1(13): the largest web-plate width 40 epsilon t.
KR_CAPI double EN3_P18_6_2_6_1_h13_eis(double opd_fyd, double opd_t, int32_t bIsBrandBerekening);
// Table 6.3: omega1, omega2 and omega for beta.
KR_CAPI void EN3_P18_6_2_6_2_Tabel_6_3(float beff, float tw, float Avc, float beta, float* omega1, float* omega2,
                                       float* omega);
// 6.2.6.2(2): k_wc for the longitudinal stress (compression negative).
KR_CAPI float EN3_P18_6_2_6_2_h2_BepalingReductiefactor_k_wc(float sigmacomEd, float fywc);
// Formula 6.15: omega beff tw fy / gamma_M0.
KR_CAPI float EN3_P18_6_2_6_3_h1_frm_6_15(float omega, float bef, float tw, float fyd_reken_kol, float Gamma_M0);

// The core of 6.2.6.3 for an effective width beff (internal, also used per row).
void BepTrekCapKolomlijfKern(STR_VERBINDING* vrb, int32_t zijde, float beff, float fy, float gamma_M0, float beta,
                             float* Avc, float* Avc_plaat, float* omega, float* omega_plaat, float* omega1,
                             float* omega2, float* Fcap, int32_t* formule);
// The plate-buckling reduction of the beam web at the haunch toe (internal).
float BepReductiefactorPlooiConsole(float beff, float hw, float fy, float E, float tw);
