// The frame of the stored suites: the variant loop of the entries, the steel sequence and its own
// checks, the code-variant guards of the steel routines, the frame-kernel routines and the
// records that the general services library keeps for the design-code libraries.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "KRSTL.h"
#include "QnFolders.h"
#include "QuarnTestFolders.h"
#include "RekPosities.h"
#include "RekVerloop.h"
#include "krstl/StlGuard.h"
#include "SuiteRegister.h"
#include "TestLog.h"
#include "UnitTestEntries.h"
#include "UnitTestMain.h"
#include "kren6.h"
#include "krrek/TEST_KRREK.h"
#include "krstl/RunSuite_KRSTL.h"
#include "krtest.h"
#include "krtest_home.h"
#include "plat_krbel_dlls.h"
#include "plat_krlib.h"

namespace {

class SuiteFrame : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        QN_ResetFolderModel();
        std::memset(KRAPP_GetTestLog(), 0, sizeof(TestLog));
        auto& rec = KRLIB_GetQuarnTestPars()->rec;
        std::snprintf(rec.szResultsDir, sizeof rec.szResultsDir, "%s/uit/", home_.Root().c_str());
        KRLIB_SetQuarnTestAuto(1);  // the logs go to the results folder
        gRuns.clear();
        gInits.clear();
    }
    void TearDown() override {
        QN_ResetFolderModel();
        krtest::Test::TearDown();
    }
    std::string Map() {
        char map[260];
        QuarnTest_GetUnitTestingDir(KRLIB_GetQuarnTestPars(), map, sizeof map);
        return win32::HostPath(map);
    }
    std::string Lees(const std::string& naam) { return krtest::ReadTextFile(Map() + naam); }
    bool Bestaat(const std::string& naam) { return std::filesystem::exists(Map() + naam); }
    // A log of its own in the unit-testing folder, closed with TestLog_Summary(log, &vlag_).
    TestLog* Open(const char* naam) {
        char pad[260];
        TestLog_MakeLogPath(naam, 0, pad, sizeof pad);
        TestLog_Open(KRAPP_GetTestLog(), pad, &vlag_);
        return KRAPP_GetTestLog();
    }
    int vlag_ = 0;

    struct Run {
        int16_t staal, last;
        int vlag;
    };
    static inline std::vector<Run> gRuns;
    static inline std::vector<int> gInits;
    static inline void (*gEchteInit)(int16_t, void*) = nullptr;

    // A sequence that fails two cases under variant 2 and one under variant 4.
    static BOOL Nep(TestLog* log, void* record) {
        gRuns.push_back({KRLIB_GetNormStaal(), KRLIB_GetNormLast(), static_cast<STR_STAAL_DLL_INFO*>(record)->bUnitTesting});
        log->aantalFAIL += KRLIB_GetNormStaal() == 2 ? 2 : 1;
        return FALSE;
    }
    static void Init(int16_t v, void* r) {
        gInits.push_back(v);
        gEchteInit(v, r);
    }
    static void Desel(void* r) {
        gInits.push_back(-1);
        Desel_Staal_Dlls(static_cast<STR_STAAL_DLL_INFO*>(r));
    }

    krtest::TempHome home_;
};

// ---- the variant loop -------------------------------------------------------------------------

TEST_F(SuiteFrame, VariantLoopInitialisesTwoThreeFourRunsTwoAndFourAndRestores) {
    KRLIB_SetNormStaal(2);
    int eigen = 0;
    UnitTestCodeBibliotheek b = UnitTest_Bibliotheek(3, Nep, &eigen);
    gEchteInit = b.init;
    b.init = Init;
    b.desel = Desel;
    // 2 failures under variant 2, 1 under variant 4; variant 3 adds none of variant 2's again.
    EXPECT_EQ(UnitTest_VariantRun(KRAPP_GetTestLog(), b, true, false), 3);
    EXPECT_EQ(gInits, (std::vector<int>{2, 3, 4, -1, 2}));
    ASSERT_EQ(gRuns.size(), 2u);
    EXPECT_EQ(gRuns[0].staal, 2);
    EXPECT_EQ(gRuns[0].last, 2);  // the load library follows the steel variant
    EXPECT_EQ(gRuns[0].vlag, 1);
    EXPECT_EQ(gRuns[1].staal, 4);
    EXPECT_EQ(gRuns[1].last, 4);
}

