// Fixture of the steel library tests: the platform's start state, and no tracked block may
// outlive a test.
#pragma once

#include "StlAlloc.h"
#include "StlKipBelasting.h"
#include "krtest.h"

namespace stltest {

class StlTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        KRSTL_ResetKipKnikResMode();
        liveBlocks_ = krlib::LiveBlockCount();
    }
    void TearDown() override {
        EXPECT_EQ(krlib::LiveBlockCount(), liveBlocks_) << krlib::LeakReport();
        KRSTL_ResetKipKnikResMode();
        krtest::Test::TearDown();
    }

private:
    size_t liveBlocks_ = 0;
};

}  // namespace stltest
