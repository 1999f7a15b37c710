/*
 * Lets the user pick a standard quality for six material uses and stores the names in the
 * standard-material file, from which MatLijst_ZoekOfMaak reads its defaults. OnInitDialog fills
 * the boxes for the current concrete norm and selects the stored names; OnOK empties the file and
 * writes the names again. Box i, kSlots[i] and m_bewaard[i] belong together throughout.
 */
#include "StdMatDlg.h"

#include <cstring>

#include "KrConRekModel.h"
#include "QnFile.h"
#include "QnFolders.h"
#include "StdMateriaal.h"
#include "plat_krlib.h"

namespace {

// The kind listed and the key stored can differ: cold-formed steel offers the ordinary steel
// qualities but is saved under its own type.
struct Slot {
    int control;
    int soort;  // kind of the qualities listed
    int16_t type, subType;
};

// In dialog order: concrete, steel, steel 16, composite steel, composite concrete, timber.
constexpr Slot kSlots[6] = {{13938, MAT_BETON, MAT_BETON, 0},     {13939, MAT_STAAL, MAT_STAAL, 0},
                            {13943, MAT_STAAL, MAT_STAAL_KOUDGEVORMD, 0}, {13940, MAT_STAAL, MAT_STAALBETON, 1},
                            {13941, MAT_BETON, MAT_STAALBETON, 2}, {13942, MAT_HOUT, MAT_HOUT, 0}};
constexpr int kHelp = 9;

LRESULT Zend(CWnd& w, UINT msg, WPARAM wp, LPARAM lp) { return SendMessageA(w.GetSafeHwnd(), msg, wp, lp); }

}  // namespace

CStandaardMaterialenDlg::CStandaardMaterialenDlg(CWnd* parent)
    : CBCGPDialog(IDD_STANDAARD_MATERIALEN, parent), m_kwaliteiten(100) {
    EnableVisualManagerStyle(TRUE, TRUE);
}

void CStandaardMaterialenDlg::DoDataExchange(CDataExchange* dx) {
    CBCGPDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_ok);
    DDX_Control(dx, IDCANCEL, m_annuleer);
    DDX_Control(dx, kHelp, m_help);
    for (int i = 0; i < 6; ++i) DDX_Control(dx, kSlots[i].control, m_boxen[i]);
}

void CStandaardMaterialenDlg::VulKwaliteitCombo(CBCGPComboBox& box, int soort) {
    // The buffer is shared by the six boxes and refilled here, so its contents are valid for the
    // current box only; the limit of 100 must match the size set in the constructor.
    m_aantal = MatCache_KwaliteitenVanSoort(soort, KrCon_NormBeton(), m_kwaliteiten.data(), 100);
    Zend(box, CB_RESETCONTENT, 0, 0);
    const char* standaard = nullptr;
    for (int i = 0; i < m_aantal; ++i) {
        const MatKwaliteit& k = m_kwaliteiten[static_cast<size_t>(i)];
        Zend(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(k.szNaam));
        // With several flagged qualities the last one wins.
        if (k.bStandaard == 1) standaard = k.szNaam;
    }
    if (standaard) Zend(box, CB_SELECTSTRING, 0, reinterpret_cast<LPARAM>(standaard));
}

BOOL CStandaardMaterialenDlg::OnInitDialog() {
    // The base call attaches the boxes through DoDataExchange; before it they have no window to
    // fill.
    CBCGPDialog::OnInitDialog();
    for (int i = 0; i < 6; ++i) VulKwaliteitCombo(m_boxen[i], kSlots[i].soort);
    if (StdMateriaal_BestandBestaat()) {
        for (int i = 0; i < 6; ++i) {
            char naam[16] = {0};
            StdMateriaal_Lees(kSlots[i].type, kSlots[i].subType, naam);
            m_bewaard[i] = naam;
            // Comes after the filling, so a stored name overrides the database's standard; a name
            // not in the list leaves that standard selected.
            Zend(m_boxen[i], CB_SELECTSTRING, 0, reinterpret_cast<LPARAM>(naam));
        }
    }
    return TRUE;
}

void CStandaardMaterialenDlg::OnOK() {
    UpdateData(TRUE);
    // Must precede the loop, or the names just written would be lost.
    const HANDLE f = QN_OpenFile(QN_GetStandaardMateriaalXml(), nullptr, 0x1001);
    if (f != reinterpret_cast<HANDLE>(-1) && f != nullptr) QN_CloseFile(f);
    for (int i = 0; i < 6; ++i) {
        const int keuze = static_cast<int>(Zend(m_boxen[i], CB_GETCURSEL, 0, 0));
        char naam[256] = {0};
        if (keuze >= 0) {
            Zend(m_boxen[i], CB_GETLBTEXT, static_cast<WPARAM>(keuze), reinterpret_cast<LPARAM>(naam));
            // At most 15 characters, which fits the 16-byte buffers used for reading the name
            // back.
            naam[15] = 0;
        } else if (!m_bewaard[i].empty()) {
            // The file is emptied above: a box without a selection keeps the name it had stored.
            std::snprintf(naam, 16, "%s", m_bewaard[i].c_str());
        } else {
            continue;
        }
        StdMateriaal_Schrijf(kSlots[i].type, kSlots[i].subType, naam);
    }
    QN_SettingSetString(nullptr, nullptr, nullptr, QN_GetStandaardMateriaalXml());
    CBCGPDialog::OnOK();
}

BOOL CStandaardMaterialenDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The help system is not part of this library: the help button does nothing.
    if (LOWORD(wParam) == kHelp) return TRUE;
    return CBCGPDialog::OnCommand(wParam, lParam);
}

int ToonStandaardMaterialenDlg() {
    CStandaardMaterialenDlg dlg(nullptr);
    dlg.DoModal();
    // The answer is 1 after OK and after cancel alike, so a caller cannot tell them apart.
    return 1;
}