TEST_F(SuiteFrame, VariantLoopRestoresTheSavedVariantAlsoWithTheLoadLibrary) {
    const std::vector<std::string> voor = KRAPP_UnitTestAfwezig();
    for (int16_t bewaard : {0, 1, 3}) {
        KRLIB_SetNormStaal(bewaard);
        KRLIB_SetNormLast(4);  // the load library's own variant is not saved
        int eigen = 0;
        UnitTest_VariantRun(KRAPP_GetTestLog(), UnitTest_Bibliotheek(3, Nep, &eigen), true, false);
        EXPECT_EQ(KRLIB_GetNormStaal(), bewaard);
        EXPECT_EQ(KRLIB_GetNormLast(), bewaard);
        KRLIB_SetNormMetselwerk(bewaard);
        UnitTest_VariantRun(KRAPP_GetTestLog(), UnitTest_Bibliotheek(6, nullptr, &eigen));
        EXPECT_EQ(KRLIB_GetNormMetselwerk(), bewaard);
    }
    // A sequence that is not registered is named, once per entry.
    std::vector<std::string> verwacht = voor;
    verwacht.insert(verwacht.end(), 3, "KRMET");
    EXPECT_EQ(KRAPP_UnitTestAfwezig(), verwacht);
}

TEST_F(SuiteFrame, TheSteelEntryWritesTwoLogsWithTheVersionCasesAndTheUtilityCheckLast) {
    KRLIB_SetNormStaal(2);
    UnitTest_KRSTL(KRAPP_GetTestLog());
    EXPECT_FALSE(Bestaat("3stl-unittest-3.log.htm"));
    for (const char* naam : {"3stl-unittest-2.log.htm", "3stl-unittest-4.log.htm"}) {
        const std::string log = Lees(naam);
        ASSERT_FALSE(log.empty()) << naam;
        const size_t versie = log.find("[TESTPROC_Rel_Info_KRSTL-test-1]");
        const size_t prf = log.find("[TESTPROC_Rel_Info_KRSTL_2_KRPRF-test-1]");
        const size_t utl = log.find("[TESTPROC_TESTMAIN_UTL-test-1 ]\r\n");
        EXPECT_NE(versie, std::string::npos);
        EXPECT_LT(versie, prf);
        EXPECT_LT(prf, utl);
        EXPECT_NE(log.find("floatabs", utl), std::string::npos);
        EXPECT_NE(log.find("<result>\r\n", utl), std::string::npos);
        EXPECT_EQ(log.find("[TESTPROC_", utl + 1), std::string::npos);  // the last test of the log
        EXPECT_NE(log.find("Samenvatting van : " + std::string(naam)), std::string::npos);
    }
    EXPECT_EQ(KRLIB_GetNormStaal(), 2);
    EXPECT_EQ(KRLIB_GetNormLast(), 2);
}

TEST_F(SuiteFrame, AnAbsentRoutineIsNamedInTheLogAndLeavesTheResult) {
    TestLog* log = Open("afwezig.log.htm");
    EXPECT_TRUE(KrSuite_Run(log, "TEST_GEEN_ROUTINE", nullptr));
    EXPECT_TRUE(KrSuite_Run2(log, "TESTMAIN_GEEN", "TEST_GEEN", nullptr));
    EXPECT_EQ(log->aantalFAIL, 0);
    TestLog_Summary(log, &vlag_);
    const std::string tekst = Lees("afwezig.log.htm");
    EXPECT_NE(tekst.find("Testroutine niet aanwezig: TEST_GEEN_ROUTINE\r\n"), std::string::npos);
    EXPECT_NE(tekst.find("Testroutine niet aanwezig: TESTMAIN_GEEN / TEST_GEEN\r\n"), std::string::npos);
}

