// Table tests of the generated function-test wrappers: each case calls one wrapper once with its
// right expected values, which must pass, and once with a wrong first expected value, which must
// log "(result=FAIL, should be=...)" and return 0.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "FunctieTestWrappers.h"
#include "QnFolders.h"
#include "TestLog.h"
#include "krtest.h"
#include "krtest_home.h"
#include "plat_krlib.h"
#include "suite_log.h"

namespace krwrap {

// The expected value as given, or a wrong one when fout is set.
template <class T>
T W(bool fout, T waarde) {
    if constexpr (std::is_same_v<T, bool>)
        return fout ? !waarde : waarde;
    else if constexpr (std::is_floating_point_v<T>)
        return fout ? static_cast<T>(waarde * 1.5 + 1.0) : waarde;
    else
        return fout ? static_cast<T>(waarde + 7) : waarde;
}

// An expected text as given, or one that no function writes when fout is set.
inline const char* WT(bool fout, const char* tekst) { return fout ? "#" : tekst; }

struct Geval {
    const char* naam;  // the tested function
    std::function<bool(TestLog*, bool fout)> roep;
};

// The counter entry of a wrapper, from the registry of the generated families.
inline const KRAPP_WrapperInfo* Info(const char* naam) {
    int families = 0;
    const KRAPP_WrapperFamilie* f = KRAPP_WrapperFamilies(&families);
    for (int i = 0; i < families; ++i) {
        int n = 0;
        const KRAPP_WrapperInfo* w = f[i].wrappers(&n);
        for (int j = 0; j < n; ++j)
            if (std::strcmp(w[j].naam, naam) == 0) return &w[j];
    }
    return nullptr;
}

using krsuite::Tel;

class WrapperTabel : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        QN_ResetFolderModel();
        log_ = new TestLog{};
        std::memset(log_, 0, sizeof *log_);
        pad_ = home_.Root() + "/logs/wrappers.log.htm";
        KRLIB_SetNormStaal(2);
        KRLIB_SetNormBeton(2);
        KRLIB_SetNormLast(2);
        TestLog_Open(log_, pad_.c_str(), &schakelaar_);
    }
    void TearDown() override {
        if (log_->log) TestLog_Summary(log_, &schakelaar_);
        delete log_;
        QN_ResetFolderModel();
        krtest::Test::TearDown();
    }
    std::string Inhoud() const { return krtest::ReadTextFile(pad_); }

    // Every case passes with its expected values and fails with a wrong one; its counter counts
    // two calls and one failure, and the log holds one OK and one FAIL outcome per case.
    void Draai(const std::vector<Geval>& gevallen) {
        for (const Geval& g : gevallen) {
            const KRAPP_WrapperInfo* info = Info(g.naam);
            ASSERT_NE(info, nullptr) << g.naam;
            const STR_QNLIB_UNITTEST_TESTDATA& data = log_->testData[info->bibliotheek][info->functie];
            const int aanroepen = data.aanroepen, fouten = data.fouten;
            EXPECT_TRUE(g.roep(log_, false)) << g.naam << " with the right expected values";
            EXPECT_FALSE(g.roep(log_, true)) << g.naam << " with a wrong expected value";
            EXPECT_EQ(data.aanroepen - aanroepen, 2) << g.naam;
            EXPECT_EQ(data.fouten - fouten, 1) << g.naam;
        }
        TestLog_Summary(log_, &schakelaar_);
        const std::string log = Inhoud();
        const int n = static_cast<int>(gevallen.size());
        // "%30s %30s %18s %s": the outcome right-aligned in 18, the expected 1 as "%18d".
        const std::string veld(17, ' ');
        EXPECT_EQ(Tel(log, "bTestResult " + veld + "1 (result=OK)"), n);
        EXPECT_EQ(Tel(log, "bTestResult " + veld + "0 (result=FAIL, should be=" + veld + "1)"), n);
        for (const Geval& g : gevallen)
            EXPECT_EQ(Tel(log, std::string("[TESTPROC_") + g.naam + "-test-"), 2) << g.naam;
    }

    krtest::TempHome home_;
    TestLog* log_ = nullptr;
    std::string pad_;
    int schakelaar_ = 0;
};

}  // namespace krwrap
