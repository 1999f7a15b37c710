/*
 * Shows the assignment list as a tree and turns each pick into messages to the host and into the
 * value, name and unit texts of the dialog. Every node carries its position in BelTreeElements and
 * BelToekenGegevens, so the tree has to be filled again after those lists are rebuilt. A pick runs
 * through OnAssignmentSelChanged, which reports the node and its ancestors before it fills the
 * fields. When a project is loaded again, the selection is carried over as a path of node texts,
 * because the old nodes are deleted.
 */
#include "BelToekennen.h"

#include <cmath>
#include <cstring>

#include "BelBiebApp.h"
#include "CQnTmpStr.h"
#include "KrGewExports.h"
#include "QnSjabloon.h"

namespace {

// Empty entries are kept, since the position of an entry is its meaning to the callers: "a;;b"
// gives a, an empty text and b. An empty text gives one empty entry, and "a;" gives two. Entries
// beyond maximum are dropped.
std::vector<CString> Splits(const CString& tekst, size_t maximum) {
    std::vector<CString> uit;
    const std::string& s = tekst.str();
    size_t pos = 0;
    while (uit.size() < maximum && pos <= s.size()) {
        size_t eind = s.find(';', pos);
        if (eind == std::string::npos) eind = s.size();
        uit.emplace_back(s.substr(pos, eind - pos));
        pos = eind + 1;
    }
    return uit;
}

// Treats a formula of spaces only like an empty one and stops at the terminating zero or after n
// characters, whichever comes first.
bool Leeg(const char* formule, size_t n) {
    for (size_t i = 0; i < n && formule[i]; ++i)
        if (formule[i] != ' ') return false;
    return true;
}

// A template in code, used when none is found under 19008. The ids must stay in step with the rest
// of the class: OnInitDialog attaches the tree to 19000, OnAssignmentSelChanged writes the static
// texts and OnCmdMsg answers the buttons.
win32::DialogTemplate Sjabloon19008() {
    win32::DialogTemplate t;
    t.cx = 300;
    t.cy = 360;
    auto& c = t.controls;
    c.push_back(QnSjabloonItem("SysTreeView32", 19000, WS_TABSTOP | WS_BORDER, 5, 5, 290, 250));
    c.push_back(QnSjabloonItem("Button", 19002, BS_PUSHBUTTON, 5, 260, 60, 16));
    for (int id : {19009, 19010, 19011, 19014, 19016}) c.push_back(QnSjabloonItem("Static", id, 0, 5, 280, 90, 12));
    for (int id : {19012, 19020, 19021, 19022}) c.push_back(QnSjabloonItem("Button", id, BS_PUSHBUTTON | WS_TABSTOP, 5, 330, 60, 16));
    return t;
}

}  // namespace

// One list for the whole process, made on first use and handed out by reference. BuildIndexTree
// fills it, and pointers into it last only until it is cleared or grows.
std::vector<BelToekenGegeven>& BelToekenGegevens() {
    static std::vector<BelToekenGegeven> gegevens;
    return gegevens;
}

int BelEenheidSuffix(int loadType, int suffixCount) {
    static const int kTypen[] = {1, 2, 3, 4, 5, 6, 102, 8, 9, 10, 11, 12, 109};
    // Type 102 stands at position 6 and so gives entry 7, provided the list has at least 8
    // entries; with 7 entries the result is 0. Type 7 is not in the table and gives 0 as well.
    for (int i = 0; i < 13; ++i)
        if (kTypen[i] == loadType) return i + 1 < suffixCount ? i + 1 : 0;
    return 0;
}

CToekennen::CToekennen(CWnd* parent, bool toonIndices) : CBCGPDialog(19008, parent), m_bToonIndices(toonIndices) {
    // The template has to be registered before the dialog window is created, and the check keeps a
    // second dialog from registering it again.
    if (!win32::FindDialogTemplate(MAKEINTRESOURCE(19008)))
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(19008), Sjabloon19008());
    m_suffixen = Splits(KrgewSectieTekst(24), 20);
    m_prefixen = Splits(KrgewSectieTekst(25), 2);
}

BOOL CToekennen::OnInitDialog() {
    CBCGPDialog::OnInitDialog();
    // The tree control exists only after the base class has run, so it is attached here. The
    // callback captures this, which holds because the tree is a member of the dialog.
    m_boom.SubclassDlgItem(19000, this);
    m_boom.m_bijSelectie = [this](HBELITEM, HBELITEM nieuw) { OnAssignmentSelChanged(nieuw); };
    ::ShowWindow(::GetDlgItem(m_hWnd, 19002), SW_HIDE);
    return TRUE;
}

// The result points into the shared list, so it must not be kept across a rebuild of that list.
const BelToekenGegeven* CToekennen::Gegeven(HBELITEM item) const {
    const LPARAM i = m_boom.GetItemData(item);
    auto& g = BelToekenGegevens();
    return item && i >= 0 && static_cast<size_t>(i) < g.size() ? &g[static_cast<size_t>(i)] : nullptr;
}

