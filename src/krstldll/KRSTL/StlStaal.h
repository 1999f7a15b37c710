// The member calculation record: one steel member check for one load combination works on one
// STR_STAAL and the arrays hanging from it. The host owns the record; the arrays are grown and
// freed only through the allocation exports (StlAlloc.h).
#pragma once

#include "KRSTL.h"
#include "StlInvoer.h"
#include "StlKrachten.h"
#include "StlResultaten.h"
#include "StlUnityCheck.h"

// Holds native pointers and lives only in memory: natural alignment (see StlInvoer.h).
struct STR_STAAL {
    STR_STL_ALGEMEEN SA;
    STR_BASIS_GEG BG;
    STR_INVOER_GEG IG;
    STR_PROFIEL_GEG* PG;
    STR_MATERIAAL_GEG* MG;
    STR_KRACHTEN KR;
    STR_BELASTINGSOORT BEL;
    STR_RESULTATEN RES;
    int16_t nuc;  // entries in use in UC
    STR_UNITY_CHECK* UC;
    STR_FOUT_WAARSCHUWING ERR;
    STR_PROFIEL_GEG* PG4;  // class-4 (effective) properties, parallel to PG
    STR_STL_DOORBUIGING DrbBijk;  // additional situation
    STR_STL_DOORBUIGING DrbEind;  // final situation
};
