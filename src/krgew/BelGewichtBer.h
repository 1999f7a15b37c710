// The weight-calculation exchange record: seven arrays in movable global memory, each as count,
// handle and locked pointer in the 32-bit layout the host and the project file share.
#pragma once

#include <cstdint>

#include "kr_export.h"
#include "plat_addr32.h"
#include "plat_win32.h"

class CQnArchive;

#pragma pack(push, 4)
struct BEL_ARRAY {
    int32_t n;
    HGLOBAL h;
    Ptr32<uint8_t> p;
};
struct BEL_GEWICHTBER {
    BEL_ARRAY Index, Tree, Groep, Onderdeel, VarGroep, Var, Last;
};
#pragma pack(pop)
static_assert(sizeof(BEL_GEWICHTBER) == 84);

// Element sizes of the seven arrays, and the stored parts of an index record and of a load.
inline constexpr int kBelIndexGrootte = 116, kBelIndexKop = 88, kBelIndexDeel = 156;
inline constexpr int kBelTreeGrootte = 24, kBelGroepGrootte = 40, kBelOnderdeelGrootte = 40;
inline constexpr int kBelVarGroepGrootte = 44, kBelVarGrootte = 200;
inline constexpr int kBelLastGrootte = 1784, kBelLastKop = 176, kBelLastRegel = 160, kBelLastRegels = 10;

// Reads or writes the record; 1 when done, 0 on a damaged or unallocatable array.
KR_EXPORT int KRGEW_Serialize(CQnArchive& ar, BEL_GEWICHTBER* record);
// The description in one static buffer of 100 characters, translated through the list of
// load-library descriptions when a text library is given.
KR_CAPI const char* KRGEW_VertaalGewBiblOmschr_sz(HINSTANCE textLibrary, const char* description);
// Releases every array of the record, leaving it empty.
KR_EXPORT void KRGEW_Free(BEL_GEWICHTBER* record);
