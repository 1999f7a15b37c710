// The load-library dialog, the new-weight-calculation and thickness dialogs, and the library
// information exports.
#include "BelBiebApp.h"
#include "BelBiebDialogen.h"
#include "DlgGew.h"
#include "QnLibServices.h"
#include "krdialog.h"
#include "krtest.h"
#include "plat_krlib_about.h"
#include "plat_win32_menu.h"

// These exports are declared by hand, so the signatures have to be kept equal to their
// definitions.
KR_CAPI float Rel_Info_KRGEW();
KR_CAPI int KRGEW_MSVS_CheckVersie();
KR_CAPI int Init_of_Exit_KRGEW(const char* caller, int flag);

namespace {

// Every test begins with an empty application object and registered dialog templates. The dialog
// opened last is kept in dlg_ so that TearDown can close it, also when a test stops halfway.
class BelBiebDialoog : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        BelBiebApp_Reset();
        BelBieb_RegisterTemplates();
    }
    void TearDown() override {
        // A test may have destroyed the dialog itself, so the handle is checked first. The dialog
        // goes before the application object whose loads it shows.
        if (dlg_ && ::IsWindow(dlg_)) ::DestroyWindow(dlg_);
        BelBiebApp_Reset();
        krtest::Test::TearDown();
    }
    // A load of one part of the value in the group of the collection.
    static CBelasting& Last(CProjectBelastingen& c, const char* groep, const char* naam, double kNm2) {
        // An existing group of that name is used again, so several calls with the same name fill
        // one group.
        CBelastingGroep& g = c.GetGroep(c.ZoekOfVoegGroepToe(groep));
        CBelasting& b = g.GetLast(g.VoegLastToe(naam, "", 21));
        b.VoegDeelToe("Laag", true);
        b.GetDeel(0).m_fBelasting = kNm2;
        // The total follows from the parts, so it is recalculated after the part got its value.
        b.HerberekenTotaal();
        return b;
    }
    // Opens the dialog without a help table and gives the object behind the window, or null if
    // there is none. It overwrites dlg_, so an earlier dialog has to be destroyed before a second
    // call.
    CDialogBelastingBieb* Open() {
        dlg_ = KRGEW_ShowBelastingBieb(RECT{}, nullptr);
        return static_cast<CDialogBelastingBieb*>(CWnd::FromHandlePermanent(dlg_));
    }
    HWND dlg_ = nullptr;
};

TEST_F(BelBiebDialoog, TheHelpButtonShowsTheLibraryTopicOfTheHostsTable) {
    krlib::ResetAboutAndHelp();
    const KRLIB_HELPITEM tabel[] = {{"ProfDlg", 1}, {"Gewichtsbibliotheek", 144123}};
    const BEL_HELPTABEL help{2, const_cast<KRLIB_HELPITEM*>(tabel)};
    dlg_ = KRGEW_ShowBelastingBieb(RECT{}, &help);
    auto* dlg = static_cast<CDialogBelastingBieb*>(CWnd::FromHandlePermanent(dlg_));
    ASSERT_NE(dlg, nullptr);
    // The command is given to the dialog directly, as a click on its help button would do. It must
    // look up its topic by name, since the id is that of the second entry of the table.
    dlg->OnCmdMsg(19012, BN_CLICKED);
    ASSERT_EQ(krlib::RecordedHelpCalls().size(), 1u);
    EXPECT_EQ(krlib::RecordedHelpCalls()[0].id, 144123u);
    EXPECT_EQ(krlib::RecordedHelpCalls()[0].command, 1u);
    // A table without the topic: the help system's own id of the weight library, 144000.
    BelBiebApp().m_help = BEL_HELPTABEL{1, const_cast<KRLIB_HELPITEM*>(tabel)};
    // The count in the table limits the search and not the length of the array: with a count of 1
    // the second entry is not seen, while the first is still found below.
    EXPECT_EQ(KRGEW_FindHelpId("Gewichtsbibliotheek"), 144000);
    EXPECT_EQ(KRGEW_FindHelpId("ProfDlg"), 1);
    krlib::ResetAboutAndHelp();
}

