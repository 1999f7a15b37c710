// The foundation slab module: a rectangular pad footing under one eccentric column loaded by a
// vertical force, a horizontal force and a moment; self-weights, safety against overturning,
// soil pressure on the centred contact width and the slab moments at both column faces.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kr_export.h"
#include "plat_win32.h"

class CKrgPagina;
class KrConHostPart;

#pragma pack(push, 4)
struct STR_FUNDERINGSPLAAT {
    float B, L, t;        // slab width (along the eccentricity), length, thickness [mm]
    float bc, hc;         // column width along B, depth along L [mm]
    float D;              // foundation depth, ground level to the slab's underside [m]
    float Tk;             // top of the column above ground level [m]
    float e;              // eccentricity of the column centre [mm]
    float gammaGrond;     // unit weight of the soil [kN/m3]
    float M, N, H;        // at the column top [kNm, kN, kN]
    float gammaF;         // load factor
    float gammaBeton;     // unit weight of reinforced concrete [kN/m3], from the settings
    float drukVer;        // 14 soil pressure under the far cantilever [kN/m2]
    float drukNabij;      // 15 under the near cantilever
    float verschuiving;   // 16 offset of the contact zone from the resultant [m]
    float kantelMoment;   // 17 governing overturning moment [kNm]
    float stabielMoment;  // 18 stabilising moment about the same edge [kNm]
    float kantelFactor;   // 19 stabilising / overturning; 0 when no edge overturns
    float momentVer;      // 20 slab moment at the far column face [kNm]
    float momentNabij;    // 21 at the near column face
    int32_t code;         // 22 message of list 15000, 0 calculated
    int32_t ernst;        // 23 7 with code 43
    int32_t gewichten;    // 24 print the weights block when not 0 (set by the host)
    float Ggrond;         // 25 soil on the slab [kN]
    float Gkolom;         // 26 column [kN]
    float Gplaat;         // 27 slab [kN]
    float V;              // 28 total vertical load [kN]
    float eR;             // 29 eccentricity of the resultant [m]
    float gGrond;         // 30 soil per unit length of B [kN/m]
    float gPlaat;         // 31 slab per unit length of B [kN/m]
    float contactBreedte; // 32 [m]
    float contactLengte;  // 33 [m]
};
#pragma pack(pop)
static_assert(sizeof(STR_FUNDERINGSPLAAT) == 136);
static_assert(offsetof(STR_FUNDERINGSPLAAT, drukVer) == 56 && offsetof(STR_FUNDERINGSPLAAT, code) == 88);
static_assert(offsetof(STR_FUNDERINGSPLAAT, Ggrond) == 100 && offsetof(STR_FUNDERINGSPLAAT, contactLengte) == 132);

// Result codes (module message list 15000).
constexpr int32_t FUND_CODE_EXCENTRISCH = 12;  // resultant at or beyond a slab edge
constexpr int32_t FUND_CODE_KOLOM_BUITEN = 22; // column outside the slab
constexpr int32_t FUND_CODE_KOLOM_LAAG = 43;   // column top below the top of the slab
constexpr int32_t FUND_CODE_NEGATIEF = 96;     // total vertical load negative

// The core's results in N and mm.
struct FunderingsplaatResultaat {
    float drukVer, drukNabij, verschuiving;
    float kantel, stabiel, factor;
    float momentVer, momentNabij;
    float Gs, Gk, Gp, V, eR, gs, gp, bContact, lContact;
    int32_t code;
};

struct FunderingsplaatRand {
    float kantel, stabiel;
};

void Funderingsplaat_Rekenhart(STR_FUNDERINGSPLAAT* r);
FunderingsplaatResultaat Funderingsplaat_Bereken(float B, float L, float t, float bc, float hc, float D, float Tk,
                                                 float e, float gammaC, float gammaS, float Nd, float Hd, float Md);
// Near edge: the edge toward which a positive eccentricity moves the column.
FunderingsplaatRand Funderingsplaat_KantelRand(bool nabij, float B, float e, float Gs, float Gp, float Gk, float D,
                                               float Tk, float Nd, float Hd, float Md);
void Funderingsplaat_MaatgevendeRand(FunderingsplaatRand nabij, FunderingsplaatRand ver, float* kantel,
                                     float* stabiel, float* factor);
float Moment_GelijkmatigeLast(float q, float x);
float Moment_DeelLast(float q, float x, float c);

void Funderingsplaat_PrintInvoer(CKrgPagina* pagina, const char* titel, const STR_FUNDERINGSPLAAT* r);
void Funderingsplaat_PrintResultaten(CKrgPagina* pagina, HWND page, void* tekst, const STR_FUNDERINGSPLAAT* r);

// Controls of the page (template 43113).
enum : int {
    FUND_SJABLOON = 43113,
    IDC_FUND_D = 200,
    IDC_FUND_TK = 201,
    IDC_FUND_B = 202,
    IDC_FUND_L = 203,
    IDC_FUND_T = 204,
    IDC_FUND_BC = 205,
    IDC_FUND_HC = 206,
    IDC_FUND_E = 207,
    IDC_FUND_GAMMA_GROND = 208,
    IDC_FUND_M = 209,
    IDC_FUND_N = 210,
    IDC_FUND_H = 211,
    IDC_FUND_GAMMA_F = 212,
};

extern "C" {
KR_CAPI HWND AlgemeenFunderingsplaat_CreateDialog(KrConHostPart* deel, void* tekst, STR_FUNDERINGSPLAAT* record,
                                                  HWND* pagina);
KR_CAPI int32_t AlgemeenFunderingsplaat_CheckInputAndGetData(STR_FUNDERINGSPLAAT* record);
KR_CAPI int32_t AlgemeenFunderingsplaat_CalculateAndOutput(CKrgPagina* uitvoer, void* tekst, const char* titel,
                                                           STR_FUNDERINGSPLAAT* record);
}
// The module's working copy (tests).
STR_FUNDERINGSPLAAT& AlgemeenFunderingsplaat_Record();
