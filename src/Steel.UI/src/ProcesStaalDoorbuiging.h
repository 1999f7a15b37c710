// Deflection and horizontal-displacement checks of the serviceability combinations, the immediate
// displacements of type-7 combinations, and their inputs from the solved frame kernel.
#pragma once

#include "ProcesStaalRecords.h"
#include "StlStaal.h"

struct STR_REK_MODEL;

// safe(a, b) = a / b when |b| > 1e-15, else 0; cap(x) = min(x, 999).
float ProcesStaal_VeiligDelen(float a, float b);
float ProcesStaal_Begrens(float x);
// The unity check of a horizontal displacement: |allowable / ratio| capped, or 999 for a ratio
// of 0.001 or less; the allowable is toel_hor_doorb when the governing check type is 1.
float ProcesStaal_HorVerplUc(const STR_STL_DOORBUIGING* D);

void ProcesStaal_BewaarOnmiddellijk(STR_REK_MODEL* model, int type, int nummer, int subNummer, int iteratie, int staaf);
bool ProcesStaal_ToetsBGT(STR_REK_MODEL* model, int type, int nummer, int subNummer, int iteratie, int staaf,
                          bool geselecteerd);
void ProcesStaal_ToetsVerplaatsingen(int nummer, int subNummer, int type, int iteratie, int staaf, STR_REK_MODEL* model,
                                     StaalToetsInstellingen* instellingen, StaalModelLijsten* lijsten,
                                     const StaalToetsOpties* opties, STR_STAAL* R, STR_STL_DOORBUIGING* D);
bool ProcesStaal_ToetsHorVerpl(int type, int nummer, int staaf, const StaalToetsOpties* opties, STR_STAAL* R,
                               STR_STL_DOORBUIGING* D);
bool ProcesStaal_ToetsDoorbuiging(int type, int nummer, int staaf, const StaalToetsOpties* opties, STR_STAAL* R,
                                  STR_STL_DOORBUIGING* D, bool onmiddellijk);
// The bookkeeping of the governing records B (additional) and E (final) of a member after a
// deflection check of D (rB, rE the current ratios, sB, sB2, sE the governing ones).
void ProcesStaal_DoorbuigingBoekhouding(int staaf, bool modus2, const STR_STAAL* R, const STR_STL_DOORBUIGING* D,
                                        STR_STL_DOORBUIGING* B, STR_STL_DOORBUIGING* E, float rB, float rE, float sB,
                                        float sB2, float sE);

// The deflection record of a member for the combination (span data and displacements).
void StaalDoorb_VulGegevens(STR_REK_MODEL* model, StaalToetsInstellingen* instellingen, StaalModelLijsten* lijsten,
                            int nummer, int subNummer, int iteratie, int staaf, STR_STAAL* R, STR_STL_DOORBUIGING* D);
// Displacements along the run (m): begin, mid, end, the interior extreme and its position, and the
// rotations (component 2) and moments (component 1) at the ends.
void StaalDoorb_Verplaatsingen(STR_REK_MODEL* model, int eerste, int laatste, double L, float N, float V, float M,
                               double* extreem, double* plaats, double* begin, double* eind, double* midden,
                               double rot[2], double mom[2]);
// The largest horizontal storey displacement of the combination.
void StaalVerpl_Horizontaal(STR_REK_MODEL* model, const StaalToetsInstellingen* instellingen,
                            STR_STAAL_DRB_GLOBAAL* verdieping, STR_STAAL_DRB_GLOBAAL* maatgevend, int nummer,
                            int subNummer, int rij, int iteratie);
