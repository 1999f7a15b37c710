// The arbitrary timber member: buckling length and load type, the calculation through the frame
// kernel against EN 1995-1-1 6.3.2 and 6.3.3 hand computations, the acceptance test, the record's
// defaults and conversion, and the mends (no result of a failed model, no sentinel as a value,
// the input's supports kept, no formula number of a check that was not made).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include <memory>
#include <string>

#include "HoutWillekeurigeStaaf.h"
#include "KrConApp.h"
#include "krdialog.h"
#include "krtest.h"
#include "plat_krgrf.h"
#include "plat_krhou.h"
#include "plat_krlib.h"
#include "plat_win32.h"

namespace {

using R = STR_HOUT_WILLEKEURIGESTAAF;
using C = HoutWillekeurigeStaaf_Dialog;

class HoutWillekeurig : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        KRLIB_SetNormHout(2);
        KRLIB_SetNormLast(2);
    }
};

// A C24 member with the factors of reliability class 2 (EN 1990 Table A1.2(B) with the Dutch
// annex: 1.35 and 1.5 in (6.10a), 1.2 and 1.5 in (6.10b)), psi0 0.4, psi2 0.3, a medium-term
// variable load, service class 1, 50 years.
void Basis(R& r) {
    std::memset(&r, 0, sizeof r);
    r.SterkteKlasse = 11;
    r.Referentieperiode = 50;
    r.GrensBijkomend = 0.003;
    r.GrensEind = 0.004;
    r.FactorSet = 2;
    r.GammaG_a = 1.35;
    r.GammaQ_a = 1.5;
    r.GammaG_b = 1.2;
    r.GammaQ_b = 1.5;
    r.Psi0 = 0.4;
    r.Psi2 = 0.3;
    r.BelastingduurKlasse = 2;
}

// A column 120 x 120 mm, L = 3000 mm, hinge and roller, N = 20 kN permanent and 30 kN variable.
void Kolom(R& r) {
    Basis(r);
    r.Breedte = r.Hoogte = 120;
    r.SysteemLengte = r.OngesteundeLengte = 3000;
    r.OpleggingLinks = 1;
    r.OpleggingRechts = 0;
    r.NormaalkrachtPermanent = 20.0;
    r.NormaalkrachtVeranderlijk = 30.0;
}

TEST(HoutWillekeurigKnik, LengteVolgtDeOpleggingen) {
    struct Geval {
        int32_t l, r, L, verwacht, rechtsNa;
    };
    // L / 2 by integer division (4001 / 2 = 2000); L / sqrt 2 truncated (4000 / 1.41421 = 2828.4);
    // two rollers count as roller and hinge; an unknown code keeps the previous value (77).
    const Geval gevallen[] = {
        {2, 2, 4001, 2000, 2}, {0, 2, 4000, 2828, 2}, {2, 1, 4000, 2828, 1}, {0, 0, 4000, 4000, 1},
        {1, 1, 3000, 3000, 1}, {5, 1, 4000, 77, 1},
    };
    for (const Geval& g : gevallen) {
        int32_t rechts = g.r;
        EXPECT_EQ(C::BepaalKnikLengte(g.l, rechts, g.L, 77), g.verwacht) << g.l << "," << g.r;
        EXPECT_EQ(rechts, g.rechtsNa);
    }
}

