// The timber reports read as a checking engineer reads them: the stability tables print their
// Greek symbols (sigma m,y,crit, lambda rel,m,y), a zero in a deflection table prints as 0.00, no
// line is a lone "-" nor starts with the blank an empty leading value left, and in the arbitrary
// member's figure the axial force's value stays clear of the length of the dimension line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "HoutBalklaag.h"
#include "HoutGording.h"
#include "HoutPrint.h"
#include "HoutWillekeurigeStaaf.h"
#include "KrConApp.h"
#include "krtest.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {

class HoutRapporten : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        KRLIB_SetNormHout(2);
        KRLIB_SetNormLast(2);
    }
    void TearDown() override {
        KrConApp_ResetVoorTests();
        krtest::Test::TearDown();
    }
    // The printed lines of the page as the page model records them (CP1252).
    static std::vector<std::string> Regels(const CKrgPagina& p) {
        std::vector<std::string> uit;
        for (const KrgPaginaActie& a : p.acties)
            if (a.soort == KrgPaginaActie::Regel) {
                std::istringstream in(a.tekst);
                std::string l;
                while (std::getline(in, l)) uit.push_back(l);
            }
        return uit;
    }
    // The text output of the report (UTF-8), as the host writes it.
    static std::string Tekst(CKrgPagina& p, const std::string& naam) {
        const char* t = std::getenv("TMPDIR");
        const std::string pad = std::string(t ? t : "/tmp") + "/" + naam + ".txt";
        EXPECT_EQ(krg_SchrijfTekst(&p, pad.c_str()), 1);
        std::ifstream in(pad, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        std::remove(pad.c_str());
        return s.str();
    }
    // The faults of a line a checker would mark.
    static void ControleerRegels(const std::vector<std::string>& regels) {
        for (const std::string& l : regels) {
            const size_t a = l.find_first_not_of(" \t");
            EXPECT_FALSE(a != std::string::npos && l.substr(a) == "-") << "a lone '-' line";
            EXPECT_EQ(l.find("-0.00"), std::string::npos) << l;
            EXPECT_FALSE(l.size() > 1 && l[0] == ' ' && l[1] != ' ') << "'" << l << "'";
        }
    }
};

// A C24 purlin 71 x 171 at 30 degrees over 3.6 m with snow and wind on (the example's purlin),
// the detailed report: the stability section has its critical stresses and slendernesses.
TEST_F(HoutRapporten, GordingSymbolenEnRegels) {
    auto c = std::make_unique<HoutGording_Dialog>();
    STR_HOUT_GORDING& r = c->m_Record;
    HoutGording_Initdata(&r, 50);
    r.SterkteKlasse = 11;
    r.Dakvorm = 1;
    r.Dakhelling = 30;
    r.HartOpHart = 600;
    r.Overspanning = 3600;
    r.AantalTussensteunpunten = 1;
    r.SneeuwVormfactorAutomatisch = 1;
    r.GammaG610a = 1.35;
    r.GammaQ610a = 1.5;
    r.GammaG610b = 1.2;
    r.GammaQ610b = 1.5;
    r.Qp = 0.71;
    r.Windgebied = 2;
    r.Terreincategorie = 2;
    ASSERT_TRUE(c->Bereken());
    CKrgPagina pagina;
    krg_StartRapport(&pagina, "");
    const int32_t uitgebreid = 1;
    HoutGording_Uitvoer(&pagina, "Gording", &r, &uitgebreid);
    const std::string t = Tekst(pagina, "gording");
    EXPECT_NE(t.find("σm,y,crit"), std::string::npos) << t;
    EXPECT_NE(t.find("λrel,m,y"), std::string::npos) << t;
    EXPECT_EQ(t.find("smy,crit"), std::string::npos);
    EXPECT_EQ(t.find("lrel,my"), std::string::npos);
    ControleerRegels(Regels(pagina));
}

// The joist floor's detailed report with its deflection table (the defaults: C24 71 x 171 at 400
// over 3 m with the distributed and the point load).
TEST_F(HoutRapporten, BalklaagRegels) {
    auto r = std::make_unique<STR_HOUT_BALKLAAG>();
    std::memset(r.get(), 0, sizeof *r);
    HoutBalklaag_Initdata(r.get(), 50);
    r->Uitvoerkeuze = 1;
    CKrgPagina pagina;
    krg_StartRapport(&pagina, "");
    ASSERT_EQ(HoutBalklaag_CalculateAndOutput(&pagina, KRLIB_GetTxtLib(), nullptr, r.get(), 0, 50), 1);
    const std::string t = Tekst(pagina, "balklaag");
    EXPECT_NE(t.find("σm,y,d"), std::string::npos) << t;
    ControleerRegels(Regels(pagina));
}

