// Fastener heights of a beam side and the alignment of both beam sides: a plate or web angles
// change height with one edge kept in place, the fasteners of both sides get the same top and
// bottom, and the bolt rows of one side are copied to the other at the same absolute level.
#pragma once

#include <cstdint>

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
