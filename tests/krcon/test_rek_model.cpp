// The frame model: building interface, supports and diagrams, global mirrors, profile library.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

#include "ProfielKeuzeRecord.h"
#include "plat_krprf.h"
#include "QnLibServices.h"
#include "rek_test_support.h"

namespace {

using rektest::RekTest;

// ---- a small profile library -------------------------------------------------------------
RekPrfMateriaal Steel(double fy) {
    // Value initialisation zeroes every field not set below. Only the strength varies, so the
    // elastic modulus and unit weight that the tests expect for any steel come from here.
    RekPrfMateriaal m{};
    m.m_e2MatSoort = 1;
    std::strcpy(m.m_Kwaliteit, "S235");
    m.m_RekenwaardeVloeispanning = fy;
    m.m_ElasticiteitsModulusMechanica = 210000;
    m.m_UitzettingcoefficientAlpha = 1.2e-5;
    m.m_SoortelijkGewicht = 78.5;
    m.m_PoissonFactor = 0.3;
    return m;
}

void NormNaam(int16_t norm, char* naam, int size) { std::snprintf(naam, size, norm == 1 ? "TGB" : "EC-NL"); }
// Returns 0 when found. S235 matches whatever the kind, while C24 also needs the kind "Hout".
// Anything else gives 600, which is what sends S355 on to the lookup by strength.
int MateriaalData(const char* soort, const char*, const char* kwaliteit, RekPrfMateriaal* mat) {
    if (std::strcmp(kwaliteit, "S235") == 0) {
        *mat = Steel(235);
        return 0;
    }
    // The weight 4.2 differs on purpose from the 5.0 that the timber test passes in, so the test
    // can tell which of the two ended up in the model.
    if (std::strcmp(soort, "Hout") == 0 && std::strcmp(kwaliteit, "C24") == 0) {
        *mat = RekPrfMateriaal{3, "C24", 24, 11000, 5e-6, 4.2, 0.0};
        return 0;
    }
    return 600;
}
// Only the first letter counts: S355 and S1 pass as steel, X355 does not.
int IsStaal(const char* kwaliteit) { return kwaliteit[0] == 'S'; }
// Holds the strength of the latest VanKwaliteit call, so a test can see which number was read from
// a quality name.
double gGevraagdeSterkte = 0;
// Returns 0 when found, and records the strength even when it then refuses. The record handed back
// is a 235 steel whatever was asked, so a 355 in the model can only come from the requested
// strength, and a refusal of S1 cannot come from here.
int VanKwaliteit(const char* soort, double sterkte, const double selectie[5], RekPrfMateriaal* mat) {
    gGevraagdeSterkte = sterkte;
    if (std::strcmp(soort, "Staal") != 0 || selectie[0] != 1 || selectie[4] != 10000.0) return 1;
    *mat = Steel(235);
    return 0;
}
// Returns 1 when found, the reverse of MateriaalData and ProfielData. An unknown kind such as
// "Leeg" gives 0, which makes its hand-entered material fail.
int EersteKwaliteit(const char* soort, const char*, char* kwaliteit, int size) {
    if (std::strcmp(soort, "Staal") != 0) return 0;
    std::snprintf(kwaliteit, size, "S235");
    return 1;
}
// Also 1 for found and 0 for not found.
int StdMateriaal(const char*, const char*, const char* kwaliteit, RekPrfMateriaal* mat) {
    if (std::strcmp(kwaliteit, "S235") != 0) return 0;
    *mat = Steel(235);
    return 1;
}
// Drops spaces and raises letters, so " ipe 300  " becomes "IPE300". The result is never longer
// than the input and therefore fits back into the same buffer. The cast to unsigned char is needed
// because toupper is undefined for negative values.
void Normaliseer(char* naam, int) {
    std::string s;
    for (const char* p = naam; *p; ++p)
        if (*p != ' ') s += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    std::strcpy(naam, s.c_str());
}
// Returns 0 when found and expects a name already normalised. Sizes are in millimetres. IPE300Z
// gives the same dimensions as IPE300 and differs only in richt, so swapping height, width and
// inertias for the weak axis is left to the caller.
int ProfielData(const char* naam, RekPrfProfiel* p) {
    const bool zwak = std::strcmp(naam, "IPE300Z") == 0;
    const bool raat = std::strcmp(naam, "RAAT300") == 0;
    if (!zwak && !raat && std::strcmp(naam, "IPE300") != 0) return 1;
    *p = RekPrfProfiel{};
    // Type 30 is the one value IsRaat accepts, so only RAAT300 takes the path for castellated
    // profiles.
    p->m_e2ProfielType = raat ? 30 : 4;
    std::strcpy(p->m_ProfielNaam, raat ? "RAAT300" : "IPE300");
    p->m_h = 300;
    p->m_b = 150;
    p->m_tw = 7.1;
    p->m_tf = 10.7;
    p->m_r = 15;
    // RAAT300 keeps the area of IPE300 but weighs 60 instead of 42.2, so an area derived from the
    // weight is distinguishable from m_A.
    p->m_G = p->m_GH = raat ? 60.0 : 42.2;
    p->m_A = 5381;
    p->m_y_z = 75;
    p->m_z_z = 150;
    p->m_I_y = 8.356e7;
    p->m_I_z = 6.038e6;
    p->m_I_t = 2.01e5;
    p->richt = zwak ? 'Z' : 'Y';
    return 0;
}
// Adds the Z only when it is not there yet, so IPE300Z does not turn into IPE300ZZ.
void Richting(char* naam, int size, int richting, int16_t) {
    if (richting == REK_PRF_ZWAKKE_AS && naam[std::strlen(naam) - 1] != 'Z') std::strncat(naam, "Z", size - 1);
}
int16_t TypeUitNaam(const char*) { return 4; }
int IsRaat(int16_t type) { return type == 30; }

// The entries are matched by position, so their order must follow the members of
// RekProfielBibliotheek.
const RekProfielBibliotheek kBibliotheek = {NormNaam, MateriaalData, IsStaal, VanKwaliteit, EersteKwaliteit,
                                             StdMateriaal, Normaliseer, ProfielData, Richting, TypeUitNaam, IsRaat};

// Each test derived from this fixture starts with an empty model already made.
class RekModelTest : public RekTest {
protected:
    void SetUp() override {
        RekTest::SetUp();
        Create();
    }
};

TEST_F(RekModelTest, CreateAndFreeKeepTheSlotsAndTheStore) {
    EXPECT_EQ(HuidigRekModel(), model);
    EXPECT_EQ(+model->huidigeSelectie, -10);
    EXPECT_TRUE(Rek_StoreInitialised());
    EXPECT_EQ(Rek_IsCaseStored(5, 0, 0), 0);
    // A second model in the same slot replaces the first.
    STR_REK_MODEL* eerste = model;
    // The node makes the first model differ from a new one, so the count of 0 below shows that the
    // second call really started afresh.
    ASSERT_EQ(Node(0, 0), 1);
    ASSERT_EQ(Rek_CreateModel(&model), 0);
    // Comparing with the old address would prove nothing, because an allocator may hand out the
    // same address again.
    EXPECT_NE(model, nullptr);
    EXPECT_EQ(+model->aantallen->nKnopen, 0);
    (void)eerste;
    // Freeing reports success with 1, while creating reports it with 0. It also clears the
    // caller's pointer.
    EXPECT_EQ(Rek_FreeModel(&model), 1);
    EXPECT_EQ(model, nullptr);
    EXPECT_EQ(HuidigRekModel(), nullptr);
    EXPECT_FALSE(Rek_StoreInitialised());
    // Model slots of the module core.
    SetRekModelSlot(3);
    ASSERT_EQ(Rek_CreateModel(&model), 0);
    EXPECT_EQ(HuidigRekModel(), model);
    SetRekModelSlot(2);
    // The current model belongs to a slot: the one made under slot 3 is not visible from slot 2.
    EXPECT_EQ(HuidigRekModel(), nullptr);
    // Makes the slot that holds the model current again before the teardown runs.
    SetRekModelSlot(3);
}

// Each row gives stiffnesses, moment limits and prescribed displacements, then the entries they
// must produce. Kind 1 is a rigid support, 2 a spring, 3 a prescribed displacement; directions 1,
// 3 and 5 are x, z and rotation. Rigid begins above 1e14: 2e14 is rigid, 1e14 itself still a
// spring.
TEST_F(RekModelTest, SupportEntriesOfANode) {
    const struct {
        double kx, kz, kr, Mmin, Mplus, ux, uz, ur;
        int n;
        int kind[6];
        int direction[6];
    } cases[] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 0, {}, {}},
        {2e14, 1e14, 1e-15, 0, 0, 0, 0, 0, 2, {1, 2}, {1, 3}},       // 1e14 is a spring, 1e-15 nothing
        {0, 0, 5e3, 1e-11, -1e-11, 0, 0, 0, 1, {2}, {5}},             // tiny limits: a plain spring
        {0, 0, 1e15, 0, 0, 0, 0, 0, 1, {1}, {5}},
        {0, 0, 0, 0, 0, 0.01, 2.2e-16, -0.002, 2, {3, 3}, {1, 5}},     // below 2^-52 no entry
        {1e15, 1e15, 1e15, 0, 0, 0.01, 0.02, 0.03, 6, {1, 1, 1, 3, 3, 3}, {1, 3, 5, 1, 3, 5}},
    };
    for (const auto& c : cases) {
        // Entries of all nodes share one array and are appended, so this count is the index of the
        // first entry of the node about to be added.
        const int before = Counts().nOpleggingen;
        ASSERT_EQ(Rek_AddNode(model, 1.0, 2.0, c.kx, c.kz, c.kr, c.Mmin, c.Mplus, c.ux, c.uz, c.ur), 1);
        const int node = Counts().nKnopen;
        ASSERT_EQ(Counts().nOpleggingen - before, c.n) << node;
        for (int i = 0; i < c.n; ++i) {
            const STR_REK_OPLEGGING& o = model->opleggingen[before + i];
            EXPECT_EQ(+o.knoop, node);
            EXPECT_EQ(+o.soort, c.kind[i]) << node << ":" << i;
            EXPECT_EQ(+o.richting, c.direction[i]) << node << ":" << i;
            EXPECT_EQ(+o.diagram, -1);
        }
        // A node with nothing but prescribed displacements counts as supported too, as the fifth
        // row shows. Node numbers start at 1, array positions at 0.
        EXPECT_EQ(+model->knopen[node - 1].ondersteund, c.n > 0 ? 1 : 0);
    }
    // The rows yield 0, 2, 1, 1, 2 and 6 entries. Entry 1 is thus the z spring of the second row,
    // and entry 4 the x displacement of the fifth.
    EXPECT_EQ(+model->opleggingen[1].waarde, 1e14);
    EXPECT_EQ(+model->opleggingen[4].waarde, 0.01);
}

