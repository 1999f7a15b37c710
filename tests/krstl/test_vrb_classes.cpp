/*
 * Exercises CVerbinding and CVerbindingStruct against the library's record STR_VERBINDING, which
 * the tests reach through GetStruct, Get and GetRekStruct and fill by hand. The first tests settle
 * who owns the record's heap arrays after a copy, an assignment or a Set. The later ones change
 * fields of the record and check the answers and edits of the connection object, its archive form
 * and the application-wide settings. The automatic-test flag and the application information
 * outlive a single object, so the tests that set them put them back.
 */
#include <cstring>
#include <vector>

#include "QnFolders.h"
#include "Verbinding.h"
#include "plat_krlib_registratie.h"
#include "vrb_test.h"
#include "vrbappinfo.h"
#include "vrbutil.h"

namespace {

class VrbClassesTest : public vrbtest::VrbTest {
protected:
    // A connection object whose record holds three load combinations and member-check arrays.
    static void MetDrieCombinaties(CVerbinding& v) {
        // The number of combinations goes into the record before KRVRB_Alloc_KrachtenBC, because
        // that call receives no count of its own. A failing ASSERT here leaves this helper and not
        // the calling test, which would carry on with a half-filled record.
        STR_VERBINDING* vrb = v.GetStruct().GetRekStruct();
        vrb->inv.alg.VerbType = 5;
        KRVRB_AllocData(vrb, 49592);
        vrb->inv.KrachtenBC.nBC = 3;
        ASSERT_EQ(KRVRB_Alloc_KrachtenBC(vrb), 1);
        vrb->inv.KrachtenBC.pKra_BC.get()[2].nrBC = 3;
        vrb->nstat = 1;
        vrb->stat[0].Prioriteit = 4;
    }
    // Compares raw bytes, so padding counts too, and a default such as -1 or 1 anywhere in the
    // record would make it return false.
    static bool AllesNul(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i)
            if (b[i]) return false;
        return true;
    }
};

TEST_F(VrbClassesTest, DeclaredDefaultsAndTheZeroedRecordsTheLibraryHandsOut) {
    auto waarde = std::make_unique<STR_VERBINDING>();  // value initialisation: the declared defaults
    for (const auto& locatie : waarde->inv.btp)
        for (const STR_BOUTEN_PLAAT& b : locatie) EXPECT_EQ(b.VormAnkerplaat, 1);
    for (bool getoetst : waarde->uca.Getoetst) EXPECT_TRUE(getoetst);
    EXPECT_EQ(waarde->rsa.Splijt_VerificatieMelding, -1);
    EXPECT_EQ(waarde->rsv[0].Fvud, 0.0f);

    // Unlike the value-initialised record above, the one inside the class is zero throughout, so
    // VormAnkerplaat is 0 here and not 1. The equal addresses show that the record lies at the
    // very start of the object.
    auto s = std::make_unique<CVerbindingStruct>();
    EXPECT_EQ(static_cast<const void*>(s.get()), static_cast<const void*>(s->GetRekStructConst()));
    EXPECT_TRUE(AllesNul(s.get(), sizeof *s));
    auto v = std::make_unique<CVerbinding>();
    EXPECT_TRUE(AllesNul(v->GetStructConst().GetRekStructConst(), sizeof(STR_VERBINDING)));
    EXPECT_EQ(KRVRB_CheckStructureSizes(nullptr, sizeof(STR_VERBINDING)), 0);
    // Passing the size of the input part alone yields 2, where the size of the full record yields
    // 0.
    EXPECT_EQ(KRVRB_CheckStructureSizes(nullptr, sizeof(STR_VERBINDING_INVOER)), 2);
}

