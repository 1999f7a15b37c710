// The connection wrappers, each run with one hand-computed case (the EN 1993-1-8 rule or the formula
// in the case's comment) and once with a wrong expected value. Steel code variant 2.
#include "StlTypen.h"
#include "wrapper_gevallen.h"

namespace {

using krwrap::Geval;
using krwrap::W;
constexpr double TOL = 0.001;

class VerbindingWrappers : public krwrap::WrapperTabel {};

TEST_F(VerbindingWrappers, TypesMethodsAndSides) {
    Draai({
        // Type 3 has two beams; type 4 three members; type 2 a continuous member; type 4 an upper column.
        {"KRVRB_BepAantalLiggers", [](TestLog* l, bool f) { return Test_KRVRB_BepAantalLiggers(l, 3, W(f, 2)); }},
        {"KRVRB_BepAantalStavenBijVerbindingstype",
         [](TestLog* l, bool f) { return Test_KRVRB_BepAantalStavenBijVerbindingstype(l, 4, W(f, 3)); }},
        {"KRVRB_DoorgaandProfielAanwezig", [](TestLog* l, bool f) { return Test_KRVRB_DoorgaandProfielAanwezig(l, 2, W(f, 1)); }},
        {"KRVRB_IsBovenProfielAanwezig", [](TestLog* l, bool f) { return Test_KRVRB_IsBovenProfielAanwezig(l, 4, W(f, 1)); }},
        // Types 11 to 16 form group 2, whose last member index is 3.
        {"KRVRB_GetVerbGroep", [](TestLog* l, bool f) { return Test_KRVRB_GetVerbGroep(l, 12, W(f, 2)); }},
        {"KRVRB_GetLaatstePgTeller", [](TestLog* l, bool f) { return Test_KRVRB_GetLaatstePgTeller(l, 11, W(f, 3)); }},
        // Methods 5 to 7 are shear methods, 1 and 3 bolted, 2 welded; 0 allows any profile.
        {"KRVRB_IsDwarskrachtMethode", [](TestLog* l, bool f) { return Test_KRVRB_IsDwarskrachtMethode(l, 5, W(f, true)); }},
        {"KRVRB_IsGebouteMethode", [](TestLog* l, bool f) { return Test_KRVRB_IsGebouteMethode(l, 1, W(f, true)); }},
        {"KRVRB_IsGelasteMethode", [](TestLog* l, bool f) { return Test_KRVRB_IsGelasteMethode(l, 2, W(f, true)); }},
        {"KRVRB_IsProfielToegestaan_BijDwkOfNvt",
         [](TestLog* l, bool f) { return Test_KRVRB_IsProfielToegestaan_BijDwkOfNvt(l, 0, W(f, true)); }},
        // An unknown connection type allows no profile.
        {"KRVRB_IsProfielToegestaan",
         [](TestLog* l, bool f) { return Test_KRVRB_IsProfielToegestaan(l, 99, "HEA200", 0, 1, 1, 2, W(f, false)); }},
        // Method 1 at side 2 needs the weld-angle tolerance test.
        {"KRVRB_IsTolerantieLashoekTestRelevant",
         [](TestLog* l, bool f) { return Test_KRVRB_IsTolerantieLashoekTestRelevant(l, 1, 2, W(f, 1)); }},
        // Test 8 asks for the types 2 to 6; shear connections are possible for type 2.
        {"KRVRB_IsTypeOfVerbindingType", [](TestLog* l, bool f) { return Test_KRVRB_IsTypeOfVerbindingType(l, 3, 8, 0, W(f, true)); }},
        {"KRVRB_IsVerbDwarskrMogelijk", [](TestLog* l, bool f) { return Test_KRVRB_IsVerbDwarskrMogelijk(l, 2, W(f, true)); }},
        // Moment direction 1: tension side 2, compression side 1; rows 1 to 5 upwards in the first loop order.
        {"KRVRB_BepTrekEnDrukZijde", [](TestLog* l, bool f) { return Test_KRVRB_BepTrekEnDrukZijde(l, 1, W(f, 2), 1); }},
        {"KRVRB_BepBoutRijLoopVariabelen",
         [](TestLog* l, bool f) {
             return Test_KRVRB_BepBoutRijLoopVariabelen(l, -1, 5, 1, W(f, int16_t{5}), int16_t{1}, int16_t{-1});
         }},
        // Anchor kind 1 is the concrete library's anchorage 2.
        {"KRVRB_BepAnkerType", [](TestLog* l, bool f) { return Test_KRVRB_BepAnkerType(l, 1, W(f, 2)); }},
        // Weld form 3 at 40 degrees, without the tolerant angle, becomes form 1.
        {"KRVRB_BepActLasVorm", [](TestLog* l, bool f) { return Test_KRVRB_BepActLasVorm(l, 3, 40.0f, 0, W(f, 1), 0.5); }},
    });
}

TEST_F(VerbindingWrappers, WeldsBoltsAndPlates) {
    Draai({
        // 4.5.2(2): a >= 3 mm; 4.3.2.1(1): 30 degrees; 4.5.1(2): max(6 x 4, 30) = 30 mm.
        {"KRVRB_BepAbsMinLasAfmeting", [](TestLog* l, bool f) { return Test_KRVRB_BepAbsMinLasAfmeting(l, W(f, 3.0f), TOL); }},
        {"KRVRB_BepMaxHoekLasAansluitHoek", [](TestLog* l, bool f) { return Test_KRVRB_BepMaxHoekLasAansluitHoek(l, W(f, 30.0f), TOL); }},
        {"KRVRB_BepMinLasLengte", [](TestLog* l, bool f) { return Test_KRVRB_BepMinLasLengte(l, 4.0f, W(f, 30.0f), TOL); }},
        // Table 4.1: beta_w = 0.9 for S355.
        {"KRVRB_BepLasFactor", [](TestLog* l, bool f) { return Test_KRVRB_BepLasFactor(l, STLSPEC_EN10025, STLSRT_S_355, W(f, 0.9f), TOL); }},
        // fy beta_w gamma_M2 / (sqrt 2 fu gamma_M0) = 355 x 0.9 x 1.25 / (1.414214 x 490) = 0.576328.
        {"KRVRB_BepMaxLasdikteFactorVolplastisch",
         [](TestLog* l, bool f) {
             return Test_KRVRB_BepMaxLasdikteFactorVolplastisch(l, 355.0f, 490.0f, 0.9f, 1.25f, 1.0f, W(f, 0.576328f), TOL);
         }},
        // Plate and beam at one level, upper side, square joint: a / cos 45 = 5 / 0.707107 = 7.071068.
        {"KRVRB_BepaalLasRuimteBijHoeklas",
         [](TestLog* l, bool f) { return Test_KRVRB_BepaalLasRuimteBijHoeklas(l, 0, 1, 10.0f, 10.0f, 0.0f, 5.0f, W(f, 7.071068f), TOL); }},
        // Table 3.1: grade 8.8 has fyb = 640 and fub = 800.
        {"KRVRB_BepBoutklasseGegevens",
         [](TestLog* l, bool f) { return Test_KRVRB_BepBoutklasseGegevens(l, 8.8f, W(f, 640.0f), 800.0f, TRUE, TOL); }},
        // Annex: gamma_M2 = 1.25 for bolts, rivets, pins and welds; gamma_M5 = 1.0 for hollow-section joints.
        {"KRVRB_BepGammaModel", [](TestLog* l, bool f) { return Test_KRVRB_BepGammaModel(l, W(f, 1.25f), 1.25f, 1.25f, 1.25f, TOL); }},
        {"KRVRB_BepGammaModelBuisverbinding",
         [](TestLog* l, bool f) { return Test_KRVRB_BepGammaModelBuisverbinding(l, W(f, 1.0f), TOL); }},
        // Table 3.8 at p1 = 2.5 d0: beta2 = 0.4, beta3 = 0.5.
        {"KRVRB_BepHoekstaalBeta2", [](TestLog* l, bool f) { return Test_KRVRB_BepHoekstaalBeta2(l, 55.0f, 22.0f, W(f, 0.4f), TOL); }},
        {"KRVRB_BepHoekstaalBeta3", [](TestLog* l, bool f) { return Test_KRVRB_BepHoekstaalBeta3(l, 55.0f, 22.0f, W(f, 0.5f), TOL); }},
        // Haunch end: 100 / cos 0 + 500 = 600.
        {"KRVRB_BepConPlaats", [](TestLog* l, bool f) { return Test_KRVRB_BepConPlaats(l, 100.0f, 500.0f, 0.0f, W(f, 600.0f), TOL); }},
        // tf min(bp, bf - bgat) fy / gamma_M0 = 10 x 200 x 235 = 470000.
        {"KRVRB_BepDrukCapFlens",
         [](TestLog* l, bool f) { return Test_KRVRB_BepDrukCapFlens(l, 200.0f, 10.0f, 235.0f, 1.0f, 0.0f, 300.0f, W(f, 470000.0f), TOL); }},
        // (tp + tf) min(bf, bp - bgat) fy / gamma_M0 = 30 x 200 x 235 = 1410000.
        {"KRVRB_BepDrukCapPlaatMetSpreiding",
         [](TestLog* l, bool f) {
             return Test_KRVRB_BepDrukCapPlaatMetSpreiding(l, 300.0f, 20.0f, 235.0f, 1.0f, 0.0f, 200.0f, 10.0f, W(f, 1410000.0f), TOL);
         }},
        // A square stiffener: h - 2 tf = 400 - 40 = 360.
        {"KRVRB_BepMaxSchotLengte", [](TestLog* l, bool f) { return Test_KRVRB_BepMaxSchotLengte(l, 400.0f, 20.0f, 0.0f, 10.0f, W(f, 360.0f), TOL); }},
        // Haunch choice 1: 0.75 hCon = 225.
        {"KRVRB_BepaalPlaatsDrukEnTrekpuntConsoleTovConsoleHoogte",
         [](TestLog* l, bool f) {
             return Test_KRVRB_BepaalPlaatsDrukEnTrekpuntConsoleTovConsoleHoogte(l, 0.0f, 10.0f, 1, 300.0f, 500.0f, 10.0f, 0,
                                                                               W(f, 225.0f), TOL);
         }},
        // Table 3.4: (1 - Ft / (1.4 Ft,Rd)) Fv,Rd = (1 - 70560 / 197568) x 94080 = 60480 N; interaction
        // Fv / Fv,Rd + Ft / (1.4 Ft,Rd) = 0.5 + 0.5 = 1.0.
        {"KRVRB_MaxDwarskrachtOpBout",
         [](TestLog* l, bool f) { return Test_KRVRB_MaxDwarskrachtOpBout(l, 0, 70560.0f, 141120.0f, 94080.0f, W(f, 60480.0f), TOL); }},
        {"KRVRB_ToetsBoutInteractie",
         [](TestLog* l, bool f) { return Test_KRVRB_ToetsBoutInteractie(l, 70.0f, 100.0f, 50.0f, 100.0f, W(f, 1.0f), TOL); }},
        // Haunch length: -h / (sin 0 - tan 30 cos 0) = 100 / 0.57735 = 173.205, within the beam length.
        {"KRVRB_OntwerpConsoleLengte",
         [](TestLog* l, bool f) { return Test_KRVRB_OntwerpConsoleLengte(l, 0.0f, 1000.0f, 30.0f, 0, 100.0f, W(f, 173.205f), TOL); }},
        // 0.36 dn sqrt(fub / fy) = 0.36 x 20 x sqrt(800 / 235) = 13.2846; grade 3: 0.55 t = 5.5.
        {"KRVRB_SG_TC10A_N_en_D_BMS_124",
         [](TestLog* l, bool f) { return Test_KRVRB_SG_TC10A_N_en_D_BMS_124(l, 20.0f, 800.0f, 235.0f, 1.0f, W(f, 13.2846f), TOL); }},
        {"KRVRB_SG_TC10A_N_en_D_Tabel_III", [](TestLog* l, bool f) { return Test_KRVRB_SG_TC10A_N_en_D_Tabel_III(l, 3, 10.0f, W(f, 5.5f), TOL); }},
        // Stiffness class 1 sets no bounds: 0, 1e15, formula 0.
        {"KRVRB_SGboek_MomentVerb",
         [](TestLog* l, bool f) { return Test_KRVRB_SGboek_MomentVerb(l, 1, 1, 210000.0f, 1e8f, 6000.0f, 1e12f, W(f, 0.0f), 1e15f, 0, TOL); }},
        // 6.2.5(4): (A fy / gamma_M0) / (0.9 Anet fu / gamma_M2) = 235000 / 233280 = 1.007373.
        {"KRVRB_Staaf_ToetsVervCap",
         [](TestLog* l, bool f) { return Test_KRVRB_Staaf_ToetsVervCap(l, 1000.0f, 235.0f, 1.0f, 900.0f, 360.0f, 1.25f, W(f, 1.007373f), TOL); }},
        // c = 1: 9.5309 - 40.816 + 66.601 - 42.836 + 16.05 = 8.5299.
        {"KRVRB_Tafel_17_GleichLast", [](TestLog* l, bool f) { return Test_KRVRB_Tafel_17_GleichLast(l, 1000.0f, 1000.0f, W(f, 8.5299f), TOL); }},
        // An angle (type 10): 0.9 Anet fu / gamma_M2 = 0.9 x 1000 x 360 / 1.25 = 259200, criterion 86, formula 44405.
        {"KRVRB_TrekCap_Bij_Gatverzwakking",
         [](TestLog* l, bool f) { return Test_KRVRB_TrekCap_Bij_Gatverzwakking(l, 10, 1000.0f, 360.0f, 1.25f, W(f, 259200.0f), 86, 44405, TOL); }},
        // 6.2.5(7): fjd = 2/3 x 1.5 x 20 = 20 N/mm2.
        {"KRVRB_Voetplaat_fjud", [](TestLog* l, bool f) { return Test_KRVRB_Voetplaat_fjud(l, 1.5f, 20.0f, W(f, 20.0f), TOL); }},
        // Anchor steel from 4.599: ultimate strain 0.22.
        {"KRVRB_ConstrA_eps_t_su", [](TestLog* l, bool f) { return Test_KRVRB_ConstrA_eps_t_su(l, 4.6f, W(f, 0.22f), TOL); }},
        // cos 60 x 1000 = 500; side 2 at 30 degrees: N = 1000 cos 30 = 866.025, D = 1000 sin 30 = 500.
        {"KRVRB_ConvertCapacity", [](TestLog* l, bool f) { return Test_KRVRB_ConvertCapacity(l, 60.0f, 1000.0f, W(f, 500.0f), TOL); }},
        {"KRVRB_ConvertForces", [](TestLog* l, bool f) { return Test_KRVRB_ConvertForces(l, 2, 30.0f, 1000.0f, 0.0f, W(f, 866.025f), 500.0f, TOL); }},
    });
}

TEST_F(VerbindingWrappers, HollowSectionJoints) {
    Draai({
        // 7.1.2: class 2 at most, 30 degrees at least, overlap at least 25 %, 2.5 <= t <= 25 mm, gap >= t1 + t2.
        {"KRVRB_BuisVerb_Bep_MaxDrsnKlasse", [](TestLog* l, bool f) { return Test_KRVRB_BuisVerb_Bep_MaxDrsnKlasse(l, W(f, 2)); }},
        {"KRVRB_BuisVerb_Bep_MinHoek", [](TestLog* l, bool f) { return Test_KRVRB_BuisVerb_Bep_MinHoek(l, W(f, 30.0f), TOL); }},
        {"KRVRB_BuisVerb_Bep_MinOvlPerc", [](TestLog* l, bool f) { return Test_KRVRB_BuisVerb_Bep_MinOvlPerc(l, W(f, 25.0f), TOL); }},
        {"KRVRB_BuisVerb_Bep_tmin", [](TestLog* l, bool f) { return Test_KRVRB_BuisVerb_Bep_tmin(l, W(f, 2.5f), TOL); }},
        {"KRVRB_BuisVerb_Bep_tmax", [](TestLog* l, bool f) { return Test_KRVRB_BuisVerb_Bep_tmax(l, W(f, 25.0f), TOL); }},
        {"KRVRB_BuisVerb_Bep_MinGap", [](TestLog* l, bool f) { return Test_KRVRB_BuisVerb_Bep_MinGap(l, 5.0f, 6.0f, W(f, 11.0f), TOL); }},
        // 1.5(5): n = 100 / 355 = 0.28169 for a compressive stress of 100.
        {"KRVRB_BuisVerb_Bep_n_of_np",
         [](TestLog* l, bool f) { return Test_KRVRB_BuisVerb_Bep_n_of_np(l, -100.0f, 355.0f, 1.0f, W(f, 0.28169f), TOL); }},
        // (5.1a): -0.55 h0 <= e <= 0.25 h0: -110 and 50 for h0 = 200.
        {"KRVRB_BuisVerb_GrensExcRandstaaf",
         [](TestLog* l, bool f) { return Test_KRVRB_BuisVerb_GrensExcRandstaaf(l, 200.0f, 1, W(f, -110.0f), 50.0f, TOL); }},
        // 7.1.2(7): 1.001 tj / fyj = 0.02820 > ti / fyi = 0.02817: the overlapped member may be the
        // thinner one, article 44381.
        {"KRVRB_BuisVerb_VoldoetOverlapping",
         [](TestLog* l, bool f) { return Test_KRVRB_BuisVerb_VoldoetOverlapping(l, 10.0f, 355.0f, 10.0f, 355.0f, W(f, TRUE), 44381); }},
        // Table 7.2: kp = 1 - 0.3 x 0.5 x 1.5 = 0.775; kg = 2.92842 for gamma 20, g = t0 = 10.
        {"KRVRB_CHS_Bep_fNr", [](TestLog* l, bool f) { return Test_KRVRB_CHS_Bep_fNr(l, 0.5f, W(f, 0.775f), TOL); }},
        {"KRVRB_CHS_Bep_fn_gamma_gr",
         [](TestLog* l, bool f) { return Test_KRVRB_CHS_Bep_fn_gamma_gr(l, 20.0f, 10.0f, 10.0f, W(f, 2.92842f), TOL); }},
        // Tables 7.10 to 7.12: kn = 1.3 - 0.4 n / beta = 1.3 - 0.4 x 0.5 / 0.5 = 0.9.
        {"KRVRB_RHS_Bep_fN", [](TestLog* l, bool f) { return Test_KRVRB_RHS_Bep_fN(l, 0.5f, 0.5f, W(f, 0.9f), TOL); }},
        {"KRVRB_SHS_Bep_fN", [](TestLog* l, bool f) { return Test_KRVRB_SHS_Bep_fN(l, 0.5f, 0.5f, W(f, 0.9f), TOL); }},
    });
}

TEST_F(VerbindingWrappers, VersionInTheSettingsFile) {
    // Saving writes the expected version and compares what was passed in; loading reads it back.
    const std::string xml = home_.Root() + "/verbinding.xml";
    EXPECT_TRUE(Test_KRVRB_IO_XmlFileVersie(log_, 1, xml.c_str(), 3.5f, TOL));
    EXPECT_TRUE(Test_KRVRB_IO_XmlFileVersie(log_, 0, xml.c_str(), 3.5f, TOL));
    EXPECT_FALSE(Test_KRVRB_IO_XmlFileVersie(log_, 0, xml.c_str(), 4.0f, TOL));
}

}  // namespace
