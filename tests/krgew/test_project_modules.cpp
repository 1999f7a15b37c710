// The concrete, timber and masonry parts of a project file: hand-made bodies of older versions
// and their repairs, the bounds on stored counts, the reinforcement and stirrup groups, and a
// round trip of one part of every kind.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CQnException.h"
#include "ConModules.h"
#include "ConRecords.h"
#include "RUzConBasisDoc.h"
#include "krtest.h"
#include "plat_krdlg.h"
#include "plat_krhou.h"

namespace {

struct Bytes {
    std::vector<uint8_t> b;
    Bytes& I(int32_t v) { return Raw(&v, 4); }
    Bytes& F(float v) { return Raw(&v, 4); }
    Bytes& D(double v) { return Raw(&v, 8); }
    Bytes& S(const std::string& s) {
        b.push_back(static_cast<uint8_t>(s.size()));
        return Raw(s.data(), s.size());
    }
    Bytes& Raw(const void* p, size_t n) {
        const auto* c = static_cast<const uint8_t*>(p);
        b.insert(b.end(), c, c + n);
        return *this;
    }
    Bytes& Zeros(size_t n) {
        b.insert(b.end(), n, 0);
        return *this;
    }
    // A data block: its length, then its bytes.
    Bytes& Block(const std::vector<uint8_t>& blok) {
        I(static_cast<int32_t>(blok.size()));
        return Raw(blok.data(), blok.size());
    }
    Bytes& Eor() { return S("<eor>"); }
};

std::vector<uint8_t> Blok(size_t n) { return std::vector<uint8_t>(n, 0); }
template <class T>
void Zet(std::vector<uint8_t>& b, size_t off, T v) {
    std::memcpy(b.data() + off, &v, sizeof v);
}

double Dbl(const CConInvoerData* r, int off) {
    double v;
    std::memcpy(&v, r->Invoer() + off, 8);
    return v;
}
float Flt(const CConInvoerData* r, int off) { return r->GetF(off); }
int32_t Int(const CConInvoerData* r, int off) { return r->GetI(off); }

class ProjectModules : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        app_ = std::make_unique<RUzConBasisApp>(1);
        doc_ = new RUzConBasisDoc();
        app_->SetDoc(doc_);
    }
    void TearDown() override {
        app_.reset();
        krtest::Test::TearDown();
    }

    // One part body of a file of version v read by the read factory.
    std::unique_ptr<CConInvoerData> ReadBody(int versie, int type, NORM_TYPE norm, const std::vector<uint8_t>& bytes) {
        doc_->SetVersieNummer(versie);
        CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
        CArchive ar(&file, CArchive::load);
        CQnArchiveGew q(ar);
        std::unique_ptr<CConData> r(CreateConDataFromArchive(q, type, norm));
        EXPECT_EQ(file.GetPosition(), bytes.size()) << "the body was not read to its end";
        return std::unique_ptr<CConInvoerData>(dynamic_cast<CConInvoerData*>(r.release()));
    }

    std::vector<uint8_t> WriteBody(CConData* r, int type, NORM_TYPE norm) {
        doc_->SetVersieNummer(49);
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            CQnArchiveGew q(ar);
            SerializeConDataBody(q, type, norm, r);
        }
        return file.Bytes();
    }

    std::unique_ptr<RUzConBasisApp> app_;
    RUzConBasisDoc* doc_ = nullptr;
};

// A shear body of version 9: the 752-byte reinforcement and the 176-byte stirrup form; section
// kind 1 (R84, geometry offset 76) so that no layer check runs.
std::vector<uint8_t> Dwarskracht9(float theta) {
    Bytes f;
    f.I(1).S("Balk").I(2).I(0);
    auto geo = Blok(88);
    Zet<int32_t>(geo, 76, 1);
    f.Block(geo).Block(Blok(752));
    auto beugels = Blok(176);
    Zet(beugels, 168, theta);
    f.Block(beugels).Block(Blok(24));
    return f.b;
}

TEST_F(ProjectModules, ShearStrutAngleOnReading) {
    // cot(21.8) = 2.5002 lies within 1 to 2.501; cot(21.7) = 2.5129 and cot(60) = 0.577 do not;
    // cot(45) = 1 stays; version 8 knows no angle, 45 always.
    struct Geval {
        int versie;
        float theta, verwacht;
    } gevallen[] = {{9, 21.8f, 21.8f}, {9, 21.7f, 45.0f}, {9, 60.0f, 45.0f}, {9, 45.0f, 45.0f}, {8, 30.0f, 45.0f}};
    for (const Geval& g : gevallen) {
        auto r = ReadBody(g.versie, 25, 2, Dwarskracht9(g.theta));
        ASSERT_NE(r, nullptr);
        EXPECT_FLOAT_EQ(Flt(r.get(), 3232), g.verwacht) << "version " << g.versie << " theta " << g.theta;
        EXPECT_EQ(Int(r.get(), 3236), 1);  // lever-arm kind of files before version 20
    }
}

