// The printed outputs of the concrete modules: the text lists and their formats, and per output
// the lines that carry hand-computed values, the skipped lines and the verdicts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BetonBalkon.h"
#include "BetonBuiging.h"
#include "BetonDoorsnede.h"
#include "BetonDwarskracht.h"
#include "BetonModules.h"
#include "BetonUitvoer.h"
#include "BetonUitvoerGedeeld.h"
#include "BetonVerankering.h"
#include "BetonConversie.h"
#include "QnString.h"
#include "krtest.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "plat_win32.h"

extern "C" {
int32_t Krkonb2_Initdata(Str_Beton_DwarsWap* r, void* genegeerd, const char* diameters);
int32_t Krkonb7_Initdata(Str_Beton_Verank_Input* r);
int32_t Krkonb8_Initdata(STR_BETON_BALKONPLAAT* r);
}

namespace {

class BetonRapport : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        KRLIB_SetNormBeton(2);
    }
    // The printed lines of a page, with the attribute that was set when each was printed.
    static std::vector<std::pair<std::string, std::string>> Regels(const CKrgPagina& p) {
        std::vector<std::pair<std::string, std::string>> r;
        for (const KrgPaginaActie& a : p.acties)
            if (a.soort == KrgPaginaActie::Regel) r.emplace_back(a.tekst, a.attrib);
        return r;
    }
    static std::string Tekst(const CKrgPagina& p) {
        std::string t;
        for (const auto& [regel, attrib] : Regels(p)) t += regel + "\n";
        return t;
    }
};

// The conversions of a printf format in order: 'f' for a double, 'd' for an int, 's' for a text.
std::string Conversies(const char* f) {
    std::string uit;
    for (const char* c = f; *c; ++c) {
        if (*c != '%') continue;
        ++c;
        if (*c == '%') continue;
        while (*c && std::strchr("-+ #0123456789.", *c)) ++c;
        if (*c == 'f' || *c == 'd' || *c == 's') uit += *c;
        else if (*c == 'i') uit += 'd';
        else uit += '?';
    }
    return uit;
}

