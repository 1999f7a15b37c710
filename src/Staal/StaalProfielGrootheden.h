// The section properties module: the lightest I-profile of a chosen series that carries a beam of
// one to three spans under permanent, variable and wind line loads at an angle within allowable
// stresses and deflections, with its second moments of area and section moduli. The calculation
// core is StaalBepalingProfielgrootheden_Rekenhart (StaalLiggerSelectie.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "kr_export.h"
#include "plat_win32.h"

class CKrgPagina;
class KrConHostPart;

#pragma pack(push, 4)
struct STR_STAAL_PROFIELGROOTHEDEN {
    int32_t gelezen;                           // 1 after the page was read
    float toelSpanningY, toelSpanningZ;        // allowable bending stress about y and z [N/mm2] (115, 117)
    float toelDoorbuigingY, toelDoorbuigingZ;  // allowable final deflection, fraction of the span (116, 118)
    float toelBijkY, toelBijkZ;                // allowable additional deflection, fraction of the span (120, 134)
    float hoek;                                // angle of the loads to the z axis [degrees] (121)
    float eModulus;                            // [N/mm2] (119)
    float lengte[3];                           // spans [m] (131, 138, 132); 0 or less: no span
    float qPerm[3];                            // permanent line loads [kN/m] (122, 135, 123)
    char kern1[4];                             // presence of the permanent loads (counts from 0.01)
    float qVer[3];                             // variable line loads (125, 136, 126)
    char kern2[12];                            // presence of the variable loads, unused, factor f
    float qWind[3];                            // wind line loads (128, 137, 129)
    char kern3[4];                             // presence of the wind loads
    float nodig1[2];                           // result: Iy, Iz of the chosen profile [mm4]
    float nodig2[2];                           // result: Wy, Wz of the chosen profile [mm3]
    int32_t status;                            // 0 a profile was found, else message 28
    int32_t velden;                            // set to 0 by the calculation
    char profielType[48];                      // series or one of its profiles; on exit the chosen one
    float gammaG_a, gammaQ_a;                  // first combination (2011, 2012)
    float gammaG_b, gammaQ_b;                  // second combination (2013, 2014)
    float psi0;                                // load reduction factor of the variable loads (21115)
    int32_t betrouwbaarheidsklasse;            // combo 31791 index + 1; 4 factors by hand
    float psi0Wind, w204;                      // 0 after the page was read
    char reserve[24];
};
#pragma pack(pop)
static_assert(sizeof(STR_STAAL_PROFIELGROOTHEDEN) == 232);
static_assert(offsetof(STR_STAAL_PROFIELGROOTHEDEN, eModulus) == 32 && offsetof(STR_STAAL_PROFIELGROOTHEDEN, qPerm) == 48);
static_assert(offsetof(STR_STAAL_PROFIELGROOTHEDEN, qVer) == 64 && offsetof(STR_STAAL_PROFIELGROOTHEDEN, qWind) == 88);
static_assert(offsetof(STR_STAAL_PROFIELGROOTHEDEN, nodig1) == 104 && offsetof(STR_STAAL_PROFIELGROOTHEDEN, status) == 120);
static_assert(offsetof(STR_STAAL_PROFIELGROOTHEDEN, profielType) == 128 &&
              offsetof(STR_STAAL_PROFIELGROOTHEDEN, gammaG_a) == 176);
static_assert(offsetof(STR_STAAL_PROFIELGROOTHEDEN, psi0) == 192 && offsetof(STR_STAAL_PROFIELGROOTHEDEN, psi0Wind) == 200);
static_assert(offsetof(STR_STAAL_PROFIELGROOTHEDEN, reserve) == 208);

void StaalBepalingProfielgrootheden_PrintInvoer(CKrgPagina* pagina, const char* onderdeel,
                                                const STR_STAAL_PROFIELGROOTHEDEN* r);
void StaalBepalingProfielgrootheden_PrintResultaten(CKrgPagina* pagina, HWND page, void* hostData,
                                                    const STR_STAAL_PROFIELGROOTHEDEN* r);

// Controls of the page (template 22213).
enum : int {
    STAAL_PG_SJABLOON = 22213,
    IDC_PG_SPANNING_Y = 115,
    IDC_PG_DOORBUIGING_Y = 116,
    IDC_PG_SPANNING_Z = 117,
    IDC_PG_DOORBUIGING_Z = 118,
    IDC_PG_EMODULUS = 119,
    IDC_PG_BIJK_Y = 120,
    IDC_PG_HOEK = 121,
    IDC_PG_PERM_1 = 122,
    IDC_PG_PERM_3 = 123,
    IDC_PG_VER_1 = 125,
    IDC_PG_VER_3 = 126,
    IDC_PG_WIND_1 = 128,
    IDC_PG_WIND_3 = 129,
    IDC_PG_LENGTE_1 = 131,
    IDC_PG_LENGTE_3 = 132,
    IDC_PG_BIJK_Z = 134,
    IDC_PG_PERM_2 = 135,
    IDC_PG_VER_2 = 136,
    IDC_PG_WIND_2 = 137,
    IDC_PG_LENGTE_2 = 138,
    IDC_PG_TYPE = 1316,
    IDC_PG_GAMMA_G_A = 2011,
    IDC_PG_GAMMA_Q_A = 2012,
    IDC_PG_GAMMA_G_B = 2013,
    IDC_PG_GAMMA_Q_B = 2014,
    IDC_PG_REDUCTIE = 21115,
    IDC_PG_KLASSE = 31791,
};

extern "C" {
KR_CAPI HWND StaalBepalingProfielgrootheden_CreateDialog(KrConHostPart* deel, void* hostData,
                                                         STR_STAAL_PROFIELGROOTHEDEN* record, HWND* pagina);
KR_CAPI int32_t StaalBepalingProfielgrootheden_CheckInputAndGetData(STR_STAAL_PROFIELGROOTHEDEN* record);
KR_CAPI int32_t StaalBepalingProfielgrootheden_CalculateAndOutput(CKrgPagina* uitvoer, void* hostData,
                                                                  const char* titel,
                                                                  STR_STAAL_PROFIELGROOTHEDEN* record);
}
// The module's static record copy (tests).
STR_STAAL_PROFIELGROOTHEDEN& StaalBepalingProfielgrootheden_Record();
