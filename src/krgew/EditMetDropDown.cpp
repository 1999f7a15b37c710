/*
 * Ties a grid cell's edit text to a pop-up list box that completes it. Init picks the list kind
 * from the cell's position and works out where the list goes; F4 or a typed character creates the
 * list, FillList loads it and AcceptListSelection writes the pick back. Kinds 1 and 2 match and
 * replace the whole cell text, while kind 3 works on the word at the caret. m_pList can be null,
 * or set without a window when creation failed, so code that sends it messages must allow for
 * both.
 */
#include "EditMetDropDown.h"

#include <cctype>
#include <cstring>
#include <strings.h>

#include "BelBiebApp.h"
#include "CQnTmpStr.h"
#include "DlgGew.h"
#include "DlgGewPaginas.h"
#include "VariabeleGrid.h"

namespace {

// strchr also finds the terminating zero of the operator string, so c == 0 has to be ruled out
// first.
bool IsOperator(char c) { return c != 0 && std::strchr(kFormuleOperatoren, c) != nullptr; }

// The fields are fixed arrays that may be filled to the last byte without a terminating zero;
// strnlen stops at N.
template <size_t N>
CString Veld(const char (&f)[N]) {
    return CString(f, static_cast<int>(strnlen(f, N)));
}

// The name of a variable entry: its first 8 characters without trailing blanks.
CString NaamVan(const CString& entry) {
    CString n = entry.Left(8);
    n.TrimRight();
    return n;
}

// Entries kept aside until the list that is closing has returned from its notification.
std::vector<std::unique_ptr<CddListBox>>& Afgesloten() {
    // One store for all controls of this class: clearing it deletes lists put aside by other
    // cells' controls as well.
    static std::vector<std::unique_ptr<CddListBox>> lijsten;
    return lijsten;
}

}  // namespace

CEditMetDropDown::CEditMetDropDown(CGXGridWnd* grid, UINT id) : CGXEditControl(grid, id), m_pGrid(grid) {}

CEditMetDropDown::~CEditMetDropDown() {
    CloseList();
    Afgesloten().clear();
}

// Does its work only for the grid's current cell and while no list exists, so an open list keeps
// its kind and place.
void CEditMetDropDown::Init(ROWCOL row, ROWCOL col) {
    CGXEditControl::Init(row, col);
    ROWCOL cr = 0, cc = 0;
    if (!m_pGrid || !m_pGrid->GetCurrentCell(cr, cc) || cr != row || cc != col || m_pList) return;
    // Other columns keep the kind they had. Column 3 goes back to 2 here, even if F4 had switched
    // it to 3.
    if (row == 0 || col == 2) m_nListKind = 1;
    else if (col == 3) m_nListKind = 2;
    const RECT cel = m_pGrid->CalcRectFromRowCol(row, col);
    m_rcList = {cel.left, cel.bottom, cel.right, cel.bottom + 100};
    if (m_nListKind == 2) {
        // This list never gets a window; it only supplies the size for kind 2. A size of 0 or less
        // leaves the cell width or the height of 100 in force.
        CddListBox maat(nullptr);
        const int b = maat.GetLijstBreedte(0), h = maat.GetLijstHoogte(0);
        if (b > 0) m_rcList.right = m_rcList.left + b;
        if (h > 0) m_rcList.bottom = m_rcList.top + h;
    }
    const int onder = m_pGrid->ClientHeight();
    if (m_rcList.bottom > onder) {
        // A list that would pass the bottom goes to the side with more room. With client height
        // 300 and a cell from 250 to 270, 250 > 30 puts it at 150 to 250. With height 120 and a
        // cell from 40 to 60 it stays below and is cut off at 120.
        if (cel.top > onder - cel.bottom) {
            m_rcList.bottom = cel.top;
            m_rcList.top = cel.top - 100 > 0 ? cel.top - 100 : 0;
        } else {
            m_rcList.bottom = onder;
        }
    }
}

void CEditMetDropDown::SetActive(bool active) {
    CGXEditControl::SetActive(active);
    if (!active) CloseList();
}

