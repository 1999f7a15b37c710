// The concrete input pages, headless: the load grid's keyboard rules, the geometry page's
// enabling by shape, the faces of the reinforcement page with their minimum cover, the strut
// angle and spacing checks of the stirrups page and the factor rule of the torsion loads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "BetonConversie.h"
#include "BetonPaginaFiguur.h"
#include "BetonPaginaHulp.h"
#include "BetonPaginasPlaat.h"
#include "KrConApp.h"
#include "RUzConBetonDlg.h"
#include "krdialog.h"
#include "krtest.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "plat_win32.h"

extern "C" {
HWND KrKonb(KrConHostPart* deel, HINSTANCE tekst, void* record);
int32_t Krkonb1_Getdata(Str_Beton_HoofdWap* r);
int32_t Krkonb2_Initdata(Str_Beton_DwarsWap* r, void*, const char* diameters);
int32_t Krkonb3_Initdata(Str_Beton_Torsiewap* r, void*, const char* diameters);
}

namespace {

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

class BetonPaginas : public krtest::Test {
protected:
    static constexpr int kHost = 47012;
    void SetUp() override {
        krtest::Test::SetUp();
        KRLIB_SetNormBeton(2);
        bcg::ResetGridsForTests();
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(kHost),
                                      krtest::Template({krtest::Edit(1254, 0, 0, 600, 800, "Static")}, false));
        ASSERT_TRUE(hostDlg.Create(kHost, nullptr));
        win32::ClearRecordedMessageBoxes();
    }
    void TearDown() override {
        if (IsWindow(hostDlg.m_hWnd)) hostDlg.DestroyWindow();
        KrConApp_ResetVoorTests();
        bcg::ResetGridsForTests();
        krtest::Test::TearDown();
    }
    RUzConBetonDlg* C() const { return BetonContainer(); }
    void Maak(void* record) {
        container = KrKonb(&deel, TextLib(), record);
        ASSERT_NE(container, nullptr);
        win32::ClearRecordedMessageBoxes();
    }
    // Typed into a control of a page, then the control loses the focus.
    static void Typ(CWnd* pagina, int id, const char* tekst) {
        HWND c = GetDlgItem(pagina->m_hWnd, id);
        ASSERT_NE(c, nullptr) << id;
        SetWindowTextA(c, tekst);
        SendMessageA(c, EM_SETMODIFY, TRUE, 0);
        SendMessageA(pagina->m_hWnd, WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS), reinterpret_cast<LPARAM>(c));
    }
    static std::string Tekst(CWnd* pagina, int id) {
        char b[128] = {};
        GetDlgItemTextA(pagina->m_hWnd, id, b, sizeof b);
        return b;
    }
    static bool Aan(CWnd* pagina, int id) { return IsWindowEnabled(GetDlgItem(pagina->m_hWnd, id)) != 0; }
    static void Kies(CWnd* pagina, int id, int index) {
        HWND c = GetDlgItem(pagina->m_hWnd, id);
        SendMessageA(c, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        SendMessageA(pagina->m_hWnd, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(c));
    }
    CDialog hostDlg;
    Deel deel{&hostDlg};
    HWND container = nullptr;
};

std::unique_ptr<Str_Beton_HoofdWap> Balk() {
    auto r = std::make_unique<Str_Beton_HoofdWap>();
    std::memset(r.get(), 0, sizeof *r);
    r->TypeBetonBerekening = BETON_BUIGING_CONTROLE;
    Krkonb1_Initdata(r.get(), nullptr, BETON_BUIGING_CONTROLE);
    r->Geometrie.Afmeting[0] = 500;
    r->Geometrie.Afmeting[3] = 300;
    Beton_KopieerTekst(r->Geometrie.BetonKwaliteit, 20, "C30/37");
    r->WapeningGegevens.Beugeldiameter = 8;
    Beton_KopieerTekst(r->WapeningGegevens.Zijden[1].Wapening, 40, "3x20");
    r->ReferentiePeriode = 50;
    for (int i = 0; i < 3; ++i) r->Belasting.BelastingRijen[i].MEd = -100.0 - 10 * i;
    r->Belasting.AantalBelastingen = 3;
    return r;
}

