// EN 1993-1-1 5.5: classification of cross-sections. The sheets of Table 5.2 with their limits,
// the width, thickness and c/t of each kind of part, the compressed zone that gives alpha, the
// stress ratio psi, epsilon, the plastic neutral axis of an I-section, and the classifier of one
// section of a member under the forces acting there.
//
// The 9999 stands for a limit that does not apply or a ratio that cannot be formed.
#pragma once

#include <cstdint>

#include "StlStaal.h"
#include "StlTypen.h"

// Kind of compressed zone of EN3_P11_5_5_2_Tabel_5_2_BepDrukzone_bc.
enum DRSN_TAB : int32_t {
    DRSN_TAB_INTERN = 1,       // internal part, plastic distribution with N
    DRSN_TAB_UITSTEKEND = 2,   // outstand part
    DRSN_TAB_STRIP = 3,        // flat strip
    DRSN_TAB_BALK = 4,         // solid rectangle
};

// Class of a ratio against three upper limits: a ratio equal to a limit takes the lower class.
KR_CAPI int32_t EN3_P11_5_5_2_h8_Klasse(float verhouding, float grens1, float grens2, float grens3);

// The sheets. Each gives the limits of classes 1, 2 and 3 and the class (also the result).
// Sheet 1, internal parts: bending, compression, bending and compression.
KR_CAPI int32_t EN3_P11_5_5_2_Tabel_5_2_sheet1_Buiging(float eps, float verh, float alpha, float* Grens1,
                                                       float* Grens2, float* Grens3, int32_t* ePrfKlasse);
KR_CAPI int32_t EN3_P11_5_5_2_Tabel_5_2_sheet1_Druk(float eps, float verh, float alpha, float* Grens1, float* Grens2,
                                                    float* Grens3, int32_t* ePrfKlasse);
KR_CAPI int32_t EN3_P11_5_5_2_Tabel_5_2_sheet1_BuigingEnDruk(float eps, float verh, float alpha, float psi,
                                                             float* Grens1, float* Grens2, float* Grens3,
                                                             int32_t* ePrfKlasse);
// Sheet 2, outstand flanges: compression, tip in compression, tip in tension.
KR_CAPI int32_t EN3_P11_5_5_2_Tabel_5_2_sheet2_Druk(float eps, float verh, float* Grens1, float* Grens2,
                                                    float* Grens3, int32_t* ePrfKlasse);
KR_CAPI int32_t EN3_P11_5_5_2_Tabel_5_2_sheet2_TipDruk(float eps, float verh, float alpha, float kSigma,
                                                       float* Grens1, float* Grens2, float* Grens3,
                                                       int32_t* ePrfKlasse);
KR_CAPI int32_t EN3_P11_5_5_2_Tabel_5_2_sheet2_TipTrek(float eps, float verh, float alpha, float kSigma,
                                                       float* Grens1, float* Grens2, float* Grens3,
                                                       int32_t* ePrfKlasse);
// Sheet 3: tubes (d/t) and angles (h/t against 15 eps, (b + h) / 2t against 11.5 eps; classes 3
// or 4 only; the first two limits are 0).
KR_CAPI int32_t EN3_P11_5_5_2_Tabel_5_2_sheet3_CHS(float eps, float verh, float* Grens1, float* Grens2,
                                                   float* Grens3, int32_t* ePrfKlasse);
KR_CAPI int32_t EN3_P11_5_5_2_Tabel_5_2_sheet3_Hoekstaal(float eps, float verh_a, float verh_b, float* Grens1,
                                                         float* Grens2, float* Grens3a, float* Grens3b,
                                                         int32_t* ePrfKlasse);

// sqrt(235 / fyd); 1e10 when fyd is at most 1e-6.
KR_CAPI float EN3_P11_5_5_2_Tabel_5_2_Epsilon(float fyd);

// Width c, thickness t and c/t of the parts.
// Internal part: web of an I or U, wall of a box in direction `rich` (1 h, else b), web of the
// tee of a castellated beam.
KR_CAPI void EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_Internal(int16_t ePrfType, int32_t keuze_gewalst, int32_t rich,
                                                          float h, float b, float tw, float tf, float r, float rinw,
                                                          float a_Tstuk, float* c, float* t, float* Verh);
// Outstand part: flange of an I or U, stem of the tee of a castellated beam.
KR_CAPI void EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_OutstandFlange(int16_t ePrfType, int32_t keuze_gewalst, float h,
                                                                float b, float tw, float tf, float r, float a_Tstuk,
                                                                float* c, float* t, float* Verh);
// Solid rectangle: c = max(h, b), t = min(h, b).
KR_CAPI void EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_B_H(int16_t ePrfType, float h, float b, float* c, float* t,
                                                     float* Verh);
// Flat strip: direction 1 c = h, t = b, otherwise c = b, t = h.
KR_CAPI void EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_Strip(int16_t ePrfType, int32_t rich, float h, float b, float* c,
                                                       float* t, float* Verh);
// Angles and tees: the two ratios of sheet 3, and the two leg ratios.
KR_CAPI void EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_Hoekstaal(int16_t ePrfType, float h, float b, float tw, float* Verh1,
                                                           float* Verh2);
KR_CAPI void EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_Hoekstaal_flens(int16_t ePrfType, float h, float b, float tw,
                                                                 float* Verh1, float* Verh2);
// d / t of a circular hollow section; 9999 for another type or a wall of at most 0.001.
KR_CAPI float EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_CHS(int16_t ePrfType, float d, float tw);

// Compressed width bc of a part of width c and thickness t (with the area an that carries N at
// fyd and its height hn); compressive forces and stresses negative.
KR_CAPI void EN3_P11_5_5_2_Tabel_5_2_BepDrukzone_bc(int32_t i_bc_type, float Nsd, float sigma1, float sigma4,
                                                    float fyd, float c, float t, float* an, float* hn, float* bc);
// Distance of the elastic neutral axis from the compressed edge, 0.5 afmeting fyd / (fyd + sigmaN).
KR_CAPI float EN3_P11_5_5_2_Tabel_5_2_sheet1_AfstandTotZwaartelijnElastisch(float afmeting, float fyd,
                                                                            float sigmaN);
// psi = -(afmeting - z) / z with z that distance; -1 without normal stress.
KR_CAPI float EN3_P11_5_5_2_Tabel_5_2_sheet1_Psi(float afmeting, float fyd, float sigmaN);
// Width, from the flange tips, of the zone of an I-section that carries NEd at fy (plastic
// neutral axis parallel to the web), by bisection; Wzel, MzEd, NGrens and MGrens are not read.
KR_CAPI double EN3_P11_5_5_2_Tabel_5_2_sheet1_Ypl(double h, double b, double tw, double tf, double r, double A,
                                                  double Wzel, double fy, double NEd, double MzEd, double NGrens,
                                                  double MGrens);
// Always 0.
KR_CAPI double EN3_P11_5_5_2_Tabel_5_2_sheet1_Zpl(double, double, double, double, double, double);

// Class of section iDrsn (1-based; 0 all sections, of which the first is classified) of profile
// p for the forces there, at the section's current fMG_fyd; pass 1 also sets the flange and web
// classes and loading forms. 1 when a class was determined; 0 (class 0) without a usable design
// strength or for a circular hollow section without wall.
KR_CAPI int32_t EN3_P11_5_5_2_Klasse(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, int16_t iProf, int16_t iMat,
                                     STR_INVOER_GEG* IG, STR_KRACHTEN* KR, int16_t iDrsn, int32_t eKlasseMethode,
                                     int32_t iDoorloop, int32_t* eKlasse);