TEST(HoutWillekeurigKnik, BelastingTypeVanTabel61) {
    R r;
    Basis(r);
    r.SysteemLengte = 4000;
    // A variable point load of -3.0 kN at mid-span alone: 0 >= 1.1 x 0.4 x -3.0, type 2.
    r.PuntlastVeranderlijk = -3.0;
    r.AfstandPuntlast = 2000;
    EXPECT_EQ(C::BepaalBelastingType(r), 2);
    // At 1000 mm of 4000 mm (not between L/3 and 2L/3): type 1.
    r.AfstandPuntlast = 1000;
    EXPECT_EQ(C::BepaalBelastingType(r), 1);
    // With a permanent distributed load of -0.5 kN/m: -0.5 < 1.1 x 0.4 x 0, type 0.
    r.AfstandPuntlast = 2000;
    r.QLastPermanent = -0.5;
    EXPECT_EQ(C::BepaalBelastingType(r), 0);
    // Distributed load only: 1; with an end moment: 0.
    r.PuntlastVeranderlijk = 0.0;
    EXPECT_EQ(C::BepaalBelastingType(r), 1);
    r.MomentLinksPermanent = 1.0;
    EXPECT_EQ(C::BepaalBelastingType(r), 0);
}

// A C24 column 120 x 120 mm, L = 3000 mm, hinge and roller, N = 20 kN permanent and 30 kN variable.
// lambda = 3000 sqrt(12) / 120 = 86.603; lambda_rel = 86.603 / pi x sqrt(21 / 7400) = 1.46850 (6.21);
// k = 0.5 (1 + 0.2 (1.4685 - 0.3) + 1.4685^2) = 1.69510 (6.27); kc = 1 / (k + sqrt(k^2 - 1.4685^2))
// = 0.393426 (6.25). (6.10b): N = 1.2 x 20 + 1.5 x 30 = 69 kN, sigma = 69000 / 14400 = 4.7917;
// fc,0,d = 0.8 x 21 / 1.3 = 12.923; (6.23) 4.7917 / (0.393426 x 12.923) = 0.94245.
// Permanent alone: 1.35 x 20 = 27 kN, kmod 0.6 (50 years: permanent), 0.49171.
TEST_F(HoutWillekeurig, KolomKnikNaarHandberekening) {
    C c;
    R& r = c.m_Record;
    Kolom(r);
    c.Bereken();
    EXPECT_EQ(static_cast<int32_t>(r.KnikLengte), 3000);
    EXPECT_NEAR(static_cast<double>(r.LambdaRelY), 1.46850, 1e-4);
    EXPECT_NEAR(static_cast<double>(r.KcY), 0.393426, 1e-5);
    EXPECT_NEAR(static_cast<double>(r.KcZ), 0.393426, 1e-5);
    EXPECT_NEAR(static_cast<double>(r.NormaalkrachtD[1]), 69.0, 1e-9);
    EXPECT_NEAR(static_cast<double>(r.UCDruk[1]), 0.94245, 2e-4);
    EXPECT_NEAR(static_cast<double>(r.UCMaatgevend[1]), 0.94245, 2e-4);
    EXPECT_EQ(static_cast<int32_t>(r.CodeMaatgevend[1]), FRM_6_23);
    EXPECT_NEAR(static_cast<double>(r.UCMaatgevend[2]), 0.49171, 2e-4);
    // No bending, no tension: the checks not made carry no formula.
    EXPECT_EQ(static_cast<int32_t>(r.CodeTrek[1]), 0);
    EXPECT_EQ(static_cast<int32_t>(r.CodeKip[1]), 0);
    EXPECT_EQ(static_cast<double>(r.UCKip[1]), 0.0);
    EXPECT_TRUE(c.Voldoet());
}

