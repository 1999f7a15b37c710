// Nominal yield and tensile strengths of structural steel by nominal thickness: EN 10025-2
// Table 7 (non-alloy structural steels) and EN 10025-3 Table 5 (normalised fine-grain steels).
#pragma once

#include <cstdint>

#include "kr_export.h"

// Article codes of the two tables.
constexpr int32_t ART_EN10025_2_TABEL_7 = 44397;
constexpr int32_t ART_EN10025_3_TABEL_5 = 44398;

// fy, fu [N/mm2] and the article of grade (STLSRT) at thickness t [mm]. Only the standard
// number 10025 is looked up. 1 when fy and fu were both found above 0.01, else 0 with the
// outputs 0. Code variants outside 1 to 4 report "Unknown Eurocode NA" and give 0.
KR_CAPI int32_t EN10025_2_Tabel_7(int32_t standard, int32_t grade, float t, float* fy, float* fu, int32_t* art);
KR_CAPI int32_t EN10025_3_Tabel_5(int32_t standard, int32_t grade, float t, float* fy, float* fu, int32_t* art);
