// The load generator on its own dialog templates: one scripted session through the five pages
// under the Dutch annex, from the load kinds to the generated imposed, wind and snow values, and
// the one-page variant. The hand computations are those of the loads functions' tests.
#include <gtest/gtest.h>

#include <string>

#include "BelGen.h"
#include "DecimaalTeken.h"
#include "VarDlg.h"
#include "krdialog.h"
#include "krtest.h"
#include "plat_krlib.h"

namespace {

using namespace win32;

class LoadGeneratorTemplates : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        DecimalSeparator_Reset();
        VarDlg_ResetState();
        KRLIB_SetNormBeton(2);
        KRLIB_SetNormLast(2);
        BGen_Reset();
    }
    void TearDown() override {
        VarDlg_ResetState();
        BGen_Reset();
        krtest::Test::TearDown();
    }
    static HWND Pagina(HWND host) { return VarDlg_GetShownPage(host); }
    // What the owner of the load generator sends to store the shown page.
    static DialogAction LeesTerug() {
        return ActCall([](HWND h) { SendMessageA(Pagina(h), WM_COMMAND, MAKEWPARAM(4103, 0), 0); });
    }
    static DialogAction Commando(int id, int code) {
        return ActCall([id, code](HWND h) {
            HWND page = Pagina(h);
            SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(GetDlgItem(page, id)));
        });
    }
};

TEST_F(LoadGeneratorTemplates, TheDefinitionsRegisterTheirTemplates) {
    BGen_TabDef();
    for (int nummer : {8304, 8312, 8313, 8314, 8315, 8316, 8318, 8319})
        EXPECT_NE(FindDialogTemplate(MAKEINTRESOURCE(nummer)), nullptr) << nummer;
}

TEST_F(LoadGeneratorTemplates, ASessionThroughTheFivePages) {
    QnVarTabDef* def = BGen_TabDef();
    def->instance = TextLib();
    def->initialPage = 0;
    int tabs = -1;
    std::string code, vb0, k, cprob, vb, kr, cpiOver, cpiOnder, skn;
    int terreinItems = -1;
    std::vector<DialogAction> script{
        // General page: building loads, wind from the left, snow; 100 years; a 12 m building.
        ActCall([&](HWND h) {
            tabs = static_cast<int>(SendMessageA(GetDlgItem(h, 1107), TCM_GETITEMCOUNT, 0, 0));
            code = krtest::Text(h, 4640);
        }),
        ActClick(1014), ActClick(1018), ActClick(1031), ActType(31787, "100"), ActType(1011, "12"), ActType(1112, "5"),
        ActFocus(1005), LeesTerug(),
        // Building page: category B (offices), then the reference-period factor.
        ActSelectTab(1107, 1), ActSelect(1121, 1), LeesTerug(), ActClick(1129), LeesTerug(),
        // Wind page: a 20 m deep building in wind area II, terrain category III.
        ActSelectTab(1107, 2), ActType(1108, "20"), ActSelect(1070, 1), Commando(1024, 256), ActCall([&](HWND h) {
            vb0 = krtest::Text(h, 1017);
            k = krtest::Text(h, 1003);
            cprob = krtest::Text(h, 1126);
            vb = krtest::Text(h, 1127);
            terreinItems = static_cast<int>(SendMessageA(GetDlgItem(Pagina(h), 1044), CB_GETCOUNT, 0, 0));
        }),
        ActSelect(1044, 2), ActCall([&](HWND h) { kr = krtest::Text(h, 1033); }), LeesTerug(),
        // Wind-pressure page: the internal pressure coefficients without openings.
        ActSelectTab(1107, 3), ActCall([&](HWND h) {
            cpiOver = krtest::Text(h, 1089);
            cpiOnder = krtest::Text(h, 1092);
        }),
        LeesTerug(),
        // Snow page: sk 0.7 on the ground for 50 years.
        ActSelectTab(1107, 4), ActType(1079, "0,7"), ActCall([&](HWND h) { skn = krtest::Text(h, 1081); }), LeesTerug()};
    CQnvarDialog dlg(def, 8304, nullptr, FALSE, FALSE);
    EXPECT_EQ(krtest::RunModal(dlg, std::move(script)), IDOK);
    for (const auto& b : Boxes()) ADD_FAILURE() << b.caption << ": " << b.text;

    const BGenAlgemeen& a = *BGen_GetAlgemeen();
    const BGenGebouw& g = *BGen_GetGebouw();
    const BGenWind& w = *BGen_GetWind();
    const BGenSneeuw& s = *BGen_GetSneeuw();
    EXPECT_EQ(tabs, 5);
    EXPECT_FALSE(code.empty());
    EXPECT_TRUE(a.gebouwBelastingen && a.windLinks && a.sneeuw);
    EXPECT_FALSE(a.windLangs || a.windRechts);
    EXPECT_EQ(a.referentiePeriode, 100);
    EXPECT_DOUBLE_EQ(w.referentiePeriode, 100.0);
    EXPECT_FLOAT_EQ(a.gebouwHoogte, 12.0f);
    EXPECT_FLOAT_EQ(a.belastingBreedte, 5.0f);
    EXPECT_FLOAT_EQ(a.gebouwDiepte, 20.0f);
    // Imposed loads, category B of the Dutch annex: psi0 0.5, psi2 0.3;
    // Ft = 1 + (1 - 0.5) / 9 ln(100 / 50) = 1 + 0.055556 * 0.693147 = 1.038508, rounded 1.04.
    EXPECT_EQ(a.gebouwCategorie, 1);
    EXPECT_DOUBLE_EQ(a.reductieFactoren[0], 0.5);
    EXPECT_DOUBLE_EQ(a.reductieFactoren[2], 0.3);
    EXPECT_EQ(a.referentiePeriodeFactorAan, 1);
    EXPECT_FLOAT_EQ(g.referentiePeriodeFactor, 1.04f);
    // Wind area II: vb,0 27.0, K 0.234; Cprob for 100 years with n 0.5:
    // ((1 + 0.234 * 4.600149) / (1 + 0.234 * 3.901939))^0.5 = 1.04183; vb = 28.129.
    EXPECT_EQ(w.windGebied, 2);
    EXPECT_EQ(vb0, "27.00");
    EXPECT_EQ(k, "0.23");
    EXPECT_NEAR(w.cprob, 1.04183, 1e-5);
    EXPECT_EQ(cprob, "1.04");
    EXPECT_EQ(vb, "28.13");
    // The Dutch annex lists 0, II and III; III: kr = 0.19 * (0.3 / 0.05)^0.07 = 0.21539.
    EXPECT_EQ(terreinItems, 3);
    EXPECT_EQ(w.terreinCategorie, 3);
    EXPECT_EQ(kr, "0.215");
    EXPECT_DOUBLE_EQ(w.kr, 0.215);  // read back from the shown value
    // Without openings cpi +0.2 and -0.3 (EN 1991-1-4 7.2.9(6) Note 2).
    EXPECT_EQ(cpiOver, "0.20");
    EXPECT_EQ(cpiOnder, "-0.30");
    // Snow: sk 0.7 for 100 years by (D.1) with V 0.8: 0.7 * 3.509338 / 3.07384 = 0.7992.
    EXPECT_EQ(skn, "0.799");
    EXPECT_DOUBLE_EQ(s.sk50, 0.7);
    EXPECT_NEAR(s.skn, 0.799, 1e-9);
    EXPECT_NE(a.paginaWijzigingen & BGEN_WIJZ_GEBOUW, 0u);
    EXPECT_NE(a.paginaWijzigingen & BGEN_WIJZ_WIND, 0u);
    EXPECT_NE(a.paginaWijzigingen & BGEN_WIJZ_SNEEUW, 0u);
}