// ---- the steel sequence's own checks ----------------------------------------------------------

// IPE400, L = 4000: Ncr = pi^2 210000 2.313e8 / 4000^2 = 2.9962e7 N, lambda = sqrt(8450 235 / Ncr)
// = 0.2574, curve a: alpha 0.21. Variant 2 (NB.20): chi = 0.98726, e0 = alpha (lambda - 0.2)
// W / A = 0.21 0.05744 154.79 = 1.867 mm; variant 4: e0 = L / 300 = 3000 / 300 = 10.0 mm.
TEST_F(SuiteFrame, ImperfectionCheckHoldsUnderTwoAndFourAndLeavesNoTrace) {
    TestLog* log = KRAPP_GetTestLog();
    for (int16_t v : {2, 4, 1}) {
        Init_Staal_Dlls(nullptr, v, static_cast<STR_STAAL_DLL_INFO*>(KRLIB_GetNormFnPointer(3)));
        EXPECT_TRUE(TEST_KRSTL_Imperfecties(log, nullptr)) << v;
    }
    EXPECT_EQ(log->aantalOK + log->aantalFAIL, 0);
    EXPECT_EQ(log->testNaam[0], '\0');
}

TEST_F(SuiteFrame, UtilityCheckCountsItselfAndNumbersItsRuns) {
    TestLog* log = KRAPP_GetTestLog();
    EXPECT_TRUE(TESTMAIN_UTL(log));
    EXPECT_TRUE(TESTMAIN_UTL(log));
    EXPECT_EQ(log->aantalRuns, 2);
    EXPECT_EQ(log->aantalOK, 2);
    TestLog_BeginTest(log, "Ander", 0);
    EXPECT_TRUE(TESTMAIN_UTL(log));
    EXPECT_EQ(log->aantalRuns, 1);
}

// ---- the code-variant guards ------------------------------------------------------------------

TEST_F(SuiteFrame, GuardFormsRunSkipQueryOrWarn) {
    struct Geval {
        KrStlVorm vorm;
        int16_t variant;
        bool unitTesting, alleen2;
        bool loopt, waarschuwt;
    } gevallen[] = {
        {KrStlVorm::A, 1, false, false, false, true},  {KrStlVorm::A, 2, false, false, true, false},
        {KrStlVorm::A, 3, false, false, false, true},  {KrStlVorm::A, 3, true, false, false, false},
        {KrStlVorm::A, 4, false, false, true, false},  {KrStlVorm::A, 0, false, false, false, true},
        {KrStlVorm::B, 1, false, false, false, false}, {KrStlVorm::B, 3, false, false, false, true},
        {KrStlVorm::B, 3, true, false, false, false},  {KrStlVorm::B, 5, true, false, false, true},
        {KrStlVorm::D, 1, false, false, false, true},  {KrStlVorm::D, 3, false, false, false, false},
        {KrStlVorm::E, 1, false, false, false, false}, {KrStlVorm::E, 3, false, false, false, false},
        {KrStlVorm::E, 4, false, false, true, false},  {KrStlVorm::E, 7, false, false, false, true},
        {KrStlVorm::B, 4, false, true, false, false},  {KrStlVorm::A, 4, false, true, false, true},
        {KrStlVorm::B, 2, false, true, true, false},
    };
    for (const Geval& g : gevallen) {
        KRLIB_SetNormStaal(g.variant);
        KRLIB_SetNormStaal_isUnitTesting(g.unitTesting);
        krlib::OpenQuarnTestRefOutput();
        int gelopen = 0;
        const BOOL r = KrStl_Guard(g.vorm, "TEST_X.cpp", 42, [&] { ++gelopen; return FALSE; }, g.alleen2);
        const std::string uit = krlib::QuarnTestRefOutputText();
        krlib::CloseQuarnTestRefOutput();
        const std::string ctx = std::to_string(static_cast<int>(g.vorm)) + " v" + std::to_string(g.variant);
        EXPECT_EQ(gelopen, g.loopt ? 1 : 0) << ctx;
        EXPECT_EQ(r, g.loopt ? FALSE : TRUE) << ctx;  // a block that does not run answers true
        EXPECT_EQ(uit.find("QN warning: FALSE\nFile TEST_X.cpp\nLine 42\nDescription Unknown Eurocode NA\n") !=
                      std::string::npos,
                  g.waarschuwt)
            << ctx << uit;
    }
}

