// The six hooks the steel member module hands to every kernel run of a check pass, and the
// per-combination driver: after each solve the check record of every steel member is prepared,
// the checks are dispatched by combination type and the Dividared extremes are kept.
#pragma once

struct STR_REK_MODEL;
struct STR_STAAL;

// Once before the first case: the pass tables and the profile and material buffers. 0, or 3 after
// the "REK_MEMORY" box when memory ran out (or without profile groups).
int ProcesStaal_Voorbereiden(STR_REK_MODEL* model);
void ProcesStaal_Afsluiten(STR_REK_MODEL* model, int code);
// Before each case: the record's profile arrays refreshed from the current profile buffer. 0.
int ProcesStaal_VoorBelastingGeval(STR_REK_MODEL* model, int geval);
int ProcesStaal_NaBelastingGeval(STR_REK_MODEL* model, int geval);
int ProcesStaal_VoorSlag(STR_REK_MODEL* model, int geval, int slag);
// After each solve: the per-combination driver. 0, or 10002 (profile refresh failed, or aborted
// with a report page).
int ProcesStaal_ToetsCombinatie(STR_REK_MODEL* model, int geval, int slag);

// The record prepared for a member run (first and last kernel member indexes).
void ProcesStaal_InitRecords(STR_STAAL* R, int eerste, int laatste, int type, int nummer, int subNummer, int een);
// The combination type of a case index (0 for a load case).
int ProcesStaal_CombinatieType(const STR_REK_MODEL* model, int geval);