// ---- the load grid -------------------------------------------------------------------------

class BelastingGrid : public BetonPaginas {
protected:
    void SetUp() override {
        BetonPaginas::SetUp();
        r = Balk();
        Maak(r.get());
        g = C()->m_pBelastingMN->m_pGrid.get();
        ASSERT_NE(g, nullptr);
    }
    void Toets(UINT vk, bool shift = false) {
        bcg::SetKeyModifiers(shift, false);
        SendMessageA(g->IsEditing() ? g->GetInPlaceEditor() : g->m_hWnd, WM_KEYDOWN, vk, 0);
        bcg::SetKeyModifiers(false, false);
        win32::PumpMessages();
    }
    void Open(int rij, int kolom, const char* tekst) {
        g->SetCurSel(rij, kolom);
        Toets(VK_F2);
        ASSERT_TRUE(g->IsEditing());
        SetWindowTextA(g->GetInPlaceEditor(), tekst);
    }
    std::pair<DWORD, DWORD> Selectie() {
        DWORD s = 0, e = 0;
        SendMessageA(g->GetInPlaceEditor(), EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
        return {s, e};
    }
    std::unique_ptr<Str_Beton_HoofdWap> r;
    BetonBelastingGrid* g = nullptr;
};

TEST_F(BelastingGrid, VijftienRijenWatDeTellingOokZegt) {
    ASSERT_EQ(g->GetRowCount(), 15);
    ASSERT_EQ(g->GetColumnCount(), 4);
    // Under the Dutch annex the serviceability columns are the frequent combination.
    EXPECT_EQ(g->GetColumnName(2).str().substr(0, 7), "NE;freq");
    EXPECT_DOUBLE_EQ(g->GetRow(2)->GetItem(1)->GetDouble(), -120.0);
    EXPECT_TRUE(g->GetRow(14)->GetItem(3)->IsDouble());
    EXPECT_EQ(g->RowHeaderWidth(), 24 + 2 * 4);
}

TEST_F(BelastingGrid, PijltjesInDeCelEnNaarDeVolgende) {
    Open(0, 0, "123");
    SendMessageA(g->GetInPlaceEditor(), EM_SETSEL, 1, 1);
    Toets(VK_RIGHT);  // the caret inside the text moves
    ASSERT_TRUE(g->IsEditing());
    EXPECT_EQ(Selectie(), std::make_pair(DWORD{2}, DWORD{2}));
    Toets(VK_END, true);  // Shift+End grows the selection and stays in the cell
    EXPECT_EQ(Selectie(), std::make_pair(DWORD{2}, DWORD{3}));
    EXPECT_EQ(g->GetCurColumn(), 0);
    Toets(VK_END);  // a selection collapses to the end of the text
    EXPECT_EQ(Selectie(), std::make_pair(DWORD{3}, DWORD{3}));
    Toets(VK_RIGHT);  // at the end: the next cell, its editor open
    EXPECT_EQ(g->GetCurRow(), 0);
    EXPECT_EQ(g->GetCurColumn(), 1);
    EXPECT_TRUE(g->IsEditing());
    EXPECT_DOUBLE_EQ(g->GetRow(0)->GetItem(0)->GetDouble(), 123.0);
    // Home at position 0 goes back to the cell before.
    SendMessageA(g->GetInPlaceEditor(), EM_SETSEL, 0, 0);
    Toets(VK_LEFT);
    EXPECT_EQ(g->GetCurColumn(), 0);
}

TEST_F(BelastingGrid, EnterOpDeLaatsteRijVoegtEenRijToe) {
    Open(14, 2, "7");
    Toets(VK_RETURN);
    EXPECT_EQ(g->GetRowCount(), 16);
    EXPECT_EQ(g->GetCurRow(), 15);
    EXPECT_EQ(g->GetCurColumn(), 2);
    EXPECT_TRUE(g->IsEditing());
    SetWindowTextA(g->GetInPlaceEditor(), "9");
    Toets(VK_RETURN);
    ASSERT_EQ(Krkonb1_Getdata(r.get()), 1);
    EXPECT_EQ(r->Belasting.AantalBelastingen, 15);  // the record holds no 16th row
    EXPECT_DOUBLE_EQ(static_cast<double>(r->Belasting.BelastingRijen[14].NEser), 7.0);
}

TEST_F(BelastingGrid, EscapeBlijftInDeCel) {
    Open(3, 1, "55");
    Toets(VK_ESCAPE);
    EXPECT_FALSE(g->IsEditing());
    EXPECT_EQ(g->GetCurRow(), 3);
    EXPECT_EQ(g->GetCurColumn(), 1);
    EXPECT_DOUBLE_EQ(g->GetRow(3)->GetItem(1)->GetDouble(), 0.0);
}

TEST_F(BelastingGrid, Kolommen1En2Houden25Tekens) {
    const std::string lang(26, '1');
    for (int kolom : {0, 1, 2, 3}) {
        g->SetCurSel(5, kolom);
        Toets(VK_F2);
        HWND e = g->GetInPlaceEditor();
        SetWindowTextA(e, "");
        for (char ch : lang) SendMessageA(e, WM_CHAR, static_cast<WPARAM>(ch), 1);
        EXPECT_EQ(GetWindowTextLengthA(e), kolom == 1 || kolom == 2 ? 25 : 26) << kolom;
        Toets(VK_ESCAPE);
    }
}

TEST_F(BelastingGrid, KolomindelingBewaardBijHetSluiten) {
    hostDlg.DestroyWindow();
    EXPECT_EQ(bcg::GridState("EasyInputGrid").substr(0, 7), "NEd\n[kN");
}

// ---- the geometry page ---------------------------------------------------------------------

TEST_F(BetonPaginas, GeometrieVormBepaaltDeAfmetingen) {
    auto r = Balk();
    r->Geometrie.Afmeting[1] = 100;
    r->Geometrie.Afmeting[4] = 80;
    Maak(r.get());
    CBetonGeometrie* g = C()->m_pGeometrie;
    // Shape 0: only the width 1063 and the height 1012, the others 0.
    for (int id : {1041, 1045, 1042, 1046}) {
        EXPECT_FALSE(Aan(g, id)) << id;
        EXPECT_EQ(Tekst(g, id), "0") << id;
    }
    EXPECT_TRUE(Aan(g, 1063));
    EXPECT_TRUE(Aan(g, 1012));
    // Shape 26 (not in the 26-entry list, set by a stored input): the height is copied into the
    // width, which stays disabled.
    g->m_nVorm = 26;
    g->PasAfmetingenAan();
    EXPECT_FALSE(Aan(g, 1063));
    Typ(g, 1012, "450");
    EXPECT_EQ(Tekst(g, 1063), "450");
    // A shape code the list does not hold changes nothing.
    g->m_nVorm = 31;
    g->m_afmeting[4] = 70;
    g->PasAfmetingenAan();
    EXPECT_EQ(g->m_afmeting[4].GetValue(), 70);
}

TEST_F(BetonPaginas, OnbekendeKwaliteitGeeftSterkteNul) {
    auto r = Balk();
    Beton_KopieerTekst(r->Geometrie.BetonKwaliteit, 20, "C31/38");
    r->Geometrie.BetonSterkte = 31.0;
    container = KrKonb(&deel, TextLib(), r.get());
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(C()->m_pGeometrie->m_dSterkte, 0.0);
    bool gemeld = false;
    for (const auto& b : Boxes()) gemeld = gemeld || b.text.find("C31/38") != std::string::npos;
    EXPECT_TRUE(gemeld);
    // A known grade takes the table's strength, whatever the record said.
    win32::ClearRecordedMessageBoxes();
    auto s = Balk();
    s->Geometrie.BetonSterkte = 12.7;
    ASSERT_EQ(KrKonb(&deel, TextLib(), s.get()), container);
    EXPECT_EQ(C()->m_pGeometrie->m_dSterkte, 30.0);
}

// ---- the faces of the reinforcement page ---------------------------------------------------

TEST_F(BetonPaginas, ZijdenWisselenEnDeMinimaleDekking) {
    auto r = Balk();
    Maak(r.get());
    CBetonWapening* w = C()->m_pWapening;
    HWND tabs = GetDlgItem(w->m_hWnd, 1014);
    ASSERT_NE(tabs, nullptr);
    CBetonzijde* boven = w->m_zijde[0].get();
    CBetonzijde* onder = w->m_zijde[1].get();
    EXPECT_EQ(w->m_nHuidigeZijde, 0);
    // XC1, 50 years, C30/37 (S4 less one class for the strength, Table 4.3N: S3): c_min,dur 10 mm
    // (EN 1992-1-1 Table 4.4N); the stirrups of 8 mm need c_min = max(8, 10, 10) = 10 mm for the
    // cover field of layer mode 2.
    EXPECT_NEAR(boven->m_minDekking2.GetValue(), 10.0, 1e-9);
    // The field holds whole millimetres: the minimum passes, 1 mm below is refused with text 7
    // (stirrups: layer mode 2, 1160).
    ASSERT_TRUE(Aan(boven, 1160));
    Typ(boven, 1160, "10");
    EXPECT_EQ(C()->m_strMelding.str(), "");
    Typ(boven, 1160, "9");
    EXPECT_NE(C()->m_strMelding.str().find("9"), std::string::npos);
    EXPECT_NE(C()->m_strMelding.str().find("10"), std::string::npos);
    Typ(boven, 1160, "25");
    // The other face: its own bars; going back keeps what face 0 got.
    ASSERT_EQ(SendMessageA(tabs, TCM_SETCURSEL, 1, 0), 1);
    EXPECT_EQ(w->m_nHuidigeZijde, 1);
    EXPECT_EQ(Tekst(onder, 1036), "3x20");
    Typ(onder, 1036, "4x16");
    ASSERT_EQ(SendMessageA(tabs, TCM_SETCURSEL, 0, 0), 0);
    EXPECT_EQ(boven->Dekking, 25.0);
    EXPECT_EQ(onder->Wapening.str(), "4x16");
    ASSERT_EQ(Krkonb1_Getdata(r.get()), 1);
    EXPECT_EQ(static_cast<double>(r->WapeningGegevens.Zijden[0].Dekking), 25.0);
    EXPECT_STREQ(r->WapeningGegevens.Zijden[1].Wapening, "4x16");
}

TEST_F(BetonPaginas, OudeNormGeeftMinimum999) {
    KRLIB_SetNormBeton(1);
    auto r = Balk();
    Maak(r.get());
    for (int z = 0; z < 2; ++z) {
        C()->m_pWapening->BepaalMinDekking(z);
        EXPECT_EQ(C()->m_pWapening->m_zijde[z]->MinDekking, 999.0);
    }
}

TEST_F(BetonPaginas, ControleZonderWapeningGeeftMelding5) {
    auto r = Balk();
    r->WapeningGegevens.Zijden[1].Wapening[0] = '\0';
    Maak(r.get());
    EXPECT_FALSE(C()->m_pWapening->Controleer());
    char verwacht[400] = {};
    KRBET_GetMeldingTekst({1, 5}, verwacht, sizeof verwacht);
    EXPECT_EQ(C()->m_strMelding.str(), verwacht);
}

// ---- the stirrups page ---------------------------------------------------------------------

class Beugels : public BetonPaginas {
protected:
    void SetUp() override {
        BetonPaginas::SetUp();
        r = std::make_unique<Str_Beton_DwarsWap>();
        std::memset(r.get(), 0, sizeof *r);
        r->TypeBetonBerekening = BETON_DWARSKRACHT;
        Krkonb2_Initdata(r.get(), nullptr, "8;10;12");
        r->Geometrie.Afmeting[0] = 500;
        r->Geometrie.Afmeting[3] = 300;
        Beton_KopieerTekst(r->Geometrie.BetonKwaliteit, 20, "C30/37");
        Maak(r.get());
        b = C()->m_pBeugels;
        ASSERT_NE(b, nullptr);
    }
    size_t Tekst6() const {
        size_t n = 0;
        for (const auto& m : Boxes()) n += m.text == BetonCollectieTekst("IDTXT_WAPENING_TAB", 6) ? 1 : 0;
        return n;
    }
    std::unique_ptr<Str_Beton_DwarsWap> r;
    CBetonBeugels* b = nullptr;
};

TEST_F(Beugels, DrukdiagonaalTussen21_8En45Graden) {
    // cot 45° = 1.0000000000000002 and cot 21.8° = 2.50018 lie inside 1 .. 2.501; cot 21.79° =
    // 2.50144, cot 21.7° = 2.513 and cot 46° = 0.966 do not.
    const struct {
        const char* theta;
        bool goed;
    } gevallen[] = {{"45", true}, {"21,8", true}, {"21,79", false}, {"21,7", false}, {"46", false}};
    for (const auto& g : gevallen) {
        win32::ClearRecordedMessageBoxes();
        Typ(b, 2011, g.theta);
        EXPECT_EQ(Tekst6(), g.goed ? 0u : 1u) << g.theta;
    }
    EXPECT_FLOAT_EQ(C()->GetBeugelGegevens()->Theta, 46.0f);  // a refused angle stays in the field
}

TEST_F(Beugels, AfstandenTekst) {
    win32::ClearRecordedMessageBoxes();
    Typ(b, 2010, "100;150;x;200");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].text.find("100;150;x;200"), std::string::npos);
    win32::ClearRecordedMessageBoxes();
    Typ(b, 2010, "50;60;70;80;90;100;110");
    ASSERT_EQ(Boxes().size(), 1u);
    char verwacht[200];
    std::snprintf(verwacht, sizeof verwacht, BetonCollectieTekst("IDTXT_WAPENING_TAB", 5), 6);
    EXPECT_EQ(Boxes()[0].text, verwacht);
}

