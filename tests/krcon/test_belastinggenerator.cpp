// The load generator: its records at load, the pages in scripted sessions on the tab dialog host,
// the reactions to single controls and the factors they take from the loads library, checked
// against hand computations of EN 1991-1-4 and EN 1991-1-3 with the Dutch annex values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "BelGen.h"
#include "DecimaalTeken.h"
#include "VarDlg.h"
#include "krdialog.h"
#include "krtest.h"
#include "plat_krlib.h"

namespace {

using namespace win32;

// In Win32 a group box is a button window with its own style, so the button helper is enough to
// make one.
DialogControl Groep(int id) { return krtest::Button(id, "", BS_GROUPBOX); }

// Gives each test fresh load generator records under code variant 2 and registers the host dialog
// with its five pages. The records belong to the module, not to the fixture, so a test reads and
// writes them through the BGen_Get functions, before, during and after a session.
class LoadGenerator : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        // The decimal separator is shared state too; the texts expected below are written with a
        // point.
        DecimalSeparator_Reset();
        VarDlg_ResetState();
        // The variant is set before the records are reset, and tests that switch variant keep that
        // order: Code first, then BGen_Reset.
        Code(2);
        BGen_Reset();
        // The host holds just the tab control; the pages are templates of their own. Tab indexes 0
        // to 4 stand for 8312, 8313, 8315, 8316 and 8314, so the template numbers do not follow
        // the tab order.
        RegisterDialogTemplate(MAKEINTRESOURCE(8304), krtest::Template({krtest::Tab(1107, 5, 5, 300, 200)}));
        std::vector<DialogControl> p0;
        for (int id : {1116, 1118, 1117, 1157, 1156, 1913, 1153, 1154, 1155, 1124, 11042, 1014, 1018, 1021, 1027, 1031})
            p0.push_back(krtest::CheckBox(id));
        p0.push_back(krtest::Combo(31791, false));
        for (int id : {1112, 31787, 1011, 1005}) p0.push_back(krtest::Edit(id));
        p0.push_back(krtest::Static(4640));
        RegisterDialogTemplate(MAKEINTRESOURCE(8312), krtest::Template(p0, false, true));
        std::vector<DialogControl> p1{krtest::Combo(1121, false), krtest::Edit(1036), krtest::Edit(1037)};
        for (int id : {1099, 1159, 1128, 1130, 1129, 1160, 11002, 11003, 11004, 11005, 11006}) p1.push_back(krtest::CheckBox(id));
        for (int id : {1143, 1144, 1145, 1146, 1147, 1148, 1149, 1150}) p1.push_back(krtest::Static(id));
        RegisterDialogTemplate(MAKEINTRESOURCE(8313), krtest::Template(p1, false, true));
        std::vector<DialogControl> p2{krtest::Combo(1070, false), krtest::Combo(1044, false), krtest::CheckBox(1152)};
        for (int id : {1001, 1108, 1019, 1126, 1127, 1006, 1009, 1012, 1017, 1003, 1024, 1029, 1033, 1038, 1041, 1013})
            p2.push_back(krtest::Edit(id));
        RegisterDialogTemplate(MAKEINTRESOURCE(8315), krtest::Template(p2, false, true));
        std::vector<DialogControl> p3{krtest::CheckBox(1158), krtest::CheckBox(1045), Groep(1039), krtest::Static(1164)};
        for (int id : {1004, 1007, 1010, 1016, 1034, 1042, 1020, 1030, 1026, 1048, 1089, 1092, 1088, 1091, 1090, 1093, 1109,
                       1110, 1111, 1095})
            p3.push_back(krtest::Edit(id));
        RegisterDialogTemplate(MAKEINTRESOURCE(8316), krtest::Template(p3, false, true));
        // Id 31787 is on this page as well as on 8312, so an id identifies a control only together
        // with the page that is shown.
        RegisterDialogTemplate(MAKEINTRESOURCE(8314),
                               krtest::Template({krtest::Edit(31787), krtest::Edit(1075), krtest::Edit(1079), krtest::Edit(1081),
                                                 krtest::CheckBox(1163), krtest::Combo(1077, false), krtest::Static(1132),
                                                 krtest::Static(1133)},
                                                false, true));
        // Set once per test: the tests that call BGen_Reset again inside a loop go on with this
        // same tab definition.
        BGen_TabDef()->instance = TextLib();
    }
    void TearDown() override {
        // The module's state is cleared before the base fixture is taken down, the reverse of the
        // order in SetUp.
        VarDlg_ResetState();
        BGen_Reset();
        krtest::Test::TearDown();
    }
    // Sets the concrete and the load setting to the same variant, so the two agree in every test.
    // 2 gives the Dutch annex values and 4 the recommended ones; 1 and 3 occur just in the tests
    // that compare variants.
    static void Code(int16_t c) {
        KRLIB_SetNormBeton(c);
        KRLIB_SetNormLast(c);
    }
    // Runs the load generator on the page with the script; answers the dialog's result.
    INT_PTR Sessie(int pagina, std::vector<DialogAction> script) {
        // This is the module's own definition, not a copy, so the start page stays set after the
        // session; each call therefore sets it again. The modal run ends before this method
        // returns, which lets the scripts capture a test's locals by reference and the test check
        // them afterwards.
        QnVarTabDef* def = BGen_TabDef();
        def->initialPage = pagina;
        CQnvarDialog dlg(def, 8304, nullptr, FALSE, FALSE);
        return krtest::RunModal(dlg, std::move(script));
    }
    // Asked for anew at each use, since selecting a tab changes the page that is shown. The krtest
    // helpers such as Text and Enabled are given the host, but raw messages and BGen_ReadBack need
    // this page handle.
    static HWND Pagina(HWND host) { return VarDlg_GetShownPage(host); }
    // Sends a control notification straight to the shown page, without going through mouse,
    // keyboard or focus. SendMessageA returns after the page has handled it, so a script can read
    // the result on its next line. Ids 4102 and 4103 are not controls of the registered templates,
    // so for those GetDlgItem finds nothing and lParam is null.
    static void Commando(HWND host, int id, int code) {
        HWND page = Pagina(host);
        SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(GetDlgItem(page, id)));
    }
};

