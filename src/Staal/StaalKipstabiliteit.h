// The lateral-torsional buckling module: a simply supported steel beam with end moments, a uniform
// load and a mid-span point load, checked for lateral-torsional buckling. The beam is described as
// an arbitrary-steel-member record and checked by that member's calculation in single-pass mode,
// which hands the lateral-torsional buckling results of the governing part back to this record.
#pragma once

#include <cstddef>
#include <cstdint>

#include "KrConValideer.h"
#include "StaalModuleInvoer.h"
#include "kr_export.h"
#include "plat_win32.h"

class CKrgPagina;
class KrConHostPart;
struct STR_STAAL_WILLEKEURIGESTAAF;

#pragma pack(push, 4)
struct STR_STAAL_KIPSTABILITEIT {
    char gereserveerd0[24];
    int16_t profielVlag;       // 1 after a grade was chosen in the profile dialog
    char gereserveerd26[2];
    int32_t klasse;            // minimum cross-section class
    int32_t gewalstGelast;     // rolled or welded
    float fyd;                 // [N/mm2]
    float momentLinks;         // [kN m]
    float momentRechts;
    float q;                   // uniform load [kN/m]
    float P;                   // mid-span point load [kN]
    float lengte;              // beam length L [m]
    float ongesteund;          // laterally unrestrained length [m]
    float aangrijpplaats;      // load application point, -0.1 to 1.1
    float belastingFactor;
    float C1, C2, C, k_red;    // results of the governing lateral-torsional buckling part
    float chi_LT;
    float uc;                  // governing unity check of the whole list
    int32_t status;            // 0, 75, 53, 121 + buckling-curve error
    int32_t statusSoort;       // 1 at the start; 4 or 5 after the calculation
    char profielNaam[48];
    int32_t mtgKlasse;         // governing cross-section class
    float mtgSpanning;         // governing design stress
    int32_t mtg_zijde;
    float l1;                  // restraint length of the governing side [m]
    float lkip;                // [m]
    float lcr_grens;           // [m]
    float Msd_kip_mtg;         // [kN m]
    float Beta;
    float Aster, Bster;
    int32_t Tabel;             // text number of the table or formula used
    float Mcr;                 // [kN m]
    float lambda_LT_rel;
    int32_t kromme_kip;        // buckling curve index; -1 none
    float S;
    float MbRd;                // [kN m]
    int32_t ierrkip;
    StaalMeldingLijst meldingen;
    int32_t VoorwaardeKip;     // text number of the condition; 0 none
    int32_t warmKoud;          // hot-finished or cold-formed
};
#pragma pack(pop)

static_assert(sizeof(STR_STAAL_KIPSTABILITEIT) == 256);
static_assert(offsetof(STR_STAAL_KIPSTABILITEIT, profielVlag) == 24);
static_assert(offsetof(STR_STAAL_KIPSTABILITEIT, klasse) == 28);
static_assert(offsetof(STR_STAAL_KIPSTABILITEIT, fyd) == 36);
static_assert(offsetof(STR_STAAL_KIPSTABILITEIT, momentLinks) == 40);
static_assert(offsetof(STR_STAAL_KIPSTABILITEIT, belastingFactor) == 68);
static_assert(offsetof(STR_STAAL_KIPSTABILITEIT, C1) == 72);
static_assert(offsetof(STR_STAAL_KIPSTABILITEIT, chi_LT) == 88);
static_assert(offsetof(STR_STAAL_KIPSTABILITEIT, uc) == 92);
static_assert(offsetof(STR_STAAL_KIPSTABILITEIT, status) == 96);
static_assert(offsetof(STR_STAAL_KIPSTABILITEIT, profielNaam) == 104);
static_assert(offsetof(STR_STAAL_KIPSTABILITEIT, mtgKlasse) == 152);
static_assert(offsetof(STR_STAAL_KIPSTABILITEIT, l1) == 164);
static_assert(offsetof(STR_STAAL_KIPSTABILITEIT, Tabel) == 192);
static_assert(offsetof(STR_STAAL_KIPSTABILITEIT, Mcr) == 196);
static_assert(offsetof(STR_STAAL_KIPSTABILITEIT, kromme_kip) == 204);
static_assert(offsetof(STR_STAAL_KIPSTABILITEIT, MbRd) == 212);
static_assert(offsetof(STR_STAAL_KIPSTABILITEIT, ierrkip) == 216);
static_assert(offsetof(STR_STAAL_KIPSTABILITEIT, meldingen) == 220);
static_assert(offsetof(STR_STAAL_KIPSTABILITEIT, VoorwaardeKip) == 248);
static_assert(offsetof(STR_STAAL_KIPSTABILITEIT, warmKoud) == 252);

// Page controls.
enum : int {
    KIP_SJABLOON = 22205,
    KIP_MOMENT_LINKS = 213,
    KIP_Q = 214,
    KIP_AANGRIJP = 215,
    KIP_LENGTE = 216,
    KIP_MOMENT_RECHTS = 218,
    KIP_P = 219,
    KIP_ONGESTEUND = 220,
    KIP_FACTOR = 221,
    KIP_PROFIELDIALOOG = 1217,
    KIP_PROFIELNAAM = 1237,
    KIP_STAALSOORT = 1242,
    KIP_KLASSE = 1243,
    KIP_PRODUCTIE = 1244,
};

extern const KRVALIDATE StaalKipstabiliteit_ValidatieTabel[8];

// The arbitrary-member record that describes the beam (zeroed, then the fields of the beam).
void StaalKipstabiliteit_VulStaafRecord(const STR_STAAL_KIPSTABILITEIT* r, STR_STAAL_WILLEKEURIGESTAAF* staaf);
// The calculation on the record: results, status and messages.
void StaalKipstabiliteit_Bereken(STR_STAAL_KIPSTABILITEIT* r, const char* titel);
void StaalKipstabiliteit_PrintInvoer(CKrgPagina* pagina, const STR_STAAL_KIPSTABILITEIT* r, const char* titel);
void StaalKipstabiliteit_PrintResultaten(CKrgPagina* pagina, STR_STAAL_KIPSTABILITEIT* r, void* hostData);
// The page: fill, validate and read (1 passes), and the command handler.
void StaalKipstabiliteit_InitDialoog(HWND pagina, STR_STAAL_KIPSTABILITEIT* r);
int StaalKipstabiliteit_LeesInvoer(HWND pagina, STR_STAAL_KIPSTABILITEIT* r);
int StaalKipstabiliteit_OnCommand(HWND pagina, int control, int code, HWND venster);
// The page template (made once).
void StaalKipstabiliteit_RegistreerSjabloon();
// Tests: the module's copy of the record and its page.
STR_STAAL_KIPSTABILITEIT& StaalKipstabiliteit_Record();
HWND StaalKipstabiliteit_Pagina();

extern "C" {
KR_CAPI HWND StaalKipstabiliteit_CreateDialog(KrConHostPart* deel, void* hostData, STR_STAAL_KIPSTABILITEIT* record,
                                              HWND* pagina);
KR_CAPI int32_t StaalKipstabiliteit_CheckInputAndGetData(STR_STAAL_KIPSTABILITEIT* record);
KR_CAPI int32_t StaalKipstabiliteit_CalculateAndOutput(CKrgPagina* pagina, void* hostData, const char* titel,
                                                       STR_STAAL_KIPSTABILITEIT* record);
}
