// What the module core keeps for the frame kernel: the current model per model slot and the
// steel modules' profile and material lists.
#pragma once

#include <cstdint>

#include "KrGlobalArray.h"

struct STR_REK_MODEL;

// The current model of the current model slot.
STR_REK_MODEL* HuidigRekModel();
void SetHuidigRekModel(STR_REK_MODEL* model);
// Selects the current model slot: 2 or 3, or as the modules name them 0 or 1 (any other value
// is ignored).
void SetRekModelSlot(int slot);

// Lists of MateriaalKeuzeRecord and ProfielKeuzeRecord records.
KrGlobalArray* StaalModule_Materialen();
KrGlobalArray* StaalModule_Profielen();

// The code variant that the frame kernel hands to the loads library's combination-type tests
// (the concrete code variant of the general services library).
int16_t KrCon_NormBeton();
// The owner object passed with the warnings of the calculations (none in this library).
void* KrCon_GetWarningOwner();

// Start state: no current models, slot 2, empty lists.
void KrConRekModel_Reset();
