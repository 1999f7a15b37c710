// Profile records and the profile library: the extra data of a record, its strip width and the
// section values of a stacked profile.
#pragma once

#include "KrGlobalArray.h"
#include "ProfielKeuzeRecord.h"
#include "plat_krprf.h"

// The profile library's extra data of the record: shape code, openings in mm, the 100 %
// connection switch, and the Dividared (kind 50) or Deltabeam (kind 52) block.
void ProfRec_VulProfielExtra(const ProfielKeuzeRecord* rec, STRUCTPROFIELEXTRA* extra);
// The profile values of the record's name (mm) with its extra data; the profile library's status
// (0 found, 600 a name it does not know).
int32_t ProfRec_LeesWaarden(const ProfielKeuzeRecord* rec, PROFGEG* waarden);
// A and AGemiddeld (the area), Iy, Iz, It, Zs, Ys and Wy of the record from profile values in metres.
void ProfRec_ZetDoorsnedeWaarden(ProfielKeuzeRecord* rec, const PROFGEG* waarden);
// StrookBreedte, StrookFactor and StrookVerhoogd of the record for the profile values.
void ProfRec_StrookBreedte(const PROFGEG* waarden, ProfielKeuzeRecord* rec);
// Section values of a stacked profile (VormType 27) from its parts, each part weighted by the
// modulus of its material relative to the first part's.
void ProfRec_Gestapeld(ProfielKeuzeRecord* rec, const KrGlobalArray* materialen);
// A length in metres rounded to 0.1 mm, exact halves going down.
double ProfRec_AfrondenTiendeMm(double x);
