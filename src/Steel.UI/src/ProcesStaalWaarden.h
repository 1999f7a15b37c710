// Small shared routines of the engine: the governing one of two force or displacement values, and
// the initialisers of the engine's small records and of the extra profile data it builds.
#pragma once

#include "ProcesStaalRecords.h"
#include "StlStaalBeton.h"
#include "plat_krprf.h"

// a and b clamped to [-1e31, 1e31], then by mode: 0 the larger absolute value (a tie gives b),
// 1 the larger, -1 the smaller, 2 the smaller when both are negative else the larger, -2 the
// larger when both are positive else the smaller, any other 0.0. A value that counts as absent
// becomes 0.0: type 0 below d / 1000, type 1 below e / 1e6 and below 0.005, type 4 of kinds 1 and
// 2 below c / 100 (absolute values).
double ProcesStaal_MaatgevendeWaarde(int type, int soort, double a, double b, int mode, float c, float d, float e);

// Deltabeam data: zeros with FyStaal 355.0 and FckBeton 25.0.
STRUCTPROFIELEXTRA_DELTABEAM* DeltabeamExtra_Init(STRUCTPROFIELEXTRA_DELTABEAM* data);
// The five weld throats: 4.0, 5.0, 5.0, 6.0 and 15.0 (web top, web bottom, bulkhead top, bulkhead
// bottom, bulkhead side); for the Dividared data its weld part, for the engine its weld maxima.
void DividaredExtraDeel_Init(STRUCTPROFIELEXTRA_KP_DIVIDARED* data);
void DividaredExtraDeel_Init(DividaredLasMaxima* lasdiktes);
// Dividared data: zeros with the default weld throats.
STRUCTPROFIELEXTRA_KP_DIVIDARED* DividaredExtra_Init(STRUCTPROFIELEXTRA_KP_DIVIDARED* data);
// Zero initialisers.
DividaredExtreem* DividaredExtreem_Init(DividaredExtreem* zone);
StaalSamenvattingMelding* StaalSamenvattingMelding_Init(StaalSamenvattingMelding* melding);
STAALBETONWAPENING* StaalBetonWapening_Init(STAALBETONWAPENING* staaf);
