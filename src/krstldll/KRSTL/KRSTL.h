// The steel library's frame: code variants, the selection record of the host, the version and
// consistency exports, and the soft warnings of the library.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kr_export.h"
#include "plat_addr32.h"
#include "plat_krlib.h"
#include "plat_krprf_records.h"
#include "plat_win32.h"

// Yes/no values of the records.
enum NEE_JA : int32_t { NEE = 0, JA = 1 };

// Steel code variant, as the general services library gives it.
enum NORM_TYPE : int16_t {
    NT_GEEN = 0,    // no code selected
    NT_TGB = 1,     // the older Dutch codes
    NT_EC_NL = 2,   // Eurocode with the Dutch national annex
    NT_EC_B = 3,    // Eurocode with the Belgian national annex
    NT_EC_CEN = 4,  // Eurocode with the recommended values
};

#pragma pack(push, 4)

// Selection record the host passes to Init_Staal_Dlls and Desel_Staal_Dlls. Fixed 32-bit layout
// of 288 bytes: hosts allocate it with their own idea of its size (Size).
struct STR_STAAL_DLL_INFO {
    int32_t Size;  // the record's size as the caller knows it
    Ptr32<HWND__> hWnd;
    NORM_TYPE e2NormType;
    char profdir[260];  // profile folder (integrated beams, reduced section properties)
    STR_PRFDBS_ZOEKFILTER ZoekFilter;
    int32_t bUnitTesting;  // yes/no
};

#pragma pack(pop)

static_assert(sizeof(STR_STAAL_DLL_INFO) == 288);
static_assert(offsetof(STR_STAAL_DLL_INFO, ZoekFilter) == 272);
static_assert(offsetof(STR_STAAL_DLL_INFO, bUnitTesting) == 284);

// Size of the connection record STR_VERBINDING, the only size KRVRB_CheckStructureSizes accepts.
// The connection record replaces this constant by its sizeof once it exists.
constexpr int32_t KRVRB_SIZEOF_STR_VERBINDING = 49592;

KR_CAPI int32_t Init_Staal_Dlls(HWND window, int16_t code, STR_STAAL_DLL_INFO* info);
KR_CAPI void Desel_Staal_Dlls(STR_STAAL_DLL_INFO* info);
KR_CAPI void Init_of_Exit_KRSTL(const char* caller, int32_t flag);
KR_CAPI float Rel_Info_KRSTL();
// The release number of the profile library.
KR_CAPI float Rel_Info_KRSTL_2_KRPRF();
KR_CAPI int32_t KRSTL_MSVS_CheckVersie();
KR_CAPI int32_t KRSTL_Check_EN2006();
KR_CAPI int32_t KRVRB_CheckStructureSizes(const void* ignored, int32_t size);

// The active steel code variant, asked from the general services library at every use.
inline NORM_TYPE KRSTL_Norm() { return static_cast<NORM_TYPE>(KRLIB_GetNormStaal()); }
inline bool KRSTL_IsUnitTesting() { return KRLIB_GetNormStaal_isUnitTesting(); }

// Soft warning of a state that should not occur ("Unknown Eurocode NA", "Unknown section type",
// "Unknown section class", "Unknown steel quality"): the "QN warning" block to the open test
// output, else in a box captioned "Warning". The caller goes on with a neutral value.
void KRSTL_Waarschuwing(const char* description, const char* file, int line);
// The same, silent in unit-test mode.
void KRSTL_WaarschuwingBuitenUnitTest(const char* description, const char* file, int line);

#define KRSTL_ONBEKENDE_NORM() KRSTL_WaarschuwingBuitenUnitTest("Unknown Eurocode NA", __FILE__, __LINE__)
