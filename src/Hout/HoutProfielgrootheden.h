// The timber section properties module: a rectangular beam of one to three spans under
// permanent, variable and wind line loads at an angle to the section; its section properties,
// the bending stress from both directions and the additional and final deflections per span
// against their limits, with a choice of the section from the size table.
#pragma once

#include <cstddef>
#include <cstdint>

#include "HoutAfmetingen.h"
#include "kr_export.h"
#include "plat_win32.h"

class CKrgPagina;
class KrConHostPart;

#pragma pack(push, 4)
struct STR_HOUT_PROFIELGROOTHEDEN {
    int32_t Soort;  // 2 after every get-data
    float ToelSpanning;  // [N/mm2]
    float Gereserveerd1;
    float ToelDoorbuigingZ, ToelDoorbuigingY;          // final, fraction of the span
    float ToelBijkDoorbuigingZ, ToelBijkDoorbuigingY;  // additional, fraction of the span
    float Hoek;      // [degrees]
    float EModulus;  // [N/mm2]
    float Lengte[3];  // [m]; a span of 0 ends the list
    float QPerm[3];   // [kN/m]
    float QPermFactor;
    float QVer[3];
    float QVerFactor;
    float QVerMomentaan;
    float QVerKruip;
    float QWind[3];
    float QWindFactor;
    float Iy, Iz;  // results [mm4], 0 when not above 100
    float Wy, Wz;  // results [mm3], 0 when not above 10
    int32_t Melding;
    int32_t Gereserveerd2;
    char Doorsnede[48];  // "GESCHAAFD %dx%d" or "ONGESCHAAFD %dx%d"
    float GammaG_a, GammaQ_a, GammaG_b, GammaQ_b;
    float Psi0, Psi2;
    float Psi0Wind, Psi2Wind;
    int32_t Gevolgklasse;  // 1 to 3, 4 own factors
    float Kruipfactor;
    float Breedte, Hoogte;  // [mm]
    int32_t OntwerpBreedte, OntwerpHoogte;
};

// Index 0 bending about y (deflection in z), 1 about z (deflection in y).
struct STR_HOUT_PROFIELGROOTHEDEN_UITVOER {
    double BijkDoorbuiging[2];  // [mm]
    int32_t BijkVeld[2];
    double BijkUC[2];
    double BijkToelaatbaar[2];  // [mm]
    double EindDoorbuiging[2];
    int32_t EindVeld[2];
    double EindUC[2];
    double EindToelaatbaar[2];
    double Spanning;  // [N/mm2]
    int32_t MomentPositie;
    double SpanningUC;  // at offset 124: read it by value only
};
#pragma pack(pop)
static_assert(sizeof(STR_HOUT_PROFIELGROOTHEDEN) == 232);
static_assert(offsetof(STR_HOUT_PROFIELGROOTHEDEN, Lengte) == 36);
static_assert(offsetof(STR_HOUT_PROFIELGROOTHEDEN, QWind) == 88);
static_assert(offsetof(STR_HOUT_PROFIELGROOTHEDEN, Iy) == 104);
static_assert(offsetof(STR_HOUT_PROFIELGROOTHEDEN, Doorsnede) == 128);
static_assert(offsetof(STR_HOUT_PROFIELGROOTHEDEN, GammaG_a) == 176);
static_assert(offsetof(STR_HOUT_PROFIELGROOTHEDEN, Gevolgklasse) == 208);
static_assert(offsetof(STR_HOUT_PROFIELGROOTHEDEN, OntwerpBreedte) == 224);
static_assert(sizeof(STR_HOUT_PROFIELGROOTHEDEN_UITVOER) == 132);
static_assert(offsetof(STR_HOUT_PROFIELGROOTHEDEN_UITVOER, BijkVeld) == 16);
static_assert(offsetof(STR_HOUT_PROFIELGROOTHEDEN_UITVOER, EindVeld) == 72);
static_assert(offsetof(STR_HOUT_PROFIELGROOTHEDEN_UITVOER, Spanning) == 112);
static_assert(offsetof(STR_HOUT_PROFIELGROOTHEDEN_UITVOER, MomentPositie) == 120);
static_assert(offsetof(STR_HOUT_PROFIELGROOTHEDEN_UITVOER, SpanningUC) == 124);