void CEditMetDropDown::MaakLijst(bool zichtbaar) {
    if (m_pList) return;
    // The store is emptied when a new list is made, not when the old one closes, because CloseList
    // can be called from the old list's own callback.
    Afgesloten().clear();
    m_pList = new CddListBox(m_pGrid);
    m_pList->m_nMode = m_nListKind;
    HWND ouder = m_pGrid ? m_pGrid->GetSafeHwnd() : nullptr;
    // There is no LBS_SORT style, so the box keeps the order of insertion; Voeg and VoegVariabele
    // find the sorted position themselves.
    HWND h = ::CreateWindowExA(0, "ListBox", "", WS_CHILD | WS_BORDER | (zichtbaar ? WS_VISIBLE : 0), m_rcList.left,
                               m_rcList.top, m_rcList.right - m_rcList.left, m_rcList.bottom - m_rcList.top, ouder,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(99)), nullptr, nullptr);
    if (h) m_pList->SubclassWindow(h);
    m_pList->m_bijOvername = [this] { AcceptListSelection(); };
    // The list asks for the kind through this callback, so it sees the current value after F4 has
    // switched it.
    m_pList->m_eigenaarToestand = [this] { return m_nListKind; };
    m_pList->m_sluitLijst = [this] { CloseList(); };
}

void CEditMetDropDown::CloseList() {
    if (!m_pList) return;
    CddListBox* l = m_pList;
    // Cleared before DestroyWindow, so that a callback arriving while the window goes down finds
    // no list and CloseList returns at once.
    m_pList = nullptr;
    if (l->m_hWnd) l->DestroyWindow();
    Afgesloten().emplace_back(l);
}

void CEditMetDropDown::ToonOfVerberg(bool tonen) {
    if (m_pList && m_pList->m_hWnd) m_pList->ShowWindow(tonen ? SW_SHOW : SW_HIDE);
}

int CEditMetDropDown::ListCount() const {
    return m_pList && m_pList->m_hWnd ? static_cast<int>(m_pList->SendMessage(LB_GETCOUNT)) : 0;
}

CString CEditMetDropDown::ListEntry(int i) const {
    if (i < 0 || i >= ListCount()) return CString();
    // LB_GETTEXT takes no buffer size: an entry with its terminating zero has to fit in these 512
    // bytes.
    char buf[512] = {};
    m_pList->SendMessage(LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buf));
    return buf;
}

// -1 is also LB_ERR, so a missing list and a list without a selection look the same to the
// callers.
int CEditMetDropDown::ListSelection() const {
    return m_pList && m_pList->m_hWnd ? static_cast<int>(m_pList->SendMessage(LB_GETCURSEL)) : -1;
}

bool CEditMetDropDown::ListVisible() const { return m_pList && m_pList->m_hWnd && m_pList->IsWindowVisible(); }

// Returns the start of the word around the caret, or -1 with word left unchanged. In "2*Gk+Q" with
// the caret at 3 the search goes left to 2 and right to 4, giving "Gk" and 2.
int CEditMetDropDown::WordAtCaret(CString& word) const {
    const std::string t = static_cast<const char*>(GetCurrentText());
    if (t.empty()) return -1;
    int s = 0, e = 0;
    GetSel(s, e);
    int p = s < 0 ? 0 : s > static_cast<int>(t.size()) ? static_cast<int>(t.size()) : s;
    while (p > 0 && !IsOperator(t[static_cast<size_t>(p - 1)])) --p;
    // A word has to begin with a letter, so the caret in a number such as 2.5 yields -1.
    if (p >= static_cast<int>(t.size()) || !std::isalpha(static_cast<unsigned char>(t[static_cast<size_t>(p)])))
        return -1;
    int q = p + 1;
    while (q < static_cast<int>(t.size()) && !IsOperator(t[static_cast<size_t>(q)])) ++q;
    word = t.substr(static_cast<size_t>(p), static_cast<size_t>(q - p)).c_str();
    return p;
}