// Looks at the records as the reset in SetUp leaves them, with no session run. Other tests start
// from these values and set just what they need, so a changed default can show up there too.
TEST_F(LoadGenerator, RecordsRightAfterLoading) {
    const BGenWind& w = *BGen_GetWind();
    EXPECT_EQ(w.windGebied, 1);
    EXPECT_EQ(w.terreinCategorie, 2);
    EXPECT_DOUBLE_EQ(w.referentiePeriode, 50.0);
    EXPECT_FLOAT_EQ(w.cfr, 0.04f);
    EXPECT_DOUBLE_EQ(w.cscd, 1.0);
    EXPECT_DOUBLE_EQ(w.luchtdichtheid, 1.25);
    for (double co : w.co) EXPECT_DOUBLE_EQ(co, 1.0);
    EXPECT_DOUBLE_EQ(w.g, 3.5);
    EXPECT_EQ(w.schakelaar1158, 1);
    // Wind area I of the Dutch annex, terrain category II, cpi without openings +0.2 / -0.3.
    EXPECT_DOUBLE_EQ(w.vb0, 29.5);
    EXPECT_DOUBLE_EQ(w.K, 0.2);
    EXPECT_DOUBLE_EQ(w.n, 0.5);
    // For 50 years p is 1/50 = 0.02, which makes the numerator and denominator of (4.2) equal, so
    // the factor is 1 whatever K and n are.
    EXPECT_NEAR(w.cprob, 1.0, 1e-12);  // 50 years
    // kr = 0.19 * (z0 / 0.05)^0.07, and with z0 0.05 the power is 1.
    EXPECT_NEAR(w.kr, 0.19, 1e-12);
    EXPECT_DOUBLE_EQ(w.z0, 0.05);
    EXPECT_DOUBLE_EQ(w.zmin, 2.0);
    EXPECT_FLOAT_EQ(w.cpi[0], 0.2f);
    EXPECT_FLOAT_EQ(w.cpi[5], -0.3f);
    const BGenSneeuw& s = *BGen_GetSneeuw();
    EXPECT_EQ(s.sneeuwGebied, 1);
    EXPECT_EQ(s.sknUitPeriode, 1);
    EXPECT_EQ(s.sk50, 0.0);
    // These two records start as all zero bytes. The comparison covers the whole struct, so a new
    // field with another start value fails here.
    BGenAlgemeen nulA{};
    BGenGebouw nulG{};
    EXPECT_EQ(std::memcmp(BGen_GetAlgemeen(), &nulA, sizeof nulA), 0);
    EXPECT_EQ(std::memcmp(BGen_GetGebouw(), &nulG, sizeof nulG), 0);
    // -1 stands for no page and no field; 0 would be the first page.
    EXPECT_EQ(BGen_GetShownPage(), -1);
    EXPECT_EQ(BGen_GetFocusedField(), -1);
    EXPECT_TRUE(BGen_GetInputValid());
}

