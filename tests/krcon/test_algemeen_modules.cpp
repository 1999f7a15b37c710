// The general section modules, the pile-driving record and the steel beam selection through
// their exports and cores: the refusals of the pages, the calculation steps' input errors, the
// profile values of the strip modules, the hammer table and the driving formula against hand
// computations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "AlgemeenDoorsneden.h"
#include "Funderingsplaat.h"
#include "Heikalender.h"
#include "StaalLiggerSelectie.h"
#include "KrConApp.h"
#include "KrConModulePagina.h"
#include "krdialog.h"
#include "krtest.h"
#include "plat_krgrf.h"
#include "plat_win32.h"

namespace {

constexpr int kHost = 9202;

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

class AlgemeenModules : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(kHost),
                                      krtest::Template({krtest::Edit(1254, 0, 0, 600, 800, "Static")}, false));
        ASSERT_TRUE(hostDlg.Create(kHost, nullptr));
        win32::ClearRecordedMessageBoxes();
    }
    void TearDown() override {
        Sluit();
        if (IsWindow(hostDlg.m_hWnd)) hostDlg.DestroyWindow();
        KrConApp_ResetVoorTests();
        krtest::Test::TearDown();
    }
    void Sluit() {
        if (auto* c = static_cast<CWnd*>(deel.object)) {
            if (IsWindow(c->m_hWnd)) c->DestroyWindow();
            delete c;
        }
        deel.object = nullptr;
    }
    void Typ(int control, const char* tekst) {
        HWND c = GetDlgItem(pagina, control);
        ASSERT_NE(c, nullptr) << control;
        SetWindowTextA(c, tekst);
        SendMessageA(c, EM_SETMODIFY, TRUE, 0);
        SendMessageA(pagina, WM_COMMAND, MAKEWPARAM(control, EN_KILLFOCUS), reinterpret_cast<LPARAM>(c));
    }
    std::string LaatsteMelding() {
        const auto& b = win32::RecordedMessageBoxes();
        return b.empty() ? std::string() : b.back().caption + ": " + b.back().text;
    }
    static std::string Regels(const CKrgPagina& p) {
        std::string t;
        for (const KrgPaginaActie& a : p.acties)
            if (a.soort == KrgPaginaActie::Regel) t += a.tekst + "\n";
        return t;
    }
    CDialog hostDlg;
    Deel deel{&hostDlg};
    HWND pagina = nullptr;
};

// ---- section modules -------------------------------------------------------------------------------

TEST_F(AlgemeenModules, KokerMetTeDikkeFlenzenDruktGeenOudeResultaten) {
    STR_ALG_KOKER r{};
    r.H = 20, r.B = 100, r.tf = 15, r.tw = 8;
    r.I = 12345;  // a result of an earlier calculation
    CKrgPagina p;
    krg_StartRapport(&p, "");
    EXPECT_EQ(AlgemeenSamengesteldeKoker_CalculateAndOutput(&p, nullptr, nullptr, &r), 0);
    EXPECT_EQ(LaatsteMelding(), "invoerfout: Hoogte is kleiner dan 2x Flens");
    EXPECT_EQ(Regels(p), "");
    // Web plates wider than the flange.
    r.tf = 10, r.tw = 120;
    EXPECT_EQ(AlgemeenSamengesteldeKoker_CalculateAndOutput(&p, nullptr, nullptr, &r), 0);
    EXPECT_EQ(LaatsteMelding(), "invoerfout: Breedte is kleiner dan lijfplaten");
    // tf = H/2 and tw = B pass both checks: the two flanges alone, I = 2*(100*10^3/12 + 1000*5^2).
    r.tw = 100;
    EXPECT_EQ(AlgemeenSamengesteldeKoker_CalculateAndOutput(&p, nullptr, nullptr, &r), 1);
    EXPECT_NE(Regels(p).find("6.67\xB7" "10\xA4" "4"), std::string::npos) << Regels(p);  // 6.67·10⁴
}

// The box's values stand right-aligned in one column on paper, whatever their form (400.00,
// 5.11·10⁸ with its superscript, 19200.00): their right edges meet within 0.05 mm, where padded
// formats in the proportional report font ran ragged by a few millimetres. Box 400 x 300, flanges
// 20, webs 20 together: A = 2 x 300 x 20 + 20 x 360 = 19200 mm².
TEST_F(AlgemeenModules, KokerWaardenInEenKolom) {
    STR_ALG_KOKER r{};
    r.H = 400, r.B = 300, r.tf = 20, r.tw = 20;
    CKrgPagina p;
    krg_StartRapport(&p, "");
    ASSERT_EQ(AlgemeenSamengesteldeKoker_CalculateAndOutput(&p, nullptr, nullptr, &r), 1);
    std::vector<float> randen;
    bool oppervlak = false;
    for (const KrgBlad& b : p.Bladen())
        for (const KrgItem& it : b.items)
            if (it.soort == KrgItem::Tekst && it.uitlijning == 2 && !it.tekst.empty()) {
                randen.push_back(it.x + krg_TekstBreedteMm(it.font, it.grootte, it.tekst.c_str(), it.attrib.c_str()));
                oppervlak = oppervlak || it.tekst == "19200.00";
            }
    ASSERT_EQ(randen.size(), 9u);  // four dimensions, five results
    EXPECT_TRUE(oppervlak);
    for (const float x : randen) EXPECT_NEAR(x, randen[0], 0.05f);
}

