// Member result extremes: the largest and smallest moment, shear force, deflection and normal
// force of the whole frame (model->extremen: maximum and minimum moment, shear force, deflection,
// normal force) and of every member group with their positions along the group, from the courses
// in the result blocks of a result kind.
//
// Group fields (doubles counted from the start of the group record): moment along the group 15,
// 16 (maximum, minimum) at positions 5, 6, at the group's ends 17, 18; shear force 21, 22 at 7, 8,
// ends 19, 20; deflection 27, 28 at 9, 10; normal force 33, 34 at 11, 12, ends 31, 32; 119 and 120
// the smallest and largest end deflection of the chord (kinds 100 to 149).
#pragma once

#include "RekRecords.h"

// 1 without a model, else the result of Rek_MemberGroupExtremes; the kind becomes the current
// kind of the force lines.
int Rek_UpdateMemberResults(STR_REK_MODEL* model, int schakelaar, int soort);
// The kind becomes the current kind of the force lines; the group extremes of the model are
// out of date until Rek_UpdateMemberResults finds them.
void Rek_SetForceLineKind(STR_REK_MODEL* model, int soort);
// 0 when done or already up to date (the marker holds the kind), 1 when the kind has no bending
// courses or is kind 23.
int Rek_MemberGroupExtremes(STR_REK_MODEL* model, int schakelaar, int soort, int32_t* merk);
// The result kind of the force lines (set by Rek_UpdateMemberResults).
int Rek_ForceLineKind();
void Rek_ResetForceLineKind();
// Raises the maximum and lowers the minimum with the values (every fourth double) and, with
// selector 2, notes the position (offset + position) of a new maximum or minimum.
void Rek_TrackExtremes(double offset, const double* waarden, int eerste, int aantal, int selector, double positie,
                       double* maximum, double* minimum, double* posMax, double* posMin);
void Rek_TrackExtremesPair(double offset, const double* waarden, int eerste, int aantal, int selector, double positie,
                           double* maximum, double* minimum, double* posMax, double* posMin, double* maximum2,
                           double* minimum2);
