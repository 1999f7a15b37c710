// The masonry concentrated-load module: defaults, a bearing on a clay brick wall against a hand
// computation, the combinations under tension, and the run through the host.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "Metselwerk.h"
#include "krtest.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {

HMODULE Tekst() { return KRLIB_GetTxtLib(); }
// A record's double by value: its packed doubles may lie at 4 mod 8 and are not bound to references.
double V(double w) { return w; }

// 100 mm clay bricks (20 % holes, fb 30) in general-purpose mortar fm 10, Dutch annex, class 3;
// wall 2600 x 3000; bearing 100 x 150 at 500 mm from one end; N1 = 25 kN, N3 = 15 kN, psi0 0.4.
STR_METSELWERK_OPLEGGING Oplegging() {
    STR_METSELWERK_OPLEGGING r{};
    MetselwerkOplegging_Initdata_EN(&r, Tekst());
    r.mat.perc_gaten = 20.0;
    r.mat.fb = 30.0;
    r.mat.fm = 10.0;
    r.afm.t = 100.0;
    r.afm.h = 2600.0;
    r.afm.b_oplegging = 100.0;
    r.afm.l_oplegging = 150.0;
    r.afm.a1 = 500.0;
    r.afm.a2 = 2350.0;
    r.N_oplegging[0] = -25000.0;
    r.N_oplegging[2] = -15000.0;
    r.psi0_3 = r.psi0_4 = 0.4;
    return r;
}

class MetselwerkOpl : public krtest::Test {};

TEST_F(MetselwerkOpl, DefaultBearingInTheMiddleOfTheWall) {
    STR_METSELWERK_OPLEGGING r{};
    ASSERT_EQ(MetselwerkOplegging_Initdata_EN(&r, Tekst()), 1);
    // (3000 - 71) / 2
    EXPECT_EQ(V(r.afm.a1), 1464.5);
    EXPECT_EQ(V(r.afm.a2), 1464.5);
    EXPECT_EQ(V(r.afm.b_oplegging), 80.0);
    EXPECT_EQ(r.mat.klasse_gammaM, 3);
}

TEST_F(MetselwerkOpl, BearingAgainstHandComputation) {
    STR_METSELWERK_OPLEGGING r = Oplegging();
    ASSERT_EQ(MetselwerkOplegging_Toetsing(&r), 1);
    // Dutch annex, group 1 clay, general mortar: fk = 0.6 x 30^0.65 x 10^0.25 = 9.73375; fd = fk/1.7.
    EXPECT_NEAR(V(r.fk), 9.733747, 1e-5);
    EXPECT_NEAR(V(r.fd), 5.725734, 1e-5);
    // l_efm = 150 + min(500, 2600/(2 sqrt 3)) + min(2350, 750.555) = 1400.555; A_ef = 140055.5 mm2;
    // beta = min((1 + 0.3 x 500/2600)(1.5 - 1.1 x 15000/140055.5), 1.25 + 500/5200) = 1.346154.
    EXPECT_NEAR(V(r.l_efm), 1400.5553, 1e-3);
    EXPECT_NEAR(V(r.beta_conc), 1.3461538, 1e-6);
    EXPECT_NEAR(V(r.N_Rdc), 115615.78, 0.05);
    // Mid-height: h_ef/t = 26, e_mk = max(2600/450, 5, 10) = 10; u = (26 - 1.67)/(19.3 - 3.1) = 1.50185;
    // Phi_m = 0.8 e^(-u^2/2) = 0.259001; N_Rd = Phi_m t fd l_efm = 207.698 kN.
    EXPECT_NEAR(V(r.e_mk), 10.0, 1e-9);
    EXPECT_NEAR(V(r.Phi), 0.2590011, 1e-6);
    EXPECT_NEAR(V(r.N_Rd), 207698.33, 0.05);
    // 6.10b with N3: 1.2 x 25 + 1.5 x 15 = 52.5 kN governs the concentrated load: 52.5 / 115.616.
    EXPECT_NEAR(V(r.combinatie[1].N_Ed), -52500.0, 1e-3);
    EXPECT_NEAR(V(r.combinatie[1].uc_conc), 0.4540903, 1e-6);
    EXPECT_NEAR(V(r.combinatie[1].uc_N), 0.2527705, 1e-6);
    EXPECT_EQ(r.maatgevend_comb, 1);
    EXPECT_NEAR(V(r.uc_max), 0.4540903, 1e-6);
    EXPECT_EQ(r.tekst_max, 35202);
    EXPECT_GE(KRMET_Zoek_Melding(r.meldingen, r.aantal_meldingen, 0, 56), 0);
}

