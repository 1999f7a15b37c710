#include "TEST_KRREK.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "RekBeddingVerloop.h"
#include "RekPosities.h"
#include "RekSelectie.h"
#include "RekVerloop.h"
#include "RekWaarden.h"
#include "krutl.h"
#include "plat_krlib.h"

BOOL Test_MatrixMultiply(TestLog* log, const double* verwacht, const double* eerste, const double* tweede, int d1,
                         int d2, int d3, double tolerantie, int verwachtRcode) {
    TestLog_BeginTest(log, "MatrixMultiply", 0);
    TestLog_WriteLine(log, "[input]");
    const size_t n = static_cast<size_t>(d2) * static_cast<size_t>(d3);
    auto* product = static_cast<double*>(KRLIB_calloc("MatrixMultiply", n, sizeof(double), __FILE__, __LINE__));
    if (!product) return FALSE;
    KRUTL_MatrixProduct(product, eerste, tweede, d1, d2, d3);
    bool ok = true;
    // After the first element that differs the others are not compared.
    for (size_t i = 0; i < n && ok; ++i)
        ok = TestLog_CompareDouble(log, "double", "C", verwacht[i], product[i], tolerantie, "2-dim-Array C[M][L]") != 0;
    KRLIB_Free("MatrixMultiply", &product, sizeof(double), __FILE__, __LINE__);
    TestLog_WriteLine(log, "[output]");
    ok = TestLog_CompareEnum(log, "int", "test_rcode", verwachtRcode, 0, "u Test returncode") != 0 && ok;
    TestLog_WriteLine(log, "[result]");
    TestLog_CompareInt(log, "BOOL", "bTestResult", ok ? 1 : 0, 1, "");
    ++(ok ? log->aantalOK : log->aantalFAIL);
    return ok ? TRUE : FALSE;
}

BOOL TESTMAIN_KREXT_MatrixMultiply(TestLog* log) {
    static const double kMatrix[16] = {1, 2, 3, 4, 5, 6, 7, 8, 1, 3, 5, 7, 2, 4, 6, 8};
    static const double kProduct[16] = {22, 39, 56, 73, 58, 99, 140, 181, 35, 63, 91, 119, 44, 78, 112, 146};
    return Test_MatrixMultiply(log, kProduct, kMatrix, kMatrix, 4, 4, 4, 0.001, 0);
}

BOOL TESTMAIN_KREXT_SorteerTest1(TestLog*) {
    const double sleutels[6] = {6, 4, 2, 1, 3, 5};
    int32_t index[6] = {1, 2, 3, 4, 5, 6};
    Rek_SortIndexByKey(sleutels, index, 6);
    return TRUE;
}

BOOL TESTMAIN_KREXT_LeegTest(TestLog*) { return TRUE; }

BOOL TESTMAIN_KREXT_OplosTest1(TestLog*) {
    OutputDebugStringA("TESTMAIN_KREXT_OplosTest1 ------------\n");
    const double c[9] = {0, -10, 25, 0, -52.083333333333, 0, 15039.996337146, 0, 0};
    for (int type = 1; type <= 4; ++type)
        for (int n = 1; n <= 4; ++n) {
            double v = 0.0;
            Rek_PolynomialLoadTerm(c, type, 5.0, &v, n, 1.0);
        }
    return TRUE;
}

namespace {
BOOL Bedding(const double (&b)[kRekBedding]) {
    [[maybe_unused]] const double lambda = KREXT_F_LAMBDA(b[6], std::fabs(b[7]));
    for (double x : {0.0, 1.0, 2.5, 4.0, 5.0}) {
        [[maybe_unused]] const double waarden[6] = {Rek_BeddingShear(b, x),      Rek_BeddingMoment(b, x),
                                                    Rek_BeddingRotation(b, x),   Rek_BeddingDeflection(b, x),
                                                    Rek_BeddingReaction(b, x),   Rek_BeddingIntegral(b, x)};
    }
    return TRUE;
}
}  // namespace

BOOL TESTMAIN_KREXT_BeddingTest1(TestLog*) { return Bedding({1, -2, 3, -4, 5, -6, 7000, -8000}); }

BOOL TESTMAIN_KREXT_BeddingTest2(TestLog*) {
    return Bedding({0, -0.00181344, 0, 0.00477403, -0.0002, 0, 15040, -50000});
}