// ---- the frame-kernel routines ----------------------------------------------------------------

TEST_F(SuiteFrame, KernelEntryCountsTheMatrixProductAndTheEightEquationCasesWithoutALog) {
    TestLog* log = KRAPP_GetTestLog();
    log->aantalFAIL = 5;  // left by an earlier entry
    EXPECT_EQ(UnitTest_KRREK(log), 0);
    EXPECT_EQ(log->aantalOK, 9);
    EXPECT_EQ(log->aantalFAIL, 0);
    EXPECT_FALSE(std::filesystem::exists(Map()) && !std::filesystem::is_empty(Map()));
}

TEST_F(SuiteFrame, MatrixProductStopsComparingAtTheFirstWrongElement) {
    TestLog* log = Open("matrix.log.htm");
    const double a[4] = {1, 2, 3, 4};
    // (1 2; 3 4)^2 = (7 10; 15 22); the second element is given wrong.
    const double verwacht[4] = {7, 11, 15, 22};
    EXPECT_FALSE(Test_MatrixMultiply(log, verwacht, a, a, 2, 2, 2, 0.001, 0));
    EXPECT_EQ(log->aantalFAIL, 1);
    TestLog_Summary(log, &vlag_);
    const std::string tekst = Lees("matrix.log.htm");
    const size_t c = tekst.find("[input]\r\n");
    ASSERT_NE(c, std::string::npos);
    const std::string blok = tekst.substr(c, tekst.find("[output]") - c);
    EXPECT_NE(blok.find("(result=OK)"), std::string::npos);
    EXPECT_NE(blok.find("(result=FAIL, should be=         11.000000)"), std::string::npos);
    EXPECT_EQ(blok.find("15.000000"), std::string::npos);  // not compared after the failure
}

TEST_F(SuiteFrame, KernelTracesOfTheSortAndTheFoundationConstants) {
    const double sleutels[6] = {6, 4, 2, 1, 3, 5};
    int32_t index[6] = {};
    Rek_SortIndexByKey(sleutels, index, 6);
    EXPECT_EQ(std::vector<int32_t>(index, index + 6), (std::vector<int32_t>{4, 3, 5, 2, 6, 1}));

    // EI 1e7, k 2e4: lambda = (2e4 / 4e7)^(1/4) = 0.149535; q 4 to 5 over 6: c4 = 4 / (4 lambda^4 EI)
    // = 2.0e-4, c5 = 1 / (8 6 lambda^5 EI) = 2.7864e-5; unit boundary values one after the other:
    // V 1 / (4 lambda^3 EI) = 7.4767e-6, M 1 / (2 lambda^2 EI) = 2.2361e-6, theta 1 / (2 lambda)
    // = 3.3437, w 1.
    win32::ClearDebugOutput();
    EXPECT_TRUE(TESTMAIN_KREXT_ConstantenTest1(KRAPP_GetTestLog()));
    // Each value " %12.4e": a blank and twelve places.
    const std::string nul = "   0.0000e+00", V = "   7.4767e-06", M = "   2.2361e-06", T = "   3.3437e+00",
                      w = "   1.0000e+00", staart = "   2.0000e-04   2.7864e-05   1.0000e+07  -2.0000e+04\n";
    EXPECT_EQ(win32::DebugOutput(), "i= 0 C[]=" + nul + nul + nul + nul + staart + "i= 1 C[]=" + nul + nul + nul + V +
                                        staart + "i= 2 C[]=" + nul + nul + M + V + staart + "i= 3 C[]=" + nul + T + M +
                                        V + staart + "i= 4 C[]=" + w + T + M + V + staart);
}