// A bearing load 20 mm eccentric at the top of a 150 mm calcium silicate wall in thin-layer mortar
// (fb 20, h 2700 held at top and bottom, bearing 150 x 200 at a1 = a2 = 1900), the independent
// reviewer's hand values (EN 1996-1-1 6.1.2.2 (6.6), (6.7)): M_md = N e/2 at mid-height, e_mk =
// 10 + e_init 6.0 = 16.0 mm, Annex G Phi_m 0.4676, N_Rd on l_efm 1758.8 x t: 740.7 kN (with e
// taken whole, e_mk 26.0 and Phi_m 0.329).
TEST_F(MetselwerkOpl, EccentricBearingLoadTakesHalfItsMomentAtMidHeight) {
    STR_METSELWERK_OPLEGGING r = Oplegging();
    r.mat.soort_steen = 2;
    r.mat.perc_gaten = 0.0;
    r.mat.soort_mortel = 2;
    r.mat.fb = 20.0;
    r.afm.t = 150.0;
    r.afm.h = 2700.0;
    r.afm.l = 4000.0;
    r.afm.b_oplegging = 150.0;
    r.afm.l_oplegging = 200.0;
    r.afm.a1 = r.afm.a2 = 1900.0;
    r.afm.e_oplegging = 20.0;
    ASSERT_EQ(MetselwerkOplegging_Toetsing(&r), 1);
    EXPECT_NEAR(V(r.e_mk), 16.0, 0.05);
    // Annex G's form for E = 700 fk rounds the constants of (G.3): 0.4671 against 0.4676.
    EXPECT_NEAR(V(r.Phi), 0.4676, 0.001);
    EXPECT_NEAR(V(r.l_efm), 1758.8, 0.1);
    EXPECT_NEAR(V(r.N_Rd), 740700.0, 1000.0);
}

// 5.5.1.4(2) for the bearing's wall: h 2700 on 100 mm is h_ef/t_ef = 27, at the limit, and
// passes; h 2800 is 28 > 27 and does not satisfy (ratio 28 / 27 = 1.037).
TEST_F(MetselwerkOpl, SlendernessAboveTwentySevenDoesNotSatisfy) {
    for (double h : {2700.0, 2800.0}) {
        STR_METSELWERK_OPLEGGING r = Oplegging();
        r.afm.h = h;
        ASSERT_EQ(MetselwerkOplegging_Toetsing(&r), 1);
        CKrgPagina pagina;
        krg_StartRapport(&pagina, "");
        MetselwerkOplegging_PrintRapport(&pagina, Tekst(), &r);
        std::string t;
        for (const KrgPaginaActie& a : pagina.acties) t += a.tekst + "\n";
        const bool regel =
            t.find("Slankheid hef/tef = 28.00 > 27 (EN 1996-1-1 art. 5.5.1.4(2)), unity check 1.037: voldoet niet") !=
            std::string::npos;
        EXPECT_EQ(regel, h > 2700.0) << t;
        EXPECT_EQ(t.find("Slankheid") != std::string::npos, h > 2700.0) << t;
    }
}

TEST_F(MetselwerkOpl, TensionAndEmptyLoads) {
    STR_METSELWERK_OPLEGGING r = Oplegging();
    r.N_oplegging[0] = 10000.0;  // net upward in every combination
    r.N_oplegging[2] = 0.0;
    ASSERT_EQ(MetselwerkOplegging_Toetsing(&r), 1);
    for (const STR_METSELWERK_OPLEGGING_COMB& k : r.combinatie) {
        EXPECT_EQ(V(k.uc_conc), 0.0);
        EXPECT_EQ(V(k.uc_N), 0.0);
        EXPECT_EQ(k.tekst_N, 0);
    }
    EXPECT_GE(KRMET_Zoek_Melding(r.meldingen, r.aantal_meldingen, 0, 60), 0);
    STR_METSELWERK_OPLEGGING leeg = Oplegging();
    for (int k = 0; k < 4; ++k) leeg.N_oplegging[k] = 0.0;
    ASSERT_EQ(MetselwerkOplegging_Toetsing(&leeg), 1);
    EXPECT_EQ(leeg.maatgevend_comb, 0);
    EXPECT_EQ(V(leeg.uc_max), 0.0);
}

