// The concrete pages filled field by field as krcon-host types an input file (the page library's
// field table: the control, its page or tab, the notifications a user's typing sends), then read
// back with the module's data export: the record holds what the file said. Also the module check
// of the data exports and the defaults and conversions of the balcony and landing records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BetonConversie.h"
#include "BetonPaginaHulp.h"
#include "BetonPaginas.h"
#include "BetonPaginasPlaat.h"
#include "KrConApp.h"
#include "RUzConBetonDlg.h"
#include "krdialog.h"
#include "krtest.h"
#include "plat_krlib.h"
#include "plat_win32.h"

extern "C" {
// Makes the page container for a record and returns its window, which the tests take as null on
// failure. Which module's page appears follows from the record passed, since there is no module
// argument.
HWND KrKonb(KrConHostPart* deel, HINSTANCE tekst, void* record);
// The diameters come as one text split at semicolons: "8;10;12" ends up as 8, 10 and 12 in
// BeugelDiameters[0] to [2]. Entry 9 is the place for a diameter of the user's own.
int32_t Krkonb2_Initdata(Str_Beton_DwarsWap* r, void*, const char* diameters);
int32_t Krkonb3_Initdata(Str_Beton_Torsiewap* r, void*, const char* diameters);
int32_t Krkonb7_Initdata(Str_Beton_Verank_Input* r);
int32_t Krkonb8_Initdata(STR_BETON_BALKONPLAAT* r);
int32_t Krkonb9_Initdata(STR_BETON_BORDESPLAAT* r);
// The exports take no window: they read the page that is open at that moment. The answer is 1 when
// that page is of the same module, and 0, with a message box and the record unchanged, when it
// belongs to another one.
int32_t Krkonb2_Getdata(Str_Beton_DwarsWap* r);
int32_t Krkonb3_Getdata(Str_Beton_Torsiewap* r);
int32_t Krkonb7_Getdata(Str_Beton_Verank_Input* r);
int32_t Krkonb8_Getdata(STR_BETON_BALKONPLAAT* r);
int32_t Krkonb9_Getdata(STR_BETON_BORDESPLAAT* r);
// The source is const, and the result is written to a second record. Success is 0 here, the
// reverse of the data exports, which answer 1.
int32_t Krkonb8_ConvertData(int16_t van, int16_t naar, const STR_BETON_BALKONPLAAT* bron, STR_BETON_BALKONPLAAT* doel);
int32_t Krkonb9_ConvertData(int16_t van, int16_t naar, const STR_BETON_BORDESPLAAT* bron, STR_BETON_BORDESPLAAT* doel);
}

namespace {

// The smallest host that KrKonb accepts: it supplies the window in which the page is made and
// remembers the module object handed to it.
class Deel : public KrConHostPart {
public:
    explicit Deel(CWnd* host) : host_(host) {}
    CWnd* HostVenster() override { return host_; }
    void ZetModuleObject(void* o) override { object = o; }
    // A null window means that this host has no message line.
    HWND MeldingRegel() override { return nullptr; }
    void* object = nullptr;

private:
    // Borrowed, not owned: the window must outlive this object.
    CWnd* host_;
};

// One line of an input file and where its value must land in the record.
template <class R>
struct Regel {
    const char* veld;
    const char* waarde;
    std::function<double(const R&)> getal;  // null: a text field
    // Kept apart from waarde because the typed text need not be the stored number: "B500B" is
    // stored as fyk 500 in one field and as steel number 5 in another, "ja" as 1 and "XC4" as
    // 1004.
    double verwacht;
    // Used when getal is null. The expected text is then waarde itself, so verwacht plays no part.
    std::function<std::string(const R&)> tekst;
};

// The record's texts are fixed arrays. strnlen stops at n, so a text that fills its array without
// a closing zero is not read past the end.
std::string T(const char* t, size_t n) { return std::string(t, strnlen(t, n)); }

class BetonTeruglezen : public krtest::Test {
protected:
    static constexpr int kHost = 47013;
    void SetUp() override {
        krtest::Test::SetUp();
        // Each test starts under variant 2. The test of the defaults switches to variant 1 on the
        // way, so the setting can't be left to what an earlier test chose.
        KRLIB_SetNormBeton(2);
        // The template must be registered before Create asks for it by number. Its one control,
        // 1254, is a static of 600 x 800.
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(kHost),
                                      krtest::Template({krtest::Edit(1254, 0, 0, 600, 800, "Static")}, false));
        ASSERT_TRUE(hostDlg.Create(kHost, nullptr));
        // Boxes shown while the host was being made must not count in a test that checks the
        // number of boxes.
        win32::ClearRecordedMessageBoxes();
    }
    void TearDown() override {
        // TearDown also runs after an ASSERT in SetUp has failed, when there may be no window yet.
        // The host goes first and takes its child pages along, before the application state behind
        // them is reset.
        if (IsWindow(hostDlg.m_hWnd)) hostDlg.DestroyWindow();
        KrConApp_ResetVoorTests();
        krtest::Test::TearDown();
    }

