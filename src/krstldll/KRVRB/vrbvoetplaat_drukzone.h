// The bearing zone under a column base plate: the additional bearing width c and the bearing
// strength fjd of EN 1993-1-8 6.2.5, the concentration factor of EN 1992-1-1 6.7(2) and the
// compressed part areas under the plate.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;

// c = t sqrt(fyd / (3 fjd)) of EN 1993-1-8 6.2.5(4); fyd is the plate strength fy / gamma_M0.
KR_CAPI float KRVRB_Voetplaat_ls(float fyd, float fjd, float t);
// fjd = beta_j kb fcd of EN 1993-1-8 6.2.5(7) with beta_j = 2/3.
KR_CAPI float KRVRB_Voetplaat_fjud(float kb, float fb_d);
// kb = sqrt(Ac1 / Ac0) <= 3 of EN 1992-1-1 6.7(2) for a loaded length and width, the edge
// distances along them and the foundation thickness.
KR_CAPI float KRVRB_Voetplaat_kb(float lengte, float breedte, float rand_l, float rand_b, float dikte);
// The distribution sizes behind kb: b2 into a1, d2 into b1.
KR_CAPI void KRVRB_Voetplaat_kb_a1b1(float lengte, float breedte, float rand_l, float rand_b, float dikte, float* a1,
                                     float* b1);
// Moment coefficient of a uniformly loaded plate panel (table 17) for lx / ly.
KR_CAPI float KRVRB_Tafel_17_GleichLast(float lx, float ly);
// Centroid depth of a stress block of length a: stress c over a - b, then linear from c to d.
KR_CAPI double KRVRB_z_vijfhoek(double a, double b, double c, double d);
// The three part areas of the print of an I-shaped or tube column (top flange, web, bottom flange:
// lengths along the profile height, widths, centre offsets from the column axis); false for another
// section.
bool KRVRB_Voetplaat_DrieDelen(const STR_VERBINDING* vrb, int32_t zijde, int32_t alleen_druk, int32_t lijf_telt,
                               float boven, float onder, float zij, float H3[3], float B3[3], float A3[3]);
// The compressed part areas of side `zijde` (rvt.nBeton, HoogteBeton, BreedteBeton, ArmBeton) from
// the overhangs boven, onder and zij, each already limited to c.
KR_CAPI void KRVRB_Voetplaat_BepIndrukkingsprent(STR_VERBINDING* vrb, int32_t zijde, int32_t alleen_druk,
                                                 int32_t lijf_telt, float boven, float onder, float zij);
// The additional bearing width c by iteration (EN 1993-1-8 6.2.5(4) with kb of EN 1992-1-1 6.7(2)):
// writes rvt.kb, rvt.fjud and rvt.ls; *c holds the start value and gets the result, *lengte and
// *breedte the loaded length and width (the plate at the first call).
KR_CAPI void KRVRB_Voetplaat_BepSpreidingsbreedte(STR_VERBINDING* vrb, int32_t zijde, int32_t alleen_druk,
                                                  int32_t lijf_telt, float plaat_h, float plaat_b, float t, float fp,
                                                  float gamma_M0, float boven, float onder, float maatgevend,
                                                  float zij, float* c, float* lengte, float* breedte);
// Depth of the compression resultant below the compressed edge for a zone depth x over up to three
// stacked part areas (heights H0..H2, widths B0..B2), with the plateau from eps_c3 on.
KR_CAPI double KRVRB_Voetplaat_z(double x, double eps_c3, double eps_extreem, double sigma_extreem,
                                 double sigma_eind, double H0, double H1, double H2, double B0, double B1, double B2);
// The ring-shaped bearing area under a circular tube of side `zijde`, less the segments beyond the
// plate edges; the outer and inner diameters and whether a plate edge clips the ring.
KR_CAPI double KRVRB_Voetplaat_RondeBuis_DrukOppervlak(const STR_VERBINDING* vrb, float* Do, float* Di,
                                                      int32_t* afgesneden);