TEST_F(RekModelTest, TheFirstNodeMakesTheSupportChunkAndSixEntriesPerNodeFit) {
    ASSERT_EQ(Node(0, 0), 1);
    // The array exists after a node without supports, although it holds no entries yet.
    ASSERT_NE(model->opleggingen, nullptr);
    EXPECT_EQ(Counts().nOpleggingen, 0);
    // Every node receives its six entries; the array grows with the entries, not with the nodes.
    for (int i = 0; i < 25; ++i)
        ASSERT_EQ(Rek_AddNode(model, i, 0, 1e15, 1e15, 1e15, 0, 0, 0.001, 0.002, 0.003), 1);
    ASSERT_EQ(Counts().nOpleggingen, 150);
    for (int i = 0; i < 150; ++i) {
        // Node 1 has no entries, so entries 0 to 5 belong to node 2 and entry 149 to node 2 + 24 =
        // 26.
        EXPECT_EQ(+model->opleggingen[i].knoop, 2 + i / 6);
        // Within a node the three stiffness entries come before the three displacements.
        EXPECT_EQ(+model->opleggingen[i].soort, i % 6 < 3 ? 1 : 3);
    }
}

TEST_F(RekModelTest, MomentRotationDiagramsAreSharedAndLimited) {
    const double k = 2000.0;
    ASSERT_EQ(Rek_AddNode(model, 0, 0, 0, 0, k, -50, 80, 0, 0, 0), 1);
    ASSERT_EQ(Rek_AddNode(model, 1, 0, 0, 0, k, -50, 80, 0, 0, 0), 1);
    // Both nodes have the same stiffness and limits, so they share one diagram of four rows
    // instead of filling eight.
    EXPECT_EQ(Counts().nDiagramRijen, 4);
    EXPECT_EQ(+model->opleggingen[0].soort, 4);
    EXPECT_EQ(+model->opleggingen[1].diagram, 0);
    // A diagram spring, kind 4, carries no stiffness of its own; its behaviour is in the rows.
    EXPECT_EQ(+model->opleggingen[0].waarde, 0.0);
    const STR_REK_VEERDIAGRAM* d = model->diagrammen;
    // The rows run from rotation -1000 through -50 / 2000 = -0.025 and 80 / 2000 = 0.04 to 1000,
    // with the moment held at the limits outside the middle stretch.
    EXPECT_EQ(+d[0].rotatie, -1000.0);
    EXPECT_EQ(+d[0].moment, -50.0);
    EXPECT_DOUBLE_EQ(+d[1].rotatie, -50.0 / k);
    EXPECT_DOUBLE_EQ(+d[2].rotatie, 80.0 / k);
    EXPECT_EQ(+d[3].rotatie, 1000.0);
    EXPECT_EQ(+d[3].rij, 3);
    // A positive lower limit becomes -0.001 (single precision), a large rotation extends phi3.
    ASSERT_EQ(Rek_AddNode(model, 2, 0, 0, 0, 0.01, 5, 20, 0, 0, 0), 1);
    const STR_REK_VEERDIAGRAM* e = model->diagrammen + 4;
    // The limit passed through a float, and -0.001f widened to double is not equal to -0.001, so
    // an exact comparison needs the same cast.
    EXPECT_EQ(+e[0].moment, -static_cast<double>(0.001f));
    EXPECT_EQ(+e[0].diagram, 1);
    // Here the upper limit is reached at 20 / 0.01 = 2000, beyond the usual end of 1000. The last
    // row therefore moves to 2000 + 10 * 2000 = 22000, which keeps the rotations ascending.
    EXPECT_DOUBLE_EQ(+e[3].rotatie, 2000.0 + 10 * 2000.0);

    // 25 diagrams fill the 100 rows; the 26th fails and its node is not counted.
    for (int i = 3; i < 26; ++i) ASSERT_EQ(Rek_AddNode(model, i, 0, 0, 0, k, -1.0 * i, 80, 0, 0, 0), 1);
    // Two diagrams existed and i = 3 to 25 adds 23 more, each with its own lower limit: 25 * 4 =
    // 100 rows.
    EXPECT_EQ(Counts().nDiagramRijen, 100);
    const int nodes = Counts().nKnopen;
    const int entries = Counts().nOpleggingen;
    // The limit -999 matches no diagram, so a new one is needed and does not fit. The rigid x
    // support makes the node produce an entry before that failure, which must then be undone.
    EXPECT_EQ(Rek_AddNode(model, 99, 0, 1e15, 0, k, -999, 80, 0, 0, 0), 0);
    EXPECT_EQ(Counts().nKnopen, nodes);
    EXPECT_EQ(Counts().nDiagramRijen, 100);
    EXPECT_EQ(Counts().nOpleggingen, entries);  // its x entry does not pass to the next node
    // an existing diagram is still found
    EXPECT_EQ(Rek_AddNode(model, 99, 0, 0, 0, k, -50, 80, 0, 0, 0), 1);
    EXPECT_EQ(Counts().nOpleggingen, entries + 1);
    // This is the position the refused node's x entry would have taken; kind 4 shows that the new
    // node got it.
    EXPECT_EQ(model->opleggingen[entries].soort, 4);
}

