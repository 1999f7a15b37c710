// The pages of the punching module on the headless kit: the fields typed as krcon-host types an
// input file and read back with Krkonb5Eurocode_Getdata, the shape and head rules of the geometry
// page, the layers, ratio guard and spacing limits of the reinforcement page and the diameter
// list of the dowel page.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BetonPaginaPons.h"
#include "BetonPons.h"
#include "KrConApp.h"
#include "RUzConBetonDlg.h"
#include "krdialog.h"
#include "krtest.h"
#include "plat_krlib.h"
#include "plat_krlib_alginst.h"
#include "plat_win32.h"

extern "C" {
HWND KrKonb(KrConHostPart* deel, HINSTANCE tekst, void* record);
int32_t Krkonb5Eurocode_Initdata(Str_Beton_Pons_Deuvels* r);
int32_t Krkonb5Eurocode_Uitvoer(CKrgPagina* pagina, HINSTANCE tekst, const char* titel, Str_Beton_Pons_Deuvels* r);
}

namespace {

constexpr double kPi = 3.14159265358979323846;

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

std::string T(const char* t, size_t n) { return std::string(t, strnlen(t, n)); }

double Diameter(const Str_Beton_Pons_Deuvels& r) {
    double d = 0.0;
    std::memcpy(&d, reinterpret_cast<const uint8_t*>(&r) + 464, sizeof d);
    return d;
}

class PonsPaginas : public krtest::Test {
protected:
    static constexpr int kHost = 47031;
    void SetUp() override {
        krtest::Test::SetUp();
        KRLIB_SetNormBeton(2);
        instellingen = (std::filesystem::temp_directory_path() /
                        ("pons_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".xml"))
                           .string();
        std::filesystem::remove(instellingen);
        krlib::SetProgramXmlFile(instellingen);
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(kHost),
                                      krtest::Template({krtest::Edit(1254, 0, 0, 600, 900, "Static")}, false));
        ASSERT_TRUE(hostDlg.Create(kHost, nullptr));
        win32::ClearRecordedMessageBoxes();
        r = std::make_unique<Str_Beton_Pons_Deuvels>();
        Krkonb5Eurocode_Initdata(r.get());
    }
    void TearDown() override {
        if (IsWindow(hostDlg.m_hWnd)) hostDlg.DestroyWindow();
        KrConApp_ResetVoorTests();
        krlib::SetProgramXmlFile("");
        std::filesystem::remove(instellingen);
        krtest::Test::TearDown();
    }
    RUzConBetonDlg* Maak() {
        container = KrKonb(&deel, TextLib(), r.get());
        return container ? BetonContainer() : nullptr;
    }
    // The control of a field as the host finds it: by the control only its page has.
    HWND Control(const char* naam, BetonPaginaVeld* veld = nullptr) const {
        int n = 0;
        const BetonPaginaVeld* v = BetonPonsPaginaVelden(&n);
        for (int i = 0; i < n; ++i)
            if (std::string(v[i].naam) == naam) {
                if (veld) *veld = v[i];
                HWND anker = win32::FindDescendant(container, v[i].pagina);
                return anker ? GetDlgItem(GetParent(anker), v[i].control) : nullptr;
            }
        return nullptr;
    }
    // Typed as a user types: focus, text, change, leaving the field; a list item chosen; a box clicked.
    void Typ(const char* naam, const char* waarde) const {
        BetonPaginaVeld v{};
        HWND c = Control(naam, &v);
        ASSERT_NE(c, nullptr) << naam;
        HWND ouder = GetParent(c);
        const auto meld = [&](int code) {
            SendMessageA(ouder, WM_COMMAND, MAKEWPARAM(v.control, code), reinterpret_cast<LPARAM>(c));
        };
        if (v.soort == 0) {
            meld(EN_SETFOCUS);
            SetWindowTextA(c, waarde);
            SendMessageA(c, EM_SETMODIFY, TRUE, 0);
            meld(EN_CHANGE);
            meld(EN_KILLFOCUS);
        } else if (v.soort == 1) {
            ASSERT_NE(SendMessageA(c, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(waarde)), CB_ERR)
                << naam << " = " << waarde;
            meld(CBN_SELCHANGE);
            meld(CBN_KILLFOCUS);
        } else {
            SendMessageA(c, BM_SETCHECK, std::string(waarde) == "ja" ? BST_CHECKED : BST_UNCHECKED, 0);
            meld(BN_CLICKED);
        }
    }
    bool Zichtbaar(const char* naam) const {
        HWND c = Control(naam);
        return c && (GetWindowLongA(c, GWL_STYLE) & WS_VISIBLE);
    }
    bool Aan(const char* naam) const {
        HWND c = Control(naam);
        return c && IsWindowEnabled(c);
    }
    static bool Aan(CWnd* pagina, int id) { return IsWindowEnabled(GetDlgItem(pagina->m_hWnd, id)) != FALSE; }
    static bool Zichtbaar(CWnd* pagina, int id) {
        return (GetWindowLongA(GetDlgItem(pagina->m_hWnd, id), GWL_STYLE) & WS_VISIBLE) != 0;
    }

    std::string instellingen;
    std::unique_ptr<Str_Beton_Pons_Deuvels> r;
    HWND container = nullptr;
    CDialog hostDlg;
    Deel deel{&hostDlg};
};

// Every page field typed, then the data export: the record holds the file's values and what the
// pages derive from them. 12-150 is 1000/150 x pi/4 x 12^2 = 753.98 mm2/m, with d = 210 a ratio
// of 753.98 x 100/(210 x 1000) = 0.35904 %; "754" is the area itself (0.35905 %); C35/45 has fck
// 35; B500B fyk 500 with eps,uk 5 % (EN 1992-1-1 Table C.1).
TEST_F(PonsPaginas, InvoerTerugGelezen) {
    RUzConBetonDlg* c = Maak();
    ASSERT_NE(c, nullptr);
    const struct {
        const char* veld;
        const char* waarde;
    } invoer[] = {
        {"betonkwaliteit", "C35/45"}, {"positie_rand", "ja"}, {"c1", "400"},     {"c2", "300"},
        {"randafstand1", "150"},      {"plaatdikte", "210"},           {"optie_4", "ja"}, {"staalsoort", "B500B"},
        {"wapening_x", "12-150"},     {"wapening_y", "754"},  {"radiale_afstand", "120"},
        {"tangentiele_afstand", "250"}, {"hoek", "90"},       {"ved", "500"},    {"vaste_beta", "nee"},
        {"med_y", "40"},              {"deuveldiameter", "16"}, {"deuveldekking", "25"}, {"rails", "10"},
    };
    for (const auto& i : invoer) Typ(i.veld, i.waarde);
    ASSERT_EQ(Krkonb5Eurocode_Getdata(r.get()), 1);
    const Str_Beton_Pons_Deuvels& x = *r;
    EXPECT_EQ(T(x.BetonKwaliteit, 20), "C35/45");
    EXPECT_NEAR(static_cast<double>(x.BetonSterkte), 35.0, 1e-9);
    EXPECT_EQ(x.GeometrieOptie1, 1);
    EXPECT_EQ(x.GeometrieOptie2, 4);
    const struct {
        const char* naam;
        double waarde, verwacht, tolerantie;
    } getallen[] = {
        {"C1", x.C1, 400, 0},
        {"C2", x.C2, 300, 0},
        {"RandAfstand1", x.RandAfstand1, 150, 0},
        {"RandAfstand2", x.RandAfstand2, 0, 0},
        {"Dikte", x.Dikte, 210, 0},
        {"StaalKwaliteit", x.StaalKwaliteit, 500, 0},
        {"Eps_uk_Waarde", x.Eps_uk_Waarde, 0.05, 1e-12},
        {"Oppervlakte[0]", x.Oppervlakte[0], 1000.0 / 150.0 * kPi / 4.0 * 144.0, 1e-6},
        {"Ratio[0]", x.Ratio[0], 1000.0 / 150.0 * kPi / 4.0 * 144.0 * 100.0 / 210000.0, 1e-9},
        {"Oppervlakte[1]", x.Oppervlakte[1], 754, 0},
        {"Ratio[1]", x.Ratio[1], 754.0 * 100.0 / 210000.0, 1e-12},
        {"RadialeAfstand", x.RadialeAfstand, 120, 0},
        {"TangentieleAfstand", x.TangentieleAfstand, 250, 0},
        {"Hoek", x.Hoek, 90, 0},
        {"Waarde264", x.Waarde264, 500, 0},
        {"Waarde288[0]", x.Waarde288[0], 40, 0},
        {"deuveldiameter", Diameter(x), 16, 0},
        {"DeuvelWaarde", x.DeuvelWaarde, 25, 0},
    };
    for (const auto& g : getallen) EXPECT_NEAR(g.waarde, g.verwacht, g.tolerantie) << g.naam;
    EXPECT_EQ(x.StaalSoort, 5);
    EXPECT_EQ(x.Optie272, 0);
    EXPECT_EQ(x.DeuvelOptie2[1], 10);
    EXPECT_EQ(T(x.Wapening[0], 20), "12-150");
    EXPECT_EQ(T(x.Wapening[1], 20), "754");
    // The export calculated: its message list is the host record's, the working copy holds none.
    EXPECT_GT(PonsMeldingen(r.get())->nAantal, 0);
    EXPECT_EQ(PonsMeldingen(&c->m_Pons)->nAantal, 0);
    KRBET_FreeMeldingen(PonsMeldingen(r.get()));
}

// A round column takes c1 as c2 and forces the round-shape choice 1 with its buttons greyed; the
// interior position zeroes filled edge distances.
TEST_F(PonsPaginas, KolomvormEnPositie) {
    r->GeometrieOptie1 = 2;
    r->RandAfstand1 = 100.0;
    r->RandAfstand2 = 120.0;
    r->GeometrieOptie[3] = 0;
    RUzConBetonDlg* c = Maak();
    ASSERT_NE(c, nullptr);
    auto* g = c->Pagina<CBetonGeometriePonsEurocode>();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(Zichtbaar("randafstand2"));
    EXPECT_TRUE(Aan("rondkeuze_0"));
    Typ("c1", "350");
    Typ("kolom_rond", "ja");
    EXPECT_EQ(g->m_c2.GetValue(), 350);
    EXPECT_EQ(g->m_nRondKeuze, 1);
    EXPECT_FALSE(Aan("rondkeuze_0"));
    EXPECT_FALSE(Aan("rondkeuze_1"));
    EXPECT_FALSE(Zichtbaar("c2"));
    Typ("positie_midden", "ja");
    EXPECT_EQ(g->m_rand1.GetValue(), 0);
    EXPECT_EQ(g->m_rand2.GetValue(), 0);
    EXPECT_FALSE(Zichtbaar("randafstand1"));
    const Str_Beton_Pons_Deuvels& w = c->m_Pons;
    EXPECT_EQ(w.GeometrieOptie[0], 1);
    EXPECT_EQ(w.GeometrieOptie[3], 1);
    EXPECT_EQ(w.GeometrieOptie1, 0);
    EXPECT_EQ(static_cast<double>(w.C2), 350.0);
    EXPECT_EQ(static_cast<double>(w.RandAfstand2), 0.0);
}

// The head check box: ticked without a head it fills 100 x 100 x 100, ticked on a head it leaves
// the sizes, unticked it zeroes them; a head of height 0 counts as none when the page loads.
TEST_F(PonsPaginas, Kolomkop) {
    const struct {
        double kop1, kop2, hoogte;
        const char* vinkje;
        int verwacht1, verwacht2, verwachtH;
        bool aangevinkt;
    } gevallen[] = {
        {0, 0, 0, "ja", 100, 100, 100, true},
        {200, 150, 80, "ja", 200, 150, 80, true},
        {200, 150, 80, "nee", 0, 0, 0, false},
    };
    for (const auto& k : gevallen) {
        r->GeometrieWaarde[0] = k.kop1;
        r->GeometrieWaarde[1] = k.kop2;
        r->GeometrieWaarde[2] = k.hoogte;
        RUzConBetonDlg* c = Maak();
        ASSERT_NE(c, nullptr);
        auto* g = c->Pagina<CBetonGeometriePonsEurocode>();
        Typ("kolomkop", k.vinkje);
        EXPECT_EQ(g->m_kop1.GetValue(), k.verwacht1) << k.kop1 << " " << k.vinkje;
        EXPECT_EQ(g->m_kop2.GetValue(), k.verwacht2);
        EXPECT_EQ(g->m_kopH.GetValue(), k.verwachtH);
        EXPECT_EQ(SendMessageA(Control("kolomkop"), BM_GETCHECK, 0, 0) == BST_CHECKED, k.aangevinkt);
        EXPECT_EQ(Aan("kolomkophoogte"), k.aangevinkt);
        // The head's layers follow the head: a copy of the slab's layers, or "0" without it.
        auto* b = c->Pagina<CBetonBelastingPonsEurocode>();
        EXPECT_EQ(std::string(b->m_strWapening[2].GetString()), k.aangevinkt ? "8-150" : "0");
        hostDlg.DestroyWindow();
        ASSERT_TRUE(hostDlg.Create(kHost, nullptr));
    }
    r->GeometrieWaarde[0] = 200.0;
    r->GeometrieWaarde[1] = 150.0;
    r->GeometrieWaarde[2] = 0.0;
    RUzConBetonDlg* c = Maak();
    ASSERT_NE(c, nullptr);
    auto* g = c->Pagina<CBetonGeometriePonsEurocode>();
    EXPECT_EQ(g->m_kop1.GetValue(), 0);
    EXPECT_EQ(g->m_kop2.GetValue(), 0);
    EXPECT_NE(SendMessageA(Control("kolomkop"), BM_GETCHECK, 0, 0), BST_CHECKED);
}

// A head's layer still the copy of its slab layer follows it when the slab's bars are typed after
// the head (2000 mm2/m over the thickness 200 and the head 100: 2000 x 100/(300 x 1000) =
// 0.66667 %); a head layer typed on its own stays when the slab's changes.
TEST_F(PonsPaginas, KolomkopLagenVolgenDePlaat) {
    ASSERT_NE(Maak(), nullptr);
    Typ("kolomkop", "ja");
    Typ("wapening_x", "2000");
    Typ("wapening_kop_y", "12-100");
    Typ("wapening_y", "1500");
    ASSERT_EQ(Krkonb5Eurocode_Getdata(r.get()), 1);
    EXPECT_EQ(T(r->Wapening[2], 20), "2000");
    EXPECT_NEAR(r->RatioLagen[0], 0.666667, 1e-6);
    EXPECT_EQ(T(r->Wapening[1], 20), "1500");
    EXPECT_EQ(T(r->Wapening[3], 20), "12-100");
    KRBET_FreeMeldingen(PonsMeldingen(r.get()));
}

// The area and ratio of a layer from its bar text with d = 200: "0" none (both edits hidden),
// "754" the area in mm2/m (0.377 %), 8-150 is 1000/150 x pi/4 x 64 = 335.10 mm2/m (0.16755 %).
TEST_F(PonsPaginas, WapeningslaagUitStaaftekst) {
    RUzConBetonDlg* c = Maak();
    ASSERT_NE(c, nullptr);
    auto* b = c->Pagina<CBetonBelastingPonsEurocode>();
    ASSERT_NE(b, nullptr);
    const double a8 = 1000.0 / 150.0 * kPi / 4.0 * 64.0;
    const struct {
        const char* tekst;
        double opp, ratio;
    } gevallen[] = {{"0", 0.0, 0.0}, {"754", 754.0, 0.377}, {"8-150", a8, a8 * 100.0 / 200000.0}};
    for (const auto& g : gevallen) {
        Typ("wapening_x", g.tekst);
        EXPECT_NEAR(b->m_opp[0].GetValue(), g.opp, 1e-6) << g.tekst;
        EXPECT_NEAR(b->m_ratio[0].GetValue(), g.ratio, 1e-9) << g.tekst;
        EXPECT_EQ(Zichtbaar(b, 1199), g.opp != 0.0) << g.tekst;
        EXPECT_EQ(Zichtbaar(b, 1137), g.ratio != 0.0) << g.tekst;
        EXPECT_NEAR(static_cast<double>(c->m_Pons.Ratio[0]), g.ratio, 1e-9) << g.tekst;
    }
}

// A stored slab ratio of 4.2 % (maximum 4.0 %) gives the slab message once and zeroes that
// direction only; a head ratio above it gives the head message.
TEST_F(PonsPaginas, WapeningsverhoudingBovenMaximum) {
    r->Ratio[0] = 4.2;
    r->Ratio[1] = 1.0;
    r->RatioLagen[1] = 4.5;
    RUzConBetonDlg* c = Maak();
    ASSERT_NE(c, nullptr);
    int plaat = 0, kop = 0;
    for (const auto& m : Boxes()) {
        plaat += m.text.find("in de plaat was hoger") != std::string::npos;
        kop += m.text.find("in de kolomkop was hoger") != std::string::npos;
    }
    EXPECT_EQ(plaat, 1);
    EXPECT_EQ(kop, 1);
    const Str_Beton_Pons_Deuvels& w = c->m_Pons;
    EXPECT_EQ(T(w.Wapening[0], 20), "0");
    EXPECT_EQ(static_cast<double>(w.Oppervlakte[0]), 0.0);
    EXPECT_EQ(static_cast<double>(w.Ratio[0]), 0.0);
    // The other direction keeps its bar text; the read-back of the dowel page's first selection
    // gave it the ratio of that text: 1000/150 x pi/4 x 64 x 100/(200 x 1000) = 0.16755 %.
    EXPECT_EQ(T(w.Wapening[1], 20), "8-150");
    EXPECT_NEAR(static_cast<double>(w.Ratio[1]), 1000.0 / 150.0 * kPi / 4.0 * 64.0 * 100.0 / 200000.0, 1e-9);
    EXPECT_EQ(static_cast<double>(w.RatioLagen[1]), 0.0);
}

// The spacing limits of a thickness of 250.7 taken as 250, so d = 250 - 40 = 210: sr <= 0.75 d =
// 157 (9.4.3(1); 157.5 cut; 0.75 x 250 = 187 would be that of the thickness) and st <= 1.5 d =
// 315. The least diameter is recomputed when sr or the angle changes, not when st alone does: Asw,min = 0.08 sqrt(30)/500 x 100 x 200/1.5 = 11.69 mm2
// (9.11), whole-millimetre diameter 4. The tangential message is the Dutch text "tangentiële".
TEST_F(PonsPaginas, AfstandGrenzenEnMinimumDiameter) {
    r->Dikte = 250.7;
    RUzConBetonDlg* c = Maak();
    ASSERT_NE(c, nullptr);
    auto* b = c->Pagina<CBetonBelastingPonsEurocode>();
    ASSERT_NE(b, nullptr);
    b->ZetAfstandGrenzen(static_cast<double>(c->m_Pons.Dikte));
    EXPECT_EQ(b->m_sr.GetValue(), 157);
    EXPECT_EQ(b->m_st.GetValue(), 315);
    EXPECT_NE(std::string(b->m_sr.RangeMessage().GetString()).find("tussen 35 en 157 liggen"), std::string::npos);
    EXPECT_NE(std::string(b->m_st.RangeMessage().GetString()).find("tangenti\xEBle beugelafstand (st) moet tussen 35 en 315"),
              std::string::npos);
    Typ("beugeldiameter", "20");
    Typ("tangentiele_afstand", "200");
    EXPECT_EQ(b->m_diameter.GetValue(), 20.0);
    Typ("radiale_afstand", "100");
    EXPECT_EQ(b->m_diameter.GetValue(), 4.0);
    // Out of range: the edit's own message, the value kept.
    win32::ClearRecordedMessageBoxes();
    Typ("radiale_afstand", "300");
    EXPECT_NE(b->m_sr.GetValue(), 300);
    EXPECT_LE(b->m_sr.GetValue(), 157);
    bool gemeld = false;
    for (const auto& m : Boxes()) gemeld = gemeld || m.text.find("tussen 35 en 157") != std::string::npos;
    EXPECT_TRUE(gemeld);
}

// The slab thickness from 87 mm: with d = h - 40 the radial spacing sr <= 0.75 d (9.4.3(1)) must
// reach the page's least spacing of 35 mm, 0.75 (h - 40) >= 35 gives h >= 86.67; the tangential
// 1.5 (h - 40) >= 35 only h >= 63.3. At 87, d = 47: sr 35 to 35 (35.25 cut), st 35 to 70 (70.5
// cut). 86 (sr would be 34.5) and 60 are refused by the thickness's own message, naming the slab
// thickness and its range, and the spacings stay those of the thickness the page keeps.
TEST_F(PonsPaginas, PlaatdikteVanafNietLegeAfstanden) {
    EXPECT_EQ(PonsMinimumDikte(), 87);
    RUzConBetonDlg* c = Maak();
    ASSERT_NE(c, nullptr);
    auto* g = c->Pagina<CBetonGeometriePonsEurocode>();
    auto* b = c->Pagina<CBetonBelastingPonsEurocode>();
    ASSERT_NE(g, nullptr);
    ASSERT_NE(b, nullptr);
    const auto gemeld = [&] {
        for (const auto& m : Boxes())
            if (m.text.find("De plaatdikte h moet liggen tussen   87 en 9999") != std::string::npos) return true;
        return false;
    };
    const struct {
        const char* dikte;
        int sr, st;
    } genomen[] = {{"87", 35, 70}, {"250", 157, 315}};
    for (const auto& t : genomen) {
        win32::ClearRecordedMessageBoxes();
        Typ("plaatdikte", t.dikte);
        EXPECT_EQ(g->m_d.GetValue(), std::atoi(t.dikte));
        EXPECT_EQ(b->m_sr.GetValue(), t.sr) << t.dikte;
        EXPECT_EQ(b->m_st.GetValue(), t.st) << t.dikte;
        EXPECT_TRUE(b->m_sr.IsInRange() && b->m_st.IsInRange()) << t.dikte;
        EXPECT_FALSE(gemeld()) << t.dikte;
    }
    for (const char* dikte : {"86", "60"}) {
        win32::ClearRecordedMessageBoxes();
        Typ("plaatdikte", dikte);
        EXPECT_TRUE(gemeld()) << dikte;
        const int h = g->m_d.GetValue();
        EXPECT_GE(h, 87) << dikte;
        int sr = 0, st = 0;
        PonsAfstandGrenzen(h, &sr, &st);
        EXPECT_EQ(b->m_sr.GetValue(), sr) << dikte;
        EXPECT_EQ(b->m_st.GetValue(), st) << dikte;
        EXPECT_TRUE(b->m_sr.IsInRange() && b->m_st.IsInRange()) << dikte;
    }
    // A stored thickness of 60 (d = 20: 0.75 d = 15) leaves no spacing: each is refused with the
    // thickness's range, never with "tussen 35 en 15".
    b->ZetAfstandGrenzen(60.0);
    for (CQnIntEdit* e : {&b->m_sr, &b->m_st}) {
        const std::string m = e->RangeMessage().GetString();
        EXPECT_EQ(m, "De plaatdikte h moet liggen tussen   87 en 9999");
        EXPECT_FALSE(e->IsInRange());
    }
}

// A slab of 1000 (d 960) in C30/37 with the spacings at their maxima sr = 720, st = 1440: Asw,min =
// 0.08 sqrt(30)/500 x 720 x 1440/1.5 = 605.7 mm2 (9.11), a diameter of 27.8, so 28, above the
// largest 25: a diameter is refused with the spacings that cause it, not "tussen 28 en 25".
// With sr = 150 it is 0.08 sqrt(30)/500 x 150 x 1440/1.5 = 126.2 mm2, diameter 13 of 13 to 25.
TEST_F(PonsPaginas, DiameterBovenGrootsteNoemtAfstanden) {
    RUzConBetonDlg* c = Maak();
    ASSERT_NE(c, nullptr);
    auto* b = c->Pagina<CBetonBelastingPonsEurocode>();
    ASSERT_NE(b, nullptr);
    Typ("plaatdikte", "1000");
    EXPECT_EQ(b->m_sr.GetValue(), 720);
    EXPECT_EQ(b->m_st.GetValue(), 1440);
    EXPECT_EQ(b->m_diameter.GetValue(), 28.0);
    const std::string m = b->m_diameter.RangeMessage().GetString();
    EXPECT_NE(m.find("sr = 720 en st = 1440 mm"), std::string::npos) << m;
    EXPECT_NE(m.find("ten minste 28 mm, meer dan 25 mm"), std::string::npos) << m;
    EXPECT_EQ(m.find("tussen 28 en 25"), std::string::npos) << m;
    Typ("radiale_afstand", "150");
    EXPECT_EQ(b->m_diameter.GetValue(), 13.0);
    EXPECT_NE(std::string(b->m_diameter.RangeMessage().GetString()).find("tussen 13 en 25 liggen"), std::string::npos);
}

// The dowel list: without the setting the eight default diameters, and the setting written; an
// empty part is skipped; at most 15 parts. A stored diameter the list lacks selects the first
// entry and changes the record to it.
TEST_F(PonsPaginas, Deuveldiameters) {
    const struct {
        const char* instelling;  // null: none
        std::vector<std::string> lijst;
    } gevallen[] = {
        {nullptr, {"10", "12", "14", "16", "20", "22", "25", "28"}},
        {"12;;16", {"12", "16"}},
        {"1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}},
    };
    for (const auto& g : gevallen) {
        std::filesystem::remove(instellingen);
        if (g.instelling) QN_SettingSetString("PELRIK", "Deuveldiameters", g.instelling, instellingen.c_str());
        const double achttien = 18.0;
        std::memcpy(reinterpret_cast<uint8_t*>(r.get()) + 464, &achttien, sizeof achttien);
        RUzConBetonDlg* c = Maak();
        ASSERT_NE(c, nullptr);
        HWND lijst = Control("deuveldiameter");
        ASSERT_NE(lijst, nullptr);
        std::vector<std::string> items;
        for (LRESULT i = 0; i < SendMessageA(lijst, CB_GETCOUNT, 0, 0); ++i) {
            char t[32] = {};
            SendMessageA(lijst, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(t));
            items.push_back(t);
        }
        EXPECT_EQ(items, g.lijst);
        EXPECT_EQ(SendMessageA(lijst, CB_GETCURSEL, 0, 0), 0);
        EXPECT_EQ(Diameter(c->m_Pons), std::atof(g.lijst[0].c_str()));
        char waarde[81] = {};
        EXPECT_TRUE(QN_SettingGetString("PELRIK", "Deuveldiameters", "", waarde, 80, instellingen.c_str(), nullptr));
        EXPECT_EQ(std::string(waarde), g.instelling ? g.instelling : "10;12;14;16;20;22;25;28");
        hostDlg.DestroyWindow();
        ASSERT_TRUE(hostDlg.Create(kHost, nullptr));
    }
}

// Under the old code the dowel page stays empty and the data export does not calculate.
TEST_F(PonsPaginas, OudeNormGeenDeuvelsGeenBerekening) {
    KRLIB_SetNormBeton(1);
    RUzConBetonDlg* c = Maak();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(SendMessageA(Control("deuveldiameter"), CB_GETCOUNT, 0, 0), 0);
    ASSERT_EQ(Krkonb5Eurocode_Getdata(r.get()), 1);
    EXPECT_EQ(PonsMeldingen(r.get())->nAantal, 0);
    EXPECT_EQ(PonsGeheel(r.get(), PONS_RESULTAATBLOK + PONS_CODE), 0);
}

// The output calculates on the host's record and leaves a copy in the container, whose pages and
// figure show it; the copy does not share the record's message list (released once, by the host).
TEST_F(PonsPaginas, UitvoerKopieInContainer) {
    RUzConBetonDlg* c = Maak();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(Krkonb5Eurocode_Getdata(r.get()), 1);
    r->Waarde264 = 600.0;
    ASSERT_EQ(Krkonb5Eurocode_Uitvoer(nullptr, TextLib(), nullptr, r.get()), 1);
    EXPECT_EQ(static_cast<double>(c->m_Pons.Waarde264), 600.0);
    EXPECT_EQ(c->m_Pons.DeuvelOptie2[0], r->DeuvelOptie2[0]);
    EXPECT_EQ(PonsGeheel(&c->m_Pons, PONS_RESULTAATBLOK + PONS_RIJ_CODE), PonsGeheel(r.get(), PONS_RESULTAATBLOK + PONS_RIJ_CODE));
    EXPECT_GT(PonsMeldingen(r.get())->nAantal, 0);
    EXPECT_EQ(PonsMeldingen(&c->m_Pons)->nAantal, 0);
    KRBET_FreeMeldingen(PonsMeldingen(r.get()));
}

}  // namespace