// Every line format of the outputs against the values the outputs pass it.
TEST_F(BetonRapport, FormatenPassenBijDeArgumenten) {
    ASSERT_EQ(Beton_LaadUitvoerTeksten(TextLib()), 1);
    EXPECT_EQ(Beton_AantalTekstenA(), 30);
    const struct {
        int n;
        const char* typen;
    } balk[] = {{5, "s"},     {6, "s"},      {7, "s"},      {8, "s"},      {9, "ff"},     {10, "ff"},   {11, "ff"},
                {12, "s"},    {13, "f"},     {14, "s"},     {16, "s"},     {17, "f"},     {24, "ff"},   {25, "s"},
                {27, "f"},    {28, "ss"},    {34, "dfffffsfsfsfss"},        {40, "dfffffsfsfsfss"},     {43, "sf"},
                {44, "ff"},   {45, "ff"},    {49, "s"},     {50, "fdfs"},  {52, "s"},     {53, "ff"},   {54, "ff"},
                {55, "ff"},   {56, "ff"},    {57, "ff"},    {58, "d"},     {60, "sf"},    {63, "ff"},   {64, "ff"},
                {65, "ff"},   {70, "ff"},    {71, "ff"},    {72, "fd"},    {74, "sf"},    {104, "fdff"}, {173, "s"},
                {174, "ss"},  {175, "fs"},   {178, "fs"},   {179, "fs"},   {180, "fs"},   {181, "fs"},  {183, "fs"},
                {186, "ff"},  {187, "ff"},   {188, "ff"},   {189, "f"},    {190, "f"},    {191, "f"},   {194, "fsf"},
                {195, "fsf"}, {224, "f"},    {225, "f"},    {226, "f"},    {227, "f"},    {229, "f"},   {238, "ff"},
                {243, "ds"}};
    for (const auto& t : balk) EXPECT_EQ(Conversies(Beton_FormaatB(t.n)), t.typen) << "B" << t.n;
    // The punching output.
    const struct {
        int n;
        const char* typen;
    } pons[] = {{75, "s"},   {76, "s"},   {78, "s"},   {80, "f"},   {82, "f"},   {83, "f"},   {84, "ff"},
                {85, "s"},   {89, "ff"},  {93, "s"},   {96, "fffffffs"}, {108, "ss"}, {110, "ff"},
                {119, "fffffffs"}, {123, "f"}, {124, "fsf"}, {133, "ff"}, {135, "f"}, {139, "f"}, {148, "f"},
                {151, "ff"}, {152, "ff"}, {154, "ff"}, {157, "sfffs"}, {159, "sfffs"}, {161, "dd"}, {162, "ff"},
                {163, "ff"}, {165, "ffffffss"}, {166, "ds"}, {168, "sf"}, {172, "ffffffss"}, {198, "ff"},
                {200, "f"},  {202, "ff"}, {203, "f"},  {205, "ff"}, {207, "sf"}, {208, "ff"}, {214, "ff"},
                {218, "f"},  {220, "ff"}, {240, "f"},  {241, "s"},  {242, "ss"}};
    for (const auto& t : pons) EXPECT_EQ(Conversies(Beton_FormaatB(t.n)), t.typen) << "pons B" << t.n;
    for (const char* t : {"", Beton_TekstB(4), Beton_TekstB(15), Beton_TekstB(42), Beton_TekstB(59),
                          Beton_TekstB(95), Beton_TekstB(106), Beton_TekstB(122), Beton_TekstB(149),
                          Beton_TekstB(160), Beton_TekstB(164), Beton_TekstB(171), Beton_TekstB(209),
                          Beton_TekstB(210), Beton_TekstB(215), Beton_TekstB(216)})
        EXPECT_EQ(Conversies(t), "") << t;
    const struct {
        int n;
        const char* typen;
    } figuur[] = {{315, "fs"}, {320, "dd"}, {324, "f"}, {325, "dd"}, {328, "d"}, {329, "dd"}, {330, "dd"}};
    for (const auto& t : figuur) EXPECT_EQ(Conversies(BetonModuleTekst(t.n)), t.typen) << "module " << t.n;
    EXPECT_EQ(Beton_Lijst(Beton_TekstA(8), 2).size(), 2u);
    EXPECT_EQ(Beton_Lijst(Beton_TekstA(9), 3).size(), 3u);
    EXPECT_EQ(Beton_Lijst(Beton_TekstA(10), 2).size(), 2u);
    EXPECT_EQ(Beton_Lijst(Beton_TekstA(27), 2).size(), 2u);
    EXPECT_EQ(Beton_Lijst(Beton_TekstB(244), 2).size(), 2u);
    // The lists of table A: the picked names must be there.
    EXPECT_EQ(Beton_Lijst(Beton_TekstA(0), 3).size(), 3u);
    EXPECT_EQ(Beton_Lijst(Beton_TekstA(1), 30).size(), 30u);
    EXPECT_EQ(Beton_Lijst(Beton_TekstA(3), 18).size(), 18u);
    EXPECT_EQ(Beton_Lijst(Beton_TekstA(11), 10).size(), 10u);
    EXPECT_EQ(Beton_Lijst(Beton_TekstA(26), 5).size(), 5u);
    EXPECT_EQ(Conversies(Beton_TekstA(18)), "s");

    ASSERT_EQ(Beton_LaadUitvoerTekstenPlaat(TextLib()), 1);
    const struct {
        int n;
        const char* typen;
    } plaat[] = {{2, "ff"},  {3, "ff"},  {5, "ff"},  {6, "ff"},  {7, "ff"},  {8, "s"},   {9, "ff"},  {10, "ff"},
                 {15, "sff"}, {16, "ff"}, {17, "sf"}, {18, "s"},  {19, "s"},  {20, "sff"},  {21, "sf"}, {22, "ss"},
                 {23, "s"},  {24, "s"},  {25, "ss"}, {27, "s"},  {32, "ff"}, {33, "ff"}, {37, "ff"}, {38, "f"},
                 {39, "f"},  {41, "f"},  {42, "f"},  {48, "f"},  {49, "f"},  {50, "s"},  {53, "ff"}, {55, "ff"},
                 {56, "ff"}, {57, "s"},  {59, "ff"}, {60, "ff"}, {61, "s"},  {65, "fff"}, {68, "f"},  {70, "ff"},
                 {71, "s"},  {72, "f"},  {73, "f"},  {78, "ff"}, {79, "f"},  {80, "ff"}, {81, "ff"}, {83, "sf"},
                 {84, "sfff"}, {87, "ss"}, {88, "ffff"}, {93, "s"}, {94, "s"}, {95, "s"},  {99, "f"}};
    for (const auto& t : plaat) EXPECT_EQ(Conversies(Beton_FormaatB(t.n)), t.typen) << "plaat B" << t.n;
    EXPECT_EQ(Beton_Lijst(Beton_TekstB(43), 18).size(), 2u);
    Beton_VrijUitvoerTeksten();
}

