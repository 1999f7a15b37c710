// Stored cases of the steel library's fire-design services: reduction factors, partial factors
// and thermal values, critical temperature, adaptation factors, heated sides, the temperature rise
// of an unprotected member, the section factors per profile kind, the presentation of covers,
// the range check and the loading of the insulation data.
#include <cstdio>
#include <cstring>

#include "FunctieTestWrappers.h"
#include "QnFolders.h"
#include "QnString.h"
#include "StlIsoWrappers.h"
#include "StlSuiteActies.h"
#include "SuiteRegister.h"
#include "plat_krlib.h"
#include "plat_krprf.h"
#include "plat_win32.h"

namespace {

// "insulation cases only for product family 2: family %d, run" / "..., not run"
constexpr UINT kTxtIsoUitgevoerd = 83175;
constexpr UINT kTxtIsoNietUitgevoerd = 83176;

// The product family the insulation cases ask for.
constexpr int kIsoFamilie = 2;

void MeldIsoVoorwaarde(TestLog* log, int familie, bool uitgevoerd) {
    char format[200] = "";
    if (LoadStringA(KRLIB_GetTxtLib(), uitgevoerd ? kTxtIsoUitgevoerd : kTxtIsoNietUitgevoerd, format,
                    sizeof format) <= 0)
        return;
    char regel[300];
    std::snprintf(regel, sizeof regel, format, familie);
    TestLog_WriteLine(log, regel);
}

bool Isolatiegegevens(TestLog* log) {
    const int familie = QN_SettingGetCurrentFamilie();
    MeldIsoVoorwaarde(log, familie, familie == kIsoFamilie);
    if (familie != kIsoFamilie) return true;
    char gebruiker[260] = {};
    std::snprintf(gebruiker, sizeof gebruiker, "%s", GetUserDir());
    QN_ReplaceFirst(gebruiker, sizeof gebruiker, QN_GetUserDir(QN_SettingGetCurrentPakketSubDir()),
                    "{UserRoamingDir}\\");
    bool ok = true;
    // rijen iso
    ok = Test_KRSTL_Brand_InitIsoData(log, 0, GetPrgDir(), gebruiker, 0) && ok;
    ok = Test_KRSTL_Brand_InitIsoData(log, 1, GetPrgDir(), gebruiker, 1) && ok;
    ok = Test_KRSTL_Brand_InitIsoData(log, 2, GetPrgDir(), gebruiker, 1) && ok;
    // einde
    // Loaded once more with the folders as they are; not logged.
    KRSTL_Brand_InitIsoData(BRAND_VERSIE_V1, GetPrgDir(), GetUserDir());
    return ok;
}

// Reduction factors: 2, 3 and 4 run, 1 is skipped, any other variant warns.
KrStlActie ActieReductie() {
    const int v = KRLIB_GetNormStaal();
    if (v >= 2 && v <= 4) return KrStlActie::Run;
    return v == 1 ? KrStlActie::Skip : KrStlActie::Warn;
}

BOOL TESTMAIN_STL_brand_Algemeen(TestLog* log, void*) {
    bool ok = KrStl_Bewaak(ActieReductie(), __FILE__, __LINE__, [&] {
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
    ok = Test_KRSTL_Brand_Bep_ResEmissieCoeff(log, 1, double(0.4f), 0.01) && ok;
    ok = Test_KRSTL_Brand_Bep_ResEmissieCoeff(log, 0, double(0.7f), 0.01) && ok;
    ok = Test_KRSTL_Brand_Bep_KritischeStaalTemperatuur(log, 1, 0.6, 3, 554.3, 0.01) && ok;
    // einde
    // The critical temperature of class 4: none under variant 3.
    switch (KRLIB_GetNormStaal()) {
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
    ok = Test_KRSTL_Brand_IFB_Profielfactor(log, "IFB250-500*20+HEB500", 0, 1, 0, 0, 1, 0.54, 0.01, 54, 1, 0.01) && ok;
    ok = Test_KRSTL_Brand_IFB_Profielfactor(log, "IFB250-500*20+HEB500", 1, 1, 1, 1, 1, 2.088, 0.02194, 95.162, 1, 0.01) && ok;
    ok = Test_KRSTL_Brand_IFB_Profielfactor(log, "IFB250-500*20+HEB501", 1, 1, 1, 1, 1, 0, 0, 0, 0, 0.01) && ok;
    ok = Test_KRSTL_Brand_THQ_Profielfactor(log, "THQ150*5-290*15-500*10", 1, 1, 1, 1, 1, 1.32, 0.01085, 122, 1, 0.01) && ok;
    ok = Test_KRSTL_Brand_THQ_Profielfactor(log, "THQ150*5-290*15", 1, 1, 1, 1, 1, 0, 0, 0, 0, 0.01) && ok;
    ok = Test_KRSTL_Brand_RAAT_Profielfactor(log, "RAAT-IPE550", 1, 1, 1, 1, 1, 2.427, 0.016493, 147, 1, 0.01) && ok;
    ok = Test_KRSTL_Brand_RAAT_Profielfactor(log, "RAAT-IPE551", 1, 1, 1, 1, 1, 0, 0, 0, 0, 0.01) && ok;
    ok = Test_KRSTL_Brand_Bep_ProfielFactorOnbekleed(log, "HEA400", 0, 1, 0, 0, 1, 0.338, 0.0057, 59, 1, 0.01) && ok;
    ok = Test_KRSTL_Brand_Bep_ProfielFactorOnbekleed(log, "I=550.0/210.0/11.1/17.2/24.0", 1, 1, 1, 1, 1, 1.876, 0.013442, 140, 1, 0.01) && ok;
    ok = Test_KRSTL_Brand_Bep_ProfielFactorOnbekleed(log, "IPE550", 1, 1, 1, 1, 1, 1.877, 0.01344, 140, 1, 0.01) && ok;
    ok = Test_KRSTL_Brand_Bep_ProfielFactorOnbekleed(log, "RAAT-IPE550", 1, 1, 1, 1, 1, 2.427, 0.016493, 147, 1, 0.01) && ok;
    ok = Test_KRSTL_Brand_Bep_ProfielFactorOnbekleed(log, "UAP300", 1, 1, 1, 1, 1, 0.967, 0.005856, 165, 1, 0.01) && ok;
    ok = Test_KRSTL_Brand_Bep_ProfielFactorOnbekleed(log, "IPE551", 1, 1, 1, 1, 1, 0, 0, 0, 0, 0.01) && ok;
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
    ok = KrSuite_Rijen(log, Test_KRSTL_Brand_GetIsoPresentatieDecimalen, {
        // rijen bekl_decimalen
        {0, 0},
        {2, 1},
        {1, 2},
        {3, 3},
        {-1, 0},
        // einde
    }) && ok;
    ok = KrSuite_Rijen(log, Test_KRSTL_CheckRange, {
        // rijen range
        {100, 50, 150, 0, 0.01},
        {40, 50, 150, -1, 0.01},
        {160, 50, 150, 1, 0.01},
        // einde
    }) && ok;
    ok = Isolatiegegevens(log) && ok;
    if (KRPRF_IsMDBmetDividared() == 1) {
        // rijen dividared_pf
        ok = Test_KRSTL_Brand_KP_Dividared_Profielfactor(log, "Dividared 200*12-300*20-500*15", 0, 1, 0, 0, 1, 0.53, 0.0075, 1000 * double(0.0707f), 1, 0.01) && ok;
        ok = Test_KRSTL_Brand_KP_Dividared_Profielfactor(log, "Dividared 200*12-300*20-500*15", 0, 1, 0, 0, 2, 530, 7500, double(0.0707f), 1, 0.01) && ok;
        ok = Test_KRSTL_Brand_KP_Dividared_Profielfactor(log, "IPE400", 0, 1, 0, 0, 1, 0, 0, 0, 0, 0.01) && ok;
        // einde
    }
    return ok ? TRUE : FALSE;
}

}  // namespace

KR_SUITE_REGISTER(TESTMAIN_STL_brand_Algemeen, TESTMAIN_STL_brand_Algemeen);
