// The timber modules of the first share: the material and section records, the page base's
// range checks, the size table's file, the profile choice, the section properties module against
// an EN 1995-1-1 hand computation and the maximum-load module through its exports.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "CQnException.h"
#include "HoutAfmetingen.h"
#include "HoutMateriaal.h"
#include "HoutMaximaleBelastingModule.h"
#include "HoutModulePatroon.h"
#include "HoutProfielKeuze.h"
#include "HoutProfielgrootheden.h"
#include "Hout_Dialog.h"
#include "KrConApp.h"
#include "QnFolders.h"
#include "krdialog.h"
#include "krtest.h"
#include "plat_krgrf.h"
#include "plat_krhou.h"
#include "plat_krlib.h"
#include "plat_win32.h"

namespace {

constexpr int kHost = 9262;
constexpr int kPagina = 9263;
constexpr int32_t kC24 = 11;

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

class Hout : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        KRLIB_SetNormHout(2);
        KRLIB_SetNormLast(2);
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(kHost),
                                      krtest::Template({krtest::Edit(1254, 0, 0, 600, 800, "Static")}, false));
        ASSERT_TRUE(hostDlg.Create(kHost, nullptr));
        // The size table of these tests lives in a settings folder of the test process's own.
        const char* t = std::getenv("TMPDIR");
        const char* oud = std::getenv("XDG_CONFIG_HOME");
        oudeConfig = oud ? oud : "";
        hadConfig = oud != nullptr;
        ::setenv("XDG_CONFIG_HOME", (std::string(t ? t : "/tmp") + "/hout-config").c_str(), 1);
        QN_ResetFolderModel();
        map = HoutAfmetingen_Map();
        ASSERT_NE(map.find("hout-config"), std::string::npos) << map;
        std::filesystem::create_directories(win32::HostPath(map.c_str()));
        std::error_code ec;
        std::filesystem::remove(win32::HostPath((map + HOUT_AFM_BESTAND).c_str()), ec);
        win32::ClearRecordedMessageBoxes();
    }
    void TearDown() override {
        if (IsWindow(hostDlg.m_hWnd)) hostDlg.DestroyWindow();
        std::error_code ec;
        std::filesystem::remove(win32::HostPath((map + HOUT_AFM_BESTAND).c_str()), ec);
        if (hadConfig)
            ::setenv("XDG_CONFIG_HOME", oudeConfig.c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        QN_ResetFolderModel();
        KrConApp_ResetVoorTests();
        krtest::Test::TearDown();
    }
    // A table of widths with their heights in block k.
    void Tabel(int k, const std::vector<std::pair<int32_t, std::vector<int32_t>>>& breedtes) {
        int32_t B[HOUT_AFM_AANTAL_BREEDTES] = {}, H[HOUT_AFM_AANTAL_HOOGTES] = {};
        int i = 0;
        for (const auto& [b, h] : breedtes) {
            B[HoutAfm_BreedteIndex(k, i)] = b;
            int j = 0;
            for (int32_t v : h) H[HoutAfm_HoogteIndex(k, i, j++)] = v;
            ++i;
        }
        ASSERT_EQ(SchrijfHoutAfmetingen(map.c_str(), B, H), 1);
    }
    void Tabel(int k, int32_t b, std::initializer_list<int32_t> h) { Tabel(k, {{b, std::vector<int32_t>(h)}}); }
    std::string LaatsteMelding() {
        const auto& b = win32::RecordedMessageBoxes();
        return b.empty() ? std::string() : b.back().text;
    }
    // The candidate lines of a profile-choice report ("b * h" and four values), their words one
    // blank apart.
    static std::vector<std::string> Kandidaten(const std::string& regels) {
        std::vector<std::string> uit;
        std::istringstream in(regels);
        for (std::string regel; std::getline(in, regel);) {
            std::istringstream woorden(regel);
            std::vector<std::string> w;
            for (std::string x; woorden >> x;) w.push_back(x);
            if (w.size() != 7 || w[1] != "*" || w[0].find_first_not_of("0123456789") != std::string::npos) continue;
            std::string r = w[0];
            for (size_t i = 1; i < w.size(); ++i) r += " " + w[i];
            uit.push_back(r);
        }
        return uit;
    }
    static std::string Regels(const CKrgPagina& p) {
        std::string t;
        for (const KrgPaginaActie& a : p.acties)
            if (a.soort == KrgPaginaActie::Regel) t += a.tekst + "\n";
        return t;
    }
    CDialog hostDlg;
    Deel deel{&hostDlg};
    std::string map;
    std::string oudeConfig;
    bool hadConfig = false;
};

// ---- material and section ------------------------------------------------------------------------

TEST_F(Hout, DoorsnedeVan71Bij171) {
    HoutDoorsnede d(71.0, 171.0);
    EXPECT_EQ(d.Oppervlak, 12141.0);
    // 71 x 171^3 / 12 = 29,584,581.75 and 171 x 71^3 / 12 = 5,100,231.75, in single precision.
    EXPECT_EQ(d.Iy, 29584582.0);
    EXPECT_NEAR(d.Iz, 5100231.75, 0.5);  // the library's float product, half a unit of its last place
    EXPECT_NEAR(d.Wy, 71.0 * 171 * 171 / 6, 0.05);
    EXPECT_NEAR(d.Wz, 171.0 * 71 * 71 / 6, 0.05);
}

TEST_F(Hout, MateriaalEnBeschot) {
    const HoutMateriaal c24(kC24, 2);
    EXPECT_EQ(c24.Naam, "C24");
    EXPECT_EQ(c24.KlimaatKlasseTekst, "III");
    EXPECT_EQ(c24.E0mean, 11000);  // EN 338:2016 Table 1
    EXPECT_EQ(c24.fmk, 24.0);
    EXPECT_EQ(c24.fvk, 4.0);
    EXPECT_EQ(HoutMateriaal(kC24, 3).KlimaatKlasseTekst, "");
    // Sheathing of 12 mm: I = 1.0 x 12^3 / 12 = 144 mm4 per mm, EI = E0,mean x 144 / 1000.
    int32_t klasse = kC24;
    EXPECT_DOUBLE_EQ(HerberekenBeschot_evt_ConversieSterkteklasse(&klasse, 0, 12.0), 11000.0 * 144 / 1000);
    EXPECT_EQ(klasse, kC24);
    EXPECT_TRUE(win32::RecordedMessageBoxes().empty());
    // A class without data is refused with a message, not given a zero stiffness silently.
    klasse = 0;
    EXPECT_EQ(HerberekenBeschot_evt_ConversieSterkteklasse(&klasse, 0, 12.0), 0.0);
    EXPECT_NE(LaatsteMelding().find("geen materiaalgegevens"), std::string::npos) << LaatsteMelding();
}

