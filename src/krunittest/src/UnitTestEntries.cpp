#include "UnitTestEntries.h"

#include <cstdint>

#include "FunctieTestWrappers.h"
#include "KRSTL.h"
#include "KrKdoLib.h"
#include "SuiteRegister.h"
#include "UnitTestMain.h"
#include "kren6.h"
#include "krrek/TEST_KRREK.h"
#include "plat_krbel_dlls.h"
#include "plat_krbet_hulp.h"
#include "plat_krhou.h"
#include "plat_krlib.h"

namespace {

void Roep(TestLog* log, const char* naam, void* record = nullptr) {
    if (KrSuiteRoutine r = KrSuite_Find(naam)) r(log, record);
}

// The module sequence of a library without code variants; the failures of its log.
int EnkeleReeks(TestLog* log, const char* bibliotheek, const char* reeks, void* record = nullptr) {
    KrSuiteRoutine r = KrSuite_Find(reeks);
    if (!r) {
        // The counts still hold the previous entry's log: nothing of it is this entry's.
        KRAPP_UnitTestMeldAfwezig(bibliotheek);
        return 0;
    }
    r(log, record);
    return TestLog_NonNegative(log->aantalFAIL);
}

// The unit-test flag of a record; a library without one gets a local int.
template <class Info>
int* Vlag(Info* info, int& eigen) {
    return info ? &info->bUnitTesting : &eigen;
}

void InitLast(int16_t v, void* r) { Init_Last_Dlls(nullptr, v, static_cast<STR_LAST_DLL_INFO*>(r)); }
void DeselLast(void* r) { Desel_Last_Dlls(static_cast<STR_LAST_DLL_INFO*>(r)); }
void InitBeton(int16_t v, void* r) { Init_Beton_Dlls(nullptr, v, static_cast<STR_BETON_DLL_INFO*>(r)); }
void DeselBeton(void* r) { Desel_Beton_Dlls(static_cast<STR_BETON_DLL_INFO*>(r)); }
void InitMetselwerk(int16_t v, void* r) { Init_Metselwerk_Dlls(0, v, static_cast<dll_met_info*>(r)); }
void DeselMetselwerk(void* r) { Desel_Metselwerk_Dlls(static_cast<dll_met_info*>(r)); }
void InitHout(int16_t v, void* r) { Init_Hout_Dlls(nullptr, v, static_cast<STR_HOUT_DLL_INFO*>(r)); }
void DeselHout(void* r) { Desel_Hout_Dlls(static_cast<STR_HOUT_DLL_INFO*>(r)); }
void InitStaal(int16_t v, void* r) { Init_Staal_Dlls(nullptr, v, static_cast<STR_STAAL_DLL_INFO*>(r)); }
void DeselStaal(void* r) { Desel_Staal_Dlls(static_cast<STR_STAAL_DLL_INFO*>(r)); }

int16_t NormLast() { return KRLIB_GetNormLast(); }
int16_t NormBeton() { return KRLIB_GetNormBeton(); }
int16_t NormMetselwerk() { return KRLIB_GetNormMetselwerk(); }
int16_t NormHout() { return KRLIB_GetNormHout(); }
int16_t NormStaal() { return KRLIB_GetNormStaal(); }

}  // namespace

UnitTestCodeBibliotheek UnitTest_Bibliotheek(int nummer, KrSuiteRoutine reeks, int* eigen) {
    void* r = KRLIB_GetNormFnPointer(nummer);
    switch (nummer) {
        case 1: return {"KRBEL", reeks, r, Vlag(static_cast<STR_LAST_DLL_INFO*>(r), *eigen), NormLast, InitLast, DeselLast};
        case 2:
            return {"KRBET", reeks, r, Vlag(static_cast<STR_BETON_DLL_INFO*>(r), *eigen), NormBeton, InitBeton, DeselBeton};
        case 3:
            return {"KRSTL", reeks, r, Vlag(static_cast<STR_STAAL_DLL_INFO*>(r), *eigen), NormStaal, InitStaal, DeselStaal};
        case 5: return {"KRHOUT", reeks, r, Vlag(static_cast<STR_HOUT_DLL_INFO*>(r), *eigen), NormHout, InitHout, DeselHout};
        default:
            return {"KRMET", reeks, r, Vlag(static_cast<dll_met_info*>(r), *eigen), NormMetselwerk, InitMetselwerk,
                    DeselMetselwerk};
    }
}

int UnitTest_VariantRun(TestLog* log, const UnitTestCodeBibliotheek& b, bool metLast, bool lastVlag) {
    auto* last = metLast ? static_cast<STR_LAST_DLL_INFO*>(KRLIB_GetNormFnPointer(1)) : nullptr;
    const int16_t bewaard = b.norm();
    *b.vlag = 1;
    if (lastVlag && last) last->bUnitTesting = 1;
    if (!b.reeks) KRAPP_UnitTestMeldAfwezig(b.naam);
    int som = 0;
    for (int16_t v = 2; v <= 4; VerhoogTeller(&v, 0)) {
        log->aantalOK = 0;
        log->aantalFAIL = 0;
        b.init(v, b.record);
        if (metLast) InitLast(v, last);
        // Variant 3 is initialised but not tested.
        if ((v == 2 || v == 4) && b.reeks) b.reeks(log, b.record);
        som += TestLog_NonNegative(log->aantalFAIL);
    }
    b.desel(b.record);
    if (metLast) DeselLast(last);
    b.init(bewaard, b.record);
    if (metLast) InitLast(bewaard, last);
    return som;
}