TEST_F(BelBiebDialoog, InTheLibraryDialogOnlyDeleteActsFromTheContextMenu) {
    CProjectBelastingen& bieb = BelBiebApp().m_bibliotheek;
    bieb.ZoekOfVoegGroepToe("WANDEN");
    CDialogBelastingBieb* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    CTreeBelastingBieb& t = dlg->m_boom;
    HBELITEM groep = t.FindNodeOfKind(t.GetRootItem(), LoadGroup, true);
    // The roots are tried one after another, because the group was added to the library and the
    // project, the first root, has none.
    for (HBELITEM r = t.GetRootItem(); r && !groep; r = t.GetNextSiblingItem(r)) groep = t.FindNodeOfKind(r, LoadGroup, true);
    ASSERT_NE(groep, nullptr);
    // The collection is fetched while the node exists; it is still needed for the count after the
    // group has been deleted.
    CProjectBelastingen& c = t.GetNodeCollection(groep);
    const int groepen = c.GetAantalGroepen();
    // No root has a menu here; the group's menu is shown, its creation commands do nothing, also
    // while a weight dialog is open.
    CDlgGew* gew = new CDlgGew(CWnd::FromHandle(dlg_));
    // A menu that was shown leaves a record, so an unchanged count proves that the root showed
    // none.
    const size_t voor = win32::ShownMenus().size();
    EXPECT_EQ(t.OnRButtonDown(t.GetRootItem()), 0u);
    EXPECT_EQ(win32::ShownMenus().size(), voor);
    for (UINT opdracht : {32792u, 32790u}) {
        // The choice must be set before the menu opens. The chosen command is returned even when
        // nothing is done with it, so the group count and the child nodes have to show that it had
        // no effect.
        win32::ScriptPopupMenu(opdracht);
        EXPECT_EQ(t.OnRButtonDown(groep), opdracht);
        EXPECT_EQ(c.GetAantalGroepen(), groepen) << opdracht;
        EXPECT_EQ(t.GetChildItem(groep), nullptr) << opdracht;
    }
    // The empty group is deleted.
    win32::ScriptPopupMenu(32794);
    t.OnRButtonDown(groep);
    // Deleting has to remove the node as well as the group in the collection; the two are checked
    // apart.
    EXPECT_FALSE(t.Contains(groep));
    EXPECT_EQ(c.GetAantalGroepen(), groepen - 1);
    gew->DestroyWindow();
}

TEST_F(BelBiebDialoog, TheTreesOfBothDialogsShowTheImagesOfTheLoadPictures) {
    // The pictures' strip is 512 x 16 pixels: 32 images of 16 pixels.
    CDialogBelastingBieb* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(ImageList_GetImageCount(dlg->m_boom.GetImageList()), 32);
    CDlgGew* gew = new CDlgGew(CWnd::FromHandle(dlg_));
    EXPECT_EQ(ImageList_GetImageCount(gew->m_tree.GetImageList()), 32);
    gew->DestroyWindow();
}

