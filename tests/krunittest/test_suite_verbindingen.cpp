// The stored suites of the connection routines (EN 1993-1-8 clauses and the connection code's
// functions), run in the steel sequence's order under variants 2 and 4 into one log each.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "KRSTL.h"
#include "plat_krlib.h"
#include "suite_log.h"

namespace {

// The connection routines in the order of the steel sequence.
constexpr const char* kRoutines[] = {
    "TESTMAIN_EN3P18_2",          "TESTMAIN_NA3P18_2",          "TESTMAIN_EN3P18_3",
    "TESTMAIN_NA3P18_3",          "TESTMAIN_EN3P18_4",          "TESTMAIN_EN3P18_5",
    "TESTMAIN_EN3P18_6",          "TESTMAIN_EN3P18_7",          "TESTMAIN_VRB_voetplaat_z",
    "TESTMAIN_VRB_diversen",      "TESTMAIN_VRB_VRBBOUT_Formules", "TESTMAIN_VRB_boutcapaciteiten",
    "TESTMAIN_VRB_ankercapaciteiten", "TESTMAIN_VRB_VRBBOUT_Boutrijkrachten", "TESTMAIN_VRB_voetplaat_kb",
    "TESTMAIN_VRB_buisverb",      "TESTMAIN_VRB_SB88_106",      "TESTMAIN_STL_EN10025",
    "TESTMAIN_VRB_ConstrA",
};

class Verbindingen : public krsuite::SuiteTest {
protected:
    // Runs every routine into one log under the variant; answers the log's text.
    std::string Run(int16_t variant) {
        auto* info = static_cast<STR_STAAL_DLL_INFO*>(KRLIB_GetNormFnPointer(3));
        EXPECT_NE(info, nullptr);
        if (!info) return {};
        EXPECT_EQ(Init_Staal_Dlls(nullptr, variant, info), 1);
        char pad[260];
        TestLog_MakeLogPath("3stl-verbindingen-%d.log.htm", variant, pad, sizeof pad);
        TestLog_Open(log_, pad, &info->bUnitTesting);
        for (const char* naam : kRoutines) {
            const KrSuiteRoutine r = KrSuite_Find(naam);
            EXPECT_NE(r, nullptr) << naam;
            if (r) {
                EXPECT_EQ(r(log_, info), TRUE) << naam;
            }
        }
        TestLog_Summary(log_, &info->bUnitTesting);
        return krtest::ReadTextFile(win32::HostPath(pad));
    }
};

// The cases each Part holds per variant: 0 + 2 + 88 (87) + 6 + 34 + 18 + 41 + 82 + 18 in the
// block of the clauses, 352 + 30 + 2 x 2 + 1 + 13 + 34 + 2 + 4 + 7 in the connection block.
TEST_F(Verbindingen, BothVariantsRunEveryStoredCaseWithoutFailure) {
    const int16_t voor = KRLIB_GetNormStaal();
    for (const auto& [variant, aantal] : {std::pair<int16_t, int>{2, 736}, {4, 735}}) {
        SCOPED_TRACE(variant);
        std::memset(log_, 0, sizeof *log_);
        const std::string tekst = Run(variant);
        EXPECT_EQ(log_->totaalFAIL, 0);
        EXPECT_EQ(log_->totaalOK, aantal);
        EXPECT_EQ(tekst.find("result=FAIL"), std::string::npos);
        // The rectangular hollow section, plain and about its weak axis: on a base plate, and on the
        // beam and column side of a knee for six methods each (2 + 12 + 12 cases).
        EXPECT_EQ(krsuite::Tel(tekst, "K300/200/20"), 26);
        // The version case reads back what it wrote, under a path without the user or the process.
        EXPECT_NE(tekst.find("%ProcessIdSubDir%"), std::string::npos);
    }
    Init_Staal_Dlls(nullptr, voor, static_cast<STR_STAAL_DLL_INFO*>(KRLIB_GetNormFnPointer(3)));
}

}  // namespace
