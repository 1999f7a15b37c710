// The section properties module's calculation core: the continuous beam of one to three spans and
// the required second moments of area and section moduli, against hand computations.
#include <gtest/gtest.h>

#include <cstring>

#include "StaalProfielGrootheden.h"
#include "StaalProfielKeuze.h"
#include "krtest.h"

namespace {

class StaalProfielGroothedenTest : public krtest::Test {
protected:
    STR_STAAL_PROFIELGROOTHEDEN Record() {
        STR_STAAL_PROFIELGROOTHEDEN r{};
        r.toelSpanningY = r.toelSpanningZ = 235.0f;
        r.eModulus = 210000.0f;
        r.gammaG_a = 1.35f;
        r.gammaQ_a = 1.5f;
        r.gammaG_b = 1.2f;
        r.gammaQ_b = 1.5f;
        r.psi0 = 0.5f;
        std::strcpy(r.profielType, "HEA");
        return r;
    }
};

TEST_F(StaalProfielGroothedenTest, DoorgaandeLiggerMomentenEnDoorbuigingen) {
    const double q = 1.0, L = 1000.0, EI = 1.0;
    const double qL2 = q * L * L, qL4 = q * L * L * L * L;
    {
        // One span: M = qL2/8, w = 5 qL4 / 384 EI.
        const double l[1] = {L}, ql[1] = {q};
        const LiggerResultaat r = StaalLigger_Analyse(1, l, ql, EI);
        EXPECT_NEAR(r.maxMoment / qL2, 0.125, 1e-9);
        EXPECT_NEAR(r.doorbuiging[0] / qL4, 5.0 / 384.0, 1e-9);
    }
    {
        // Two equal spans, only the first loaded: support moment -qL2/16; the first span's
        // deflection is qL4/EI (xi (1 - 2 xi2 + xi3)/24 - xi (1 - xi2)/96), largest at the root
        // xi = 0.4725 of 16 xi3 - 21 xi2 + 3 = 0: 0.009152 (tables: 0.0092); largest moment the
        // field moment 49/512 qL2 = 0.09570.
        const double l[2] = {L, L}, ql[2] = {q, 0.0};
        const LiggerResultaat r = StaalLigger_Analyse(2, l, ql, EI);
        EXPECT_NEAR(r.steunMoment[1] / qL2, -1.0 / 16.0, 1e-12);
        EXPECT_NEAR(r.maxMoment / qL2, 49.0 / 512.0, 1e-9);
        EXPECT_NEAR(r.doorbuiging[0] / qL4, 0.009152, 2e-6);
    }
    {
        // Three equal spans, all loaded: support moments -qL2/10; end span deflection 0.00688
        // (root xi = 0.446 of 20 xi3 - 24 xi2 + 3 = 0; tables 0.0069), mid span at its middle
        // 5/384 - 1/80 = 0.000521.
        const double l[3] = {L, L, L}, ql[3] = {q, q, q};
        const LiggerResultaat r = StaalLigger_Analyse(3, l, ql, EI);
        EXPECT_NEAR(r.steunMoment[1] / qL2, -0.1, 1e-12);
        EXPECT_NEAR(r.steunMoment[2] / qL2, -0.1, 1e-12);
        EXPECT_NEAR(r.maxMoment / qL2, 0.1, 1e-9);
        EXPECT_NEAR(r.doorbuiging[0] / qL4, 0.006884, 2e-6);
        EXPECT_NEAR(r.doorbuiging[1] / qL4, 5.0 / 384.0 - 1.0 / 80.0, 1e-9);
    }
}

TEST_F(StaalProfielGroothedenTest, EenVeldMetWindAlsLeidendeBelasting) {
    // L = 6 m; G 5, Q 3, W 4 kN/m; psi0 0.5, psi0 of wind 0; allowable stress 235 N/mm2;
    // final deflection L/250, additional L/300; E 210000; loads along z (angle 0).
    STR_STAAL_PROFIELGROOTHEDEN r = Record();
    r.lengte[0] = 6.0f;
    r.lengte[1] = -0.1f;  // no second span
    r.lengte[2] = 3.0f;   // not taken: the spans end at the first absent one
    r.qPerm[0] = 5.0f;
    r.qVer[0] = 3.0f;
    r.qWind[0] = 4.0f;
    r.toelDoorbuigingY = 0.004f;
    r.toelBijkY = 1.0f / 300.0f;
    StaalBepalingProfielgrootheden_Rekenhart(&r);
    EXPECT_EQ(r.velden, 1);
    // Design load: (6.10a) 1.35*5 + 1.5*0.5*3 = 9.0; (6.10b) 1.2*5 + 1.5*3 = 10.5; wind leading
    // 1.2*5 + 1.5*(4 + 0.5*3) = 14.25 N/mm. M = 14.25 * 6000^2 / 8 = 64.125e6 N.mm;
    // Wy = 64.125e6 / 235 = 272872 mm3.
    EXPECT_NEAR(r.nodig2[0], 272872.3, 0.5);
    // Characteristic: wind leading G + W + 0.5 Q = 10.5 N/mm above G + Q = 8; final deflection
    // 5*10.5*6000^4 / (384*210000*Iy) <= 24 mm gives Iy = 3.5156e7 mm4; additional
    // 5*5.5*6000^4 / (384*210000*Iy) <= 20 mm gives 2.2098e7, so the final one governs.
    EXPECT_NEAR(r.nodig1[0] / 3.515625e7, 1.0, 1e-5);
    // No load component about z.
    EXPECT_EQ(r.nodig1[1], 0.0f);
    EXPECT_EQ(r.nodig2[1], 0.0f);
    // HEA200: Iy 3692 cm4, Wel,y 388.6 cm3 meet it.
    EXPECT_EQ(r.status, 0);
}

TEST_F(StaalProfielGroothedenTest, TweeVeldenOnderEenHoekMetVeldbelastingPerVeld) {
    // Two spans of 5 m, variable load 10 kN/m only, all factors 1, psi0 0, angle 30 degrees;
    // allowable stress 200 (y) and 100 (z) N/mm2; deflections L/250 (y) and L/500 (z).
    STR_STAAL_PROFIELGROOTHEDEN r = Record();
    r.lengte[0] = r.lengte[1] = 5.0f;
    r.qVer[0] = r.qVer[1] = 10.0f;
    r.gammaG_a = r.gammaQ_a = r.gammaG_b = r.gammaQ_b = 1.0f;
    r.psi0 = 0.0f;
    r.hoek = 30.0f;
    r.toelSpanningY = 200.0f;
    r.toelSpanningZ = 100.0f;
    r.toelDoorbuigingY = r.toelBijkY = 0.004f;
    r.toelDoorbuigingZ = r.toelBijkZ = 0.002f;
    StaalBepalingProfielgrootheden_Rekenhart(&r);
    EXPECT_EQ(r.velden, 2);
    // y: q = 10 cos 30 = 8.660 N/mm; both spans loaded the support moment 0.125 q L2 = 27.063e6
    // governs, Wy = 135316 mm3. The deflection governs with one span loaded: 0.009152 q L4 / E Iy
    // <= 20 mm gives Iy = 0.009152 * 8.660 * 5000^4 / (210000 * 20) = 1.1794e7 mm4.
    EXPECT_NEAR(r.nodig2[0] / 135316.4, 1.0, 1e-5);
    EXPECT_NEAR(r.nodig1[0] / 1.17944e7, 1.0, 5e-4);
    // z: q = 5 N/mm; Wz = 0.125 * 5 * 5000^2 / 100 = 156250 mm3;
    // Iz = 0.009152 * 5 * 5000^4 / (210000 * 10) = 1.3619e7 mm4.
    EXPECT_NEAR(r.nodig2[1] / 156250.0, 1.0, 1e-5);
    EXPECT_NEAR(r.nodig1[1] / 1.361905e7, 1.0, 5e-4);
    // HEA220 (Iz 1955 cm4, Wel,z 177.7 cm3) meets it.
    EXPECT_EQ(r.status, 0);
}

TEST_F(StaalProfielGroothedenTest, GeenProfielVanHetTypeOfGeenVeld) {
    STR_STAAL_PROFIELGROOTHEDEN r = Record();
    r.lengte[0] = 20.0f;
    r.qPerm[0] = 500.0f;
    r.toelDoorbuigingY = 0.004f;
    r.toelBijkY = 0.004f;
    std::strcpy(r.profielType, "IPE");
    // Iy = 5*500*20000^4 / (384*210000*80) = 6.2e10 mm4: beyond IPE600 (9.2e8).
    StaalBepalingProfielgrootheden_Rekenhart(&r);
    EXPECT_EQ(r.status, STAAL_PROFIELKEUZE_GEEN);
    EXPECT_GT(r.nodig1[0], 6.0e10f);

    r = Record();
    r.lengte[0] = 0.0f;
    StaalBepalingProfielgrootheden_Rekenhart(&r);
    EXPECT_EQ(r.velden, 0);
    EXPECT_EQ(r.status, STAAL_PROFIELKEUZE_GEEN);
}

}  // namespace
