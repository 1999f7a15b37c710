// The solution of the benchmark frames against the reference order: the band factorisation and
// substitution in the order of their definition (the own kernel, which the band tests pin to the
// definition to the last bit) beside the default one (in place for narrow bands, LAPACK for wide
// ones). Displacements, reactions, member end forces and the course extremes of the frame and of
// every member group agree within 1e-10 of the largest value of their kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <cstring>
#include <vector>

#include "RekBand.h"
#include "RekCodes.h"
#include "RekExtremen.h"
#include "RekIteratie.h"
#include "RekModel.h"
#include "RekOplossen.h"
#include "rek_portaal.h"
#include "rek_test_support.h"

namespace {

// The results of one solved case, by kind.
struct Uitkomst {
    std::vector<double> verplaatsing, reactie, krachten, extremen, groepen;
};

Uitkomst Lees(STR_REK_MODEL* m) {
    Uitkomst u;
    EXPECT_EQ(Rek_UpdateMemberResults(m, 0, 0), 0);  // the group extremes as a reader asks for them
    const STR_REK_AANTALLEN& a = *m->aantallen;
    for (int i = 0; i < a.nKnopen; ++i)
        for (int k = 0; k < 3; ++k) {
            u.verplaatsing.push_back(+m->knoopRes[0][i].u[k]);
            u.reactie.push_back(+m->knoopRes[1][i].u[k]);
        }
    for (int i = 0; i < a.nElementen; ++i)
        for (int k = 0; k < 6; ++k) {
            u.krachten.push_back(+m->staafRes[i].begin[k]);
            u.krachten.push_back(+m->staafRes[i].eind[k]);
        }
    for (int i = 0; i < 10; ++i) u.extremen.push_back(+m->extremen[i]);
    // the extremes along every group (fields 13 to 36 of the group record); their positions
    // (fields 5 to 12) may move between two equal extremes and are not compared
    for (int g = 0; g < a.nElementen; ++g)
        for (int d = 13; d <= 36; ++d) u.groepen.push_back(+m->groepen[g]->werk[d - 5]);
    return u;
}

void Vergelijk(const std::vector<double>& ref, const std::vector<double>& uit, const char* soort) {
    ASSERT_EQ(ref.size(), uit.size()) << soort;
    double schaal = 0.0;
    for (double v : ref) schaal = std::max(schaal, std::fabs(v));
    ASSERT_GT(schaal, 0.0) << soort;
    for (size_t i = 0; i < ref.size(); ++i)
        ASSERT_LE(std::fabs(uit[i] - ref[i]), 1e-10 * schaal) << soort << " " << i << ": " << ref[i] << " / " << uit[i];
}

class RekReferentieTest : public rektest::RekTest {
protected:
    void TearDown() override {
        Rek_BandSetOwnKernel(0);
        rektest::RekTest::TearDown();
    }