// The coefficients of the load term probe: a simply supported member, L = 5, q = 10, EI = 15040:
// at x = 5 the force is -25 (25 - 10 5), the moment 0 (-10 25 / 2 + 25 5), the rotation
// q L^3 / (24 EI) EI = 52.083 and the deflection 0.
TEST_F(SuiteFrame, PolynomialLoadTermOfTheProbesCoefficients) {
    double c[9] = {0, -10, 25, 0, -52.083333333333, 0, 15039.996337146, 0, 0};
    double v = 99;
    EXPECT_NEAR(Rek_PolynomialLoadTerm(c, 3, 5.0, &v, 1, 1.0), -25.0, 1e-9);
    EXPECT_NEAR(v, -25.0, 1e-9);
    EXPECT_NEAR(Rek_PolynomialLoadTerm(c, 3, 5.0, nullptr, 2, 1.0), 0.0, 1e-9);
    EXPECT_NEAR(Rek_PolynomialLoadTerm(c, 3, 5.0, nullptr, 3, 1.0), 52.083333, 1e-5);
    EXPECT_NEAR(Rek_PolynomialLoadTerm(c, 3, 5.0, nullptr, 4, 1.0), 0.0, 1e-9);
    // A jump of 1: in type 1 the third coefficient from order 2 on: -125 + (25 - 1) 5 = -5.
    c[8] = 1;
    EXPECT_NEAR(Rek_PolynomialLoadTerm(c, 1, 5.0, nullptr, 2, 1.0), -5.0, 1e-9);
    EXPECT_NEAR(Rek_PolynomialLoadTerm(c, 3, 5.0, nullptr, 2, 1.0), 0.0, 1e-9);  // types 2, 3 from order 3
}

TEST_F(SuiteFrame, MemberCourseProbesRunToTheirEndAndTouchNoCounts) {
    TestLog* log = KRAPP_GetTestLog();
    EXPECT_EQ(TEST_KRREK_Staafverloop1(), 0);
    EXPECT_EQ(TEST_KRREK_Staafverloop2(), 0);
    EXPECT_EQ(TEST_KRREK_Staafverloop3(), 0);
    TEST_KRREK_WiskundigTeken();
    EXPECT_EQ(log->aantalOK + log->aantalFAIL, 0);
}

// ---- the records of the design-code libraries -------------------------------------------------

TEST_F(SuiteFrame, VariantGettersFollowTheRecordsAndTheirInitialisation) {
    auto* staal = static_cast<STR_STAAL_DLL_INFO*>(KRLIB_GetNormFnPointer(3));
    auto* last = static_cast<STR_LAST_DLL_INFO*>(KRLIB_GetNormFnPointer(1));
    auto* met = static_cast<dll_met_info*>(KRLIB_GetNormFnPointer(6));
    ASSERT_TRUE(staal && last && met && KRLIB_GetNormFnPointer(5) && KRLIB_GetNormFnPointer(2));
    EXPECT_EQ(KRLIB_GetNormFnPointer(4), nullptr);
    Init_Staal_Dlls(nullptr, 4, staal);
    EXPECT_EQ(KRLIB_GetNormStaal(), 4);
    staal->e2NormType = NT_EC_NL;  // a check writes the variant into the record
    EXPECT_EQ(KRLIB_GetNormStaal(), 2);
    staal->bUnitTesting = 1;
    EXPECT_TRUE(KRLIB_GetNormStaal_isUnitTesting());
    Desel_Staal_Dlls(staal);
    EXPECT_EQ(KRLIB_GetNormStaal(), 0);
    EXPECT_FALSE(KRLIB_GetNormStaal_isUnitTesting());
    // The loads record's variant follows its first 32-bit field.
    int16_t v;
    std::memcpy(&v, reinterpret_cast<const char*>(last) + 4, sizeof v);
    EXPECT_EQ(v, KRLIB_GetNormLast());
    Init_Metselwerk_Dlls(0, 4, met);
    EXPECT_EQ(KRLIB_GetNormMetselwerk(), 4);
}

}  // namespace
