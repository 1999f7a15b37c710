// What the engineer reads in the detailed steel member report: every clause reference with its
// standard and part, the article and formula columns wrapped between words, the XML records with a
// clause of their own, and the fire texts citing the fire part.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <regex>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "krtest.h"
#include "plat_krlib_xml.h"

namespace {

namespace fs = std::filesystem;

std::string Uitvoer(const std::string& opdracht, int& rc) {
    std::string s;
    FILE* f = popen(opdracht.c_str(), "r");
    if (!f) {
        rc = -1;
        return s;
    }
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    const int status = pclose(f);
    rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return s;
}

std::string Lees(const std::string& pad) {
    std::ifstream f(pad);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string Host() { return (fs::read_symlink("/proc/self/exe").parent_path() / "krcon-host").string(); }

std::string Voorbeeld(const std::string& naam) {
    return (fs::path(KR_TEST_FIXTURES).parent_path().parent_path() / "resources/examples" / naam).string();
}

// The detailed report of an example as text and XML.
struct Rapport {
    std::string tekst, xml, uit;
    int rc = -1;
};

Rapport Maak(const std::string& voorbeeld) {
    Rapport r;
    const std::string map = ::testing::TempDir(), txt = map + "/rapport_teksten.txt", xml = map + "/rapport_teksten.xml";
    fs::remove(txt);
    fs::remove(xml);
    r.uit = Uitvoer(Host() + " staalrapport " + Voorbeeld(voorbeeld) + " --txt " + txt + " --xml " + xml + " 2>&1", r.rc);
    r.tekst = Lees(txt);
    r.xml = Lees(xml);
    return r;
}

// The detailed report of a verification input (tests/verificatie/invoer) as text.
Rapport MaakVerificatie(const std::string& invoer) {
    Rapport r;
    const std::string map = ::testing::TempDir(), txt = map + "/rapport_verificatie.txt";
    fs::remove(txt);
    const std::string pad = (fs::path(KR_TEST_FIXTURES).parent_path() / "verificatie/invoer" / invoer).string();
    r.uit = Uitvoer(Host() + " staalrapport " + pad + " --txt " + txt + " 2>&1", r.rc);
    r.tekst = Lees(txt);
    return r;
}

std::vector<std::string> Regels(const std::string& t) {
    std::vector<std::string> v;
    std::istringstream in(t);
    for (std::string r; std::getline(in, r);) v.push_back(r);
    return v;
}

// The member in fire (HE 200 A, EN 1993-1-2): the fire rows cite "NEN-EN 1993-1-2 art. 4.2.3.x"
// and its formulas, never the standard's name with its number lost ("NEN- art."); the XML
// records name the whole standard on every check; the fire LTB line cites chi_LT,fi of 4.2.3.3,
// not the cold rule 6.3.2.2(4) that lets LTB be neglected.
TEST(StaalRapportTeksten, ClauseReferencesCarryTheirStandardAndPart) {
    const Rapport r = Maak("he200a_kolom_brand.txt");
    ASSERT_EQ(r.rc, 0) << r.uit;
    EXPECT_EQ(r.tekst.find("NEN- "), std::string::npos) << r.tekst;
    EXPECT_EQ(r.tekst.find("NEN-:"), std::string::npos) << r.tekst;
    for (const char* v : {"NEN-EN 1993-1-2", "art. 4.2.3.2: druk", "art. 4.2.3.4:", "art. 4.2.3.5:"})
        EXPECT_NE(r.tekst.find(v), std::string::npos) << v;
    EXPECT_EQ(r.xml.find("Standard=\" \""), std::string::npos);
    EXPECT_EQ(r.xml.find("Article=\" \""), std::string::npos);
    EXPECT_EQ(r.xml.find("Formula=\" \""), std::string::npos);
    EXPECT_EQ(r.xml.find("Standard=\"NEN- "), std::string::npos);
    EXPECT_NE(r.xml.find("Standard=\"NEN-EN 1993-1-2 Eurocode 3"), std::string::npos);
    EXPECT_NE(r.xml.find("Article=\"NEN-EN 1993-1-2 art. 4.2.3.2"), std::string::npos);
    bool kip = false;
    for (const std::string& regel : Regels(r.tekst))
        if (regel.rfind("Kipkromme", 0) == 0) {
            kip = true;
            EXPECT_NE(regel.find("NEN-EN 1993-1-2 art. 4.2.3.3"), std::string::npos) << regel;
            EXPECT_EQ(regel.find("6.3.2.2(4)"), std::string::npos) << regel;
        }
    EXPECT_TRUE(kip) << r.tekst;
    // Torsional buckling in fire is a member in compression in fire (4.2.3.2), not the cold
    // 6.3.1.4: lambda_20 = sqrt(5383 x 355 / 3313.6e3) = 0.7594 (N_cr,T = (G I_t + pi^2 E I_w / L^2)
    // / i_0^2 with i_0^2 = 82.8^2 + 49.8^2), lambda_theta = 0.7594 sqrt(0.414 / 0.268) = 0.9439,
    // alpha = 0.65 sqrt(235 / 355) = 0.5289, phi = 1.1950, chi_fi = 0.5187,
    // N_b,fi,t,Rd = 0.5187 x 5383 x 0.414 x 355 = 410.4 kN: 150 / 410.4 = 0.366.
    EXPECT_EQ(r.tekst.find("6.3.1.4"), std::string::npos) << r.tekst;
    const size_t t = r.xml.find("N_b,fi,t,Rd ≤ 1.0 (torsieknik)\" UC_Value=\"0.365");
    EXPECT_NE(t, std::string::npos) << r.xml;
    EXPECT_EQ(r.xml.find("¤"), std::string::npos);  // the sign pairs leave the XML as their signs
    // The resistances in fire are named as in fire: N_fi,t,Rd = k_y,theta A f_y = 0.414 x 5383 x 355
    // = 791.1 kN, not N_pl,Rd.
    EXPECT_EQ(r.xml.find("Quantity=\"N_pl,Rd\""), std::string::npos);
    EXPECT_NE(r.xml.find("Quantity=\"N_fi,t,Rd\" Value=\"791."), std::string::npos) << r.xml;
}

// The cold beam-column: the article column (19 characters) and the formula column (24) break
// between words: "Art. 6.3.1.4: torsieknik en buig-torsieknik" is read whole over its lines, and no
// cell ends in a piece of a word ("torsi", "N_").
TEST(StaalRapportTeksten, TheTableColumnsWrapWholeWords) {
    const Rapport r = Maak("ipe300_kolomligger.txt");
    ASSERT_EQ(r.rc, 0) << r.uit;
    const std::vector<std::string> regels = Regels(r.tekst);
    size_t i = 0;
    while (i < regels.size() && regels[i].find("plaats artikel") == std::string::npos) ++i;
    ASSERT_LT(i, regels.size()) << r.tekst;
    std::string artikelen, formules;
    for (++i; i < regels.size() && !regels[i].empty() && regels[i].rfind("krcon-host", 0) != 0; ++i) {
        const std::string& regel = regels[i];
        if (regel.size() < 8) continue;
        const std::string artikel = regel.substr(7, 19), formule = regel.size() > 27 ? regel.substr(27, 24) : "";
        artikelen += artikel + " ";
        formules += formule + " ";
    }
    const auto heel = [](std::string t) {
        std::string s;
        for (char c : t)
            if (c != ' ' || (!s.empty() && s.back() != ' ')) s += c;
        return s;
    };
    EXPECT_NE(heel(artikelen).find("Art. 6.3.1.4: torsieknik en buig-torsieknik"), std::string::npos) << artikelen;
    EXPECT_NE(heel(formules).find("Formule (6.46): N_Ed / N_b,Rd"), std::string::npos) << formules;
    EXPECT_EQ(r.tekst.find("Art. 6.3.1.4: torsi "), std::string::npos);
}

// The quantities of one block of the XML document: name -> value and unit.
struct Grootheid {
    std::string waarde, eenheid;
    double getal() const { return std::atof(waarde.c_str()); }
};
std::map<std::string, Grootheid> Grootheden(XMLElement* doc, const char* blok) {
    std::map<std::string, Grootheid> uit;
    for (int b = 0; doc && b < doc->GetChildrenNum(); ++b) {
        XMLElement* e = doc->GetChildren()[b];
        if (std::strcmp(e->GetElementName(), blok) != 0) continue;
        for (int i = 0; i < e->GetChildrenNum(); ++i) {
            std::map<std::string, std::string> v;
            XMLElement* item = e->GetChildren()[i];
            for (int k = 0; k < item->GetVariableNum(); ++k)
                v[item->GetVariables()[k]->GetName()] = item->GetVariables()[k]->GetValue();
            uit[v["Quantity"]] = {v["Value"], v["Unit"]};
        }
    }
    return uit;
}

// The XML of the restrained beam-column (IPE 300 S235, 6 m, N = -150 kN, 20 kN/m) carries its
// input, forces, profile and resistances beside the unity checks, each with its unit:
// A = 5381 mm², I_y = 8356·10⁴ mm⁴, W_pl,y = 628.4·10³ mm³ (IPE 300 of the product tables);
// N_pl,Rd = A f_y = 1264.5 kN; M_c,Rd,y = W_pl,y f_y = 147.7 kNm; V_pl,Rd,z = A_v f_y / sqrt 3 with
// A_v = A - 2 b t_f + (t_w + 2 r) t_f = 2568 mm²: 348.4 kN; N_b,Rd,y = 0.920 x 1264.5 = 1163.8 kN;
// both flanges held at mid-span make a fork there: the part 0 .. 3 m (M 0 .. 90 kNm under 20 kN/m on
// the top flange, z_g = +150 mm) has the elastic M_cr = 300.5 kNm (energy solution, sine series
// for v and phi, forks at its ends; 335.8 kNm at the centroid), within 2 % by the annex's C1/C2;
// M_b,Rd = chi_LT M_c,Rd with lambda_LT = sqrt(147.7 / 300.5) = 0.701, curve b: phi = 0.735,
// chi_LT = 0.869: 128.3 kNm (l_kip 1.4 l_st, the restraint taken as one of a single flange, gave
// 181.8 and 112.1 kNm).
TEST(StaalRapportTeksten, TheXmlCarriesInputProfileAndResistances) {
    const Rapport r = Maak("ipe300_kolomligger.txt");
    ASSERT_EQ(r.rc, 0) << r.uit;
    // The page of the lateral-torsional buckling part shows the load of the file and the M_cr it gives.
    EXPECT_NE(r.tekst.find("q = -20.00 kN/m"), std::string::npos) << r.tekst;
    const size_t mcr = r.tekst.find("M_cr = ");
    ASSERT_NE(mcr, std::string::npos) << r.tekst;
    EXPECT_NEAR(std::atof(r.tekst.c_str() + mcr + 7), 300.5, 0.02 * 300.5) << r.tekst.substr(mcr, 40);
    std::string fout;
    XMLElement* doc = XML::ParseXML(r.xml, &fout);
    ASSERT_NE(doc, nullptr) << fout;
    auto invoer = Grootheden(doc, "SteelMemberInput");
    EXPECT_EQ(invoer["Profile"].waarde, "IPE300");
    EXPECT_EQ(invoer["SteelGrade"].waarde, "S235");
    const struct {
        const char* blok;
        const char* grootheid;
        double waarde;
        const char* eenheid;
        double tol = 0.001;  // relative
    } gevallen[] = {
        {"SteelMemberInput", "L", 6000.0, "mm"},
        {"SteelMemberInput", "L_cr,y", 6000.0, "mm"},
        {"SteelMemberInput", "L_cr,z", 3000.0, "mm"},
        {"SteelMemberInput", "q_z", -20.0, "kN/m"},
        {"SteelProfileProperties", "h", 300.0, "mm"},
        {"SteelProfileProperties", "A", 5381.0, "mm\xB2"},
        {"SteelProfileProperties", "I_y", 8356e4, nullptr},
        {"SteelProfileProperties", "W_pl,y", 628.4e3, "mm\xB3"},
        {"SteelResistances", "N_pl,Rd", 1264.5, "kN"},
        {"SteelResistances", "M_c,Rd,y", 147.7, "kNm"},
        {"SteelResistances", "V_pl,Rd,z", 348.4, "kN"},
        {"SteelResistances", "N_b,Rd,y", 1163.8, "kN"},
        {"SteelResistances", "M_cr", 300.5, "kNm", 0.02},
        {"SteelResistances", "M_b,Rd", 128.3, "kNm", 0.005},
    };
    for (const auto& g : gevallen) {
        const auto b = Grootheden(doc, g.blok);
        const auto w = b.find(g.grootheid);
        ASSERT_NE(w, b.end()) << g.blok << " " << g.grootheid;
        EXPECT_NEAR(w->second.getal(), g.waarde, g.tol * std::fabs(g.waarde)) << g.grootheid;
        if (g.eenheid) {
            EXPECT_EQ(w->second.eenheid, g.eenheid) << g.grootheid;
        }
    }
    // The forces as the file gives them, one record per place: M_y = -90 kNm at mid-span.
    std::vector<std::string> plaatsen, momenten;
    for (int b = 0; b < doc->GetChildrenNum(); ++b) {
        XMLElement* e = doc->GetChildren()[b];
        if (std::strcmp(e->GetElementName(), "SteelSectionForces") != 0) continue;
        for (int i = 0; i < e->GetChildrenNum(); ++i)
            for (int k = 0; k < e->GetChildren()[i]->GetVariableNum(); ++k) {
                const XMLVariable* v = e->GetChildren()[i]->GetVariables()[k];
                if (std::strcmp(v->GetName(), "LocalXPosition") == 0) plaatsen.push_back(v->GetValue());
                if (std::strcmp(v->GetName(), "M_y") == 0) momenten.push_back(v->GetValue());
            }
    }
    EXPECT_EQ(plaatsen, (std::vector<std::string>{"  0.000", "  1.500", "  3.000", "  4.500", "  6.000"}));
    EXPECT_EQ(momenten, (std::vector<std::string>{"0", "-67.5", "-90", "-67.5", "0"}));
    XML::DeleteXML(doc);
    // Every verification carries its own clause: no blank continuation rows.
    EXPECT_NE(r.xml.find("<Verification "), std::string::npos);
    for (const char* leeg : {"Standard=\" \"", "Article=\" \"", "Formula=\" \""})
        EXPECT_EQ(r.xml.find(leeg), std::string::npos) << leeg;
}

// The steel job's list of the restrained beam-column: the member and every place along it named
// once (the standard sections of the largest moments and mid-span lie at 3000 mm with the given
// one), the checks under it; the input load echoed; the signs of the clause texts as signs on the
// console; and on the sheets no check loses its clause lines to the next sheet.
TEST(StaalRapportTeksten, TheSteelJobListsEachPlaceOnceAndKeepsAnEntryOnOneSheet) {
    const std::string txt = ::testing::TempDir() + "/staal_lijst.txt";
    fs::remove(txt);
    int rc = -1;
    const std::string uit = Uitvoer(Host() + " staal " + Voorbeeld("ipe300_kolomligger.txt") + " --txt " + txt + " 2>&1", rc);
    ASSERT_EQ(rc, 0) << uit;
    EXPECT_NE(uit.find("belasting_z = -20 kN/m"), std::string::npos) << uit;  // as typed
    EXPECT_EQ(uit.find("¤"), std::string::npos) << uit;
    EXPECT_NE(uit.find("V_Ed / V_c,Rd ≤ 1.0"), std::string::npos) << uit;
    std::vector<std::string> plaatsen;
    const std::vector<std::string> regels = Regels(uit.substr(uit.find("Unity checks en meldingen")));
    for (const std::string& r : regels)
        if (r.rfind("  doorsnede ", 0) == 0 || r == "  staaf") plaatsen.push_back(r.substr(r.find('(') + 1));
    EXPECT_EQ(plaatsen, (std::vector<std::string>{"  staaf", "x = 0 mm)", "x = 1500 mm)", "x = 3000 mm)", "x = 4500 mm)",
                                                  "x = 6000 mm)"}));
    // Sheets after the first begin (below the four frame rows) with a place or a check, never with
    // the clause lines of a check left on the sheet before.
    const std::string t = Lees(txt);
    size_t vel = t.find('\f');
    ASSERT_NE(vel, std::string::npos) << t;
    for (; vel != std::string::npos; vel = t.find('\f', vel + 1)) {
        const std::vector<std::string> blad = Regels(t.substr(vel + 1, 2000));
        ASSERT_GT(blad.size(), 4u);
        EXPECT_NE(blad[4].rfind("      ", 0), 0u) << blad[4];
    }
}

// The rules the checks apply without an input of their own are stated in the detailed report with
// their clauses, and only where they apply:
// - IPE 600 S355 in compression: web c/t = (600 - 2 x 19 - 2 x 24) / 12 = 42.83 > 42 eps = 34.2,
//   class 4; compression and buckling on A_eff (5.5.2(10), EN 1993-1-5 4.4): web lambda_p =
//   42.83 / (28.4 x 0.8136 x 2) = 0.927, rho = (0.927 - 0.22) / 0.927^2 = 0.823, the flanges
//   (c/t 4.2) full: A_eff = 15599 - 0.177 x 514 x 12 = 14506 mm²; every check works at f_y 355,
//   so the stress up to which it stays class 3 (235 (42 / 42.83)^2 = 226.0 N/mm²) is not stated;
// - CHS 508 x 6.3 S355 in compression: d/t = 80.6 > 90 eps^2 = 59.6, class 4, and a tube has no
//   effective section here: the checks take the stress up to which it stays class 3 (5.5.2(9)),
//   90 x 235 / 80.6 = 262.3, found to a whole 262 N/mm²;
// - a 200 x 50 strip in S355: t = 50 mm > 40 mm gives f_y = 335 N/mm² (Table 3.1, EN 10025-2);
// - a short HE 200 A column in compression and bending about y with both flanges held over their
//   whole length (no torsional deformations): k_zy = 0 by the note to Table B.1; the same column
//   on fork supports is susceptible to them (6.3.3(1)) and takes Table B.2: class 2, lambda_z =
//   sqrt(5383 x 355 / 27680e3) = 0.263 < 0.4, psi = 0 so CmLT = 0.6, k_zy = min(1 - 0.1 x 0.263
//   x 500 / (0.35 x 0.968 x 1911), 0.6 + 0.263) = min(0.980, 0.863) = 0.863;
// - the braced HE 200 A example (k_zy = 0.854, class 2, t_f = 10 mm) states none of them.
TEST(StaalRapportTeksten, TheRulesAppliedAreStatedWithTheirClauses) {
    const std::string kop = "staal = S355\ncode = 2\ngeschoord = ja ja\noplegging = 1 1\n";
    const struct {
        const char* naam;
        std::string invoer;
        std::vector<std::string> regels;
        std::vector<std::string> niet;
    } gevallen[] = {
        {"klasse4.txt",
         kop + "profiel = IPE600\nlengte = 2000\nkniklengte = 2000 2000\nkipsteunen = 2000\n"
               "doorsnede = 0 -1000 0 0 0 0 0\ndoorsnede = 2000 -1000 0 0 0 0 0\n",
         {"Klasse 4: druk en knik met A_eff = 14506 mm² (NEN-EN 1993-1-5 art. 4.4; 1-1 art. 5.5.2(10))",
          // torsional buckling on the effective area: Nc,Rd = 14506 x 355 = 5149.6 kN, Ncr,T
          // 26272.5 kN, lambda 0.4427, the z-axis curve b of a rolled IPE (6.3.1.4, Table 6.2):
          // phi 0.6393, chi 0.9087
          "N_cr,T = 26272.5 kN, reductiefactor χ_T = 0.909"},
         {"spanningen getoetst tot", "5.5.2(9)"}},
        {"buis_klasse4.txt",
         kop + "profiel = B508/6.3\nlengte = 3000\nkniklengte = 3000 3000\nkipsteunen = 0\n"
               "doorsnede = 0 -1000 0 0 0 0 0\ndoorsnede = 3000 -1000 0 0 0 0 0\n",
         {"Klasse 4, geen effectieve doorsnede voor dit profieltype: knik en kip met A en W_el bij 262 N/mm²",
          "Klasse 4: spanningen getoetst tot 262 N/mm², de grens van klasse 3 (art. 5.5.2(9))"},
         {"A_eff"}},
        {"dikte.txt",
         kop + "profiel = STRIP200*50\nlengte = 2000\nkniklengte = 2000 2000\nkipsteunen = 2000\n"
               "doorsnede = 0 -500 0 0 0 0 0\ndoorsnede = 2000 -500 0 0 0 0 0\n",
         {"f_y = 335 N/mm² bij plaatdikte t = 50.0 mm (NEN-EN 1993-1-1 tabel 3.1)"},
         {}},
        // Above 80 mm Table 3.1 has no row: S355 at 80 < t <= 100 is 315 of EN 10025-2 Table 7.
        {"dikte90.txt",
         kop + "profiel = STRIP200*90\nlengte = 2000\nkniklengte = 2000 2000\nkipsteunen = 2000\n"
               "doorsnede = 0 -500 0 0 0 0 0\ndoorsnede = 2000 -500 0 0 0 0 0\n",
         {"f_y = 315 N/mm² bij plaatdikte t = 90.0 mm (NEN-EN 10025-2 tabel 7)"},
         {"tabel 3.1"}},
        // S460 has no row above 80 mm in either table: f_y(t) = 460 - 0.25 x 90 = 437.5 of EN 1993-1-10 (2.4).
        {"dikte90_s460.txt",
         "staal = S460\ncode = 2\ngeschoord = ja ja\noplegging = 1 1\nprofiel = STRIP200*90\nlengte = 2000\n"
         "kniklengte = 2000 2000\nkipsteunen = 2000\ndoorsnede = 0 -500 0 0 0 0 0\ndoorsnede = 2000 -500 0 0 0 0 0\n",
         {"bij plaatdikte t = 90.0 mm (NEN-EN 1993-1-10 art. 2.3.2)"},
         {"tabel 3.1"}},
        {"kzy.txt",
         kop + "profiel = HE200A\nlengte = 1000\nkniklengte = 1000 1000\nkipsteunen = 0\nkipsteunen_onder = 0\n"
               "doorsnede = 0 -500 0 -10 0 0 0\ndoorsnede = 1000 -500 0 -10 -10 0 0\n",
         {"kzy = 0.000", "k_zy = 0 volgens de opmerking bij NEN-EN 1993-1-1 tabel B.1"},
         {}},
        {"kzy_vorken.txt",
         kop + "profiel = HE200A\nlengte = 1000\nkniklengte = 1000 1000\nkipsteunen = 1000\n"
               "doorsnede = 0 -500 0 -10 0 0 0\ndoorsnede = 1000 -500 0 -10 -10 0 0\n",
         {"kzy = 0.863"},
         {}},
    };
    for (const auto& g : gevallen) {
        const std::string pad = ::testing::TempDir() + "/" + g.naam;
        std::ofstream(pad) << g.invoer;
        int rc = 0;
        const std::string t = Uitvoer(Host() + " staalrapport " + pad + " 2>&1", rc);
        ASSERT_EQ(rc, 0) << g.naam << t;
        for (const std::string& r : g.regels) EXPECT_NE(t.find(r), std::string::npos) << g.naam << ": " << r << "\n" << t;
        for (const std::string& r : g.niet) EXPECT_EQ(t.find(r), std::string::npos) << g.naam << ": " << r << "\n" << t;
    }
    const Rapport r = Maak("he200a_kolom_geschoord.txt");
    ASSERT_EQ(r.rc, 0) << r.uit;
    for (const char* v : {"kzy = 0.854", "klasse 2"}) EXPECT_NE(r.tekst.find(v), std::string::npos) << v;
    for (const char* v : {"tabel B.1", "tabel 3.1", "5.5.2(9)"}) EXPECT_EQ(r.tekst.find(v), std::string::npos) << v;
}

// A quantity symbol and the units its figures take ("A = 5380 mm²", "W_y = 557.1·10³ mm³").
struct SymboolEenheden {
    const char* symbool;
    std::vector<std::string> eenheden;
};

// The first figure of the text that follows "<symbol> = " without a unit of its quantity: a
// figure that ends the line or a cell, or is followed by a word that is no unit of it. A figure
// that a formula goes on from ("f_y = 355 / 1.0 = ...") is a step of the formula, not its result.
std::string FiguurZonderEenheid(const std::string& t, const std::vector<SymboolEenheden>& lijst) {
    const auto ident = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ',' || c == '.' || c == '\'';
    };
    for (const std::string& regel : Regels(t))
        for (const SymboolEenheden& g : lijst) {
            const std::string s = std::string(g.symbool) + " = ";
            for (size_t k = regel.find(s); k != std::string::npos; k = regel.find(s, k + 1)) {
                if (k > 0 && ident(regel[k - 1])) continue;
                size_t i = k + s.size();
                const size_t begin = i;
                if (i < regel.size() && regel[i] == '-') ++i;
                while (i < regel.size() && (std::isdigit(static_cast<unsigned char>(regel[i])) || regel[i] == '.')) ++i;
                if (i == begin || !std::isdigit(static_cast<unsigned char>(regel[i - 1]))) continue;  // no figure
                for (const char* macht : {"·10³", "·10⁴", "·10⁶", "·10⁹"})
                    if (regel.compare(i, std::strlen(macht), macht) == 0) i += std::strlen(macht);
                while (i < regel.size() && regel[i] == ' ') ++i;
                if (i < regel.size() && (std::strchr("*/x+-=(^", regel[i]) || regel.compare(i, 2, "×") == 0 ||
                                         regel.compare(i, 2, "·") == 0))
                    continue;  // the formula goes on
                bool eenheid = false;
                for (const std::string& e : g.eenheden) eenheid = eenheid || regel.compare(i, e.size(), e) == 0;
                if (!eenheid) return regel;
            }
        }
    return std::string();
}

// A row with two intermediate values in a unit (the compressed T-flange's N_T,Ed and N_b,T,Rd in
// kN as "...e3") keeps a blank between them when both reach four figures before the point. HE 300 A
// S235 stub of 0.4 m, N -900 kN, M_y -152 kNm: the tee of the flange, a sixth of the web and the
// root fillets has e_T = 10.03 mm from its outer face (exact outline), z = 290 - 2 e_T = 269.95 mm,
// N_T,Ed = 900 / 2 + 152e3 / 269.95 = 1013.1 kN.
TEST(StaalRapportTeksten, TwoIntermediateValuesInAUnitStaySeparate) {
    const Rapport r = MaakVerificatie("hs15_nmv_hea300_druk.txt");
    ASSERT_EQ(r.rc, 0) << r.uit;
    bool gevonden = false;
    for (const std::string& regel : Regels(r.tekst)) {
        if (regel.find("Gedrukte T-rand (formule") == std::string::npos) continue;
        gevonden = true;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(regel, m, std::regex(R"(\(formule +([0-9.]+)e3 +([0-9.]+)e3 )"))) << regel;
        const double nEd = std::stod(m[1].str()), nRd = std::stod(m[2].str());
        EXPECT_NEAR(nEd, 1013.1, 0.002 * 1013.1) << regel;
        EXPECT_GT(nRd, nEd) << regel;
    }
    EXPECT_TRUE(gevonden) << r.tekst;
}

