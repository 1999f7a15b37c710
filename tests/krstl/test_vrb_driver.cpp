// The calculation driver and the input control of a connection, with recording stand-ins for the
// calculations in the table of entry points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vrb_moment.h"
#include "vrbmain.h"
#include "vrbstatus.h"
#include "vrbtoets.h"

namespace {

std::vector<std::string> gLog;
// Each stand-in may add a message so that the runs can be told apart.
struct Melding {
    int32_t melding = 0, onderdeel = 0, prioriteit = 0, formule = 0;
};
std::vector<Melding> gConsistentie, gPassing;

void Log(const std::string& s) { gLog.push_back(s); }
std::string Z(const char* naam, int32_t s) { return std::string(naam) + "(" + std::to_string(s) + ")"; }

// The moment resistance depends on the direction: 100 kNm with the tension at the top (-1),
// 60 kNm the other way; the stiffness and its class likewise.
void Fase1(STR_VERBINDING* v, int32_t s) {
    Log(Z("Fase1", s));
    const bool boven = v->inv.pa[s - 1].eMomentRichting == -1;
    v->rsm[s - 2].M_vud = boven ? 100e6f : 60e6f;
    // A message of each direction: formula 44406 for the mirrored one.
    KRVRB_SetStatus(v, boven ? 500 : 501, 18, s, 0, 0, 0, 0, 3, boven ? 0 : 44406, 0, VRB_STATUS_GEEN_MIN,
                    VRB_STATUS_GEEN_MAX);
}
void Stijfheid(STR_VERBINDING* v, int32_t s) {
    Log(Z("BepStijfheid", s));
    const bool boven = v->inv.pa[s - 1].eMomentRichting == -1;
    for (int k = 0; k < 3; ++k) v->rst[s - 2].C_vd[k] = boven ? 1e10f : 5e9f;
    v->rst[s - 2].StijfhKlassifikatie = boven ? 2 : 1;
}
void ToetsVerbinding(STR_VERBINDING* v, int32_t s) {
    Log(Z("ToetsVerbinding", s));
    v->ucm.Nuc = 1;
    v->ucm.Uc[0] = 0.75f;
}
int32_t ToetsProfielen(STR_VERBINDING*) {
    Log("ToetsProfielen");
    return 0;
}
void Check(STR_VERBINDING*, const void*, int32_t* r) {
    Log("CheckVerbinding");
    *r = 0;
}
void CheckFout(STR_VERBINDING* v, const void*, int32_t* r) {
    Log("CheckVerbinding");
    KRVRB_SetStatus(v, 111, 20, 2, 0, 0, 0, 0, 10, 0, 0, VRB_STATUS_GEEN_MIN, VRB_STATUS_GEEN_MAX);
    *r = 20;
}
void Consistentie(STR_VERBINDING* v) {
    Log("ControleConsistentie");
    for (const Melding& m : gConsistentie)
        KRVRB_SetStatus(v, m.melding, m.onderdeel, 2, 0, 0, 0, 0, m.prioriteit, m.formule, 0, VRB_STATUS_GEEN_MIN,
                        VRB_STATUS_GEEN_MAX);
}
void Passing(STR_VERBINDING* v, int32_t s) {
    Log(Z("PassingsControle", s));
    for (const Melding& m : gPassing)
        KRVRB_SetStatus(v, m.melding, m.onderdeel, s, 0, 0, 0, 0, m.prioriteit, m.formule, 0, VRB_STATUS_GEEN_MIN,
                        VRB_STATUS_GEEN_MAX);
}
float gNormaal[5];
void Buis(STR_VERBINDING* v) {
    Log("BerekeningBuisverbinding");
    for (int m = 0; m < 5; ++m) gNormaal[m] = v->inv.kra_cur.kra[m].fN;
    v->rsn[0].Aantal = 2;
    v->rsn[0].Formule[0] = 44403;
    v->rsn[0].Formule[1] = 44406;
    v->rsn[0].Formule[2] = 44403;  // beyond Aantal: left alone
}
void Verband(STR_VERBINDING* v) {
    Log("BerekeningStabiliteitsverband");
    for (int m = 0; m < 5; ++m) gNormaal[m] = v->inv.kra_cur.kra[m].fN;
}
void Voetplaat(STR_VERBINDING* v, int32_t s) {
    Log(Z("BerekeningVoetplaat", s));
    KRVRB_SetStatus(v, 600, 20, 2, 0, 0, 0, 0, 2, 0, 0, VRB_STATUS_GEEN_MIN, VRB_STATUS_GEEN_MAX);
    KRVRB_SetStatus(v, 601, 18, 2, 0, 0, 0, 0, 2, 0, 0, VRB_STATUS_GEEN_MIN, VRB_STATUS_GEEN_MAX);
}
void Dwk(STR_VERBINDING*, int32_t s) { Log(Z("BerekeningDwarskrachtVerbinding", s)); }

#define STAP(naam) [](STR_VERBINDING*, int32_t s) { Log(Z(#naam, s)); }
#define STAP0(naam) [](STR_VERBINDING*) { Log(#naam); }

class VrbDriverTest : public vrbtest::MomentTest {
protected:
    void SetUp() override {
        MomentTest::SetUp();
        gLog.clear();
        gConsistentie.clear();
        gPassing.clear();
        VRB_REKENFUNCTIES& f = KRVRB_RekenFuncties();
        f = VRB_REKENFUNCTIES{};
        f.BepGeometrie = STAP0(BepGeometrie);
        f.BepSpanningenKolomprofiel = STAP0(BepSpanningenKolomprofiel);
        f.Fase1 = Fase1;
        f.Fase2a = STAP0(Fase2a);
        f.Fase2b = STAP(Fase2b);
        f.Fase2c = STAP0(Fase2c);
        f.Fase3 = STAP(Fase3);
        f.GelasteVerbinding = STAP(GelasteVerbinding);
        f.BoutrijTrekkrachten = STAP(BoutrijTrekkrachten);
        f.AfschCapLiggerlijfBouten = STAP(AfschCapLiggerlijfBouten);
        f.BoutrijDwarskrachten = STAP(BoutrijDwarskrachten);
        f.ToetsBoutrijen = STAP(ToetsBoutrijen);
        f.BepStijfheid = Stijfheid;
        f.RotatieCapaciteit = STAP(SP2_A_3_8);
        f.MomentClassificatie = STAP(MomentClassificatie);
        f.StijfheidsClassificatie = STAP(StijfheidsClassificatie);
        f.BoutrijCapaciteit = [](STR_VERBINDING*, int32_t, int32_t, int32_t, int32_t, int32_t) {
            Log("BoutrijCapaciteit");
        };
        f.BoutrijGeometrie = STAP(BoutrijGeometrie);
        f.CapaciteitenDwarskrachtVerbinding = STAP(CapaciteitenDwarskrachtVerbinding);
        f.BerekeningDwarskrachtVerbinding = Dwk;
        f.BerekeningVoetplaat = Voetplaat;
        f.BerekeningBuisverbinding = Buis;
        f.BerekeningStabiliteitsverband = Verband;
        f.InvoerControleBuisverbinding = STAP0(InvoerControleBuisverbinding);
        f.StandaardAnkerAfmetingen = [](STR_VERBINDING*, int32_t, float*, float*, float*) {};
        f.DoornDiameter = [](double, double, double, double, int32_t) { return 0.0; };
        f.ToetsProfielen = ToetsProfielen;
        f.ToetsDwarskracht = STAP(ToetsDwarskracht);
        f.ToetsVerbinding = ToetsVerbinding;
        f.ControleVersterkingen = STAP(ControleVersterkingen);
        f.ControlePositieOpdikplaat = STAP(ControlePositieOpdikplaat);
        f.ControleAanwezigheidOnderlegplaten = STAP(ControleAanwezigheidOnderlegplaten);
        f.ControleAanwezigheidSchotjeEnAfdekplaat = STAP(ControleAanwezigheidSchotjeEnAfdekplaat);
        f.CheckVerbinding = Check;
        f.ControleConsistentie = Consistentie;
        f.PassingsControle = Passing;
    }
    void TearDown() override {
        KRVRB_HerstelRekenFuncties();
        MomentTest::TearDown();
    }

