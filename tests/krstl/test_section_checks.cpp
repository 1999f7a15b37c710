// The section checks per action: which clause checks run at a section for its forces.
#include <algorithm>
#include <cstring>

#include "EN3P11_62.h"
#include "stl_doorsnede.h"

namespace {

// Runs the clause checks on the shared record S(). A test loads a profile with Laad, sets the
// forces with Krachten, calls a check and reads the entries back through Toetsen. Krachten is
// given section number 3 where these wrappers pass index 2.
class SectionChecksTest : public stltest::DoorsnedeTest {
protected:
    void Trek() { EN3_P11_6_2_Trek(&S().BG, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().BEL, 2, &S().RES, &S().nuc, &S().UC); }
    void Druk() { EN3_P11_6_2_Druk(&S().SA, &S().BG, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().BEL, 2, &S().RES, &S().nuc, &S().UC); }
    // state is local and starts at -1 on every call, so nothing kept in it passes from one call to
    // the next. A test varies d and first to make the section the first of its range or a later
    // one.
    void Buiging(int16_t d, int16_t first) {
        float state[2] = {-1.0f, -1.0f};
        EN3_P11_6_2_Buiging(&S().SA, &S().BG, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().BEL, d, first, state,
                            &S().RES, &S().nuc, &S().UC);
    }
    void IntNM() {
        float state[2] = {-1.0f, -1.0f};
        EN3_P11_6_2_Int_NM(&S().SA, &S().BG, S().PG, S().PG4, S().MG, &S().IG, &S().KR, &S().BEL, 2, 2, state,
                           &S().RES, &S().nuc, &S().UC);
    }
    // Tells only that an article occurs, not how often or with what value. The local t supplies
    // both iterators, since begin and end must belong to the same container.
    bool Artikel(int32_t artikel) const {
        const auto t = Toetsen();
        return std::any_of(t.begin(), t.end(), [&](const STR_UNITY_CHECK& e) { return e.artikel == artikel; });
    }
};

TEST_F(SectionChecksTest, NegligibleNormalForceIsNotChecked) {
    // The threshold of this section is min(A / 2, 50 N) = 50 N.
    struct Geval {
        float N;
        int32_t artikel;  // 0: no check
    };
    // 40 N and 60 N lie on either side of the threshold, and both signs are tried: positive is
    // tension, negative compression.
    for (const Geval& g : {Geval{40.0f, 0}, Geval{-40.0f, 0}, Geval{60.0f, 43263}, Geval{-60.0f, 43264}}) {
        // Laad belongs inside the loop, because it clears the entries of the previous case;
        // Krachten leaves them standing.
        Laad("IPE300");
        Krachten(3, g.N, 0, 0, 0, 0);
        // Both checks run for each sign. The single entry expected at 60 N therefore also shows
        // that the tension check skips compression and the compression check skips tension.
        Trek();
        Druk();
        const auto t = Toetsen();
        ASSERT_EQ(t.size(), g.artikel ? 1u : 0u) << g.N;
        if (g.artikel) {
            EXPECT_EQ(t[0].artikel, g.artikel);
        }
    }
}

TEST_F(SectionChecksTest, BiaxialBendingGoesTo629WithoutShearAnd6210WithIt) {
    struct Geval {
        float Vz;
        bool interactie6210;
    };
    // A shear force of 40 N is not zero but still counts as no shear; 100 kN does count. The
    // moments are the same in both cases, so the shear force alone decides between articles 43271
    // and 43274.
    for (const Geval& g : {Geval{40.0f, false}, Geval{100e3f, true}}) {
        Laad("IPE300");
        Krachten(3, 0, 0, g.Vz, 60e6f, 5e6f);
        Buiging(2, 0);
        EXPECT_TRUE(Artikel(43265)) << "the bending checks";
        EXPECT_EQ(Artikel(43271), !g.interactie6210) << g.Vz;
        EXPECT_EQ(Artikel(43274), g.interactie6210);
        EXPECT_EQ(Artikel(43269), g.interactie6210) << "bending with shear";
        EXPECT_EQ(Artikel(43266), g.interactie6210) << "the shear check";
    }
}

TEST_F(SectionChecksTest, LateralTorsionalBucklingPlaceholderOncePerRange) {
    // A rectangular hollow section with h / b = 2 is not sensitive to lateral-torsional buckling.
    Laad("K200/100/8");
    Krachten(3, 0, 0, 0, 30e6f, 0);
    // A known start value, so that the 1 found later must come from the second bending call.
    S().RES.kip_knikkip[0].ierrkip = 0;
    Buiging(2, 0);
    EXPECT_EQ(S().RES.kip_knikkip[0].ierrkip, 0) << "not the first section of the range";
    // Now the section is itself the first of the range. The check then fills in a result without a
    // buckling curve (-1) and with chi_LT = 1, which means no reduction of the bending resistance.
    Buiging(2, 2);
    EXPECT_EQ(S().RES.kip_knikkip[0].ierrkip, 1);
    EXPECT_EQ(S().RES.kip_knikkip[0].kromme_kip, -1);
    EXPECT_FLOAT_EQ(S().KR.kip_knikkip[0].chi_LT, 1.0f);
}

TEST_F(SectionChecksTest, NormalForceWithBendingRunsTheInteractionAndTheSingleChecks) {
    Laad("IPE300");
    Krachten(3, -300e3f, 0, 0, 60e6f, 0);
    S().BEL.druk = 1;
    S().BEL.buiging[0] = 1;
    IntNM();
    EXPECT_TRUE(Artikel(43271)) << "6.2.9";
    EXPECT_TRUE(Artikel(43265)) << "6.2.5";
    EXPECT_TRUE(Artikel(43264)) << "6.2.4";
    // The assertion on the next line must come before n is used, as the formula may be absent from
    // the entries.
    const STR_UNITY_CHECK* n = Formule(44406);
    ASSERT_NE(n, nullptr);
    // With an area of about 5381 mm2 this is 300 / 1264.5 = 0.237. The area of the loaded profile
    // is used because a rounded hand value could exceed the narrow tolerance.
    EXPECT_NEAR(n->uc, 300e3 / (P().a * 235.0), 1e-4);
}

TEST_F(SectionChecksTest, CastellatedBeamNearItsCriticalForceFailsClearly) {
    Laad("RAAT-IPE330");
    STR_STAAL& s = S();
    s.RES.f_euler[0] = s.RES.f_euler[1] = 1e6f;  // Euler forces known: no buckling quantities asked
    s.KR.aanp_bel[0] = 0.9995e6f;                // n = 1.0005: below 1.001
    // This compression is only a tenth of the Euler force, so the nearly critical state comes from
    // aanp_bel[0] alone.
    s.RES.ncsd = -100e3f;
    EN3_P11_6_2_Int_NM_Raat(&s.SA, &s.BG, s.PG, s.PG4, s.MG, &s.IG, &s.KR, &s.RES, &s.nuc, &s.UC);
    EXPECT_TRUE(HeeftMelding(20)) << "n raised to 1.001";
    EXPECT_FLOAT_EQ(s.RES.n[0], 1.001f);
    // Only aanp_bel[0] was given a load above; the other direction gets this very large n.
    EXPECT_FLOAT_EQ(s.RES.n[1], 1e10f);
    const auto t = Toetsen();
    ASSERT_EQ(t.size(), 2u);
    for (const STR_UNITY_CHECK& e : t) {
        EXPECT_EQ(e.plaats, 0) << "a check of the member";
        EXPECT_EQ(e.artikel, 43288);
        EXPECT_FLOAT_EQ(e.subuc[1], 2.0f) << "the amplified y term counts at least 2 near the critical force";
        // The total is more than its y term of 2, so the member ends far above the limit of 1.
        EXPECT_GT(e.uc, 2.0f);
    }
    EXPECT_EQ(t[0].formule, 44462);
    EXPECT_EQ(t[1].formule, 44464);
}

// The lists below are kept by hand: a new article, formula or message is covered only once its
// number is added.
TEST_F(SectionChecksTest, EveryCodeAndMessageOfTheSectionChecksHasItsText) {
    for (UINT code : {43261u, 43262u, 43263u, 43264u, 43267u, 43269u, 43271u, 43272u, 43273u, 43274u, 43288u, 43291u,
                      43301u, 43302u, 43303u, 43304u, 44268u, 44783u, 44784u, 44785u, 44786u, 44788u, 44399u, 44401u,
                      44402u, 44404u, 44405u, 44416u, 44420u, 44428u, 44429u, 44430u, 44442u, 44444u, 44448u, 44462u, 44464u,
                      44467u, 44468u, 44469u, 44470u, 44471u, 44473u, 44474u, 44804u, 44807u, 44808u, 44810u, 44811u,
                      44814u, 44815u, 44817u, 44818u, 44826u, 44827u, 44828u, 44829u}) {
        // The buffer is cleared for each code, so no remainder of a longer text can be mistaken
        // for part of this one. LoadStringA returns the number of characters, and 0 when the
        // string does not exist.
        char tekst[512] = {};
        ASSERT_GT(LoadStringA(TextLib(), code, tekst, sizeof tekst), 10) << code;
        // A conversion to the code page commonly puts a question mark for a character it cannot
        // represent. As a consequence, none of these texts may contain a real question mark.
        EXPECT_EQ(std::strchr(tekst, '?'), nullptr) << code << ": every character has its CP1252 form";
    }
    for (int m : {2, 3, 5, 19, 20, 72, 75, 101, 104, 129, 174}) {
        const char* t = KRLIB_GetResTekst(TextLib(), 40015, m);
        ASSERT_NE(t, nullptr) << m;
        EXPECT_GT(std::strlen(t), 10u) << m;
    }
}

}  // namespace