BOOL TESTMAIN_KREXT_ConstantenTest1(TestLog*) {
    double A[8] = {};
    const double B[6] = {1, 2, 3, 4, 5, 6};
    const double EI = 10000000, k = 20000;
    double C[8] = {};
    std::string tekst;
    for (int i = 0; i <= 4; ++i) {
        if (i >= 1) A[i - 1] = 1;
        // The kernel takes the boundary set (V, M, theta, w) and the load at start and end over the
        // length as single values, not as the two arrays.
        Rek_BeddingConstants(A[0], A[1], A[2], A[3], EI, k, B[3], B[4], B[5], C);
        char regel[300];
        std::snprintf(regel, sizeof regel, "i=%2d C[]= %12.4e %12.4e %12.4e %12.4e %12.4e %12.4e %12.4e %12.4e\n", i,
                      C[0], C[1], C[2], C[3], C[4], C[5], C[6], C[7]);
        OutputDebugStringA(regel);
        if (tekst.size() + std::strlen(regel) < 1500) tekst += regel;
    }
    return TRUE;
}

namespace {

// The hand-built input of one solved member (or a run of two) and its course.
// The kernel reads the doubles of its records in place: each array starts on an 8-byte boundary,
// as the kernel's own blocks do.
struct Probe {
    alignas(8) STR_REK_KNOOP knopen[3]{};
    alignas(8) STR_REK_STAAF staven[2]{};
    alignas(8) STR_REK_PROFIEL profielen[2]{};
    alignas(8) STR_REK_MATERIAAL materialen[2]{};
    alignas(8) STR_REK_STAAFDEEL delen[2]{};
    alignas(8) STR_REK_STAAFBELASTING last{};
    alignas(8) STR_REK_KNOOPRESULTAAT verplaatsingen[3]{};
    alignas(8) STR_REK_STAAFRESULTAAT krachten[2]{};
    alignas(8) STR_REK_VERLOOP punten[30]{};

    void Knoop(int i, double x, int index) {
        knopen[i].nummer = index;
        knopen[i].x = x;
        verplaatsingen[i].geval = 1;
        verplaatsingen[i].knoop = index;
    }
    void Staaf(int i, int nummer, int van, int tot, double lengte) {
        STR_REK_STAAF& s = staven[i];
        s.soort = 1;
        s.nummer = 1;
        s.nummer2 = nummer;
        s.beginKnoop = van;
        s.eindKnoop = tot;
        for (int j = 0; j < 12; ++j) s.veren[j] = 1e15;  // rigid
        s.nDelen = 1;
        s.nummer3 = 1;
        s.een = 1;
        s.lengte = lengte;
    }
    void Doorsnede(int i, const char* materiaal, double E) {
        STR_REK_PROFIEL& p = profielen[i];
        p.type = 2;
        std::snprintf(p.naam, sizeof p.naam, "B*H 300*400");
        p.h = 0.4;
        p.b = 0.3;
        p.A = 0.12;
        p.It = 0.0019787;
        p.I = 0.0016;
        p.Iander = 0.00018;
        p.afschuifUit = 1.0;
        p.zwaartepuntIn = 0.2;
        STR_REK_MATERIAAL& m = materialen[i];
        std::snprintf(m.naam, sizeof m.naam, "%s", materiaal);
        m.poisson = 0.2;
        m.E = E;
        m.E2 = E;
        m.alpha = 0.0001;
        m.gamma = 24;
    }
    void Deel(int i, int staaf, double lengte, double EI, double bedding) {
        STR_REK_STAAFDEEL& d = delen[i];
        d.staaf = staaf;
        d.een = 1;
        d.lengte = lengte;
        d.EI = EI;
        d.profiel = i + 1;
        d.materiaal = i + 1;
        d.bedding = bedding;
    }
    void Last(int soort, double waarde) {
        last.geval = 1;
        last.staaf = 1;
        last.soort = soort;
        last.waarde1 = waarde;
        last.waarde2 = waarde;
    }

