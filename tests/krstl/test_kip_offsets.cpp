// The restraint-offset search that the lateral-torsional buckling check (6.3.2) and the
// interaction of 6.3.3 share: the same restraints at every offset, the same number of offsets,
// and the entered layout given back by both.
#include <cmath>
#include <cstring>

#include "EN3P11_632.h"
#include "EN3P11_633.h"
#include "EN3P11_KipOffsets.h"
#include "StlKipSteunen.h"
#include "StlTypen.h"
#include "stl_staaf.h"
#include "stl_test.h"

namespace {

class KipOffsetTest : public stltest::StlTest {
protected:
    void SetUp() override {
        stltest::StlTest::SetUp();
        KRLIB_SetNormStaal(2);
    }
};

// IPE 300 of 6 m under a downward uniform load and a compression, with sections at the supports,
// at mid-span and at 1, 2, 4 and 5 m; the restraint texts read as a host reads them.
struct Ligger : stltest::Staaf {
    static constexpr float L = 6000.0f, q = -15.0f;
    Ligger(const char* boven, const char* onder) : Staaf("IPE300", L, 1, 235.0f, {1000.0f, 5000.0f}) {
        s.MG[0].Gamma_M1 = 1.0f;
        const float x[9] = {0, L, 3000, 3000, 3000, 2000, 4000, 1000, 5000};
        for (int i = 0; i < 9; ++i) {
            s.IG.DG[i].xPos = x[i];
            s.KR.KR_D[i].msd[0] = q * x[i] * (L - x[i]) / 2.0f;
            s.KR.KR_D[i].qsd[1] = q;
            s.KR.KR_D[i].nsd = -50e3f;
        }
        s.IG.DG[5].eSoortPos = s.IG.DG[6].eSoortPos = STLPOS_KIPSTEUN_BOVEN;
        s.RES.ncsd = -50e3f;
        s.BEL.buiging[0] = 1;
        s.BEL.druk = 1;
        s.IG.klassifikatie[0] = s.IG.klassifikatie[1] = 2;
        STR_KRACHT_KIP_EN_KNIKKIP& k = s.KR.kip_knikkip[0];
        k.qlast = q;
        std::snprintf(s.KR.szKipsteunenBovenInvoer, sizeof s.KR.szKipsteunenBovenInvoer, "%s", boven);
        std::snprintf(s.KR.szKipsteunenOnderInvoer, sizeof s.KR.szKipsteunenOnderInvoer, "%s", onder);
        int32_t melding = 0, ok[2] = {0, 0}, fout = 0;
        KRSTL_BepaalKipSteunAfst(&s.KR, boven, onder, L, 1, 1, 0, &melding, ok, &fout);
        for (int z = 0; z < 2; ++z)
            for (int d = 0; d < k.aantal_delen[z]; ++d) KRSTL_GetKipstMomUitKR_D(&s.IG, &s.KR, s.SA.mymax, z, d, 0);
        KRSTL_Bep_Kip_q_en_P_voor_delen(&s.IG, &s.KR, AS_Y, 0);
        entered = k;
    }
    STR_KRACHT_KIP_EN_KNIKKIP entered{};
};

void ExpectLayout(const STR_KRACHT_KIP_EN_KNIKKIP& a, const STR_KRACHT_KIP_EN_KNIKKIP& b) {
    for (int z = 0; z < 2; ++z) {
        SCOPED_TRACE(z == 0 ? "top flange" : "bottom flange");
        ASSERT_EQ(a.aantal_delen[z], b.aantal_delen[z]);
        EXPECT_EQ(a.keuze_ongest_lengte[z], b.keuze_ongest_lengte[z]);
        for (int d = 0; d < a.aantal_delen[z]; ++d) {
            EXPECT_FLOAT_EQ(a.kip_longest[z][d], b.kip_longest[z][d]) << "part " << d;
            EXPECT_FLOAT_EQ(a.kip_msd_mi[z][d], b.kip_msd_mi[z][d]) << "part " << d;
        }
    }
}

// Both checks search the same offsets and give back the entered layout, also when one flange has
// a regular spacing and the other a list of lengths.
TEST_F(KipOffsetTest, BothChecksLayOutTheSameRestraints) {
    struct Geval {
        const char* boven;
        const char* onder;
        int laatsteOffset;  // (L - (n - 2) s) / 100 of the varied flange
    } gevallen[] = {
        {"LST=2", "2;2;2", 20},    // 0, 2, 2, 2: (6000 - 2 * 2000) / 100
        {"LST=2", "LST=2", 20},
        {"3*2", "LST=1.5", 15},    // the bottom flange varies: 0, 1.5 x 4 = (6000 - 3 * 1500) / 100
        {"LST=1.5", "1;1;1;1;1;1", 15},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.boven) + " / " + g.onder);
        Ligger b(g.boven, g.onder);
        STR_STAAL& s = b.s;
        int32_t soort[9];
        for (int i = 0; i < 9; ++i) soort[i] = s.IG.DG[i].eSoortPos;
        {
            const KipOffsetZoeker zoeker(&s.SA, s.PG, &s.IG, &s.KR, &s.RES, 0, 9);
            EXPECT_TRUE(zoeker.Modus5());
            EXPECT_EQ(zoeker.LaatsteOffset(), g.laatsteOffset);
        }

