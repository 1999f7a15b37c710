// The fire section of the detailed report of a member checked in fire: the fire duration and
// exposure, the steel temperature with the reductions of EN 1993-1-2 Table 3.1 (a class-4 section:
// k_p0.2,theta of Table E.1, its effective area at 20 C and N_fi,t,Rd of Annex E), and the flexural
// buckling in fire of 4.2.3.2 per axis.
#pragma once

#include "ProcesStaalBrand.h"
#include "StlStaal.h"

class CKrgPagina;

// Writes nothing when the page is aborted or the member was not checked in fire; the buckling
// rows only for a member in compression.
void UitvoerStaal_Brand(CKrgPagina* pagina, const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG,
                        const STR_KRACHTEN* KR, const STR_BELASTINGSOORT* BEL, const STR_RESULTATEN* RES,
                        const StaalBrandResultaat* brand);
