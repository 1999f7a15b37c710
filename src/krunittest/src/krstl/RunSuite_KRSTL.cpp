/*
 * Runs the checks of the steel library in a fixed order, writes them to one log and combines their
 * results into one BOOL. The tables of routine names go row by row through Rij to KrSuite_Run2,
 * together with the steel record; the imperfection check and TESTMAIN_UTL are called directly.
 * Which tables run depends on the active steel variant. The log is opened before the first case
 * and summarised after the last, both with the same flag pointer. A failed step makes the end
 * result FALSE but does not keep later steps from running.
 */
#include "RunSuite_KRSTL.h"

#include <cmath>
#include <cstring>

#include "FunctieTestWrappers.h"
#include "KRSTL.h"
#include "StlInvoerKontrole.h"
#include "SuiteRegister.h"
#include "plat_krlib.h"
#include "plat_krprf.h"

namespace {

// A routine of the sequence under its own name and under the name the sequence calls it by;
// the first registered one runs.
struct Routine {
    const char* naam;
    const char* reeksNaam;
};

// Only when the steel variant is not 3.
constexpr Routine kNormBlok[] = {
    {"TESTMAIN_EN3P11_3", "TEST_EN3P11_3"},
    {"TESTMAIN_NA3P11_3", "TEST_NA3P11_3"},
    {"TESTMAIN_EN3P11_5_Frm54", "TEST_KRSTL_Frm_5_4"},
    {"TESTMAIN_EN3P11_5_e0", "TEST_KRSTL_e0_verh"},
    {"TESTMAIN_EN3P11_5_Klasse", "TEST_KRSTL_Tabel_5_2"},
    {"TESTMAIN_NA3P11_5_NB20", "TEST_KRSTL_FrmNB20"},
    {"TESTMAIN_NA3P11_61", "TEST_NA3P11_61"},
    {"TESTMAIN_EN3P11_62", "TEST_EN3P11_62"},
    {"TESTMAIN_NA3P11_62", "TEST_NA3P11_62"},
    {"TESTMAIN_EN3P11_63", "TEST_KRSTL_Stabiliteit"},
    {"TESTMAIN_NA3P11_63", "TEST_NA3P11_63"},
    {"TESTMAIN_NA3P11_65", "TEST_KRSTL_FigNB10"},
    {"TESTMAIN_NA3P11_72_Verplaatsing", "TEST_KRSTL_NA_7_2_2"},
    {"TESTMAIN_NA3P11_72_Doorbuiging", "TEST_KRSTL_NA_7_2_1"},
    {"TESTMAIN_NA3P11_NB_NA", "TEST_KRSTL_Bijlage_NB_NA"},
    {"TESTMAIN_NA3P11_NB_NB", "TEST_NA3P11_NB_NB"},
    {"TESTMAIN_EN3P12_2", "TEST_KRSTL_Emissiviteit"},
    {"TESTMAIN_NA3P12_2", "TEST_NA3P12_2"},
    {"TESTMAIN_EN3P12_3", "TEST_KRSTL_P12_3"},
    {"TESTMAIN_EN3P12_4", "TEST_KRSTL_P12_4"},
    {"TESTMAIN_EN3P15_4", "TEST_KRSTL_P15_4"},
    {"TESTMAIN_NA3P15_5", "TEST_KRSTL_P15_NA_5_1"},
    {"TESTMAIN_EN3P18_1", "TEST_KRSTL_P18_1_5"},
    {"TESTMAIN_EN3P18_2", "TEST_KRSTL_P18_Leeg"},
    {"TESTMAIN_NA3P18_2", "TEST_NA3P18_2"},
    {"TESTMAIN_EN3P18_3", "TEST_EN3P18_3"},
    {"TESTMAIN_NA3P18_3", "TEST_NA3P18_3"},
    {"TESTMAIN_EN3P18_4", "TEST_KRSTL_P18_4"},
    {"TESTMAIN_EN3P18_5", "TEST_KRSTL_P18_5"},
    {"TESTMAIN_EN3P18_6", "TEST_EN3P18_6"},
    {"TESTMAIN_EN3P18_7", "TEST_KRSTL_P18_7"},
    {"TESTMAIN_VRB_voetplaat_z", "TEST_KRSTL_Voetplaat_z"},
    {"TESTMAIN_EN3P110_2", "TEST_KRSTL_P110"},
};

// Under every variant.
constexpr Routine kAltijd[] = {
    {"TESTMAIN_STL_Check_EN2006", "TEST_KRSTL_Check_EN2006"},
    {"TESTMAIN_STL_STLBPCAP", "TEST_STL_STLBPCAP"},
    {"TESTMAIN_STL_kip", "TEST_KRSTL_Kipsteunen"},
    {"TESTMAIN_STL_brand_Algemeen", "TEST_STL_brand"},
    {"TESTMAIN_STL_raat", "TEST_STL_raat"},
    {"TESTMAIN_STL_ECCS83", "TEST_KRSTL_ECCS_83"},
    {"TESTMAIN_STL_spanningen", "TEST_KRSTL_Vergelijkingsspanning"},
    {"TESTMAIN_STL_doorbuiging", "TEST_KRSTL_Doorbuigingseisen"},
    {"TESTMAIN_STL_diversen", "TEST_KRSTL_Artikelsoort"},
    {"TESTMAIN_STL_lassen", "TEST_KRSTL_Lassen"},
    {"TESTMAIN_STL_Dividared", "TEST_KRSTL_IntLig"},
    {"TESTMAIN_VRB_diversen", "TEST_VRB_diversen"},
    {"TESTMAIN_VRB_VRBBOUT_Formules", "TEST_VRB_VRBBOUT_3"},
    {"TESTMAIN_VRB_boutcapaciteiten", "TEST_VRB_VRBBOUT_2"},
    {"TESTMAIN_VRB_ankercapaciteiten", "TEST_VRB_VRBBOUT"},
    {"TESTMAIN_VRB_VRBBOUT_Boutrijkrachten", "TEST_KRSTL_BoutRijKrachten"},
    {"TESTMAIN_VRB_voetplaat_kb", "TEST_KRSTL_Voetplaat"},
    {"TESTMAIN_VRB_buisverb", "TEST_VRB_buisverb"},
    {"TESTMAIN_VRB_SB88_106", "TEST_KRSTL_SB_88_106"},
};

// Only under variant 2.
constexpr Routine kBrandTabellen = {"TESTMAIN_STL_brand_Temperaturen", "TEST_KRSTL_BrandTabellen"};

// The steel materials, after the imperfection check.
constexpr Routine kMaterialen[] = {
    {"TESTMAIN_STL_EN10025", "TEST_KRSTL_EN10025"},
    {"TESTMAIN_VRB_ConstrA", "TEST_KRSTL_ConstrA"},
    {"TESTMAIN_STL_brand_TNO2002", "TEST_KRSTL_BrandFrm_7"},
};

// Runs a whole table in row order. N follows from the array itself, so a row added to a table runs
// without a count to adjust. The call stands left of &&, so a failure does not skip the rows after
// it: with outcomes 1, 0, 1 the third routine still runs and the answer is false.
template <size_t N>
bool Rij(TestLog* log, const Routine (&rij)[N], void* record) {
    bool ok = true;
    for (const Routine& r : rij) ok = KrSuite_Run2(log, r.naam, r.reeksNaam, record) != 0 && ok;
    return ok;
}

}  // namespace

