// The five general section modules: two coupled parts, a built-up box, stacked layers, and
// I-profiles with four or two inclined strips. Each has a host-owned record, one input page and
// the three exports of the calculation-package host.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kr_export.h"
#include "plat_win32.h"

class CKrgPagina;
class KrConHostPart;

#pragma pack(push, 4)
struct STR_ALG_GEKOPPELD {
    float H, I1, A1, I2, A2, z1, z2;
    float zc, a1, a2, I, Wboven, Wonder, A, i;  // results
};
struct STR_ALG_KOKER {
    float H, B, tf, tw;
    float I, W, i, A, S;  // results
    int32_t code;
};
struct STR_ALG_GESTAPELD {
    float bOnder[10], bBoven[10], h[10];  // layer 0 at the bottom
    int32_t n;
    float A, H, zc, I, Wboven, Wonder, i, S;  // results
};
struct STR_ALG_4STRIPPEN {
    float vrij[6];  // carried through unchanged
    float h, tf, A, Sy, Iy;
    float t, b;
    float Ires, W, S, Ares;  // results
    char profiel[48];
};
struct STR_ALG_2STRIPPEN {
    float vrij[6];
    float h, tf, A, Iy;
    float tOnder, bOnder, tStrip, bStrip;
    float I, Wonder, Wboven;  // results
    char profiel[48];
};
#pragma pack(pop)
static_assert(sizeof(STR_ALG_GEKOPPELD) == 60);
static_assert(sizeof(STR_ALG_KOKER) == 40);
static_assert(sizeof(STR_ALG_GESTAPELD) == 156 && offsetof(STR_ALG_GESTAPELD, n) == 120);
static_assert(sizeof(STR_ALG_4STRIPPEN) == 116 && offsetof(STR_ALG_4STRIPPEN, profiel) == 68);
static_assert(sizeof(STR_ALG_2STRIPPEN) == 116 && offsetof(STR_ALG_2STRIPPEN, profiel) == 68);

enum : int {
    ALG_GEKOPPELD_SJABLOON = 43106,
    ALG_KOKER_SJABLOON = 43108,
    ALG_4STRIPPEN_SJABLOON = 43109,
    ALG_2STRIPPEN_SJABLOON = 43110,
    ALG_GESTAPELD_SJABLOON = 43112,
    // Coupled parts.
    IDC_GEK_I1 = 120,
    IDC_GEK_A1 = 121,
    IDC_GEK_Z1 = 122,
    IDC_GEK_I2 = 123,
    IDC_GEK_A2 = 124,
    IDC_GEK_Z2 = 125,
    IDC_GEK_H = 126,
    // Box.
    IDC_KOK_H = 200,
    IDC_KOK_B = 201,
    IDC_KOK_TF = 202,
    IDC_KOK_TW = 203,
    // Stacked layers: row k (0..8) 160 + 3k bottom width, 161 + 3k top width, 162 + 3k height.
    IDC_GES_EERSTE = 160,
    // Four strips.
    IDC_4S_NAAM = 205,
    IDC_4S_H = 206,
    IDC_4S_TF = 207,
    IDC_4S_A = 208,
    IDC_4S_SY = 209,
    IDC_4S_IY = 210,
    IDC_4S_T = 211,
    IDC_4S_B = 212,
    // Two strips.
    IDC_2S_NAAM = 208,
    IDC_2S_H = 209,
    IDC_2S_TF = 210,
    IDC_2S_A = 211,
    IDC_2S_IY = 212,
    IDC_2S_T_ONDER = 213,
    IDC_2S_B_ONDER = 214,
    IDC_2S_T_STRIP = 215,
    IDC_2S_B_STRIP = 216,
};

// The calculation steps of the box and the coupled parts: their input checks (a message box owned
// by the page; 0, the results cleared) and the core (1).
int Algemeen2ProfielenGekoppeld_Bereken(HWND pagina, STR_ALG_GEKOPPELD* r);
int AlgemeenSamengesteldeKoker_Bereken(HWND pagina, STR_ALG_KOKER* r);

#define ALG_EXPORTS(M, R)                                                                          \
    KR_CAPI HWND M##_CreateDialog(KrConHostPart* deel, void* tekst, R* record, HWND* pagina);      \
    KR_CAPI int32_t M##_CheckInputAndGetData(R* record);                                           \
    KR_CAPI int32_t M##_CalculateAndOutput(CKrgPagina* uitvoer, void* tekst, const char* titel, R* record);

extern "C" {
ALG_EXPORTS(Algemeen2ProfielenGekoppeld, STR_ALG_GEKOPPELD)
ALG_EXPORTS(AlgemeenSamengesteldeKoker, STR_ALG_KOKER)
ALG_EXPORTS(AlgemeenGestapeldProfiel, STR_ALG_GESTAPELD)
ALG_EXPORTS(AlgemeenIProfielMet4Strippen, STR_ALG_4STRIPPEN)
ALG_EXPORTS(AlgemeenIProfielMet2Strippen, STR_ALG_2STRIPPEN)
}
#undef ALG_EXPORTS
