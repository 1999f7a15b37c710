// Names of concrete grades and steels across the code variants: the steel tables of the older
// Dutch codes and the conversions between those names and the Eurocode ones.
#pragma once

#include <cstdint>

// Reinforcing steels of the older Dutch codes (VBC_staalsoorten 1 to 7).
constexpr int32_t VBC_STAAL_FEB220_HWL = 1;
constexpr int32_t VBC_STAAL_FEB500_HKN = 6;
constexpr int32_t VBC_STAAL_EIGEN = 7;

extern "C" {

// The steel kind of a row of the older codes' reinforcing steels (row 0 to 6: FeB 220 HWL, FeB 400
// HWL, FeB 400 HK, FeB 500 HWL, FeB 500 HK, FeB 500 HKN, the user's own): 1 to 7; 0 otherwise.
int32_t KRBET_GetVbcStlSrtEnum(int32_t iRij) noexcept;
// Reinforcing steel of the older codes: name, representative yield strength f_s (the number of the
// name) and strain at maximum force (rule chosen: 0.05 for hot-rolled HWL and cold-worked HK bars,
// 0.025 for the HKN of welded mesh; the user's own steel 500 and 0.05). 1, or 0 for another kind or
// a buffer too small.
int32_t NEN6720_6_2_T_12(int32_t eVbcStaalSoort, char* szNaam, int32_t size, double* f_s, double* eps_u);
// Prestressing steel of the older codes, row 0 to 5: FeP 1030 and FeP 1230 (bars), FeP 1570 and
// FeP 1670 (wire), FeP 1770 and FeP 1860 (strand); tensile strength the number of the name and
// strain at maximum force 0.035. 1, or 0 for another row.
int32_t NEN6720_6_3_T_13(int32_t iRij, char* szNaam, int32_t size, double* f_pk, double* eps_u);

// A concrete grade text into the other code: older "B n" (cube strength n) to the Eurocode class of
// that cube strength (B15 C12/15, B25 C20/25, B35 C28/35, B45 C35/45, B55 C45/55, B65 C53/65, the
// Dutch annex classes), and back by the cube strength (the highest older class not above it).
// Between the Eurocode variants the text is kept. 1, or 0 (text emptied) for a text that is no
// grade of the source code or a buffer too small.
int32_t KRBET_Convert_Betonkwaliteit(int16_t eVan, int16_t eNaar, int32_t size, const char* szVan, char* szNaar);
// A steel name into the other code: B400A FeB 400 HK, B400B and B400C FeB 400 HWL, B500A FeB 500 HK,
// B500B and B500C FeB 500 HWL, the B600 grades FeB 500 HWL, User the user's own; back FeB 220 HWL,
// FeB 400 HWL B400B, FeB 400 HK B400A, FeB 500 HWL B500B, FeB 500 HK and HKN B500A. Prestressing
// names (bVoorspan) and names between the Eurocode variants are kept. 1, or 0 for an unknown name.
int32_t KRBET_Convert_BetonStaal(const char* szNaam, int16_t eVan, int16_t eNaar, char* szUit, int32_t size,
                                 int32_t bVoorspan);
// A 0-based reinforcing-steel number into the other code by the names above; -1 when refused.
int32_t KRBET_Convert_BetonStaalNummer(int32_t iNummer, int16_t eVan, int16_t eNaar);

}  // extern "C"
