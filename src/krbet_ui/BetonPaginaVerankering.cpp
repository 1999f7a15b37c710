// The page of the anchorage-length module: concrete and steel grade, the design stress of the
// steel, the bar diameter and the options of the anchorage rule.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "BetonConversie.h"
#include "BetonPaginaHulp.h"
#include "BetonPaginas.h"
#include "KrConModulePagina.h"
#include "QnSjabloon.h"
#include "RUzConBetonDlg.h"
#include "krmbx.h"
#include "plat_krbet.h"
#include "plat_krlib.h"

namespace {

// Reinforcing-steel grades by number: name, fyk [N/mm2], strain at maximum load [%].
const struct {
    // The index is the grade number less 1: number 5 gives kStaal[4], 500 N/mm2 and 5.0 %. The
    // tenth row of zeros serves number 10 and numbers outside 1 to 10.
    double fyk, eps;
} kStaal[10] = {{400, 2.5}, {400, 5.0}, {400, 7.5}, {500, 2.5}, {500, 5.0},
                {500, 7.5}, {600, 2.5}, {600, 5.0}, {600, 7.5}, {0, 0}};

// Takes a record field of fixed width that need not end in a zero. At most 63 bytes are copied
// into a cleared buffer, so a terminator remains.
CString Tekst(const char* t, size_t n) {
    char b[64] = {};
    std::memcpy(b, t, n < sizeof b - 1 ? n : sizeof b - 1);
    return CString(b);
}

void RegistreerSjabloon() {
    // A template that already exists under this number is kept, which also makes repeated
    // construction of the page harmless.
    if (win32::FindDialogTemplate(MAKEINTRESOURCE(SJABLOON_BETON_VERANKERING))) return;
    win32::DialogTemplate t;
    t.cx = 400;
    t.cy = 360;
    t.style = WS_CHILD | WS_VISIBLE;
    // The lambda holds y by reference and moves it 16 down per control: 1033 lands at 8, 1047 at
    // 24, and the last of the sixteen at 248, within the height of 360.
    int y = 8;
    auto item = [&](const char* klasse, int id, DWORD stijl) {
        t.controls.push_back(QnSjabloonItem(klasse, id, stijl, 150, y, 80, 14));
        y += 16;
    };
    // The diameter is the one combo box that accepts typing, which is why OnCommand treats 1033
    // apart.
    item("ComboBox", 1033, CBS_DROPDOWN);
    for (int id : {1047, 1003, 1131, 1484, 1051, 1004, 1005}) item("ComboBox", id, CBS_DROPDOWNLIST);
    for (int id : {1056, 1048, 1049, 1054, 1050}) item("Edit", id, 0);
    for (int id : {1055, 1052, 1132}) item("Button", id, BS_AUTOCHECKBOX);
    win32::RegisterDialogTemplate(MAKEINTRESOURCE(SJABLOON_BETON_VERANKERING), std::move(t));
}

// Gives -1 both without a selection and before the control has a window, so callers that use the
// result as a position test for a negative value first.
int Index(CWnd& c) {
    const LRESULT i = c.m_hWnd ? c.SendMessage(CB_GETCURSEL) : -1;
    return static_cast<int>(i);
}

}  // namespace

CBetonVerankeringslengte::CBetonVerankeringslengte(CWnd* ouder) : CBetonPagina(SJABLOON_BETON_VERANKERING, ouder) {
    RegistreerSjabloon();
    for (CQnDoubleEdit* e : {&m_factorK, &m_1048, &m_staalspanning, &m_1054, &m_1050}) *e = 0.0;
    // The single-precision 0.1 widens to slightly more than the double 0.1, so a typed 0.1 lies
    // below the upper limit.
    m_factorK.SetRange(0.0, static_cast<double>(0.1f), BetonCollectieTekst("BETON_VERANKERING", 1));
    for (CQnDoubleEdit* e : {&m_1048, &m_staalspanning, &m_1054, &m_1050}) e->SetDecimals(0);
}