// Adds an entry that starts with the filter, ignoring case; an empty filter lets every non-empty
// entry through. The list stays sorted without duplicates: "Glas" goes between "Beton" and "Hout",
// and "beton" is dropped when "Beton" is there.
void CEditMetDropDown::Voeg(const CString& entry, const CString& filter) {
    if (entry.IsEmpty() || entry.GetLength() < filter.GetLength()) return;
    if (strncasecmp(entry, filter, static_cast<size_t>(filter.GetLength())) != 0) return;
    const int n = ListCount();
    int at = n;
    for (int i = 0; i < n; ++i) {
        const CString e = ListEntry(i);
        const int c = strcasecmp(e, entry);
        if (c == 0) return;
        // Only the first greater entry sets the position; later ones must not move it.
        if (c > 0 && at == n) at = i;
    }
    m_pList->SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(static_cast<const char*>(entry)));
}

// Adds a variable unless its name is already listed, so the first one added wins. Unlike Voeg,
// names and order are case-sensitive here.
void CEditMetDropDown::VoegVariabele(const CString& entry) {
    // The added blank makes the comparison one of whole names: "G " does not match an entry for
    // "Gk". It also works for a name of 8 characters, since the entry format puts a blank after
    // the eighth.
    const CString sleutel = NaamVan(entry) + " ";
    const int n = ListCount();
    for (int i = 0; i < n; ++i)
        if (std::strncmp(ListEntry(i), sleutel, static_cast<size_t>(sleutel.GetLength())) == 0) return;
    for (int i = 0; i < n; ++i) {
        const int c = std::strcmp(ListEntry(i), entry);
        if (c >= 0) {
            if (c == 0) m_pList->SendMessage(LB_DELETESTRING, static_cast<WPARAM>(i));
            m_pList->SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(i),
                                 reinterpret_cast<LPARAM>(static_cast<const char*>(entry)));
            return;
        }
    }
    m_pList->SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<const char*>(entry)));
}

// Rebuilds the list for the current kind and tells whether it has entries. The text filters kinds
// 1 and 2; kind 3 ignores it.
bool CEditMetDropDown::FillList(const char* text) {
    if (!m_pList || !m_pList->m_hWnd) return false;
    m_pList->SendMessage(LB_RESETCONTENT);
    const CString filter = text ? text : "";
    CBelvar& model = BelBiebApp().m_project.GetBelvar();
    CVariabeleDlg* vp = g_pDlgGew ? g_pDlgGew->m_pVariabeleDlg : nullptr;
    CLijnLastDlg* lp = g_pDlgGew ? g_pDlgGew->m_pLijnLastDlg : nullptr;
    if (m_nListKind == 1 || m_nListKind == 2) {
        for (size_t g = 0; g < model.m_VarGroepen.size(); ++g) {
            // For the group open in the dialog the grid's own rows are used instead of the
            // model's, so what is being edited there is offered too. The load being edited is
            // treated likewise below.
            const auto& vars = vp && static_cast<size_t>(vp->m_nGroep) == g ? vp->m_Grid.m_Variabelen
                                                                             : model.m_VarGroepen[g].Variabelen;
            for (const auto& v : vars) Voeg(m_nListKind == 1 ? Veld(v.Omschrijving) : Veld(v.Formule), filter);
        }
        for (size_t l = 0; l < model.m_Lasten.size(); ++l) {
            const BEL_LAST& last = lp && lp->m_bGeladen && static_cast<size_t>(lp->m_nLast) == l ? lp->m_Last
                                                                                                : model.m_Lasten[l].Last;
            if (m_nListKind == 1) Voeg(Veld(last.Omschrijving), filter);
            // Aantal is limited to 0..BEL_MAX_REGELS before it serves as the bound for indexing
            // Regels.
            const int rijen = last.Aantal < 0 ? 0 : last.Aantal > BEL_MAX_REGELS ? BEL_MAX_REGELS : last.Aantal;
            for (int r = 0; r < rijen; ++r)
                Voeg(m_nListKind == 1 ? Veld(last.Regels[r].Omschrijving) : Veld(last.Regels[r].Formule), filter);
        }
    } else if (m_nListKind == 3) {
        for (const auto& b : model.m_BerVars) {
            const double w = b.Waarde;
            // The name is padded to 8 columns because NaamVan cuts it back out of those columns; a
            // change of this format has to be matched there.
            VoegVariabele(CQnTmpStr("%-8s %7.3f %s", static_cast<const char*>(Veld(b.Naam)), w,
                                    static_cast<const char*>(Veld(b.Omschrijving)))
                              .GetString());
        }
        ROWCOL r = 0, c = 0;
        if (vp && m_pGrid && vp->m_Grid.GetCurrentCell(r, c)) {
            // Only variables in rows above the current one are offered. With m_nFirstRow 2 and the
            // current row 4, these are elements 0 and 1.
            for (ROWCOL i = vp->m_Grid.m_nFirstRow; i < r && i - vp->m_Grid.m_nFirstRow < vp->m_Grid.m_Variabelen.size(); ++i) {
                const tagBEL_VAR& v = vp->m_Grid.m_Variabelen[i - vp->m_Grid.m_nFirstRow];
                const double w = v.Waarde;
                VoegVariabele(CQnTmpStr("%-8s %7.3f %s", static_cast<const char*>(Veld(v.Naam)), w,
                                        static_cast<const char*>(Veld(v.Omschrijving)))
                                  .GetString());
            }
        }
    }
    return ListCount() > 0;
}

