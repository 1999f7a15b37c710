// Section data of built-up integrated and castellated beams for the profile loader.
//
// The contour calculators of these beams belong to the integrated-beam design; until they are
// in the library no section data are computed here: the loader keeps its zeroed section record
// and reports through this result that nothing was computed.
#include "Stlintlig.h"

int32_t KRSTL_BerekenDrsnGegevens(STR_PROFIEL_GEG*, int32_t) { return 0; }
