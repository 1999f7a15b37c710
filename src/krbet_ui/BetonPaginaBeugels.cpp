// The stirrups page of the shear and torsion modules: the stirrup block of the working record.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "BetonPaginaHulp.h"
#include "BetonPaginas.h"
#include "KrAppLibCheck.h"
#include "RUzConBetonDlg.h"
#include "krmbx.h"
#include "krutl.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {

// Clears the whole field and copies at most the smaller of maximum and grootte - 1 characters, so
// the text stays terminated: a maximum of 39 in a field of 30 bytes copies 29. The field size must
// be at least 1.
void Kopieer(char* doel, size_t grootte, const char* bron, size_t maximum) {
    std::memset(doel, 0, grootte);
    const size_t n = std::min(std::strlen(bron), std::min(maximum, grootte - 1));
    std::memcpy(doel, bron, n);
}

// Stops at n characters, so a record field filled to its last byte without a terminator is not
// read past its end.
CString Tekst(const char* t, size_t n) {
    std::string s(t, strnlen(t, n));
    return CString(s.c_str());
}

const char* WapeningTab(int n) { return BetonCollectieTekst("IDTXT_WAPENING_TAB", n); }

}  // namespace

CBetonBeugels::CBetonBeugels(CWnd* ouder) : CBetonPagina(SJABLOON_BETON_BEUGELS, ouder) {
    m_eigenDiameter.SetDecimals(0);
    m_sneden.SetDecimals(0);
    m_minAfstand.SetDecimals(0);
    m_theta.SetDecimals(1);
    m_theta = 45.0;
}

bool CBetonBeugels::IsTorsie() const { return m_pContainer && m_pContainer->m_nModule == BETON_TORSIE; }

void CBetonBeugels::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, 1087, m_lbDiameters);
    DDX_QnDoubleEdit(dx, 1163, m_eigenDiameter);
    DDX_QnDoubleEdit(dx, 2008, m_sneden);
    DDX_QnDoubleEdit(dx, 2007, m_minAfstand);
    DDX_QnDoubleEdit(dx, 2011, m_theta);
    DDX_Text(dx, 2009, m_strWapening);
    DDX_Text(dx, 2010, m_strAfstanden);
    DDX_Control(dx, 1158, m_cbHefboom);
    if (dx->m_bSaveAndValidate) {
        // Only 1137 is read back. Box 1138 is its opposite and is written from the same member.
        m_nControle = ::IsDlgButtonChecked(m_hWnd, 1137) == BST_CHECKED ? 1 : 0;
    } else {
        ::CheckDlgButton(m_hWnd, 1137, m_nControle ? BST_CHECKED : BST_UNCHECKED);
        ::CheckDlgButton(m_hWnd, 1138, m_nControle ? BST_UNCHECKED : BST_CHECKED);
    }
}

BOOL CBetonBeugels::OnInitDialog() {
    m_bPlaat = m_pContainer && m_pContainer->IsDoorsnedeSoort1();
    CBetonPagina::OnInitDialog();
    UpdateData(FALSE);
    krg_ChangeFont(m_hWnd, 1136, "Symbol", 0);
    m_sneden.SetRange(1.0, 99.0, BetonPaginaTekst(BPT_BEUGELSNEDEN_BEREIK));
    if (m_bPlaat) m_sneden.DisableRangeCheck();
    HWND h = Item(1158);
    ::SendMessageA(h, CB_RESETCONTENT, 0, 0);
    // The texts are numbered from 1, and so are the stored lever arm types: list index 0 stands
    // for type 1, index 2 for type 3.
    for (int i = 0; i < 3; ++i) ::SendMessageA(h, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(BetonCollectieTekst("BETON_HEFBOOMSARM", i + 1)));
    LaadUitRecord();
    return TRUE;
}

