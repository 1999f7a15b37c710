// The function-by-function suite of the profile library: 49 steps in a fixed order, a few of them
// only under a condition on the database, the package family, the folders or the language.
#include <cstring>
#include <string>

#include "CQnRct.h"
#include "KrConAntwoorden.h"
#include "KrKdoLib.h"
#include "PrfGevallen.h"
#include "QnFolders.h"
#include "QnString.h"
#include "plat_krlib.h"
#include "plat_krlib_profbibl.h"

namespace {


// Checks the built names without the log, so a mismatch shows only in the return value.
bool PrfVerlIDirect() {
    bool ok = true;
    char naam[48];
    for (const PrfVerlIGeval& g : kPrfVerlIDirect) {
        // Each row starts from an empty buffer, so a call that writes nothing cannot pass on the
        // name of the row before.
        std::memset(naam, 0, sizeof naam);
        KRPRF_MakeProfNameVerlI(naam, sizeof naam, g.hi, g.hj, g.bi, g.bj, g.lengtefactor, g.tw, g.tf, g.r,
                                g.vermFactor);
        ok = std::strcmp(naam, g.verwacht) == 0 && ok;
    }
    return ok;
}

bool PrfVerlopendIDirect() {
    char naam[48] = {};
    const PrfVerlopendIGeval& v = kPrfVerlopendIDirect;
    KRPRF_MakeProfNameVerlopendI(naam, sizeof naam, v.h, v.b, v.tw, v.tf, v.r, v.vermFactor);
    return std::strcmp(naam, v.verwacht) == 0;
}

// The conditions are asked in turn, and a later one is logged only when it is reached. Family 16
// asks nothing about the database, and a database with Deltabeam never gets the Dividared
// question.
bool PrfHand13(TestLog* log) {
    bool ok = true;
    if (PrfVoorwaarde(log, kPrfFamilieNiet16, "TEST_KRPRF_Functies 13")) {
        if (PrfVoorwaarde(log, kPrfMetDeltabeam, "TEST_KRPRF_Functies 13"))
            ok = PrfStap13_Deltabeam(log) && ok;
        else if (PrfVoorwaarde(log, kPrfMetDividared, "TEST_KRPRF_Functies 13"))
            ok = PrfStap13_Dividared(log) && ok;
    }
    // The user part runs under every condition, and it is called before ok is looked at, so an
    // earlier failure does not skip it.
    return PrfStap13_Gebruiker(log) && ok;
}

// The material kinds of the two functions agree for every kind of the sweep; 40 and 41 are steel
// for the one and steel-concrete for the other. Writes nothing.
bool PrfHand32Sweep() {
    bool ok = true;
    auto gelijk = [](int16_t k) { return KRPRF_GetMatFromPrfType(k) == KRPRF_SoortFromType(k); };
    for (int16_t k = 0; k <= 100; VerhoogTeller(&k, 0)) {
        // These kinds are left out of the comparison. Between the two excluded ranges, 89 is still
        // compared, as are 44 to 52 and 96 to 99.
        if (k == 16 || k == 42 || k == 43 || k == 100 || (k >= 53 && k <= 88) || (k >= 90 && k <= 95)) continue;
        // The two functions differ here by design of the check: 1 from the first and 12 from the
        // second are both required, so a change in either one fails the sweep.
        if (k == 40 || k == 41)
            ok = KRPRF_GetMatFromPrfType(k) == 1 && KRPRF_SoortFromType(k) == 12 && ok;
        else
            ok = gelijk(k) && ok;
    }
    // Continues after the excluded 100. Of the kinds above 132, only 151 is checked, separately
    // below.
    for (int16_t k = 101; k <= 132; VerhoogTeller(&k, 0)) ok = gelijk(k) && ok;
    return gelijk(151) && ok;
}

// The expected value follows what the open database reports, reduced to 0 or 1, so the step fits a
// database with or without Dividared profiles.
bool PrfHand42(TestLog* log) { return Test_KRPRF_IsMDBmetDividared(log, KRPRF_IsMDBmetDividared() == 1 ? 1 : 0); }

// Every occurrence of the application-data folder replaced by its placeholder.
std::string PrfMetAppData(std::string map) {
    const std::string appData = QN_GetAppDataDir();
    // An empty search text is found at every position, so the loop below would keep inserting
    // placeholders without end.
    if (appData.empty()) return map;
    // The search resumes 10 characters on, the length of the placeholder with its backslash, so
    // inserted text is not searched again.
    for (size_t p = map.find(appData); p != std::string::npos; p = map.find(appData, p + 10))
        map.replace(p, appData.size(), "%APPDATA%\\");
    return map;
}

bool PrfHand45(TestLog* log) {
    char pakket[kPrfMap] = {}, gebruiker[kPrfMap] = {};
    GetProfBiblDir(KRLIB_GetQuarnTestPars(), QN_SettingGetCurrentFamilie(), pakket, gebruiker);
    // The placeholder appears only if the package folder contains the application-data folder, so
    // finding it answers the condition.
    const bool loopt = PrfMetAppData(pakket).find("%APPDATA%\\") != std::string::npos;
    PrfMeldVoorwaarde(log, kPrfBibliotheekInAppData, "TEST_KRPRF_Functies 45", loopt);
    // A left-out step counts as passed; the log line above is what tells it apart from one that
    // ran.
    if (!loopt) return true;
    char bestand[kPrfMap] = {};
    // The expected path is written with the placeholder rather than the real folder. Copying at
    // most kPrfMap - 1 characters into the zeroed buffer keeps the terminator.
    std::strncpy(bestand, (PrfMetAppData(QN_GetBibliotheekDirProfiel()) + kPrfBitmapDeel).c_str(), kPrfMap - 1);
    bool ok = true;
    for (const PrfBitmapGeval& g : kPrfBitmap)
        ok = Test_KRPRF_GetBitmapFileName(log, g.naam, g.soort, g.metBestand ? bestand : "", g.dim, g.verwacht) && ok;
    return ok;
}

bool PrfHand46(TestLog* log) {
    const int16_t familie = KrCon_PakketFamilie();
    // These families are reported as left out before the text resource is opened.
    if (familie == 7 || familie == 19) {
        PrfMeldVoorwaarde(log, kPrfNederlands, "TEST_KRPRF_Functies 46", false);
        return true;
    }
    const CQnRct teksten("PROFTDLG_NORMAAL", QnRct_DefaultOptions());
    // Needs at least one text in the resource as well as language number 0; either one missing
    // leaves the step out.
    const bool loopt = teksten.GetAantal() >= 1 && KRLIB_GetTaal() == 0;
    PrfMeldVoorwaarde(log, kPrfNederlands, "TEST_KRPRF_Functies 46", loopt);
    return !loopt || PrfStap46(log);
}

bool PrfHand48(TestLog* log) {
    const bool familie2 = QN_SettingGetCurrentFamilie() == 2;
    bool ok = true;
    // Each row holds two expected answers: family 2 is held to the first, all others to the
    // second.
    for (const PrfStijfGeval& g : kPrfStijf)
        ok = Test_KRPRF_IsStijfProfiel(log, g.naam, familie2 ? g.familie2 : g.anders) && ok;
    return ok;
}

}  // namespace

