#include <cmath>

#include "vrb_test.h"
#include "vrbafmetingen.h"

namespace {

class VrbAfmetingenTest : public vrbtest::VrbTest {
protected:
    // An HEA300-like I-section: h 290, b 300, tw 8.5, tf 14, r 27, A 11250.
    static void ISectie(STR_PROFIEL_GEG& pg, int32_t rich) {
        pg.type = PRF_HEA;
        pg.rich = rich;
        pg.h = 290.0f;
        pg.b = 300.0f;
        pg.tw = 8.5f;
        pg.tf = 14.0f;
        pg.r = 27.0f;
        pg.a = 11250.0f;
    }
    // A rectangular hollow section: h 200, b 100, walls 6 and 8, corner radii 8 and 16.
    static void Koker(STR_PROFIEL_GEG& pg, int32_t rich) {
        pg.type = PRF_KOKER;
        pg.rich = rich;
        pg.h = 200.0f;
        pg.b = 100.0f;
        pg.tw = 6.0f;
        pg.tf = 8.0f;
        pg.r1 = 8.0f;
        pg.r2 = 16.0f;
    }
};

struct Maten {
    float H, B, tw, tf, r, hLijf0, hLijf1, aVz0, aVz1, aVz3;
};

void VerwachtMaten(const STR_VERBINDING* vrb, int i, const Maten& m) {
    EXPECT_FLOAT_EQ(ProfAfm_H(vrb, i), m.H);
    EXPECT_FLOAT_EQ(ProfAfm_B(vrb, i), m.B);
    EXPECT_FLOAT_EQ(ProfAfm_tw(vrb, i), m.tw);
    EXPECT_FLOAT_EQ(ProfAfm_tf(vrb, i), m.tf);
    EXPECT_FLOAT_EQ(ProfAfm_r(vrb, i), m.r);
    EXPECT_FLOAT_EQ(ProfAfm_hLijf(vrb, i, 0), m.hLijf0);
    EXPECT_FLOAT_EQ(ProfAfm_hLijf(vrb, i, 1), m.hLijf1);
    EXPECT_FLOAT_EQ(ProfAfm_A_Vz(vrb, i, 0), m.aVz0);
    EXPECT_FLOAT_EQ(ProfAfm_A_Vz(vrb, i, 1), m.aVz1);
    EXPECT_FLOAT_EQ(ProfAfm_A_Vz(vrb, i, 3), m.aVz3);
}

TEST_F(VrbAfmetingenTest, AnISectionAsItStandsAndTurnedAboutItsWeakAxis) {
    auto vrb = Kaal(2);
    // The beam on its strong axis: web height 290 - 28 - 54; F = (300 - 54 - 8.5) 2 14 = 6650.
    ISectie(vrb->inv.pg[1], 0);
    vrb->inv.pa[1].Methode = 1;
    VerwachtMaten(vrb.get(), 1, {290.0f, 300.0f, 8.5f, 14.0f, 27.0f, 208.0f, 290.0f, 2227.0f, 2465.0f, 4600.0f});
    // The turned column (no fastening of its own): width as height; the web height across the
    // flanges is 300 - 54 - 8.5; shear area 2 b tf = 8400 or F.
    ISectie(vrb->inv.pg[0], 1);
    VerwachtMaten(vrb.get(), 0, {300.0f, 290.0f, 0.0f, 8.5f, 27.0f, 237.5f, 300.0f, 6650.0f, 8400.0f, 8400.0f});
    // A turned beam with a moment fastening has no turned height and width.
    vrb->inv.pg[1].rich = 3;
    EXPECT_EQ(ProfAfm_H(vrb.get(), 1), 0.0f);
    EXPECT_EQ(ProfAfm_B(vrb.get(), 1), 0.0f);
    vrb->inv.pa[1].Methode = 6;  // a shear fastening has
    EXPECT_FLOAT_EQ(ProfAfm_H(vrb.get(), 1), 300.0f);
    // A direction code outside 0 to 3 gives nothing.
    vrb->inv.pg[1].rich = 4;
    EXPECT_EQ(ProfAfm_H(vrb.get(), 1) + ProfAfm_r(vrb.get(), 1) + ProfAfm_A_Vz(vrb.get(), 1, 0), 0.0f);
    EXPECT_EQ(Warnings("Unknown section type"), 0);
}

TEST_F(VrbAfmetingenTest, AHollowSectionChordOfATubeJointTurned) {
    auto vrb = Kaal(11);
    Koker(vrb->inv.pg[0], 1);
    // Web heights 200 - 32 and 100 - 32; shear areas 68 2 8 and 168 2 6.
    VerwachtMaten(vrb.get(), 0, {100.0f, 200.0f, 8.0f, 6.0f, 8.0f, 68.0f, 68.0f, 1088.0f, 1088.0f, 1088.0f});
    // The fifth member of the tube joint has the chord's section.
    EXPECT_FLOAT_EQ(ProfAfm_H(vrb.get(), 4), 100.0f);
    vrb->inv.pg[0].rich = 0;
    VerwachtMaten(vrb.get(), 0, {200.0f, 100.0f, 6.0f, 8.0f, 8.0f, 168.0f, 168.0f, 2016.0f, 2016.0f, 2016.0f});
    // A member index beyond the members reads no neighbouring record.
    EXPECT_EQ(ProfAfm_H(vrb.get(), 5), 0.0f);
    EXPECT_EQ(ProfAfm_B(vrb.get(), -1), 0.0f);
}

TEST_F(VrbAfmetingenTest, SectionKindsTheRulesDoNotCover) {
    auto vrb = Kaal(2);
    STR_PROFIEL_GEG& unp = vrb->inv.pg[1];
    unp.type = PRF_UNP;
    unp.h = 200.0f;
    unp.tf = 11.5f;
    EXPECT_EQ(ProfAfm_r(vrb.get(), 1), 0.0f);
    EXPECT_EQ(ProfAfm_hLijf(vrb.get(), 1, 0), 0.0f);
    EXPECT_EQ(ProfAfm_A_Vz(vrb.get(), 1, 0), 0.0f);
    EXPECT_FLOAT_EQ(ProfAfm_tf(vrb.get(), 1), 11.5f);  // the plain flange thickness is no question
    unp.rich = 1;
    EXPECT_EQ(ProfAfm_tf(vrb.get(), 1), 0.0f);
    EXPECT_EQ(Warnings("Unknown section type"), 4);
    // A circular tube turned: its wall thickness in a base plate, else the message.
    STR_PROFIEL_GEG& buis = vrb->inv.pg[1];
    buis.type = PRF_BUIS;
    buis.tw = 5.0f;
    EXPECT_EQ(ProfAfm_tf(vrb.get(), 1), 0.0f);
    vrb->inv.alg.VerbType = 1;
    EXPECT_FLOAT_EQ(ProfAfm_tf(vrb.get(), 1), 5.0f);
    EXPECT_EQ(Warnings("Unknown section type"), 5);
}

TEST_F(VrbAfmetingenTest, BoltGaugeLimitsOnTheColumn) {
    auto vrb = Kaal(5);
    ISectie(vrb->inv.pg[0], 0);
    EXPECT_FLOAT_EQ(ProfAfm_Kolom_MinHoh(vrb.get(), 10.0f), 72.5f);  // 8.5 + 54 + 10
    EXPECT_FLOAT_EQ(ProfAfm_Kolom_MaxHoh(vrb.get(), 10.0f), 290.0f);
    vrb->inv.pa[0].eIsZ = 1;
    EXPECT_FLOAT_EQ(ProfAfm_Kolom_MinHoh(vrb.get(), 10.0f), 10.0f);
    EXPECT_FLOAT_EQ(ProfAfm_Kolom_MaxHoh(vrb.get(), 10.0f), 198.0f);  // 290 - 28 - 54 - 10
    Koker(vrb->inv.pg[0], 0);
    EXPECT_FLOAT_EQ(ProfAfm_Kolom_MinHoh(vrb.get(), 10.0f), 10.0f);
    EXPECT_FLOAT_EQ(ProfAfm_Kolom_MaxHoh(vrb.get(), 10.0f), 158.0f);  // turned: 200 - 32 - 10
    vrb->inv.pa[0].eIsZ = 0;
    EXPECT_FLOAT_EQ(ProfAfm_Kolom_MaxHoh(vrb.get(), 10.0f), 58.0f);  // 100 - 32 - 10
    vrb->inv.pg[0].type = PRF_UNP;
    EXPECT_EQ(ProfAfm_Kolom_MinHoh(vrb.get(), 10.0f), 0.0f);
    EXPECT_EQ(Warnings("Unknown section type"), 1);
}

TEST_F(VrbAfmetingenTest, StiffenerLengthAndHaunchGeometry) {
    EXPECT_FLOAT_EQ(KRVRB_BepMaxSchotLengte(300.0f, 15.0f, 0.0f, 100.0f), 270.0f);
    EXPECT_NEAR(KRVRB_BepMaxSchotLengte(300.0f, 15.0f, 30.0f, 100.0f), 254.0341f, 1e-3f);
    EXPECT_NEAR(KRVRB_BepMaxSchotLengte(300.0f, 15.0f, -30.0f, 100.0f), 254.0341f, 1e-3f);
    EXPECT_NEAR(KRVRB_BepConPlaats(100.0f, 50.0f, 60.0f), 250.0f, 1e-3f);

    auto vrb = Kaal(2);
    vrb->inv.pa[1].Hoek = 10.0f;
    for (STR_KONSOLE* k : {&vrb->inv.kon[0][0], &vrb->inv.kon[1][0]}) {
        k->Keuze = 1;
        k->h = 200.0f;
        k->l = 400.0f;
    }
    struct Case {
        int positie;
        float console, start, rest;
    } cases[] = {{2, 55.6263f, 100.0f, 24.3737f}, {1, 71.6655f, 80.0f, 28.3345f}};
    for (const Case& c : cases) {
        float ligger = 0, con = 0, start = 0, rest = 0;
        KRVRB_BepConHoeken(vrb.get(), 2, c.positie, 1, &ligger, &con, &start, &rest);
        EXPECT_FLOAT_EQ(ligger, 10.0f);
        EXPECT_NEAR(con, c.console, 1e-3f) << c.positie;
        EXPECT_NEAR(start, c.start, 1e-3f) << c.positie;
        EXPECT_NEAR(rest, c.rest, 1e-3f) << c.positie;
        KRVRB_BepConHoeken(vrb.get(), 2, c.positie, 0, &ligger, &con, &start, &rest);
        EXPECT_NEAR(con, c.console * 3.14159265f / 180.0f, 1e-5f);
    }
    // A haunch of length 0: only the beam angle.
    vrb->inv.kon[1][0].l = 0.0f;
    float ligger = 0, con = 1, start = 1, rest = 1;
    KRVRB_BepConHoeken(vrb.get(), 2, 2, 0, &ligger, &con, &start, &rest);
    EXPECT_NEAR(ligger, 0.1745329f, 1e-6f);
    EXPECT_EQ(con + start + rest, 0.0f);
}

}  // namespace