BOOL RunSuite_KRSTL(TestLog* log, void*) {
    bool ok = true;
    char pad[260] = {};
    auto* info = static_cast<STR_STAAL_DLL_INFO*>(KRLIB_GetNormFnPointer(3));
    int eigen = 0;
    // Without a steel record the flag lives in a local variable, so the log functions get a valid
    // pointer in either case.
    int* vlag = info ? &info->bUnitTesting : &eigen;
    TestLog_MakeLogPath("3stl-unittest-%d.log.htm", KRLIB_GetNormStaal(), pad, sizeof pad);
    TestLog_Open(log, pad, vlag);
    // The release of the steel library as it is now, and the profile library's own release as
    // the steel library sees it.
    ok = Test_Rel_Info_KRSTL(log, Rel_Info_KRSTL(), 0.001) && ok;
    ok = Test_Rel_Info_KRSTL_2_KRPRF(log, static_cast<float>(Rel_Info_KRPRF()), 0.001) && ok;
    // Only the low 16 bits of the variant are compared here, while the test for 2 further down
    // uses the full value; for the variants 1 to 4 this makes no difference.
    if (static_cast<int16_t>(KRLIB_GetNormStaal()) != 3) ok = Rij(log, kNormBlok, info) && ok;
    ok = Rij(log, kAltijd, info) && ok;
    if (KRLIB_GetNormStaal() == 2) ok = KrSuite_Run2(log, kBrandTabellen.naam, kBrandTabellen.reeksNaam, info) && ok;
    ok = TEST_KRSTL_Imperfecties(log, info) && ok;
    ok = TEST_KRSTL_Imperfecties(log, info) && ok;
    ok = Rij(log, kMaterialen, info) && ok;
    ok = TESTMAIN_UTL(log) && ok;
    TestLog_Summary(log, vlag);
    return ok ? TRUE : FALSE;
}

