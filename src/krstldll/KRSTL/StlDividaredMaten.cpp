// Fixed dimensions of the Dividared integrated floor beam.
#include "StlStaal.h"
#include "Stlintlig.h"

KR_CAPI float KRSTL_KP_DividAred_GetHoekDamwandLijf() { return 29.78f; }

KR_CAPI float KRSTL_KP_DividAred_GetTerugIngelastSchot() { return 0.0f; }
