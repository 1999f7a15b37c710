// The lateral-torsional buckling module: the arbitrary-member record it builds for the beam and
// the lines of its result block.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "StaalKipstabiliteit.h"
#include "StaalWillekeurigeStaaf.h"
#include "krtest.h"
#include "plat_krgrf.h"
#include "plat_win32.h"

namespace {

STR_STAAL_KIPSTABILITEIT Ligger() {
    STR_STAAL_KIPSTABILITEIT r{};
    std::strcpy(r.profielNaam, "IPE300");
    r.profielVlag = 1;
    r.klasse = 2;
    r.gewalstGelast = 1;
    r.fyd = 235.0f;
    r.momentLinks = 10.0f;
    r.momentRechts = -20.0f;
    r.q = 5.0f;
    r.P = 8.0f;
    r.lengte = 6.0f;
    r.ongesteund = 8.0f;
    r.aangrijpplaats = 1.0f;
    r.belastingFactor = 1.5f;
    return r;
}

class KipStaafRecordTest : public krtest::Test {};

TEST_F(KipStaafRecordTest, TheBeamBecomesAnArbitraryMemberWithFactoredInPlaneLoads) {
    const STR_STAAL_KIPSTABILITEIT k = Ligger();
    STR_STAAL_WILLEKEURIGESTAAF s;
    std::memset(&s, 0x55, sizeof s);
    StaalKipstabiliteit_VulStaafRecord(&k, &s);
    EXPECT_STREQ(s.profielNaam, "IPE300");
    EXPECT_EQ(s.gewalstGelast, 1);  // IPE is rolled by default
    EXPECT_EQ(s.fy, 235.0f);
    EXPECT_EQ(s.klasse, 2);
    EXPECT_EQ(s.lengte, 6.0f);
    // an unsupported length beyond L: the top-flange text takes L
    EXPECT_STREQ(s.kipsteunenBoven, "LST=6.000");
    EXPECT_STREQ(s.kipsteunenOnder, "6.000");
    EXPECT_EQ(s.eindKeuze[0], 2);
    EXPECT_EQ(s.eindKeuze[1], 2);
    EXPECT_FLOAT_EQ(s.kniklengte[0], 0.1f);
    EXPECT_FLOAT_EQ(s.kniklengte[1], 0.1f);
    // loads times the factor 1.5; the left moment with its sign turned
    EXPECT_FLOAT_EQ(s.momentLinksPermanent[0], -15.0f);
    EXPECT_FLOAT_EQ(s.momentRechtsPermanent[0], -30.0f);
    EXPECT_FLOAT_EQ(s.qPermanent[0], 7.5f);
    EXPECT_FLOAT_EQ(s.fPermanent[0], 12.0f);
    EXPECT_FLOAT_EQ(s.fAfstand[0], 3.0f);
    EXPECT_FLOAT_EQ(s.fAfstand[1], 3.0f);
    EXPECT_EQ(s.betrouwbaarheidsklasse, -1);
    EXPECT_FLOAT_EQ(s.gammaG1, 1.0f);
    EXPECT_FLOAT_EQ(s.aangrijpplaats, 1.0f);
    EXPECT_NE(s.profielType, 0);
    // nothing out of plane, no variable loads, the rest zero
    EXPECT_EQ(s.momentLinksPermanent[1], 0.0f);
    EXPECT_EQ(s.qVeranderlijk[0], 0.0f);
    EXPECT_EQ(s.optimaliseren, 0);
    EXPECT_EQ(s.staafSoort, 0);
}

TEST_F(KipStaafRecordTest, AShorterUnsupportedLengthIsTheTopFlangeSpacing) {
    STR_STAAL_KIPSTABILITEIT k = Ligger();
    k.ongesteund = 2.5f;
    STR_STAAL_WILLEKEURIGESTAAF s{};
    StaalKipstabiliteit_VulStaafRecord(&k, &s);
    EXPECT_STREQ(s.kipsteunenBoven, "LST=2.500");
}

class KipResultatenTest : public krtest::Test {
protected:
    std::string Druk(STR_STAAL_KIPSTABILITEIT& r, std::vector<std::string>* maskers = nullptr) {
        CKrgPagina p;
        krg_StartRapport(&p, "");
        StaalKipstabiliteit_PrintResultaten(&p, &r, nullptr);
        std::string t;
        for (const KrgPaginaActie& a : p.acties) {
            if (a.soort == KrgPaginaActie::Regel) t += a.tekst + "\n";
            if (a.soort == KrgPaginaActie::Attrib && maskers) maskers->push_back(a.attrib);
        }
        return t;
    }
};

// Every way of the critical moment prints M_cr, from which lambda_LT follows: also Table NB.NB.1
// (44478, C1 and C2 from the table), with no A* and B* line of its own.
TEST_F(KipResultatenTest, EveryTablePrintsTheCriticalMoment) {
    STR_STAAL_KIPSTABILITEIT r = Ligger();
    r.Tabel = 44478;
    r.Mcr = 123.456f;
    r.Aster = 0.321f;
    EXPECT_NE(Druk(r).find("123.456"), std::string::npos);
    EXPECT_EQ(Druk(r).find("0.321"), std::string::npos);
    r.Tabel = 0;
    EXPECT_NE(Druk(r).find("123.456"), std::string::npos);
    r.Tabel = 44481;
    EXPECT_NE(Druk(r).find("0.321"), std::string::npos);
}

TEST_F(KipResultatenTest, AUnityCheckAbove1_004999IsMarked) {
    STR_STAAL_KIPSTABILITEIT r = Ligger();
    r.chi_LT = 0.5f;
    for (float uc : {1.004999f, 1.005f}) {
        r.uc = uc;
        std::vector<std::string> maskers;
        const std::string t = Druk(r, &maskers);
        bool gemarkeerd = false;
        for (const std::string& m : maskers) gemarkeerd = gemarkeerd || m.find("CCCCCCCC") != std::string::npos;
        EXPECT_EQ(gemarkeerd, uc > 1.004999f) << uc;
    }
}

TEST_F(KipResultatenTest, AMemberThatCouldNotBeCheckedShowsOnlyTheHeading) {
    STR_STAAL_KIPSTABILITEIT r = Ligger();
    r.status = 75;
    r.lkip = 4.321f;
    EXPECT_EQ(Druk(r).find("4.32"), std::string::npos);
}

// A calculation that records a message leaves the module its one message list: the record the
// host hands in (without a list) must not take the list's place and lose its block.
TEST_F(KipResultatenTest, RepeatedCalculationsKeepOneMessageList) {
    STR_STAAL_KIPSTABILITEIT r = Ligger();
    // unloaded: the member check's warning 57 becomes a message of the module
    r.momentLinks = r.momentRechts = r.q = r.P = 0.0f;
    size_t blokken[3] = {};
    for (size_t& b : blokken) {
        CKrgPagina p;
        krg_StartRapport(&p, "");
        STR_STAAL_KIPSTABILITEIT host = r;
        ASSERT_EQ(StaalKipstabiliteit_CalculateAndOutput(&p, nullptr, "", &host), 1);
        b = win32::LiveGlobalBlocks();
    }
    EXPECT_EQ(blokken[1], blokken[0]);
    EXPECT_EQ(blokken[2], blokken[0]);
    StaalWillekeurigeStaaf_ResetVoorTests();  // the check engine's lists of the calculations go
}

}  // namespace