int UnitTest_KRREK(TestLog* log) {
    log->aantalOK = 0;
    log->aantalFAIL = 0;
    // No log is opened: the lines of the cases are dropped, only the counts remain. The results
    // of the routines are not used.
    TESTMAIN_KREXT_MatrixMultiply(log);
    TESTMAIN_KREXT_SorteerTest1(log);
    TESTMAIN_KREXT_LeegTest(log);
    TESTMAIN_KREXT_OplosTest1(log);
    TESTMAIN_KREXT_BeddingTest1(log);
    TESTMAIN_KREXT_BeddingTest2(log);
    TESTMAIN_KREXT_ConstantenTest1(log);
    // The equation functions: the sign of types 2, 9 and 7, the equation count of directions
    // 1 (Nx), 4 (Wx), 2 (Dy), 3 (Dz) and 0.
    Test_KREXT_BEP_WISKUNDIG_TEKEN(log, 2, -1.0, 0.001);
    Test_KREXT_BEP_WISKUNDIG_TEKEN(log, 9, -1.0, 0.001);
    Test_KREXT_BEP_WISKUNDIG_TEKEN(log, 7, 1.0, 0.001);
    KrSuite_Rijen(log, Test_KREXT_GET_N_VERGL, {{1, 4}, {4, 4}, {2, 6}, {3, 6}, {0, 0}});
    TEST_KRREK_Staafverloop1();
    TEST_KRREK_Staafverloop2();
    TEST_KRREK_Staafverloop3();
    TEST_KRREK_WiskundigTeken();
    return TestLog_NonNegative(log->aantalFAIL);
}

int UnitTest_KRKDOLIB(TestLog* log) {
    const int fouten = EnkeleReeks(log, "KRKDOLIB", "RunSuite_KRKDOLIB");
    // Trace output only; it changes nothing in the result.
    for (int16_t code = 0; code <= 4; ++code) Roep(log, "TEST_KRKDOLIB_NormTeksten", &code);
    return fouten;
}

int UnitTest_KRLIB(TestLog* log) {
    const int fouten = EnkeleReeks(log, "KRLIB", "RunSuite_KRLIB");
    Roep(log, "TEST_KRLIB_Beeldscherm");
    Roep(log, "TEST_KRLIB_SystemMetrics");
    return fouten;
}

int UnitTest_KRIO(TestLog* log) { return EnkeleReeks(log, "KRIO", "RunSuite_KRIO"); }
int UnitTest_KRPRF(TestLog* log) { return EnkeleReeks(log, "KRPRF", "RunSuite_KRPRF"); }

int UnitTest_KRUTL(TestLog* log) {
    Roep(log, "TEST_KRUTL_EnumOperatoren");
    const int fouten = EnkeleReeks(log, "KRUTL", "RunSuite_KRUTL");
    // These write nothing to the log and count nothing.
    Roep(log, "TEST_KRUTL_Tabel2D");
    Roep(log, "TEST_KRUTL_Polynoom");
    Roep(log, "TEST_KRUTL_Wortelprecisie");
    return fouten;
}

int UnitTest_QNMFC(TestLog* log) { return EnkeleReeks(log, "QNMFC", "RunSuite_QNMFC"); }
int UnitTest_KRGEW(TestLog* log) { return EnkeleReeks(log, "KRGEW", "RunSuite_KRGEW"); }

int UnitTest_KRBEL(TestLog* log) {
    int eigen = 0;
    return UnitTest_VariantRun(log, UnitTest_Bibliotheek(1, KrSuite_Find("RunSuite_KRBEL"), &eigen));
}

int UnitTest_KRBET(TestLog* log) {
    int eigen = 0;
    return UnitTest_VariantRun(log, UnitTest_Bibliotheek(2, KrSuite_Find("RunSuite_KRBET"), &eigen));
}

// Runs with the concrete variant that is active.
int UnitTest_KRBET_UI(TestLog* log) {
    return EnkeleReeks(log, "KRBET_UI", "RunSuite_KRBET_UI", KRLIB_GetNormFnPointer(2));
}

int UnitTest_KRDLGDLL(TestLog* log) { return EnkeleReeks(log, "KRDLGDLL", "RunSuite_KRDLGDLL"); }

int UnitTest_KRMET(TestLog* log) {
    int eigen = 0;
    return UnitTest_VariantRun(log, UnitTest_Bibliotheek(6, KrSuite_Find("RunSuite_KRMET"), &eigen));
}

int UnitTest_KRHOUT(TestLog* log) {
    int eigen = 0;
    return UnitTest_VariantRun(log, UnitTest_Bibliotheek(5, KrSuite_Find("RunSuite_KRHOUT"), &eigen), true, true);
}

// The load library is restored with the steel variant; its flag is left as it is.
int UnitTest_KRSTL(TestLog* log) {
    int eigen = 0;
    return UnitTest_VariantRun(log, UnitTest_Bibliotheek(3, KrSuite_Find("RunSuite_KRSTL"), &eigen), true, false);
}
