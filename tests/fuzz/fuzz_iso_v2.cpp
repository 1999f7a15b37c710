// The insulation database version 2: the archive content (version key, materials and their
// trees) loaded from the input, the headers only and whole.
#include "StlIsoData_V2.h"
#include "fuzz_util.h"
#include "plat_mfc.h"
#include "plat_win32.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (int32_t kopAlleen : {1, 0}) {
        CMemFile file(data, static_cast<UINT>(size));
        CArchive ar(&file, CArchive::load);
        int32_t n = 0;
        STR_ISOGEGEVENS_V1_en_V2* lijst = nullptr;
        char versie[16];
        KRSTL_Brand_V2_SerializeIsoData(&ar, kopAlleen, &n, &lijst, versie, sizeof versie);
        KRSTL_Brand_V2_FreeIsoDataArray(&n, &lijst);
        try {
            ar.Close();
        } catch (CException* e) {
            e->Delete();
        }
    }
    // The same bytes as the maker's file.
    const std::string pad = krfuzz::ScratchPath("qnisogeg_v2.dat");
    krfuzz::WriteFile(pad, data, size);
    KRSTL_Brand_V2_ResetIsoData(pad.c_str(), "", "");
    int32_t n = 0;
    STR_ISOGEGEVENS_V1_en_V2* lijst = nullptr;
    char versie[16];
    KRSTL_Brand_V2_ReadIsoData(ISO_SOORT_QN_DAT, 0, &n, &lijst, versie, sizeof versie);
    KRSTL_Brand_V2_FreeIsoDataArray(&n, &lijst);
    KRSTL_Brand_V2_ReadIsoDataVersie(ISO_SOORT_QN_DAT, &n, versie, sizeof versie);
    win32::ResetForTests();
    krfuzz::Environment();
    return 0;
}