TEST_F(VrbClassesTest, ACopiedConnectionObjectHoldsNoHeapBlocks) {
    auto bron = std::make_unique<CVerbinding>();
    MetDrieCombinaties(*bron);
    {
        // Plain values such as VerbType and the status entry come along, but the array pointers
        // end up null. The count nBC drops to 0 with them, so no loop over the combinations of the
        // copy runs into a null array.
        CVerbinding kopie(*bron);
        const STR_VERBINDING* k = kopie.GetStructConst().GetRekStructConst();
        EXPECT_EQ(k->inv.alg.VerbType, 5);
        EXPECT_EQ(k->stat[0].Prioriteit, 4);
        EXPECT_EQ(k->inv.KrachtenBC.nBC, 0);
        EXPECT_FALSE(k->inv.KrachtenBC.pKra_BC.get());
        EXPECT_FALSE(k->inv.ig.SG.get());
        EXPECT_FALSE(k->pTusRes.get());
        CVerbinding toegewezen;
        // Assignment is a separate path from the copy constructor and has to follow the same rule.
        toegewezen = *bron;
        EXPECT_EQ(toegewezen.GetStructConst().GetRekStructConst()->inv.KrachtenBC.nBC, 0);
    }
    // Both copies are destroyed by now. Had they shared the arrays with the source, these reads
    // would touch freed memory.
    const STR_VERBINDING* b = bron->GetStructConst().GetRekStructConst();
    ASSERT_EQ(b->inv.KrachtenBC.nBC, 3);
    EXPECT_EQ(b->inv.KrachtenBC.pKra_BC.get()[2].nrBC, 3);
    bron.reset();  // frees its three combinations
}

TEST_F(VrbClassesTest, StructCopiesAreDeepAndEachHeapPartIsFreedOnce) {
    auto bron = std::make_unique<CVerbindingStruct>();
    STR_VERBINDING* vrb = bron->GetRekStruct();
    KRVRB_AllocData(vrb, 49592);
    vrb->inv.KrachtenBC.nBC = 2;
    KRVRB_Alloc_KrachtenBC(vrb);
    vrb->inv.KrachtenBC.pKra_BC.get()[1].nrKnoop = 12;
    // At this level a copy does duplicate the arrays, in contrast to CVerbinding: another address,
    // but the same nrKnoop 12 in the second combination.
    auto kopie = std::make_unique<CVerbindingStruct>(*bron);
    EXPECT_NE(kopie->GetRekStruct()->inv.KrachtenBC.pKra_BC.get(), vrb->inv.KrachtenBC.pKra_BC.get());
    EXPECT_EQ(kopie->GetRekStruct()->inv.KrachtenBC.pKra_BC.get()[1].nrKnoop, 12);
    *kopie = *kopie;  // assigning itself changes nothing
    // A self-assignment that freed the old arrays before copying would lose the 12.
    EXPECT_EQ(kopie->GetRekStruct()->inv.KrachtenBC.pKra_BC.get()[1].nrKnoop, 12);
    // Destroying both objects would free a block twice if the copy and its source still shared
    // one.
    kopie.reset();
    bron.reset();
}

TEST_F(VrbClassesTest, SettingAnInputPartHandsItsHeapPartsToTheRecord) {
    CVerbindingStruct s;
    KRVRB_AllocData(s.GetRekStruct(), 49592);
    STR_VERBINDING_INVOER* inv = nullptr;
    ASSERT_EQ(KRSTL_Malloc_VrbInv(1, &inv), 1);
    inv->alg.VerbType = 3;
    // Remembers the address, so that the test can tell a takeover of the array from a copy of it.
    STR_STAVEN_GEG* sg = inv->ig.SG;
    s.Set(*inv);  // the record's own arrays are freed, the input part's are taken over
    EXPECT_EQ(s.Get().alg.VerbType, 3);
    EXPECT_EQ(s.Get().ig.SG.get(), sg);
    // Releases the input block itself; the array noted in sg now belongs to the record and must
    // survive this.
    KRLIB_Free("STR_VERBINDING_INVOER", &inv, 9932, "test", __LINE__);
    STR_VERBINDING_INVOER eigen = s.Get();  // a byte copy names the same parts
    // The incoming part names the arrays the record already holds, so Set must not free them
    // before taking them over.
    s.Set(eigen);
    EXPECT_EQ(s.Get().ig.SG.get(), sg);
}