        EN3_P11_6_3_2_Toets(&s.SA, &s.BG, s.PG, s.PG4, s.MG, &s.IG, &s.KR, &s.BEL, &s.RES, &s.nuc, &s.UC);
        ExpectLayout(s.KR.kip_knikkip[0], b.entered);
        EN3_P11_6_3_3_Toets(&s.SA, s.PG, s.PG4, s.MG, &s.IG, &s.KR, &s.BEL, &s.RES, &s.nuc, &s.UC);
        ExpectLayout(s.KR.kip_knikkip[1], b.entered);
        for (int i = 0; i < 9; ++i) EXPECT_EQ(s.IG.DG[i].eSoortPos, soort[i]) << "section " << i;
        // Both sets were searched over offsets of 100 mm within the spacing.
        for (int set = 0; set < 2; ++set) {
            const float offset = s.RES.kip_knikkip[set].LstOffset;
            EXPECT_EQ(std::fmod(offset, 100.0f), 0.0f) << "set " << set;
            EXPECT_LE(offset, 100.0f * g.laatsteOffset) << "set " << set;
        }
    }
}

// At an offset the first restraint of the spacing moves; both data sets get the same parts.
TEST_F(KipOffsetTest, TheLayoutAtAnOffset) {
    Ligger b("LST=2", "6");
    STR_STAAL& s = b.s;
    s.KR.kip_knikkip[1] = s.KR.kip_knikkip[0];
    for (int set = 0; set < 2; ++set) {
        SCOPED_TRACE(set);
        const KipOffsetZoeker zoeker(&s.SA, s.PG, &s.IG, &s.KR, &s.RES, set, 9);
        zoeker.LegUit(5);
        const STR_KRACHT_KIP_EN_KNIKKIP& k = s.KR.kip_knikkip[set];
        // Top restraints at 0.5, 2.5 and 4.5 m (the marked 2 and 4 m moved by 500 mm): parts of
        // 0.5, 2, 2 and 1.5 m.
        ASSERT_EQ(k.aantal_delen[0], 4);
        const float delen[4] = {500.0f, 2000.0f, 2000.0f, 1500.0f};
        for (int d = 0; d < 4; ++d) EXPECT_NEAR(k.kip_longest[0][d], delen[d], 0.5f) << d;
        EXPECT_EQ(k.keuze_ongest_lengte[0], KIP_KEUZE_UITGEBREID_BOVOND);
        EXPECT_EQ(k.keuze_ongest_lengte[1], KIP_KEUZE_UITGEBREID_BOVOND);
        zoeker.HerstelSoortPos();
        zoeker.HerstelLayout();
        ExpectLayout(k, b.entered);
    }
}

// A very long member is searched over its first 1000 m of offsets at most.
TEST_F(KipOffsetTest, TheNumberOfOffsetsIsBounded) {
    Ligger b("LST=2", "6");
    STR_KRACHT_KIP_EN_KNIKKIP& k = b.s.KR.kip_knikkip[0];
    b.s.KR.lschema[0] = 5e9f;
    const KipOffsetZoeker zoeker(&b.s.SA, b.s.PG, &b.s.IG, &b.s.KR, &b.s.RES, 0, 9);
    EXPECT_EQ(zoeker.LaatsteOffset(), KipOffsetZoeker::kMaxOffset);
    k.aantal_delen[0] = 2;  // two parts: no search
    EXPECT_EQ(zoeker.LaatsteOffset(), 0);
}

}  // namespace
