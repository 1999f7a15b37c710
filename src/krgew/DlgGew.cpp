/*
 * Builds and runs the dialog in which a tree of loads on the left decides which page stands on the
 * right. The constructor registers the template and creates the window, OnInitDialog measures the
 * layout and fills the tree, and from then on each selection change closes, opens or refills a
 * page. The page pointers are the shared state: a page clears its own pointer when it is
 * destroyed, and the insert, delete and edit-mode commands pick their grid by testing which
 * pointer is set. Button clicks and translated keys both end in OnCmdMsg.
 */
#include "DlgGew.h"

#include <cstring>

#include "BelBiebApp.h"
#include "DlgGewPaginas.h"
#include "QnSjabloon.h"
#include "VariabeleGrid.h"
#include "plat_bcg_grid.h"
#include "plat_krlib.h"
#include "plat_krlib_about.h"

// Set by the constructor before the window exists and cleared when the dialog goes. The pages read
// their grid position through it and skip their layout while it is null.
CDlgGew* g_pDlgGew = nullptr;

#ifndef VK_F1
#define VK_F1 0x70
#endif
#ifndef VK_F10
#define VK_F10 0x79
#endif

namespace {

// The reentry guard of the selection handler, set around a programmatic re-selection.
bool g_bHerselectie = false;

// Pairs of control number and bitmap number. The template code lays the buttons out from the first
// number and the constructor fills m_knopBitmap from both, so one added pair is enough for a new
// button. In 19004, 19234 and 19243 the two numbers differ.
constexpr int kImageButtons[][2] = {{19235, 19235}, {19236, 19236}, {19237, 19237}, {19238, 19238},
                                    {19239, 19239}, {19240, 19240}, {32808, 32808}, {32809, 32809},
                                    {19001, 19001}, {19002, 19002}, {19004, 19232}, {19234, 19233},
                                    {19243, 57670}};

// Reads a fixed-size text field. The length is bounded by N, so a field filled to its last byte
// without a terminator yields N characters and no more.
template <size_t N>
CString Veld(const char (&f)[N]) {
    return CString(f, static_cast<int>(strnlen(f, N)));
}

}  // namespace

void DlgGew_RegisterTemplates() {
    // Each dialog constructor calls this, so a second call finds the template and leaves it alone.
    if (win32::FindDialogTemplate(MAKEINTRESOURCE(18107))) return;
    win32::DialogTemplate t;
    t.cx = 900;
    t.cy = 600;
    t.style = WS_CHILD;
    auto& c = t.controls;
    // Buttons are 20 wide on a step of 22, which leaves a gap of 2: the first starts at 5, the
    // second at 27, the thirteenth at 5 + 12 * 22 = 269.
    int x = 5;
    for (const auto& b : kImageButtons) {
        c.push_back(QnSjabloonItem("Button", b[0], BS_PUSHBUTTON | WS_TABSTOP, x, 5, 20, 20));
        x += 22;
    }
    c.push_back(QnSjabloonItem("SysTreeView32", 19000, WS_TABSTOP | WS_BORDER, 5, 30, 250, 500));
    c.push_back(QnSjabloonItem("Button", 19231, BS_AUTOCHECKBOX | WS_TABSTOP, 265, 560, 120, 16));
    c.push_back(QnSjabloonItem("Button", 19232, BS_PUSHBUTTON | WS_TABSTOP, 395, 560, 200, 20));
    c.push_back(QnSjabloonItem("Button", 19233, BS_PUSHBUTTON | WS_TABSTOP, 605, 560, 200, 20));
    c.push_back(QnSjabloonItem("Button", 19017, BS_PUSHBUTTON, 815, 560, 60, 20));
    win32::RegisterDialogTemplate(MAKEINTRESOURCE(18107), t);
}

UINT DlgGew_Accelerator(UINT key, bool ctrl, bool shift) {
    // Table 19009: the tree commands from the keyboard.
    if (key == VK_F1 && !ctrl && !shift) return 19243;
    // 0x5D is the Windows context-menu key. It and Shift+F10 give the command that OnCmdMsg hands
    // to the tree's right-button handler.
    if (key == 0x5D || (key == VK_F10 && shift)) return 32775;
    // Shift is not looked at for the Ctrl keys, so Ctrl+Shift+C gives the same command as Ctrl+C.
    if (ctrl && key == 'C') return 19004;
    if (ctrl && key == VK_UP) return 19001;
    if (ctrl && key == VK_DOWN) return 19002;
    return 0;
}