// Writes the fields to the record and returns 0 when there is none. The reinforcement text, the
// calculation type and the diameter marks are not written here; WapeningVerlaten, Opdracht and
// DiametersVerlaten do that.
int CBetonBeugels::BewaarInRecord() {
    STR_BETON_BEUGELS* b = m_pContainer ? m_pContainer->GetBeugelGegevens() : nullptr;
    if (!b) return 0;
    UpdateData(TRUE);
    b->AantalBeugelSneden = static_cast<int32_t>(std::trunc(m_sneden.GetValue()));
    Kopieer(b->BeugelAfstandenTekst, sizeof b->BeugelAfstandenTekst, m_strAfstanden, 39);
    b->MinBeugelAfstand = m_minAfstand.GetValue();
    b->Theta = static_cast<float>(m_theta.GetValue());
    const LRESULT s = m_cbHefboom.m_hWnd ? m_cbHefboom.SendMessage(CB_GETCURSEL) : -1;
    // Without a selection (-1) the stored type stays as it is.
    if (s >= 0) b->TypeInwendigeHefboomsArm = static_cast<int32_t>(s) + 1;
    b->KeuzeOntwerpOfControle = m_nControle != 0 ? 1 : 0;
    // The last of the ten slots holds the user's own diameter, cut to a whole number: 10.7 is
    // stored as 10.
    b->BeugelDiameters[9] = static_cast<int32_t>(std::trunc(m_eigenDiameter.GetValue()));
    return 1;
}

