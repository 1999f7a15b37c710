// Fastener heights of a beam side and the alignment of both beam sides: a plate or web angles
// change height with one edge kept in place, the fasteners of both sides get the same top and
// bottom, and the bolt rows of one side are copied to the other at the same absolute level.
#pragma once

#include <cstdint>

#include "kr_export.h"
#include "plat_win32.h"

struct STR_VERBINDING;

// Mode 0 keeps the bottom edge, 2 the top edge (the rows of location `plek` keep their level);
// mode 1 is not available and only says so.
void Vrb_PasHoogtePlaatAan(HWND venster, STR_VERBINDING* vrb, int32_t zijde, int32_t plek, float hoogte,
                           int32_t mode);
void Vrb_PasLengteHoekstaalAan(HWND venster, STR_VERBINDING* vrb, int32_t zijde, float lengte, int32_t mode);
void Vrb_PasHoogteVerbindingsmiddelAan(HWND venster, STR_VERBINDING* vrb, int32_t zijde, int32_t plek, float hoogte,
                                       int32_t mode);
// Lowers the rows of locations eerste..laatste of side a by bedrag / 2.
void Vrb_VerschuifBoutrijen(STR_VERBINDING* vrb, int32_t zijde, int32_t eerste, int32_t laatste, float bedrag);
void Vrb_MaakPlaatRandenGelijk(HWND venster, STR_VERBINDING* vrb);
// Rows of side `bron` onto side `doel` at the same level; rows that fall off the target are
// dropped on both sides, each with a message.
void Vrb_ZetBoutrijenGelijkMetMelding(HWND venster, STR_VERBINDING* vrb, int32_t bron, int32_t doel);
// The same on beams a and b (0 the right, 1 the left beam) for locations eerste..laatste without a
// message: *weg becomes 1 when rows were dropped.
void Vrb_ZetBoutrijenGelijk(int32_t a, int32_t b, int32_t eerste, int32_t laatste, STR_VERBINDING* vrb,
                            int32_t* weg);
// The whole bolt part of beam bron onto beam doel, rows at the same level; *weg as above.
KR_CAPI void KRVRB_MaakEnkeleBoutrijBoutPatroonGelijk(int32_t bron, int32_t doel, STR_VERBINDING* vrb, int32_t* weg);