// Kinds 3 to 5 and unknown kinds share image 0, which is also what ImageForElement returns for an
// element it cannot reach.
int CDlgGew::ImageForKind(int kind) {
    switch (kind) {
        case 1: return 20;
        case 2: return 21;
        case 6: return 16;
        case 7: return 17;
        case 8: return 18;
        case 9: return 19;
        default: return 0;
    }
}

int CDlgGew::ImageForElement(const BEL_GEWICHTBER* record, int e) {
    // A null record leaves el null, so the next line returns before record is used again.
    const BEL_TREE_ELEMENT* el = record ? BelElementen<BEL_TREE_ELEMENT>(record->Tree) : nullptr;
    if (!el || e < 0 || e >= record->Tree.n) return 0;
    return ImageForKind(el[e].Soort);
}

CString CDlgGew::ElementName(const BEL_GEWICHTBER* record, int e) {
    const BEL_TREE_ELEMENT* el = record ? BelElementen<BEL_TREE_ELEMENT>(record->Tree) : nullptr;
    if (!el || e < 0 || e >= record->Tree.n) return CString();
    const int i = el[e].Index;
    // Index counts within the array that Soort selects: kind 9 with index 2 means record->Last[2].
    // An absent array or an index outside it gives an empty name instead of a read past the end.
    auto binnen = [&](const BEL_ARRAY& a) { return a.p.get() != nullptr && i >= 0 && i < a.n; };
    switch (el[e].Soort) {
        case 6: return binnen(record->Groep) ? Veld(BelElementen<BEL_GROEP>(record->Groep)[i].Naam) : CString();
        case 7: return binnen(record->Onderdeel) ? Veld(BelElementen<BEL_ONDERDEEL>(record->Onderdeel)[i].Naam) : CString();
        case 8: return binnen(record->VarGroep) ? Veld(BelElementen<BEL_VARGROEP>(record->VarGroep)[i].Naam) : CString();
        case 9: {
            if (!binnen(record->Last)) return CString();
            const BEL_LAST& l = BelElementen<BEL_LAST>(record->Last)[i];
            // The description goes before the Kenmerk field. OnOmschrijvingKwijt of the load page
            // makes the same choice, so a node keeps its text whether it is loaded or edited.
            const CString oms = Veld(l.Omschrijving);
            return oms.IsEmpty() ? Veld(l.Kenmerk) : oms;
        }
        // An unknown kind shows up as a readable text in the tree, unlike an index out of range,
        // which gives an empty one.
        default: return "*error*";
    }
}

// Several kinds share a topic: 2 and 5 give 39303, 4 and 7 give 39305. Anything else, including
// the -1 that OnCmdMsg passes when nothing is selected, gives the general topic 39101.
int CDlgGew::HelpContextForKind(int kind) {
    switch (kind) {
        case 1: return 39202;
        case 2: return 39303;
        case 3: return 39308;
        case 4: return 39305;
        case 5: return 39303;
        case 6: return 39304;
        case 7: return 39305;
        case 8: return 39306;
        case 9: return 39307;
        default: return 39101;
    }
}

// ---- creation --------------------------------------------------------------------------------
CDlgGew::CDlgGew(CWnd* parent) : CDlgGewBasis(18107, parent) {
    EnableVisualManagerStyle(TRUE, FALSE);
    m_nCurKind = -1;
    m_nEditMode = 0;
    m_hAccel = true;
    // Must come before Create, as must the template registration: OnInitDialog runs during the
    // creation and already fills the tree, and code called from there may look the dialog up
    // through this pointer.
    g_pDlgGew = this;
    DlgGew_RegisterTemplates();
    Create(18107, parent);
    if (m_hWnd && parent && parent->m_hWnd) {
        RECT r{};
        parent->GetClientRect(&r);
        MoveWindow(0, 0, r.right - r.left, r.bottom - r.top);
    }
    // This control stays hidden, and OnCmdMsg accepts its command without doing anything.
    if (CWnd* c = GetDlgItem(19017)) c->ShowWindow(SW_HIDE);
    for (const auto& b : kImageButtons)
        if (CWnd* k = GetDlgItem(b[0])) {
            // The caption is emptied because the button is to show its bitmap. Buttons 19232 and
            // 19233 occur in the table just as bitmap numbers, so they keep a caption.
            m_knopBitmap[b[0]] = b[1];
            k->SetWindowText("");
        }
}

