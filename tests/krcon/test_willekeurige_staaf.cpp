// The arbitrary steel member's calculation: the profile selection of the optimisation, the
// recompute of both buckling axes, the kernel run on a two-span beam, the model of each plane with
// its result tables, and an IPE 400 beam-column checked per combination through the steel engine.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "CombinatieLijst.h"
#include "KrConRekModel.h"
#include "ProcesStaalKoppelingen.h"
#include "ProcesStaalRecords.h"
#include "RekResultaatVragen.h"
#include "StaalKipstabiliteit.h"
#include "StaalKipsteunSpacing.h"
#include "StaalWillekeurigeStaaf.h"
#include "plat_krgrf.h"
#include "proces_staal_support.h"
#include "rek_solve_support.h"

namespace {

using rektest::kRigid;

// ---- the profile selection ---------------------------------------------------------------------

struct Reeks {
    std::vector<double> kandidaten;
    double gekozen;
};

double Kies(const std::vector<double>& kandidaten) {
    double beste = 1e10, besteR = 1e10, gekozen = 0.0;
    for (double r : kandidaten)
        if (StaalWillekeurigeStaaf_KiesKandidaat(r, &beste, &besteR)) gekozen = r;
    EXPECT_DOUBLE_EQ(besteR, gekozen);
    return gekozen;
}

TEST(WillekeurigeStaafOptimalisatie, SelectionKeepsTheBestCandidate) {
    const Reeks reeksen[] = {
        // 2.5 first (b = 1e10), then 1.4 (|0.4| < |1.5|), then 0.7 (b = 0.4 <= 1, |-0.3| < 0.4, 0.7 <= 1.0001)
        {{2.5, 1.4, 0.7}, 0.7},
        // the deviation alone would keep the failing 1.4 (|-0.5| is not below 0.4): the passing 0.5 wins
        {{1.4, 0.5}, 0.5},
        // two passing candidates: the one nearer to 1 (|-0.05| < |-0.3|)
        {{0.7, 0.95}, 0.95},
        // a failing candidate never replaces a passing best, however near to 1
        {{0.95, 1.02}, 0.95},
        // equal deviations keep the earlier candidate
        {{0.8, 1.2}, 0.8},
    };
    for (const Reeks& r : reeksen) EXPECT_DOUBLE_EQ(Kies(r.kandidaten), r.gekozen) << r.kandidaten.size();
}

// ---- the recompute of both axes -----------------------------------------------------------------

std::vector<int> gAssen;
int PerAs(STR_STAAL_WILLEKEURIGESTAAF* r, int as) {
    gAssen.push_back(as);
    EXPECT_EQ(r->mphiOverschreven[0], 0);
    EXPECT_EQ(r->mphiOverschreven[1], 0);
    return 1;
}

TEST(WillekeurigeStaafKniklengte, ARecomputeClearsBothOverrideFlags) {
    STR_STAAL_WILLEKEURIGESTAAF r{};
    r.mphiOverschreven[0] = r.mphiOverschreven[1] = 1;
    gAssen.clear();
    EXPECT_EQ(StaalWillekeurigeStaaf_HerberekenKniklengtes(&r, PerAs), 1);
    EXPECT_EQ(gAssen, (std::vector<int>{0, 1}));
    EXPECT_EQ(r.mphiOverschreven[0], 0);
    EXPECT_EQ(r.mphiOverschreven[1], 0);
}

// ---- the kernel run -------------------------------------------------------------------------------

class KernelRunTest : public rektest::RekSolveTest {
protected:
    void SetUp() override {
        RekSolveTest::SetUp();
        StaalWillekeurigeStaaf_ResetVoorTests();
        win32::ClearDebugOutput();
    }
    void TearDown() override {
        SetHuidigRekModel(nullptr);
        StaalWillekeurigeStaaf_ResetVoorTests();
        RekSolveTest::TearDown();
    }
    // One member of 6 m under 10 kN/m in load case 1, on a pin and a roller or on nothing; the
    // model made the current one.
    void Staaf6(bool gesteund) {
        Knoop(0, 0, gesteund ? kRigid : 0, gesteund ? kRigid : 0, 0);
        Knoop(6, 0, 0, gesteund ? kRigid : 0, 0);
        Staaf(1, 2);
        if (gesteund) {
            Steun(1, 1);
            Steun(1, 3);
            Steun(2, 3);
        }
        ASSERT_EQ(Rek_AddLoadCase(model, "q", 0), 1);
        Q(1, 0, 10.0);
        ASSERT_EQ(Rek_AllocResults(model), 0);
        SetHuidigRekModel(model);
    }
};

TEST_F(KernelRunTest, TwoEqualSpansUnderAUniformLoad) {
    // Two spans of L = 6 m on a pin and two rollers, q = 10 kN/m over both.
    const double L = 6.0, q = 10.0;
    Knoop(0, 0, kRigid, kRigid, 0);
    Knoop(L, 0, 0, kRigid, 0);
    Knoop(2 * L, 0, 0, kRigid, 0);
    Staaf(1, 2);
    Staaf(2, 3);
    Steun(1, 1);
    Steun(1, 3);
    Steun(2, 3);
    Steun(3, 3);
    ASSERT_EQ(Rek_AddLoadCase(model, "q", 0), 1);
    Q(1, 0, q);
    Q(1, 1, q);
    ASSERT_EQ(Rek_AllocResults(model), 0);
    SetHuidigRekModel(model);
    ASSERT_EQ(StaalWillekeurigeStaaf_RunKernel(nullptr, 0, 1, nullptr, nullptr, 1), 1);
    EXPECT_EQ(model->huidigeSelectie, 1);
    // Three-moment equation: inner support moment q L^2 / 8 = 45 kNm; reactions 3 q L / 8 = 22.5 kN
    // at the ends and 10 q L / 8 = 75 kN at the inner support (together 2 q L = 120 kN).
    EXPECT_NEAR(std::fabs(Rz(1)), 3 * q * L / 8, 1e-6);
    EXPECT_NEAR(std::fabs(Rz(2)), 10 * q * L / 8, 1e-6);
    EXPECT_NEAR(std::fabs(Rz(3)), 3 * q * L / 8, 1e-6);
    EXPECT_NEAR(std::fabs(Rek_ResultAt(model, 1, 1, 1, L, 1, 2)), q * L * L / 8, 1e-6);
    EXPECT_NEAR(std::fabs(Rek_ResultAt(model, 1, 2, 2, 0.0, 1, 2)), q * L * L / 8, 1e-6);
    // the span moment at 3 L / 8 from an end: 9 q L^2 / 128 = 25.3125 kNm
    EXPECT_NEAR(std::fabs(Rek_ResultAt(model, 1, 1, 1, 3 * L / 8, 1, 2)), 9 * q * L * L / 128, 1e-6);
    // the end shear is the end reaction
    EXPECT_NEAR(std::fabs(Rek_ResultAt(model, 1, 1, 1, 0.0, 0, 2)), 3 * q * L / 8, 1e-6);
    // the trace hooks were called
    const std::string& trace = win32::DebugOutput();
    EXPECT_NE(trace.find("krcon_inibob\n"), std::string::npos);
}

TEST_F(KernelRunTest, AnUnstableModelIsReportedAndTheModelReset) {
    Staaf6(false);  // a member without supports
    const size_t voor = Boxes().size();
    EXPECT_EQ(StaalWillekeurigeStaaf_RunKernel(nullptr, 0, 1, nullptr, nullptr, 1), 0);
    EXPECT_EQ(HuidigRekModel(), nullptr);
    EXPECT_GT(Boxes().size(), voor);
    model = nullptr;  // reset with mode 0 frees the model itself
}

TEST_F(KernelRunTest, WithoutAModelNothingRuns) {
    SetHuidigRekModel(nullptr);
    EXPECT_EQ(StaalWillekeurigeStaaf_RunKernel(nullptr, 0, 1, nullptr, nullptr, 1), 0);
}

// ---- the model of a plane and the result tables ---------------------------------------------------

// IPE 400 S355 of 6 m; its published section values (h 400, b 180, tw 8.6, tf 13.5, r 21):
// Iy 23130 cm4, Iz 1318 cm4.
STR_STAAL_WILLEKEURIGESTAAF Ipe400() {
    STR_STAAL_WILLEKEURIGESTAAF r{};
    std::strcpy(r.profielNaam, "IPE400");
    r.gewalstGelast = 1;
    r.fy = 355.0f;
    r.klasse = 1;
    r.lengte = 6.0f;
    std::strcpy(r.kipsteunenBoven, "6.000");
    std::strcpy(r.kipsteunenOnder, "6.000");
    r.eindKeuze[0] = r.eindKeuze[1] = 2;
    r.kniklengte[0] = r.kniklengte[1] = 6.0f;
    r.betrouwbaarheidsklasse = 4;
    r.gammaG1 = 1.2f;
    r.gammaQ1 = 1.5f;
    r.gammaG2 = 1.35f;
    r.gammaQ2 = 1.5f;
    r.psi1 = 0.5f;
    r.psiBruikbaarheid = 1.0f;
    r.aangrijpplaats = 0.5f;
    r.toelBijkomend = 0.004f;
    r.toelEind = 0.004f;
    r.profielType = PRF_IPE;
    r.staafSoort = 1;
    return r;
}

class WillekeurigeStaafTest : public rektest::RekTest {
protected:
    void SetUp() override {
        RekTest::SetUp();
        staaltest::ResetEngine();
        StaalWillekeurigeStaaf_ResetVoorTests();
        KRLIB_SetNormStaal(2);
    }
    void TearDown() override {
        StaalWillekeurigeStaaf_ResetVoorTests();
        staaltest::ResetEngine();
        RekTest::TearDown();
    }
};

TEST_F(WillekeurigeStaafTest, EachPlaneHasTwoLoadCasesAndFourCombinations) {
    STR_STAAL_WILLEKEURIGESTAAF r = Ipe400();
    r.qPermanent[0] = 10.0f;
    ASSERT_EQ(StaalWillekeurigeStaaf_BouwModel(TextLib(), &model, &r, 0), 0);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(Counts().nBelastingGevallen, 2);
    ASSERT_EQ(Counts().nCombinaties, 4);
    const int soorten[4] = {1, 1, 2, 7};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(model->combinaties[k].type, soorten[k]) << k;
    // pass 0 keeps the profile on its strong axis: Iy = 23130 cm4 = 2.313e-4 m4
    EXPECT_NEAR(model->profielen[0].I, 2.313e-4, 0.01 * 2.313e-4);
    EXPECT_NEAR(model->staven[0].lengte, 6.0, 1e-9);
    Rek_FreeModel(&model);

    // pass 1 turns it a quarter turn: Iz = 1318 cm4 = 1.318e-5 m4
    ASSERT_EQ(StaalWillekeurigeStaaf_BouwModel(TextLib(), &model, &r, 1), 0);
    EXPECT_NEAR(model->profielen[0].I, 1.318e-5, 0.01 * 1.318e-5);
    // the uniform load of the plane in pass 0 is no load out of the plane
    EXPECT_EQ(Counts().nStaafBelastingen, 0);
}

TEST_F(WillekeurigeStaafTest, ResultTablesOfTheFundamentalCombinations) {
    STR_STAAL_WILLEKEURIGESTAAF r = Ipe400();
    r.qPermanent[0] = 10.0f;
    r.wringPermanent = 2.0f;
    r.wringVeranderlijk = 1.0f;
    r.aanpendelendPermanent[0] = 10.0f;
    r.aanpendelendVeranderlijk[0] = 20.0f;
    r.aanpendelendPermanent[1] = 5.0f;
    ASSERT_EQ(StaalWillekeurigeStaaf_BouwModel(TextLib(), &model, &r, 0), 0);
    ASSERT_EQ(StaalWillekeurigeStaaf_VulMomenten(), 1);
    ASSERT_EQ(StaalWillekeurigeStaaf_VulWringing(&r), 1);
    ASSERT_EQ(StaalWillekeurigeStaaf_VulAanpendelend(&r, 0), 1);
    ASSERT_EQ(StaalWillekeurigeStaaf_VulAanpendelend(&r, 1), 1);
    ASSERT_NE(StaalWillekeurigeStaaf_ResultaatRij(0), nullptr);
    ASSERT_NE(StaalWillekeurigeStaaf_ResultaatRij(1), nullptr);
    // copies: the rows are packed to 2 bytes
    const StaalKrachtVerloop k1 = *StaalWillekeurigeStaaf_ResultaatRij(0), k2 = *StaalWillekeurigeStaaf_ResultaatRij(1);
    const StaalKrachtVerloop *r1 = &k1, *r2 = &k2;
    EXPECT_EQ(r1->combinatie, 1);
    EXPECT_EQ(r2->combinatie, 2);
    // combination 1: 1.2 x 10 kN/m on 6 m: M(L/2) = 12 x 36 / 8 = 54 kNm, V(0) = 12 x 6 / 2 = 36 kN
    EXPECT_NEAR(std::fabs(r1->Mmidden), 54e6f, 54e6f * 1e-4f);
    EXPECT_NEAR(std::fabs(r1->Mbegin), 0.0f, 1.0f);
    EXPECT_NEAR(std::fabs(r1->Meind), 0.0f, 1.0f);
    EXPECT_NEAR(std::fabs(r1->Vbegin), 36e3f, 36e3f * 1e-4f);
    EXPECT_NEAR(std::fabs(r1->Vmidden), 0.0f, 1.0f);
    // combination 2: 1.35 x 10: M(L/2) = 13.5 x 36 / 8 = 60.75 kNm
    EXPECT_NEAR(std::fabs(r2->Mmidden), 60.75e6f, 60.75e6f * 1e-4f);
    // torsion: 1e6 (1.2 x 2 + 0.5 x 1.5 x 1) = 3.15e6 and 1e6 (1.35 x 2 + 1.5 x 1) = 4.2e6 Nmm
    EXPECT_NEAR(+r1->Mwringing, 3.15e6f, 1.0f);
    EXPECT_NEAR(+r2->Mwringing, 4.2e6f, 1.0f);
    // the serviceability rows stay zero
    for (int k : {2, 3}) {
        const StaalKrachtVerloop* z = StaalWillekeurigeStaaf_ResultaatRij(k);
        ASSERT_NE(z, nullptr);
        const StaalKrachtVerloop kopie = *z;  // the row is packed to 2 bytes
        EXPECT_EQ(kopie.combinatie, 0);
        EXPECT_EQ(+kopie.Mmidden, 0.0f);
    }
    EXPECT_EQ(StaalWillekeurigeStaaf_ResultaatRij(4), nullptr);
    // leaning loads without the combination factor: 1000 (1.2 x 10 + 1.5 x 20) = 42000 N and
    // 1000 (1.35 x 10 + 1.5 x 20) = 43500 N in the plane, 1000 x 1.2 x 5 = 6000 N out of it
    EXPECT_NEAR(StaalWillekeurigeStaaf_ResultaatWaarde(0, 0), 42000.0, 0.01);  // factors held as float
    EXPECT_NEAR(StaalWillekeurigeStaaf_ResultaatWaarde(1, 0), 43500.0, 0.01);
    EXPECT_NEAR(StaalWillekeurigeStaaf_ResultaatWaarde(0, 1), 6000.0, 1e-3);
    EXPECT_EQ(StaalWillekeurigeStaaf_ResultaatWaarde(2, 0), 0.0);
    StaalWillekeurigeStaaf_VrijResultaten();
    EXPECT_EQ(StaalWillekeurigeStaaf_ResultaatRij(0), nullptr);
    EXPECT_EQ(StaalWillekeurigeStaaf_ResultaatWaarde(0, 0), 0.0);
}

TEST_F(WillekeurigeStaafTest, NoProfileTypeNoCalculation) {
    STR_STAAL_WILLEKEURIGESTAAF r = Ipe400();
    r.profielType = 0;
    const size_t voor = Boxes().size();
    EXPECT_EQ(StaalWillekeurigeStaaf_Bereken(nullptr, TextLib(), nullptr, "", &r, 1, 0, nullptr), 0);
    EXPECT_EQ(Boxes().size(), voor);
}

}  // namespace

