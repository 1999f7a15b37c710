// Insulation database version 2: the archive qnisogeg_v2.dat (the key "Version=" with "2.00",
// then the materials with their six trees, doubles stored as 32-bit floats) in the user's data
// folder, read once and cached for the process, and the ini file qnisogeg_v2.ini of the
// thicknesses offered per material.
#pragma once

#include <cstdint>

#include "StlIsoData.h"
#include "kr_export.h"
#include "plat_mfc.h"

KR_CAPI int32_t KRSTL_Brand_V2_InitIsoData(const char* versie);
KR_CAPI int32_t KRSTL_Brand_V2_ResetIsoData(const char* qnPad, const char* usPad, const char* iniPad);
// Stores or loads the whole archive content; on loading the version text goes to the buffer.
KR_CAPI int32_t KRSTL_Brand_V2_SerializeIsoData(CArchive* ar, int32_t kopAlleen, int32_t* n,
                                                STR_ISOGEGEVENS_V1_en_V2** lijst, char* versie, int32_t grootte);
KR_CAPI int32_t KRSTL_Brand_V2_WriteIsoData(int32_t soort, int32_t n, STR_ISOGEGEVENS_V1_en_V2** lijst);
KR_CAPI int32_t KRSTL_Brand_V2_ReadIsoData(int32_t soort, int32_t kopAlleen, int32_t* n,
                                           STR_ISOGEGEVENS_V1_en_V2** lijst, char* versie, int32_t grootte);
KR_CAPI int32_t KRSTL_Brand_V2_ReadIsoDataVersie(int32_t soort, int32_t* n, char* versie, int32_t grootte);
// The cached list of the maker's archive; the caller must not free it. A load that fails is not
// cached: the next call tries again.
KR_CAPI int32_t KRSTL_Brand_V2_GetIsoList(int32_t* n, STR_ISOGEGEVENS_V1_en_V2** lijst, int32_t metUs, int32_t metIni);
// The cached material of that name (compared without case); *iso is left as it was when none.
KR_CAPI int32_t KRSTL_Brand_V2_FindIsoData(const char* naam, STR_ISOGEGEVENS_V1_en_V2** iso, int32_t metUs,
                                           int32_t metIni);
KR_CAPI int32_t KRSTL_Brand_V2_CopyIsoData(STR_ISOGEGEVENS_V1_en_V2** nieuw, const STR_ISOGEGEVENS_V1_en_V2* bron);
KR_CAPI void KRSTL_Brand_V2_FreeIsoDataItem(STR_ISOGEGEVENS_V1_en_V2* iso);
KR_CAPI void KRSTL_Brand_V2_FreeIsoData(STR_ISOGEGEVENS_V1_en_V2** iso);
KR_CAPI void KRSTL_Brand_V2_FreeIsoList(STR_ISOGEGEVENS_V1_en_V2** lijst);
KR_CAPI void KRSTL_Brand_V2_FreeIsoDataArray(int32_t* n, STR_ISOGEGEVENS_V1_en_V2** lijst);
// Frees the cached list of insulation materials, if any; called when the library is deselected.
KR_CAPI void KRSTL_Brand_FreeBuffer();
KR_CAPI void KRSTL_Brand_V2_BepMinMaxWaardenTestSet(STR_ISOGEGEVENS_V1_en_V2* iso);
// The thicknesses [mm] offered for the material in qnisogeg_v2.ini (version 2 only).
KR_CAPI int32_t KRSTL_Brand_GetIsoDikteLijst(int32_t versie, const char* naam, int32_t* n, double* waarden,
                                             int32_t capaciteit);
KR_CAPI int32_t KRSTL_Brand_V2_WriteIsoData2txt(int32_t soort, int32_t n, const STR_ISOGEGEVENS_V1_en_V2* lijst);

// The generator of the version-2 archive (from the maker's source folder, the current folder).
KR_CAPI int32_t KRSTL_Brand_V2_CreateIsoFiles();
KR_CAPI int32_t KRSTL_Brand_V2_LoadIsoData(const char* pad);
KR_CAPI int32_t KRSTL_Brand_V2_LoadStandardIsoDataInp();

// The module's paths, version text and cache back to their start (tests).
void KRSTL_Brand_V2_ResetVoorTests();
