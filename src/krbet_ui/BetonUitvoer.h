// The printed reports of the concrete modules.
#pragma once

#include "BetonInvoer.h"
#include "plat_krbet.h"
#include "plat_win32.h"

class CKrgPagina;

// Input and results of the bending module (modules 0 and 1).
void BetonUitvoer_Buiging(CKrgPagina* pagina, HINSTANCE tekst, Str_Beton_HoofdWap* r, const BETONDRSN* drsn);
// A text of the bending report (collection BETONUITVOER_BUIGING); "" when missing.
const char* BetonUitvoerTekst(int n);