namespace {

// ---- an IPE 400 S355 beam-column checked per combination ------------------------------------------

// Hand computation to EN 1993-1-1 with the Dutch annex (gamma_M0 = gamma_M1 = 1.0) of the IPE 400
// (h 400, b 180, tw 8.6, tf 13.5, r 21; tables: It 51.08 cm4) of the record above, S355 (tf 13.5
// below 16: fy 355), 6 m, braced, fork supports, no lateral restraints: N = 300 kN compression with
// end moments of 100 kNm that bend it uniformly.
constexpr double PI = 3.14159265358979323846, E = 210000.0, G = E / 2.6;
constexpr double h = 400, b = 180, tw = 8.6, tf = 13.5, rw = 21, fy = 355, L = 6000, NEd = 300e3, MEd = 100e6;
constexpr double It = 51.08e4;
// A root fillet of radius r: area (1 - pi/4) r^2, centroid (10 - 3 pi) / (12 - 3 pi) r from its
// straight sides, own second moment (1 - 5 pi / 16) r^4 - A c^2.
const double CW = (10.0 - 3.0 * PI) / (12.0 - 3.0 * PI);
const double Aw = (1.0 - PI / 4.0) * rw * rw;
const double Iw0 = (1.0 - 5.0 * PI / 16.0) * std::pow(rw, 4) - Aw * (CW * rw) * (CW * rw);
const double A = 2 * b * tf + (h - 2 * tf) * tw + 4 * Aw;                                     // 8446 mm2
const double Wpl = b * tf * (h - tf) + tw * (h - 2 * tf) * (h - 2 * tf) / 4 + 4 * Aw * (h / 2 - tf - CW * rw);  // 1307e3 mm3
const double Iy = (b * h * h * h - (b - tw) * std::pow(h - 2 * tf, 3)) / 12 +
                  4 * (Iw0 + Aw * std::pow(h / 2 - tf - CW * rw, 2));                          // 23130e4 mm4
const double Iz = (2 * tf * b * b * b + (h - 2 * tf) * tw * tw * tw) / 12 + 4 * (Iw0 + Aw * std::pow(tw / 2 + CW * rw, 2));  // 1318e4 mm4

double Chi(double lambda, double alpha) {
    const double phi = 0.5 * (1 + alpha * (lambda - 0.2) + lambda * lambda);
    return std::min(1.0, 1 / (phi + std::sqrt(phi * phi - lambda * lambda)));
}
double LambdaRel(double I) { return L / std::sqrt(I / A) / (PI * std::sqrt(E / fy)); }

struct Hand {
    double Npl = A * fy, Mpl = Wpl * fy;  // Mc,Rd: class 1 (web c / tw = 38.5 below 396 eps / (13 alpha - 1) = 43)
    // NB.NB.2: s = h / 2 sqrt(E Iz / (G It)); uniform moment: C1 = 1.0, no C2 term; lg = lk = L.
    double s = h / 2 * std::sqrt(E * Iz / (G * It));
    double Mcr = PI * std::sqrt(1 + PI * PI * s * s / (L * L)) / L * std::sqrt(E * Iz * G * It);  // 233 kNm
    double lambdaLT = std::sqrt(Mpl / Mcr);                                                        // 1.41
    // 6.3.2.3, rolled, h / b = 2.2 above 2: curve c (0.49); lambda_LT,0 = 0.4, beta = 0.75; kc = 1
    double chiLT() const {
        const double phi = 0.5 * (1 + 0.49 * (lambdaLT - 0.4) + 0.75 * lambdaLT * lambdaLT);
        return std::min({1.0, 1 / (phi + std::sqrt(phi * phi - 0.75 * lambdaLT * lambdaLT)), 1 / (lambdaLT * lambdaLT)});
    }
    double MbRd() const { return chiLT() * Mpl; }  // 197 kNm
    // flexural buckling, h / b above 1.2: curve a about y, b about z
    double ly = LambdaRel(Iy), lz = LambdaRel(Iz);  // 0.475, 1.99
    double Ny = Chi(ly, 0.21) * Npl, Nz = Chi(lz, 0.34) * Npl;
    // Annex B, Table B.2 (sensitive to torsional deformation), Table B.3 uniform moment: Cmy = CmLT = 1
    double kyy = 1 + std::min(ly - 0.2, 0.8) * NEd / Ny;
    double kzy = 1 - 0.1 * std::min(lz, 1.0) * NEd / ((1.0 - 0.25) * Nz);
    double uc661() const { return NEd / Ny + kyy * MEd / MbRd(); }  // 0.63
    double uc662() const { return NEd / Nz + kzy * MEd / MbRd(); }  // 0.95
    // Torsional buckling (6.3.1.4), held against twist at the ends (l_T = L), I_w = I_z (h - t_f)^2 / 4:
    // N_cr,T = (G I_t + pi^2 E I_w / L^2) / (i_y^2 + i_z^2) = 2404 kN; lambda_T = sqrt(A fy / N_cr,T) = 1.117,
    // the z axis's curve b: chi_T = 0.525; N / (chi_T A fy) = 0.19
    double NcrT = (G * It + PI * PI * E * Iz * (h - tf) * (h - tf) / 4 / (L * L)) / ((Iy + Iz) / A);
    double ucT() const { return NEd / (Chi(std::sqrt(Npl / NcrT), 0.34) * Npl); }
};

STR_STAAL_WILLEKEURIGESTAAF BalkKolom() {
    STR_STAAL_WILLEKEURIGESTAAF r = Ipe400();
    r.normaalPermanent = static_cast<float>(NEd / 1000);
    // the left end moment turns the member one way, the right end moment the other
    r.momentLinksPermanent[0] = static_cast<float>(MEd / 1e6);
    r.momentRechtsPermanent[0] = static_cast<float>(-MEd / 1e6);
    // both fundamental combinations: the permanent load alone, factor 1
    r.gammaG1 = r.gammaG2 = 1.0f;
    r.gammaQ1 = r.gammaQ2 = 0.0f;
    r.psi1 = 0.0f;
    return r;
}

struct Vangst {
    int aantal = 0;
    std::vector<STR_UNITY_CHECK> uc;
    STR_TUSRES_KIP_EN_KNIKKIP kip{};
    float chiLT = 0, nsd = 0, msd = 0, k_int[4]{};
};
Vangst gVangst;
decltype(ProcesStaalRapport::gedetailleerd) gRapport = nullptr;
// The engine's detailed member report, with the checked record read on the way.
void Vang(CKrgPagina* pagina, STR_REK_MODEL* model, const KrGlobalArray* profielen, const KrGlobalArray* staven,
          STR_STAAL* R, int staaf, const StaalToetsOpties* opties, float w1, float w2) {
    Vangst& v = gVangst;
    ++v.aantal;
    v.uc.assign(R->UC, R->UC + R->nuc);
    v.kip = R->RES.kip_knikkip[0];
    v.chiLT = R->KR.kip_knikkip[0].chi_LT;
    v.nsd = R->KR.KR_D[R->IG.nDrsn / 2].nsd;
    v.msd = R->KR.KR_D[R->IG.nDrsn / 2].msd[0];
    for (int i = 0; i < 4; ++i) v.k_int[i] = R->RES.k_int[i];
    if (gRapport) gRapport(pagina, model, profielen, staven, R, staaf, opties, w1, w2);
}

float Uc(const std::vector<STR_UNITY_CHECK>& lijst, int32_t artikel, int32_t formule = 0) {
    float u = -1.0f;
    for (const STR_UNITY_CHECK& e : lijst)
        if (e.eTypeMelding == 0 && e.artikel == artikel && (formule == 0 || e.formule == formule)) u = std::max(u, +e.uc);
    return u;
}

constexpr int32_t ART_6_2_9 = 43271, ART_6_3_1 = 43281, ART_6_3_1_4 = 43284, ART_6_3_2 = 43286, ART_6_3_3 = 43288;
constexpr int32_t FRM_6_46_Y = 44450, FRM_6_46_Z = 44451, FRM_6_46_T = 44452, FRM_6_61 = 44462, FRM_6_62 = 44464;

TEST_F(WillekeurigeStaafTest, Ipe400BeamColumnCheckedPerCombination) {
    const Hand H;
    STR_STAAL_WILLEKEURIGESTAAF r = BalkKolom();
    std::memset(reinterpret_cast<char*>(&r) + 432, 0x5A, 468 - 432);  // cleared by the calculation
    gRapport = ProcesStaal_Rapport().gedetailleerd;
    ProcesStaal_Rapport().gedetailleerd = Vang;
    gVangst = Vangst{};
    CKrgPagina pagina;
    const int ok = StaalWillekeurigeStaaf_Bereken(nullptr, TextLib(), &pagina, "Ligger", &r, 1, 0, nullptr);
    ProcesStaal_Rapport().gedetailleerd = gRapport;
    ASSERT_EQ(ok, 1);
    // the two fundamental combinations were checked
    EXPECT_EQ(gVangst.aantal, 2);
    const Vangst& v = gVangst;
    EXPECT_NEAR(v.nsd, -NEd, 1e-3 * NEd) << "compression";
    EXPECT_NEAR(std::fabs(v.msd), MEd, 1e-3 * MEd);
    // Mc,Rd: N below 0.25 Npl and below 0.5 hw tw fy, so 6.2.9 keeps Mpl: 100 / 464 = 0.216
    EXPECT_NEAR(Uc(v.uc, ART_6_2_9), MEd / H.Mpl, 0.005 * MEd / H.Mpl);
    EXPECT_NEAR(v.kip.Mcr, H.Mcr, 0.005 * H.Mcr);
    EXPECT_NEAR(v.chiLT, H.chiLT(), 0.005 * H.chiLT());  // 0.425
    EXPECT_NEAR(v.kip.MbRd, H.MbRd(), 0.005 * H.MbRd());
    EXPECT_NEAR(Uc(v.uc, ART_6_3_2), MEd / H.MbRd(), 0.005 * MEd / H.MbRd());  // 0.507
    EXPECT_NEAR(Uc(v.uc, ART_6_3_1, FRM_6_46_Y), NEd / H.Ny, 0.005 * NEd / H.Ny);  // 0.107
    EXPECT_NEAR(Uc(v.uc, ART_6_3_1, FRM_6_46_Z), NEd / H.Nz, 0.005 * NEd / H.Nz);  // 0.473
    EXPECT_NEAR(v.k_int[0], H.kyy, 0.005 * H.kyy);
    EXPECT_NEAR(v.k_int[2], H.kzy, 0.005 * H.kzy);
    EXPECT_NEAR(Uc(v.uc, ART_6_3_3, FRM_6_61), H.uc661(), 0.005 * H.uc661());
    EXPECT_NEAR(Uc(v.uc, ART_6_3_3, FRM_6_62), H.uc662(), 0.005 * H.uc662());
    // torsional buckling checked with N_cr,T of the section, where it was left 'niet getoetst'
    EXPECT_NEAR(Uc(v.uc, ART_6_3_1_4, FRM_6_46_T), H.ucT(), 0.005 * H.ucT());
    // the record: the governing unity check (6.62), the largest section check and the largest
    // stability check; the message fields and reserved bytes from 432 on are cleared
    EXPECT_NEAR(r.ucEerste, H.uc662(), 0.005 * H.uc662());
    EXPECT_NEAR(r.ucTweede, MEd / H.Mpl, 0.005 * MEd / H.Mpl);
    EXPECT_NEAR(r.ucVerder, MEd / H.MbRd(), 0.005 * MEd / H.MbRd());
    EXPECT_EQ(r.meldingNummer, 0);
    EXPECT_EQ(r.meldingSoort, 0);
    EXPECT_EQ(r.torsieNietGetoetst, 0);  // an I-section: N_cr,T from the section, checked
    for (uint8_t c : r.gereserveerd444) EXPECT_EQ(c, 0);
    EXPECT_EQ(r.staafSoort, 1);  // the member kind after the cleared bytes stays
    // the engine's report reached the page
    EXPECT_FALSE(pagina.acties.empty());
    // everything of the calculation is given back
    EXPECT_EQ(StaalWillekeurigeStaaf_ResultaatRij(0), nullptr);
    EXPECT_EQ(HuidigRekModel(), nullptr);
}

// A report writer that fails makes its combination fail; the engine is ended all the same, so
// that its page and its pass tables do not outlive the run.
void Faalt(CKrgPagina*, STR_REK_MODEL*, const KrGlobalArray*, const KrGlobalArray*, STR_STAAL*, int,
           const StaalToetsOpties*, float, float) {
    throw std::runtime_error("report writer");
}

TEST_F(WillekeurigeStaafTest, AFailedCombinationEndsTheEngine) {
    STR_STAAL_WILLEKEURIGESTAAF r = BalkKolom();
    const auto oud = ProcesStaal_Rapport().gedetailleerd;
    ProcesStaal_Rapport().gedetailleerd = Faalt;
    CKrgPagina pagina;
    const int ok = StaalWillekeurigeStaaf_Bereken(nullptr, TextLib(), &pagina, "Ligger", &r, 1, 0, nullptr);
    ProcesStaal_Rapport().gedetailleerd = oud;
    EXPECT_EQ(ok, 0);
    const ProcesStaalToestand& e = ProcesStaal_Toestand();
    EXPECT_EQ(e.pagina, nullptr);
    EXPECT_EQ(e.samenvattingen, nullptr);
    EXPECT_EQ(e.bewaard, nullptr);
    EXPECT_EQ(HuidigRekModel(), nullptr);
}

TEST_F(WillekeurigeStaafTest, SinglePassHandsTheLateralTorsionalResultsToTheCaller) {
    const Hand H;
    STR_STAAL_WILLEKEURIGESTAAF r = BalkKolom();
    KrGlobalArray meldingen{};
    StaalWillekeurigeStaafAanroeper a;
    a.meldingen = &meldingen;
    a.klasse = 1;
    a.fyd = 355.0f;
    ASSERT_EQ(StaalWillekeurigeStaaf_Bereken(nullptr, TextLib(), nullptr, "", &r, 1, 1, &a), 1);
    EXPECT_NEAR(a.Mcr, H.Mcr / 1e6, 0.005 * H.Mcr / 1e6);  // kNm
    EXPECT_NEAR(a.chi_LT, H.chiLT(), 0.005 * H.chiLT());
    EXPECT_NEAR(a.MbRd, H.MbRd() / 1e6, 0.005 * H.MbRd() / 1e6);
    EXPECT_NEAR(a.C1, 1.0, 1e-6);
    EXPECT_NEAR(a.lkip, 6.0, 1e-4);  // m
    EXPECT_NEAR(a.uc, H.uc662(), 0.005 * H.uc662());
    EXPECT_EQ(a.mtgKlasse, 1);
    EXPECT_FLOAT_EQ(a.mtgSpanning, 355.0f);
    EXPECT_EQ(a.ierrkip, 0);
    KrGlobalArray_Free(&meldingen);
}

// IPE 300 S235 of 7.2 m with its top flange held every 2.4 m, bent uniformly by end moments of
// 100 kNm that compress the top flange: each part between restraints is a part of 2.4 m.
// Published section: h 300, Iz 603.8e4, It 20.12e4, Wpl,y 628.4e3; E 210000, G = E / 2.6.
//   s = h/2 sqrt(E Iz / G It) = 150 sqrt(2.6 x 30.010) = 1325.0 mm
//   uniform moment: C1 = 1.0 (table NB.NB.1, beta = 1), no C2 term; l_kip = 2.4 m, l_g = 7.2 m:
//   Mcr = C / l_g sqrt(E Iz G It) = pi / 2400 sqrt(1 + pi^2 (1325.0 / 2400)^2) x 1.43547e11 = 376.2 kNm
//   Mc,Rd = 628.4e3 x 235 = 147.67 kNm; lambda_LT = sqrt(147.67 / 376.2) = 0.6265
//   (M_Ed / Mcr = 0.266 above lambda_LT,0^2 = 0.16: 6.3.2.2(4) does not apply)
//   h / b = 2: curve b, alpha_LT 0.34, 6.57 with lambda_LT,0 = 0.4, beta = 0.75:
//   phi = 0.5 (1 + 0.34 x 0.2265 + 0.75 x 0.3926) = 0.6857; chi_LT = 1 / (0.6857 + sqrt(0.4702 - 0.2944))
//   = 0.905 (k_c = 1: no 6.58 correction); Mb,Rd = 0.905 x 147.67 = 133.6 kNm
TEST_F(WillekeurigeStaafTest, RestraintsOfTheCompressedFlangeGiveThePartsBetweenThem) {
    STR_STAAL_WILLEKEURIGESTAAF r = Ipe400();
    std::strcpy(r.profielNaam, "IPE300");
    r.fy = 235.0f;
    r.lengte = 7.2f;
    std::strcpy(r.kipsteunenBoven, "2.4;2.4;2.4");
    std::strcpy(r.kipsteunenOnder, "7.200");
    r.kniklengte[0] = 7.2f;
    r.kniklengte[1] = 2.4f;
    r.momentLinksPermanent[0] = 100.0f;  // the same turning as the beam-column above: the top flange in compression
    r.momentRechtsPermanent[0] = -100.0f;
    r.gammaG1 = r.gammaG2 = 1.0f;
    r.gammaQ1 = r.gammaQ2 = 0.0f;
    KrGlobalArray meldingen{};
    StaalWillekeurigeStaafAanroeper a;
    a.meldingen = &meldingen;
    a.klasse = 1;
    a.fyd = 235.0f;
    ASSERT_EQ(StaalWillekeurigeStaaf_Bereken(nullptr, TextLib(), nullptr, "", &r, 1, 1, &a), 1);
    EXPECT_NEAR(a.lkip, 2.4, 1e-4);  // m
    EXPECT_NEAR(a.C1, 1.0, 1e-4);
    EXPECT_NEAR(a.Mcr, 376.2, 0.4);     // kNm
    EXPECT_NEAR(a.chi_LT, 0.905, 0.0015);
    EXPECT_NEAR(a.MbRd, 133.6, 0.2);    // kNm
    KrGlobalArray_Free(&meldingen);
}

}  // namespace