// A line with action equal to capacity is "<"; only a larger magnitude is ">".
TEST(BetonUitvoer, Vergelijking) {
    const struct {
        double actie, capaciteit;
        const char* teken;
    } gevallen[] = {{10.0, 10.0, "<"}, {-10.0, 10.0, "<"}, {10.01, 10.0, ">"}, {-12.0, 11.0, ">"}, {0.0, 0.0, "<"}};
    for (const auto& g : gevallen) EXPECT_STREQ(Beton_Vergelijk(g.actie, g.capaciteit), g.teken) << g.actie;
}

// ---- bending -----------------------------------------------------------------------------------------

std::unique_ptr<Str_Beton_HoofdWap> Balk(int32_t module, const char* onder) {
    auto r = std::make_unique<Str_Beton_HoofdWap>();
    std::memset(r.get(), 0, sizeof *r);
    r->TypeBetonBerekening = module;
    Krkonb1_Initdata(r.get(), nullptr, module);
    STR_BETON_DOORSNEDE& g = r->Geometrie;
    g.Afmeting[0] = 500.0;
    g.Afmeting[3] = 300.0;
    Beton_KopieerTekst(g.BetonKwaliteit, sizeof g.BetonKwaliteit, "C30/37");
    g.BetonSterkte = 30.0;
    g.TypeSpanRekBeton = SPANREK_PARABOOL;
    STR_BETON_WAPENING& w = r->WapeningGegevens;
    w.StaalSoort = 5;
    w.StaalKwaliteit = 500.0;
    w.Eps_uk_Waarde = 0.05;
    w.TypeSpanRekStaal = 2;
    w.GrootsteKorrel = 16.0;
    for (int f = 0; f < 2; ++f) {
        w.Zijden[f].Dekking = 30.0;
        w.Zijden[f].StortSleuf = 0.0;
        w.Zijden[f].GeschatteDiameter = 20.0;
    }
    Beton_KopieerTekst(w.Zijden[0].Wapening, sizeof w.Zijden[0].Wapening, "");
    Beton_KopieerTekst(w.Zijden[1].Wapening, sizeof w.Zijden[1].Wapening, onder);
    r->KeuzeOntwerpen = module == BETON_BUIGING_ONTWERP ? 1 : 0;
    return r;
}

struct Werk1 {
    BETONDRSN* drsn = static_cast<BETONDRSN*>(KRLIB_calloc("BETONDRSN", 1, sizeof(BETONDRSN), __FILE__, __LINE__));
    ~Werk1() {
        BetonWerkrecords_Vrijgeven(drsn, 1);
        KRLIB_Free("BETONDRSN", &drsn, sizeof(BETONDRSN), __FILE__, __LINE__);
    }
};

// The table lines of the output: those that start with a line number.
std::vector<std::string> TabelRegels(const std::string& t) {
    std::vector<std::string> uit;
    size_t b = 0;
    while (b < t.size()) {
        const size_t e = t.find('\n', b);
        const std::string r = t.substr(b, e - b);
        int nr = 0;
        double v = 0;
        if (std::sscanf(r.c_str(), "%d%lf", &nr, &v) == 2 && r.size() > 40) uit.push_back(r);
        b = e == std::string::npos ? t.size() : e + 1;
    }
    return uit;
}

