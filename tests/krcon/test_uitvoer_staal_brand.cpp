// The member in fire: the engine's check of a member of a fire combination and the fire section
// of the detailed report with its records, checked by hand against EN 1993-1-2; and the blocks of
// the detailed report that complete it: the tapered-profile segments of the profile chapter and the
// castellated-beam lines of the deflection block.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CQnArchive.h"
#include "CQnRct.h"
#include "ProcesStaal.h"
#include "ProcesStaalBrand.h"
#include "StaalProfielVerwijzing.h"
#include "StlAlloc.h"
#include "StlProfMat.h"
#include "StlUnityCheck.h"
#include "UitvoerStaalGedetailleerd.h"
#include "UitvoerStaalGevuldeBuis.h"
#include "UitvoerStaalTabellen.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "plat_krlib_xml.h"
#include "krtest.h"
#include "../krstl/stl_staaf.h"
#include "uitvoer_staal_test_support.h"

namespace {

using uitvoertest::Waarden;
std::string Tekst(const CKrgPagina& p) { return uitvoertest::PaginaTekst(p); }

class BrandTest : public krtest::Test {};

TEST_F(BrandTest, EveryTemplateTakesTheArgumentsOfItsCall) {
    const uitvoertest::Sjabloon tabel[] = {
        {20158, 1, "s"},  {20158, 2, ""},   {20158, 3, "d"},   {20158, 4, "s"},   {20158, 5, "dd"},
        {20158, 6, "d"},  {20158, 7, "d"},  {20158, 8, "dd"},  {20158, 9, "d"},   {20158, 10, "dd"}, {20158, 11, ""},
        {20158, 14, ""},  {20158, 20, "ss"}, {20158, 21, "d"}, {20158, 22, "ss"}, {20158, 23, "d"},
        {20158, 24, "ss"}, {20158, 25, "d"}, {20158, 26, "ss"}, {20158, 27, "ss"}, {20158, 28, "ss"},
        {20158, 29, "ss"}, {20158, 30, "ss"}, {20158, 31, "ss"},
        // filled hollow sections
        {20115, 0, "ss"}, {20115, 1, "ddddd"}, {20115, 2, "dd"}, {20115, 3, "s"}, {20115, 4, "dd"},
        {20115, 5, "s"}, {20115, 6, "s"}, {20115, 7, "id"}, {20115, 8, "id"}, {20115, 9, "id"}, {20115, 10, "d"},
        {20115, 11, ""}, {20115, 12, "ddd"}, {20115, 14, "dd"}, {20115, 15, "dd"}, {20115, 16, "dd"},
        {20115, 18, "ddd"}, {20115, 20, "ddd"}, {20115, 23, ""}, {20155, 1, "s"}, {20155, 2, ""},
        {20155, 3, "ss"}, {20155, 19, "d"}, {20155, 25, "d"}, {20155, 28, "d"}, {20155, 31, "d"},
        {20155, 43, "d"}, {20155, 46, "d"}, {20155, 49, "d"}, {20155, 52, "d"}, {20155, 55, "sd"},
        {20155, 61, "d"}, {20155, 68, "d"}, {20155, 74, "d"}, {20155, 77, "d"},
        {20155, 20, "ss"}, {20155, 27, "ss"}, {20155, 29, "ss"}, {20155, 32, "ss"}, {20155, 44, "ss"},
        {20155, 47, "ss"}, {20155, 50, "ss"}, {20155, 53, "ss"}, {20155, 56, "ss"}, {20155, 62, "ss"},
        {20155, 69, "ss"}, {20155, 75, "ss"}, {20155, 78, "ss"},
        // castellated lines of the deflection block
        {20110, 38, ""}, {20110, 40, "dd"}, {20110, 42, "dd"}, {20110, 44, "dd"}, {20110, 46, "dd"},
        {20110, 48, "dd"},
    };
    uitvoertest::ToetsSjablonen(tabel);
}

// An HE 200 A S355 column of 4 m, hinged at both ends, under N = -300 kN in the accidental fire
// combination, filled as a calculation module fills its check record.
class HeKolomBrand : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        KRLIB_SetNormStaal(2);
        st = std::make_unique<stltest::Staaf>("HE200A", L, 3, 355.0f);
        ASSERT_TRUE(st->geladen);
        STR_STAAL& s = S();
        s.IG.belcombtype = 6;
        s.IG.bgk = -3;
        s.IG.staaf1 = s.IG.staaf2 = 1;
        s.IG.SG[0].iProfMin = s.IG.SG[0].iMatMin = 1;
        for (int16_t i = 0; i < s.IG.nDrsn; ++i) s.KR.KR_D[i].nsd = -300e3f;
        for (int a = 0; a < 2; ++a) {
            s.KR.opleg_type[a] = 1;
            s.IG.klassifikatie[a] = 2;
        }
        KRSTL_SetProfBuffer_Aantal(1);
        StaalToetsOpties_Init(&opties, 1);
        opties.schakelaar[OPTIE_RAPPORTSOORT] = 1;
    }
    void TearDown() override {
        ProcesStaal_ResetVoorTests();
        KRSTL_SetProfBuffer_Aantal(0);
        st.reset();
        krtest::Test::TearDown();
    }
    const STR_UNITY_CHECK* Formule(int32_t f) {
        const STR_STAAL& s = S();
        for (int i = 0; i < s.nuc; ++i)
            if (!KRSTL_IsStaalWarning(s.UC[i].eTypeMelding) && s.UC[i].formule == f) return &s.UC[i];
        return nullptr;
    }
    static constexpr float L = 4000.0f;
    std::unique_ptr<stltest::Staaf> st;
    STR_STAAL& S() { return st->s; }
    StaalToetsOpties opties{};
};