namespace {

// ---- options, the optimise flag ---------------------------------------------------------------------

TEST_F(WillekeurigeStaafTest, OptionsFollowTheMemberKindAndTheReport) {
    struct Geval {
        int staafSoort, rapport;
        int16_t soort, s14, s15, s16, s68;
    };
    // StaalToetsOpties_Init: switch 1 = the kind, 14 to 19 = 1, 68 and 69 = 1; kind 2 clears 14, 16,
    // 68 and 69; without report and single pass every switch stays 0
    const Geval gevallen[] = {{1, 1, 1, 1, 1, 1, 1}, {2, 1, 2, 0, 1, 0, 0}, {1, 0, 0, 0, 0, 0, 0}};
    for (const Geval& g : gevallen) {
        STR_STAAL_WILLEKEURIGESTAAF r = BalkKolom();
        r.staafSoort = g.staafSoort;
        CKrgPagina pagina;
        ASSERT_EQ(StaalWillekeurigeStaaf_Bereken(nullptr, TextLib(), &pagina, "", &r, g.rapport, 0, nullptr), 1);
        const StaalToetsOpties* o = ProcesStaal_Toestand().opties;
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->schakelaar[1], g.soort) << g.staafSoort << g.rapport;
        EXPECT_EQ(o->schakelaar[14], g.s14) << g.staafSoort << g.rapport;
        EXPECT_EQ(o->schakelaar[15], g.s15) << g.staafSoort << g.rapport;
        EXPECT_EQ(o->schakelaar[16], g.s16) << g.staafSoort << g.rapport;
        EXPECT_EQ(o->schakelaar[68], g.s68) << g.staafSoort << g.rapport;
        EXPECT_EQ(o->schakelaar[69], g.s68) << g.staafSoort << g.rapport;
        if (!g.rapport) {
            for (int16_t s : o->schakelaar) EXPECT_EQ(s, 0);
        }
    }
}

