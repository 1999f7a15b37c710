// Whether a reinforcement of a connection is present, and whether a status message stands
// against it.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;

// Reinforcement kinds.
constexpr int32_t VRB_VERST_OPDIKPLAAT = 11;       // supplementary column web plate (inv.opd)
constexpr int32_t VRB_VERST_AFDEKPLAAT = 12;       // cover plate (inv.afd), location 1 the top
constexpr int32_t VRB_VERST_KOLOMSCHOT = 13;       // column stiffener (inv.sch), location 1 top, 2 bottom
constexpr int32_t VRB_VERST_LIGGERSCHOT = 14;      // beam stiffener at the haunch toe (inv.lsch)
constexpr int32_t VRB_VERST_ONDERLEGPLAAT = 15;    // backing plate on the column flange (inv.olp)
constexpr int32_t VRB_VERST_CONSOLE = 46;          // haunch at location 1 (top) or 2 (bottom)

// 1 when the reinforcement of that kind is present at side `zijde` (2 or 3) and location and no
// status message of priority above 0 stands against it (cover plate: messages 146 and 147 of
// part 12; column stiffener: 142 to 145 of part 13; backing plate: 118 and 119 of part 15, whatever
// the row), -1 when one does, 0 when it is absent. An unknown kind reports "Unknown connection
// part" and gives 0.
KR_CAPI int32_t KRVRB_IsVersterkingAanwezig(const STR_VERBINDING* vrb, int32_t soort, int32_t zijde, int32_t plek,
                                            int32_t rij);
