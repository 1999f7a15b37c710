// The profile dialog's checks of the working entry: stacked parts, openings, compression layer,
// eccentricity and the section that A and Iy describe; section values from the database.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GestapeldProfiel.h"
#include "ProfDlgControle.h"
#include "plat_addr32.h"
#include "profdlg_test.h"

namespace {

using profdlgtest::Materiaal;
using profdlgtest::Profiel;
using profdlgtest::V;

class ProfDlgChecks : public profdlgtest::Test {};

ProfielKeuzeRecord Doorsnede(double A, double Iy, uint16_t soort = 2) {
    ProfielKeuzeRecord e = Profiel(soort, "B*H 300*500", 0.3, 0.5);
    e.A = A;
    e.Iy = Iy;
    return e;
}

TEST_F(ProfDlgChecks, SectionProportions) {
    HWND dlg = Dialoog();
    const std::string t101 = Tekst("PROFTDLG_TXT", 101), t102 = Tekst("PROFTDLG_TXT", 102);
    ASSERT_FALSE(t101.empty());
    ASSERT_FALSE(t102.empty());
    // 1 mm2 and 0.01 mm4: d about 0.35 mm and e about 2.9 mm, too small but in proportion.
    ProfielKeuzeRecord e = Doorsnede(1e-6, 1e-14);
    EXPECT_EQ(ProfDlg_ControleerDoorsnedeVan(dlg, &e), 1);
    EXPECT_EQ(Status(dlg), t102);
    // d / e 0.0015 (1.5 by 1000 mm) shows text 101 and passes; 0.0009 fails.
    e = Doorsnede(1.5e-3, 1000 * 1.5 * 1.5 * 1.5 / 12 * 1e-12);
    EXPECT_EQ(ProfDlg_ControleerDoorsnedeVan(dlg, &e), 1);
    EXPECT_EQ(Status(dlg), t101);
    e = Doorsnede(0.9e-3, 1000 * 0.9 * 0.9 * 0.9 / 12 * 1e-12);
    EXPECT_EQ(ProfDlg_ControleerDoorsnedeVan(dlg, &e), 0);
    EXPECT_EQ(Status(dlg), t101);
    // A sound rectangle clears the status line.
    e = Doorsnede(0.15, 3.125e-3);
    EXPECT_EQ(ProfDlg_ControleerDoorsnedeVan(dlg, &e), 1);
    EXPECT_EQ(Status(dlg), " ");
    // No area or moment, or no beam kind: the section passes without a word.
    SetWindowTextA(GetDlgItem(dlg, IDC_PROFDLG_STATUS), "x");
    e = Doorsnede(0, 3.125e-3);
    EXPECT_EQ(ProfDlg_ControleerDoorsnedeVan(dlg, &e), 1);
    e = Doorsnede(1.5e-3, 1e-12, PRF_IPE);
    EXPECT_EQ(ProfDlg_ControleerDoorsnedeVan(dlg, &e), 1);
    EXPECT_EQ(Status(dlg), "x");
    // Without a window the check still answers.
    e = Doorsnede(0.9e-3, 1000 * 0.9 * 0.9 * 0.9 / 12 * 1e-12);
    EXPECT_EQ(ProfDlg_ControleerDoorsnedeVan(nullptr, &e), 0);
}

int gUitklappen = -1;
std::string gZsWaarde;

TEST_F(ProfDlgChecks, CentroidOutsideTheBindingRange) {
    ProfDlgToestand& st = ProfDlg_Toestand();
    st.zs = ProfDlgZsBinding{0, 500, 1000, "%.1f"};
    st.diensten.Uitklappen = [](HWND, int breed) { gUitklappen = breed; };
    st.diensten.ControleerZsWaarde = [](HWND, const char* waarde) { gZsWaarde = waarde; };
    gUitklappen = -1;
    gZsWaarde.clear();
    ProfielKeuzeRecord e = Doorsnede(0.15, 3.125e-3);
    e.Zs = 0.6;
    EXPECT_EQ(ProfDlg_ControleerDoorsnedeVan(nullptr, &e), 0);
    EXPECT_EQ(gUitklappen, 1);
    EXPECT_EQ(gZsWaarde, "600.0");
    e.Zs = 0.25;
    EXPECT_EQ(ProfDlg_ControleerDoorsnedeVan(nullptr, &e), 1);
}

TEST_F(ProfDlgChecks, StackedPartsTakeMaterialsOfTheList) {
    HWND dlg = Dialoog();
    ProfDlgToestand& st = ProfDlg_Toestand();
    profdlgtest::Lijst<MateriaalKeuzeRecord> mats;
    mats.records = {Materiaal("C30/37", 2), Materiaal("C20/25", 2), Materiaal("S235", 1)};
    st.materialen = mats.Koppel();
    std::vector<GESTAPELD_PROF_OPPERV> delen = {{0, 200, 300, 300, 0, 0, 0, 0}, {200, 100, 300, 300, 0, 9, 0, 0}};
    st.werk = Profiel(2, "B*H 300*300", 0.3, 0.3, 27);
    st.werk.DelenAantal = 2;
    st.werk.DelenPtr = static_cast<int32_t>(win32::AddressSlot(delen.data()));
    EXPECT_EQ(ProfDlg_ControleerAfmetingen(dlg), 0);
    EXPECT_EQ(delen[0].mat, 1);
    EXPECT_EQ(delen[1].mat, 3);  // beyond the list: the last material
    EXPECT_EQ(Status(dlg), " ");
    // In a concrete mode every part must be of concrete.
    st.opties = 0x01;
    EXPECT_EQ(ProfDlg_ControleerAfmetingen(dlg), 99);
    EXPECT_EQ(Status(dlg), Tekst("PROFTDLG_ALG_DIV", 2));
    delen[1].mat = 2;
    EXPECT_EQ(ProfDlg_ControleerAfmetingen(dlg), 0);
    win32::ReleaseAddressSlot(delen.data());
}

TEST_F(ProfDlgChecks, OpeningsCompressionLayerAndEccentricity) {
    HWND dlg = Dialoog();
    ProfDlgToestand& st = ProfDlg_Toestand();
    // An opening as wide as the section.
    st.werk = Profiel(2, "B*H 300*500", 0.3, 0.5, 1);
    st.werk.Maten[0] = 0.3;
    st.werk.Maten[1] = 0.1;
    EXPECT_EQ(ProfDlg_ControleerAfmetingen(dlg), 1);
    EXPECT_EQ(Status(dlg), Tekst("PROFTDLG_ALG_DIV", 0));
    st.werk.Maten[0] = 0.1;
    EXPECT_EQ(ProfDlg_ControleerAfmetingen(dlg), 0);
    // No beam kind: nothing is checked.
    st.werk = Profiel(PRF_IPE, "IPE200");
    st.werk.Exc = 5;
    EXPECT_EQ(ProfDlg_ControleerAfmetingen(dlg), 0);

    // Package families 4 and 23: the compression layer at least 10 mm below the top.
    st.pakketFamilie = 4;
    st.werk = Profiel(2, "B*H 300*200", 0.3, 0.2);
    st.werk.HoogteDruklaag = 0.19;
    EXPECT_EQ(ProfDlg_ControleerAfmetingen(dlg), 2);
    EXPECT_EQ(Status(dlg), Tekst("PROFTDLG_ALG_DIV", 1));
    st.werk.HoogteDruklaag = 0.18;
    EXPECT_EQ(ProfDlg_ControleerAfmetingen(dlg), 0);
    st.pakketFamilie = 5;
    st.werk.HoogteDruklaag = 0.19;
    EXPECT_EQ(ProfDlg_ControleerAfmetingen(dlg), 0);

    // With the last validation set the section check runs as well.
    st.laatsteValidatie = 1;
    st.werk.A = 1e-6;
    st.werk.Iy = 1e-14;
    EXPECT_EQ(ProfDlg_ControleerAfmetingen(dlg), 0);
    EXPECT_EQ(Status(dlg), Tekst("PROFTDLG_TXT", 102));
    st.laatsteValidatie = 0;

    // An eccentricity beyond half the width is brought within the section and reported.
    profdlgtest::Lijst<ProfielKeuzeRecord> lijst;
    lijst.records.resize(3);
    st.profielen = lijst.Koppel(2);
    static std::vector<int> herschreven;
    herschreven.clear();
    st.diensten.SchrijfControl = [](HWND, int id) { herschreven.push_back(id); };
    st.detailPagina = win32::CreateHeadlessWindow("Page", "");
    st.werk = Profiel(2, "B*H 300*500", 0.3, 0.5);
    st.werk.Ys = 0.15;
    st.werk.Exc = 0.2;
    EXPECT_EQ(ProfDlg_ControleerAfmetingen(dlg), 99);
    EXPECT_DOUBLE_EQ(V(st.werk.Exc), 0.15);
    EXPECT_EQ(herschreven, std::vector<int>{IDC_PROFDLG_EXC});
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].text.find(" 3 "), std::string::npos) << Boxes()[0].text;
    st.werk.Exc = -0.16;
    EXPECT_EQ(ProfDlg_ControleerAfmetingenVan(nullptr, &st.werk), 99);
    EXPECT_DOUBLE_EQ(V(st.werk.Exc), -0.15);
    st.werk.Exc = 0.15;
    EXPECT_EQ(ProfDlg_ControleerAfmetingen(dlg), 0);
}