// The answer -1 matches none of the kinds tested. The range check also covers a node whose
// position lies beyond a list that has since been emptied.
int CToekennen::Soort(HBELITEM item) const {
    const LPARAM i = m_boom.GetItemData(item);
    auto& t = BelTreeElements();
    return item && i >= 0 && static_cast<size_t>(i) < t.size() ? t[static_cast<size_t>(i)].Soort : -1;
}

// Slot d holds the parent for a node of depth d, and each node enters itself in slot d + 1. For
// the depths 0, 1, 2, 1 the last node hangs under the first, as slot 1 still holds that one. This
// needs a list in which parents come before their children.
void CToekennen::FillAssignmentTree() {
    m_boom.DeleteAllItems();
    HBELITEM slot[10];
    for (int i = 0; i < 10; ++i) slot[i] = i < 4 ? CQnTreeCtrl::ROOT : nullptr;
    auto& t = BelTreeElements();
    for (size_t i = 0; i < t.size(); ++i) {
        // A depth outside the slots, or a slot that no node filled, hangs the node at the root.
        const int diepte = t[i].Niveau;
        HBELITEM ouder = diepte >= 0 && diepte < 10 && slot[diepte] ? slot[diepte] : CQnTreeCtrl::ROOT;
        const CString tekst = i < BelToekenGegevens().size() ? BelToekenGegevens()[i].tekst : CString();
        HBELITEM n = m_boom.InsertItem(tekst, 0, 0, ouder, CQnTreeCtrl::LAST);
        m_boom.SetItemData(n, static_cast<LPARAM>(i));
        if (diepte >= 0 && diepte + 1 < 10) slot[diepte + 1] = n;
    }
}

// Calls itself for the parent first, so the host gets the outermost level before the inner ones. A
// load inside a kind 7 node inside a kind 6 node sends messages 5, 6 and 7 in that order. The
// climb ends at a calculation node, kind 0, which sends nothing itself.
void CToekennen::SendSelectionToHost(HBELITEM item) {
    if (!item || Soort(item) == 0) return;
    SendSelectionToHost(m_boom.GetParentItem(item));
    CAppBelastingBieb& app = BelBiebApp();
    const BelToekenGegeven* g = Gegeven(item);
    const CString tekst = m_boom.GetItemText(item);
    switch (Soort(item)) {
        case 2:
            if (g) app.SendToHost(10, &g->index, sizeof g->index, m_hWnd);
            break;
        case 6: app.SendToHost(5, tekst.GetString(), static_cast<DWORD>(tekst.GetLength() + 1), m_hWnd); break;
        case 7: app.SendToHost(6, tekst.GetString(), static_cast<DWORD>(tekst.GetLength() + 1), m_hWnd); break;
        case 9:
            // The length is a fixed number of bytes, so a change to BEL_LAST does not alter the
            // message length by itself.
            if (g) app.SendToHost(7, &g->last, 176, m_hWnd);
            break;
        default: break;
    }
}

void CToekennen::OnAssignmentSelChanged(HBELITEM nieuw) {
    if (nieuw) {
        // A load sends message 7 with its own record further on; for any other pick the message
        // goes out without data, so that it does not leave the previous load standing.
        if (Soort(nieuw) != 9) BelBiebApp().SendToHost(7, nullptr, 0, m_hWnd);
        SendSelectionToHost(nieuw);
        m_dWaarde = 0.0;
        m_strNaam.Empty();
        m_strEenheid.Empty();
        m_strExtra1.Empty();
        m_strExtra2.Empty();
        const BelToekenGegeven* g = Gegeven(nieuw);
        auto eenheid = [&](int p, int s) {
            const CString pre = p >= 0 && p < static_cast<int>(m_prefixen.size()) ? m_prefixen[static_cast<size_t>(p)] : CString();
            const CString suf = s >= 0 && s < static_cast<int>(m_suffixen.size()) ? m_suffixen[static_cast<size_t>(s)] : CString();
            return CString(CQnTmpStr("%s%s", pre.GetString(), suf.GetString()).GetString());
        };
        // Without a Kenmerk or a positive load the fields keep the cleared values from above.
        if (g && Soort(nieuw) == 2 && g->index.Kenmerk[0] && g->index.Belasting > 0) {
            m_strNaam = CString(g->index.Kenmerk, static_cast<int>(strnlen(g->index.Kenmerk, 8)));
            m_dWaarde = g->index.Belasting;
            m_strEenheid = eenheid(0, 1);
        }
        // The absolute value lets a negative total through, unlike the index record above, which
        // has to be positive.
        if (g && Soort(nieuw) == 9 && g->last.Kenmerk[0] && std::fabs(g->last.Totaal) > 0) {
            m_strNaam = CString(g->last.Kenmerk, static_cast<int>(strnlen(g->last.Kenmerk, 8)));
            m_dWaarde = g->last.Totaal;
            const int s = BelEenheidSuffix(g->last.Type, static_cast<int>(m_suffixen.size()));
            // A Richting outside the prefix list falls back to entry 1: with two prefixes, 5
            // becomes 1. If the list has no entry 1 either, eenheid leaves the prefix empty.
            const int p = g->last.Richting >= 0 && g->last.Richting < static_cast<int>(m_prefixen.size()) ? g->last.Richting : 1;
            m_strEenheid = eenheid(p, s);
            // The formula decides and not the value, so a formula that yields zero still shows
            // 0.000.
            if (!Leeg(g->last.FormuleA, 36)) m_strExtra1 = CQnTmpStr("%.3f", static_cast<double>(g->last.WaardeA)).GetString();
            if (!Leeg(g->last.FormuleB, 36)) m_strExtra2 = CQnTmpStr("%.3f", static_cast<double>(g->last.WaardeB)).GetString();
        }
    }
    // The members are set by now, so a pick can be worked out without a window; only the texts on
    // screen are skipped.
    if (!m_hWnd) return;
    ::SetWindowTextA(::GetDlgItem(m_hWnd, 19009), CQnTmpStr("%g", m_dWaarde).GetString());
    ::SetWindowTextA(::GetDlgItem(m_hWnd, 19010), m_strNaam);
    ::SetWindowTextA(::GetDlgItem(m_hWnd, 19011), m_strEenheid);
    ::SetWindowTextA(::GetDlgItem(m_hWnd, 19016), m_strExtra1);
    ::SetWindowTextA(::GetDlgItem(m_hWnd, 19014), m_strExtra2);
}