// Design mode, d = 452: MEd = -150 kNm needs x = 73.26, As = 0.80952 x 6000 x 73.26 / 434.78 =
// 818.5 mm2 at the bottom; -120 kNm 644.9 mm2. Lines 1 and 3 carry loads, line 2 and the lines 4
// to 15 of the count are empty: only lines 1 and 3 are printed, with their grid numbers.
TEST_F(BetonRapport, BuigingAlleenGegevenRegels) {
    auto r = Balk(BETON_BUIGING_ONTWERP, "");
    r->Belasting.AantalBelastingen = 15;
    r->Belasting.BelastingRijen[0] = {0.0, -150.0, 0.0, -100.0};
    r->Belasting.BelastingRijen[2] = {0.0, -120.0, 0.0, -80.0};
    Werk1 werk;
    ASSERT_EQ(BuigingBerekenen(r.get(), werk.drsn), 1);
    CKrgPagina p;
    krg_StartRapport(&p, "");
    ASSERT_EQ(Beton_PrintBuigingMN(&p, TextLib(), r.get(), werk.drsn), 1);
    const std::string t = Tekst(p);
    const auto rijen = TabelRegels(t);
    ASSERT_EQ(rijen.size(), 2u) << t;
    const double verwacht[2] = {818.5, 644.9};
    for (int i = 0; i < 2; ++i) {
        int nr = 0;
        double NEd = 0, MEd = 0, Nf = 0, Mf = 0, Ab = 0, Ao = 0;
        char m1 = 0;
        ASSERT_EQ(std::sscanf(rijen[i].c_str(), "%d%lf%lf%lf%lf%lf%c%lf", &nr, &NEd, &MEd, &Nf, &Mf, &Ab, &m1, &Ao), 8)
            << rijen[i];
        EXPECT_EQ(nr, i == 0 ? 1 : 3);
        EXPECT_NEAR(Ao, verwacht[i], 0.004 * verwacht[i]) << rijen[i];
        EXPECT_EQ(Ab, 0.0);
    }
    EXPECT_NE(t.find("NEN-EN 1992-1-1 art. 7.3.4"), std::string::npos) << t;
    // The check of 3x20 at the bottom: MRd = -170.84 kNm (the bending module's hand computation)
    // on lines 1 and 3 only, though all fifteen lines have capacities.
    auto c = Balk(BETON_BUIGING_CONTROLE, "3x20");
    c->Belasting.AantalBelastingen = 15;
    c->Belasting.BelastingRijen[0] = {0.0, -150.0, 0.0, -100.0};
    c->Belasting.BelastingRijen[2] = {0.0, -120.0, 0.0, -80.0};
    Werk1 werkc;
    ASSERT_EQ(BuigingBerekenen(c.get(), werkc.drsn), 1);
    CKrgPagina pc;
    krg_StartRapport(&pc, "");
    ASSERT_EQ(Beton_PrintBuigingMN(&pc, TextLib(), c.get(), werkc.drsn), 1);
    const auto rijenc = TabelRegels(Tekst(pc));
    ASSERT_EQ(rijenc.size(), 2u) << Tekst(pc);
    for (size_t i = 0; i < 2; ++i) {
        int nr = 0;
        double v[6] = {};
        char m = 0;
        ASSERT_EQ(std::sscanf(rijenc[i].c_str(), "%d%lf%lf%lf%lf%lf%c%lf", &nr, &v[0], &v[1], &v[2], &v[3], &v[4], &m,
                              &v[5]), 8);
        EXPECT_EQ(nr, i == 0 ? 1 : 3);
        EXPECT_NEAR(v[5], -170.84, 0.45) << rijenc[i];
    }
    // The last two value columns are Mw, the moment at which wk reaches wmax (the crack library's
    // hand-computed 130.89 kNm for 3x20 in 300 x 500), headed so above their values.
    const std::string tc = Tekst(pc);
    EXPECT_NE(tc.find("Mw, moment bij wk = wmax (art. 7.3) [kNm]"), std::string::npos) << tc;
    EXPECT_EQ(tc.find("Mscheur"), std::string::npos) << tc;
    EXPECT_NE(tc.find("     MRd,o      Mw,b      Mw,o melding"), std::string::npos) << tc;
    EXPECT_NE(t.find("b \xD7 h = 300 \xD7 500 mm"), std::string::npos) << t;
    EXPECT_EQ(r->KrkonbMeldingen.nAantal, 0);  // released with the output
}

// ---- shear ------------------------------------------------------------------------------------------

