// The solution run: the callbacks around its steps, the cases a mode selects, the codes of a
// stop, and what the run gives back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RekOplosRun.h"
#include "RekOplossen.h"
#include "plat_krlib.h"
#include "rek_solve_support.h"

namespace {

using rektest::kRigid;
using rektest::RekSolveTest;

std::vector<std::string> gLog;
int gSlagEindeCode = 0;
int gGevalStartCode = 0;
int gVolgende = 0;  // passes asked so far
bool gAfbrekenNaGeval0 = false;

void GevalInit(STR_REK_MODEL*, int g, int soort) { gLog.push_back("init " + std::to_string(g) + " " + std::to_string(soort)); }
int Volgende(STR_REK_MODEL*, int) { return ++gVolgende < 3 ? 0 : -1; }
int Start(STR_REK_MODEL*) { gLog.push_back("start"); return 0; }
void Einde(STR_REK_MODEL*, int code) { gLog.push_back("end " + std::to_string(code)); }
int GevalStart(STR_REK_MODEL*, int g) {
    gLog.push_back("case " + std::to_string(g));
    return gGevalStartCode;
}
int GevalEinde(STR_REK_MODEL*, int g) {
    gLog.push_back("case end " + std::to_string(g));
    if (gAfbrekenNaGeval0 && g == 0) AbortNow();
    return 0;
}
int SlagStart(STR_REK_MODEL*, int g, int s) {
    gLog.push_back("pass " + std::to_string(g) + "." + std::to_string(s));
    return 0;
}
int SlagEinde(STR_REK_MODEL*, int g, int s) {
    gLog.push_back("pass end " + std::to_string(g) + "." + std::to_string(s));
    return gSlagEindeCode;
}

class RekRunTest : public RekSolveTest {
protected:
    void SetUp() override {
        RekSolveTest::SetUp();
        gLog.clear();
        gSlagEindeCode = gGevalStartCode = gVolgende = 0;
        gAfbrekenNaGeval0 = false;
        Knoop(0, 0, kRigid, kRigid, 0);
        Knoop(4, 0, 0, kRigid, 0);
        Staaf(1, 2);
        ASSERT_EQ(Rek_AddLoadCase(model, "g", 0), 1);
        ASSERT_EQ(Rek_AddLoadCase(model, "q", 0), 1);
        Q(1, 0, -5.0);
        Q(2, 0, -3.0);
        ASSERT_EQ(Rek_AddCombination(model, "BGT", 2), 1);
        ASSERT_EQ(Rek_AddCombinationFactor(model, 1, 1, 1.0), 1);
        ASSERT_EQ(Rek_AddCombinationFactor(model, 1, 2, 1.0), 1);
        ASSERT_EQ(Rek_AllocResults(model), 0);
        ASSERT_EQ(Rek_RenumberNodes(model, &tabel, &d), 0);
    }
    void TearDown() override {
        KRLIB_Free("RekHernummering", &tabel, sizeof(int), __FILE__, __LINE__);
        RekSolveTest::TearDown();
    }
    int Run(int mode, bool volgende = false) {
        code = eq = 0;
        return Rek_SolveEx(model, &code, 1.6, 1.0, tabel, d, mode, GevalInit, volgende ? Volgende : nullptr, nullptr,
                           nullptr, nullptr, nullptr, nullptr, Start, Einde, GevalStart, GevalEinde, SlagStart,
                           SlagEinde, nullptr, 0, nullptr, &eq, 0);
    }
    std::string Log() const {
        std::string t;
        for (const std::string& s : gLog) t += s + "; ";
        return t;
    }
    int* tabel = nullptr;
    int d = 0, code = 0, eq = 0;
};

TEST_F(RekRunTest, CallbacksFollowEveryStepOfEveryCase) {
    ASSERT_EQ(Run(-1), 0);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Log(),
              "start; case 0; init 0 0; pass 0.1; pass end 0.1; case end 0; case 1; init 1 0; pass 1.1; pass end 1.1; "
              "case end 1; case 2; init 2 2; pass 2.1; pass end 2.1; case end 2; end 0; ");
    // the combination was solved last: the sum of both load cases
    EXPECT_NEAR(Rz(1), (5.0 + 3.0) * 4 / 2, 1e-9);
}

