// The common part of the concrete pages, their templates, and the cross-section geometry page of
// the beam family.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "BetonPaginaHulp.h"
#include "BetonPaginas.h"
#include "KrConModulePagina.h"
#include "QnSjabloon.h"
#include "RUzConBetonDlg.h"
#include "VormTypes.h"
#include "plat_krlib.h"
#include "plat_win32.h"
#include "kr_geheel.h"

// Each block builds the control list of one page and hands it over for registration. The helper k
// appends to c, so c may be moved out only after the last control is added. A template already
// registered under its number is kept, so a repeated call changes nothing.
void BetonPaginas_RegistreerSjablonen() {
    {
        std::vector<win32::DialogControl> c;
        BetonSjabloonKolom k{c, 150, 8};
        for (int id : {1180, 1181}) k("Button", id, BS_GROUPBOX);
        k("ComboBox", 1484, CBS_DROPDOWN);
        k("ComboBox", 1047, CBS_DROPDOWNLIST);
        k("ComboBox", 1069, CBS_DROPDOWNLIST);
        for (int id : CBetonGeometrie::kAfmetingId) k("Edit", id);
        BetonRegistreerSjabloon(SJABLOON_BETON_GEOMETRIE, std::move(c), 400, 200);
    }
    {
        std::vector<win32::DialogControl> c;
        BetonSjabloonKolom k{c, 150, 8};
        k("ComboBox", 1003, CBS_DROPDOWNLIST);
        k("ComboBox", 1032, CBS_DROPDOWN);
        for (int id : {1054, 1055, 1053}) k("Edit", id);
        for (int id : {1151, 1170, 1254, 1255}) k("Static", id);
        k("Static", 1014, 0, 380);
        BetonRegistreerSjabloon(SJABLOON_BETON_WAPENING, std::move(c), 400, 420);
    }
    {
        std::vector<win32::DialogControl> c;
        BetonSjabloonKolom k{c, 150, 8};
        k("ComboBox", 1088, CBS_DROPDOWNLIST);
        for (int id : {1059, 1060}) k("Button", id);
        k("ComboBox", 1033, CBS_DROPDOWN);
        k("Edit", 1036);
        k("Button", 1156, BS_AUTOCHECKBOX);
        k("ComboBox", 1166, CBS_DROPDOWNLIST);
        for (int id : {1056, 1160, 1164, 1057, 1058, 1052, 1163}) k("Edit", id);
        for (int id : {1103, 1104, 1154, 1155, 1157, 1158, 1159, 1167, 1168, 1169}) k("Static", id);
        BetonRegistreerSjabloon(SJABLOON_BETON_ZIJDE, std::move(c), 380, 300);
    }
    {
        std::vector<win32::DialogControl> c;
        BetonSjabloonKolom k{c, 40, 8};
        k("Button", 1030, BS_AUTOCHECKBOX);
        // Placed explicitly at 40, 30 with a size of 340 by 260, outside the column that k fills.
        c.push_back(QnSjabloonItem("Static", 1029, 0, 40, 30, 340, 260));
        BetonRegistreerSjabloon(SJABLOON_BETON_BELASTING_MN, std::move(c), 400, 300);
    }
    {
        std::vector<win32::DialogControl> c;
        BetonSjabloonKolom k{c, 150, 8};
        for (int id : {1118, 1119}) k("Static", id);
        for (int id : {2008, 2011}) k("Edit", id);
        // WS_GROUP opens a radio group and 2010, without it, joins 2009, so choosing one clears
        // the other. A control inserted between the two must not carry WS_GROUP.
        k("Button", 2009, BS_AUTORADIOBUTTON | WS_GROUP);
        k("Button", 2010, BS_AUTORADIOBUTTON);
        k("Static", 1162);
        BetonRegistreerSjabloon(SJABLOON_BETON_BELASTING_V, std::move(c), 400, 140);
    }
    {
        std::vector<win32::DialogControl> c;
        BetonSjabloonKolom k{c, 150, 8};
        for (int id : CBetonBelastingT::kWaardeId) k("Edit", id);
        k("Edit", 248);
        k("ComboBox", 31791, CBS_DROPDOWNLIST);
        for (int id : {1111, 1114, 1021}) k("Static", id);
        BetonRegistreerSjabloon(SJABLOON_BETON_BELASTING_T, std::move(c), 400, 260);
    }
    {
        std::vector<win32::DialogControl> c;
        BetonSjabloonKolom k{c, 150, 8};
        k("ListBox", 1087);
        for (int id : {1163, 2008, 2007, 2011, 2009, 2010}) k("Edit", id);
        k("ComboBox", 1158, CBS_DROPDOWNLIST);
        // Two independent pairs, 1138 with 1137 and 1127 with 1128; the second WS_GROUP keeps a
        // choice in one pair from clearing the other.
        k("Button", 1138, BS_AUTORADIOBUTTON | WS_GROUP);
        k("Button", 1137, BS_AUTORADIOBUTTON);
        k("Button", 1127, BS_AUTORADIOBUTTON | WS_GROUP);
        k("Button", 1128, BS_AUTORADIOBUTTON);
        for (int id : {1129, 1130, 1131, 1136}) k("Static", id);
        BetonRegistreerSjabloon(SJABLOON_BETON_BEUGELS, std::move(c), 400, 300);
    }
}