// "LST=s" stands for restraints every s from the start: n = ceil(L/s + 0.999) positions, n - 2
// parts of s and the rest of the member as the last part (at most 50 parts).
TEST(KipsteunSpacing, ASpacingIsWrittenOutAsItsPartsOrRefused) {
    const struct {
        const char* tekst;
        double L;
        KipsteunSpacing soort;
        const char* lijst;
    } gevallen[] = {
        {"LST=0.5", 8.0, KipsteunSpacing::Uitgeschreven, "15*0.5;0.5"},  // 16 + 0.999 -> 17 positions
        {"LST=4.000", 8.0, KipsteunSpacing::Uitgeschreven, "4;4"},       // 2.999 -> 3
        {"LST=3", 8.0, KipsteunSpacing::Uitgeschreven, "2*3;2"},         // 3.666 -> 4: 3, 3 and the rest 2
        {"lst:2,5", 6.0, KipsteunSpacing::Uitgeschreven, "2*2.5;1"},     // either case, a decimal comma
        {"LST=8", 8.0, KipsteunSpacing::Uitgeschreven, "8"},             // 1.999 -> 2: the ends only
        {"LST=0", 8.0, KipsteunSpacing::Onleesbaar, ""},
        {"LST=-2", 8.0, KipsteunSpacing::Onleesbaar, ""},
        {"LST=9", 8.0, KipsteunSpacing::Onleesbaar, ""},    // beyond 1.001 L
        {"LST=0.1", 8.0, KipsteunSpacing::Onleesbaar, ""},  // 80 parts
        {"LST=2;2", 8.0, KipsteunSpacing::Onleesbaar, ""},
        {"LST=x", 8.0, KipsteunSpacing::Onleesbaar, ""},
        {"2;2;2;2", 8.0, KipsteunSpacing::Geen, ""},
        {"LST=", 8.0, KipsteunSpacing::Geen, ""},  // shorter than 5 characters: not the notation
    };
    for (const auto& g : gevallen) {
        std::string lijst = "oud";
        EXPECT_EQ(StaalKipsteun_SpacingUitschrijven(g.tekst, g.L, lijst), g.soort) << g.tekst;
        EXPECT_EQ(lijst, g.lijst) << g.tekst;
    }
}

