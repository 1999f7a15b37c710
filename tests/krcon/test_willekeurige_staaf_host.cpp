// End to end through the host: the arbitrary steel member and the lateral-torsional buckling
// module typed into their pages by krcon-host's module job, calculated, and their PDF reports
// read back as text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
// GCC 12 reports a spurious maybe-uninitialized inside std::regex at -O1.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "krtest.h"

namespace {

std::string Map(const std::string& pad) { return pad.substr(0, pad.find_last_of('/')); }

std::string HostProgramma() {
    char buf[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? Map(std::string(buf, static_cast<size_t>(n))) + "/krcon-host" : std::string();
}

std::string Voorbeeld(const std::string& naam) {
    // tests/fixtures -> the repository's resources/examples
    return Map(Map(krtest::FixturePath("x"))) + "/../resources/examples/" + naam;
}

bool Heeft(const char* programma) {
    return std::system((std::string("command -v ") + programma + " > /dev/null 2>&1").c_str()) == 0;
}

std::string Lees(const std::string& pad) {
    std::ifstream f(pad);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Runs the module job with the example and answers the PDF's text (empty when it failed).
std::string Rapport(const std::string& module, const std::string& voorbeeld, int* rc) {
    const std::string map = ::testing::TempDir();
    const std::string pdf = map + "/" + module + ".pdf", tekst = map + "/" + module + ".txt";
    std::remove(pdf.c_str());
    const std::string opdracht = HostProgramma() + " module " + module + " " + Voorbeeld(voorbeeld) + " --pdf " + pdf +
                                 " > " + map + "/" + module + ".uit 2>&1";
    *rc = std::system(opdracht.c_str());
    if (std::system(("pdftotext -layout " + pdf + " " + tekst).c_str()) != 0) return "";
    return Lees(tekst);
}

// The first number after the pattern (a regular expression whose first group is the number).
double Getal(const std::string& tekst, const std::string& patroon) {
    std::smatch m;
    if (!std::regex_search(tekst, m, std::regex(patroon))) return std::nan("");
    return std::stod(m[1].str());
}

class HostModuleTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        if (!Heeft("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        ASSERT_EQ(access(HostProgramma().c_str(), X_OK), 0) << HostProgramma();
    }
};

// IPE 400, S355, L = 6 m, fork supports, braced, laterally unrestrained between the ends;
// N_Ed = 300 kN, q = 40 kN/m at the centroid: M_y,Ed = 40 x 6^2 / 8 = 180 kNm.
// Section (profile database from the published dimensions h 400, b 180, tw 8.6, tf 13.5, r 21):
// A = 8446 mm2, W_pl,y = 1307e3 mm3, I_y = 23130e4, I_z = 1318e4, I_t = 51.08e4 mm4.
// gamma_M0 = gamma_M1 = 1.0 (NEN-EN 1993-1-1 NB); E = 210000, G = 80769 N/mm2.
//   Mc,y,Rd = 1307e3 x 355 = 464.0 kNm
//   Mcr (NB.NB.2 with table NB.NB.1: C1 = 1.13, C2 = 0.45, load at the centroid so the C2 term
//     drops out): s = h/2 sqrt(E Iz / G It) = 200 sqrt(2.7678e12 / 4.1257e10) = 1638.1 mm;
//     C = C1 pi sqrt(1 + pi^2 s^2 / L^2) = 1.13 pi sqrt(1.73567) = 4.677;
//     Mcr = C / L sqrt(E Iz G It) = 4.677 / 6000 x 3.3792e11 = 263.4 kNm
//   lambda_LT = sqrt(464.0 / 263.4) = 1.327; rolled I, h/b = 2.22 > 2: curve c, alpha_LT = 0.49,
//     6.57 with lambda_LT,0 = 0.4, beta = 0.75: phi_LT = 0.5 (1 + 0.49 x 0.927 + 0.75 x 1.7615)
//     = 1.3877; chi_LT = 1 / (1.3877 + sqrt(1.9258 - 1.3211)) = 0.462
//   6.58, k_c = 0.94 (table 6.6, uniform load): f = 1 - 0.5 x 0.06 x (1 - 2 x 0.527^2) = 0.9867;
//     chi_LT,mod = 0.462 / 0.9867 = 0.468;  Mb,Rd = 0.468 x 464.0 = 217.2 kNm
//   Flexural buckling, L_cr = 6 m: Ncr,y = pi^2 E Iy / L^2 = 13317 kN, lambda_y = 0.475, curve a:
//     chi_y = 0.932; Ncr,z = 758.8 kN, lambda_z = 1.988, curve b: chi_z = 0.212
//     N_Rk = 8446 x 355 = 2998 kN: N/(chi_y N_Rk) = 0.1074, N/(chi_z N_Rk) = 0.4725
//   Annex B (uniform load, M_h = 0): C_my = C_mLT = 0.95;
//     k_yy = 0.95 (1 + 0.275 x 0.1074) = 0.978; k_zy = 1 - 0.1 / (0.95 - 0.25) x 0.4725 = 0.932
//     (lambda_z >= 1: the lower bound of B.2 governs)
//   6.61: 0.1074 + 0.978 x 180 / 217.2 = 0.918;  6.62: 0.4725 + 0.932 x 180 / 217.2 = 1.245
TEST_F(HostModuleTest, TheIpe400BeamColumnReportCarriesTheHandComputedResistancesAndChecks) {
    int rc = -1;
    const std::string t = Rapport("willekeurigestaaf", "willekeurigestaaf_ipe400_geschoord.txt", &rc);
    ASSERT_FALSE(t.empty());
    EXPECT_NEAR(Getal(t, R"(Mc,y,Rd = ([0-9.]+) kNm)"), 464.0, 0.5);
    EXPECT_NEAR(Getal(t, R"(M_cr = ([0-9.]+) kNm)"), 263.4, 0.5);
    EXPECT_NEAR(Getal(t, R"(S = ([0-9.]+))"), 1638.1, 1.0);
    EXPECT_NEAR(Getal(t, R"(λ_LT,rel = ([0-9.]+))"), 1.327, 0.0015);
    EXPECT_NEAR(Getal(t, R"(χ_LT = ([0-9.]+))"), 0.462, 0.0015);
    EXPECT_NEAR(Getal(t, R"(χ_LT,mod = ([0-9.]+))"), 0.468, 0.0015);
    EXPECT_NEAR(Getal(t, R"(M_b,Rd = ([0-9.]+) kNm)"), 217.2, 0.3);
    EXPECT_NEAR(Getal(t, R"(χ = ([0-9.]+)\s+kromme b)"), 0.932, 0.0015);
    EXPECT_NEAR(Getal(t, R"(kromme b, χ = ([0-9.]+))"), 0.212, 0.0015);
    EXPECT_NEAR(Getal(t, R"(kyy = ([0-9.]+))"), 0.978, 0.0015);
    EXPECT_NEAR(Getal(t, R"(kzy = ([0-9.]+))"), 0.932, 0.0015);
    EXPECT_NEAR(Getal(t, R"(eerste\s+[0-9.]+\s+\+[0-9.]+\s+\+[0-9.]+\s+([0-9.]+))"), 0.918, 0.0015);
    EXPECT_NEAR(Getal(t, R"(tweede\s+[0-9.]+\s+\+[0-9.]+\s+\+[0-9.]+\s+([0-9.]+))"), 1.245, 0.0015);
    // the design forces: N_Ed and M_y,Ed as typed
    EXPECT_NEAR(Getal(t, R"(My,max\s+(-?[0-9.]+))"), -300.0, 0.1);
    EXPECT_NEAR(Getal(t, R"(M_y,Ed = (-?[0-9.]+) kNm)"), -180.0, 0.1);  // sagging: the top flange in compression
}

// IPE 300 S235, 7.2 m, purlins on the top flange every 2.4 m, downward loads on the top flange
// (1.0 h): combination 1 (6.10a) q = 1.35 x 6 + 1.5 x 0.5 x 9 = 14.85 kN/m, F = 1.5 x 0.5 x 15 =
// 11.25 kN at 2.4 m. R_A = 14.85 x 3.6 + 11.25 x 4.8 / 7.2 = 60.96 kN, R_B = 57.21 kN;
//   M(2.4) = 60.96 x 2.4 - 14.85 x 2.4^2 / 2 = 103.53 kNm, M(4.8) = 57.21 x 2.4 - 42.77 = 94.53 kNm,
//   M_max = 110.2 kNm at 3.347 m, in the middle part: it governs, l_kip = 2.4 m (not 7.2 m);
//   beta = 94.53 / 103.53 = 0.913; the part carries the equivalent uniform load of the moment
//   line, q = 8 x 110.2 / 7.2^2 = 17.0 kN/m, so B* = 8 M / (8 M + q l^2) with the larger end
//   moment: 828.2 / (828.2 + 17.0 x 2.4^2) = 0.894.
//   The same part under its end moments alone (NB.NB.1 row 0: C1 = 1.75 - 1.05 x 0.913 + 0.3 x
//   0.913^2 = 1.0414) has Mcr = 1.0414 x pi / 2400 sqrt(1 + pi^2 (1325 / 2400)^2) x 1.43547e11 =
//   391.7 kNm; its load on the top flange can only lower that.
TEST_F(HostModuleTest, TheTopFlangeRestraintsOfTheExampleBeamMakeItsPartsOf2_4m) {
    int rc = -1;
    const std::string t = Rapport("willekeurigestaaf", "willekeurigestaaf_ligger_kipsteunen.txt", &rc);
    ASSERT_FALSE(t.empty());
    EXPECT_NE(t.find("Effectieve kipsteunen bovenflens: 3*2.4"), std::string::npos);
    EXPECT_NEAR(Getal(t, R"(Kiplengte l_kip = ([0-9.]+) m)"), 2.4, 1e-6);
    EXPECT_NEAR(Getal(t, R"(momentverhouding β = ([0-9.]+))"), 0.913, 0.0015);
    EXPECT_NEAR(Getal(t, R"(B\* = ([0-9.]+))"), 0.894, 0.0015);
    const double Mcr = Getal(t, R"(M_cr = ([0-9.]+) kNm)");
    EXPECT_LT(Mcr, 391.7);
    EXPECT_GT(Mcr, 0.9 * 391.7);
    // a correction for the moment distribution is printed only with its 6.58 line under it
    for (size_t i = t.find("Correctie voor de momentenverdeling"); i != std::string::npos;
         i = t.find("Correctie voor de momentenverdeling", i + 1)) {
        const size_t volgende = t.find_first_not_of(" \n", t.find('\n', i));
        EXPECT_EQ(t.compare(volgende, 12, "Formule 6.58"), 0) << t.substr(i, 200);
    }
}

// The report prints a combination heading only with the member check under it.
TEST_F(HostModuleTest, EveryCombinationHeadingOfTheReportHasItsMemberCheckUnderIt) {
    int rc = -1;
    const std::string t = Rapport("willekeurigestaaf", "willekeurigestaaf_ipe400_geschoord.txt", &rc);
    ASSERT_FALSE(t.empty());
    std::istringstream regels(t);
    std::string regel, kop;
    int koppen = 0;
    while (std::getline(regels, regel)) {
        if (regel.find_first_not_of(' ') == std::string::npos || regel.find("Blad ") != std::string::npos) continue;
        if (!kop.empty()) {
            EXPECT_NE(regel.find("Toetsing staalstaaf"), std::string::npos) << kop << " is followed by: " << regel;
            kop.clear();
        }
        if (std::regex_match(regel, std::regex(R"(\s*Belastingcombinatie \d+\s*)"))) {
            kop = regel;
            ++koppen;
        }
    }
    EXPECT_TRUE(kop.empty()) << kop << " ends the report";
    EXPECT_EQ(koppen, 2);  // the two fundamental combinations; the serviceability ones print no check
}

struct Woord {
    double x0, y0, x1, y1;
    std::string tekst;
};
// The words of page 2 (the force figures) with their boxes, in PDF points from the top left.
std::vector<Woord> WoordenBlad2(const std::string& voorbeeld) {
    const std::string map = ::testing::TempDir(), pdf = map + "/labels.pdf", html = map + "/labels.html";
    std::remove(pdf.c_str());
    std::system((HostProgramma() + " module willekeurigestaaf " + Voorbeeld(voorbeeld) + " --pdf " + pdf + " > " + map +
                 "/labels.uit 2>&1").c_str());
    std::system(("pdftotext -bbox -f 2 -l 2 " + pdf + " " + html).c_str());
    std::vector<Woord> w;
    const std::string t = Lees(html);
    const std::regex e(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    for (auto i = std::sregex_iterator(t.begin(), t.end(), e); i != std::sregex_iterator(); ++i)
        w.push_back({std::stod((*i)[1]), std::stod((*i)[2]), std::stod((*i)[3]), std::stod((*i)[4]), (*i)[5]});
    return w;
}
const Woord* Zoek(const std::vector<Woord>& w, const std::string& tekst) {
    for (const Woord& x : w)
        if (x.tekst == tekst) return &x;
    return nullptr;
}

// The values of the force figures stand at their own end and clear of each other: the restrained
// beam's shear is -61.0 kN at its start (R_A = 60.96 kN, the point load near it) and 57.2 kN at
// its end; the braced beam's shear is antisymmetric; the unbraced example's span maximum of the
// moment lies near its end value.
TEST_F(HostModuleTest, TheForceFigureValuesStandAtTheirEndsAndClearOfEachOther) {
    const std::vector<Woord> ligger = WoordenBlad2("willekeurigestaaf_ligger_kipsteunen.txt");
    const Woord *begin = Zoek(ligger, "-61.0"), *eind = Zoek(ligger, "57.2");
    ASSERT_TRUE(begin && eind);
    EXPECT_LT(begin->x1, eind->x0);
    // the braced IPE 400 under its downward 40 kN/m: V = -120 kN at the start, +120 kN at the end
    const std::vector<Woord> balk = WoordenBlad2("willekeurigestaaf_ipe400_geschoord.txt");
    const Woord *min120 = Zoek(balk, "-120.0"), *plus120 = Zoek(balk, "120.0");
    ASSERT_TRUE(min120 && plus120);
    EXPECT_LT(min120->x1, plus120->x0);
    const std::vector<Woord> kolom = WoordenBlad2("willekeurigestaaf_ongeschoord.txt");
    const Woord *veld = Zoek(kolom, "15.1"), *rand = Zoek(kolom, "15.0");
    ASSERT_TRUE(veld && rand);
    const bool raken = veld->x0 < rand->x1 && rand->x0 < veld->x1 && veld->y0 < rand->y1 && rand->y0 < veld->y1;
    EXPECT_FALSE(raken);
}

// The load figures' values clear of every other text (the braced beam's axial force 300.0 stood
// over its length 6.000 and the roller), and each force figure named with its quantity and unit:
// the braced beam under 40 kN/m over 6 m, M = 40 x 6^2 / 8 = 180 kNm in the left figure,
// V = 40 x 6 / 2 = 120 kN in the right one. A word's box runs from the font's ascent to its
// descent; its letters take the middle three fifths of it.
TEST_F(HostModuleTest, FigureTextsStandApartAndTheForceFiguresCarryTheirUnits) {
    for (const char* voorbeeld : {"willekeurigestaaf_ipe400_geschoord.txt", "willekeurigestaaf_ongeschoord.txt",
                                  "willekeurigestaaf_ligger_kipsteunen.txt"}) {
        SCOPED_TRACE(voorbeeld);
        const std::vector<Woord> w = WoordenBlad2(voorbeeld);
        ASSERT_FALSE(w.empty());
        for (size_t i = 0; i < w.size(); ++i)
            for (size_t j = i + 1; j < w.size(); ++j) {
                const Woord &a = w[i], &b = w[j];
                const double da = 0.2 * (a.y1 - a.y0), db = 0.2 * (b.y1 - b.y0);
                EXPECT_FALSE(a.x0 < b.x1 && b.x0 < a.x1 && a.y0 + da < b.y1 - db && b.y0 + db < a.y1 - da)
                    << a.tekst << " over " << b.tekst;
            }
    }
    const std::vector<Woord> balk = WoordenBlad2("willekeurigestaaf_ipe400_geschoord.txt");
    // The figures' names: "M [kNm]" and "V [kN]" (the input table's units follow other words).
    auto naam = [&](const char* grootheid, const char* eenheid) -> const Woord* {
        for (size_t i = 0; i + 1 < balk.size(); ++i)
            if (balk[i].tekst == grootheid && balk[i + 1].tekst == eenheid) return &balk[i + 1];
        return nullptr;
    };
    const Woord *kNm = naam("M", "[kNm]"), *kN = naam("V", "[kN]"), *M = Zoek(balk, "-180.0"), *V = Zoek(balk, "120.0");
    ASSERT_TRUE(kNm && kN && M && V);
    const double midden = 595.0 / 2.0;
    EXPECT_LT(kNm->x1, midden);
    EXPECT_LT(M->x1, midden);
    EXPECT_GT(kN->x0, midden);
    EXPECT_GT(V->x0, midden);
}

// IPE 300, S235, L = 5 m without lateral restraint, equal end moments of 50 kNm: a uniform
// moment, beta = 1, table NB.NB.1: C1 = 1.0; load at the centroid.
// Section (published: h 300, b 150, tw 7.1, tf 10.7): I_z = 603.8e4, I_t = 20.12e4 mm4,
// W_pl,y = 628.4e3 mm3; E = 210000, G = 80769 N/mm2, gamma_M1 = 1.0.
//   s = 150 sqrt(E Iz / G It) = 150 sqrt(1.26798e12 / 1.62507e10) = 1325.0 mm
//   C = C1 pi sqrt(1 + pi^2 (1325.0 / 5000)^2) = pi x 1.30119 = 4.088
//   Mcr = C / L sqrt(E Iz G It) = 4.088 / 5000 x 1.43546e11 = 117.36 kNm
//   lambda_LT = sqrt(147.67 / 117.36) = 1.122; h/b = 2: curve b, alpha_LT = 0.34 (6.57):
//   phi = 0.5 (1 + 0.34 x 0.7217 + 0.75 x 1.2583) = 1.0946; chi_LT = 1 / (1.0946 + 0.5043) = 0.625
//   (k_c = 1 for a uniform moment: no 6.58 correction); Mb,Rd = 0.6254 x 147.67 = 92.36 kNm;
//   unity check 50 / 92.36 = 0.541
TEST_F(HostModuleTest, TheLateralTorsionalBucklingModuleReportsTheHandComputedUniformMomentCase) {
    int rc = -1;
    const std::string t = Rapport("kipstabiliteit", "kipstabiliteit_eindmomenten.txt", &rc);
    ASSERT_FALSE(t.empty());
    EXPECT_NEAR(Getal(t, R"(C1\s+([0-9.]+))"), 1.0, 0.0005);
    EXPECT_NEAR(Getal(t, R"(\bC\s+([0-9.]+)\s+k_red)"), 4.088, 0.0015);
    EXPECT_NEAR(Getal(t, R"(\bS\s+([0-9.]+))"), 1325.0, 0.5);
    EXPECT_NEAR(Getal(t, R"(λ_LT,rel\s+([0-9.]+))"), 1.122, 0.0015);
    EXPECT_NEAR(Getal(t, R"(Mb,Rd \[kNm\]\s+([0-9.]+))"), 92.36, 0.05);
    EXPECT_NEAR(Getal(t, R"(χ_LT\s+([0-9.]+))"), 0.625, 0.0015);
    EXPECT_NEAR(Getal(t, R"(Unity check\s+([0-9.]+))"), 0.541, 0.0015);
}

// A value outside its page limit is refused: nothing is calculated and the job says so.
TEST_F(HostModuleTest, ALoadApplicationPointOutsideItsLimitsIsRefusedByThePage) {
    const std::string map = ::testing::TempDir();
    const std::string invoer = map + "/kip_buiten.txt";
    std::ofstream(invoer) << "profiel = IPE300\nstaalsoort = 235\nlengte = 5\nmoment_links = 50\nmoment_rechts = 50\naangrijpplaats = 1.11\n";
    const std::string uit = map + "/kip_buiten.uit";
    const int rc = std::system((HostProgramma() + " module kipstabiliteit " + invoer + " > " + uit + " 2>&1").c_str());
    EXPECT_NE(rc, 0);
    EXPECT_NE(Lees(uit).find("Aangrijpplaats"), std::string::npos) << Lees(uit);
}

}  // namespace
