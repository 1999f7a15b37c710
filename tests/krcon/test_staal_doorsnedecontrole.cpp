// The cross-section check module: its page and its check, the calculation through the steel
// library against hand computations, the marking of unity checks above 1.004999 on the report,
// and the whole road through the host's module job to a PDF.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "KrConApp.h"
#include "KrConMeldingen.h"
#include "KrConModulePagina.h"
#include "StaalDoorsnedeControle.h"
#include "krtest.h"
#include "plat_krgrf.h"
#include "plat_krprf.h"

namespace {

constexpr int kHost = 9300;

class Deel : public KrConHostPart {
public:
    explicit Deel(CWnd* host) : host_(host) {}
    CWnd* HostVenster() override { return host_; }
    void ZetModuleObject(void* o) override { object = o; }
    HWND MeldingRegel() override { return nullptr; }
    void* object = nullptr;

private:
    CWnd* host_;
};

STR_STAAL_DOORSNEDECONTROLE Record(const char* profiel, float M1, float M2, float V1, float V2, float N1 = 0.0f,
                                   float N2 = 0.0f) {
    STR_STAAL_DOORSNEDECONTROLE r{};
    std::snprintf(r.profielNaam, sizeof r.profielNaam, "%s", profiel);
    r.klasse = 1;
    r.gewalstGelast = 1;
    r.warmKoud = 1;
    r.fyd = 235.0f;
    r.belastingFactor = 1.0f;
    r.M[0] = M1;
    r.M[1] = M2;
    r.V[0] = V1;
    r.V[1] = V2;
    r.N[0] = N1;
    r.N[1] = N2;
    return r;
}

// A record calculated outside the module owns its message list.
struct Berekend {
    STR_STAAL_DOORSNEDECONTROLE r;
    explicit Berekend(const STR_STAAL_DOORSNEDECONTROLE& invoer) : r(invoer) { StaalDoorsnedeControle_Bereken(r); }
    ~Berekend() {
        KrGlobalArray lijst = StaalMeldingLijst_Lees(r.meldingen);
        KrGlobalArray_Free(&lijst);
    }
};

class DoorsnedeControleTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        krprf::ResetForTests();
        KrConApp_ResetVoorTests();
        win32::DialogTemplate host;
        win32::DialogControl c;
        c.className = "Static";
        c.id = RUzKon_ScrollDialog::kPlaatshouder;
        c.cx = 400;
        c.cy = 300;
        host.controls.push_back(c);
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(kHost), host);
        ASSERT_TRUE(hostDlg.Create(kHost, nullptr));
    }
    void TearDown() override {
        delete static_cast<RUzKon_ScrollDialog*>(deel.object);
        if (IsWindow(hostDlg.m_hWnd)) hostDlg.DestroyWindow();
        KrConApp_ResetVoorTests();
        krprf::ResetForTests();
        krtest::Test::TearDown();
    }
    HWND Maak(STR_STAAL_DOORSNEDECONTROLE& r) {
        HWND pagina = nullptr;
        EXPECT_NE(StaalDoorsnedeControle_CreateDialog(&deel, TextLib(), &r, &pagina), nullptr);
        return pagina;
    }

    CDialog hostDlg;
    Deel deel{&hostDlg};
};

TEST_F(DoorsnedeControleTest, TheLoadFactorLimitsAreTheValidationRow) {
    struct Geval {
        const char* tekst;
        int ok;
    };
    // Row 6: real between 0.01 and 10.
    const Geval gevallen[] = {{"0.009", 0}, {"10.01", 0}, {"0.01", 1}, {"10", 1}};
    STR_STAAL_DOORSNEDECONTROLE r = Record("IPE300", 10, 10, 10, 10);
    HWND pagina = Maak(r);
    ASSERT_NE(pagina, nullptr);
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        win32::ClearRecordedMessageBoxes();
        SetDlgItemTextA(pagina, IDC_DC_FACTOR, g.tekst);
        STR_STAAL_DOORSNEDECONTROLE uit = r;
        uit.belastingFactor = -1.0f;
        EXPECT_EQ(StaalDoorsnedeControle_CheckInputAndGetData(&uit), g.ok);
        if (g.ok) {
            EXPECT_FLOAT_EQ(uit.belastingFactor, static_cast<float>(std::atof(g.tekst)));
        } else {
            EXPECT_FLOAT_EQ(uit.belastingFactor, -1.0f);  // the host's record is left as it was
            ASSERT_FALSE(Boxes().empty());
            EXPECT_EQ(Boxes().back().caption, "Belastingfactor");
        }
    }
}