// ---- the common part ---------------------------------------------------------------------------

CBetonPagina::CBetonPagina(UINT sjabloon, CWnd* ouder) : CBCGPDialog(sjabloon, ouder), m_nSjabloon(sjabloon) {
    EnableVisualManagerStyle(TRUE, TRUE);
}

void CBetonPagina::Aan(int id, bool aan) const {
    if (HWND h = Item(id)) ::EnableWindow(h, aan ? TRUE : FALSE);
}

void CBetonPagina::Toon(int id, bool toon) const {
    if (HWND h = Item(id)) ::ShowWindow(h, toon ? SW_SHOW : SW_HIDE);
}

// A control that is absent from the page counts as disabled.
bool CBetonPagina::IsAan(int id) const {
    HWND h = Item(id);
    return h && ::IsWindowEnabled(h);
}

BOOL CBetonPagina::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam), code = HIWORD(wParam);
    HWND ouder = ::GetParent(m_hWnd);
    // The change is reported before the page's own handler runs, to the parent window or, without
    // a parent, to the page itself. The base class gets the message last.
    InvoerGewijzigd(ouder ? ouder : m_hWnd, id, reinterpret_cast<HWND>(lParam), code, Onderdruk(id));
    Opdracht(id, code);
    return CBCGPDialog::OnCommand(wParam, lParam);
}

// ---- geometry ------------------------------------------------------------------------------

const int CBetonGeometrie::kAfmetingId[6] = {1012, 1045, 1046, 1063, 1041, 1042};

namespace {
// Indexes into both kAfmetingId and m_afmeting, so the three must keep one order: A_1041 is 4 and
// kAfmetingId[4] is 1041.
enum : int { A_1012 = 0, A_1045 = 1, A_1046 = 2, A_1063 = 3, A_1041 = 4, A_1042 = 5 };

// Exchanges the text of an editable combo box in both directions; without a window the text stays
// as it was.
void ComboTekst(CDataExchange* dx, CWnd& combo, CString& tekst) {
    if (!combo.m_hWnd) return;
    if (dx->m_bSaveAndValidate) {
        // A selected list entry goes before the text in the edit part, because during
        // CBN_SELCHANGE the edit part still shows the old text. A typed text has no selection and
        // is read from the window.
        const LRESULT i = combo.SendMessage(CB_GETCURSEL);
        char b[128] = {};
        if (i >= 0)
            combo.SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(b));
        else
            ::GetWindowTextA(combo.m_hWnd, b, sizeof b);
        tekst = b;
    } else {
        const LRESULT i =
            combo.SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(tekst.GetString()));
        // With no match this passes -1, which clears the selection and the edit part. The unlisted
        // text must therefore be written after it.
        combo.SendMessage(CB_SETCURSEL, static_cast<WPARAM>(i));
        if (i < 0) ::SetWindowTextA(combo.m_hWnd, tekst);
    }
}