// A bending body of version 6: the steel repair from the grade table.
std::vector<uint8_t> Buiging6(int32_t staalSoort) {
    Bytes f;
    f.I(1).S("Ligger").I(0).I(0).I(0);
    auto geo = Blok(88);
    Zet<int32_t>(geo, 76, 1);
    Zet<int32_t>(geo, 84, 1);  // R92, the concrete stress-strain type
    auto wap = Blok(752);
    Zet<int32_t>(wap, 0, staalSoort);
    Zet<double>(wap, 256, 435.0);  // stored fyk
    Zet<double>(wap, 264, 0.02);   // stored eps_uk
    f.Block(geo).Block(wap).Block(Blok(488));
    return f.b;
}

TEST_F(ProjectModules, BendingSteelRepairBeforeVersion7) {
    // B500B (grade 5): fyk 500, eps_uk 5.0 % = 0.05; "User" (10) 0 and 0. A grade outside 1 to
    // 10 keeps the stored 435 and 0.02: the table is not read outside its rows.
    struct Geval {
        int32_t soort;
        double fyk, eps;
    } gevallen[] = {{5, 500.0, 0.05}, {1, 400.0, 0.025}, {10, 0.0, 0.0}, {0, 435.0, 0.02}, {11, 435.0, 0.02}, {-3, 435.0, 0.02}};
    for (const Geval& g : gevallen) {
        auto r = ReadBody(6, 24, 2, Buiging6(g.soort));
        ASSERT_NE(r, nullptr);
        EXPECT_DOUBLE_EQ(Dbl(r.get(), 128), g.fyk) << g.soort;
        EXPECT_DOUBLE_EQ(Dbl(r.get(), 136), g.eps) << g.soort;
        EXPECT_EQ(Int(r.get(), 120), 2);
        EXPECT_EQ(Int(r.get(), 92), 3);
        EXPECT_EQ(Int(r.get(), 5216), 50);  // reference period of files before version 15
    }
}

TEST_F(ProjectModules, PunchingLoadConversionBeforeVersion49) {
    auto geo = Blok(200);
    Zet<double>(geo, 88, 0.05);   // R96
    Zet<double>(geo, 96, 0.25);   // R104
    auto bel = Blok(256);
    Zet<double>(bel, 8, 0.004);   // R216
    const auto body = [&](int versie) {
        Bytes f;
        f.I(1).S("Pons").I(3).I(0).Block(geo).Block(bel).Block(Blok(24)).Eor();
        return ReadBody(versie, 28, 2, f.b);
    };
    // t = 0.25, s = 0.30: R416 = 0.004 * 1000 * 0.25 = 1.0; R448 = 0.004; R432 = 0.004 * 1000 *
    // 0.30 = 1.2; the texts "%.0f" of 1.0 and 1.2 are "1"; then R216 and R448 times 100 = 0.4.
    auto r = body(48);
    ASSERT_NE(dynamic_cast<CConBetonPonsEurocode*>(r.get()), nullptr);
    EXPECT_EQ(Int(r.get(), 0), 5);  // TypeBetonBerekening 3 comes out as 5
    EXPECT_NEAR(Dbl(r.get(), 416), 1.0, 1e-12);
    EXPECT_NEAR(Dbl(r.get(), 432), 1.2, 1e-12);
    EXPECT_STREQ(reinterpret_cast<const char*>(r->Invoer() + 336), "1");
    EXPECT_STREQ(reinterpret_cast<const char*>(r->Invoer() + 376), "1");
    EXPECT_NEAR(Dbl(r.get(), 448), 0.4, 1e-12);
    EXPECT_NEAR(Dbl(r.get(), 216), 0.4, 1e-12);
    auto nu = body(49);
    EXPECT_DOUBLE_EQ(Dbl(nu.get(), 216), 0.004);
    EXPECT_DOUBLE_EQ(Dbl(nu.get(), 416), 0.0);
}

