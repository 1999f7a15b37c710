// EN 1992-1-1 annexes B, C and E and the library's helpers: the stored cases of TEST_EN2_Bijlagen
// and TEST_KRBET_Hulpfuncties.
#include <cstring>

#include "test_h8_suite.h"

namespace krbet_suite {

// Each Geval call takes one stored case, and r &= lets the loops carry on after a failure, so one
// wrong value does not hide the cases behind it. Only the annex E case at the end depends on the
// code in force.
bool TEST_EN2_Bijlagen(Telling& t) {
    bool r = true;
    // The four arrays run in step: cement[i] must give alpha[i], ds1[i] and ds2[i]. Cement 0 lies
    // outside 1 to 3 and must give 0 from all three functions.
    const int32_t cement[] = {1, 2, 3, 0};
    const double alpha[] = {-1, 0, 1, 0}, ds1[] = {3, 4, 6, 0}, ds2[] = {0.13, 0.12, 0.11, 0};
    for (int i = 0; i < 4; ++i)
        r &= t.Geval(Rel(alpha[i], EN2_P11_Bijlage_B1_Bepaal_alpha(cement[i])), Wat("B1 alpha", cement[i]));
    for (int i = 0; i < 4; ++i)
        r &= t.Geval(Rel(ds1[i], EN2_P11_Bijlage_B1_Bepaal_alpha_ds1(cement[i])), Wat("B1 alpha_ds1", cement[i]));
    for (int i = 0; i < 4; ++i)
        r &= t.Geval(Rel(ds2[i], EN2_P11_Bijlage_B1_Bepaal_alpha_ds2(cement[i])), Wat("B1 alpha_ds2", cement[i]));
    double mx = 0, mn = 0, toeg = 0;
    EN2_P11_Bijlage_C_C1_GrenzenBetonstaal(&mx, &mn, &toeg);
    r &= t.Geval(Rel(600, mx) && Rel(220, mn) && Rel(400, toeg), "C1 grenzen");
    // Table C.1: ftk = k fyk with k 1.05, 1.08, 1.15; eps_uk 2.5, 5.0, 7.5 %.
    const struct {
        // klasse and kwal go in, the other fields are expected back. Class 0 must give the same
        // row as class 1: B500A with ftk = 1.05 x 500 = 525.
        int32_t klasse;
        double kwal, fyk, ftk, eps, k;
        const char* naam;
    } c1[] = {{1, 500, 500, 525, 0.025, 1.05, "B500A"}, {2, 500, 500, 540, 0.05, 1.08, "B500B"},
              {3, 500, 500, 575, 0.075, 1.15, "B500C"}, {0, 500, 500, 525, 0.025, 1.05, "B500A"},
              {1, 400, 400, 420, 0.025, 1.05, "B400A"}, {2, 400, 400, 432, 0.05, 1.08, "B400B"},
              {3, 400, 400, 460, 0.075, 1.15, "B400C"}, {1, 600, 600, 630, 0.025, 1.05, "B600A"},
              {2, 600, 600, 648, 0.05, 1.08, "B600B"}, {3, 600, 600, 690, 0.075, 1.15, "B600C"}};
    for (const auto& c : c1) {
        // Zeroed for each row, so strcmp finds a terminated string and a name from the previous
        // row cannot pass for this one.
        char naam[24] = {};
        double fyk = 0, ftk = 0, eps = 0, k = 0;
        const BOOL rc = EN2_P11_Bijlage_C_Table_C1(c.klasse, c.kwal, &fyk, &ftk, &eps, &k, naam, 24);
        r &= t.Geval(rc == TRUE && Rel(c.fyk, fyk) && Rel(c.ftk, ftk) && Rel(c.eps, eps) && Rel(c.k, k) &&
                         std::strcmp(naam, c.naam) == 0,
                     Wat("Table_C1", c.klasse, c.kwal));
    }
    // A strain between two limits of Table C.1 falls to the lower class: 0.035 gives 1, 0.065
    // gives 2. Below the first limit 0.015 still gives 1.
    const double eps[] = {0.015, 0.025, 0.035, 0.05, 0.065, 0.075, 0.08};
    const int32_t klasse[] = {1, 1, 1, 2, 2, 3, 3};
    for (int i = 0; i < 7; ++i)
        r &= t.Geval(EN2_P11_Bijlage_C_Table_C1_GetStaalKlasse(eps[i]) == klasse[i], Wat("GetStaalKlasse", eps[i]));
    const int16_t norm = KRLIB_GetNormBeton();
    // Under any code but these three no annex E case is added, and the total is 30 instead of 31.
    if (norm == KRBET_NT_EC_NL)
        r &= t.Geval(EN2_P11_Bijlage_E_IsVanToepassing() == FALSE, "Bijlage_E");
    else if (norm == KRBET_NT_EC_B || norm == KRBET_NT_EC_CEN)
        r &= t.Geval(EN2_P11_Bijlage_E_IsVanToepassing() == TRUE, "Bijlage_E");
    return r;
}

bool TEST_KRBET_Hulpfuncties(Telling& t) {
    bool r = true;
    // 0 goes with the negative side: both give 1.
    const double m[][2] = {{1.1, 0}, {0, 1}, {-1.1, 1}};
    for (const auto& c : m) r &= t.Geval(KRBET_BepBuigrichting(c[0]) == int32_t(c[1]), Wat("BepBuigrichting", c[0]));
    // Whole within a tolerance: 11.00009 passes and 11.01 does not.
    const double n[][2] = {{11, 1}, {11.01, 0}, {11.00009, 1}};
    for (const auto& c : n) r &= t.Geval(KRBET_IsGeheelAantal(c[0]) == BOOL(c[1]), Wat("IsGeheelAantal", c[0]));
    const int32_t tel[][2] = {{1, 7}, {2, 10}, {3, 10}, {4, 10}};
    for (const auto& c : tel)
        r &= t.Geval(KRBET_CountBetonStaalOmschrijvingen(int16_t(c[0])) == c[1], Wat("CountBetonStaal", c[0]));
    const int32_t oud[] = {-1, 0, 1, 3, 2, 5, 6, 4, 7, 8};
    for (int32_t s : oud)
        r &= t.Geval(KRBET_ControleerTypeWapeningsstaal(1, s) == (s >= 0 ? TRUE : FALSE), Wat("ControleerType 1", s));
    // The sweep goes one past each end, so -1 and 10 must be refused.
    for (int32_t s = -1; s <= 10; ++s)
        r &= t.Geval(KRBET_ControleerTypeWapeningsstaal(2, s) == (s >= 0 && s <= 9 ? TRUE : FALSE),
                     Wat("ControleerType 2", s));
    // The line through (-200, -2) and (400, 4): z = 100 eps.
    const double e[][2] = {{0, 0}, {-2, -200}, {2, 200}, {4, 400}};
    for (const auto& c : e) r &= t.Geval(Rel(c[1], KRBET_FindEps(c[0], -200, -2, 400, 4)), Wat("FindEps", c[0]));
    // 1 to 4 map to 10 to 13; 256 gives -1 just as 0 does, while 255 and the negative values give
    // 53.
    const int32_t dwk[][2] = {{-2, 53}, {-1, 53}, {0, -1}, {1, 10},  {2, 11},   {3, 12},
                              {4, 13},  {5, 53},  {6, 53}, {7, 53},  {255, 53}, {256, -1}};
    for (const auto& c : dwk)
        r &= t.Geval(KRBET_ConvertDwkError2BetonMelding(c[0]) == c[1], Wat("ConvertDwkError", c[0]));
    return r;
}

namespace {

// 3 x 4 cement cases + 1 + 10 table rows + 7 strains + 1 for annex E = 31; an added row changes
// the number.
TEST_P(Suite, EN2_Bijlagen) { Draai(TEST_EN2_Bijlagen, 31, 31); }
// In the order of the loops: 3 + 3 + 4 + 10 + 12 + 4 + 12 = 48.
TEST_P(Suite, KRBET_Hulpfuncties) { Draai(TEST_KRBET_Hulpfuncties, 48, 48); }

// A name buffer too small for "B500A" and an unknown class give FALSE with cleared values.
TEST_P(Suite, TabelC1Fouten) {
    // "B500A" needs 6 bytes with its terminator, one more than this buffer has. The non-zero start
    // values show that the call itself does the clearing.
    char naam[5] = "xxxx";
    double fyk = 1, ftk = 1, eps = 1, k = 1;
    EXPECT_EQ(EN2_P11_Bijlage_C_Table_C1(1, 500, &fyk, &ftk, &eps, &k, naam, 5), FALSE);
    EXPECT_STREQ(naam, "");
    EXPECT_EQ(fyk + ftk + eps + k, 0.0);
    char groot[24];
    EXPECT_EQ(EN2_P11_Bijlage_C_Table_C1(4, 500, &fyk, &ftk, &eps, &k, groot, 24), FALSE);
    // Both points have eps 2, so the line has no slope to work with; the z of the first point is
    // expected.
    EXPECT_EQ(KRBET_FindEps(1, 10, 2, 20, 2), 10.0);
}

}  // namespace
}  // namespace krbet_suite
