// An export of a stand-in library called while memory runs out: the allocation fails, nothing
// leaves the export, and the library's failure path runs (the debugger output naming the
// library, the abort flag of the running calculation).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../krstl/geheugen_tekort.h"
#include "plat_krlib.h"
#include "plat_win32.h"

namespace krtest {

// Calls `aanroep` with each allocation in turn failing (the first, the second, ...) until a call
// needs no more; after each failure `naFout(antwoord)` checks the failure answer. Gives the
// answer of the call in which every allocation succeeded.
template <class F, class C>
auto ElkeAllocatieFaalt(const char* bibliotheek, F&& aanroep, C&& naFout) {
    const std::string melding = std::string(bibliotheek) + ": not enough memory";
    for (long slagen = 0;; ++slagen) {
        win32::ClearDebugOutput();
        geheugentekort::Start(slagen);
        auto antwoord = aanroep();
        geheugentekort::Stop();
        if (!geheugentekort::Gefaald()) {
            EXPECT_GT(slagen, 0) << "the call needs no memory";
            EXPECT_EQ(IsProcAborted(), slagen > 0 ? TRUE : FALSE);
            return antwoord;
        }
        SCOPED_TRACE("allocation " + std::to_string(slagen + 1) + " fails");
        EXPECT_TRUE(geheugentekort::Gegooid());
        // the library's failure path ran, or that of the general services library it called
        const std::string& uit = win32::DebugOutput();
        EXPECT_TRUE(uit.find(melding) != std::string::npos || uit.find("KRLIB: not enough memory") != std::string::npos)
            << uit;
        naFout(antwoord);
    }
}

}  // namespace krtest
