// Test support of the steel member verification engine: a fixture on the frame kernel's test
// model that starts and ends every test with the engine, the material cache and the module
// core's answers at their start state (the kernel fixture then checks that every tracked and
// global block was given back), and builders of the steel library's check records.
#pragma once

#include <cstring>

#include "KrConAntwoorden.h"
#include "MatCache.h"
#include "ProcesStaal.h"
#include "StlAlloc.h"
#include "plat_krlib_voortgang.h"
#include "rek_solve_support.h"

namespace staaltest {

inline void ResetEngine() {
    ProcesStaal_ResetVoorTests();
    MatCache_Wis();
    KrConAntwoorden_ResetVoorTests();
    krlib::SetProgressMessagePointer(nullptr);
}

class ProcesStaalTest : public rektest::RekSolveTest {
protected:
    void SetUp() override {
        // The engine's start state before the kernel fixture counts the blocks: what an earlier
        // test left in the engine is not this test's to give back.
        ResetEngine();
        RekSolveTest::SetUp();
        ResetEngine();
    }
    void TearDown() override {
        ResetEngine();
        RekSolveTest::TearDown();
    }
};

// A check record of one kernel member with one section, profile and material (as the record
// filler leaves it), for the unity-check list and the store.
struct CheckRecord {
    STR_STAAL R{};
    CheckRecord(int16_t profielType, float h, float b, int16_t bgk = -1, int16_t iStaaf = 1) {
        EXPECT_EQ(KRSTL_Malloc_Sg(1, &R.IG.SG), 1);
        EXPECT_EQ(KRSTL_Malloc_Dg(1, &R.IG.DG), 1);
        EXPECT_EQ(KRSTL_Malloc_Pg(1, &R.PG), 1);
        EXPECT_EQ(KRSTL_Malloc_Mg(1, &R.MG), 1);
        R.IG.nstvn = 1;
        R.IG.nDrsn = 1;
        R.IG.bgk = bgk;
        STR_STAVEN_GEG& s = R.IG.SG[0];
        s.iStaaf = iStaaf;
        s.iProf = s.iProfMin = 1;
        s.iMat = s.iMatMin = 1;
        R.IG.DG[0].iStaafVolgNr = 1;
        R.PG[0].type = profielType;
        R.PG[0].h = h;
        R.PG[0].b = b;
        R.SA.begin = 1;
        R.SA.einde = 3;
    }
    ~CheckRecord() {
        KRSTL_Free_Pg_till_Mg(&R);
        KRSTL_Free_Sg_till_Uc(&R);
    }
    // An entry of the unity-check list (a check unless a message type is given).
    void Check(int16_t plaats, int32_t artikel, float uc, int32_t type = 0) {
        ASSERT_EQ(KRSTL_Malloc_Uc(static_cast<int16_t>(R.nuc + 1), &R.UC), 1);
        STR_UNITY_CHECK& e = R.UC[R.nuc++];
        std::memset(&e, 0, sizeof e);
        e.plaats = plaats;
        e.norm = 43011;
        e.artikel = artikel;
        e.eTypeMelding = type;
        e.uc = uc;
    }
};

}  // namespace staaltest