TEST_F(LoadGenerator, SnowPeriodSwitch) {
    // A reference to the module's own record; the next SetUp puts it back to its start values.
    BGenSneeuw& s = *BGen_GetSneeuw();
    s.sk50 = 0.7;
    s.skn = 0.123;
    // With the switch off, a typed skn has to survive a change of period. 0.123 is far from what
    // sk50 0.7 would give, so a recalculation would be noticed.
    s.sknUitPeriode = 0;
    BGenSneeuw_Period(&s, 100);
    EXPECT_DOUBLE_EQ(s.skn, 0.123);
    s.sknUitPeriode = 1;
    BGenSneeuw_Period(&s, 100);
    EXPECT_NEAR(s.skn, 0.7992, 0.0008);  // stored case: 100 years gives 0.7992
}

// The answer is 0 when the correlation is asked for together with at least one of the two options.
// Without the correlation, or with both options off, it is 1.
TEST_F(LoadGenerator, CorrelationRule) {
    const struct {
        int o1118, o1117, corr, verwacht;
    } gevallen[] = {{0, 0, 0, 1}, {0, 0, 1, 1}, {1, 0, 0, 1}, {1, 0, 1, 0}, {0, 1, 1, 0}, {1, 1, 1, 0}};
    for (const auto& g : gevallen) EXPECT_EQ(BGen_CorrelationAllowed(g.o1118, g.o1117, g.corr), g.verwacht);
}

TEST_F(LoadGenerator, WrappedComboTextKeepsItsItemData) {
    RegisterDialogTemplate(MAKEINTRESOURCE(8399), krtest::Template({krtest::Combo(1, false)}));
    std::string tekst;
    // Each word is 5 + 1 + 3 characters and a space, so 15 words make 150; removing the last space
    // leaves 149.
    for (int i = 0; i < 15; ++i) tekst += "woord" + std::to_string(i % 10) + "789 ";  // 150 characters
    tekst.pop_back();
    int regels = 0;
    std::vector<std::string> gezien;
    CDialog d(8399);
    krtest::RunModal(d, {ActCall([&](HWND h) {
        HWND c = GetDlgItem(h, 1);
        int index = 0;
        // index goes in as the position of the first piece and comes back as the position after
        // the last, so starting from 0 it is also the number of pieces. Every piece has to carry
        // the item data 17, because the user can select any of the lines.
        Combo_AddWrappedText(c, tekst.c_str(), 17, &index, true);
        regels = index;
        for (int i = 0; i < index; ++i) {
            // CB_GETLBTEXT copies without knowing the size of the buffer; 100 is enough for a
            // piece of at most 70 characters and its terminator.
            char b[100] = {0};
            SendMessageA(c, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(b));
            gezien.push_back(b);
            EXPECT_EQ(SendMessageA(c, CB_GETITEMDATA, i, 0), 17);
        }
    })});
    // Pieces of 70 cut at their last space: 10-character words, so 69 + 69 + 9 characters.
    ASSERT_EQ(regels, 3);
    // The first 70 characters are seven words of 10 with the last space at the end, so the cut
    // leaves 69.
    EXPECT_EQ(gezien[0].size(), 69u);
    EXPECT_EQ(gezien[1].size(), 69u);
    // Each cut drops the one space it falls on, so joining with single spaces gives the source
    // again: 69 + 1 + 69 + 1 + 9 = 149.
    EXPECT_EQ(gezien[0] + " " + gezien[1] + " " + gezien[2], tekst);
}