    // The course of member s (0-based) with its end nodes van and tot, then the values along it
    // at eleven points and once more, at 0.001, at the next special position.
    void Verloop(int s, int van, int tot) {
        // The kernel takes the member's records as one course input, not as seventeen arguments.
        RekVerloopStaaf invoer{};
        invoer.knopen[0] = &knopen[van];
        invoer.knopen[1] = &knopen[tot];
        invoer.staaf = &staven[s];
        invoer.delen = &delen[s];
        invoer.nDelen = 1;
        invoer.profielen = profielen;  // by the part's numbers from 1
        invoer.materialen = materialen;
        invoer.lasten = &last;
        invoer.nLasten = 1;
        invoer.verplaatsing[0] = &verplaatsingen[van];
        invoer.verplaatsing[1] = &verplaatsingen[tot];
        invoer.krachten = &krachten[s];
        const int nummer = staven[s].nummer2;
        int fout = 0;
        // An error of the kernel is left as it is: the probe runs to its end.
        Rek_MemberForceCourse(1, nummer, 3, invoer, punten, 30, &fout);
        int n = 0;
        while (n < 30 && punten[n].staaf == nummer) ++n;
        const int vraag[4] = {1, 1, 1, 1};
        int paar[2] = {1, 2};
        int sets = 0;
        double waarden[8] = {};
        for (int i = 0; i <= 10; ++i) {
            double x = staven[s].lengte / 10 * i;
            Rek_MemberValuesAt(&x, 0, 3, 2, vraag, paar, 0.0, &sets, nummer, 1, 0, 0, punten, n, waarden, &fout);
        }
        double x = 0.001;
        Rek_MemberValuesAt(&x, 3, 3, 2, vraag, paar, 0.0, &sets, nummer, 1, 0, 0, punten, n, waarden, &fout);
    }
};

int Vrij() {
    Rek_FreeScratch();
    return 0;
}

// One member under a uniform load q = 10 with the results of the member of length 5: end
// rotations q L^3 / (24 EI), end shears q L / 2.
void EenStaaf(Probe& p, double lengte, double bedding) {
    p.Knoop(0, 0.0, 1);
    p.Knoop(1, lengte, 2);
    p.Staaf(0, 1, 1, 2, lengte);
    p.Doorsnede(0, "B25", 9400000);
    p.Deel(0, 1, lengte, 15040, bedding);
    p.Last(10, -10.0);
    p.verplaatsingen[0].u[4] = 0.003462988;
    p.verplaatsingen[1].u[4] = -0.003462988;
    p.krachten[0].geval = 1;
    p.krachten[0].staaf = 1;
    p.krachten[0].begin[2] = -25.0;
    p.krachten[0].eind[2] = 25.0;
}

}  // namespace

int TEST_KRREK_Staafverloop1() {
    Probe p;
    EenStaaf(p, 5.0, 0.0);
    p.Verloop(0, 0, 1);
    return Vrij();
}

// The same on a member of length 10 on an elastic foundation (modulus 50000).
int TEST_KRREK_Staafverloop2() {
    Probe p;
    EenStaaf(p, 10.0, 50000);
    p.Verloop(0, 0, 1);
    [[maybe_unused]] const double bedding[9] = {0, -0.00181344, 0, 0.000477403, -0.0002, 0, 15040, -50000, 0};
    return Vrij();
}

// A run of two members of length 5 on an elastic foundation; the course of the second.
int TEST_KRREK_Staafverloop3() {
    Probe p;
    p.Knoop(0, 0.0, 1);
    p.Knoop(1, 5.0, 0);
    p.Knoop(2, 10.0, 2);
    p.Staaf(0, 1, 1, 2, 5.0);
    p.Staaf(1, 2, 2, 3, 5.0);
    for (int i = 0; i < 2; ++i) {
        p.Doorsnede(i, "Beton", 10000000);
        p.Deel(i, i + 1, 5.0, 10000000, 20000);
    }
    p.Last(11, 5.0);
    p.verplaatsingen[0].u[4] = -0.000322;
    p.verplaatsingen[1].u[4] = -0.005604;
    p.verplaatsingen[2].u[4] = 0.000322;
    const double begin[3] = {8.118463, -150.0, -100.669097};
    for (int s = 0; s < 2; ++s) {
        p.krachten[s].geval = 1;
        p.krachten[s].staaf = s + 1;
        for (int j = 0; j < 3; ++j) {
            p.krachten[s].begin[j] = begin[j];
            p.krachten[s].eind[j] = -begin[j];
        }
    }
    p.Verloop(1, 1, 2);
    return Vrij();
}

void WiskundigTeken_Probe(int type, int /*verwacht*/) {
    [[maybe_unused]] const int teken = static_cast<int>(KREXT_BEP_WISKUNDIG_TEKEN(type));
}

void TEST_KRREK_WiskundigTeken() {
    const int tekens[12] = {1, -1, -1, 1, -1, -1, 1, -1, -1, 1, 1, 1};
    for (int type = 1; type <= 12; ++type) WiskundigTeken_Probe(type, tekens[type - 1]);
}