void CToekennen::SaveSelectionPath() {
    m_pad.clear();
    m_pGeselecteerd = m_boom.GetSelectedItem();
    // Climbs from the selected node and inserts at the front, so the path reads from the top down.
    // It holds at most five texts.
    for (HBELITEM n = m_pGeselecteerd; n && m_pad.size() < 5; n = m_boom.GetParentItem(n))
        m_pad.insert(m_pad.begin(), m_boom.GetItemText(n));
}

void CToekennen::RestoreSelectionPath() {
    // Contains comes before the comparison because the saved node may have been deleted by a
    // refill.
    if (m_pad.empty() || (m_pGeselecteerd && m_boom.Contains(m_pGeselecteerd) && m_boom.GetSelectedItem() == m_pGeselecteerd))
        return;
    HBELITEM gevonden = nullptr;
    HBELITEM ouder = nullptr;
    for (const CString& t : m_pad) {
        HBELITEM kind = nullptr;
        for (HBELITEM c = m_boom.GetChildItem(ouder); c; c = m_boom.GetNextSiblingItem(c))
            if (m_boom.GetItemText(c) == t) {
                kind = c;
                break;
            }
        // A path that no longer exists in full still selects its deepest level found: if C is gone
        // from A, B, C, the selection becomes B. Among siblings with equal texts the first is
        // taken.
        if (!kind) break;
        gevonden = ouder = kind;
    }
    if (gevonden) m_boom.SelectItem(gevonden);
}

BOOL CToekennen::OnCmdMsg(UINT id, int code) {
    if (code == BN_CLICKED) {
        switch (id) {
            case 19012: BelBiebApp().ShowHelp(); return TRUE;
            case 19002: return TRUE;
            case 19021:
                // The dialog does not close itself here; it only tells its parent, with its own
                // window handle, that it is to go.
                if (m_pParentWnd) m_pParentWnd->SendMessage(WM_PARENTNOTIFY, WM_DESTROY, reinterpret_cast<LPARAM>(m_hWnd));
                return TRUE;
            case 19020: {
                // The project file chosen again, starting from the stored one.
                CAppBelastingBieb& app = BelBiebApp();
                char pad[260] = {};
                // OpenProject writes into the path it is given and compares it with the stored
                // one, so it has to work on a copy. The zeroed buffer and the limit of 259
                // characters keep the copy terminated.
                std::memcpy(pad, app.m_szProjectPad, strnlen(app.m_szProjectPad, sizeof pad - 1));
                SaveSelectionPath();
                if (app.OpenProject(m_hWnd, pad, sizeof pad, true) != 1) return TRUE;
                // The path was saved before loading and is restored only after the refill, since
                // filling deletes all nodes.
                FillAssignmentTree();
                RestoreSelectionPath();
                app.SendToHost(8, pad, sizeof pad, m_hWnd);
                KRGEWDLL_SetUitvoerResultatenVerouderd(1);
                return TRUE;
            }
            case 19022: {
                // The stored project opened for editing in the package host.
                CAppBelastingBieb& app = BelBiebApp();
                HINSTANCE res = AfxGetResourceHandle();
                HWND ouder = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
                // Here a return of 0 is the case that sets the flag, whereas OpenProject stops on
                // a 0 from HandToKrCon.
                if (KRGEW_WyzGewBer(ouder, res, res, app.m_strTaal, app.m_szProjectPad, 0, app.m_nOverdrachtNummer) == 0)
                    KRGEWDLL_SetUitvoerResultatenVerouderd(1);
                return TRUE;
            }
            default: break;
        }
    }
    return CBCGPDialog::OnCmdMsg(id, code);
}
