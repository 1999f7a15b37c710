// Structure dumps of the connection record: a calculated end-plate connection prints every member
// of the record once and in declaration order, and the four-index bolt-row table element by
// element.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../../src/krstldll/dumps/StructDumps.h"
#include "plat_krlib.h"
#include "plat_win32.h"
#include "vrb_test.h"
#include "vrbfile_profielgegevens.h"
#include "vrbfile_vrb_file.h"
#include "vrbmain.h"
#include "vrbutil.h"

namespace {

class StructDumpVerbindingTest : public vrbtest::VrbTest {
protected:
    void SetUp() override {
        vrbtest::VrbTest::SetUp();
        win32::ClearDebugOutput();
    }
    void TearDown() override {
        win32::ClearDebugOutput();
        vrbtest::VrbTest::TearDown();
    }
};

std::vector<std::string> Regels() {
    std::vector<std::string> r;
    const std::string& t = win32::DebugOutput();
    size_t begin = 0;
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i] == '\n') {
            r.push_back(t.substr(begin, i - begin));
            begin = i + 1;
        }
    return r;
}

// The start of a line of member `naam` at nesting level 1: three blanks, then the label "   " +
// the name padded to 20, right-aligned in 30; a nested record starts its block with its begin line
// at level 2.
std::string Begin(const structdump::Veld& v) {
    char label[128];
    const bool array = v.ndim > 0;
    const bool record = v.soort == structdump::Soort::Record || v.soort == structdump::Soort::Pointer;
    std::string naam = std::string(record ? "struct " : "") + v.naam;
    for (int d = 0; array && d < v.ndim; ++d) naam += "[0]";
    std::snprintf(label, sizeof label, "   %-20s", naam.c_str());
    char regel[256];
    if (record)
        std::snprintf(regel, sizeof regel, "      >>> begin structure %%s %s", label);
    else
        std::snprintf(regel, sizeof regel, "   %30s", label);
    return regel;
}

TEST_F(StructDumpVerbindingTest, CalculatedEndPlateConnectionPrintsEveryMemberOnceInOrder) {
    STR_VERBINDING* vrb = Record();
    ASSERT_NE(vrb, nullptr);
    STR_STANDAARD_INSTELLINGEN inst{};
    inst.e2NormType = 2;
    inst.eVerbType = 2;
    inst.Fyd = 235.0f;
    inst.eKlassKonstr = 1;
    inst.BoutKwaliteit = 8.8f;
    inst.AnkerKwaliteit = 4.6f;
    inst.fBetonKwaliteit = 25.0f;
    inst.fVoegKwaliteit = 30.0f;
    inst.EBeton = 10000.0f;
    inst.EVoeg = 12000.0f;
    STR_ONTWERPGEGEVENS ontwerp{0.4f, 1.25f, 0.5f, 1.2f};
    const std::string bouten = krlib::ResourceRoot() + "/data/krvrbbtp.dat";
    const std::string bestand = krlib::ResourceRoot() + "/examples/verbinding_kopplaat.vrb";
    int32_t alleenLezen = 0, normReset = 0;
    float versie = 0.0f;
    ASSERT_EQ(KRVRB_IO_Verbinding(nullptr, nullptr, 0, 2, bestand.c_str(), bouten.c_str(), &inst, &ontwerp,
                                  &alleenLezen, 0, 0, 0, "", vrb, &versie, &normReset),
              0);
    ASSERT_EQ(KRVRB_Load_ProfielGegevens(&inst, 1, 4, 10, vrb), 1);
    ASSERT_EQ(KRVRB_AanvullenOntbrekendeGegevens(bouten.c_str(), 0, &inst, &ontwerp, vrb), 0);
    KRVRB_BerekeningVerbinding(vrb, nullptr, 0, 0);
    const float mvudWaarde = vrb->rsm[0].M_vud;  // copied out of the packed record
    ASSERT_GT(mvudWaarde, 0.0f) << "the end plate was calculated";

    win32::ClearDebugOutput();
    StructDump_Context ctx{0, 0};
    StructDump_STR_VERBINDING(&ctx, "vrb", vrb, "");
    EXPECT_EQ(ctx.Niveau, 0);
    const auto r = Regels();
    ASSERT_GT(r.size(), 10000u);
    EXPECT_EQ(r[1], "   >>> begin structure STR_VERBINDING vrb");
    EXPECT_EQ(r[r.size() - 2], "   <<< einde structure STR_VERBINDING");

    const structdump::Record& rec = StructDump_Tabel_STR_VERBINDING();
    size_t vanaf = 2;
    for (size_t i = 0; i < rec.aantal; ++i) {
        const structdump::Veld& v = rec.velden[i];
        if (v.soort == structdump::Soort::Padding || v.soort == structdump::Soort::Overslaan) continue;
        std::string begin = Begin(v);
        size_t gevonden = 0, eerste = r.size();
        for (size_t k = 2; k < r.size(); ++k) {
            bool past;
            if (begin.find("%s") != std::string::npos) {
                const std::string voor = begin.substr(0, begin.find("%s"));
                const std::string na = begin.substr(begin.find("%s") + 2);
                past = r[k].rfind(voor, 0) == 0 && r[k].size() >= na.size() &&
                       r[k].compare(r[k].size() - na.size(), na.size(), na) == 0;
            } else {
                past = r[k].rfind(begin, 0) == 0;
            }
            if (past) {
                ++gevonden;
                eerste = std::min(eerste, k);
            }
        }
        EXPECT_EQ(gevonden, 1u) << v.naam;
        EXPECT_GT(eerste, vanaf) << v.naam << " out of order";
        vanaf = eerste;
    }
    // the calculated moment capacity is in the dump, as a float with six decimals
    char mvud[64];
    std::snprintf(mvud, sizeof mvud, "%20.6f", static_cast<double>(mvudWaarde));
    bool staat = false;
    for (const auto& l : r)
        if (l.find("M_vud") != std::string::npos && l.find(mvud) != std::string::npos) staat = true;
    EXPECT_TRUE(staat);
}

TEST_F(StructDumpVerbindingTest, FourIndexBoltRowTablePrintsEightyBlocks) {
    static STR_VERBINDING_TUSRES tus{};
    StructDump_Context ctx{0, 0};
    StructDump_STR_VERBINDING_TUSRES(&ctx, "", &tus, "");
    size_t n = 0;
    std::string laatste;
    for (const auto& l : Regels())
        if (l.find(">>> begin structure STR_BOUTRIJGEGEVENS    struct brg[") != std::string::npos) {
            ++n;
            laatste = l;
        }
    EXPECT_EQ(n, 80u);  // 10 x 2 x 2 x 2
    EXPECT_NE(laatste.find("struct brg[9][1][1][1]"), std::string::npos);
}

}  // namespace