TEST_F(DoorsnedeControleTest, AnUnknownProfileIsRefusedWithStatus75) {
    STR_STAAL_DOORSNEDECONTROLE r = Record("IPE300", 10, 10, 10, 10);
    HWND pagina = Maak(r);
    ASSERT_NE(pagina, nullptr);
    SetDlgItemTextA(pagina, IDC_DC_PROFIEL, "IPE333");
    win32::ClearRecordedMessageBoxes();
    STR_STAAL_DOORSNEDECONTROLE uit = r;
    EXPECT_EQ(StaalDoorsnedeControle_CheckInputAndGetData(&uit), 0);
    EXPECT_STREQ(uit.profielNaam, "IPE300");
    EXPECT_EQ(StaalDoorsnedeControle_Record().status, 75);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_NE(Boxes().back().text.find("De staaf kon niet worden getoetst."), std::string::npos);
}

TEST_F(DoorsnedeControleTest, TheProfileButtonTakesTheTypedGradeThroughTheDialog) {
    // A typed grade of 300 is no item of the list: the dialog's grade table gets "S300", which
    // comes back as fyd 300 and stays the combo's text; the class is selected again.
    STR_STAAL_DOORSNEDECONTROLE r = Record("IPE300", 10, 10, 10, 10);
    r.klasse = 2;
    HWND pagina = Maak(r);
    ASSERT_NE(pagina, nullptr);
    SendDlgItemMessageA(pagina, IDC_DC_STAALSOORT, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    SetDlgItemTextA(pagina, IDC_DC_STAALSOORT, "300");
    SendMessageA(pagina, WM_COMMAND, MAKEWPARAM(IDC_DC_PROFIELKNOP, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(pagina, IDC_DC_PROFIELKNOP)));
    EXPECT_FLOAT_EQ(StaalDoorsnedeControle_Record().fyd, 300.0f);
    EXPECT_STREQ(StaalDoorsnedeControle_Record().profielNaam, "IPE300");
    char tekst[32] = {};
    GetDlgItemTextA(pagina, IDC_DC_STAALSOORT, tekst, sizeof tekst);
    EXPECT_STREQ(tekst, "300");
    EXPECT_EQ(SendDlgItemMessageA(pagina, IDC_DC_KLASSE, CB_GETCURSEL, 0, 0), 1);
}

TEST_F(DoorsnedeControleTest, UnityChecksOfAnIpe300AgainstTheHandComputation) {
    // IPE 300 (EN 10365): A = 5381 mm2, b = 150, tf = 10.7, tw = 7.1, r = 15, Wpl,y = 628.4e3 mm3.
    // Mc,Rd = Wpl fy / gM0 = 628.4e3 x 235 / 1.0 = 147.67 kNm;
    // Av = A - 2 b tf + (tw + 2 r) tf = 5381 - 3210 + 37.1 x 10.7 = 2568 mm2,
    // Vpl,Rd = Av fy / (sqrt 3 gM0) = 348.4 kN; Npl,Rd = A fy = 1264.5 kN.
    // Point 1: M 100, V 100, N 200 (tension); point 2: M 50, V 100, N 200; load factor 1.
    Berekend b(Record("IPE300", 100, 50, 100, 100, 200, 200));
    const STR_STAAL_DOORSNEDECONTROLE& r = b.r;
    EXPECT_EQ(r.status, 0);
    EXPECT_NEAR(r.ucBuiging[0], 100.0 / 147.67, 0.004);
    EXPECT_NEAR(r.ucBuiging[1], 50.0 / 147.67, 0.004);
    EXPECT_NEAR(r.ucDwarskracht[0], 100.0 / 348.4, 0.004);
    EXPECT_NEAR(r.ucDwarskracht[1], 100.0 / 348.4, 0.004);
    EXPECT_NEAR(r.ucNormaalkracht[0], 200.0 / 1264.5, 0.003);
    // The interaction is at least the bending check alone.
    EXPECT_GE(r.ucInteractie[0], r.ucBuiging[0] - 1e-4f);
    EXPECT_EQ(r.maatgevendeKlasse, 1);
    EXPECT_FLOAT_EQ(r.maatgevendeSpanning, 235.0f);
    // The load factor scales every force: 1.5 x 100 kNm.
    STR_STAAL_DOORSNEDECONTROLE f = Record("IPE300", 100, 50, 100, 100, 200, 200);
    f.belastingFactor = 1.5f;
    Berekend bf(f);
    EXPECT_NEAR(bf.r.ucBuiging[0], 150.0 / 147.67, 0.006);
}

TEST_F(DoorsnedeControleTest, EachPointTakesTheClassOfItsOwnForces) {
    // IPE 600 S355 (EN 10365: h 600, b 220, tw 12, tf 19, r 24): A = 8360 + 6744 + 0.8584 x 576 =
    // 15598.4 mm2, Wpl,y 3512e3, Wel,y 3069e3 mm3; eps = 0.8136. Point 1, the largest bending
    // stress, is in bending alone: web c/t = 514 / 12 = 42.83 < 72 eps, class 1,
    // Mpl,Rd = 3512e3 x 355 = 1246.8 kNm. Point 2 keeps the class of its own forces.
    struct Geval {
        float M1, N2, M2;
        double uc2;
        const char* waarom;
    };
    const Geval gevallen[] = {
        // N alone: the web in uniform compression, c/t 42.83 > 42 eps 34.17, class 4;
        // lambda_p = 42.83 / (28.4 eps 2) = 0.9269, rho = (0.9269 - 0.22) / 0.9269^2 = 0.8228
        // (EN 1993-1-5 4.4 (4.2)), Aeff = 15598.4 - 0.1772 x 514 x 12 = 14505.6, Nc,Rd = 5149.5 kN.
        {500.0f, -5300.0f, 0.0f, 5300.0 / 5149.5, "class 4 by its compression, not class 1"},
        // N 1500 with M 500: alpha = 0.5 + 1.5e6 / (2 x 514 x 12 x 355) = 0.843, class-2 limit
        // 456 eps / (13 alpha - 1) = 37.3 < 42.83; class 3 (psi > -1: 42 eps / (0.67 + 0.33 psi) > 56):
        // (6.42) 1500 / 5537.4 + 500 / (3069e3 x 355) = 0.2709 + 0.4589.
        {900.0f, -1500.0f, 500.0f, 1500.0 / 5537.4 + 500.0 / 1089.5, "class 3 by its N and M, not class 1"},
    };
    for (const Geval& g : gevallen) {
        STR_STAAL_DOORSNEDECONTROLE in = Record("IPE600", g.M1, g.M2, 0, 0, 0, g.N2);
        in.fyd = 355.0f;
        Berekend b(in);
        const STR_STAAL_DOORSNEDECONTROLE& r = b.r;
        EXPECT_NEAR(r.ucBuiging[0], g.M1 / 1246.8, 0.004) << g.waarom;
        const float uc2 = std::max({r.ucNormaalkracht[1], r.ucBuiging[1], r.ucInteractie[1]});
        EXPECT_NEAR(uc2, g.uc2, 0.004 * g.uc2) << g.waarom;
    }
}

TEST_F(DoorsnedeControleTest, AClass4SectionOnItsEffectiveSectionReportsTheYieldStrength) {
    // IPE 600 S355 under N -4000 kN at both points: class 4 by its web (c/t 42.83 > 42 eps 34.17),
    // checked on A_eff = 14505.6 mm2 at f_y: Nc,Rd = 5149.5 kN. The report's governing stress is
    // f_y = 355, not the stress up to which the web stays class 3 (5.5.2(9)), which no check takes.
    STR_STAAL_DOORSNEDECONTROLE in = Record("IPE600", 0, 0, 0, 0, -4000, -4000);
    in.fyd = 355.0f;
    Berekend b(in);
    EXPECT_EQ(b.r.maatgevendeKlasse, 4);
    EXPECT_NEAR(b.r.ucNormaalkracht[0], 4000.0 / 5149.5, 0.003);
    EXPECT_FLOAT_EQ(b.r.maatgevendeSpanning, 355.0f);
}

TEST_F(DoorsnedeControleTest, EqualForcesAtBothPointsGiveEqualColumns) {
    Berekend b(Record("HEA200", 40, 40, 60, 60, -150, -150));
    const STR_STAAL_DOORSNEDECONTROLE& r = b.r;
    EXPECT_GT(r.ucBuiging[0], 0.0f);
    EXPECT_NEAR(r.ucBuiging[0], r.ucBuiging[1], 1e-5f);
    EXPECT_NEAR(r.ucDwarskracht[0], r.ucDwarskracht[1], 1e-5f);
    EXPECT_NEAR(r.ucNormaalkracht[0], r.ucNormaalkracht[1], 1e-5f);
    EXPECT_NEAR(r.ucInteractie[0], r.ucInteractie[1], 1e-5f);
}

TEST_F(DoorsnedeControleTest, AProfileTheModuleRefusesGivesStatus75AndNoChecks) {
    Berekend b(Record("ROND50", 1, 1, 1, 1));
    const STR_STAAL_DOORSNEDECONTROLE& r = b.r;
    EXPECT_EQ(r.status, 75);
    EXPECT_EQ(r.statusSoort, 1);
    EXPECT_FLOAT_EQ(r.ucBuiging[0], 0.0f);
}

TEST_F(DoorsnedeControleTest, AMissingYieldStrengthGivesStatus121WithTheSteelMessage) {
    // The steel library's input check answers 37 (a yield strength below 1): status 121 of kind 4 and
    // the message {3, 203, 0, 37} in the module list.
    STR_STAAL_DOORSNEDECONTROLE r0 = Record("IPE300", 10, 10, 10, 10);
    r0.fyd = 0.5f;  // below the 1 N/mm2 the input check asks
    Berekend b(r0);
    EXPECT_EQ(b.r.status, 121);
    EXPECT_EQ(b.r.statusSoort, 4);
    const KrGlobalArray lijst = StaalMeldingLijst_Lees(b.r.meldingen);
    ASSERT_EQ(lijst.count, 1);
    const KRKON_MELDING& m = static_cast<const KRKON_MELDING*>(lijst.data)[0];
    EXPECT_EQ(m.soort, 3);
    EXPECT_EQ(m.code, 203);
    EXPECT_EQ(m.parameter, 37);
}

// The text of a report row and the attribute mask it was printed with.
const KrgPaginaActie* Rij(const CKrgPagina& p, const char* begin) {
    for (const KrgPaginaActie& a : p.acties)
        if (a.soort == KrgPaginaActie::Regel && a.tekst.rfind(begin, 0) == 0) return &a;
    return nullptr;
}

TEST_F(DoorsnedeControleTest, TheClassAndStressLinesNameTheGoverningValuesWhenTheyDiffer) {
    struct Geval {
        int klasse;
        float spanning;
        const char* klasseRegel;
        const char* spanningRegel;
    };
    // "%s%10d" and "%s%10.0f" alone, or followed by text 24 and the governing value.
    const Geval gevallen[] = {
        {1, 235.0f, "         1", "       235"},
        {3, 235.0f, "         1 maatgevend 3", "       235"},
        {1, 215.5f, "         1", "       235 maatgevend 215.5"},
    };
    for (const Geval& g : gevallen) {
        STR_STAAL_DOORSNEDECONTROLE r = Record("IPE300", 0, 0, 0, 0);
        r.maatgevendeKlasse = g.klasse;
        r.maatgevendeSpanning = g.spanning;
        CKrgPagina p;
        krg_StartRapport(&p, "");
        StaalDoorsnedeControle_PrintInvoer(&p, r, nullptr);
        bool klasse = false, spanning = false;
        for (const KrgPaginaActie& a : p.acties) {
            if (a.soort != KrgPaginaActie::Regel) continue;
            const size_t dp = a.tekst.find(':');
            if (dp == std::string::npos) continue;
            const std::string rest = a.tekst.substr(dp + 1);
            if (a.tekst.rfind("Minimale doorsnedeklasse", 0) == 0) klasse = rest == g.klasseRegel;
            if (a.tekst.rfind("Staalsoort", 0) == 0) spanning = rest == g.spanningRegel;
        }
        EXPECT_TRUE(klasse) << g.klasseRegel;
        EXPECT_TRUE(spanning) << g.spanningRegel;
    }
}

TEST_F(DoorsnedeControleTest, UnityChecksAbove1004999AreMarked) {
    STR_STAAL_DOORSNEDECONTROLE r = Record("IPE300", 0, 0, 0, 0);
    r.ucBuiging[0] = 1.004999f;
    r.ucBuiging[1] = 1.005f;
    r.ucDwarskracht[0] = 1.004999f;
    CKrgPagina p;
    krg_StartRapport(&p, "");
    StaalDoorsnedeControle_PrintResultaten(&p, TextLib(), r);
    const std::string leeg(44, ' ');
    const KrgPaginaActie* buiging = Rij(p, "Buiging");
    ASSERT_NE(buiging, nullptr);
    EXPECT_EQ(buiging->attrib, leeg + std::string(8, ' ') + "CCCCCCCC");
    EXPECT_NE(buiging->tekst.find("   1.005   1.005"), std::string::npos);  // "%8.3f" of both
    const KrgPaginaActie* dwars = Rij(p, "Dwarskracht");
    ASSERT_NE(dwars, nullptr);
    EXPECT_EQ(dwars->attrib, "");
    // The governing one: bending at point 2, which does not pass.
    const KrgPaginaActie* mtg = Rij(p, "Maatgevende unity check");
    ASSERT_NE(mtg, nullptr);
    EXPECT_NE(mtg->tekst.find("1.005"), std::string::npos);
    EXPECT_NE(mtg->tekst.find("punt 2"), std::string::npos);
    EXPECT_NE(mtg->tekst.find("voldoet niet"), std::string::npos);
}

// ---- through the host ----------------------------------------------------------------------------

std::string Uitvoer(const std::string& opdracht, int& rc) {
    FILE* f = popen(opdracht.c_str(), "r");
    std::string s;
    if (!f) {
        rc = -1;
        return s;
    }
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    const int status = pclose(f);
    rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return s;
}

std::string Host() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "krcon-host").string();
}