TEST_F(RekModelTest, MembersLoadsCombinationsAndResults) {
    for (int i = 0; i < 3; ++i) ASSERT_EQ(Node(4.0 * i, 0), 1);
    ASSERT_EQ(Material(210e6), 1);
    ASSERT_EQ(Profile(0.005, 8e-5), 1);
    ASSERT_EQ(Rek_AddMember(model, 5, 9, 1, 1, 4.0), 1);  // the node arguments are not read
    ASSERT_EQ(Rek_AddMember(model, 7, 7, 1, 1, 4.0), 1);
    // Members form a chain: member n runs from node n to node n + 1, whatever node numbers the
    // caller passes.
    EXPECT_EQ(+model->staven[0].beginKnoop, 1);
    EXPECT_EQ(+model->staven[0].eindKnoop, 2);
    EXPECT_EQ(+model->staven[1].beginKnoop, 2);
    EXPECT_EQ(+model->staven[1].veren[11], 1e15);
    EXPECT_EQ(+model->staven[1].minEen, -1);
    EXPECT_EQ(Counts().nStaven, 2);
    EXPECT_EQ(Counts().nStaafDelen, 2);
    EXPECT_EQ(+model->staafTeller, 2);
    EXPECT_EQ(+model->staafDelen[1].staaf, 2);
    // The order and part index hold positions from 0, whereas the member number in a part counts
    // from 1.
    EXPECT_EQ(+model->volgorde[1], 1);
    EXPECT_EQ(+model->deelIndex[1], 1);
    // groepen holds pointers to pointers, hence the double dereference to reach a group record.
    const STR_REK_STAAFGROEP& g = *model->groepen[1];
    EXPECT_EQ(+g.groep, 2);
    EXPECT_EQ(+g.eersteInVolgorde, 1);
    EXPECT_EQ(+g.beginKnoop, 2);
    EXPECT_EQ(+g.eindKnoop, 3);
    EXPECT_EQ(+model->groepen[0]->lengte, 4.0);  // earlier group records are kept

    ASSERT_EQ(Rek_AddLoadCase(model, "Eigen gewicht en een naam van veertig tekens", -1.0), 1);
    ASSERT_EQ(Rek_AddLoadCase(model, "Wind", 0.0), 1);
    // The name has 44 characters and is cut to 35 without the call failing.
    EXPECT_EQ(std::strlen(model->gevallen[0].naam), 35u);
    EXPECT_EQ(+model->gevallen[0].factor, 1.0);
    EXPECT_EQ(+model->gevallen[0].egZ, -1.0);
    // A result of 1 does not mean that a load was stored: a zero load is accepted and dropped.
    EXPECT_EQ(Rek_AddNodeLoad(model, 1, 2, 23, 0.0, 1.0), 1);  // zero: skipped
    EXPECT_EQ(Counts().nKnoopBelastingen, 0);
    EXPECT_EQ(Rek_AddNodeLoad(model, 2, 2, 17, 3.0, 1.0), 1);
    EXPECT_EQ(Rek_AddMemberLoad(model, 1, 2, 10, -5, -6, 0.5, 1.0, 1.0), 1);
    EXPECT_EQ(Rek_AddMemberLoad(model, 3, 2, 10, -5, -6, 0.5, 1.0, 1.0), 0);  // no load case 3
    EXPECT_EQ(Rek_AddNodeLoad(model, 1, 9, 17, 1.0, 1.0), 0);               // no node 9
    EXPECT_EQ(+model->gevallen[1].nKnoopBel, 1);
    // The first index is the load case and the second the load within that case, both from 0.
    EXPECT_EQ(+model->staafBel[0][0].waarde2, -6.0);
    EXPECT_EQ(+model->staafBel[0][0].pos1, 0.5);

    ASSERT_EQ(Rek_AddCombination(model, "UGT 1", 1), 1);
    ASSERT_EQ(Rek_AddCombinationFactor(model, 1, 1, 1.35), 1);
    ASSERT_EQ(Rek_AddCombinationFactor(model, 1, 2, 1.5), 1);
    ASSERT_EQ(Rek_AddCombination(model, "BGT", 2), 1);
    ASSERT_EQ(Rek_AddCombinationFactor(model, 2, 2, 1.0), 1);
    // All combinations share one factor array. The first owns positions 0 and 1, so the second
    // starts at 2.
    EXPECT_EQ(+model->eersteFactor[0], 0);
    EXPECT_EQ(+model->eersteFactor[1], 2);
    EXPECT_EQ(+model->combinaties[0].nFactoren, 2);
    // The global list is kept up to date by the add functions themselves; no separate step copies
    // the combinations.
    const KrGlobalArray* lijst = GetGlobaleCombinatieLijst();
    ASSERT_EQ(+lijst->count, 2);
    const auto* c = static_cast<const STR_GLOBALE_COMBINATIE*>(lijst->data);
    EXPECT_STREQ(c[0].naam, "UGT 1");
    EXPECT_EQ(+c[0].nFactoren, 2);
    EXPECT_EQ(+c[0].factoren[1].belastingGeval, 2);
    EXPECT_EQ(+c[0].factoren[1].factor, 1.5);
    EXPECT_EQ(+c[1].type, 2);

    // Success is 0 here, unlike the add functions, which return 1.
    EXPECT_EQ(Rek_AllocResults(model), 0);
    ASSERT_NE(model->staafRes, nullptr);
    EXPECT_EQ(Rek_AllocResults(model), 0);  // again: the previous records are given back
}

