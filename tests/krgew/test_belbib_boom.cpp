// The load-library tree: evaluation of the formulas in tree order, creation, deletion, copying,
// moving and dragging with the model objects behind the nodes.
#include <cstring>
#include <memory>

#include "BelBiebApp.h"
#include "TreeBelastingBieb.h"
#include "krtest.h"

namespace {

struct Var {
    const char* naam;
    const char* formule;
};

// Every test starts with a fresh application object and a tree of two roots, project and library,
// each with its own loads folder. The helpers first add an object to the model and then insert a
// node that holds the object's index. A node therefore refers to its object by position, and the
// tree has to follow when positions change.
class BelBoom : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        // The application object is shared by all tests, so it is reset before its collections are
        // used here and again in TearDown.
        BelBiebApp_Reset();
        app_ = &BelBiebApp();
        boom_ = std::make_unique<CTreeBelastingBieb>();
        proj_ = boom_->InsertNode(Collection, 0, 0, app_->m_project.GetNaam(), CQnTreeCtrl::ROOT, CQnTreeCtrl::LAST);
        pmap_ = boom_->InsertNode(LoadsFolder, 0, 0, "Belastingen", proj_, CQnTreeCtrl::LAST);
        bieb_ = boom_->InsertNode(Collection, 0, 0, app_->m_bibliotheek.GetNaam(), CQnTreeCtrl::ROOT, CQnTreeCtrl::LAST);
        bmap_ = boom_->InsertNode(LoadsFolder, 0, 0, "Belastingen", bieb_, CQnTreeCtrl::LAST);
    }
    void TearDown() override {
        // The tree goes before the model that its nodes refer to by index; the last test shows
        // that the element table is not cleared while a tree exists.
        boom_.reset();
        BelBiebApp_Reset();
        krtest::Test::TearDown();
    }
    CProjectBelastingen& P() { return app_->m_project; }
    // The group always lands in the project's collection, whatever parent is given; the parent
    // only decides where the node hangs, and so when its formulas are evaluated.
    HBELITEM VarGroep(HBELITEM parent, const char* naam, std::vector<Var> vars) {
        const int i = P().AddVariableGroup(naam);
        for (const auto& v : vars) {
            // The record starts zeroed, so a filled-in text, status or value found later was put
            // there by the evaluation.
            tagBEL_VAR b{};
            BelZetTekst(b.Naam, v.naam);
            BelZetTekst(b.Formule, v.formule);
            P().VariableGroupAt(i).Variabelen.push_back(b);
        }
        return boom_->InsertNode(VariableGroup, i, 0, naam, parent, CQnTreeCtrl::LAST);
    }
    // The code serves as the Kenmerk, the name other formulas use, and as the node text. Regels is
    // indexed here and not grown, so the number of rows has to fit in it.
    HBELITEM GewLast(HBELITEM parent, const char* code, std::vector<const char*> rijen) {
        const int i = P().AddWeightLoad(code);
        BEL_LAST& l = P().WeightLoadAt(i).Last;
        l.Aantal = static_cast<int>(rijen.size());
        for (size_t r = 0; r < rijen.size(); ++r) BelZetTekst(l.Regels[r].Formule, rijen[r]);
        return boom_->InsertNode(WeightLoad, i, 0, code, parent, CQnTreeCtrl::LAST);
    }
    HBELITEM GewGroep(HBELITEM parent, const char* naam) {
        return boom_->InsertNode(WeightGroup, P().AddWeightGroup(naam), 0, naam, parent, CQnTreeCtrl::LAST);
    }
    // A load group with loads of (description, code, value) in the collection and the tree.
    HBELITEM LastGroep(CProjectBelastingen& c, HBELITEM map, const char* naam,
                       std::vector<std::tuple<const char*, const char*, float>> lasten) {
        const int g = c.VoegGroepToe(naam);
        HBELITEM gn = boom_->InsertNode(LoadGroup, g, 0, naam, map, CQnTreeCtrl::LAST);
        for (const auto& [oms, code, waarde] : lasten) {
            CBelastingGroep& groep = c.GetGroep(g);
            CBelasting& b = groep.GetLast(groep.VoegLastToe(oms, code, 21));
            // The total is set by hand to the value of the single part, so the two agree without a
            // recalculation.
            b.m_fTotaal = waarde;
            b.VoegDeelToe("Laag", true);
            b.GetDeel(0).m_fBelasting = waarde;
            // A new load comes last in its group, so the count minus one is its index.
            boom_->InsertNode(Load, groep.GetAantal() - 1, 0, oms, gn, CQnTreeCtrl::LAST);
        }
        return gn;
    }
    // The index is read from the node at every call, so the result stays right after positions in
    // the model have shifted. It only suits nodes of the project, and at() throws on an index out
    // of range.
    const tagBEL_VAR& V(HBELITEM node, int i) {
        return P().VariableGroupAt(boom_->GetNodeIndex(node)).Variabelen.at(static_cast<size_t>(i));
    }
    const BEL_LAST& L(HBELITEM node) { return P().WeightLoadAt(boom_->GetNodeIndex(node)).Last; }

    CAppBelastingBieb* app_ = nullptr;
    std::unique_ptr<CTreeBelastingBieb> boom_;
    HBELITEM proj_ = nullptr, pmap_ = nullptr, bieb_ = nullptr, bmap_ = nullptr;
};

