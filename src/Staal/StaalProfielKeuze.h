// The profile choice module: within one profile type, the profile with the smallest area whose
// second moments of area and section moduli about both axes reach the required values.
#pragma once

#include <cstddef>
#include <cstdint>

#include "StaalModuleInvoer.h"
#include "kr_export.h"
#include "plat_win32.h"

class CKrgPagina;
class KrConHostPart;

#pragma pack(push, 4)
struct STR_STAAL_PROFIELKEUZE {
    int32_t gelezen;           // 0 after the page was read
    char reserve1[260];
    float Iy_nodig, Iz_nodig;  // required second moments of area (546, 548)
    float Wy_nodig, Wz_nodig;  // required section moduli (547, 549)
    char reserve2[28];
    float Iy, Iz;              // result: the chosen profile's values
    float Wy, Wz;
    char profiel[48];          // result: the chosen profile, empty when none
    int32_t status;            // 0 found, 28 none found
    char reserve3[4];
    StaalMeldingLijst meldingen;
    int16_t profielType;       // the profile library's type (1316)
    char reserve4[2];
};
#pragma pack(pop)
static_assert(sizeof(STR_STAAL_PROFIELKEUZE) == 412);
static_assert(offsetof(STR_STAAL_PROFIELKEUZE, Iy_nodig) == 264 && offsetof(STR_STAAL_PROFIELKEUZE, Wz_nodig) == 276);
static_assert(offsetof(STR_STAAL_PROFIELKEUZE, Iy) == 308 && offsetof(STR_STAAL_PROFIELKEUZE, Wz) == 320);
static_assert(offsetof(STR_STAAL_PROFIELKEUZE, profiel) == 324 && offsetof(STR_STAAL_PROFIELKEUZE, status) == 372);
static_assert(offsetof(STR_STAAL_PROFIELKEUZE, meldingen) == 380 && offsetof(STR_STAAL_PROFIELKEUZE, profielType) == 408);

constexpr int32_t STAAL_PROFIELKEUZE_GEEN = 28;  // module status: no profile of the type meets the requirements

// The search. Values in the profile library's units (mm4, mm3); the name holds 24 characters
// and its terminator.
void StaalProfielKeuze_Zoek(double Iy_nodig, double Iz_nodig, double Wy_nodig, double Wz_nodig, int16_t profielType,
                            char* naam, float* Iy, float* Iz, float* Wy, float* Wz, int32_t* nietGevonden);
// The search with the record's values; status 28 when nothing was found, else 0.
void StaalProfielKeuze_Bereken(STR_STAAL_PROFIELKEUZE* r);
void StaalProfielKeuze_PrintInvoer(CKrgPagina* pagina, const char* onderdeel, const STR_STAAL_PROFIELKEUZE* r);
void StaalProfielKeuze_PrintResultaten(CKrgPagina* pagina, HWND page, void* hostData, const STR_STAAL_PROFIELKEUZE* r);

// The record name of a profile type (the database's kind text, "IPE", "HEA"), and back; ""
// and 0 when the library has none. Made here from the profile library's kind texts, which
// offers no record-name query of its own.
void StaalProfielTypeRecNaam(int16_t profielType, char* naam, int grootte);
int16_t StaalProfielTypeUitRecNaam(const char* naam);

// The report blocks of the modules: keep the next lines together; the part title (or the
// heading "Invoer" with text 1 of the block) under its table key.
void StaalModule_Reserveer(CKrgPagina* pagina, int regels);
void StaalModule_PrintTitel(CKrgPagina* pagina, const char* onderdeel, int sleutel, const char* tekst1);
// Text n of a numbered text group of the language library ("" when it has none).
const char* StaalModuleTekst(int groep, int n);

// Controls of the page (template 22208).
enum : int {
    STAAL_PK_SJABLOON = 22208,
    IDC_PK_IY = 546,
    IDC_PK_WY = 547,
    IDC_PK_IZ = 548,
    IDC_PK_WZ = 549,
    IDC_PK_TYPE = 1316,
};

extern "C" {
KR_CAPI HWND StaalProfielKeuze_CreateDialog(KrConHostPart* deel, void* hostData, STR_STAAL_PROFIELKEUZE* record,
                                            HWND* pagina);
KR_CAPI int32_t StaalProfielKeuze_CheckInputAndGetData(STR_STAAL_PROFIELKEUZE* record);
KR_CAPI int32_t StaalProfielKeuze_CalculateAndOutput(CKrgPagina* uitvoer, void* hostData, const char* titel,
                                                     STR_STAAL_PROFIELKEUZE* record);
}
// The module's static record copy (tests).
STR_STAAL_PROFIELKEUZE& StaalProfielKeuze_Record();
