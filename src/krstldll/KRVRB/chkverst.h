// The check table of the intermediate results: which reinforcement and consistency rules ran.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;

// Empties the table: no checks, every entry's message and status -1 (the part is kept).
void KRVRB_InitChecks(STR_VERBINDING* vrb);
// The index of the entry of (message, part) below nChecks, -1 when there is none.
int32_t KRVRB_ZoekCheck(const STR_VERBINDING* vrb, int32_t melding, int32_t onderdeel);
// Registers that the rule (message, part) ran: 1 when it is in the table afterwards, 0 when the
// table is full (the overflow is reported as a soft assertion) or there are no intermediate results.
int32_t KRVRB_RegistreerCheck(STR_VERBINDING* vrb, int32_t melding, int32_t onderdeel);
// Counts the rule for the report when its part is present and its status is neither 1 nor -1.
void KRVRB_TelTeRapporterenCheck(STR_VERBINDING* vrb, int32_t melding, int32_t onderdeel);

// Which column stiffener (1 top, 2 bottom) lies on the tension side and which on the compression
// side of a beam at level `niveau`: the sides themselves, swapped when the lower stiffener lies
// above the level or the upper one below it.
KR_CAPI void KRVRB_BepTrekEnDrukZijdeSchot(const STR_VERBINDING* vrb, int32_t trekZijde, int32_t drukZijde,
                                           float niveau, int32_t* trekSchot, int32_t* drukSchot);
// T-stub resistance with backing plates: the least of (4 Mpl + 2 Mbp) / m (mode 8),
// (2 Mpl + n sum Ft) / (m + n) (mode 2) and sum Ft (mode 3).
KR_CAPI void KRVRB_BepMomCapInclOnderlegplaat(float Mpl, float Mbp, float m, float n, float somFt, float* waarden,
                                              float* weerstand, int32_t* mode);

// Position rules of the compression-side and the tension-side column stiffener (messages 142 to
// 145) and of the cover plate (192, 146, 147) of beam side `a`, registered in the check table.
KR_CAPI void KRVRB_ControleAanwezigheidSchotjeEnAfdekplaat(STR_VERBINDING* vrb, int32_t a);
// Width and length of the backing plate of side `a`; the plate is handed to the bolt rows it
// covers.
KR_CAPI void KRVRB_ControleAanwezigheidOnderlegplaten(STR_VERBINDING* vrb, int32_t a);
KR_CAPI void KRVRB_ControleBreedteOnderlegplaat(STR_VERBINDING* vrb, int32_t a);
KR_CAPI void KRVRB_ControleLengteOnderlegplaat(STR_VERBINDING* vrb, int32_t a);
// Position rule of the column web doubler plate against the zone of side `a` (messages 148 to 151
// and 366 to 369), registered in the check table.
KR_CAPI void KRVRB_ControlePositieOpdikplaat(STR_VERBINDING* vrb, int32_t a);
