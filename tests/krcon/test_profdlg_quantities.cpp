// Section quantities of the profile dialog's entries: parametric beams, the notional size,
// stacked-profile extents, floor elements, the Deltabeam self weight, integrated edge beams and
// composite columns.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "GestapeldProfiel.h"
#include "ProfDlgGrootheden.h"
#include "StaalBeton.h"
#include "plat_addr32.h"
#include "profdlg_test.h"

namespace {

using profdlgtest::Materiaal;
using profdlgtest::Profiel;
using profdlgtest::V;

std::vector<int> gGeschreven;
int gBewaard = 0, gFiguur = 0, gNamen = 0, gWaarden = 0;

class ProfDlgQuantities : public profdlgtest::Test {
protected:
    void SetUp() override {
        profdlgtest::Test::SetUp();
        KRLIB_SetNormStaal(2);
        gGeschreven.clear();
        gBewaard = gFiguur = gNamen = gWaarden = 0;
        ProfDlgDiensten& d = ProfDlg_Toestand().diensten;
        d.SchrijfControl = [](HWND, int id) { gGeschreven.push_back(id); };
        d.BewaarWerkProfiel = [](HWND) { ++gBewaard; };
        d.VernieuwFiguur = [](HWND) { ++gFiguur; };
        d.MaakRechthoekNaam = [] { ++gNamen; };
        d.VernieuwDoorsnedeWaarden = [](HWND) { ++gWaarden; };
    }
};

TEST_F(ProfDlgQuantities, ParametricBeam) {
    HWND dlg = Dialoog();
    ProfDlgToestand& st = ProfDlg_Toestand();
    st.breed = true;
    // A quarter notch at the bottom left of 300 x 500: an L of 3/4 of the rectangle.
    ProfielKeuzeRecord& e = st.werk;
    e = Profiel(2, "B*H 300*500", 0.3, 0.5, 4);
    e.Maten[0] = 0.15;
    e.Maten[1] = 0.25;
    e.ExcAuto = 1;
    e.hmAuto = 1;
    e.HoogteDruklaag = 0.1;
    ProfDlg_Grootheden(dlg, &e);
    EXPECT_NEAR(V(e.A), 0.1125, 1e-7);
    EXPECT_DOUBLE_EQ(V(e.A), V(e.AGemiddeld));
    EXPECT_NEAR(V(e.Ys), (0.15 * 0.15 - 0.0375 * 0.075) / 0.1125, 1e-7);
    EXPECT_NEAR(V(e.Zs), (0.15 * 0.25 - 0.0375 * 0.125) / 0.1125, 1e-7);
    EXPECT_NEAR(V(e.Exc), 0.15 - V(e.Ys), 1e-12);
    EXPECT_NEAR(V(e.hm), 2 * 0.1125 / 1.6, 1e-9);  // the notch leaves the perimeter 2 (b + h)
    EXPECT_DOUBLE_EQ(V(e.Breedte), 0.3);
    EXPECT_DOUBLE_EQ(V(e.Hoogte), 0.5);
    EXPECT_FLOAT_EQ(V(e.PlaatBreedte), 0.3f);
    EXPECT_DOUBLE_EQ(V(e.BreedteKopie), 0.3);
    EXPECT_NEAR(V(e.HoogteZonderDruklaag), 0.4, 1e-12);
    EXPECT_EQ(gGeschreven, (std::vector<int>{IDC_PROFDLG_EXC, IDC_PROFDLG_BREEDTE, IDC_PROFDLG_HOOGTE}));
    EXPECT_EQ(gWaarden, 1);

    // Openings that do not fit: no quantities, but the derived widths and heights.
    e.Maten[0] = 0.3;
    e.A = 7;
    e.Breedte = 0.35;
    ProfDlg_Grootheden(dlg, &e);
    EXPECT_EQ(V(e.A), 7);
    EXPECT_FLOAT_EQ(V(e.PlaatBreedte), 0.35f);
    EXPECT_EQ(Status(dlg), Tekst("PROFTDLG_ALG_DIV", 0));

    // A compression layer of another material: the values of the combined contour.
    profdlgtest::Lijst<MateriaalKeuzeRecord> mats;
    mats.records = {Materiaal("C45/55", 2, 36000), Materiaal("C12/15", 2, 18000)};
    st.materialen = mats.Koppel();
    e = Profiel(2, "B*H 300*500", 0.3, 0.5, 0);
    e.Referentie = 1;
    e.HoogteDruklaag = 0.1;
    e.MatNr = 1;
    e.DruklaagMatNr = 2;
    ProfDlg_Grootheden(nullptr, &e);
    EXPECT_NEAR(V(e.A), 0.135, 1e-9);
    EXPECT_NEAR(V(e.AGemiddeld), 0.15, 1e-9);
}

TEST_F(ProfDlgQuantities, NotionalSize) {
    ProfielKeuzeRecord r = Profiel(2, "B*H 300*500", 0.3, 0.5, 0);
    ASSERT_TRUE(ProfDlg_Hm(&r));
    EXPECT_NEAR(V(r.hm), 2 * 0.15 / 1.6, 1e-12);
    ProfielKeuzeRecord m = Profiel(99, "MPL200/1000", 1.0, 0.2);
    ASSERT_TRUE(ProfDlg_Hm(&m));
    EXPECT_NEAR(V(m.hm), 2 * 0.2 / 2.4, 1e-9);
    ProfielKeuzeRecord v = Profiel(97, "KPL200/1200/6/150", 1.2, 0.2);
    v.A = 0.15;
    v.PlaatBreedte = 1.2f;
    ASSERT_TRUE(ProfDlg_Hm(&v));
    EXPECT_NEAR(V(v.hm), 2 * 0.15 / (2 * (1.2 + 0.2)), 1e-7);
    // Two stacked parts: the faces where they meet are no perimeter.
    std::vector<GESTAPELD_PROF_OPPERV> delen = {{0, 200, 300, 300, 0, 1, 0, 0}, {200, 100, 300, 300, 0, 1, 0, 0}};
    ProfielKeuzeRecord s = Profiel(2, "", 0.3, 0.3, 27);
    s.DelenAantal = 2;
    s.DelenPtr = static_cast<int32_t>(win32::AddressSlot(delen.data()));
    ASSERT_TRUE(ProfDlg_Hm(&s));
    EXPECT_NEAR(V(s.hm), 2 * 0.09 / 1.2, 1e-12);
    win32::ReleaseAddressSlot(delen.data());
    // Kinds without a notional size, and contours that cannot be built, leave hm.
    ProfielKeuzeRecord h = Profiel(PRF_HEA, "HEA200");
    h.hm = 0.5;
    EXPECT_FALSE(ProfDlg_Hm(&h));
    EXPECT_EQ(V(h.hm), 0.5);
    ProfielKeuzeRecord leeg = Profiel(2, "", 0, 0.5, 0);
    leeg.hm = 0.25;
    EXPECT_FALSE(ProfDlg_Hm(&leeg));
    EXPECT_EQ(V(leeg.hm), 0.25);
}

TEST_F(ProfDlgQuantities, FloorElementWithCompressionLayer) {
    profdlgtest::Lijst<MateriaalKeuzeRecord> mats;
    mats.records = {Materiaal("C45/55", 2, 30000), Materiaal("C20/25", 2, 15000)};
    ProfDlgToestand& st = ProfDlg_Toestand();
    st.materialen = mats.Koppel();
    ProfielKeuzeRecord v = Profiel(98, "BPL60/2400", 2.4, 0);
    v.HoogteZonderDruklaag = 0.06;
    v.HoogteDruklaag = 0.05;
    v.PlaatBreedte = 2.4f;
    v.MatNr = 1;
    v.DruklaagMatNr = 2;
    ProfDlg_Grootheden(nullptr, &v);
    EXPECT_NEAR(V(v.Hoogte), 0.11, 1e-12);
    EXPECT_NEAR(V(v.A), 0.144 + 0.06, 1e-9);
    EXPECT_NEAR(V(v.AGemiddeld), 0.264, 1e-9);
    EXPECT_NEAR(V(v.hm), 2 * V(v.A) / (2 * (2.4 + 0.11)), 1e-7);  // computed while hm is below 1e-5
}

TEST_F(ProfDlgQuantities, StackedProfileExtents) {
    HWND dlg = Dialoog();
    ProfDlgToestand& st = ProfDlg_Toestand();
    profdlgtest::Lijst<MateriaalKeuzeRecord> mats;
    mats.records = {Materiaal("C30/37", 2, 33000)};
    st.materialen = mats.Koppel();
    st.werk = Profiel(2, "", 0, 0, 27);
    ProfDlg_GestapeldRijGewijzigd(dlg, 0);  // the first row: 300 wide, 400 high
    ASSERT_EQ(V(st.werk.DelenAantal), 1);
    EXPECT_DOUBLE_EQ(V(st.werk.Breedte), 0.3);
    EXPECT_DOUBLE_EQ(V(st.werk.Hoogte), 0.4);
    EXPECT_NEAR(V(st.werk.A), 0.12, 1e-12);
    EXPECT_EQ(V(st.werk.MatNr), 1);
    EXPECT_EQ(gNamen, 1);
    EXPECT_EQ(gBewaard, 1);
    EXPECT_EQ(gFiguur, 1);
    // A new row copies the one before it; edited, it lies on top at the same level.
    ProfDlg_GestapeldRijGewijzigd(dlg, 1);
    ASSERT_EQ(V(st.werk.DelenAantal), 2);
    EXPECT_EQ(gNamen, 2);
    auto* rij = static_cast<GESTAPELD_PROF_OPPERV*>(st.delen.data);
    EXPECT_EQ(rij[1].h, 400);
    rij[1].z_onder = 400;
    rij[1].h = 100;
    rij[1].b_onder = rij[1].b_boven = 500;
    ProfDlg_GestapeldRijGewijzigd(dlg, 1);
    EXPECT_DOUBLE_EQ(V(st.werk.Breedte), 0.5);  // the widest part at the common level
    EXPECT_DOUBLE_EQ(V(st.werk.Hoogte), 0.5);
    EXPECT_NEAR(V(st.werk.A), 0.12 + 0.05, 1e-12);
    EXPECT_EQ(gNamen, 3);
    // An edit that keeps the extents only commits and redraws.
    rij[1].mat = 1;
    ProfDlg_GestapeldRijGewijzigd(dlg, 1);
    EXPECT_EQ(gNamen, 3);
    EXPECT_EQ(gBewaard, 4);
    EXPECT_EQ(gFiguur, 4);
    // Rows beyond the count are made on the way.
    ProfDlg_GestapeldRijGewijzigd(dlg, 4);
    EXPECT_EQ(V(st.werk.DelenAantal), 5);
    rij = static_cast<GESTAPELD_PROF_OPPERV*>(st.delen.data);
    EXPECT_EQ(rij[4].z_onder, 400);
    EXPECT_EQ(rij[4].b_onder, 500);
}

TEST_F(ProfDlgQuantities, DeltabeamMeanArea) {
    // No slant (b = 2 b1 + b2): the webs are h - tt long.
    ProfielKeuzeRecord d = Profiel(PRF_DELTABEAM, "D25-400");
    const double b = 0.5, b1 = 0.1, b2 = 0.3, h = 0.25, tw = 0.008, tt = 0.01;
    const double blok[] = {b, b1, b2, h, 0.015, tw, tt};
    std::memcpy(d.Deltabeam, blok, sizeof blok);
    d.A = 0.012;
    ProfDlg_DeltabeamGemiddeldeOppervlakte(&d);
    const double vulling = (b - 2 * b1) * h - b2 * tt - 2 * (h - tt) * tw;
    EXPECT_NEAR(V(d.AGemiddeld), 0.012 + vulling * 2400.0 / 7850.0, 1e-12);
    // With a slant of (b - 2 b1 - b2) / 2 = 0.05 the webs lengthen.
    d.Deltabeam[0] = 0.6;
    ProfDlg_DeltabeamGemiddeldeOppervlakte(&d);
    const double schuin = (0.6 - 2 * b1) * h - b2 * tt - 2 * std::sqrt((h - tt) * (h - tt) + 0.05 * 0.05) * tw;
    EXPECT_NEAR(V(d.AGemiddeld), 0.012 + schuin * 2400.0 / 7850.0, 1e-12);
}

TEST_F(ProfDlgQuantities, IntegratedEdgeBeams) {
    ProfielKeuzeRecord e = Profiel(PRF_IFB, "IFB150-500*10+HEB300", 0.5, 0.16);
    e.Ys = 0.25;
    ProfDlg_IntligRandligger(nullptr, &e, 0, 0);
    EXPECT_STREQ(e.Naam, "IFB150-500*10+HEB300");  // no edge beam: both halves the larger width
    // Edge-beam type 1: half the top width (HEB300) on the first side.
    ProfDlg_IntligRandligger(nullptr, &e, 1, 1);
    EXPECT_STREQ(e.Naam, "IFB150-150/250*10+HEB300");
    EXPECT_NEAR(V(e.RandOffset), 0.25 - 0.15, 1e-12);
    EXPECT_NEAR(V(e.Exc), 0.25 - 0.25 - 0.1, 1e-12);
    ProfDlg_IntligRandligger(nullptr, &e, 1, 2);
    EXPECT_STREQ(e.Naam, "IFB150-250/150*10+HEB300");
    EXPECT_NEAR(V(e.RandOffset), 0.0, 1e-12);
    ProfDlg_IntligRandligger(nullptr, &e, 0, 0);
    EXPECT_STREQ(e.Naam, "IFB150-500*10+HEB300");
    // A THQ: the top plate grows by 1.8 tw.
    ProfielKeuzeRecord t = Profiel(PRF_THQ, "THQ150*5-240*15-250/150*10", 0.4, 0.16);
    t.tw = 0.005;
    ProfDlg_IntligRandligger(nullptr, &t, 1, 2);
    EXPECT_STREQ(t.Naam, "THQ150*5-240*15-250/129.5*10");  // (240 + 2 x 5 + 9) / 2
    EXPECT_EQ(gGeschreven, std::vector<int>{});  // no window: no controls
}

TEST_F(ProfDlgQuantities, CompositeColumns) {
    HWND dlg = Dialoog();
    ProfDlgToestand& st = ProfDlg_Toestand();
    profdlgtest::Lijst<MateriaalKeuzeRecord> mats;
    mats.records = {Materiaal("S355", 1, 210000, 355), Materiaal("C30/37", 2, 33000, 30)};
    mats.records[1].KruipFactor = 1.5;
    st.materialen = mats.Koppel();
    ProfielKeuzeRecord e = Profiel(PRF_CC_K, "CC-K200/200/10");
    e.MatNr = 1;
    e.BetonMatNr = 2;
    e.Wapeningsstaal = 500;
    e.Dekking = 30;
    e.AantalHoofdwap = 4;
    e.DiamHoofdwap = 16;
    ASSERT_TRUE(ProfDlg_Samengesteld(dlg, &e));
    // The same values straight from the composite library, in metres.
    PROFGEG w{};
    ASSERT_EQ(KRPRF_GetProfWaarden("K200/200/10", &w, nullptr, 3, 0, 1), 0);
    int melding = -1;
    ASSERT_EQ(StaalBeton_ProfWaardenKoker(&w, 355, 30, 500, 30, 16.0, 0, 0, 4, 16, 0, 0, 1, 0, 0, 1.5, &melding), 1);
    EXPECT_EQ(melding, 0);
    EXPECT_NEAR(V(e.A), w.a / 1e6, 1e-9);
    EXPECT_NEAR(V(e.AGemiddeld), w.a_gemiddeld / 1e6, 1e-9);
    EXPECT_NEAR(V(e.Iy), V(w.Iy) / 1e12, 1e-6 * V(e.Iy));  // single precision in mm4
    EXPECT_GT(V(e.A), 0.0076);  // more than the steel of the box alone
    EXPECT_EQ(Status(dlg), " ");
    // Turned: the y and z groups change places.
    ProfielKeuzeRecord z = Profiel(PRF_CC_K, "CC-K200/100/8Z");
    z.MatNr = 1, z.BetonMatNr = 2, z.Wapeningsstaal = 500, z.Dekking = 20;
    ProfielKeuzeRecord y = z;
    std::strcpy(y.Naam, "CC-K200/100/8");
    ASSERT_TRUE(ProfDlg_Samengesteld(nullptr, &z));
    ASSERT_TRUE(ProfDlg_Samengesteld(nullptr, &y));
    EXPECT_GT(V(y.Iy), V(y.Iz));
    EXPECT_NEAR(V(z.Iy), V(y.Iz), 1e-15);
    EXPECT_NEAR(V(z.Iz), V(y.Iy), 1e-15);
    // Bars wider than the clear distance: the section cannot be formed.
    ProfielKeuzeRecord dik = e;
    dik.DiamHoofdwap = 60;
    dik.A = 7;
    EXPECT_FALSE(ProfDlg_Samengesteld(dlg, &dik));
    EXPECT_EQ(V(dik.A), 7);
    EXPECT_EQ(Status(dlg), Tekst("PROFTDLG_ALG_DIV", 4));
    // Other kinds count as success and are left alone.
    ProfielKeuzeRecord ander = Profiel(PRF_IPE, "IPE200");
    EXPECT_TRUE(ProfDlg_Samengesteld(dlg, &ander));
    EXPECT_EQ(V(ander.A), 0);
}

}  // namespace