// A C24 beam-column 46 x 196 mm, L = 4000 mm (hinge, roller), braced every 2000 mm over its height,
// q = -0.3 and -0.8 kN/m, N = 2 kN variable. (6.10b): q = 1.2 x 0.3 + 1.5 x 0.8 = 1.56 kN/m,
// M = 1.56 x 4^2 / 8 = 3.12 kNm, sigma_m = 3.12e6 / 294522.7 = 10.593; N = 3 kN, sigma_c = 0.33274.
// Lateral torsional buckling: end actions give a constant moment (l_ef = 1.0 l), the load on the
// compressed top adds 2h: l_ef = 2000 + 392 = 2392; I_tor = 196 x 46^3 (1/3 - 0.21 (46/196)
// (1 - (46/196)^4 / 12)) = 5.41926e6; G_0,05 = E_0,05 / 16 = 462.5; sigma_m,crit = pi sqrt(7400 x
// 1.58987e6 x 462.5 x 5.41926e6) / (2392 x 294522.7) = 24.215 (6.31); lambda_rel,m = sqrt(24 /
// 24.215) = 0.99555 (6.30); kcrit = 1.56 - 0.75 x 0.99555 = 0.81334 (6.34). Buckling about z over
// 2000 mm: lambda_rel,z = 2.55392, kc,z = 0.141888. (6.35): (10.593 / (0.81334 x 14.769))^2 +
// 0.33274 / (0.141888 x 12.923) = 0.95917.
TEST_F(HoutWillekeurig, KolomliggerKipNaarHandberekening) {
    C c;
    Basis(c.m_Record);
    R& r = c.m_Record;
    r.Breedte = 46;
    r.Hoogte = 196;
    r.SysteemLengte = 4000;
    r.OngesteundeLengte = 2000;
    r.StabiliteitsVerband = 1;
    r.OpleggingLinks = 1;
    r.OpleggingRechts = 0;
    r.QLastPermanent = -0.3;
    r.QLastVeranderlijk = -0.8;
    r.NormaalkrachtVeranderlijk = 2.0;
    c.Bereken();
    EXPECT_NEAR(std::fabs(static_cast<double>(r.MomentD[1])), 3.12, 1e-3);
    EXPECT_NEAR(static_cast<double>(r.LefY[1]), 2392.0, 1e-6);
    EXPECT_NEAR(static_cast<double>(r.SigmaMyCrit[1]), 24.215, 2e-3);
    EXPECT_NEAR(static_cast<double>(r.KcritY[1]), 0.81334, 1e-4);
    EXPECT_NEAR(static_cast<double>(r.KcZ), 0.141888, 1e-5);
    EXPECT_NEAR(static_cast<double>(r.UCKip[1]), 0.95917, 5e-4);
    EXPECT_NEAR(static_cast<double>(r.UCMaatgevend[1]), 0.95917, 5e-4);
    EXPECT_EQ(static_cast<int32_t>(r.CodeMaatgevend[1]), FRM_6_35);
}

// The same beam-column with the variable load alone: in (6.10a) it acts as psi0 gamma_Q q = 0.4 x
// 1.5 x 0.8 = 0.48 kN/m on the compressed top edge, so l_ef takes + 2h there as in (6.10b)
// (6.3.3(3)): 2000 + 392 = 2392 and sigma_m,crit 24.215 in both (without the 2h: 2000 mm, 28.96).
TEST_F(HoutWillekeurig, KipLengteMetTweeHookIn610a) {
    C c;
    Basis(c.m_Record);
    R& r = c.m_Record;
    r.Breedte = 46;
    r.Hoogte = 196;
    r.SysteemLengte = 4000;
    r.OngesteundeLengte = 2000;
    r.StabiliteitsVerband = 1;
    r.OpleggingLinks = 1;
    r.OpleggingRechts = 0;
    r.QLastVeranderlijk = -0.8;
    r.NormaalkrachtVeranderlijk = 2.0;
    c.Bereken();
    EXPECT_NEAR(std::fabs(static_cast<double>(r.MomentD[0])), 0.96, 1e-3);
    for (int k : {0, 1}) {
        EXPECT_NEAR(static_cast<double>(r.LefY[k]), 2392.0, 1e-6) << k;
        EXPECT_NEAR(static_cast<double>(r.SigmaMyCrit[k]), 24.215, 2e-3) << k;
    }
}