// IPE 300 S235 of 7.2 m under a uniform moment of 100 kNm that compresses the top flange (the
// member above), restrained by a spacing or by the same restraints listed. By hand, with
// s = 1325.0 mm and sqrt(E Iz G It) = 1.43547e11 N mm2: Mcr = pi / l sqrt(1 + pi^2 (s / l)^2) x 1.43547e11
//   l = 2.4 m: 1.3090e-3 x 2.00205 -> 376.2 kNm;  l = 3.6 m: 8.7266e-4 x 1.52873 -> 191.5 kNm;
//   l = 7.2 m: 4.3633e-4 x 1.15510 -> 72.35 kNm.
TEST_F(WillekeurigeStaafTest, ASpacingRestrainsTheFlangeAsTheListedRestraintsDo) {
    const struct {
        const char* spacing;
        const char* lijst;
        double lkip, Mcr;
    } gevallen[] = {
        {"LST=2.4", "2.4;2.4;2.4", 2.4, 376.2},
        {"LST=3.6", "3.6;3.6", 3.6, 191.5},
        {"LST=7.2", "7.2", 7.2, 72.35},
    };
    const auto reken = [this](const char* boven, StaalWillekeurigeStaafAanroeper& a) {
        STR_STAAL_WILLEKEURIGESTAAF r = Ipe400();
        std::strcpy(r.profielNaam, "IPE300");
        r.fy = 235.0f;
        r.lengte = 7.2f;
        std::strcpy(r.kipsteunenBoven, boven);
        std::strcpy(r.kipsteunenOnder, "7.200");
        r.kniklengte[0] = 7.2f;
        r.kniklengte[1] = 2.4f;
        r.momentLinksPermanent[0] = 100.0f;
        r.momentRechtsPermanent[0] = -100.0f;
        r.gammaG1 = r.gammaG2 = 1.0f;
        r.gammaQ1 = r.gammaQ2 = 0.0f;
        KrGlobalArray meldingen{};
        a.meldingen = &meldingen;
        a.klasse = 1;
        a.fyd = 235.0f;
        const int ok = StaalWillekeurigeStaaf_Bereken(nullptr, TextLib(), nullptr, "", &r, 1, 1, &a);
        KrGlobalArray_Free(&meldingen);
        a.meldingen = nullptr;
        return ok;
    };
    for (const auto& g : gevallen) {
        StaalWillekeurigeStaafAanroeper s, l;
        ASSERT_EQ(reken(g.spacing, s), 1) << g.spacing;
        ASSERT_EQ(reken(g.lijst, l), 1) << g.lijst;
        EXPECT_NEAR(s.lkip, g.lkip, 1e-4) << g.spacing;
        EXPECT_NEAR(s.Mcr, g.Mcr, 0.002 * g.Mcr) << g.spacing;
        EXPECT_FLOAT_EQ(s.uc, l.uc) << g.spacing;
        EXPECT_FLOAT_EQ(s.Mcr, l.Mcr) << g.spacing;
    }
}

