// The buckling length module: the effective buckling length of a steel column from its end
// moments and end rotations, or from given restraint parameters, by the Dutch national annex
// NB.NA (M-phi method). The calculation works on the record alone, so that the arbitrary steel
// member can hand it a record of the same layout.
#pragma once

#include <cstddef>
#include <cstdint>

#include "StaalModuleInvoer.h"
#include "kr_export.h"
#include "plat_win32.h"

class CKrgPagina;
class KrConHostPart;

#pragma pack(push, 4)
struct STR_STAAL_KNIKLENGTE {
    char reserve0[24];
    int16_t profielVlag;     // flag of the profile dialog's steel grade (must be 1)
    char reserve26[2];
    int32_t klasse;          // minimum cross-section class
    int32_t gewalstGelast;   // rolled or welded
    float fyd;               // [N/mm2]; below 0.001 the calculation takes 235
    float lengte;            // column length L [m]
    float momentBegin;       // [kNm]
    float momentEind;        // [kNm]
    float rotatieBegin;      // [rad]
    float rotatieEind;       // [rad]
    int32_t parametersGegeven;  // 1 restraint parameters given, 0 derived from moments and rotations
    float parameterBegin;
    float parameterEind;
    float gebruiktBegin;     // result: restraint parameters used
    float gebruiktEind;
    float kniklengte;        // result: buckling length [m]
    int32_t status;          // module status: 0 or 75
    int32_t statusSoort;     // 1, or 4 when the profile is refused
    char profiel[48];
    StaalMeldingLijst meldingen;   // the module message list
    int32_t klassifikatie;   // braced or sway, passed to the annex method
    int32_t warmKoud;        // hot-finished or cold-formed
};
#pragma pack(pop)
static_assert(sizeof(STR_STAAL_KNIKLENGTE) == 176);
static_assert(offsetof(STR_STAAL_KNIKLENGTE, profielVlag) == 24);
static_assert(offsetof(STR_STAAL_KNIKLENGTE, fyd) == 36);
static_assert(offsetof(STR_STAAL_KNIKLENGTE, lengte) == 40);
static_assert(offsetof(STR_STAAL_KNIKLENGTE, parametersGegeven) == 60);
static_assert(offsetof(STR_STAAL_KNIKLENGTE, gebruiktBegin) == 72);
static_assert(offsetof(STR_STAAL_KNIKLENGTE, kniklengte) == 80);
static_assert(offsetof(STR_STAAL_KNIKLENGTE, status) == 84);
static_assert(offsetof(STR_STAAL_KNIKLENGTE, profiel) == 92);
static_assert(offsetof(STR_STAAL_KNIKLENGTE, meldingen) == 140);
static_assert(offsetof(STR_STAAL_KNIKLENGTE, klassifikatie) == 168);
static_assert(offsetof(STR_STAAL_KNIKLENGTE, warmKoud) == 172);

// The controls of the page.
enum StaalKniklengteControl : int {
    IDC_KL_LENGTE = 202,
    IDC_KL_PARAMETER_BEGIN = 204,
    IDC_KL_MOMENT_BEGIN = 205,
    IDC_KL_ROTATIE_BEGIN = 206,
    IDC_KL_PARAMETER_EIND = 207,
    IDC_KL_MOMENT_EIND = 208,
    IDC_KL_ROTATIE_EIND = 209,
    IDC_KL_PROFIELDIALOOG = 1217,
    IDC_KL_PROFIEL = 1237,
    IDC_KL_METHODE = 1244,
};

// Fills the results and the status of the record.
void StaalKniklengte_Bereken(STR_STAAL_KNIKLENGTE* r);

// The input and result blocks of the report of a record that was calculated.
void StaalKniklengte_PrintInvoer(CKrgPagina* pagina, const STR_STAAL_KNIKLENGTE* r, const char* titel);
void StaalKniklengte_PrintResultaten(CKrgPagina* pagina, const STR_STAAL_KNIKLENGTE* r, void* hostData);
// The module's page while it exists, else null.
HWND StaalKniklengte_Pagina();

extern "C" {
KR_CAPI HWND StaalKniklengte_CreateDialog(KrConHostPart* deel, void* hostData, STR_STAAL_KNIKLENGTE* record,
                                          HWND* pagina);
KR_CAPI int32_t StaalKniklengte_CheckInputAndGetData(STR_STAAL_KNIKLENGTE* record);
KR_CAPI int32_t StaalKniklengte_CalculateAndPrint(CKrgPagina* pagina, void* hostData, const char* titel,
                                                  STR_STAAL_KNIKLENGTE* record);
}