// Voldoet: 1.004 passes, 1.005 fails; a deflection exactly at its limit passes.
TEST_F(HoutWillekeurig, VoldoetMetTolerantie) {
    C c;
    Basis(c.m_Record);
    R& r = c.m_Record;
    r.SysteemLengte = 4000;
    r.DoorbuigingBijkomend = -12.0;  // 0.003 x 4000
    r.DoorbuigingEind = 16.0;
    r.UCMaatgevend[0] = r.UCMaatgevend[2] = 0.5;
    r.UCMaatgevend[1] = 1.004;
    EXPECT_TRUE(c.Voldoet());
    r.UCMaatgevend[1] = 1.005;
    EXPECT_FALSE(c.Voldoet());
    r.UCMaatgevend[1] = 0.5;
    r.DoorbuigingEind = 16.1;
    EXPECT_FALSE(c.Voldoet());
}

// Two rollers: calculated as roller and hinge, the input keeps its roller.
TEST_F(HoutWillekeurig, TweeRollenBlijvenInDeInvoer) {
    C c;
    Basis(c.m_Record);
    R& r = c.m_Record;
    r.Breedte = 71;
    r.Hoogte = 171;
    r.SysteemLengte = r.OngesteundeLengte = 4000;
    r.QLastPermanent = -0.5;
    c.Bereken();
    EXPECT_EQ(static_cast<int32_t>(r.OpleggingRechts), 0);
    EXPECT_EQ(static_cast<int32_t>(r.KnikLengte), 4000);
    // M = 1.35 x 0.5 x 16 / 8 = 1.35 kNm in the permanent combination.
    EXPECT_NEAR(std::fabs(static_cast<double>(r.MomentD[2])), 1.35, 1e-3);
    EXPECT_LT(static_cast<double>(r.UCMaatgevend[2]), 1.0);
}

// The column above in combined glulam GL28c (EN 14080 Table 4: fc,0,k = 24, E0,05 = 10400), whose
// material the frame model takes from the database: lambda_rel = 86.603 / pi x sqrt(24 / 10400) =
// 1.32425; beta_c 0.1 (6.29): k = 0.5 (1 + 0.1 (1.32425 - 0.3) + 1.32425^2) = 1.42803; kc =
// 0.509560; gamma_M 1.25 (Table 2.3): fc,0,d = 0.8 x 24 / 1.25 = 15.36, (6.23) 4.7917 / (0.509560 x
// 15.36) = 0.61221; permanent alone 1.875 / (0.509560 x 11.52) = 0.31941.
TEST_F(HoutWillekeurig, GecombineerdGelamineerdRekent) {
    C c;
    R& r = c.m_Record;
    Kolom(r);
    r.SterkteKlasse = 19;  // GL28c
    c.Bereken();
    EXPECT_FALSE(c.Mislukt());
    EXPECT_NEAR(static_cast<double>(r.KcY), 0.509560, 1e-5);
    EXPECT_NEAR(static_cast<double>(r.UCMaatgevend[1]), 0.61221, 2e-4);
    EXPECT_NEAR(static_cast<double>(r.UCMaatgevend[2]), 0.31941, 2e-4);
}

// A calculation that cannot be made (a strength class the material database lacks) is failed:
// the export prints, then answers 0 so that no zero unity check is read as satisfied.
TEST_F(HoutWillekeurig, MislukteBerekeningAntwoordtNul) {
    R r;
    Kolom(r);
    CKrgPagina p;
    krg_StartRapport(&p, "");
    EXPECT_EQ(HoutWillekeurigeStaaf_CalculateAndOutput(&p, nullptr, nullptr, &r, 0, 50), 1);
    r.SterkteKlasse = 999;
    EXPECT_EQ(HoutWillekeurigeStaaf_CalculateAndOutput(&p, nullptr, nullptr, &r, 0, 50), 0);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(static_cast<double>(r.UCMaatgevend[k]), 999.0);
}

