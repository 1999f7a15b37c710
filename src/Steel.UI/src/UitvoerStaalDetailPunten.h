// The strength checks per detail point of the cross-section (Dividared members): one table with
// a block of rows per check and a row per used stress point, followed by a legend.
#pragma once

#include <cstdint>

#include "StlStaal.h"

class CKrgPagina;

// The value of a value column (5 to 11) of a point; 0 for any other column.
double DetailPunt_Waarde(const STR_UNITY_CHECK_DETAIL_PUNT* punt, int kolom);
// Writes the table and the legend; answers the rows written into the table (0: no table).
int UitvoerStaal_DetailToetsingenSterkte(CKrgPagina* pagina, const STR_STL_ALGEMEEN* SA, const STR_INVOER_GEG* IG,
                                         const STR_PROFIEL_GEG* PG, const STR_MATERIAAL_GEG* MG, int n,
                                         const STR_UNITY_CHECK* UC);

// The value of a value column (5 to 12) of a weld; 0 for any other column.
double DetailLas_Waarde(const STR_UNITY_CHECK_DETAIL_LAS* las, int kolom);
void MinMax_Bij(double waarde, double* laagste, double* hoogste);
// The weld checks per detail point (Dividared members); answers the rows written (0: no table).
int UitvoerStaal_DetailToetsingenLassen(CKrgPagina* pagina, const STR_STL_ALGEMEEN* SA, const STR_INVOER_GEG* IG,
                                        const STR_PROFIEL_GEG* PG, const STR_MATERIAAL_GEG* MG, int n,
                                        const STR_UNITY_CHECK* UC);
