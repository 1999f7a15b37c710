// An export of a stand-in library called while memory runs out: the allocation fails, nothing
// leaves the export, and the library's failure path runs (the abort flag of the running
// calculation, the debugger output naming the library).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../krstl/geheugen_tekort.h"
#include "plat_krlib.h"
#include "plat_win32.h"

namespace krtest {

// The answer of `aanroep` with the allocation after `slagen` others failing.
template <class F>
auto MetGeheugenTekort(F&& aanroep, long slagen = 0) {
    win32::ClearDebugOutput();
    geheugentekort::Start(slagen);
    auto antwoord = aanroep();
    geheugentekort::Stop();
    return antwoord;
}

inline void ExpectGeheugenPad(const char* bibliotheek) {
    EXPECT_TRUE(geheugentekort::Gegooid());
    EXPECT_TRUE(IsProcAborted());
    EXPECT_NE(win32::DebugOutput().find(std::string(bibliotheek) + ": not enough memory"), std::string::npos)
        << win32::DebugOutput();
}

}  // namespace krtest