// The lateral-torsional buckling module's example: IPE 360 S355 of 8 m, end moments 60 and -30 kNm,
// 15 kN/m on the top flange, load factor 1.35. Its loads are in the frame's sign, so the floor load is
// -15. The unsupported length restrains the top flange every that many metres: 0.5, 4 and 8 m give
// three different checks, each that of the member with the restraints listed (15*0.5;0.5, 4;4 and 8).
// The same load upwards on the top flange stabilises the beam: the unrestrained check is lower.
TEST_F(WillekeurigeStaafTest, TheUnsupportedLengthOfTheBucklingModuleRestrainsTheTopFlange) {
    STR_STAAL_KIPSTABILITEIT k{};
    std::strcpy(k.profielNaam, "IPE360");
    k.profielVlag = 1;
    k.klasse = 1;
    k.gewalstGelast = 1;
    k.fyd = 355.0f;
    k.lengte = 8.0f;
    k.momentLinks = 60.0f;
    k.momentRechts = -30.0f;
    k.q = -15.0f;
    k.aangrijpplaats = 1.0f;
    k.belastingFactor = 1.35f;
    const auto reken = [this](const STR_STAAL_KIPSTABILITEIT& kip, const char* lijst) {
        STR_STAAL_WILLEKEURIGESTAAF r{};
        StaalKipstabiliteit_VulStaafRecord(&kip, &r);
        if (lijst) std::snprintf(r.kipsteunenBoven, sizeof r.kipsteunenBoven, "%s", lijst);
        KrGlobalArray meldingen{};
        StaalWillekeurigeStaafAanroeper a;
        a.meldingen = &meldingen;
        a.klasse = kip.klasse;
        a.fyd = kip.fyd;
        EXPECT_EQ(StaalWillekeurigeStaaf_Bereken(nullptr, TextLib(), nullptr, "", &r, 1, 1, &a), 1);
        KrGlobalArray_Free(&meldingen);
        return a.uc;
    };
    const struct {
        float ongesteund;
        const char* lijst;
    } gevallen[] = {{0.5f, "15*0.5;0.5"}, {4.0f, "4;4"}, {8.0f, "8"}};
    float uc[3] = {};
    for (int i = 0; i < 3; ++i) {
        k.ongesteund = gevallen[i].ongesteund;
        uc[i] = reken(k, nullptr);
        EXPECT_FLOAT_EQ(uc[i], reken(k, gevallen[i].lijst)) << gevallen[i].lijst;
    }
    EXPECT_LT(uc[0], uc[1]);
    EXPECT_LT(uc[1], uc[2]);
    STR_STAAL_KIPSTABILITEIT omhoog = k;
    omhoog.q = 15.0f;
    EXPECT_LT(reken(omhoog, nullptr), uc[2]);
}

