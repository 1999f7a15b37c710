// Superposition of member courses: the courses of derived result kinds are formed as sums of
// other kinds' courses times factors. Both sides are tabulated (straight pieces) first.
#pragma once

#include "RekRecords.h"

// Adds the source's courses of the member times the factor to the target's tabulated array.
// 1, or 0 when an array is missing.
int Rek_AddCourseTimesFactor(STR_REK_VERLOOP* doel, RekVerloopTabel bron, int staaf, double factor);
// For the blocks eerste .. eerste + aantal - 1: target += factor x source. A target block that
// does not exist is made (from the source times the factor). 1, or 0 when memory runs out.
int Rek_CombineCourses(STR_REK_MODEL* model, RekVerloopTabel* doel, RekVerloopTabel const* bron, int eerste, int aantal,
                       double factor);
// With option bit 1 every member array of the sources that holds course records is tabulated
// (pieces of at least min(h0, 1.0)) and tabulated arrays are copied; the new tables replace the
// targets (which may be the sources). Without bit 1 the sources are copied. 1, or 0 on memory.
int Rek_TabulateCourses(STR_REK_MODEL* model, STR_REK_MODEL* tweede, RekVerloopTabel* doel, RekVerloopTabel const* bron,
                        int aantal, int opties, double h0);