TEST_F(VrbClassesTest, QuestionsOfTheHost) {
    CVerbinding v;
    STR_VERBINDING* vrb = v.GetStruct().GetRekStruct();
    STR_VERBINDING_INVOER& inv = vrb->inv;
    // The third row passes with a profile name in lower case and angles 0.05 apart, the fourth
    // fails at 0.1 apart. The fifth fails on eIsZ differing between the sides, the last on the
    // joint type.
    struct Case {
        int32_t type, methode;
        const char* links;
        float hoekLinks;
        int32_t zLinks;
        bool toegestaan;
    } cases[] = {
        {3, 5, "HEA200", 10.0f, 0, false},   // a shear splice
        {3, 1, "HEA200", 10.0f, 0, true},
        {5, 6, "hea200", 10.05f, 0, true},
        {6, 1, "HEA200", 10.1f, 0, false},
        {6, 1, "HEA200", 10.0f, 1, false},
        {2, 1, "HEA200", 10.0f, 0, false},
    };
    for (const Case& c : cases) {
        inv.alg.VerbType = c.type;
        for (int s = 2; s <= 3; ++s) Zijde(vrb, s, c.methode);
        // Written after Zijde, so that the values of the row stand whatever that helper fills in.
        std::strcpy(inv.pa[1].Profiel, "HEA200");
        std::strcpy(inv.pa[2].Profiel, c.links);
        inv.pa[1].Hoek = 10.0f;
        inv.pa[2].Hoek = c.hoekLinks;
        inv.pa[2].eIsZ = c.zLinks;
        EXPECT_EQ(v.IsKdoSymmetrischToegestaan(), c.toegestaan) << c.type << " " << c.links << " " << c.hoekLinks;
    }
    inv.alg.VerbType = 2;
    EXPECT_FALSE(v.ZijnErConsoles());
    inv.kon[1][0].Keuze = 2;
    EXPECT_TRUE(v.ZijnErConsoles());
    EXPECT_FALSE(v.IsVakwerk());
    inv.pg[2].type = PRF_IPE;
    EXPECT_EQ(v.getProfTypeStaaf(2), PRF_IPE);
    EXPECT_EQ(v.getProfTypeStaaf(7), PRF_GEEN);

    vrb->nstat = 2;
    vrb->stat[0].Prioriteit = 1;
    vrb->stat[1].Prioriteit = 0;
    EXPECT_FALSE(v.IsError());
    EXPECT_FALSE(v.IsWaarschuwing());
    // The first entry keeps priority 1, so one entry of 5 is enough for a warning. At 6 the answer
    // turns into an error, and the warning is no longer reported beside it.
    vrb->stat[1].Prioriteit = 5;
    EXPECT_TRUE(v.IsWaarschuwing());
    EXPECT_FALSE(v.IsError());
    vrb->stat[1].Prioriteit = 6;
    EXPECT_TRUE(v.IsError());
    EXPECT_FALSE(v.IsWaarschuwing());
}

TEST_F(VrbClassesTest, BracesOfATubeJointOfAnotherKind) {
    CVerbinding v;
    STR_VERBINDING_INVOER& inv = v.GetStruct().Get();
    CString melding = "ongewijzigd";
    inv.alg.VerbType = 5;
    // For joint type 5 the answer is true at once and the message stays as the caller left it.
    EXPECT_TRUE(v.ZijnAlleWandStavenGelijkTypeAanStaaf(0, "B100/5", melding));
    EXPECT_STREQ(melding, "ongewijzigd");

    inv.alg.VerbType = 14;
    const char* namen[] = {"B100/5", "K100/100/5", "K80/80/4"};
    // Members count from 1 here and the arrays from 0: p = 3 puts K100/100/5 in pa[2].
    for (int p = 2; p <= 4; ++p) {
        inv.pa[p - 1].Keuze = 1;
        std::strcpy(inv.pa[p - 1].Profiel, namen[p - 2]);
    }
    EXPECT_FALSE(v.ZijnAlleWandStavenGelijkTypeAanStaaf(0, "B100/5", melding));
    EXPECT_STREQ(melding, "K100/100/5, K80/80/4");
    // Against a K profile the B100/5 member passes as well, so the comparison is not symmetric.
    // The message is emptied this time, not left alone.
    EXPECT_TRUE(v.ZijnAlleWandStavenGelijkTypeAanStaaf(0, "K120/120/6", melding));
    EXPECT_STREQ(melding, "");
    EXPECT_TRUE(v.IsVakwerk());
}

