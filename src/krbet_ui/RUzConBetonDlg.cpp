#include "RUzConBetonDlg.h"

#include <cstdio>
#include <cstring>

#include "BetonConversie.h"
#include "BetonPaginasPlaat.h"
#include "KrConApp.h"
#include "KrConModulePagina.h"
#include "QnSjabloon.h"
#include "plat_krdlg.h"
#include "plat_krlib.h"
#include "plat_win32.h"
#include "QnControls.h"

#include "KrAppLibCheck.h"

namespace {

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

RUzConBetonDlg::RUzConBetonDlg(int32_t moduleNummer, CWnd* ouder) : m_nModule(moduleNummer), m_pOuder(ouder) {}

RUzConBetonDlg::~RUzConBetonDlg() {
    if (Houder() == this) Houder() = nullptr;
}

BOOL RUzConBetonDlg::Maak() {
    if (!win32::FindDialogTemplate(MAKEINTRESOURCE(BETON_CONTAINER_SJABLOON))) {
        win32::DialogTemplate t;
        t.cx = 640;
        t.cy = 1400;
        t.style = WS_CHILD;
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(BETON_CONTAINER_SJABLOON), std::move(t));
    }
    BetonPaginas_RegistreerSjablonen();
    if (!Create(MAKEINTRESOURCE(BETON_CONTAINER_SJABLOON), m_pOuder)) return FALSE;
    BouwPaginas();
    return TRUE;
}

namespace {
template <class P>
void Weg(std::unique_ptr<P>& p) {
    if (p && p->m_hWnd && ::IsWindow(p->m_hWnd)) p->DestroyWindow();
    p.reset();
}

// A page of the container: its object with the container pointer, its window from its template,
// stacked below the pages before it (headless, the pages stand one under the other).
template <class P>
void Pagina(RUzConBetonDlg* c, std::unique_ptr<P>& p, int& y) {
    p = std::make_unique<P>(c);
    p->m_pContainer = c;
    p->Maak(c);
    RECT r{};
    ::GetWindowRect(p->m_hWnd, &r);
    const int h = r.bottom - r.top;
    p->MoveWindow(0, y, r.right - r.left, h);
    y += h;
}
}  // namespace

void RUzConBetonDlg::BouwPaginas() {
    m_bPaginasKlaar = 0;
    Weg(m_pBeugels);
    Weg(m_pVerankering);
    Weg(m_pBelastingMN);
    Weg(m_pBelastingV);
    Weg(m_pBelastingT);
    Weg(m_pWapening);
    Weg(m_pGeometrie);
    int y = 0;
    const int m = m_nModule;
    if (m >= BETON_BUIGING_ONTWERP && m <= BETON_TORSIE) {
        Pagina(this, m_pGeometrie, y);
        Pagina(this, m_pWapening, y);
        if (m <= BETON_BUIGING_CONTROLE) Pagina(this, m_pBelastingMN, y);
        if (m == BETON_DWARSKRACHT) Pagina(this, m_pBelastingV, y);
        if (m == BETON_TORSIE) Pagina(this, m_pBelastingT, y);
        if (m == BETON_DWARSKRACHT || m == BETON_TORSIE) Pagina(this, m_pBeugels, y);
    } else if (m == BETON_VERANKERING) {
        Pagina(this, m_pVerankering, y);
    }
    BetonPlaatPaginas_Bouw(this, y);
    m_bPaginasKlaar = 1;
}

void RUzConBetonDlg::LaadPaginas() {
    m_bPaginasKlaar = 0;
    if (m_pGeometrie) m_pGeometrie->Laad();
    if (m_pWapening) {
        m_pWapening->LaadUitRecord();
        m_pWapening->VernieuwZijde(m_pWapening->m_nHuidigeZijde);
    }
    if (m_pBelastingMN) m_pBelastingMN->Laad();
    if (m_pBelastingV) m_pBelastingV->Laad();
    if (m_pBelastingT) m_pBelastingT->Laad();
    if (m_pBeugels) m_pBeugels->Laad();
    if (m_pVerankering) m_pVerankering->Laad();
    m_bPaginasKlaar = 1;
}

BOOL RUzConBetonDlg::Vastleggen() {
    BOOL ok = UpdateData(TRUE);
    for (CDialog* p : {static_cast<CDialog*>(m_pGeometrie.get()), static_cast<CDialog*>(m_pWapening.get()),
                       static_cast<CDialog*>(m_pBelastingMN.get()), static_cast<CDialog*>(m_pBelastingV.get()),
                       static_cast<CDialog*>(m_pBelastingT.get()), static_cast<CDialog*>(m_pBeugels.get()),
                       static_cast<CDialog*>(m_pVerankering.get())})
        if (p && ::IsWindow(p->m_hWnd)) ok = p->UpdateData(TRUE) && ok;
    // The face on show goes into its data copy, the others hold theirs already.
    if (m_pWapening && ::IsWindow(m_pWapening->m_hWnd)) m_pWapening->BewaarZijde(m_pWapening->m_nHuidigeZijde);
    return ok;
}

void RUzConBetonDlg::ToonMelding(const char* tekst) {
    m_strMelding = tekst ? tekst : "";
    if (m_hMeldingRegel && ::IsWindow(m_hMeldingRegel)) SetVensterTekst(m_hMeldingRegel, m_strMelding, false);
}

BOOL RUzConBetonDlg::HerberekenEnTeken() { return FALSE; }

STR_BETON_DOORSNEDE* RUzConBetonDlg::GeometrieBlok() {
    switch (m_nModule) {
        case BETON_BUIGING_ONTWERP:
        case BETON_BUIGING_CONTROLE: return &m_Buiging.Geometrie;
        case BETON_DWARSKRACHT: return &m_Dwars.Geometrie;
        case BETON_TORSIE: return &m_Torsie.Geometrie;
        default: return nullptr;
    }
}

STR_BETON_WAPENING* RUzConBetonDlg::WapeningBlok() {
    switch (m_nModule) {
        case BETON_BUIGING_ONTWERP:
        case BETON_BUIGING_CONTROLE: return &m_Buiging.WapeningGegevens;
        case BETON_DWARSKRACHT: return &m_Dwars.WapeningGegevens;
        case BETON_TORSIE: return &m_Torsie.WapeningGegevens;
        default: return nullptr;
    }
}

int32_t RUzConBetonDlg::ReferentiePeriode() const {
    switch (m_nModule) {
        case BETON_BUIGING_ONTWERP:
        case BETON_BUIGING_CONTROLE: return m_Buiging.ReferentiePeriode;
        case BETON_DWARSKRACHT: return m_Dwars.ReferentiePeriode;
        case BETON_TORSIE: return m_Torsie.ReferentiePeriode;
        default: return 50;
    }
}

STR_BETON_BEUGELS* RUzConBetonDlg::BeugelBlok() {
    if (m_nModule == BETON_DWARSKRACHT) return &m_Dwars.Beugels;
    if (m_nModule == BETON_TORSIE) return &m_Torsie.Beugels;
    return nullptr;
}

bool RUzConBetonDlg::IsPlaat() const {
    if (m_pGeometrie) return m_pGeometrie->IsPlaat();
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
