// Fixture of the section-resistance tests: one member of a loaded profile (partial factors of
// the current code variant, every section of one class), forces set per section, and the entries
// of its unity-check list.
#pragma once

#include <memory>
#include <vector>

#include "NA3.h"
#include "stl_staaf.h"
#include "stl_test.h"

namespace stltest {

class DoorsnedeTest : public StlTest {
protected:
    void TearDown() override {
        st.reset();
        StlTest::TearDown();
    }

    // Loads the profile (rolled unless gewalst is 2) with every section in `klasse`.
    Staaf& Laad(const char* profiel, int32_t klasse = 1, int32_t staalsoort = 1, float fyd = 235.0f) {
        st = std::make_unique<Staaf>(profiel, 6000.0f, staalsoort, fyd);
        EXPECT_EQ(st->geladen, 1) << profiel;
        STR_MATERIAAL_GEG& m = st->s.MG[0];
        NA3_P11_6_1_h1(&m.Gamma_M0, &m.Gamma_M1, &m.Gamma_M2);
        Klasse(klasse);
        return *st;
    }
    void Klasse(int32_t klasse) {
        for (int i = 0; i < st->s.IG.nDrsn; ++i) st->D(i + 1).ePG_Klasse = klasse;
    }
    // Forces at the 1-based section s [N, Nmm].
    void Krachten(int16_t s, float N, float Vy, float Vz, float My, float Mz, float Mx = 0.0f) {
        STR_STAALKRACHTEN_PER_DRSN& k = st->s.KR.KR_D[s - 1];
        k.nsd = N;
        k.vsd[0] = Vy;
        k.vsd[1] = Vz;
        k.msd[0] = My;
        k.msd[1] = Mz;
        k.mwr = Mx;
        st->s.BEL.BEL_D[s - 1].plaats = 1;
    }

    STR_STAAL& S() { return st->s; }
    STR_PROFIEL_GEG& P() { return st->s.PG[0]; }

    // The checks (not the warnings) of the list, in order.
    std::vector<STR_UNITY_CHECK> Toetsen() const {
        std::vector<STR_UNITY_CHECK> v;
        for (int i = 0; i < st->s.nuc; ++i)
            if (st->s.UC[i].eTypeMelding == UC_TYPE_TOETSING) v.push_back(st->s.UC[i]);
        return v;
    }
    // The check with this formula code, or null.
    const STR_UNITY_CHECK* Formule(int32_t formule) const {
        for (int i = 0; i < st->s.nuc; ++i)
            if (st->s.UC[i].eTypeMelding == UC_TYPE_TOETSING && st->s.UC[i].formule == formule) return &st->s.UC[i];
        return nullptr;
    }
    bool HeeftMelding(int32_t melding) const { return KRSTL_MeldingExists(st->s.nuc, st->s.UC, melding) != 0; }
    int Aantal() const { return st->s.nuc; }

    std::unique_ptr<Staaf> st;
};

}  // namespace stltest