std::string Voorbeeld() {
    return (std::filesystem::path(KR_TEST_FIXTURES).parent_path().parent_path() / "resources/examples/doorsnedecontrole.txt")
        .string();
}

// A case that gives one or two fields, with the fields the module requires that it leaves out:
// IPE 300 in S235 without forces.
std::string MetVereist(const std::string& invoer) {
    std::string uit = invoer;
    for (const std::string r : {"profiel = IPE300", "staalsoort = 235", "normaalkracht_1 = 0", "dwarskracht_1 = 0", "moment_1 = 0"})
        if (("\n" + invoer).find("\n" + r.substr(0, r.find(' ')) + " ") == std::string::npos) uit += r + "\n";
    return uit;
}

TEST(DoorsnedeControleHost, TheExampleRunsToAPdfReport) {
    ASSERT_TRUE(std::filesystem::exists(Host()));
    const std::string pdf = (std::filesystem::temp_directory_path() / "krcon_doorsnedecontrole_test.pdf").string();
    std::filesystem::remove(pdf);
    int rc = 0;
    const std::string uit = Uitvoer(Host() + " module doorsnedecontrole " + Voorbeeld() + " --pdf " + pdf + " 2>&1", rc);
    ASSERT_EQ(rc, 0) << uit;
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string tekst = Uitvoer("pdftotext -layout " + pdf + " - 2>&1", rc);
    ASSERT_EQ(rc, 0) << tekst;
    // The example's IPE 300 in S235 under M 100 / 50 kNm, V 100 kN, N 200 kN (hand values above).
    for (const char* verwacht : {"IPE300", "235", "art. 6.2.3/6.2.4", "NEd/NRd", "art. 6.2.5", "MEd/Mc,Rd",
                                 "art. 6.2.6", "VEd/Vc,Rd", "art. 6.2.8/6.2.9", "Maatgevende unity check"})
        EXPECT_NE(tekst.find(verwacht), std::string::npos) << verwacht << "\n" << tekst;
    EXPECT_NE(tekst.find("0.677"), std::string::npos) << tekst;  // 100 / 147.67
    EXPECT_NE(tekst.find("0.287"), std::string::npos) << tekst;  // 100 / 348.4
}