TEST_F(Beugels, AfstandenVoorbijTeken29WordenGetoetst) {
    // A stored text of 35 characters: the seventh number stands after character 29.
    Beton_KopieerTekst(C()->GetBeugelGegevens()->BeugelAfstandenTekst, 40, "100;100;100;100;100;100;100;100");
    b->LaadUitRecord();
    win32::ClearRecordedMessageBoxes();
    SendMessageA(b->m_hWnd, WM_COMMAND, MAKEWPARAM(2010, EN_KILLFOCUS), 0);
    ASSERT_EQ(Boxes().size(), 1u);
}

TEST_F(Beugels, VoorgeschrevenStaafVindtZijnDiameter) {
    Typ(b, 2009, "12-150");
    EXPECT_EQ(b->m_eigenDiameter.GetValue(), 0.0);  // 12 is in the list
    Typ(b, 2009, "14-150");
    EXPECT_EQ(b->m_eigenDiameter.GetValue(), 14.0);
    Typ(b, 2009, "a-150");
    EXPECT_NE(C()->m_strMelding.str().find("a-150"), std::string::npos);
    // The shear module never shows the prescribed-stirrups pair.
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(b->m_hWnd, 1127)));
    EXPECT_EQ(b->m_nVoorgeschreven, 0);
}