TEST(ProjectPunching, ColumnHeadFlags) {
    // Head present (a > 0, b > 0 and a circular column or c > 0): p = 0 for a rectangular
    // column, else 1, q = 1; no head: p = q = k.
    struct Geval {
        int32_t k;
        double a, b, c;
        int32_t p, q;
    } gevallen[] = {{0, 400, 25, 25, 0, 1}, {2, 400, 25, 25, 1, 1}, {2, 400, 0, 0, 2, 2}, {0, 400, 25, 0, 0, 0}, {1, 0, 25, 25, 1, 1}};
    for (const Geval& g : gevallen) {
        int32_t p = -1, q = -1;
        BetonPonsVlaggen(g.k, g.a, g.b, g.c, &p, &q);
        EXPECT_EQ(p, g.p) << g.k << " " << g.a << " " << g.b << " " << g.c;
        EXPECT_EQ(q, g.q);
    }
}

TEST_F(ProjectModules, OldCodePunchingFlagRuleAndRepairOfVersion6) {
    auto geo = Blok(192);
    Zet<double>(geo, 64, 400.0);   // R72, head height
    Zet<int32_t>(geo, 160, 2);     // R168, circular column
    Zet<double>(geo, 176, 25.0);   // R184, head size (cleared for version 6)
    Bytes f;
    f.I(1).S("Pons").I(5).I(0).Block(geo).Block(Blok(88));
    auto r = ReadBody(6, 28, 1, f.b);
    ASSERT_NE(dynamic_cast<CConBetonPonsTGB*>(r.get()), nullptr);
    EXPECT_EQ(Int(r.get(), 180), 3);
    EXPECT_DOUBLE_EQ(Dbl(r.get(), 184), 0.0);
    EXPECT_EQ(Int(r.get(), 264), 2);
    EXPECT_DOUBLE_EQ(Dbl(r.get(), 272), 500.0);
    EXPECT_DOUBLE_EQ(Dbl(r.get(), 280), 0.05);
    // R184 is 0, so no head: R192 = R196 = R168.
    EXPECT_EQ(Int(r.get(), 192), 2);
    EXPECT_EQ(Int(r.get(), 196), 2);
}

TEST(ProjectStirrups, SmallestSelectedDiameter) {
    std::vector<uint8_t> s(kBeugelsGrootte, 0);
    const auto zet = [&](int n, std::vector<int> d, std::vector<int> v) {
        std::fill(s.begin(), s.end(), 0);
        Zet<int32_t>(s, 12, n);
        for (size_t i = 0; i < d.size(); ++i) Zet<int32_t>(s, 16 + 4 * i, d[i]);
        for (size_t i = 0; i < v.size(); ++i) Zet<int32_t>(s, 56 + 4 * i, v[i]);
    };
    zet(3, {8, 12, 10}, {0, 1, 1});
    EXPECT_DOUBLE_EQ(KleinsteGekozenBeugeldiameter(s.data()), 10.0);
    zet(3, {8, 12, 10}, {0, 0, 0});
    EXPECT_DOUBLE_EQ(KleinsteGekozenBeugeldiameter(s.data()), 0.0);
    // A count beyond the nine list entries looks at those nine only; slot 9 (the separate
    // diameter 4, selected) is not a list entry.
    zet(60, {8, 12, 10, 16, 20, 25, 6, 14, 18, 4}, {1, 1, 1, 1, 1, 1, 0, 1, 1, 1});
    EXPECT_DOUBLE_EQ(KleinsteGekozenBeugeldiameter(s.data()), 8.0);
}

TEST_F(ProjectModules, StirrupCountsAreBoundedByTheirArrays) {
    // A keyed stirrup group of version 49 whose counts say 12 diameters and 8 spacings: the
    // entries beyond 9 and 6 are read past, the fields after them read right.
    Bytes g;
    g.D(50.0).I(2).I(12);
    for (int i = 0; i < 12; ++i) g.I(6 + i).I(1);
    g.I(8).I(3).S("wap").I(8);
    for (int j = 0; j < 8; ++j) g.I(100 + 10 * j);
    g.S("afst").F(30.0f).I(2).I(1);
    std::vector<uint8_t> s(kBeugelsGrootte + 16, 0xEE);  // guard bytes behind the group
    std::fill(s.begin(), s.begin() + kBeugelsGrootte, 0);
    CConBetonDwarskrWap rec;
    CMemFile file(g.b.data(), static_cast<UINT>(g.b.size()));
    CArchive ar(&file, CArchive::load);
    CQnArchiveGew q(ar);
    SerializeBetonBeugels(rec, q, 49, s.data());
    EXPECT_EQ(file.GetPosition(), g.b.size());
    int32_t v;
    std::memcpy(&v, s.data() + 12, 4);
    EXPECT_EQ(v, 9);
    std::memcpy(&v, s.data() + 16 + 4 * 8, 4);
    EXPECT_EQ(v, 14);  // list entry 8
    std::memcpy(&v, s.data() + 52, 4);
    EXPECT_EQ(v, 8);  // the separate diameter, not list entry 9
    std::memcpy(&v, s.data() + 92, 4);
    EXPECT_EQ(v, 1);
    std::memcpy(&v, s.data() + 140, 4);
    EXPECT_EQ(v, 6);
    std::memcpy(&v, s.data() + 144 + 4 * 5, 4);
    EXPECT_EQ(v, 150);
    EXPECT_STREQ(reinterpret_cast<char*>(s.data() + 168), "afst");
    float theta;
    std::memcpy(&theta, s.data() + 208, 4);
    EXPECT_FLOAT_EQ(theta, 30.0f);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(s[kBeugelsGrootte + i], 0xEE);
}