CString GeselecteerdeTekst(CWnd& combo) {
    char b[128] = {};
    const LRESULT i = combo.m_hWnd ? combo.SendMessage(CB_GETCURSEL) : -1;
    if (i >= 0) combo.SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(b));
    return CString(b);
}
}  // namespace

CBetonGeometrie::CBetonGeometrie(CWnd* ouder) : CBetonPagina(SJABLOON_BETON_GEOMETRIE, ouder) {}

CBetonGeometrie::~CBetonGeometrie() = default;

void CBetonGeometrie::DoDataExchange(CDataExchange* dx) {
    // Must come first: ComboTekst does nothing until the combo member is attached to its window.
    DDX_Control(dx, 1484, m_cbKwaliteit);
    ComboTekst(dx, m_cbKwaliteit, m_strKwaliteit);
    for (int i = 0; i < 6; ++i) DDX_QnIntEdit(dx, kAfmetingId[i], m_afmeting[i]);
}

BOOL CBetonGeometrie::OnInitDialog() {
    CBetonPagina::OnInitDialog();
    Laad();
    return TRUE;
}

// Fills the page from the container's geometry record. The grade list has to be filled before the
// record's grade is looked up in it; without a record the members keep their values and only the
// lists and the enabled state are set up.
void CBetonGeometrie::Laad() {
    VulBetonKwaliteitCombo(&m_cbKwaliteit);
    const STR_BETON_DOORSNEDE* g = m_pContainer ? m_pContainer->GeometrieBlok() : nullptr;
    if (g) {
        // A stored size beyond an int is held at its bound, which the page's range refuses.
        for (int i = 0; i < 6; ++i) m_afmeting[i] = KrGeheel(static_cast<double>(g->Afmeting[i]));
        m_dSterkte = std::trunc(static_cast<double>(g->BetonSterkte));
        m_nElementType = g->ElementType;
        m_nVorm = g->DoorsnedeVorm;
        // One byte longer than the stored field and zeroed, so a name that fills the field to its
        // last character is still terminated.
        char k[sizeof g->BetonKwaliteit + 1] = {};
        std::memcpy(k, g->BetonKwaliteit, sizeof g->BetonKwaliteit);
        m_strKwaliteit = k;
        HWND e = Item(1047);
        ::SendMessageA(e, CB_RESETCONTENT, 0, 0);
        // The three texts have consecutive numbers and are added in order, so the list index
        // equals the element type.
        for (UINT t = BPT_ELEMENT_BALK; t < BPT_ELEMENT_BALK + 3; ++t)
            ::SendMessageA(e, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(BetonPaginaTekst(t)));
        ::SendMessageA(e, CB_SETCURSEL, static_cast<WPARAM>(m_nElementType), 0);
        Combo_SelecteerTekst(&m_cbKwaliteit, m_strKwaliteit);
        UpdateData(FALSE);
    }
    // Reads the page back and replaces the stored strength by that of the grade. A grade missing
    // from the list survives as text in the edit part; if the lookup does not find it either, the
    // user gets a message and the strength becomes 0.
    KwaliteitVernieuwen();
    // The shapes with their pictures (images 22 pixels wide of the language library's bitmap).
    HWND v = Item(1069);
    ::SendMessageA(v, CB_RESETCONTENT, 0, 0);
    // Entry i is shape i, which lets the selection index serve directly as m_nVorm. A stored shape
    // above 25 has no entry and leaves the list without a selection.
    for (int i = 0; i <= 25; ++i)
        ::SendMessageA(v, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(BetonCollectieTekst("PROFTDLG_VORMEN", i)));
    m_bBeeldenlijst = true;
    ::SendMessageA(v, CB_SETCURSEL, static_cast<WPARAM>(m_nVorm), 0);
    PasAfmetingenAan();
}

