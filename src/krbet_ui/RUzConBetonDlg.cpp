#include "RUzConBetonDlg.h"

#include <cstdio>
#include <cstring>

#include "BetonConversie.h"
#include "KrConApp.h"
#include "KrConModulePagina.h"
#include "QnSjabloon.h"
#include "plat_krdlg.h"
#include "plat_krlib.h"
#include "plat_win32.h"

#include "KrAppLibCheck.h"

namespace {

// The strength classes of EN 206 Table 12 that the grade list offers.
const char* const kKwaliteiten[] = {"C12/15", "C16/20", "C20/25", "C25/30", "C28/35", "C30/37", "C35/45",
                                    "C40/50", "C45/55", "C50/60", "C53/65", "C55/67", "C60/75", "C70/85",
                                    "C80/95", "C90/105"};

void Registreer(int sjabloon, std::vector<win32::DialogControl> controls, int cx, int cy) {
    if (win32::FindDialogTemplate(MAKEINTRESOURCE(sjabloon))) return;
    win32::DialogTemplate t;
    t.cx = cx;
    t.cy = cy;
    t.style = WS_CHILD;
    t.controls = std::move(controls);
    win32::RegisterDialogTemplate(MAKEINTRESOURCE(sjabloon), std::move(t));
}

void RegistreerSjablonen() {
    Registreer(BETON_CONTAINER_SJABLOON, {}, 640, 900);
    std::vector<win32::DialogControl> g;
    for (int i = 0; i < 6; ++i) g.push_back(QnSjabloonItem("Edit", IDC_BET_AFMETING1 + i, 0, 150, 10 + 18 * i, 60, 14));
    g.push_back(QnSjabloonItem("ComboBox", IDC_BET_KWALITEIT, CBS_DROPDOWN, 150, 120, 80, 100));
    g.push_back(QnSjabloonItem("ComboBox", IDC_BET_ELEMENTTYPE, CBS_DROPDOWNLIST, 150, 138, 80, 100));
    g.push_back(QnSjabloonItem("Edit", IDC_BET_VORM, 0, 150, 156, 60, 14));
    Registreer(BETON_GEOMETRIE_SJABLOON, std::move(g), 400, 180);
    std::vector<win32::DialogControl> w;
    w.push_back(QnSjabloonItem("ComboBox", IDC_BET_STAALSOORT, CBS_DROPDOWNLIST, 150, 10, 80, 100));
    for (int id : {IDC_BET_FYK, IDC_BET_EPS_UK, IDC_BET_BEUGEL, IDC_BET_KORREL})
        w.push_back(QnSjabloonItem("Edit", id, 0, 150, 28 + 18 * (id - IDC_BET_FYK), 60, 14));
    for (int f = 0; f < 2; ++f) {
        const int b = IDC_BET_ZIJDE0 + 10 * f, x = 150 + 120 * f;
        w.push_back(QnSjabloonItem("ComboBox", b + ZIJDE_MILIEU, CBS_DROPDOWNLIST, x, 110, 80, 100));
        for (int k : {ZIJDE_DEKKING, ZIJDE_SLEUF, ZIJDE_DIAMETER, ZIJDE_WAPENING, ZIJDE_VERDEEL, ZIJDE_AFWERKING})
            w.push_back(QnSjabloonItem("Edit", b + k, 0, x, 110 + 18 * k, 100, 14));
        w.push_back(QnSjabloonItem("Button", b + ZIJDE_MIN732, BS_AUTOCHECKBOX, x, 110 + 18 * ZIJDE_MIN732, 100, 14));
    }
    Registreer(BETON_WAPENING_SJABLOON, std::move(w), 400, 260);
    std::vector<win32::DialogControl> l;
    for (int i = 0; i < BETON_MAX_BELASTINGEN; ++i)
        for (int c = 0; c < 4; ++c)
            l.push_back(QnSjabloonItem("Edit", IDC_BET_BELASTING + 4 * i + c, 0, 40 + 70 * c, 10 + 16 * i, 60, 14));
    l.push_back(QnSjabloonItem("Button", IDC_BET_BELASTINGOPTIE, BS_AUTOCHECKBOX, 40, 260, 100, 14));
    Registreer(BETON_BELASTING_MN_SJABLOON, std::move(l), 400, 280);
}

CString Getal(double v) {
    char b[64];
    std::snprintf(b, sizeof b, "%.15g", v);
    return CString(b);
}

HWND Item(CWnd* w, int id) { return ::GetDlgItem(w->m_hWnd, id); }

void ComboIndex(CDataExchange* dx, int id, int& index) {
    HWND h = Item(dx->m_pDlgWnd, id);
    if (!h) return;
    if (dx->m_bSaveAndValidate) index = static_cast<int>(::SendMessageA(h, CB_GETCURSEL, 0, 0));
    else ::SendMessageA(h, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// A combo with an edit field: the selected item, else the typed text.
void ComboTekst(CDataExchange* dx, int id, CString& tekst) {
    HWND h = Item(dx->m_pDlgWnd, id);
    if (!h) return;
    if (dx->m_bSaveAndValidate) {
        const LRESULT i = ::SendMessageA(h, CB_GETCURSEL, 0, 0);
        char b[64] = {};
        if (i >= 0) ::SendMessageA(h, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(b));
        else ::GetWindowTextA(h, b, sizeof b);
        tekst = b;
    } else {
        const LRESULT i = ::SendMessageA(h, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(tekst.GetString()));
        ::SendMessageA(h, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
        if (i < 0) ::SetWindowTextA(h, tekst);
    }
}

RUzConBetonDlg*& Houder() { return reinterpret_cast<RUzConBetonDlg*&>(KrCon_DialoogSlot(SLOT_BETON)); }

}  // namespace

const char* BetonInvoerTekst(int n) {
    const char* t = KRLIB_GetResTekst(KRLIB_GetTxtLib(), "BETON_INVOER", n);
    return t ? t : "";
}

bool BetonLeesGetal(const CString& tekst, double* waarde) {
    *waarde = 0.0;
    const char* t = tekst.GetString();
    while (*t == ' ') ++t;
    if (!*t) return true;
    return KRUTL_StrToDouble(t, waarde, 1) == 1;
}

RUzConBetonDlg* BetonContainer() { return Houder(); }

void ZetBetonContainer(RUzConBetonDlg* dlg) { Houder() = dlg; }

BOOL CBetonPagina::OnCommand(WPARAM wParam, LPARAM lParam) {
    InvoerGewijzigd(m_hWnd, LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam), 0);
    return CDialog::OnCommand(wParam, lParam);
}

void CBetonGeometriePagina::DoDataExchange(CDataExchange* dx) {
    for (int i = 0; i < 6; ++i) DDX_Text(dx, IDC_BET_AFMETING1 + i, m_afmeting[i]);
    ComboTekst(dx, IDC_BET_KWALITEIT, m_kwaliteit);
    ComboIndex(dx, IDC_BET_ELEMENTTYPE, m_elementType);
    DDX_Text(dx, IDC_BET_VORM, m_vorm);
}

void CBetonGeometriePagina::Laad() {
    const STR_BETON_DOORSNEDE& g = m_pContainer->m_Buiging.Geometrie;
    for (int i = 0; i < 6; ++i) m_afmeting[i] = Getal(static_cast<double>(g.Afmeting[i]));
    m_kwaliteit = g.BetonKwaliteit;
    m_elementType = g.ElementType;
    m_vorm = g.DoorsnedeVorm;
    HWND k = Item(this, IDC_BET_KWALITEIT), e = Item(this, IDC_BET_ELEMENTTYPE);
    ::SendMessageA(k, CB_RESETCONTENT, 0, 0);
    for (const char* n : kKwaliteiten) ::SendMessageA(k, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(n));
    ::SendMessageA(e, CB_RESETCONTENT, 0, 0);
    for (int i = 1; i <= 4; ++i) ::SendMessageA(e, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(BetonInvoerTekst(i)));
    UpdateData(FALSE);
}

void CBetonWapeningPagina::DoDataExchange(CDataExchange* dx) {
    int index = m_staalSoort - 1;
    ComboIndex(dx, IDC_BET_STAALSOORT, index);
    m_staalSoort = index + 1;
    DDX_Text(dx, IDC_BET_FYK, m_fyk);
    DDX_Text(dx, IDC_BET_EPS_UK, m_eps);
    DDX_Text(dx, IDC_BET_BEUGEL, m_beugel);
    DDX_Text(dx, IDC_BET_KORREL, m_korrel);
    for (int f = 0; f < 2; ++f) {
        const int b = IDC_BET_ZIJDE0 + 10 * f;
        Zijde& z = m_zijde[f];
        ComboIndex(dx, b + ZIJDE_MILIEU, z.milieu);
        DDX_Text(dx, b + ZIJDE_DEKKING, z.dekking);
        DDX_Text(dx, b + ZIJDE_SLEUF, z.sleuf);
        DDX_Text(dx, b + ZIJDE_DIAMETER, z.diameter);
        DDX_Text(dx, b + ZIJDE_WAPENING, z.wapening);
        DDX_Check(dx, b + ZIJDE_MIN732, z.min732);
        DDX_Text(dx, b + ZIJDE_VERDEEL, z.verdeel);
        DDX_Text(dx, b + ZIJDE_AFWERKING, z.afwerking);
    }
}

void CBetonWapeningPagina::Laad() {
    const Str_Beton_HoofdWap& r = m_pContainer->m_Buiging;
    const STR_BETON_WAPENING& w = r.WapeningGegevens;
    m_ontwerpen = m_pContainer->m_nModule == BETON_BUIGING_ONTWERP ? 1 : 0;
    m_staalSoort = w.StaalSoort;
    m_fyk = Getal(static_cast<double>(w.StaalKwaliteit));
    m_eps = Getal(static_cast<double>(w.Eps_uk_Waarde) * 100.0);
    m_beugel = Getal(static_cast<double>(w.Beugeldiameter));
    m_korrel = Getal(static_cast<double>(w.GrootsteKorrel));
    for (int f = 0; f < 2; ++f) {
        const STR_BETON_ZIJDE& s = w.Zijden[f];
        Zijde& z = m_zijde[f];
        z.milieu = s.Milieu - 1000;
        z.dekking = Getal(static_cast<double>(s.Dekking));
        z.sleuf = Getal(static_cast<double>(s.StortSleuf));
        z.diameter = Getal(static_cast<double>(s.GeschatteDiameter));
        z.wapening = s.Wapening;
        z.min732 = s.MinimumWapeningScheurbeheersing_7_3_2;
        z.verdeel = Getal(static_cast<double>(s.DiameterVerdeelWapening));
        z.afwerking = Getal(s.Afwerking);
        KRDLGDLL_VulMilieuklasseCombo(Item(this, IDC_BET_ZIJDE0 + 10 * f + ZIJDE_MILIEU), KRLIB_GetNormBeton());
    }
    KRDLGDLL_VulBetonstaalWapeningCombo(Item(this, IDC_BET_STAALSOORT), KRLIB_GetNormBeton(), 1);
    UpdateData(FALSE);
}

void CBetonBelastingMNPagina::DoDataExchange(CDataExchange* dx) {
    DDX_Check(dx, IDC_BET_BELASTINGOPTIE, m_optie);
    for (int i = 0; i < BETON_MAX_BELASTINGEN; ++i)
        for (int c = 0; c < 4; ++c) DDX_Text(dx, IDC_BET_BELASTING + 4 * i + c, m_cel[i][c]);
}

void CBetonBelastingMNPagina::Laad() {
    const STR_BETON_BELASTING_BUIGING& b = m_pContainer->m_Buiging.Belasting;
    m_optie = b.BelastingOptie;
    const int n = b.AantalBelastingen < 0 ? 0 : (b.AantalBelastingen > BETON_MAX_BELASTINGEN ? BETON_MAX_BELASTINGEN
                                                                                              : b.AantalBelastingen);
    for (int i = 0; i < BETON_MAX_BELASTINGEN; ++i) {
        const STR_BETON_BELASTING_MN& r = b.BelastingRijen[i];
        const double v[4] = {r.NEd, r.MEd, r.NEser, r.MEser};
        for (int c = 0; c < 4; ++c) m_cel[i][c] = i < n ? Getal(v[c]) : CString();
    }
    UpdateData(FALSE);
}

RUzConBetonDlg::RUzConBetonDlg(int32_t moduleNummer, CWnd* ouder) : m_nModule(moduleNummer), m_pOuder(ouder) {}

RUzConBetonDlg::~RUzConBetonDlg() {
    if (Houder() == this) Houder() = nullptr;
}

BOOL RUzConBetonDlg::Maak() {
    RegistreerSjablonen();
    if (!Create(MAKEINTRESOURCE(BETON_CONTAINER_SJABLOON), m_pOuder)) return FALSE;
    BouwPaginas();
    return TRUE;
}

void RUzConBetonDlg::BouwPaginas() {
    m_bPaginasKlaar = 0;
    for (CDialog* p : {static_cast<CDialog*>(m_pGeometrie.get()), static_cast<CDialog*>(m_pWapening.get()),
                       static_cast<CDialog*>(m_pBelastingMN.get())})
        if (p && ::IsWindow(p->m_hWnd)) p->DestroyWindow();
    m_pGeometrie.reset();
    m_pWapening.reset();
    m_pBelastingMN.reset();
    if (m_nModule == BETON_BUIGING_ONTWERP || m_nModule == BETON_BUIGING_CONTROLE) {
        m_pGeometrie = std::make_unique<CBetonGeometriePagina>(this);
        m_pWapening = std::make_unique<CBetonWapeningPagina>(this);
        m_pBelastingMN = std::make_unique<CBetonBelastingMNPagina>(this);
        m_pGeometrie->Create(MAKEINTRESOURCE(BETON_GEOMETRIE_SJABLOON), this);
        m_pWapening->Create(MAKEINTRESOURCE(BETON_WAPENING_SJABLOON), this);
        m_pBelastingMN->Create(MAKEINTRESOURCE(BETON_BELASTING_MN_SJABLOON), this);
        m_pGeometrie->MoveWindow(0, 0, 400, 180);
        m_pWapening->MoveWindow(0, 180, 400, 260);
        m_pBelastingMN->MoveWindow(0, 440, 400, 280);
    }
    LaadPaginas();
}

void RUzConBetonDlg::LaadPaginas() {
    m_bPaginasKlaar = 0;
    if (m_pGeometrie) m_pGeometrie->Laad();
    if (m_pWapening) m_pWapening->Laad();
    if (m_pBelastingMN) m_pBelastingMN->Laad();
    m_bPaginasKlaar = 1;
}

BOOL RUzConBetonDlg::Vastleggen() {
    BOOL ok = UpdateData(TRUE);
    if (m_pGeometrie) ok = m_pGeometrie->UpdateData(TRUE) && ok;
    if (m_pWapening) ok = m_pWapening->UpdateData(TRUE) && ok;
    if (m_pBelastingMN && ::IsWindow(m_pBelastingMN->m_hWnd)) ok = m_pBelastingMN->UpdateData(TRUE) && ok;
    return ok;
}

void RUzConBetonDlg::ToonMelding(const char*) {}

STR_BETON_BEUGELS* RUzConBetonDlg::BeugelBlok() {
    if (m_nModule == BETON_DWARSKRACHT) return &m_Dwars.Beugels;
    if (m_nModule == BETON_TORSIE) return &m_Torsie.Beugels;
    return nullptr;
}

bool RUzConBetonDlg::IsPlaat() const {
    if (m_pGeometrie) return m_pGeometrie->m_elementType == 1;
    switch (m_nModule) {
        case 0:
        case 1: return ::IsPlaat(m_Buiging.Geometrie);
        case 2: return ::IsPlaat(m_Dwars.Geometrie);
        case 3: return ::IsPlaat(m_Torsie.Geometrie);
        default: return false;
    }
}

void RUzConBetonDlg::PostNcDestroy() {
    // The window went with its host: the container goes too, and the next KrKonb makes a new one.
    if (Houder() == this) Houder() = nullptr;
    delete this;
}

void KopieerInvoerNaarBetonDlg(RUzConBetonDlg* dlg, const void* record) {
    if (!dlg || !record) return;
    int32_t nummer = 0;
    std::memcpy(&nummer, record, sizeof nummer);
    switch (nummer) {
        case 0:
        case 1: std::memcpy(&dlg->m_Buiging, record, sizeof dlg->m_Buiging); break;
        case 2: std::memcpy(&dlg->m_Dwars, record, sizeof dlg->m_Dwars); break;
        case 3: std::memcpy(&dlg->m_Torsie, record, sizeof dlg->m_Torsie); break;
        case 5: std::memcpy(&dlg->m_Pons, record, sizeof dlg->m_Pons); break;
        case 7: std::memcpy(&dlg->m_Verank, record, sizeof dlg->m_Verank); break;
        case 8: std::memcpy(&dlg->m_Bordes, record, sizeof dlg->m_Bordes); break;
        case 9: std::memcpy(&dlg->m_Balkon, record, sizeof dlg->m_Balkon); break;
        default: break;
    }
}