// A grade above the code's highest (EN 1993-1-1 Table 3.1 ends at S460) or a profile that is not in
// the tables is refused before any report is written, the message naming the field, the value and
// what the field takes.
TEST(DoorsnedeControleHost, AnUnknownGradeOrProfileIsRefusedBeforeAnyReport) {
    const struct {
        const char* invoer;
        const char* verwacht[2];
    } gevallen[] = {
        {"profiel = IPE300\nstaalsoort = 999\n", {"staalsoort = 999 N/mm² is geen staalsoort", "235, 275, 355, 420, 460 N/mm²"}},
        {"profiel = IPE300\nstaalsoort = 461\n", {"staalsoort = 461 N/mm² is geen staalsoort", "235, 275, 355, 420, 460 N/mm²"}},
        {"profiel = XYZ123\nstaalsoort = 235\n", {"profiel = XYZ123 is geen profiel", "toegestaan: INP, IPE, UNP, HE-A, HE-B"}},
    };
    const std::string map = ::testing::TempDir();
    for (const auto& g : gevallen) {
        const std::string invoer = map + "/doorsnede_geweigerd.txt", pdf = map + "/doorsnede_geweigerd.pdf";
        std::filesystem::remove(pdf);
        {
            std::ofstream f(invoer);
            f << "normaalkracht_1 = 0\ndwarskracht_1 = 0\nmoment_1 = 100\nmoment_2 = 50\n" << g.invoer;
        }
        int rc = 0;
        const std::string uit = Uitvoer(Host() + " module doorsnedecontrole " + invoer + " --pdf " + pdf + " 2>&1", rc);
        EXPECT_EQ(rc, 1) << g.invoer << uit;
        EXPECT_FALSE(std::filesystem::exists(pdf)) << g.invoer;
        for (const char* v : g.verwacht) EXPECT_NE(uit.find(v), std::string::npos) << v << "\n" << uit;
        EXPECT_EQ(uit.find("maatgevend 0.0"), std::string::npos) << uit;
    }
}

