// Material values of the composite sections of EN 1994-1-1.
#include <cmath>

#include "EN3P12.h"
#include "NA3.h"
#include "StaalBeton.h"
#include "TTAssert.h"
#include "plat_krbet.h"
#include "plat_krlib.h"

namespace {
constexpr double kEps = 2.220446e-16;
constexpr char kBron[] = "src/krstb/SRC/KREN4/EN4_P11_2";

// gamma M,fi of concrete and reinforcement, mechanical (EN 1992-1-2 2.3 with the annex).
double GammaMfiBeton() {
    double thermisch = 1.0, mechanisch = 1.0;
    EN2_P12_NA_2_3_Gamma_M_fi(&thermisch, &mechanisch);
    return mechanisch;
}
}  // namespace

double StaalBeton_GammaA() {
    // The switch only reports a national annex it does not know (3, or outside 0 to 4). The
    // calculation goes on, and the result is still the gM0 that NA3_P11_6_1_h1 leaves; gM1 and gM2
    // are dropped.
    switch (KRLIB_GetNormStaalBeton()) {
        case 0: case 1: case 2: case 4:
            break;
        case 3:
            TT_WarningMessage("FALSE", kBron, 81, "Unknown Eurocode NA");
            break;
        default:
            TT_WarningMessage("FALSE", kBron, 88, "Unknown Eurocode NA");
            break;
    }
    float gM0 = 1.0f, gM1 = 1.0f, gM2 = 1.25f;
    NA3_P11_6_1_h1(&gM0, &gM1, &gM2);
    return gM0;
}

double StaalBeton_EcEff(double Ecm, double phi_t, double NEd, double NGEd) {
    // The permanent share of the normal force scales the creep. Without a normal force the share
    // is 1, which avoids the division and gives full creep. Example: Ecm 33000, phi_t 2 and NGEd /
    // NEd = 0.5 give 33000 / (1 + 1) = 16500.
    const double verhouding = std::fabs(NEd) <= kEps ? 1.0 : NGEd / NEd;
    return Ecm / (1.0 + phi_t * verhouding);
}

void StaalBeton_BepMateriaal(double fy, double fck, double fsk, int situatie, double phi_t, double NEd, double NGEd,
                             double* Ecm, double* EcEff, double* gammaA, double* gammaC, double* gammaS, double* fyd,
                             double* fcd, double* fsd) {
    EN2_TABEL_3_1 rij{};
    EN2_P11_3_1_1_table_3_1(fck, &rij);
    *Ecm = rij.Ecm;
    // Situation 6 takes the fire factors, 1 the fundamental combination, and every other number
    // the accidental one.
    if (situatie == 6) {
        *gammaC = *gammaS = GammaMfiBeton();
        *gammaA = NA3_P12_2_3_1_h1_Gamma_M_fi_mechanical();
    } else {
        // Needed only as an output argument; its value is not used.
        double gammaP = 0;
        EN2_P11_NA_2_4_2_4_tabel_2_1N(situatie == 1 ? COMB_FUNDAMENTEEL : COMB_BUITENGEWOON, gammaC, gammaS, &gammaP);
        *gammaA = StaalBeton_GammaA();
    }
    *EcEff = StaalBeton_EcEff(*Ecm, phi_t, NEd, NGEd);
    *fyd = fy / *gammaA;
    *fcd = fck / *gammaC;
    *fsd = fsk / *gammaS;
}
