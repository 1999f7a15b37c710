// The steel routines of the material, classification, section-5, cross-section resistance,
// Dutch-annex member and plate-thickness clauses: run for variants 2 and 4 into the steel log
// without a failure and with the number of cases their tables hold; the "Unknown Eurocode NA"
// warning of their guards under variants 1 and 3 only.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "KRSTL.h"
#include "krstl/StlClausules.h"
#include "QnLibServices.h"
#include "plat_krlib.h"
#include "plat_win32.h"
#include "suite_log.h"

namespace {

struct Routine {
    const char* naam;
    int gevallen2, gevallen4, gevallenAnders;  // cases under variant 2, 4, and 1 or 3
};

// Case counts from the tables: 5 constants + 15 grades + 5 beta2 + 4 beta3; 15 grades; 1; 20;
// 204 sheet cases + 6 neutral-axis cases; 1; 1; 23 + 4 behind the guard + 28; 8 under 2 alone;
// 20 (table A) + 11 (table B) + 1 + 1 + 1 + 4 + 1 + 4 web-crippling cases under 2 alone; 7; 1.
constexpr Routine kRoutines[] = {
    {"TESTMAIN_EN3P11_3", 29, 29, 14},       {"TESTMAIN_NA3P11_3", 15, 15, 0},
    {"TESTMAIN_EN3P11_5_Frm54", 1, 1, 1},    {"TESTMAIN_EN3P11_5_e0", 20, 20, 20},
    {"TESTMAIN_EN3P11_5_Klasse", 210, 210, 210}, {"TESTMAIN_NA3P11_5_NB20", 1, 1, 1},
    {"TESTMAIN_NA3P11_61", 1, 1, 0},         {"TESTMAIN_EN3P11_62", 55, 55, 51},
    {"TESTMAIN_NA3P11_62", 8, 0, 0},         {"TESTMAIN_NA3P11_63", 43, 39, 19},
    {"TESTMAIN_EN3P110_2", 7, 7, 7},         {"TESTMAIN_STL_Check_EN2006", 1, 1, 1},
};

class StaalClausules : public krsuite::SuiteTest {
protected:
    // Runs every routine into the log of the variant; answers the log's text.
    std::string Draai(int16_t variant) {
        auto* info = static_cast<STR_STAAL_DLL_INFO*>(KRLIB_GetNormFnPointer(3));
        EXPECT_NE(info, nullptr);
        if (!info) return {};
        EXPECT_EQ(Init_Staal_Dlls(nullptr, variant, info), 1);
        char pad[260] = {};
        TestLog_MakeLogPath("3stl-unittest-%d.log.htm", variant, pad, sizeof pad);
        TestLog_Open(log_, pad, &info->bUnitTesting);
        for (const Routine& r : kRoutines) {
            const KrSuiteRoutine routine = KrSuite_Find(r.naam);
            EXPECT_NE(routine, nullptr) << r.naam;
            if (!routine) continue;
            const int ok = log_->aantalOK, fout = log_->aantalFAIL;
            const BOOL resultaat = routine(log_, info);
            const int verwacht = variant == 2 ? r.gevallen2 : r.gevallen4;
            std::printf("variant %d %-28s %3d cases, FAIL %d\n", variant, r.naam,
                        log_->aantalOK - ok + log_->aantalFAIL - fout, log_->aantalFAIL - fout);
            EXPECT_EQ(log_->aantalOK - ok, verwacht) << r.naam << " variant " << variant;
            EXPECT_EQ(log_->aantalFAIL - fout, 0) << r.naam << " variant " << variant;
            EXPECT_EQ(resultaat, TRUE) << r.naam;
        }
        TestLog_Summary(log_, &info->bUnitTesting);
        std::string tekst = krtest::ReadTextFile(win32::HostPath(pad));
        for (size_t p = tekst.find("result=FAIL"); p != std::string::npos; p = tekst.find("result=FAIL", p + 1)) {
            const size_t kop = tekst.rfind("[TESTPROC_", p);
            ADD_FAILURE() << tekst.substr(kop, p - kop + 60);
        }
        return tekst;
    }
};

TEST_F(StaalClausules, VariantsTwoAndFourRunEveryCaseWithoutFailure) {
    for (const int16_t variant : {int16_t{2}, int16_t{4}}) {
        SCOPED_TRACE(variant);
        std::memset(log_, 0, sizeof *log_);
        const std::string tekst = Draai(variant);
        EXPECT_EQ(log_->totaalFAIL, 0);
        const std::string naam = "3stl-unittest-" + std::to_string(variant) + ".log.htm";
        EXPECT_EQ(std::string(log_->logPad).substr(std::string(log_->logPad).size() - naam.size()), naam);
        EXPECT_NE(tekst.find("[TESTPROC_EN3_P110_2_3_2_h1-test-7]"), std::string::npos);
    }
}

// Variant 1 warns in the guards of forms A and D; variant 3 in forms A and B when the steel
// library is not in unit-test mode; 2 and 4 never. The cases outside the guards run under every
// variant (the Dutch-annex functions answer their unknown-annex values under 1 and 3, which the
// stored values of 2 and 4 do not hold; the steel entry runs these routines for 2 and 4 only).
TEST_F(StaalClausules, UnknownAnnexWarningUnderVariantsOneAndThreeOnly) {
    // The guards' sources and whether each warns: forms A (EN3P11_3, NA3P11_3), B (NA3P11_61,
    // NA3P11_62 for 2 alone, NA3P11_63 twice), D (EN3P11_62).
    const char* bronnen[] = {"TEST_EN3P11_3.cpp", "TEST_NA3P11_3.cpp", "TEST_NA3P11_61.cpp",
                             "TEST_NA3P11_62.cpp", "TEST_NA3P11_63.cpp", "TEST_EN3P11_62.cpp"};
    struct Geval {
        int16_t variant;
        bool unitTesting, waarschuwt[6];
    } gevallen[] = {
        {1, false, {true, true, false, false, false, true}}, {2, false, {}},
        {3, false, {true, true, true, true, true, false}},   {4, false, {}},
        {3, true, {}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.variant);
        KRLIB_SetNormStaal(g.variant);
        KRLIB_SetNormStaal_isUnitTesting(g.unitTesting);
        char pad[260] = {};
        TestLog_MakeLogPath("3stl-clausules-%d.log.htm", g.variant, pad, sizeof pad);
        int vlag = 0;
        std::memset(log_, 0, sizeof *log_);
        TestLog_Open(log_, pad, &vlag);
        krlib::OpenQuarnTestRefOutput();
        for (const Routine& r : kRoutines) {
            const int voor = log_->aantalOK + log_->aantalFAIL;
            const BOOL resultaat = KrSuite_Find(r.naam)(log_, nullptr);
            const int verwacht = g.variant == 2 ? r.gevallen2 : g.variant == 4 ? r.gevallen4 : r.gevallenAnders;
            EXPECT_EQ(log_->aantalOK + log_->aantalFAIL - voor, verwacht) << r.naam;
            if (verwacht == 0) {
                EXPECT_EQ(resultaat, TRUE) << r.naam;  // guarded away entirely
            }
        }
        const std::string uit = krlib::QuarnTestRefOutputText();
        krlib::CloseQuarnTestRefOutput();
        TestLog_Summary(log_, &vlag);
        for (int i = 0; i < 6; ++i) {
            const std::string melding = "QN warning: FALSE\nFile " + std::string(bronnen[i]);
            bool gevonden = false;
            for (size_t p = uit.find("QN warning: FALSE\nFile "); p != std::string::npos;
                 p = uit.find("QN warning: FALSE\nFile ", p + 1)) {
                const size_t eind = uit.find('\n', p + 24);
                const std::string bestand = uit.substr(p + 24, eind - p - 24);
                const size_t d = uit.find('\n', uit.find('\n', eind + 1) + 1);  // past the Line row
                gevonden = gevonden || (bestand.size() >= std::strlen(bronnen[i]) &&
                                        bestand.compare(bestand.size() - std::strlen(bronnen[i]), std::string::npos,
                                                        bronnen[i]) == 0 &&
                                        uit.compare(uit.find('\n', eind + 1) + 1, d - uit.find('\n', eind + 1) - 1,
                                                    "Description Unknown Eurocode NA") == 0);
            }
            EXPECT_EQ(gevonden, g.waarschuwt[i]) << bronnen[i] << "\n" << uit;
        }
    }
    KRLIB_SetNormStaal_isUnitTesting(false);
}

// The neutral-axis sweep of the classification (101 steps per section) reaches the debug trace
// only while its switch is on, and never the log: at NEd = 0 the axis lies at b/2 (220/2, 200/2).
TEST_F(StaalClausules, NeutralAxisSweepGoesToTheTraceOnly) {
    KRLIB_SetNormStaal(2);
    char pad[260] = {};
    int vlag = 0;
    for (const int schakelaar : {0, 1}) {
        SCOPED_TRACE(schakelaar);
        std::memset(log_, 0, sizeof *log_);
        TestLog_MakeLogPath("3stl-sweep-%d.log.htm", static_cast<int16_t>(schakelaar), pad, sizeof pad);
        TestLog_Open(log_, pad, &vlag);
        DebugPrint_SetSwitch(schakelaar);
        win32::ClearDebugOutput();
        EXPECT_EQ(TESTMAIN_EN3P11_5_Klasse(log_, nullptr), TRUE);
        DebugPrint_SetSwitch(0);
        const std::string trace = win32::DebugOutput();
        EXPECT_EQ(log_->aantalOK, 210);
        TestLog_Summary(log_, &vlag);
        EXPECT_EQ(krsuite::Tel(trace, "\n"), schakelaar ? 202 : 0);
        EXPECT_EQ(krsuite::Tel(trace, " A Ypl test "), schakelaar ? 101 : 0);
        if (schakelaar) {
            EXPECT_NE(trace.find(" A Ypl test -50   -1250000 "), std::string::npos);
            EXPECT_NE(trace.find(" A Ypl test   0          0  110.000\n"), std::string::npos);
            EXPECT_NE(trace.find(" B Ypl test   0          0  100.000\n"), std::string::npos);
        }
        EXPECT_EQ(krtest::ReadTextFile(win32::HostPath(pad)).find("Ypl test"), std::string::npos);
    }
}

}  // namespace