// Runs the steps in order and combines their results. Each call stands before "&& ok", because the
// other way round the first failure would stop all later steps from running and being logged.
BOOL TEST_KRPRF_Functies(TestLog* log) {
    bool ok = true;
    // Of the steps here, only step 12 receives this record.
    STRUCTPROFIELEXTRA extra = PrfExtra(-1);
    ok = PrfStap01(log) && ok;
    ok = PrfStap02(log) && ok;
    ok = PrfVerlIDirect() && ok;
    ok = PrfStap03(log) && ok;
    ok = PrfVerlopendIDirect() && ok;
    ok = PrfStap03_Verder(log) && ok;
    ok = PrfStap04(log) && ok;
    ok = PrfStap05(log) && ok;
    ok = PrfStap06(log) && ok;
    ok = PrfStap07(log) && ok;
    ok = PrfStap08(log) && ok;
    ok = PrfStap09(log) && ok;
    ok = PrfStap10(log) && ok;
    ok = PrfStap11(log) && ok;
    ok = PrfStap12(log, &extra) && ok;
    ok = PrfHand13(log) && ok;
    ok = PrfStap14(log) && ok;
    ok = PrfStap15(log) && ok;
    ok = PrfStap16(log) && ok;
    ok = PrfStap17(log) && ok;
    ok = PrfStap18(log) && ok;
    ok = PrfStap19(log) && ok;
    ok = PrfStap20(log) && ok;
    ok = PrfStap21(log) && ok;
    ok = PrfStap22(log) && ok;
    ok = PrfStap23(log) && ok;
    ok = PrfStap24(log) && ok;
    ok = PrfStap25(log) && ok;
    ok = PrfStap26(log) && ok;
    ok = PrfStap27(log) && ok;
    ok = PrfStap28(log) && ok;
    ok = PrfStap29(log) && ok;
    ok = PrfStap30(log) && ok;
    ok = PrfStap31(log) && ok;
    ok = PrfStap32(log) && ok;
    ok = PrfHand32Sweep() && ok;
    ok = PrfStap33(log) && ok;
    ok = PrfStap34(log) && ok;
    ok = PrfStap35(log) && ok;
    ok = PrfStap36(log) && ok;
    ok = PrfStap37(log) && ok;
    ok = PrfStap38(log) && ok;
    ok = PrfStap39(log) && ok;
    ok = PrfStap40(log) && ok;
    ok = PrfStap41(log) && ok;
    ok = PrfHand42(log) && ok;
    ok = PrfStap43(log) && ok;
    ok = PrfStap44(log) && ok;
    ok = PrfHand45(log) && ok;
    ok = PrfHand46(log) && ok;
    ok = PrfStap47(log) && ok;
    ok = PrfHand48(log) && ok;
    ok = PrfStap49(log) && ok;
    return ok ? TRUE : FALSE;
}

// RunSuite_KRPRF starts this suite by its name, so a rename must also be made in that sequence.
KR_SUITE_REGISTER(TEST_KRPRF_Functies, [](TestLog* l, void*) -> BOOL { return TEST_KRPRF_Functies(l); });