TEST_F(WillekeurigeStaafTest, TheOptimiseFlagIsTheOneOfTheRecordCalculated) {
    // No profile type: every calculation stops at once, so an optimisation leaves its first
    // candidate's name in the record and a plain calculation leaves the name alone.
    STR_STAAL_WILLEKEURIGESTAAF werk = Ipe400();
    werk.profielType = 0;
    werk.optimaliseren = 1;
    StaalWillekeurigeStaaf_Toestand().werk = werk;  // the dialog's copy asks for an optimisation
    STR_STAAL_WILLEKEURIGESTAAF host = werk;
    host.optimaliseren = 0;
    EXPECT_EQ(StaalWillekeurigeStaaf_CalculateAndOutput(nullptr, TextLib(), "", &host), 0);
    EXPECT_STREQ(host.profielNaam, "IPE400");

    StaalWillekeurigeStaaf_Toestand().werk.optimaliseren = 0;
    host.optimaliseren = 1;  // the host's record asks for it
    EXPECT_EQ(StaalWillekeurigeStaaf_CalculateAndOutput(nullptr, TextLib(), "", &host), 0);
    EXPECT_STRNE(host.profielNaam, "IPE400");
    EXPECT_FALSE(KRLIB_GetOptimalisatieBezig());
}

}  // namespace

