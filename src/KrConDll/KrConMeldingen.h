// The module message list: 16-byte entries appended by the modules, turned into texts of the
// module list (15000) or of the steel library's list (40015), and reported on the report page
// after "LET OP:", in the page's message line or in a message box.
#pragma once

#include <cstddef>
#include <cstdint>

#include "KrGlobalArray.h"
#include "kr_export.h"
#include "plat_win32.h"

class CKrgPagina;

#pragma pack(push, 4)
struct KRKON_MELDING {
    int32_t soort;      // 3: a message of the steel library
    int32_t code;       // text number in the module list
    int32_t reserve;    // 0
    int32_t parameter;  // 1 or more: the steel message number (list 40015); 0 none
};
#pragma pack(pop)
static_assert(sizeof(KRKON_MELDING) == 16);

constexpr int KRKON_LIJST_MODULE = 15000;
constexpr int KRKON_LIJST_STAAL = 40015;
constexpr int KRKON_MELDINGREGEL = 14113;  // control id of a page's message line

extern "C" {
KR_CAPI void KRKON_AddMelding(int32_t soort, int32_t code, int32_t reserve, int32_t parameter, KrGlobalArray* lijst);
KR_CAPI void KRKON_GetMeldingTekst(void* context, int32_t lijstId, int32_t code, int32_t parameter, char* buffer,
                                   int32_t grootte);
KR_CAPI void KRKON_ClearError(HWND pagina);
}

// Print mode 0: the dialog mode (message line or message box); any other value: the report.
int ToonMeldingen(HWND pagina, void* context, CKrgPagina* rapport, const char* onderdeel, int lijstId, int code,
                  const KrGlobalArray* lijst, intptr_t printModus);
int ToonMeldingenInDialoog(HWND pagina, void* context, CKrgPagina* rapport, const char* onderdeel, int lijstId,
                           int code, const KrGlobalArray* lijst);
int ToonEnPrintMeldingen(HWND pagina, void* context, CKrgPagina* rapport, int lijstId, int code,
                         const KrGlobalArray* lijst);
// One message text on the report: shorter than 80 characters one line, longer wrapped at 80.
void PrintMeldingRegels(CKrgPagina* rapport, const char* tekst);
