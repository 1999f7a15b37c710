// EN 1993-1-5: the buckling factor k_sigma of internal and outstand compression elements
// (Tables 4.1 and 4.2), the plate slenderness and the reduction factor rho of 4.4(2), the
// effective widths of Tables 4.1 and 4.2, the web height and thickness of Figure 5.1 and the
// test of 5.1(2) whether shear buckling has to be verified. Plate stresses compression-positive.
#pragma once

#include <cstdint>

#include "StlStaal.h"

// Plate situation.
enum SITPLT_KEUZE : int32_t {
    SITPLT_2_ZIJDIG = 1,                 // internal element, supported on both sides
    SITPLT_UITSTEKEND_DRUK_STEUNRAND = 2,  // outstand, larger compression at the supported edge
    SITPLT_UITSTEKEND_DRUK_VRIJE_RAND = 3,  // outstand, larger compression at the free edge
};

// k_sigma of Table 4.1 (internal element) for the stress ratio psi.
KR_CAPI float EN3_P15_4_4_h2_kSigma_Intern(float Psi);
// k_sigma of Table 4.2 (outstand) for situation 2 or 3; -1 for another situation.
KR_CAPI float EN3_P15_4_4_h2_kSigma_Extern(int32_t Situatie, float Psi);
// Situation 1 the internal value, any other the outstand value.
KR_CAPI float EN3_P15_4_4_h2_kSigma(int32_t Situatie, float Psi1);
// lambda_p = (b / t) / (28.4 eps sqrt(k_sigma)).
KR_CAPI float EN3_P15_4_4_h2_RelLambda_p(float b_streep, float t, float eps, float kSigma);
// rho of formula 4.2 (internal element) and 4.3 (outstand), at most 1.
KR_CAPI float EN3_P15_4_4_h2_frm_4_2_Rho_Intern(float Lambda_p, float Psi);
KR_CAPI float EN3_P15_4_4_h2_frm_4_3_Rho_Extern(float Lambda_p);

// Effective width of an internal element of width b with edge stresses sigma1 and sigma2 (Table
// 4.1): beff, its parts be1 and be2 at the edges, and the width in tension.
KR_CAPI void EN3_P15_4_4_Tabel_4_1_bEff_Intern(float b, float t, float fy, float sigma1, float sigma2,
                                               uint8_t bIsBrandBerekening, float* bEff, float* be1, float* be2,
                                               float* bTrek);
// Effective width of an outstand (Table 4.2) with the stresses at the supported and the free edge.
KR_CAPI float EN3_P15_4_4_Tabel_4_2_bEff_Extern(float b, float t, float fy, float sigmaSteunrand,
                                                float sigmaVrijeRand, uint8_t bIsBrandBerekening);

// Web height hw and thickness tw of Figure 5.1 of a profile in direction 2 (Z) or otherwise Y,
// for part 0, part 1 or 2 (the governing of both).
KR_CAPI float EN3_P15_5_2_Fig_5_1_hw(const STR_PROFIEL_GEG* pg, int32_t richting, int32_t deel);
KR_CAPI float EN3_P15_5_2_Fig_5_1_tw(const STR_PROFIEL_GEG* pg, int32_t richting, int32_t deel);

// 5.1(2): 1 when shear buckling of the section (1-based) must be verified, for an unstiffened
// web hw / tw > 72 eps / eta, for a stiffened one hw / tw > 31 eps sqrt(k_tau) / eta.
KR_CAPI int32_t EN3_P15_5_1_h2(int32_t bVerstijfd, const STR_PROFIEL_GEG* PG, const STR_PROFIEL_GEG* PG4,
                               const STR_MATERIAAL_GEG* MG, const STR_INVOER_GEG* IG, int16_t iDrsn, float k_tau,
                               int32_t richting, uint8_t bIsBrandBerekening);

// Shear buckling resistance of a web to EN 1993-1-5 5.2 to 5.4, with transverse stiffeners at the
// supports only (5.3(3)(a), a panel as long as the member) and non-rigid end posts (Table 5.1).
// Forces in N and Nmm.
struct STR_AFSCHUIFPLOOI {
    float lambda_w = 0.0f;  // (5.5): hw / (86.4 t eps)
    float chi_w = 0.0f;     // Table 5.1
    float Vbw = 0.0f;       // (5.2), all webs
    float Vbf = 0.0f;       // (5.8); 0 for the flanges of a box
    float Vb = 0.0f;        // (5.1): Vbw + Vbf, at most eta fyw hw t / (sqrt 3 gamma_M1) a web
    float Mf = 0.0f;        // M_f,Rd of the effective flanges alone, reduced by NEd (5.4(1), 5.4(2))
    float Mpl = 0.0f;       // M_pl,Rd, effective flanges and the whole web (7.1(1)), or M_N,Rd of 6.2.9.1 under NEd
};
// The webs of a doubly symmetric I-section (rolled or welded) in shear along the web (richting 2),
// and of a rectangular hollow section in either direction (2 along h, 1 along b), of panel length a
// with the largest moment MEd and normal force NEd of the panel (about the axis the shear bends), at
// yield strength fy; false for another section or direction, whose shear buckling is not computed.
bool EN3_P15_5_Afschuifplooi(const STR_PROFIEL_GEG& P, float fy, float eta, float Gamma_M0, float Gamma_M1, float a,
                             float MEd, float NEd, int32_t richting, STR_AFSCHUIFPLOOI* r);
// 7.1(1), formula (7.1), at a section with MEd and VEd: eta1 + (1 - Mf / Mpl)(2 eta3 - 1)^2 with
// eta1 = MEd / Mpl and eta3 = VEd / Vbw; -1 where the rule does not apply (eta3 <= 0.5, or
// eta1 < Mf / Mpl: the flanges alone carry the moment). *eta1 and *deel get its two terms.
float EN3_P15_7_1_Interactie(const STR_AFSCHUIFPLOOI& r, float MEd, float VEd, float* eta1, float* deel);