// The scripted session of the general, wind and snow pages under the Dutch annex.
TEST_F(LoadGenerator, SessionGeneralWindAndSnow) {
    std::string hoogte, vb0, k, cprob, vb, kr, skn;
    bool kEnabled = true;
    int terreinItems = -1;
    BGen_GetAlgemeen()->belastingBreedte = 5.0f;
    int16_t geklemd = 0;
    bool focusTerug = false;
    INT_PTR r = Sessie(0, {ActClick(1018), ActClick(1021), ActClick(1027), ActClick(1031), ActType(31787, "150"),
                           ActFocus(1112), ActCall([&](HWND h) {
                               // Read inside the script, because the valid 100 typed next would
                               // hide whether the refused 150 had been stored as 100 too. Moving
                               // the focus to 1112 is what triggers the check of 31787.
                               geklemd = BGen_GetAlgemeen()->referentiePeriode;
                               focusTerug = krtest::HasFocus(h, 31787);
                           }),
                           ActType(31787, "100"), ActType(1005, "2"), ActFocus(1112), ActCall([&](HWND h) {
                               hoogte = krtest::Text(h, 1011);
                               Commando(h, 4103, 0);
                           }),
                           ActSelectTab(1107, 2), ActSelect(1070, 1), ActCall([&](HWND h) {
                               // Tab 2 is shown by now, so the same host handle leads to the wind
                               // page. Items count from 0, so selecting item 1 of 1070 means wind
                               // area 2.
                               vb0 = krtest::Text(h, 1017);
                               k = krtest::Text(h, 1003);
                               kEnabled = krtest::Enabled(h, 1003);
                               terreinItems = static_cast<int>(SendMessageA(GetDlgItem(Pagina(h), 1044), CB_GETCOUNT, 0, 0));
                               // K is disabled under this annex, so the user could not enter the
                               // field; the notification is sent directly instead.
                               Commando(h, 1003, 256);
                               cprob = krtest::Text(h, 1126);
                               vb = krtest::Text(h, 1127);
                           }),
                           ActSelect(1044, 2), ActCall([&](HWND h) { kr = krtest::Text(h, 1033); }),
                           ActSelectTab(1107, 4), ActType(1079, "0,7"),
                           ActCall([&](HWND h) { skn = krtest::Text(h, 1081); })});
    // The script presses no closing button itself, and the session still has to end with IDOK. The
    // snow load was typed as "0,7", so a comma is accepted on input while the shown texts use a
    // point.
    EXPECT_EQ(r, IDOK);
    const BGenAlgemeen& a = *BGen_GetAlgemeen();
    const BGenWind& w = *BGen_GetWind();
    // 150 is refused by the range check (1..100), keeps the focus, and is stored as 100.
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(geklemd, 100);
    EXPECT_TRUE(focusTerug);
    EXPECT_EQ(a.referentiePeriode, 100);
    // The period typed on the general page has to reach the wind record as well, as the Cprob
    // below is calculated from it.
    EXPECT_DOUBLE_EQ(w.referentiePeriode, 100.0);
    EXPECT_TRUE(a.windLinks && a.windLangs && a.windRechts && a.sneeuw);
    // The terrain at level 2 with no top level given: the building height does not go below 0.
    EXPECT_EQ(hoogte, "0.000");
    EXPECT_EQ(a.gebouwHoogte, 0.0f);
    EXPECT_FLOAT_EQ(a.terreinNiveau, 2.0f);
    // Wind area II: vb,0 27.0, K 0.234 (shown "%.2f"); K is not typed under the Dutch annex.
    EXPECT_EQ(w.windGebied, 2);
    EXPECT_EQ(vb0, "27.00");
    EXPECT_EQ(k, "0.23");
    EXPECT_FALSE(kEnabled);
    // Cprob for 100 years, K 0.234, n 0.5: ((1 + 0.234 * 4.600149) / (1 + 0.234 * 3.901939))^0.5
    // = (2.076435 / 1.913054)^0.5 = 1.04183; vb = 1.04183 * 27.0 = 28.129.
    EXPECT_NEAR(w.cprob, 1.04183, 1e-5);
    EXPECT_EQ(cprob, "1.04");
    EXPECT_EQ(vb, "28.13");
    // The Dutch annex lists the terrain categories 0, II and III; the third item is III:
    // kr = 0.19 * 6^0.07 = 0.21539.
    EXPECT_EQ(terreinItems, 3);
    EXPECT_EQ(w.terreinCategorie, 3);
    EXPECT_EQ(kr, "0.215");
    EXPECT_NEAR(w.kr, 0.21539, 1e-5);
    // sk 0.7 for 100 years: (D.1) with V 0.8 gives 0.7 * 3.509338 / 3.07384 = 0.7992.
    EXPECT_EQ(skn, "0.799");
    // One of the two flags is enough to pass; the test does not tell which page set it.
    EXPECT_NE(a.paginaWijzigingen & (BGEN_WIJZ_WIND | BGEN_WIJZ_SNEEUW), 0u);
}

