// Stored cases of the Dutch annex NB.NA: buckling lengths from the end restraints of a member.
#include "StlBuckling.h"

namespace {

// Runs four tables of stored rows, one for each library function under test, and folds their
// outcomes into the single flag the suite returns. Each table call stands to the left of "&& ok",
// so a failing table does not stop the ones after it. The tables share nothing but that flag, so
// their order is free.
BOOL TESTMAIN_NA3P11_NB_NA(TestLog* log, void*) {
    bool ok = true;
    // rijen nb_na
    ok = KrSuite_Rijen(log, Test_NA3_P11_Bijlage_NB_NA_1_2_h2_Opm, {
        {5.0f, 0.25f, 0.2f, 4.0f, 0.001},
    }) && ok;
    // Rows with the second and third number swapped expect the same length, such as 3537 for 0.25
    // with 0 and for 0 with 0.25. With 1e15 for both, the expected length equals the first number,
    // 6000.
    ok = KrSuite_Rijen(log, Test_NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_2, {
        {6000.0f, 0.0f, 0.0f, 63014.0f, 0.001},
        {6000.0f, 0.25f, 0.0f, 3537.0f, 0.001},
        {6000.0f, 0.0f, 0.25f, 3537.0f, 0.001},
        {6000.0f, 0.25f, 0.25f, 4117.0f, 0.001},
        {6000.0f, 5.0f, 0.0f, 4133.0f, 0.001},
        {6000.0f, 0.0f, 5.0f, 4133.0f, 0.001},
        {6000.0f, 5.0f, 5.0f, 5775.0f, 0.001},
        {6000.0f, 1e15f, 0.0f, 4195.0f, 0.001},
        {6000.0f, 0.0f, 1e15f, 4195.0f, 0.001},
        {6000.0f, 1e15f, 1e15f, 6000.0f, 0.001},
    }) && ok;
    // The inputs are those of the previous table, so the two formulas can be compared row by row:
    // 5 with 5 gives 5775 there and 30299 here.
    ok = KrSuite_Rijen(log, Test_NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_6, {
        {6000.0f, 0.0f, 0.0f, 188500000000.0f, 0.001},
        {6000.0f, 0.25f, 0.0f, 7333.0f, 0.001},
        {6000.0f, 0.0f, 0.25f, 7333.0f, 0.001},
        {6000.0f, 0.25f, 0.25f, 8751.0f, 0.001},
        {6000.0f, 5.0f, 0.0f, 11162.0f, 0.001},
        {6000.0f, 0.0f, 5.0f, 11162.0f, 0.001},
        {6000.0f, 5.0f, 5.0f, 30299.0f, 0.001},
        {6000.0f, 1e15f, 0.0f, 11952.0f, 0.001},
        {6000.0f, 0.0f, 1e15f, 11952.0f, 0.001},
        {6000.0f, 1e15f, 1e15f, 6236000000.0f, 0.001},
    }) && ok;
    // The first seven numbers are fixed, so only the columns after them steer the four results.
    ok = KrSuite_Rijen(log, Test_NA3_P11_Bijlage_NB_NA_Lk_M_Phi, {
        {30000000.0f, 60000000.0f, 0.015f, 0.025f, 210000.0f, 40000000.0f, 3500.0f, 0, 1, 1.2f, 1.0f, 8745.0f, 0.001},
        {30000000.0f, 60000000.0f, 0.015f, 0.025f, 210000.0f, 40000000.0f, 3500.0f, 0, 2, 1.2f, 1.0f, 3024.0f, 0.001},
        {30000000.0f, 60000000.0f, 0.015f, 0.025f, 210000.0f, 40000000.0f, 3500.0f, 1, 1, 1.0f, 2.0f, 9677.0f, 0.001},
        {30000000.0f, 60000000.0f, 0.015f, 0.025f, 210000.0f, 40000000.0f, 3500.0f, 1, 2, 1.0f, 2.0f, 3096.0f, 0.001},
    }) && ok;
    // einde
    return ok ? TRUE : FALSE;
}

}  // namespace

KR_SUITE_REGISTER(TESTMAIN_NA3P11_NB_NA, TESTMAIN_NA3P11_NB_NA);