enum : int {
    HOUT_PG_SJABLOON_NA = 24116,   // loads code variant 2
    HOUT_PG_SJABLOON_AANB = 24115, // loads code variant 4
    IDC_HOUT_PG_TOELSPANNING = 200,
    IDC_HOUT_PG_TOELDOORB_Z = 201,
    IDC_HOUT_PG_TOELDOORB_Y = 203,
    IDC_HOUT_PG_EMODULUS = 204,
    IDC_HOUT_PG_HOEK = 206,
    IDC_HOUT_PG_LENGTE1 = 207,  // span i: 207 + 4 i lengths, 208 + 4 i permanent, 209 + 4 i variable, 210 + 4 i wind
    IDC_HOUT_PG_QPERMFACTOR = 219,
    IDC_HOUT_PG_QVERFACTOR = 220,
    IDC_HOUT_PG_BREEDTE = 230,
    IDC_HOUT_PG_HOOGTE = 238,
    IDC_HOUT_PG_BIJK_Z = 1001,
    IDC_HOUT_PG_BIJK_Y = 1002,
    IDC_HOUT_PG_QVERMOMENTAAN = 1003,
    IDC_HOUT_PG_QVERKRUIP = 1004,
    IDC_HOUT_PG_QWINDFACTOR = 1005,
    IDC_HOUT_PG_KRUIPFACTOR = 1204,
    IDC_HOUT_PG_ONTWERP_B = 1206,
    IDC_HOUT_PG_ONTWERP_H = 1207,
    IDC_HOUT_PG_GAMMA_G_A = 2011,  // to 2014: gammaG_a, gammaQ_a, gammaG_b, gammaQ_b
    IDC_HOUT_PG_PSI0 = 21115,
    IDC_HOUT_PG_PSI2 = 21116,
    IDC_HOUT_PG_GEVOLGKLASSE = 31791,
};

// The computing object: the size table of a design and the parent of the size-choice dialog.
class HoutBepalingProfielgrootheden_Dialog {
public:
    HoutBepalingProfielgrootheden_Dialog();
    // The design (with the flags) and the calculation; false when the user cancelled the choice.
    bool Ontwerp(STR_HOUT_PROFIELGROOTHEDEN* r, bool ontwerpBreedte, bool ontwerpHoogte,
                 STR_HOUT_PROFIELGROOTHEDEN_UITVOER* u);
    static void Bereken(STR_HOUT_PROFIELGROOTHEDEN* r, double b, double h, STR_HOUT_PROFIELGROOTHEDEN_UITVOER* u);
    static bool Voldoet(const STR_HOUT_PROFIELGROOTHEDEN_UITVOER* u);

    int32_t m_Breedtes[HOUT_AFM_AANTAL_BREEDTES] = {};
    int32_t m_Hoogtes[HOUT_AFM_AANTAL_HOOGTES] = {};
};

void HoutBepalingProfielgrootheden_PrintInvoer(CKrgPagina* p, const char* kop, const STR_HOUT_PROFIELGROOTHEDEN* r);
void HoutBepalingProfielgrootheden_PrintResultaten(CKrgPagina* p, const STR_HOUT_PROFIELGROOTHEDEN* r,
                                                   const STR_HOUT_PROFIELGROOTHEDEN_UITVOER* u);

extern "C" {
KR_CAPI HWND HoutBepalingProfielgrootheden_CreateDialog(KrConHostPart* deel, void* tekstBibliotheek,
                                                        STR_HOUT_PROFIELGROOTHEDEN* record, HWND* pagina);
KR_CAPI int32_t HoutBepalingProfielgrootheden_CheckInputAndGetData(STR_HOUT_PROFIELGROOTHEDEN* record);
KR_CAPI int32_t HoutBepalingProfielgrootheden_CalculateAndOutput(CKrgPagina* pagina, void* tekstBibliotheek,
                                                                 const char* kop, STR_HOUT_PROFIELGROOTHEDEN* record,
                                                                 int32_t ontwerpToegestaan,
                                                                 STR_HOUT_PROFIELGROOTHEDEN_UITVOER* resultaat);
}