    // The extended end plate of the fixture, the beam moment -150 kNm (tension at the top on the
    // right beam: direction -1), and the bolted method with plastic row distribution.
    STR_VERBINDING* Knie(int32_t koppelMode) {
        STR_VERBINDING* v = Verbinding(1);
        v->kop.eKoppelMode = koppelMode;
        v->inv.alg.BoutRijKrachtVerdelingMoment = 2;
        v->inv.alg.DoorgaandProfiel = 1;
        v->inv.kra_cur.kra[1].fM[0] = 150e6f;
        v->inv.kra_cur.kra_Mc[0].fM[0] = 120e6f;
        return v;
    }

    static int Aantal(const std::string& s) {
        int n = 0;
        for (const std::string& l : gLog) n += l == s;
        return n;
    }
    static int Positie(const STR_VERBINDING* v, int32_t melding) {
        int16_t pos = 0;
        KRVRB_ZoekStatus(v, 1, melding, -1, -1, -1, -1, -1, -1, -1, -1, &pos);
        return pos;
    }
};

// The modes of the driver on the bolted knee: which runs take place, what the mirrored run leaves
// in the _andersom fields and whose messages remain. Run 1 of a two-run mode is the mirrored one.
struct Modus {
    int32_t koppel, meldingen, beide;
    int runs;
    float mvudAndersom;  // run 1 kept (mirrored direction +1: 60 kNm), or 0 when not kept
    bool msgGegeven, msgGespiegeld;
};

TEST_F(VrbDriverTest, ModesOfTheDriver) {
    const Modus gevallen[] = {
        {1, 0, 0, 1, 0, true, false},     // not coupled: one run as given
        {1, 0, 1, 2, 0, true, true},      // both directions: messages merged, nothing kept
        {3, 0, 0, 2, 60e6f, true, false}, // coupled: run-1 values kept, run-2 messages only
        {2, 1, 0, 2, 60e6f, true, true},  // coupled with the mirrored messages
    };
    for (const Modus& g : gevallen) {
        SCOPED_TRACE(testing::Message() << "koppel " << g.koppel << " beide " << g.beide);
        gLog.clear();
        STR_VERBINDING* v = Knie(g.koppel);
        KRVRB_BerekeningVerbinding(v, nullptr, g.meldingen, g.beide);
        EXPECT_EQ(Aantal("Fase1(2)"), g.runs);
        EXPECT_EQ(Aantal("CheckVerbinding"), g.runs);
        // The final run is the one as given: 100 kNm, direction -1, moments restored.
        EXPECT_FLOAT_EQ(v->rsm[0].M_vud, 100e6f);
        EXPECT_EQ(v->inv.pa[1].eMomentRichting, -1);
        EXPECT_FLOAT_EQ(v->inv.kra_cur.kra[1].fM[0], 150e6f);
        EXPECT_FLOAT_EQ(v->inv.kra_cur.kra_Mc[0].fM[0], 120e6f);
        EXPECT_FLOAT_EQ(v->rsm[0].M_vud_andersom, g.mvudAndersom);
        EXPECT_FLOAT_EQ(v->rst[0].C_vd_andersom[2], g.mvudAndersom > 0 ? 5e9f : 0.0f);
        EXPECT_EQ(v->rst[0].StijfhKlassifikatie_andersom, g.mvudAndersom > 0 ? 1 : 0);
        EXPECT_EQ(Positie(v, 500) > 0, g.msgGegeven);
        const int gespiegeld = Positie(v, 501);
        EXPECT_EQ(gespiegeld > 0, g.msgGespiegeld);
        // The steel check's compression code of the mirrored message becomes the gross-section code.
        if (gespiegeld > 0) {
            EXPECT_EQ(v->stat[gespiegeld - 1].Formule, 44411);
        }
        // The governing unity check of the stand-in evaluation.
        EXPECT_FLOAT_EQ(KRVRB_BepMaxUC(v), 0.75f);
        Vrij(v);
    }
}

TEST_F(VrbDriverTest, OrderOfTheBoltedSide) {
    STR_VERBINDING* v = Knie(1);
    KRVRB_BerekeningVerbinding(v, nullptr, 0, 0);
    const std::vector<std::string> verwacht = {
        "CheckVerbinding", "ControleConsistentie", "PassingsControle(2)", "ToetsProfielen", "BepGeometrie",
        "BepSpanningenKolomprofiel", "Fase1(2)", "Fase2a", "Fase2b(2)", "Fase3(2)", "BoutrijTrekkrachten(2)",
        "AfschCapLiggerlijfBouten(2)", "BoutrijDwarskrachten(2)", "ToetsBoutrijen(2)", "ControleVersterkingen(2)",
        "BepStijfheid(2)", "SP2_A_3_8(2)", "ToetsDwarskracht(2)", "ToetsVerbinding(2)", "MomentClassificatie(2)",
        "StijfheidsClassificatie(2)"};
    EXPECT_EQ(gLog, verwacht);
}

TEST_F(VrbDriverTest, ShearSideKeepsNothingInCoupledMode) {
    STR_VERBINDING* v = Knie(3);
    v->inv.pa[1].Methode = 6;
    v->rsm[0].M_vud_andersom = 0;
    KRVRB_BerekeningVerbinding(v, nullptr, 0, 0);
    EXPECT_EQ(Aantal("Fase1(2)"), 0);
    EXPECT_EQ(Aantal("BerekeningDwarskrachtVerbinding(2)"), 2);
    EXPECT_FLOAT_EQ(v->rsm[0].M_vud_andersom, 0.0f);
}

TEST_F(VrbDriverTest, InputErrorStopsBeforeTheCalculation) {
    KRVRB_RekenFuncties().CheckVerbinding = CheckFout;
    STR_VERBINDING* v = Knie(1);
    v->inv.alg.DoorgaandProfiel = 2;  // members 1 to 4 are reported as 5 to 8
    v->stat[0].Onderdeel = 0;
    KRVRB_BerekeningVerbinding(v, nullptr, 0, 0);
    EXPECT_EQ(gLog, std::vector<std::string>{"CheckVerbinding"});
    ASSERT_EQ(v->nstat, 1);
    EXPECT_EQ(v->stat[0].Melding, 111);
    EXPECT_EQ(v->stat[0].Onderdeel, 20);
    EXPECT_EQ(KRVRB_BepMaxErnst(v), 10);
}

TEST_F(VrbDriverTest, UnknownTypeGivesBlockingMessage163) {
    for (int32_t type : {15, 16}) {
        gLog.clear();
        STR_VERBINDING* v = Record(type);
        v->kop.eKoppelMode = 1;
        KRVRB_BerekeningVerbinding(v, nullptr, 0, 0);
        const int pos = Positie(v, 163);
        ASSERT_GT(pos, 0);
        EXPECT_EQ(v->stat[pos - 1].Onderdeel, 99);
        EXPECT_EQ(v->stat[pos - 1].Prioriteit, 10);
        // Group 2: the brace-angle check ran, no calculation.
        EXPECT_EQ(Aantal("BerekeningBuisverbinding"), 0);
        Vrij(v);
    }
}

// Tube and bracing joints take the normal forces as stored and printed (tension positive, compression
// negative): the calculation sees them unturned and the record keeps them.
TEST_F(VrbDriverTest, TubeAndBracingJointsTakeTheStoredForces) {
    const float N[5] = {100e3f, 0.0f, -50e3f, 1e-17f, 0.0f};
    STR_VERBINDING* v = Record(11);
    v->kop.eKoppelMode = 1;
    for (int m = 0; m < 5; ++m) v->inv.kra_cur.kra[m].fN = N[m];
    KRVRB_BerekeningVerbinding(v, nullptr, 0, 0);
    ASSERT_EQ(Aantal("BerekeningBuisverbinding"), 1);
    for (int m = 0; m < 5; ++m) EXPECT_EQ(gNormaal[m], N[m]) << m;
    EXPECT_FALSE(std::signbit(gNormaal[1]));  // exactly 0 stays +0
    for (int m = 0; m < 5; ++m) EXPECT_EQ(v->inv.kra_cur.kra[m].fN, N[m]);
    // Tube results: 44403 to 44410, 44406 to 44411 within Aantal only.
    EXPECT_EQ(v->rsn[0].Formule[0], 44410);
    EXPECT_EQ(v->rsn[0].Formule[1], 44411);
    EXPECT_EQ(v->rsn[0].Formule[2], 44403);

    // A bracing member in tension (+70 kN) and one in compression (-50 kN) reach the calculation so.
    for (float Nstaaf : {70e3f, -50e3f}) {
        STR_VERBINDING* w = Record(21);
        w->kop.eKoppelMode = 1;
        Zijde(w, 2, 1);
        const float M[5] = {0.0f, Nstaaf, 0.0f, 0.0f, 0.0f};
        for (int m = 0; m < 5; ++m) w->inv.kra_cur.kra[m].fN = M[m];
        gLog.clear();
        KRVRB_BerekeningVerbinding(w, nullptr, 0, 0);
        ASSERT_EQ(Aantal("BerekeningStabiliteitsverband"), 1);
        for (int m = 0; m < 5; ++m) EXPECT_EQ(gNormaal[m], M[m]) << m;
        for (int m = 0; m < 5; ++m) EXPECT_EQ(w->inv.kra_cur.kra[m].fN, M[m]);
    }
}

TEST_F(VrbDriverTest, BasePlateReportsAnchorsAndPlate) {
    STR_VERBINDING* v = Record(1);
    v->kop.eKoppelMode = 1;
    Zijde(v, 2, 3);
    KRVRB_BerekeningVerbinding(v, nullptr, 0, 0);
    ASSERT_EQ(Aantal("BerekeningVoetplaat(2)"), 1);
    const int bouten = Positie(v, 600), plaat = Positie(v, 601);
    ASSERT_GT(bouten, 0);
    ASSERT_GT(plaat, 0);
    EXPECT_EQ(v->stat[bouten - 1].Onderdeel, 30);  // bolts of a base plate are anchors
    EXPECT_EQ(v->stat[plaat - 1].Onderdeel, 19);   // its end plate is the base plate
    // No anchorage kind (type 2 is unknown): message 343.
    v->inv.btp[0][0].TypeAnker = 2;
    KRVRB_BerekeningVerbinding(v, nullptr, 0, 0);
    EXPECT_GT(Positie(v, 343), 0);
}

TEST_F(VrbDriverTest, WeldAngleNotice) {
    struct {
        float hoek;
        int32_t tolerant;
        bool melding;
    } gevallen[] = {{32, 1, true}, {32, 0, false}, {30, 1, false}, {35, 1, true}, {36, 1, false}, {-33, 1, true}};
    for (const auto& g : gevallen) {
        STR_VERBINDING* v = Knie(1);
        v->inv.pa[1].Hoek = g.hoek;
        v->inv.alg.KeuzeToleranteLashoek = g.tolerant;
        KRVRB_BerekeningVerbinding(v, nullptr, 0, 0);
        EXPECT_EQ(Positie(v, 285) > 0, g.melding) << g.hoek << " " << g.tolerant;
        Vrij(v);
    }
}

// ---- input control ------------------------------------------------------------------------

TEST_F(VrbDriverTest, ConsistencyErrorDecidesAndSkipsTheFitCheck) {
    gConsistentie = {{120, 18, 5, 0}, {166, 2, 10, 0}, {164, 4, 10, 0}};
    STR_VERBINDING* v = Knie(1);
    int32_t code = -1;
    KRVRB_InvoerControle(v, nullptr, &code);
    EXPECT_EQ(code, 166);  // the first of the two blocking entries
    EXPECT_EQ(Aantal("PassingsControle(2)"), 0);
}

TEST_F(VrbDriverTest, FitCheckErrorDecides) {
    gPassing = {{101, 20, 10, 41810}};
    STR_VERBINDING* v = Knie(1);
    int32_t code = -1;
    KRVRB_InvoerControle(v, nullptr, &code);
    EXPECT_EQ(code, 101);
    EXPECT_EQ(Aantal("PassingsControle(2)"), 1);
    EXPECT_EQ(Aantal("PassingsControle(3)"), 0);  // the left beam is absent
}

TEST_F(VrbDriverTest, BracingRunsNoFitCheck) {
    gPassing = {{101, 20, 10, 0}};
    STR_VERBINDING* v = Record(21);
    Zijde(v, 2, 1);
    int32_t code = -1;
    KRVRB_InvoerControle(v, nullptr, &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Aantal("PassingsControle(2)"), 0);
    EXPECT_EQ(Aantal("InvoerControleBuisverbinding"), 0);
}

TEST_F(VrbDriverTest, CodeOfThePartCheckStopsAtOnce) {
    KRVRB_RekenFuncties().CheckVerbinding = CheckFout;
    STR_VERBINDING* v = Knie(1);
    int32_t code = -1;
    KRVRB_InvoerControle(v, nullptr, &code);
    EXPECT_EQ(code, 20);
    EXPECT_EQ(Aantal("ControleConsistentie"), 0);
}

}  // namespace
