// Stacked profiles: a cross-section described as trapezoidal parts with horizontal faces (a
// precast beam with a cast-in-place topping, for instance), turned into contour surfaces, with
// its area, exposed perimeter and notional size, and the compression layer on top.
// x to the right, z upward, millimetres.
#pragma once

#include "contour.h"

// In-memory records with native pointers: natural alignment, like Contour and Opperv.
struct GESTAPELD_PROF_OPPERV {
    double z_onder;   // z of the bottom face
    double h;         // height of the part
    double b_onder;   // width of the bottom face
    double b_boven;   // width of the top face
    int32_t druklaag; // non-zero: the part belongs to the compression layer
    int32_t mat;      // reference to the material data of the part
    double x_onder;   // x of the left end of the bottom face
    double x_boven;   // x of the left end of the top face
};

struct GESTAPELD_PROF {
    int32_t nG_Opperv;
    GESTAPELD_PROF_OPPERV* G_Opperv;
};

static_assert(sizeof(GESTAPELD_PROF_OPPERV) == 56, "eight fields, no padding");

// Work record of the compression-layer search.
struct SortData {
    int32_t index;   // the part
    double zMidden;  // z_onder + h / 2
    double xMidden;  // middle of the mid-height line
};

extern "C" {

// One clockwise surface of 5 points per part, the leftmost x of all parts moved to 0; weights
// nDruklaag for compression-layer parts and 1 for the others. Returns 1 with the array (release
// with KRUTL_FreeOpperv), or 0 when an allocation fails (nothing is left allocated).
int KRUTL_ContourGestapeldProfiel(GESTAPELD_PROF* prof, double nDruklaag, Opperv** surfaces);
// Smallest x_onder or x_boven; 1e15 for a profile without parts.
double KRUTL_MinXGestapeld(const GESTAPELD_PROF* prof);
// Area, exposed perimeter (faces where parts meet leave it) and 2 area / perimeter; parts of the
// compression layer count only with metDruklaag.
void KRUTL_OmtrekOppervlakGestapeld(const GESTAPELD_PROF* prof, BOOL metDruklaag, double* area, double* perimeter,
                                    double* ratio);
// Thickness in metres (and material) of the topmost part when it belongs to the compression
// layer; otherwise 0 and *mat = 0.
double KRUTL_DruklaagGestapeld(const GESTAPELD_PROF* prof, int* mat);
// Ascending by mid-height, then by mid-x (qsort callback on SortData).
int KRUTL_CompareSortData(const void* a, const void* b);

}  // extern "C"