// Fills the page from the record. The members that PasBeschikbaarheidAan looks at are set before
// it is called, and the final UpdateData shows what it changed in them.
void CBetonBeugels::LaadUitRecord() {
    STR_BETON_BEUGELS* b = m_pContainer ? m_pContainer->GetBeugelGegevens() : nullptr;
    if (!b) return;
    m_bPlaat = m_pContainer->IsDoorsnedeSoort1();
    if (m_bPlaat)
        m_sneden.DisableRangeCheck();
    else
        m_sneden.EnableRangeCheck();
    m_nControle = b->KeuzeOntwerpOfControle == 1 ? 1 : 0;
    m_sneden = static_cast<double>(b->AantalBeugelSneden);
    m_minAfstand = std::trunc(static_cast<double>(b->MinBeugelAfstand));
    m_strAfstanden = Tekst(b->BeugelAfstandenTekst, sizeof b->BeugelAfstandenTekst);
    m_theta = static_cast<double>(b->Theta);
    HWND lijst = Item(1087);
    ::SendMessageA(lijst, LB_RESETCONTENT, 0, 0);
    // The marks run parallel to the rows of the list, not to the slots of the record.
    m_vinkjes.clear();
    const int n = std::min<int32_t>(b->AantalBeugelDiameters, 10);
    for (int i = 0; i < n; ++i) {
        // Empty slots get no row, so row and slot numbers can differ: diameters 6, 0, 8 give rows
        // 0 and 1, with row 1 belonging to slot 2. Code that walks the list must skip the same
        // zeros.
        if (b->BeugelDiameters[i] == 0) continue;
        char t[16];
        std::snprintf(t, sizeof t, "%1d", static_cast<int>(b->BeugelDiameters[i]));
        const LRESULT k = ::SendMessageA(lijst, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
        ::SendMessageA(lijst, LB_SETITEMDATA, static_cast<WPARAM>(k), b->BeugelGeselecteerd[i]);
        m_vinkjes.push_back(b->BeugelGeselecteerd[i]);
    }
    m_eigenDiameter = b->BeugelDiameters[9] > 0 ? static_cast<double>(b->BeugelDiameters[9]) : 0.0;
    m_strWapening = Tekst(b->Wapening, sizeof b->Wapening);
    m_nVoorgeschreven = b->BerekeningsType;
    ::SendMessageA(Item(2010), EM_LIMITTEXT, 29, 0);
    if (!IsTorsie()) {
        // Outside torsion there is no choice between prescribed and calculated reinforcement: the
        // page works with 0 and hides both buttons.
        m_nVoorgeschreven = 0;
        for (int id : {1127, 1128}) {
            Aan(id, false);
            Toon(id, false);
        }
    } else {
        Toon(1127, true);
        Toon(1128, true);
        ::CheckDlgButton(m_hWnd, 1127, m_nVoorgeschreven == 1 ? BST_CHECKED : BST_UNCHECKED);
        ::CheckDlgButton(m_hWnd, 1128, m_nVoorgeschreven == 0 ? BST_CHECKED : BST_UNCHECKED);
    }
    PasBeschikbaarheidAan();
    m_nHefboom = b->TypeInwendigeHefboomsArm;
    // Turns the stored type, counted from 1, back into a list index.
    if (m_cbHefboom.m_hWnd) m_cbHefboom.SendMessage(CB_SETCURSEL, static_cast<WPARAM>(b->TypeInwendigeHefboomsArm - 1));
    UpdateData(FALSE);
}

// Enables and disables the controls from three states: the section kind (m_bPlaat), the prescribed
// choice and the check mode. It also adapts the diameter marks and the own diameter, so callers
// follow it with UpdateData(FALSE) where the page must show that.
void CBetonBeugels::PasBeschikbaarheidAan() {
    const bool s = m_bPlaat;
    Aan(1127, true);
    Aan(1128, true);
    Aan(1137, !s);
    Aan(1138, !s);
    STR_BETON_BEUGELS* b = m_pContainer ? m_pContainer->GetBeugelGegevens() : nullptr;
    if (IsTorsie())
        Aan(2010, false);
    else
        Aan(2010, !s);
    if (!b) return;
    HWND lijst = Item(1087);
    if (m_nVoorgeschreven) {
        Aan(1087, false);
        // Only the marks on the page are cleared. The record keeps its selection, from which the
        // other branch restores the marks when the user switches back.
        for (size_t k = 0; k < m_vinkjes.size(); ++k) {
            m_vinkjes[k] = 0;
            ::SendMessageA(lijst, LB_SETITEMDATA, k, 0);
        }
        for (int id : {1163, 2007, 1129, 1130}) Aan(id, false);
        Aan(2009, !s);
        Aan(1131, !s);
        m_eigenDiameter = 0.0;
    } else {
        Aan(1087, !s);
        size_t k = 0;
        // The same walk as in LaadUitRecord: k counts the rows, i the slots, and empty slots are
        // passed over.
        for (int i = 0; i < std::min<int32_t>(b->AantalBeugelDiameters, 10) && k < m_vinkjes.size(); ++i)
            if (b->BeugelDiameters[i] != 0) {
                m_vinkjes[k] = b->BeugelGeselecteerd[i];
                ::SendMessageA(lijst, LB_SETITEMDATA, k, m_vinkjes[k]);
                ++k;
            }
        for (int id : {1163, 2007, 1129, 1130}) Aan(id, !s);
        Aan(2009, false);
        Aan(1131, !s);
    }
    Aan(2011, !s);
    Aan(1158, true);
    // The number of legs can be typed only in check mode, and not for a section with m_bPlaat set.
    Aan(2008, m_nControle == 1 && !s);
}

// Kind 0 has a number of legs to check, and in check mode its range is tested at once. For other
// kinds the range check is switched off, so that a field nobody can fill in raises no message.
void CBetonBeugels::ZetElementSoort(int soort) {
    if (soort == 0) {
        if (m_sneden < 1 && m_nControle != 0) ::SendMessageA(Item(2008), EM_SETMODIFY, TRUE, 0);
        Aan(2008, m_nControle != 0);
        if (m_nControle != 0) {
            m_sneden.EnableRangeCheck();
            m_sneden.CheckRange();
        }
    } else {
        m_sneden.DisableRangeCheck();
        Aan(2008, false);
    }
    // Comes last and so has the final say: with a record present it sets field 2008 again, from
    // m_bPlaat and m_nControle.
    PasBeschikbaarheidAan();
}

// Stores the fields and then tests the strut angle by its cotangent, which must lie between 1 and
// about 2.5. Outside that range the user gets a message and the focus returns to the field.
void CBetonBeugels::ThetaVerlaten() {
    BewaarInRecord();
    const double theta = m_theta.GetValue();
    const double cot = 1.0 / std::tan(theta * krutl::kPi / 180.0);
    // The margin above 2.5 lets the rounded limit angle through: 21.8 degrees gives 2.5002 and
    // passes, 21.7 gives 2.513 and does not. On the other side 45 passes and 46 (0.966) fails. An
    // angle of 0 gives infinity and is refused as well.
    if (cot < 1.0 || cot > 2.501) {
        m_theta = KRUTL_dRound(theta, 1);
        QnMessageBoxRegular(m_hWnd, WapeningTab(6), WapeningTab(3), MB_OK | MB_ICONEXCLAMATION);
        if (HWND h = Item(2011)) ::SetFocus(h);
    }
}

// Reads the reinforcement text as diameter, hyphen, spacing: "10-150" gives 10 and 150. A diameter
// not yet known to the page is put in the own diameter field. A text without a hyphen in its first
// 24 characters is not examined.
void CBetonBeugels::WapeningVerlaten() {
    UpdateData(TRUE);
    if (m_pContainer) m_pContainer->ToonStatusTekst("");
    const std::string tekst(m_strWapening.GetString());
    const std::string kop = tekst.substr(0, 24);
    const size_t streep = kop.find('-');
    if (streep != std::string::npos) {
        const std::string d = kop.substr(0, streep), s = kop.substr(streep + 1);
        double diameter = 0, afstand = 0;
        const bool dGetal = KRUTL_StrToDouble(d.c_str(), &diameter, 1) == 1;
        const bool sGetal = KRUTL_StrToDouble(s.c_str(), &afstand, 1) == 1;
        if (dGetal && sGetal && !s.empty()) {
            STR_BETON_BEUGELS* b = m_pContainer ? m_pContainer->GetBeugelGegevens() : nullptr;
            // A diameter counts as known within 1 of the own diameter or of any of the ten slots.
            // With slots 8, 10 and 12, "10-150" changes nothing, while "16-150" puts 16 in the own
            // diameter field.
            bool bekend = std::fabs(diameter - m_eigenDiameter.GetValue()) <= 1.0;
            for (int i = 0; b && i < 10 && !bekend; ++i)
                if (std::fabs(diameter - b->BeugelDiameters[i]) <= 1.0) bekend = true;
            if (!bekend) {
                m_eigenDiameter = std::trunc(diameter);
                UpdateData(FALSE);
            }
        } else if (m_pContainer) {
            // Unreadable parts lead only to a status text; the focus is not sent back to the
            // field.
            char b[400];
            std::snprintf(b, sizeof b, WapeningTab(1), tekst.c_str());
            m_pContainer->ToonStatusTekst(b);
        }
    }
    // Only torsion stores the text, whether or not it could be read. IsTorsie is true only with a
    // container, so the pointer needs no test of its own here.
    if (IsTorsie())
        if (STR_BETON_BEUGELS* b = m_pContainer->GetBeugelGegevens())
            Kopieer(b->Wapening, sizeof b->Wapening, m_strWapening, 39);
}

// Checks the list of spacings, separated by semicolons. Empty parts are skipped: "100;150;;200"
// counts as three numbers.
void CBetonBeugels::AfstandenVerlaten() {
    if (!m_pContainer) return;
    BewaarInRecord();
    if (m_strAfstanden.IsEmpty()) return;
    // The whole text is judged, not only its first 29 characters (a stored text may be longer).
    std::string tekst(m_strAfstanden.GetString());
    int getallen = 0;
    size_t begin = 0;
    // The bound includes the size itself, so a text ending in a semicolon yields one last empty
    // part. After the last part begin is size + 1, which ends the loop.
    while (begin <= tekst.size()) {
        size_t einde = tekst.find(';', begin);
        if (einde == std::string::npos) einde = tekst.size();
        const std::string deel = tekst.substr(begin, einde - begin);
        double v = 0;
        if (!deel.empty()) {
            if (KRUTL_StrToDouble(deel.c_str(), &v, 1) == 1) {
                // Six numbers are allowed: the seventh brings the message and ends the check, so
                // it appears once however many follow.
                if (++getallen == 7) {
                    char b[400];
                    std::snprintf(b, sizeof b, WapeningTab(5), 6);
                    QnMessageBoxRegular(m_hWnd, b, WapeningTab(3), MB_OK | MB_ICONEXCLAMATION);
                    return;
                }
            } else {
                // The message quotes the whole text, and the loop goes on, so a text with two
                // unreadable parts gives two messages.
                char b[400];
                std::snprintf(b, sizeof b, WapeningTab(4), tekst.c_str());
                QnMessageBoxRegular(m_hWnd, b, WapeningTab(3), MB_OK | MB_ICONEXCLAMATION);
            }
        }
        begin = einde + 1;
    }
}

void CBetonBeugels::EigenDiameterVerlaten() {
    UpdateData(TRUE);
    const double v = m_eigenDiameter.GetValue();
    // Zero means no own diameter and is accepted, as is a switched-off field. Otherwise the value
    // must lie from 4 to 40, with a small margin for rounding: 3.5 and 41 are refused, 4 and 40
    // pass.
    if (IsAan(1163) && std::fabs(v) > 0.001 && (v < 3.999 || v > 40.00001)) {
        QnMessageBoxRegular(m_hWnd, BetonPaginaTekst(BPT_EIGEN_DIAMETER), WapeningTab(3), MB_OK | MB_ICONEXCLAMATION);
        if (HWND h = Item(1163)) ::SetFocus(h);
    }
}

// Carries the marks from the list to the record, then has the reinforcement page determine the
// minimum cover of each side again.
void CBetonBeugels::DiametersVerlaten() {
    STR_BETON_BEUGELS* b = m_pContainer ? m_pContainer->GetBeugelGegevens() : nullptr;
    if (!b) return;
    HWND lijst = Item(1087);
    size_t k = 0;
    for (int i = 0; i < std::min<int32_t>(b->AantalBeugelDiameters, 10); ++i) {
        if (b->BeugelDiameters[i] == 0) continue;
        if (k < m_vinkjes.size()) {
            m_vinkjes[k] = static_cast<int>(::SendMessageA(lijst, LB_GETITEMDATA, k, 0)) != 0 ? 1 : 0;
            b->BeugelGeselecteerd[i] = m_vinkjes[k];
        }
        // Counts every filled slot, also one without a mark, to keep rows and slots in step.
        ++k;
    }
    // That page may not exist or may have no window yet; its cover is then left alone.
    if (CBetonWapening* w = m_pContainer->m_pWapening; w && w->m_hWnd) {
        for (int z = 0; z < w->AantalZijden(); ++z) w->BepaalMinDekking(z);
        w->UpdateData(FALSE);
    }
}

void CBetonBeugels::Opdracht(int id, int code) {
    if ((id == 1137 || id == 1138) && code == BN_CLICKED) {
        // Stores the new mode in the member and the record first, because PasBeschikbaarheidAan
        // decides from the member whether the number of legs can be typed.
        BewaarInRecord();
        PasBeschikbaarheidAan();
        // Writes both boxes from the one member, so 1137 and 1138 stay opposites even when a click
        // cleared one.
        UpdateData(FALSE);
    } else if ((id == 1127 || id == 1128) && code == BN_CLICKED) {
        UpdateData(TRUE);
        // The pair's choice by the button's state: a button cleared (a host typing "nee" into
        // 1127) chooses the other one, not its own.
        const bool aan = ::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED;
        // Clearing 1127 compares true with false and gives 0; clearing 1128 compares false with
        // false and gives 1.
        m_nVoorgeschreven = (id == 1127) == aan ? 1 : 0;
        ::CheckDlgButton(m_hWnd, 1127, m_nVoorgeschreven == 1 ? BST_CHECKED : BST_UNCHECKED);
        ::CheckDlgButton(m_hWnd, 1128, m_nVoorgeschreven == 0 ? BST_CHECKED : BST_UNCHECKED);
        if (IsTorsie())
            if (STR_BETON_BEUGELS* b = m_pContainer->GetBeugelGegevens()) {
                b->BerekeningsType = m_nVoorgeschreven;
                Kopieer(b->Wapening, sizeof b->Wapening, m_strWapening, 39);
            }
        PasBeschikbaarheidAan();
        UpdateData(FALSE);
    } else if (id == 2008 && code == EN_KILLFOCUS) {
        BewaarInRecord();
    } else if (id == 2007 && code == EN_KILLFOCUS) {
        BewaarInRecord();
        if (m_pContainer) {
            m_pContainer->ToonStatusTekst("");
            const double v = m_minAfstand.GetValue();
            // A spacing below 50 gives only a status text and is kept. The margin lets a value
            // such as 49.995, which is 50 after rounding, pass without one.
            if (v < 49.99) {
                char b[400];
                std::snprintf(b, sizeof b, WapeningTab(2), v, 50);
                m_pContainer->ToonStatusTekst(b);
            }
        }
    } else if (id == 2011 && code == EN_KILLFOCUS) {
        ThetaVerlaten();
    } else if (id == 2009 && code == EN_KILLFOCUS) {
        WapeningVerlaten();
    } else if (id == 2010 && code == EN_KILLFOCUS) {
        AfstandenVerlaten();
    } else if (id == 1163 && code == EN_KILLFOCUS) {
        EigenDiameterVerlaten();
    } else if (id == 1158 && code == CBN_SELCHANGE) {
        BewaarInRecord();
        const LRESULT s = m_cbHefboom.SendMessage(CB_GETCURSEL);
        if (s >= 0 && s + 1 <= 3) m_nHefboom = static_cast<int>(s) + 1;
        // The shear load page depends on this choice: with type 2 it takes MEd as input and
        // derives the tension face from its sign.
        if (m_pContainer && m_pContainer->m_pBelastingV) m_pContainer->m_pBelastingV->VolgBeugelKeuze();
    } else if (id == 1087 && code == LBN_KILLFOCUS) {
        DiametersVerlaten();
    }
}