TEST_F(BelBoom, FormulasSeeTheNodesBeforeThemInTreeOrder) {
    // The two loads supply the names Q1 and Q2 to the formulas below: one with a value, one with
    // 0.
    LastGroep(P(), pmap_, "VLOEREN", {{"Vloer", "Q1", 6.33f}, {"Leeg", "Q2", 0.0f}});
    HBELITEM vooraf = VarGroep(proj_, "Vooraf", {{"c", "a+1"}});  // before a is defined
    HBELITEM ab = VarGroep(proj_, "Maten", {{"a", "2"}, {"b", "a*3"}, {"g", "Q1*2"}, {"h", "Q2*2"}});
    HBELITEM som = GewLast(proj_, "q1", {"1", "2", "3"});
    HBELITEM nul = GewLast(proj_, "q2", {"1/0", "5"});
    HBELITEM g1 = GewGroep(proj_, "G1");
    // This x lives one level down, inside G1. It is there to show that names defined within a
    // group do not reach the next group.
    VarGroep(g1, "Binnen", {{"x", "4"}});
    HBELITEM g2 = GewGroep(proj_, "G2");
    HBELITEM na = GewLast(g2, "q3", {"x", "b+q1", "q2"});
    // This variable is no part of any formula. It is put in the project's list beforehand so that
    // the end of the test can tell whether the evaluation left that list as it found it.
    P().GetBelvar().m_BerVars.push_back(CBerVar{"w", "bewaard", 7.0, 0});

    ASSERT_TRUE(boom_->EvaluateAll());
    // a = 2, b = a*3 = 6; the load Q1 of the project (6.33) doubled is 12.66
    EXPECT_DOUBLE_EQ(static_cast<double>(V(ab, 0).Waarde), 2.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(V(ab, 1).Waarde), 6.0);
    // The load is stored as a float, so 6.33 is slightly off as a double and the doubled value is
    // compared with a tolerance.
    EXPECT_NEAR(static_cast<double>(V(ab, 2).Waarde), 2 * 6.33, 1e-5);
    EXPECT_EQ(V(ab, 2).Status & FRM_STATUS_CODE_MASK, 0);
    // a project load of value 0 is passed as not valid
    EXPECT_EQ(V(ab, 3).Status & FRM_STATUS_CODE_MASK, FRM_CODE_NOT_VALID);
    // a group before the one that defines a cannot use it
    EXPECT_EQ(V(vooraf, 0).Status & FRM_STATUS_CODE_MASK, FRM_CODE_UNKNOWN_NAME);
    EXPECT_STREQ(V(vooraf, 0).Melding, "a");
    EXPECT_NE(V(vooraf, 0).Ingevuld[0], '\0');  // names used: filled in although one was missing
    EXPECT_EQ(V(ab, 0).Ingevuld[0], '\0');      // no names: nothing filled in
    // rows 1, 2 and 3 give 6; a division by zero gives 0 with code 1, carried in the total status
    EXPECT_DOUBLE_EQ(static_cast<double>(L(som).Totaal), 6.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(L(nul).Regels[0].Waarde), 0.0);
    EXPECT_EQ(L(nul).Regels[0].Status & FRM_STATUS_CODE_MASK, FRM_CODE_DIVISION_BY_ZERO);
    // The failed row counts as 0 and does not stop the sum: 0 + 5 = 5.
    EXPECT_DOUBLE_EQ(static_cast<double>(L(nul).Totaal), 5.0);
    EXPECT_EQ(L(nul).StatusRegels & FRM_STATUS_CODE_MASK, FRM_CODE_DIVISION_BY_ZERO);
    // in G2: x of G1 is out of sight, b (6) and q1 (6) before G2 are seen, q2 is not valid
    EXPECT_EQ(L(na).Regels[0].Status & FRM_STATUS_CODE_MASK, FRM_CODE_UNKNOWN_NAME);
    EXPECT_DOUBLE_EQ(static_cast<double>(L(na).Regels[1].Waarde), 12.0);
    EXPECT_EQ(L(na).Regels[2].Status & FRM_STATUS_CODE_MASK, FRM_CODE_NOT_VALID);
    // the project's variable list is what it was
    ASSERT_EQ(P().GetBelvar().m_BerVars.size(), 1u);
    EXPECT_STREQ(P().GetBelvar().m_BerVars[0].Naam, "w");
}

