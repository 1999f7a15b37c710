// Section data of built-up integrated and castellated beams for the profile loader.
//
// The contour calculators of the integrated beams belong to the integrated-beam design; until
// they are in the library no section data are computed for them here: the loader keeps its
// zeroed section record and reports through this result that nothing was computed. Castellated
// beams have their own calculator (Stlraatlig).
#include "Stlintlig.h"
#include "Stlraatlig.h"
#include "plat_krprf.h"

int32_t KRSTL_BerekenDrsnGegevens(STR_PROFIEL_GEG* pg, int32_t) {
    if (pg && KRPRF_IsRaatProfiel(pg->type)) return KRSTL_Raat_DrsnGegevens(pg);
    return 0;
}
