// The cross-section check module: one steel cross-section under a normal force, a shear force
// and a bending moment at two points, times one load factor, checked by the steel library.
#pragma once

#include <cstddef>
#include <cstdint>

#include "StaalModuleInvoer.h"
#include "kr_export.h"
#include "plat_win32.h"

class CKrgPagina;
class KrConHostPart;

// The host-owned input record (200 bytes); forces kN, moments kN.m.
#pragma pack(push, 4)
struct STR_STAAL_DOORSNEDECONTROLE {
    uint8_t reserve0[24];
    int16_t profielVlag;   // flag of the chosen steel grade (1)
    uint8_t reserve26[2];
    int32_t klasse;        // minimum cross-section class (combo index + 1)
    int32_t gewalstGelast;  // rolled or welded, 1-based
    float fyd;             // design yield strength [N/mm2]
    uint8_t reserve40[4];
    float N[2];            // normal force at points 1 and 2 [kN]
    float V[2];            // shear force [kN]
    float M[2];            // bending moment [kN.m]
    float belastingFactor;
    float ucNormaalkracht[2];
    float ucBuiging[2];
    float ucDwarskracht[2];
    float ucInteractie[2];
    int32_t status;        // 0 none, 75 not checked, 121 steel message 37
    int32_t statusSoort;   // 1, or 4 with status 121
    char profielNaam[48];
    int32_t maatgevendeKlasse;
    float maatgevendeSpanning;  // [N/mm2]
    StaalMeldingLijst meldingen;
    int32_t warmKoud;      // hot-finished or cold-formed, 1-based
};
#pragma pack(pop)
static_assert(sizeof(STR_STAAL_DOORSNEDECONTROLE) == 200);
static_assert(offsetof(STR_STAAL_DOORSNEDECONTROLE, profielVlag) == 24);
static_assert(offsetof(STR_STAAL_DOORSNEDECONTROLE, klasse) == 28);
static_assert(offsetof(STR_STAAL_DOORSNEDECONTROLE, gewalstGelast) == 32);
static_assert(offsetof(STR_STAAL_DOORSNEDECONTROLE, fyd) == 36);
static_assert(offsetof(STR_STAAL_DOORSNEDECONTROLE, N) == 44);
static_assert(offsetof(STR_STAAL_DOORSNEDECONTROLE, V) == 52);
static_assert(offsetof(STR_STAAL_DOORSNEDECONTROLE, M) == 60);
static_assert(offsetof(STR_STAAL_DOORSNEDECONTROLE, belastingFactor) == 68);
static_assert(offsetof(STR_STAAL_DOORSNEDECONTROLE, ucNormaalkracht) == 72);
static_assert(offsetof(STR_STAAL_DOORSNEDECONTROLE, ucBuiging) == 80);
static_assert(offsetof(STR_STAAL_DOORSNEDECONTROLE, ucDwarskracht) == 88);
static_assert(offsetof(STR_STAAL_DOORSNEDECONTROLE, ucInteractie) == 96);
static_assert(offsetof(STR_STAAL_DOORSNEDECONTROLE, status) == 104);
static_assert(offsetof(STR_STAAL_DOORSNEDECONTROLE, statusSoort) == 108);
static_assert(offsetof(STR_STAAL_DOORSNEDECONTROLE, profielNaam) == 112);
static_assert(offsetof(STR_STAAL_DOORSNEDECONTROLE, maatgevendeKlasse) == 160);
static_assert(offsetof(STR_STAAL_DOORSNEDECONTROLE, maatgevendeSpanning) == 164);
static_assert(offsetof(STR_STAAL_DOORSNEDECONTROLE, meldingen) == 168);
static_assert(offsetof(STR_STAAL_DOORSNEDECONTROLE, warmKoud) == 196);

// Controls of the page (template 22204).
enum : int {
    STAAL_DC_SJABLOON = 22204,
    IDC_DC_N1 = 211,
    IDC_DC_V1 = 212,
    IDC_DC_M1 = 213,
    IDC_DC_N2 = 214,
    IDC_DC_V2 = 215,
    IDC_DC_M2 = 216,
    IDC_DC_FACTOR = 217,
    IDC_DC_PROFIELKNOP = 1217,
    IDC_DC_PROFIEL = 1237,
    IDC_DC_STAALSOORT = 1242,
    IDC_DC_KLASSE = 1243,
    IDC_DC_METHODE = 1244,
};

extern "C" {
KR_CAPI HWND StaalDoorsnedeControle_CreateDialog(KrConHostPart* deel, void* hostData,
                                                 STR_STAAL_DOORSNEDECONTROLE* record, HWND* pagina);
KR_CAPI int32_t StaalDoorsnedeControle_CheckInputAndGetData(STR_STAAL_DOORSNEDECONTROLE* record);
KR_CAPI int32_t StaalDoorsnedeControle_CalculateAndOutput(CKrgPagina* uitvoer, void* hostData, const char* titel,
                                                          STR_STAAL_DOORSNEDECONTROLE* record);
}

// The calculation on a record (the module's static copy in the export).
void StaalDoorsnedeControle_Bereken(STR_STAAL_DOORSNEDECONTROLE& r);
void StaalDoorsnedeControle_PrintInvoer(CKrgPagina* pagina, const STR_STAAL_DOORSNEDECONTROLE& r, const char* titel);
void StaalDoorsnedeControle_PrintResultaten(CKrgPagina* pagina, void* hostData, STR_STAAL_DOORSNEDECONTROLE& r);
// The module's static record copy (tests).
STR_STAAL_DOORSNEDECONTROLE& StaalDoorsnedeControle_Record();
