// The least width of the gusset plate of a bracing connection.
#pragma once

#include "kr_export.h"

struct STR_VERBINDING;

// The width of gusset plate pg[0] (its thickness and strengths) that carries the member force of
// kra[1].fN (negative in compression): 9999 when the plate's data are not loaded.
KR_CAPI float KRVRB_Verband_BepMinBreedte(const STR_VERBINDING* vrb);