    // Every case of the mode: once in the reference order, once by default.
    void Toets(const rekportaal::Maat& maat, bool schoren, int combinaties, int mode) {
        model = rekportaal::Portaal(maat, schoren, combinaties);
        ASSERT_NE(model, nullptr);
        const int gevallen = combinaties > 0 ? 2 + combinaties : 1;
        std::vector<Uitkomst> ref;
        for (int eigen : {1, 0}) {
            Rek_BandSetOwnKernel(eigen);
            if (mode < 0) {
                ASSERT_EQ(Rek_Solve(model, mode, 0, nullptr), REK_OK);
                if (eigen) ref.push_back(Lees(model));
                else Vergelijk(ref[0].extremen, Lees(model).extremen, "envelope extremes");
                if (!eigen) Vergelijk(ref[0].groepen, Lees(model).groepen, "envelope group extremes");
            }
            for (int c = 1; c <= gevallen; ++c) {
                SCOPED_TRACE("case " + std::to_string(c));
                ASSERT_EQ(Rek_Solve(model, c, 0, nullptr), REK_OK);
                const Uitkomst u = Lees(model);
                if (eigen) {
                    ref.push_back(u);
                    continue;
                }
                const Uitkomst& r = ref[static_cast<size_t>(c - (mode < 0 ? 0 : 1))];
                Vergelijk(r.verplaatsing, u.verplaatsing, "displacements");
                Vergelijk(r.reactie, u.reactie, "reactions");
                Vergelijk(r.krachten, u.krachten, "member end forces");
                Vergelijk(r.extremen, u.extremen, "frame extremes");
                Vergelijk(r.groepen, u.groepen, "group extremes");
            }
        }
    }
};

// The frames of the solution benchmarks of 10, 100 and 1,000 members (bands of 9, 42 and 42),
// linear and with tension-only bracing.
TEST_F(RekReferentieTest, BenchmarkFramesAgreeWithTheReferenceOrder) {
    for (size_t i = 0; i < 3; ++i)
        for (bool schoren : {false, true}) {
            SCOPED_TRACE(std::to_string(i) + (schoren ? " bracing" : " linear"));
            Toets(rekportaal::kMaten[i], schoren, 0, 1);
            Rek_FreeModel(&model);
        }
}

// The frames of the comparison with LAPACK: 31 x 31 (band 96, LAPACK's range) with one case,
// 10 x 90 (band 36) with two load cases and three combinations, each alone and all in one run
// with their envelope.
TEST_F(RekReferentieTest, ComparisonFramesAgreeWithTheReferenceOrder) {
    Toets(rekportaal::kVergelijk[0], false, 0, 1);
    Rek_FreeModel(&model);
    Toets(rekportaal::kTienBijNegentig, false, 3, -1);
}

// The member courses of kind 0 (bending entry 0, axial entry 8), record by record.
std::vector<STR_REK_VERLOOP> Verlopen(const STR_REK_MODEL* m) {
    std::vector<STR_REK_VERLOOP> v;
    for (int e : {0, 8})
        for (int s = 0; m->soort[0].blok[e] && s < m->aantallen->nElementen; ++s)
            for (int r = 0; const STR_REK_VERLOOP* a = m->soort[0].blok[e][s]; ++r) {
                v.push_back(a[r]);
                if (a[r].staaf == 0) break;
            }
    return v;
}

// A run leaves in kind 0 the courses of its last case, bit for bit those of that case solved
// alone, also where an earlier case of the run had more intervals on a member (a partial load).
TEST_F(RekReferentieTest, CoursesOfTheLastCaseOfARunAreThoseOfTheCaseAlone) {
    const struct {
        int mode, laatste;
    } runs[] = {{-2, 2}, {-1, 3}};
    for (const auto& r : runs) {
        SCOPED_TRACE("mode " + std::to_string(r.mode));
        model = rekportaal::Portaal(rekportaal::kMaten[0], false, 1);
        ASSERT_NE(model, nullptr);
        ASSERT_EQ(Rek_AddMemberLoad(model, 1, 4, 10, -4.0, -10.0, 1.0, 2.0, 1.0), 1);  // on the first beam
        ASSERT_EQ(Rek_Solve(model, r.laatste, 0, nullptr), REK_OK);
        const std::vector<STR_REK_VERLOOP> alleen = Verlopen(model);
        ASSERT_EQ(Rek_Solve(model, r.mode, 0, nullptr), REK_OK);
        const std::vector<STR_REK_VERLOOP> run = Verlopen(model);
        ASSERT_EQ(alleen.size(), run.size());
        for (size_t i = 0; i < run.size(); ++i)
            EXPECT_EQ(std::memcmp(&alleen[i], &run[i], sizeof run[i]), 0) << "record " << i;
        Rek_FreeModel(&model);
    }
}

// Tension-only bracing with two load cases and four combinations, each alone and all in one run
// with their envelope: every case iterates its own set of active diagonals.
TEST_F(RekReferentieTest, BracedFrameCombinationsAgreeWithTheReferenceOrder) {
    Toets(rekportaal::kMaten[1], true, 4, -1);
}

// A combination of a braced frame starts its iteration from the ties the run's last combination
// left switched off. Wind from the right (case 1) and from the left (case 2) switch off opposite
// diagonals: a last combination after one of the other side finds its own set, one after its own
// kind keeps the set in one iteration (alone, every tie starts active). Either way its courses
// are those of the combination alone, bit for bit, and the run's envelope reaches the extremes of
// its combinations alone.
TEST_F(RekReferentieTest, BracedCombinationsStartFromTheLastSetOfTies) {
    const struct {
        double wind[3];  // per combination the factor of case 1; case 2 gets 1 - it
        bool eenSlag;    // the last combination keeps its predecessor's set
    } runs[] = {{{1.0, 0.0, 1.0}, false}, {{0.0, 1.0, 1.0}, true}, {{0.0, 0.9, 1.0}, true}};
    for (const auto& r : runs) {
        SCOPED_TRACE(std::to_string(r.wind[0]) + " " + std::to_string(r.wind[1]) + " " + std::to_string(r.wind[2]));
        model = rekportaal::Portaal(rekportaal::kMaten[1], true, 3);
        ASSERT_NE(model, nullptr);
        for (int f = 0; f < model->aantallen->nCombinatieFactoren; ++f) {
            STR_REK_COMBINATIEFACTOR& k = model->factoren[f];
            const double w = r.wind[k.combinatie - 1];
            k.factor = k.geval == 1 ? w : 1.0 - w;
        }
        std::vector<std::vector<double>> alleen;
        int slagenAlleen = 0;
        for (int c = 3; c <= 5; ++c) {
            ASSERT_EQ(Rek_Solve(model, c, 0, nullptr), REK_OK);
            slagenAlleen = Rek_LastIterationCount();
            alleen.push_back(Lees(model).extremen);
        }
        const std::vector<STR_REK_VERLOOP> laatste = Verlopen(model);
        ASSERT_GE(slagenAlleen, 2);  // every tie active at first: the leeward ones switch off

        ASSERT_EQ(Rek_Solve(model, -1, 0, nullptr), REK_OK);
        if (r.eenSlag) {
            EXPECT_EQ(Rek_LastIterationCount(), 1);
        }
        const std::vector<STR_REK_VERLOOP> run = Verlopen(model);
        ASSERT_EQ(laatste.size(), run.size());
        for (size_t i = 0; i < run.size(); ++i)
            EXPECT_EQ(std::memcmp(&laatste[i], &run[i], sizeof run[i]), 0) << "record " << i;
        Rek_SetForceLineKind(model, -1);
        ASSERT_EQ(Rek_UpdateMemberResults(model, 0, 1), 0);
        std::vector<double> verwacht(8);
        for (size_t i = 0; i < 8; ++i) {
            verwacht[i] = i % 2 == 0 ? -1e38 : 1e38;
            for (const std::vector<double>& e : alleen)
                verwacht[i] = i % 2 == 0 ? std::max(verwacht[i], e[i]) : std::min(verwacht[i], e[i]);
        }
        Vergelijk(verwacht, std::vector<double>(model->extremen, model->extremen + 8), "envelope extremes");
        Rek_FreeModel(&model);
    }
}

// The envelope of a run (kept in the result kind of the combinations' type; kind 0 holds the run's
// last case alone) reaches the largest and smallest moment, shear, deflection and normal force of
// its combinations, each solved alone.
TEST_F(RekReferentieTest, EnvelopeOfARunReachesTheExtremesOfItsCombinations) {
    const struct {
        rekportaal::Maat maat;
        bool schoren;
        int combinaties;
    } frames[] = {{rekportaal::kTienBijNegentig, false, 3}, {rekportaal::kMaten[1], true, 4}};
    for (const auto& f : frames) {
        SCOPED_TRACE(f.schoren ? "braced" : "10 x 90");
        model = rekportaal::Portaal(f.maat, f.schoren, f.combinaties);
        ASSERT_NE(model, nullptr);
        ASSERT_EQ(Rek_Solve(model, -1, 0, nullptr), REK_OK);
        Rek_SetForceLineKind(model, -1);
        ASSERT_EQ(Rek_UpdateMemberResults(model, 0, 1), 0);
        const std::vector<double> omhullende(model->extremen, model->extremen + 8);
        std::vector<double> alleen(8);
        for (int i = 0; i < 8; ++i) alleen[static_cast<size_t>(i)] = i % 2 == 0 ? -1e38 : 1e38;
        for (int c = 3; c <= 2 + f.combinaties; ++c) {
            ASSERT_EQ(Rek_Solve(model, c, 0, nullptr), REK_OK);
            const Uitkomst u = Lees(model);
            for (size_t i = 0; i < 8; ++i)
                alleen[i] = i % 2 == 0 ? std::max(alleen[i], u.extremen[i]) : std::min(alleen[i], u.extremen[i]);
        }
        Vergelijk(alleen, omhullende, "envelope extremes");
        Rek_FreeModel(&model);
    }
}

}  // namespace
