// The strength and stability check of a steel member for one combination: the check record
// completed from the kernel, the input control and the steel library's check, the condensed
// result filed per kernel member, and the governing summary and saved record of the member.
#pragma once

#include "ProcesStaalRecords.h"
#include "StlStaal.h"

struct STR_REK_MODEL;

// Unity checks up to this value are satisfied.
inline constexpr float kUcVoldoet = 1.004999f;

void ProcesStaal_ToetsStaaf(int nummer, int subNummer, int type, int een, int staaf, STR_REK_MODEL* model,
                            StaalToetsInstellingen* instellingen, StaalModelLijsten* lijsten,
                            const StaalToetsOpties* opties, STR_STAAL* R, bool rapportGewenst, bool rapportToegestaan);
// Input control and check into R's unity-check list.
void ProcesStaal_KontroleEnToets(STR_STAAL* R);
// The governing summary of R (g: 1-based index of the governing unity check, 0 for none).
void ProcesStaal_VulSamenvatting(int type, int nummer, int subNummer, int een, int g, const StaalToetsOpties* opties,
                                 const STR_STAAL* R, StaalToetsSamenvatting* samenvatting);
// Deep copy of R into S (S's own arrays resized). False when an allocation failed; the array
// concerned is then left empty.
bool ProcesStaal_BewaarToets(STR_STAAL* S, const STR_STAAL* R);
// Makes sure member staaf has a saved record: R copied into it when its staaf1 is 0. A failed
// allocation shows the "REK_MEMORY" box.
void ProcesStaal_ZorgBewaard(int staaf, const STR_STAAL* R);
