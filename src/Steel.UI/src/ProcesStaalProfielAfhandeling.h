// The profile and material buffers of the steel library that the engine fills once per pass from
// the frame model and the module's profile groups, copies into the check record before every
// combination, and frees at the end of the pass. The steel library holds only the references: two
// profile buffers (combination type 6, fire, and every other type) and one material buffer,
// allocated through the tracked allocator under the tags "pProfBuffer" and "pMatBuffer".
#pragma once

#include "ProcesStaalRecords.h"
#include "StlStaal.h"
#include "plat_win32.h"

struct STR_REK_MODEL;

// The source path the buffers' allocations are tagged with.
inline constexpr const char* kProfielAfhandelingBron = "Steel.UI/src/ProcesStaalProfielAfhandeling";

// Both profile buffers (type 1, then 6) and the material buffer, when missing or empty; the
// buffer of type 1 selected afterwards. 0, or 3 (after the "REK_MEMORY" box when memory ran out;
// without a box when there are no profile groups).
int ProcesStaalProfiel_VulBuffers(HWND eigenaar, StaalToetsInstellingen* instellingen, STR_REK_MODEL* model);
// The selected buffer of the type filled from the model's profiles and the module's groups.
bool ProcesStaalProfiel_VulCombinatieType(StaalToetsInstellingen* instellingen, STR_REK_MODEL* model, int type);
// A new extra-data record of the profile (steel-concrete, Dividared, Deltabeam), or null.
STR_EXTRA_PROFIEL_GEG* ProcesStaalProfiel_ExtraGegevens(const char* naam, int groep);
// The material buffer from the model's material table.
void ProcesStaalProfiel_Materialen(STR_REK_MODEL* model, STR_MATERIAAL_GEG* M, const STR_BASIS_GEG* BG);
// The Dividared variants with a 15 mm bulkhead added to the selected buffer.
bool ProcesStaalProfiel_DividaredVarianten(StaalToetsInstellingen* instellingen, STR_PROFIEL_GEG* P,
                                           STR_PROFIEL_GEG* P4, STR_MATERIAAL_GEG* M, int type);
// The engine's check record gets copies of the selected profile buffer and the material buffer.
bool ProcesStaalProfiel_NaarRecord();
// The same into any record.
bool ProcesStaalProfiel_NaarRecord(STR_STAAL* R);
// Type 6, then type 1: the extra data of every buffer profile, then the buffer freed, its
// reference null and its count 0; combination type 0 selected afterwards.
void ProcesStaalProfiel_VrijProfielBuffers();
// The material buffer freed and its reference null.
void ProcesStaalProfiel_VrijMateriaalBuffer();
// The module's profile: integrated (with settings: a strength-check switch of settings table 5),
// and steel-concrete.
bool ProcesStaalProfiel_HeeftGeintegreerd();
bool ProcesStaalProfiel_Controleer();