TEST_F(Hout, DuurKlasseUitReferentiePeriode) {
    const int32_t D = KRHOUT_Bepaal_ReferentiePeriode_LangeDuur();
    EXPECT_EQ(HoutMateriaal::DuurKlasseUitReferentiePeriode(D, true, true, false), 1);
    EXPECT_EQ(HoutMateriaal::DuurKlasseUitReferentiePeriode(D + 1, true, true, false), 0);
    EXPECT_EQ(HoutMateriaal::DuurKlasseUitReferentiePeriode(D + 1, false, true, false), 1);
    EXPECT_EQ(HoutMateriaal::DuurKlasseUitReferentiePeriode(D, false, false, true), 2);
    EXPECT_EQ(HoutMateriaal::DuurKlasseUitReferentiePeriode(D, false, false, false), 3);
}

// ---- the page base --------------------------------------------------------------------------------

class Pagina : public Hout_Dialog {
public:
    Pagina() : Hout_Dialog(kPagina, nullptr) {}
};

TEST_F(Hout, HaalOpMetBereik) {
    win32::RegisterDialogTemplate(MAKEINTRESOURCE(kPagina), krtest::Template({krtest::Edit(230), krtest::Edit(231)}));
    Pagina p;
    ASSERT_TRUE(p.Create(kPagina, nullptr));
    p.VoegValidatieToe(230, 1, 1000, "De profielbreedte moet liggen tussen %4.0f en %4.0f [mm]");
    p.VoegValidatieToe(231, 0, 100, "x %4.0f %4.0f");
    p.BouwValidatieIndex();
    double b = 5;
    SetDlgItemTextA(p.m_hWnd, 230, "1000,5");
    try {
        p.HaalDoubleOp(b, 230);
        ADD_FAILURE() << "no exception";
    } catch (CQnException* e) {
        EXPECT_EQ(std::string(e->GetMessage()), "De profielbreedte moet liggen tussen    1 en 1000 [mm]");
        EXPECT_EQ(e->GetTextId(), 230u);
        EXPECT_EQ(e->GetStatus(), 0);
        e->Delete();
    }
    EXPECT_EQ(b, 5.0);
    SetDlgItemTextA(p.m_hWnd, 230, "1000");
    p.HaalDoubleOp(b, 230);
    EXPECT_EQ(b, 1000.0);
    // Empty reads as 0, below the minimum of 1.
    SetDlgItemTextA(p.m_hWnd, 230, "");
    try {
        p.HaalDoubleOp(b, 230);
        ADD_FAILURE() << "an empty field below the minimum is refused";
    } catch (CQnException* e) {
        e->Delete();
    }
    int32_t n = 0;
    SetDlgItemTextA(p.m_hWnd, 231, "12,9");
    p.HaalIntOp(n, 231);
    EXPECT_EQ(n, 12);
    // A control without an entry is not read.
    n = 7;
    p.HaalIntOp(n, 999);
    EXPECT_EQ(n, 7);
    p.WijzigValidatie(231, 0, 10, "");
    EXPECT_EQ(std::string(p.Validatie(231)->Melding), "x %4.0f %4.0f");
    EXPECT_EQ(p.Validatie(231)->Max, 10.0);
    p.WijzigValidatie(999, 0, 1, "y");
    EXPECT_EQ(p.Validatie(999), nullptr);
    p.DestroyWindow();
}

TEST_F(Hout, ZoekMaxIndex) {
    const double w[2] = {-3, 3};
    const int32_t beide[2] = {1, 1}, geen[2] = {0, 0};
    EXPECT_EQ(ZoekMaxAbsIndex(w, beide, 0, 1), 0);
    EXPECT_EQ(ZoekMaxAbsIndex(w, geen, 0, 1), -1);
    EXPECT_EQ(ZoekMaxIndex(w, beide, 0, 1), 1);
}

// ---- the size table ---------------------------------------------------------------------------------