// The steel job reads "LST=s" as restraints every s from the start. IPE 300 S235 over 6 m under
// 20 kN/m (Mmax 90 kNm), the top flange held at 3 and at 2 m spacings: each gives the check of the
// same restraints listed, and a shorter spacing a lower one than the unrestrained 6 m.
TEST(DoorsnedeControleHost, TheSteelJobTakesASpacingAsTheRestraintsItStandsFor) {
    const std::string voorbeeld =
        (std::filesystem::path(KR_TEST_FIXTURES).parent_path().parent_path() / "resources/examples/ipe300_ligger.txt")
            .string();
    std::string basis;
    {
        std::ifstream f(voorbeeld);
        std::stringstream s;
        s << f.rdbuf();
        basis = s.str();
    }
    const auto uc = [&](const std::string& kipsteunen) {
        std::string t = basis;
        const size_t k = t.find("kipsteunen = 0");
        EXPECT_NE(k, std::string::npos);
        t.replace(k, std::strlen("kipsteunen = 0"), "kipsteunen = " + kipsteunen);
        const std::string invoer = ::testing::TempDir() + "/staal_lst.txt";
        {
            std::ofstream f(invoer);
            f << t;
        }
        int rc = 0;
        const std::string uit = Uitvoer(Host() + " staal " + invoer + " 2>&1", rc);
        const size_t m = uit.find("Maatgevende unity check: ");
        return m == std::string::npos ? -1.0 : std::atof(uit.c_str() + m + std::strlen("Maatgevende unity check: "));
    };
    const double vrij = uc("6000"), drie = uc("LST=3000"), twee = uc("LST=2000");
    ASSERT_GT(twee, 0.0);
    EXPECT_DOUBLE_EQ(drie, uc("3000;3000"));
    EXPECT_DOUBLE_EQ(twee, uc("2000;2000;2000"));
    EXPECT_LT(twee, drie);
    EXPECT_LT(drie, vrij);
    // a spacing of more parts than a flange holds (6000 / 100: 60) is refused, not dropped
    EXPECT_LT(uc("LST=100"), 0.0);
}