// A member that the kernel cannot solve (a roller and a free end) leaves no result of an earlier
// calculation: every unity check is 999 and the acceptance test fails.
TEST_F(HoutWillekeurig, MislukteOplossingLaatGeenOudeResultaten) {
    C c;
    Basis(c.m_Record);
    R& r = c.m_Record;
    r.Breedte = 71;
    r.Hoogte = 171;
    r.SysteemLengte = r.OngesteundeLengte = 4000;
    r.QLastPermanent = -0.5;
    c.Bereken();
    ASSERT_LT(static_cast<double>(r.UCMaatgevend[2]), 1.0);
    r.OpleggingRechts = -1;
    c.Bereken();
    for (int k = 0; k < 3; ++k) EXPECT_EQ(static_cast<double>(r.UCMaatgevend[k]), 999.0);
    EXPECT_FALSE(c.Voldoet());
}

// A tensile force: no compression check, so no compression formula is left.
TEST_F(HoutWillekeurig, TrekLaatGeenDrukformule) {
    C c;
    Basis(c.m_Record);
    R& r = c.m_Record;
    r.Breedte = 71;
    r.Hoogte = 171;
    r.SysteemLengte = r.OngesteundeLengte = 3000;
    r.OpleggingLinks = 1;
    r.NormaalkrachtPermanent = 20.0;
    c.Bereken();
    ASSERT_NE(r.CodeDruk[2], 0);
    r.NormaalkrachtPermanent = -20.0;
    c.Bereken();
    EXPECT_EQ(static_cast<int32_t>(r.CodeDruk[2]), 0);
    EXPECT_EQ(static_cast<double>(r.UCDruk[2]), 0.0);
    // N = 1.35 x -20 = -27 kN: 27000 / 12141 = 2.2239 against ft,0,d = 0.6 x 14.5 / 1.3 = 6.6923: (6.17) 0.33230.
    EXPECT_EQ(static_cast<int32_t>(r.CodeTrek[2]), FRM_6_17);
    EXPECT_NEAR(static_cast<double>(r.UCTrek[2]), 0.33228, 2e-4);
}

constexpr int kHost = 9274;

class Deel : public KrConHostPart {
public:
    explicit Deel(CWnd* host) : host_(host) {}
    CWnd* HostVenster() override { return host_; }
    void ZetModuleObject(void*) override {}
    HWND MeldingRegel() override { return nullptr; }

private:
    CWnd* host_;
};

// The two pages in a host window, on the defaults of a new record (L 4000 mm, factor set 2).
class WillekeurigPagina : public HoutWillekeurig {
protected:
    void SetUp() override {
        HoutWillekeurig::SetUp();
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(kHost),
                                      krtest::Template({krtest::Edit(1254, 0, 0, 600, 800, "Static")}, false));
        ASSERT_TRUE(hostDlg.Create(kHost, nullptr));
        std::memset(&record, 0, sizeof record);
        HoutWillekeurigeStaaf_Initdata(&record, 50);
        venster = HoutWillekeurigeStaaf_CreateDialog(&deel, KRLIB_GetTxtLib(), &record);
        ASSERT_NE(venster, nullptr);
        c = C::Open();
        ASSERT_NE(c, nullptr);
        algemeen = GetParent(win32::FindDescendant(venster, IDC_HOUT_WS_BREEDTE));
        belasting = GetParent(win32::FindDescendant(venster, IDC_HOUT_WS_Q_PERM));
        ASSERT_NE(algemeen, nullptr);
        ASSERT_NE(belasting, nullptr);
        win32::ClearRecordedMessageBoxes();
    }
    void TearDown() override {
        if (IsWindow(venster)) DestroyWindow(venster);
        if (IsWindow(hostDlg.m_hWnd)) hostDlg.DestroyWindow();
        KrConApp_ResetVoorTests();
        HoutWillekeurig::TearDown();
    }
    static void Typ(HWND pagina, int id, const char* tekst) { SetDlgItemTextA(pagina, id, tekst); }
    static std::string Tekst(HWND pagina, int id) {
        char t[64] = {};
        GetDlgItemTextA(pagina, id, t, sizeof t);
        return t;
    }
    static bool Actief(HWND pagina, int id) { return IsWindowEnabled(GetDlgItem(pagina, id)) != FALSE; }
    std::string LaatsteMelding() const {
        const auto& m = win32::RecordedMessageBoxes();
        return m.empty() ? std::string() : m.back().text;
    }
    CDialog hostDlg;
    Deel deel{&hostDlg};
    R record{};
    HWND venster = nullptr, algemeen = nullptr, belasting = nullptr;
    C* c = nullptr;
};