TEST_F(VrbClassesTest, ANewConnectionTakesItsProjectHeadingFromTheUserSettings) {
    STR_STANDAARD_INSTELLINGEN std{};
    std.Fyd = 235.0f;
    std.BoutKwaliteit = 8.8f;
    CProgramControl programma;
    const char* qnwin = QN_GetQnWinXml();
    // The settings must be stored before NewVrb, which copies them into the heading.
    QN_SettingSetString("UserInfo", "ProjectName", "Sporthal", qnwin);
    QN_SettingSetString("UserInfo", "Principal", "Gemeente", qnwin);

    CVerbinding v;
    EXPECT_EQ(v.NewVrb(NT_EC_NL, static_cast<VBT_VERBTYPE>(5), VRMGEBOUT, VBD_KOLOM, programma, &std, nullptr), 1);
    const STR_PROJECTGEGEVENS& prj = v.GetStruct().Get().prj;
    EXPECT_STREQ(prj.Head[0], "Sporthal");
    EXPECT_STREQ(prj.Head[7], "Gemeente");
    EXPECT_STREQ(prj.Head[4], "");
    EXPECT_STREQ(prj.Head[2], "[kN] [kNm] [mm] [graden] [N/mm2] [kNm/rad]");
    EXPECT_TRUE(v.GetStruct().GetRekStruct()->pTusRes.get());

    // In an automatic test run the user settings are not read.
    KRLIB_SetQuarnTestAuto(1);
    // Sporthal is still stored, yet the heading stays empty, and the fixed date keeps the output
    // equal from run to run.
    CVerbinding t;
    t.NewVrb(NT_EC_NL, VBT_KNIE, VRMGEBOUT, VBD_KOLOM, programma, &std, nullptr);
    KRLIB_SetQuarnTestAuto(0);
    EXPECT_STREQ(t.GetStruct().Get().prj.Head[0], "");
    EXPECT_STREQ(t.GetStruct().Get().prj.Head[3], "01 jan 2000");
}

TEST_F(VrbClassesTest, AnArchiveHoldsTheObjectsClassAndSchema) {
    CMemFile bestand;
    {
        CArchive ar(&bestand, CArchive::store);
        CVerbinding v;
        ar << &v;
        ar.Flush();
    }
    std::vector<BYTE> bytes = bestand.Bytes();
    // The new-class tag, the schema 1792 and the class name, and nothing of the connection's data.
    ASSERT_EQ(bytes.size(), 6u + 11u);
    EXPECT_EQ(bytes[0], 0xFF);
    // The low byte comes first: 1792 is 0x0700, stored as 00 07. Two bytes each for tag, schema
    // and name length put the name at offset 6.
    EXPECT_EQ(bytes[2] | bytes[3] << 8, 1792);
    EXPECT_EQ(std::string(bytes.begin() + 6, bytes.end()), "CVerbinding");

    KRLIB_SetQuarnTestAuto(1);
    krlib::OpenQuarnTestRefOutput();
    // Reading creates the object on the heap and leaves it to the caller, hence the unique_ptr.
    auto lees = [&](const std::vector<BYTE>& b) {
        CMemFile f(b.data(), static_cast<UINT>(b.size()));
        CArchive ar(&f, CArchive::load);
        CVerbinding* v = nullptr;
        ar >> v;
        return std::unique_ptr<CVerbinding>(v);
    };
    auto gelezen = lees(bytes);
    ASSERT_TRUE(gelezen);
    EXPECT_TRUE(gelezen->IsKindOf(&CVerbinding::classCVerbinding));
    EXPECT_EQ(krlib::QuarnTestRefOutputText().find("Onbekend versienummer"), std::string::npos);

    bytes[2] = 0x01;  // schema 1793: the soft assertion, and the object is read all the same
    gelezen = lees(bytes);
    EXPECT_TRUE(gelezen);
    EXPECT_NE(krlib::QuarnTestRefOutputText().find("Onbekend versienummer bij openen projectbestand"), std::string::npos);
    krlib::CloseQuarnTestRefOutput();
    KRLIB_SetQuarnTestAuto(0);

    bytes[6] = 'X';  // an unknown class
    int oorzaak = CArchiveException::none;
    try {
        lees(bytes);
    } catch (CArchiveException* e) {
        // The cause is read before Delete, which may destroy the exception; MFC throws it by
        // pointer.
        oorzaak = e->m_cause;
        e->Delete();
    }
    EXPECT_EQ(oorzaak, CArchiveException::badClass);
}