TEST_F(RekModelTest, AFactorBeyondTheMirrorEntryStaysInTheModel) {
    ASSERT_EQ(Rek_AddLoadCase(model, "G", 0), 1);
    ASSERT_EQ(Rek_AddCombination(model, "veel", 1), 1);
    // The factors all name load case 1 and are still kept as 30 separate ones, not merged.
    for (int i = 0; i < 30; ++i) ASSERT_EQ(Rek_AddCombinationFactor(model, 1, 1, 0.1 * i), 1);
    EXPECT_EQ(+model->combinaties[0].nFactoren, 30);
    EXPECT_EQ(Counts().nCombinatieFactoren, 30);
    const auto* c = static_cast<const STR_GLOBALE_COMBINATIE*>(GetGlobaleCombinatieLijst()->data);
    // The global entry stops at 26 factors while the call keeps returning 1, so the model's own
    // count is the one that is complete.
    EXPECT_EQ(+c[0].nFactoren, 26);
}

TEST_F(RekModelTest, AnIncompleteModelIsRefused) {
    ASSERT_EQ(Node(0, 0), 1);
    ASSERT_EQ(Node(1, 0), 1);
    EXPECT_EQ(Rek_AllocResults(model), 3);  // no members, profiles or load cases
    ASSERT_EQ(Material(210e6), 1);
    ASSERT_EQ(Profile(0.005, 8e-5), 1);
    ASSERT_EQ(Rek_AddMember(model, 1, 2, 1, 1, 1.0), 1);
    // Still refused, now only because there is no load case.
    EXPECT_EQ(Rek_AllocResults(model), 3);
    ASSERT_EQ(Rek_AddLoadCase(model, "G", 0), 1);
    EXPECT_EQ(Rek_AllocResults(model), 0);
    // A part that names a profile the model does not have makes the model incomplete too.
    model->staafDelen[0].profiel = 2;
    // The check runs on every call, so an earlier success does not carry over to a model changed
    // since.
    EXPECT_EQ(Rek_AllocResults(model), 3);
}

