// Polygon contours of cross-sections: the point and surface records, the standard section
// shapes, contour operations and the section properties of weighted surfaces.
// y to the right, z upward (millimetres in all calling code); a clockwise contour counts
// positive, a counter-clockwise contour (or a surface with a direction, or a negative weight)
// subtracts. A contour is closed when its last point lies within 0.001 of its first.
#pragma once

#include "krutl.h"
#include "plat_krprf.h"

// eType of a point: the edge that arrives at the point from the previous one (for the first
// point: the closing edge from the last) is part of the outline, or only joins two sub-contours.
enum { CONTOURLIJN = 0, GEEN_CONTOURLIJN = 1 };

// Contour and Opperv live only in memory and carry a native pointer; they keep the natural
// alignment (no 4-byte packing), so that arrays of points keep their doubles 8-byte aligned.
struct Contour {
    double y;
    double z;
    int32_t eType;
};

struct Opperv {
    int32_t n_Contour;      // number of points
    ::Contour* Contour;     // the points, owned by the surface (record name "Contour")
    int32_t direction;      // 0: points traversed in stored order; otherwise in reverse
    double n;               // weight of area and moments (negative subtracts)
    double nTrekDrukOpp;    // weight in the tension and compression areas cut off at a line
    int32_t VlakTypeBrand;  // surface type for steel in fire; -1 when not used
    double A;               // result: weighted area
    double Iy;              // result: weighted integral of z^2 dA about z = 0
    double Iz;              // result: weighted integral of y^2 dA about y = 0
};

static_assert(sizeof(Contour) == 24 && alignof(Contour) == 8, "Contour: two doubles and an int, naturally aligned");
// The profile library fills contours in the same layout.
static_assert(sizeof(Contour) == sizeof(STR_PRF_CONTOURPUNT) && offsetof(Contour, eType) == offsetof(STR_PRF_CONTOURPUNT, eType));
static_assert(sizeof(Opperv) == sizeof(STR_PRF_OPPERV) && offsetof(Opperv, Contour) == offsetof(STR_PRF_OPPERV, Contour) &&
              offsetof(Opperv, A) == offsetof(STR_PRF_OPPERV, A));

