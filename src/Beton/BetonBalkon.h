// The balcony-slab calculation of module 9 (served by the Krkonb8_ exports): the slab in its
// transport and final stage, its deflection and the balustrade and facade edge beams, each as a
// section of the beam family through the slab-strip steps.
#pragma once

#include <cstdint>

#include "BetonInvoer.h"
#include "BetonStroken.h"
#include "plat_win32.h"

class CKrgPagina;

#pragma pack(push, 4)
// The result area (448 bytes from 1,608).
struct STR_BALKON_RESULTATEN {
    STR_STROOK_WAPENING Transport;       // 1608
    int32_t Reserve1[2];
    STR_STROOK_WAPENING Eindfase;        // 1648
    int32_t Reserve2[2];
    STR_STROOK_SCHEUR EindfaseScheur;    // 1688
    int32_t Reserve3[2];
    double Doorbuiging[4];               // 1768: d2, L x 0.004, d2 - d1, L x 0.003
    STR_STROOK_WAPENING Balustrade;      // 1800
    float BalustradeAfstand[2];          // 1832: clear bar spacing and its minimum (8.2(2)) when it falls short, else 0, 0
    STR_STROOK_SCHEUR BalustradeScheur;  // 1840
    int32_t Reserve5[2];
    STR_STROOK_WAPENING Gevel;           // 1920
    float GevelAfstand[2];               // 1952: the same of the facade beam
    STR_STROOK_SCHEUR GevelScheur;       // 1960
    int32_t Reserve7[2];
    KRBET_MELDINGEN Meldingen;           // 2040
};
#pragma pack(pop)
static_assert(sizeof(STR_BALKON_RESULTATEN) == 448);
static_assert(offsetof(STR_BALKON_RESULTATEN, Eindfase) == 40 && offsetof(STR_BALKON_RESULTATEN, EindfaseScheur) == 80);
static_assert(offsetof(STR_BALKON_RESULTATEN, Doorbuiging) == 160 && offsetof(STR_BALKON_RESULTATEN, Balustrade) == 192);
static_assert(offsetof(STR_BALKON_RESULTATEN, BalustradeScheur) == 232 && offsetof(STR_BALKON_RESULTATEN, Gevel) == 312);
static_assert(offsetof(STR_BALKON_RESULTATEN, GevelScheur) == 352 && offsetof(STR_BALKON_RESULTATEN, Meldingen) == 432);

inline STR_BALKON_RESULTATEN* BalkonResultaten(STR_BETON_BALKONPLAAT* r) {
    return reinterpret_cast<STR_BALKON_RESULTATEN*>(r->Resultaten);
}
inline const STR_BALKON_RESULTATEN* BalkonResultaten(const STR_BETON_BALKONPLAAT* r) {
    return reinterpret_cast<const STR_BALKON_RESULTATEN*>(r->Resultaten);
}

// Whether edge beam `balk` (0 the balustrade beam, 1 the facade beam) exists: a beam of height or
// width 0 is none, and is neither calculated nor checked.
inline bool BalkonBalkAanwezig(const STR_BETON_BALKONPLAAT& r, int balk) {
    const double h = r.Geometrie[balk == 0 ? 2 : 3], b = r.Geometrie[balk == 0 ? 5 : 6];
    return h > 0.0 && b > 0.0;
}

// 0 when the first section build fails, else 1.
int32_t BalkonBerekenen(STR_BETON_BALKONPLAAT* r);
// The balcony-slab output; the record's messages are released.
void Balkonplaat_PrintUitvoer(CKrgPagina* pagina, HINSTANCE tekst, STR_BETON_BALKONPLAAT* r);
