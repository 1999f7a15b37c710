// Records of the profile library that the steel library embeds or points to: the search filter
// of the profile database and the extra data of the integrated floor beams Dividared and
// Deltabeam. Fixed layouts (32-bit, packed to 4 bytes).
#pragma once

#include <cstdint>

#pragma pack(push, 4)

// Search filter of the profile database: accepted version range and whether the old
// glued-laminated grades are listed too.
struct STR_PRFDBS_ZOEKFILTER {
    int32_t eMinVersieMDB;
    int32_t eMaxVersieMDB;
    int32_t bOudeECGLKwaliteitenOok;
};

// Dividared product data (mm).
struct STRUCTPROFIELEXTRA_KP_DIVIDARED {
    double dh_vloer;  // floor height h3 = hw + to
    double dtw;       // sheet-pile web thickness
    double dbo;       // top width
    double dto;       // top flange thickness
    double dbu;       // bottom plate width (always symmetric)
    double dtu;       // bottom plate thickness
    double dar;       // edge distance of the sheet pile to the top flange
    double dz;        // width of the sheet-pile web
    double dBreedteSlobgatFlens;
    double dLengteSlobgatFlens;
    double dHohSlobgatFlens;
    double dBreedteSlobgatLijf;
    double dLengteSlobgatLijf;
    double dHohSlobgatLijf;
    double dPositieCentrumSlobgatLijfVanafOnderplaat;
    double dLasdikteLijfBoven;
    double dLasdikteLijfOnder;
    double dLasdikteSchotBoven;
    double dLasdikteSchotOnder;
    double dLasdikteSchotZijkant;
    double dhw;                        // web height hw = dh_vloer - dto
    int32_t eDoorsnedeMetSchotGewenst;  // yes/no
    double dHoogteSchot;
    double dDikteSchot;
    int32_t eDoorsnedeMetGatBovenBerekend;  // yes/no
    uint8_t reserve[56];
};

// Deltabeam product data.
struct STRUCTPROFIELEXTRA_DELTABEAM {
    double B;
    double b1;
    double b2;
    double h;
    double tb;
    double tw;
    double tt;
    double EI;     // [MN m2]
    double MRd_u;  // moment capacity, bottom [kNm]
    double MRd_o;  // moment capacity, top [kNm]
    double VRd;    // shear capacity [kN]
    double FyStaal;
    double FckBeton;
};

#pragma pack(pop)

static_assert(sizeof(STR_PRFDBS_ZOEKFILTER) == 12);
static_assert(sizeof(STRUCTPROFIELEXTRA_KP_DIVIDARED) == 248);
static_assert(sizeof(STRUCTPROFIELEXTRA_DELTABEAM) == 104);