TEST_F(HeKolomBrand, BucklingInFireAt500DegreesByHand) {
    STR_STAAL& s = S();
    StaalBrandInstellingen& b = ProcesStaal_BrandInstellingen();
    b.actief = 1;
    b.temperatuur = 500.0f;
    ASSERT_TRUE(ProcesStaal_ToetsInBrand(&s));
    EXPECT_EQ(s.IG.belcombtype, 6);
    EXPECT_EQ(s.IG.bIsBrandBerekening, 1);
    // EN 1993-1-2 Table 3.1 at 500 C: k_y,theta = 0.78, k_E,theta = 0.60; gamma_M,fi = 1.0
    EXPECT_NEAR(s.IG.ky_Theta[0], 0.78, 1e-6);
    EXPECT_NEAR(s.IG.kE_Theta[0], 0.60, 1e-6);
    EXPECT_NEAR(s.IG.GammaM_fi_mech, 1.0, 1e-6);
    // 4.2.3.3(7), (8): an unprotected member heated all round, statically determinate: 1.0, 1.0
    EXPECT_NEAR(s.IG.Kappa1, 1.0, 1e-6);
    EXPECT_NEAR(s.IG.Kappa2, 1.0, 1e-6);
    // the section of the product standard: A = 53.8 cm2, Iy = 3692 cm4, Iz = 1336 cm4
    const STR_PROFIEL_GEG& P = s.PG[0];
    EXPECT_NEAR(P.a, 5383.0, 5.0);
    EXPECT_NEAR(P.i[0] / 1e4, 3692.0, 5.0);
    EXPECT_NEAR(P.i[1] / 1e4, 1336.0, 3.0);
    // 4.2.3.2: lambda_theta = lambda sqrt(ky / kE); the one fire buckling curve alpha =
    // 0.65 sqrt(235 / 355) = 0.5289; phi = 0.5 (1 + alpha lambda_theta + lambda_theta^2);
    // chi_fi = 1 / (phi + sqrt(phi^2 - lambda_theta^2)); Nb,fi,t,Rd = chi_fi A ky fy / gamma_M,fi.
    // About z: Ncr = pi^2 210000 x 1336e4 / 4000^2 = 1730.6 kN, lambda = sqrt(5383 x 355 / 1.7306e6)
    // = 1.051, lambda_theta = 1.198, phi = 1.535, chi_fi = 0.401, Nb,fi,t,Rd = 0.401 x 5383 x 0.78
    // x 355 = 597.8 kN.
    const double kPi2 = 9.8696044010893586, E = 210000.0, fy = 355.0;
    const double alpha = 0.65 * std::sqrt(235.0 / fy);
    EXPECT_NEAR(alpha, 0.5289, 1e-4);
    for (int a = 0; a < 2; ++a) {
        const double Ncr = kPi2 * E * P.i[a] / (double(L) * L);
        const double l20 = std::sqrt(P.a * fy / Ncr), lt = l20 * std::sqrt(0.78 / 0.60);
        const double phi = 0.5 * (1 + alpha * lt + lt * lt), chi = 1 / (phi + std::sqrt(phi * phi - lt * lt));
        const double Nb = chi * P.a * 0.78 * fy;
        EXPECT_NEAR(s.RES.knik_lambda_rel_T20[a], l20, 1e-4) << a;
        EXPECT_NEAR(s.RES.knik_lambda_rel[a], lt, 1e-4) << a;
        EXPECT_NEAR(s.RES.alpha_buc_fi[a], alpha, 1e-5) << a;
        EXPECT_NEAR(s.RES.phi_buc_fi[a], phi, 1e-4) << a;
        EXPECT_NEAR(s.RES.omega_buc[a], chi, 1e-4) << a;
        EXPECT_NEAR(s.RES.NbRd[a], Nb, 1e-4 * Nb) << a;
    }
    EXPECT_NEAR(s.RES.omega_buc[1], 0.401, 1e-3);
    EXPECT_NEAR(s.RES.NbRd[1] / 1e3, 597.8, 1.0);
    // the buckling check about z in fire (EN 1993-1-2, formula 44803): 300 / 597.8 = 0.502
    const STR_UNITY_CHECK* z = Formule(44803);
    ASSERT_NE(z, nullptr);
    EXPECT_NEAR(z->uc, 300e3 / s.RES.NbRd[1], 1e-4);
    EXPECT_NEAR(z->uc, 0.502, 0.002);

    // The report: the fire section with those values, the normal-temperature buckling table left out.
    CKrgPagina p;
    krg_StartRapport(&p, "");
    const int geweigerd = krg_AantalGeweigerdeFormaten();
    UitvoerStaal_Gedetailleerd(&p, nullptr, nullptr, 0, &s, &opties, nullptr, 0, 0);
    EXPECT_EQ(krg_AantalGeweigerdeFormaten(), geweigerd);
    const std::string t = Tekst(p);
    const size_t brand = t.find("Brandwerendheid");
    ASSERT_NE(brand, std::string::npos) << t;
    EXPECT_LT(brand, t.find("Sterkte en stabiliteit"));
    EXPECT_EQ(t.find("Knikstabiliteit"), std::string::npos);
    EXPECT_NE(t.find("500 \xb0" "C (opgegeven)"), std::string::npos) << t;  // the page holds CP1252
    EXPECT_NE(t.find("k_y,\xA4q = 0.780   k_E,\xA4q = 0.600"), std::string::npos) << t;
    EXPECT_NE(t.find("0.529"), std::string::npos);
    char b2[64];
    std::snprintf(b2, sizeof b2, "%.3f", static_cast<double>(s.RES.omega_buc[1]));
    EXPECT_NE(t.find(b2), std::string::npos) << b2;
    std::snprintf(b2, sizeof b2, "%.1f kN", s.RES.NbRd[1] / 1e3);
    EXPECT_NE(t.find(b2), std::string::npos) << b2;
    EXPECT_NE(t.find("300.0 kN"), std::string::npos);

    // On an XML page the checks in fire go to their own block, numbered from 1.
    XMLElement* wortel = XML::NewXMLElement("Steel");
    {
        CQnArchive archief(nullptr, wortel, TRUE);
        CKrgPagina x;
        x.soort = 10;
        x.archief = &archief;
        UitvoerStaal_Gedetailleerd(&x, nullptr, nullptr, 0, &s, &opties, nullptr, 0, 0);
    }
    std::string fout;
    XMLElement* doc = XML::ParseXML(XML::WriteXML(wortel), &fout);
    XML::DeleteXML(wortel);
    ASSERT_NE(doc, nullptr) << fout;
    const auto ids = Waarden(doc, "FireResistanceStabilityVerifications", "ID");
    ASSERT_FALSE(ids.empty());
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], std::to_string(i + 1));
    EXPECT_TRUE(Waarden(doc, "ResistanceStabilityVerifications", "ID").empty());
    EXPECT_EQ(Waarden(doc, "FireResistanceStabilityVerifications", "LoadCombinationType").front(), "Accidental fire");
    EXPECT_EQ(Waarden(doc, "FireResistanceStabilityVerifications", "LoadCombinationID").front(), "3");
    bool knikZ = false;
    for (const auto& u : Waarden(doc, "FireResistanceStabilityVerifications", "UC_Value"))
        knikZ = knikZ || std::fabs(std::atof(u.c_str()) - z->uc) < 1e-4;
    EXPECT_TRUE(knikZ);
    XML::DeleteXML(doc);
}

