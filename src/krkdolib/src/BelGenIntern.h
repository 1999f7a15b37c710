// What the load generator's pages and control reactions share.
#pragma once

#include "BelGen.h"

struct BGenState {
    BGenAlgemeen algemeen;
    BGenGebouw gebouw;
    BGenWind wind;
    BGenSneeuw sneeuw;
    int32_t getoondePagina;
    int32_t focusVeld;
    bool invoerGeldig;
    bool controleLoopt;
    uint32_t fonts[2];
    uint32_t leesWijzigingen;
};

BGenState& BGen_State();

// Control helpers: every access goes through the control's existence.
HWND BGen_Ctl(HWND page, int id);
int BGen_Check(HWND page, int id);
void BGen_SetCheck(HWND page, int id, int on);
void BGen_Enable(HWND page, int id, bool on);
void BGen_Show(HWND page, int id, bool on);
void BGen_SetNum(HWND page, int id, double value, const char* format);
// true when a number was read.
bool BGen_GetNum(HWND page, int id, double* value);
bool BGen_GetNumF(HWND page, int id, float* value);
// Cdir, Ctem, Calt, vb,0, K and n in 1006, 1009, 1012, 1017, 1003, 1024; kr, z0 and zmin in 1033,
// 1038, 1041 ("%.3f").
void BGen_ShowWindFactors(HWND page, const char* format);
void BGen_ShowTerrainFactors(HWND page);