TEST_F(LoadGenerator, TerrainLevelFollowsTheTopLevel) {
    // The owner's top level 10 and Zi reference level 10: terrain at 2 gives the height 10 - 2 = 8;
    // a Zi at the top (10 - (10 + 0) < 0.1) follows the height, a lower one (10 - (4 + 0) >= 0.1) stays.
    const struct {
        // hoogteVooraf is the building height before the session. Without a top level it supplies
        // one: in the third case 0 + 12 = 12, and the terrain at 2 leaves 12 - 2 = 10. Its zi0 of
        // 12 lies at that top and so drops to 10 too. In the last case 0 - 2 would be negative,
        // and the height stays 0.
        float top, ziRef, hoogteVooraf;
        double zi0, t;
        const char* getoond;
        float hoogte;
        double zi0Na;
    } gevallen[] = {
        {10.0f, 10.0f, 0.0f, 10.0, 2.0, "8.000", 8.0f, 8.0},
        {10.0f, 10.0f, 0.0f, 4.0, 2.0, "8.000", 8.0f, 4.0},
        {0.0f, 0.0f, 12.0f, 12.0, 2.0, "10.000", 10.0f, 10.0},  // no top level: the last one, 0 + 12
        {0.0f, 0.0f, 0.0f, 0.0, 2.0, "0.000", 0.0f, 0.0},       // never below 0
    };
    for (const auto& g : gevallen) {
        // Without this reset the height, level and Zi of the previous case would be the starting
        // point of the next one.
        BGen_Reset();
        BGenAlgemeen& a = *BGen_GetAlgemeen();
        a.bovenNiveau = g.top;
        a.ziReferentieNiveau = g.ziRef;
        a.gebouwHoogte = g.hoogteVooraf;
        a.belastingBreedte = 5.0f;
        BGen_GetWind()->zi[0] = g.zi0;
        std::string getoond;
        Sessie(0, {ActType(1005, "2"), ActFocus(1112), ActCall([&](HWND h) { getoond = krtest::Text(h, 1011); })});
        EXPECT_EQ(getoond, g.getoond);
        EXPECT_FLOAT_EQ(a.gebouwHoogte, g.hoogte);
        // The level is held twice, and the copy has to follow the typed value.
        EXPECT_DOUBLE_EQ(a.terreinNiveauKopie, 2.0);
        EXPECT_DOUBLE_EQ(BGen_GetWind()->zi[0], g.zi0Na);
    }
}

TEST_F(LoadGenerator, OneSessionPerWindArea) {
    // vb = Cprob vb,0 with Cprob of (4.2): area I at 10 years: 0.90248 * 29.5 = 26.623;
    // area II at 100 years: 1.04183 * 27.0 = 28.129; area III at 2 years: 0.72534 * 24.5 = 17.771.
    const struct {
        int gebied;
        // Traced for area III: at 2 years p is 0.5 and -ln(-ln 0.5) = 0.366513, so Cprob = ((1 +
        // 0.281 * 0.366513) / (1 + 0.281 * 3.901939))^0.5 = (1.10299 / 2.09644)^0.5 = 0.72534.
        double periode, vb0, K, vb;
    } gevallen[] = {{1, 10, 29.5, 0.2, 26.623}, {2, 100, 27.0, 0.234, 28.129}, {3, 2, 24.5, 0.281, 17.771}};
    for (const auto& g : gevallen) {
        BGen_Reset();
        BGen_GetAlgemeen()->windLinks = 1;
        // Put directly in the wind record, so the general page and its range check play no part in
        // this test.
        BGen_GetWind()->referentiePeriode = g.periode;
        std::string vb;
        Sessie(2, {ActSelect(1070, g.gebied - 1), ActCall([&](HWND h) {
                       Commando(h, 1024, 256);
                       vb = krtest::Text(h, 1127);
                   })});
        const BGenWind& w = *BGen_GetWind();
        EXPECT_EQ(w.windGebied, g.gebied);
        EXPECT_DOUBLE_EQ(w.vb0, g.vb0);
        EXPECT_DOUBLE_EQ(w.K, g.K);
        // The expected values are rounded to three decimals, hence the tolerance; the shown text
        // is compared separately at two decimals.
        EXPECT_NEAR(w.cprob * w.vb0, g.vb, 0.002) << g.gebied;
        char verwacht[20];
        std::snprintf(verwacht, sizeof verwacht, "%.2f", g.vb);
        EXPECT_EQ(vb, verwacht);
    }
}

