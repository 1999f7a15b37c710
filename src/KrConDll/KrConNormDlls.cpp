#include "KrConNormDlls.h"

#include <cstring>

#include "KRSTL.h"
#include "KrConApp.h"
#include "StaalBeton.h"
#include "kr_guard.h"
#include "kren6.h"
#include "plat_krbel_dlls.h"
#include "plat_krbet_hulp.h"
#include "plat_krhou.h"
#include "plat_krlib.h"

namespace {

struct NormRecords {
    STR_LAST_DLL_INFO last{};
    STR_BETON_DLL_INFO beton{};
    STR_STAAL_DLL_INFO staal{};
    STR_STLBET_DLL_INFO staalBeton{};
    STR_HOUT_DLL_INFO hout{};
    dll_met_info metselwerk{};
    KrConNormVolger volger = nullptr;

    NormRecords() { Start(); }
    void Start() {
        last = STR_LAST_DLL_INFO{};
        last.Size = sizeof last;
        beton = STR_BETON_DLL_INFO{};
        beton.Size = sizeof beton;
        staal = STR_STAAL_DLL_INFO{};
        staal.Size = sizeof staal;
        staalBeton = STR_STLBET_DLL_INFO{};
        hout = STR_HOUT_DLL_INFO{};
        hout.Size = sizeof hout;
        metselwerk = dll_met_info{};
    }
};

NormRecords& Records() {
    static NormRecords r;
    return r;
}

// Whether library n goes ahead (the tests' hook may refuse an initialisation).
bool Volg(int n, int init) { return !Records().volger || Records().volger(n, init) != 0; }

}  // namespace

void* KrCon_NormRecord(int n) {
    // The general services library keeps the concrete record; the others are kept here until it
    // keeps them too.
    if (void* r = KRLIB_GetNormFnPointer(n)) return r;
    NormRecords& r = Records();
    switch (n) {
        case 1: return &r.last;
        case 2: return &r.beton;
        case 3: return &r.staal;
        case 4: return &r.staalBeton;
        case 5: return &r.hout;
        case 6: return &r.metselwerk;
        default: return nullptr;
    }
}

KR_CAPI int32_t KRCONDLL_Init_Norm_Dlls(HWND venster, int16_t norm) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        auto* last = static_cast<STR_LAST_DLL_INFO*>(KrCon_NormRecord(1));
        auto* beton = static_cast<STR_BETON_DLL_INFO*>(KrCon_NormRecord(2));
        auto* staal = static_cast<STR_STAAL_DLL_INFO*>(KrCon_NormRecord(3));
        auto* staalBeton = static_cast<STR_STLBET_DLL_INFO*>(KrCon_NormRecord(4));
        auto* hout = static_cast<STR_HOUT_DLL_INFO*>(KrCon_NormRecord(5));
        auto* metselwerk = static_cast<dll_met_info*>(KrCon_NormRecord(6));
        (void)KRLIB_GetNormStaal();
        // Fixed order: loads, steel, concrete, masonry, timber; the first refusal ends it.
        if (!Volg(1, 1) || !Init_Last_Dlls(venster, norm, last)) return 0;
        if (!Volg(3, 1) || !Init_Staal_Dlls(venster, norm, staal)) return 0;
        if (!Volg(2, 1) || !Init_Beton_Dlls(venster, norm, beton)) return 0;
        if (!Volg(6, 1) ||
            !Init_Metselwerk_Dlls(static_cast<int32_t>(reinterpret_cast<uintptr_t>(venster)), norm, metselwerk))
            return 0;
        if (!Volg(5, 1) || !Init_Hout_Dlls(venster, norm, hout)) return 0;
        std::memset(metselwerk->reserved, 0, 5 * sizeof(int32_t));  // bytes 20 to 39
        if (KrCon_AppInfoIsTestRun()) {
            last->bUnitTesting = 1;
            beton->bUnitTesting = 1;
            staal->bUnitTesting = 1;
            // The composite record keeps native fields, so its flag is set by name, not at byte 278.
            staalBeton->bUnitTesting = 1;
            hout->bUnitTesting = 1;
            metselwerk->bUnitTesting = 1;
        }
        return 1;
    });
}

KR_CAPI int32_t KRCONDLL_Desel_Norm_Dlls() {
    return KrGuard(int32_t{1}, [&]() -> int32_t {
        // Fixed order: concrete, loads, steel, steel-concrete, masonry, timber.
        if (Volg(2, 0)) Desel_Beton_Dlls(static_cast<STR_BETON_DLL_INFO*>(KrCon_NormRecord(2)));
        if (Volg(1, 0)) Desel_Last_Dlls(static_cast<STR_LAST_DLL_INFO*>(KrCon_NormRecord(1)));
        if (Volg(3, 0)) Desel_Staal_Dlls(static_cast<STR_STAAL_DLL_INFO*>(KrCon_NormRecord(3)));
        if (Volg(4, 0)) Desel_StaalBeton(static_cast<STR_STLBET_DLL_INFO*>(KrCon_NormRecord(4)));
        if (Volg(6, 0)) Desel_Metselwerk_Dlls(static_cast<dll_met_info*>(KrCon_NormRecord(6)));
        if (Volg(5, 0)) Desel_Hout_Dlls(static_cast<STR_HOUT_DLL_INFO*>(KrCon_NormRecord(5)));
        return 1;
    });
}

bool InitNormDlls(HWND venster, int16_t norm) { return KRCONDLL_Init_Norm_Dlls(venster, norm) != 0; }

void KrConNormDlls_SetVolgerVoorTests(KrConNormVolger volger) { Records().volger = volger; }
void KrConNormDlls_ResetVoorTests() {
    Records().Start();
    Records().volger = nullptr;
}
