// The concrete-filled hollow section in the detailed report: the composite data block of the
// profile chapter (concrete, reinforcement, partial factors, design strengths and effective
// stiffnesses from the composite calculation) and its flexural buckling table.
#pragma once

#include "ProcesStaalRecords.h"
#include "StlStaal.h"

class CKrgPagina;

// Works on a copy of the profile record: the composite calculation overwrites the section values
// with the equivalent steel values. Nothing when aborted or without steel-concrete data. Answers
// what the composite calculation answered (1 calculated, 0 not), -1 when nothing was written.
int UitvoerStaal_GevuldeBuisGegevens(CKrgPagina* pagina, const STR_PROFIEL_GEG* PG, const STR_MATERIAAL_GEG* MG,
                                     const STR_KRACHTEN* KR, int p, int m, const StaalToetsOpties* opties);
void UitvoerStaal_KnikGevuldeBuis(CKrgPagina* pagina, const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR,
                                  const STR_RESULTATEN* RES, const StaalToetsOpties* opties);