TEST(ProjectExposure, OldSubClassesClamped) {
    // Ranges XC 1001-1004, XD 1005-1007, XS 1008-1010, XF 1011-1014, XA 1015-1017; 0 is no class.
    struct Geval {
        int off;
        int32_t oud, nieuw;
    } gevallen[] = {{92, 999, 1001}, {92, 0, 0},       {92, 1005, 1004}, {92, 1003, 1003}, {96, 1004, 1005},
                    {96, 1008, 1007}, {100, 1011, 1010}, {100, 1007, 1008}, {104, 1010, 1011}, {104, 1015, 1014},
                    {108, 1018, 1017}, {108, 1014, 1015}, {88, 5, 5}};
    for (const Geval& g : gevallen) {
        std::vector<uint8_t> z(112, 0);
        Zet(z, static_cast<size_t>(g.off), g.oud);
        const int n = BetonBegrensMilieuXKlassen(z.data());
        int32_t v;
        std::memcpy(&v, z.data() + g.off, 4);
        EXPECT_EQ(v, g.nieuw) << g.off << " " << g.oud;
        EXPECT_EQ(n, g.oud == g.nieuw ? 0 : 1);
    }
}

TEST_F(ProjectModules, LayerCheckNamesTheSide) {
    std::vector<uint8_t> w(kWapeningGrootte, 0);
    for (int i = 0; i < 4; ++i) Zet<int32_t>(w, 48 + 712 * i + 176, 2);
    Zet<int32_t>(w, 48 + 712 * 3 + 176, 1);
    const size_t voor = Boxes().size();
    BetonControleerLaagkeuze("Controle dwarskracht", 2, 0, w.data());
    ASSERT_EQ(Boxes().size(), voor + 1);
    const std::string m = Boxes().back().text;
    EXPECT_NE(m.find("'Controle dwarskracht'"), std::string::npos) << m;
    EXPECT_NE(m.find("zijde 'rechts'"), std::string::npos) << m;
    EXPECT_NE(m.find("ingesteld op '2'."), std::string::npos) << m;
    int32_t v;
    std::memcpy(&v, w.data() + 48 + 712 * 3 + 176, 4);
    EXPECT_EQ(v, 2);
    // Right already: nothing; section kind 1: never checked.
    BetonControleerLaagkeuze("Controle dwarskracht", 2, 0, w.data());
    Zet<int32_t>(w, 48 + 176, 1);
    BetonControleerLaagkeuze("Controle dwarskracht", 2, 1, w.data());
    EXPECT_EQ(Boxes().size(), voor + 1);
}