TEST_F(LoadGenerator, OneSessionPerTerrainCategory) {
    Code(4);  // the recommended values list every category
    // kr = 0.19 (z0 / 0.05)^0.07; z0 and zmin of Table 4.1; category 5: 0.19, 0.05, 2, typed in.
    const struct {
        // Traced for category 4: 0.19 * (1.0 / 0.05)^0.07 = 0.19 * 1.2333 = 0.234. Categories 2
        // and 5 show the same numbers and differ in eigen, which says that the three edits are
        // open for typing.
        int cat;
        const char *kr, *z0, *zmin;
        bool eigen;
    } gevallen[] = {{0, "0.156", "0.003", "1.000", false}, {1, "0.170", "0.010", "1.000", false},
                    {2, "0.190", "0.050", "2.000", false}, {3, "0.215", "0.300", "5.000", false},
                    {4, "0.234", "1.000", "10.000", false}, {5, "0.190", "0.050", "2.000", true}};
    for (const auto& g : gevallen) {
        BGen_Reset();
        BGen_GetAlgemeen()->windLinks = 1;
        std::string kr, z0, zmin;
        // Starts as the opposite of what is expected, so the case fails if the script step does
        // not run. Several tests below do the same.
        bool aan = !g.eigen;
        // With every category listed, the item position equals the category, unlike in the Dutch
        // list of three.
        Sessie(2, {ActSelect(1044, g.cat), ActCall([&](HWND h) {
                       kr = krtest::Text(h, 1033);
                       z0 = krtest::Text(h, 1038);
                       zmin = krtest::Text(h, 1041);
                       aan = krtest::Enabled(h, 1033) && krtest::Enabled(h, 1038) && krtest::Enabled(h, 1041);
                   })});
        EXPECT_EQ(BGen_GetWind()->terreinCategorie, g.cat);
        EXPECT_EQ(kr, g.kr) << g.cat;
        EXPECT_EQ(z0, g.z0) << g.cat;
        EXPECT_EQ(zmin, g.zmin) << g.cat;
        EXPECT_EQ(aan, g.eigen) << g.cat;
    }
}

TEST_F(LoadGenerator, WindAreaComboPerCodeVariant) {
    const struct {
        int16_t code;
        bool aan;
        // Area 1 is item 0. -1 is what a combo box answers when nothing is selected, which goes
        // with the disabled combo of variants 3 and 4.
        int selectie;
    } gevallen[] = {{2, true, 0}, {3, false, -1}, {4, false, -1}};
    for (const auto& g : gevallen) {
        Code(g.code);
        BGen_Reset();
        BGen_GetAlgemeen()->windLinks = 1;
        bool aan = !g.aan;
        // 99 is neither of the expected selections, so it cannot pass for an answer from the combo
        // box.
        int sel = 99;
        Sessie(2, {ActCall([&](HWND h) {
            aan = krtest::Enabled(h, 1070);
            sel = krtest::Selection(h, 1070);
        })});
        EXPECT_EQ(aan, g.aan) << g.code;
        EXPECT_EQ(sel, g.selectie) << g.code;
    }
}

