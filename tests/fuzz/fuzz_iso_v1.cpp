// The insulation database version 1: the input as the maker's file (version text, count,
// headers with offsets, tables) and, split at the first byte 0xFF, as the user's ini file.
#include "StlIsoData_V1.h"
#include "fuzz_util.h"
#include "plat_win32.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string dat, ini;
    krfuzz::Split(data, size, dat, ini);
    const std::string qn = krfuzz::ScratchPath("qnisogeg.dat"), us = krfuzz::ScratchPath("usisogeg.dat"),
                      in = krfuzz::ScratchPath("usisogeg.ini");
    krfuzz::WriteFile(qn, reinterpret_cast<const uint8_t*>(dat.data()), dat.size());
    krfuzz::WriteFile(us, reinterpret_cast<const uint8_t*>(dat.data()), dat.size() / 2);
    krfuzz::WriteFile(in, reinterpret_cast<const uint8_t*>(ini.data()), ini.size());
    KRSTL_Brand_V1_InitIsoData(krfuzz::ScratchFolder().c_str(), krfuzz::ScratchFolder().c_str(),
                               dat.substr(0, std::min<size_t>(dat.size(), 9)).c_str());
    char versie[10];
    KRSTL_Brand_V1_ReadIsoDataVersie(ISO_SOORT_QN_DAT, versie);
    for (int32_t soort : {ISO_SOORT_QN_DAT, ISO_SOORT_US_DAT, ISO_SOORT_US_INI}) {
        int32_t n = 0;
        STR_ISOGEGEVENS_V1_en_V2* lijst = nullptr;
        KRSTL_Brand_V1_ReadIsoData(soort, &n, &lijst);
        KRSTL_Brand_V1_FreeIsoDataArray(&n, &lijst);
    }
    int32_t n = 0;
    STR_ISOGEGEVENS_V1_en_V2* lijst = nullptr;
    KRSTL_Brand_V1_GetIsoList(&n, &lijst, 1, 1);
    KRSTL_Brand_V1_FreeIsoList(&lijst);
    STR_ISOGEGEVENS_V1_en_V2* iso = nullptr;
    const std::string naam = dat.size() > 14 ? krfuzz::CText(data + 14, std::min<size_t>(size - 14, 40)) : "";
    KRSTL_Brand_V1_FindIsoData(naam.c_str(), &iso, 1, 1);
    KRSTL_Brand_V1_FreeIsoData(&iso);
    win32::ResetForTests();  // the recorded message boxes
    krfuzz::Environment();
    return 0;
}