TEST_F(Beugels, KleinsteAfstandOnder50) {
    Typ(b, 2007, "40");
    EXPECT_NE(C()->m_strMelding.str().find("40"), std::string::npos);
    Typ(b, 2007, "60");
    EXPECT_EQ(C()->m_strMelding.str(), "");
}

TEST_F(Beugels, DiameterlijstSlaatNullenOver) {
    STR_BETON_BEUGELS* blok = C()->GetBeugelGegevens();
    blok->AantalBeugelDiameters = 3;
    blok->BeugelDiameters[0] = 5, blok->BeugelDiameters[1] = 0, blok->BeugelDiameters[2] = 8;
    blok->BeugelGeselecteerd[0] = 0, blok->BeugelGeselecteerd[2] = 0;
    b->LaadUitRecord();
    HWND lijst = GetDlgItem(b->m_hWnd, 1087);
    ASSERT_EQ(SendMessageA(lijst, LB_GETCOUNT, 0, 0), 2);
    SendMessageA(lijst, LB_SETITEMDATA, 1, 1);
    SendMessageA(b->m_hWnd, WM_COMMAND, MAKEWPARAM(1087, LBN_KILLFOCUS), reinterpret_cast<LPARAM>(lijst));
    EXPECT_EQ(blok->BeugelGeselecteerd[2], 1);  // the second line belongs to 8
    EXPECT_EQ(blok->BeugelGeselecteerd[0], 0);
}