TEST_F(ProjectModules, MasonryLoadCountBounded) {
    // A Eurocode wall of version 49 whose stored count says 6: entries 4 and 5 are read past,
    // the combination block after them is read into its place.
    Bytes f;
    f.I(1).S("Wand").Block(Blok(80));
    auto mortel = Blok(20);
    Zet<int32_t>(mortel, 0, 3);
    f.Block(mortel).Block(Blok(96));
    f.I(4).I(6);
    for (int i = 0; i < 6; ++i) {
        auto e = Blok(64);
        Zet<double>(e, 0, 10.0 * (i + 1));
        f.Block(e);
    }
    auto comb = Blok(44);
    Zet<double>(comb, 0, 1.35);
    f.Block(comb).Block(Blok(12)).Eor();
    auto r = ReadBody(49, 31, 4, f.b);
    ASSERT_NE(dynamic_cast<MetselwerkKnikstabiliteit_Eurocode_Class*>(r.get()), nullptr);
    EXPECT_EQ(Int(r.get(), 80), 1);  // mortar kind 3 becomes 1
    EXPECT_DOUBLE_EQ(Dbl(r.get(), 196 + 64 * 3), 40.0);
    EXPECT_DOUBLE_EQ(Dbl(r.get(), 452), 1.35);

    // An old-code part of version 4 with count 6: its block of 6 x 32 bytes fits no 128-byte
    // buffer; the first 32 bytes are the four entries, the rest is read past.
    Bytes o;
    o.I(1).S("Opl").Block(Blok(76)).Block(Blok(40)).Block(Blok(40)).I(4).I(6);
    auto oud = Blok(192);
    for (int i = 0; i < 24; ++i) Zet<double>(oud, 8 * static_cast<size_t>(i), 1.0 + i);
    o.Block(oud).Block(Blok(32)).Block(Blok(16));
    auto t = ReadBody(4, 30, 1, o.b);
    ASSERT_NE(dynamic_cast<MetselwerkOplegging_TGB_Class*>(t.get()), nullptr);
    EXPECT_DOUBLE_EQ(Dbl(t.get(), 156), 1.0);
    EXPECT_DOUBLE_EQ(Dbl(t.get(), 180), 4.0);
    EXPECT_DOUBLE_EQ(Dbl(t.get(), 188), 0.0);  // the combination block, read as zeros
}

TEST_F(ProjectModules, MasonrySwitchesKeptThroughTheFile) {
    // A wall checked in bending with fxk2 (R184) and with rho2 = 0.75 (R152), and a bearing with
    // rho2 = 0.75: saved and read back in a project of code 2 and of code 4 they keep both
    // switches, in memory too, as their module input gave them.
    struct Geval {
        int type;
        NORM_TYPE norm;
    } gevallen[] = {{31, 2}, {31, 4}, {30, 2}};
    for (const Geval& g : gevallen) {
        std::unique_ptr<CConMetselwerkData> bron;
        if (g.type == 31) bron = std::make_unique<MetselwerkKnikstabiliteit_Eurocode_Class>();
        else bron = std::make_unique<MetselwerkOplegging_Eurocode_Class>();
        const int32_t aan = 1;
        std::memcpy(bron->Invoer() + 152, &aan, 4);
        if (g.type == 31) std::memcpy(bron->Invoer() + 184, &aan, 4);
        auto bytes = WriteBody(bron.get(), g.type, g.norm);
        auto r = ReadBody(49, g.type, g.norm, bytes);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(Int(r.get(), 152), 1) << g.type << " " << g.norm;
        if (g.type == 31) {
            EXPECT_EQ(Int(r.get(), 184), 1) << g.norm;
            EXPECT_EQ(Int(bron.get(), 184), 1) << g.norm;
        }
    }
}

TEST_F(ProjectModules, BalconySteelValuesRefreshedByGrade) {
    // Grade 6 (B500C): fyk 500 and eps_uk 7.5 % = 0.075 under code 2; code 1 keeps the stored
    // values; a grade outside 1 to 10 keeps them too.
    CConBetonBalkonPlaat bron;
    const auto schrijf = [&](int32_t soort) {
        std::memcpy(bron.Invoer() + 100, &soort, 4);
        const double fyk = 450.0, eps = 0.01;
        std::memcpy(bron.Invoer() + 320, &fyk, 8);
        std::memcpy(bron.Invoer() + 328, &eps, 8);
        return WriteBody(&bron, 35, 2);
    };
    struct Geval {
        int32_t soort;
        NORM_TYPE norm;
        double fyk, eps;
    } gevallen[] = {{6, 2, 500.0, 0.075}, {6, 1, 450.0, 0.01}, {0, 2, 450.0, 0.01}, {12, 4, 450.0, 0.01}};
    for (const Geval& g : gevallen) {
        auto r = ReadBody(49, 35, g.norm, schrijf(g.soort));
        ASSERT_NE(r, nullptr);
        EXPECT_DOUBLE_EQ(Dbl(r.get(), 320), g.fyk) << g.soort << " " << g.norm;
        EXPECT_DOUBLE_EQ(Dbl(r.get(), 328), g.eps);
    }
}