TEST_F(ProfDlgChecks, ValuesFromTheDatabase) {
    struct Geval {
        const char* naam;
        double breedte;
    } gevallen[] = {{"B*H 123.46*300", 0.1235}, {"B*H 123.44*300", 0.1234}};
    for (const Geval& g : gevallen) {
        ProfielKeuzeRecord e = Profiel(2, g.naam);
        e.tf = e.tw = e.r = 1;
        ASSERT_EQ(ProfDlg_WaardenUitDatabase(nullptr, &e), 1) << g.naam;
        EXPECT_NEAR(V(e.Breedte), g.breedte, 1e-12) << g.naam;
        EXPECT_NEAR(V(e.Hoogte), 0.3, 1e-12);
        EXPECT_NEAR(V(e.BreedteKopie), std::stod(g.naam + 4) / 1000, 1e-6);  // not rounded
        EXPECT_FLOAT_EQ(V(e.PlaatBreedte), static_cast<float>(std::stod(g.naam + 4) / 1000));
        EXPECT_NEAR(V(e.HoogteZonderDruklaag), 0.3, 1e-7);
        EXPECT_EQ(V(e.tf) + V(e.tw) + V(e.r), 0);
    }
    ProfielKeuzeRecord ipe = Profiel(PRF_IPE, "IPE200");
    ASSERT_EQ(ProfDlg_WaardenUitDatabase(nullptr, &ipe), 1);
    EXPECT_DOUBLE_EQ(V(ipe.Hoogte), 0.2);
    EXPECT_DOUBLE_EQ(V(ipe.Breedte), 0.1);
    EXPECT_NEAR(V(ipe.A), 2.848e-3, 2e-6);  // EN 10365: 28.48 cm2
    EXPECT_DOUBLE_EQ(V(ipe.A), V(ipe.AGemiddeld));
    EXPECT_NEAR(V(ipe.Zs), 0.1, 1e-7);
    ProfielKeuzeRecord onbekend = Profiel(0, "XYZ123", 0.7, 0.8);
    EXPECT_EQ(ProfDlg_WaardenUitDatabase(nullptr, &onbekend), 0);
    EXPECT_DOUBLE_EQ(V(onbekend.Breedte), 0.7);
}

}  // namespace