TEST_F(BelBoom, AnEvaluationTableThatCannotGrowIsReported) {
    std::vector<Var> veel;
    // Twelve variables against a table reserved for ten entries: the table must grow during the
    // evaluation.
    static const char* namen[] = {"v1", "v2", "v3", "v4", "v5", "v6", "v7", "v8", "v9", "v10", "v11", "v12"};
    for (const char* n : namen) veel.push_back({n, "1"});
    HBELITEM groep = VarGroep(proj_, "Veel", veel);
    BelEvalTabel tabel;
    ASSERT_TRUE(tabel.Reserveer(10));
    // The failure is armed after Reserveer, since it would otherwise hit the reservation itself
    // instead of the growth.
    win32::FailNextGlobalAllocations(1);
    EXPECT_FALSE(boom_->EvaluateSiblings(groep, tabel));
    tabel.Vrij();
    // After the failed growth the table still owns its earlier block, and Vrij has to release it.
    // The count covers all global blocks, so one left behind by the evaluation would show here
    // too.
    EXPECT_EQ(win32::LiveGlobalBlocks(), 0u);
}

TEST_F(BelBoom, CopiesTakeNumberedOrIncrementedNamesAndOwnRecords) {
    HBELITEM g1 = GewGroep(proj_, "G1");
    boom_->SelectItem(g1);
    HBELITEM k1 = boom_->CopySelectedNode();
    // G1 is selected again so that the second copy is also made from the original and not from the
    // first copy. Its number then has to skip (2), which is taken.
    boom_->SelectItem(g1);
    HBELITEM k2 = boom_->CopySelectedNode();
    EXPECT_STREQ(boom_->GetItemText(k1), "G1 (2)");
    EXPECT_STREQ(boom_->GetItemText(k2), "G1 (3)");
    EXPECT_STREQ(P().WeightGroupAt(boom_->GetNodeIndex(k2)).Naam, "G1 (3)");

    HBELITEM q = GewLast(proj_, "q1", {"2"});
    boom_->SelectItem(q);
    HBELITEM qk = boom_->CopySelectedNode();
    // A weight load is known to formulas by its code, so the copy gets the next number in the code
    // itself, q1 becoming q2, and not a number in brackets as a group does.
    EXPECT_STREQ(L(qk).Kenmerk, "q2");
    EXPECT_STREQ(L(q).Kenmerk, "q1");
    EXPECT_STREQ(L(qk).Regels[0].Formule, "2");

    const int deel = P().AddPart("P1");
    HBELITEM pn = boom_->InsertNode(WeightPart, deel, 0, "P1", proj_, CQnTreeCtrl::LAST);
    boom_->SelectItem(pn);
    HBELITEM pk = boom_->CopySelectedNode();
    EXPECT_STREQ(boom_->GetItemText(pk), "P2");
    // Part nodes may share one part, but a copy gets a part of its own: another index and the next
    // name.
    EXPECT_NE(boom_->GetNodeIndex(pk), deel);
    EXPECT_STREQ(P().PartAt(boom_->GetNodeIndex(pk)).Naam, "P2");

    boom_->SelectItem(pmap_);
    // The boxes are cleared first, so the single one counted below comes from the refused copy.
    win32::ClearRecordedMessageBoxes();
    EXPECT_EQ(boom_->CopySelectedNode(), nullptr);  // a folder is not copied
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, std::string(KrgewTekst(26)));
}

