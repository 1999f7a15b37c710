// Allocation and copying of connection records and their heap parts. Five parts of a record live
// on the heap: the intermediate results (pTusRes), the load combinations (KrachtenBC.pKra_BC),
// the member and section arrays of the member-check input (ig.SG, ig.DG) and the extra profile
// data of pg and pg4. A record copied byte by byte shares them; KRVRB_Copy_Vrb_Structure makes
// an independent copy. Functions that take a size are told whether the block is an input part
// alone (9,932 bytes) or a whole record (49,592): only a whole record has intermediate results
// and copies its load combinations.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;
struct STR_VERBINDING_INVOER;
struct STR_KRACHTEN_COMBINATIE;

// n zeroed records with their heap parts (the first record); a record already at *vrb is freed
// first. 1, or 0 with *vrb null when the allocation fails.
KR_CAPI int32_t KRSTL_Malloc_VrbRek(int16_t n, STR_VERBINDING** vrb);
KR_CAPI void KRSTL_Free_VrbRek(STR_VERBINDING** vrb);
KR_CAPI int32_t KRSTL_Malloc_VrbInv(int16_t n, STR_VERBINDING_INVOER** inv);
KR_CAPI void KRSTL_Free_VrbInv(STR_VERBINDING_INVOER** inv);

KR_CAPI void KRVRB_AllocData(STR_VERBINDING* vrb, int32_t size);
KR_CAPI void KRVRB_FreeData(STR_VERBINDING* vrb, int32_t size);
KR_CAPI void KRVRB_Alloc_TusRes(STR_VERBINDING* vrb, int32_t size);
KR_CAPI void KRVRB_Free_TusRes(STR_VERBINDING* vrb, int32_t size);
KR_CAPI void KRVRB_Copy_TusRes(STR_VERBINDING* dst, int32_t dstSize, const STR_VERBINDING* src, int32_t srcSize);
// Five member and five section records of the member-check input.
KR_CAPI void KRVRB_Alloc_StaafEnDrsnGeg(STR_VERBINDING* vrb, int32_t size);
KR_CAPI void KRVRB_Free_StaafEnDrsnGeg(STR_VERBINDING* vrb, int32_t size);
KR_CAPI void KRVRB_Copy_StaafEnDrsnGeg(STR_VERBINDING* dst, int32_t dstSize, const STR_VERBINDING* src,
                                       int32_t srcSize);
// The member-check input from the connection's members.
KR_CAPI void KRVRB_Init_StaafEnDrsnGeg(STR_VERBINDING* vrb, int32_t size);
// The load-combination array for nBC (at least 1) combinations; it never shrinks. 1, or 0 after
// the out-of-memory stop.
KR_CAPI int32_t KRVRB_Alloc_KrachtenBC(STR_VERBINDING* vrb);
KR_CAPI void KRVRB_Free_KrachtenBC(STR_VERBINDING* vrb);
KR_CAPI void KRVRB_Copy_KrachtenBC(STR_VERBINDING* dst, int32_t dstSize, const STR_VERBINDING* src,
                                   int32_t srcSize);
// The current forces into combination i, and combination i into the current forces.
KR_CAPI void KRVRB_Copy_Kra_To_KrachtenBC(STR_VERBINDING* vrb, int32_t i);
KR_CAPI void KRVRB_Copy_Kra_From_KrachtenBC(STR_VERBINDING* vrb, int32_t i);
KR_CAPI void KRVRB_Copy_Krachten_Record(STR_KRACHTEN_COMBINATIE* dst, const STR_KRACHTEN_COMBINATIE* src);
// No forces, no description, combination type 1.
KR_CAPI void KRVRB_Init_Krachten_Record(STR_KRACHTEN_COMBINATIE* rec);
// The deep copy of a record or input part; returns 0.
KR_CAPI int32_t KRVRB_Copy_Vrb_Structure(STR_VERBINDING* dst, int32_t dstSize, STR_VERBINDING* src,
                                         int32_t srcSize);
