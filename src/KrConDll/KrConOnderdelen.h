// The picture part and the free-text part of a calculation project (their data and report side),
// with the heading that opens every calculation part on the report.
#pragma once

#include <cstdint>

#include "kr_export.h"
#include "plat_mfc.h"
#include "plat_win32.h"

class CKrgPagina;

// Opens a calculation part: keeps room, adds a contents entry, prints the title underlined in
// font 3 and returns to font 2.
void PrintOnderdeelKop(CKrgPagina* pagina, const char* titel, int regelsNodig, int regelsSamen, float fractie,
                       int inhoudId);

// The host's picture record (fields in the order this library uses them).
struct KRKON_PLAATJE {
    char titel[80];
    CString bestand;
    int32_t gewijzigd;
    int32_t hoogte;    // printed height, 1 to 200
    int32_t breedte;   // printed width, 1 to 180 (170 after sizing)
    int32_t grootte2;
    int32_t grootte1;  // 0: no picture
    HGLOBAL blok2;     // may be the same handle as the first block
    HGLOBAL blok1;
};

// 1 when the target holds a copy of the source, 0 when memory failed.
int GlobalKopie(HGLOBAL* doel, HGLOBAL bron);
// The printed width of a picture of the given pixels at the given height; a width above 170 is
// clamped to 170 and the height scaled with it.
void Plaatje_BepaalMaat(int32_t pixelBreedte, int32_t pixelHoogte, int32_t* breedte, int32_t* hoogte);

extern "C" {
KR_CAPI int32_t KrkonPlaatje_Uitvoer(CKrgPagina* pagina, void* gereserveerd, KRKON_PLAATJE* plaatje);
// 1 printed; 0 when a line is longer than 253 characters (warning shown, nothing printed).
KR_CAPI int32_t KrkonTekst_Uitvoer(CKrgPagina* pagina, void* gereserveerd, const char* titel, const char* tekst);
}
