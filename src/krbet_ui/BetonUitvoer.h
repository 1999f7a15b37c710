// The printed reports of the concrete modules.
#pragma once

#include <cstddef>

#include "BetonBuiging.h"
#include "BetonInvoer.h"
#include "plat_krbet.h"
#include "plat_win32.h"

class CKrgPagina;

// The bending output (modules 0 and 1): the opening block and a line per load combination, with
// the calculation's intermediate results when given; the record's messages and the work record's
// contents are released. 0 when the texts are missing.
int32_t Beton_PrintBuigingMN(CKrgPagina* pagina, HINSTANCE tekst, Str_Beton_HoofdWap* r, BETONDRSN* drsn,
                             const BuigDetails* details = nullptr);
// A text of the bending report (collection BETONUITVOER_BUIGING); "" when missing.
const char* BetonUitvoerTekst(int n);
// Whether code is among the first count codes of a row's face.
bool Beton_HeeftMeldingCode(const Str_Beton_HoofdWap* r, int rij, int zijde, int32_t code);
// The distinct non-zero codes of both faces of a row, face 0 first in stored order, as "%1d"
// separated by ","; at most four codes, further ones dropped.
void Beton_MeldingCodesTekst(const Str_Beton_HoofdWap* r, int rij, char* buffer, size_t grootte);
