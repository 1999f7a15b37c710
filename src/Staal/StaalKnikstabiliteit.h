// The buckling stability module: a steel column under a compressive normal force, end and
// mid-span moments and a leaning load, checked for flexural buckling and for combined buckling
// and bending as one simply supported member.
#pragma once

#include <cstddef>
#include <cstdint>

#include "StaalKniklengte.h"

#pragma pack(push, 4)
struct STR_STAAL_KNIKSTABILITEIT {
    char artikel[24];        // result: clause text of the check
    int16_t profielVlag;     // flag of the profile dialog's steel grade
    char reserve26[2];
    int32_t klasse;          // minimum cross-section class
    int32_t gewalstGelast;   // rolled or welded
    float fyd;               // [N/mm2]
    float lengte;            // system length L [m]
    float ncrTorsie;         // result: N_cr,T of torsional buckling (6.3.1.4) [kN]; 0 when not checked
    float knikOngeschoord;   // buckling length, unbraced direction [m]
    float knikGeschoord;     // buckling length, braced direction [m]
    float chiLT;
    float momentBegin;       // [kNm]
    float momentMidden;
    float momentEind;
    float normaalkracht;     // [kN], compression negative
    float aanpendelend;      // leaning load [kN], compression negative
    float belastingFactor;
    float omegaAs;           // result: buckling factor for the profile's axis index
    float ucStabiliteit;     // result: largest stability check, other formulas
    float ucStabiliteitZ;    // result: largest stability check of formulas 44451 and 44464
    float ucTorsieknik;      // result: torsional buckling (6.3.1.4); 0 when not checked
    float chiTorsie;         // result: chi_T of torsional buckling; 0 when not checked
    int32_t status;          // module status: 0, 71, 75, 111, 112, 121
    int32_t statusSoort;     // 1, 4 or 5
    char profiel[48];
    int32_t klasseMaatgevend;  // result: governing cross-section class
    float fydMaatgevend;       // result: governing design stress
    StaalMeldingLijst meldingen;
    float knikY;             // buckling length about the y axis [m]
    float knikZ;             // buckling length about the z axis [m]
    float omegaAnder;        // result: buckling factor for the other axis
    float ucMaatgevend;      // result: governing check when it exceeds both stability results, else 0
    char artikelMaatgevend[24];
    int32_t warmKoud;        // hot-finished or cold-formed
};
#pragma pack(pop)
static_assert(sizeof(STR_STAAL_KNIKSTABILITEIT) == 240);
static_assert(offsetof(STR_STAAL_KNIKSTABILITEIT, profielVlag) == 24);
static_assert(offsetof(STR_STAAL_KNIKSTABILITEIT, lengte) == 40);
static_assert(offsetof(STR_STAAL_KNIKSTABILITEIT, knikOngeschoord) == 48);
static_assert(offsetof(STR_STAAL_KNIKSTABILITEIT, belastingFactor) == 80);
static_assert(offsetof(STR_STAAL_KNIKSTABILITEIT, ucStabiliteitZ) == 92);
static_assert(offsetof(STR_STAAL_KNIKSTABILITEIT, status) == 104);
static_assert(offsetof(STR_STAAL_KNIKSTABILITEIT, profiel) == 112);
static_assert(offsetof(STR_STAAL_KNIKSTABILITEIT, klasseMaatgevend) == 160);
static_assert(offsetof(STR_STAAL_KNIKSTABILITEIT, meldingen) == 168);
static_assert(offsetof(STR_STAAL_KNIKSTABILITEIT, knikY) == 196);
static_assert(offsetof(STR_STAAL_KNIKSTABILITEIT, omegaAnder) == 204);
static_assert(offsetof(STR_STAAL_KNIKSTABILITEIT, artikelMaatgevend) == 212);
static_assert(offsetof(STR_STAAL_KNIKSTABILITEIT, warmKoud) == 236);

// The controls of the page.
enum StaalKnikstabiliteitControl : int {
    IDC_KS_KNIK_ONGESCHOORD = 215,
    IDC_KS_MOMENT_BEGIN = 216,
    IDC_KS_KNIK_GESCHOORD = 220,
    IDC_KS_MOMENT_MIDDEN = 221,
    IDC_KS_NORMAALKRACHT = 222,
    IDC_KS_MOMENT_EIND = 223,
    IDC_KS_AANPENDELEND = 224,
    IDC_KS_LENGTE = 225,
    IDC_KS_FACTOR = 227,
    IDC_KS_CHI_LT = 555,
    IDC_KS_PROFIELDIALOOG = 1217,
    IDC_KS_UITLEG1 = 1226,
    IDC_KS_UITLEG2 = 1227,
    IDC_KS_PROFIEL = 1237,
    IDC_KS_STAALSOORT = 1242,
    IDC_KS_KLASSE = 1243,
    IDC_KS_METHODE = 1244,
};

// The two buckling lengths to the profile's axes (y and z).
void StaalKnikstabiliteit_VerdeelKniklengtes(STR_STAAL_KNIKSTABILITEIT* r);
// The equivalent uniform load [N/mm] of the moment line through the three moments [Nmm], L [mm].
float StaalKnikstabiliteit_EquivalenteQ(float L, float mBegin, float mMidden, float mEind);
// Fills the results and the status of the record; the steel library's warnings go to its list.
void StaalKnikstabiliteit_Bereken(STR_STAAL_KNIKSTABILITEIT* r);

void StaalKnikstabiliteit_PrintInvoer(CKrgPagina* pagina, const STR_STAAL_KNIKSTABILITEIT* r, const char* titel);
void StaalKnikstabiliteit_PrintResultaten(CKrgPagina* pagina, const STR_STAAL_KNIKSTABILITEIT* r, void* hostData);
HWND StaalKnikstabiliteit_Pagina();

extern "C" {
KR_CAPI HWND StaalKnikstabiliteit_CreateDialog(KrConHostPart* deel, void* hostData, STR_STAAL_KNIKSTABILITEIT* record,
                                               HWND* pagina);
KR_CAPI int32_t StaalKnikstabiliteit_CheckInputAndGetData(STR_STAAL_KNIKSTABILITEIT* record);
KR_CAPI int32_t StaalKnikstabiliteit_CalculateAndPrint(CKrgPagina* pagina, void* hostData, const char* titel,
                                                       STR_STAAL_KNIKSTABILITEIT* record);
}
