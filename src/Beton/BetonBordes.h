// The stair-landing calculation of module 8 (served by the Krkonb9_ exports): the landing in its
// transport and final stage, the strip beam that carries the flight, the flight itself and the
// nose of the landing, each as a section of the beam family through the slab-strip steps.
#pragma once

#include <cstdint>

#include "BetonInvoer.h"
#include "BetonStroken.h"
#include "plat_win32.h"

class CKrgPagina;

// The nose factor of the landing's nose moment.
constexpr double BORDES_NEUSFACTOR = 1.924778761061947;

#pragma pack(push, 4)
// The result area (632 bytes from 1,104).
struct STR_BORDES_RESULTATEN {
    STR_STROOK_WAPENING Transport;        // 1104
    int32_t R1[2];
    STR_STROOK_WAPENING Eindfase;         // 1144
    int32_t R2[2];
    STR_STROOK_SCHEUR EindfaseScheur;     // 1184
    int32_t R3[2];
    STR_STROOK_WAPENING Strook;           // 1264
    int32_t R4[2];
    STR_STROOK_SCHEUR StrookScheur;       // 1304
    int32_t R5[2];
    double StrookDoorbuiging[4];          // 1384
    STR_STROOK_WAPENING TrapTransport;    // 1416
    int32_t R6[2];
    STR_STROOK_WAPENING TrapEindfase;     // 1456
    int32_t R7[2];
    STR_STROOK_SCHEUR TrapScheur;         // 1496
    int32_t R8[2];
    double TrapDoorbuiging[4];            // 1576
    int32_t R9[8];
    STR_STROOK_WAPENING Neus;             // 1640
    int32_t R10[2];
    double NeusKracht, NeusTau, NeusTauBeton;  // 1680
    int32_t R11[4];
    KRBET_MELDINGEN Meldingen;            // 1720
};
#pragma pack(pop)
static_assert(sizeof(STR_BORDES_RESULTATEN) == 632);
static_assert(offsetof(STR_BORDES_RESULTATEN, Strook) == 1264 - 1104 && offsetof(STR_BORDES_RESULTATEN, StrookDoorbuiging) == 1384 - 1104);
static_assert(offsetof(STR_BORDES_RESULTATEN, TrapTransport) == 1416 - 1104 && offsetof(STR_BORDES_RESULTATEN, TrapScheur) == 1496 - 1104);
static_assert(offsetof(STR_BORDES_RESULTATEN, TrapDoorbuiging) == 1576 - 1104 && offsetof(STR_BORDES_RESULTATEN, Neus) == 1640 - 1104);
static_assert(offsetof(STR_BORDES_RESULTATEN, NeusKracht) == 1680 - 1104 && offsetof(STR_BORDES_RESULTATEN, Meldingen) == 1720 - 1104);

inline STR_BORDES_RESULTATEN* BordesResultaten(STR_BETON_BORDESPLAAT* r) {
    return reinterpret_cast<STR_BORDES_RESULTATEN*>(r->Resultaten);
}
inline const STR_BORDES_RESULTATEN* BordesResultaten(const STR_BETON_BORDESPLAAT* r) {
    return reinterpret_cast<const STR_BORDES_RESULTATEN*>(r->Resultaten);
}

// The flight's loads (kN/m², kN/m): its self-weight per plan area (the slab square to the slope
// and the steps), the width one part carries (a strip of 1,000 or half the flight on each
// stringer), a stringer's own weight below the tread slab, and the permanent and imposed load on
// that part.
struct BordesTrapLast {
    bool bomen = false;
    double alpha = 0;       // the slope, atan(rise/going)
    double gfl = 0;         // self-weight per plan area (kN/m²)
    double deelBreedte = 0; // the width of one part (mm)
    double boomEigen = 0;   // a stringer's own weight below the tread slab (kN/m), 0 for a slab
    double g = 0, q = 0;    // permanent and imposed load on one part (kN/m)
};
BordesTrapLast BordesTrapLasten(const STR_BETON_BORDESPLAAT* r);

// 0 when the first section build fails, else 1.
int32_t BordesBerekenen(STR_BETON_BORDESPLAAT* r);
// The stair-landing output; the record's messages are released.
void Bordes_PrintUitvoer(CKrgPagina* pagina, HINSTANCE tekst, STR_BETON_BORDESPLAAT* r);
