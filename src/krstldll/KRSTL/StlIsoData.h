// The insulation (fire-protection) material of the fire design, one record for both database
// generations: version 1 describes a cover by its density, specific heat and an effective
// conductivity tabulated by thickness, section factor and steel temperature; version 2 by the
// minimum thickness tabulated by shape, member kind, section factor, fire requirement and
// critical temperature. Every list is one block of the tracked allocator, tagged with its record
// name, freed only by the free operations of the insulation modules.
#pragma once

#include <cstddef>
#include <cstdint>

#include "KRSTL.h"
#include "stlbrand.h"

// Cover kind.
enum KRSTL_BRAND_BEKLEDING : int32_t {
    BRAND_BEKLEDING_NVT = 0,
    BRAND_BEKLEDING_SPUIT = 1,  // sprayed
    BRAND_BEKLEDING_PLAAT = 2,  // board
    BRAND_BEKLEDING_VERF = 3,   // intumescent paint
};

// Database generation of a material.
constexpr int32_t BRAND_VERSIE_V1 = 1;
constexpr int32_t BRAND_VERSIE_V2 = 2;

// Shape and member kind of the version-2 tables (index - 1 in STR_ISOGEGEVENS_V1_en_V2::v2).
enum BRAND_PROF_TYPE : int32_t {
    BRAND_PROF_ONBEKEND = 0,
    BRAND_PROF_I_VORMIG = 1,
    BRAND_PROF_RECHTHOEKIG = 2,
    BRAND_PROF_ROND = 3,
};
enum BRAND_LIGKOL_TYPE : int32_t {
    BRAND_KOLOM = 1,
    BRAND_LIGGER = 2,
};

// File kinds of the insulation files.
constexpr int32_t ISO_SOORT_QN_DAT = 2;  // the maker's database
constexpr int32_t ISO_SOORT_US_DAT = 3;  // the user's database
constexpr int32_t ISO_SOORT_US_INI = 4;  // the user's ini file
constexpr int32_t ISO_SOORT_QN_INI = 5;  // the maker's ini file (version 2: offered thicknesses)

// Version 1: a section factor with its conductivity points (temperature, conductivity).
struct STR_ISOPFACTOR_V1 {
    double P;  // section factor [1/m]
    int32_t nLambdaEf;
    STR_ISOLAMBDAEF_V1* LambdaEf;
};

// Version 1: a cover thickness with its section factors.
struct STR_ISODIKTE_V1 {
    double dDikte_m;  // [m]
    int32_t nPFactor;
    STR_ISOPFACTOR_V1* PFactor;
};

struct STR_ISOGEGEVENS_DEEL_V1 {
    char geldigtot[80];  // validity date as text
    double rho;          // density [kg/m3]
    double c;            // specific heat of the cover [J/(kg K)]
    int32_t nDikte;
    STR_ISODIKTE_V1* Dikte;
};

// Version 2: a critical temperature with its minimum thickness.
struct STR_ISOKRITTEMP_MINTIJD_V2 {
    double dKritTemp;     // [C]
    double dMinDikte_mm;  // [mm]
};

// Version 2: a fire requirement with its points.
struct STR_ISOTIJD_V2 {
    double dBrandwerendheidsEis;  // [min]
    int32_t nKritTemp;
    STR_ISOKRITTEMP_MINTIJD_V2* pArrKritTemp;
};

// Version 2: a section factor with its requirements.
struct STR_ISOPROFFACTOR_V2 {
    double dProfFactor;  // [1/m]
    int32_t nTijd;
    STR_ISOTIJD_V2* pArrTijd;
};

// Version 2: the table of one shape and member kind.
struct STR_ISOGEGEVENS_DEEL_V2 {
    int32_t nProfFactor;
    STR_ISOPROFFACTOR_V2* pArrProfFactor;
};

// Bounds of the test set (version 2).
struct STR_ISOGEGEVENS_MIN_MAX_TESTSET {
    double dProfielFactor;        // [1/m]
    double dBrandwerendheidsEis;  // [min]
    double dThetaCr;              // [C]
};

// One insulation material of either database version. Holds native pointers and lives only in
// memory (the database files have layouts of their own).
struct STR_ISOGEGEVENS_V1_en_V2 {
    char naam[80];
    int32_t standaard;     // NEE_JA: a material of the maker's database
    int32_t eBeklType;     // KRSTL_BRAND_BEKLEDING
    int32_t simpel;        // NEE_JA: a simplified material of the user's ini file
    int32_t eBrandVersie;  // BRAND_VERSIE_V1 or BRAND_VERSIE_V2
    STR_ISOGEGEVENS_MIN_MAX_TESTSET min;
    STR_ISOGEGEVENS_MIN_MAX_TESTSET max;
    STR_ISOGEGEVENS_DEEL_V1 v1;
    STR_ISOGEGEVENS_DEEL_V2 v2[3][2];  // [shape - 1][member kind - 1]
};

// Tags of the tracked blocks.
inline constexpr const char* kTagIsoGegevens = "STR_ISOGEGEVENS_V1_en_V2";
inline constexpr const char* kTagIsoDikte = "STR_ISODIKTE_V1";
inline constexpr const char* kTagIsoPFactor = "STR_ISOPFACTOR_V1";
inline constexpr const char* kTagIsoLambdaEf = "STR_ISOLAMBDAEF_V1";
inline constexpr const char* kTagIsoProfFactor = "STR_ISOPROFFACTOR_V2";
inline constexpr const char* kTagIsoTijd = "STR_ISOTIJD_V2";
inline constexpr const char* kTagIsoKritTemp = "STR_ISOKRITTEMP_MINTIJD_V2";