TEST_F(AlgemeenModules, GekoppeldMetEenWaardeNulRekentNiet) {
    STR_ALG_GEKOPPELD r{};
    r.H = 100, r.I1 = r.I2 = 1000, r.A1 = r.A2 = 10, r.z1 = 0.0f, r.z2 = 100;
    r.I = 777;
    CKrgPagina p;
    krg_StartRapport(&p, "");
    EXPECT_EQ(Algemeen2ProfielenGekoppeld_CalculateAndOutput(&p, nullptr, nullptr, &r), 0);
    EXPECT_EQ(LaatsteMelding(), "invoerfout: Minimaal 1 van de invoerwaarden is <= 0");
    EXPECT_EQ(Regels(p), "");
}

WNDPROC gOuderProc = nullptr;
int gEindeGemeld = 0;
LRESULT CALLBACK Opvang(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_COMMAND && w == 29001) ++gEindeGemeld;
    return CallWindowProcA(gOuderProc, h, m, w, l);
}

// The coupled-parts page tells its parent with command 29001 that it goes; the box page does not.
TEST_F(AlgemeenModules, GekoppeldMeldtZijnEindeAanDeOuder) {
    gEindeGemeld = 0;
    STR_ALG_GEKOPPELD g{};
    STR_ALG_KOKER k{};
    for (bool gekoppeld : {true, false}) {
        ASSERT_NE(gekoppeld ? Algemeen2ProfielenGekoppeld_CreateDialog(&deel, nullptr, &g, &pagina)
                            : AlgemeenSamengesteldeKoker_CreateDialog(&deel, nullptr, &k, &pagina),
                  nullptr);
        HWND ouder = GetParent(pagina);
        ASSERT_NE(ouder, nullptr);
        gOuderProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(ouder, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Opvang)));
        DestroyWindow(pagina);
        SetWindowLongPtrA(ouder, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(gOuderProc));
        Sluit();
    }
    EXPECT_EQ(gEindeGemeld, 1);
}

// The coupled-parts page answers 1 where the box page leaves it to the default (0), and a hit
// test in its caption band as border; a point below the band stays client.
TEST_F(AlgemeenModules, GekoppeldAntwoordtZelf) {
    STR_ALG_GEKOPPELD g{};
    STR_ALG_KOKER k{};
    for (bool gekoppeld : {true, false}) {
        ASSERT_NE(gekoppeld ? Algemeen2ProfielenGekoppeld_CreateDialog(&deel, nullptr, &g, &pagina)
                            : AlgemeenSamengesteldeKoker_CreateDialog(&deel, nullptr, &k, &pagina),
                  nullptr);
        EXPECT_EQ(SendMessageA(pagina, WM_USER + 17, 0, 0), gekoppeld ? 1 : 0);
        SetWindowLongPtrA(pagina, GWL_STYLE, GetWindowLongPtrA(pagina, GWL_STYLE) | WS_CAPTION);
        RECT r{};
        ASSERT_TRUE(GetWindowRect(pagina, &r));
        ASSERT_GT(r.bottom - r.top, 40);
        EXPECT_EQ(SendMessageA(pagina, WM_NCHITTEST, 0, MAKELPARAM(r.left + 5, r.top + 5)),
                  gekoppeld ? HTBORDER : HTCAPTION);
        EXPECT_EQ(SendMessageA(pagina, WM_NCHITTEST, 0, MAKELPARAM(r.left + 5, r.top + 30)), HTCLIENT);
        EXPECT_EQ(SendMessageA(pagina, WM_NCHITTEST, 0, MAKELPARAM(r.left - 5, r.top + 30)), HTNOWHERE);
        Sluit();
    }
}

TEST_F(AlgemeenModules, KokerBuitenBereikLaatHetRecordStaan) {
    STR_ALG_KOKER r{};
    r.H = 200, r.B = 100, r.tf = 10, r.tw = 10;
    ASSERT_NE(AlgemeenSamengesteldeKoker_CreateDialog(&deel, nullptr, &r, &pagina), nullptr);
    Typ(IDC_KOK_TF, "1000");  // 1 .. 999
    EXPECT_EQ(AlgemeenSamengesteldeKoker_CheckInputAndGetData(&r), 0);
    EXPECT_EQ(r.tf, 10.0f);
    Typ(IDC_KOK_TF, "12");
    EXPECT_EQ(AlgemeenSamengesteldeKoker_CheckInputAndGetData(&r), 1);
    EXPECT_EQ(r.tf, 12.0f);
}

TEST_F(AlgemeenModules, StripModulesNemenDeProfielwaardenVanDeBibliotheek) {
    // IPE 300 (EN 10365): h 300, tf 10.7, A = 53.81 cm2, Iy = 8356 cm4, Wpl,y = 628.4 cm3, so
    // Sy = Wpl,y/2 = 314.2e3 mm3.
    STR_ALG_4STRIPPEN r{};
    std::strcpy(r.profiel, "ipe 300");
    r.t = 10, r.b = 100;
    ASSERT_NE(AlgemeenIProfielMet4Strippen_CreateDialog(&deel, nullptr, &r, &pagina), nullptr);
    ASSERT_EQ(AlgemeenIProfielMet4Strippen_CheckInputAndGetData(&r), 1);
    EXPECT_STREQ(r.profiel, "IPE300");
    EXPECT_NEAR(r.h, 300.0f, 0.01);
    EXPECT_NEAR(r.tf, 10.7f, 0.01);
    EXPECT_NEAR(r.A, 5381.0f, 0.005 * 5381);
    EXPECT_NEAR(r.Iy, 83.56e6f, 0.005 * 83.56e6);
    EXPECT_NEAR(r.Sy, 314.2e3f, 0.005 * 314.2e3);
    Sluit();

    // An unknown name: the box with the name, and the page is refused.
    STR_ALG_2STRIPPEN s{};
    std::strcpy(s.profiel, "IPE300");
    ASSERT_NE(AlgemeenIProfielMet2Strippen_CreateDialog(&deel, nullptr, &s, &pagina), nullptr);
    Typ(IDC_2S_NAAM, "XYZ999");
    char t[32] = {};
    GetDlgItemTextA(pagina, IDC_2S_H, t, sizeof t);
    EXPECT_STREQ(t, "0.00");  // leaving the field shows zeros, without a message
    win32::ClearRecordedMessageBoxes();
    EXPECT_EQ(AlgemeenIProfielMet2Strippen_CheckInputAndGetData(&s), 0);
    EXPECT_EQ(LaatsteMelding(), "Onbekend Profiel: XYZ999");
    EXPECT_STREQ(s.profiel, "IPE300");
}

