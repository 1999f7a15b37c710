// Stored cases of the connection code's bolt functions: plate buckling limits of bolt distances,
// members with holes, bolt grades, angles, interaction, the Table 3.4 resistances of a row of
// bolt and anchor sizes as one text, and the assignment of failure forces to bolt rows.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "FunctieNamen.h"
#include "FunctieTestWrappers.h"
#include "KrGlobalArray.h"
#include "StlGuard.h"
#include "SuiteRegister.h"
#include "krutl.h"
#include "plat_win32.h"
#include "vrbbout.h"
#include "vrbmom.h"
#include "vrbrijkrachten.h"

namespace krstl_vrbbout {

// Used where a case is written out in code; the marked row tables carry their own tolerance in the
// last column.
constexpr double TOL = 0.001;
// Selects both the name table and the first index of log->testData, so a name found at position i
// belongs to the counters at that same i.
constexpr int kStaal = 21;  // the steel library's block of the test data

// The test-data pair of a steel function by its name (null when the table has none).
STR_QNLIB_UNITTEST_TESTDATA* TestData(TestLog* log, const char* functie) {
    // The loop includes the returned count itself as an index, and the second condition keeps i
    // inside the testData row whatever the name table holds.
    for (int i = 0; i <= KRAPP_AantalFunctieNamen(kStaal) && i < TESTLOG_AANTAL_FUNCTIES; ++i) {
        const char* naam = KRAPP_FunctieNaam(kStaal, i);
        // A position may have no name, so the pointer is tested before strcmp reads it.
        if (naam && std::strcmp(naam, functie) == 0) return &log->testData[kStaal][i];
    }
    return nullptr;
}

bool TESTMAIN_VRB_VRBBOUT_Formules(TestLog* log) {
    // Each later result is combined as call && ok, which keeps every group running and counting
    // after an earlier one has failed.
    bool ok = true;
    ok = KRSTL_GUARD(KrStlVorm::E, [&] { return Test_KRVRB_BepPlooiGrenzen(log, 10, 200, 0, 201, 201, 607, 607, 0.01); }) && ok;
    ok = KRSTL_GUARD(KrStlVorm::E, [&] {
        // The expected value is the gross yield capacity over the net rupture capacity. Row one:
        // 4000 * 235 / 1.1 = 854545 against 0.9 * 3999.196 * 360 / 1.25 = 1036592, so 0.824. With
        // 3196.16 the net section becomes the weaker one and the ratio passes 1.
        return KrSuite_Rijen(log, Test_KRVRB_Staaf_ToetsVervCap, {
            // rijen vervcap
            {4000, 235, 1.1, 3999.196, 360, 1.25, 0.824, 0.001},
            {4000, 235, 1.1, 3196.16, 360, 1.25, 1.032, 0.001},
            {4000, 235, 1.1, 2392.32, 360, 1.25, 1.379, 0.001},
            {4000, 235, 1.1, 1588.48, 360, 1.25, 2.077, 0.001},
            // einde
        });
    }) && ok;
    // The shear left beside a tension is 150000 * (1 - tension / (1.4 * 200000)), not below zero.
    // For 100000 that is about 96400; 282000 exceeds 280000 and leaves 0. A tension resistance of
    // 0 must also give 0 instead of a division. Kinds 1 and 3 share the same outcomes.
    ok = KrSuite_Rijen(log, Test_KRVRB_MaxDwarskrachtOpBout, {
        // rijen maxdwarskracht
        {1, 282000, 200000, 150000, 0, 0.001},
        {1, 201000, 200000, 150000, 42300, 0.001},
        {1, 201000, 0, 150000, 0, 0.001},
        {1, 100000, 200000, 150000, 96400, 0.001},
        {3, 282000, 200000, 150000, 0, 0.001},
        {3, 201000, 200000, 150000, 42300, 0.001},
        {3, 201000, 0, 150000, 0, 0.001},
        {3, 100000, 200000, 150000, 96400, 0.001},
        // einde
    }) && ok;
    // A grade a.b stands for an ultimate strength of 100a and a yield strength of b tenths of
    // that: 4.6 gives 400 and 240. Grades outside the accepted set, below or above, return zeros
    // with result 0.
    ok = KrSuite_Rijen(log, Test_KRVRB_BepBoutklasseGegevens, {
        // rijen boutklasse
        {3.2, 0, 0, 0, 0.001},
        {4.6, 240, 400, 1, 0.001},
        {10.9, 900, 1000, 1, 0.001},
        {13.2, 0, 0, 0, 0.001},
        // einde
    }) && ok;
    // Grade 4.8 yields the same strengths under each variant, but is accepted under variant 4
    // only, so the expected result is chosen at run time.
    ok = KRSTL_GUARD(KrStlVorm::A, [&] {
        return Test_KRVRB_BepBoutklasseGegevens(log, 4.8f, 320, 400, KRLIB_GetNormStaal() == 4 ? 1 : 0, TOL);
    }) && ok;
    // The factor depends on pitch over hole diameter: 0.5 up to 2.5, 0.7 from 5, linear between.
    // For 30 / 10 = 3 it is 0.5 + 0.2 * 0.5 / 2.5 = 0.54; the first and last rows test the two
    // flat ends.
    ok = KrSuite_Rijen(log, Test_KRVRB_BepHoekstaalBeta3, {
        // rijen beta3
        {24, 10, 0.5, 0.001},
        {30, 10, 0.54, 0.001},
        {40, 10, 0.62, 0.001},
        {55, 10, 0.7, 0.001},
        // einde
    }) && ok;
    // Arguments go as tension, its resistance, shear, its resistance. The last row is 50000 /
    // 80000 + 200000 / (1.4 * 400000) = 0.982; if either resistance is 0 the result is 999.
    ok = KrSuite_Rijen(log, Test_KRVRB_ToetsBoutInteractie, {
        // rijen interactie
        {200000, 0, 50000, 0, 999, 0.001},
        {200000, 400000, 50000, 0, 999, 0.001},
        {200000, 0, 50000, 80000, 999, 0.001},
        {200000, 400000, 50000, 80000, 0.982, 0.001},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRVRB_BepVerdelingsfactorAlpha, {{35, 45, 1, 6.2831855, TOL}, {35, 45, 55, 5.7376, TOL}}) && ok;
    // The capacity is 1.5 * fu * d * t / 1.25, with thickness before diameter in the row: 1.5 *
    // 360 * 12 * 3 / 1.25 = 15552, stored rounded as 15550.
    ok = KrSuite_Rijen(log, Test_KRVRB_BepOverlapteVerbEenBoutCap,
                       {{3, 12, 360, 1.25, 15550, 44494, TOL}, {10, 16, 510, 1.25, 97920, 44494, TOL}}) && ok;
    return ok;
}

// One size of the capacity tables: nominal diameter, shank area, tensile stress area, width
// across flats, hole diameter and thread kind (1 rolled, 2 cut).
struct Maat {
    double d, A, As, s, d0;
    int draad;
};

// The Table 3.4 resistances of the sizes under Ftsd 30 kN and Fvsd 10 kN, one line per size after
// the header, compared as one text with the stored one under variant 2 only; counted twice.
bool Capaciteiten(TestLog* log, int boutSoort, const char* kopregel, const Maat* maten, int aantal,
                  const char* opgeslagen, int regel) {
    // Under variant 1 nothing is calculated or counted, and the suite passes.
    if (KRLIB_GetNormStaal() == 1) return true;
    bool ok = true;
    // Each size adds 122 characters, so nine sizes and the header fit. The appends are bounded: a
    // much longer table would be cut off and then fail the comparison.
    char tekst[2000] = {};
    std::snprintf(tekst, sizeof tekst, "%s", kopregel);
    const double kPi = 3.14159265358979323846;
    for (int i = 0; i < aantal; ++i) {
        const Maat& m = maten[i];
        float fvSchacht = 0, fvDraad = 0, fbGatspeling = 0, fb = 0, ft = 0, bp = 0, alphaB = 0, k1 = 0, alphaV = 0;
        float red2 = 0, red3 = 0, betaP = 0, k2 = 0;
        int32_t k1Afstanden = 0;
        // Width across flats becomes width across corners, as needed for punching: 19 / cos 30 =
        // 21.9 for size 12, which gives the 119.1 in the BpRd column.
        const float dm = static_cast<float>(m.s) / static_cast<float>(std::cos(kPi / 6.0));
        // The four values of 9999 keep the distances from governing, so bearing reaches its upper
        // limit: 2.5 * 360 * 8 * 10 / 1.25 = 57.6 kN for size 8. The text prints fbGatspeling, not
        // fb, as FbRd.
        KRVRB_BepBoutCapaciteiten(boutSoort, m.draad, 1, 0, 0, static_cast<float>(m.d), static_cast<float>(m.d0), dm,
                                  9999, 9999, 9999, 9999, 8.8f, 640, 800, static_cast<float>(m.A),
                                  static_cast<float>(m.As), 360, 10, 1.25f, &fvSchacht, &fvDraad, &fbGatspeling, &fb,
                                  &ft, &bp, &k1Afstanden, &alphaB, &k1, &alphaV, &red2, &red3, &betaP, &k2);
        // The weaker of shank and thread governs both the interaction and the shear check.
        const float fvMin = fvDraad > fvSchacht ? fvSchacht : fvDraad;
        // The interaction is called only when both resistances are clearly above zero; otherwise
        // 999 marks the size as failing.
        const float ucInt = ft > 0.001f && fvMin > 0.001f ? KRVRB_ToetsBoutInteractie(30000, ft, 10000, fvMin) : 999.0f;
        const float ucT = KRUTL_fSafeDivide(30000, ft, 999, 1e-15f);
        const float ucV = KRUTL_fSafeDivide(10000, fvMin, 999, 1e-15f);
        char lijn[250] = {};
        // The variant number is part of each line, so the stored texts, which start their lines
        // with 2, can match under variant 2 only. Widths, decimals and the space before the
        // newline all count in the comparison.
        std::snprintf(lijn, sizeof lijn,
                      "                                %d %2.0f %6.1f %6.1f %6.1f %6.1f %6.1f %6.1f %6.1f %6.1f %6.1f "
                      "%6.3f %6.3f %6.3f \n",
                      static_cast<int>(KRLIB_GetNormStaal()), static_cast<double>(static_cast<float>(m.d)),
                      static_cast<double>(static_cast<float>(m.A)), static_cast<double>(static_cast<float>(m.As)),
                      fvSchacht / 1000.0, fvDraad / 1000.0, fbGatspeling / 1000.0, ft / 1000.0, bp / 1000.0,
                      30000 / 1000.0, 10000 / 1000.0, static_cast<double>(ucInt), static_cast<double>(ucT),
                      static_cast<double>(ucV));
        const size_t lengte = std::strlen(tekst);
        std::snprintf(tekst + lengte, sizeof tekst - lengte, "%s", lijn);
    }
    // Under 3 and 4 the text is built but not compared, so ok stays true. An unknown variant gives
    // a warning carrying the line passed by the calling suite.
    switch (KRLIB_GetNormStaal()) {
        case 2: ok = std::strcmp(tekst, opgeslagen) == 0; break;
        case 3:
        case 4: break;
        default: TT_WarningMessage("FALSE", __FILE__, regel, "Unknown Eurocode NA"); break;
    }
    // The one text exercises two functions, so the result is booked under each name.
    TestLog_CountResult(log, ok ? 1 : 0, TestData(log, "KRVRB_BepBoutCapaciteiten"));
    TestLog_CountResult(log, ok ? 1 : 0, TestData(log, "KRVRB_ToetsBoutInteractie"));
    return ok;
}

bool TESTMAIN_VRB_boutcapaciteiten(TestLog* log) {
    static const Maat kMaten[] = {
        // rijen maten_bouten
        {6, 28.3, 20.1, 10, 7, 1},
        {8, 50.3, 36.6, 13, 9, 1},
        {10, 78.5, 58, 17, 11, 1},
        {12, 113.1, 84.3, 19, 14, 1},
        {16, 201.1, 156.7, 24, 18, 1},
        {20, 314.2, 244.8, 30, 22, 1},
        {24, 452.4, 352.5, 36, 26, 1},
        {30, 706.9, 560.6, 46, 33, 1},
        {36, 1017, 810, 55, 40, 1},
        // einde
    };
    // Size 12 shows the 0.85 reduction of shear for its 2 mm clearance hole: 0.6 * 800 * 84.3 /
    // 1.25 = 32.4 becomes 27.5, and the bearing column drops to that same value instead of 86.4.
    static const char kOpgeslagen[] =
        // rijen tekst_bouten
        "\n"
        "TESTMAIN_VRB_boutcapaciteiten nrm  M     Ab    Abs FvRd_b FvRd_bs  FbRd   FtRd   BpRd FtsdBt FvsdBt fUcInt   fUcT   fUcV \n"
        "                                2  6   28.3   20.1   10.9    7.7   43.2   11.6   62.7   30.0   10.0  3.146  2.591  1.296 \n"
        "                                2  8   50.3   36.6   19.3   14.1   57.6   21.1   81.5   30.0   10.0  1.728  1.423  0.712 \n"
        "                                2 10   78.5   58.0   30.1   22.3   72.0   33.4  106.6   30.0   10.0  1.090  0.898  0.449 \n"
        "                                2 12  113.1   84.3   36.9   27.5   27.5   48.6  119.1   30.0   10.0  0.805  0.618  0.363 \n"
        "                                2 16  201.1  156.7   77.2   60.2  115.2   90.3  150.4   30.0   10.0  0.404  0.332  0.166 \n"
        "                                2 20  314.2  244.8  120.7   94.0  144.0  141.0  188.1   30.0   10.0  0.258  0.213  0.106 \n"
        "                                2 24  452.4  352.5  173.7  135.4  172.8  203.0  225.7   30.0   10.0  0.179  0.148  0.074 \n"
        "                                2 30  706.9  560.6  271.4  215.3  216.0  322.9  288.4   30.0   10.0  0.113  0.093  0.046 \n"
        "                                2 36 1017.0  810.0  390.5  311.0  259.2  466.6  344.8   30.0   10.0  0.078  0.064  0.032 \n"
        // einde
        ;
    return Capaciteiten(log, 1,
                        // rijen kop_bouten
                        "\nTESTMAIN_VRB_boutcapaciteiten nrm  M     Ab    Abs FvRd_b FvRd_bs  FbRd   FtRd   BpRd FtsdBt FvsdBt fUcInt   fUcT   fUcV \n"
                        // einde
                        ,
                        kMaten, static_cast<int>(std::size(kMaten)), kOpgeslagen, __LINE__);
}

bool TESTMAIN_VRB_ankercapaciteiten(TestLog* log) {
    // Cut threads bring a factor 0.85 on tension and shear: size 16 has 76.7 where the bolt table
    // has 90.3. Size 12 takes the factor twice in shear, 32.4 to 23.4. An area changed here must
    // be changed in the stored text too, as it is printed there.
    static const Maat kMaten[] = {
        // rijen maten_ankers
        {12, 113.1, 84.3, 19, 16, 2},
        {16, 201.1, 156.7, 24, 20, 2},
        {20, 314.2, 244.8, 30, 24, 2},
        {24, 452.4, 352.5, 36, 28, 2},
        {30, 706.0, 560.6, 46, 34, 2},
        {36, 1017, 810, 55, 40, 2},
        // einde
    };
    static const char kOpgeslagen[] =
        // rijen tekst_ankers
        "\n"
        "TESTMAIN_VRB_ankercapaciteiten nrm M     Ab    Abs FvRd_b FvRd_bs  FbRd   FtRd   BpRd FtsdBt FvsdBt fUcInt   fUcT   fUcV \n"
        "                                2 12  113.1   84.3   31.4   23.4   23.4   41.3  101.2   30.0   10.0  0.947  0.727  0.428 \n"
        "                                2 16  201.1  156.7   65.6   51.1  115.2   76.7  127.9   30.0   10.0  0.475  0.391  0.196 \n"
        "                                2 20  314.2  244.8  102.6   79.9  144.0  119.9  159.8   30.0   10.0  0.304  0.250  0.125 \n"
        "                                2 24  452.4  352.5  147.7  115.1  172.8  172.6  191.8   30.0   10.0  0.211  0.174  0.087 \n"
        "                                2 30  706.0  560.6  230.4  183.0  216.0  274.5  245.1   30.0   10.0  0.133  0.109  0.055 \n"
        "                                2 36 1017.0  810.0  331.9  264.4  259.2  396.6  293.1   30.0   10.0  0.092  0.076  0.038 \n"
        // einde
        ;
    return Capaciteiten(log, 3,
                        // rijen kop_ankers
                        "\nTESTMAIN_VRB_ankercapaciteiten nrm M     Ab    Abs FvRd_b FvRd_bs  FbRd   FtRd   BpRd FtsdBt FvsdBt fUcInt   fUcT   fUcV \n"
                        // einde
                        ,
                        kMaten, static_cast<int>(std::size(kMaten)), kOpgeslagen, __LINE__);
}

// Appends one mechanism over the first three bolt rows.
void AddBzwKr(STR_BEZWIJKKRACHTEN* lijst, int16_t* aantal, int rij1, int rij2, int rij3, float kracht, int vorm,
              int16_t groep) {
    // There is no bounds check, so the caller must have allocated more than *aantal entries. Only
    // three row flags are written; the others keep what the caller put there.
    STR_BEZWIJKKRACHTEN& b = lijst[*aantal];
    b.BoutrijActief[0] = rij1;
    b.BoutrijActief[1] = rij2;
    b.BoutrijActief[2] = rij3;
    b.BezwijkKracht = kracht;
    b.eBezwijkVorm = vorm;
    b.MtgBoutRijOfBoutGroep = groep;
    ++*aantal;
}

// Twelve mechanisms over three rows; moment direction 1 treats the rows from row 1 upward, each
// taking the smallest remaining force of its mechanisms: 68 (mechanism 9), 134 - 68 = 66
// (mechanism 7) and 125 - 66 = 59 (mechanism 12).
bool TESTMAIN_VRB_VRBBOUT_Boutrijkrachten(TestLog* log) {
    struct Mechanisme {
        int rij1, rij2, rij3;
        float kracht;
        int vorm;
        int16_t groep;
    };
    static const Mechanisme kMechanismen[] = {
        // rijen mechanismen
        {1, 1, 1, 256, 12, 0},
        {1, 1, 1, 236, 13, 0},
        {1, 0, 0, 76, 41, 0},
        {0, 1, 0, 76, 41, 0},
        {0, 0, 1, 76, 41, 0},
        {1, 1, 1, 210, 41, 1},
        {1, 1, 0, 134, 41, 1},
        {0, 1, 1, 135, 41, 1},
        {1, 0, 0, 68, 43, 0},
        {0, 1, 0, 108, 43, 0},
        {0, 0, 1, 60, 43, 0},
        {0, 1, 1, 125, 43, 1},
        // einde
    };
    // Static, so the descriptor outlives the call; freeing it at the end lets a next run start by
    // allocating again.
    static KrGlobalArray lijst = {nullptr, 0, 0, 9999, static_cast<int32_t>(sizeof(STR_BEZWIJKKRACHTEN)), 0, 0};
    STR_BOUTRIJKRACHTEN rijen[10] = {};
    char tekst[255] = {};
    // A zero result means no memory: the calculation is skipped and the suite counts as failed.
    bool ok = KRVRB_Realloc_BzwKr(100, &lijst) != 0;
    if (ok) {
        auto* b = static_cast<STR_BEZWIJKKRACHTEN*>(lijst.data);
        // The flags of all rows are cleared first, because AddBzwKr sets just the first three and
        // the remaining ones would otherwise hold undefined data.
        for (int i = 0; i < 100; ++i) {
            std::memset(b[i].BoutrijActief, 0, sizeof b[i].BoutrijActief);
            b[i].BezwijkKracht = 0;
        }
        int16_t aantal = 0;
        for (const Mechanisme& m : kMechanismen) AddBzwKr(b, &aantal, m.rij1, m.rij2, m.rij3, m.kracht, m.vorm, m.groep);
        // The entries were written directly into the data, so the list learns its length only
        // here; this must precede the calculation.
        lijst.count = aantal;
        KRVRB_BepBoutrijKrachten(3, 1, &lijst, rijen);
        // These lines only go to the debugger and do not affect the result.
        for (int i = 0; i < 3; ++i) {
            std::snprintf(tekst, sizeof tekst, " i,FRij[i] = %2d %9.2f\n", i, static_cast<double>(rijen[i].Kracht));
            OutputDebugStringA(tekst);
        }
        std::snprintf(tekst, sizeof tekst, " \n");
        OutputDebugStringA(tekst);
        const float verwacht[3] = {68, 66, 59};
        // One percent still tells the last row's 59 from the 60 of mechanism 11, the next smallest
        // force for that row.
        for (int i = 0; i < 3; ++i) ok = KRUTL_fTestEqualRel(rijen[i].Kracht, verwacht[i], 0.01f) != 0 && ok;
    }
    // Reached after a failed allocation as well as after a normal run.
    KrGlobalArray_Free(&lijst);
    TestLog_CountResult(log, ok ? 1 : 0, TestData(log, "KRVRB_BepBoutCapaciteiten"));
    return ok;
}

}  // namespace krstl_vrbbout

// The suites in this namespace return bool and take only the log, so a lambda without captures
// adapts each to the registered signature.
KR_SUITE_REGISTER(TESTMAIN_VRB_VRBBOUT_Formules, [](TestLog* log, void*) -> BOOL {
    return krstl_vrbbout::TESTMAIN_VRB_VRBBOUT_Formules(log) ? TRUE : FALSE;
});
KR_SUITE_REGISTER(TESTMAIN_VRB_boutcapaciteiten, [](TestLog* log, void*) -> BOOL {
    return krstl_vrbbout::TESTMAIN_VRB_boutcapaciteiten(log) ? TRUE : FALSE;
});
KR_SUITE_REGISTER(TESTMAIN_VRB_ankercapaciteiten, [](TestLog* log, void*) -> BOOL {
    return krstl_vrbbout::TESTMAIN_VRB_ankercapaciteiten(log) ? TRUE : FALSE;
});
KR_SUITE_REGISTER(TESTMAIN_VRB_VRBBOUT_Boutrijkrachten, [](TestLog* log, void*) -> BOOL {
    return krstl_vrbbout::TESTMAIN_VRB_VRBBOUT_Boutrijkrachten(log) ? TRUE : FALSE;
});