TEST_F(ProjectModules, JoistFloorVersion43HasNoBaseFields) {
    // The stream of version 43: no base fields, no R12 (3000) and no R1520 (1).
    Bytes f;
    f.I(11).I(2).I(3);                                       // R0 R4 R8
    for (int i = 0; i < 12; ++i) f.I(0);                     // R16-R60
    for (int i = 0; i < 16; ++i) f.D(0);                     // 13 doubles, R1456, R192, R200
    for (int i = 0; i < 4; ++i) f.D(0);                      // R688-R712
    f.I(0).I(0).I(13);                                       // R780 R784 R788
    for (int i = 0; i < 10; ++i) f.D(0);                     // R792-R864
    f.I(0).I(0).D(0).D(0).D(0).D(0).F(0).F(0).I(0);          // R1184-R1232
    f.D(0).D(0).I(0).I(0).D(0).D(0).I(2).I(3);               // R1360-R1452
    for (int s = 0; s < 5; ++s) {
        f.I(s + 1);
        for (int i = 0; i < 12; ++i) f.D(0);
        for (int i = 0; i < 3; ++i) f.I(0);
        for (int i = 0; i < 3; ++i) f.D(0);
        f.D(0.5 * (s + 1));
    }
    for (int i = 0; i < 33; ++i) f.D(0);
    for (int i = 0; i < 6; ++i) f.D(0);
    f.Eor();
    auto r = ReadBody(43, 22, 2, f.b);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Int(r.get(), 0), 11);
    EXPECT_EQ(Int(r.get(), 788), 13);
    EXPECT_EQ(Int(r.get(), 12), 3000);
    EXPECT_EQ(Int(r.get(), 1520), 1);
    EXPECT_EQ(Int(r.get(), 64 + 16), 5);
    EXPECT_DOUBLE_EQ(Dbl(r.get(), 1384 + 32), 2.5);
    EXPECT_EQ(r->UitvoerFlags, 1);
    EXPECT_STREQ(r->Omschrijving, "");
}

TEST_F(ProjectModules, PurlinFlagsAndByteOfOlderFiles) {
    // Version 20: R144 cleared (before 48), flag 7 of 3 cleared (neither 0 nor 1).
    const auto body = [&](int versie) {
        Bytes f;
        f.I(1).S("Gording").Block(Blok(4)).Block(Blok(32)).Block(Blok(16));
        auto geom = Blok(96);
        geom[144 - 56] = 7;
        f.Block(geom).Block(Blok(88));
        auto sel = Blok(448);
        for (int k = 0; k < 11; ++k) Zet<int32_t>(sel, 48 + 4 * static_cast<size_t>(k), k % 2);
        Zet<int32_t>(sel, 48 + 4 * 7, 3);
        f.Block(sel).Block(Blok(248)).Eor();
        return ReadBody(versie, 21, 1, f.b);
    };
    auto r = body(48);
    EXPECT_EQ(r->Invoer()[144], 7);
    EXPECT_EQ(Int(r.get(), 288 + 28), 0);
    EXPECT_EQ(Int(r.get(), 288 + 20), 1);
    EXPECT_EQ(body(20)->Invoer()[144], 0);
}

// A purlin of the current file version saved while snow took the wind's action category: snow
// (class 1) instantaneous and the wind cases (3, 8, 9) short-term. Under the Dutch annex (2.3.1.2,
// NB Table 2.2) snow is short-term and wind instantaneous: such a part takes them on reading
// (the reviewer: snow at k_mod 0.90, (6.11) 0.278 in the shipped project, where 1.10 gave 0.227);
// a part whose classes were chosen otherwise keeps them, and so does one of the older code.
TEST_F(ProjectModules, PurlinWithSnowAndWindClassesSwappedTakesTheClassesOfItsLoads) {
    const auto body = [&](NORM_TYPE code, int32_t sneeuw, int32_t wind) {
        Bytes f;
        f.I(1).S("Gording").Block(Blok(4)).Block(Blok(32)).Block(Blok(16)).Block(Blok(96));
        auto fac = Blok(88);
        Zet<int32_t>(fac, 232 - 152, 50);  // the reference period
        f.Block(fac).Block(Blok(448));
        auto bel = Blok(248);
        Zet<int32_t>(bel, 900 - 688, sneeuw);
        for (int veld : {908, 928, 932}) Zet<int32_t>(bel, static_cast<size_t>(veld - 688), wind);
        Zet<int32_t>(bel, 920 - 688, HOUT_DUUR_KORT);  // water, as stored
        f.Block(bel).Eor();
        return ReadBody(49, 21, code, f.b);
    };
    const struct {
        NORM_TYPE code;
        int32_t sneeuw, wind, sneeuwNa, windNa;
    } gevallen[] = {
        {2, HOUT_DUUR_ZEER_KORT, HOUT_DUUR_KORT, HOUT_DUUR_KORT, HOUT_DUUR_ZEER_KORT},
        {4, HOUT_DUUR_ZEER_KORT, HOUT_DUUR_KORT, HOUT_DUUR_KORT, HOUT_DUUR_ZEER_KORT},
        {2, HOUT_DUUR_MIDDELLANG, HOUT_DUUR_KORT, HOUT_DUUR_MIDDELLANG, HOUT_DUUR_KORT},
        {2, HOUT_DUUR_ZEER_KORT, HOUT_DUUR_ZEER_KORT, HOUT_DUUR_ZEER_KORT, HOUT_DUUR_ZEER_KORT},
        {1, HOUT_DUUR_ZEER_KORT, HOUT_DUUR_KORT, HOUT_DUUR_ZEER_KORT, HOUT_DUUR_KORT},
    };
    for (const auto& g : gevallen) {
        auto r = body(g.code, g.sneeuw, g.wind);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(Int(r.get(), 900), g.sneeuwNa) << g.code << " " << g.sneeuw << " " << g.wind;
        for (int veld : {908, 928, 932}) EXPECT_EQ(Int(r.get(), veld), g.windNa) << g.code << " " << veld;
        EXPECT_EQ(Int(r.get(), 920), HOUT_DUUR_KORT);
    }
}

