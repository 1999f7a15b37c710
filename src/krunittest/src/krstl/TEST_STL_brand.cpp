// Stored cases of the steel library's fire-design services: reduction factors, partial factors
// and thermal values, critical temperature, adaptation factors, heated sides, the temperature rise
// of an unprotected member, the section factors per profile kind, the presentation of covers,
// the range check and the loading of the insulation data; and the hand-written checks of the
// heating of an unprotected member and of the web temperatures of a Dividared, with their driver.
#include <cstdio>
#include <cstring>
#include <string>

#include "FunctieTestWrappers.h"
#include "KRSTL.h"
#include "QnFolders.h"
#include "QnLibServices.h"
#include "QnString.h"
#include "StlBrandGelaagd.h"
#include "StlIsoWrappers.h"
#include "StlSuiteActies.h"
#include "SuiteRegister.h"
#include "krutl.h"
#include "plat_krbel.h"
#include "plat_krbel_dlls.h"
#include "plat_krlib.h"
#include "plat_krprf.h"
#include "plat_win32.h"

namespace krstl_stl_brand {

// "insulation cases only for product family 2: family %d, run" / "..., not run"
constexpr UINT kTxtIsoUitgevoerd = 83177;
constexpr UINT kTxtIsoNietUitgevoerd = 83178;

// The product family the insulation cases ask for.
constexpr int kIsoFamilie = 2;

// The outcome goes either to an ordinary log line or to the "not run" channel, so that skipped
// insulation cases remain visible in the log.
void MeldIsoVoorwaarde(TestLog* log, int familie, bool uitgevoerd) {
    char format[200] = "";
    // Without a loaded text there is no format to print with, so the function returns and no line
    // is logged. The cases themselves do not depend on this.
    if (LoadStringA(KRLIB_GetTxtLib(), uitgevoerd ? kTxtIsoUitgevoerd : kTxtIsoNietUitgevoerd, format,
                    sizeof format) <= 0)
        return;
    // The loaded text has at most 199 characters. Replacing its one %d by an int of at most 11
    // characters gives 208 at most, so 300 leaves room. The text must take exactly one int, the
    // family.
    char regel[300];
    std::snprintf(regel, sizeof regel, format, familie);
    if (uitgevoerd) TestLog_WriteLine(log, regel);
    else TestLog_NietUitgevoerd(log, regel);
}

// For another product family this returns true: the cases then count as neither failed nor run,
// and the line written by MeldIsoVoorwaarde is what tells the difference. That is why the report
// comes before the early return.
bool Isolatiegegevens(TestLog* log) {
    const int familie = QN_SettingGetCurrentFamilie();
    MeldIsoVoorwaarde(log, familie, familie == kIsoFamilie);
    if (familie != kIsoFamilie) return true;
    // The replacement is done in a local copy, so the text behind GetUserDir() keeps the real
    // path. In the copy the current package's user folder gives way to a placeholder, and the
    // cases below receive that form.
    char gebruiker[260] = {};
    std::snprintf(gebruiker, sizeof gebruiker, "%s", GetUserDir());
    QN_ReplaceFirst(gebruiker, sizeof gebruiker, QN_GetUserDir(QN_SettingGetCurrentPakketSubDir()),
                    "{UserRoamingDir}\\");
    bool ok = true;
    // rijen iso
    ok = Test_KRSTL_Brand_InitIsoData(log, 0, GetPrgDir(), gebruiker, 0) && ok;
    // Versions 1 and 2 are expected to give 1, in contrast to version 0 just before, which is
    // expected to give 0.
    ok = Test_KRSTL_Brand_InitIsoData(log, 1, GetPrgDir(), gebruiker, 1) && ok;
    ok = Test_KRSTL_Brand_InitIsoData(log, 2, GetPrgDir(), gebruiker, 1) && ok;
    // einde
    // Loaded once more with the folders as they are; not logged.
    KRSTL_Brand_InitIsoData(BRAND_VERSIE_V1, GetPrgDir(), GetUserDir());
    // The closing load does not take part in the result; the three cases alone decide it.
    return ok;
}

// Reduction factors: 2, 3 and 4 run, 1 is skipped, any other variant warns.
KrStlActie ActieReductie() {
    const int v = KRLIB_GetNormStaal();
    if (v >= 2 && v <= 4) return KrStlActie::Run;
    return v == 1 ? KrStlActie::Skip : KrStlActie::Warn;
}

// The reduction factors and the mechanical partial factor run under a guard and some cases depend
// on the variant or the profile data; the remaining ones run for every variant. As each check
// stands left of "&& ok", a failure does not keep later ones from running.
BOOL TESTMAIN_STL_brand_Algemeen(TestLog* log, void*) {
    bool ok = KrStl_Bewaak(ActieReductie(), __FILE__, __LINE__, [&] {
        // The 620 row tests linear interpolation between its neighbours: 0.47 - 0.2 * (0.47 -
        // 0.23) = 0.422. At 1200 the expected factor is 0.0001 and not 0, so it stays positive.
        bool r = KrSuite_Rijen(log, Test_KRSTL_Brand_Bep_RedFactor_fy, {
            // rijen red_fy1
            {20, 1, 0, 1, 0.01},
            {100, 1, 0, 1, 0.01},
            {200, 1, 0, 1, 0.01},
            {300, 1, 0, 1, 0.01},
            {400, 1, 0, 1, 0.01},
            {500, 1, 0, 0.78, 0.01},
            {600, 1, 0, 0.47, 0.01},
            {620, 1, 0, 0.422, 0.01},
            {700, 1, 0, 0.23, 0.01},
            {800, 1, 0, 0.11, 0.01},
            {900, 1, 0, 0.06, 0.01},
            {1000, 1, 0, 0.04, 0.01},
            {1100, 1, 0, 0.02, 0.01},
            {1200, 1, 0, 0.0001, 0.01},
            // einde
        });
        // Class 4 loses strength much earlier than class 1: 0.89 at 200, where class 1 still has 1
        // at 400. Interpolation at 620 gives 0.3 - 0.2 * 0.17 = 0.266.
        r = KrSuite_Rijen(log, Test_KRSTL_Brand_Bep_RedFactor_fy, {
            // rijen red_fy4
            {20, 4, 0, 1, 0.01},
            {100, 4, 0, 1, 0.01},
            {200, 4, 0, 0.89, 0.01},
            {300, 4, 0, 0.78, 0.01},
            {400, 4, 0, 0.65, 0.01},
            {500, 4, 0, 0.53, 0.01},
            {600, 4, 0, 0.3, 0.01},
            {620, 4, 0, 0.266, 0.01},
            {700, 4, 0, 0.13, 0.01},
            {800, 4, 0, 0.07, 0.01},
            {900, 4, 0, 0.05, 0.01},
            {1000, 4, 0, 0.03, 0.01},
            {1100, 4, 0, 0.02, 0.01},
            {1200, 4, 0, 0.0001, 0.01},
            // einde
        }) && r;
        // The same values as the block before with the third input set to 1: for class 4 that flag
        // must make no difference.
        r = KrSuite_Rijen(log, Test_KRSTL_Brand_Bep_RedFactor_fy, {
            // rijen red_fy4k
            {20, 4, 1, 1, 0.01},
            {100, 4, 1, 1, 0.01},
            {200, 4, 1, 0.89, 0.01},
            {300, 4, 1, 0.78, 0.01},
            {400, 4, 1, 0.65, 0.01},
            {500, 4, 1, 0.53, 0.01},
            {600, 4, 1, 0.3, 0.01},
            {620, 4, 1, 0.266, 0.01},
            {700, 4, 1, 0.13, 0.01},
            {800, 4, 1, 0.07, 0.01},
            {900, 4, 1, 0.05, 0.01},
            {1000, 4, 1, 0.03, 0.01},
            {1100, 4, 1, 0.02, 0.01},
            {1200, 4, 1, 0.0001, 0.01},
            // einde
        }) && r;
        // Between 100 and 400 the values lie on one straight line from 1 to 0.42, a drop of 0.193
        // per 100 degrees: 0.807, then 0.613. At 620 interpolation gives 0.18 - 0.2 * 0.105 =
        // 0.159.
        r = KrSuite_Rijen(log, Test_KRSTL_Brand_Bep_RedFactor_fp, {
            // rijen red_fp
            {20, 1, 0.01},
            {100, 1, 0.01},
            {200, 0.807, 0.01},
            {300, 0.613, 0.01},
            {400, 0.42, 0.01},
            {500, 0.36, 0.01},
            {600, 0.18, 0.01},
            {620, 0.159, 0.01},
            {700, 0.075, 0.01},
            {800, 0.05, 0.01},
            {900, 0.0375, 0.01},
            {1000, 0.025, 0.01},
            {1100, 0.0125, 0.01},
            {1200, 0.0001, 0.01},
            // einde
        }) && r;
        return r;
    }) != 0;
    ok = KrStl_Bewaak(KrStl_ActieVraag3Draai(), __FILE__, __LINE__,
                      [&] { return Test_KRSTL_Brand_Bep_GammaM_fi_mech(log, 1, 0.01); }) != 0 && ok;
    // rijen brand_stap3
    ok = Test_KRSTL_Brand_Bep_GammaM_fi_therm(log, 1, 0.01) && ok;
    ok = Test_KRSTL_Brand_Bep_theta_a_BrandNvt(log, 1, 400, 0.01) && ok;
    ok = Test_KRSTL_Brand_Bep_theta_a_BrandNvt(log, 2, 100, 0.01) && ok;
    ok = Test_KRSTL_Brand_Bep_theta_a_BrandNvt(log, 3, 100, 0.01) && ok;
    ok = Test_KRSTL_Brand_Bep_theta_a_BrandNvt(log, 4, 21, 0.01) && ok;
    ok = Test_KRSTL_Brand_Bep_theta_a_BrandNvt(log, 5, 300, 0.01) && ok;
    ok = Test_KRSTL_Brand_Bep_theta_a_BrandNvt(log, 0, 2000, 0.01) && ok;
    ok = Test_KRSTL_Brand_Bep_BasisTemp_BrandNvt(log, 20, 0.01) && ok;
    ok = Test_KRSTL_Brand_Bep_RedFactor_Emod(log, 600, 0.31, 0.01) && ok;
    ok = Test_KRSTL_Brand_Bep_SpecifiekeWarmte_Ca(log, 600, 760.217, 0.01) && ok;
    ok = Test_KRSTL_Brand_Bep_VolMassa_Rho_a(log, 7850, 0.01) && ok;
    // The expected value is the float 0.4 widened to double, about 0.400000006. That deviation is
    // far below the tolerance.
    ok = Test_KRSTL_Brand_Bep_ResEmissieCoeff(log, 1, double(0.4f), 0.01) && ok;
    ok = Test_KRSTL_Brand_Bep_ResEmissieCoeff(log, 0, double(0.7f), 0.01) && ok;
    // Class 3 gives a computed temperature under every variant. The same call with class 4 depends
    // on the variant and is therefore split off below.
    ok = Test_KRSTL_Brand_Bep_KritischeStaalTemperatuur(log, 1, 0.6, 3, 554.3, 0.01) && ok;
    // einde
    // The critical temperature of class 4: none under variant 3.
    switch (KRLIB_GetNormStaal()) {
        // Variants 2 and 4 share one fixed limit of 350, whatever the load level of 0.6 would give
        // for another class. Variant 3 expects 0, which stands for no value.
        case 2:
        case 4:
            // rijen kritisch4_24
            ok = Test_KRSTL_Brand_Bep_KritischeStaalTemperatuur(log, 1, 0.6, 4, 350, 0.01) && ok;
            // einde
            break;
        case 3:
            // rijen kritisch4_3
            ok = Test_KRSTL_Brand_Bep_KritischeStaalTemperatuur(log, 1, 0.6, 4, 0, 0.01) && ok;
            // einde
            break;
        // Variant 1 and unknown variants check nothing here and leave the running result as it
        // was.
        default: break;
    }
    // rijen brand_stap5
    ok = Test_KRSTL_Brand_Bep_AdaptatieFactoren(log, 3, 0, 0, 0.7, 0.85, 0.01) && ok;
    ok = Test_KRSTL_Brand_Bep_MaxTijdsInterval(log, 0, 5, 0.01) && ok;
    ok = Test_KRSTL_Brand_Bep_MaxTijdsInterval(log, 1, 30, 0.01) && ok;
    ok = Test_KRSTL_Brand_Bep_ConfiguratieFactor(log, 1, 0.01) && ok;
    // einde
    ok = KrSuite_Rijen(log, Test_KRSTL_Brand_Bep_VerhitteZijden, {
        // rijen zijden
        {4, 1, 1, 1, 1},
        {3, 0, 1, 1, 1},
        {2, 0, 1, 0, 1},
        {1, 0, 1, 0, 0},
        {0, 0, 0, 0, 0},
        // einde
    }) && ok;
    // The second column marks an I-shaped section. Without it the factor is 113.1 / 10 = 11.31;
    // with it, 0.9 times that, 10.179. The rise follows in proportion, from 0.38544 to 0.347. The
    // later rows keep the section and move on in time and steel temperature.
    ok = KrSuite_Rijen(log, Test_KRSTL_Brand_Bep_ToenameStaalTemp_Onbekleed, {
        // rijen stijging_onbekleed
        {1, 0, 0, 1, 0.083, 20, 5, 10, 113.1, 1, 11.31, 0.38544, 0.01},
        {1, 1, 0, 1, 0.083, 20, 5, 10, 113.1, 1, 10.179, 0.347, 0.01},
        {1, 1, 0, 1, 2.833, 90.7, 5, 10, 113.1, 1, 10.179, 3.106, 0.01},
        {1, 1, 0, 1, 12.833, 502.1, 5, 10, 113.1, 1, 10.179, 2.804, 0.01},
        {1, 1, 0, 1, 57.917, 932.5, 5, 10, 113.1, 1, 10.179, 0.2305, 0.01},
        // einde
    }) && ok;
    // rijen profielfactoren
    ok = Test_KRSTL_Brand_IFB_Profielfactor(log, "IFB250-500*20+HEB500", 0, 0, 0, 0, 1, 1.08, 0.02194, 49.22, 1, 0.01) && ok;
    // The third result is the first divided by the second: one heated side gives 0.54 / 0.01 = 54,
    // and the next case with all four sides 2.088 / 0.02194 = 95.2.
    ok = Test_KRSTL_Brand_IFB_Profielfactor(log, "IFB250-500*20+HEB500", 0, 1, 0, 0, 1, 0.54, 0.01, 54, 1, 0.01) && ok;
    ok = Test_KRSTL_Brand_IFB_Profielfactor(log, "IFB250-500*20+HEB500", 1, 1, 1, 1, 1, 2.088, 0.02194, 95.162, 1, 0.01) && ok;
    // HEB501 is not a known section. A name that cannot be resolved must give zeros with success
    // flag 0, not a partial result. The THQ without its third part and the RAAT-IPE551 below test
    // the same rule.
    ok = Test_KRSTL_Brand_IFB_Profielfactor(log, "IFB250-500*20+HEB501", 1, 1, 1, 1, 1, 0, 0, 0, 0, 0.01) && ok;
    ok = Test_KRSTL_Brand_THQ_Profielfactor(log, "THQ150*5-290*15-500*10", 1, 1, 1, 1, 1, 1.32, 0.01085, 122, 1, 0.01) && ok;
    ok = Test_KRSTL_Brand_THQ_Profielfactor(log, "THQ150*5-290*15", 1, 1, 1, 1, 1, 0, 0, 0, 0, 0.01) && ok;
    ok = Test_KRSTL_Brand_RAAT_Profielfactor(log, "RAAT-IPE550", 1, 1, 1, 1, 1, 2.427, 0.016493, 147, 1, 0.01) && ok;
    ok = Test_KRSTL_Brand_RAAT_Profielfactor(log, "RAAT-IPE551", 1, 1, 1, 1, 1, 0, 0, 0, 0, 0.01) && ok;
    ok = Test_KRSTL_Brand_Bep_ProfielFactorOnbekleed(log, "HEA400", 0, 1, 0, 0, 1, 0.338, 0.0057, 59, 1, 0.01) && ok;
    // The written-out dimensions describe an IPE550, so the result has to agree with the case by
    // name that follows, within the tolerance: 1.876 against 1.877.
    ok = Test_KRSTL_Brand_Bep_ProfielFactorOnbekleed(log, "I=550.0/210.0/11.1/17.2/24.0", 1, 1, 1, 1, 1, 1.876, 0.013442, 140, 1, 0.01) && ok;
    ok = Test_KRSTL_Brand_Bep_ProfielFactorOnbekleed(log, "IPE550", 1, 1, 1, 1, 1, 1.877, 0.01344, 140, 1, 0.01) && ok;
    // The general function must give a RAAT the same three values as the RAAT function itself did
    // above.
    ok = Test_KRSTL_Brand_Bep_ProfielFactorOnbekleed(log, "RAAT-IPE550", 1, 1, 1, 1, 1, 2.427, 0.016493, 147, 1, 0.01) && ok;
    ok = Test_KRSTL_Brand_Bep_ProfielFactorOnbekleed(log, "UAP300", 1, 1, 1, 1, 1, 0.967, 0.005856, 165, 1, 0.01) && ok;
    ok = Test_KRSTL_Brand_Bep_ProfielFactorOnbekleed(log, "IPE551", 1, 1, 1, 1, 1, 0, 0, 0, 0, 0.01) && ok;
    // Unit 2 gives the IPE550 in millimetres: 1.877 becomes 1877, 0.01344 becomes 13440, and the
    // factor of 140 per metre becomes 0.14 per millimetre.
    ok = Test_KRSTL_Brand_Bep_ProfielFactorOnbekleed(log, "IPE550", 1, 1, 1, 1, 2, 1877, 13440, 0.14, 1, 0.01) && ok;
    // einde
    ok = KrSuite_Rijen(log, Test_KRSTL_Brand_GetIsoPresentatieEenheid, {
        // rijen bekl_eenheid
        {0, 0, 0.01},
        {2, 0.1, 0.01},
        {1, 0.01, 0.01},
        {3, 0.001, 0.01},
        {-1, 0, 0.01},
        // einde
    }) && ok;
    // These decimals belong with the units checked just before and must stay in step with them:
    // code 2 shows 0.1 with one decimal, code 1 shows 0.01 with two, code 3 shows 0.001 with
    // three. Codes 0 and -1 give 0 in both tables.
    ok = KrSuite_Rijen(log, Test_KRSTL_Brand_GetIsoPresentatieDecimalen, {
        // rijen bekl_decimalen
        {0, 0},
        {2, 1},
        {1, 2},
        {3, 3},
        {-1, 0},
        // einde
    }) && ok;
    // The result is a direction, not a yes or no: -1 below the range, 0 inside and 1 above.
    ok = KrSuite_Rijen(log, Test_KRSTL_CheckRange, {
        // rijen range
        {100, 50, 150, 0, 0.01},
        {40, 50, 150, -1, 0.01},
        {160, 50, 150, 1, 0.01},
        // einde
    }) && ok;
    ok = Isolatiegegevens(log) && ok;
    // These sections can only be resolved when the profile database contains them. Without them
    // the cases are skipped and the result is unchanged.
    if (KRPRF_IsMDBmetDividared() == 1) {
        // rijen dividared_pf
        ok = Test_KRSTL_Brand_KP_Dividared_Profielfactor(log, "Dividared 200*12-300*20-500*15", 0, 1, 0, 0, 1, 0.53, 0.0075, 1000 * double(0.0707f), 1, 0.01) && ok;
        // The same section in millimetres: 530 / 7500 = 0.0707, a thousandth of the value in the
        // case before. The IPE400 that follows is a valid section but no Dividared, and must give
        // zeros and flag 0.
        ok = Test_KRSTL_Brand_KP_Dividared_Profielfactor(log, "Dividared 200*12-300*20-500*15", 0, 1, 0, 0, 2, 530, 7500, double(0.0707f), 1, 0.01) && ok;
        ok = Test_KRSTL_Brand_KP_Dividared_Profielfactor(log, "IPE400", 0, 1, 0, 0, 1, 0, 0, 0, 0, 0.01) && ok;
        // einde
    }
    return ok ? TRUE : FALSE;
}

// ---- hand-written fire checks ---------------------------------------------------------------

constexpr int kBibKrstl = 21;  // the steel library's block of per-function counters
// A relative tolerance: an expected 162.92 accepts a deviation of about 1.6.
constexpr double kTolBrand = 0.01;

// The fixed member: an unprotected carbon-steel member, not I-shaped, in the standard fire as a
// nominal fire, with the section factors 300 and 102 (1/m), configuration factor 1.
constexpr int32_t kKromme = 1;
constexpr int32_t kIvormig = 0, kRvs = 0, kNominaal = 1, kBekleed = 0, kGelaagd = 0;
// Steps are in seconds, but times and the duration are in minutes: the heating loop below advances
// its clock by 50 / 60 for one step of kStap. Changing kStap means changing that increment as
// well.
constexpr double kPi = 300, kPiBox = 102, kPhi = 1.0, kStap = 50, kStapCurve = 5, kDuur = 60, kThetaLambda = 700;

// The fire checks share the first counter of the block, for calls as well as results, so their
// numbers add up in one place.
STR_QNLIB_UNITTEST_TESTDATA* BrandTeller(TestLog* log) { return &log->testData[kBibKrstl][0]; }

// Results per code variant (rows 1 to 4; 2 and 4 filled) and loop index.
template <int N>
struct Tabel {
    // The variant itself is the row index, hence five rows. All cells start at 0, and the checks
    // rely on that: row 3 is never filled and is compared with an expected 0.
    double w[5][N] = {};
};

// Writes the variant into the steel record, and into the loads record where there is one.
void ZetVariant(void* record, STR_LAST_DLL_INFO* last, int16_t v) {
    // With a record at hand the variant is written straight into it, so the pointer must be a
    // steel record. Without one it goes through the library's setter.
    if (auto* info = static_cast<STR_STAAL_DLL_INFO*>(record))
        info->e2NormType = static_cast<NORM_TYPE>(v);
    else
        KRLIB_SetNormStaal(v);
    // A null pointer leaves the loads record alone; the restore in BrandCheck uses this.
    if (last) last->e2NormType = v;
}

// The frame of a fire check: header (when named), the loop per variant 2 and 4 with the
// variant written into the records, the variants put back, the comparisons, one count.
template <class Lus, class Vergelijk>
BOOL BrandCheck(TestLog* log, void* record, const char* kop, bool metLast, Lus&& lus, Vergelijk&& vergelijk) {
    // Without a header the check neither opens a new test nor counts a call. Its result is still
    // counted and so falls under the test opened before it.
    if (kop) {
        ++BrandTeller(log)->aanroepen;
        TestLog_BeginTest(log, kop, KRLIB_GetNormStaal());
    }
    // The old variant is asked from the library but put back into the record when there is one, so
    // the two must agree on entry. It has to be read before the loop overwrites it.
    const int16_t bewaard = KRLIB_GetNormStaal();
    // The loads record is fetched only on request, and the pointer may be null; each later use
    // tests for that. Its variant is saved separately because it may differ from that of the steel
    // record.
    auto* last = metLast ? static_cast<STR_LAST_DLL_INFO*>(KRLIB_GetNormFnPointer(1)) : nullptr;
    const int16_t bewaardLast = last ? last->e2NormType : 0;
    for (int16_t v = 2; v <= 4; ++v) {
        if (v == 3) continue;
        ZetVariant(record, last, v);
        lus(v);
    }
    // The null pointer keeps the steel variant out of the loads record. Restoring comes before the
    // comparison, which only needs the filled tables, so the variants are back whatever the
    // outcome.
    ZetVariant(record, nullptr, bewaard);
    if (last) last->e2NormType = bewaardLast;  // the loads record gets its own variant back
    const bool ok = vergelijk();
    // One result per check, however many cells it compares.
    TestLog_CountResult(log, ok ? 1 : 0, BrandTeller(log));
    return ok ? TRUE : FALSE;
}

// Compares the cells of rows 2, 3 and 4 of one column with {row 2, row 3, row 4}.
template <int N>
bool Cellen(const Tabel<N>& t, int kolom, const double (&verwacht)[3]) {
    // Row r is matched with verwacht[r - 2], so the middle value belongs to variant 3. The
    // comparison stands left of "&& ok", so all three rows are compared even after a mismatch.
    bool ok = true;
    for (int r = 2; r <= 4; ++r) ok = KRUTL_dTestEqualRel(t.w[r][kolom], verwacht[r - 2], kTolBrand) && ok;
    return ok;
}

// The rise over one step of kStap seconds for the fixed member, starting at time t in minutes and
// steel temperature theta. There is no insulation, hence the null pointer and zeros; k_sh only
// receives an output that is not used further.
double Stijging(double Pi, double PiBox, double t, double theta) {
    double k_sh = 0;
    return KRSTL_Brand_Bep_ToenameStaalTemp(kKromme, kIvormig, kRvs, kNominaal, kBekleed, Pi, PiBox, kPhi, kStap, t,
                                            theta, nullptr, 0, 0, &k_sh);
}

// Gives the time in minutes at which the fixed member reaches the temperature doel. Only Pi varies
// between calls; the box factor stays at kPiBox.
double Brandwerendheid(double Pi, double doel) {
    return KRSTL_Brand_Bereken_Brandwerendheid(kKromme, kIvormig, kRvs, kNominaal, kBekleed, kGelaagd, nullptr, Pi,
                                               kPiBox, kPhi, kStap, doel, nullptr, 0);
}

// Steps through the heating by hand: each rise is added to the steel temperature that goes into
// the next call, so an error in one step carries through to the sum. Both the first rise and the
// sum are checked.
BOOL TESTMAIN_STL_brand_ToenameStaalTemp(TestLog* log, void* record) {
    static const double kVerwacht[][3] = {
        // rijen cel_toename
        {162.92, 0, 162.92},
        {1052.607, 0, 1052.607},
        // einde
    };
    Tabel<100> t;
    double som[5] = {};
    return BrandCheck(log, record, "KRSTL_Brand_Bep_ToenameStaalTemp", false,
        [&](int16_t v) {
            // The member is still at 20 degrees when the fire is already 60 minutes old, which
            // explains the large first rise of 162.92.
            double theta = 20, tijd = 60;
            for (int i = 0; i <= 98; ++i) {
                t.w[v][i] = Stijging(kPi, kPiBox, tijd, theta);
                theta += t.w[v][i];
                // The rise is stored and added before this test, so the step that passes 1200
                // still counts in the sum. With the expected total the limit is not reached: 20 +
                // 1052.607 = 1072.607, and all 99 steps run.
                if (theta > 1200) break;
                tijd += 50.0 / 60.0;
            }
            // Summing all 99 cells is right even after an early stop, because the cells that were
            // not reached are still 0.
            for (int i = 0; i <= 98; ++i) som[v] += t.w[v][i];
        },
        [&] {
            // The sums are placed in a table of one column so that Cellen can compare them. Both
            // comparisons are made before their results are combined.
            Tabel<1> s;
            for (int r = 0; r < 5; ++r) s.w[r][0] = som[r];
            const bool a = Cellen(t, 0, kVerwacht[0]);
            return Cellen(s, 0, kVerwacht[1]) && a;
        });
}

BOOL TESTMAIN_STL_brand_ToenameProfielfactor(TestLog* log, void* record) {
    static const double kVerwacht[][3] = {
        // rijen cel_profielfactor
        {1.6, 0, 1.6},
        {156.533, 0, 156.533},
        // einde
    };
    Tabel<100> t;
    return BrandCheck(log, record, nullptr, false,
        [&](int16_t v) {
            // Both section factors get the same value, so their ratio stays 1 and only the size of
            // the factor varies. The rise is nearly proportional to it: 1.6 at 1 and 156.533 at
            // 98. Index 0 is left out, as it would mean a section factor of zero.
            for (int i = 1; i <= 98; ++i) t.w[v][i] = Stijging(i, i, 60, 20);
        },
        [&] {
            const bool a = Cellen(t, 1, kVerwacht[0]);
            return Cellen(t, 98, kVerwacht[1]) && a;
        });
}

BOOL TESTMAIN_STL_brand_Brandwerendheid(TestLog* log, void* record) {
    // The correction in the first row gives 5.485 - 0.083 = 5.402. That is a shift of about 1.5
    // percent, more than the tolerance of 1 percent, so it matters for the outcome.
    static const double kVerwacht[][3] = {
        // rijen cel_brandwerendheid
        // stored 5.485; EN 1993-1-2 4.2.5.1: the temperature sums every step up to the time; stored one 5 s step late
        {5.485 - 5.0 / 60, 0, 5.485 - 5.0 / 60},
        {289.397, 0, 289.397},
        // einde
    };
    Tabel<100> t;
    return BrandCheck(log, record, "KRSTL_Brand_Bereken_Brandwerendheid", false,
        [&](int16_t v) {
            // The target rises by 10 degrees per index, from 200 at 0 to 980 + 200 = 1180 at 98.
            // The integer division loses nothing, because i * 1000 is a multiple of 100.
            for (int i = 0; i <= 98; ++i) t.w[v][i] = Brandwerendheid(kPi, i * 1000 / 100 + 200);
        },
        [&] {
            const bool a = Cellen(t, 0, kVerwacht[0]);
            return Cellen(t, 98, kVerwacht[1]) && a;
        });
}

// Runs the calculation over section factors 1 to 98 for one target of 974. No stored values are
// compared, so the check counts as passed once the calls have returned.
BOOL TESTMAIN_STL_brand_BrandwerendheidProfielfactor(TestLog* log, void* record) {
    Tabel<100> t;
    return BrandCheck(log, record, "KRSTL_Brand_Bereken_Brandwerendheid", false,
        [&](int16_t v) {
            for (int i = 1; i <= 98; ++i) t.w[v][i] = Brandwerendheid(i, 974);
        },
        [] { return true; });
}

BOOL TESTMAIN_STL_brand_StaaltemperatuurCurve(TestLog* log, void* record) {
    static const double kVerwacht[][3] = {
        // rijen cel_curve
        {21.194, 0, 21.194},
        {937.266, 0, 937.266},
        {59.6, 0, 59.6},
        {944.34, 0, 944.34},
        // einde
    };
    // The number of output points, not of time steps: 300 points over 60 minutes lie 0.2 minutes
    // apart, while the calculation itself steps by kStapCurve. The buffer passed along must hold
    // this many values.
    constexpr int kUitvoer = 300;
    Tabel<kUitvoer> staal, tijd, gas;
    double waarden[kUitvoer] = {};
    // The loads record is included because the gas temperature comes from the loads library, which
    // has a variant of its own. Both libraries then work under the same variant.
    return BrandCheck(log, record, "KRBEL_Brand_Bep_TempOpTijd_BijBrandkromme", true,
        [&](int16_t v) {
            KRSTL_Brand_Bereken_StaaltemperatuurCurve(kKromme, kIvormig, kRvs, kNominaal, kBekleed, kPi, kPiBox, kPhi,
                                                      kStapCurve, kDuur, kThetaLambda, nullptr, 0, kUitvoer, waarden);
            for (int i = 1; i < kUitvoer; ++i) {
                // kDuur is a double, so this is no integer division: index 1 gives 0.2 and index
                // 298 gives 59.6 minutes. The gas is then at 944.34 and the steel, lagging
                // slightly, at 937.266.
                tijd.w[v][i] = i * kDuur / kUitvoer;
                gas.w[v][i] = KRBEL_Brand_Bep_TempOpTijd_BijBrandkromme(tijd.w[v][i], kKromme);
                // The buffer is shared by both variants, so its values are copied to the variant's
                // own row before the next pass fills it again.
                staal.w[v][i] = waarden[i];
            }
        },
        [&] {
            bool ok = Cellen(staal, 1, kVerwacht[0]);
            ok = Cellen(staal, 298, kVerwacht[1]) && ok;
            ok = Cellen(tijd, 298, kVerwacht[2]) && ok;
            return Cellen(gas, 298, kVerwacht[3]) && ok;
        });
}

BOOL TESTMAIN_STL_brand_Staaltemperatuur(TestLog* log, void* record) {
    Tabel<100> t;
    return BrandCheck(log, record, "KRSTL_Brand_Bereken_Staaltemperatuur", false,
        [&](int16_t v) {
            // One result structure serves all calls of a variant, and after each call the
            // constant-temperature value is copied out before the next call can replace it. As
            // above, no stored values are compared.
            STR_BRAND_RESULTATEN_COMBINATIE res{};
            for (int i = 1; i <= 98; ++i) {
                double k_sh = 0;
                int32_t fout = 0;
                KRSTL_Brand_Bereken_Staaltemperatuur(kKromme, kIvormig, kRvs, kNominaal, kBekleed, kGelaagd, nullptr, i,
                                                     kPiBox, kPhi, kStap, kDuur, nullptr, 0, &res, &k_sh, &fout);
                t.w[v][i] = res.TempConstant.theta_a;
            }
        },
        [] { return true; });
}

// The web temperatures of a Dividared for one requirement, as a table text.
constexpr int kLijfRijen = 18, kLijfDikten = 6;
// Runs from the top down, in the same order as the rows of the four requirement tables. LijfTekst
// pairs them by index, so a height cannot be moved or added here alone.
const float kLijfHoogten[kLijfRijen] = {
    // rijen lijf_hoogten
    650, 600, 550, 500, 450, 400, 350, 300, 270, 240, 210, 180, 150, 120, 90, 60, 30, 0,
    // einde
};
const float kLijfDikten_[kLijfDikten] = {
    // rijen lijf_dikten
    10, 15, 20, 25, 30, 40,
    // einde
};
// One value per requirement, in the order 30, 60, 90 and 120 minutes, for height 135 and thickness
// 17.5. That point lies between the grid points in both directions. For 30 minutes the mean of its
// four neighbours is 66.75, not 63.9, so the value tests the curve and not just the table.
const float kLijfSpot[4] = {
    // rijen lijf_spot
    63.9,
    125.7,
    186,
    239.5,
    // einde
};

struct LijfRij {
    // The first column is the height plus a shift that depends on the requirement: 5 for 30 and 60
    // minutes, 10 for 90 and 40 for 120.
    int eerste, hoogte, referentie, t[kLijfDikten];
};

// The table text of the rows: the first column and the reference as stored, the temperatures
// from the function.
template <class F>
std::string LijfTekst(const LijfRij (&rijen)[kLijfRijen], F&& temperatuur) {
    std::string tekst;
    char veld[16];
    for (int r = 0; r < kLijfRijen; ++r) {
        // The stored ints are cast because %4.0f requires a double. The width of four keeps the
        // columns aligned: 655 becomes "{ 655" and 5 becomes "{   5".
        std::snprintf(veld, sizeof veld, "{%4.0f", static_cast<double>(rijen[r].eerste));
        tekst += veld;
        std::snprintf(veld, sizeof veld, ",%4.0f", static_cast<double>(kLijfHoogten[r]));
        tekst += veld;
        std::snprintf(veld, sizeof veld, ",%4.0f", static_cast<double>(rijen[r].referentie));
        tekst += veld;
        for (float d : kLijfDikten_) {
            // Printing without decimals rounds to whole degrees, so 21.6 and 22.4 both appear as
            // 22 and small differences do not show. The spot value in LijfCheck is compared more
            // sharply.
            std::snprintf(veld, sizeof veld, ",%4.0f", static_cast<double>(temperatuur(kLijfHoogten[r], d)));
            tekst += veld;
        }
        // The closing text must equal the row endings of the expected texts to the character,
        // since the two are compared as whole strings.
        tekst += " },\n";
    }
    return tekst;
}

// Checks one requirement in two ways: the whole grid as rounded text, and one point between the
// grid lines with a relative tolerance of 0.001. The count in the log covers the text only; the
// spot value affects just the returned result.
template <class F>
BOOL LijfCheck(TestLog* log, const LijfRij (&rijen)[kLijfRijen], const char* verwacht, float spot, F&& temperatuur) {
    bool ok = LijfTekst(rijen, temperatuur) == verwacht;
    TestLog_CountResult(log, ok ? 1 : 0, BrandTeller(log));
    ok = KRUTL_fTestEqualRel(temperatuur(135.0f, 17.5f), spot, 0.001f) && ok;
    return ok ? TRUE : FALSE;
}

// The upper web stays at 20 degrees, and lower down a thicker web is cooler: at height 0 it goes
// from 473 at thickness 10 to 369 at 40. The web checks open no test of their own and need no
// variant record.
BOOL TESTMAIN_STL_brand_LijfEis30(TestLog* log) {
    static const LijfRij kRijen[kLijfRijen] = {
        // rijen lijf30
        {655, 650, 20, {20, 20, 20, 20, 20, 20}},
        {605, 600, 20, {20, 20, 20, 20, 20, 20}},
        {555, 550, 20, {20, 20, 20, 20, 20, 20}},
        {505, 500, 20, {20, 20, 20, 20, 20, 20}},
        {455, 450, 20, {22, 22, 21, 21, 21, 21}},
        {405, 400, 20, {24, 24, 24, 23, 23, 23}},
        {355, 350, 20, {27, 26, 26, 26, 26, 25}},
        {305, 300, 21, {30, 30, 30, 29, 29, 28}},
        {275, 270, 23, {33, 33, 32, 32, 31, 30}},
        {245, 240, 26, {36, 36, 35, 35, 34, 33}},
        {215, 210, 31, {41, 40, 39, 38, 37, 36}},
        {185, 180, 39, {49, 48, 47, 46, 44, 42}},
        {155, 150, 54, {58, 57, 56, 54, 52, 50}},
        {125, 120, 78, {80, 78, 76, 73, 71, 66}},
        {95, 90, 117, {122, 119, 115, 111, 107, 99}},
        {65, 60, 185, {194, 189, 182, 174, 167, 154}},
        {35, 30, 297, {307, 297, 286, 274, 262, 241}},
        {5, 0, 459, {473, 458, 441, 421, 403, 369}},
        // einde
    };
    // The adjacent literals join into one string of 18 lines. It holds the rounded values of the
    // rows above, so a changed expectation has to be entered here to take effect.
    static const char kTekst[] =
        // rijen tekst30
        "{ 655, 650,  20,  20,  20,  20,  20,  20,  20 },\n"
        "{ 605, 600,  20,  20,  20,  20,  20,  20,  20 },\n"
        "{ 555, 550,  20,  20,  20,  20,  20,  20,  20 },\n"
        "{ 505, 500,  20,  20,  20,  20,  20,  20,  20 },\n"
        "{ 455, 450,  20,  22,  22,  21,  21,  21,  21 },\n"
        "{ 405, 400,  20,  24,  24,  24,  23,  23,  23 },\n"
        "{ 355, 350,  20,  27,  26,  26,  26,  26,  25 },\n"
        "{ 305, 300,  21,  30,  30,  30,  29,  29,  28 },\n"
        "{ 275, 270,  23,  33,  33,  32,  32,  31,  30 },\n"
        "{ 245, 240,  26,  36,  36,  35,  35,  34,  33 },\n"
        "{ 215, 210,  31,  41,  40,  39,  38,  37,  36 },\n"
        "{ 185, 180,  39,  49,  48,  47,  46,  44,  42 },\n"
        "{ 155, 150,  54,  58,  57,  56,  54,  52,  50 },\n"
        "{ 125, 120,  78,  80,  78,  76,  73,  71,  66 },\n"
        "{  95,  90, 117, 122, 119, 115, 111, 107,  99 },\n"
        "{  65,  60, 185, 194, 189, 182, 174, 167, 154 },\n"
        "{  35,  30, 297, 307, 297, 286, 274, 262, 241 },\n"
        "{   5,   0, 459, 473, 458, 441, 421, 403, 369 },\n"
        // einde
        ;
    return LijfCheck(log, kRijen, kTekst, kLijfSpot[0], KRSTL_KP_Dividared_GetTemperatuurLijf_Eis30);
}

// After 60 minutes the thickness matters less than after 30: at height 0 the range is 683 to 638.
BOOL TESTMAIN_STL_brand_LijfEis60(TestLog* log) {
    static const LijfRij kRijen[kLijfRijen] = {
        // rijen lijf60
        {655, 650, 20, {20, 20, 20, 20, 20, 20}},
        {605, 600, 20, {21, 21, 21, 21, 21, 21}},
        {555, 550, 20, {23, 23, 23, 23, 23, 23}},
        {505, 500, 20, {25, 25, 25, 25, 25, 25}},
        {455, 450, 22, {28, 28, 28, 28, 28, 27}},
        {405, 400, 24, {31, 31, 31, 31, 31, 30}},
        {355, 350, 26, {35, 35, 35, 35, 35, 34}},
        {305, 300, 27, {41, 41, 41, 40, 40, 39}},
        {275, 270, 34, {45, 45, 45, 44, 44, 43}},
        {245, 240, 43, {50, 50, 50, 50, 49, 48}},
        {215, 210, 57, {57, 57, 56, 56, 56, 54}},
        {185, 180, 78, {77, 77, 77, 76, 75, 73}},
        {155, 150, 109, {104, 104, 103, 103, 102, 99}},
        {125, 120, 156, {156, 156, 154, 153, 152, 147}},
        {95, 90, 227, {235, 235, 233, 231, 228, 221}},
        {65, 60, 332, {346, 346, 343, 340, 336, 324}},
        {35, 30, 483, {494, 492, 488, 484, 478, 461}},
        {5, 0, 681, {683, 681, 675, 669, 661, 638}},
        // einde
    };
    static const char kTekst[] =
        // rijen tekst60
        "{ 655, 650,  20,  20,  20,  20,  20,  20,  20 },\n"
        "{ 605, 600,  20,  21,  21,  21,  21,  21,  21 },\n"
        "{ 555, 550,  20,  23,  23,  23,  23,  23,  23 },\n"
        "{ 505, 500,  20,  25,  25,  25,  25,  25,  25 },\n"
        "{ 455, 450,  22,  28,  28,  28,  28,  28,  27 },\n"
        "{ 405, 400,  24,  31,  31,  31,  31,  31,  30 },\n"
        "{ 355, 350,  26,  35,  35,  35,  35,  35,  34 },\n"
        "{ 305, 300,  27,  41,  41,  41,  40,  40,  39 },\n"
        "{ 275, 270,  34,  45,  45,  45,  44,  44,  43 },\n"
        "{ 245, 240,  43,  50,  50,  50,  50,  49,  48 },\n"
        "{ 215, 210,  57,  57,  57,  56,  56,  56,  54 },\n"
        "{ 185, 180,  78,  77,  77,  77,  76,  75,  73 },\n"
        "{ 155, 150, 109, 104, 104, 103, 103, 102,  99 },\n"
        "{ 125, 120, 156, 156, 156, 154, 153, 152, 147 },\n"
        "{  95,  90, 227, 235, 235, 233, 231, 228, 221 },\n"
        "{  65,  60, 332, 346, 346, 343, 340, 336, 324 },\n"
        "{  35,  30, 483, 494, 492, 488, 484, 478, 461 },\n"
        "{   5,   0, 681, 683, 681, 675, 669, 661, 638 },\n"
        // einde
        ;
    return LijfCheck(log, kRijen, kTekst, kLijfSpot[1], KRSTL_KP_Dividared_GetTemperatuurLijf_Eis60);
}

// Here the thinnest web is no longer the hottest: at height 0 it reaches 809, against 818 at
// thicknesses 15 and 20. Do not expect the columns to fall steadily.
BOOL TESTMAIN_STL_brand_LijfEis90(TestLog* log) {
    static const LijfRij kRijen[kLijfRijen] = {
        // rijen lijf90
        {660, 650, 20, {22, 22, 22, 22, 22, 22}},
        {610, 600, 21, {24, 24, 24, 24, 24, 24}},
        {560, 550, 22, {27, 27, 27, 27, 27, 26}},
        {510, 500, 24, {29, 30, 30, 30, 29, 29}},
        {460, 450, 27, {33, 33, 33, 33, 33, 32}},
        {410, 400, 30, {38, 38, 38, 38, 37, 37}},
        {360, 350, 33, {43, 44, 44, 44, 43, 42}},
        {310, 300, 36, {51, 52, 52, 52, 51, 50}},
        {280, 270, 47, {58, 58, 58, 58, 57, 56}},
        {250, 240, 63, {66, 66, 66, 66, 65, 63}},
        {220, 210, 84, {76, 76, 76, 76, 75, 73}},
        {190, 180, 114, {115, 116, 116, 115, 114, 110}},
        {160, 150, 156, {155, 156, 156, 155, 153, 148}},
        {130, 120, 218, {220, 223, 223, 221, 219, 211}},
        {100, 90, 305, {315, 318, 318, 316, 312, 300}},
        {70, 60, 427, {441, 445, 445, 442, 437, 420}},
        {40, 30, 596, {604, 610, 610, 606, 598, 575}},
        {10, 0, 818, {809, 818, 818, 812, 802, 770}},
        // einde
    };
    static const char kTekst[] =
        // rijen tekst90
        "{ 660, 650,  20,  22,  22,  22,  22,  22,  22 },\n"
        "{ 610, 600,  21,  24,  24,  24,  24,  24,  24 },\n"
        "{ 560, 550,  22,  27,  27,  27,  27,  27,  26 },\n"
        "{ 510, 500,  24,  29,  30,  30,  30,  29,  29 },\n"
        "{ 460, 450,  27,  33,  33,  33,  33,  33,  32 },\n"
        "{ 410, 400,  30,  38,  38,  38,  38,  37,  37 },\n"
        "{ 360, 350,  33,  43,  44,  44,  44,  43,  42 },\n"
        "{ 310, 300,  36,  51,  52,  52,  52,  51,  50 },\n"
        "{ 280, 270,  47,  58,  58,  58,  58,  57,  56 },\n"
        "{ 250, 240,  63,  66,  66,  66,  66,  65,  63 },\n"
        "{ 220, 210,  84,  76,  76,  76,  76,  75,  73 },\n"
        "{ 190, 180, 114, 115, 116, 116, 115, 114, 110 },\n"
        "{ 160, 150, 156, 155, 156, 156, 155, 153, 148 },\n"
        "{ 130, 120, 218, 220, 223, 223, 221, 219, 211 },\n"
        "{ 100,  90, 305, 315, 318, 318, 316, 312, 300 },\n"
        "{  70,  60, 427, 441, 445, 445, 442, 437, 420 },\n"
        "{  40,  30, 596, 604, 610, 610, 606, 598, 575 },\n"
        "{  10,   0, 818, 809, 818, 818, 812, 802, 770 },\n"
        // einde
        ;
    return LijfCheck(log, kRijen, kTekst, kLijfSpot[2], KRSTL_KP_Dividared_GetTemperatuurLijf_Eis90);
}

// The hottest thickness shifts further, to 25 and 30 with 899 at height 0. The reference there is
// 892, as at thickness 15.
BOOL TESTMAIN_STL_brand_LijfEis120(TestLog* log) {
    static const LijfRij kRijen[kLijfRijen] = {
        // rijen lijf120
        {690, 650, 24, {22, 22, 22, 22, 22, 22}},
        {640, 600, 26, {25, 25, 25, 25, 25, 25}},
        {590, 550, 28, {28, 28, 28, 28, 28, 28}},
        {540, 500, 30, {32, 32, 32, 32, 32, 32}},
        {490, 450, 33, {36, 37, 37, 37, 37, 37}},
        {440, 400, 37, {43, 43, 43, 43, 43, 43}},
        {390, 350, 41, {51, 51, 52, 52, 52, 51}},
        {340, 300, 47, {63, 63, 63, 63, 63, 63}},
        {310, 270, 62, {72, 72, 73, 73, 73, 72}},
        {280, 240, 82, {84, 84, 85, 85, 85, 84}},
        {250, 210, 109, {99, 100, 100, 100, 100, 100}},
        {220, 180, 146, {143, 145, 145, 146, 146, 145}},
        {190, 150, 197, {200, 203, 204, 204, 204, 203}},
        {160, 120, 268, {277, 279, 281, 281, 281, 279}},
        {130, 90, 365, {377, 381, 383, 384, 384, 381}},
        {100, 60, 494, {507, 513, 516, 517, 517, 513}},
        {70, 30, 669, {674, 681, 685, 686, 686, 681}},
        {40, 0, 892, {882, 892, 897, 899, 899, 892}},
        // einde
    };
    static const char kTekst[] =
        // rijen tekst120
        "{ 690, 650,  24,  22,  22,  22,  22,  22,  22 },\n"
        "{ 640, 600,  26,  25,  25,  25,  25,  25,  25 },\n"
        "{ 590, 550,  28,  28,  28,  28,  28,  28,  28 },\n"
        "{ 540, 500,  30,  32,  32,  32,  32,  32,  32 },\n"
        "{ 490, 450,  33,  36,  37,  37,  37,  37,  37 },\n"
        "{ 440, 400,  37,  43,  43,  43,  43,  43,  43 },\n"
        "{ 390, 350,  41,  51,  51,  52,  52,  52,  51 },\n"
        "{ 340, 300,  47,  63,  63,  63,  63,  63,  63 },\n"
        "{ 310, 270,  62,  72,  72,  73,  73,  73,  72 },\n"
        "{ 280, 240,  82,  84,  84,  85,  85,  85,  84 },\n"
        "{ 250, 210, 109,  99, 100, 100, 100, 100, 100 },\n"
        "{ 220, 180, 146, 143, 145, 145, 146, 146, 145 },\n"
        "{ 190, 150, 197, 200, 203, 204, 204, 204, 203 },\n"
        "{ 160, 120, 268, 277, 279, 281, 281, 281, 279 },\n"
        "{ 130,  90, 365, 377, 381, 383, 384, 384, 381 },\n"
        "{ 100,  60, 494, 507, 513, 516, 517, 517, 513 },\n"
        "{  70,  30, 669, 674, 681, 685, 686, 686, 681 },\n"
        "{  40,   0, 892, 882, 892, 897, 899, 899, 892 },\n"
        // einde
        ;
    bool ok = LijfCheck(log, kRijen, kTekst, kLijfSpot[3], KRSTL_KP_Dividared_GetTemperatuurLijf_Eis120) != 0;
    // The general function takes the requirement as its third argument and must meet the same spot
    // value as the separate function for 120 minutes. This comparison affects the returned result,
    // not the count.
    ok = KRUTL_fTestEqualRel(KRSTL_KP_Dividared_GetTemperatuurLijf_Eis(135.0f, 17.5f, 120.0f), kLijfSpot[3], 0.001f) && ok;
    return ok ? TRUE : FALSE;
}

// The bottom positions of the plate parts 0 to 10 of an integrated-beam section in fire [mm].
const float kVlakPositie[11] = {
    // rijen vlak_posities
    0, 0, 15, 90, 165, 240, 315, 335, 0, 0, 0,
    // einde
};

// The old linear web temperature against the fitted curve of 120 minutes, parts 5 to 8.
void LijfSpoor() {
    // dT is T2 - T3 = 917 - 61 and hHalf is half of hDeel, so these values have to be changed
    // together.
    const float hLijf = 317.5f, offset = 7.5f, T2 = 917.0f, T3 = 61.0f, dT = 856.0f, hDeel = 75.0f, hHalf = 37.5f;
    float vorige = 0.0f;
    for (int k = 5; k <= 8; ++k) {
        const float pos = kVlakPositie[k];
        // Only part 6 takes its height from the positions: 315 - 240 = 75, equal to hDeel with the
        // present values. This needs vorige to hold the position of part 5, which the end of the
        // previous pass sees to.
        const float h = k == 6 ? pos - vorige : hDeel;
        const float hBovOnd = pos + hHalf;
        // For part 5: 0.5 * 75 + 240 = 277.5, then (317.5 - 277.5 + 7.5) * 856 / 317.5 + 61 =
        // 189.1. The fitted curve is read at the same height, 240 + 37.5.
        const float tempOld = (hLijf - (0.5f * h + pos) + offset) * dT / hLijf + T3;
        const float tempNew = KRSTL_KP_Dividared_GetTemperatuurLijf_Eis(hBovOnd, 15.0f, 120.0f);
        // The values go to the debug output alone; nothing is compared or returned.
        DebugPrint("Vlak=%2d  ypos=%8.3f hBovOnd=%8.3f tempOld=%8.3f tempNew=%8.3f T2=%8.3f T3=%8.3f\n", k,
                   static_cast<double>(pos), static_cast<double>(hBovOnd), static_cast<double>(tempOld),
                   static_cast<double>(tempNew), static_cast<double>(T2), static_cast<double>(T3));
        vorige = pos;
    }
}

// The order matters for the log: the section-factor check has no header and so belongs directly
// after the rise check it continues. The record goes to the checks that switch variant, and they
// put it back before the next one starts.
BOOL TESTMAIN_STL_brand_Temperaturen(TestLog* log, void* record) {
    bool ok = TESTMAIN_STL_brand_ToenameStaalTemp(log, record) != 0;
    ok = TESTMAIN_STL_brand_ToenameProfielfactor(log, record) && ok;
    ok = TESTMAIN_STL_brand_Brandwerendheid(log, record) && ok;
    ok = TESTMAIN_STL_brand_BrandwerendheidProfielfactor(log, record) && ok;
    ok = TESTMAIN_STL_brand_StaaltemperatuurCurve(log, record) && ok;
    ok = TESTMAIN_STL_brand_Staaltemperatuur(log, record) && ok;
    ok = TESTMAIN_STL_brand_LijfEis30(log) && ok;
    ok = TESTMAIN_STL_brand_LijfEis60(log) && ok;
    ok = TESTMAIN_STL_brand_LijfEis90(log) && ok;
    ok = TESTMAIN_STL_brand_LijfEis120(log) && ok;
    // Trace output only, with no influence on the result.
    LijfSpoor();
    return ok ? TRUE : FALSE;
}

}  // namespace krstl_stl_brand

// Two suites are registered: the stored cases and the driver. The ten separate checks are reached
// through the driver, so a new one has to be added there to run.
KR_SUITE_REGISTER(TESTMAIN_STL_brand_Algemeen, krstl_stl_brand::TESTMAIN_STL_brand_Algemeen);
KR_SUITE_REGISTER(TESTMAIN_STL_brand_Temperaturen, krstl_stl_brand::TESTMAIN_STL_brand_Temperaturen);