TEST_F(Hout, AfmetingenSchrijvenEnTerugLezen) {
    int32_t B[HOUT_AFM_AANTAL_BREEDTES] = {}, H[HOUT_AFM_AANTAL_HOOGTES] = {};
    B[HoutAfm_BreedteIndex(0, 0)] = 71;
    H[HoutAfm_HoogteIndex(0, 0, 0)] = 171;
    H[HoutAfm_HoogteIndex(0, 0, 1)] = 196;
    B[HoutAfm_BreedteIndex(1, 9)] = 240;
    H[HoutAfm_HoogteIndex(1, 9, 9)] = 600;
    // An older table under the lower-case name is the one that is written and read back.
    { std::ofstream(win32::HostPath((map + "qnkonbgh.std").c_str())) << "oud"; }
    ASSERT_EQ(SchrijfHoutAfmetingen(map.c_str(), B, H), 1);
    std::ifstream f(win32::HostPath((map + HOUT_AFM_BESTAND).c_str()), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    const std::string t = s.str();
    const std::string kop = "  1   Releasenummer\r\n 10   Aant. hoogtes\r\n 10    Aant. regels\r\n\r\n";
    EXPECT_EQ(t.substr(0, kop.size()), kop);
    EXPECT_EQ(t.substr(kop.size(), 57), "   71  171  196    0    0    0    0    0    0    0    0\r\n");
    EXPECT_EQ(t.size(), kop.size() + 10 * 57 + 2 + 10 * 57);
    EXPECT_EQ(t.substr(t.size() - 57), "  240    0    0    0    0    0    0    0    0    0  600\r\n");
    int32_t B2[HOUT_AFM_AANTAL_BREEDTES] = {}, H2[HOUT_AFM_AANTAL_HOOGTES] = {};
    ASSERT_EQ(LeesHoutAfmetingen(map.c_str(), B2, H2), 1);
    EXPECT_EQ(std::memcmp(B, B2, sizeof B), 0);
    EXPECT_EQ(std::memcmp(H, H2, sizeof H), 0);
    EXPECT_TRUE(win32::RecordedMessageBoxes().empty());
}

TEST_F(Hout, AfmetingenTellingen) {
    const std::string pad = win32::HostPath((map + HOUT_AFM_BESTAND).c_str());
    // nh = 3, nr = 2 and values over the lines at will: widths 0 and 1 of both blocks, 3 heights.
    { std::ofstream(pad) << "1\n 3 hoogtes\n 2 regels\n\n50 1 2\n3 60 4 5 6\n70 7 8 9 80\n10 11 12\n"; }
    int32_t B[HOUT_AFM_AANTAL_BREEDTES] = {}, H[HOUT_AFM_AANTAL_HOOGTES] = {};
    ASSERT_EQ(LeesHoutAfmetingen(map.c_str(), B, H), 1);
    EXPECT_EQ(B[0], 50);
    EXPECT_EQ(B[1], 60);
    EXPECT_EQ(B[2], 0);
    EXPECT_EQ(B[10], 70);
    EXPECT_EQ(B[11], 80);
    EXPECT_EQ(H[HoutAfm_HoogteIndex(0, 1, 2)], 6);
    EXPECT_EQ(H[HoutAfm_HoogteIndex(1, 1, 0)], 10);
    EXPECT_EQ(H[HoutAfm_HoogteIndex(1, 1, 3)], 0);
    // Counts beyond the 10 places are refused with a message, nothing is read.
    { std::ofstream(pad) << "1\n 11 hoogtes\n 2 regels\n\n50 1 2 3 4 5 6 7 8 9 10 11\n"; }
    int32_t B3[HOUT_AFM_AANTAL_BREEDTES] = {}, H3[HOUT_AFM_AANTAL_HOOGTES] = {};
    EXPECT_EQ(LeesHoutAfmetingen(map.c_str(), B3, H3), 0);
    EXPECT_EQ(B3[0], 0);
    EXPECT_NE(LaatsteMelding().find("11 hoogtes per breedte"), std::string::npos) << LaatsteMelding();
    // A size of five digits (the writer would run it into the size before it: "  22124440") is
    // refused with the file message; what came before it stays.
    for (const char* maat : {"24440", "-1000"}) {
        { std::ofstream(pad) << "1\n 3 hoogtes\n 2 regels\n\n50 1 " << maat << " 3\n"; }
        int32_t B4[HOUT_AFM_AANTAL_BREEDTES] = {}, H4[HOUT_AFM_AANTAL_HOOGTES] = {};
        const size_t eerder = win32::RecordedMessageBoxes().size();
        EXPECT_EQ(LeesHoutAfmetingen(map.c_str(), B4, H4), 0) << maat;
        EXPECT_EQ(win32::RecordedMessageBoxes().size(), eerder + 1) << maat;
        EXPECT_EQ(B4[0], 50);
        EXPECT_EQ(H4[HoutAfm_HoogteIndex(0, 0, 0)], 1);
        EXPECT_EQ(H4[HoutAfm_HoogteIndex(0, 0, 1)], 0) << maat;
    }
    // A missing file: the framework's file message once.
    std::filesystem::remove(pad);
    const size_t voor = win32::RecordedMessageBoxes().size();
    EXPECT_EQ(LeesHoutAfmetingen(map.c_str(), B3, H3), 0);
    EXPECT_EQ(win32::RecordedMessageBoxes().size(), voor + 1);
}

TEST_F(Hout, InstellingenBewarenEnBlokWisselen) {
    Tabel(0, 71, {171});
    // Block 1: width 0 becomes 75 and is saved; then block 2 is shown, its edit is lost by
    // switching back without saving.
    win32::ScriptModalLoop({win32::ActSetText(IDC_HOUT_AFM_EERSTE, "  75"), win32::ActClick(IDC_HOUT_AFM_OPSLAAN),
                            win32::ActClick(IDC_HOUT_AFM_BLOK2), win32::ActSetText(IDC_HOUT_AFM_EERSTE, "90"),
                            win32::ActClick(IDC_HOUT_AFM_BLOK1), win32::ActClick(IDC_HOUT_AFM_OPSLAAN)});
    InstellingenHoutAfmetingen();
    int32_t B[HOUT_AFM_AANTAL_BREEDTES] = {}, H[HOUT_AFM_AANTAL_HOOGTES] = {};
    ASSERT_EQ(LeesHoutAfmetingen(map.c_str(), B, H), 1);
    EXPECT_EQ(B[HoutAfm_BreedteIndex(0, 0)], 75);
    EXPECT_EQ(H[HoutAfm_HoogteIndex(0, 0, 0)], 171);
    EXPECT_EQ(B[HoutAfm_BreedteIndex(1, 0)], 0);
}

TEST_F(Hout, KeuzeDialoog) {
    {
        // Entries in block 2 only: its first child is selected and taken by OK.
        CHoutAfmetingenKeuze_Dialog d(nullptr, -1);
        d.VoegMogelijkheidToe(1, 90, 400);
        d.VoegMogelijkheidToe(1, 115, 440);
        EXPECT_EQ(d.DoModal(), IDOK);
        EXPECT_EQ(d.GekozenBreedte(), 90);
        EXPECT_EQ(d.GekozenHoogte(), 400);
    }
    {
        // Empty: OK without a selection acts as Cancel.
        CHoutAfmetingenKeuze_Dialog d(nullptr, -1);
        EXPECT_EQ(d.DoModal(), IDCANCEL);
        EXPECT_EQ(d.GekozenBreedte(), 0);
    }
}

// The size search the design passes share, on a table of block 1: width 71 with heights 96, 121,
// 146, 171, 196 and width 96 with 121, 146; block 2: width 71 with 171. A size passes from a
// height of 121 on. The dialog's OK takes the first size of the block last added to.
TEST_F(Hout, AfmetingZoeken) {
    int32_t B[HOUT_AFM_AANTAL_BREEDTES] = {}, H[HOUT_AFM_AANTAL_HOOGTES] = {};
    B[HoutAfm_BreedteIndex(0, 0)] = 71;
    B[HoutAfm_BreedteIndex(0, 1)] = 96;
    B[HoutAfm_BreedteIndex(1, 0)] = 71;
    const int32_t h71[] = {96, 121, 146, 171, 196}, h96[] = {121, 146};
    for (int j = 0; j < 5; ++j) H[HoutAfm_HoogteIndex(0, 0, j)] = h71[j];
    for (int j = 0; j < 2; ++j) H[HoutAfm_HoogteIndex(0, 1, j)] = h96[j];
    H[HoutAfm_HoogteIndex(1, 0, 0)] = 171;
    ASSERT_EQ(SchrijfHoutAfmetingen(map.c_str(), B, H), 1);
    using P = std::vector<std::array<int32_t, 3>>;
    const struct {
        bool W, H;
        double b, h, marge;
        bool keuze;
        P geprobeerd;
        int32_t gekozenB, gekozenH;
    } gevallen[] = {
        // Both designed: at most three passing heights a width (196 of width 71 is not tried).
        {true, true, 0, 0, 0, true,
         {{0, 71, 96}, {0, 71, 121}, {0, 71, 146}, {0, 71, 171}, {0, 96, 121}, {0, 96, 146}, {1, 71, 171}}, 71, 171},
        // The height designed: only the current width, every passing height.
        {false, true, 96, 0, 0, true, {{0, 96, 121}, {0, 96, 146}}, 96, 121},
        // The width designed: only the current height, in every block.
        {true, false, 0, 146, 0, true, {{0, 71, 146}, {0, 96, 146}}, 71, 146},
        // A fixed width within the margin; no dialog: the first passing size.
        {false, true, 71.0005, 0, 0.001, false, {{0, 71, 96}, {0, 71, 121}, {0, 71, 146}, {0, 71, 171},
                                                 {0, 71, 196}, {1, 71, 171}}, 71, 121},
    };
    for (const auto& g : gevallen) {
        P geprobeerd;
        HoutAfmetingZoekOpdracht z;
        z.breedte = g.W, z.hoogte = g.H;
        z.huidigeBreedte = g.b, z.huidigeHoogte = g.h, z.marge = g.marge;
        z.keuze = g.keuze;
        z.proef = [&](int k, int32_t b, int32_t h) {
            geprobeerd.push_back({k, b, h});
            return h >= 121;
        };
        int32_t b = -1, h = -1, lb[HOUT_AFM_AANTAL_BREEDTES], lh[HOUT_AFM_AANTAL_HOOGTES];
        EXPECT_EQ(HoutAfmetingen_Zoek(nullptr, z, lb, lh, b, h), HoutAfmetingZoekUitkomst::Gekozen);
        EXPECT_EQ(geprobeerd, g.geprobeerd) << g.W << g.H;
        EXPECT_EQ(b, g.gekozenB) << g.W << g.H;
        EXPECT_EQ(h, g.gekozenH) << g.W << g.H;
        EXPECT_EQ(lb[HoutAfm_BreedteIndex(0, 1)], 96);
    }
    // A cancel before the first width ends the search: nothing tried, no size.
    HoutAfmetingZoekOpdracht z;
    z.breedte = z.hoogte = true;
    int proeven = 0, klaar = 0;
    z.proef = [&](int, int32_t, int32_t) { return ++proeven > 0; };
    z.stap = [] { return false; };
    z.klaar = [&] { ++klaar; };
    int32_t b = -1, h = -1;
    EXPECT_EQ(HoutAfmetingen_Zoek(nullptr, z, B, H, b, h), HoutAfmetingZoekUitkomst::Afgebroken);
    EXPECT_EQ(proeven, 0);
    EXPECT_EQ(klaar, 1);
    EXPECT_EQ(b, 0);
    // The dialog cancelled.
    z.stap = nullptr;
    win32::ScriptModalLoop({win32::ActClick(IDCANCEL)});
    EXPECT_EQ(HoutAfmetingen_Zoek(nullptr, z, B, H, b, h), HoutAfmetingZoekUitkomst::Geannuleerd);
    EXPECT_EQ(proeven, 6);
}

// ---- profile choice ------------------------------------------------------------------------------------

TEST_F(Hout, ProfielKeuzeGrensVanDeHoogte) {
    Tabel(0, 100, {200, 250});
    // Required height from Wz = b h^2 / 6: h 0.4 % below it is taken, 0.6 % below it is not.
    struct Geval {
        double factor;
        int32_t hoogte;
    } gevallen[] = {{0.996, 200}, {0.994, 250}};
    for (const Geval& g : gevallen) {
        STR_HOUT_PROFIELKEUZE r{};
        const double nodig = 200.0 / g.factor;
        r.Wz = 100.0 * nodig * nodig / 6.0;
        r.MaxAantal = 10;
        HoutProfielKeuze_Dialog p;
        p.m_Record = r;
        ASSERT_EQ(p.KiesProfielen(), 1);
        EXPECT_EQ(p.m_Record.AantalKandidaten, 1);
        EXPECT_EQ(p.m_Record.KandidaatHoogte[0], g.hoogte) << g.factor;
    }
}

TEST_F(Hout, ProfielKeuzeZonderKandidaatDruktNiets) {
    Tabel(0, 100, {200});
    STR_HOUT_PROFIELKEUZE r{};
    r.Wz = 1e9;
    r.MaxAantal = 10;
    CKrgPagina p;
    krg_StartRapport(&p, "");
    EXPECT_EQ(HoutProfielKeuze_CalculateAndOutput(&p, nullptr, nullptr, &r), 0);
    EXPECT_EQ(Regels(p), "");
    EXPECT_EQ(win32::RecordedMessageBoxes().back().caption, "Foutmelding");
    // With a candidate: the list of the report with the section's properties from the library.
    r.Wz = 0;
    r.Iz = 1000;
    ASSERT_EQ(HoutProfielKeuze_CalculateAndOutput(&p, nullptr, nullptr, &r), 1);
    EXPECT_EQ(r.AantalKandidaten, 1);
    // 100 x 200 in 10^6 mm4 and 10^3 mm3: b h^3 / 12 = 66.67, h b^3 / 12 = 16.67, b h^2 / 6 = 666.7,
    // h b^2 / 6 = 333.3.
    EXPECT_EQ(Kandidaten(Regels(p)), std::vector<std::string>{"100 * 200 66.67 16.67 666.7 333.3"}) << Regels(p);
}

// The candidates' table (its head and `kandidaten` rows) lines up on the page, whose font is
// proportional: every head and every number of a column ends at the column's stop (right-aligned),
// the signs "*" start at theirs; in the text output the heads end in the character column of their
// numbers (a superscript such as the 6 of 10^6 is one column).
void KoppenBovenGetallen(const CKrgPagina& p, size_t kandidaten) {
    // The table's lines: the head and the candidates, seven pieces each.
    std::vector<std::vector<KrgItem>> rijen;
    float y = -1.0f;
    for (const KrgItem& it : p.Bladen().back().items) {
        if (it.soort != KrgItem::Tekst || it.tekst.empty()) continue;
        if (it.tekst == "b" && it.uitlijning == 2) rijen.emplace_back(), y = it.y;
        else if (!rijen.empty() && it.y != y && rijen.back().size() == 7) rijen.emplace_back(), y = it.y;
        if (!rijen.empty() && it.y == y) rijen.back().push_back(it);
    }
    ASSERT_GE(rijen.size(), kandidaten + 1);
    rijen.resize(kandidaten + 1);
    EXPECT_EQ(rijen[0][3].tekst, "Iz [10\xA4" "6 mm\xA4" "4]");
    for (const auto& rij : rijen) ASSERT_EQ(rij.size(), 7u) << rij[0].tekst;
    for (size_t k = 0; k < 7; ++k) {
        const bool links = k == 1;  // the sign "*"
        for (size_t i = 1; i < rijen.size(); ++i) {
            const KrgItem &kop = rijen[0][k], &cel = rijen[i][k];
            EXPECT_EQ(cel.uitlijning, links ? 0 : 2) << k;
            EXPECT_FLOAT_EQ(cel.anker, kop.anker) << kop.tekst << " / " << cel.tekst;
            const float eindKop = kop.x + krg_TekstBreedteMm(kop.font, kop.grootte, kop.tekst.c_str(), kop.attrib.c_str());
            const float eindCel = cel.x + krg_TekstBreedteMm(cel.font, cel.grootte, cel.tekst.c_str(), cel.attrib.c_str());
            if (!links) {
                EXPECT_NEAR(eindCel, eindKop, 0.05f) << kop.tekst << " / " << cel.tekst;
            }
            // In the text output the piece ends (the sign "*" begins) in the head's column: the
            // heads print as 1, 1 and 12 signs ("Iz [10⁶ mm⁴]", "Wz [10³ mm³]"), the numbers as
            // their bytes.
            const int32_t kopTekens = k == 0 || k == 2 ? 1 : 12;
            if (links) {
                EXPECT_EQ(cel.tekstKolom, kop.tekstKolom);
            } else {
                EXPECT_EQ(cel.tekstKolom + static_cast<int32_t>(cel.tekst.size()), kop.tekstKolom + kopTekens) << kop.tekst;
            }
        }
    }
}

// The value asked as Iz (Wz) is compared with b h^3 / 12 (b h^2 / 6), Iy (Wy) with h b^3 / 12
// (h b^2 / 6), and the report names them so, in the requirements and in the candidates' columns.
TEST_F(Hout, ProfielKeuzeAssenVanDeEisEnDeKandidaten) {
    Tabel(0, {{38, {200, 220}}, {196, {196}}});
    // 38 x 200: b h^3/12 = 25.33e6; 38 x 220: 33.72e6, h b^3/12 = 1.01e6, b h^2/6 = 306.5e3,
    // h b^2/6 = 52.9e3; 196 x 196: 196^4/12 = 122.98e6, 196^3/6 = 1254.9e3.
    const std::string b38 = "38 * 220 33.72 1.01 306.5 52.9", b196 = "196 * 196 122.98 122.98 1254.9 1254.9";
    struct Geval {
        double Iz, Iy;
        std::vector<std::string> kandidaten;
    } gevallen[] = {
        {2.9e7, 0.0, {b38, b196}},  // about the axis of b h^3/12: 38 x 220 (33.72e6) is the first of width 38
        {0.0, 2.9e7, {b196}},       // about the axis of h b^3/12: width 38 would need h = 12 Iy / b^3 = 6342 mm
    };
    for (const Geval& g : gevallen) {
        STR_HOUT_PROFIELKEUZE r{};
        r.Iz = g.Iz;
        r.Iy = g.Iy;
        r.MaxAantal = 10;
        CKrgPagina p;
        krg_StartRapport(&p, "");
        ASSERT_EQ(HoutProfielKeuze_CalculateAndOutput(&p, nullptr, nullptr, &r), 1);
        const std::string t = Regels(p);
        EXPECT_EQ(Kandidaten(t), g.kandidaten) << t;
        // The requirement line in the same unit and order: Iz (b h^3/12), then Iy (h b^3/12).
        const size_t eis = t.find("Iz = b\xB7" "h\xB3/12, Iy = h\xB7" "b\xB3/12");
        ASSERT_NE(eis, std::string::npos) << t;
        std::istringstream regel(t.substr(t.find(':', eis) + 1, t.find('\n', eis) - t.find(':', eis) - 1));
        std::string eerste, tweede;
        regel >> eerste >> tweede;
        EXPECT_EQ(eerste, g.Iz > 0 ? "29.00" : "0.00");
        EXPECT_EQ(tweede, g.Iy > 0 ? "29.00" : "0.00");
        const size_t kop = t.find("\tb\t*\th\t");
        ASSERT_NE(kop, std::string::npos) << t;
        EXPECT_LT(t.find("Iz [", kop), t.find("Iy [", kop));
        EXPECT_LT(t.find("Wz [", kop), t.find("Wy [", kop));
        KoppenBovenGetallen(p, g.kandidaten.size());
    }
}

TEST_F(Hout, ProfielKeuzePaginaGeeftDeKandidatenTerug) {
    Tabel(0, 71, {146, 171, 196});
    STR_HOUT_PROFIELKEUZE r{};
    HWND pagina = nullptr;
    ASSERT_NE(HoutProfielKeuze_CreateDialog(&deel, nullptr, &r, &pagina), nullptr);
    ASSERT_NE(pagina, nullptr);
    SetDlgItemTextA(pagina, IDC_HOUT_PK_IZ, "2,9e7");  // 71 x 171^3 / 12 = 2.96e7
    ASSERT_EQ(HoutProfielKeuze_CheckInputAndGetData(&r), 1);
    const double iz = r.Iz;
    EXPECT_EQ(iz, 2.9e7);
    EXPECT_EQ(r.AantalKandidaten, 1);
    EXPECT_EQ(r.KandidaatHoogte[0], 171);
    // Out of range: the page's message, 0.
    SetDlgItemTextA(pagina, IDC_HOUT_PK_WY, "2e10");
    EXPECT_EQ(HoutProfielKeuze_CheckInputAndGetData(&r), 0);
    EXPECT_EQ(LaatsteMelding(), "Het weerstandsmoment Y moet liggen tussen 0.00e+00 en 1.00e+10");
    // No candidate: still 1, the count 0.
    SetDlgItemTextA(pagina, IDC_HOUT_PK_WY, "0");
    SetDlgItemTextA(pagina, IDC_HOUT_PK_IZ, "1e10");
    EXPECT_EQ(HoutProfielKeuze_CheckInputAndGetData(&r), 1);
    EXPECT_EQ(HoutProfielKeuze_OpenPagina()->m_Record.AantalKandidaten, 0);
    auto* c = static_cast<CWnd*>(deel.object);
    c->DestroyWindow();  // the container and its page delete themselves
    EXPECT_EQ(HoutProfielKeuze_OpenPagina(), nullptr);
}

// ---- section properties ---------------------------------------------------------------------------------

STR_HOUT_PROFIELGROOTHEDEN C24Ligger() {
    STR_HOUT_PROFIELGROOTHEDEN r{};
    r.Soort = 2;
    // f_m,d = kmod kh f_m,k / gamma_M = 0.8 x 1.0 x 24 / 1.3.
    r.ToelSpanning = static_cast<float>(0.8 * 24 / 1.3);
    r.ToelDoorbuigingZ = r.ToelDoorbuigingY = 0.004f;
    r.ToelBijkDoorbuigingZ = r.ToelBijkDoorbuigingY = 0.003f;
    r.EModulus = 11000;
    r.Lengte[0] = 3;
    r.QPerm[0] = 0.5f;
    r.QVer[0] = 1.5f;
    r.GammaG_a = 1.35f, r.GammaQ_a = 1.5f, r.GammaG_b = 1.2f, r.GammaQ_b = 1.5f;
    r.Psi0 = 0.4f, r.Psi2 = 0.3f;
    r.Gevolgklasse = 4;
    r.Kruipfactor = 0.6f;
    r.Breedte = 71, r.Hoogte = 171;
    return r;
}

TEST_F(Hout, ProfielgroothedenC24HandBerekening) {
    // The factors of EN 1995-1-1 for solid C24 in service class 1 under the imposed floor load.
    const double kmod = KRHOUT_Bepaal_Kmod_Sterkte(0, HOUT_DUUR_MIDDELLANG, 0);
    const double gammaM = KRHOUT_Bepaal_GammaM(HOUT_COMB_UGT, FALSE, HOUT_GEZAAGD);
    const double kh = KRHOUT_Bepaal_Kh_Fm0(HOUT_GEZAAGD, 171.0f);
    const double kdef = KRHOUT_Bepaal_Kmod_Vervormingen(0, 0, 0);
    EXPECT_NEAR(kmod, 0.8, 1e-6);    // Table 3.1
    EXPECT_NEAR(gammaM, 1.3, 1e-6);  // Table 2.3
    EXPECT_EQ(kh, 1.0);             // 3.2(3): h = 171 >= 150 mm
    EXPECT_NEAR(kdef, 0.6, 1e-6);    // Table 3.2
    STR_HOUT_PROFIELGROOTHEDEN r = C24Ligger();
    STR_HOUT_PROFIELGROOTHEDEN_UITVOER u{};
    CKrgPagina p;
    krg_StartRapport(&p, "");
    ASSERT_EQ(HoutBepalingProfielgrootheden_CalculateAndOutput(&p, nullptr, "Balk", &r, 1, &u), 1);
    // (6.10b) governs: 1.2 x 0.5 + 1.5 x 1.5 = 2.85 kN/m against 1.35 x 0.5 + 1.5 x 0.4 x 1.5 = 1.575.
    // Md = 2.85 x 3^2 / 8 = 3.20625 kNm; W = 71 x 171^2 / 6 = 346018.5 mm3; sigma = 9.2661 N/mm2;
    // f_m,d = 14.769 N/mm2: unity check 0.6274.
    const double spanning = u.Spanning, uc = u.SpanningUC;
    EXPECT_NEAR(spanning, 9.2661, 2e-3);
    EXPECT_NEAR(uc, 0.6274, 2e-4);
    // Shear (6.13) by the same factors: V = 2.85 x 3 / 2 = 4.275 kN, kcr = 0.67 (6.1.7(2) with A1),
    // tau = 1.5 V / (kcr b h) = 0.7883 N/mm2, f_v,d = 0.8 x 4.0 / 1.3 = 2.4615: unity check 0.3203.
    const double bEf = EN5_P11_Bepaal_6_1_7_frm_6_13a_InvloedBreken(HOUT_GEZAAGD, 1, 71.0);
    const float tau = KRHOUT_Bepaal_sigmavd_mech(0.0f, 4275.0f, 171.0f, static_cast<float>(bEf));
    float ucV = 0;
    int32_t frm = 0;
    KRHOUT_ToetsAfschuivingDoorsnede_EN5(tau, static_cast<float>(kmod * 4.0 / gammaM), &ucV, &frm);
    EXPECT_NEAR(bEf, 47.57, 1e-9);
    EXPECT_NEAR(tau, 0.7883, 1e-4);
    EXPECT_NEAR(ucV, 0.3203, 1e-4);
    // Deflections: EI = 11000 x 29,584,581.75; u_inst,G = 5 g L^4 / (384 EI) = 1.6204 mm,
    // u_inst,Q = 3 x 1.6204 = 4.8613 mm; u_fin = 1.6204 (1 + kdef) + 4.8613 (1 + psi2 kdef)
    // = 2.5927 + 5.7364 = 8.3291 mm against 0.004 x 3000 = 12 mm: 0.6941; additional
    // u_fin - u_inst,G = 6.7086 mm against 0.003 x 3000 = 9 mm: 0.7454.
    const double eind = u.EindDoorbuiging[0], eindUC = u.EindUC[0], bijk = u.BijkDoorbuiging[0],
                 bijkUC = u.BijkUC[0], eindToel = u.EindToelaatbaar[0], bijkToel = u.BijkToelaatbaar[0];
    EXPECT_NEAR(std::fabs(eind), 8.3291, 2e-3);
    EXPECT_NEAR(eindUC, 0.6941, 2e-4);
    EXPECT_NEAR(std::fabs(bijk), 6.7086, 2e-3);
    EXPECT_NEAR(bijkUC, 0.7454, 2e-4);
    EXPECT_NEAR(eindToel, 12.0, 1e-4);
    EXPECT_NEAR(bijkToel, 9.0, 1e-4);
    EXPECT_EQ(u.EindVeld[0], 1);
    // No load about z at an angle of 0.
    const double ucZ = u.EindUC[1];
    EXPECT_EQ(ucZ, 0.0);
    // The results reach the host's record.
    EXPECT_STREQ(r.Doorsnede, "GESCHAAFD 71x171");
    EXPECT_EQ(r.Iy, 29584581.75f);
    const std::string t = Regels(p);
    EXPECT_NE(t.find("GESCHAAFD 71x171"), std::string::npos) << t;
    EXPECT_NE(t.find("0.627"), std::string::npos) << t;  // 0.6274 to three decimals
}

// Two spans of 4.0 m, 71 x 196 (W 454.6e3, I 44.55e6), g 0.5 and q 1.5 kN/m on each span, kdef 0.6,
// psi2 0.3, the independent reviewer's hand values: the support moment with both spans loaded,
// 6.10b 2.85 x 16 / 8 = 5.70 kNm, sigma 12.54 N/mm2; EN 1991-1-1 6.2.1(1) the imposed load on the
// most unfavourable span, q on one span: w_net,fin = max over x of 1.6 w_G + 1.18 w_Q = 10.70 mm
// (x 0.46 L), w_bij 9.30 mm (q on both spans gives 7.27 and 5.86); the instantaneous deflection of
// the characteristic combination w_G + w_Q = 8.566 mm (q on one span, x 1.85 m). With a wind of 0.8
// kN/m on both spans (psi0 = psi2 = 0 for wind): the imposed load leading is one combination over
// both spans, the wind adds nothing to it and the same 10.70 mm governs (a wind-leading load on the
// unloaded span beside the imposed-load-leading one relieved it: 9.13); 6.10b with the wind leading,
// 0.6 + 1.5 x 0.8 + 0.6 x 1.5 = 2.70 kN/m, stays below 2.85.
TEST_F(Hout, ProfielgroothedenTweeveldenVeranderlijkOpEenVeld) {
    for (const float wind : {0.0f, 0.8f}) {
        STR_HOUT_PROFIELGROOTHEDEN r = C24Ligger();
        r.Lengte[0] = r.Lengte[1] = 4;
        r.QPerm[1] = 0.5f;
        r.QVer[1] = 1.5f;
        r.QWind[0] = r.QWind[1] = wind;
        r.Breedte = 71, r.Hoogte = 196;
        STR_HOUT_PROFIELGROOTHEDEN_UITVOER u{};
        CKrgPagina p;
        krg_StartRapport(&p, "");
        ASSERT_EQ(HoutBepalingProfielgrootheden_CalculateAndOutput(&p, nullptr, "Balk", &r, 1, &u), 1);
        const double spanning = u.Spanning, eind = u.EindDoorbuiging[0], bijk = u.BijkDoorbuiging[0];
        EXPECT_NEAR(spanning, 12.54, 0.005) << wind;
        EXPECT_NEAR(std::fabs(eind), 10.70, 0.005) << wind;
        if (wind != 0.0f) continue;
        EXPECT_NEAR(std::fabs(bijk), 9.30, 0.005);
        const std::string t = Regels(p);
        EXPECT_NE(t.find("ogenblikkelijk z =    8.57"), std::string::npos) << t;
    }
}

TEST_F(Hout, ProfielgroothedenKleineDoorsnedeEnGeannuleerdOntwerp) {
    STR_HOUT_PROFIELGROOTHEDEN r = C24Ligger();
    STR_HOUT_PROFIELGROOTHEDEN_UITVOER u{};
    // 4 x 5 mm: Iy = 41.7 and Iz = 26.7 mm4 are not above 100, Wy = 16.7 and Wz = 13.3 mm3 above 10.
    HoutBepalingProfielgrootheden_Dialog::Bereken(&r, 4, 5, &u);
    EXPECT_EQ(r.Iy, 0.0f);
    EXPECT_EQ(r.Iz, 0.0f);
    EXPECT_NEAR(r.Wy, 16.667f, 1e-3);
    EXPECT_NEAR(r.Wz, 13.333f, 1e-3);
    // A design whose size choice is cancelled answers failure; the section is cleared.
    Tabel(0, 71, {146, 171, 196});
    r = C24Ligger();
    r.OntwerpHoogte = 1;
    win32::ScriptModalLoop({win32::ActClick(IDCANCEL)});
    CKrgPagina p;
    krg_StartRapport(&p, "");
    EXPECT_EQ(HoutBepalingProfielgrootheden_CalculateAndOutput(&p, nullptr, nullptr, &r, 1, &u), 0);
    EXPECT_STREQ(r.Doorsnede, "");
    EXPECT_EQ(r.Iy, 0.0f);
    // With OK the first passing height of 71 is taken: 146 fails the deflection, 171 passes.
    r = C24Ligger();
    r.OntwerpHoogte = 1;
    r.Hoogte = 100;
    EXPECT_EQ(HoutBepalingProfielgrootheden_CalculateAndOutput(&p, nullptr, nullptr, &r, 1, &u), 1);
    EXPECT_EQ(r.Hoogte, 171.0f);
    EXPECT_EQ(r.OntwerpHoogte, 0);
}

// ---- maximum load -----------------------------------------------------------------------------------------

TEST_F(Hout, MaximaleBelastingBereiktHetRecordEnLaatDePaginaStaan) {
    Tabel(0, 71, {171, 196});
    STR_HOUT_MAXIMALEBELASTING r{};
    r.E = 11000, r.f = 14.77f, r.doorbuigingsgrens = 0.004f;
    r.overspanningVan = 3, r.overspanningTot = 4, r.overspanningStap = 1;
    r.breedte = 71;
    HWND pagina = nullptr;
    ASSERT_NE(HoutMaximaleBelasting_CreateDialog(&deel, nullptr, &r, &pagina), nullptr);
    SetDlgItemTextA(pagina, IDC_HOUT_MB_MIN, "2");
    STR_HOUT_MAXIMALEBELASTING host = r;
    CKrgPagina p;
    krg_StartRapport(&p, "");
    ASSERT_EQ(HoutMaximaleBelasting_Uitvoer(&p, nullptr, nullptr, &host), 1);
    // 71 x 171 over 3 m: bending 8 f W / L^2 = 8 x 14.77 x 346018.5 / 3000^2 = 4.543 N/mm;
    // deflection 384 E I 0.004 / (5 L^3) = 384 x 11000 x 29584581.75 x 0.004 / (5 x 2.7e10) = 3.703.
    EXPECT_NEAR(host.tabel[0][0], 3.703f, 2e-3);
    EXPECT_EQ(host.hoogtes[0], 171);
    EXPECT_EQ(host.code, 0);
    // The table has the two spans asked and the two heights of width 71: no columns or rows of zeros.
    const std::string tekst = Regels(p);
    EXPECT_NE(tekst.find("   3.00   4.00\n"), std::string::npos) << tekst;
    EXPECT_EQ(tekst.find("4.00   0.00"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("   171   3.70"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("   196 "), std::string::npos) << tekst;
    EXPECT_EQ(tekst.find("\n     0 "), std::string::npos) << tekst;
    // The page keeps what was typed; the next check hands it over.
    STR_HOUT_MAXIMALEBELASTING terug{};
    ASSERT_EQ(HoutMaximaleBelasting_Getdata(&terug), 1);
    EXPECT_EQ(terug.overspanningVan, 2.0f);
    // Step 0 in a host record gives message 46.
    host.overspanningStap = 0;
    HoutMaximaleBelasting_Uitvoer(&p, nullptr, nullptr, &host);
    EXPECT_EQ(host.code, 46);
    auto* c = static_cast<CWnd*>(deel.object);
    if (IsWindow(c->m_hWnd)) c->DestroyWindow();
    delete c;
}

}  // namespace

// ---- the calling pattern of the table-driven modules ----------------------------------------------

namespace {

#pragma pack(push, 4)
struct ProefRecord {
    int32_t Referentieperiode;
    int32_t Uitvoerkeuze;
    int32_t Ontwerpen;
    int32_t Breedte;
    int32_t Berekend;  // 1 by the calculation, 2 by the design pass
};
#pragma pack(pop)

struct ProefContainer {
    using Record = ProefRecord;
    static ProefContainer*& Open() {
        static ProefContainer* open = nullptr;
        return open;
    }
    static int& Gedrukt() {
        static int n = 0;
        return n;
    }
    ProefRecord m_Record{};
    int32_t m_Uitvoerkeuze = 0;
    bool weigeren = false, annuleren = false, b = false, h = false, naOntwerp = false;
    bool ControleerInvoer() { return !weigeren; }
    bool OntwerpBreedteGevinkt() const { return b; }
    bool OntwerpHoogteGevinkt() const { return h; }
    void Bereken() { m_Record.Berekend = 1; }
    bool Ontwerp(bool breedte, bool) {
        if (annuleren) return false;
        if (breedte) m_Record.Breedte = 75;
        m_Record.Berekend = 2;
        return true;
    }
    void NaOntwerp() { naOntwerp = true; }
    static void Uitvoer(CKrgPagina*, const char*, const ProefRecord*, const int32_t*) { ++Gedrukt(); }
};

using Patroon = HoutModulePatroon<ProefContainer>;

}  // namespace

TEST_F(Hout, PatroonControleEnOntwerp) {
    ProefRecord host{};
    host.Uitvoerkeuze = 7;
    EXPECT_EQ(Patroon::CheckInputAndGetData(&host), 0);  // no window
    ProefContainer open;
    ProefContainer::Open() = &open;
    open.m_Record.Uitvoerkeuze = 3;
    open.b = open.h = true;
    ASSERT_EQ(Patroon::CheckInputAndGetData(&host), 1);
    EXPECT_EQ(host.Uitvoerkeuze, 7);  // the host's selection survives the copy
    EXPECT_EQ(host.Ontwerpen, 3);
    // Design not permitted: the windowless container calculates.
    ProefContainer::Gedrukt() = 0;
    ASSERT_EQ(Patroon::CalculateAndOutput(nullptr, nullptr, &host, 0, 50), 1);
    EXPECT_EQ(host.Berekend, 1);
    EXPECT_EQ(host.Referentieperiode, 50);
    EXPECT_EQ(ProefContainer::Gedrukt(), 1);
    // Permitted: the open window's design pass, its record printed.
    ASSERT_EQ(Patroon::CalculateAndOutput(nullptr, nullptr, &host, 1, 50), 1);
    EXPECT_EQ(host.Berekend, 2);
    EXPECT_EQ(host.Breedte, 75);
    EXPECT_TRUE(open.naOntwerp);
    // Cancelled: failure, nothing printed, the new reference period in the host's record.
    open.annuleren = true;
    host.Berekend = 0;
    host.Ontwerpen = 3;  // the printed record was the open window's, whose request is 0
    EXPECT_EQ(Patroon::CalculateAndOutput(nullptr, nullptr, &host, 1, 100), 0);
    EXPECT_EQ(host.Berekend, 0);
    EXPECT_EQ(host.Referentieperiode, 100);
    EXPECT_EQ(ProefContainer::Gedrukt(), 2);
    ProefContainer::Open() = nullptr;
}