TEST_F(LoadGenerator, ShapeParameterEditsFollowTheReferencePeriod) {
    // Under the Dutch annex K follows from the wind area and is not typed, so this rule needs
    // another variant.
    Code(4);
    const struct {
        // K and n have no effect at 50 years, where Cprob is 1, and their edits are closed there.
        // A difference of 0.05 to either side still counts as 50, while 0.2 opens them, provided a
        // wind load is switched on.
        double periode;
        bool wind, aan;
    } gevallen[] = {{50.05, true, false}, {50.2, true, true}, {50.2, false, false}, {49.95, true, false}};
    for (const auto& g : gevallen) {
        BGen_Reset();
        BGen_GetAlgemeen()->windLinks = g.wind ? 1 : 0;
        BGen_GetWind()->referentiePeriode = g.periode;
        bool k = !g.aan, n = !g.aan;
        Sessie(2, {ActCall([&](HWND h) {
            k = krtest::Enabled(h, 1003);
            n = krtest::Enabled(h, 1024);
        })});
        EXPECT_EQ(k, g.aan) << g.periode;
        EXPECT_EQ(n, g.aan) << g.periode;
    }
}

TEST_F(LoadGenerator, ReadBackClampsAndTolerances) {
    BGen_GetAlgemeen()->belastingBreedte = 10.0f;
    Sessie(0, {ActSetText(31787, "1"), ActSetText(1112, "10.00005"), ActCall([&](HWND h) { Commando(h, 4103, 0); })});
    // 1 lies within the checked range of 1 to 100 but is stored as 2. For 1 year p would be 1, and
    // the ln(1 - p) in (4.2) has no value there.
    EXPECT_EQ(BGen_GetAlgemeen()->referentiePeriode, 2);
    // 10.00005 against the stored 10 is within the tolerance, so it does not count as a change of
    // the width.
    EXPECT_EQ(*BGen_GetChangeFlags() & BGEN_WIJZ_BREEDTE, 0u);
    // Goes on from the records of the first session; 12.5 against 10 is a real change.
    Sessie(0, {ActSetText(1112, "12.5"), ActCall([&](HWND h) { Commando(h, 4103, 0); })});
    EXPECT_FLOAT_EQ(BGen_GetAlgemeen()->belastingBreedte, 12.5f);
    EXPECT_NE(*BGen_GetChangeFlags() & BGEN_WIJZ_BREEDTE, 0u);
    // Leaving the reference period with 0: the range message, and 2 stored.
    Sessie(0, {ActType(31787, "0"), ActFocus(1112)});
    EXPECT_EQ(BGen_GetAlgemeen()->referentiePeriode, 2);
}

TEST_F(LoadGenerator, ARefusedReadBackStoresNothing) {
    BGen_GetAlgemeen()->belastingBreedte = 10.0f;
    int ok = -1;
    // The read-back is called directly to get its answer, and inside the script, because the page
    // exists only while the session runs.
    Sessie(0, {ActSetText(1112, "500"), ActCall([&](HWND h) { ok = BGen_ReadBack(Pagina(h)); })});
    EXPECT_EQ(ok, 0);
    // The refusal is also kept in the module and can still be read after the dialog has closed.
    EXPECT_FALSE(BGen_GetInputValid());
    EXPECT_FLOAT_EQ(BGen_GetAlgemeen()->belastingBreedte, 10.0f);
}

TEST_F(LoadGenerator, CorrelationMessageKeepsTheCheckBox) {
    BGen_GetAlgemeen()->windLinks = 1;
    // Together with the tick on 1152 this is the refused combination 1, 0, 1 of CorrelationRule.
    // The message informs the user but does not undo the tick.
    BGen_GetAlgemeen()->schakelaar1118 = 1;
    int vinkje = -1;
    Sessie(2, {ActClick(1152), ActCall([&](HWND h) { vinkje = krtest::Checked(h, 1152); })});
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "Correlatie winddruk");
    EXPECT_EQ(vinkje, 1);
}

TEST_F(LoadGenerator, ImposedLoadFlagSetsTheFiveFlags) {
    BGen_GetAlgemeen()->gebouwBelastingen = 1;
    int vlag = -1;
    // The box 11004 is read while the page is open: setting the flags has to update the controls
    // too, not just the record.
    Sessie(1, {ActClick(1160), ActCall([&](HWND h) { vlag = krtest::Checked(h, 11004); })});
    for (int16_t v : BGen_GetGebouw()->vlaggen) EXPECT_EQ(v, 1);
    EXPECT_EQ(vlag, 1);
    // One flag is cleared by hand so that the two checks at the end mean something: a 0 that stays
    // 0 and a 1 that stays 1 show that clearing 1160 leaves the flags alone in both directions.
    BGen_GetGebouw()->vlaggen[2] = 0;
    Sessie(1, {ActClick(1160)});  // clear: the flags stay
    EXPECT_EQ(BGen_GetGebouw()->opgelegdeBelastingVlag, 0);
    EXPECT_EQ(BGen_GetGebouw()->vlaggen[2], 0);
    EXPECT_EQ(BGen_GetGebouw()->vlaggen[0], 1);
}