TEST_F(RekModelTest, OutOfMemoryKeepsWhatWasAdded) {
    ASSERT_EQ(Node(0, 0), 1);
    krlib::FailNextAllocations(1);
    // The first node made a chunk of ten. These nine need no memory, so the failure stays pending
    // until the eleventh node.
    for (int i = 1; i < 10; ++i) ASSERT_EQ(Node(i, 0), 1);  // within the first chunk
    EXPECT_EQ(Node(10, 0), 0);
    EXPECT_EQ(Counts().nKnopen, 10);
    // The failure was used up by the previous call, so the same node now succeeds and the ten
    // before it are still counted.
    EXPECT_EQ(Node(10, 0), 1);
    EXPECT_EQ(Counts().nKnopen, 11);
    krlib::FailNextAllocations(1);
    EXPECT_EQ(Rek_AddLoadCase(model, "G", 0), 0);
    EXPECT_EQ(Counts().nBelastingGevallen, 0);
}

TEST_F(RekModelTest, GrowArrayInChunks) {
    int* a = nullptr;
    // The arguments are the array, the number of elements in use and the chunk size. The array
    // grows by one chunk, zero-filled, only when the number in use is a multiple of the chunk.
    ASSERT_EQ(Rek_GrowArray(&a, 0, 4), 1);
    ASSERT_NE(a, nullptr);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a[i], 0);
    a[3] = 7;
    int* voor = a;
    EXPECT_EQ(Rek_GrowArray(&a, 3, 4), 1);  // not a multiple: nothing
    EXPECT_EQ(a, voor);
    ASSERT_EQ(Rek_GrowArray(&a, 4, 4), 1);
    EXPECT_EQ(a[3], 7);
    for (int i = 4; i < 8; ++i) EXPECT_EQ(a[i], 0);
    krlib::FailNextAllocations(1);
    // When growing fails the old array stays valid with its contents, so the caller can carry on
    // with what it had.
    EXPECT_EQ(Rek_GrowArray(&a, 8, 4), 0);
    EXPECT_EQ(a[3], 7);
    KRLIB_Free("RekArray", &a, sizeof(int), __FILE__, __LINE__);
}

