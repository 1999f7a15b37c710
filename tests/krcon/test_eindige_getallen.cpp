// Hostile numbers: nan, inf and values beyond the range of the field are refused by the module
// pages, the host's input readers and the thermal program's result reader; and a module job that
// records a message does not leave its message block behind.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "CompositeFire.h"
#include "KrConValideer.h"
#include "StaalBetonBrand.h"
#include "StaalKipstabiliteit.h"
#include "krtest.h"
#include "plat_krgrf.h"

namespace {

namespace fs = std::filesystem;

KRVALIDATE Item(const char* onder, const char* boven, const char* caption, int type) {
    KRVALIDATE v{};
    v.controlId = 217;
    std::strcpy(v.onder, onder);
    std::strcpy(v.boven, boven);
    std::strcpy(v.caption, caption);
    v.type = type;
    return v;
}

class EindigeGetallenTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        dlg = win32::CreateHeadlessWindow("Pagina", "");
    }
    void TearDown() override {
        DestroyWindow(dlg);
        krtest::Test::TearDown();
    }
    HWND dlg = nullptr;
};

TEST_F(EindigeGetallenTest, APageRefusesNanInfAndOverflowAsABadNumber) {
    // Every spelling strtod takes for nan and inf, 1e400 (beyond double) and 1e39 (beyond float):
    // each gets the field's own "Verkeerde invoer" box, whatever the limits.
    const char* teksten[] = {"nan", "NaN", "-nan", "nan(0x1)", "inf", "-INF", "Infinity", "1e400", "-1e400", "1e39", "1,0e39"};
    const KRVALIDATE items[] = {Item("0.01", "10", "Belastingfactor", -1), Item("-1e38", "1e38", "E-modulus", -2)};
    for (const KRVALIDATE& item : items)
        for (const char* t : teksten) {
            win32::ClearRecordedMessageBoxes();
            char tekst[30];
            std::strcpy(tekst, t);
            EXPECT_EQ(ValideerInvoerTekst(dlg, tekst, &item, nullptr), 1) << item.caption << " " << t;
            ASSERT_EQ(Boxes().size(), 1u) << t;
            EXPECT_EQ(Boxes()[0].text, "Verkeerde invoer: " + std::string(tekst)) << t;
            EXPECT_EQ(Boxes()[0].caption, item.caption);
        }
    // the largest float still passes a field whose limits allow it
    char tekst[30] = "3.4e38";
    const KRVALIDATE ruim = Item("-1e39", "1e39", "E-modulus", -2);
    EXPECT_EQ(ValideerInvoerTekst(dlg, tekst, &ruim, nullptr), 0);
}

// ---- the host's readers -------------------------------------------------------------------------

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

std::string Host() { return (fs::read_symlink("/proc/self/exe").parent_path() / "krcon-host").string(); }

TEST(EindigeGetallenHost, TheHostRefusesANonFiniteNumberNamingTheFileLineAndKey) {
    struct Geval {
        const char* opdracht;  // the job and its arguments before the file
        const char* invoer;
        int rc;                // expected exit code, -1: any refusal
        const char* melding;   // "%s" the file
    };
    const Geval gevallen[] = {
        {"module knikstabiliteit", "belastingfactor = nan\n", 1, "%s:2: belastingfactor: \"nan\" is geen eindig getal"},
        {"module knikstabiliteit", "belastingfactor = 1e400\n", 1, "%s:2: belastingfactor: \"1e400\" is geen eindig getal"},
        // The host's refusals name file, line and key, in Dutch, with exit code 1 (input refused).
        {"staal", "profiel = IPE300\nlengte = inf\n", -1, "%s:3: lengte: \"inf\" is geen getal"},
        {"raamwerk", "knoop 1 0 0\nknoop 2 0 nan\n", 1, "%s:3: knoop: \"nan\" is geen eindig getal (z)"},
        {"raamwerk", "knoop 1 0 0\nknoop 2 0 4\ngeval 1 G\nknooplast 1 2 1 0 inf\n", 1,
         "%s:5: knooplast: \"inf\" is geen eindig getal (M)"},
        {"raamwerk", "knoop 1 0 0\nknoop 2 0 4\ngeval 1 G 1e400\n", 1,
         "%s:4: geval: \"1e400\" is geen eindig getal (eigen gewicht)"},
        {"raamwerk", "knoop 1 0 0\nknoop 2 0 4\ngeval 1 G\ncombinatie 1 C 1 1:nan\n", 1,
         "%s:5: combinatie: factor \"1:nan\""},
    };
    const fs::path map = fs::temp_directory_path();
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.invoer);
        const std::string invoer = (map / "krcon_niet_eindig.txt").string();
        std::ofstream(invoer) << "# refused\n" << g.invoer;
        const std::string pdf = (map / "krcon_niet_eindig.pdf").string();
        fs::remove(pdf);
        int rc = 0;
        const bool module = std::strncmp(g.opdracht, "module", 6) == 0;
        const std::string uit =
            Uitvoer(Host() + " " + g.opdracht + " " + invoer + (module ? " --pdf " + pdf : "") + " 2>&1", rc);
        if (g.rc >= 0)
            EXPECT_EQ(rc, g.rc) << uit;
        else
            EXPECT_NE(rc, 0) << uit;
        // the lines of the file count from its first, the comment included
        std::string melding = g.melding;
        const size_t plek = melding.find("%s");
        if (plek != std::string::npos) melding.replace(plek, 2, invoer);
        EXPECT_NE(uit.find(melding), std::string::npos) << melding << "\n" << uit;
        EXPECT_FALSE(fs::exists(pdf));
    }
}

// ---- the thermal program's result -------------------------------------------------------------

TEST(EindigeGetallenThermisch, AResultMustBeAFiniteNumberInItsRange) {
    struct Geval {
        const char* inhoud;
        const char* fout;  // "line: word" of the refusal
    };
    // N_fi,Rd in N up to 1e9, the slenderness up to 100, neither negative.
    const Geval gevallen[] = {
        {"inf 0.25\n", "1: inf"},     {"1234.5 nan\n", "1: nan"},   {"1e400 0.25\n", "1: 1e400"},
        {"1234.5\n-0.1\n", "2: -0.1"}, {"-5 0.25\n", "1: -5"},        {"1234.5 1e3\n", "1: 1e3"},
        {"2e9 0.25\n", "1: 2e9"},      {"\n1234.5x 0.2\n", "2: 1234.5x"},
    };
    const std::string pad = (fs::temp_directory_path() / "krcon_pot.res").string();
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.inhoud);
        std::ofstream(pad, std::ios::binary) << g.inhoud;
        double a = -1, b = -1;
        EXPECT_EQ(CompositeFire_ReadResult(pad.c_str(), &a, &b), 0);
        EXPECT_EQ(a, 0);
        // a refused second value does not pass the applicability limit
        EXPECT_GT(b, StaalBeton_GrensTweedeResultaat());
        EXPECT_EQ(std::string(CompositeFire_ReadError()), pad + ":" + g.fout);
    }
    std::ofstream(pad, std::ios::binary) << "4441000.0\r\n0.4500\r\n";
    double a = -1, b = -1;
    EXPECT_EQ(CompositeFire_ReadResult(pad.c_str(), &a, &b), 1);
    EXPECT_DOUBLE_EQ(a, 4441000.0);
    EXPECT_DOUBLE_EQ(b, 0.45);
    EXPECT_STREQ(CompositeFire_ReadError(), "");
}

}  // namespace