// After the initialisation each button holds the 16 x 16 pictures of its normal, hot and disabled
// look and shows them above its caption; the expand/collapse button's pictures follow its state.
TEST_F(BelBiebDialoog, TheButtonsHoldTheirPicturesAfterTheInitialisation) {
    CDialogBelastingBieb* d = Open();
    ASSERT_NE(d, nullptr);
    // The resource a look was loaded from, after checking it is a picture of 16 x 16 (0: none).
    auto bron = [](const CBelBiebButton& k, CBCGPButton::Look look) -> UINT {
        HBITMAP b = k.GetBitmap(look);
        if (!b) return 0;
        BITMAP bm{};
        EXPECT_EQ(GetObjectA(b, sizeof bm, &bm), static_cast<int>(sizeof bm));
        EXPECT_EQ(bm.bmWidth, 16);
        EXPECT_EQ(bm.bmHeight, 16);
        return win32::BitmapSource(b);
    };
    // The buttons are held by reference, so the table is valid as long as the dialog exists. The 0
    // entries are buttons without a picture for the disabled look.
    const struct {
        const CBelBiebButton& knop;
        int id;
        UINT normaal, heet, uit;
    } knoppen[] = {{d->m_knopToewijzen, 19004, 18138, 18168, 18169},
                   {d->m_knopSluiten, 19021, 18139, 18174, 0},
                   {d->m_knopWissel, 19002, 18140, 18172, 0},
                   {d->m_knopHelp, 19012, 19001, 18170, 18171}};
    for (const auto& k : knoppen) {
        EXPECT_EQ(k.knop.m_hWnd, ::GetDlgItem(dlg_, k.id));
        EXPECT_TRUE(k.knop.m_bTopImage) << k.id;
        EXPECT_EQ(bron(k.knop, CBCGPButton::Normal), k.normaal) << k.id;
        EXPECT_EQ(bron(k.knop, CBCGPButton::Hot), k.heet) << k.id;
        EXPECT_EQ(bron(k.knop, CBCGPButton::Disabled), k.uit) << k.id;
    }
    // The dialog starts collapsed. The first click expands it and brings the other pair of
    // pictures, the second collapses it and brings back the pair it started with.
    for (UINT normaal : {18153u, 18140u}) {
        ::SendMessageA(dlg_, WM_COMMAND, MAKEWPARAM(19002, BN_CLICKED), 0);
        EXPECT_EQ(bron(d->m_knopWissel, CBCGPButton::Normal), normaal);
        EXPECT_EQ(bron(d->m_knopWissel, CBCGPButton::Hot), normaal == 18153u ? 18173u : 18172u);
    }
    // Enter on a button of the dialog runs its command: the toggle expands again.
    d->m_knopWissel.SendMessage(WM_CHAR, VK_RETURN, 0);
    EXPECT_TRUE(d->m_bUitgeklapt);
}

TEST_F(BelBiebDialoog, TheTotalIsShownWithTwoDecimalsAndOnlyWhenPositive) {
    CDialogBelastingBieb* d = Open();
    ASSERT_NE(d, nullptr);
    const struct {
        double waarde;
        const char* tekst;
    } gevallen[] = {{12.345, "12.35"}, {6.0, "6.00"}, {0.0, ""}, {-1.0, ""}};
    // The order matters: 0.0 comes after 6.0, so the field must really be emptied and not just
    // left as it was.
    for (const auto& g : gevallen) {
        d->ShowLoadTotal(g.waarde);
        EXPECT_EQ(krtest::Text(dlg_, 19009), g.tekst) << g.waarde;
    }
}

// A grid's hint shows in 19011; the mouse moving over the dialog itself hides it again.
TEST_F(BelBiebDialoog, TheHintShowsUntilTheMouseMovesOverTheDialog) {
    CDialogBelastingBieb* d = Open();
    ASSERT_NE(d, nullptr);
    // The first argument shows the hint; the text is set in the same call.
    d->ShowHint(true, "Beton 25 kN/m3");
    EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(dlg_, 19011)));
    EXPECT_EQ(krtest::Text(dlg_, 19011), "Beton 25 kN/m3");
    ::SendMessageA(dlg_, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(dlg_, 19011)));
}

// An assigned load goes to the project group with the same name as its library group. A load there
// with equal parts is reused; otherwise a copy is made with the first free name and code.
TEST_F(BelBiebDialoog, ALibraryLoadIsAssignedUnderAFreeNameOrReusesAnEqualOne) {
    CAppBelastingBieb& app = BelBiebApp();
    Last(app.m_bibliotheek, "VLOEREN", "Vloer", 6.33);
    // Both names exist with other values, 5.0 and 4.0 against 6.33, so neither may be reused. The
    // codes are filled in by hand to make Q1 and Q2 taken.
    Last(app.m_project, "VLOEREN", "Vloer", 5.0).m_strCode = "Q1";        // other parts
    Last(app.m_project, "VLOEREN", "Vloer (2)", 4.0).m_strCode = "Q2";    // other parts too
    CDialogBelastingBieb* d = Open();
    CTreeBelastingBieb& t = d->m_boom;
    // The library is the second root, after the project; its first group holds the one load.
    HBELITEM bieb = t.GetNextSiblingItem(t.GetRootItem());
    HBELITEM last = t.GetChildItem(t.GetChildItem(bieb));
    ASSERT_STREQ(t.GetItemText(last), "Vloer");
    d->WijsLastToe(last);
    CBelastingGroep& g = app.m_project.GetGroep(0);
    ASSERT_EQ(g.GetAantal(), 3);
    EXPECT_STREQ(g.GetLast(2).GetOmschrijving(), "Vloer (3)");
    EXPECT_STREQ(g.GetLast(2).m_strCode, "Q3");
    EXPECT_FLOAT_EQ(g.GetLast(2).m_fTotaal, 6.33f);
    HBELITEM nieuw = t.GetSelectedItem();
    ASSERT_NE(nieuw, nullptr);
    EXPECT_STREQ(t.GetItemText(nieuw), "Vloer (3)");
    // the same load again is equal to the one just made: its code and node are reused
    d->WijsLastToe(last);
    EXPECT_EQ(g.GetAantal(), 3);
    EXPECT_EQ(t.GetSelectedItem(), nieuw);
    EXPECT_STREQ(g.GetLast(2).m_strCode, "Q3");
}

