// The buckling length and buckling stability modules through the host's module job: the shipped
// examples run to a PDF report whose text shows the hand-computed results, and refused input
// gets the module's message and no report.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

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

std::string Host() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "krcon-host").string();
}

std::string Voorbeeld(const char* naam) {
    return (std::filesystem::path(KR_TEST_FIXTURES).parent_path().parent_path() / "resources/examples" / naam).string();
}

// Runs the module on the input file to a PDF; answers the PDF's text ("" when none was written).
std::string PdfTekst(const char* module, const std::string& invoer, int& rc, std::string& uit) {
    const std::string pdf = (std::filesystem::temp_directory_path() / (std::string("krcon_") + module + ".pdf")).string();
    std::filesystem::remove(pdf);
    uit = Uitvoer(Host() + " module " + module + " " + invoer + " --pdf " + pdf + " 2>&1", rc);
    if (!std::filesystem::exists(pdf)) return "";
    int rcTekst = 0;
    return Uitvoer("pdftotext -layout " + pdf + " - 2>&1", rcTekst);
}

TEST(KnikModulesHost, TheExamplesRunToAPdfReport) {
    struct Geval {
        const char* module;
        std::vector<const char*> verwacht;
    };
    const Geval gevallen[] = {
        // HE 200 A braced, c = 2/(3 pi) = 0.2122 at both ends: Lbuc = 2/3 * 5 m (test_staal_kniklengte).
        // (the report's head and foot widen the text layout: the two values stand further apart)
        {"kniklengte", {"HEA200", "5.00", "0.00684", "0.2122          0.2122", "3.33"}},
        // HE 200 A S235, 4 m both ways: chi_y 0.878, chi_z 0.628, torsional buckling 0.306
        // (test_staal_knikstabiliteit); with end moments the member is checked by 6.3.3.
        {"knikstabiliteit", {"HEA200", "Gewalst", "235", "-300.00", "0.878", "0.628", "Art. 6.3.3", "UC torsieknik"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.module);
        int rc = 0;
        std::string uit;
        const std::string tekst = PdfTekst(g.module, Voorbeeld((std::string(g.module) + ".txt").c_str()), rc, uit);
        ASSERT_EQ(rc, 0) << uit;
        ASSERT_FALSE(tekst.empty()) << uit;
        for (const char* v : g.verwacht) EXPECT_NE(tekst.find(v), std::string::npos) << v << "\n" << tekst;
    }
}

TEST(KnikModulesHost, RefusedInputGetsTheModulesMessageAndNoReport) {
    struct Geval {
        const char* module;
        const char* invoer;
        const char* melding;
    };
    const Geval gevallen[] = {
        {"kniklengte", "profiel = IPE333\nkolomlengte = 5\n", "De staaf kon niet worden getoetst."},
        {"kniklengte", "profiel = HEA200\nkolomlengte = 0.01\n", "Kolomlengte"},
        {"knikstabiliteit", "profiel = HEA200\nstaalsoort = 235\nsysteemlengte = 4\nnormaalkracht = -300\naanpendelende_belasting = -100\n",
         "Aanpendelende belasting"},
        {"knikstabiliteit", "profiel = HEA200\nstaalsoort = 235\nsysteemlengte = 4\nnormaalkracht = -300\nbelastingfactor = 10.01\n",
         "Belastingfactor"},
    };
    const auto map = std::filesystem::temp_directory_path();
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.invoer);
        const std::string invoer = (map / "krcon_knik_fout.txt").string();
        std::ofstream(invoer) << "# refused\n" << g.invoer;
        int rc = 0;
        std::string uit;
        const std::string tekst = PdfTekst(g.module, invoer, rc, uit);
        EXPECT_NE(rc, 0) << uit;
        EXPECT_NE(uit.find(g.melding), std::string::npos) << uit;
        EXPECT_TRUE(tekst.empty());
    }
}

}  // namespace