TEST_F(AlgemeenModules, GestapeldWeigertEenNegatieveBreedteMetDeFocusErop) {
    STR_ALG_GESTAPELD r{};
    r.bOnder[0] = r.bBoven[0] = 100, r.h[0] = 200;
    ASSERT_NE(AlgemeenGestapeldProfiel_CreateDialog(&deel, nullptr, &r, &pagina), nullptr);
    Typ(IDC_GES_EERSTE + 4, "-5");  // top width of row 2
    EXPECT_EQ(AlgemeenGestapeldProfiel_CheckInputAndGetData(&r), 0);
    EXPECT_EQ(GetFocus(), GetDlgItem(pagina, IDC_GES_EERSTE + 4));
    Typ(IDC_GES_EERSTE + 4, "0");
    ASSERT_EQ(AlgemeenGestapeldProfiel_CheckInputAndGetData(&r), 1);
    EXPECT_EQ(r.n, 10);  // the page sets the layer count to ten
    CKrgPagina p;
    krg_StartRapport(&p, "");
    ASSERT_EQ(AlgemeenGestapeldProfiel_CalculateAndOutput(&p, nullptr, nullptr, &r), 1);
    // One layer 100 x 200: A = 2.00·10⁴ mm², I = 100*200^3/12 = 6.67·10⁷ mm⁴ (the sign pair "¤" + digit
    // prints the superscript), zc = 100 mm as a length.
    const std::string t = Regels(p);
    EXPECT_NE(t.find("2.00\xB7" "10\xA4" "4"), std::string::npos) << t;
    EXPECT_NE(t.find("6.67\xB7" "10\xA4" "7"), std::string::npos) << t;
    EXPECT_NE(t.find("Zwaartepunt zc [mm]:\t100.00"), std::string::npos) << t;
    EXPECT_EQ(t.find("e+0"), std::string::npos) << t;
}

// ---- sketches of the pages -------------------------------------------------------------------------
//
// The pages' picture frames: 160 x 160 pixels at (250, 10), 190 x 190 at (220, 10) for the stacked
// layers, 150 x 150 at (240, 10) for the foundation slab; the sketch lies inside with 10 pixels to
// spare on every side.

// The filled areas of the page's drawing after a paint, in page pixels.
struct Vlak {
    COLORREF kleur;
    float x0, x1, y0, y1;
};
std::vector<Vlak> Vlakken(HWND pagina) {
    SendMessageA(pagina, WM_PAINT, 0, 0);
    std::vector<Vlak> v;
    const CKrgPagina* t = krg_SchermTekening(pagina);
    if (!t || t->Bladen().empty()) return v;
    constexpr float kMm = 25.4f / 96.0f;
    for (const KrgItem& it : t->Bladen()[0].items) {
        if (it.soort != KrgItem::Polygoon || it.ringen.empty()) continue;
        Vlak q{it.vulKleur, 1e9f, -1e9f, 1e9f, -1e9f};
        const std::vector<float>& r = it.ringen[0];
        for (size_t i = 0; i + 1 < r.size(); i += 2) {
            q.x0 = std::min(q.x0, r[i] / kMm), q.x1 = std::max(q.x1, r[i] / kMm);
            q.y0 = std::min(q.y0, r[i + 1] / kMm), q.y1 = std::max(q.y1, r[i + 1] / kMm);
        }
        v.push_back(q);
    }
    return v;
}
// The page's areas after a paint against the expected ones, to a pixel.
void VerwachtVlakken(HWND pagina, const std::vector<Vlak>& verwacht) {
    const std::vector<Vlak> v = Vlakken(pagina);
    ASSERT_EQ(v.size(), verwacht.size());
    for (size_t i = 0; i < v.size(); ++i) {
        EXPECT_EQ(v[i].kleur, verwacht[i].kleur) << i;
        EXPECT_NEAR(v[i].x0, verwacht[i].x0, 1.0f) << i;
        EXPECT_NEAR(v[i].x1, verwacht[i].x1, 1.0f) << i;
        EXPECT_NEAR(v[i].y0, verwacht[i].y0, 1.0f) << i;
        EXPECT_NEAR(v[i].y1, verwacht[i].y1, 1.0f) << i;
    }
}
constexpr COLORREF kRood = RGB(130, 0, 0), kGroen = RGB(0, 130, 0);

TEST_F(AlgemeenModules, DeKokerschetsVolgtDeMaten) {
    // 400 x 300, flanges 20, plates 20 together, in a grid of 100 x 100 over 140 x 140 pixels:
    // flanges ceil(20/400*100) = 5 units = 7 px; plates 10/300*100 = 3.33 units wide, free width
    // 280/300*100 = 93.3 units: a quarter (23.3) outside each plate, half (46.7) between them.
    STR_ALG_KOKER r{};
    r.H = 400, r.B = 300, r.tf = 20, r.tw = 20;
    ASSERT_NE(AlgemeenSamengesteldeKoker_CreateDialog(&deel, nullptr, &r, &pagina), nullptr);
    VerwachtVlakken(pagina, {{kRood, 260, 400, 20, 27},
                             {kRood, 260, 400, 153, 160},
                             {kGroen, 292.7f, 297.3f, 27, 153},
                             {kGroen, 362.7f, 367.3f, 27, 153}});
    // Flanges of 60 when the field is left: ceil(15) units = 21 px.
    Typ(IDC_KOK_TF, "60");
    VerwachtVlakken(pagina, {{kRood, 260, 400, 20, 41},
                             {kRood, 260, 400, 139, 160},
                             {kGroen, 292.7f, 297.3f, 41, 139},
                             {kGroen, 362.7f, 367.3f, 41, 139}});
    // Without a height there are no proportions: nothing is drawn.
    Typ(IDC_KOK_H, "0");
    EXPECT_TRUE(Vlakken(pagina).empty());
}