// The assign button needs a selected load and known members. Either can change while the dialog is
// open, so both routes have to update the button.
TEST_F(BelBiebDialoog, TheAssignButtonFollowsTheSelectionAndTheMembers) {
    CAppBelastingBieb& app = BelBiebApp();
    Last(app.m_bibliotheek, "DAKEN", "Dak", 1.0);
    CDialogBelastingBieb* d = Open();
    CTreeBelastingBieb& t = d->m_boom;
    HBELITEM groep = t.GetChildItem(t.GetNextSiblingItem(t.GetRootItem()));
    EXPECT_FALSE(krtest::Enabled(dlg_, 19004));
    t.SelectItem(t.GetChildItem(groep));
    EXPECT_FALSE(krtest::Enabled(dlg_, 19004));  // no members known yet
    // The total depends on the selected load alone and shows before any members are known.
    EXPECT_EQ(krtest::Text(dlg_, 19009), "1.00");
    KRGEW_SetStavenSelectie("S1, S2");
    EXPECT_TRUE(krtest::Enabled(dlg_, 19004));
    KRGEW_SetStavenSelectie("");  // an empty selection never disables it
    EXPECT_TRUE(krtest::Enabled(dlg_, 19004));
    t.SelectItem(groep);
    // Members are still known here, but a group cannot be assigned; its selection also empties the
    // total.
    EXPECT_FALSE(krtest::Enabled(dlg_, 19004));
    EXPECT_EQ(krtest::Text(dlg_, 19009), "");
}

TEST_F(BelBiebDialoog, TheFirstDialogFixesTheCollapsedSizeForLaterOnes) {
    CDialogBelastingBieb* d = Open();
    // This is a copy, so it can be compared with the rectangles after a second dialog has been
    // opened.
    const BelBiebRechthoeken r = BelBieb_Rechthoeken();
    ASSERT_TRUE(r.gezet);
    RECT w{};
    d->GetWindowRect(&w);
    EXPECT_EQ(w.right - w.left, r.verkleind.right - r.verkleind.left);  // collapsed at start
    EXPECT_LT(r.verkleind.right, r.vol.right);
    // A control outside the visible part is disabled, so that it cannot be reached with the
    // keyboard while the dialog is collapsed. Expanding enables it again.
    EXPECT_FALSE(krtest::Enabled(dlg_, 19003));  // in the cut-off strip
    EXPECT_EQ(krtest::Text(dlg_, 19002), std::string(KrgewTekst(31)));
    ::SendMessageA(dlg_, WM_COMMAND, MAKEWPARAM(19002, BN_CLICKED), 0);
    d->GetWindowRect(&w);
    EXPECT_EQ(w.right - w.left, r.vol.right - r.vol.left);
    EXPECT_TRUE(krtest::Enabled(dlg_, 19003));
    ::DestroyWindow(dlg_);
    Open();  // a later dialog keeps the rectangles of the first
    EXPECT_EQ(BelBieb_Rechthoeken().vol.right, r.vol.right);
    EXPECT_EQ(BelBieb_Rechthoeken().verkleind.right, r.verkleind.right);
}

