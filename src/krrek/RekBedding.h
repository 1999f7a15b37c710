// Stiffness and fixed-end forces of a member formed interval by interval from its division
// points, parts and contact zones: the members on an elastic foundation and the members of
// several parts.
#pragma once

#include <vector>

#include "RekRecords.h"

// The six-by-six stiffness (into the work record) and the six fixed-end forces (axial,
// transverse, moment at each end) of the member for its current contact zones. Returns 0, or 2
// when the interval chain is singular.
int Rek_BeddedMemberStiffness(const STR_REK_MODEL* model, int staaf, STR_REK_STAAFWERK* werk, double eind[6]);

// Adds x to the ascending division points unless a point lies within 0.04999 of it or 100
// points exist.
void Rek_AddIntervalPoint(std::vector<double>& punten, double x);
// Whether the contact zone of the member that holds x has lifted off.
bool Rek_ZoneLifted(const STR_REK_STAAFWERK* werk, double x);
