// The load generator: the records that its five pages edit (general data, building, wind, snow),
// the pages on the variable-table engine and the reactions to their controls. The dependent
// factors come from the loads library.
#pragma once

#include <cstdint>

#include "VarTabDef.h"
#include "plat_win32.h"

// Kept in memory only, in natural alignment: the loads library and the number readers write the
// double fields through pointers.
struct BGenAlgemeen {
    int16_t gebouwCategorie;  // EN 1991-1-1 category number; below 0: none chosen
    int16_t betrouwbaarheidsklasse;  // 1-based
    int16_t referentiePeriode;       // years
    int16_t gebouwBelastingen;
    int16_t windLinks, windLangs, windRechts, sneeuw;
    float belastingBreedte;
    float terreinNiveau;
    float gebouwHoogte;  // top level minus terrain level
    float gebouwDiepte;
    float spantPositie;
    float ziReferentieNiveau;  // given by the owner
    int16_t reductieOptie;               // 11042
    int16_t referentiePeriodeFactorAan;  // 1129
    int16_t terreinNiveauOptie;          // 1124
    double reductieFactoren[3];
    int16_t schakelaar1153, schakelaar1154, schakelaar1155;
    int16_t schakelaar1157, schakelaar1156;
    int16_t schakelaar1116, schakelaar1118, schakelaar1117;
    int16_t schakelaar1913;
    float bovenNiveau;  // given by the owner
    uint32_t paginaWijzigingen;
    double terreinNiveauKopie;
};

struct BGenGebouw {
    int16_t optie1099, optie1159;
    int16_t ongebruikt;
    char omschrijving[81];
    float referentiePeriodeFactor;
    int16_t optie1128, optie1130;
    float scheidingswandGewicht;  // kN/m2
    int16_t vlaggen[5];           // 11002 to 11006
    int16_t opgelegdeBelastingVlag;  // 1160
};

struct BGenWind {
    int16_t windGebied;  // 1 to 3
    int16_t ongebruikt;
    float cpi[6];  // over- and underpressure for wvl, wlr, wvr
    float cfr;
    double referentiePeriode;
    double cscd;
    double luchtdichtheid;
    double cdir, ctem, calt, vb0, K, n;
    double kr, z0, zmin;
    int16_t terreinCategorie;
    int16_t rhoSchakelaar;
    double co[3];
    double g;
    int16_t openingen;
    double openingOppervlakken[4];  // left, right, side, second side
    double zi[3];
    double rho[3];
    double cprob;
    int16_t correlatie;
    int16_t schakelaar1158;
};

struct BGenSneeuw {
    int16_t sneeuwGebied;
    double tweedeNiveau;
    double maaiveld;
    int16_t sk50Getypt;
    double sk50;
    double skn;
    int32_t sknUitPeriode;
};

// Change-flag bits.
enum : uint32_t {
    BGEN_WIJZ_1 = 1,
    BGEN_WIJZ_FT = 2,
    BGEN_WIJZ_BREEDTE = 4,
    BGEN_WIJZ_GEBOUW = 8,
    BGEN_WIJZ_WIND = 16,
    BGEN_WIJZ_SNEEUW = 32,
    BGEN_WIJZ_ALGEMEEN = 64,
    BGEN_WIJZ_VLAGGEN = 2048,
};

// ---- state records --------------------------------------------------------------------------
BGenAlgemeen* BGen_GetAlgemeen();
BGenGebouw* BGen_GetGebouw();
BGenWind* BGen_GetWind();
BGenSneeuw* BGen_GetSneeuw();
uint32_t* BGen_GetChangeFlags();
void BGen_SetInputValid(bool valid);
bool BGen_GetInputValid();
int32_t BGen_GetShownPage();
int32_t BGen_GetFocusedField();
// The state when the library is loaded (tests start from it).
void BGen_Reset();

void BGenWind_Init(BGenWind* w);
void BGenWind_Cprob(BGenWind* w);
void BGenWind_Cpi(BGenWind* w, double hoogte, double diepte, bool metOpeningen);
void BGenSneeuw_Init(BGenSneeuw* s);
void BGenSneeuw_FromGround(BGenSneeuw* s, int referentiePeriode, double hoogte);
void BGenSneeuw_Period(BGenSneeuw* s, int referentiePeriode);
void BGenGebouw_Init(BGenGebouw* g);

// ---- pages ----------------------------------------------------------------------------------
QnVarTabDef* BGen_TabDef();         // host template 8304, five pages
QnVarTabDef* BGen_TabDefEenPagina();  // host template 8318, one page
QnVarBinding* BGen_Velden();          // the field table of the range checks
QnVarExtra* BGen_VeldExtra();
QnVarBinding* BGen_RhoGroep();

void BGen_PageInit(HWND page, WPARAM wParam, LPARAM lParam);
int BGen_PageCommand(HWND page, int id, HWND control, int code);
void BGen_PageDestroy(HWND page);
int BGen_Refresh(HWND page);
int BGen_EnableRules(HWND page);
int BGen_ReadBack(HWND page);
void BGen_FillBuildingCategories(HWND combo, bool alsCombo, bool metNummers, int16_t code);
void BGen_ShowOpeningText(HWND page);
// Adds the text in lines of at most 70 characters, each with the item data; *index counts the lines.
void Combo_AddWrappedText(HWND box, const char* text, LPARAM data, int* index, bool alsCombo);

// ---- control reactions ----------------------------------------------------------------------
void BGen_FocusCheck(HWND page, int id, HWND control, int code);
int BGen_CorrelationAllowed(int optie1118, int optie1117, int correlatie);
// The reference-period factor of the building record from the general record (rounded to 0.01).
void BGen_ReferentiePeriodeFactor();