TEST_F(RekModelTest, NodeMemberTable) {
    ASSERT_EQ(Material(210e6), 1);
    ASSERT_EQ(Profile(0.005, 8e-5), 1);
    for (int i = 0; i < 8; ++i) ASSERT_EQ(Node(i, 0), 1);
    for (int i = 0; i < 7; ++i) ASSERT_EQ(Rek_AddMember(model, 0, 0, 1, 1, 1.0), 1);
    // Seven members all ending at node 3 (more than one growth step of five).
    for (int i = 0; i < 7; ++i) model->staven[i].eindKnoop = 3;
    RekKnoopStaafTabel* t = Rek_NewNodeMemberTable(model);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(+t->nKnopen, 8);
    // Each member end counts separately. The member at index 2 both starts and ends at node 3, so
    // seven ends and one start make 8.
    EXPECT_EQ(+t->knopen[2].aantal, 8);  // member 2 starts there as well
    EXPECT_EQ(+t->knopen[2].staven[0], 0);
    EXPECT_EQ(+t->knopen[2].staven[2], 2);
    EXPECT_EQ(+t->knopen[0].aantal, 1);
    // The last member no longer ends at node 8, so nothing is attached there.
    EXPECT_EQ(+t->knopen[7].aantal, 0);
    Rek_FreeNodeMemberTable(t);
    krlib::FailNextAllocations(1);
    EXPECT_EQ(Rek_NewNodeMemberTable(model), nullptr);
    EXPECT_EQ(Boxes().size(), 1u);  // the out-of-memory stop
    EXPECT_TRUE(IsProcAborted());
}

class RekLibraryTest : public RekModelTest {
protected:
    void SetUp() override {
        RekModelTest::SetUp();
        // The library object has static lifetime, so it outlasts each test that uses it.
        Rek_SetPrfBibliotheek(&kBibliotheek);
    }
};

TEST_F(RekLibraryTest, MaterialsFromTheLibrary) {
    ASSERT_EQ(Rek_AddMaterial(model, "Staal", 2, "S235", 0.0), 1);
    const STR_REK_MATERIAAL& m = model->materialen[0];
    EXPECT_STREQ(m.naam, "S235");
    EXPECT_EQ(+m.E, 210000.0);
    EXPECT_EQ(+m.E2, 210000.0);
    EXPECT_EQ(+m.gamma, 78.5);
    EXPECT_EQ(+m.fy2, 235.0);
    // An unknown steel quality takes its strength from its name.
    ASSERT_EQ(Rek_AddMaterial(model, "Staal", 2, "S355", 0.0), 1);
    // The direct lookup fails, then the strength 355 read from the name replaces the 235 of the
    // record that VanKwaliteit returns.
    EXPECT_EQ(+model->materialen[1].fy, 355.0);
    EXPECT_EQ(gGevraagdeSterkte, 355.0);
    EXPECT_EQ(Rek_AddMaterial(model, "Staal", 2, "X355", 0.0), 0);  // not steel: not found
    EXPECT_EQ(Rek_AddMaterial(model, "Staal", 2, "S1", 0.0), 0);    // a strength of 1 is no grade
    // Hand-entered: the standard material of the first quality of the kind.
    ASSERT_EQ(Rek_AddMaterial(model, "Staal", 2, "Handmatig", 0.0), 1);
    EXPECT_STREQ(model->materialen[2].naam, "Handmatig");
    EXPECT_EQ(+model->materialen[2].fy, 235.0);
    // This kind has no first quality, so there is no standard material to start from.
    EXPECT_EQ(Rek_AddMaterial(model, "Leeg", 2, "Handmatig", 0.0), 0);
    // Timber takes the given unit weight, except in the older code.
    ASSERT_EQ(Rek_AddMaterial(model, "Hout", 2, "C24", 5.0), 1);
    EXPECT_EQ(+model->materialen[3].gamma, 5.0);
    ASSERT_EQ(Rek_AddMaterial(model, "Hout", 1, "C24", 5.0), 1);
    EXPECT_EQ(+model->materialen[4].gamma, 4.2);
    // Five materials were accepted; the three refused calls left no trace.
    EXPECT_EQ(Counts().nMaterialen, 5);

    // The steel module's list follows the model's materials one for one, in the same order.
    const KrGlobalArray* lijst = StaalModule_Materialen();
    ASSERT_EQ(+lijst->count, 5);
    const auto* r = static_cast<const MateriaalKeuzeRecord*>(lijst->data);
    EXPECT_STREQ(r[1].Naam, "S355");
    EXPECT_EQ(+r[1].E, 210000.0);
    EXPECT_EQ(+r[1].SoortelijkGewicht, 78.5);
    EXPECT_EQ(+r[1].MatSoort, 1);
    EXPECT_EQ(+r[1].Sterkte, 355.0);
    EXPECT_EQ(+r[3].Waarde14, 5.0);
}