void CEditMetDropDown::Gewijzigd() {
    SetModify(true);
    KRGEWDLL_SetUitvoerResultatenVerouderd(1);
}

// Kind 3 replaces the word at the caret; the other kinds replace the whole text of the grid's
// current cell. Without a selection nothing changes.
void CEditMetDropDown::AcceptListSelection() {
    const int sel = ListSelection();
    if (sel < 0) return;
    const CString entry = ListEntry(sel);
    if (m_nListKind == 3) {
        const std::string naam = static_cast<const char*>(NaamVan(entry));
        const std::string t = static_cast<const char*>(GetCurrentText());
        int s = 0, e = 0;
        GetSel(s, e);
        const int n = static_cast<int>(t.size());
        // Both ends are brought within the text, with e not before s, and then widened to the
        // nearest operators. In "2*Gk+Q" with the caret at 3 this gives 2 and 4, so picking "Gm"
        // makes "2*Gm+Q".
        s = s < 0 ? 0 : s > n ? n : s;
        e = e < s ? s : e > n ? n : e;
        while (s > 0 && !IsOperator(t[static_cast<size_t>(s - 1)])) --s;
        while (e < n && !IsOperator(t[static_cast<size_t>(e)])) ++e;
        const bool leeg = s >= e;
        std::string nieuw = t.substr(0, static_cast<size_t>(s));
        // With no word to replace, a name directly after ")" or a blank gets a multiplication
        // sign: "(a+b)" with the caret at the end becomes "(a+b)*Gk". Below, the same happens
        // before "(" or a blank, giving "Gk*(a+b)".
        if (s > 0 && leeg && (t[static_cast<size_t>(s - 1)] == ')' || t[static_cast<size_t>(s - 1)] == ' ')) nieuw += '*';
        const int begin = static_cast<int>(nieuw.size());
        nieuw += naam;
        if (leeg && e < n && (t[static_cast<size_t>(e)] == '(' || t[static_cast<size_t>(e)] == ' ')) nieuw += '*';
        nieuw += t.substr(static_cast<size_t>(e));
        SetCurrentText(nieuw.c_str());
        // The inserted name stays selected, so the next arrow key replaces it with the next entry
        // instead of adding one.
        SetSel(begin, begin + static_cast<int>(naam.size()));
        Gewijzigd();
        return;
    }
    if (m_pGrid) {
        CGXControl* c = m_pGrid->GetCurrentCellControl();
        if (!c) return;
        c->SetCurrentText(entry);
        c->SetModify(true);
        KRGEWDLL_SetUitvoerResultatenVerouderd(1);
        c->SetSel(0, entry.GetLength());
    }
}

// Case-sensitive search for the first entry with this prefix, or -1. A null or empty prefix
// matches the first entry.
int CEditMetDropDown::FindEntry(const char* prefix) const {
    const size_t n = prefix ? std::strlen(prefix) : 0;
    for (int i = 0; i < ListCount(); ++i)
        if (std::strncmp(ListEntry(i), prefix ? prefix : "", n) == 0) return i;
    return -1;
}

