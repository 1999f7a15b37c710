#include "krtest.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Every test process writes its temporary files into a folder of its own (TMPDIR), so that runs
// of the same tests side by side never share a file name; the folder goes at the end.
struct EigenTijdelijkeMap {
    std::string map;
    EigenTijdelijkeMap() {
        const char* t = std::getenv("TMPDIR");
        std::string patroon = std::string(t && *t ? t : "/tmp") + "/kr-test-XXXXXX";
        std::vector<char> b(patroon.begin(), patroon.end());
        b.push_back('\0');
        if (::mkdtemp(b.data())) {
            map = b.data();
            ::setenv("TMPDIR", map.c_str(), 1);
        }
    }
    ~EigenTijdelijkeMap() {
        std::error_code ec;
        if (!map.empty()) std::filesystem::remove_all(map, ec);
    }
} gEigenTijdelijkeMap;

}  // namespace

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
