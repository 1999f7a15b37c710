/*
 * Checks how a steel grade and a plate thickness lead to a yield and a tensile strength, and how
 * these end up in the material record. The table functions share one signature, so Vraag can run
 * them all and gather their four answers in a Sterkte. Above them, the nominal strengths fall back
 * from one source to the next, and the article number tells which source answered. A failed lookup
 * returns 0 and zeroes its outputs. The active code variant is global and decides whether a table
 * may be used at all.
 */
#include <cmath>
#include <cstring>
#include <utility>

#include "EN10025.h"
#include "EN3P11_Algemeen.h"
#include "NA3.h"
#include "StlTabel.h"
#include "stl_test.h"

namespace {

class GradesTest : public stltest::StlTest {};

// The order of the members matters: the expected values in the tables below are written as result,
// fy, fu, article.
struct Sterkte {
    int32_t result;
    float fy, fu;
    int32_t art;
};

using Tabelfunctie = int32_t (*)(int32_t, int32_t, float, float*, float*, int32_t*);

Sterkte Vraag(Tabelfunctie f, int32_t standard, int32_t grade, float t) {
    // The outputs start at -1, a value no lookup gives, so an expected 0 proves that the function
    // wrote it.
    Sterkte s{-1, -1.0f, -1.0f, -1};
    s.result = f(standard, grade, t, &s.fy, &s.fu, &s.art);
    return s;
}

TEST_F(GradesTest, EN10025TablesByThickness) {
    // Yield and tensile strength have their own thickness bounds: from 100 to 100.5 both drop,
    // while from 16 to 16.002 only fy does. A bound includes thicknesses up to 0.001 beyond it. If
    // either strength is missing, as fy is for S460 at 220, the whole answer is zero.
    struct Case {
        const char* what;
        Tabelfunctie f;
        int32_t standard, grade;
        float t;
        Sterkte expected;
    } cases[] = {
        {"bound within its 0.001 tolerance", EN10025_2_Tabel_7, 10025, 1, 16.0005f, {1, 235, 360, 44397}},
        {"just beyond the bound", EN10025_2_Tabel_7, 10025, 1, 16.002f, {1, 225, 360, 44397}},
        {"first tensile column", EN10025_2_Tabel_7, 10025, 1, 2.0f, {1, 235, 360, 44397}},
        {"tensile bound 100", EN10025_2_Tabel_7, 10025, 1, 100.0f, {1, 215, 360, 44397}},
        {"beyond tensile bound 100", EN10025_2_Tabel_7, 10025, 1, 100.5f, {1, 195, 350, 44397}},
        {"S275 at 250", EN10025_2_Tabel_7, 10025, 2, 250.0f, {1, 205, 380, 44397}},
        {"S355 beyond the last column", EN10025_2_Tabel_7, 10025, 3, 400.5f, {0, 0, 0, 0}},
        {"no row for grade 4 (S450 is never selected)", EN10025_2_Tabel_7, 10025, 4, 10.0f, {0, 0, 0, 0}},
        {"only standard 10025 is looked up", EN10025_2_Tabel_7, 10113, 1, 10.0f, {0, 0, 0, 0}},
        {"S420 at 50", EN10025_3_Tabel_5, 10025, 4, 50.0f, {1, 390, 520, 44398}},
        {"S460 at 220: no fy in the last column", EN10025_3_Tabel_5, 10025, 5, 220.0f, {0, 0, 0, 0}},
        {"S460 at 200", EN10025_3_Tabel_5, 10025, 5, 200.0f, {1, 370, 530, 44398}},
        {"S235 is not in EN 10025-3", EN10025_3_Tabel_5, 10025, 1, 10.0f, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Sterkte s = Vraag(c.f, c.standard, c.grade, c.t);
        EXPECT_EQ(s.result, c.expected.result);
        EXPECT_FLOAT_EQ(s.fy, c.expected.fy);
        EXPECT_FLOAT_EQ(s.fu, c.expected.fu);
        EXPECT_EQ(s.art, c.expected.art);
    }
    // A grade or thickness that is not in the table is an ordinary answer and raises no warning;
    // an unknown code variant does.
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(GradesTest, EN10025TablesRefuseAnUnknownCodeVariant) {
    // Variant 0 is refused before any row counts: S235 at 10 mm exists in the table, yet the
    // result is 0. Unit-test mode silences the warning but does not change the refusal.
    KRLIB_SetNormStaal(0);
    EXPECT_EQ(Vraag(EN10025_2_Tabel_7, 10025, 1, 10.0f).result, 0);
    EXPECT_EQ(Warnings("Unknown Eurocode NA"), 1);
    KRLIB_SetNormStaal_isUnitTesting(true);
    const Sterkte s = Vraag(EN10025_3_Tabel_5, 10025, 2, 10.0f);
    EXPECT_EQ(s.result, 0);
    EXPECT_FLOAT_EQ(s.fy, 0.0f);
    EXPECT_EQ(Warnings("Unknown Eurocode NA"), 1) << "silent in unit-test mode";
    KRLIB_SetNormStaal(1);  // the older codes use the tables too
    EXPECT_EQ(Vraag(EN10025_2_Tabel_7, 10025, 1, 10.0f).result, 1);
}

TEST_F(GradesTest, TableLookupTakesTheFirstRowOfTheKeyAndNoInterpolation) {
    // The first row of values holds the thickness bounds, and keys[0] only keeps the two arrays in
    // step with it. The first column of values is not a strength, so a strength for bound 10
    // stands in the second column.
    const int32_t keys[] = {0, 7, 7};
    const double values[] = {0, 10, 20,   // bounds
                             1, 100, 0,   // first row of key 7: nothing beyond 10
                             2, 300, 400};
    float v = -1.0f;
    int32_t notFound = -1;
    KRSTL_Tabel_Lookup(keys, values, 2, 2, 7, 10.0f, &v, &notFound);
    EXPECT_FLOAT_EQ(v, 100.0f);
    EXPECT_EQ(notFound, 0);
    // 15 falls under bound 20, where the first row of key 7 has 0. The search stops there and does
    // not go on to the 400 in the second row with the same key.
    KRSTL_Tabel_Lookup(keys, values, 2, 2, 7, 15.0f, &v, &notFound);
    EXPECT_FLOAT_EQ(v, 0.0f) << "a value of 0 in the first row of the key is not found";
    EXPECT_EQ(notFound, 1);
    KRSTL_Tabel_Lookup(keys, values, 2, 2, 7, 20.5f, &v, &notFound);
    EXPECT_EQ(notFound, 1);
    KRSTL_Tabel_Lookup(keys, values, 2, 2, 3, 5.0f, &v, &notFound);
    EXPECT_EQ(notFound, 1);
}

TEST_F(GradesTest, NominalStrengthsOfTable3_1AndTheirFallBacks) {
    // Up to 80 mm the answer comes from Table 3.1, article 43211. Above it Table 7 is tried,
    // article 44397, and then EN 1993-1-10, article 44394, which takes 0.25 t off: grade 4 at 100
    // mm gives 420 - 25 = 395 and 520 - 25 = 495.
    struct Case {
        const char* what;
        int32_t standard, grade;
        float t;
        Sterkte expected;
    } cases[] = {
        {"S235H: the hot-finished row before the cold-formed one", 10025, 10, 50.0f, {1, 215, 340, 43211}},
        {"band up to 40 mm includes 40.00001", 10025, 1, 40.00001f, {1, 235, 360, 43211}},
        {"just beyond 40 mm", 10025, 1, 40.001f, {1, 215, 360, 43211}},
        {"S420 through the N row", 10113, 4, 60.0f, {1, 390, 520, 43211}},
        {"above 80 mm: EN 10025-2 Table 7", 10025, 1, 100.0f, {1, 215, 360, 44397}},
        {"above 80 mm without a Table 7 row: EN 1993-1-10", 10113, 4, 100.0f, {1, 395, 495, 44394}},
        {"S420MH has no value above 40 mm in any source", 10025, 32, 50.0f, {0, 0, 0, 0}},
        {"no thickness", 10025, 1, 0.0f, {0, 0, 0, 0}},
        {"no grade", 10025, 0, 10.0f, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Sterkte s = Vraag(NA3_P11_3_1_h2, c.standard, c.grade, c.t);
        EXPECT_EQ(s.result, c.expected.result);
        EXPECT_FLOAT_EQ(s.fy, c.expected.fy);
        EXPECT_FLOAT_EQ(s.fu, c.expected.fu);
        EXPECT_EQ(s.art, c.expected.art);
    }

    KRLIB_SetNormStaal(5);
    const Sterkte s = Vraag(NA3_P11_3_1_h2, 10025, 1, 10.0f);
    EXPECT_EQ(s.result, 0);
    EXPECT_FLOAT_EQ(s.fy, 0.0f);
    EXPECT_EQ(Warnings("Unknown Eurocode NA"), 1);
}

TEST_F(GradesTest, ChapterThreeStrengthsAndTheirThicknessReduction) {
    // The lambda captures nothing, so it converts to the plain function pointer that Vraag takes.
    Sterkte s = Vraag([](int32_t a, int32_t b, float t, float* y, float* u, int32_t* r) -> int32_t {
        return EN3_P11_3_2_1_h1(a, b, t, y, u, r);
    }, 10025, 4, 20.0f);
    EXPECT_EQ(s.result, 1) << "grades 4 and 5 are read as EN 10113";
    EXPECT_FLOAT_EQ(s.fy, 420.0f);
    // Neither another standard nor a grade outside the accepted ones is replaced by a near match:
    // the strength and the article are both set to 0.
    for (auto [standard, grade] : {std::pair{10000, 1}, std::pair{10025, 10}, std::pair{10025, 6}}) {
        float fy = -1, fu = -1;
        int32_t art = -1;
        EXPECT_EQ(EN3_P11_3_2_1_h1(standard, grade, 20.0f, &fy, &fu, &art), 0);
        EXPECT_FLOAT_EQ(fy, 0.0f);
        EXPECT_EQ(art, 0);
    }

    float fy = 0, fu = 0;
    int32_t art = 0;
    EXPECT_EQ(EN3_P110_2_3_2_h1(0, 3, 40.0f, &fy, &fu, &art), 1);
    EXPECT_FLOAT_EQ(fy, 345.0f);  // the 1 mm values 355 / 490 less 0.25 t
    EXPECT_FLOAT_EQ(fu, 480.0f);
    EXPECT_EQ(art, 44394);
    // At 2000 mm the reduction is 500, more than both 355 and 490, so both strengths stop at 0.
    EXPECT_EQ(EN3_P110_2_3_2_h1(0, 3, 2000.0f, &fy, &fu, &art), 1);
    EXPECT_FLOAT_EQ(fy, 0.0f) << "never below 0";
    EXPECT_FLOAT_EQ(fu, 0.0f);
}

TEST_F(GradesTest, MaterialRecordOfTheCode) {
    STR_MATERIAAL_GEG* mg = nullptr;
    ASSERT_TRUE(KRSTL_Malloc_Mg(2, &mg));
    // Old contents are put in first, so that the empty name and the zero factor below can only
    // come from the clearing.
    std::strcpy(mg[1].naam, "oud");
    mg[1].Gamma_M0 = 5.0f;
    KRSTL_Init_Mg(1, mg, 1, 300.0f, 205000.0f);
    const STR_MATERIAAL_GEG& m = mg[1];
    EXPECT_STREQ(m.naam, "") << "the whole record is cleared";
    EXPECT_FLOAT_EQ(m.Gamma_M0, 0.0f);
    EXPECT_EQ(m.staalsoort, 1);
    EXPECT_FLOAT_EQ(m.e_modulus, 205000.0f);
    // The record takes the lower of the given design strength and the grade's own value: 300
    // becomes 235 for grade 1 but stays 300 for grade 3.
    EXPECT_FLOAT_EQ(m.fyd_kwaliteit, 235.0f) << "a design strength above the 40 mm value keeps that value";
    EXPECT_FLOAT_EQ(m.fymd, 235.0f);
    EXPECT_FLOAT_EQ(m.ftd, 360.0f);
    EXPECT_FLOAT_EQ(m.poisson, 0.3f);
    // G is derived from the modulus passed in, 205000 / 2.6, and not from the standard 210000.
    EXPECT_FLOAT_EQ(m.g_modulus, 205000.0f / 2.6f);
    // The weight is per cubic millimetre: 7850 × 10 / 1e9 = 7.85e-5.
    EXPECT_FLOAT_EQ(m.soort_gewicht, 7.85e-5f);

    KRSTL_Init_Mg(0, mg, 3, 300.0f, 210000.0f);
    EXPECT_FLOAT_EQ(mg[0].fyd_kwaliteit, 300.0f);
    // For an unknown grade the yield strength becomes 0.001 instead of 0, which keeps it usable as
    // a divisor, while the tensile strength does become 0.
    KRSTL_Init_Mg(0, mg, 9, 300.0f, 210000.0f);
    EXPECT_FLOAT_EQ(mg[0].fyd_kwaliteit, 0.001f) << "an unknown grade";
    EXPECT_FLOAT_EQ(mg[0].ftd, 0.0f);

    KRSTL_Init_Mg(2, mg, 1, 235.0f, 210000.0f);  // beyond the array: nothing is written
    KRSTL_Free_Mg(&mg);
}

TEST_F(GradesTest, GradeOfAStrengthAndStrengthsByThickness) {
    // The grade is the lowest one whose strength covers the value: 235 is still grade 1, 235.002
    // already needs grade 2. Practically zero and anything above 460 by half a unit give 0,
    // meaning no grade.
    const std::pair<float, int32_t> grades[] = {{0.0f, 0},      {0.0005f, 0},  {235.0f, 1}, {235.002f, 2},
                                                {355.0f, 3},    {420.0f, 4},   {460.0f, 5}, {460.5f, 0}};
    for (auto [fyd, grade] : grades) EXPECT_EQ(KRSTL_BepalingStaalsoort(fyd), grade) << fyd;

    // With 0 as last argument the strength is lowered for the thickness, 355 to 335 at 50 mm; with
    // 1 it is kept. A strength without a grade or a missing thickness gives 0.001.
    EXPECT_FLOAT_EQ(KRSTL_Bep_fyd_afh_van_t(355.0f, 50.0f, 0), 335.0f);
    EXPECT_FLOAT_EQ(KRSTL_Bep_fyd_afh_van_t(355.0f, 50.0f, 1), 355.0f);
    EXPECT_FLOAT_EQ(KRSTL_Bep_fyd_afh_van_t(500.0f, 50.0f, 0), 0.001f);
    EXPECT_FLOAT_EQ(KRSTL_Bep_fyd_afh_van_t(355.0f, 0.0f, 0), 0.001f) << "no thickness";
    EXPECT_FLOAT_EQ(KRSTL_Bep_ftd_afh_van_t(355.0f, 50.0f), 470.0f);
    EXPECT_FLOAT_EQ(KRSTL_Bep_ftd_afh_van_t(0.0f, 50.0f), 0.001f);

    float fy, fu, E, G, nu, alpha, rho;
    int32_t art;
    EXPECT_EQ(KRSTL_BepalingPlaatGegevens(0, 2, 30.0f, &fy, &fu, &art, &E, &G, &nu, &alpha, &rho), 1);
    EXPECT_FLOAT_EQ(fy, 275.0f);
    EXPECT_FLOAT_EQ(fu, 430.0f);
    EXPECT_FLOAT_EQ(E, 210000.0f);
    EXPECT_FLOAT_EQ(G, 210000.0f / 2.6f);
    EXPECT_FLOAT_EQ(nu, 0.3f);
    EXPECT_FLOAT_EQ(alpha, 1.2e-5f);
    // Here the density is in kg per cubic metre, unlike the weight in the material record.
    EXPECT_FLOAT_EQ(rho, 7850.0f);
}

}  // namespace
