// Fixture of the connection tests: records from the allocation exports are freed before the
// leak check of the steel library fixture.
#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "stl_test.h"
#include "vrballoc.h"
#include "vrbstruct.h"

namespace vrbtest {

class VrbTest : public stltest::StlTest {
protected:
    void TearDown() override {
        for (STR_VERBINDING*& vrb : records_) KRSTL_Free_VrbRek(&vrb);
        records_.clear();
        stltest::StlTest::TearDown();
    }

    // A whole record from the allocation export, with its heap parts; freed at the end.
    STR_VERBINDING* Record(int32_t type = 0) {
        STR_VERBINDING* vrb = nullptr;
        EXPECT_EQ(KRSTL_Malloc_VrbRek(1, &vrb), 1);
        if (vrb) {
            vrb->inv.alg.VerbType = type;
            records_.push_back(vrb);
        }
        return vrb;
    }

    // Frees a record of Record() before the end of the test.
    void Vrij(STR_VERBINDING*& vrb) {
        for (STR_VERBINDING*& r : records_)
            if (r == vrb) KRSTL_Free_VrbRek(&r);
        vrb = nullptr;
    }

    // A zeroed record without heap parts, for the questions that only read it.
    static std::unique_ptr<STR_VERBINDING> Kaal(int32_t type) {
        auto vrb = std::make_unique<STR_VERBINDING>();
        std::memset(static_cast<void*>(vrb.get()), 0, sizeof *vrb);
        vrb->inv.alg.VerbType = type;
        return vrb;
    }

    // The position of the first status message of a code, -1 when none stands.
    static int Melding(const STR_VERBINDING* vrb, int32_t code) {
        for (int i = 0; i < std::min<int>(vrb->nstat, VRB_MAX_STATUS); ++i)
            if (vrb->stat[i].Melding == code) return i;
        return -1;
    }
    // The code of the first blocking message (reported as a failure), 0 when none stands.
    static int Blokkerend(const STR_VERBINDING* vrb) {
        for (int i = 0; i < std::min<int>(vrb->nstat, VRB_MAX_STATUS); ++i)
            if (vrb->stat[i].Prioriteit >= 10) {
                const auto& s = vrb->stat[i];
                ADD_FAILURE() << s.Melding << " part " << s.Onderdeel << " side " << s.Zijde << " sub "
                              << s.SubOnderdeel << " place " << s.ePlek << " value " << s.Waarde << " " << s.Min
                              << ".." << s.Max;
                return s.Melding;
            }
        return 0;
    }

    // Beam side s (2 or 3) present with method m.
    static void Zijde(STR_VERBINDING* vrb, int s, int32_t m) {
        vrb->inv.pa[s - 1].Keuze = 1;
        vrb->inv.pa[s - 1].Methode = m;
    }

private:
    std::vector<STR_VERBINDING*> records_;
};

}  // namespace vrbtest
