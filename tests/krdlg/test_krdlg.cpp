// The cover and environment-class library: minimum cover of EN 1992-1-1 4.4.1 (Tables 4.2, 4.3N,
// 4.4N, (4.1), (4.2)) per code variant, the exposure classes, the lists and the dialogs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "krtest.h"
#include "plat_krbet.h"
#include "plat_krdlg.h"
#include "plat_krgrf.h"

namespace {

class Dekking : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        krdlg::ResetDialogen();
    }
};

struct DekkingRij {
    int16_t norm;
    int32_t milieu, levensduur, plaat;
    double fck, dg, diam, beugel;
    int32_t S;
    double cmin_dur, cmin, cnom;
};

// Hand values: S4 for 50 years (Table 4.3N), +2 for 100 years, -1 for C35/45 and more (XC3),
// C40/50 and more (XD1), C30/37 and more (XC1), -1 for a slab. cmin,dur from Table 4.4N; the face
// (cover to the stirrups) max(cmin of the stirrups, cmin of the bars - stirrup diameter); cnom =
// cmin + 5 (Dutch annex) or + 10 (recommended values, no quality control).
const DekkingRij kRijen[] = {
    {2, MIL_XC3, 50, 0, 30, 16, 20, 8, 4, 25, 25, 30},   // S4 XC3: 25; bars max(20, 25)
    {4, MIL_XC3, 50, 0, 30, 16, 20, 8, 4, 25, 25, 35},   // the same, dc,dev 10
    {2, MIL_XD1, 50, 0, 30, 16, 20, 8, 4, 35, 35, 40},   // S4 XD1: 35
    {4, MIL_XD1, 50, 0, 30, 16, 20, 8, 4, 35, 35, 45},
    {2, MIL_XD1, 50, 0, 40, 16, 20, 8, 3, 30, 30, 35},   // C40/50: S3, 30
    {2, MIL_XC3, 100, 0, 30, 16, 20, 8, 6, 35, 35, 40},  // 100 years: S6, 35
    {2, MIL_XC1, 50, 1, 30, 16, 12, 0, 2, 10, 12, 17},   // slab, C30/37: S2, 10; bond 12
    {2, MIL_XC1, 50, 0, 30, 40, 25, 8, 3, 10, 22, 27},   // dg 40: bond 25 + 5 = 30; face max(8 + 5, 30 - 8)
};

TEST_F(Dekking, MinimaleDekking) {
    for (const DekkingRij& r : kRijen) {
        KRLIB_SetNormBeton(r.norm);
        STR_MINIMUMDEKKING d;
        std::memset(&d, 0x5A, sizeof d);
        ASSERT_EQ(InitMinimumDekkingBetgeg(&d, 0, r.milieu, r.beugel, r.dg, r.levensduur, r.plaat, 0, 0, r.fck, "", r.diam,
                                           0, 0),
                  1);
        EXPECT_EQ(d.Grootte, 584);
        EXPECT_EQ(d.eStructuurKlasse, r.S) << r.milieu;
        EXPECT_DOUBLE_EQ(d.Staaf[0].cmin_dur, r.cmin_dur) << r.milieu;
        EXPECT_DOUBLE_EQ(d.cmin, r.cmin) << r.milieu << " norm " << r.norm;
        EXPECT_DOUBLE_EQ(d.cnom, r.cnom) << r.milieu << " norm " << r.norm;
    }
}

