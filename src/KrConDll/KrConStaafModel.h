// The single-member frame model of the arbitrary steel member, the arbitrary timber member and
// the masonry wall: two nodes with their supports, one member, the load cases with their loads
// and the load combinations, built from the modules' records.
#pragma once

#include <cstdint>

#include "KrGlobalArray.h"

struct STR_REK_MODEL;
struct RekPrfMateriaal;

enum StaafModelSoort { STAAFMODEL_HOUT = 23, STAAFMODEL_WAND = 31, STAAFMODEL_STAAL = 36 };
// Support kind of a member end.
enum StaafModelOplegging { OPL_VRIJ = -1, OPL_ROL = 0, OPL_SCHARNIER = 1, OPL_INKLEMMING = 2 };

#pragma pack(push, 4)
struct STAAFMODEL_BELASTINGGEVAL {
    char naam[36];
    double normaalkracht;
    double moduleVeld1;
    double eindLastBegin;
    double eindLastEind;
    double verdeeldeLast;
    double verdeeldeLast2;
    double puntLast;
    double puntLastPositie;
    double moduleVeld2;
};
struct STAAFMODEL_FACTOR {
    int32_t geval;
    double factor;
};
struct STAAFMODEL_COMBINATIE {
    char naam[36];
    int32_t type;
    KrGlobalArray factoren;  // of STAAFMODEL_FACTOR
};
#pragma pack(pop)
static_assert(sizeof(STAAFMODEL_BELASTINGGEVAL) == 108);
static_assert(sizeof(STAAFMODEL_FACTOR) == 12);

// The kernel's result of allocating the result stores (0 on success); 2 for a kind or support
// kind outside the tables; 3 when a kernel call failed.
int BouwStaafModel(STR_REK_MODEL* model, int soort, double lengte, const int opleggingen[2], double rotatieVeer,
                   const STAAFMODEL_BELASTINGGEVAL* gevallen, const STAAFMODEL_COMBINATIE* combinaties,
                   int aantalGevallen, int aantalCombinaties);

// Adds the member's material to the kernel: looked up in the profile library by name (a steel
// grade completed from its name) unless it is "Handmatig", with the specific weight for loads of
// a timber class. 1 when added; 0 when the name is not found or the kernel refused.
int BouwStaafMateriaal(STR_REK_MODEL* model, const char* database, int16_t code, const char* materiaal);
// The member material, kept between calls (the modules fill it for "Handmatig").
RekPrfMateriaal& StaafMateriaal();