// Dragging between the collections has to settle two clashes: the group name VLOEREN exists in the
// project already, and the library loads have no code, while loads in the project need a unique
// one.
TEST_F(BelBoom, ALibraryGroupDraggedIntoTheProjectGetsFreshCodes) {
    HBELITEM bg = LastGroep(app_->m_bibliotheek, bmap_, "VLOEREN", {{"Vloer", "", 6.33f}, {"Dak", "", 1.0f}});
    LastGroep(P(), pmap_, "VLOEREN", {{"Dak", "Q1", 2.0f}});
    ASSERT_TRUE(boom_->BeginDrag(bg));
    // A refused target does not end the drag; the drop on the folder below still works.
    EXPECT_FALSE(boom_->DragOver(bieb_));  // the root is no target
    HBELITEM kopie = boom_->EndDrag(pmap_, false);
    ASSERT_NE(kopie, nullptr);
    EXPECT_STREQ(boom_->GetItemText(kopie), "VLOEREN (2)");
    CBelastingGroep& g = P().GetGroep(P().ZoekGroep("VLOEREN (2)"));
    ASSERT_EQ(g.GetAantal(), 2);
    EXPECT_STREQ(g.GetLast(0).GetOmschrijving(), "Vloer");
    // Codes are unique over the whole project and not per group: Q1 belongs to the other VLOEREN
    // group, so the two new loads get Q2 and Q3 in their order.
    EXPECT_STREQ(g.GetLast(0).m_strCode, "Q2");  // Q1 is taken
    EXPECT_FLOAT_EQ(g.GetLast(0).m_fTotaal, 6.33f);
    EXPECT_STREQ(g.GetLast(1).m_strCode, "Q3");
    EXPECT_EQ(app_->m_bibliotheek.GetGroep(0).GetAantal(), 2);  // a plain drop copies
    EXPECT_TRUE(P().IsGewijzigd());
}

TEST_F(BelBoom, AShiftDragMovesTheModelObjectToo) {
    HBELITEM a = LastGroep(P(), pmap_, "A", {{"Vloer", "Q1", 3.0f}});
    HBELITEM b = LastGroep(P(), pmap_, "B", {});
    HBELITEM last = boom_->GetChildItem(a);
    ASSERT_TRUE(boom_->BeginDrag(last));
    EXPECT_FALSE(boom_->DragOver(boom_->GetChildItem(a)));  // onto itself: refused
    // The second argument asks for a move. The load must leave group A in the tree as well as in
    // the model, or the indexes of the nodes would no longer match.
    ASSERT_NE(boom_->EndDrag(b, true), nullptr);
    EXPECT_EQ(boom_->GetChildItem(a), nullptr);
    EXPECT_EQ(P().GetGroep(P().ZoekGroep("A")).GetAantal(), 0);
    ASSERT_EQ(P().GetGroep(P().ZoekGroep("B")).GetAantal(), 1);
    EXPECT_STREQ(boom_->GetItemText(boom_->GetChildItem(b)), "Vloer");
}

TEST_F(BelBoom, LoadGroupsAreDroppedOnlyOnALoadsFolder) {
    HBELITEM a = LastGroep(app_->m_bibliotheek, bmap_, "A", {{"Vloer", "", 3.0f}});
    HBELITEM b = LastGroep(P(), pmap_, "B", {});
    HBELITEM g = GewGroep(proj_, "G1");
    ASSERT_TRUE(boom_->BeginDrag(a));
    // Refused are another load group, a weight group and both roots. The loads folder of the
    // project accepts the group although it comes from the library.
    for (HBELITEM doel : {b, g, proj_, bieb_}) EXPECT_FALSE(boom_->DragOver(doel));
    EXPECT_TRUE(boom_->DragOver(pmap_));
    EXPECT_FALSE(boom_->BeginDrag(proj_));  // a root has no parent: no drag
}

