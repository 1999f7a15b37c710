#include "KrConNormDlls.h"

#include "KRSTL.h"

namespace {

STR_STAAL_DLL_INFO& StaalInfo() {
    static STR_STAAL_DLL_INFO info = [] {
        STR_STAAL_DLL_INFO i{};
        i.Size = sizeof i;
        return i;
    }();
    return info;
}

}  // namespace

int32_t KRCONDLL_Init_Norm_Dlls(HWND venster, int16_t norm) {
    // Only the steel library is initialised here so far; the loads, concrete, masonry and timber
    // libraries join in their fixed order with the rest of the library's start-up.
    return Init_Staal_Dlls(venster, norm, &StaalInfo()) ? 1 : 0;
}

bool InitNormDlls(HWND venster, int16_t norm) { return KRCONDLL_Init_Norm_Dlls(venster, norm) != 0; }