// The design switches lock the dimension the design pass chooses; a dimension out of its range is
// refused with the page's message (bounds formatted "%4.0f"), the focus on it, and the fields read
// before it stay stored.
TEST_F(WillekeurigPagina, AlgemenePaginaOntwerpEnBereik) {
    const struct {
        int schakelaar, veld;
    } paren[] = {{IDC_HOUT_WS_ONTWERP_B, IDC_HOUT_WS_BREEDTE}, {IDC_HOUT_WS_ONTWERP_H, IDC_HOUT_WS_HOOGTE}};
    for (const auto& p : paren) {
        ASSERT_TRUE(Actief(algemeen, p.veld));
        SendDlgItemMessageA(algemeen, p.schakelaar, BM_CLICK, 0, 0);
        EXPECT_FALSE(Actief(algemeen, p.veld)) << p.schakelaar;
        SendDlgItemMessageA(algemeen, p.schakelaar, BM_CLICK, 0, 0);
        EXPECT_TRUE(Actief(algemeen, p.veld)) << p.schakelaar;
    }
    Typ(algemeen, IDC_HOUT_WS_BREEDTE, "121");
    Typ(algemeen, IDC_HOUT_WS_HOOGTE, "10000");
    EXPECT_FALSE(c->HaalGegevensOp());
    EXPECT_EQ(LaatsteMelding(), "De profielhoogte moet liggen tussen    1 en 9999 [mm]");
    EXPECT_EQ(GetFocus(), GetDlgItem(algemeen, IDC_HOUT_WS_HOOGTE));
    EXPECT_EQ(static_cast<int32_t>(c->m_Record.Breedte), 121);
    EXPECT_EQ(static_cast<int32_t>(c->m_Record.Hoogte), 171);
    EXPECT_EQ(HoutWillekeurigeStaaf_CheckInputAndGetData(&record), 0);
    EXPECT_EQ(static_cast<int32_t>(record.Breedte), 71);  // the host keeps its record

    Typ(algemeen, IDC_HOUT_WS_HOOGTE, "196");
    Typ(algemeen, IDC_HOUT_WS_GRENS_EIND, "0.02");
    EXPECT_FALSE(c->HaalGegevensOp());
    EXPECT_EQ(LaatsteMelding(), "De toelaatbare einddoorbuiging moet liggen tussen 0.001 en 0.010 [ x l ]");
    Typ(algemeen, IDC_HOUT_WS_GRENS_EIND, "0.004");
    SendDlgItemMessageA(algemeen, IDC_HOUT_WS_OPLEGGING_RECHTS, CB_SETCURSEL, 2, 0);
    ASSERT_EQ(HoutWillekeurigeStaaf_CheckInputAndGetData(&record), 1);
    EXPECT_EQ(static_cast<int32_t>(record.Hoogte), 196);
    EXPECT_EQ(static_cast<int32_t>(record.OpleggingRechts), 2);
}

