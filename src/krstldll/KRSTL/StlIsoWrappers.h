// The insulation database services the rest of the system calls: set-up, reading, writing,
// listing, finding and freeing by database version, the file names and folders of the insulation
// files, and the cover thicknesses offered per material with their limits.
#pragma once

#include <cstdint>

#include "StlIsoData.h"

// Thickness lists hold at most 40 values.
constexpr int32_t ISO_MAX_DIKTES = 40;

KR_CAPI int32_t KRSTL_Brand_InitIsoData(int32_t versie, const char* qnFolder, const char* usFolder);
KR_CAPI int32_t KRSTL_Brand_ResetIsoData(int32_t versie, const char* qnPad, const char* usPad, const char* iniPad);
KR_CAPI int32_t KRSTL_Brand_ReadIsoData(int32_t versie, int32_t soort, int32_t* n, STR_ISOGEGEVENS_V1_en_V2** lijst);
KR_CAPI int32_t KRSTL_Brand_WriteIsoData(int32_t versie, int32_t soort, int32_t n, STR_ISOGEGEVENS_V1_en_V2* lijst);
KR_CAPI int32_t KRSTL_Brand_GetIsoList(int32_t versie, int32_t* n, STR_ISOGEGEVENS_V1_en_V2** lijst, int32_t metUs,
                                       int32_t metIni);
KR_CAPI int32_t KRSTL_Brand_FindIsoData(int32_t versie, const char* naam, STR_ISOGEGEVENS_V1_en_V2** iso,
                                        int32_t metUs, int32_t metIni);
KR_CAPI void KRSTL_Brand_FreeIsoData(STR_ISOGEGEVENS_V1_en_V2** iso);
KR_CAPI void KRSTL_Brand_FreeIsoList(STR_ISOGEGEVENS_V1_en_V2** lijst);
KR_CAPI void KRSTL_Brand_FreeIsoDataArray(int32_t* n, STR_ISOGEGEVENS_V1_en_V2** lijst);
KR_CAPI const char* KRSTL_GetIsoGegFileName(int32_t versie, int32_t soort);
KR_CAPI const char* KRSTL_GetQnIsoGegSourceDir(int32_t soort);
KR_CAPI const char* KRSTL_GetUsIsoGegSourceDir(int32_t soort);
KR_CAPI const char* KRSTL_GetIsoGegTargetDir(int32_t soort);
KR_CAPI int32_t KRSTL_Brand_GetLijstDiktes(const STR_ISOGEGEVENS_V1_en_V2* iso, int32_t* n, double* waarden,
                                           int32_t capaciteit);
KR_CAPI double KRSTL_Brand_GetMaxIsoDikte_mm(const STR_ISOGEGEVENS_V1_en_V2* iso);
KR_CAPI double KRSTL_Brand_GetMinIsoDikte_mm(const STR_ISOGEGEVENS_V1_en_V2* iso);
