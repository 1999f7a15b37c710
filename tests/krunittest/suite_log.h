// What the tests of the stored suites share: a fresh log context in a temporary home, the run of
// a registered module sequence into its log, and the failed cases of a log reported with their
// headers.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "QnFolders.h"
#include "SuiteRegister.h"
#include "TestLog.h"
#include "krtest.h"
#include "krtest_home.h"
#include "plat_krprf.h"

namespace krsuite {

inline int Tel(const std::string& tekst, const std::string& deel) {
    int n = 0;
    for (size_t p = tekst.find(deel); p != std::string::npos; p = tekst.find(deel, p + 1)) ++n;
    return n;
}

class SuiteTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        QN_ResetFolderModel();
        // The profile database as a process first finds it: a test before may have closed it.
        if (!KRPRF_IsOpendb()) KRPRF_Opendb(nullptr, nullptr, 0);
        log_ = new TestLog{};
        std::memset(log_, 0, sizeof *log_);
    }
    void TearDown() override {
        delete log_;
        QN_ResetFolderModel();
        krtest::Test::TearDown();
    }
    // Runs the named sequence with the record; answers the text of its log, whose name the format
    // gives with the variant. Every failed case is reported with its header.
    std::string RunSuite(const char* naam, void* record, const char* format, int16_t variant) {
        const KrSuiteRoutine suite = KrSuite_Find(naam);
        EXPECT_NE(suite, nullptr) << naam;
        if (!suite) return {};
        suite(log_, record);
        char pad[260];
        TestLog_MakeLogPath(format, variant, pad, sizeof pad);
        EXPECT_STREQ(log_->logPad, pad);
        std::string tekst = krtest::ReadTextFile(win32::HostPath(pad));
        for (size_t p = tekst.find("result=FAIL"); p != std::string::npos;) {
            const size_t kop = tekst.rfind("[TESTPROC_", p);
            ADD_FAILURE() << tekst.substr(kop, p - kop + 40);
            const size_t volgende = tekst.find("[TESTPROC_", p);
            p = volgende == std::string::npos ? volgende : tekst.find("result=FAIL", volgende);
        }
        return tekst;
    }

    krtest::TempHome home_;
    TestLog* log_ = nullptr;
};

}  // namespace krsuite
