// Running out of memory inside the member check and the restraint functions: every allocation
// in turn fails (of the tracked allocator and of operator new). Each failure ends cleanly: no
// exception leaves an export, the out-of-memory stop runs when an export gives up, no block is
// lost and the member's records are as the check leaves them or as they were.
#include <cstring>
#include <string>

#include "EN3P11_632.h"
#include "STLTOETS.h"
#include "StlKipSteunen.h"
#include "StlTypen.h"
#include "geheugen_tekort.h"
#include "vrbdwars.h"
#include "vrbdwarsregels.h"
#include "stl_staaf.h"
#include "stl_test.h"

namespace {

constexpr const char* kGeheugenKop = "Quarnel application warning";

class GeheugenTekortTest : public stltest::StlTest {
protected:
    void SetUp() override {
        stltest::StlTest::SetUp();
        KRLIB_SetNormStaal(2);
        KRLIB_SetNormLast(2);
    }
    void TearDown() override {
        geheugentekort::Stop();
        krlib::FailNextAllocations(0);
        stltest::StlTest::TearDown();
    }
    int GeheugenMeldingen() const {
        int n = 0;
        for (const auto& box : Boxes())
            if (box.caption == kGeheugenKop) ++n;
        return n;
    }
};

// IPE 300 of 6 m in S235 under a downward load and a compression, its top flange restrained at
// a regular spacing: the check runs the section checks, 6.3.1, the offset search of 6.3.2 and
// the interaction of 6.3.3.
struct Ligger : stltest::Staaf {
    static constexpr float L = 6000.0f, q = -15.0f, N = -150e3f;
    explicit Ligger(const char* boven, const char* onder = "6")
        : Staaf("IPE300", L, 1, 235.0f, {1000.0f, 2000.0f, 4000.0f, 5000.0f}) {
        s.IG.belcombtype = 1;
        for (int i = 0; i < s.IG.nDrsn; ++i) {
            const float x = s.IG.DG[i].xPos;
            STR_STAALKRACHTEN_PER_DRSN& k = s.KR.KR_D[i];
            k.nsd = N;
            k.msd[0] = q * x * (L - x) / 2.0f;
            k.vsd[1] = q * (L / 2.0f - x);
            k.qsd[1] = q;
        }
        std::snprintf(s.KR.szKipsteunenBovenInvoer, sizeof s.KR.szKipsteunenBovenInvoer, "%s", boven);
        std::snprintf(s.KR.szKipsteunenOnderInvoer, sizeof s.KR.szKipsteunenOnderInvoer, "%s", onder);
        int32_t melding = 0, ok[2] = {0, 0}, fout = 0;
        KRSTL_BepaalKipSteunAfst(&s.KR, boven, onder, L, 1, 1, 0, &melding, ok, &fout);
        STR_KRACHT_KIP_EN_KNIKKIP& k = s.KR.kip_knikkip[0];
        k.qlast = q;
        for (int z = 0; z < 2; ++z)
            for (int d = 0; d < k.aantal_delen[z]; ++d) KRSTL_GetKipstMomUitKR_D(&s.IG, &s.KR, 3, z, d, 0);
        KRSTL_Bep_Kip_q_en_P_voor_delen(&s.IG, &s.KR, AS_Y, 0);
        for (int i = 0; i < s.IG.nDrsn && i < 16; ++i) soortPos[i] = s.IG.DG[i].eSoortPos;
    }
    int32_t Toets() {
        return KRSTL_Toets_Sterkte_Stab(&s.SA, &s.BG, s.PG, s.PG4, s.MG, &s.IG, &s.KR, &s.BEL, &s.RES, &s.nuc, &s.UC);
    }
    int32_t soortPos[16] = {};
};

// What must hold after a check, whether an allocation failed in it or not.
void ExpectHeel(Ligger& b) {
    STR_STAAL& s = b.s;
    EXPECT_LE(s.nuc, KRSTL_Uc_Count(&s.UC)) << "the list holds its entries";
    for (int i = 0; i < s.IG.nDrsn; ++i)
        EXPECT_EQ(s.IG.DG[i].eSoortPos & ~STLPOS_MAATGEVEND, b.soortPos[i] & ~STLPOS_MAATGEVEND) << "section " << i;
}

// The allocations of a call on a fresh member, counted on its second run (the first may fill
// the library's caches).
template <class F>
long Allocaties(const char* boven, F&& aanroep) {
    long aantal = 0;
    for (int keer = 0; keer < 2; ++keer) {
        Ligger b(boven);
        geheugentekort::Start(-1);
        aanroep(b);
        geheugentekort::Stop();
        aantal = geheugentekort::Geteld();
        ExpectHeel(b);
    }
    return aantal;
}

TEST_F(GeheugenTekortTest, EveryFailingAllocationOfTheMemberCheckEndsCleanly) {
    constexpr const char* kBoven = "LST=2,9";  // offsets 0, 100 and 200 mm
    const long aantal = Allocaties(kBoven, [](Ligger& b) { EXPECT_EQ(b.Toets(), 1); });
    ASSERT_GT(aantal, 0);
    EXPECT_EQ(GeheugenMeldingen(), 0);
    int gefaald = 0;
    for (long n = 0; n < aantal; ++n) {
        SCOPED_TRACE("allocation " + std::to_string(n) + " of " + std::to_string(aantal));
        win32::ClearRecordedMessageBoxes();
        const size_t blokken = krlib::LiveBlockCount();
        {
            Ligger b(kBoven);
            geheugentekort::Start(n);
            const int32_t rc = b.Toets();
            geheugentekort::Stop();
            ASSERT_TRUE(geheugentekort::Gefaald());
            ++gefaald;
            ExpectHeel(b);
            // A thrown failure ends in the out-of-memory stop of the export that gives up; the
            // forms that answer with null (a stable sort's buffer) are absorbed.
            EXPECT_EQ(GeheugenMeldingen(), geheugentekort::Gegooid() ? 1 : 0) << "result " << rc;
        }
        ASSERT_EQ(krlib::LiveBlockCount(), blokken) << krlib::LeakReport();
    }
    EXPECT_EQ(gefaald, aantal);
    EXPECT_TRUE(IsProcAborted());
}

// The same with every allocation of the tracked allocator failing in turn.
TEST_F(GeheugenTekortTest, EveryFailingTrackedAllocationOfTheMemberCheckEndsCleanly) {
    int gefaald = 0;
    for (int n = 0;; ++n) {
        SCOPED_TRACE("tracked allocation " + std::to_string(n));
        ASSERT_LT(n, 10000);
        const size_t blokken = krlib::LiveBlockCount();
        bool klaar = false;
        {
            Ligger b("LST=2,9");
            krlib::FailAllocationsAfter(n, 1);
            b.Toets();
            klaar = krlib::PendingAllocationFailures() > 0;  // nothing was left to fail
            krlib::FailNextAllocations(0);
            ExpectHeel(b);
        }
        ASSERT_EQ(krlib::LiveBlockCount(), blokken) << krlib::LeakReport();
        if (klaar) break;
        ++gefaald;
    }
    EXPECT_GT(gefaald, 0);
}

// The restraint functions, each allocation of operator new failing in turn: the export gives up
// with its failure value after the out-of-memory stop, and the flange parts stay within bounds.
TEST_F(GeheugenTekortTest, EveryFailingAllocationOfTheRestraintFunctionsEndsCleanly) {
    struct Geval {
        const char* naam;
        int32_t (*aanroep)(Ligger&);
    };
    const Geval gevallen[] = {
        {"KRSTL_GetKipSteunAfst",
         [](Ligger&) {
             float lengtes[50];
             int16_t n = 0;
             int32_t keuze = 0, mode = 0, fout = 0;
             return KRSTL_GetKipSteunAfst("1,5;2*1,25;2", "LST=1", 6.0f, 6.0f, 1, 1, lengtes, 50, &n, &keuze, &mode,
                                          &fout);
         }},
        {"KRSTL_BepaalKipSteunAfst",
         [](Ligger& b) {
             int32_t melding = 0, ok[2] = {0, 0}, fout = 0;
             KRSTL_BepaalKipSteunAfst(&b.s.KR, "LST=1,5", "2;2;2", Ligger::L, 1, 1, 0, &melding, ok, &fout);
             return ok[0] + ok[1];
         }},
        {"KRSTL_Kip_BepalingEffectieveKipsteunen",
         [](Ligger& b) {
             KRSTL_Kip_BepalingEffectieveKipsteunen(&b.s.IG, b.s.PG, &b.s.KR, &b.s.RES, 500.0f, 0, b.s.KR.szKipsteunenBoven,
                                                    b.s.KR.szKipsteunenOnder);
             return 1;
         }},
        {"EN3_P11_6_3_2_Toets (the offset search)",
         [](Ligger& b) {
             return EN3_P11_6_3_2_Toets(&b.s.SA, &b.s.BG, b.s.PG, b.s.PG4, b.s.MG, &b.s.IG, &b.s.KR, &b.s.BEL,
                                        &b.s.RES, &b.s.nuc, &b.s.UC);
         }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const long aantal = Allocaties("LST=2.5", g.aanroep);
        EXPECT_GT(aantal, 0);
        for (long n = 0; n < aantal; ++n) {
            SCOPED_TRACE("allocation " + std::to_string(n) + " of " + std::to_string(aantal));
            win32::ClearRecordedMessageBoxes();
            const size_t blokken = krlib::LiveBlockCount();
            {
                Ligger b("LST=2.5");
                geheugentekort::Start(n);
                g.aanroep(b);
                geheugentekort::Stop();
                ASSERT_TRUE(geheugentekort::Gefaald());
                EXPECT_EQ(GeheugenMeldingen(), geheugentekort::Gegooid() ? 1 : 0);
                for (int set = 0; set < 2; ++set)
                    for (int z = 0; z < 2; ++z) {
                        EXPECT_GE(b.s.KR.kip_knikkip[set].aantal_delen[z], 0);
                        EXPECT_LE(b.s.KR.kip_knikkip[set].aantal_delen[z], KIP_MAX_DELEN);
                    }
                ExpectHeel(b);
            }
            ASSERT_EQ(krlib::LiveBlockCount(), blokken) << krlib::LeakReport();
        }
    }
}

// The connection helpers that warn in an automatic test run (an anchor grade outside the table,
// an unknown connection method) build the warning's text: an allocation that fails there ends in
// the library's out-of-memory path and the export's own answer (0.09, 0), no exception.
TEST_F(GeheugenTekortTest, TheConnectionHelpersThatWarnEndCleanlyWhenTheWarningFindsNoMemory) {
    KRLIB_SetQuarnTestAuto(1);
    const struct {
        const char* naam;
        float (*aanroep)();
        float antwoord;
    } gevallen[] = {
        {"KRVRB_ConstrA_eps_t_su", [] { return KRVRB_ConstrA_eps_t_su(12.9f); }, 0.09f},
        {"KRVRB_Dwarskracht_AantalBoutenPerRij",
         [] { return static_cast<float>(KRVRB_Dwarskracht_AantalBoutenPerRij(99, 3, 0)); }, 0.0f},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        geheugentekort::Start(-1);
        EXPECT_EQ(g.aanroep(), g.antwoord);
        geheugentekort::Stop();
        const long aantal = geheugentekort::Geteld();
        ASSERT_GT(aantal, 0) << "the warning allocates";
        for (long n = 0; n < aantal; ++n) {
            SCOPED_TRACE("allocation " + std::to_string(n) + " of " + std::to_string(aantal));
            geheugentekort::Start(n);
            float antwoord = -1.0f;
            EXPECT_NO_THROW(antwoord = g.aanroep());
            geheugentekort::Stop();
            if (geheugentekort::Gegooid()) {
                EXPECT_EQ(antwoord, g.antwoord);
            }
        }
    }
    KRLIB_SetQuarnTestAuto(0);
}

}  // namespace
