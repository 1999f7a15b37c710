// Filling a profile choice record from a profile name or from profile values already read, and
// the small queries on a record.
#pragma once

#include <cstdint>

#include "KrGlobalArray.h"
#include "ProfielKeuzeRecord.h"
#include "plat_krprf.h"

// Fills the record from the name (at most 48 characters); answers 0. A name the profile library
// does not know leaves kind 0 (or its type 101..150 with a material from the lists) and shape 0.
int ProfRec_VanProfielNaam(const char* naam, ProfielKeuzeRecord* rec, KrGlobalArray* materialen,
                           KrGlobalArray* profielen, int berType, int pakketFamilie,
                           const STR_PRFDBS_ZOEKFILTER* filter, int16_t norm);
// Fills the record from profile values in metres; matIndex -1 asks the host model for the
// material (none in this library: MatNr 0). Answers 0, or 601 for a profile of kind 1.
int ProfRec_VulUitProfGeg(ProfielKeuzeRecord* rec, const PROFGEG* waarden, const STR_PRFDBS_ZOEKFILTER* filter,
                          STRUCTPROFIELEXTRA* extra, int matIndex);
// Recomputes a parametric beam with openings from fresh values of the named profile; 1 when the
// openings fit (otherwise the database values stay).
int ProfRec_Parametrisch(ProfielKeuzeRecord* rec, const PROFGEG* naamgever);
// Kind 2 with its shape code, height h, width b and the openings (H1, B1), (H2, B2) in metres,
// named "B*H <b>*<h>" in mm.
void ProfRec_InitRechthoek(ProfielKeuzeRecord* rec, int16_t vorm, double h, double b, double H1, double B1, double H2,
                           double B2);
// Renames a hollow section to its hot-finished (1) or cold-formed (2) variant; true when the
// name changed; false for other kinds.
bool ProfRec_WijzigBuisKokerNaam(ProfielKeuzeRecord* rec, int methode);
bool ProfRec_IsGeintegreerd(const ProfielKeuzeRecord* rec);
// The edge-beam name type of an integrated beam (0 none); randBreedte the edge width in mm.
int ProfRec_IsRandligNaamType(const ProfielKeuzeRecord* rec, double* randBreedte, double* tweede, int32_t* fout);
// Share of the edge beam in percent: 50 for a beam that is not integrated or no edge beam, 0 for
// type 1, 100 for type 2, 0 for any other type; the type goes to the output.
float ProfRec_RandligPercentage(const ProfielKeuzeRecord* rec, int* type);
bool ProfRec_IsGestapeldeRechthoek(const ProfielKeuzeRecord* rec);
// Material kinds 7 to 10, the concrete variants.
bool MatRegel_IsBetonVariant(const MateriaalKeuzeRecord* regel);