TEST_F(LoadGenerator, BuildingCategoriesPerCodeVariant) {
    for (int16_t code : {1, 2}) {
        Code(code);
        BGen_Reset();
        BGen_GetAlgemeen()->gebouwBelastingen = 1;
        // Starts at -1 because 0 is a real result here, the empty list of variant 1.
        int aantal = -1;
        Sessie(1, {ActCall([&](HWND h) { aantal = static_cast<int>(SendMessageA(GetDlgItem(Pagina(h), 1121), CB_GETCOUNT, 0, 0)); })});
        // Code 1: empty. Code 2: the categories 0 to 8 with a text (0, 1, 2, 3 from the load list, 4 to 8).
        EXPECT_EQ(aantal, code == 1 ? 0 : 9) << code;
    }
}

TEST_F(LoadGenerator, ChoosingACategoryReadsItsCombinationFactors) {
    BGen_GetAlgemeen()->gebouwBelastingen = 1;
    // 15 years differs from the 50 years in the Ft formula, where ln(50 / 50) = 0 would give a
    // factor of 1 for any psi.
    BGen_GetAlgemeen()->referentiePeriode = 15;
    BGen_GetAlgemeen()->referentiePeriodeFactorAan = 1;
    // The category is selected first, since Ft uses the psi 0.5 that comes with it.
    Sessie(1, {ActSelect(1121, 1), ActCall([&](HWND h) { Commando(h, 4103, 0); }), ActCall([&](HWND h) { Commando(h, 4102, 0); })});
    const BGenAlgemeen& a = *BGen_GetAlgemeen();
    EXPECT_EQ(a.gebouwCategorie, 1);  // B, offices: psi 0.5, 0.5, 0.3 of the Dutch annex
    EXPECT_DOUBLE_EQ(a.reductieFactoren[0], 0.5);
    EXPECT_DOUBLE_EQ(a.reductieFactoren[2], 0.3);
    EXPECT_NE(*BGen_GetChangeFlags() & (BGEN_WIJZ_FT | BGEN_WIJZ_GEBOUW), 0u);
    // Ft = 1 + (1 - 0.5) / 9 ln(15 / 50) = 1 - 0.055556 * 1.203973 = 0.933113, rounded 0.93.
    EXPECT_FLOAT_EQ(BGen_GetGebouw()->referentiePeriodeFactor, 0.93f);
}

TEST_F(LoadGenerator, OpeningsGiveTheirCoefficientsAndTheDominantFace) {
    BGenAlgemeen& a = *BGen_GetAlgemeen();
    a.windLinks = 1;
    // 5 / 20 gives the h/d of 0.25 used in the hand computation below.
    a.gebouwHoogte = 5.0f;
    a.gebouwDiepte = 20.0f;
    std::string tekst, over;
    // Clicking 1045 switches the openings on; moving the focus to 1095 leaves the area field, so
    // that the 10 is taken in before the texts are read.
    Sessie(3, {ActClick(1045), ActType(1020, "10"), ActFocus(1095), ActCall([&](HWND h) {
                   tekst = krtest::Text(h, 1164);
                   over = krtest::Text(h, 1089);
               })});
    const BGenWind& w = *BGen_GetWind();
    EXPECT_EQ(w.openingen, 1);
    EXPECT_DOUBLE_EQ(w.openingOppervlakken[0], 10.0);
    // Only the left face open, h/d 0.25: wind from the left mu 0 -> +0.35, the others -0.3.
    EXPECT_NEAR(w.cpi[0], 0.35f, 1e-6);
    // For the other wind directions the one open face lies in suction, so mu = 10 / 10 = 1, which
    // gives -0.3.
    EXPECT_NEAR(w.cpi[3], -0.3f, 1e-6);
    EXPECT_EQ(over, "0.35");
    // rfind from position 0 can match just at the start, so this tests the beginning of the text
    // and leaves the rest free.
    EXPECT_EQ(tekst.rfind("De linkergevel is een dominante zijde", 0), 0u) << tekst;
}

}  // namespace
