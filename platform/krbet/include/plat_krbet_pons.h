// EN 1992-1-1 6.4 punching of a flat slab around a column, with the Dutch annex: the basic check
// at the column face (6.53) and at the control perimeter u1 at 2d (6.47), beta of 6.4.3, and the
// punching reinforcement of 6.4.5 (6.52) with the outer perimeter u_out,ef (6.54).
#pragma once

#include <cstddef>
#include <cstdint>

#include "plat_krbet_meldingen.h"
#include "plat_krbet_records.h"

// Answer codes of a check row and of the whole check.
constexpr int32_t PONS_NIET_BEREKEND = 1000;    // the check could not be made
constexpr int32_t PONS_GEEN_WAPENING = 1002;    // vEd <= vRd,c: no punching reinforcement needed
constexpr int32_t PONS_WAPENING_NODIG = 1004;   // punching reinforcement needed
constexpr int32_t PONS_BOVEN_MAXIMUM = 1006;    // vEd above vRd,max (6.53) or above k_max vRd,c

constexpr int32_t PONS_RIJEN = 15;
constexpr size_t PONS_RIJ = 204;

#pragma pack(push, 4)
// The values of the check (the start of the result block).
struct EN2_PONS_WAARDEN {
    int32_t iReserve[2];
    double d;          // effective depth: the slab thickness less 40 mm
    double beta;
    double u0, vEd0;   // perimeter at the column face (6.4.5(3)) and vEd there (6.53)
    double vRd_max;    // 0.4 nu fcd (Dutch annex)
    double u1, vEd;    // basic control perimeter at 2d and vEd there (6.38)
    double vRd_c;      // (6.47)
    double k, rho_l;
    double u_out;      // u_out,ef (6.54)
    double vRd_cs_max; // k_max vRd,c
    double fywd_ef;    // 6.4.5(1)
    double Asw_sr;     // reinforcement per perimeter and radial length Asw/sr (mm2/mm), (6.52)
};
#pragma pack(pop)

// The place in the result block (the record's from its offset 500) of a row's fields: the
// effective depth of the row, the reinforcement area per radial length (mm2/mm), the code; the
// distance of u_out,ef from the column face; the code of the whole check.
constexpr size_t PONS_RIJ_AFSTAND = 416;
constexpr size_t PONS_RIJ_OPPERVLAK = 504;
constexpr size_t PONS_RIJ_CODE = 592;
constexpr size_t PONS_BUITENSTRAAL = 660;
constexpr size_t PONS_CODE = 3452;
constexpr size_t PONS_BLOK = 3456;

extern "C" {

// The punching check. Arguments in order: concrete, steel of the punching reinforcement, column
// position (0 interior, 1 edge, 2 corner), round column (non-zero: C1 is the diameter), two ints
// (kept), C1, C2, the slab thickness twice, head sizes 1 and 2 and head height, 1 when beta is
// the given value (else from the moments by 6.4.3(3); edge and corner columns Figure 6.21N), the
// given beta, head present, an int (kept), the distances of the column faces to the free edges,
// the angle of the reinforcement, the reinforcement ratios (%) of the two directions and a second
// pair (the larger geometric mean counts), VEd (N), two reals (kept), MEd,y and MEd,z (Nmm),
// sigma_cp (N/mm2, compression positive), a tolerance (kept), the result block (PONS_BLOK bytes)
// and the message list. 1 when the check was made (also when it fails), 0 without materials or block.
int32_t EN2_P11_6_4_Pons(const KRBET_MATERIAAL* Beton, const KRBET_MATERIAAL* Staal, int32_t ePlaats, int32_t bRond,
                         int32_t i1, int32_t i2, double c1, double c2, double h, double h2, double kop1, double kop2,
                         double kopH, int32_t bVasteBeta, double beta, int32_t bKop, int32_t i3, double rand1,
                         double rand2, double hoek, double rho1, double rho2, double rho3, double rho4, double VEd,
                         double r1, double r2, double M1, double M2, double sigma_cp, double tol,
                         void* Blok, KRBET_MELDINGEN* Meldingen);

}  // extern "C"