TEST_F(HeKolomBrand, TheMomentResistanceOfAClassThreeSectionInFire) {
    STR_STAAL& s = S();
    for (int16_t i = 0; i < s.IG.nDrsn; ++i) s.KR.KR_D[i].msd[0] = -10e6f;
    StaalBrandInstellingen& b = ProcesStaal_BrandInstellingen();
    b.actief = 1;
    b.temperatuur = 500.0f;
    ASSERT_TRUE(ProcesStaal_ToetsInBrand(&s));
    // The flange c / tf = (200 - 6.5 - 2 x 18) / 2 / 10 = 7.88 lies between 10 eps and 14 eps
    // with eps = 0.85 sqrt(235 / 355) = 0.692 in fire (4.2.2): class 3, 4.2.3.4 applies:
    // M_fi,t,Rd = ky,theta W_el fy (gamma_M0 / gamma_M,fi) / (kappa1 kappa2) = 0.78 x 388.7e3 x
    // 355 = 107.6 kNm; uc = 10 / 107.6 = 0.093
    const double Mrd = 0.78 * s.PG[0].w[0] * 355.0;
    EXPECT_NEAR(Mrd / 1e6, 107.6, 0.3);
    bool gevonden = false;
    for (int i = 0; i < s.nuc; ++i) {
        const STR_UNITY_CHECK& e = s.UC[i];
        if (KRSTL_IsStaalWarning(e.eTypeMelding)) continue;
        EXPECT_LT(e.uc, 999.0f) << e.artikel << " " << e.formule;
        if (e.artikel == 44786 && std::fabs(e.uc - 10e6 / Mrd) < 1e-3) gevonden = true;
    }
    EXPECT_TRUE(gevonden);
}