    // The control of a field as the host finds it: on its tab, by the control only its page has,
    // or the first of that number in the container.
    static HWND Control(HWND container, const BetonPaginaVeld& v) {
        // A field on a tab: v.pagina is here the number of the tab control itself, and v.tab the
        // index of the page to select.
        if (v.tab >= 0) {
            HWND tabs = win32::FindDescendant(container, v.pagina);
            if (!tabs || SendMessageA(tabs, TCM_SETCURSEL, static_cast<WPARAM>(v.tab), 0) != v.tab) return nullptr;
            // Several tabs can hold a control of the same number, as 1059 does on the balcony's
            // side tabs. Only visible children are searched, so the control found is the one on
            // the selected tab and not a twin on a hidden one.
            for (HWND p = GetWindow(tabs, GW_CHILD); p; p = GetWindow(p, GW_HWNDNEXT))
                if (GetWindowLongA(p, GWL_STYLE) & WS_VISIBLE)
                    if (HWND c = GetDlgItem(p, v.control)) return c;
            return nullptr;
        }
        if (v.pagina) {
            // Without a tab, v.pagina is a control that occurs on one page only. Its parent is
            // therefore that page, and GetDlgItem, which looks at direct children only, finds the
            // field there even when another page has the same number.
            HWND anker = win32::FindDescendant(container, v.pagina);
            return anker ? GetDlgItem(GetParent(anker), v.control) : nullptr;
        }
        return win32::FindDescendant(container, v.control);
    }
    // Typed as a user types: focus, text, change, leaving the field; a list item chosen; a box
    // clicked.
    static void Typ(HWND c, int id, int soort, const char* waarde) {
        // Notifications go to the parent, as the real controls send them: the page's handlers sit
        // there and not in the control.
        HWND ouder = GetParent(c);
        const auto meld = [&](int code) {
            // SendMessage returns only after the handler has finished, so each notification is
            // fully handled before the next step. The control number is the low word and the code
            // the high word of wParam.
            SendMessageA(ouder, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(c));
        };
        if (soort == 0) {
            meld(EN_SETFOCUS);
            SetWindowTextA(c, waarde);
            // Setting the text from code clears an edit's modified flag. It is set again by hand,
            // so that a handler which asks whether the user changed the field gets yes.
            SendMessageA(c, EM_SETMODIFY, TRUE, 0);
            meld(EN_CHANGE);
            meld(EN_KILLFOCUS);
        } else if (soort == 1) {
            // A start index of -1 searches the whole list from the top. The match is on the
            // beginning of an item, without regard to case, so a waarde that begins several items
            // selects the first of them.
            const LRESULT i = SendMessageA(c, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(waarde));
            if (i == CB_ERR) {
                // The text is not in the list, so it is typed into the edit part. The selection is
                // dropped first, because CB_SETCURSEL with -1 also empties the edit part and would
                // wipe the text if it came later.
                SendMessageA(c, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
                SetWindowTextA(c, waarde);
                meld(CBN_EDITCHANGE);
            } else {
                meld(CBN_SELCHANGE);
            }
            meld(CBN_KILLFOCUS);
        } else if (soort == 2) {
            // BM_SETCHECK changes the mark without telling the parent, hence the click sent after
            // it. Only the exact text "ja" sets the box; any other text clears it.
            SendMessageA(c, BM_SETCHECK, std::string(waarde) == "ja" ? BST_CHECKED : BST_UNCHECKED, 0);
            meld(BN_CLICKED);
        }
    }
    // The page made on the record, the lines typed, the data export; then every line checked.
    template <class R>
    void Vul(R* r, int32_t module, const std::vector<Regel<R>>& regels, int32_t (*getdata)(R*)) {
        // The page works on the caller's own record r, and the same pointer goes to the data
        // export further down.
        HWND container = KrKonb(&deel, TextLib(), r);
        ASSERT_NE(container, nullptr);
        int n = 0;
        const BetonPaginaVeld* velden = BetonPaginaVelden(module, &n);
        ASSERT_NE(velden, nullptr);
        // The lines are typed in the order given, which matters where one choice opens the next
        // field: "controle" has to come before "beugelsneden".
        for (const Regel<R>& regel : regels) {
            const BetonPaginaVeld* v = nullptr;
            // The search stops at the first field with this name. An unknown name leaves v null
            // and ends Vul at the ASSERT below.
            for (int i = 0; i < n && !v; ++i)
                if (std::string(velden[i].naam) == regel.veld) v = &velden[i];
            ASSERT_NE(v, nullptr) << regel.veld;
            HWND c = Control(container, *v);
            ASSERT_NE(c, nullptr) << regel.veld;
            Typ(c, v->control, v->soort, regel.waarde);
        }
        // An ASSERT leaves only Vul, not the test that called it, so the expectations after the
        // call still run and can fail as a consequence.
        ASSERT_EQ(getdata(r), 1);
        // Checked only after everything has been typed and exported, so a later line that
        // overwrites the field of an earlier one is noticed too.
        for (const Regel<R>& regel : regels) {
            if (regel.getal)
                EXPECT_NEAR(regel.getal(*r), regel.verwacht, 1e-9) << regel.veld << " = " << regel.waarde;
            else
                EXPECT_EQ(regel.tekst(*r), regel.waarde) << regel.veld;
        }
    }
    // Declared before deel, which holds its address: members are destroyed in reverse order, so
    // deel never outlives the window it points to.
    CDialog hostDlg;
    Deel deel{&hostDlg};
};

// Makes a line for a number. R has to be written out at the call, because it can't be deduced from
// a lambda passed as a std::function.
template <class R>
Regel<R> G(const char* veld, const char* waarde, double verwacht, std::function<double(const R&)> f) {
    return {veld, waarde, std::move(f), verwacht, nullptr};
}
// Makes a line for a text: getal stays null, which is how Vul knows to compare the text with
// waarde.
template <class R>
Regel<R> S(const char* veld, const char* waarde, std::function<std::string(const R&)> f) {
    return {veld, waarde, nullptr, 0.0, std::move(f)};
}

TEST_F(BetonTeruglezen, Dwarskracht) {
    using R = Str_Beton_DwarsWap;
    auto r = std::make_unique<R>();
    std::memset(r.get(), 0, sizeof *r);
    // Three diameters are listed, so the own diameter 14 typed below can't be confused with one of
    // them and must land in entry 9.
    Krkonb2_Initdata(r.get(), nullptr, "8;10;12");
    // Legs can be given in check mode only; NEd, MEd with the lever arm from MEd.
    const std::vector<Regel<R>> regels = {
        G<R>("hoogte", "600", 600, [](const R& x) { return static_cast<double>(x.Geometrie.Afmeting[0]); }),
        G<R>("breedte", "300", 300, [](const R& x) { return static_cast<double>(x.Geometrie.Afmeting[3]); }),
        S<R>("betonkwaliteit", "C30/37", [](const R& x) { return T(x.Geometrie.BetonKwaliteit, 20); }),
        // B500B: steel number 5 with fyk 500 and eps,uk 5 % (EN 1992-1-1 Table C.1).
        G<R>("staalsoort", "B500B", 500, [](const R& x) { return static_cast<double>(x.WapeningGegevens.StaalKwaliteit); }),
        G<R>("dekking_onder", "35", 35, [](const R& x) { return static_cast<double>(x.WapeningGegevens.Zijden[1].Dekking); }),
        S<R>("wapening_onder", "4x20", [](const R& x) { return T(x.WapeningGegevens.Zijden[1].Wapening, 40); }),
        G<R>("controle", "ja", 1, [](const R& x) { return static_cast<double>(x.Beugels.KeuzeOntwerpOfControle); }),
        G<R>("beugelsneden", "4", 4, [](const R& x) { return static_cast<double>(x.Beugels.AantalBeugelSneden); }),
        G<R>("kleinste_beugelafstand", "60", 60, [](const R& x) { return static_cast<double>(x.Beugels.MinBeugelAfstand); }),
        S<R>("beugelafstanden", "150;200", [](const R& x) { return T(x.Beugels.BeugelAfstandenTekst, 40); }),
        G<R>("theta", "30", 30, [](const R& x) { return static_cast<double>(x.Beugels.Theta); }),
        G<R>("hefboomsarm", "uit MEd", 2, [](const R& x) { return static_cast<double>(x.Beugels.TypeInwendigeHefboomsArm); }),
        G<R>("eigen_beugeldiameter", "14", 14, [](const R& x) { return static_cast<double>(x.Beugels.BeugelDiameters[9]); }),
        G<R>("ned", "50", 50, [](const R& x) { return static_cast<double>(x.BelastingWaarde1); }),
        G<R>("med", "80", 80, [](const R& x) { return static_cast<double>(x.BelastingWaarde2); }),
    };
    Vul(r.get(), BETON_DWARSKRACHT, regels, Krkonb2_Getdata);
    EXPECT_EQ(r->WapeningGegevens.StaalSoort, 5);
    EXPECT_NEAR(static_cast<double>(r->WapeningGegevens.Eps_uk_Waarde), 0.05, 1e-12);
    EXPECT_NEAR(static_cast<double>(r->Geometrie.BetonSterkte), 30.0, 1e-9);  // fck of C30/37
    // The spacings text read into its numbers; the listed diameters and the own one selected.
    EXPECT_EQ(r->Beugels.AantalBeugelAfstanden, 2);
    // "150;200" is split at the semicolon into two whole numbers, with the count kept beside them.
    EXPECT_EQ(r->Beugels.BeugelAfstanden[0], 150);
    EXPECT_EQ(r->Beugels.BeugelAfstanden[1], 200);
    EXPECT_EQ(r->Beugels.AantalBeugelDiameters, 3);
    EXPECT_EQ(r->Beugels.BeugelDiameters[2], 12);
    EXPECT_EQ(r->Beugels.BeugelGeselecteerd[9], 1);
    // MEd 80 > 0 puts the top face in tension (radio 2009, flag 0).
    EXPECT_EQ(r->BelastingOptie, 0);
}

TEST_F(BetonTeruglezen, Torsie) {
    using R = Str_Beton_Torsiewap;
    auto r = std::make_unique<R>();
    std::memset(r.get(), 0, sizeof *r);
    // The list leaves out 10 on purpose: the stirrups "10-150" typed below then need a diameter
    // that it doesn't offer.
    Krkonb3_Initdata(r.get(), nullptr, "8;12");
    const std::vector<Regel<R>> regels = {
        G<R>("hoogte", "400", 400, [](const R& x) { return static_cast<double>(x.Geometrie.Afmeting[0]); }),
        G<R>("dekking_links", "40", 40, [](const R& x) { return static_cast<double>(x.WapeningGegevens.Zijden[2].Dekking); }),
        G<R>("voorgeschreven", "ja", 1, [](const R& x) { return static_cast<double>(x.Beugels.BerekeningsType); }),
        S<R>("beugels", "10-150", [](const R& x) { return T(x.Beugels.Wapening, 40); }),
        G<R>("ted", "30", 30, [](const R& x) { return static_cast<double>(x.TorsieWaarden[2]); }),
        G<R>("lengte", "5", 5, [](const R& x) { return static_cast<double>(x.TorsieWaarden[6]); }),
        // Typing a factor makes the factors the user's own (list index 3).
        G<R>("factor_c", "1.4", 1.4, [](const R& x) { return static_cast<double>(x.TorsieWaarden[8]); }),
        G<R>("factor_d", "1.1", 1.1, [](const R& x) { return static_cast<double>(x.TorsieWaarden[9]); }),
        G<R>("factor_e", "0.5", 0.5, [](const R& x) { return static_cast<double>(x.LaatsteWaarde); }),
    };
    Vul(r.get(), BETON_TORSIE, regels, Krkonb3_Getdata);
    EXPECT_EQ(r->LijstIndex, 3);
    // The prescribed 10 is not in the list 8, 12: it goes into entry 9, selected.
    EXPECT_EQ(r->Beugels.BeugelDiameters[9], 10);
    EXPECT_EQ(r->Beugels.BeugelGeselecteerd[9], 1);
}

TEST_F(BetonTeruglezen, Verankering) {
    using R = Str_Beton_Verank_Input;
    auto r = std::make_unique<R>();
    std::memset(r.get(), 0, sizeof *r);
    // The choices on this page are stored as plain numbers: "druk" becomes 3, "bocht" 2 and
    // "overige hechtcondities" 1. The expected values below are thus codes and not quantities.
    Krkonb7_Initdata(r.get());
    const std::vector<Regel<R>> regels = {
        S<R>("betonkwaliteit", "C30/37", [](const R& x) { return T(x.BetonKwaliteit, 20); }),
        G<R>("staalsoort", "B500B", 5, [](const R& x) { return static_cast<double>(x.StaalSoort); }),
        G<R>("diameter", "16", 16, [](const R& x) { return static_cast<double>(x.Diameter); }),
        G<R>("staalspanning", "400", 400, [](const R& x) { return static_cast<double>(x.Staalspanning); }),
        G<R>("aanhechting", "overige hechtcondities", 1, [](const R& x) { return static_cast<double>(x.Optie60); }),
        G<R>("belasting", "druk", 3, [](const R& x) { return static_cast<double>(x.Optie68); }),
        G<R>("verankering", "bocht", 2, [](const R& x) { return static_cast<double>(x.Optie140); }),
        G<R>("dekking", "30", 30, [](const R& x) { return static_cast<double>(x.Dekking); }),
        G<R>("staafafstand", "120", 120, [](const R& x) { return static_cast<double>(x.Waarde128); }),
        G<R>("factor_k", "0.05", 0.05, [](const R& x) { return static_cast<double>(x.FactorK); }),
        G<R>("dwarswapening", "100", 100, [](const R& x) { return static_cast<double>(x.Waarde72); }),
        G<R>("vinkje_1055", "ja", 1, [](const R& x) { return static_cast<double>(x.Optie136); }),
    };
    Vul(r.get(), BETON_VERANKERING, regels, Krkonb7_Getdata);
    // Nobody types this number or the two after it. They follow from the names chosen: C30/37
    // gives fck 30, and B500B gives fyk 500 with a strain of 5 %, stored as the fraction 0.05.
    EXPECT_NEAR(static_cast<double>(r->BetonSterkte), 30.0, 1e-9);
    EXPECT_NEAR(static_cast<double>(r->StaalKwaliteit), 500.0, 1e-9);  // B500B, Table C.1
    EXPECT_NEAR(static_cast<double>(r->Eps_uk_Waarde), 0.05, 1e-12);
}

TEST_F(BetonTeruglezen, Balkonplaat) {
    using R = STR_BETON_BALKONPLAAT;
    auto r = std::make_unique<R>();
    std::memset(r.get(), 0, sizeof *r);
    Krkonb8_Initdata(r.get());
    // 1145 stands on the materials and on the loads page, 1059 on the loads page and the side
    // tabs: each value lands in its own field.
    const std::vector<Regel<R>> regels = {
        G<R>("plaatdikte", "200", 200, [](const R& x) { return static_cast<double>(x.Geometrie[0]); }),
        G<R>("overspanning", "2800", 2800, [](const R& x) { return static_cast<double>(x.Geometrie[4]); }),
        G<R>("sg_beton", "24", 24, [](const R& x) { return static_cast<double>(x.SG_Beton); }),
        G<R>("randlast", "2", 2, [](const R& x) { return static_cast<double>(x.Belasting[3]); }),
        G<R>("lijnlast_gevel", "1.5", 1.5, [](const R& x) { return static_cast<double>(x.Belasting[1]); }),
        G<R>("gamma_q2", "1.4", 1.4, [](const R& x) { return static_cast<double>(x.Belasting[11]); }),
        G<R>("staalsoort", "B500B", 5, [](const R& x) { return static_cast<double>(x.StaalSoort); }),
        G<R>("kruipfactor", "2.5", 2.5, [](const R& x) { return static_cast<double>(x.KruipFactor); }),
        S<R>("wapening_gevel", "2x12", [](const R& x) { return T(x.WapeningGevel, 20); }),
        G<R>("milieuklasse_onder", "XC4", 1004, [](const R& x) { return static_cast<double>(x.MilieuGegevens[1].Milieu); }),
        G<R>("dekking_hoofdwapening_onder", "35", 35, [](const R& x) { return static_cast<double>(x.Dekking[1]); }),
    };
    Vul(r.get(), BETON_BALKON, regels, Krkonb8_Getdata);
    // The line for staalsoort checks the steel number 5; the strength that goes with it is a
    // separate field and is checked here.
    EXPECT_NEAR(static_cast<double>(r->StaalKwaliteit), 500.0, 1e-9);
}

TEST_F(BetonTeruglezen, Bordes) {
    using R = STR_BETON_BORDESPLAAT;
    auto r = std::make_unique<R>();
    std::memset(r.get(), 0, sizeof *r);
    Krkonb9_Initdata(r.get());
    const std::vector<Regel<R>> regels = {
        G<R>("trapsoort", "ja", 1, [](const R& x) { return static_cast<double>(x.GeometrieOptie[0]); }),
        G<R>("aantrede", "260", 260, [](const R& x) { return static_cast<double>(x.Geometrie[0]); }),
        G<R>("strookbreedte", "450", 450, [](const R& x) { return static_cast<double>(x.Geometrie[13]); }),
        G<R>("milieuklasse", "XC2", 1002, [](const R& x) { return static_cast<double>(x.MilieuGegevens.Milieu); }),
        S<R>("wapening_neus", "8-150", [](const R& x) { return T(x.WapeningNeus, 20); }),
        S<R>("wapening_boom_boven", "2x10", [](const R& x) { return T(x.WapeningBoomBoven, 20); }),
        G<R>("puntlast2", "3", 3, [](const R& x) { return static_cast<double>(x.Belasting[3]); }),
        G<R>("gamma_q2", "1.3", 1.3, [](const R& x) { return static_cast<double>(x.Belasting[9]); }),
        G<R>("dekking", "30", 30, [](const R& x) { return static_cast<double>(x.Dekking); }),  // layout 2
    };
    // GeometrieOptie[0] = 1 is the flight on stringers, the kind to which the bars of
    // wapening_boom_boven belong.
    Vul(r.get(), BETON_BORDES, regels, Krkonb9_Getdata);
}

TEST_F(BetonTeruglezen, DataexportVanEenAndereModuleWeigert) {
    auto a = std::make_unique<Str_Beton_Verank_Input>();
    std::memset(a.get(), 0, sizeof *a);
    Krkonb7_Initdata(a.get());
    // The open page is now that of module 7, while the export called below is the one of module 2.
    ASSERT_NE(KrKonb(&deel, TextLib(), a.get()), nullptr);
    auto r = std::make_unique<Str_Beton_DwarsWap>();
    std::memset(r.get(), 0, sizeof *r);
    Krkonb2_Initdata(r.get(), nullptr, "8");
    // A copy from before the refused export, to show afterwards that not a single field was
    // touched.
    const auto voor = *r;
    // Cleared after both records and the page have been made, so the one box counted below can
    // only come from the export.
    win32::ClearRecordedMessageBoxes();
    EXPECT_EQ(Krkonb2_Getdata(r.get()), 0);
    ASSERT_EQ(Boxes().size(), 1u);
    // The message names the module whose page is open, 7, and not the one whose export was called.
    EXPECT_NE(Boxes()[0].text.find("module 7"), std::string::npos);
    EXPECT_EQ(std::memcmp(&voor, r.get(), sizeof voor), 0);
}

// ---- defaults and conversions of the balcony and landing records -----------------------------

TEST_F(BetonTeruglezen, BalkonEnBordesStandaardwaardenPerVariant) {
    // Variant 2: the permanent factors 1.35 (6.10a) and 1.2 (6.10b); the old code 1.2 and 1.35.
    for (int16_t variant : {int16_t{2}, int16_t{1}}) {
        // The variant must be set before Initdata runs, since the default factors are chosen at
        // that moment: the same two entries come out as 1.35 and 1.2, or swapped.
        KRLIB_SetNormBeton(variant);
        auto b = std::make_unique<STR_BETON_BALKONPLAAT>();
        std::memset(b.get(), 0, sizeof *b);
        Krkonb8_Initdata(b.get());
        EXPECT_EQ(b->TypeBetonBerekening, BETON_BALKON);
        EXPECT_EQ(static_cast<double>(b->Geometrie[0]), 220.0);
        EXPECT_EQ(static_cast<double>(b->Belasting[5]), variant == 2 ? 1.35 : 1.2);
        EXPECT_EQ(static_cast<double>(b->Belasting[6]), variant == 2 ? 1.2 : 1.35);
        EXPECT_EQ(T(b->WapeningEindfase, 20), "10-200");
        auto l = std::make_unique<STR_BETON_BORDESPLAAT>();
        std::memset(l.get(), 0, sizeof *l);
        Krkonb9_Initdata(l.get());
        EXPECT_EQ(l->TypeBetonBerekening, BETON_BORDES);
        EXPECT_EQ(static_cast<double>(l->Geometrie[13]), 500.0);
        EXPECT_EQ(l->MilieuGegevens.Milieu, 1003);  // XC3 needs no conversion
        EXPECT_EQ(static_cast<double>(l->Belasting[5]), variant == 2 ? 1.35 : 1.2);
        EXPECT_EQ(T(l->WapeningTrapTransport, 20), "6-200");
    }
    // The loop ended on variant 1, and the check on the exposure class below holds for variant 2.
    KRLIB_SetNormBeton(2);
    // Under variant 2 the balcony's top face XF4 (1014) has no column of Table 4.4N: the cover
    // library's simple rule takes XD3 (1007) for it.
    auto b = std::make_unique<STR_BETON_BALKONPLAAT>();
    std::memset(b.get(), 0, sizeof *b);
    Krkonb8_Initdata(b.get());
    EXPECT_EQ(b->MilieuGegevens[0].Milieu, 1007);
    // The bottom face has XC4, which needs no replacement, so only entry 0 changes.
    EXPECT_EQ(b->MilieuGegevens[1].Milieu, 1004);
}

TEST_F(BetonTeruglezen, BalkonEnBordesConversie) {
    auto bron = std::make_unique<STR_BETON_BALKONPLAAT>();
    std::memset(bron.get(), 0, sizeof *bron);
    Krkonb8_Initdata(bron.get());
    // The two factors get different values, so the result shows where it came from: 1.65 in entry
    // 7 of the target can only be the source's entry 11, as its own entry 7 held 1.45.
    bron->Belasting[7] = 1.45;
    bron->Belasting[11] = 1.65;
    bron->StaalKwaliteit = 0.0;
    // A recognisable number in a field that the conversion should carry over unchanged.
    bron->Conversie[1] = 50;
    auto doel = std::make_unique<STR_BETON_BALKONPLAAT>();
    std::memset(doel.get(), 0, sizeof *doel);
    // From variant 2 to variant 2 is more than a plain copy: the factor and the missing steel
    // strength are still put right on the way.
    EXPECT_EQ(Krkonb8_ConvertData(2, 2, bron.get(), doel.get()), 0);
    // 1568 takes the copied 1600; fyk 0 becomes the default 500 with 5 %, and the Eurocode steel
    // conversion takes the grade that matches those best, B500B (5 %), and keeps fyk 500.
    EXPECT_EQ(static_cast<double>(doel->Belasting[7]), 1.65);
    EXPECT_EQ(static_cast<double>(doel->Belasting[11]), 1.65);
    EXPECT_EQ(static_cast<double>(doel->StaalKwaliteit), 500.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(doel->Eps_uk_Waarde), 0.05);
    EXPECT_EQ(doel->Conversie[1], 50);
    // The target was zeroed beforehand, so this text was written by the conversion.
    EXPECT_EQ(T(doel->WapeningTransport, 20), "8-200");

    auto lb = std::make_unique<STR_BETON_BORDESPLAAT>();
    std::memset(lb.get(), 0, sizeof *lb);
    Krkonb9_Initdata(lb.get());
    // The same pair of values as for the balcony, but the landing keeps the second factor in entry
    // 9 instead of 11, because its load array is shorter.
    lb->Belasting[7] = 1.45;
    lb->Belasting[9] = 1.65;
    auto ld = std::make_unique<STR_BETON_BORDESPLAAT>();
    std::memset(ld.get(), 0, sizeof *ld);
    EXPECT_EQ(Krkonb9_ConvertData(2, 2, lb.get(), ld.get()), 0);
    EXPECT_EQ(static_cast<double>(ld->Belasting[7]), 1.65);  // 1080 := source 1096
    // The last entry of the geometry still holds the default width, which shows that the array
    // came across up to its end.
    EXPECT_EQ(static_cast<double>(ld->Geometrie[13]), 500.0);
    EXPECT_EQ(T(ld->WapeningNeus, 20), "6-150");
}

}  // namespace