TEST_F(Beugels, PlaatZetVoorgeschrevenEnTheta) {
    Kies(C()->m_pGeometrie, 1047, 1);
    EXPECT_EQ(b->m_nVoorgeschreven, 1);
    EXPECT_FALSE(Aan(b, 2008));
    EXPECT_NEAR(static_cast<double>(C()->GetBeugelGegevens()->Theta), KRBET_GetDefaultTheta(2), 1e-6);
}

// ---- the shear and torsion loads -----------------------------------------------------------

TEST_F(Beugels, DwarskrachtTrekzijdeVolgtMEd) {
    CBetonBelastingV* v = C()->m_pBelastingV;
    ASSERT_NE(v, nullptr);
    Kies(b, 1158, 1);  // lever arm from MEd
    EXPECT_TRUE(Aan(v, 2011));
    EXPECT_FALSE(Aan(v, 2009));
    Typ(v, 2011, "0");
    EXPECT_EQ(IsDlgButtonChecked(v->m_hWnd, 2010), BST_CHECKED);
    EXPECT_EQ(v->m_nTrekzijde, 1);
    Typ(v, 2011, "0,5");
    EXPECT_EQ(IsDlgButtonChecked(v->m_hWnd, 2009), BST_CHECKED);
    EXPECT_EQ(v->m_nTrekzijde, 0);
}