void CEditMetDropDown::SelectEntry(const char* prefix) {
    if (!m_pList || !m_pList->m_hWnd) return;
    // When nothing matches, the -1 from FindEntry makes LB_SETCURSEL clear the selection.
    m_pList->SendMessage(LB_SETCURSEL, static_cast<WPARAM>(FindEntry(prefix)));
}

bool CEditMetDropDown::OnKeyDown(UINT key) {
    if (m_pList) {
        if (key == VK_ESCAPE) {
            CloseList();
            return true;
        }
        // The arrows pass through a state without selection at either end: with 3 entries, Down
        // gives 0, 1, 2, none, 0. At "none" AcceptListSelection returns early and the text stays
        // as it was.
        if (key == VK_UP || key == VK_DOWN) {
            const int n = ListCount(), sel = ListSelection();
            int nieuw = -1;
            if (key == VK_UP) nieuw = sel < 0 ? n - 1 : sel - 1;
            else nieuw = sel < 0 ? 0 : sel + 1 >= n ? -1 : sel + 1;
            m_pList->SendMessage(LB_SETCURSEL, static_cast<WPARAM>(nieuw));
            AcceptListSelection();
            return true;
        }
    }
    if (key == VK_F4) {
        MaakLijst(true);
        // The switch comes before FillList, so the first F4 in a formula cell already shows the
        // variables and the next one the formulas.
        if (m_nListKind == 2) m_nListKind = 3;
        else if (m_nListKind == 3) m_nListKind = 2;
        if (m_pList) m_pList->m_nMode = m_nListKind;
        const CString text = GetCurrentText();
        // Kinds 1 and 2 need text that matches something, otherwise the list is hidden. Kind 3
        // also opens on an empty cell.
        if ((!text.IsEmpty() || m_nListKind == 3) && FillList(text)) {
            ToonOfVerberg(true);
        } else if (m_nListKind != 3) {
            ToonOfVerberg(false);
        }
        CString woord;
        if (m_nListKind == 3 && WordAtCaret(woord) >= 0) SelectEntry(woord);
        return false;
    }
    return CGXEditControl::OnKeyDown(key);
}

// Done on key up, when the caret has already moved. Only the list selection follows the caret; the
// text is not changed.
bool CEditMetDropDown::OnKeyUp(UINT key) {
    if ((key == VK_END || key == VK_HOME || key == VK_LEFT || key == VK_RIGHT) && m_pList && m_nListKind == 3) {
        CString woord;
        if (WordAtCaret(woord) >= 0) SelectEntry(woord);
    }
    return false;
}

void CEditMetDropDown::OnCharTyped(UINT ch) {
    switch (ch) {
        case 3: case 9: case 13: case 16: case 18: case 19: case 20: case 27: return;
        default: break;
    }
    // Created hidden; for kinds 1 and 2 the fill below decides whether it is shown. In kind 3
    // nothing is filled here, so a list made at this point is empty and completes nothing until F4
    // loads it.
    MaakLijst(false);
    if (m_nListKind != 3) {
        const CString text = GetCurrentText();
        ToonOfVerberg(!text.IsEmpty() && FillList(text));
        return;
    }
    // Completing after a backspace would put the deleted letters straight back.
    if (ch == VK_BACK) return;
    CString woord;
    const int p = WordAtCaret(woord);
    if (p < 0) return;
    const int i = FindEntry(woord);
    if (i < 0) return;
    m_pList->SendMessage(LB_SETCURSEL, static_cast<WPARAM>(i));
    const CString naam = NaamVan(ListEntry(i));
    int s = 0, e = 0;
    GetSel(s, e);
    const int lengte = GetCurrentText().GetLength();
    // Completes only with the caret at the end of the text. "2*G" with entry "Gk" becomes "2*Gk"
    // with 3 to 4 selected, so further typing overwrites the proposed "k".
    if (s == lengte && naam.GetLength() > woord.GetLength()) {
        const CString rest = naam.Mid(woord.GetLength());
        SetCurrentText(GetCurrentText() + rest);
        SetSel(lengte, lengte + rest.GetLength());
        Gewijzigd();
    }
}