TEST_F(AlgemeenModules, DeGestapeldeSchetsHoudtEenSchaalInBeideRichtingen) {
    // Rows 200/200 x 50, 20/20 x 100, 100/100 x 20 in 170 x 170 px: by height 170/170 = 1 px per
    // unit, but the widest half (100) must fit in 85 px, so 0.85. From the bottom (y 190) upward,
    // centred on x = 315.
    STR_ALG_GESTAPELD r{};
    const float rijen[3][3] = {{200, 200, 50}, {20, 20, 100}, {100, 100, 20}};
    for (int k = 0; k < 3; ++k) r.bOnder[k] = rijen[k][0], r.bBoven[k] = rijen[k][1], r.h[k] = rijen[k][2];
    ASSERT_NE(AlgemeenGestapeldProfiel_CreateDialog(&deel, nullptr, &r, &pagina), nullptr);
    VerwachtVlakken(pagina, {{kGroen, 230, 400, 147.5f, 190},
                             {kRood, 306.5f, 323.5f, 62.5f, 147.5f},
                             {kGroen, 272.5f, 357.5f, 45.5f, 62.5f}});
    // A row without a width is not drawn and its height not counted: rows 1 and 3, 70 high in
    // all, 170/70 px per unit, then 85/100 again for the widest half; row 3 now on row 1.
    Typ(IDC_GES_EERSTE + 3, "0");
    Typ(IDC_GES_EERSTE + 4, "0");
    VerwachtVlakken(pagina, {{kGroen, 230, 400, 147.5f, 190}, {kGroen, 272.5f, 357.5f, 130.5f, 147.5f}});
}

TEST_F(AlgemeenModules, VasteSchetsenInHunKader) {
    // Coupled parts, grid 135 x 70 over 140 x 140 px: the base line from (0, 70), the labels at
    // the frame's top-left corner and 130 px to its right.
    STR_ALG_GEKOPPELD g{};
    ASSERT_NE(Algemeen2ProfielenGekoppeld_CreateDialog(&deel, nullptr, &g, &pagina), nullptr);
    SendMessageA(pagina, WM_PAINT, 0, 0);
    const CKrgPagina* t = krg_SchermTekening(pagina);
    ASSERT_NE(t, nullptr);
    std::vector<KrgPaginaActie> teksten;
    for (const KrgPaginaActie& a : t->acties)
        if (a.soort == KrgPaginaActie::TekstUit) teksten.push_back(a);
    ASSERT_EQ(teksten.size(), 2u);
    EXPECT_EQ(teksten[0].tekst, "1");
    EXPECT_EQ(teksten[0].x, 260.0f);
    EXPECT_EQ(teksten[1].tekst, "2");
    EXPECT_EQ(teksten[1].x, 390.0f);
    EXPECT_EQ(teksten[1].y, -20.0f);  // pixel rows downward are the model's -y
    const auto eerste = std::find_if(t->acties.begin(), t->acties.end(),
                                     [](const KrgPaginaActie& a) { return a.soort == KrgPaginaActie::MoveTo; });
    ASSERT_NE(eerste, t->acties.end());
    EXPECT_EQ(eerste->x, 260.0f);
    EXPECT_EQ(eerste->y, -160.0f);
    Sluit();
    // Foundation slab, grid 170 x 170 over 130 x 130 px (13/17 px per unit): the slab (50..120,
    // 130..160) dark red, the column (70..100, 60..130) green.
    STR_FUNDERINGSPLAAT f{};
    ASSERT_NE(AlgemeenFunderingsplaat_CreateDialog(&deel, nullptr, &f, &pagina), nullptr);
    VerwachtVlakken(pagina, {{kRood, 288.2f, 341.8f, 119.4f, 142.4f}, {kGroen, 303.5f, 326.5f, 65.9f, 119.4f}});
}

// The sketches' own pens as line style, width in pixels and colour of their segments (the page's
// plain 1 px pen left out): coupled parts 8 segments of the thick outlines (3 px), 2 dashed
// centroid lines (1 px); four strips 5 profile segments dashed 6 px black, 4 strips dashed 2 px
// RGB(150,0,0).
TEST_F(AlgemeenModules, SchetsenTekenenMetHunPennen) {
    using Pen = std::tuple<int32_t, long, uint32_t>;
    const auto pennen = [&]() {
        SendMessageA(pagina, WM_PAINT, 0, 0);
        std::map<Pen, int> n;
        const CKrgPagina* t = krg_SchermTekening(pagina);
        if (!t || t->Bladen().empty()) return n;
        for (const KrgItem& it : t->Bladen()[0].items)
            if (it.soort == KrgItem::Lijn) ++n[Pen{it.penStijl, std::lround(it.penBreedte * 96.0f / 25.4f), it.kleur}];
        n.erase(Pen{0, 1, 0});
        return n;
    };
    STR_ALG_GEKOPPELD g{};
    ASSERT_NE(Algemeen2ProfielenGekoppeld_CreateDialog(&deel, nullptr, &g, &pagina), nullptr);
    EXPECT_EQ(pennen(), (std::map<Pen, int>{{Pen{0, 3, 0}, 8}, {Pen{1, 1, 0}, 2}}));
    Sluit();
    STR_ALG_4STRIPPEN v{};
    ASSERT_NE(AlgemeenIProfielMet4Strippen_CreateDialog(&deel, nullptr, &v, &pagina), nullptr);
    EXPECT_EQ(pennen(), (std::map<Pen, int>{{Pen{1, 6, 0}, 5}, {Pen{1, 2, RGB(150, 0, 0)}, 4}}));
    Sluit();
}

