// The check settings of a steel member kind, before the verification engine's own defaults go on
// top (StaalToetsInstellingen_Init).
#pragma once

#include "ProcesStaalRecords.h"

// Builds the settings for the member kind. The arbitrary steel member passes kind 5, when the
// library loads and at the start of every calculation.
void StaalToetsInstellingen_InitSoort(StaalToetsInstellingen* instellingen, int soort);