CDlgGew::~CDlgGew() {
    // Compared first, so that destroying an older dialog does not wipe the registration of a newer
    // one.
    if (g_pDlgGew == this) g_pDlgGew = nullptr;
}

BOOL CDlgGew::OnInitDialog() {
    m_tree.SubclassDlgItem(19000, this);
    RECT r{};
    m_tree.GetWindowRect(&r);
    POINT lt{r.left, r.top}, rb{r.right, r.bottom};
    ::ScreenToClient(m_hWnd, &lt);
    ::ScreenToClient(m_hWnd, &rb);
    // The three measures from here on are the layout contract with the pages: the top of the tree,
    // the left edge of a page grid at 10 right of the tree, and the strip kept free at the bottom
    // for the edit controls.
    m_nTreeTop = lt.y;
    m_nPageLeft = rb.x + 10;
    const double f = bcg::DpiScale();
    // Adding 0.5 rounds to the nearest pixel: at a scale of 1.25, 87.5 + 0.5 gives 88.
    m_nBottomMargin = f != 1.0 ? static_cast<int>(70 * f + 0.5) : 70;
    CDlgGewBasis::OnInitDialog();
    m_tree.LaadBeelden(20);
    // Hooked up before the tree is filled, so a selection made from here on reaches the page
    // switching.
    m_tree.m_bijSelectie = [this](HBELITEM oud, HBELITEM nieuw) { OnTreeSelChanged(oud, nieuw); };
    FillLibraryTree(BelBiebApp().m_bibliotheek, 1);
    EnableEditButtons(false);
    return TRUE;
}

void CDlgGew::DoDataExchange(CDataExchange* dx) {
    CDlgGewBasis::DoDataExchange(dx);
    // Ties m_nEditMode to the check box in both directions. Code that sets the member must call
    // UpdateData(FALSE) before anything reads the box back, or the old tick wins.
    DDX_Check(dx, 19231, m_nEditMode);
}

BOOL CDlgGew::PreTranslateMessage(MSG* msg) {
    // Limited to key presses aimed at this dialog or a window inside it. A key that maps to a
    // command is consumed, so Ctrl+Up moves the node and does not also scroll or move the
    // selection in the tree.
    if (m_hAccel && msg && msg->message == WM_KEYDOWN && (msg->hwnd == m_hWnd || ::IsChild(m_hWnd, msg->hwnd))) {
        const UINT cmd = DlgGew_Accelerator(static_cast<UINT>(msg->wParam), CGXGridWnd::CtrlHeld(), CGXGridWnd::ShiftHeld());
        if (cmd) {
            OnCmdMsg(cmd, BN_CLICKED);
            return TRUE;
        }
    }
    return CDlgGewBasis::PreTranslateMessage(msg);
}

void CDlgGew::PostNcDestroy() {
    // The base deletes the object: nothing of it is touched after.
    if (g_pDlgGew == this) g_pDlgGew = nullptr;
    // Makes the base class run delete on this object, so a CDlgGew whose window is destroyed must
    // have been made with new.
    m_bZelfVerwijderen = true;
    CDlgGewBasis::PostNcDestroy();
    // Goes through the application object and reads no member, since this object no longer exists
    // here.
    BelBiebApp().m_pHuidigeDialoog = nullptr;
}

// The control number doubles as the string number. A null control or a missing string gives an
// empty text, and the buffer limits a tooltip to 255 characters.
CString CDlgGew::TooltipText(HWND control) const {
    const int id = control ? ::GetDlgCtrlID(control) : 0;
    if (id == 0) return CString();
    char buf[256] = {};
    LoadStringA(KRLIB_GetTxtLib(), static_cast<UINT>(id), buf, sizeof buf);
    return buf;
}

