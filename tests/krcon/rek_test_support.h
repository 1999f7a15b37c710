// Test support of the frame kernel: a fixture that starts every test from the kernel's start
// state and checks that the test gives back every block, and small model builders.
// The kernel's records are packed to four bytes: a double field is read by value (a leading
// '+') before a test macro takes it by reference.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <ctime>
#include <vector>

#include "CombinatieLijst.h"
#include "KrConRekModel.h"
#include "RekBand.h"
#include "RekBelasting.h"
#include "RekGevalResultaten.h"
#include "RekCodes.h"
#include "RekMatrices.h"
#include "RekModel.h"
#include "RekOpleggingen.h"
#include "RekOpslag.h"
#include "RekProfielBibliotheek.h"
#include "RekSamenvoegen.h"
#include "RekSelectie.h"
#include "RekStaafVerlopen.h"
#include "RekWaarden.h"
#include "WarningList.h"
#include "StaalProfielVerwijzing.h"
#include "krtest.h"

namespace rektest {

inline void ResetKernel() {
    Rek_DeselectModel(nullptr);
    Rek_ForgetValuesAt();
    Rek_SetRunSelection(nullptr, 0);
    WarningList_Reset();
    Rek_FreeScratch();
    Rek_EndStore();
    Rek_ResetTusIds();
    Rek_SetPrfBibliotheek(nullptr);
    KrConRekModel_Reset();
    GlobaleCombinatieLijst_Vrij();
    StaalProfielVerwijzingen_Vrij();
}

class RekTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        ResetKernel();
        blocks_ = krlib::LiveBlockCount();
        globals_ = win32::LiveGlobalBlocks();
    }
    void TearDown() override {
        if (model) Rek_FreeModel(&model);
        ResetKernel();
        EXPECT_EQ(krlib::LiveBlockCount(), blocks_) << krlib::LeakReport();
        EXPECT_EQ(win32::LiveGlobalBlocks(), globals_);
        krtest::Test::TearDown();
    }

    STR_REK_AANTALLEN& Counts() { return *model->aantallen; }

    // A material written by the caller (E in kN/m2, unit weight in kN/m3).
    int Material(double E, double gamma = 0.0, double nu = 0.3, double alpha = 1.2e-5, double fy = 235e3) {
        STR_REK_AANTALLEN& a = Counts();
        if (!Rek_GrowArray(&model->materialen, a.nMaterialen, 5)) return 0;
        STR_REK_MATERIAAL& m = model->materialen[a.nMaterialen];
        m = STR_REK_MATERIAAL{};
        std::strcpy(m.naam, "Test");
        m.E = m.E2 = E;
        m.gamma = gamma;
        m.poisson = nu;
        m.alpha = alpha;
        m.fy = m.fy2 = fy;
        return ++a.nMaterialen;
    }
    // A profile written by the caller (metres).
    int Profile(double A, double I, double h = 0.3, double It = 1e-7) {
        STR_REK_AANTALLEN& a = Counts();
        if (!Rek_GrowArray(&model->profielen, a.nProfielen, 5)) return 0;
        STR_REK_PROFIEL& p = model->profielen[a.nProfielen];
        p = STR_REK_PROFIEL{};
        std::strcpy(p.naam, "Test");
        p.A = p.Aeg = A;
        p.I = I;
        p.Iander = I / 10;
        p.h = h;
        p.It = It;
        p.zwaartepuntIn = h / 2;
        return ++a.nProfielen;
    }
    // A free node (no supports).
    int Node(double x, double z) { return Rek_AddNode(model, x, z, 0, 0, 0, 0, 0, 0, 0, 0); }

    void Create() { ASSERT_EQ(Rek_CreateModel(&model), 0); }

    STR_REK_MODEL* model = nullptr;

private:
    size_t blocks_ = 0;
    size_t globals_ = 0;
};