TEST_F(VrbClassesTest, DesignWrappersPassThePartsChoice) {
    CVerbinding v;
    STR_VERBINDING_INVOER& inv = v.GetStruct().Get();
    inv.sch[0].t = 12.0f;  // not chosen: cleared
    inv.sch[1].Keuze = 1;
    inv.sch[1].t = 15.0f;  // chosen: designed, the choice kept
    inv.kon[0][1].Keuze = 0;
    inv.kon[0][1].h = 200.0f;
    inv.flplt[0].t = 10.0f;
    // BOV and OND address sch[0] and sch[1], LIGLI with BOV addresses kon[0][1], and LIGRE
    // addresses flplt[0], whose Keuze is still zero and which is therefore cleared.
    v.OntwerpKolomSchot(nullptr, BOV, "", nullptr, nullptr);
    v.OntwerpKolomSchot(nullptr, OND, "", nullptr, nullptr);
    v.OntwerpConsole(nullptr, LIGLI, BOV, "", nullptr, nullptr);
    v.OntwerpFlensplaat(nullptr, LIGRE, "", nullptr);
    EXPECT_EQ(inv.sch[0].t, 0.0f);
    EXPECT_EQ(inv.sch[1].Keuze, 1);
    EXPECT_EQ(inv.kon[0][1].h, 0.0f);
    EXPECT_EQ(inv.flplt[0].t, 0.0f);
}

TEST_F(VrbClassesTest, SideOperationsAndThePropertyGrid) {
    CVerbinding v;
    STR_VERBINDING_INVOER& inv = v.GetStruct().Get();
    inv.alg.VerbType = 5;
    inv.pa[1].L = 4000.0f;
    inv.pa[2].L = 5000.0f;
    inv.kra_cur.kra[1].fM[0] = 10.0f;
    // Swapping the sides mirrors the joint, so the moment of 10 arrives on the other side as -10.
    v.WisselZijdeGegevensCenD();
    EXPECT_FLOAT_EQ(inv.pa[1].L, 5000.0f);
    EXPECT_FLOAT_EQ(inv.kra_cur.kra[2].fM[0], -10.0f);
    // After the swap pa[2].L is 4000. With the arguments reversed pa[1].L would remain 5000.
    v.MaakSymmetrisch(2, 1);  // 0-based: the left beam onto the right
    EXPECT_FLOAT_EQ(inv.pa[1].L, 4000.0f);

    struct Bezoeker : QNPropertyData {
        std::vector<int> groepen, eigenschappen;
        void Groep(QnPropertyGridProperty*, const CQnRct&, PropGroepId id) override { groepen.push_back(id); }
        void Eigenschap(QnPropertyGridProperty*, const CQnRct&, PropId id) override { eigenschappen.push_back(id); }
    } bezoeker;
    CQnRct teksten(16035u, nullptr);
    // The four-argument call reports a group and the longer one a property; both return the
    // connection itself, which allows the chaining. The call with a null visitor reports nothing,
    // so 4 is absent from the groups.
    CVerbinding& terug = v(nullptr, teksten, 3, &bezoeker)(nullptr, teksten, 7, &bezoeker, 0, nullptr, 0);
    v(nullptr, teksten, 4, nullptr);
    EXPECT_EQ(&terug, &v);
    EXPECT_EQ(bezoeker.groepen, std::vector<int>{3});
    EXPECT_EQ(bezoeker.eigenschappen, std::vector<int>{7});
}

TEST_F(VrbClassesTest, ApplicationInformationAndFirstRunRegistration) {
    KRVRB_SetAppInfo(nullptr);
    EXPECT_EQ(KRVRB_GetAppInfo(), nullptr);
    // Made-up addresses that are compared and must not be dereferenced; the pointer is set back to
    // null before the registration call.
    auto* eerste = reinterpret_cast<CQnApplicationInfo*>(0x1000);
    auto* tweede = reinterpret_cast<CQnApplicationInfo*>(0x2000);
    EXPECT_EQ(KRVRB_SetAppInfo(eerste), eerste);
    EXPECT_EQ(KRVRB_SetAppInfo(tweede), tweede);
    EXPECT_EQ(KRVRB_GetAppInfo(), tweede);
    KRVRB_SetAppInfo(nullptr);
    KRVRB_CheckInitRegV6FirstTime();
    EXPECT_EQ(krlib::LastCheckInitRegV6FirstTime(), "Juncta V5|Juncta V6|vrb|krvrb.exe|Openen Juncta V6 project");
}

}  // namespace