// ---- trees -----------------------------------------------------------------------------------
void CDlgGew::FillLibraryTree(CBibliotheek& library, int rootImage) {
    auto zet = [&](HBELITEM n, int beeld) { m_tree.SetItemImage(n, beeld, beeld); };
    // The library root is added last and the project root in FillProjectTree first, so the project
    // stands on top whichever of the two is filled first.
    HBELITEM root = m_tree.InsertNode(Collection, 0, 0, library.GetNaam(), CQnTreeCtrl::ROOT, CQnTreeCtrl::LAST);
    zet(root, rootImage);
    zet(m_tree.InsertNode(MaterialsFolder, 0, 0, KrgewTekst(132), root, CQnTreeCtrl::LAST), 1);
    zet(m_tree.InsertNode(PartsFolder, 0, 0, KrgewTekst(133), root, CQnTreeCtrl::LAST), 1);
    HBELITEM map = m_tree.InsertNode(LoadsFolder, 0, 0, KrgewTekst(134), root, CQnTreeCtrl::LAST);
    zet(map, 1);
    for (int i = 0; i < library.GetAantalGroepen(); ++i) {
        CBelastingGroep& g = library.GetGroep(i);
        // The node index is the position of the group in the library, and below it the position of
        // the load within its group. These numbers have meaning only together with the parent
        // node.
        HBELITEM gn = m_tree.InsertNode(LoadGroup, i, 0, g.GetNaam(), map, CQnTreeCtrl::LAST);
        zet(gn, rootImage);
        for (int j = 0; j < g.GetAantal(); ++j) {
            CBelasting& b = g.GetLast(j);
            zet(m_tree.InsertNode(Load, j, 0, b.GetOmschrijving(), gn, CQnTreeCtrl::LAST), b.GetAfbeelding());
        }
    }
}

void CDlgGew::FillProjectTree(CProjectBelastingen& project, const BEL_GEWICHTBER* record, int& rootImage) {
    auto zet = [&](HBELITEM n, int beeld) { m_tree.SetItemImage(n, beeld, beeld); };
    HBELITEM root = m_tree.InsertNode(Collection, 0, 0, project.GetNaam(), CQnTreeCtrl::ROOT, CQnTreeCtrl::FIRST);
    zet(root, rootImage);
    HBELITEM map = m_tree.InsertNode(LoadsFolder, 0, 0, KrgewTekst(131), root, CQnTreeCtrl::LAST);
    zet(map, 1);
    for (int i = 0; i < project.GetAantalGroepen(); ++i) {
        CBelastingGroep& g = project.GetGroep(i);
        HBELITEM gn = m_tree.InsertNode(LoadGroup, i, 0, g.GetNaam(), map, CQnTreeCtrl::LAST);
        zet(gn, 20);
        for (int j = 0; j < g.GetAantal(); ++j) {
            CBelasting& b = g.GetLast(j);
            zet(m_tree.InsertNode(Load, j, 0, b.GetOmschrijving(), gn, CQnTreeCtrl::LAST), b.GetAfbeelding());
        }
    }
    // The second half hangs the calculation elements under the project root. They come as a flat
    // list in display order, with Niveau as the depth.
    const BEL_TREE_ELEMENT* el = record ? BelElementen<BEL_TREE_ELEMENT>(record->Tree) : nullptr;
    // ouders[d] is the latest node at depth d, with the root at 0, so an element of depth d goes
    // under ouders[d - 1].
    HBELITEM ouders[10] = {root};
    for (int e = 0; el && e < record->Tree.n; ++e) {
        const int d = el[e].Niveau;
        // A depth outside 1 to 9, or one that skips a level, has no parent in the table.
        if (d < 1 || d > 9 || !ouders[d - 1]) continue;
        HBELITEM n = m_tree.InsertNode(el[e].Soort, el[e].Index, el[e].Waarde, ElementName(record, e), ouders[d - 1],
                                       CQnTreeCtrl::LAST);
        zet(n, ImageForElement(record, e));
        ouders[d] = n;
        // Forgets the deeper nodes of the previous branch. With depths 1, 2, 1, 3 the last element
        // finds ouders[2] empty and is skipped; without this it would land under the second
        // element, in the wrong branch.
        for (int k = d + 1; k < 10; ++k) ouders[k] = nullptr;
    }
    m_tree.ExpandAll(true);
}