TEST_F(BetonPaginas, TorsieFactorregel124) {
    auto r = std::make_unique<Str_Beton_Torsiewap>();
    std::memset(r.get(), 0, sizeof *r);
    r->TypeBetonBerekening = BETON_TORSIE;
    Krkonb3_Initdata(r.get(), nullptr, "8;10");
    Maak(r.get());
    CBetonBelastingT* t = C()->m_pBelastingT;
    ASSERT_NE(t, nullptr);
    Kies(t, 31791, 1);  // RC2
    // G 10, Q 1: (6.10a) 1.35 x 10 + 1.5 x 0.4 x 1 = 14.1 governs (6.10b) 1.2015 x 10 + 1.5 = 13.5;
    // 1.5 / 1.35 = 1.11: 248 enabled with psi0 = 0.4 of category A (NL annex Table A1.1).
    Typ(t, 2006, "10");
    Typ(t, 2008, "1");
    EXPECT_NEAR(t->m_waarde[9].GetValue(), 1.35, 1e-6);
    EXPECT_TRUE(Aan(t, 248));
    EXPECT_NEAR(t->m_reductie.GetValue(), 0.4, 1e-12);
    // G 1, Q 10: (6.10b) governs with 1.2 (NL annex, RC2); 1.5 / 1.2 = 1.25 > 1.24.
    Typ(t, 2006, "1");
    Typ(t, 2008, "10");
    EXPECT_NEAR(t->m_waarde[9].GetValue(), 1.2, 1e-6);
    EXPECT_FALSE(Aan(t, 248));
    EXPECT_EQ(t->m_reductie.GetValue(), 1.0);
    // With the user's own factors (index 3) the typed factors stay.
    Kies(t, 31791, 3);
    Typ(t, 2005, "1,1");
    Typ(t, 2006, "20");
    EXPECT_NEAR(t->m_waarde[9].GetValue(), 1.1, 1e-12);
}

}  // namespace

// ---- the container's stack -----------------------------------------------------------------

namespace {
std::vector<std::string> Titels(const RUzConBetonDlg* c) {
    std::vector<std::string> t;
    for (const GenericDialogPage* p : c->m_pages) t.emplace_back(p->m_strCaption.GetString());
    return t;
}
}  // namespace

