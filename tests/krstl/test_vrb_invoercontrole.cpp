// The input checks of a connection: general data, weld forms, moment directions, cut angles and
// the completeness checks of the parts.
#include <gtest/gtest.h>

#include <cstring>

#include "vrb_moment.h"
#include "plat_krprf.h"
#include "vrbcheck.h"
#include "vrbstatus.h"

namespace {

class VrbInvoerTest : public vrbtest::MomentTest {
protected:
    static const STR_VRB_STATUS& Laatste(const STR_VERBINDING* v) { return v->stat[v->nstat - 1]; }

    // General data that pass: type 2, the column continuous, braced frame, first-order analysis,
    // plastic row distribution.
    static void Algemeen(STR_VERBINDING* v, int32_t type) {
        STR_ALGEMEEN& a = v->inv.alg;
        a.VerbType = type;
        a.DoorgaandProfiel = 1;
        a.KlassKonstr = 1;
        a.KolomKlassifikatie = 1;
        a.RekenModel = 1;
        a.BoutRijKrachtVerdelingMoment = 2;
    }

    // The column and the right beam as the profile library gives them: HE 300 A and IPE 400 in
    // S235.
    static void Profielen(STR_VERBINDING* v) {
        STR_VERBINDING_INVOER& inv = v->inv;
        const char* namen[2] = {"HEA300", "IPE400"};
        for (int i = 0; i < 2; ++i) {
            std::strcpy(inv.pa[i].Profiel, namen[i]);
            ASSERT_EQ(KRSTL_Bep_ProfGeg(namen[i], 3, 1, 1, 1, 1, 235, 210000, 7.85e-5f, 0.3f, 0, 0,
                                        inv.ig.eRekenModule, 1, nullptr, &inv.pg[i], &inv.pg4[i], &inv.mg[i]),
                      1);
        }
    }
};

TEST_F(VrbInvoerTest, ActualWeldForm) {
    struct {
        int32_t vorm;
        float hoek;
        int32_t tolerant, verwacht;
    } gevallen[] = {
        {3, 30, 0, 3},  {3, 32, 0, 1}, {3, 32, 1, 3}, {3, 35, 1, 3}, {3, 36, 1, 1}, {3, 36, 0, 1},
        {3, -32, 1, 3}, {3, -31, 0, 1}, {2, 40, 0, 2}, {1, 10, 1, 1}, {4, 50, 1, 4},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(KRVRB_BepActLasVorm(g.vorm, g.hoek, g.tolerant), g.verwacht) << g.vorm << " " << g.hoek << " " << g.tolerant;
}

TEST_F(VrbInvoerTest, GeneralDataRules) {
    struct {
        const char* naam;
        void (*zet)(STR_ALGEMEEN&);
        int32_t result, melding, plek;
        float waarde, mn, mx;
    } gevallen[] = {
        {"type 7", [](STR_ALGEMEEN& a) { a.VerbType = 7; }, 260, 111, 0, 260, 0, 0},
        {"type 0", [](STR_ALGEMEEN& a) { a.VerbType = 0; }, 260, 111, 0, 260, 0, 0},
        {"through member 3", [](STR_ALGEMEEN& a) { a.DoorgaandProfiel = 3; }, 261, 111, -1, 261, 0, 0},
        {"frame class 3", [](STR_ALGEMEEN& a) { a.KlassKonstr = 3; }, 262, 262, -1, 3, 1, 2},
        {"column class 0", [](STR_ALGEMEEN& a) { a.KolomKlassifikatie = 0; }, 263, 263, -1, 0, 1, 2},
        {"model 5", [](STR_ALGEMEEN& a) { a.RekenModel = 5; }, 264, 111, -1, 264, 0, 0},
        {"elastic rows", [](STR_ALGEMEEN& a) { a.BoutRijKrachtVerdelingMoment = 1; }, 265, 111, 0, 265, 0, 0},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        STR_VERBINDING* v = Verbinding(1);
        Algemeen(v, 2);
        g.zet(v->inv.alg);
        int32_t result = -1;
        KRVRB_CheckAlgemeneGegevens(v, &result);
        EXPECT_EQ(result, g.result);
        ASSERT_EQ(v->nstat, 1);  // the first failing rule ends the check
        const STR_VRB_STATUS& s = Laatste(v);
        EXPECT_EQ(s.Melding, g.melding);
        EXPECT_EQ(s.Onderdeel, 98);
        EXPECT_EQ(s.ePlek, g.plek);
        EXPECT_EQ(s.Prioriteit, 10);
        EXPECT_FLOAT_EQ(s.Waarde, g.waarde);
        EXPECT_FLOAT_EQ(s.Min, g.mn);
        EXPECT_FLOAT_EQ(s.Max, g.mx);
        Vrij(v);
    }
}

TEST_F(VrbInvoerTest, TypeSevenIsCheckedNoFurther) {
    STR_VERBINDING* v = Verbinding(1);
    Algemeen(v, 7);
    int32_t result = 0;
    KRVRB_CheckVerbinding(v, nullptr, &result);
    EXPECT_EQ(result, 260);
    ASSERT_EQ(v->nstat, 1);
    EXPECT_EQ(v->stat[0].Melding, 111);
    EXPECT_FLOAT_EQ(v->stat[0].Waarde, 260);
}

TEST_F(VrbInvoerTest, ShearConnectionGetsItsRowDistribution) {
    STR_VERBINDING* v = Verbinding(1);
    Algemeen(v, 2);
    v->inv.pa[1].Methode = 6;
    v->inv.alg.BoutRijKrachtVerdelingMoment = 1;  // not asked of a shear connection
    int32_t result = -1;
    KRVRB_CheckAlgemeneGegevens(v, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(v->inv.alg.BoutRijKrachtVerdelingDwarskracht, 3);
}

TEST_F(VrbInvoerTest, ShearBeamCarryingMoment) {
    // Section moduli 200000 and 150000: the limit is min(0.5 W, 50000) = 50000 for both.
    for (float M : {60000.0f, -60000.0f, 40000.0f}) {
        STR_VERBINDING* v = Verbinding(1);
        Algemeen(v, 2);
        v->inv.pa[1].Methode = 6;
        v->inv.plt[0].Keuze = 0;
        Profielen(v);
        v->inv.pg[1].w[0] = 200000;
        v->inv.pg[1].w[1] = 150000;
        v->inv.kra_cur.kra[1].fM[0] = M;
        int32_t result = -1;
        KRVRB_CheckVerbinding(v, nullptr, &result);
        if (std::fabs(M) > 50000) {
            EXPECT_EQ(result, 271);
            ASSERT_GE(v->nstat, 1);
            const STR_VRB_STATUS& s = Laatste(v);
            EXPECT_EQ(s.Melding, 271);
            EXPECT_EQ(s.Zijde, 2);
            EXPECT_EQ(s.SubOnderdeel, 33);
            EXPECT_EQ(s.Prioriteit, 10);
        } else {
            EXPECT_EQ(result, 0);
        }
        Vrij(v);
    }
}

TEST_F(VrbInvoerTest, MomentDirection) {
    struct {
        float M;
        int32_t rechts, links;
    } gevallen[] = {{0.001f, -1, -1}, {-0.001f, -1, -1}, {0.0f, -1, -1}, {5e6f, -1, 1}, {-5e6f, 1, -1}};
    for (const auto& g : gevallen) {
        auto v = Kaal(2);
        v->inv.kra_cur.kra[1].fM[0] = v->inv.kra_cur.kra[2].fM[0] = g.M;
        KRVRB_BepMomentRichting(v.get(), 1);
        KRVRB_BepMomentRichting(v.get(), 2);
        EXPECT_EQ(v->inv.pa[1].eMomentRichting, g.rechts) << g.M;
        EXPECT_EQ(v->inv.pa[2].eMomentRichting, g.links) << g.M;
    }
}

TEST_F(VrbInvoerTest, CutAngleNote) {
    STR_VERBINDING* v = Record(2);
    v->inv.pa[3].SnijHoek = 0.01f;
    int32_t result = -1;
    KRVRB_CheckSnijhoek(v, 3, &result);
    EXPECT_EQ(v->nstat, 0);  // 0.01 degrees is not above the limit
    v->inv.pa[3].SnijHoek = 5;
    KRVRB_CheckSnijhoek(v, 3, &result);
    EXPECT_EQ(result, 0);
    ASSERT_EQ(v->nstat, 1);
    EXPECT_EQ(v->stat[0].Melding, 353);
    EXPECT_EQ(v->stat[0].Onderdeel, 4);
    EXPECT_EQ(v->stat[0].Prioriteit, 1);
    EXPECT_FLOAT_EQ(v->stat[0].Waarde, 5);
}

TEST_F(VrbInvoerTest, DoubleFilletWeldOfASlopingBeam) {
    STR_VERBINDING* v = Verbinding(1);
    Algemeen(v, 2);
    v->inv.plt[0].las_f.LasVormUitv = 3;
    v->inv.plt[0].las_w.LasVormUitv = 3;
    v->inv.pa[1].Hoek = 32;
    int32_t result = -1;
    KRVRB_BepLasVormenReken(v, &result);
    EXPECT_EQ(v->inv.plt[0].las_f.LasVormReken, 1);  // angled flange weld
    EXPECT_EQ(v->inv.plt[0].las_w.LasVormReken, 3);  // web weld copied
    v->inv.alg.KeuzeToleranteLashoek = 1;
    KRVRB_BepLasVormenReken(v, &result);
    EXPECT_EQ(v->inv.plt[0].las_f.LasVormReken, 3);
}

// ---- completeness of the parts --------------------------------------------------------------

TEST_F(VrbInvoerTest, BoltRowsInsideThePlateAndApart) {
    // M20 bolts: rows must lie more than 1.5 x 20 = 30 apart, strictly inside the 520 plate.
    struct {
        float v0, v1;
        int32_t result;
    } gevallen[] = {{100, 130, 20}, {100, 131, 0}, {131, 100, 0}, {0, 100, 20}, {100, 520, 20}, {100, 519, 0}};
    for (const auto& g : gevallen) {
        STR_VERBINDING* v = Verbinding(1);
        v->inv.btp[0][0].db = 20;
        v->inv.btp[0][0].NRij = 2;
        v->inv.btp[0][0].v[0] = g.v0;
        v->inv.btp[0][0].v[1] = g.v1;
        int32_t result = -1;
        KRVRB_CheckBoutPlaatGegevens(v, 2, &result);
        EXPECT_EQ(result, g.result) << g.v0 << " " << g.v1;
        EXPECT_EQ(v->inv.pa[1].nPlek, 1);
        EXPECT_EQ(v->inv.pa[1].eOffsetPlek, 0);
        if (g.result) {
            ASSERT_EQ(v->nstat, 1);
            EXPECT_EQ(v->stat[0].Melding, 111);
            EXPECT_EQ(v->stat[0].Onderdeel, 20);
            EXPECT_EQ(v->stat[0].Zijde, 2);
        }
        Vrij(v);
    }
}

TEST_F(VrbInvoerTest, WebAnglesReportTheIncompleteLocation) {
    STR_VERBINDING* v = Record(2);
    Zijde(v, 2, 5);
    v->inv.hk_lf[0].Keuze = 1;
    v->inv.hk_lf[0].L = 200;
    for (int l = 0; l < 2; ++l) {
        STR_BOUTEN_PLAAT& b = v->inv.btp[l][0];
        b.NRij = 2;
        b.NBtRij = 1;
        b.db = 20;
        b.v[0] = 50;
        b.v[1] = 150;
        b.BoutKwal = 8.8f;
        b.BoutSoort = 1;
        b.AfstandTotHoek = 40;
    }
    v->inv.btp[1][0].db = 0;
    int32_t result = -1;
    KRVRB_CheckBoutPlaatGegevens(v, 2, &result);
    EXPECT_EQ(result, 20);
    EXPECT_EQ(v->inv.pa[1].nPlek, 2);
    ASSERT_EQ(v->nstat, 1);
    EXPECT_EQ(v->stat[0].ePlek, 1);
}

TEST_F(VrbInvoerTest, EndPlateByMethod) {
    STR_VERBINDING* v = Verbinding(1);
    int32_t result = -1;
    KRVRB_CheckPlaat(v, 2, &result);
    EXPECT_EQ(result, 18);  // the weld forms are not given
    v->inv.plt[0].las_f.LasVormUitv = 1;
    v->inv.plt[0].las_w.LasVormUitv = 1;
    KRVRB_CheckPlaat(v, 2, &result);
    EXPECT_EQ(result, 0);
    v->inv.plt[0].t = 0;
    KRVRB_CheckPlaat(v, 2, &result);
    EXPECT_EQ(result, 18);
    v->inv.pa[1].Methode = 4;
    KRVRB_CheckPlaat(v, 2, &result);
    EXPECT_EQ(result, 270);
    EXPECT_FLOAT_EQ(Laatste(v).Waarde, 270);
    EXPECT_EQ(Laatste(v).Onderdeel, 98);
}

TEST_F(VrbInvoerTest, NegativeValuesNeverCancel) {
    // Two negative values would give a positive sign product; each value must be given.
    STR_VERBINDING* v = Record(2);
    STR_ONDERLEGPLAAT& p = v->inv.olp[0];
    p.h = 200;
    p.b = -150;
    p.t = -10;
    p.fyd_kwal = p.fyd_reken = 235;
    int32_t result = -1;
    KRVRB_CheckOnderlegplaat(v, 2, &result);
    EXPECT_EQ(result, 15);
    ASSERT_EQ(v->nstat, 1);
    EXPECT_EQ(v->stat[0].Melding, 111);
    EXPECT_EQ(v->stat[0].Onderdeel, 15);
    EXPECT_EQ(v->stat[0].Zijde, 2);
    p.b = 150;
    p.t = 10;
    v->nstat = 0;
    KRVRB_CheckOnderlegplaat(v, 2, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(v->nstat, 0);
}

TEST_F(VrbInvoerTest, CoverPlateNeedsItsLocation) {
    STR_VERBINDING* v = Record(2);
    STR_AFDEKPLAAT& a = v->inv.afd;
    a.Keuze = 1;
    a.l = 300;
    a.b = 200;
    a.t = 15;
    a.fyd_kwal = a.fyd_reken = 235;
    a.las_f = {5, 1, 0};
    a.las_w = {5, 1, 0};
    int32_t result = -1;
    KRVRB_CheckAfdekplaat(v, &result);
    EXPECT_EQ(result, 12);  // BovOnd 0
    a.BovOnd = 1;
    KRVRB_CheckAfdekplaat(v, &result);
    EXPECT_EQ(result, 0);
    a.NRij[0] = 2;  // a bolt group needs its diameter, gauges and edge distance
    a.db[0] = 16;
    a.Hoh[0] = 100;
    a.RandAfst[0] = 30;
    KRVRB_CheckAfdekplaat(v, &result);
    EXPECT_EQ(result, 12);
    a.HohRij[0] = 60;
    KRVRB_CheckAfdekplaat(v, &result);
    EXPECT_EQ(result, 0);
}

TEST_F(VrbInvoerTest, HaunchFlangeWithoutWeld) {
    STR_VERBINDING* v = Record(2);
    STR_KONSOLE& k = v->inv.kon[1][0];
    k.Keuze = 2;
    k.h = 200;
    k.tw = 10;
    k.l = 600;
    k.fyd_kwal = k.fyd_reken = 235;
    k.las_we = k.las_wf = k.las_ff = k.las_fw = {5, 1, 0};
    k.tf = 12;
    k.b = 150;
    int32_t result = -1;
    KRVRB_CheckConsole(v, 2, 2, &result);
    EXPECT_EQ(result, 17);
    ASSERT_EQ(v->nstat, 1);
    EXPECT_EQ(v->stat[0].Onderdeel, 17);
    EXPECT_EQ(v->stat[0].BovOnd, 2);
    k.las_fe = {5, 1, 0};
    KRVRB_CheckConsole(v, 2, 2, &result);
    EXPECT_EQ(result, 0);
}

TEST_F(VrbInvoerTest, BoltPropertiesOfAnchorsBelowTheFlange) {
    // Base-plate anchors (method 3) on an IPE 400 (H 400, tf 13.5) without slope or eccentricity,
    // plate 600 high centred: the flange lines lie at 300 -+ 193.25, i.e. 106.75 and 493.25 from
    // the plate bottom. Three rows below 106.75 and one above 493.25: message 344, row 1, value 3.
    STR_VERBINDING* v = Verbinding(1);
    v->inv.alg.VerbType = 1;
    v->inv.pa[1].Methode = 3;
    v->inv.plt[0].h = 600;
    v->inv.plt[0].Exc = 0;
    STR_BOUTEN_PLAAT& b = v->inv.btp[0][0];
    b.NRij = 4;
    b.v[0] = 40;
    b.v[1] = 70;
    b.v[2] = 100;
    b.v[3] = 560;
    v->inv.pa[1].nPlek = 1;
    int32_t result = -1;
    KRVRB_CheckBoutGegevens(v, 2, &result);
    EXPECT_EQ(result, 30);
    int16_t pos = 0;
    KRVRB_ZoekStatus(v, 1, 344, 30, 2, -1, -1, -1, -1, -1, -1, &pos);
    ASSERT_GT(pos, 0);
    EXPECT_EQ(v->stat[pos - 1].Rij, 1);
    EXPECT_FLOAT_EQ(v->stat[pos - 1].Waarde, 3);
    // Grade 8.8: fyb 640 and fub 800 by EN 1993-1-8 Table 3.1.
    EXPECT_FLOAT_EQ(v->inv.btg[0][0].F_y_b_d, 640);
    EXPECT_FLOAT_EQ(v->inv.btg[0][0].F_t_b_d, 800);
}

TEST_F(VrbInvoerTest, MembersOfTheType) {
    // Type 4 without the right beam checks positions 1 and 3: the left beam without a profile is
    // incomplete and reported as member 3.
    STR_VERBINDING* v = Verbinding(1);
    Algemeen(v, 4);
    Profielen(v);
    v->inv.pa[1].Keuze = 0;
    v->inv.pa[2].Keuze = 1;
    int32_t result = -1;
    KRVRB_CheckProfielAlgemeen(v, nullptr, 0, &result);
    EXPECT_EQ(result, 3);
    ASSERT_EQ(v->nstat, 1);
    EXPECT_EQ(v->stat[0].Melding, 111);
    EXPECT_EQ(v->stat[0].Onderdeel, 3);
    EXPECT_EQ(v->stat[0].Zijde, 3);
}

TEST_F(VrbInvoerTest, BeamTurnedAboutItsMinorAxis) {
    // An IPE beam about its minor axis at position 2 of type 5: message 271 with part and side 1.
    STR_VERBINDING* v = Verbinding(1);
    Algemeen(v, 5);
    Profielen(v);
    v->inv.pa[2] = v->inv.pa[1];  // the same beam on the left, about its major axis
    v->inv.pg[2] = v->inv.pg[1];
    v->inv.mg[2] = v->inv.mg[1];
    v->inv.pa[1].eIsZ = 1;
    int32_t result = -1;
    KRVRB_CheckProfielAlgemeen(v, nullptr, 0, &result);
    EXPECT_EQ(result, 277);  // the admissibility rule reports the turned beam as well
    int16_t pos = 0;
    KRVRB_ZoekStatus(v, 1, 271, 1, 1, -1, -1, -1, -1, -1, -1, &pos);
    EXPECT_GT(pos, 0);
}

// The admissible profile kinds of the beam-and-column types. Characteristic 9 (answer 9) belongs to
// the I-sections (IPE 4, HEA 6); a box K300/200/20 (12) answers its own group 12, a tube 15. By the
// table: type 1 position 2: DS and ((K9 and major) or kind 11, 12); types 2 to 6 position 2, 3: K9,
// DS and major; position 1, 4: that, or (kind 12 or K9 and DS) with both beam methods shear or none;
// position 5 and a beam method 4: never.
TEST_F(VrbInvoerTest, AdmissibleProfileKindsOfTheBeamAndColumnTypes) {
    struct Soort {
        int16_t soort;
        int32_t zwak;
        int voet;       // type 1, position 2
        int balk;       // types 2 to 6, positions 2 and 3
        int kolomMom;   // positions 1 and 4 with a bolted or welded beam (method 1, 2, 3)
        int kolomDwk;   // positions 1 and 4 with both beams shear (5, 6, 7) or none (-1, 0)
    } soorten[] = {
        {PRF_IPE, 0, 1, 1, 1, 1},   {PRF_IPE, 1, 0, 0, 0, 1},   {PRF_HEA, 0, 1, 1, 1, 1},
        {PRF_HEA, 1, 0, 0, 0, 1},   {PRF_KOKER, 0, 1, 0, 0, 1}, {PRF_KOKER, 1, 1, 0, 0, 1},
        {PRF_BUIS, 0, 1, 0, 0, 0},  {PRF_BUIS, 1, 1, 0, 0, 0},  {PRF_HOEK, 0, 0, 0, 0, 0},
        {PRF_HOEK, 1, 0, 0, 0, 0},  {PRF_STRIP, 0, 0, 0, 0, 0}, {PRF_STRIP, 1, 0, 0, 0, 0},
    };
    const int32_t dwk[] = {-1, 0, 5, 6, 7}, mom[] = {1, 2, 3};
    for (const Soort& s : soorten) {
        for (int32_t p = 1; p <= 5; ++p)
            EXPECT_EQ(KRVRB_IsProfielTypeToegestaan(1, s.soort, s.zwak, 0, 1, 0, p), p == 2 ? s.voet : 0)
                << s.soort << " " << s.zwak << " type 1 position " << p;
        for (int32_t type = 2; type <= 6; ++type) {
            for (int32_t m2 : dwk)
                for (int32_t m3 : dwk) {
                    for (int32_t p : {1, 4})
                        EXPECT_EQ(KRVRB_IsProfielTypeToegestaan(type, s.soort, s.zwak, 0, m2, m3, p), s.kolomDwk)
                            << s.soort << " " << s.zwak << " type " << type << " " << m2 << "/" << m3 << " p" << p;
                    for (int32_t p : {2, 3})
                        EXPECT_EQ(KRVRB_IsProfielTypeToegestaan(type, s.soort, s.zwak, 0, m2, m3, p), s.balk)
                            << s.soort << " " << s.zwak << " type " << type << " " << m2 << "/" << m3 << " p" << p;
                }
            for (int32_t m : mom)
                for (int32_t ander : {0, 5, m}) {
                    for (int32_t p : {1, 4}) {
                        EXPECT_EQ(KRVRB_IsProfielTypeToegestaan(type, s.soort, s.zwak, 0, m, ander, p), s.kolomMom)
                            << s.soort << " " << s.zwak << " type " << type << " method " << m << " p" << p;
                        EXPECT_EQ(KRVRB_IsProfielTypeToegestaan(type, s.soort, s.zwak, 0, ander, m, p), s.kolomMom)
                            << s.soort << " " << s.zwak << " type " << type << " method " << m << " p" << p;
                    }
                    for (int32_t p : {2, 3})
                        EXPECT_EQ(KRVRB_IsProfielTypeToegestaan(type, s.soort, s.zwak, 0, m, ander, p), s.balk)
                            << s.soort << " " << s.zwak << " type " << type << " method " << m << " p" << p;
                }
            for (int32_t p = 1; p <= 5; ++p) {
                EXPECT_EQ(KRVRB_IsProfielTypeToegestaan(type, s.soort, s.zwak, 0, 4, 0, p), 0) << "method 4";
                EXPECT_EQ(KRVRB_IsProfielTypeToegestaan(type, s.soort, s.zwak, 0, 0, 4, p), 0) << "method 4";
            }
            EXPECT_EQ(KRVRB_IsProfielTypeToegestaan(type, s.soort, s.zwak, 0, 1, 0, 5), 0) << "position 5";
        }
    }
    // By name: the box K300/200/20 is refused as the beam of a type 2 knee, the IPE 400 admitted.
    EXPECT_EQ(KRVRB_IsProfielToegestaan(2, "K300/200/20", 0, 1, 0, 2), 0);
    EXPECT_EQ(KRVRB_IsProfielToegestaan(2, "IPE400", 0, 1, 0, 2), 1);
}

TEST_F(VrbInvoerTest, CompleteKneePassesTheMemberChecks) {
    STR_VERBINDING* v = Verbinding(1);
    Algemeen(v, 2);
    Profielen(v);
    int32_t result = -1;
    KRVRB_CheckProfielAlgemeen(v, nullptr, 0, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(v->nstat, 0);
    EXPECT_EQ(v->inv.pa[1].eMomentRichting, -1);
}

}  // namespace