void CBetonVerankeringslengte::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, 1033, m_cbDiameter);
    DDX_Control(dx, 1047, m_cb1047);
    DDX_Control(dx, 1003, m_cbStaal);
    DDX_Control(dx, 1131, m_cbOppervlak);
    DDX_Control(dx, 1484, m_cbKwaliteit);
    DDX_Control(dx, 1051, m_cb1051);
    DDX_Control(dx, 1004, m_cb1004);
    DDX_Control(dx, 1005, m_cb1005);
    DDX_QnDoubleEdit(dx, 1056, m_factorK);
    DDX_QnDoubleEdit(dx, 1048, m_1048);
    DDX_QnDoubleEdit(dx, 1049, m_staalspanning);
    DDX_QnDoubleEdit(dx, 1054, m_1054);
    DDX_QnDoubleEdit(dx, 1050, m_1050);
    DDX_Check(dx, 1055, m_n1055);
    DDX_Check(dx, 1052, m_n1052);
    DDX_Check(dx, 1132, m_n1132);
    // The grade is kept as text, taken from the selected item when the page is read. Without a
    // selection the earlier text stands.
    if (dx->m_bSaveAndValidate) {
        char b[64] = {};
        const int i = Index(m_cbKwaliteit);
        if (i >= 0) m_cbKwaliteit.SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(b));
        if (i >= 0) m_strKwaliteit = b;
    }
}

// The lists are filled before Laad, which selects in them by position, number or text.
BOOL CBetonVerankeringslengte::OnInitDialog() {
    CBetonPagina::OnInitDialog();
    UpdateData(FALSE);
    VulBetonstaalCombo(&m_cbStaal, 0);
    m_cbOppervlak.SendMessage(CB_RESETCONTENT);
    const LRESULT g = m_cbOppervlak.SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(BetonCollectieTekst("BETON_VERANKERING", 2)));
    m_cbOppervlak.SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(g), 2);
    VulDiameterCombo(&m_cbDiameter, 1);
    VulBetonKwaliteitCombo(&m_cbKwaliteit);
    VulTekstLijstCombo(&m_cb1051, 23, 2);
    VulTekstLijstCombo(&m_cb1005, 24, 2);
    VulTekstLijstCombo(&m_cb1004, 25, 3);
    Laad();
    return TRUE;
}

// Copies the record into members and selections, and then into the controls. The offsets used for
// the lists are undone in Opdracht, so the two must change together.
void CBetonVerankeringslengte::Laad() {
    if (!m_pContainer) return;
    const Str_Beton_Verank_Input& r = m_pContainer->m_Verank;
    const bool oudeNorm = KRLIB_GetNormBeton() == 1;
    m_n1047 = r.Optie120;
    m_cb1047.SendMessage(CB_SETCURSEL, static_cast<WPARAM>(m_n1047));
    m_strKwaliteit = Tekst(r.BetonKwaliteit, sizeof r.BetonKwaliteit);
    Combo_SelecteerTekst(&m_cbKwaliteit, m_strKwaliteit);
    m_nStaalSoort = r.StaalSoort;
    Combo_SelecteerNummer(&m_cbStaal, m_nStaalSoort);
    m_dDiameter = r.Diameter;
    Combo_ToonDiameter(&m_cbDiameter, m_dDiameter, 4.0, 40.0);
    m_staalspanning = static_cast<double>(r.Staalspanning);
    m_n1055 = r.Optie136 == 1 ? 1 : 0;
    m_n1132 = r.Optie64 == 1 ? 1 : 0;
    m_n1005 = r.Optie68;
    // The record counts from 2 here: a stored 2 selects the first entry. List 1004 counts from 1
    // in the same way.
    m_cb1005.SendMessage(CB_SETCURSEL, static_cast<WPARAM>(m_n1005 - 2));
    m_n1131 = 0;
    m_cbOppervlak.SendMessage(CB_SETCURSEL, 0);
    // Under the old code offset 60 is the check box 1052, loaded and editable; otherwise it is the
    // index of list 1051 and the box rests at 0.
    m_n1052 = oudeNorm ? (r.Optie60 == 1 ? 1 : 0) : 0;
    m_n1051 = r.Optie60;
    m_cb1051.SendMessage(CB_SETCURSEL, static_cast<WPARAM>(m_n1051));
    m_n1004 = r.Optie140;
    m_cb1004.SendMessage(CB_SETCURSEL, static_cast<WPARAM>(m_n1004 - 1));
    m_1048 = static_cast<double>(r.Dekking);
    m_factorK = static_cast<double>(r.FactorK);
    m_1050 = static_cast<double>(r.Waarde72);
    m_1054 = static_cast<double>(r.Waarde128);
    // Must come before KwaliteitGekozen, which reads the controls back: otherwise the old contents
    // of the edits would replace the values just loaded.
    UpdateData(FALSE);
    KwaliteitGekozen();
    // Check box 1052 stays reachable under the old code, where it is the stored choice (a
    // disabled box would always write 0).
    Aan(1052, oudeNorm);
}

// The exchange comes first because it puts the selected grade into m_strKwaliteit, from which the
// strength is found.
void CBetonVerankeringslengte::KwaliteitGekozen() {
    UpdateData(TRUE);
    m_dSterkte = BetonSterkteVanKwaliteit(m_hWnd, m_strKwaliteit);
}