TEST_F(LoadGeneratorTemplates, EnableAndShowRulesPerCodeVariant) {
    // With building loads, wind from the left and snow chosen; sk n from the reference period.
    const struct {
        int16_t code;
        int pagina, id;
        bool aan, zichtbaar;
    } gevallen[] = {
        {1, 0, 31791, false, true},  {2, 0, 31791, true, true},   {4, 0, 31791, true, true},
        {1, 1, 1121, false, true},   {2, 1, 1121, true, true},    {3, 1, 1121, true, true},
        {2, 1, 1129, true, true},    {3, 1, 1129, true, false},   {4, 1, 1150, true, false},
        {2, 2, 1070, true, true},    {4, 2, 1070, false, true},   {4, 2, 1017, true, true},
        {2, 2, 1017, false, true},   {2, 2, 1033, false, true},   {2, 4, 1075, false, false},
        {3, 4, 1075, true, true},    {4, 4, 1075, false, true},   {3, 4, 1077, false, true},
        {2, 4, 1077, false, false},  {2, 4, 1079, true, true},    {2, 4, 1081, false, true},
        {3, 4, 31787, false, true},
    };
    for (const auto& g : gevallen) {
        KRLIB_SetNormBeton(g.code);
        KRLIB_SetNormLast(g.code);
        BGen_Reset();
        BGenAlgemeen& a = *BGen_GetAlgemeen();
        a.gebouwBelastingen = 1;
        a.windLinks = 1;
        a.sneeuw = 1;
        QnVarTabDef* def = BGen_TabDef();
        def->instance = TextLib();
        def->initialPage = g.pagina;
        bool aan = !g.aan, zichtbaar = !g.zichtbaar;
        CQnvarDialog dlg(def, 8304, nullptr, FALSE, FALSE);
        krtest::RunModal(dlg, {ActCall([&](HWND h) {
                             HWND c = GetDlgItem(Pagina(h), g.id);
                             ASSERT_NE(c, nullptr);
                             aan = IsWindowEnabled(c) != FALSE;
                             zichtbaar = (GetWindowLongA(c, GWL_STYLE) & WS_VISIBLE) != 0;
                         }),
                         ActEscape()});
        EXPECT_EQ(aan, g.aan) << g.code << " " << g.id;
        EXPECT_EQ(zichtbaar, g.zichtbaar) << g.code << " " << g.id;
    }
}

TEST_F(LoadGeneratorTemplates, TheOnePageVariantShowsTheGeneralPage) {
    BGen_GetAlgemeen()->belastingBreedte = 5.5f;
    QnVarTabDef* def = BGen_TabDefEenPagina();
    def->instance = TextLib();
    std::string breedte;
    int tabs = -1;
    CQnvarDialog dlg(def, 8318, nullptr, FALSE, FALSE);
    krtest::RunModal(dlg, {ActCall([&](HWND h) {
        breedte = krtest::Text(h, 1112);
        tabs = static_cast<int>(SendMessageA(GetDlgItem(h, 1107), TCM_GETITEMCOUNT, 0, 0));
    })});
    EXPECT_EQ(tabs, 1);
    EXPECT_EQ(breedte, "5.500");
}

}  // namespace