std::unique_ptr<Str_Beton_DwarsWap> DwarsBalk() {
    auto r = std::make_unique<Str_Beton_DwarsWap>();
    std::memset(r.get(), 0, sizeof *r);
    Krkonb2_Initdata(r.get(), nullptr, nullptr);
    STR_BETON_DOORSNEDE& g = r->Geometrie;
    g.Afmeting[0] = 600.0;
    g.Afmeting[3] = 300.0;
    Beton_KopieerTekst(g.BetonKwaliteit, sizeof g.BetonKwaliteit, "C30/37");
    g.BetonSterkte = 30.0;
    STR_BETON_WAPENING& w = r->WapeningGegevens;
    w.StaalSoort = 5;
    w.StaalKwaliteit = 500.0;
    w.Eps_uk_Waarde = 0.05;
    w.Beugeldiameter = 10.0;
    for (int f = 0; f < 2; ++f) w.Zijden[f].Dekking = 30.0, w.Zijden[f].GeschatteDiameter = 20.0;
    Beton_KopieerTekst(w.Zijden[1].Wapening, sizeof w.Zijden[1].Wapening, "4x20");
    r->BelastingOptie = 1;
    STR_BETON_BEUGELS& b = r->Beugels;
    b.AantalBeugelDiameters = 1;
    for (int i = 0; i < 10; ++i) b.BeugelDiameters[i] = 0, b.BeugelGeselecteerd[i] = 0;
    b.BeugelDiameters[0] = 8;
    b.BeugelGeselecteerd[0] = 1;
    b.AantalBeugelAfstanden = 2;
    b.BeugelAfstanden[0] = 150;
    b.BeugelAfstanden[1] = 200;
    b.TypeInwendigeHefboomsArm = 3;  // z = 0.9 d
    b.MinBeugelAfstand = 50.0;
    b.Theta = 45.0f;
    return r;
}

struct Werk10 {
    BETONDRSN* drsn = static_cast<BETONDRSN*>(KRLIB_calloc("BETONDRSN", 10, sizeof(BETONDRSN), __FILE__, __LINE__));
    ~Werk10() {
        BetonWerkrecords_Vrijgeven(drsn, 10);
        KRLIB_Free("BETONDRSN", &drsn, sizeof(BETONDRSN), __FILE__, __LINE__);
    }
};

// Stirrups 8 at 150 and 200, z = 0.9 d = 496.8: VRd,s = 100.53/150 x 496.8 x 434.78 = 144.76 kN
// and 108.57 kN, both with 2 legs; VRd,c = 90.22 kN, tau2 bw d = 786.93 kN (as the calculation's
// own test). The row of diameter 8 shows both capacities under the spacing header.
TEST_F(BetonRapport, DwarskrachtTabel) {
    auto r = DwarsBalk();
    Werk10 werk;
    ASSERT_EQ(DwarskrachtBerekenen(r.get(), werk.drsn), 1);
    CKrgPagina p;
    krg_StartRapport(&p, "");
    Beton_PrintDwarskracht(&p, TextLib(), r.get(), werk.drsn);
    const std::string t = Tekst(p);
    EXPECT_NE(t.find("     150      200"), std::string::npos) << t;
    EXPECT_NE(t.find("\xD8  8      2      497    144.76   108.57"), std::string::npos) << t;
    EXPECT_NE(t.find("\xD8  8      2     90.2       786.9"), std::string::npos) << t;
    EXPECT_NE(t.find("Inwendige hefboomsarm z = 0.9\xB7" "d: 497 mm"), std::string::npos) << t;
    EXPECT_EQ(DwarsResultaten(r.get())->Meldingen.nAantal, 0);
}

// A slab takes VRd,c alone: the report states its loads but no lever arm, whatever the kind asked.
TEST_F(BetonRapport, DwarskrachtPlaatZonderHefboomsarm) {
    auto r = DwarsBalk();
    r->Geometrie.ElementType = 1;
    r->Beugels.TypeInwendigeHefboomsArm = 1;
    Werk10 werk;
    ASSERT_EQ(DwarskrachtBerekenen(r.get(), werk.drsn), 1);
    CKrgPagina p;
    krg_StartRapport(&p, "");
    Beton_PrintDwarskracht(&p, TextLib(), r.get(), werk.drsn);
    const std::string t = Tekst(p);
    EXPECT_NE(t.find("NEd = 0.0 kN (trek positief)"), std::string::npos) << t;
    EXPECT_EQ(t.find("Inwendige hefboomsarm"), std::string::npos) << t;
    KRBET_FreeMeldingen(&DwarsResultaten(r.get())->Meldingen);
}