// The load page: the distance of the point load narrowed to the system length (for L = 4000 the
// message reads the bounds 0 and 4000) and mirrored in its display; a factor edit taking the focus
// chooses the own factors, a class overwrites them with those of NEN-EN 1990/NB Table A1.2(B)
// (RC3: 1.5 and 1.65 in (6.10a), 1.3 and 1.65 in (6.10b)); loads above 0 are refused, normal
// forces and end moments take both signs; the older factors are stored as 1.35, 1.2 and 1.5.
TEST_F(WillekeurigPagina, BelastingpaginaAfstandFactorenEnTekens) {
    HWND klasse = GetDlgItem(belasting, IDC_HOUT_WS_BETROUWBAARHEID);
    Typ(belasting, IDC_HOUT_WS_AFSTAND, "4500");
    SendMessageA(belasting, WM_COMMAND, MAKEWPARAM(IDC_HOUT_WS_AFSTAND, EN_CHANGE),
                 reinterpret_cast<LPARAM>(GetDlgItem(belasting, IDC_HOUT_WS_AFSTAND)));
    EXPECT_FALSE(c->HaalGegevensOp());
    EXPECT_EQ(LaatsteMelding(), "De afstand vanaf links moet liggen tussen    0 en 4000 [mm]");
    Typ(belasting, IDC_HOUT_WS_AFSTAND, "1000");
    SendMessageA(belasting, WM_COMMAND, MAKEWPARAM(IDC_HOUT_WS_AFSTAND, EN_CHANGE),
                 reinterpret_cast<LPARAM>(GetDlgItem(belasting, IDC_HOUT_WS_AFSTAND)));
    EXPECT_EQ(Tekst(belasting, IDC_HOUT_WS_AFSTAND_TOON), " 1000");
    EXPECT_FALSE(Actief(belasting, IDC_HOUT_WS_AFSTAND_TOON));

    SendMessageA(belasting, WM_COMMAND, MAKEWPARAM(IDC_HOUT_WS_GAMMA_Q_A, EN_SETFOCUS),
                 reinterpret_cast<LPARAM>(GetDlgItem(belasting, IDC_HOUT_WS_GAMMA_Q_A)));
    EXPECT_EQ(SendMessageA(klasse, CB_GETCURSEL, 0, 0), 3);
    Typ(belasting, IDC_HOUT_WS_GAMMA_Q_A, "1.70");
    SendMessageA(klasse, CB_SETCURSEL, 2, 0);
    SendMessageA(belasting, WM_COMMAND, MAKEWPARAM(IDC_HOUT_WS_BETROUWBAARHEID, CBN_SELCHANGE), reinterpret_cast<LPARAM>(klasse));
    EXPECT_EQ(Tekst(belasting, IDC_HOUT_WS_GAMMA_G_A), "1.50");
    EXPECT_EQ(Tekst(belasting, IDC_HOUT_WS_GAMMA_Q_A), "1.65");
    EXPECT_EQ(Tekst(belasting, IDC_HOUT_WS_GAMMA_G_B), "1.30");
    EXPECT_EQ(Tekst(belasting, IDC_HOUT_WS_GAMMA_Q_B), "1.65");

    const struct {
        int id;
        const char* waarde;
        const char* melding;  // empty: accepted
    } rijen[] = {
        {IDC_HOUT_WS_Q_PERM, "0.5", "De permanente Q-last moet liggen tussen -99.9 en  0.0 [kN/m]"},
        {IDC_HOUT_WS_F_VER, "3", "De veranderlijke puntlast moet liggen tussen -999.9 en   0.0 [kN]"},
        {IDC_HOUT_WS_N_PERM, "-20", ""},
        {IDC_HOUT_WS_N_VER, "35", ""},
        {IDC_HOUT_WS_ML_PERM, "-4", ""},
        {IDC_HOUT_WS_MR_VER, "6", ""},
    };
    for (const auto& rij : rijen) {
        char oud[64] = {};
        GetDlgItemTextA(belasting, rij.id, oud, sizeof oud);
        win32::ClearRecordedMessageBoxes();
        Typ(belasting, rij.id, rij.waarde);
        const bool aanvaard = rij.melding[0] == '\0';
        EXPECT_EQ(c->HaalGegevensOp(), aanvaard) << rij.id;
        EXPECT_EQ(LaatsteMelding(), rij.melding) << rij.id;
        if (!aanvaard) Typ(belasting, rij.id, oud);
    }
    ASSERT_TRUE(c->HaalGegevensOp());
    const R& w = c->m_Record;
    EXPECT_EQ(static_cast<int32_t>(w.AfstandPuntlast), 1000);
    EXPECT_EQ(static_cast<int32_t>(w.FactorSet), 3);
    EXPECT_DOUBLE_EQ(static_cast<double>(w.GammaG_a), 1.5);
    EXPECT_DOUBLE_EQ(static_cast<double>(w.GammaQ_b), 1.65);
    EXPECT_DOUBLE_EQ(static_cast<double>(w.NormaalkrachtPermanent), -20.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(w.NormaalkrachtVeranderlijk), 35.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(w.MomentLinksPermanent), -4.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(w.MomentRechtsVeranderlijk), 6.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(w.FactorenOud[0]), 1.35);
    EXPECT_DOUBLE_EQ(static_cast<double>(w.FactorenOud[1]), 1.2);
    EXPECT_DOUBLE_EQ(static_cast<double>(w.FactorenOud[2]), 1.5);
}