// The linear steps of a solution run on a built model, in the driver's order: work records and
// band system, assembly, then per case the load vector, the supports, factorisation and
// substitution, and the member end forces and reactions. The work records go to the model.
struct LinearRun {
    explicit LinearRun(STR_REK_MODEL* m, std::vector<int> hernummering = {}) : model(m), renum(std::move(hernummering)) {
        const int n = m->aantallen->nKnopen;
        if (renum.empty())
            for (int i = 0; i < n; ++i) renum.push_back(i);
        int d = 0;
        for (int i = 0; i < m->aantallen->nElementen; ++i)
            d = std::max(d, std::abs(renum[m->staven[i].beginKnoop - 1] - renum[m->staven[i].eindKnoop - 1]));
        N = 3 * n;
        B = 3 * (d + 1);
        f.assign(N, 0.0);
        supportDisp.assign(std::max(1, m->aantallen->nOpleggingen), 0.0);
    }
    ~LinearRun() {
        if (rows) Rek_BandFree(&rows, &blocks, nBlocks);
        KRLIB_Free("RekVrijeKnopen", &vrij, sizeof(int), __FILE__, __LINE__);
    }
    int Setup() {
        if (!Rek_MakeWorkRecords(model, 0, &model->werk, &model->werkBlokken, &model->nWerkBlokken, &vrij, &gemarkeerd, 0))
            return REK_GEHEUGEN;
        if (Rek_BandAlloc(&rows, &blocks, &nBlocks, N, B) != 0) return REK_GEHEUGEN;
        Rek_BandClear(rows, N, B);
        return Rek_AssembleMembers(model, 0, model->werk, rows, B, renum.data(), 0);
    }
    // Loads of case index geval (load cases first); u in f afterwards, end forces in the work
    // records and reactions in the second node-result set.
    int Case(int geval, RekLastWaarde staafWaarde = nullptr, RekFactorReductie staafReductie = nullptr, int mode = 0) {
        int rc = Solve(geval, staafWaarde, staafReductie, mode);
        if (rc) return rc;
        for (int i = 0; i < model->aantallen->nElementen; ++i) {
            STR_REK_STAAFWERK* w = model->werk[i];
            if (w->afwezig) continue;
            double K[36], R[9], Kc[36];
            rc = Rek_MemberMatrices(model, geval, 0, i, K, w, 0, R);
            if (rc) return rc;
            Rek_MemberEndForces(K, R, w, f.data(), renum.data(), 0);
            Rek_TransformMatrix(K, R, w, 0);
            Rek_AddEndForcesToNodes(Kc, w, model, f.data(), renum.data());
        }
        return 0;
    }
    // Case then the case results of the kernel (node results, end forces, member courses and their
    // merge into the result blocks of kind 0 and, in a run of mode < 0, of the combination's kind);
    // the marks of kind 0 are committed, those of other kinds are left to the caller.
    int Results(int geval, int mode = 1, int soort = 0, int kind5 = 0, int waarschuwing = 0,
                RekLastWaarde staafWaarde = nullptr, RekFactorReductie staafReductie = nullptr,
                void* const* selectie = nullptr) {
        int rc = Solve(geval, staafWaarde, staafReductie, mode);
        if (rc) return rc;
        return CaseResults(geval, mode, soort, kind5, waarschuwing, staafWaarde, staafReductie, selectie);
    }
    // The case results for the displacements in f.
    int CaseResults(int geval, int mode = 1, int soort = 0, int kind5 = 0, int waarschuwing = 0,
                    RekLastWaarde staafWaarde = nullptr, RekFactorReductie staafReductie = nullptr,
                    void* const* selectie = nullptr) {
        int rc = 0;
        STR_REK_KNOOPRESULTAAT** omh = nullptr;
        if (!Rek_MakeKindEnvelopes(model, soort, &omh)) return REK_GEHEUGEN;
        std::time_t tijd = std::time(nullptr);
        rc = Rek_CaseResults(model, 0, mode, geval, 1, soort, staafWaarde, nullptr, staafReductie, f.data(), renum.data(),
                             model->werk, selectie, omh, kind5, &tijd, waarschuwing);
        if (rc == 0 && mode != -4) Rek_CommitTusMarks(model, geval + 1, 0, 0, 0);  // as the driver does per case
        if (rc == 0 && mode > 0) model->huidigeSelectie = mode;
        return rc;
    }
    // The load vector, the supports and the solution of case index geval; u in f.
    int Solve(int geval, RekLastWaarde staafWaarde = nullptr, RekFactorReductie staafReductie = nullptr, int mode = 0) {
        Rek_ClearPassResults(model, geval, 1, f.data(), N, model->werk, mode);
        int type6 = 0;
        Rek_PrepareCase(model, geval, model->werk, nullptr, vrij, &type6);
        int rc = Rek_BuildLoadVector(model, model->werk, mode, geval, 0, nullptr, staafWaarde, nullptr, staafReductie,
                                     nullptr, f.data(), renum.data(), 0, vrij);
        if (rc) return rc;
        // a copy of the assembled matrix: the supports and the factorisation work on it
        double** work = nullptr;
        void** workBlocks = nullptr;
        int nWork = 0;
        if (Rek_BandAlloc(&work, &workBlocks, &nWork, N, B) != 0) return REK_GEHEUGEN;
        Rek_BandCopy(workBlocks, blocks, N, B);
        if (gemarkeerd) {
            rc = Rek_AssembleMarkedMembers(model, geval, model->werk, work, B, renum.data(), 0);
            if (rc) {
                Rek_BandFree(&work, &workBlocks, nWork);
                return rc;
            }
        }
        int outside = 0;
        Rek_ApplySupports(model, supportDisp.data(), work, f.data(), N, B, geval + 1, renum.data(), 0.001, vrij, 0,
                          &outside);
        // directions without stiffness (unconnected nodes) are fixed, as the iteration does
        for (int i = 0; i < N; ++i)
            if (std::fabs(work[i][0]) < 1e-10) work[i][0] = 1e10;
        int eq = 0;
        rc = Rek_BandFactor(work, N, B, &eq);
        if (rc == 0) Rek_BandSolve(work, f.data(), N, B);
        failedEquation = eq;
        Rek_BandFree(&work, &workBlocks, nWork);
        return rc;
    }
    // Displacement of a node (number from 1) in its direction 0 (x), 1 (z) or 2 (rotation).
    double U(int knoop, int richting) const { return f[3 * renum[knoop - 1] + richting]; }
    // Reaction of a node: component 0 (x), 2 (z) or 4 (moment).
    double Reaction(int knoop, int component) const { return model->knoopRes[1][knoop - 1].u[component]; }
    // End force of a member (index from 0) in own axes: 0..2 start, 3..5 end.
    double EndForce(int staaf, int i) const { return model->werk[staaf]->belasting[i]; }

    STR_REK_MODEL* model;
    std::vector<int> renum;
    int N = 0, B = 0;
    double** rows = nullptr;
    void** blocks = nullptr;
    int nBlocks = 0;
    int* vrij = nullptr;
    std::vector<double> f;
    std::vector<double> supportDisp;
    int failedEquation = 0;
    int gemarkeerd = 0;
};

}  // namespace rektest