// The text report of every example of the member jobs and of the steel, concrete, general and
// connection modules shows its symbols and numbers as an engineer writes them: no ASCII names of
// Greek letters or partial factors ("chi", "lambda", "phi", "gamma_M0", "kappa_1", "Chi,LT"), no
// "mm2", "<=" or ">=", no exponent forms ("4.50e+07", "557.1 e3"), no negative zero ("-0.000"),
// no decimal comma beside the decimal point, and a figure of a quantity with a unit carries it.
TEST(StaalRapportTeksten, NoExampleReportShowsAsciiForms) {
    const struct {
        const char* opdracht;
        const char* voorbeeld;
    } rapporten[] = {
        {"staal", "ipe300_ligger.txt"},
        {"staal", "ipe300_kolomligger.txt"},
        {"staal", "he200a_kolom.txt"},
        {"staalrapport", "ipe300_ligger_ongesteund.txt"},
        {"staalrapport", "ipe300_kolomligger.txt"},
        {"staalrapport", "he200a_kolom_geschoord.txt"},
        {"staalrapport", "he200a_kolom_brand.txt"},
        {"module doorsnedecontrole", "doorsnedecontrole.txt"},
        {"module kipstabiliteit", "kipstabiliteit_ligger.txt"},
        {"module kipstabiliteit", "kipstabiliteit_eindmomenten.txt"},
        {"module kniklengte", "kniklengte.txt"},
        {"module knikstabiliteit", "knikstabiliteit.txt"},
        {"module profielgrootheden", "profielgrootheden.txt"},
        {"module profielkeuze", "profielkeuze.txt"},
        {"module willekeurigestaaf", "willekeurigestaaf_ligger_kipsteunen.txt"},
        {"module buiging", "buiging.txt"},
        {"module buigingontwerp", "buigingontwerp.txt"},
        {"module dwarskracht", "dwarskracht.txt"},
        {"module torsie", "torsie.txt"},
        {"module torsie", "torsie_controle.txt"},
        {"module verankering", "verankering.txt"},
        {"module balkon", "balkon.txt"},
        {"module bordes", "bordes.txt"},
        {"module pons", "pons.txt"},
        {"module platen", "platen.txt"},
        {"module funderingsplaat", "funderingsplaat.txt"},
        {"module gekoppeld", "gekoppeld.txt"},
        {"module koker", "koker.txt"},
        {"module gestapeld", "gestapeld.txt"},
        {"module strippen4", "strippen4.txt"},
        {"module strippen2", "strippen2.txt"},
        {"module heikalender", "heikalender.txt"},
        {"verbinding", "verbinding_kopplaat.vrb"},
        {"verbinding", "verbinding_kopplaat_vlak.vrb"},
        {"verbinding", "verbinding_console.vrb"},
        {"verbinding", "verbinding_gelast.vrb"},
        {"verbinding", "verbinding_stuik.vrb"},
        {"verbinding", "verbinding_hoekstaal.vrb"},
        {"verbinding", "verbinding_eindplaat.vrb"},
        {"verbinding", "verbinding_lipplaat.vrb"},
        {"verbinding", "verbinding_knoopplaat.vrb"},
        {"verbinding", "verbinding_voetplaat.vrb"},
        {"verbinding", "verbinding_ontwerp.vrb"},
        {"verbinding", "verbinding_buis_k.vrb"},
        {"verbinding", "verbinding_buis_t.vrb"},
        {"verbinding", "verbinding_buis_x.vrb"},
        {"verbinding", "verbinding_koker_k.vrb"},
        {"verbinding", "verbinding_koker_t.vrb"},
        {"verbinding", "verbinding_koker_x.vrb"},
    };
    const char* vormen[] = {"chi", "Chi,", "lambda", "phi", "theta", "alpha", "beta", "gamma_", "kappa_", "sigma", "tau",
                            "rho", "psi", "eps", "epsilon", "mu", "omega", "delta", "mm2", "mm3", "mm4", "N/mm2", "kNm2",
                            "e+0", "e-0", " e3", " e4", " e6", "<=", ">=", "¤"};
    const std::vector<SymboolEenheden> grootheden = {
        {"A", {"mm²", "m²"}},
        {"W_y", {"mm³"}},
        {"W_z", {"mm³"}},
        {"W_pl,y", {"mm³"}},
        {"W_el,y", {"mm³"}},
        {"I_y", {"mm⁴"}},
        {"I_z", {"mm⁴"}},
        {"I_t", {"mm⁴"}},
        {"I_w", {"mm⁶"}},
        {"f_y", {"N/mm²"}},
        {"f_yd", {"N/mm²"}},
        {"f_u", {"N/mm²"}},
        {"f_ck", {"N/mm²"}},
        {"f_cd", {"N/mm²"}},
        {"N_Ed", {"kN"}},
        {"V_Ed", {"kN"}},
        {"M_Ed", {"kNm", "kN·m"}},
        {"M_cr", {"kNm", "kN·m"}},
        {"L", {"m", "mm"}},
        {"l_kip", {"m"}},
        {"l_g", {"m"}},
        {"S", {"mm"}},  // the torsion length of the Dutch annex's M_cr, sqrt(E I_w / G I_t)
        {"F", {"kN"}},
        {"q", {"kN/m"}},
    };
    const std::string txt = ::testing::TempDir() + "/rapport_ascii.txt";
    for (const auto& r : rapporten) {
        fs::remove(txt);
        int rc = 0;
        const std::string uit =
            Uitvoer(Host() + " " + r.opdracht + " " + Voorbeeld(r.voorbeeld) + " --txt " + txt + " 2>&1", rc);
        std::string t = Lees(txt);
        ASSERT_FALSE(t.empty()) << r.voorbeeld << uit;
        // The host's lists of the fields left out (default or derived) name them by their input keys, as the file does.
        for (const std::string eind : {" (standaardwaarde)\n", " (afgeleid)\n"}) {
            for (size_t e = t.find(eind); e != std::string::npos; e = t.find(eind)) {
                const size_t b = t.rfind('\n', e);
                t.erase(b == std::string::npos ? 0 : b, e + eind.size() - (b == std::string::npos ? 0 : b));
            }
        }
        const auto letter = [&](size_t i) { return i < t.size() && std::isalpha(static_cast<unsigned char>(t[i])); };
        const auto cijfer = [&](size_t i) { return i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])) != 0; };
        const auto omgeving = [&](size_t k) { return k == std::string::npos ? std::string() : t.substr(k > 40 ? k - 40 : 0, 80); };
        for (const char* v : vormen) {
            // a form that starts or ends with a letter counts as a word of its own ("chi", not "machine")
            const std::string w(v);
            size_t k = t.find(w);
            while (k != std::string::npos &&
                   ((std::isalpha(static_cast<unsigned char>(w.front())) && k > 0 && letter(k - 1)) ||
                    (std::isalpha(static_cast<unsigned char>(w.back())) && letter(k + w.size()))))
                k = t.find(w, k + 1);
            EXPECT_EQ(k, std::string::npos) << r.voorbeeld << ": \"" << v << "\" in \"" << omgeving(k) << "\"";
        }
        // A negative zero: a minus, zeros and a point, then no other digit ("-0.000", not "-0.00089").
        size_t nul = t.find("-0");
        for (; nul != std::string::npos; nul = t.find("-0", nul + 1)) {
            if (nul > 0 && cijfer(nul - 1)) continue;
            size_t i = nul + 1;
            while (i < t.size() && (t[i] == '0' || t[i] == '.')) ++i;
            if (!cijfer(i)) break;
        }
        EXPECT_EQ(nul, std::string::npos) << r.voorbeeld << ": negative zero in \"" << omgeving(nul) << "\"";
        // One decimal separator per report: the point of the figures, no decimal comma beside it.
        size_t komma = t.find(',');
        while (komma != std::string::npos && !(komma > 0 && cijfer(komma - 1) && cijfer(komma + 1)))
            komma = t.find(',', komma + 1);
        EXPECT_EQ(komma, std::string::npos) << r.voorbeeld << ": \"" << omgeving(komma) << "\"";
        EXPECT_EQ(FiguurZonderEenheid(t, grootheden), "") << r.voorbeeld;
    }
}

}  // namespace