// The slab page's ground picture (40 x 16 pixels) at grid point (10, 90), i.e. pixel (250 + 7,
// 20 + 68), at half its size, combined by AND; it goes with the page.
TEST_F(AlgemeenModules, FunderingsplaatTekentHetMaaiveld) {
    STR_FUNDERINGSPLAAT f{};
    ASSERT_NE(AlgemeenFunderingsplaat_CreateDialog(&deel, nullptr, &f, &pagina), nullptr);
    SendMessageA(pagina, WM_PAINT, 0, 0);
    const CKrgPagina* t = krg_SchermTekening(pagina);
    ASSERT_NE(t, nullptr);
    ASSERT_FALSE(t->Bladen().empty());
    constexpr float kMm = 25.4f / 96.0f;
    int beelden = 0;
    for (const KrgItem& it : t->Bladen()[0].items) {
        if (it.soort != KrgItem::Beeld) continue;
        ++beelden;
        EXPECT_TRUE(it.en);
        EXPECT_EQ(it.beeldB, 40);
        EXPECT_EQ(it.beeldH, 16);
        EXPECT_NEAR(it.x / kMm, 257.0f, 0.01f);
        EXPECT_NEAR(it.y / kMm, 88.0f, 0.01f);
        EXPECT_NEAR((it.x2 - it.x) / kMm, 20.0f, 0.01f);
        EXPECT_NEAR((it.y2 - it.y) / kMm, 8.0f, 0.01f);
    }
    EXPECT_EQ(beelden, 1);
    Sluit();
}

// ---- the hammer table ---------------------------------------------------------------------------------

class Heiblokken : public AlgemeenModules {
protected:
    void Schrijf(const std::string& pad, const std::string& inhoud) {
        const std::string host = win32::HostPath(pad.c_str());
        std::filesystem::create_directories(std::filesystem::path(host).parent_path());
        std::ofstream(host, std::ios::binary) << inhoud;
    }
    std::string Tabel() {
        return "kop 1\nkop 2\nkop 3\n"
               "HB220 40 100 diesel\n"
               "HB22 21,6 55.0 diesel_met_lange_naam\n" +
               std::string(76, 'x') + "    HB77 10 10 stuk\n" +
               "HB30 29.4 75\n"
               "STOP\n"
               "HB80 80 80\n";
    }
};

TEST_F(Heiblokken, NaamHeelEnTeLangeRegelGeweigerd) {
    const std::string pad = Heikalender_Bestand();
    Schrijf(pad, Tabel());
    Heiblok b;
    // The whole name: HB22 is not the earlier HB220 that it begins.
    ASSERT_EQ(Heikalender_ZoekHeiblok(pad.c_str(), "HB22", &b), 1);
    EXPECT_EQ(b.valgewicht, 21.6f);
    EXPECT_EQ(b.energie, 55.0f);
    EXPECT_EQ(b.soort, "diesel_met_");  // cut to 11 characters
    EXPECT_EQ(Heikalender_ZoekHeiblok(pad.c_str(), "HB2", &b), 0);
    // The tail of an over-long line is no hammer; nothing after STOP is read.
    EXPECT_EQ(Heikalender_ZoekHeiblok(pad.c_str(), "HB77", &b), 0);
    EXPECT_EQ(Heikalender_ZoekHeiblok(pad.c_str(), "HB80", &b), 0);
    std::vector<Heiblok> lijst;
    ASSERT_EQ(Heikalender_LeesHeiblokken(pad.c_str(), &lijst), 0);
    ASSERT_EQ(lijst.size(), 3u);
    EXPECT_EQ(lijst[2].naam, "HB30");
    EXPECT_EQ(Heikalender_ZoekHeiblok("/geen/map/QNHKLNDR.DAT", "HB22", &b), -1);
}

// A ram weight or energy beyond single precision, nan or inf makes no hammer: the line is passed
// over as the lines that are too long (the energy of 7.6e46 kNm came from fuzzing).
TEST_F(Heiblokken, RegelZonderEindigGetalIsGeenHeiblok) {
    const std::string pad = Heikalender_Bestand();
    Schrijf(pad, "kop 1\nkop 2\nkop 3\n"
                 "HB22 21,6 55,0 diesel\n"
                 "HB30 29,4 75888888888888888888888888888888888888888888888,0 diesel\n"
                 "HB31 1e39 10\n"
                 "HB32 10 -1e39\n"
                 "HB33 nan 10\n"
                 "HB34 10 inf\n"
                 "HB35 3,4e38 3,4e38\n"
                 "HB30 30 80 valblok\n"
                 "STOP\n");
    std::vector<Heiblok> lijst;
    ASSERT_EQ(Heikalender_LeesHeiblokken(pad.c_str(), &lijst), 0);
    ASSERT_EQ(lijst.size(), 2u);
    EXPECT_EQ(lijst[0].naam, "HB22");
    EXPECT_EQ(lijst[1].naam, "HB30");  // HB35: 3.4e38 is finite but no plausible hammer
    Heiblok b;
    for (const char* naam : {"HB31", "HB32", "HB33", "HB34"}) EXPECT_EQ(Heikalender_ZoekHeiblok(pad.c_str(), naam, &b), 0) << naam;
    // The name is found at its line with finite numbers.
    ASSERT_EQ(Heikalender_ZoekHeiblok(pad.c_str(), "HB30", &b), 1);
    EXPECT_EQ(b.valgewicht, 30.0f);
    EXPECT_EQ(b.energie, 80.0f);
}

