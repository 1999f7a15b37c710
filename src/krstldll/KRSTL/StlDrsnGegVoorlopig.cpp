// Section data of castellated beams for the profile loader (provisional).
//
// The castellated-beam section calculator belongs to the castellated-beam work; until it is in
// the library no section data are computed for these beams: the loader keeps its zeroed section
// record and this result reports that nothing was computed. The integrated-beam sections are
// computed in StlIntLigDoorsnede.cpp.
#include "Stlintlig.h"

int32_t KRSTL_BerekenDrsnGegevens_Raat(STR_PROFIEL_GEG*, int32_t) { return 0; }
