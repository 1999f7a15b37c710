// Test support of the frame kernel: a fixture that starts every test from the kernel's start
// state and checks that the test gives back every block, and small model builders.
// The kernel's records are packed to four bytes: a double field is read by value (a leading
// '+') before a test macro takes it by reference.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "CombinatieLijst.h"
#include "KrConRekModel.h"
#include "RekModel.h"
#include "RekOpslag.h"
#include "RekProfielBibliotheek.h"
#include "RekSelectie.h"
#include "StaalProfielVerwijzing.h"
#include "krtest.h"

namespace rektest {

inline void ResetKernel() {
    Rek_DeselectModel(nullptr);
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

}  // namespace rektest
