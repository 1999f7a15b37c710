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

// The effective depth the punching rule takes: the slab thickness less this (the mean depth of
// two layers of bars under a cover of about 30 mm). Within a column head d_H = d + h_H.
constexpr double PONS_DEKKING_D = 40.0;

// The kind of column head: none; lH <= 2 hH, one control section outside the head (6.4.2(8),
// (9)); lH > 2 hH, control sections within the head and in the slab (6.4.2(10), (11)).
constexpr int32_t PONS_KOP_GEEN = 0;
constexpr int32_t PONS_KOP_KORT = 1;
constexpr int32_t PONS_KOP_LANG = 2;

#pragma pack(push, 4)
// One control section: its perimeter u1 at 2d from the loaded area it surrounds and its checks.
struct EN2_PONS_SNEDE {
    double d;          // effective depth of the section
    double a;          // distance of u1 from the column face (along c1)
    double beta;
    double u1, u1ster; // control perimeter; reduced perimeter u1* (6.4.3(4), (5)), 0 when none
    double vEd, vRd_c, k, rho_l;
    double vRd_cs_max, fywd_ef, Asw_sr;
    double u_out, r_out;  // u_out,ef (6.54) and its distance from the column face, with reinforcement
    // W1 (6.40) of the (6.39) terms of beta from the moments: of the eccentricity along c1 (MEd,2)
    // and along c2 (MEd,1), about the axis through the centroid of u1; 0 where none enters.
    double W1_2, W1_1;
    int32_t code;      // PONS_GEEN_WAPENING, PONS_WAPENING_NODIG or PONS_BOVEN_MAXIMUM
};

// The values of the check (the start of the result block). The fields up to Asw_sr are those of
// the control section in the slab.
struct EN2_PONS_WAARDEN {
    int32_t iReserve[2];
    double d;          // effective depth: the slab thickness less 40 mm
    double beta;
    double u0, vEd0;   // perimeter at the column face (6.4.5(3)) and vEd there (6.53), with d0
    double vRd_max;    // 0.4 nu fcd (Dutch annex)
    double u1, vEd;    // control perimeter in the slab and vEd there (6.38)
    double vRd_c;      // (6.47)
    double k, rho_l;
    double u_out;      // u_out,ef (6.54)
    double vRd_cs_max; // k_max vRd,c
    double fywd_ef;    // 6.4.5(1)
    double Asw_sr;     // reinforcement per perimeter and radial length Asw/sr (mm2/mm), (6.52)
    double a;          // distance of u1 from the column face
    double u1ster;     // reduced perimeter u1* of an edge or corner column, 0 interior
    double sigma_cp;   // (sigma_cy + sigma_cz)/2, compression positive (6.4.4(1))
    double dH;         // d + hH within a column head, 0 without one
    double d0;         // depth at the column face: d, or dH in a head
    double u0_kop, vEd0_kop;  // at the face of the column head, with d (0 without a head)
    double W1_2, W1_1;   // W1 of the control section in the slab (EN2_PONS_SNEDE)
    int32_t kopGeval;  // PONS_KOP_GEEN, PONS_KOP_KORT or PONS_KOP_LANG
    int32_t codeU0;    // PONS_BOVEN_MAXIMUM when vEd at a face exceeds vRd,max, else 0
    EN2_PONS_SNEDE kop;  // PONS_KOP_LANG: the control section within the head, with dH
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
// position (0 interior, 1 edge, 2 corner), round column (non-zero: C1 is the diameter), round
// column head (non-zero: head size 1 is its projection lH), an int (kept), C1, C2, the slab
// thickness twice, head sizes 1 and 2 (projections lH1, lH2 beyond the column faces) and head
// height, 1 when beta is the given value (0 or less: Figure 6.21N), else beta from the moments by
// 6.4.3(3) to (5); the given beta, head present, an int (kept), the distances of the column faces
// to the free edges (across c1 and across c2), the angle of the reinforcement, the reinforcement
// ratios (%, over the thickness) of the slab's two directions and of the head's two directions
// (over the thickness plus the head), VEd (N), the normal stresses sigma_c,y and sigma_c,z in the
// critical section (N/mm2, compression positive, tension negative), MEd,y about the axis along
// c1 (at an edge column perpendicular to the edge) and MEd,z about the axis along c2 (Nmm), a
// mean normal stress sigma_cp that counts when both sigma_c are 0 (N/mm2), a tolerance (kept),
// the result block (PONS_BLOK bytes) and the message list. 1 when the check was made (also when
// it fails), 0 without materials or block.
int32_t EN2_P11_6_4_Pons(const KRBET_MATERIAAL* Beton, const KRBET_MATERIAAL* Staal, int32_t ePlaats, int32_t bRond,
                         int32_t bKopRond, int32_t i2, double c1, double c2, double h, double h2, double kop1, double kop2,
                         double kopH, int32_t bVasteBeta, double beta, int32_t bKop, int32_t i3, double rand1,
                         double rand2, double hoek, double rho1, double rho2, double rho3, double rho4, double VEd,
                         double sigma_cy, double sigma_cz, double M1, double M2, double sigma_cp, double tol,
                         void* Blok, KRBET_MELDINGEN* Meldingen);

}  // extern "C"
