// Fixture of the fire-design tests: the steel library's test fixture with the Dutch annex as the
// steel code, the insulation modules back at their start, and a home of its own.
#pragma once

#include <string>

#include "StlIsoData_V1.h"
#include "StlIsoData_V2.h"
#include "krtest_home.h"
#include "QnFolders.h"
#include "stl_test.h"

namespace brandtest {

class BrandTest : public stltest::StlTest {
protected:
    void SetUp() override {
        stltest::StlTest::SetUp();
        QN_ResetFolderModel();
        KRSTL_Brand_V1_ResetVoorTests();
        KRSTL_Brand_V2_ResetVoorTests();
        KRLIB_SetNormStaal(2);
    }
    void TearDown() override {
        KRSTL_Brand_V1_ResetVoorTests();
        KRSTL_Brand_V2_ResetVoorTests();
        QN_ResetFolderModel();
        stltest::StlTest::TearDown();
    }

    // The soft warnings shown so far with this description.
    int Waarschuwingen(const std::string& omschrijving) const {
        int n = 0;
        for (const auto& box : Boxes())
            if (box.caption == "Warning" && box.text.find("\nDescription " + omschrijving + "\n") != std::string::npos)
                ++n;
        return n;
    }
    // The boxes captioned "Error" whose text holds the part.
    int Foutmeldingen(const std::string& deel) const {
        int n = 0;
        for (const auto& box : Boxes())
            if (box.caption == "Error" && box.text.find(deel) != std::string::npos) ++n;
        return n;
    }

    krtest::TempHome home_;
};

}  // namespace brandtest