TEST(ProjectTimberClasses, EnvAndGlulamUpgrades) {
    // ENV numbers: 5 C24 and 4 C22 become the Eurocode C24 (11) and C22 (8); 99 is no ENV class.
    EXPECT_EQ(KRHOUT_Conv_Ckwal_ENV_to_EN(5), 11);
    EXPECT_EQ(KRHOUT_Conv_Ckwal_ENV_to_EN(4), 8);
    EXPECT_EQ(KRHOUT_Conv_Ckwal_ENV_to_EN(10), 21);
    EXPECT_EQ(KRHOUT_Conv_Ckwal_ENV_to_EN(99), 99);
    // GL24h of EN 1194 (163) becomes GL24h of EN 14080 (13); a Eurocode class stays.
    EXPECT_EQ(KRHOUT_Conv_GLkwal_EN14080(163, 0), 13);
    EXPECT_EQ(KRHOUT_Conv_GLkwal_EN14080(169, 1), 19);
    EXPECT_EQ(KRHOUT_Conv_GLkwal_EN14080(13, 0), 13);
    EXPECT_EQ(KRHOUT_Conv_GLkwal_EN14080(161, 0), 161);
}

TEST_F(ProjectModules, ArbitraryMemberGlulamFlagBeforeVersion19) {
    // Version 18: the old 1,592-byte block, R0 = GL24h of EN 1194 (163) becomes 13 and the
    // document's flag is set; with a softwood class it stays unset.
    for (int32_t klasse : {163, 161}) {
        doc_->SetHoutKwaliteitGewijzigd(0);
        auto oud = Blok(1592);
        Zet<int32_t>(oud, 0, klasse);
        Zet<double>(oud, 320 + 8, 7.0);  // double[7][2] O320: row 0 column 1
        Bytes f;
        f.I(1).S("Staaf").Block(oud).Eor();
        auto r = ReadBody(18, 23, 1, f.b);
        EXPECT_EQ(Int(r.get(), 0), klasse == 163 ? 13 : 161);
        EXPECT_EQ(doc_->IsHoutKwaliteitGewijzigd(), klasse == 163 ? 1 : 0);
        EXPECT_DOUBLE_EQ(Dbl(r.get(), 320 + 8), 7.0);
        EXPECT_DOUBLE_EQ(Dbl(r.get(), 320 + 16), 0.0);  // column 2 stays 0
    }
}

