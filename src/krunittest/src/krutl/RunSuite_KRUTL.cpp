// The module sequence of the utility library: the release and sign-on cases, the table cases,
// the collinearity cases, the statistics cases, and the checks of the entry outside the log.
#include <cfloat>
#include <cmath>
#include <cstring>
#include <memory>

#include "EigenTeller.h"
#include "KrutlGevallen.h"
#include "QnLibServices.h"
#include "krutl.h"
#include "krutl_aliases.h"

namespace {

constexpr double kTolerantie = 0.001;
constexpr int kBibKRUTL = 1;

// Written out by hand because the routine returns five results through pointers. It logs the
// input, makes the call, compares each result with its expected value and counts the five together
// as one verdict.
bool Test_KRUTL_BepaalStdAfwEnVarCoeff(TestLog* log, const double* dArray, int nArray, int soort, double som,
                                       double gem, double var, double std, double vac, double tolerantie) {
    STR_QNLIB_UNITTEST_TESTDATA* data = EigenTeller(log, kBibKRUTL, "KRUTL_BepaalStdAfwEnVarCoeff");
    data->aanroepen++;
    TestLog_BeginTest(log, "KRUTL_BepaalStdAfwEnVarCoeff", 0);
    TestLog_WriteLine(log, "[input]");
    TestLog_InputDoubleArray(log, "double[]", "dArray", dArray, nArray, "");
    TestLog_InputInt(log, "int", "nArray", nArray, "");
    // Zeroed first, so a result the routine leaves unwritten is compared as 0 and not as an
    // undefined value.
    double r[5] = {};
    KRUTL_BepaalStdAfwEnVarCoeff(dArray, nArray, soort, &r[0], &r[1], &r[2], &r[3], &r[4]);
    TestLog_WriteLine(log, "[output]");
    // The order must match kNamen and the pointers passed above, since one index runs through all
    // three.
    const double verwacht[5] = {som, gem, var, std, vac};
    static const char* const kNamen[5] = {"som", "gem", "var", "std", "vac"};
    int ok = 1;
    // &= does not short-circuit, so all five values are compared even after a mismatch.
    for (int i = 0; i < 5; ++i) ok &= TestLog_CompareDouble(log, "double", kNamen[i], verwacht[i], r[i], tolerantie, "");
    TestLog_WriteLine(log, "[result]");
    TestLog_CompareInt(log, "BOOL", "bTestResult", 1, ok, "");
    TestLog_CountResult(log, static_cast<uint8_t>(ok), data);
    return ok != 0;
}

// The values come in separately from the row, so that TEST_KRUTL_StdAfw1 can pass its own buffer
// while count, kind and expected results still come from the table.
bool StatRij(TestLog* log, const KrutlStatRij& rij, const double* waarden) {
    return Test_KRUTL_BepaalStdAfwEnVarCoeff(log, waarden, rij.aantal, rij.soort, rij.verwacht[0], rij.verwacht[1],
                                             rij.verwacht[2], rij.verwacht[3], rij.verwacht[4], kTolerantie);
}

void TEST_KRUTL_StdAfw1(TestLog* log) {
    // the first array, then the same doubled in place, then no elements
    double reeks[5];
    // The table is constexpr and can't be doubled in place, so the first five of its ten values
    // are copied to a local array.
    std::memcpy(reeks, kKrutlStatistiek[0].waarden, sizeof reeks);
    StatRij(log, kKrutlStatistiek[0], reeks);
    // Gives 2, 4, 8, 8, 18, the values listed in row 1.
    for (double& v : reeks) v *= 2.0;
    StatRij(log, kKrutlStatistiek[1], reeks);
    // The count in this row is 0, so the routine gets a valid pointer with no elements to read.
    StatRij(log, kKrutlStatistiek[2], reeks);
}

void TEST_KRUTL_StdAfw(TestLog* log, const char* routine) {
    // Runs the matching rows in table order: one for StdAfw2, three for StdAfw3. A name that
    // matches no row runs nothing and reports nothing.
    for (const KrutlStatRij& rij : kKrutlStatistiek)
        if (std::strcmp(rij.routine, routine) == 0) StatRij(log, rij, rij.waarden);
}

// Ascending x values, shared by both table tests; kTabelY holds the y for the same index.
const double kTabelX[4] = {30, 60, 90, 120};
const double kTabelY[4] = {530, 777, 920, 987};

void TEST_KRUTL_IntPolTabel() {
    // The points cover the inside of a segment (80 between 60 and 90), just past the first point,
    // exactly the last point, and one unit outside either end.
    for (double x : {80.0, 31.0, 120.0, 29.0, 121.0}) {
        double y = 0.0;
        BOOL gevonden = FALSE;
        KRUTL_IntPolTabel(kTabelX, kTabelY, 4, x, &y, &gevonden);
    }
}

// One row of 28 bytes: x and y as doubles, then room the table does not read.
struct TabelRij {
    double x;
    double y;
    // Makes the row larger than its two doubles, so that stepping through a column has to use the
    // row size.
    char rest[12];
};
// The members add up to 28 bytes, but where double is aligned to 8 the compiler pads the row to
// 32; hence a lower bound and not an equality.
static_assert(sizeof(TabelRij) >= 28);

void TEST_KRUTL_IntPolTabelGetypeerd() {
    TabelRij rijen[4] = {};
    for (int i = 0; i < 4; ++i) {
        rijen[i].x = kTabelX[i];
        rijen[i].y = kTabelY[i];
    }
    // Taken from sizeof so that it includes the padding; a fixed 28 would miss the second row
    // where rows are 32 bytes long.
    const int stap = static_cast<int>(sizeof(TabelRij));
    double terug[4][2];
    for (int i = 0; i < 4; ++i) {
        // The column is chosen by the address of the field in row 0; the next call differs in that
        // pointer alone.
        terug[i][0] = KRUTL_TabelWaarde(rijen, &rijen[0].x, stap, 8, 4, i);
        terug[i][1] = KRUTL_TabelWaarde(rijen, &rijen[0].y, stap, 8, 4, i);
    }
    (void)terug;
    // The first five points are those of TEST_KRUTL_IntPolTabel without extrapolation. The last
    // four lie outside 30 to 120 on both sides, near and far, with extrapolation switched on.
    const struct {
        double x;
        int extrapoleer;
    } punten[] = {{80, 0}, {31, 0}, {120, 0}, {29, 0}, {121, 0}, {29, 1}, {0, 1}, {121, 1}, {150, 1}};
    for (const auto& p : punten) {
        double y = 0.0;
        BOOL gevonden = FALSE;
        KRUTL_IntPolTabelGetypeerd(rijen, &rijen[0].x, 8, &rijen[0].y, 8, stap, 4, p.x, p.extrapoleer, &y, &gevonden);
    }
}

// Has no return value: a statistics mismatch shows up in the log and its counts, not in the
// running result of the sequence.
void TEST_KRUTL_Reeksen(TestLog* log) {
    TEST_KRUTL_StdAfw1(log);
    TEST_KRUTL_StdAfw(log, "TEST_KRUTL_StdAfw2");
    TEST_KRUTL_StdAfw(log, "TEST_KRUTL_StdAfw3");
    TEST_KRUTL_IntPolTabel();
    TEST_KRUTL_IntPolTabelGetypeerd();
}

bool RunSuite_KRUTL(TestLog* log) {
    int vlag = 0;
    // Starts false and is set at the end of the sequence, so a sequence that does not run to its
    // end answers false.
    bool resultaat = false;
    KrSuite_Volgorde(log, "krutl-unittest.log.htm", 0, &vlag, [&] {
        bool ok = true;
        ok = Test_Rel_Info_UTL(log, Rel_Info_UTL(), kTolerantie) && ok;
        ok = Test_Init_of_Exit_KRUTL(log, "KRUTL", TRUE) && ok;
        ok = KrutlGevallen_Stap4(log) && ok;
        ok = Gevallen_LiggenLijnenInelkaarsVerlengde(log) && ok;  // TEST_KRUTL_LiggenInElkaarsVerlengde
        ok = KrutlGevallen_Deelbaar(log) && ok;
        // Stands outside the ok chain, as it returns nothing.
        TEST_KRUTL_Reeksen(log);
        resultaat = ok;
        return ok;
    });
    return resultaat;
}

// The test enumeration and its operators on the integer value.
enum class ProefEnum : int { Nul = 0, Een = 1, Twee = 2, Vier = 4 };
// A scoped enumeration has no arithmetic of its own, so the operators go through int. Its
// underlying type is fixed as int, which makes values without a name, such as 3, valid results.
constexpr ProefEnum operator-(ProefEnum a, int b) { return static_cast<ProefEnum>(static_cast<int>(a) - b); }
constexpr ProefEnum operator+(ProefEnum a, int b) { return static_cast<ProefEnum>(static_cast<int>(a) + b); }
constexpr ProefEnum operator~(ProefEnum a) { return static_cast<ProefEnum>(~static_cast<int>(a)); }
constexpr ProefEnum operator^(ProefEnum a, ProefEnum b) {
    return static_cast<ProefEnum>(static_cast<int>(a) ^ static_cast<int>(b));
}
constexpr ProefEnum operator|(ProefEnum a, ProefEnum b) {
    return static_cast<ProefEnum>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr ProefEnum operator&(ProefEnum a, ProefEnum b) {
    return static_cast<ProefEnum>(static_cast<int>(a) & static_cast<int>(b));
}
// Adds one to the integer value and does not jump to the next named value: from Twee it goes to 3
// and then to Vier.
ProefEnum& operator++(ProefEnum& a) { return a = a + 1; }
ProefEnum& operator--(ProefEnum& a) { return a = a - 1; }
ProefEnum& operator+=(ProefEnum& a, int b) { return a = a + b; }
ProefEnum& operator-=(ProefEnum& a, int b) { return a = a - b; }
ProefEnum& operator|=(ProefEnum& a, ProefEnum b) { return a = a | b; }
ProefEnum& operator&=(ProefEnum& a, ProefEnum b) { return a = a & b; }

// Traced, e runs 1, 2, 1, 3, 2, then 6 after | Vier, 4 after & Vier, 5, 1, -2 after ~ and -4 after
// ^ Twee.
void TEST_KRUTL_EnumOperatoren() {
    ProefEnum e = ProefEnum::Een;
    ++e;
    --e;
    e += 2;
    e -= 1;
    e = e | ProefEnum::Vier;
    e = e & ProefEnum::Vier;
    e |= ProefEnum::Een;
    e &= ProefEnum::Een;
    e = ~e;
    e = e ^ ProefEnum::Twee;
    int n = 0;
    // Passes through the unnamed 3, so it takes four steps; the loop back takes four more, and n
    // ends at 8.
    for (ProefEnum i = ProefEnum::Nul; i != ProefEnum::Vier; ++i) ++n;
    for (ProefEnum i = ProefEnum::Vier; i != ProefEnum::Nul; --i) ++n;
    (void)e;
    (void)n;
}

// A table of doubles, rows x columns, row i from element i x columns; cleared on request.
class Tabel2D {
public:
    // With zero rows or columns nothing is allocated and blok_ stays null, so such a table has no
    // elements to access.
    Tabel2D(unsigned rijen, unsigned kolommen, bool wis) : kolommen_(kolommen) {
        if (rijen && kolommen) {
            // Widened before multiplying, so that the product is not computed in unsigned.
            const size_t n = static_cast<size_t>(rijen) * kolommen;
            // make_unique sets the doubles to zero; the overwrite form leaves them undefined, and
            // they must be written before they are read.
            blok_ = wis ? std::make_unique<double[]>(n) : std::make_unique_for_overwrite<double[]>(n);
        }
    }
    // The row count is not kept, so the caller must keep i below it. With 4 columns, row 1 starts
    // at element 4.
    double* Rij(unsigned i) { return blok_.get() + static_cast<size_t>(i) * kolommen_; }

private:
    unsigned kolommen_;
    std::unique_ptr<double[]> blok_;
};

BOOL TEST_KRUTL_Tabel2D() {
    // Created without clearing, so the test reads back just the three cells it writes: elements 1,
    // 6 and 7 of the block.
    Tabel2D t(3, 4, false);
    t.Rij(0)[1] = 9901.0;
    t.Rij(1)[2] = 9912.0;
    t.Rij(1)[3] = 9913.0;
    bool ok = KRUTL_dTestEqualRel(t.Rij(0)[1], 9901.0, 0.001);
    ok = KRUTL_dTestEqualRel(t.Rij(1)[2], 9912.0, 0.001) && ok;
    ok = KRUTL_dTestEqualRel(t.Rij(1)[3], 9913.0, 0.001) && ok;
    return ok;
}

BOOL TEST_KRUTL_Polynoom() {
    const double x[5] = {0, 30, 60, 90, 120};
    const double y[5] = {0, 530, 777, 920, 987};
    double c[5] = {};
    // Degree 4 through five points leaves no freedom, so the fitted curve should pass through all
    // of them. Any answer other than 1 ends the test before the coefficients are used.
    if (KRUTL_PolynoomFit(x, y, 5, 4, c) != 1) return FALSE;
    const double verwacht[5] = {-3.572e-12, 25.63056, -0.3335648, 0.002503086, -7.7674897e-6};
    bool ok = true;
    for (int i = 0; i < 5; ++i) ok = KRUTL_dTestEqualRel(c[i], verwacht[i], 0.01) && ok;
    // The fit stores the constant term in c[0], whereas Polynoom4 wants the highest power first,
    // hence the reversed order.
    for (int i = 0; i < 5; ++i) ok = KRUTL_dTestEqualRel(Polynoom4(c[4], c[3], c[2], c[1], c[0], x[i]), y[i], 0.01) && ok;
    // Points halfway between the fitted ones, which test the curve where it was not pinned. At x =
    // 15 the expected coefficients give about 317.46, within 1 percent of 317.
    const double xt[4] = {15, 45, 75, 105};
    const double yt[4] = {317, 674, 856, 967};
    for (int i = 0; i < 4; ++i) ok = KRUTL_dTestEqualRel(Polynoom4(c[4], c[3], c[2], c[1], c[0], xt[i]), yt[i], 0.01) && ok;
    return ok;
}

// Prints how precision affects three computations and checks nothing, so it answers TRUE whenever
// it finishes.
BOOL TEST_KRUTL_Wortelprecisie() {
    DebugPrint("roots of equation x^2 - 4.0000000 x + 3.9999999 = 0 are : \n");
    {
        // 3.9999999 lies closer to 4 than to the next lower float, so c becomes 4, the
        // discriminant 0 and both roots 2.000000.
        const float a = 1.0f, b = -4.0f, c = 3.9999999f;
        const float d = std::sqrt(b * b - 4.0f * a * c);
        DebugPrint("for float values: \n");
        DebugPrint("%f\t%f\n", static_cast<double>((-b + d) / (2.0f * a)), static_cast<double>((-b - d) / (2.0f * a)));
    }
    {
        // Double keeps the difference: the discriminant is about 4e-7 and the roots are about
        // 2.000316 and 1.999684.
        const double a = 1.0, b = -4.0, c = 3.9999999;
        const double d = std::sqrt(b * b - 4.0 * a * c);
        DebugPrint("for double values: \n");
        DebugPrint("%lf\t%lf\n", (-b + d) / (2.0 * a), (-b - d) / (2.0 * a));
    }
    {
        const long double a = 1.0L, b = -4.0L, c = 3.9999999L;
        const long double d = std::sqrt(b * b - 4.0L * a * c);
        DebugPrint("for long double values: \n");
        // Cast to double because %lf reads a double, not a long double.
        DebugPrint("%lf\t%lf\n", static_cast<double>((-b + d) / (2.0L * a)), static_cast<double>((-b - d) / (2.0L * a)));
    }
    float vf = 1234567948140544.0f;
    double vd = 1234567890123456.8;
    long double vl = 1234567890123456.8L;
    DebugPrint("startwaarde float       : %f \n", static_cast<double>(vf));
    DebugPrint("startwaarde double      : %lf\n", vd);
    DebugPrint("startwaarde long double : %lf\n", static_cast<double>(vl));
    const double factor = 1.9876543210987654e20;
    const double hoek = 1.2345678901234567;
    // The scaled value is about 2.45e35, where adjacent doubles are some 3.7e19 apart. The added
    // and subtracted sine term of at most 50 therefore disappears, and what drift there is comes
    // from multiplying and dividing.
    for (int i = 0; i < 10000; ++i) {
        vf = vf * static_cast<float>(factor);
        vf = vf + 50.0f * std::sin(static_cast<float>(hoek));
        vf = vf - 50.0f * std::sin(static_cast<float>(hoek));
        vf = vf / static_cast<float>(factor);
        vd = (vd * factor + 50.0 * std::sin(hoek) - 50.0 * std::sin(hoek)) / factor;
        vl = (vl * factor + 50.0L * std::sin(static_cast<long double>(hoek)) -
              50.0L * std::sin(static_cast<long double>(hoek))) / factor;
    }
    DebugPrint("eind waarde float       : %lf\n", static_cast<double>(vf));
    DebugPrint("eind waarde double      : %lf\n", vd);
    DebugPrint("eind waarde long double : %lf\n", static_cast<double>(vl));
    double s = SqrtInt(3);
    DebugPrint("s=%lf s^2=%lf\n", s, s * s);
    int n = 0;
    // Between 1 and 2 adjacent doubles differ by DBL_EPSILON, so each pass moves s to the next
    // double until its square reaches 3. If the square is already there, n stays 0.
    while (s * s < 3.0) {
        s += DBL_EPSILON;
        DebugPrint("%lf %lf \n", s, s * s);
        ++n;
    }
    DebugPrint("sqrt(3L) is approximately %d multiples of LDBL_EPSILON away from the correct value.\n", n);
    return TRUE;
}

}  // namespace

// Answers the running result, which the entry does not read (what counts is the FAIL count).
KR_SUITE_REGISTER(RunSuite_KRUTL, [](TestLog* l, void*) -> BOOL { return RunSuite_KRUTL(l) ? TRUE : FALSE; });
// The operator test returns nothing, so the lambda supplies TRUE once it has run.
KR_SUITE_REGISTER(TEST_KRUTL_EnumOperatoren, [](TestLog*, void*) -> BOOL {
    TEST_KRUTL_EnumOperatoren();
    return TRUE;
});
KR_SUITE_REGISTER(TEST_KRUTL_Tabel2D, [](TestLog*, void*) -> BOOL { return TEST_KRUTL_Tabel2D(); });
KR_SUITE_REGISTER(TEST_KRUTL_Polynoom, [](TestLog*, void*) -> BOOL { return TEST_KRUTL_Polynoom(); });
KR_SUITE_REGISTER(TEST_KRUTL_Wortelprecisie, [](TestLog*, void*) -> BOOL { return TEST_KRUTL_Wortelprecisie(); });