TEST_F(MetselwerkOpl, UnknownMasonryCodeVariantIsRefused) {
    KRLIB_SetNormMetselwerk(1);
    STR_METSELWERK_OPLEGGING r = Oplegging();
    EXPECT_EQ(MetselwerkOplegging_Toetsing(&r), 0);
    EXPECT_GE(KRMET_Zoek_Melding(r.meldingen, r.aantal_meldingen, 0, 3), 0);
    KRLIB_SetNormMetselwerk(2);
}

std::string Map(const std::string& pad) { return pad.substr(0, pad.find_last_of('/')); }

TEST(MetselwerkOplHost, ExampleBearingThroughTheModuleJob) {
    char buf[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    ASSERT_GT(n, 0);
    const std::string host = Map(std::string(buf, static_cast<size_t>(n))) + "/krcon-host";
    const std::string voorbeeld = Map(Map(krtest::FixturePath("x"))) + "/../resources/examples/metselwerkoplegging.txt";
    const std::string uit = ::testing::TempDir() + "/metselwerkoplegging.uit";
    const int rc = std::system((host + " module metselwerkoplegging " + voorbeeld + " > " + uit + " 2>&1").c_str());
    EXPECT_EQ(rc, 0);
    std::ifstream f(uit);
    std::stringstream s;
    s << f.rdbuf();
    // The bearing of the hand computation above, typed into the geometry page (its controls share
    // their numbers with the material page's): NRdc 115.6 kN, BC 2: 52.5 / 115.616 = 0.45.
    EXPECT_NE(s.str().find("Maatgevende combinatie : BC 2"), std::string::npos) << s.str();
    EXPECT_NE(s.str().find("Unity check            : 0.45"), std::string::npos);
    EXPECT_NE(s.str().find("NRdc = 115.6 kN"), std::string::npos);
    EXPECT_NE(s.str().find("Ab = 15000 mm"), std::string::npos);
}

// The geometry page ties l to a1 + l_oplegging + a2: a file whose wall length does not fit its
// bearing (2000 against 500 + 100 + 500) is refused by the line the page overwrote, not reported
// with l = 1100; a file that fits is calculated on its own values.
TEST(MetselwerkOplHost, WallLengthThePageReplacesIsRefused) {
    char buf[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    ASSERT_GT(n, 0);
    const std::string host = Map(std::string(buf, static_cast<size_t>(n))) + "/krcon-host";
    const std::string kop =
        "soort_steen = Baksteen\nperc_gaten = 20\nsoort_mortel = Algemene\nfb = 30\nfm = 10\nt = 100\n"
        "h = 2600\nb_oplegging = 100\nN_1 = -25\nN_3 = -15\npsi0_3 = 0.4\npsi0_4 = 0.4\n";
    for (const char* l : {"2000", "1100"}) {
        const std::string bestand = ::testing::TempDir() + "/opl_l.txt", uit = ::testing::TempDir() + "/opl_l.uit";
        std::ofstream(bestand) << kop << "l = " << l << "\nl_oplegging = 100\na1 = 500\na2 = 500\n";
        const int rc = std::system((host + " module metselwerkoplegging " + bestand + " > " + uit + " 2>&1").c_str());
        std::ifstream f(uit);
        std::stringstream s;
        s << f.rdbuf();
        if (std::string(l) == "2000") {
            EXPECT_EQ(WEXITSTATUS(rc), 1) << s.str();
            EXPECT_NE(s.str().find("opl_l.txt:13: l: de pagina heeft 2000 vervangen door 1100"), std::string::npos)
                << s.str();
        } else {
            EXPECT_EQ(WEXITSTATUS(rc), 0) << s.str();
            EXPECT_NE(s.str().find("l = 1100 mm"), std::string::npos) << s.str();
        }
    }
}

}  // namespace
