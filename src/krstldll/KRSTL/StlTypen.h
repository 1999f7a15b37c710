// Enumerations shared by the steel checks: steel grades and their product standards, buckling
// curves, analysis models, section classes and rolled or welded sections.
#pragma once

#include <cstdint>

// Steel grade. 1 to 5 are the grades of the member checks; 10 to 50 the further grades of the
// EN 10025 parts and of the hollow-section standards (EN 10210, EN 10219).
enum STLSRT : int32_t {
    STLSRT_ONBEKEND = 0,
    STLSRT_S_235 = 1,
    STLSRT_S_275 = 2,
    STLSRT_S_355 = 3,
    STLSRT_S_420 = 4,
    STLSRT_S_460 = 5,
};

// The product standard of a steel grade, by its number (EN 10025, EN 10113).
enum STLSPEC_NORM : int32_t {
    STLSPEC_EN10025 = 10025,
    STLSPEC_EN10113 = 10113,
};

// Buckling curve of EN 1993-1-1 Table 6.2 (and 6.4 for lateral-torsional buckling, from 1).
enum KNIKKROMME : int32_t {
    KROMME_A0 = 0,
    KROMME_A = 1,
    KROMME_B = 2,
    KROMME_C = 3,
    KROMME_D = 4,
};

// Global analysis of the structure: 1 and 3 elastic (first and second order), 2 and 4 plastic.
enum REKENMODEL_STAAL : int32_t {
    REKENMODEL_ELASTISCH_1E_ORDE = 1,
    REKENMODEL_PLASTISCH_1E_ORDE = 2,
    REKENMODEL_ELASTISCH_2E_ORDE = 3,
    REKENMODEL_PLASTISCH_2E_ORDE = 4,
};

// Cross-section class; 0 not determined.
enum DRSN_KLASSE : int32_t {
    DRSN_ONBEPAALD = 0,
    DRSN_KLASSE_1 = 1,
    DRSN_KLASSE_2 = 2,
    DRSN_KLASSE_3 = 3,
    DRSN_PLOOIGEVOELIG = 4,
};

enum GEWALST_OF_GELAST : int32_t {
    GEWALST = 1,
    GELAST = 2,
};

// Axis of a profile.
enum XYZ_as : int32_t {
    AS_Y = 1,
    AS_Z = 2,
};

// Code references of the unity-check entries.
constexpr int32_t NORM_EN1993_1_1 = 43011;
constexpr int32_t NORM_EN1993_1_2 = 43012;
constexpr int32_t NORM_EN1993_1_5 = 43015;
constexpr int32_t NORM_EN1993_1_8 = 43018;
