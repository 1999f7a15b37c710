// Contour services of the integrated-beam sections (library-internal).
#pragma once

#include "contour.h"

// Surface-check flags of KRUTL_Opperv_Check_Oppervlaktes.
enum { CTR_CHECK_POS_EN_REST_NEG = 1, CTR_CHECK_OVERLAPPING = 2 };

// Appends the five points of the closed rectangle with corners (y1, z1) and (y2, z2): along y
// first when orientation is 2, else along z first.
void KRUTL_RechthoekUitHoekpunten(::Contour* pts, int* count, double y1, double z1, double y2, double z2, int eType,
                                  int orientation);
// Bounds of n points (starting at 1e10 and -1e10); n <= 0 leaves the outputs untouched.
void KRUTL_BepaalOmhullende(const ::Contour* pts, int n, double* ymin, double* zmin, double* ymax, double* zmax);
void KRUTL_KopieerContourPunten(::Contour* dst, const ::Contour* src, int n);
// Signed area of a point list; a list whose last point lies within 0.001 of the first is
// closed and its last point starts no edge. Only edges from CONTOURLIJN points count.
double KRUTL_OppervlakContour(const ::Contour* pts, int n);
// 1 when the surfaces pass the checks of flags: no positive surface after a negative one
// (entries from index 1 on), and the sum of the surface areas equal to Atot (relative 1e-5).
int KRUTL_Opperv_Check_Oppervlaktes(int n, const Opperv* list, double Atot, int flags);