TEST_F(HeKolomBrand, TheHeatingFromTheDurationAndTheSettingsThatRefuse) {
    STR_STAAL& s = S();
    StaalBrandInstellingen b{};
    StaalBrandResultaat r{};
    // off, or neither a duration nor a temperature: nothing is prepared, the record unchanged
    EXPECT_FALSE(ProcesStaal_BrandVoorbereiden(&s, &b, &r));
    b.actief = 1;
    EXPECT_FALSE(ProcesStaal_BrandVoorbereiden(&s, &b, &r));
    EXPECT_EQ(s.IG.bIsBrandBerekening, 0);
    // 15 minutes, heated all round: A_m/V = perimeter / area = (2 x 190 + 4 x 200 - 2 x 6.5 +
    // (2 pi - 8) x 18) / 5383 = 1136.1 / 5383 mm^-1 = 211 1/m (the published value)
    b.duur = 15.0f;
    b.verhitting = 4;
    b.kniklengte[1] = 2800.0f;
    ASSERT_TRUE(ProcesStaal_BrandVoorbereiden(&s, &b, &r));
    EXPECT_NEAR(r.profielFactor, 211.0, 1.0);
    // an unprotected member follows the gas, 739 C after 15 minutes, from below
    EXPECT_GT(r.theta_a, 20.0f);
    EXPECT_LT(r.theta_a, 739.0f);
    EXPECT_FLOAT_EQ(s.IG.V1_Theta_a[0], r.theta_a);
    // buckling lengths in fire: as given about z, the normal one about y
    EXPECT_FLOAT_EQ(s.KR.KniklengteBijBrand[0], L);
    EXPECT_FLOAT_EQ(s.KR.KniklengteBijBrand[1], 2800.0f);
    // heated on one side only: a smaller section factor
    StaalBrandResultaat een{};
    b.verhitting = 1;
    ASSERT_TRUE(ProcesStaal_BrandVoorbereiden(&s, &b, &een));
    EXPECT_LT(een.profielFactor, r.profielFactor);
    EXPECT_LT(een.theta_a, r.theta_a);
    // k_sh (4.26a): all round 0.9 x box 2 (190 + 200) / 1136.1 = 0.618; from below the bottom
    // flange alone, whose box is its own outline b + 2 t_f: 0.9
    EXPECT_NEAR(r.schaduwFactor, 0.9 * 780.0 / 1136.1, 2e-3);
    EXPECT_NEAR(een.schaduwFactor, 0.9, 1e-6);
}

// ---- tapered profiles ---------------------------------------------------------------------------