// Hammer lines the driving formula cannot take are refused by their line number: a negative or
// zero ram weight or energy (a ram weight 0 divides by 0 in the factor K), an energy of 1e30 kNm
// (an infinite resistance) and a name longer than the record's 11 characters.
TEST_F(Heiblokken, OnaannemelijkHeiblokGeweigerdMetRegel) {
    const std::string pad = Heikalender_Bestand();
    Schrijf(pad, "kop 1\nkop 2\nkop 3\n"
                 "HB22 21,6 55 diesel\n"   // line 4: kept
                 "HBN -21,6 55\n"          // 5
                 "HBE 21,6 -55\n"          // 6
                 "HBG 1e30 55\n"           // 7
                 "HBH 21,6 1e30\n"         // 8
                 "HB0 0 55\n"              // 9
                 "HBL 21,6\n"              // 10: no energy
                 "HEIBLOK-TWAALF 21,6 55\n"  // 11: 14 characters
                 "HEIBLOK-ELF 10000 10000\n"  // 12: 11 characters and the maxima: kept
                 "STOP\n");
    std::vector<Heiblok> lijst;
    std::vector<HeiblokWeigering> geweigerd;
    ASSERT_EQ(Heikalender_LeesHeiblokken(pad.c_str(), &lijst, &geweigerd), 0);
    ASSERT_EQ(lijst.size(), 2u);
    EXPECT_EQ(lijst[0].naam, "HB22");
    EXPECT_EQ(lijst[1].naam, "HEIBLOK-ELF");
    const struct {
        int regel;
        const char* naam;
    } verwacht[] = {{5, "HBN"}, {6, "HBE"}, {7, "HBG"}, {8, "HBH"}, {9, "HB0"}, {10, "HBL"}, {11, "HEIBLOK-TWAALF"}};
    ASSERT_EQ(geweigerd.size(), std::size(verwacht));
    for (size_t i = 0; i < geweigerd.size(); ++i) {
        EXPECT_EQ(geweigerd[i].regel, verwacht[i].regel);
        EXPECT_EQ(geweigerd[i].naam, verwacht[i].naam);
    }
    // A record with such a hammer (a stored project) is not calculated: no resistance is nan.
    STR_HEIKALENDER r{};
    r.sg_hout = 10, r.emod_hout = 10000, r.m_hout = 0.5f, r.factor_g = 1, r.paaltype = 1;
    r.lengte_paal = 10, r.schacht = 0.25f, r.nuttig_effect = 0.8f, r.veiligheid = 2;
    r.valgewicht = -21.6f, r.energie = 55;
    Heikalender_Bereken(&r);
    EXPECT_EQ(r.melding, HEI_MELDING_MATERIAAL);
    for (float d : r.draagvermogen) EXPECT_EQ(d, 0.0f);
}