TEST_F(BetonPaginas, StapelPerModule) {
    // Shear: the figure first, the stirrups before the loads; each page sits in a collapsible frame.
    auto dwars = std::make_unique<Str_Beton_DwarsWap>();
    std::memset(dwars.get(), 0, sizeof *dwars);
    dwars->TypeBetonBerekening = BETON_DWARSKRACHT;
    Krkonb2_Initdata(dwars.get(), nullptr, "8;10;12");
    Maak(dwars.get());
    EXPECT_EQ(Titels(C()),
              (std::vector<std::string>{"Grafische weergave", "Geometrie", "Wapening", "Beugels", "Belastingen"}));
    for (const GenericDialogPage* p : C()->m_pages) EXPECT_TRUE(p->IsCollapsible());
    EXPECT_EQ(C()->GetBeugelGegevens(), &C()->m_Dwars.Beugels);
    ASSERT_NE(C()->m_pBelastingV, nullptr);
    EXPECT_EQ(C()->m_pBelastingMN, nullptr);
    EXPECT_EQ(C()->Pagina<CBetonBeugels>(), C()->m_pBeugels);
    // A beam section was built for the preview from the geometry page (500 x 300 by default
    // of the shear initialisation is not assumed: the page's own dimensions are read back).
    ASSERT_NE(C()->m_pDrsn, nullptr);
    const double h = C()->m_pGeometrie->m_afmeting[0].GetValue(), b = C()->m_pGeometrie->m_afmeting[3].GetValue();
    EXPECT_NEAR(static_cast<double>(C()->m_pDrsn->Ac), h * b, 1e-6 * h * b);
}

TEST_F(BetonPaginas, VerankeringEenPaginaZonderKnop) {
    Str_Beton_Verank_Input v{};
    v.TypeBetonBerekening = BETON_VERANKERING;
    Maak(&v);
    ASSERT_EQ(C()->m_pages.size(), 1u);
    EXPECT_FALSE(C()->m_pages[0]->IsCollapsible());
    EXPECT_EQ(Titels(C())[0], "Verankering");
    EXPECT_EQ(C()->GetBeugelGegevens(), nullptr);
    EXPECT_FALSE(C()->IsDoorsnedeSoort1());
    EXPECT_EQ(C()->m_pDrsn, nullptr);  // no preview outside the beam modules
}

TEST_F(BetonPaginas, OnbekendeModuleLegeStapel) {
    int32_t record[64] = {6};
    Maak(record);
    EXPECT_TRUE(C()->m_pages.empty());
    EXPECT_TRUE(C()->m_paginas.empty());
    C()->VernieuwWeergave();  // neither rebuilds nor repaints
    EXPECT_EQ(C()->m_pDrsn, nullptr);
}

TEST_F(BetonPaginas, TweedeKrKonbToontHetNieuweRecord) {
    auto eerste = Balk();
    Maak(eerste.get());
    HWND venster = container;
    auto tweede = Balk();
    tweede->Geometrie.Afmeting[0] = 650;
    EXPECT_EQ(KrKonb(&deel, TextLib(), tweede.get()), venster);
    EXPECT_EQ(static_cast<double>(C()->m_Buiging.Geometrie.Afmeting[0]), 650.0);
    EXPECT_EQ(C()->m_pGeometrie->m_afmeting[0].GetValue(), 650);
    // Another module number rebuilds the stack in the same window.
    Str_Beton_Verank_Input v{};
    v.TypeBetonBerekening = BETON_VERANKERING;
    EXPECT_EQ(KrKonb(&deel, TextLib(), &v), venster);
    EXPECT_EQ(Titels(C()), std::vector<std::string>{"Verankering"});
    EXPECT_EQ(C()->m_pGeometrie, nullptr);
}

// ---- the figure page and the balcony's layout number -----------------------------------------

extern "C" int32_t Krkonb8_Initdata(STR_BETON_BALKONPLAAT* r);

namespace {
size_t Aantal(const CKrgPagina& p, KrgPaginaActie::Soort s) {
    size_t n = 0;
    for (const KrgPaginaActie& a : p.acties) n += a.soort == s ? 1 : 0;
    return n;
}
}  // namespace

