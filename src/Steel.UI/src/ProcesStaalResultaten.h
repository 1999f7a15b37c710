// Check results and the governing check. Every check of a member for a load combination ends in
// one StaalToetsResultaat, filed in the check-result store once for every kernel member of the
// member's chain: slot c + m x N for combination index c = |bgk| - 1, member index m = iStaaf - 1
// and N the number of load combinations of the global list (read at every store and query). The
// store lives as long as the library and is emptied at the start of every check pass.
//
// Filing one check: start from kToetsResultaatLeeg, set aanwezig 1 and the unity check, call
// ProcesStaal_VulToetsMaxima (a serviceability check then sets the two ratios and the field
// type), fall back to kToetsResultaatLeeg when the unity check is not above 0, then
// ProcesStaal_BewaarToetsResultaat.
#pragma once

#include "ProcesStaalRecords.h"
#include "StlStaal.h"

inline constexpr int kToetsResultaatMaxSlots = 1998000;  // 999 combinations x 2000 members

inline constexpr StaalToetsResultaat kToetsResultaatLeeg{0, -1.0f, 0, 0, 0, 0, 0, 0, 0, 0};
inline constexpr StaalToetsResultaat kToetsResultaatNietBerekend{1, 1000.0f, 0, 0, 0, 0, 0, 0, 0, 0};
inline constexpr StaalToetsResultaat kToetsResultaatNietGevonden{0, -2.0f, 0, 0, 0, 0, 0, 0, 0, 0};

// The check maxima of T from R's unity-check list: buckling (with torsion), lateral-torsional
// buckling (only for a profile prone to it), strength at the begin section, in the span and at
// the end section; both ratios -1.0 and the field type 0. Presence and unity check stay.
void ProcesStaal_VulToetsMaxima(const STR_STAAL* R, StaalToetsResultaat* T);
// Files T (its unity check capped at 999.0) under the combination of IG and every member of IG's
// chain: a slot takes the larger unity check with its presence (the later one when equal), the
// larger of every maximum and ratio, and T's field type. Slots at or beyond 1998000 are dropped;
// a chain entry without a combination or member number is refused.
void ProcesStaal_BewaarToetsResultaat(const STR_INVOER_GEG* IG, StaalToetsResultaat* T);
// Table kind 5, every combination (-3), every member (-2): the slot with the strictly largest unity
// check over the combinations in order (the lower combination on a tie), the not-found record
// for a slot outside the store; null without combinations or for another request.
const StaalToetsResultaat* ProcesStaal_MaatgevendeToetsing(int tabelSoort, int combinatie, int staaf);
// Empties the store and releases its memory.
void ProcesStaal_WisToetsResultaten();
// The store (a KrGlobalArray of StaalToetsResultaat slots).
const KrGlobalArray* ProcesStaal_ToetsResultaten();
