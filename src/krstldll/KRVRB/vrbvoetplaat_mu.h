// The moment resistance of a column base plate from the stress-strain diagrams: the section of the
// compression print under the plate with the anchors as bars, analysed by the concrete library.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct OPPERVLAK;

// One fibre of the result: concrete (soort 0) or a bar (soort 1) at level z; tension positive.
struct VRB_VOETPLAAT_VEZEL {
    double z;
    double reserve;
    int32_t soort;
    double sigma;
    double eps;
};

// The part areas of the analysed section with their contours, copied for the caller.
struct VRB_VOETPLAAT_OPPERVLAKKEN {
    int32_t n;
    OPPERVLAK* opp;
};

// Print shape codes.
constexpr int32_t VRB_PRENT_RECHTHOEK = 0;
constexpr int32_t VRB_PRENT_KOKER = 15;
constexpr int32_t VRB_PRENT_I = 25;
constexpr int32_t VRB_PRENT_RING = 29;

// Mu_a (positive curvature, compression at the upper plate edge) and Mu_b of the print, and for N
// and M within the resistance the strains of the two extreme concrete fibres and the active bars.
// staven: (y, z) pairs of nStaven bars, A_staaf the area of one bar. Result 1, or 0 when nothing
// could be computed (without materials, anchor data or equilibrium set-up). status: 0 strains
// found, 1 M beyond the resistance, -1 no equilibrium.
KR_CAPI int32_t Bepaal_Mu_voetplaat(double kubus, float fb_d, double kb, double ft_s, double E, double eps_t_su,
                                    int32_t vorm, double Htot, double breedte, double hoogte1, double inspring1,
                                    double hoogte3, double inspring2, double ringbreedte, const double* staven,
                                    int32_t nStaven, double A_staaf, double N, double M, double* Mu_a, double* Mu_b,
                                    double* waarde_laatste, double* waarde_eerste, int32_t* status, double* x,
                                    double* uit26, double* uit27, VRB_VOETPLAAT_VEZEL* vezels, int32_t capaciteit,
                                    int32_t* nVezels, int32_t richting, int32_t gewapend,
                                    VRB_VOETPLAAT_OPPERVLAKKEN* kopie);
// Frees the copied part areas and their contours.
KR_CAPI void Bepaal_Mu_voetplaat_VrijKopie(VRB_VOETPLAAT_OPPERVLAKKEN* kopie);
