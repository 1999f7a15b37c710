// The material entry of a profile entry: an entry of the member's material list that fits the
// profile is reused, otherwise one is appended from the user's standard material, the database's
// standard quality or an empty quality of the right kind.
#pragma once

#include <cstdint>

#include "KrGlobalArray.h"
#include "MatCache.h"
#include "ProfielKeuzeRecord.h"
#include "plat_krprf.h"

// Clears the entry and fills it from the quality (a null quality leaves it cleared).
void MatRegel_VanKwaliteit(MateriaalKeuzeRecord* regel, const MatKwaliteit* kwaliteit);
// Mass density in kg/m3 of a material kind with its specific weight in kN/m3.
double MatRegel_Massadichtheid(int soort, double soortelijkGewicht);
// Appends an entry made from the quality and answers its 0-based index; a list whose limit is 2
// or less holds one material, which the new entry replaces. A full list answers -1.
int MatLijst_VoegToe(KrGlobalArray* materialen, KrGlobalArray* profielen, const MatKwaliteit* kwaliteit,
                     int pakketFamilie, int berType, const STR_PRFDBS_ZOEKFILTER* filter, int16_t norm);
// The 0-based index of the entry to use for the profile with the requested material kind;
// appends one when needed; -1 when the list is missing or full.
int MatLijst_ZoekOfMaak(KrGlobalArray* materialen, KrGlobalArray* profielen, const ProfielKeuzeRecord* profiel,
                        int pakketFamilie, int berType, int soort, const STR_PRFDBS_ZOEKFILTER* filter, int16_t norm,
                        int zoekNiet);
// Keeps the current entry when it fits the profile kind, otherwise the entry for the profile's
// material kind; -1 when the list or the record is missing.
int MatLijst_MateriaalVoorProfiel(KrGlobalArray* materialen, KrGlobalArray* profielen,
                                  const ProfielKeuzeRecord* profiel, int pakketFamilie, int berType, int huidig,
                                  const STR_PRFDBS_ZOEKFILTER* filter, int16_t norm);
// The material kind of a profile kind for the calculation-type flags.
int MatSoortVanProfielType(KRPRF_TYPE soort, int berType);
// index when the entry's name is the default grade of the sheet-pile kind, else -1.
int DamwandStandaardKwaliteit(int soort, const MateriaalKeuzeRecord* regels, int index);