// Torsion: the figure page opens the stack, its control 1179 draws the preview section: the
// concrete and the 3 + 3 bars of "3x20" at the top and the bottom, six filled ellipses. The plates have
// no figure page, and a drawing for their container draws nothing.
TEST_F(BetonPaginas, FiguurPagina) {
    auto r = std::make_unique<Str_Beton_Torsiewap>();
    std::memset(r.get(), 0, sizeof *r);
    Krkonb3_Initdata(r.get(), nullptr, "8");
    r->Geometrie.Afmeting[0] = 400.0;
    r->Geometrie.Afmeting[3] = 400.0;
    for (int f = 0; f < 2; ++f) {
        r->WapeningGegevens.Zijden[f].Dekking = 30.0;
        r->WapeningGegevens.Zijden[f].GeschatteDiameter = 20.0;
        Beton_KopieerTekst(r->WapeningGegevens.Zijden[f].Wapening, 40, "3x20");
    }
    Maak(r.get());
    ASSERT_FALSE(Titels(C()).empty());
    EXPECT_EQ(Titels(C())[0], "Grafische weergave");
    auto* figuur = C()->Pagina<CBetonFiguur>();
    ASSERT_NE(figuur, nullptr);
    EXPECT_EQ(C()->m_pFiguur, figuur);
    EXPECT_EQ(figuur->m_tekening.m_hWnd, GetDlgItem(figuur->m_hWnd, 1179));
    SendMessageA(figuur->m_tekening.m_hWnd, WM_PAINT, 0, 0);  // paints on a context of its own
    CKrgPagina p;
    CBetonDrawingInDlg::Teken(&p, 100.0f, 50.0f);
    EXPECT_EQ(Aantal(p, KrgPaginaActie::Ellips), 6u);
    EXPECT_GE(Aantal(p, KrgPaginaActie::Veelhoek), 1u);

    if (IsWindow(container)) DestroyWindow(container);
    KrConApp_ResetVoorTests();
    int32_t plaat[64] = {4};
    Maak(plaat);
    EXPECT_EQ(C()->Pagina<CBetonFiguur>(), nullptr);
    CKrgPagina leeg;
    CBetonDrawingInDlg::Teken(&leeg, 100.0f, 50.0f);
    EXPECT_TRUE(leeg.acties.empty());
}

// The balcony's layout number 1 -> 2 on the top tab, then 1144 loses the focus: the top tab's
// active field (1160 under layout 2) takes its active cover 30 again and 1056 = 1160 + the bar
// diameter 8 = 38; the bottom tab's cover block takes layout 2 with the change already.
TEST_F(BetonPaginas, BalkonLaagnummerVerlaten) {
    auto r = std::make_unique<STR_BETON_BALKONPLAAT>();
    std::memset(r.get(), 0, sizeof *r);
    Krkonb8_Initdata(r.get());
    r->TypeBetonBerekening = BETON_BALKON;
    Maak(r.get());
    BetonPlaatPaginas* p = BetonPlaatPaginas_Van(C());
    ASSERT_NE(p, nullptr);
    CBetonWapeningBalkonplaat* m = p->balkonMaterialen.get();
    ASSERT_NE(m, nullptr);
    CBetonBalkonplaatWapeningZijde& boven = *m->m_zijde[0];
    CBetonBalkonplaatWapeningZijde& onder = *m->m_zijde[1];
    EXPECT_EQ(onder.m_dekking.eLaagModus, 1);
    HWND laag = GetDlgItem(m->m_hWnd, 1144);
    ASSERT_NE(laag, nullptr);
    SetWindowTextA(laag, "2");
    SendMessageA(m->m_hWnd, WM_COMMAND, MAKEWPARAM(1144, EN_CHANGE), reinterpret_cast<LPARAM>(laag));
    // The change moves both tabs at once (a face's cover typed next is then switched on whichever
    // tab is shown).
    EXPECT_EQ(onder.m_dekking.eLaagModus, 2);
    SendMessageA(m->m_hWnd, WM_COMMAND, MAKEWPARAM(1144, EN_KILLFOCUS), reinterpret_cast<LPARAM>(laag));
    const double d1160 = boven.m_1160.GetValue(), d1056 = boven.m_1056.GetValue();
    EXPECT_EQ(d1160, 30.0);
    EXPECT_EQ(d1056, 38.0);
    EXPECT_EQ(boven.m_dekking.eLaagModus, 2);
    EXPECT_EQ(onder.m_dekking.eLaagModus, 2);
}
