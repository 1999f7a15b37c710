#include <cmath>
#include <cstring>
#include <string>

#include "plat_krlib.h"
#include "vrb_file_test.h"
#include "vrbfile_vrb_file.h"
#include "vrbutil.h"

namespace {

using vrbtest::VrbFileTest;

// Equal bytes; the offsets of the first differing bytes are reported.
template <class T>
::testing::AssertionResult Gelijk(const T& a, const T& b) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&a);
    const unsigned char* q = reinterpret_cast<const unsigned char*>(&b);
    std::string verschil;
    for (size_t i = 0; i < sizeof a && verschil.size() < 60; ++i)
        if (p[i] != q[i]) verschil += std::to_string(i) + " ";
    if (verschil.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "bytes differ at " << verschil;
}

// The fields the file holds, part by part; a part that is absent is compared by its flag.
void VergelijkOpgeslagen(const STR_VERBINDING& a, const STR_VERBINDING& b) {
    const STR_VERBINDING_INVOER& x = a.inv;
    const STR_VERBINDING_INVOER& y = b.inv;
    EXPECT_TRUE(Gelijk(x.alg, y.alg));
    EXPECT_TRUE(Gelijk(x.prj, y.prj));
    if (x.alg.VerbType == 1) EXPECT_TRUE(Gelijk(x.prg, y.prg));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(x.pa[i].Keuze, y.pa[i].Keuze) << i;
        if (x.pa[i].Keuze) EXPECT_TRUE(Gelijk(x.pa[i], y.pa[i])) << "member " << i + 1 << " " << x.pa[i].Profiel
                                                                  << " / " << y.pa[i].Profiel;
    }
    for (int i = 0; i <= KRVRB_GetLaatstePgTeller(x.alg.VerbType); ++i) {
        if (!x.pa[i].Keuze) continue;
        EXPECT_EQ(x.pg[i].gewalst, y.pg[i].gewalst) << i;
        EXPECT_EQ(x.pg[i].warm_koud, y.pg[i].warm_koud) << i;
        EXPECT_EQ(x.pg[i].keuze_fymd, y.pg[i].keuze_fymd) << i;
    }
    // The file keeps the throats of the welds; their forms are completed, not stored.
    auto plaat = [](const auto& p, auto q, const char* naam) {
        EXPECT_EQ(p.Keuze, q.Keuze) << naam;
        if (!p.Keuze) return;
        auto vorm = [](const STR_LASGEGEVENS& van, STR_LASGEGEVENS& naar) {
            naar.LasVormUitv = van.LasVormUitv;
            naar.LasVormReken = van.LasVormReken;
        };
        if constexpr (requires { p.las_we; }) {
            vorm(p.las_we, q.las_we);
            vorm(p.las_wf, q.las_wf);
            vorm(p.las_fe, q.las_fe);
            vorm(p.las_ff, q.las_ff);
            vorm(p.las_fw, q.las_fw);
        } else if constexpr (requires { p.las_f; }) {
            vorm(p.las_f, q.las_f);
            vorm(p.las_w, q.las_w);
        } else if constexpr (requires { p.las; }) {
            vorm(p.las, q.las);
        }
        EXPECT_TRUE(Gelijk(p, q)) << naam;
    };
    if (KRVRB_GetVerbGroep(x.alg.VerbType) == 1) {
        plaat(x.opd, y.opd, "opd");
        plaat(x.afd, y.afd, "afd");
        for (int j = 0; j < 2; ++j) {
            plaat(x.olp[j], y.olp[j], "olp");
            plaat(x.sch[j], y.sch[j], "sch");
            plaat(x.lsch[j], y.lsch[j], "lsch");
            if (x.pa[j + 1].Keuze) {
                plaat(x.plt[j], y.plt[j], "plt");
                plaat(x.flplt[j], y.flplt[j], "flplt");
            }
            plaat(x.kon[0][j], y.kon[0][j], "kon top");
            plaat(x.kon[1][j], y.kon[1][j], "kon bottom");
        }
    }
    for (int s = 2; s <= 3; ++s) {
        const STR_PROFIEL_ALG& pa = x.pa[s - 1];
        if (!pa.Keuze) continue;
        for (int g = pa.eOffsetPlek; g < pa.eOffsetPlek + pa.nPlek && g < 2; ++g) {
            // A pattern without rows keeps only its count and bolt kind.
            const STR_BOUTEN_PLAAT& p = x.btp[g][s - 2];
            const STR_BOUTEN_PLAAT& q = y.btp[g][s - 2];
            if (p.NRij >= 1) {
                EXPECT_TRUE(Gelijk(p, q)) << "bolts " << s << "," << g;
            } else {
                EXPECT_EQ(q.NRij, p.NRij);
                EXPECT_EQ(q.BoutSoort, p.BoutSoort);
            }
        }
    }
    EXPECT_TRUE(Gelijk(x.kra_cur, y.kra_cur));
    ASSERT_EQ(x.KrachtenBC.nBC, y.KrachtenBC.nBC);
    for (int c = 0; c < x.KrachtenBC.nBC; ++c)
        EXPECT_TRUE(Gelijk(x.KrachtenBC.pKra_BC.get()[c], y.KrachtenBC.pKra_BC.get()[c])) << "combination " << c;
    EXPECT_TRUE(Gelijk(a.UitvoerInstellingenVistor, b.UitvoerInstellingenVistor));
    EXPECT_TRUE(Gelijk(a.UitvoerInstellingenDXF, b.UitvoerInstellingenDXF));
    EXPECT_TRUE(Gelijk(a.UitvoerInstellingenUitvoer, b.UitvoerInstellingenUitvoer));
}

