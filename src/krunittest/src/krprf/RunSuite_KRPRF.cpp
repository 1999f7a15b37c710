// The module sequence of the profile library: one log, the release check and the suite functions
// in a fixed order, three of them only with Dividared profiles in the database.
#include <cstring>

#include "PrfSuite.h"
#include "QnFolders.h"
#include "QnString.h"
#include "Test_profielen_1.h"
#include "Test_profielen_2.h"
#include "plat_krlib.h"
#include "plat_krlib_profbibl.h"

namespace {

constexpr int kPrfPakketFamilie = 5;

// The suite functions after the release check, in their order; the Dividared ones run only with
// Dividared profiles in the database.
struct PrfSequentieStap {
    const char* naam;
    bool dividared;
};
constexpr PrfSequentieStap kPrfVolgorde[] = {
    {"TEST_KRPRF_Database", false},           {"TEST_KRPRF_ProfielenTest", false},
    {"TEST_KRPRF_ProfielTypes", false},       {"TEST_KRPRF_DividaredGegevens_1", true},
    {"TEST_KRPRF_DividaredGegevens_2", true}, {"TEST_KRPRF_DividaredBerekening", true},
    {"TEST_KRPRF_Functies", false},           {"TEST_KRPRF_SamengesteldeProfielen", false},
};

void PrfPunt(char* map) {
    std::memset(map, 0, kPrfMap);
    map[0] = '.';
}

}  // namespace

BOOL TEST_KRPRF_Database(TestLog* log) {
    bool ok = true;
    char pakket[kPrfMap], gebruiker[kPrfMap], pakketPh[kPrfMap], gebruikerPh[kPrfMap], programFiles[kPrfMap], appData[kPrfMap];
    for (char* m : {pakket, gebruiker, pakketPh, gebruikerPh, programFiles, appData}) PrfPunt(m);
    GetProfBiblDir(KRLIB_GetQuarnTestPars(), kPrfPakketFamilie, pakket, gebruiker);
    std::strncpy(programFiles, QN_GetProgramFilesDir(), kPrfMap - 1);
    std::strncpy(appData, QN_GetAppDataDir(), kPrfMap - 1);
    std::memcpy(pakketPh, pakket, kPrfMap);
    std::memcpy(gebruikerPh, gebruiker, kPrfMap);
    for (char* m : {pakketPh, gebruikerPh}) {
        QN_ReplaceFirst(m, kPrfMap, appData, "%APPDATA%\\");
        QN_ReplaceFirst(m, kPrfMap, programFiles, "%PROGRAMFILES%\\");
    }
    ok = Test_KRPRF_Closedb(log, 0) && ok;
    ok = Test_KRPRF_IsOpendb(log, false) && ok;
    ok = Test_KRPRF_Opendb(log, pakketPh, gebruikerPh, kPrfPakketFamilie, 0) && ok;
    ok = Test_KRPRF_IsOpendb(log, true) && ok;
    ok = Test_KRPRF_Closedb(log, 0) && ok;
    ok = KRPRF_Opendb(pakket, gebruiker, kPrfPakketFamilie) == 0 && ok;  // neither logged nor counted
    return ok ? TRUE : FALSE;
}

void RunSuite_KRPRF(TestLog* log) {
    bool ok = true;
    int vlag = 0;
    char pad[kPrfMap];
    std::memset(pad, 0, sizeof pad);
    TestLog_MakeLogPath("krprf-unittest.log.htm", 0, pad, sizeof pad);
    TestLog_Open(log, pad, &vlag);
    ok = Test_Rel_Info_KRPRF(log, static_cast<float>(Rel_Info_KRPRF()), 0.001) && ok;
    bool dividared = false;
    for (size_t i = 0; i < std::size(kPrfVolgorde); ++i) {
        const PrfSequentieStap& s = kPrfVolgorde[i];
        if (s.dividared && !kPrfVolgorde[i - 1].dividared)
            dividared = PrfVoorwaarde(log, kPrfMetDividared, "RunSuite_KRPRF 4-6");
        if (!s.dividared || dividared) ok = PrfRunNamed(log, s.naam) && ok;
    }
    TestLog_Summary(log, &vlag);
    (void)ok;  // the entry reads the failures from the log's count
}

KR_SUITE_REGISTER(RunSuite_KRPRF, [](TestLog* l, void*) -> BOOL {
    RunSuite_KRPRF(l);
    return TRUE;
});
KR_SUITE_REGISTER(TEST_KRPRF_Database, [](TestLog* l, void*) -> BOOL { return TEST_KRPRF_Database(l); });