TEST_F(RekRunTest, ModesSelectTheirCases) {
    struct Geval {
        int mode;
        const char* gevallen;
    };
    const Geval gevallen[] = {
        {2, "case 1; "},                  // a case number
        {3, "case 2; "},                  // the combination, numbered on
        {-2, "case 0; case 1; "},         // the load cases
        {-12, "case 2; "},                // type 2 combinations
        {-4, ""},                         // type 1 combinations: none
        {-52, "case 2; "},                // type -mode - 50
        {-15, ""},                        // type 5 combinations: none
        {-99, ""},                        // no solution at all
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.mode);
        gLog.clear();
        EXPECT_EQ(Run(g.mode), 0);
        std::string c;
        for (const std::string& s : gLog)
            if (s.rfind("case ", 0) == 0 && s.rfind("case end", 0) != 0) c += s + "; ";
        EXPECT_EQ(c, g.gevallen);
        if (g.mode == -99) {
            EXPECT_TRUE(gLog.empty()) << Log();
        }
    }
    const int behouden[][3] = {{-4, 1, 1}, {-4, 2, 0}, {-22, 2, 1}, {-24, 4, 1}, {-24, 7, 1}, {-24, 5, 0},
                               {-16, 6, 1}, {-15, 5, 1}, {-57, 7, 1}, {-57, 6, 0}, {-1, 9, 1}, {3, 4, 1}};
    for (const auto& b : behouden) EXPECT_EQ(Rek_CombinationInMode(b[0], b[1]), b[2]) << b[0] << " " << b[1];
    // Mode -3 keeps what the loads library lets form an envelope: under the Eurocode variants
    // every type but the instantaneous deflection (7), under the older Dutch codes 1 to 3.
    KRLIB_SetNormBeton(2);
    for (int t = 0; t <= 9; ++t) EXPECT_EQ(Rek_CombinationInMode(-3, t), t >= 1 && t <= 8 && t != 7) << t;
    KRLIB_SetNormBeton(1);
    EXPECT_EQ(Rek_CombinationInMode(-3, 3), 1);
    EXPECT_EQ(Rek_CombinationInMode(-3, 4), 0);
}

TEST_F(RekRunTest, PassesGoOnWhileTheNextPassCallbackAllows) {
    ASSERT_EQ(Run(1, true), 0);
    EXPECT_EQ(Log(), "start; case 0; init 0 0; pass 0.1; pass end 0.1; pass 0.2; pass end 0.2; pass 0.3; pass end 0.3; "
                     "case end 0; end 0; ");
}

TEST_F(RekRunTest, StopsAndSkipsByCallbackAndByTheUser) {
    // a pass-end answer stops the run: its own code back, 10002 in the code out-argument
    gSlagEindeCode = 7;
    EXPECT_EQ(Run(-2), 7);
    EXPECT_EQ(code, REK_AFGEBROKEN);
    EXPECT_EQ(Log(), "start; case 0; init 0 0; pass 0.1; pass end 0.1; end 7; ");
    // 11020 from every case start skips every case: code 0, no case solved
    gSlagEindeCode = 0;
    gGevalStartCode = REK_OVERSLAAN;
    gLog.clear();
    model->knoopRes[1][0].u[2] = 0.0;
    EXPECT_EQ(Run(-1), 0);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Log(), "start; case 0; case 1; case 2; end 0; ");
    EXPECT_EQ(+model->knoopRes[1][0].u[2], 0.0);
    // a user abort after the first case: 10002, the first case's results in place, the
    // private member-load array of a kind-5 load case given back
    gGevalStartCode = 0;
    gAfbrekenNaGeval0 = true;
    model->gevallen[0].soort = 5;
    STR_REK_STAAFBELASTING* eigen = model->staafBel[0];
    gLog.clear();
    EXPECT_EQ(Run(-2), REK_AFGEBROKEN);
    EXPECT_EQ(code, REK_AFGEBROKEN);
    EXPECT_EQ(Log(), "start; case 0; init 0 0; pass 0.1; pass end 0.1; case end 0; case 1; init 1 0; pass 1.1; end 10002; ");
    EXPECT_EQ(model->staafBel[0], eigen);
    EXPECT_NEAR(Rz(1), 5.0 * 4 / 2, 1e-9);
}

}  // namespace

namespace {

// A member marked as left out of type-6 combinations: a node held along x by two bars, the
// second marked; node 2 is held in z and rotation.
TEST_F(RekSolveTest, AMarkedMemberIsLeftOutOfTypeSixCombinationsOnly) {
    static int merk = 1;
    const double L = 3.0, P = 10.0, EA = rektest::kSolveE * rektest::kSolveA;
    Knoop(0, 0, kRigid, kRigid, kRigid);
    Knoop(L, 0, 0, kRigid, kRigid);
    Knoop(2 * L, 0, kRigid, kRigid, kRigid);
    Staaf(1, 2);
    const int b = Staaf(2, 3);
    model->staven[b].bijzondereCombinatie = &merk;
    ASSERT_EQ(Rek_AddLoadCase(model, "P", 0), 1);
    ASSERT_EQ(Rek_AddNodeLoad(model, 1, 2, 17, P, 1.0), 1);
    for (int type : {1, 6, 2}) {
        ASSERT_EQ(Rek_AddCombination(model, "C", type), 1);
        ASSERT_EQ(Rek_AddCombinationFactor(model, Counts().nCombinaties, 1, 1.0), 1);
    }
    ASSERT_EQ(Rek_AllocResults(model), 0);
    const double beide = P / (2 * EA / L), alleen = P / (EA / L);
    const double verwacht[4] = {beide, beide, alleen, beide};  // load case, types 1, 6, 2
    for (int geval = 1; geval <= 4; ++geval) {
        SCOPED_TRACE(geval);
        ASSERT_EQ(Rek_Solve(model, geval, 0, nullptr), 0);
        EXPECT_NEAR(Ux(2), verwacht[geval - 1], 1e-12);
        EXPECT_NEAR(N(b, 0), geval == 3 ? 0.0 : -P / 2, 1e-9);
    }
}

}  // namespace