// ---- pages -----------------------------------------------------------------------------------
void CDlgGew::StorePages() {
    // The result is dropped on purpose: a cell the grid refuses does not hold up the copy command
    // that calls this.
    if (m_pLastTabel) (void)m_pLastTabel->CheckGrid();
    if (m_pVariabeleDlg) m_pVariabeleDlg->Store();
    if (m_pLijnLastDlg) m_pLijnLastDlg->Store();
}

void CDlgGew::EnableEditButtons(bool enable) {
    // The check box and both page buttons go together. OnTreeSelChanged turns all three off and
    // then enables just the box again on pages that use it.
    for (int id : {19231, 19232, 19233})
        if (CWnd* k = GetDlgItem(id)) k->EnableWindow(enable);
}

bool CDlgGew::IsEditModeCommandEnabled() const { return m_pLastTabel != nullptr || m_pGroepTabel != nullptr; }

// Destroying a page also deletes it and clears its pointer, through PostNcDestroy of the page.
// Kind 2 is absent because the load page may refuse to close, and OnTreeSelChanged has to act on
// that answer.
void CDlgGew::SluitPagina(int kind) {
    switch (kind) {
        case 1: if (m_pGroepTabel) m_pGroepTabel->DestroyWindow(); break;
        case 3: if (m_pMateriaalTabel) m_pMateriaalTabel->DestroyWindow(); break;
        case 4: if (m_pBelastOnd) m_pBelastOnd->DestroyWindow(); break;
        case 8: if (m_pVariabeleDlg) m_pVariabeleDlg->DestroyWindow(); break;
        case 9: if (m_pLijnLastDlg) m_pLijnLastDlg->DestroyWindow(); break;
        default: break;
    }
}

bool CDlgGew::HerstelSelectie(HBELITEM oud) {
    // Selecting the node runs OnTreeSelChanged again. The flag makes that inner call return before
    // it closes or opens a page, so the page that refused stays as it was.
    g_bHerselectie = true;
    m_tree.SelectItem(oud);
    g_bHerselectie = false;
    return false;
}