TEST(DoorsnedeControleHost, TheComboFieldsTakeTheirChoices) {
    struct Geval {
        const char* invoer;
        const char* verwacht;
    };
    // The page hears the name leave the field: a box section gets the hot/cold list, and cold-formed
    // renames it; an I-section keeps rolled/welded. A typed grade is the design yield strength:
    // 100 kNm / (628.4e3 mm3 x 300 N/mm2) = 0.530.
    const Geval gevallen[] = {
        {"profiel = K100/100/5\nproductiemethode = Koudgevormd\nmoment_1 = 10\n", "K100/100/5CF"},
        {"profiel = K100/100/5\nproductiemethode = Koudgevormd\nmoment_1 = 10\n", "Koudgevormd"},
        {"profiel = HEA200\nproductiemethode = Gelast\nmoment_1 = 10\n", "Gelast"},
        {"staalsoort = 300\nmoment_1 = 100\n", "0.530"},
    };
    const std::string invoer = (std::filesystem::temp_directory_path() / "krcon_dc_methode.txt").string();
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.invoer);
        std::ofstream(invoer) << MetVereist(g.invoer);
        int rc = 0;
        const std::string uit = Uitvoer(Host() + " module doorsnedecontrole " + invoer + " 2>&1", rc);
        EXPECT_EQ(rc, 0) << uit;
        EXPECT_NE(uit.find(g.verwacht), std::string::npos) << uit;
    }
}