namespace {

TEST_F(KernelRunTest, AnAbortIsReportedWithoutAnAbortWindow) {
    Staaf6(true);
    AbortNow();
    const size_t voor = Boxes().size();
    EXPECT_EQ(StaalWillekeurigeStaaf_RunKernel(nullptr, 0, 1, nullptr, nullptr, 1), 0);
    ASSERT_EQ(Boxes().size(), voor + 1);
    EXPECT_EQ(Boxes().back().caption, "Raamwerkberekening");
    EXPECT_NE(Boxes().back().text.find("afgebroken"), std::string::npos);
    EXPECT_EQ(HuidigRekModel(), nullptr);
    model = nullptr;  // freed by the reset of the failed run
}

TEST_F(WillekeurigeStaafTest, ADirectionLetterTurnsTheProfileTheOtherWay) {
    // "IPE400Z" lies on its weak axis in the plane: pass 0 uses Iz, pass 1 takes the letter off
    // and uses Iy (published: Iy 23130 cm4, Iz 1318 cm4).
    STR_STAAL_WILLEKEURIGESTAAF r = Ipe400();
    std::strcpy(r.profielNaam, "IPE400Z");
    ASSERT_EQ(StaalWillekeurigeStaaf_BouwModel(TextLib(), &model, &r, 0), 0);
    EXPECT_NEAR(model->profielen[0].I, 1.318e-5, 0.01 * 1.318e-5);
    Rek_FreeModel(&model);
    ASSERT_EQ(StaalWillekeurigeStaaf_BouwModel(TextLib(), &model, &r, 1), 0);
    EXPECT_NEAR(model->profielen[0].I, 2.313e-4, 0.01 * 2.313e-4);
}

TEST_F(WillekeurigeStaafTest, AnAbortedCalculationSaysSo) {
    STR_STAAL_WILLEKEURIGESTAAF r = BalkKolom();
    AbortNow();
    EXPECT_EQ(StaalWillekeurigeStaaf_CalculateAndOutput(nullptr, TextLib(), "", &r), 0);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().caption, "Waarschuwing");
    EXPECT_EQ(HuidigRekModel(), nullptr);
}

}  // namespace

namespace {

TEST_F(WillekeurigeStaafTest, TheOptimisationKeepsTheIpeNearestBelowOne) {
    // 6 m in S235 under a uniform moment of 200 kNm, restrained every metre on both flanges (no
    // lateral-torsional buckling: chi_LT = 1). By the published plastic moduli: IPE 330 (804.3 cm3)
    // 200e6 / (804.3e3 x 235) = 1.058 fails, IPE 360 (1019 cm3) 0.835 passes, IPE 400 (1307 cm3)
    // 0.651 lies further below 1. The deflections count too: the final limit is widened to 0.01 L
    // = 60 mm, which the moment's w = M L^2 / (8 E I) keeps below (IPE 330, 11770 cm4: 36.4 mm;
    // IPE 360, 16270 cm4: 26.3 mm, 0.44), so that strength decides; at 0.004 L (24 mm) IPE 360
    // would fail it (1.097).
    STR_STAAL_WILLEKEURIGESTAAF r = Ipe400();
    r.toelEind = 0.01f;
    std::strcpy(r.profielNaam, "IPE200");
    r.fy = 235.0f;
    r.optimaliseren = 1;
    std::strcpy(r.kipsteunenBoven, "1;1;1;1;1;1");
    std::strcpy(r.kipsteunenOnder, "1;1;1;1;1;1");
    r.momentLinksPermanent[0] = 200.0f;
    r.momentRechtsPermanent[0] = -200.0f;
    r.gammaG1 = r.gammaG2 = 1.0f;
    r.gammaQ1 = r.gammaQ2 = r.psi1 = 0.0f;
    CKrgPagina pagina;
    ASSERT_EQ(StaalWillekeurigeStaaf_CalculateAndOutput(&pagina, TextLib(), "Ligger", &r), 1);
    EXPECT_STREQ(r.profielNaam, "IPE360");
    const double uc = 200e6 / (1019e3 * 235.0);
    EXPECT_NEAR(r.ucEerste, uc, 0.01 * uc);
    EXPECT_FALSE(KRLIB_GetOptimalisatieBezig());
}

}  // namespace

namespace {

TEST_F(WillekeurigeStaafTest, TheOptimisationOfAColdFormedBoxKeepsToColdFormedBoxes) {
    // The candidates are the boxes of the record's production method: a cold-formed box is never
    // replaced by a hot-finished one (EN 10219-2 and EN 10210-2 sizes differ in corner radii).
    STR_STAAL_WILLEKEURIGESTAAF r = Ipe400();
    std::strcpy(r.profielNaam, "K100/100/5CF");
    r.profielType = PRF_KOKER;
    r.productieMethode = KRPRF_PRODMETH_KOUD;
    r.fy = 355.0f;
    r.optimaliseren = 1;
    std::strcpy(r.kipsteunenBoven, "1;1;1;1;1;1");
    std::strcpy(r.kipsteunenOnder, "1;1;1;1;1;1");
    r.momentLinksPermanent[0] = 50.0f;
    r.momentRechtsPermanent[0] = -50.0f;
    r.gammaG1 = r.gammaG2 = 1.0f;
    r.gammaQ1 = r.gammaQ2 = r.psi1 = 0.0f;
    CKrgPagina pagina;
    ASSERT_EQ(StaalWillekeurigeStaaf_CalculateAndOutput(&pagina, TextLib(), "Ligger", &r), 1);
    EXPECT_EQ(KRPRF_GetBuisKokerProdMethodeUitNaam(r.profielNaam), KRPRF_PRODMETH_KOUD) << r.profielNaam;
    EXPECT_LE(r.ucEerste, 1.0001f) << r.profielNaam;
}

}  // namespace