// A C24 beam-column 46 x 196 over 4 m on a hinge and a roller (the kolomligger example): buckling
// and lateral-torsional stability both print.
std::unique_ptr<HoutWillekeurigeStaaf_Dialog> Kolomligger() {
    auto c = std::make_unique<HoutWillekeurigeStaaf_Dialog>();
    STR_HOUT_WILLEKEURIGESTAAF& r = c->m_Record;
    std::memset(&r, 0, sizeof r);
    r.SterkteKlasse = 11;
    r.Referentieperiode = 50;
    r.GrensBijkomend = 0.003;
    r.GrensEind = 0.004;
    r.FactorSet = 2;
    r.GammaG_a = 1.35;
    r.GammaQ_a = 1.5;
    r.GammaG_b = 1.2;
    r.GammaQ_b = 1.5;
    r.Psi0 = 0.4;
    r.Psi2 = 0.3;
    r.BelastingduurKlasse = 2;
    r.Breedte = 46;
    r.Hoogte = 196;
    r.SysteemLengte = 4000;
    r.OngesteundeLengte = 2000;
    r.StabiliteitsVerband = 1;
    r.OpleggingLinks = 1;
    r.OpleggingRechts = 0;
    r.QLastPermanent = -0.3;
    r.QLastVeranderlijk = -0.8;
    r.NormaalkrachtVeranderlijk = 2.0;
    r.Uitvoerkeuze = 1;
    for (int i = 0; i < 3; ++i) r.CombinatieActief[i] = 1;
    return c;
}

TEST_F(HoutRapporten, WillekeurigeStaafSymbolenEnRegels) {
    auto c = Kolomligger();
    c->Bereken();
    CKrgPagina pagina;
    krg_StartRapport(&pagina, "");
    const int32_t uitgebreid = 1;
    HoutWillekeurigeStaaf_Uitvoer(&pagina, "Staaf", &c->m_Record, &uitgebreid);
    const std::string t = Tekst(pagina, "staaf");
    for (const char* s : {"σm,y,crit", "λrel,m,y", "λy", "λz", "λrel,y", "λrel,z", "βc"})
        EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
    for (const char* s : {"smy,crit", "lrel,my", "lrel,y", "lrel,z"}) EXPECT_EQ(t.find(s), std::string::npos) << s;
    ControleerRegels(Regels(pagina));
}

// The figure of the beam-column: the axial force's value below the member (printed at mid-span by
// the arrow pair) and the length of the dimension line (also at mid-span) do not overlap on paper.
// Paper y runs downwards from the baseline: a text of size em reaches 0.75 em above its baseline
// and 0.2 em below it.
TEST_F(HoutRapporten, NormaalkrachtVrijVanMaatlijn) {
    auto c = Kolomligger();
    c->Bereken();
    CKrgPagina pagina;
    krg_StartRapport(&pagina, "");
    const int32_t uitgebreid = 1;
    HoutWillekeurigeStaaf_Uitvoer(&pagina, "Staaf", &c->m_Record, &uitgebreid);
    std::vector<const KrgItem*> waarden, lengtes;
    for (const KrgBlad& b : pagina.Bladen())
        for (const KrgItem& it : b.items) {
            if (it.soort != KrgItem::Tekst || it.figuur < 0) continue;
            if (it.tekst == "-2.0" || it.tekst == "2.0") waarden.push_back(&it);
            if (it.tekst == "4000") lengtes.push_back(&it);
        }
    // The value above and the value below the member, the lengths of both drawings.
    ASSERT_EQ(waarden.size(), 2u);
    ASSERT_EQ(lengtes.size(), 2u);
    const KrgItem* onder = waarden[0]->y > waarden[1]->y ? waarden[0] : waarden[1];
    const KrgItem* lengte = std::fabs(lengtes[0]->x - onder->x) < std::fabs(lengtes[1]->x - onder->x) ? lengtes[0] : lengtes[1];
    const float emW = onder->grootte * 25.4f / 72.0f, emL = lengte->grootte * 25.4f / 72.0f;
    EXPECT_GT(lengte->y - 0.75f * emL, onder->y + 0.2f * emW)
        << "value baseline " << onder->y << " mm, length baseline " << lengte->y << " mm";
}

// A cell that rounds to zero loses its minus sign (a padded cell keeps its width); a format whose
// leading text value is empty loses the blank after it.
TEST(HoutRapportCellen, NulZonderMinEnGeenLeegBegin) {
    const struct {
        const char* in;
        const char* uit;
    } cellen[] = {{"-0.00", "0.00"}, {"  -0.00", "   0.00"}, {"-0,00", "0,00"}, {"-0", "0"},
                  {"-0.01", "-0.01"}, {"-10.00", "-10.00"}, {"-0.005", "-0.005"}, {"0.00", "0.00"}, {"", ""}};
    for (const auto& c : cellen) EXPECT_EQ(Hout_ZonderMinNul(c.in), c.uit) << c.in;
    const struct {
        const char* formaat;
        const char* eerste;
        const char* uit;
    } formaten[] = {{"%s Buiging %s:", "", "%sBuiging %s:"}, {"%s Buiging %s:", "Combinatie 1", "%s Buiging %s:"},
                    {"%s%s", "", "%s%s"}, {"%s  trek", "", "%s  trek"}, {"  %s x", "", "  %s x"}, {"%s Buiging", nullptr, "%s Buiging"}};
    for (const auto& f : formaten) EXPECT_EQ(Hout_FormaatZonderLeegBegin(f.formaat, f.eerste), f.uit) << f.formaat;
    EXPECT_EQ(Hout_EersteTekst(), nullptr);
    EXPECT_EQ(Hout_EersteTekst(1.5, "x"), nullptr);
    EXPECT_STREQ(Hout_EersteTekst("", 1.5), "");
}

}  // namespace