// Text 7 of list 18000 with one name while the record asks for the second: the output ends after
// the load heading, its messages released, without an exception.
TEST_F(BetonRapport, DwarskrachtMetTeWeinigNamen) {
    namespace fs = std::filesystem;
    const fs::path map = fs::temp_directory_path() / "beton_uitvoer_a7" / "QN-TEKST";
    fs::create_directories(map);
    const fs::path bron = fs::path(krlib::ResourceRoot()) / "taal" / "nl" / "QN-TEKST";
    fs::copy_file(bron / "18011.txt", map / "18011.txt", fs::copy_options::overwrite_existing);
    {
        std::ifstream in(bron / "18000.txt");
        std::ofstream uit(map / "18000.txt");
        std::string regel;
        while (std::getline(in, regel)) uit << (regel.rfind("7;", 0) == 0 ? "7;uit MRd" : regel) << "\n";
    }
    HMODULE taal = win32::CreateResourceModule("taal_a7", map.parent_path().string());
    auto r = DwarsBalk();
    r->Beugels.TypeInwendigeHefboomsArm = 2;
    Werk10 werk;
    ASSERT_EQ(DwarskrachtBerekenen(r.get(), werk.drsn), 1);
    CKrgPagina p;
    krg_StartRapport(&p, "");
    EXPECT_NO_THROW(Beton_PrintDwarskracht(&p, taal, r.get(), werk.drsn));
    const std::string t = Tekst(p);
    EXPECT_NE(t.find("Belastingen"), std::string::npos) << t;
    EXPECT_EQ(t.find("Inwendige hefboomsarm"), std::string::npos) << t;
    EXPECT_EQ(t.find("144.76"), std::string::npos) << t;
    EXPECT_EQ(DwarsResultaten(r.get())->Meldingen.nAantal, 0);
    FreeLibrary(taal);
}

// ---- anchorage --------------------------------------------------------------------------------------

// Bar 16 in tension, good bond, C30/37: fbd = 2.25 x 1.3517 = 3.04 N/mm2, lb,rqd = 4 x 435/3.041 =
// 572 mm, alpha2 = 0.916, lbd = 524 mm, lb,min = max(0.3 x 572.1, 160, 100) = 172 mm (8.6). In
// compression (switch 3) alpha2 = 1, lbd = lb,rqd = 572 mm and lb,min = 0.6 x 572.1 = 343 mm (8.7),
// on the alternative lines.
TEST_F(BetonRapport, VerankeringTrekEnDruk) {
    const struct {
        int32_t belasting;
        const char* lbd;
        const char* lbmin;
    } gevallen[] = {{2, "lbd: 524 mm (8.4)", "lb,min = 172 mm (8.6)"},
                    {3, "lbd: 572 mm (8.4, staaf op druk)", "lb,min = 343 mm (8.7, staaf op druk)"}};
    for (const auto& g : gevallen) {
        Str_Beton_Verank_Input r{};
        Krkonb7_Initdata(&r);
        Beton_KopieerTekst(r.BetonKwaliteit, sizeof r.BetonKwaliteit, "C30/37");
        r.BetonSterkte = 30.0;
        r.StaalSoort = 5;
        r.StaalKwaliteit = 500.0;
        r.Eps_uk_Waarde = 0.05;
        r.Diameter = 16.0;
        r.Staalspanning = 435.0;
        r.Optie60 = 0;
        r.Optie68 = g.belasting;
        r.Optie140 = 1;
        r.Dekking = 25.0;
        r.Waarde128 = 100.0;
        r.FactorK = 0.0;
        ASSERT_EQ(VerankeringBerekenen(&r), 1);
        CKrgPagina p;
        krg_StartRapport(&p, "");
        Beton_PrintVerankering(&p, TextLib(), &r);
        const std::string t = Tekst(p);
        EXPECT_NE(t.find("fbd: 3.04 N/mm\xB2"), std::string::npos) << t;
        EXPECT_NE(t.find(g.lbd), std::string::npos) << t;
        EXPECT_NE(t.find(g.lbmin), std::string::npos) << t;
        EXPECT_NE(t.find("Materialen: C30/37, B500B"), std::string::npos) << t;
        EXPECT_NE(t.find(g.belasting == 3 ? "staaf op druk" : "staaf op trek"), std::string::npos) << t;
    }
}

