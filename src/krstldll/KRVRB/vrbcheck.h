// Profile admissibility of the connection input checks.
#pragma once

#include <cstdint>

#include "kr_export.h"

// 1 when the profile may be used at position `positie` of connection type `type`; the profile
// counts as turned when its name says so or `eIsZ` is 1.
KR_CAPI int32_t KRVRB_IsProfielToegestaan(int32_t type, const char* profielnaam, int32_t eIsZ, int32_t methodeRechts,
                                          int32_t methodeLinks, int32_t positie);
// The admissibility table by profile kind.
KR_CAPI int32_t KRVRB_IsProfielTypeToegestaan(int32_t type, int16_t soort, int32_t zwakkeAs, int32_t gelijkbenig,
                                              int32_t methodeRechts, int32_t methodeLinks, int32_t positie);
// 1 for the methods of a shear connection or of no fastening (-1, 0, 5, 6, 7), 0 for 1, 2, 3.
KR_CAPI int32_t KRVRB_IsProfielToegestaan_BijDwkOfNvt(int32_t methode);