void CDlgGew::OnTreeSelChanged(HBELITEM oud, HBELITEM nieuw) {
    int oudeSoort = oud ? m_tree.GetNodeKind(oud) : m_nCurKind;
    // Without a usable kind from the old node, the kind recorded at the last completed change says
    // which page is open.
    if (oudeSoort == 0 || oudeSoort < 0) oudeSoort = m_nCurKind;
    const int soort = m_tree.GetNodeKind(nieuw);
    if (g_bHerselectie) return;
    // A page is closed when the kind changes and reused otherwise. The focus is moved off the page
    // first, so that an edit field being left handles its loss of focus while the page still
    // exists.
    if (soort != oudeSoort) {
        ::SetFocus(m_hWnd);
        // The load page can hold a cell that its grid will not accept. The selection then goes
        // back to the old node and nothing else changes.
        if (oudeSoort == 2) {
            if (m_pLastTabel && !m_pLastTabel->DestroyWindow()) {
                HerstelSelectie(oud);
                return;
            }
        } else {
            SluitPagina(oudeSoort);
        }
    }
    // Back to a neutral state before the new page is chosen: controls off, box hidden, standard
    // captions, edit mode on. Each case below adds what its page needs.
    EnableEditButtons(false);
    CWnd* box = GetDlgItem(19231);
    if (box) box->ShowWindow(SW_HIDE);
    if (CWnd* k = GetDlgItem(19233)) k->SetWindowText(KrgewTekst(123));
    if (CWnd* k = GetDlgItem(19232)) k->SetWindowText(KrgewTekst(124));
    m_nEditMode = 1;
    bool boxAan = false;
    switch (soort) {
        case LoadGroup: {
            // A load group sits two levels below its root, by way of the loads folder, and a load
            // three. The root text matters because the page uses it to find the collection that
            // owns the group.
            HBELITEM root = m_tree.GetParentItem(m_tree.GetParentItem(nieuw));
            const CString r = m_tree.GetItemText(root), g = m_tree.GetItemText(nieuw);
            if (!m_pGroepTabel) m_pGroepTabel = new CGroepTabel(this, r, g, nieuw);
            else m_pGroepTabel->Vul(r, g, nieuw);
            break;
        }
        case Load: {
            HBELITEM groep = m_tree.GetParentItem(nieuw);
            HBELITEM root = m_tree.GetParentItem(m_tree.GetParentItem(groep));
            const CString r = m_tree.GetItemText(root), g = m_tree.GetItemText(groep), l = m_tree.GetItemText(nieuw);
            // Going from load to load keeps the page. The grid must accept its current cell before
            // SetLoad replaces the contents, otherwise the selection is put back.
            if (!m_pLastTabel) {
                m_pLastTabel = new CLastTabel(this, r, g, l, nieuw);
            } else if (m_pLastTabel->CheckGrid()) {
                m_pLastTabel->SetLoad(r, g, l, nieuw);
            } else {
                HerstelSelectie(oud);
                return;
            }
            boxAan = true;
            break;
        }
        case MaterialsFolder:
            if (!m_pMateriaalTabel) m_pMateriaalTabel = new CMateriaalTabel(this);
            boxAan = true;
            break;
        case PartsFolder:
            if (!m_pBelastOnd) m_pBelastOnd = new CBelastOnd(this);
            boxAan = true;
            break;
        case VariableGroup:
            // An existing page still holds the edits of the previous group, so these are stored
            // before LaadGroep overwrites them. The weight-load page below follows the same order.
            if (!m_pVariabeleDlg) m_pVariabeleDlg = new CVariabeleDlg(this);
            else m_pVariabeleDlg->Store();
            m_nEditMode = 1;
            m_pVariabeleDlg->LaadGroep(nieuw);
            boxAan = true;
            break;
        case WeightLoad:
            if (!m_pLijnLastDlg) m_pLijnLastDlg = new CLijnLastDlg(this, m_tree.GetNodeIndex(nieuw));
            else m_pLijnLastDlg->Store();
            m_nEditMode = 1;
            if (m_pLijnLastDlg) m_pLijnLastDlg->LaadLast(nieuw);
            boxAan = true;
            break;
        default: break;
    }
    if (boxAan && box) {
        box->EnableWindow(TRUE);
        // The box is shown again on the pages where it applies; it stays hidden elsewhere.
        box->ShowWindow(SW_SHOW);
    }
    // Recorded after the last point where the change can be refused, so a refused change leaves
    // the old kind in place.
    m_nCurKind = soort;
    // Pushes edit mode 1 to the box first, because OnEditMode starts by reading the box and would
    // otherwise bring back the user's earlier tick.
    UpdateData(FALSE);
    OnEditMode();
    ::SetFocus(m_tree.m_hWnd);
}

// ---- commands --------------------------------------------------------------------------------
void CDlgGew::OnEditMode() {
    UpdateData(TRUE);
    const bool aan = m_nEditMode == 1;
    if (m_pLastTabel) m_pLastTabel->m_Grid.SetEditMode(aan);
    else if (m_pMateriaalTabel) m_pMateriaalTabel->m_Grid.SetEditMode(aan);
    else if (m_pBelastOnd) m_pBelastOnd->m_Grid.SetEditMode(aan);
}

