#include "krtest.h"

namespace krtest {

void ResetPlatform() {
    krlib::ResetForTests();
    bcg::ResetForTests();
    mfc::ResetForTests();
    win32::ResetForTests();
}

std::string FixturePath(const std::string& relative) { return std::string(KR_TEST_FIXTURES) + "/" + relative; }

void Test::SetUp() {
    ResetPlatform();
    textLib_ = KRLIB_OpenTaalDll();
}

void Test::TearDown() {
    KRLIB_CloseTaalDll(textLib_);
    ResetPlatform();
}

}  // namespace krtest
