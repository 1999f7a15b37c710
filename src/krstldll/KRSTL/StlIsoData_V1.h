// Insulation database version 1: the binary database files (the maker's qnisogeg.dat and the
// user's usisogeg.dat, version text "1.02") and the user's ini file of simplified materials
// (usisogeg.ini). Nothing is cached: every call opens and closes its files; records and lists
// handed out belong to the caller, who frees them with the free operations.
//
// File layout, little-endian: the version text (10 bytes, zero-padded), the number of materials
// N (int32, at most 50), per material a 192-byte header and the int32 file offset of its tables,
// then the tables of each material: per thickness a 16-byte entry (thickness double, count int32,
// 4 reserved bytes) followed by its section factors, each a 16-byte entry (section factor,
// count, 4 reserved) followed by its points of 16 bytes (temperature, conductivity).
#pragma once

#include <cstdint>

#include "StlIsoData.h"
#include "plat_addr32.h"

// The header record of a material in the file; the file stores its first 192 bytes (all but
// simpel), the list reference as 4 bytes without meaning.
#pragma pack(push, 4)
struct STR_ISOGEGEVENS_V1 {
    char naam[80];
    char geldigtot[80];
    double rho;
    double c;
    int32_t standaard;
    int32_t eBeklType;
    int32_t nDikte;
    Ptr32<STR_ISODIKTE_V1> Dikte;
    int32_t simpel;  // a simplified material of the user's ini
};
#pragma pack(pop)
static_assert(offsetof(STR_ISOGEGEVENS_V1, rho) == 160 && offsetof(STR_ISOGEGEVENS_V1, standaard) == 176);
static_assert(offsetof(STR_ISOGEGEVENS_V1, nDikte) == 184 && offsetof(STR_ISOGEGEVENS_V1, simpel) == 192);
static_assert(sizeof(STR_ISOGEGEVENS_V1) == 196);
constexpr size_t ISO_V1_KOP_IN_BESTAND = 192;

// Materials one database file holds at most.
constexpr int32_t ISO_V1_MAX_MATERIALEN = 50;

KR_CAPI int32_t KRSTL_Brand_V1_InitIsoData(const char* qnFolder, const char* usFolder, const char* versie);
KR_CAPI int32_t KRSTL_Brand_V1_ResetIsoData(const char* qnPad, const char* usPad, const char* iniPad);
KR_CAPI int32_t KRSTL_Brand_V1_ReadIsoDataVersie(int32_t soort, char* versie);
KR_CAPI int32_t KRSTL_Brand_V1_ReadIsoData(int32_t soort, int32_t* n, STR_ISOGEGEVENS_V1_en_V2** lijst);
KR_CAPI int32_t KRSTL_Brand_V1_WriteIsoData(int32_t soort, int32_t n, const STR_ISOGEGEVENS_V1_en_V2* lijst);
KR_CAPI int32_t KRSTL_Brand_V1_FindIsoData(const char* naam, STR_ISOGEGEVENS_V1_en_V2** iso, int32_t metUs,
                                           int32_t metIni);
KR_CAPI int32_t KRSTL_Brand_V1_GetIsoList(int32_t* n, STR_ISOGEGEVENS_V1_en_V2** lijst, int32_t metUs, int32_t metIni);
KR_CAPI void KRSTL_Brand_V1_FreeIsoDataItem(STR_ISOGEGEVENS_V1_en_V2* iso);
KR_CAPI void KRSTL_Brand_V1_FreeIsoData(STR_ISOGEGEVENS_V1_en_V2** iso);
KR_CAPI void KRSTL_Brand_V1_FreeIsoList(STR_ISOGEGEVENS_V1_en_V2** lijst);
KR_CAPI void KRSTL_Brand_V1_FreeIsoDataArray(int32_t* n, STR_ISOGEGEVENS_V1_en_V2** lijst);
KR_CAPI int32_t KRSTL_Brand_V1_WriteIsoData2txt(int32_t soort, int32_t n, const STR_ISOGEGEVENS_V1_en_V2* lijst);

// The generator of the version-1 files (from the developer input folder, the current folder).
KR_CAPI int32_t KRSTL_Brand_V1_CreateIsoFiles();
KR_CAPI int32_t KRSTL_Brand_V1_LoadIsoData(int32_t soort);
KR_CAPI int32_t KRSTL_Brand_V1_LoadStandardIsoDataInp();

// Internal operations.
// The lower-cased path of a source: 1 the maker's file, 2 the user's file, 3 the user's ini
// (only when the ini is asked for); empty for none.
CString KRSTL_Brand_V1_GetIsoPad(int32_t bron, int32_t metIni);
// Header to record and back, field by field: the record's version becomes 1, its list none and
// its simpel the header's.
void KRSTL_Brand_V1_KopNaarIsoData(const STR_ISOGEGEVENS_V1* kop, STR_ISOGEGEVENS_V1_en_V2* iso);
void KRSTL_Brand_V1_IsoDataNaarKop(const STR_ISOGEGEVENS_V1_en_V2* iso, STR_ISOGEGEVENS_V1* kop);
// The path of a file kind (2, 3, 4).
CString KRSTL_Brand_V1_GetIsoPadVoorSoort(int32_t soort);
// The simplified materials of the ini (all, or the one whose name equals the filter without
// case), appended behind the count records already in the list; 0 when memory fails.
int32_t KRSTL_Brand_V1_LeesSimpeleIsoData(STR_ISOGEGEVENS_V1_en_V2** lijst, int32_t* n, const char* filter,
                                          const char* iniPad);
// The developer input folder of the generator, for the maker's and the user's sources.
const char* KRSTL_GetQnIsoGegSourceDirV1();
const char* KRSTL_GetUsIsoGegSourceDirV1();
// The module's paths and version text back to their start (tests).
void KRSTL_Brand_V1_ResetVoorTests();