// The grade text gives the strength when no fck is passed; the round trip through the concrete
// library's form keeps the inputs and returns the results.
TEST_F(Dekking, OmzettingEnKwaliteitstekst) {
    KRLIB_SetNormBeton(2);
    STR_MINIMUMDEKKING d{};
    ASSERT_EQ(InitMinimumDekkingBetgeg(&d, 0, MIL_XD1, 8, 16, 50, 0, 0, 0, 0.0, "C40/50", 20, 0, 0), 1);
    EXPECT_EQ(d.eStructuurKlasse, 3);
    EN2_MINIMUMDEKKING k{};
    ASSERT_EQ(EN_min_dekking_inv_2_str(&d, &k), 1);
    EXPECT_EQ(k.eLaagModus, 2);
    EXPECT_DOUBLE_EQ(k.Staaf[1].diam, 8.0);
    k.Staaf[0].diam = 40;  // a larger bar: the bond governs, 40 - 8 = 32 at the stirrups
    ASSERT_EQ(KRBET_bepaal_min_dekking_str(&k), KRBET_OK);
    ASSERT_EQ(EN_min_dekking_str_2_inv(&k, &d), 1);
    EXPECT_DOUBLE_EQ(d.Staaf[0].cmin, 40.0);
    EXPECT_DOUBLE_EQ(d.cmin, 32.0);
    STR_MINIMUMDEKKING fout{};
    EXPECT_EQ(EN_min_dekking_inv_2_str(&fout, &k), 0);  // sizes not set
    // Under the older codes nothing is computed.
    KRLIB_SetNormBeton(1);
    EXPECT_EQ(InitMinimumDekkingBetgeg(&d, 0, MIL_XC3, 8, 16, 50, 0, 0, 0, 30, "", 20, 0, 0), 0);
    EXPECT_DOUBLE_EQ(d.cmin, 999.0);
}

TEST_F(Dekking, Milieuklassen) {
    STR_MILIEUGEGEVENS m{};
    m.Milieu = MIL_XC3;
    KRDLGDLL_MilieuData_InitXdetails(&m);
    EXPECT_EQ(m.MilieuXC, 3);
    EXPECT_EQ(m.MilieuX0 + m.MilieuXD + m.MilieuXS + m.MilieuXF + m.MilieuXA, 0);
    int32_t code = MIL_XF4;
    STR_MILIEUGEGEVENS d{};
    EXPECT_EQ(KRDLGDLL_BetonMilieuklasseConverter_Simpel(1, &code, &d), 1);
    EXPECT_EQ(code, MIL_XD3);
    EXPECT_EQ(d.MilieuXF, 4);
    EXPECT_EQ(d.MilieuXD, 3);
    code = MIL_XS1;
    EXPECT_EQ(KRDLGDLL_BetonMilieuklasseConverter_Simpel(1, &code, &d), 1);
    EXPECT_EQ(code, MIL_XS1);
    code = 999;
    EXPECT_EQ(KRDLGDLL_BetonMilieuklasseConverter_Simpel(1, &code, &d), 0);
    EXPECT_EQ(code, 999);
    // 28 bytes little-endian; a stored class outside the table is refused and the data kept.
    uint8_t buf[28];
    EXPECT_EQ(KRDLGDLL_Serialize_MilieuData(1, buf, sizeof buf, &m), 28);
    EXPECT_EQ(buf[24], 0xEB);  // 1003 = 0x03EB
    EXPECT_EQ(buf[25], 0x03);
    STR_MILIEUGEGEVENS terug{};
    EXPECT_EQ(KRDLGDLL_Serialize_MilieuData(0, buf, sizeof buf, &terug), 28);
    EXPECT_EQ(terug.Milieu, MIL_XC3);
    EXPECT_EQ(terug.MilieuXC, 3);
    buf[24] = 0x99;
    EXPECT_EQ(KRDLGDLL_Serialize_MilieuData(0, buf, sizeof buf, &terug), 0);
    EXPECT_EQ(terug.Milieu, MIL_XC3);
    EXPECT_EQ(KRDLGDLL_Serialize_MilieuData(0, buf, 27, &terug), 0);
}

TEST_F(Dekking, Lijsten) {
    HWND combo = win32::CreateHeadlessWindow("ComboBox", "");
    EXPECT_EQ(KRDLGDLL_VulMilieuklasseCombo(combo, 2), 18);
    char t[16];
    SendMessageA(combo, CB_GETLBTEXT, MIL_XC3 - 1000, reinterpret_cast<LPARAM>(t));
    EXPECT_STREQ(t, "XC3");
    EXPECT_EQ(KRDLGDLL_VulBetonstaalWapeningCombo(combo, 2, KRBET_JA), 10);
    SendMessageA(combo, CB_GETLBTEXT, 4, reinterpret_cast<LPARAM>(t));  // grade number 5
    EXPECT_STREQ(t, "B500B");
    EXPECT_EQ(KRDLGDLL_VulBetonstaalWapeningCombo(combo, 2, KRBET_NEE), 9);
    EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 9);
    DestroyWindow(combo);
}