// ---- balcony ----------------------------------------------------------------------------------------

// The verdicts from given result blocks: bending fails when its second block needs more than is
// there, the crack check fails on state 13 (printed in bold), the deflection fails when it is 0.
TEST_F(BetonRapport, BalkonOordelen) {
    auto r = std::make_unique<STR_BETON_BALKONPLAAT>();
    std::memset(r.get(), 0, sizeof *r);
    Krkonb8_Initdata(r.get());
    STR_BALKON_RESULTATEN& res = *BalkonResultaten(r.get());
    res.Transport = {-5.0, 100.0, 393.0, 0, 0};
    res.Eindfase = {-20.0, 450.0, 393.0, 0, 0};
    res.EindfaseScheur.Melding = 13;
    res.Doorbuiging[0] = 0.0;
    res.Doorbuiging[1] = 20.0;
    res.Doorbuiging[2] = 0.0;
    res.Doorbuiging[3] = 15.0;
    for (auto* w : {&res.Balustrade, &res.Gevel}) *w = {-2.0, 50.0, 79.0, 0, 0};
    CKrgPagina p;
    krg_StartRapport(&p, "");
    Balkonplaat_PrintUitvoer(&p, TextLib(), r.get());
    int fout = 0, goed = 0;
    for (const auto& [regel, attrib] : Regels(p)) {
        if (regel.find("voldoet niet") != std::string::npos) {
            ++fout;
            EXPECT_EQ(attrib, std::string(QN_LengthWithoutTrailingBlanks(regel.c_str()), 'C')) << regel;
        } else if (regel.find("voldoet") != std::string::npos) {
            ++goed;
        }
    }
    // Fails: bending of section 1, its crack width, its deflection; passes: the two beams' bending
    // and crack widths.
    EXPECT_EQ(fout, 3) << Tekst(p);
    EXPECT_EQ(goed, 4) << Tekst(p);
    EXPECT_NE(Tekst(p).find("Overspanning L = 5000 mm, breedte 1500 mm"), std::string::npos) << Tekst(p);
}

// An edge beam of height or width 0 is absent: one line names it, and no bending or crack verdict
// of it is printed, even where its result blocks hold figures.
TEST_F(BetonRapport, BalkonRandbalkAfwezig) {
    auto r = std::make_unique<STR_BETON_BALKONPLAAT>();
    std::memset(r.get(), 0, sizeof *r);
    Krkonb8_Initdata(r.get());
    r->Geometrie[3] = 0.0;  // the facade beam's height
    STR_BALKON_RESULTATEN& res = *BalkonResultaten(r.get());
    res.Transport = {-5.0, 100.0, 393.0, 0, 0};
    res.Eindfase = {-20.0, 350.0, 393.0, 0, 0};
    res.Doorbuiging[0] = 5.0, res.Doorbuiging[1] = 20.0, res.Doorbuiging[2] = 3.0, res.Doorbuiging[3] = 15.0;
    for (auto* w : {&res.Balustrade, &res.Gevel}) *w = {-2.0, 50.0, 79.0, 0, 0};
    CKrgPagina p;
    krg_StartRapport(&p, "");
    Balkonplaat_PrintUitvoer(&p, TextLib(), r.get());
    const std::string t = Tekst(p);
    int goed = 0;
    for (const auto& [regel, attrib] : Regels(p))
        if (regel.find("voldoet") != std::string::npos) ++goed;
    // The slab's bending, crack width and deflection, the balustrade beam's bending and crack width.
    EXPECT_EQ(goed, 5) << t;
    EXPECT_NE(t.find("Gevelbalk: niet aanwezig (hoogte of breedte 0)"), std::string::npos) << t;
    EXPECT_EQ(t.find("Balustradebalk: niet aanwezig"), std::string::npos) << t;
}

}  // namespace
