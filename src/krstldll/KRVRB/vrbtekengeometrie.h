// Geometry of the connection drawing that the input checks rely on.
#pragma once

#include <cstdint>

struct STR_VERBINDING;

// The distance X along the beam axis of side `zijde` (member index `lid` = zijde - 1, 1 or 2) from
// the axis of the through member to the beam end: the half depth (or, about the weak axis, the half
// width or half web) of the through member, the fastener between them and the flange plate of the
// side. X0 is the part before the fastener; `dikte` the fastener's thickness. Nothing is written
// for another member index.
void Vrb_BepAfstandHartTotLiggereind(const STR_VERBINDING* vrb, int32_t zijde, int32_t lid, float* X, float* X0,
                                     float* dikte);
