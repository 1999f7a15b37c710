// The bolt-row forces of a bolted moment joint (EN 1993-1-8 6.2.7.2): the failure mechanisms of
// the column flange and the end plate (single rows and groups of consecutive rows, T-stubs and the
// webs and welds behind them), and the assignment of the row forces in order, each row taking the
// smallest remaining resistance of all mechanisms it belongs to.
//
// The mechanism list is one list of this module, reserved and released inside
// KRVRB_BepalingBoutrijKrachten; the calculation is not re-entrant.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;
struct KrGlobalArray;

#pragma pack(push, 4)
// One failure mechanism.
struct STR_BEZWIJKKRACHTEN {
    int32_t eBezwijkVorm;      // T-stub mode, 11 column web, 21 beam web, 110 welds, 0 inactive row
    float BezwijkKracht;       // remaining resistance
    int32_t BoutrijActief[10];  // 1 for the rows (0-based) of the mechanism
    int32_t Plaat;             // 1 column flange, 2 end plate; type 3: the side
    int16_t MtgBoutRijOfBoutGroep;  // 0 row, 1 group, -1 inactive row
    float l_eff;
};
// The force of one row and the mechanism that governs it.
struct STR_BOUTRIJKRACHTEN {
    float Kracht;
    int32_t Plaat;
    int16_t MtgBoutRijOfBoutGroep;
    float l_eff;
    int32_t eBezwijkVorm;
};
#pragma pack(pop)
static_assert(sizeof(STR_BEZWIJKKRACHTEN) == 60);
static_assert(sizeof(STR_BOUTRIJKRACHTEN) == 20);

// Row forces of both sides; 0 when the mechanism list cannot be had.
KR_CAPI int32_t KRVRB_BepalingBoutrijKrachten(STR_VERBINDING* vrb);
// Appends the mechanisms of plate 1 (column flange) or 2 (end plate) of side a; false when one
// could not be appended.
KR_CAPI int32_t KRVRB_BepalingPlaatBezwijkMech(STR_VERBINDING* vrb, int32_t zijde, int32_t plaat, KrGlobalArray* lijst);
// Assigns the row forces of n rows from the mechanisms.
KR_CAPI void KRVRB_BepBoutrijKrachten(int16_t n, int32_t eMomentRichting, KrGlobalArray* lijst,
                                      STR_BOUTRIJKRACHTEN* rijen);
// Room for entry `index`: an empty list is reserved for index entries, a full one grows to its
// count + 10; false when memory fails.
KR_CAPI int32_t KRVRB_Realloc_BzwKr(int32_t index, KrGlobalArray* lijst);
// The effective length and resistance of the web (11, 21) or weld (110) component of a row (pass
// 0) or of the group from start row to row (pass 1), rows 0-based, into the row records.
KR_CAPI void KRVRB_BepBoutrijOfGroepCapaciteit_Overig(STR_VERBINDING* vrb, int32_t zijde, int32_t plaat, int32_t plek,
                                                      int32_t rij, int32_t startRij, int32_t pass, int32_t code,
                                                      float beta);

struct EN3_TStukModi;
// The three modes of the T-stub of row rij (1-based) of plate 1 (column flange) or 2 (end plate)
// alone, as the row forces take it; false for a row without a T-stub.
bool KRVRB_TStukModiRij(const STR_VERBINDING* vrb, int32_t zijde, int32_t plaat, int32_t rij, EN3_TStukModi* md);