TEST_F(BelBiebDialoog, NewWeightCalculationPreparations) {
    // The columns are the two preparations, the checks expected in 19232 and 19233, and whether
    // 19233 can be changed. Conversion checks 19233; the frame program clears 19232 and frees
    // 19233.
    const struct {
        bool frame, conversie;
        int eerste, derde;
        bool derdeAan;
    } gevallen[] = {{false, true, 1, 1, false}, {true, true, 0, 1, true}, {false, false, 1, 0, false}};
    for (const auto& g : gevallen) {
        CNewGewBer dlg(nullptr);
        if (g.frame) dlg.VoorFrameProgramma();
        if (g.conversie) dlg.VoorConversie();
        // The start value of -1 is no check state, so a script that never ran would make the
        // comparison fail.
        int eerste = -1, derde = -1;
        bool aan = false;
        // The checks are read while the dialog runs, since its controls are gone once RunModal
        // returns.
        EXPECT_EQ(krtest::RunModal(dlg, {win32::ActCall([&](HWND h) {
                      eerste = krtest::Checked(h, 19232);
                      derde = krtest::Checked(h, 19233);
                      aan = krtest::Enabled(h, 19233);
                  })}),
                  IDOK);
        EXPECT_EQ(eerste, g.eerste);
        EXPECT_EQ(derde, g.derde);
        EXPECT_EQ(aan, g.derdeAan);
        // The choice stays 1 in all three cases, whatever was prepared.
        EXPECT_EQ(dlg.m_nKeuze, 1);
    }
}

// OK is refused with a beep as long as a part has no load. The dialog works on the caller's load
// itself, so a thickness set from outside counts at the next OK.
TEST_F(BelBiebDialoog, TheThicknessDialogClosesOnlyWhenEveryPartHasALoad) {
    CBelasting last;
    last.VoegDeelToe("Beton", true);
    last.GetDeel(0).m_fVolumeGewicht = 25.0;
    {
        CDialogDiktes dlg(last, nullptr);
        // The beep counter runs on over the tests, so the difference is compared and not the count
        // itself.
        const int piepjes = win32::BeepCount();
        // OK beeps while the part is 0 kN/m2; 0.2 m x 25 kN/m3 gives it 5 kN/m2, then OK closes
        EXPECT_EQ(krtest::RunModal(dlg, {win32::ActClick(IDOK), win32::ActCall([&](HWND) { last.ZetDikte(0, 0.2); }),
                                         win32::ActClick(IDOK)}),
                  IDOK);
        EXPECT_EQ(win32::BeepCount(), piepjes + 1);
        EXPECT_FLOAT_EQ(last.GetDeel(0).m_fBelasting, 5.0f);
        // Setting the thickness updates the total as well, with no separate recalculation here.
        EXPECT_FLOAT_EQ(last.m_fTotaal, 5.0f);
    }
    // The part kept its 5 kN/m2 from the first dialog, so a single OK is enough to close this one.
    CDialogDiktes dlg(last, nullptr);
    EXPECT_EQ(krtest::RunModal(dlg, {win32::ActClick(IDOK)}), IDOK);
}

TEST_F(BelBiebDialoog, LibraryInformationExports) {
    EXPECT_EQ(Rel_Info_KRGEW(), 5.91f);
    EXPECT_EQ(KRGEW_MSVS_CheckVersie(), 17);
    win32::ClearDebugOutput();
    // With the switch off the call must return 0 and write nothing; with it on it returns 1 and
    // writes one line with the caller's name and the library's.
    DebugPrint_SetSwitch(0);
    EXPECT_EQ(Init_of_Exit_KRGEW("krcon", 1), 0);
    EXPECT_EQ(win32::DebugOutput(), "");
    DebugPrint_SetSwitch(1);
    EXPECT_EQ(Init_of_Exit_KRGEW("krcon", 1), 1);
    // The switch is shared, so it is turned off before the last check; a failure there cannot
    // leave it on for later tests.
    DebugPrint_SetSwitch(0);
    EXPECT_EQ(win32::DebugOutput(), "KRAPP_Init_of_Exit signing ON  : krcon KRGEW\n");
}

}  // namespace