// Writes fyk and strain of the chosen grade into the record, builds a temporary steel object from
// them and shows its design stress. Reading the page first keeps other typed values, which the
// closing UpdateData would otherwise overwrite.
void CBetonVerankeringslengte::StaalGekozen() {
    if (!m_pContainer) return;
    UpdateData(TRUE);
    const int i = Index(m_cbStaal);
    if (i < 0) return;
    m_nStaalSoort = i + 1;
    Str_Beton_Verank_Input& r = m_pContainer->m_Verank;
    const int k = m_nStaalSoort >= 1 && m_nStaalSoort <= 10 ? m_nStaalSoort - 1 : 9;
    r.StaalKwaliteit = kStaal[k].fyk;
    // The table holds percent and the record a fraction: 2.5 becomes 0.025.
    r.Eps_uk_Waarde = kStaal[k].eps / 100.0;
    int32_t reserve = 0;
    // Read by byte position, so 96 must follow the layout of the record.
    std::memcpy(&reserve, reinterpret_cast<const uint8_t*>(&r) + 96, sizeof reserve);
    KRBET_HMATERIAAL staal{};
    // On a result of 0 the page keeps the design stress it had.
    if (KRBET_Create_BetonStaal(m_nStaalSoort, kStaal[k].fyk, kStaal[k].eps / 100.0, reserve, 0, 0, &staal, 0) == 0)
        return;
    // The design stress of the steel object (its fyd).
    const double fs = staal ? static_cast<double>(staal->fyd) : 0.0;
    // The stress has been copied to fs by now; the object may not be used after this.
    KRBET_Delete_Materiaal(&staal);
    m_staalspanning = fs;
    UpdateData(FALSE);
}

// The diameter can be typed as well as chosen, so its messages are handled here and then go
// straight to CDialog; other controls take the route of the base page.
BOOL CBetonVerankeringslengte::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam), code = HIWORD(wParam);
    if (id != 1033) return CBetonPagina::OnCommand(wParam, lParam);
    HWND combo = reinterpret_cast<HWND>(lParam) ? reinterpret_cast<HWND>(lParam) : m_cbDiameter.m_hWnd;
    // During this message the edit part still shows the old text, so the diameter is read from the
    // list item.
    if (code == CBN_SELCHANGE) {
        char b[64] = {};
        const LRESULT i = ::SendMessageA(combo, CB_GETCURSEL, 0, 0);
        if (i >= 0) ::SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(b));
        if (i >= 0) m_dDiameter = std::atof(b);
    } else if (code == CBN_EDITCHANGE) {
        ::SendMessageA(combo, EM_SETMODIFY, 1, 0);
    } else if (code == CBN_KILLFOCUS) {
        char b[64] = {};
        ::GetWindowTextA(combo, b, sizeof b);
        // Text that is no number gives 0 and is refused like a value outside 4 to 40, the same
        // limits Laad passes on.
        const double v = std::atof(b);
        if (v >= 4.0 && v <= 40.0) {
            m_dDiameter = v;
        } else {
            QnMessageBoxRegular(m_hWnd, BetonCollectieTekst("BETON_VERANKERING", 3), BetonCollectieTekst("BETON_VERANKERING", 4),
                                MB_OK | MB_ICONEXCLAMATION);
            // A refused entry is replaced by the last accepted diameter, which is still in
            // m_dDiameter: 12 is written as 12 and 12.5 with its one decimal.
            char t[32];
            if (std::fabs(m_dDiameter - std::round(m_dDiameter)) < 0.001)
                std::snprintf(t, sizeof t, "%.0f", m_dDiameter);
            else
                std::snprintf(t, sizeof t, "%.1f", m_dDiameter);
            ::SetWindowTextA(combo, t);
            return TRUE;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

// Turns a list position back into the number the record uses: the first entry of 1004 gives 1 and
// that of 1005 gives 2.
void CBetonVerankeringslengte::Opdracht(int id, int code) {
    if (code == CBN_SELCHANGE) {
        switch (id) {
            case 1047: m_n1047 = Index(m_cb1047); break;
            case 1484: KwaliteitGekozen(); break;
            case 1131: m_n1131 = Index(m_cbOppervlak); break;
            case 1003: StaalGekozen(); break;
            case 1051: m_n1051 = Index(m_cb1051); break;
            case 1004: m_n1004 = Index(m_cb1004) + 1; break;
            case 1005: m_n1005 = Index(m_cb1005) + 2; break;
            default: break;
        }
    } else if (id == 1484 && code == CBN_KILLFOCUS) {
        KwaliteitGekozen();
    }
}