TEST_F(ProjectModules, EveryModulePartRoundTrip) {
    // One part of every concrete, timber and masonry kind, written and read back twice: the
    // first read repairs what a new record lacks (punching module 5, mortar kind 1, the layer
    // choice of the sections), from then on the stored bytes come back equal.
    struct Soort {
        int type;
        NORM_TYPE norm;
    } soorten[] = {{18, 2}, {19, 2}, {20, 2}, {21, 2}, {22, 2}, {23, 2}, {24, 2}, {25, 2}, {26, 2}, {27, 2},
                   {28, 2}, {28, 1}, {29, 2}, {30, 2}, {30, 1}, {31, 2}, {31, 1}, {33, 2}, {34, 2}, {35, 2}};
    for (const Soort& s : soorten) {
        std::unique_ptr<CConInvoerData> bron(dynamic_cast<CConInvoerData*>(CreateConData(s.type, s.norm)));
        ASSERT_NE(bron, nullptr) << s.type;
        std::snprintf(bron->Omschrijving, sizeof bron->Omschrijving, "Deel %d", s.type);
        bron->UitvoerFlags = 5;
        auto hersteld = ReadBody(49, s.type, s.norm, WriteBody(bron.get(), s.type, s.norm));
        ASSERT_NE(hersteld, nullptr) << s.type;
        if (s.type == 28 && s.norm == 2) {
            EXPECT_EQ(Int(hersteld.get(), 0), 5);
        }
        if ((s.type == 30 || s.type == 31) && s.norm == 2) {
            EXPECT_EQ(Int(hersteld.get(), 80), 1);
        }
        const std::vector<uint8_t> eerste = WriteBody(hersteld.get(), s.type, s.norm);
        auto terug = ReadBody(49, s.type, s.norm, eerste);
        ASSERT_NE(terug, nullptr) << s.type;
        EXPECT_STREQ(terug->Omschrijving, bron->Omschrijving);
        EXPECT_EQ(terug->UitvoerFlags, 5);
        EXPECT_EQ(terug->TypeBerekening, s.type);
        EXPECT_EQ(WriteBody(terug.get(), s.type, s.norm), eerste) << s.type;
    }
}

TEST_F(ProjectModules, LandingOldLayoutOfVersion14And15) {
    // The old landing layout: exposure class XC3 (1003) as an int with its details derived, the
    // old minimum-cover record carried over; before version 15 the stress-strain types come from
    // the header (TypeSpanRekStaal 2, TypeSpanRekBeton 3 by default) and the period is 50.
    const auto body = [&](int versie) {
        Bytes f;
        f.I(1).S("Bordes").I(8).I(0);
        if (versie >= 15) f.I(75);
        f.I(128).I(1).I(2).I(3).I(0);
        for (int i = 0; i < 14; ++i) f.D(100.0 + i);
        f.I(520).D(30.0).D(25.0).S("C30/37").I(5).D(30.0).D(25.0).I(1003).I(1).D(16.0).I(0).I(0).D(1.5).D(8.0);
        for (int i = 0; i < 8; ++i) f.S("8-150");
        f.I(1).I(7).D(435.0).D(0.05);
        // The old minimum-cover record as its run: class 1003, grade, fck, 3 ints, dg 16, main bar
        // 12, stirrup 8, six ints (period 50, slab 1, layer 2, ...), three doubles, ...
        f.I(1003).S("C30/37").D(30.0).I(0).I(0).I(0).D(16.0).D(12.0).D(8.0);
        f.I(50).I(1).I(2).I(0).I(0).I(0).D(0).D(0).D(0).I(0).I(0).I(0).I(0).D(0).D(0).D(0).D(0).I(0);
        f.D(0).D(0).D(0).D(0).I(0).D(0).I(0);
        f.I(9);  // TypeSpanRekBeton
        f.I(80);
        for (int i = 0; i < 10; ++i) f.D(1.0 + i);
        return ReadBody(versie, 34, 2, f.b);
    };
    for (int versie : {14, 15}) {
        auto r = body(versie);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(Int(r.get(), 12), 2);
        EXPECT_DOUBLE_EQ(Dbl(r.get(), 128), 113.0);
        EXPECT_EQ(Int(r.get(), 136 + 80), 1003);
        EXPECT_EQ(Int(r.get(), 136 + 56 + 4), 3);  // MilieuXC detail of XC3
        EXPECT_EQ(Int(r.get(), 136 + 296 + 16), 1003);
        EXPECT_EQ(Int(r.get(), 136 + 296 + 64), 2);
        EXPECT_DOUBLE_EQ(Dbl(r.get(), 464), 16.0);  // aggregate size of the cover = GrootsteKorrel
        EXPECT_DOUBLE_EQ(Dbl(r.get(), 1096), 10.0);
        // Grade 5 (B500B) under code 2: 500 and 0.05 from the table.
        EXPECT_DOUBLE_EQ(Dbl(r.get(), 416), 500.0);
        EXPECT_EQ(Int(r.get(), 1740), versie >= 15 ? 75 : 50);
        EXPECT_EQ(Int(r.get(), 412), versie >= 15 ? 7 : 2);
        EXPECT_EQ(Int(r.get(), 1016), versie >= 15 ? 9 : 3);
    }
}

}  // namespace
