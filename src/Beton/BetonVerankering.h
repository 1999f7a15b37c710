// The anchorage-length calculation of module 7: the design anchorage length of a bar to
// EN 1992-1-1 8.4 with the Dutch annex, through the concrete library's rule.
#pragma once

#include <cstdint>

#include "BetonInvoer.h"
#include "plat_krbet.h"
#include "plat_win32.h"

class CKrgPagina;

// The result block of the record (212 bytes at offset 160): the rule's result record, whose first
// eleven doubles are the coefficients of the required length.
constexpr size_t VERANKERING_RESULTAAT = 160;
constexpr size_t VERANKERING_RESULTAAT_BYTES = 212;

// 0 when the steel data are refused (the previous result stays), else 1.
int32_t VerankeringBerekenen(Str_Beton_Verank_Input* r);
// The coefficients of the result block.
EN2_VERANKERING_COEF VerankeringResultaat(const Str_Beton_Verank_Input* r);
// The anchorage-length output of the record and its result block.
void Beton_PrintVerankering(CKrgPagina* pagina, HINSTANCE tekst, const Str_Beton_Verank_Input* r);
