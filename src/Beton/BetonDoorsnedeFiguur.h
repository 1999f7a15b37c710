// The scaled figure of a concrete cross-section with its bars, as the beam reports print it.
#pragma once

#include <cstdint>

#include "plat_krbet.h"

class CKrgPagina;

// Draws the section as a figure of the given width and height (mm) at the current place of the
// page: the areas filled grey with their holes open and outlined, and every bar whose centre lies
// strictly within the concrete at its height as a black circle of its diameter. 0 when the
// section has no areas.
int32_t Beton_TekenDoorsnede(CKrgPagina* pagina, const BETONDRSN* drsn, float breedte, float hoogte);
// The figure as a block of a report: two blank lines, a sheet kept for 50 mm, the figure 100 mm
// by 50 mm, one blank line.
void Beton_PrintDoorsnedeFiguur(CKrgPagina* pagina, const BETONDRSN* drsn);