// Forces in every member and three load combinations.
void Krachten(STR_VERBINDING* vrb) {
    STR_VERBINDING_INVOER& inv = vrb->inv;
    const int laatste = KRVRB_GetVerbGroep(inv.alg.VerbType) == 1 ? 4 : KRVRB_GetVerbGroep(inv.alg.VerbType) == 2 ? 5 : 2;
    for (int n = 0; n < laatste; ++n) {
        inv.kra_cur.kra[n].fN = -10.5f * (n + 1);
        inv.kra_cur.kra[n].fD[1] = 2.25f * (n + 1);
        inv.kra_cur.kra[n].fM[0] = 1.0e6f / 3.0f * (n + 1);
    }
    std::snprintf(inv.kra_cur.szBC_Omschrijving, sizeof inv.kra_cur.szBC_Omschrijving, "BC 2");
    inv.kra_cur.eBelCombType = 2;
    inv.KrachtenBC.nBC = 3;
    ASSERT_EQ(KRVRB_Alloc_KrachtenBC(vrb), 1);
    for (int c = 0; c < 3; ++c) {
        STR_KRACHTEN_COMBINATIE& k = inv.KrachtenBC.pKra_BC.get()[c];
        std::snprintf(k.szBC_Omschrijving, sizeof k.szBC_Omschrijving, "BC %d", c + 1);
        k.eBelCombType = c + 1;
        for (int n = 0; n < laatste; ++n) {
            k.kra[n].fN = 0.1f * (c + 1) + n;
            k.kra[n].fD[0] = -0.7f * n;
            k.kra[n].fD[1] = 12.345678f * (c + 1);
            k.kra[n].fM[0] = 2.0e7f + 1.0f / 7.0f;
            k.kra[n].fM[1] = 3.3f;
            k.kra[n].fM[2] = -4.4f;
        }
    }
}

struct RondgangGeval {
    int32_t type, methode, doorgaand;
};

class RondgangTest : public VrbFileTest, public ::testing::WithParamInterface<RondgangGeval> {};

// Writing and reading back gives the same stored fields: types 1 (base plate), 2 (column and one
// beam), 6 (continuous column, two beams), 12 (tube joint) and 21 (bracing).
TEST_P(RondgangTest, WriteAndReadBackGiveEqualRecords) {
    const RondgangGeval g = GetParam();
    STR_VERBINDING* a = Nieuw(g.type, g.methode, g.doorgaand);
    Krachten(a);
    if (g.type == 6) {
        STR_VERBINDING_INVOER& inv = a->inv;
        inv.plt[0].Keuze = 1;
        inv.plt[0].h = 500.0f;
        inv.plt[0].b = 200.0f;
        inv.plt[0].t = 20.0f;
        inv.plt[0].las_f.a = 7.0f;
        inv.sch[0].Keuze = 1;
        inv.sch[0].t = 12.0f;
        inv.sch[0].Hoek = 12.5f;
        inv.kon[1][0].Keuze = 1;
        inv.kon[1][0].h = 300.0f;
        inv.kon[1][0].tw = 10.0f;
        inv.kon[1][0].tf = 15.0f;
        inv.alg.KeuzeMcToetsing = 1;
        inv.kra_cur.kra_Mc[0].fM[0] = 5.5e6f;
        inv.KrachtenBC.pKra_BC.get()[1].kra_Mc[0].fM[0] = 7.5e6f;
        inv.afd.Keuze = 1;
        inv.afd.NRij[0] = 2;
        inv.afd.db[0] = 20.0f;
        inv.btp[0][0].NRij = 3;
        inv.btp[0][0].db = 20.0f;
        inv.btp[0][0].v[0] = 50.0f;
        inv.btp[0][0].v[1] = 150.0f;
        inv.btp[0][0].v[2] = 420.0f;
    }
    if (g.type == 1) {
        a->inv.btp[0][0].NRij = 2;
        a->inv.btp[0][0].db = 24.0f;
        a->inv.btp[0][0].v[0] = 60.0f;
        a->inv.btp[0][0].v[1] = 340.0f;
        a->inv.prg.PoerDikte = 800.0f;
    }
    std::strcpy(a->inv.prj.Head[0], "Hal 3");
    std::strcpy(a->inv.prj.Head[4], "P-2026-11");
    a->UitvoerInstellingenUitvoer.Debug = 1;
    a->UitvoerInstellingenDXF.FiguurHoogte = 77.5f;

    const std::string pad = Pad("verbinding.vrb");
    ASSERT_EQ(Io(1, pad, a), 0);
    EXPECT_FLOAT_EQ(versie_, 6.55f);
    STR_VERBINDING* b = Record();
    ASSERT_EQ(Io(0, pad, b), 0);
    EXPECT_FLOAT_EQ(versie_, 6.55f);
    EXPECT_EQ(alleenLezen_, 0);
    EXPECT_EQ(normReset_, 0);
    VergelijkOpgeslagen(*a, *b);
}

INSTANTIATE_TEST_SUITE_P(Typen, RondgangTest,
                         ::testing::Values(RondgangGeval{1, 3, 1}, RondgangGeval{2, 1, 1}, RondgangGeval{6, 1, 1},
                                           RondgangGeval{12, 2, 1}, RondgangGeval{21, 1, 1}));

}  // namespace