TEST_F(Heiblokken, PaginaZoektHetHeiblokEnDruktDeKalender) {
    Schrijf(Heikalender_Bestand(), "a\nb\nc\nVB30 30 30 valblok\nHB22 21.6 55 diesel\n");  // no STOP
    STR_HEIKALENDER r{};
    r.sg_hout = 10, r.emod_hout = 10000, r.m_hout = 0.5f, r.factor_g = 1, r.paaltype = 1;
    r.lengte_paal = 12, r.schacht = 0.25f, r.nuttig_effect = 0.7f, r.veiligheid = 2;
    std::strcpy(r.heiblok, "ONBEKEND");
    ASSERT_NE(AlgemeenHeikalender_CreateDialog(&deel, nullptr, &r, &pagina), nullptr);
    // Without a match the first entry is selected.
    char t[16] = {};
    GetDlgItemTextA(pagina, IDC_HEI_HEIBLOK, t, sizeof t);
    EXPECT_STREQ(t, "VB30");
    ASSERT_EQ(AlgemeenHeikalender_CheckInputAndGetData(&r), 1);
    EXPECT_EQ(r.valgewicht, 30.0f);
    EXPECT_STREQ(r.heiblok_soort, "valblok");
    CKrgPagina p;
    krg_StartRapport(&p, "");
    ASSERT_EQ(AlgemeenHeikalender_CalculateAndOutput(&p, nullptr, nullptr, &r), 1);
    // The timber pile of the formula test below: R1 = 36, R2 = ..., 30 lines of four.
    const std::string regels = Regels(p);
    EXPECT_NE(regels.find("  1   36 "), std::string::npos) << regels;
    EXPECT_NE(regels.find("120  413"), std::string::npos) << regels;
    EXPECT_EQ(r.draagvermogen[0], 0.0f);  // the host's record is not changed

    // A hammer that is not in the file refuses the page.
    SendDlgItemMessageA(pagina, IDC_HEI_HEIBLOK, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    SetDlgItemTextA(pagina, IDC_HEI_HEIBLOK, "HB2");
    EXPECT_EQ(AlgemeenHeikalender_CheckInputAndGetData(&r), 0);
    EXPECT_EQ(LaatsteMelding(), "Waarschuwing: Heiblok niet gevonden in bestand (QNHKLNDR.DAT)");
}

// A steel tube's wall of 12.5 mm: the page shows it as 0.0125 m, keeps it when the pile type is
// clicked again, and the report prints it in mm with one decimal ("%7.2f" of 0.0125 m read 0.01).
TEST_F(Heiblokken, WanddikteVanDeBuispaalBlijftEnStaatInMm) {
    Schrijf(Heikalender_Bestand(), "a\nb\nc\nHB22 21.6 55 diesel\nSTOP\n");
    STR_HEIKALENDER r = {};
    r.sg_staal = 78.5f, r.emod_staal = 210000, r.m_staal = 0.5f, r.factor_g = 1, r.paaltype = 4;
    r.lengte_paal = 15, r.schacht = 0.35f, r.nuttig_effect = 0.8f, r.veiligheid = 2.5f, r.wanddikte = 0.0125f;
    std::strcpy(r.heiblok, "HB22");
    ASSERT_NE(AlgemeenHeikalender_CreateDialog(&deel, nullptr, &r, &pagina), nullptr);
    char t[32] = {};
    GetDlgItemTextA(pagina, IDC_HEI_WANDDIKTE, t, sizeof t);
    EXPECT_STREQ(t, "0.0125");
    SetDlgItemTextA(pagina, IDC_HEI_WANDDIKTE, "0.0150");
    SendMessageA(pagina, WM_COMMAND, MAKEWPARAM(IDC_HEI_STAAL, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(pagina, IDC_HEI_STAAL)));
    GetDlgItemTextA(pagina, IDC_HEI_WANDDIKTE, t, sizeof t);
    EXPECT_STREQ(t, "0.0150");
    ASSERT_EQ(AlgemeenHeikalender_CheckInputAndGetData(&r), 1);
    EXPECT_FLOAT_EQ(r.wanddikte, 0.015f);
    r.wanddikte = 0.0125f;
    CKrgPagina p;
    krg_StartRapport(&p, "");
    ASSERT_EQ(AlgemeenHeikalender_CalculateAndOutput(&p, nullptr, nullptr, &r), 1);
    const std::string regels = Regels(p);
    EXPECT_NE(regels.find("Wanddikte buis [mm]:              12.5\n"), std::string::npos) << regels;
}

// ---- the driving formula ----------------------------------------------------------------------------

STR_HEIKALENDER Paal(int type) {
    STR_HEIKALENDER r{};
    r.sg_hout = 10, r.emod_hout = 10000, r.m_hout = 0.5f;
    r.sg_beton1 = r.sg_beton2 = 25, r.emod_beton1 = r.emod_beton2 = 30000, r.m_beton1 = r.m_beton2 = 0.4f;
    r.sg_staal = 78.5f, r.emod_staal = 210000, r.m_staal = 0.5f;
    r.factor_g = 1;
    r.paaltype = type;
    r.lengte_paal = 12, r.schacht = 0.25f;
    r.valgewicht = 30, r.energie = 30, r.nuttig_effect = 0.7f, r.veiligheid = 2;
    return r;
}

TEST(AlgemeenHeikalender, DraagvermogenVolgensHandberekening) {
    // Timber pile 12 m, 250 mm: A = pi*250^2/4 = 49087 mm2, w = A*12000*10e-6 = 5890.5 N;
    // W = 30000 N > w m: K = (W + w)/(m^2 w + W) = 35890.5/31472.6 = 1.14037;
    // a = 4*12000*30e6*0.7/(10000*49087*1.14037) = 1800.71 mm2; EA/2L = 20453.1 N/mm;
    // R_n = 20453.1*(sqrt(s^2 + a) - s)/2/1000 with s = 250/n: R1 = 36.569, R10 = 248.009,
    // R120 (s = 2.0833) = 413.178 kN.
    STR_HEIKALENDER r = Paal(1);
    Heikalender_Bereken(&r);
    EXPECT_EQ(r.melding, 0);
    EXPECT_NEAR(r.draagvermogen[0], 36.5686, 1e-3);
    EXPECT_NEAR(r.draagvermogen[9], 248.009, 1e-2);
    EXPECT_NEAR(r.draagvermogen[119], 413.178, 2e-2);
    EXPECT_EQ(r.energie_uit, 30.0f);
    EXPECT_NEAR(r.energie_netto, 21.0f, 1e-5);

    // Concrete 400 x 400, 20 m, under a light ram 12.5 kN, 30 kNm: w = 20000*400^2*25e-6
    // = 80000 N > W/m, so K = (W + w)^2/(w W (m + 1)^2) = 92500^2/(80000*12500*1.96) = 4.36543;
    // a = 4*20000*30e6*0.7/(30000*160000*4.36543) = 80.175 mm2; R1 = 9.618, R120 = 426.594 kN.
    r = Paal(2);
    r.lengte_paal = 20, r.schacht = 0.4f, r.valgewicht = 12.5f;
    Heikalender_Bereken(&r);
    EXPECT_EQ(r.melding, 0);
    EXPECT_NEAR(r.draagvermogen[0], 9.61795, 1e-3);
    EXPECT_NEAR(r.draagvermogen[119], 426.594, 2e-2);
}

TEST(AlgemeenHeikalender, InconsistentePaalGeeftMeldingEnNullen) {
    const struct {
        const char* wat;
        int type;
        float lengteVoet, voet, wanddikte, emod;
        int32_t melding, ernst;
    } gevallen[] = {
        {"voet langer dan paal", 2, 13, 0.4f, 0, 30000, HEI_MELDING_VOET_LANG, 4},
        {"voet kleiner dan schacht", 3, 1, 0.2f, 0, 30000, HEI_MELDING_VOET_KLEIN, 5},
        {"buis van 3.9 mm", 4, 0, 0, 0.0039f, 210000, HEI_MELDING_WANDDIKTE, 5},
        {"buis dikker dan D/4", 4, 0, 0, 0.0626f, 210000, HEI_MELDING_WANDDIKTE, 5},
        {"geen Emod", 1, 0, 0, 0, 0, HEI_MELDING_MATERIAAL, 1},
        {"onbekend paaltype", 5, 0, 0, 0, 10000, HEI_MELDING_MATERIAAL, 1},
    };
    for (const auto& g : gevallen) {
        STR_HEIKALENDER r = Paal(g.type);
        r.lengte_voet = g.lengteVoet, r.voet = g.voet, r.wanddikte = g.wanddikte;
        r.emod_hout = r.emod_beton1 = r.emod_beton2 = r.emod_staal = g.emod;
        r.draagvermogen[5] = 99;
        Heikalender_Bereken(&r);
        EXPECT_EQ(r.melding, g.melding) << g.wat;
        EXPECT_EQ(r.melding_ernst, g.ernst) << g.wat;
        EXPECT_EQ(r.draagvermogen[5] + r.energie_netto, 0.0f) << g.wat;
    }
    // A tip of 1e-6 m (0.001 mm) skips the tip-size check.
    STR_HEIKALENDER r = Paal(2);
    r.lengte_voet = 1e-6f, r.voet = 0;
    Heikalender_Bereken(&r);
    EXPECT_EQ(r.melding, 0);
}

}  // namespace