TEST_F(RekLibraryTest, ProfilesFromTheLibraryInMetres) {
    ASSERT_EQ(Rek_AddMaterial(model, "Staal", 2, "S235", 0.0), 1);
    ASSERT_EQ(Rek_AddProfile(model, " ipe 300  ", "Staal", 2, "S235"), 1);
    ASSERT_EQ(Rek_AddProfile(model, "IPE300Z", "Staal", 2, "S235"), 1);
    EXPECT_EQ(Rek_AddProfile(model, "HEA 999", "Staal", 2, "S235"), 0);
    // The profile exists, but its quality is unknown, and that alone is enough to refuse it.
    EXPECT_EQ(Rek_AddProfile(model, "IPE300", "Staal", 2, "X1"), 0);
    ASSERT_EQ(Counts().nProfielen, 2);
    const STR_REK_PROFIEL& y = model->profielen[0];
    const STR_REK_PROFIEL& z = model->profielen[1];
    EXPECT_EQ(+y.type, 4);
    EXPECT_STREQ(y.naam, "IPE300");
    EXPECT_STREQ(z.naam, "IPE300Z");
    EXPECT_DOUBLE_EQ(+y.h, 0.3);
    EXPECT_DOUBLE_EQ(+y.b, 0.15);
    // Areas scale by 1e-6 and inertias by 1e-12: 5381 square millimetres become 5.381e-3 and
    // 8.356e7 becomes 8.356e-5.
    EXPECT_DOUBLE_EQ(+y.A, 5.381e-3);
    EXPECT_DOUBLE_EQ(+y.I, 8.356e-5);
    EXPECT_DOUBLE_EQ(+y.Iander, 6.038e-6);
    EXPECT_DOUBLE_EQ(+y.It, 2.01e-7);
    EXPECT_DOUBLE_EQ(+y.zwaartepuntIn, 0.15);
    EXPECT_DOUBLE_EQ(+y.tf, 0.0107);
    EXPECT_DOUBLE_EQ(+y.Aeg, y.A);
    // For the weak axis the width of 150 becomes the height, the two inertias change roles and the
    // centroid comes from the 75 across the width.
    EXPECT_DOUBLE_EQ(+z.h, 0.15);
    EXPECT_DOUBLE_EQ(+z.I, 6.038e-6);
    EXPECT_DOUBLE_EQ(+z.zwaartepuntIn, 0.075);

    const auto* r = static_cast<const ProfielKeuzeRecord*>(StaalModule_Profielen()->data);
    ASSERT_EQ(StaalModule_Profielen()->count, 2);
    EXPECT_EQ(+r[1].Soort, 4);
    EXPECT_DOUBLE_EQ(+r[1].Hoogte, 0.15);
    EXPECT_DOUBLE_EQ(+r[1].Iy, 6.038e-6);
    EXPECT_EQ(+r[1].MatNr, 1);
    EXPECT_EQ(+r[1].VormType, -1);
    EXPECT_EQ(+r[1].StafTypeTrekDruk, 0);
    EXPECT_EQ(+r[1].ElemType, 1);
    EXPECT_STREQ(r[1].Naam, "IPE300Z");
    EXPECT_DOUBLE_EQ(+r[1].AGemiddeld, 5.381e-3);

    // A castellated profile's self-weight area follows from its weight.
    ASSERT_EQ(Rek_AddProfile(model, "RAAT300", "Staal", 2, "S235"), 1);
    // 60 / 7850 is about 7.64e-3, clearly more than the section area of 5.381e-3 that the other
    // profiles use for their weight.
    EXPECT_NEAR(+model->profielen[2].Aeg, 60.0 / 7850.0, 1e-15);

    // The steel engine's profile group of the newest profile.
    ASSERT_EQ(Rek_AddProfileReference(model, 0, 0), 1);
    const KrGlobalArray* v = StaalProfielVerwijzingen();
    ASSERT_EQ(+v->count, 3);
    const auto* ref = static_cast<const StaalProfielVerwijzing*>(v->data);
    EXPECT_EQ(+ref[2].fy, 235.0f);
    EXPECT_EQ(+ref[2].inGebruik, 1);
    // The profile is named by its position from 0, so 2 is the third and newest one.
    EXPECT_EQ(+ref[2].eersteProfiel, 2);
    EXPECT_EQ(+ref[2].aantalProfielen, 1);
    EXPECT_EQ(+ref[2].laatste, 0);
    EXPECT_EQ(Rek_AddProfileReference(model, 7, 0), 0);  // no material 7
}

