// Result evaluation of a connection: the governing unity check and message priority, lever arms,
// column shears, the shear check of a beam side and the stiffness limits of the design guide.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;

// The governing unity check over every group of checks of the record; -0.01 when there is none.
KR_CAPI float KRVRB_BepMaxUC(const STR_VERBINDING* vrb);
// The highest priority of the first min(nstat, 150) messages, 0 for an empty list.
KR_CAPI int32_t KRVRB_BepMaxErnst(const STR_VERBINDING* vrb);
// The largest anchor-plate unity check of a base plate (failure modes 1-6, 8, 9 that were checked
// and the two interaction checks), from 0.
KR_CAPI float KRVRB_VoetplaatMetAnkerplaat_BepMaxUc(const STR_VERBINDING* vrb);
// Lever arm of n bolt rows: sum F z / sum F, the plain mean of z when the forces vanish, 0.001
// without rows.
KR_CAPI void KRVRB_BepMomentArm(int32_t n, const float* F, const float* z, float* arm);
// Shear of the column below and above the node.
KR_CAPI void KRVRB_BepVksdKolomKrachten(const STR_VERBINDING* vrb, float* vksd);
// Shear lever arm of the column web panel from the lever arms in ucm.
KR_CAPI float KRVRB_BepAfschuifArm_MomentVerbinding(const STR_VERBINDING* vrb);
// Adds the shear unity check of beam side `zijde` (2 or 3) as the next member check of the beam.
KR_CAPI void KRVRB_ToetsDwarskracht(STR_VERBINDING* vrb, int32_t zijde);
// Stiffness limits of a moment connection: kind 1 hinged, 2 semi-rigid, 3 rigid; frame 1 braced.
KR_CAPI void KRVRB_SGboek_MomentVerb(int32_t soort, int32_t raam, double E, double I, double L, double S,
                                     double* onder, double* boven, int32_t* formule);

// Gathers the design forces and resistances of the beam sides into ucm and runs the connection
// checks of EN 1993-1-8 6.2.7.1 and 6.2.2(4); with two moment-resisting beams on the call for
// side 3 only.
KR_CAPI void KRVRB_ToetsVerbinding(STR_VERBINDING* vrb, int32_t zijde);
// Governing normal-force resistance of beam j (0 right, 1 left) in tension (1) or compression
// (-1) over the member and the connection components; 1 for those directions, else 0.
KR_CAPI int32_t KRVRB_MaatgNormkrcapVerb(STR_VERBINDING* vrb, int32_t j, int32_t richting, float* capaciteit,
                                         int32_t* criterium);
// Runs the steel member checks on every present member with its end forces and keeps up to ten
// unity checks per member in uc; the input-check code (0 when the checks ran), 11 out of memory.
KR_CAPI int32_t KRVRB_ToetsProfielen(STR_VERBINDING* vrb);