// ---- steel beam selection ------------------------------------------------------------------------------

namespace {

STR_STAAL_PROFIELGROOTHEDEN Ligger(const char* serie) {
    STR_STAAL_PROFIELGROOTHEDEN r{};
    r.toelSpanningY = r.toelSpanningZ = 235;
    r.toelDoorbuigingY = r.toelDoorbuigingZ = r.toelBijkY = r.toelBijkZ = 1;  // no deflection limit
    r.eModulus = 210000;
    r.lengte[0] = 6;
    r.qPerm[0] = 5;
    const float aanwezig = 1;
    std::memcpy(r.kern1, &aanwezig, sizeof aanwezig);
    r.gammaG_a = r.gammaG_b = r.gammaQ_a = r.gammaQ_b = r.psi0 = r.psi0Wind = 1;
    std::snprintf(r.profielType, sizeof r.profielType, "%s", serie);
    return r;
}

TEST_F(AlgemeenModules, LichtsteIProfielVanDeSerie) {
    // One span of 6 m under 5 kN/m, all factors 1, no slope: M = 5*6^2/8 = 22.5 kNm, so
    // W >= 22.5e6/235 = 95745 mm3: IPE 140 (Wy 77.3e3, EN 10365) fails, IPE 160 (Wy 108.7e3,
    // Iy 869.3e4) is the lightest that holds. An empty name searches the IPE series too.
    for (const char* serie : {"IPE", "", "IPE300"}) {
        STR_STAAL_PROFIELGROOTHEDEN r = Ligger(serie);
        StaalBepalingProfielgrootheden_Rekenhart(&r);
        EXPECT_EQ(r.status, 0) << serie;
        EXPECT_STREQ(r.profielType, "IPE160") << serie;
        EXPECT_NEAR(r.nodig2[0], 108.7e3f, 0.01 * 108.7e3) << serie;
        EXPECT_NEAR(r.nodig1[0], 869.3e4f, 0.01 * 869.3e4) << serie;
    }
    // What governs the chosen profile: IPE 160's sigma_y = 22.5e6 / 108.7e3 = 207.0 N/mm2 against 235.
    {
        STR_STAAL_PROFIELGROOTHEDEN r = Ligger("IPE");
        StaalBepalingProfielgrootheden_Rekenhart(&r);
        StaalLiggerMaatgevend m{};
        ASSERT_TRUE(StaalBepalingProfielgrootheden_Maatgevend(&r, r.profielType, &m));
        EXPECT_EQ(m.criterium, 0);
        EXPECT_NEAR(m.waarde, 207.0f, 0.5f);
        EXPECT_EQ(m.grens, 235.0f);
        EXPECT_NEAR(m.benutting, 207.0 / 235.0, 0.003);
    }
    // With the load factors of 6.10a (1.35 G + 1.5 x 0.5 Q) and 6.10b (1.2 G + 1.5 Q) for G = 5 and
    // Q = 3 kN/m: 9.00 and 10.50 kN/m, so 6.10b governs: M = 10.5 x 36 / 8 = 47.25 kNm needs
    // W >= 201.1e3 mm3, IPE 220 (Wy 252.0e3) with sigma_y = 187.5 N/mm2.
    {
        STR_STAAL_PROFIELGROOTHEDEN r = Ligger("IPE");
        const float aanwezig = 1;
        std::memcpy(r.kern2, &aanwezig, sizeof aanwezig);
        r.qVer[0] = 3;
        r.gammaG_a = 1.35f, r.gammaG_b = 1.2f, r.gammaQ_a = r.gammaQ_b = 1.5f, r.psi0 = 0.5f;
        StaalBepalingProfielgrootheden_Rekenhart(&r);
        EXPECT_STREQ(r.profielType, "IPE220");
        StaalLiggerMaatgevend m{};
        ASSERT_TRUE(StaalBepalingProfielgrootheden_Maatgevend(&r, r.profielType, &m));
        EXPECT_EQ(m.criterium, 0);
        EXPECT_NEAR(m.waarde, 187.5f, 0.8f);
        EXPECT_EQ(m.combinatie, 1);
    }
    // Limits no profile meets, and a series that is not I-shaped: code 28, name kept, results 0.
    for (const char* serie : {"IPE", "UNP"}) {
        STR_STAAL_PROFIELGROOTHEDEN r = Ligger(serie);
        if (std::string(serie) == "IPE") r.toelSpanningY = 0.001f;
        StaalBepalingProfielgrootheden_Rekenhart(&r);
        EXPECT_EQ(r.status, 28) << serie;
        EXPECT_STREQ(r.profielType, serie);
        EXPECT_EQ(r.nodig2[0] + r.nodig1[0], 0.0f);
    }
}

}  // namespace
