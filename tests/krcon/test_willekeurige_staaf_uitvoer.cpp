// The arbitrary steel member's own report part: which planes get force figures, the input block
// with its partial factors, and the parts a member kind other than 1 leaves out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "StaalWillekeurigeStaaf.h"
#include "StaalWillekeurigeStaafUitvoer.h"
#include "figuur_vrij.h"
#include "krtest.h"
#include "plat_krgrf.h"

namespace {

STR_STAAL_WILLEKEURIGESTAAF Record() {
    STR_STAAL_WILLEKEURIGESTAAF r{};
    std::strcpy(r.profielNaam, "IPE400");
    r.fy = 355.0f;
    r.klasse = 1;
    r.gewalstGelast = 1;
    r.lengte = 6.0f;
    std::strcpy(r.kipsteunenBoven, "6.000");
    std::strcpy(r.kipsteunenOnder, "6.000");
    r.eindKeuze[0] = r.eindKeuze[1] = 2;
    r.kniklengte[0] = r.kniklengte[1] = 6.0f;
    r.profielType = 1;
    r.aangrijpplaats = 0.5f;
    return r;
}

struct VlakGeval {
    const char* naam;
    void (*zet)(STR_STAAL_WILLEKEURIGESTAAF&);
    bool in, uit;
};

class VlakBelastTest : public krtest::Test, public ::testing::WithParamInterface<VlakGeval> {};

TEST_P(VlakBelastTest, OnlyBendingLoadsWithinTheSpanCount) {
    STR_STAAL_WILLEKEURIGESTAAF r = Record();
    GetParam().zet(r);
    EXPECT_EQ(StaalWillekeurigeStaaf_VlakBelast(&r, 0), GetParam().in) << GetParam().naam;
    EXPECT_EQ(StaalWillekeurigeStaaf_VlakBelast(&r, 1), GetParam().uit) << GetParam().naam;
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, VlakBelastTest,
    ::testing::Values(
        VlakGeval{"nothing", [](STR_STAAL_WILLEKEURIGESTAAF&) {}, false, false},
        VlakGeval{"axial force, leaning load and torsion only",
                  [](STR_STAAL_WILLEKEURIGESTAAF& r) {
                      r.normaalPermanent = 100.0f;
                      r.aanpendelendVeranderlijk[0] = 50.0f;
                      r.wringPermanent = 2.0f;
                  },
                  false, false},
        VlakGeval{"point load at the left end", [](STR_STAAL_WILLEKEURIGESTAAF& r) { r.fPermanent[0] = 10.0f; }, false,
                  false},
        VlakGeval{"point load at the right end",
                  [](STR_STAAL_WILLEKEURIGESTAAF& r) {
                      r.fVeranderlijk[1] = 10.0f;
                      r.fAfstand[1] = 6.0f;
                  },
                  false, false},
        VlakGeval{"point load inside the span",
                  [](STR_STAAL_WILLEKEURIGESTAAF& r) {
                      r.fVeranderlijk[1] = -10.0f;
                      r.fAfstand[1] = 2.0f;
                  },
                  false, true},
        VlakGeval{"right end moment out of plane",
                  [](STR_STAAL_WILLEKEURIGESTAAF& r) { r.momentRechtsVeranderlijk[1] = 5.0f; }, false, true},
        VlakGeval{"uniform load in plane", [](STR_STAAL_WILLEKEURIGESTAAF& r) { r.qPermanent[0] = 1e-3f; }, true,
                  false}));

std::string Tekst(const CKrgPagina& p) {
    std::string t;
    for (const KrgPaginaActie& a : p.acties)
        if (a.soort == KrgPaginaActie::Regel) t += a.tekst + "\n";
    return t;
}
int Aantal(const CKrgPagina& p, KrgPaginaActie::Soort s) {
    int n = 0;
    for (const KrgPaginaActie& a : p.acties) n += a.soort == s;
    return n;
}

class UitvoerInvoerTest : public krtest::Test {};

TEST_F(UitvoerInvoerTest, TheInputBlockNamesProfileGradeClassAndTheDutchPartialFactors) {
    STR_STAAL_WILLEKEURIGESTAAF r = Record();
    r.qPermanent[0] = 40.0f;
    r.normaalPermanent = 300.0f;
    CKrgPagina p;
    krg_StartRapport(&p, "");
    StaalWillekeurigeStaaf_UitvoerInvoer(&p, TextLib(), &r, 1);
    const std::string t = Tekst(p);
    EXPECT_NE(t.find("IPE400"), std::string::npos) << t;
    EXPECT_NE(t.find("fy = 355"), std::string::npos) << t;
    // NEN-EN 1993-1-1 NB 6.1(1): gamma_M0 = gamma_M1 = 1.00
    EXPECT_NE(t.find("gM0 = 1.00  gM1 = 1.00"), std::string::npos) << t;
    // the uniform load and the axial force in their columns ("%12.2f")
    EXPECT_NE(t.find("       40.00"), std::string::npos) << t;
    EXPECT_NE(t.find("      300.00"), std::string::npos) << t;
    // the load application point: 0.5 x h = 200 mm for IPE 400 (h = 400 mm)
    EXPECT_NE(t.find("200.0 mm (0.50 x h)"), std::string::npos) << t;
    // kind 1: the load diagram of 70 mm
    EXPECT_EQ(Aantal(p, KrgPaginaActie::FigStart), 1);
}

TEST_F(UitvoerInvoerTest, AnotherMemberKindLeavesOutTheMphiTableTheLoadDiagramAndTheForceFigures) {
    STR_STAAL_WILLEKEURIGESTAAF r = Record();
    r.qPermanent[0] = 40.0f;
    r.mphi[0] = 1;
    r.mphiInvoer[0][0] = 12.0f;
    CKrgPagina p;
    krg_StartRapport(&p, "");
    StaalWillekeurigeStaaf_UitvoerInvoer(&p, TextLib(), &r, 2);
    StaalWillekeurigeStaaf_UitvoerKrachten(&p, TextLib(), &r, 2, 2, 4);
    EXPECT_EQ(Aantal(p, KrgPaginaActie::FigStart), 0);
    EXPECT_EQ(Tekst(p).find("12.00"), std::string::npos);
    CKrgPagina q;
    krg_StartRapport(&q, "");
    StaalWillekeurigeStaaf_UitvoerInvoer(&q, TextLib(), &r, 1);
    EXPECT_NE(Tekst(q).find("      12.00"), std::string::npos);  // "%11.2f" of the first M-phi input
}

// The loads are typed in the frame's sign: -6 kN/m acts downwards and its arrowheads point down
// onto the member (the unit head turned 0 degrees, its tip at the member side of the arrow); +6
// acts upwards and its heads point up (180 degrees, the tip at the far end). The same for a point load.
TEST_F(UitvoerInvoerTest, TheLoadArrowsPointTheWayTheLoadActs) {
    const auto koppen = [this](float q, float F) {
        STR_STAAL_WILLEKEURIGESTAAF r = Record();
        r.qPermanent[0] = q;
        r.fPermanent[0] = F;
        r.fAfstand[0] = 2.0f;
        CKrgPagina p;
        krg_StartRapport(&p, "");
        EXPECT_EQ(krg_FigStart(&p, 70.0f), 1);
        StaalWillekeurigeStaaf_TekenBelastingen(&p, &r, 180.0f, 70.0f, p.margeLinks, p.figY, 0);
        krg_FigEnd(&p);
        std::vector<KrgPaginaActie> v;
        for (const KrgPaginaActie& a : p.acties)
            if (a.soort == KrgPaginaActie::Veelhoek && a.aantal == 3) v.push_back(a);
        return v;
    };
    const std::vector<KrgPaginaActie> omlaag = koppen(-6.0f, -10.0f), omhoog = koppen(6.0f, 10.0f);
    ASSERT_EQ(omlaag.size(), 3u);  // two at the ends of the band, one of the point load
    ASSERT_EQ(omhoog.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(omlaag[i].kolom, 0) << i;
        EXPECT_EQ(omhoog[i].kolom, 180) << i;
        EXPECT_FLOAT_EQ(omlaag[i].x, omhoog[i].x) << i;
        EXPECT_LT(omlaag[i].y, omhoog[i].y) << i;  // the downward tip on the member, the upward at the top
    }
}

// The example's variable loads (-9 kN/m and -15 kN at 2.4 m of 7.2 m) and a point load at mid-span
// under the uniform load's label: every text of the drawing keeps clear of every other, measured on
// the drawn page (the extent of each text from its font and size, the baseline its lower edge).
TEST_F(UitvoerInvoerTest, TheLoadLabelsNeverOverlap) {
    for (const float a : {2.4f, 3.6f, 0.3f}) {
        STR_STAAL_WILLEKEURIGESTAAF r = Record();
        r.lengte = 7.2f;
        r.qVeranderlijk[0] = -9.0f;
        r.fVeranderlijk[0] = -15.0f;
        r.fAfstand[0] = a;
        r.qPermanent[0] = -6.0f;
        CKrgPagina p;
        krg_StartRapport(&p, "");
        ASSERT_EQ(krg_FigStart(&p, 70.0f), 1);
        StaalWillekeurigeStaaf_TekenBelastingen(&p, &r, 180.0f, 70.0f, p.margeLinks, p.figY, 0);
        krg_FigEnd(&p);
        struct Vak {
            float x0, y0, x1, y1;
            std::string t;
        };
        std::vector<Vak> vakken;
        for (const KrgBlad& b : p.Bladen())
            for (const KrgItem& it : b.items)
                if (it.soort == KrgItem::Tekst && !it.tekst.empty()) {
                    const float w = krg_TekstBreedteMm(it.font, it.grootte, it.tekst.c_str(), it.attrib.c_str());
                    const float h = it.grootte * 25.4f / 72.0f;
                    vakken.push_back({it.x, it.y - h, it.x + w, it.y, it.tekst});
                }
        ASSERT_GE(vakken.size(), 6u) << a;  // two panel names, the loads, the spans
        for (size_t i = 0; i < vakken.size(); ++i)
            for (size_t j = i + 1; j < vakken.size(); ++j) {
                const Vak &u = vakken[i], &v = vakken[j];
                EXPECT_FALSE(u.x0 < v.x1 && v.x0 < u.x1 && u.y0 < v.y1 && v.y0 < u.y1)
                    << a << ": \"" << u.t << "\" and \"" << v.t << "\"";
            }
    }
}

// The load diagram of the record alone, in a figure of 70 mm over 180 mm.
void Belastingen(CKrgPagina& p, const STR_STAAL_WILLEKEURIGESTAAF& r) {
    krg_StartRapport(&p, "");
    ASSERT_EQ(krg_FigStart(&p, 70.0f), 1);
    StaalWillekeurigeStaaf_TekenBelastingen(&p, &r, 180.0f, 70.0f, p.margeLinks, p.figY, 0);
    krg_FigEnd(&p);
}

// The span "7.200" of every panel keeps clear of the member line and the support symbols.
TEST_F(UitvoerInvoerTest, TheSpanLengthStandsClearOfTheMember) {
    STR_STAAL_WILLEKEURIGESTAAF r = Record();
    r.lengte = 7.2f;
    r.qPermanent[0] = -6.0f;
    r.qVeranderlijk[0] = -9.0f;
    r.fVeranderlijk[0] = -15.0f;
    r.fAfstand[0] = 2.4f;
    CKrgPagina p;
    Belastingen(p, r);
    int spannen = 0;
    for (const KrgBlad& b : p.Bladen())
        for (const KrgItem& t : b.items) {
            if (t.soort != KrgItem::Tekst || t.tekst != "7.200") continue;
            ++spannen;
            EXPECT_EQ(krtest::Door(b, t, false), "");
        }
    EXPECT_EQ(spannen, 4);  // one per panel
}

// The axial force's value keeps clear of the roller, its own arrow, the span, the uniform load and
// an end moment with its value: the braced IPE 400 of the example (N = 300 kN, q = -40 kN/m over
// 6 m) and the unbraced member's variable panel (N = 150, q = 3, M_B = 20 kNm).
TEST_F(UitvoerInvoerTest, TheAxialForceStandsClearOfTheMemberEnd) {
    struct Geval {
        float N, q, MB;
        const char* waarde;
    } gevallen[] = {{300.0f, -40.0f, 0.0f, "300.0"}, {150.0f, 3.0f, 20.0f, "150.0"}};
    for (const Geval& g : gevallen) {
        STR_STAAL_WILLEKEURIGESTAAF r = Record();
        r.normaalPermanent = g.N;
        r.qPermanent[0] = g.q;
        r.momentRechtsPermanent[0] = g.MB;
        CKrgPagina p;
        Belastingen(p, r);
        int gevonden = 0;
        for (const KrgBlad& b : p.Bladen())
            for (const KrgItem& t : b.items) {
                if (t.soort != KrgItem::Tekst || t.tekst != g.waarde) continue;
                ++gevonden;
                EXPECT_EQ(krtest::Door(b, t, true), "") << g.waarde;
            }
        EXPECT_EQ(gevonden, 2) << g.waarde;  // the permanent panels of both planes
    }
}

TEST_F(UitvoerInvoerTest, TheLoadDiagramLabelsEachNonZeroLoadWithOneDecimal) {
    STR_STAAL_WILLEKEURIGESTAAF r = Record();
    r.qPermanent[0] = 12.34f;
    r.fVeranderlijk[1] = -7.0f;
    r.fAfstand[1] = 2.0f;
    CKrgPagina p;
    krg_StartRapport(&p, "");
    ASSERT_EQ(krg_FigStart(&p, 70.0f), 1);
    StaalWillekeurigeStaaf_TekenBelastingen(&p, &r, 180.0f, 70.0f, p.margeLinks, p.figY, 0);
    krg_FigEnd(&p);
    int q = 0, f = 0, naam = 0;
    for (const KrgPaginaActie& a : p.acties) {
        if (a.soort != KrgPaginaActie::TekstUit) continue;
        q += a.tekst == "12.3";
        f += a.tekst == "-7.0";
        naam += a.tekst == "Permanent" || a.tekst == "Veranderlijk";
    }
    EXPECT_EQ(q, 1);
    EXPECT_EQ(f, 1);
    EXPECT_EQ(naam, 4);  // four panels
}

}  // namespace