extern "C" {

// ---- section contour shapes ----------------------------------------------------------------------
// Builds the contour of shape code 0..26 or 28 from the dimensions a..f, rotates it by angle
// degrees (counter-clockwise about the origin) and then shifts it by (dy, dz). Returns 1 with
// the points (record name "Contour", released by the caller with KRLIB_Free), or 0 with
// *pts = NULL and *n = 0 for an unknown code, failed dimension check or failed allocation.
int KRUTL_CreateContour(short shape, double a, double b, double c, double d, double e, double f, double dy, double dz,
                        double angle, void* unused1, void* unused2, ::Contour** pts, int* n);
// Fills a surface (nothing for a NULL surface); A, Iy and Iz start at 0. The label is not used.
void KRUTL_InitContourDoorsnede(Opperv* s, ::Contour* pts, int nPts, int direction, double n, double nTrekDrukOpp,
                                int VlakTypeBrand, const char* label);
// Releases the points of count surfaces (file and line go to the allocator's bookkeeping).
void KRUTL_FreeOppervContouren(Opperv* s, int count, const char* file, int line);
// Releases the points of count surfaces and then the array itself (record name "Opperv").
void KRUTL_FreeOpperv(Opperv* s, int count);

// Point transformations over n points.
void KRUTL_SpiegelY(::Contour* pts, int n);                        // y -> -y
void KRUTL_SpiegelZ(double h, ::Contour* pts, int n);              // z -> -h - z
void KRUTL_KeerVolgordeOm(::Contour* pts, int n);                  // reverse, eType moves along
void KRUTL_RoteerContour(double angle, ::Contour* pts, int n);     // degrees, counter-clockwise
void KRUTL_VerschuifContour(double dy, double dz, ::Contour* pts, int n);

// ---- contour operations ------------------------------------------------------------------------------
// Splits a contour at z = level into the part holding the first point (first) and the rest
// (other); with close set both are closed. Two new arrays (record name "Contour"), grown as far
// as the contour needs. Returns 1, or 0 when an allocation fails (nothing is left allocated).
int KRUTL_SplitContour(const ::Contour* pts, int n, double level, ::Contour** first, int* nFirst, ::Contour** other,
                       int* nOther, BOOL close);
// Signed area, perimeter and 2 area / perimeter of one contour (edges whose end point is not
// CONTOURLIJN are left out).
void KRUTL_OmtrekOppervlak(const ::Contour* pts, int n, double* area, double* perimeter, double* ratio);
// mode 1: clockwise, mode 0: counter-clockwise, other modes: unchanged. The contour is expected
// to be closed explicitly (the closing edge is not summed).
void KRUTL_OrienteerContour(::Contour* pts, int n, int mode);
// Closed clockwise rectangle from y = x1 to x2 and z = zb to zb + h (record name "Contour VDL").
int KRUTL_ContourRechthoek(double x1, double x2, double zb, double h, ::Contour** pts, int* n);
// One point array of all sub-contours of a profile-library point list (record name
// "Contour VPV"): outer parts clockwise, openings counter-clockwise, each closed, joined by
// GEEN_CONTOURLIJN edges; then lifted with KRUTL_ZetBovenkantOpNiveau(mode, level).
// 0 for a list of 2 points or fewer or a failed allocation.
int KRUTL_ContourUitPunten(const STR_PRF_VPROFIELVORM* src, ::Contour** pts, int* n, int mode, double level);
// Shifts the points vertically so that the top lies at level x 1000 (mode 1), half that
// (mode 2) or 0 (other modes); level is rounded to float first.
void KRUTL_ZetBovenkantOpNiveau(::Contour* pts, int n, int mode, double level);

// Appends (y, z, eType) unless it lies within 1e-8 of the last point. Returns FALSE when the
// point was not stored because the array is full.
BOOL KRUTL_VoegPuntToe(::Contour* pts, int capacity, int* count, double y, double z, int eType);
// Appends a copy of the first point when *count > 2 and the ends differ by more than tol.
BOOL KRUTL_SluitContour(::Contour* pts, int* count, int capacity, double tol);
// Removes duplicates and points between collinear edges; TRUE when more than 2 points remain.
BOOL KRUTL_VerwijderOverbodigePunten(::Contour* pts, int* count);
void KRUTL_Uitproduct(const double a[3], const double b[3], double c[3]);
BOOL KRUTL_NietEvenwijdig(const double a[3], const double b[3], double tol);

// ---- section properties ------------------------------------------------------------------------------------
enum {
    CONTOUR_SP_OK = 0,
    CONTOUR_SP_TE_WEINIG_PUNTEN = 1,  // a surface has fewer than 3 points (outputs stay 0)
    CONTOUR_SP_GEEN_OPPERVLAK = 2,    // |Atot| below 1e-9 (outputs stay 0)
    CONTOUR_SP_HALVERING_MISLUKT = 3, // the halving-line search did not converge: the other
                                      // outputs hold, the failed pass's halving line and
                                      // plastic modulus stay 0
};

// Area, centroid, centroidal and principal moments (mode 1); also widths, cut-off areas and
// static moments at the centroidal lines (mode 2); also the halving lines and plastic moduli
// (mode 3; any other mode searches them without writing them). All 21 outputs must be valid and
// are set to 0 first. Each surface receives its own A, Iy and Iz (about the origin's axes).
int Contour_SectionProperties(Opperv* surfaces, int count, int mode, double* Atot, double* yz, double* zz, double* Iy,
                              double* Iz, double* Cyz, double* alp, double* Imax, double* Imin, double* bwy,
                              double* Ayb, double* Ayo, double* Sy, double* bwz, double* Azb, double* Azo, double* Sz,
                              double* yh, double* zh, double* Wyp, double* Wzp);

}  // extern "C"