void CDlgGew::OnInsert() {
    if (m_pLastTabel) {
        m_pLastTabel->m_Grid.InsertPart();
        return;
    }
    if (m_pMateriaalTabel) {
        CDdgBasisMateriaal& g = m_pMateriaalTabel->m_Grid;
        // Row 0 means that there is no current data row, and nothing is inserted.
        const ROWCOL r = g.m_nCurDataRow;
        if (r == 0) return;
        g.InsertItemAt(r);
        // The new row takes the place of the current one, so the cursor stays on number r, limited
        // to the last row.
        g.SetCurrentCell(std::min(r, g.GetRowCount()), 0);
        return;
    }
    if (m_pBelastOnd) {
        CDdgDeelLast& g = m_pBelastOnd->m_Grid;
        const ROWCOL r = g.m_nCurDataRow;
        if (r == 0) return;
        g.InsertItemAt(r);
        g.SetCurrentCell(std::min(r, g.GetRowCount()), 0);
        return;
    }
    if (m_pVariabeleDlg) {
        CVariabeleGrid& g = m_pVariabeleDlg->m_Grid;
        const ROWCOL r = static_cast<ROWCOL>(g.m_nHuidigeVariabele);
        if (r == 0) return;
        g.InsertRows(r, 1);
        g.SetCurrentCell(std::min(r, g.GetRowCount()), 0);
        return;
    }
    if (m_pLijnLastDlg && m_pLijnLastDlg->m_nHuidigeRegel > 0) return;
}

void CDlgGew::OnDelete() {
    if (m_pLastTabel) {
        if (m_pLastTabel->m_Grid.m_nCurrentPart > 0) m_pLastTabel->m_Grid.DeletePart();
        return;
    }
    auto opDdg = [](CDropDownGridWnd& g) {
        const ROWCOL r = g.m_nCurDataRow;
        if (r == 0) return;
        g.DeleteRow(r);
        // After the deletion number r is the next row. When row 5 of 5 goes, min(5, 4) puts the
        // cursor on row 4.
        g.SetCurrentCell(std::min(r, g.GetRowCount()), 0);
    };
    if (m_pMateriaalTabel) return opDdg(m_pMateriaalTabel->m_Grid);
    if (m_pBelastOnd) return opDdg(m_pBelastOnd->m_Grid);
    if (m_pVariabeleDlg) {
        CVariabeleGrid& g = m_pVariabeleDlg->m_Grid;
        const ROWCOL r = static_cast<ROWCOL>(g.m_nHuidigeVariabele);
        if (r == 0) return;
        g.RemoveRows(r, r);
        g.SetCurrentCell(std::min(r, g.GetRowCount()), 0);
    }
}

BOOL CDlgGew::OnCmdMsg(UINT id, int code) {
    if (code != BN_CLICKED) return CDlgGewBasis::OnCmdMsg(id, code);
    // Starts from the root and the last position and lets the tree decide on the place. When it
    // finds none, no node is made.
    auto nieuw = [&](int kind) {
        HBELITEM parent = m_tree.GetRootItem(), pos = CQnTreeCtrl::LAST;
        if (m_tree.FindInsertPlace(kind, parent, pos)) m_tree.NewWeightNode(kind, parent, pos);
    };
    switch (id) {
        case 19231: OnEditMode(); return TRUE;
        case 19232: OnInsert(); return TRUE;
        case 19233: OnDelete(); return TRUE;
        case 19235: nieuw(WeightGroup); return TRUE;
        case 19236: nieuw(WeightPart); return TRUE;
        case 19237:
            nieuw(VariableGroup);
            // Starts editing in the first cell, so that the user can type at once. The page exists
            // here because selecting a variable group opens it.
            if (m_pVariabeleDlg) {
                m_pVariabeleDlg->m_Grid.SetCurrentCell(1, 1);
                ::SetFocus(m_pVariabeleDlg->m_Grid.m_hWnd);
                m_pVariabeleDlg->m_Grid.KeyDown(VK_F2);
            }
            return TRUE;
        case 19238: {
            HBELITEM start = m_tree.FindNodeOfKind(m_tree.GetRootItem(), LoadGroup, false);
            HBELITEM parent = start, pos = CQnTreeCtrl::LAST;
            if (start) m_tree.SelectItem(start);
            if (m_tree.FindInsertPlace(Load, parent, pos)) m_tree.NewLoadOrLoadGroup(parent, pos);
            return TRUE;
        }
        case 19239:
            nieuw(WeightLoad);
            if (m_pLijnLastDlg)
                if (CWnd* f = m_pLijnLastDlg->GetDlgItem(19021)) ::SetFocus(f->m_hWnd);
            return TRUE;
        case 19240: {
            HBELITEM map = m_tree.FindNodeOfKind(m_tree.GetRootItem(), LoadsFolder, true);
            // With the root selected, the selection moves to the loads folder before the tree
            // looks for a place.
            if (m_tree.GetSelectedItem() == m_tree.GetRootItem() && map) m_tree.SelectItem(map);
            HBELITEM parent = map, pos = CQnTreeCtrl::LAST;
            if (m_tree.FindInsertPlace(LoadGroup, parent, pos)) m_tree.NewLoadOrLoadGroup(parent, pos);
            return TRUE;
        }
        case 32808: m_tree.ExpandAll(true); return TRUE;
        case 32809: m_tree.ExpandAll(false); return TRUE;
        case 19001: m_tree.MoveSelectedUp(); return TRUE;
        case 19002: m_tree.MoveSelectedDown(); return TRUE;
        case 19004:
            // Text typed in an open page may not be in the data yet, so it is stored first and the
            // copy includes it.
            StorePages();
            m_tree.CopySelectedNode();
            return TRUE;
        case 19234: m_tree.DeleteSelectedNode(); return TRUE;
        case 19243: {
            HBELITEM s = m_tree.GetSelectedItem();
            m_nLaatsteHelp = static_cast<UINT>(HelpContextForKind(s ? m_tree.GetNodeKind(s) : -1));
            QnWinHelpMFC(m_nLaatsteHelp, 1);
            return TRUE;
        }
        case 32775: m_tree.OnRButtonDown(m_tree.GetSelectedItem()); return TRUE;
        case 19017: return TRUE;
        default: return CDlgGewBasis::OnCmdMsg(id, code);
    }
}