// A record of factor set 1 with stale factors is shown with the set's factors (RC1 of
// NEN-EN 1990/NB Table A1.2(B): 1.2 and 1.35 in (6.10a), 1.1 and 1.35 in (6.10b)),
// which the next read-back stores as shown.
TEST_F(WillekeurigPagina, FactorsetToontDeFactorenVanDeSet) {
    c->m_Record.FactorSet = 1;
    c->m_Record.GammaG_a = c->m_Record.GammaQ_a = c->m_Record.GammaG_b = c->m_Record.GammaQ_b = 2.0;
    c->m_pBelasting->ToonGegevens();
    ASSERT_TRUE(c->HaalGegevensOp());
    const R& w = c->m_Record;
    EXPECT_DOUBLE_EQ(static_cast<double>(w.GammaG_a), 1.2);
    EXPECT_DOUBLE_EQ(static_cast<double>(w.GammaQ_a), 1.35);
    EXPECT_DOUBLE_EQ(static_cast<double>(w.GammaG_b), 1.1);
    EXPECT_DOUBLE_EQ(static_cast<double>(w.GammaQ_b), 1.35);
}

TEST_F(HoutWillekeurig, InitdataEnConversie) {
    R r;
    std::memset(&r, 0, sizeof r);
    EXPECT_EQ(HoutWillekeurigeStaaf_Initdata(&r, 50), 1);
    EXPECT_EQ(static_cast<int32_t>(r.SterkteKlasse), 2);
    EXPECT_EQ(static_cast<int32_t>(r.Breedte), 71);
    EXPECT_EQ(static_cast<int32_t>(r.Hoogte), 171);
    EXPECT_EQ(static_cast<int32_t>(r.SysteemLengte), 4000);
    EXPECT_EQ(static_cast<int32_t>(r.AfstandPuntlast), 2000);
    EXPECT_EQ(static_cast<double>(r.Psi0), 0.4);
    EXPECT_EQ(static_cast<double>(r.PuntlastVeranderlijk), -3.0);
    EXPECT_EQ(static_cast<int32_t>(r.FactorSet), 2);
    R d;
    std::memset(&d, 0, sizeof d);
    EXPECT_EQ(HoutWillekeurigeStaaf_ConvertData(0, 4, &r, &d), 0);
    EXPECT_EQ(static_cast<double>(d.Psi0), 0.7);
    EXPECT_EQ(d.Breedte, 71);
    r.FactorSet = 4;
    r.GammaG_a = 2.0;
    EXPECT_EQ(HoutWillekeurigeStaaf_ConvertData(0, 2, &r, &d), 0);
    EXPECT_EQ(static_cast<double>(d.GammaG_a), 2.0);
    EXPECT_EQ(static_cast<double>(d.Psi0), 0.4);
}

}  // namespace