TEST_F(Dekking, Dialogen) {
    KRLIB_SetNormBeton(2);
    STR_MILIEUGEGEVENS m{};
    m.Milieu = MIL_XC1;
    STR_MILIEUGEGEVENS keuze{0, 0, 1, 0, 0, 0, MIL_XD1};
    krdlg::ScriptMilieuKlassenAntwoorden({keuze, std::nullopt});
    EXPECT_EQ(ShowMilieuKlassenEx(&m, nullptr, nullptr, 0, nullptr), 1);
    EXPECT_EQ(m.Milieu, MIL_XD1);
    EXPECT_EQ(ShowMilieuKlassenEx(&m, nullptr, nullptr, 0, nullptr), 0);
    EXPECT_EQ(ShowMilieuKlassenEx(&m, nullptr, nullptr, 0, nullptr), 0);  // script used up
    EXPECT_EQ(m.Milieu, MIL_XD1);
    // 100 years turns XC3 with stirrups 8 and bars 20 into S6: 35.
    STR_MINIMUMDEKKING d{};
    ASSERT_EQ(InitMinimumDekkingBetgeg(&d, 0, MIL_XC3, 8, 16, 50, 0, 0, 0, 30, "", 20, 0, 0), 1);
    krdlg::MinimumDekkingAntwoord a;
    a.ReferentiePeriode = 100;
    krdlg::ScriptMinimumDekkingAntwoorden({a});
    EXPECT_EQ(ShowMinimumDekking(&d, 0, 5, nullptr, nullptr, 77), 1);
    EXPECT_DOUBLE_EQ(d.cmin, 35.0);
    EXPECT_EQ(ShowMinimumDekking(&d, 0, 5, nullptr, nullptr, 77), 0);
    ASSERT_EQ(krdlg::RecordedDialogen().size(), 5u);
    EXPECT_EQ(krdlg::RecordedDialogen()[3].iHelpId, 77);
}

// The cover table and the message list on a report page: the lines carry the values above
// (XC3, S4, bars 20: cmin 25, cnom 30 under the Dutch annex).
TEST_F(Dekking, Afdruk) {
    KRLIB_SetNormBeton(2);
    STR_MINIMUMDEKKING zijden[2] = {};
    ASSERT_EQ(InitMinimumDekkingBetgeg(&zijden[0], 0, MIL_XC3, 8, 16, 50, 0, 0, 0, 30, "C30/37", 20, 0, 0), 1);
    ASSERT_EQ(InitMinimumDekkingBetgeg(&zijden[1], 0, MIL_XD1, 8, 16, 50, 0, 0, 0, 30, "C30/37", 20, 0, 0), 1);
    CKrgPagina p;
    EN_PrintDekking(&p, nullptr, 5, 2, nullptr, zijden, 2, 0, 1);
    KRBET_MELDINGEN lijst{};
    KRBET_AddMeldingA(&lijst, {1, 143}, 6, -1, 0, 650.0, 400.0, 600.0, 0, KRBET_GEEN_WAARDE, "");
    KRBET_PrintMeldingen(&p, 0, 0, &lijst);
    KRBET_FreeMeldingen(&lijst);
    std::string alles;
    for (const KrgPaginaActie& a : p.acties)
        if (a.soort == KrgPaginaActie::Regel) alles += a.tekst + "\n";
    EXPECT_NE(alles.find("Zijde 1: milieuklasse XC3, constructieklasse S4"), std::string::npos) << alles;
    EXPECT_NE(alles.find("cmin = 25 mm, cnom = 30 mm"), std::string::npos) << alles;
    EXPECT_NE(alles.find("Zijde 2: milieuklasse XD1"), std::string::npos) << alles;
    EXPECT_NE(alles.find("minimale dekking van de zijde 35 mm, nominale dekking 40 mm"), std::string::npos) << alles;
    EXPECT_NE(alles.find("De vloeigrens 650 N/mm\xB2"), std::string::npos) << alles;
    if (const char* pdf = std::getenv("KRDLG_TEST_PDF")) {
        EXPECT_EQ(krg_SchrijfPdf(&p, pdf), 1);
    }
}

}  // namespace