void CDlgGew::LastAfbeeldingGewijzigd(const char* load, HBELITEM group, int image) {
    if (!group) return;
    CProjectBelastingen& owner = m_tree.GetNodeCollection(m_tree.GetParentItem(group));
    CBelastingGroep& g = owner.GetGroep(owner.ZoekOfVoegGroepToe(m_tree.GetItemText(group)));
    // Looked up before the load itself, because ZoekOfVoegLastToe adds a name it does not find. A
    // load without a node in the tree thus returns here and is not created.
    HBELITEM kind = m_tree.FindChildByText(group, load);
    if (!kind) return;
    CBelasting& last = g.GetLast(g.ZoekOfVoegLastToe(load));
    // The same image again must not mark the collection as changed.
    if (last.GetAfbeelding() == image) return;
    last.SetAfbeelding(image);
    owner.SetGewijzigd(true);
    m_tree.SetItemImage(kind, image, image);
}

void CDlgGew::OnSize(UINT type, int cx, int cy) {
    // Below 600 by 300 the layout is left as it was, which also keeps the heights computed below
    // from becoming negative.
    if (cx < 600 || cy < 300) return;
    CDlgGewBasis::OnSize(type, cx, cy);
    // Zero until OnInitDialog has measured the tree, so sizes that arrive during creation are
    // passed over.
    if (m_nTreeTop <= 0) return;
    RECT t{};
    m_tree.GetWindowRect(&t);
    POINT lt{t.left, t.top};
    ::ScreenToClient(m_hWnd, &lt);
    // The tree keeps its place and width and takes the remaining height: with cy 600, a top of 30
    // and a margin of 70 it becomes 500 high.
    m_tree.MoveWindow(lt.x, lt.y, t.right - t.left, cy - m_nBottomMargin - m_nTreeTop);
    CWnd* pagina = nullptr;
    for (CWnd* p : {static_cast<CWnd*>(m_pLastTabel), static_cast<CWnd*>(m_pGroepTabel),
                    static_cast<CWnd*>(m_pMateriaalTabel), static_cast<CWnd*>(m_pBelastOnd),
                    static_cast<CWnd*>(m_pVariabeleDlg), static_cast<CWnd*>(m_pLijnLastDlg)})
        if (p) pagina = p;
    if (!pagina || !pagina->m_hWnd) return;
    RECT w{};
    pagina->GetWindowRect(&w);
    POINT pl{w.left, w.top};
    ::ScreenToClient(m_hWnd, &pl);
    // The page keeps its top left corner and stretches to the right edge and down to the bottom
    // margin.
    pagina->MoveWindow(pl.x, pl.y, cx - pl.x, cy - m_nBottomMargin - pl.y);
}
