// Weighted surfaces of a profile entry's section (the section and its compression layer in the
// ratio of the two materials' moduli), interpolated between the two ends of a tapered member,
// and the section values of an entry taken from them.
#pragma once

#include "GestapeldProfiel.h"
#include "KrGlobalArray.h"
#include "ProfielKeuzeRecord.h"
#include "contour.h"

// The surfaces of the section at position e between the ends at a (start entry) and b (end
// entry), with the vertical shifts c and d at the ends (mm). 1 on success, also with no
// surfaces; 0 on failure (nothing allocated). The caller frees the surfaces (KRUTL_FreeOpperv).
int KRKDOLIB_CreateOppervlakVerlopendProfielStruct(const ProfielKeuzeRecord* start, const ProfielKeuzeRecord* eind,
                                                   const KrGlobalArray* materialen, double a, double b, double c,
                                                   double d, double e, int* aantal, Opperv** oppervlakken);

// A, Iy, Iz, Zs, Ys and AGemiddeld of the entry from its contour; 1 when set, 0 otherwise.
int ProfDlg_ContourEigenschappen(ProfielKeuzeRecord* entry, const KrGlobalArray* materialen);

// Area, centroid (horizontal yz, vertical zz) and centroidal second moments of weighted surfaces
// (mm units); the status of Contour_SectionProperties (0 success).
struct ContourWaarden {
    double A, yz, zz, Iy, Iz;
};
int ContourWaarden_Bereken(Opperv* oppervlakken, int aantal, ContourWaarden* uit);

// The stacked-profile parts of an entry (DelenAantal rows behind the DelenPtr handle); a null
// array with count 0 when the entry has none.
GESTAPELD_PROF ProfRec_Delen(const ProfielKeuzeRecord* entry);