TEST(DoorsnedeControleHost, RefusedInputGetsTheModulesMessageAndNoReport) {
    struct Geval {
        const char* invoer;
        const char* melding;
    };
    const Geval gevallen[] = {
        {"profiel = IPE333\n", "De staaf kon niet worden getoetst."},
        {"belastingfactor = 10.01\n", "Belastingfactor"},
        {"kleur = rood\n", "geen invoerveld"},
        {"klasse = 7\n", "keuzelijst"},
        {"staalsoort = 0\n", "Kies de juiste staalsoort of een afwijkende rekenwaarde vloeispanning"},
    };
    const auto map = std::filesystem::temp_directory_path();
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.invoer);
        const std::string invoer = (map / "krcon_dc_fout.txt").string(), pdf = (map / "krcon_dc_fout.pdf").string();
        std::ofstream(invoer) << "# a refused value\n" << MetVereist(g.invoer);
        std::filesystem::remove(pdf);
        int rc = 0;
        const std::string uit =
            Uitvoer(Host() + " module doorsnedecontrole " + invoer + " --pdf " + pdf + " 2>&1", rc);
        EXPECT_NE(rc, 0) << uit;
        EXPECT_NE(uit.find(g.melding), std::string::npos) << uit;
        EXPECT_FALSE(std::filesystem::exists(pdf));
    }
}

}  // namespace
