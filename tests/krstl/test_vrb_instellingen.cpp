/*
 * Checks how the groups of settings are read from and written to krvrb.xml: defaults for missing
 * or refused values, conversion of old files, and the laying of a connection file over the user's
 * settings. Most tests write a small file with Xml, read it into an empty structure and compare
 * the fields. The first argument of the KRVRB_IO functions gives the direction, 0 for reading and
 * 1 for writing. What is written must be flushed with QN_SettingFlushIniOrXmlFile before the tests
 * look for it on disk or read it back.
 */
#include <cstring>
#include <string>

#include "vrb_file_test.h"
#include "QnFolders.h"
#include "vrbinstellingen.h"

namespace {

class VrbInstellingenTest : public vrbtest::VrbFileTest {
protected:
    // A settings file with the given groups; each group is (name, settings "key=value" ...).
    std::string Xml(const std::string& naam, const std::vector<std::pair<std::string, std::vector<std::string>>>& groepen) {
        // The texts go into the XML without escaping, so names and values may not contain quotes,
        // ampersands or angle brackets. The result is the path of the written file, ready to pass
        // to a reader.
        std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Settings>\n";
        for (const auto& [groep, regels] : groepen) {
            t += "  <Group Name=\"" + groep + "\">\n";
            for (const std::string& r : regels) {
                // Each entry needs an equals sign, and the first one divides it: "Konsole=2;0;0;0"
                // gives the name Konsole and the list as value, and "Profiel3_Buisverbindingen="
                // gives an empty value.
                size_t is = r.find('=');
                t += "    <Setting Name=\"" + r.substr(0, is) + "\" Value=\"" + r.substr(is + 1) + "\"/>\n";
            }
            t += "  </Group>\n";
        }
        return Schrijf(naam, t + "</Settings>\n");
    }
};

// One key with the text as it stands in the file and the factor expected after reading. The value
// is text so that a case can also hold something that is not a number.
struct FaktorGeval {
    const char* sleutel;
    const char* waarde;
    float verwacht;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base next to the one of the file fixture.
class VrbOntwerpTest : public VrbInstellingenTest, public ::testing::WithParamInterface<FaktorGeval> {};

// A factor may lie 0.1 % outside its range: 1.8015 <= 1.001 x 1.8 = 1.8018 stays, 1.81 takes the
// default 1.25; 0.5995 >= 0.999 x 0.6 = 0.5994 stays; 0.59 does not.
TEST_P(VrbOntwerpTest, AFactorOutsideItsRangeTakesItsDefault) {
    const FaktorGeval g = GetParam();
    std::string f = Xml("krvrb.xml", {{"ONTWERP-INSTELLINGEN", {std::string(g.sleutel) + "=" + g.waarde}}});
    STR_ONTWERPGEGEVENS o{};
    KRVRB_IO_OntwerpInstel(0, f.c_str(), &o);
    // Picks the field that belongs to the key. A key not named here falls through to
    // Sleutelruimte_Faktor, so a case for a new factor needs its own branch.
    float gelezen = std::strcmp(g.sleutel, "BoutdiameterFaktor") == 0 ? o.BoutDiameter_T_Faktor
                    : std::strcmp(g.sleutel, "KrasmaatFaktor") == 0   ? o.Krasmaat_B_Faktor
                    : std::strcmp(g.sleutel, "LasdikteFaktor") == 0   ? o.Las_T_Faktor
                                                                       : o.Sleutelruimte_Faktor;
    EXPECT_FLOAT_EQ(gelezen, g.verwacht) << g.sleutel << "=" << g.waarde;
}

// Each factor has its own range and default: 0.9 is too large for KrasmaatFaktor and gives 0.4,
// while 0.3 is a valid LasdikteFaktor. Text that is no number ends at the default, like a value
// out of range.
INSTANTIATE_TEST_SUITE_P(Faktoren, VrbOntwerpTest,
                         ::testing::Values(FaktorGeval{"BoutdiameterFaktor", "1.8015", 1.8015f},
                                           FaktorGeval{"BoutdiameterFaktor", "1.81", 1.25f},
                                           FaktorGeval{"BoutdiameterFaktor", "0.5995", 0.5995f},
                                           FaktorGeval{"BoutdiameterFaktor", "0.59", 1.25f},
                                           FaktorGeval{"KrasmaatFaktor", "0.9", 0.4f},
                                           FaktorGeval{"LasdikteFaktor", "0.3", 0.3f},
                                           FaktorGeval{"SleutelruimteFaktor", "1.6", 1.2f},
                                           FaktorGeval{"SleutelruimteFaktor", "geen getal", 1.2f}));

// The pointer to member names the field to compare, so one test body serves all settings of type
// float; an integer or text setting does not fit in this table.
struct StdGeval {
    const char* regel;
    float STR_STANDAARD_INSTELLINGEN::*veld;
    float verwacht;
};

class VrbStdTest : public VrbInstellingenTest, public ::testing::WithParamInterface<StdGeval> {};

TEST_P(VrbStdTest, AStandardSettingOutsideItsRangeTakesItsDefault) {
    std::string f = Xml("krvrb.xml", {{"STANDAARD-INSTELLINGEN", {GetParam().regel}}});
    STR_STANDAARD_INSTELLINGEN s{};
    KRVRB_IO_StdInstel(0, f.c_str(), &s);
    // The member access and the call bind tighter than .*, so GetParam().veld is evaluated first
    // and then applied to s.
    EXPECT_FLOAT_EQ(s.*GetParam().veld, GetParam().verwacht) << GetParam().regel;
}

INSTANTIATE_TEST_SUITE_P(Grenzen, VrbStdTest,
                         ::testing::Values(StdGeval{"fyd=500", &STR_STANDAARD_INSTELLINGEN::Fyd, 235.0f},
                                           StdGeval{"fyd=355", &STR_STANDAARD_INSTELLINGEN::Fyd, 355.0f},
                                           StdGeval{"BoutKwaliteit=4.6", &STR_STANDAARD_INSTELLINGEN::BoutKwaliteit, 8.8f},
                                           StdGeval{"BoutKwaliteit=10.9", &STR_STANDAARD_INSTELLINGEN::BoutKwaliteit, 10.9f},
                                           StdGeval{"AnkerKwaliteit=10.9", &STR_STANDAARD_INSTELLINGEN::AnkerKwaliteit, 4.6f},
                                           StdGeval{"BetonKwaliteit=5", &STR_STANDAARD_INSTELLINGEN::fBetonKwaliteit, 25.0f},
                                           StdGeval{"EModVoeg=200000", &STR_STANDAARD_INSTELLINGEN::EVoeg, 10000.0f}));

TEST_F(VrbInstellingenTest, StandardSettingsRepairCodesTypesAndEmptyProfileNames) {
    // The number in a profile key counts from 1 and the second index of Std from 0:
    // Profiel2_LiggerKolomVerbindingen lands in Std[1][1].
    std::string f = Xml("krvrb.xml", {{"STANDAARD-INSTELLINGEN",
                                        {"Norm=1", "VerbType=23", "VerbMethode=7", "Profiel3_Buisverbindingen=",
                                         "Profiel3_Stabiliteitsverbanden=", "Profiel2_LiggerKolomVerbindingen=HEA300"}}});
    STR_STANDAARD_INSTELLINGEN s{};
    KRVRB_IO_StdInstel(0, f.c_str(), &s);
    // Refused codes fall back one by one: norm 1 and type 23 both become 2, while the valid method
    // 7 beside them is kept.
    EXPECT_EQ(s.e2NormType, 2);
    EXPECT_EQ(s.eVerbType, 2);
    EXPECT_EQ(s.eVerbMethode, 7);
    EXPECT_STREQ(s.Std[2][2].Profiel, "B200/20");
    EXPECT_STREQ(s.Std[3][2].Profiel, "");  // bracing has no member 3
    // This key is not in the file, so a missing name gets a default just as the empty name of the
    // tube member does.
    EXPECT_STREQ(s.Std[3][0].Profiel, "STRIP 100*10");
    EXPECT_STREQ(s.Std[3][1].Profiel, "H100/100/10");
    EXPECT_STREQ(s.Std[1][1].Profiel, "HEA300");
    EXPECT_STREQ(s.Std[0][4].Profiel, "");
    EXPECT_STREQ(s.ProfLijst, "qnprflst.dat");
}

TEST_F(VrbInstellingenTest, StandardSettingsAreNotWrittenInAnAutomaticTestRun) {
    STR_STANDAARD_INSTELLINGEN s{};
    s.Fyd = 355.0f;
    KRLIB_SetQuarnTestAuto(1);
    KRVRB_IO_StdInstel(1, Pad("krvrb.xml").c_str(), &s);
    // The switch is not tied to s and stays on until it is reset; without this the second write
    // below would be skipped too, and so would writes in later tests.
    KRLIB_SetQuarnTestAuto(0);
    // Flushing here gives the absence of the file its meaning: otherwise the values might merely
    // be waiting to be written.
    QN_SettingFlushIniOrXmlFile(Pad("krvrb.xml").c_str());
    EXPECT_FALSE(std::filesystem::exists(Pad("krvrb.xml")));
    KRVRB_IO_StdInstel(1, Pad("krvrb.xml").c_str(), &s);
    QN_SettingFlushIniOrXmlFile(Pad("krvrb.xml").c_str());
    STR_STANDAARD_INSTELLINGEN t{};
    KRVRB_IO_StdInstel(0, Pad("krvrb.xml").c_str(), &t);
    EXPECT_FLOAT_EQ(t.Fyd, 355.0f);
}

TEST_F(VrbInstellingenTest, AnOldDesignTypeFileGivesBothSidesTheFirstValue) {
    // Version 2.5 stores one value per setting. Kopplaat=1 must therefore arrive in both sides,
    // and of the list 2;0;0;0 only the leading 2 counts, for all four side and zone combinations.
    std::string f = Xml("krvrb.xml", {{"ALGEMEEN", {"Versie=2.5"}},
                                       {"ONTWERP-TYPE", {"Kopplaat=1", "Konsole=2;0;0;0", "KonsoleHoek=45",
                                                         "VerbindingsMethode=5", "KolomAfschuinen=-1"}}});
    STR_ONTWERPTYPE t{};
    KRVRB_IO_OntwerpTypeInstel(0, f.c_str(), 0, &t);
    EXPECT_EQ(t.Kopplaat[0], 1);
    EXPECT_EQ(t.Kopplaat[1], 1);
    EXPECT_EQ(t.VerbindingsMethode[1], 5);
    for (int p = 0; p < 2; ++p)
        for (int z = 0; z < 2; ++z) {
            EXPECT_EQ(t.Konsole[p][z], 2);
            EXPECT_EQ(t.KonsoleHoek[p][z], 45);
            // KonsoleHoogteVerh is not in the file; its default 1.0 also has to reach all four
            // places.
            EXPECT_FLOAT_EQ(t.KonsoleHoogteVerh[p][z], 1.0f);
        }
    // The -1 in the file is turned into 1.
    EXPECT_EQ(t.KolomAfschuinen, 1);
    // From version 2.94 on both values are stored.
    f = Xml("krvrb2.xml", {{"ALGEMEEN", {"Versie=2.94"}}, {"ONTWERP-TYPE", {"Kopplaat=1"}}});
    // The same t is read again, so Kopplaat[1] still holds 1 from the old file; the 0 below shows
    // that the reader really resets a missing second value.
    KRVRB_IO_OntwerpTypeInstel(0, f.c_str(), 0, &t);
    EXPECT_EQ(t.Kopplaat[1], 0);
}

TEST_F(VrbInstellingenTest, OutputSettingsTurnNodeMode1Into4AndBoundTheirLists) {
    std::string f = Xml("krvrb.xml", {{"UITVOER-INSTELLINGEN",
                                        {"Knopen=1", "Belastingcombinaties=1", "KnopenReeks=3;5;8", "Debug=1"}}});
    STR_UITVOER_INSTELLINGEN u{};
    KRVRB_IO_UitvInstel(0, f.c_str(), "UITVOER-INSTELLINGEN", 0, 1, 1000000, -5, &u);
    EXPECT_EQ(u.Knopen, 4);
    EXPECT_EQ(u.BelCom, 4);
    // The list is split at the semicolons and fills the array from index 0, so 3;5;8 puts 8 at
    // index 2.
    EXPECT_EQ(u.KnopenReeks[0], 3);
    EXPECT_EQ(u.KnopenReeks[2], 8);
    EXPECT_EQ(u.Debug, 1);
    EXPECT_EQ(u.Figuur, 1);  // the defaults of the reset
    EXPECT_FLOAT_EQ(u.FiguurHoogte, 100.0f);
}

TEST_F(VrbInstellingenTest, AConnectionFileLaysItsOutputKeysOverTheSettingsFile) {
    // The settings file in the user folder holds the pen width; the connection file does not.
    QN_SettingSetString(KRVRB_GetVrbQnWinXmlGroep(), "UserDir", map_.c_str(), QN_GetQnWinXml());
    // The path of the settings file depends on UserDir, so the paths are reset after that setting
    // has changed and before the file name is asked for.
    Vrb_ResetPaden();
    EXPECT_EQ(std::string(KRVRB_GetKrvrbXmlFile()), map_.string() + "\\krvrb.xml");
    // The reader below gets only the connection file as argument and finds this one through the
    // user folder, so its name must be krvrb.xml.
    Xml("krvrb.xml", {{"SCHERM-INSTELLINGEN", {"DefaultPenDikte=0.35", "Teksten=0"}}});
    std::string vrbBestand = Schrijf("v.vrb", "[SCHERM-INSTELLINGEN]\nTeksten=1\nBouten=0\n");
    STR_VERBINDING* vrb = Record();
    EXPECT_EQ(Vrb_IO_UitvoerInstellingen(0, vrbBestand.c_str(), 0, 0, vrb), 0);
    EXPECT_FLOAT_EQ(vrb->UitvoerInstellingenVistor.DefaultPenDikte, 0.35f);
    // Teksten is 0 in the settings file and 1 in the connection file: the connection file wins.
    // The pen width above occurs only in the settings file and survives.
    EXPECT_EQ(vrb->UitvoerInstellingenVistor.Teksten, 1);
    EXPECT_EQ(vrb->UitvoerInstellingenVistor.Bouten, 0);
    // The screen group fills only the Vistor settings; the DXF pen width stays at its default 0.1
    // instead of taking 0.35.
    EXPECT_FLOAT_EQ(vrb->UitvoerInstellingenDXF.DefaultPenDikte, 0.1f);
}

TEST_F(VrbInstellingenTest, DxfSettingsHaveTheirLayerDefaultsAndAScaleOfAtLeast01) {
    std::string f = Xml("krvrb.xml", {{"DXF-INFO", {"Schaal=0.05", "Beton_lijnlaag=BETON"}}});
    STR_DXF_INFO d{};
    KRVRB_IO_DxfInstel(0, f.c_str(), &d);
    EXPECT_FLOAT_EQ(d.Schaal, 0.1f);
    EXPECT_STREQ(d.File, "Verbinding.dxf");
    // Only the line layer at index 5 has a key in the file. The other names and sizes show that
    // missing keys are filled in, although d starts out empty.
    EXPECT_STREQ(d.LijnLaag[1], "PROFHID");
    EXPECT_STREQ(d.TxtLaag[1], "TXT50");
    EXPECT_FLOAT_EQ(d.TxtAfm[1], 5.0f);
    EXPECT_STREQ(d.LijnLaag[5], "BETON");
    EXPECT_STREQ(d.Font[6], "QNFONT");
    EXPECT_STREQ(d.BoutBlock, "BOUTGAT");
    EXPECT_STREQ(d.MaatvBlock, "MTPUNT");
}

TEST_F(VrbInstellingenTest, GeneralSettingsWrittenReadBack) {
    STR_ALGEMENE_INSTELLINGEN a{};
    a.TimedAantalMinuten = 10;
    a.BoutOrientatie = 2;
    a.Taalkeuze[0] = 'E';
    a.LastShownRelease = 6.12f;
    std::string f = Pad("krvrb.xml");
    // The third argument 0 includes the interface keys, which puts LastShownRelease in the file.
    // The first read leaves it at 0 and the second finds 6.12, so the difference lies in the
    // reading and not in what was stored.
    KRVRB_IO_AlgInstel(1, f.c_str(), 0, &a);
    QN_SettingFlushIniOrXmlFile(f.c_str());
    STR_ALGEMENE_INSTELLINGEN b{};
    KRVRB_IO_AlgInstel(0, f.c_str(), 1, &b);  // with the language, without the four interface keys
    EXPECT_EQ(b.TimedAantalMinuten, 10);
    EXPECT_EQ(b.BoutOrientatie, 2);
    EXPECT_EQ(b.Taalkeuze[0], 'E');
    EXPECT_FLOAT_EQ(b.LastShownRelease, 0.0f);
    KRVRB_IO_AlgInstel(0, f.c_str(), 0, &b);
    EXPECT_FLOAT_EQ(b.LastShownRelease, 6.12f);
    // A bolt orientation outside 1..2 reads as 1.
    f = Xml("krvrb2.xml", {{"ALGEMENE INSTELLINGEN", {"BoutOrientatie=3"}}});
    // b still holds orientation 2 from the previous read, so the 1 below proves that the refused 3
    // is replaced and not just skipped.
    KRVRB_IO_AlgInstel(0, f.c_str(), 0, &b);
    EXPECT_EQ(b.BoutOrientatie, 1);
    EXPECT_EQ(b.MaxOntwerpIteraties, 5);
}

}  // namespace