void CBetonGeometrie::KwaliteitVernieuwen() {
    UpdateData(TRUE);
    if (m_cbKwaliteit.m_hWnd && m_cbKwaliteit.SendMessage(CB_GETCURSEL) >= 0) m_strKwaliteit = GeselecteerdeTekst(m_cbKwaliteit);
    m_dSterkte = BetonSterkteVanKwaliteit(m_hWnd, m_strKwaliteit);
}

// Enables the size fields that the current shape uses and zeroes the members of those it does not.
// For shape 22, fields 1041, 1045 and 1042 are open while 1046 is disabled and its size becomes 0.
void CBetonGeometrie::PasAfmetingenAan() {
    // Shapes 26 to 29 disable one or both of these, so they are enabled again first; otherwise
    // they would stay grey after a change to another shape.
    Aan(1063, true);
    Aan(1012, true);
    const int v = m_nVorm;
    auto zet = [&](bool a4145, bool a42, bool a46, std::initializer_list<int> nul) {
        Aan(1041, a4145);
        Aan(1045, a4145);
        Aan(1042, a42);
        Aan(1046, a46);
        for (int i : nul) m_afmeting[i] = 0;
    };
    if (v == 0) {
        zet(false, false, false, {A_1041, A_1045, A_1042, A_1046});
    } else if ((v >= 1 && v <= 4) || (v >= 11 && v <= 14)) {
        zet(true, false, false, {A_1042, A_1046});
    } else if ((v >= 5 && v <= 10) || (v >= 15 && v <= 21) || v == 25) {
        zet(true, true, true, {});
    } else if (v >= 22 && v <= 24) {
        zet(true, true, false, {A_1046});
    } else if (v == 26) {
        // Field 1012 stays open here and 1063 is closed; AfmetingVerlaten copies 1012 into 1063
        // for this shape.
        zet(false, false, false, {A_1063, A_1041, A_1045, A_1042, A_1046});
        Aan(1063, false);
    } else if (v >= 27 && v <= 29) {
        zet(false, false, false, {A_1012, A_1063, A_1041, A_1045, A_1042, A_1046});
        Aan(1063, false);
        Aan(1012, false);
    }
}

void CBetonGeometrie::ControleerAfmetingen() {
    // Clears the previous message first, so that it disappears once the sizes are accepted.
    if (m_pContainer) m_pContainer->ToonStatusTekst("");
    auto a = [&](int i) { return static_cast<double>(m_afmeting[i].GetValue()); };
    // Works on the members, not on the edit fields, so callers read the page first when a field
    // has changed. The argument order differs from that of the array, hence the named indexes. A
    // result of 1 or more is also the number of the message to show.
    const int n = BetonDrsn_AfmetingFout(QN_SettingGetCurrentFamilie(), m_nVorm, a(A_1063), a(A_1012), a(A_1041),
                                         a(A_1045), a(A_1042), a(A_1046), 0.0);
    if (n >= 1 && m_pContainer) m_pContainer->ToonStatusTekst(BetonCollectieTekst("IDTXT_GEOMETRIE_TAB_DLL", n));
}

void CBetonGeometrie::AfmetingVerlaten(int i) {
    // Only a field the user has really edited is checked and redrawn; the flag is cleared
    // afterwards, so merely passing through the field later does not repeat the work.
    if (::SendMessageA(Item(kAfmetingId[i]), EM_GETMODIFY, 0, 0)) {
        UpdateData(TRUE);
        ControleerAfmetingen();
        UpdateData(FALSE);
        if (m_pContainer) m_pContainer->VernieuwWeergave();
        ::SendMessageA(Item(kAfmetingId[i]), EM_SETMODIFY, FALSE, 0);
    }
    // Runs for an unedited field too. With shape 26 and 400 in 1012, the closed field 1063 also
    // becomes 400, and the UpdateData below shows it.
    if (i == A_1012 && m_nVorm == 26) m_afmeting[A_1063] = m_afmeting[A_1012].GetValue();
    UpdateData(FALSE);
}