TEST_F(RekLibraryTest, EmptyEntriesFindNothing) {
    // Value initialisation makes all entries null, so lookups must report not found instead of
    // calling through them.
    const RekProfielBibliotheek leeg{};
    Rek_SetPrfBibliotheek(&leeg);
    EXPECT_EQ(Rek_AddMaterial(model, "Staal", 2, "S235", 0.0), 0);
    EXPECT_EQ(Rek_AddProfile(model, "IPE300", "Staal", 2, "S235"), 0);
    EXPECT_EQ(Counts().nMaterialen, 0);
    // leeg is a local variable; the binding is removed before it goes out of scope.
    Rek_SetPrfBibliotheek(nullptr);
}

// The kernel bound to the profile library of the package.
TEST_F(RekModelTest, MaterialsAndProfilesOfTheProfileLibrary) {
    // The library is reset at both ends of the test so that no state passes between this test and
    // others.
    krprf::ResetForTests();
    ASSERT_EQ(Rek_AddMaterial(model, "Staal", 2, "S235", 0.0), 1);
    const STR_REK_MATERIAAL& m = model->materialen[0];
    EXPECT_EQ(+m.E, 210000.0);
    EXPECT_EQ(+m.fy, 235.0);
    EXPECT_EQ(+m.gamma, 78.5);
    EXPECT_EQ(+m.poisson, 0.3);
    ASSERT_EQ(Rek_AddMaterial(model, "Staal", 2, "S355X", 0.0), 1);  // not in the database: by its name
    EXPECT_EQ(+model->materialen[1].fy, 355.0);
    ASSERT_EQ(Rek_AddMaterial(model, "Staal", 2, "Handmatig", 0.0), 1);
    EXPECT_EQ(+model->materialen[2].fy, 235.0);
    EXPECT_EQ(Rek_AddMaterial(model, "Staal", 2, "S266X", 0.0), 0);  // no steel of 266

    ASSERT_EQ(Rek_AddProfile(model, "ipe 300", "Staal", 2, "S235"), 1);
    // This library marks the turned section with "(90)", and the name keeps that mark. The height
    // and width below are swapped accordingly.
    ASSERT_EQ(Rek_AddProfile(model, "IPE300(90)", "Staal", 2, "S235"), 1);
    EXPECT_EQ(Rek_AddProfile(model, "IPE 301", "Staal", 2, "S235"), 0);
    const STR_REK_PROFIEL& y = model->profielen[0];
    const STR_REK_PROFIEL& z = model->profielen[1];
    EXPECT_STREQ(y.naam, "IPE300");
    EXPECT_STREQ(z.naam, "IPE300(90)");
    EXPECT_DOUBLE_EQ(+y.h, 0.3);
    EXPECT_DOUBLE_EQ(+y.b, 0.15);
    // Dividing by the tabulated value makes the tolerance relative: half a percent here, and two
    // percent for the torsion constant.
    EXPECT_NEAR(y.A / 53.81e-4, 1.0, 0.005);
    EXPECT_NEAR(y.I / 8356e-8, 1.0, 0.005);
    EXPECT_NEAR(y.It / 20.1e-8, 1.0, 0.02);
    EXPECT_DOUBLE_EQ(+z.h, 0.15);
    EXPECT_DOUBLE_EQ(+z.b, 0.3);
    krprf::ResetForTests();
}

TEST(RekLibraryShell, VersionAndSignOn) {
    EXPECT_FLOAT_EQ(Rel_Info_KRREK(), 3.82f);
    // Emptied first, so that the name found below can only have been written by the sign-on.
    win32::ClearDebugOutput();
    DebugPrint_SetSwitch(1);
    Init_of_Exit_KRREK("test", 1);
    DebugPrint_SetSwitch(0);
    EXPECT_NE(win32::DebugOutput().find("KRREK"), std::string::npos) << win32::DebugOutput();
}

}  // namespace