TEST_F(BrandTest, OfATaperedProfileOnlyTheFirstAndTheLastSegmentAreWritten) {
    KrGlobalArray tabel{};
    StaalProfielVerwijzing g[2] = {};
    g[0].aantalProfielen = 5;
    g[1].aantalProfielen = 2;
    tabel.data = g;
    tabel.capacity = 2;
    tabel.count = 2;
    STR_PROFIEL_GEG PG[2] = {};
    PG[0].iRecStlMat = 0;
    PG[1].iRecStlMat = 1;
    int teller = 0;
    // five segments of group 0: the first and the fifth are written; then two of group 1, both
    std::vector<bool> tussen;
    for (int i = 0; i < 5; ++i) tussen.push_back(UitvoerStaal_IsVerlopendTussenstuk(&tabel, PG, 0, &teller));
    for (int i = 0; i < 2; ++i) tussen.push_back(UitvoerStaal_IsVerlopendTussenstuk(&tabel, PG, 1, &teller));
    EXPECT_EQ(tussen, (std::vector<bool>{false, true, true, true, false, false, false}));
    // without the profile table nothing is skipped
    teller = 0;
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(UitvoerStaal_IsVerlopendTussenstuk(nullptr, PG, 0, &teller));
}

// ---- filled hollow sections ------------------------------------------------------------------

// A square box 300 x 300 x 10 with sharp corners filled with C30/37 and four corner bars of 20
// (cover 30), creep factor 1.5, no normal force (the ratio NG,Ed / NEd counts as 1):
//   gamma_a = 1.0, gamma_c = 1.5, gamma_s = 1.15; fyd = 355, fcd = 30 / 1.5 = 20, fsd = 500 / 1.15
//   = 434.8; Ecm = 33000, Ec,eff = 33000 / 2.5 = 13200
//   EA = 210000 (11600 + 1256.637) + 0.6 x 13200 x 77143.363 = 3.31087e9 N = 3310869 kN
//   EI = 210000 (162786667 + 12597787) + 0.6 x 13200 x 499615547 = 4.07877e13 Nmm2 = 40787.7 kNm2
//   equivalent steel: A = EA / Ea = 15766 mm2, I = EI / Ea = 19422.7 e4 mm4
TEST_F(BrandTest, TheFilledBoxBlockWithTheCompositeValuesAndTheProfileLeftAsItWas) {
    KRLIB_SetNormStaal(2);
    KRLIB_SetNormStaalBeton(2);
    KRLIB_SetNormBeton(2);
    STR_PROFIEL_GEG* PG = nullptr;
    ASSERT_EQ(KRSTL_Malloc_Pg(1, &PG), 1);
    STR_PROFIEL_GEG& P = PG[0];
    std::strcpy(P.naam, "GK 300x300x10");
    P.type = 40;
    P.h = P.b = 300.0f;
    P.tw = P.tf = 10.0f;
    P.a = 11600.0f;
    ASSERT_EQ(KRSTL_Alloc_Extra_PG(&P.pExtra_PG), 1);
    STR_EXTRA_PROFIEL_GEG* e = P.pExtra_PG;
    e->bIs_pStaalBetonDynamischGealloceerd = 1;
    ASSERT_EQ(KRSTL_Alloc_StaalBeton(&e->pStaalBeton), 1);
    STR_STAALBETON& sb = *e->pStaalBeton;
    std::strcpy(sb.naam_beton, "C30/37");
    sb.fy = 355, sb.f_ck_cil = 30, sb.fsk = 500, sb.Dekking = 30, sb.KruipFactor = 1.5;
    sb.Wap_Type = 0, sb.Wap_nStaven = 4, sb.Wap_Diam = 20;
    STR_MATERIAAL_GEG MG[1] = {};
    std::strcpy(MG[0].naam, "S355");
    STR_KRACHTEN KR{};
    StaalToetsOpties o{};
    o.schakelaar[UitvoerProfiel] = 2;
    CKrgPagina p;
    krg_StartRapport(&p, "");
    const int geweigerd = krg_AantalGeweigerdeFormaten();
    EXPECT_EQ(UitvoerStaal_GevuldeBuisGegevens(&p, PG, MG, &KR, 0, 0, &o), 1);
    EXPECT_EQ(krg_AantalGeweigerdeFormaten(), geweigerd);
    const std::string t = Tekst(p);
    EXPECT_NE(t.find("Profiel 300x300x10, staal S355"), std::string::npos) << t;
    EXPECT_NE(t.find("Koker 300.0 x 300.0 x 10.0 mm"), std::string::npos) << t;
    EXPECT_NE(t.find("C30/37"), std::string::npos);
    EXPECT_NE(t.find("4 hoekstaven diameter 20 mm"), std::string::npos) << t;
    EXPECT_NE(t.find("\xA4g_a = 1.00  \xA4g_c = 1.50  \xA4g_s = 1.15"), std::string::npos) << t;
    EXPECT_NE(t.find("f_yd =  355.0"), std::string::npos) << t;
    EXPECT_NE(t.find("f_cd =   20.0"), std::string::npos) << t;
    EXPECT_NE(t.find("E_c,eff =    13200"), std::string::npos) << t;
    EXPECT_NE(t.find("f_sd =  434.8"), std::string::npos) << t;
    EXPECT_NE(t.find("(EA)eff = 3310869 kN"), std::string::npos) << t;
    EXPECT_NE(t.find("(EI)eff,y = 40787.7 kNm"), std::string::npos) << t;
    EXPECT_NE(t.find("A = 15766 mm"), std::string::npos) << t;
    EXPECT_NE(t.find("I_y = 19422.7 e4"), std::string::npos) << t;
    // the record keeps its own section values: the calculation ran on a copy
    EXPECT_FLOAT_EQ(P.a, 11600.0f);
    // a round tube with side bars but no ring bars prints "-" and no reinforcement line
    P.type = 41;
    sb.Wap_nStaven = 0;
    sb.nFlankStaven = 4;
    CKrgPagina q;
    krg_StartRapport(&q, "");
    UitvoerStaal_GevuldeBuisGegevens(&q, PG, MG, &KR, 0, 0, &o);
    const std::string u = Tekst(q);
    EXPECT_NE(u.find("Wapeningsstaven: -"), std::string::npos) << u;
    EXPECT_EQ(u.find("f_sk"), std::string::npos) << u;
    // without steel-concrete data nothing is written
    KRSTL_Free_Extra_PG(&P.pExtra_PG);
    CKrgPagina r;
    krg_StartRapport(&r, "");
    EXPECT_EQ(UitvoerStaal_GevuldeBuisGegevens(&r, PG, MG, &KR, 0, 0, &o), -1);
    EXPECT_EQ(Tekst(r), "");
    KRSTL_Free_Pg(&PG);
}

