// The column base plate on a concrete foundation: the calculation of side 2 (grout and foundation,
// bearing zone, the joint's resistance of EN 1993-1-8 6.2.8, the state from the stress-strain
// diagrams, plate bending, anchorage) and the small exported routines around it.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;

// The calculation of side a: the position of the first blocking message when the grout and
// foundation sizes fail, else 0.
KR_CAPI int32_t KRVRB_BerekeningVoetplaat(STR_VERBINDING* vrb, int32_t zijde);
// The plate bending on the compression side and at the anchors: ucm.Msd[0] and message 173 or
// 174 (fp the plate's design yield strength); nothing when the analysis failed (gelukt 0).
KR_CAPI void KRVRB_Voetplaat_ToetsPlaatbuiging(STR_VERBINDING* vrb, int32_t zijde, float fp, float plaat_b,
                                               float plaat_t, int32_t gelukt, float boven, float onder);
// lambda_0 of the column for the stiffness classification (EN 1993-1-8 5.2.2.5(2)).
KR_CAPI float KRVRB_Voetplaat_StijfhClass_Lambda0Rel(const STR_VERBINDING* vrb);
// 1 when a circular tube column stands on two anchor rows placed symmetrically with the row
// distance equal to the anchor distance within a row.
KR_CAPI int32_t KRVRB_Voetplaat_RondeBuis_IsAnkerPatroonDubbelSymmetrisch(const STR_VERBINDING* vrb,
                                                                         int32_t zijde);
