// Fixture of the steel library tests: the platform's start state, and no tracked block may
// outlive a test.
#pragma once

#include <string>

#include "StlAlloc.h"
#include "StlDrsnKlasse.h"
#include "StlInvoerKontrole.h"
#include "StlKipBelasting.h"
#include "StlProfMat.h"
#include "krtest.h"

namespace stltest {

class StlTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        ResetLibrary();
        liveBlocks_ = krlib::LiveBlockCount();
    }
    void TearDown() override {
        EXPECT_EQ(krlib::LiveBlockCount(), liveBlocks_) << krlib::LeakReport();
        ResetLibrary();
        krtest::Test::TearDown();
    }

    // The soft warnings shown so far whose description is `description`.
    int Warnings(const std::string& description) const {
        int n = 0;
        for (const auto& box : Boxes())
            if (box.caption == "Warning" && box.text.find("\nDescription " + description + "\n") != std::string::npos)
                ++n;
        return n;
    }

private:
    static void ResetLibrary() {
        KRSTL_ResetKipKnikResMode();
        KRSTL_ResetProfMatBuffers();
        KRSTL_ResetVerhogingMsd();
        KRSTL_ResetDbgPrintDrsnKlasse();
    }

    size_t liveBlocks_ = 0;
};

}  // namespace stltest