// A part can be used by several nodes. A new part node takes an existing part whose name does not
// yet occur there, and a new part is made once all of them do. A part disappears with the last
// node that refers to it.
TEST_F(BelBoom, PartsAreSharedUntilEveryNameOccurs) {
    const int p1 = P().AddPart("Onderdeel");
    HBELITEM g = GewGroep(proj_, "G1");
    // The result is the index of the part and not a node; the node itself is looked up further on.
    EXPECT_EQ(boom_->NewWeightNode(WeightPart, g, CQnTreeCtrl::LAST), p1);  // shared
    EXPECT_EQ(P().GetBelvar().m_Onderdelen.size(), 1u);
    // Now "Onderdeel" already occurs in G1, so a second part is made at index 1 with the number 2
    // behind the name.
    const int p2 = boom_->NewWeightNode(WeightPart, g, CQnTreeCtrl::LAST);
    EXPECT_EQ(p2, 1);
    EXPECT_STREQ(P().PartAt(p2).Naam, "Onderdeel2");
    HBELITEM tweede = boom_->InsertNode(WeightPart, p1, 0, "Onderdeel", proj_, CQnTreeCtrl::LAST);
    // two nodes refer to p1: deleting one leaves the part
    ASSERT_TRUE(boom_->DeleteNode(tweede));
    EXPECT_EQ(P().GetBelvar().m_Onderdelen.size(), 2u);
    // The first part node in G1 is the one of p1, and by now the last that refers to it. Deleting
    // it removes the part, so index 1 becomes 0 and the remaining node must be renumbered.
    HBELITEM eerste = boom_->FindNodeOfKind(g, WeightPart, true);
    ASSERT_TRUE(boom_->DeleteNode(eerste));
    ASSERT_EQ(P().GetBelvar().m_Onderdelen.size(), 1u);
    // the other part node still shows its part, one position lower
    HBELITEM rest = boom_->FindNodeOfKind(g, WeightPart, true);
    EXPECT_STREQ(P().PartAt(boom_->GetNodeIndex(rest)).Naam, "Onderdeel2");
}

TEST_F(BelBoom, MovingTheFirstLoadUpEndsInThePreviousGroup) {
    HBELITEM a = LastGroep(P(), pmap_, "A", {{"Een", "Q1", 1.0f}});
    HBELITEM b = LastGroep(P(), pmap_, "B", {{"Twee", "Q2", 2.0f}});
    boom_->SelectItem(boom_->GetChildItem(b));
    boom_->MoveSelectedUp();
    EXPECT_EQ(boom_->GetChildItem(b), nullptr);
    // The load is put behind the last one of group A, so that the step up passes just the group
    // boundary.
    HBELITEM verplaatst = boom_->GetNextSiblingItem(boom_->GetChildItem(a));
    ASSERT_NE(verplaatst, nullptr);
    EXPECT_STREQ(boom_->GetItemText(verplaatst), "Twee");
    EXPECT_STREQ(P().GetGroep(0).GetLast(1).m_strCode, "Q2");
    ASSERT_EQ(P().GetGroep(1).GetAantal(), 1);  // an emptied load stays behind
    EXPECT_STREQ(P().GetGroep(1).GetLast(0).GetOmschrijving(), "");
    // the first weight node under the root does not move above the loads folder
    HBELITEM g = GewGroep(proj_, "G1");
    boom_->SelectItem(g);
    boom_->MoveSelectedUp();
    EXPECT_EQ(boom_->GetNextSiblingItem(pmap_), g);
}

TEST_F(BelBoom, RenamesRefuseDuplicatesAndKeepTheLoadCode) {
    HBELITEM a = LastGroep(P(), pmap_, "A", {});
    LastGroep(P(), pmap_, "B", {});
    EXPECT_FALSE(boom_->OnBeginLabelEdit(proj_));
    // The text is trimmed before the comparison, so " B " clashes with the group B. The message
    // quotes the trimmed name.
    EXPECT_FALSE(boom_->OnEndLabelEdit(a, " B "));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].text.find("\"B\""), std::string::npos);
    EXPECT_TRUE(boom_->OnEndLabelEdit(a, " C "));
    EXPECT_STREQ(boom_->GetItemText(a), "C");
    // The model is renamed along with the node: the first group is now found as C.
    EXPECT_EQ(P().ZoekGroep("C"), 0);
    HBELITEM q = GewLast(proj_, "q1", {"1"});
    EXPECT_TRUE(boom_->OnEndLabelEdit(q, "Vloerlast"));
    EXPECT_STREQ(P().WeightLoadAt(0).Naam, "Vloerlast");
    // Formulas refer to the load by its Kenmerk, so a new name must leave it alone or those
    // formulas would lose q1.
    EXPECT_STREQ(L(q).Kenmerk, "q1");
}

TEST_F(BelBoom, TheElementTableIsNotClearedUnderAnOpenTree) {
    HBELITEM g = GewGroep(proj_, "G1");
    // Nodes take their kind from the shared element table. Clearing it under an open tree would
    // leave them without data, so the request is refused and the node still knows its kind.
    EXPECT_FALSE(app_->WisTreeElements());
    EXPECT_EQ(boom_->GetNodeKind(g), WeightGroup);
    boom_.reset();
    EXPECT_TRUE(app_->WisTreeElements());
    EXPECT_TRUE(BelTreeElements().empty());
}

}  // namespace