// ---- castellated beams --------------------------------------------------------------------------

TEST_F(BrandTest, ACastellatedBeamAddsTheLinesOfItsExtraDeflections) {
    STR_PROFIEL_GEG PG[1] = {};
    PG[0].type = 22;  // a castellated beam
    STR_INVOER_GEG IG{};
    STR_STL_DOORBUIGING D{};
    D.type = 2;
    D.veldlengte = 6000.0f;
    D.faktor_eind = D.faktor_bijk = 1.0f;
    D.toel_eind_doorb = 0.004f;
    D.u_eind = -12.0f;
    D.iHostWoorden[3] = 1;
    D.u[2].qsd_doorb = 10.0f;  // immediate
    D.u[0].qsd_doorb = 12.5f;  // characteristic
    D.u[2].u_origineel = 8.0f;
    D.u[0].u_origineel = 10.0f;
    D.u[0].u_extra_Vstuk = 1.5f;
    CKrgPagina p;
    krg_StartRapport(&p, "");
    UitvoerStaal_DoorbuigingVeld(&p, PG, &IG, &D, 0);
    const std::string t = Tekst(p);
    EXPECT_NE(t.find("raatligger"), std::string::npos) << t;
    // d = 12.5 - 10.0 = 2.50 N/mm
    EXPECT_NE(t.find("2.50 N/mm verschil, 12.50 N/mm"), std::string::npos) << t;
    EXPECT_NE(t.find("8.0 mm onmiddellijk, 10.0 mm"), std::string::npos) << t;
    EXPECT_NE(t.find("0.0 mm onmiddellijk, 1.5 mm"), std::string::npos) << t;
    // an immediate load of 0.001 or less gives no difference
    D.u[2].qsd_doorb = 0.001f;
    CKrgPagina q;
    krg_StartRapport(&q, "");
    UitvoerStaal_DoorbuigingVeld(&q, PG, &IG, &D, 0);
    EXPECT_NE(Tekst(q).find("0.00 N/mm verschil"), std::string::npos);
    // a rolled beam has none of these lines
    PG[0].type = 2;
    CKrgPagina r;
    krg_StartRapport(&r, "");
    UitvoerStaal_DoorbuigingVeld(&r, PG, &IG, &D, 0);
    EXPECT_EQ(Tekst(r).find("raatligger"), std::string::npos);
}

}  // namespace
