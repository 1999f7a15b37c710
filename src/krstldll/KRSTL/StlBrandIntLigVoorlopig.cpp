// Layered temperatures of integrated floor beams: the tables are not there yet, so every
// profile has no table data (error 1004) and the result record is left as it was.
#include "stlbrand.h"

KR_CAPI void KRSTL_Brand_Bereken_Staaltemperatuur_IntLig_Gelaagd(const STR_PROFIEL_GEG*, double,
                                                                 STR_BRAND_RESULTATEN_COMBINATIE*, int32_t* error) {
    if (error) *error = BRAND_FOUT_GEEN_TABELDATA;
}