void CBetonGeometrie::ElementTypeGekozen() {
    const LRESULT s = ::SendMessageA(Item(1047), CB_GETCURSEL, 0, 0);
    // No selection gives -1, and the element type then stays as it was.
    if (s >= 0 && s <= 2) m_nElementType = static_cast<int>(s);
    if (!m_pContainer) return;
    CBetonWapening* w = m_pContainer->m_pWapening;
    // The reinforcement page may not exist or may have no window yet; its sides are updated only
    // when there are controls to write to.
    if (w && w->m_hWnd) {
        for (int z = 0; z < w->AantalZijden(); ++z) {
            CBetonzijde* zijde = w->m_zijde[z].get();
            if (!zijde) continue;
            // Type 1 gives bPlaat 1 and eLaagModus 1, other types 0 and 2. These are set on each
            // side before BepaalMinDekking is called below, and the final UpdateData shows the
            // outcome.
            zijde->MinDekkingGegevens.bPlaat = m_nElementType == 1 ? 1 : 0;
            zijde->MinDekkingGegevens.eLaagModus = m_nElementType == 1 ? 1 : 2;
            zijde->PasElementSoortToe(m_nElementType, z);
        }
        w->ZetElementType(m_nElementType);
        w->BepaalMinDekking(0);
        w->BepaalMinDekking(1);
        w->UpdateData(FALSE);
    }
    if (CBetonBeugels* b = m_pContainer->m_pBeugels; b && b->m_hWnd) b->ZetElementSoort(m_nElementType);
}

// Sizes are handled when the focus leaves their field, so a half-typed number is not checked.
void CBetonGeometrie::Opdracht(int id, int code) {
    for (int i = 0; i < 6; ++i)
        if (id == kAfmetingId[i] && code == EN_KILLFOCUS) return AfmetingVerlaten(i);
    if (id == 1069 && code == CBN_SELCHANGE) {
        const LRESULT s = ::SendMessageA(Item(1069), CB_GETCURSEL, 0, 0);
        if (s >= 0) m_nVorm = static_cast<int16_t>(s);
        PasAfmetingenAan();
        if (m_pContainer) m_pContainer->VernieuwWeergave();
        ControleerAfmetingen();
        if (m_pContainer) m_pContainer->VernieuwWeergave();
    } else if (id == 1047 && code == CBN_SELCHANGE) {
        ElementTypeGekozen();
    } else if (id == 1484 && code == CBN_KILLFOCUS) {
        // A typed grade is looked up only when the focus leaves the combo box, since an incomplete
        // name would bring up the error message on each keystroke.
        UpdateData(TRUE);
        m_dSterkte = BetonSterkteVanKwaliteit(m_hWnd, m_strKwaliteit);
    } else if (id == 1484 && code == CBN_SELCHANGE) {
        KwaliteitVernieuwen();
        // Choosing another grade also renews the minimum cover of each side, but only while the
        // reinforcement page has a window.
        if (m_pContainer && m_pContainer->m_pWapening && m_pContainer->m_pWapening->m_hWnd) {
            CBetonWapening* w = m_pContainer->m_pWapening;
            for (int z = 0; z < w->AantalZijden(); ++z) w->BepaalMinDekking(z);
            w->UpdateData(FALSE);
        }
    }
}

BOOL CBetonGeometrie::DestroyWindow() {
    // The edit fields vanish with the window, so their contents are saved into the members first.
    if (m_hWnd && ::IsWindow(m_hWnd)) UpdateData(TRUE);
    return CBetonPagina::DestroyWindow();
}