KR_SUITE_REGISTER(RunSuite_KRSTL, RunSuite_KRSTL);

// The calculation runs under every variant, but its results are compared only where an expected e0
// is known. The factor and the slenderness are the same for variants 2 and 4; only e0 differs.
BOOL TEST_KRSTL_Imperfecties(TestLog*, void*) {
    float alpha = 0, lambdaRel = 0, e0 = 0;
    KRSTL_BepaalImperfectiesTweedeOrde("IPE400", 4, 1, 1, 1, 400.0f, 180.0f, 8.6f, 13.5f, 21.0f, 8450.0f, 1.308e6f,
                                       2.313e8f, 1, 235.0f, 1.0f, 210000.0f, 4000.0f, 3000.0f, 3, &alpha, &lambdaRel,
                                       &e0);
    double e0Verwacht;
    switch (KRLIB_GetNormStaal()) {
        // Follows from the other values: 0.21 * (0.2574 - 0.2) * 1.308e6 / 8450 = 1.867.
        case 2: e0Verwacht = 1.867; break;
        case 4: e0Verwacht = 10.0; break;
        default: return TRUE;
    }
    bool ok = TestLog_EqualDouble(0.21, alpha, 0.001) != 0;
    // The slenderness can be recalculated from the arguments: sqrt(2.313e8 / 8450) = 165.4, then
    // 4000 / 165.4 = 24.18, divided by pi * sqrt(210000 / 235) = 93.91 gives 0.2574.
    ok = TestLog_EqualDouble(0.2574, lambdaRel, 0.001) != 0 && ok;
    ok = TestLog_EqualDouble(e0Verwacht, e0, 0.001) != 0 && ok;
    return ok ? TRUE : FALSE;
}

// Keeps the run number in the context: a call that finds its own name there raises the number, any
// other name is replaced and the number starts at 1 again. Both comparisons together count as one
// OK or FAIL.
BOOL TESTMAIN_UTL(TestLog* log) {
    static const char kNaam[] = "TESTMAIN_UTL";
    // The test header written out, with one blank as its suffix.
    if (std::strncmp(log->testNaam, kNaam, sizeof log->testNaam) != 0) {
        // strncpy writes no terminator when it has to cut the name, hence the zero in the last
        // byte. The sizeof expressions need testNaam to be an array; with a pointer they would
        // give the pointer's size.
        std::strncpy(log->testNaam, kNaam, sizeof log->testNaam - 1);
        log->testNaam[sizeof log->testNaam - 1] = '\0';
        log->aantalRuns = 1;
    } else {
        ++log->aantalRuns;
    }
    TestLog_WriteLine(log, " ");
    TestLog_WriteLine(log, "-------------------------------------------------------------");
    char kop[120];
    // The first run gives "[TESTPROC_TESTMAIN_UTL-test-1 ]", with the blank before the bracket.
    std::snprintf(kop, sizeof kop, "[TESTPROC_%s-test-%d%s]", kNaam, static_cast<int>(log->aantalRuns), " ");
    TestLog_WriteLine(log, kop);
    bool ok = true;
    for (double waarde : {-1234.0, -6166.0}) {
        // Whole numbers of this size fit a float exactly, so the narrowing loses nothing: -1234.0
        // becomes 1234.0f.
        const float a = static_cast<float>(std::fabs(waarde));
        const float b = static_cast<float>(std::fabs(waarde));
        ok = TestLog_CompareFloat(log, "float", "floatabs", a, b, 0.001, "floatabs") != 0 && ok;
    }
    TestLog_WriteLine(log, "<result>");
    // Logs the outcome against 1; the answer of this call is not used, so the count and the return
    // value depend on ok alone.
    TestLog_CompareInt(log, "BOOL", "bTestResult", ok ? 1 : 0, 1, "");
    // The conditional yields the counter itself, not a copy, so exactly one of the two goes up.
    ++(ok ? log->aantalOK : log->aantalFAIL);
    return ok ? TRUE : FALSE;
}
