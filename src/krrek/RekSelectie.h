// The model selected for result queries, with its first-part table.
#pragma once

#include "RekRecords.h"

// Selects the model for queries and indexes each member's first member part; 0.
int Rek_SelectModel(STR_REK_MODEL* model);
// The same, also when the model is selected already (the first-part table is built anew).
int Rek_ReselectModel(STR_REK_MODEL* model);
// When the model is the selected one (or null is given): selects none; 0.
int Rek_DeselectModel(STR_REK_MODEL* model);
STR_REK_MODEL* Rek_SelectedModel();
// Per member the index of its first member part, -1 when it has none.
const int32_t* Rek_FirstParts();

// Work buffers of the special-position search along members.
struct RekZoekBuffers {
    double* posities;
    int32_t* codes;
    int32_t* index;
    int32_t capaciteit;
    int32_t hoogsteOrde;  // the next order the search has to process
    int32_t aantal;       // positions in the list
};
RekZoekBuffers& Rek_ZoekBuffers();
// Frees the three buffers and sets the counters to 0.
void Rek_FreeScratch();
