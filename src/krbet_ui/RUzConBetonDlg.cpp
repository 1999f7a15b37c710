/*
 * Hosts the concrete input pages in one container dialog: a table picks the pages by module bit,
 * the container builds and stacks them, and the section figure is rebuilt from what they show.
 * Input arrives as a record copied into the container, is loaded into the pages, and flows partly
 * back whenever the section is refreshed. m_bPaginasKlaar guards that path: while it is 0 the
 * section is drawn from the record and nothing is written back. The container registers itself in
 * an application slot and deletes itself when its window is gone.
 */
#include "RUzConBetonDlg.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "BetonConversie.h"
#include "BetonDoorsnede.h"
#include "BetonPaginaFiguur.h"
#include "BetonPaginaHulp.h"
#include "BetonPaginaPons.h"
#include "BetonPaginasPlaat.h"
#include "KrConApp.h"
#include "KrConModulePagina.h"
#include "QnControls.h"
#include "QnSjabloon.h"
#include "plat_krdlg.h"
#include "plat_krlib.h"
#include "plat_win32.h"

#include "KrAppLibCheck.h"

namespace {

// A reference to the slot itself, typed for this dialog, so assigning to Houder() changes what the
// application stores.
RUzConBetonDlg*& Houder() { return reinterpret_cast<RUzConBetonDlg*&>(KrCon_DialoogSlot(SLOT_BETON)); }

// A page made for the stack, kept by the container, its typed pointer set.
template <class P, P* RUzConBetonDlg::*veld>
CDialog* Nieuw(RUzConBetonDlg* c) {
    // Ownership goes to m_eigenPaginas; the typed member only points at the page. VrijPaginas
    // therefore has to clear both.
    auto p = std::make_unique<P>(c);
    p->m_pContainer = c;
    P* uit = p.get();
    c->*veld = uit;
    c->m_eigenPaginas.push_back(std::move(p));
    return uit;
}

// A page without a typed pointer of its own (the container finds it with Pagina<P>()).
template <class P>
CDialog* NieuwPagina(RUzConBetonDlg* c) {
    auto p = std::make_unique<P>(c);
    p->m_pContainer = c;
    P* uit = p.get();
    c->m_eigenPaginas.push_back(std::move(p));
    return uit;
}

// Masks of modules that share a page; a page belongs to a module when its mask contains that
// module's bit.
constexpr uint32_t kBalk = BetonModuleBit(0) | BetonModuleBit(1) | BetonModuleBit(2) | BetonModuleBit(3);
constexpr uint32_t kBuiging = BetonModuleBit(0) | BetonModuleBit(1);
constexpr uint32_t kDwarsTorsie = BetonModuleBit(2) | BetonModuleBit(3);

// The stack of every module, in stacking order (a module's pages are the lines with its bit).
const BetonPaginaRegel kPaginas[] = {
    {kBalk | BetonModuleBit(5), NieuwPagina<CBetonFiguur>, 0, BPT_PAGINA_FIGUUR, 0, true},
    {kBalk, Nieuw<CBetonGeometrie, &RUzConBetonDlg::m_pGeometrie>, SJABLOON_BETON_GEOMETRIE, BPT_PAGINA_GEOMETRIE, 0, false},
    {kBalk, Nieuw<CBetonWapening, &RUzConBetonDlg::m_pWapening>, 0, BPT_PAGINA_WAPENING, 0, false},
    {kBuiging, Nieuw<CBetonBelastingMN, &RUzConBetonDlg::m_pBelastingMN>, SJABLOON_BETON_BELASTING_MN, BPT_PAGINA_BELASTINGEN, 0, false},
    {kDwarsTorsie, Nieuw<CBetonBeugels, &RUzConBetonDlg::m_pBeugels>, 0, BPT_PAGINA_BEUGELS, 0, false},
    {BetonModuleBit(2), Nieuw<CBetonBelastingV, &RUzConBetonDlg::m_pBelastingV>, 0, BPT_PAGINA_BELASTINGEN, 0, false},
    {BetonModuleBit(3), Nieuw<CBetonBelastingT, &RUzConBetonDlg::m_pBelastingT>, 0, BPT_PAGINA_BELASTINGEN, 0, false},
    {BetonModuleBit(7), Nieuw<CBetonVerankeringslengte, &RUzConBetonDlg::m_pVerankering>, 0, BPT_PAGINA_VERANKERING, 1, false},
    {BetonModuleBit(5), NieuwPagina<CBetonGeometriePonsEurocode>, SJABLOON_PONS_GEOMETRIE, BPT_PAGINA_GEOMETRIE, 0, false},
    {BetonModuleBit(5), NieuwPagina<CBetonBelastingPonsEurocode>, SJABLOON_PONS_BELASTING, BPT_PAGINA_WAPENING_BELASTINGEN, 0, false},
    {BetonModuleBit(5), NieuwPagina<CPelrikPonsDeuvels>, SJABLOON_PONS_DEUVELS, BPT_PAGINA_DEUVELS, 0, false},
};

}  // namespace

const BetonPaginaRegel* BetonPaginaTabel(int* n) {
    *n = static_cast<int>(sizeof kPaginas / sizeof kPaginas[0]);
    return kPaginas;
}

// Never returns null, so callers can use the text directly.
const char* BetonInvoerTekst(int n) {
    const char* t = KRLIB_GetResTekst(KRLIB_GetTxtLib(), "BETON_INVOER", n);
    return t ? t : "";
}

bool BetonLeesGetal(const CString& tekst, double* waarde) {
    *waarde = 0.0;
    const char* t = tekst.GetString();
    while (*t == ' ') ++t;
    // An empty field, or one with only spaces, counts as a valid 0; only text that does not
    // convert gives false.
    if (!*t) return true;
    return KRUTL_StrToDouble(t, waarde, 1) == 1;
}

RUzConBetonDlg* BetonContainer() { return Houder(); }

// Only sets the slot; a container registered earlier is not deleted here.
void ZetBetonContainer(RUzConBetonDlg* dlg) { Houder() = dlg; }

RUzConBetonDlg::RUzConBetonDlg(int32_t moduleNummer, CWnd* ouder)
    : GenericDialogPageContainer(ouder), m_nModule(moduleNummer), m_pOuder(ouder) {}

// The slot is cleared only if it still points here, so that removing an old container does not
// unregister a newer one.
RUzConBetonDlg::~RUzConBetonDlg() {
    VrijDoorsnede();
    if (Houder() == this) Houder() = nullptr;
}

// The templates are registered before Create, because creating the dialog runs OnInitDialog, which
// builds the pages from them.
BOOL RUzConBetonDlg::Maak() {
    BetonPaginas_RegistreerSjablonen();
    return Create(BETON_CONTAINER_PLAATSHOUDER, m_pOuder);
}

BOOL RUzConBetonDlg::OnInitDialog() {
    GenericDialogPageContainer::OnInitDialog();
    BouwPaginas();
    return 1;
}

// Takes the stack down and leaves the container ready for a new build. The flag drops first, so
// that a refresh during the teardown does not read pages that are going away.
void RUzConBetonDlg::VrijPaginas() {
    m_bPaginasKlaar = 0;
    // The frames first (they hold the page windows), then the page objects.
    for (GenericDialogPage* p : m_pages) {
        if (p->m_hWnd && ::IsWindow(p->m_hWnd)) p->DestroyWindow();
        delete p;
    }
    m_pages.clear();
    // The next build stacks from the top again.
    m_nNextTop = 0;
    for (auto& p : m_eigenPaginas)
        if (p->m_hWnd && ::IsWindow(p->m_hWnd)) p->DestroyWindow();
    m_eigenPaginas.clear();
    // m_paginas and the typed pointers own nothing; they would dangle after the clear above.
    m_paginas.clear();
    m_pFiguur = nullptr;
    m_pGeometrie = nullptr;
    m_pWapening = nullptr;
    m_pBelastingMN = nullptr;
    m_pBelastingV = nullptr;
    m_pBelastingT = nullptr;
    m_pBeugels = nullptr;
    m_pVerankering = nullptr;
}

// Can be called again: it starts by removing the present stack. Module 2, for example, gets the
// figure, geometry, reinforcement, stirrups and its own load page, in table order.
void RUzConBetonDlg::BouwPaginas() {
    VrijPaginas();
    // A number outside 0 to 31 gives mask 0, which matches no line, so no page is taken from the
    // table.
    const uint32_t bit = m_nModule >= 0 && m_nModule < 32 ? BetonModuleBit(m_nModule) : 0u;
    for (const BetonPaginaRegel& r : kPaginas) {
        if (!(r.modules & bit)) continue;
        CDialog* p = r.maak(this);
        if (!p) continue;
        // A 0 in the table means that the page knows its own template number, read from it once it
        // exists.
        int sjabloon = r.sjabloon;
        if (!sjabloon)
            if (auto* b = dynamic_cast<CBetonPagina*>(p)) sjabloon = static_cast<int>(b->m_nSjabloon);
        m_paginas.push_back(p);
        if (r.figuur) m_pFiguur = p;
        AddPage(p, sjabloon, BetonPaginaTekst(r.titel), this, r.vlaggen);
    }
    // The balcony, landing and plate pages below the stack, in their own holder.
    int y = m_nNextTop;
    BetonPlaatPaginas_Bouw(this, y);
    m_nNextTop = y;
    // Raised before the refresh, so that the section is drawn from the new pages.
    m_bPaginasKlaar = 1;
    VernieuwWeergave();
}

// Fills the pages from the records, geometry first, then reinforcement, then the rest. With the
// flag down, a refresh triggered by a half-filled page cannot write its values back over the
// record being loaded.
void RUzConBetonDlg::LaadPaginas() {
    m_bPaginasKlaar = 0;
    if (m_pGeometrie) m_pGeometrie->Laad();
    if (m_pWapening) {
        m_pWapening->LaadUitRecord();
        m_pWapening->VernieuwZijde(m_pWapening->m_nHuidigeZijde);
    }
    // Geometry and reinforcement were loaded above and are skipped; pages that are not a
    // CBetonPagina are passed over.
    for (CDialog* d : m_paginas)
        if (auto* p = dynamic_cast<CBetonPagina*>(d); p && p != m_pGeometrie && p != m_pWapening) p->Laad();
    m_bPaginasKlaar = 1;
    VernieuwWeergave();
}

BOOL RUzConBetonDlg::Vastleggen() {
    BOOL ok = UpdateData(TRUE);
    // UpdateData stands before "&& ok", so each page is read even after an earlier one has failed;
    // the result is true only if all succeed.
    for (CDialog* p : m_paginas)
        if (p && ::IsWindow(p->m_hWnd)) ok = p->UpdateData(TRUE) && ok;
    // The face on show goes into its data copy, the others hold theirs already.
    if (m_pWapening && ::IsWindow(m_pWapening->m_hWnd)) m_pWapening->BewaarZijde(m_pWapening->m_nHuidigeZijde);
    return ok;
}

// The text is kept even when there is no message line window; null becomes an empty text.
void RUzConBetonDlg::ToonStatusTekst(const char* tekst) {
    m_strMelding = tekst ? tekst : "";
    if (m_hMeldingRegel && ::IsWindow(m_hMeldingRegel)) SetVensterTekst(m_hMeldingRegel, m_strMelding, true);
}

void RUzConBetonDlg::ToonStatusTekst(UINT tekstId) { ToonStatusTekst(BetonPaginaTekst(tekstId)); }

// The contents of the section go before the block that holds them. The pointer ends up null, so a
// second call skips this part.
void RUzConBetonDlg::VrijDoorsnede() {
    if (m_pDrsn) {
        BetonWerkrecords_Vrijgeven(m_pDrsn, 1);
        KRLIB_Free("BETONDRSN", &m_pDrsn, sizeof(BETONDRSN), __FILE__, __LINE__);
        m_pDrsn = nullptr;
    }
    KRBET_Delete_Materiaal(&m_hBeton);
    KRBET_Delete_Materiaal(&m_hStaal);
}

// Rebuilds m_pDrsn from the current values and returns the result of the build, or 0 when nothing
// could be built. The old section is released first, so after an early return there is none.
int32_t RUzConBetonDlg::VernieuwDoorsnede() {
    if (m_nModule < 0 || m_nModule > 4) return 0;
    VrijDoorsnede();
    STR_BETON_DOORSNEDE* recG = GeometrieBlok();
    STR_BETON_WAPENING* recW = WapeningBlok();
    if (!m_pGeometrie || !m_pWapening || !recG || !recW) return 0;
    // The pages are read as they stand (their edits and face copies are current); no data
    // exchange here, which would raise their range messages on every refresh. While they load,
    // the record's own blocks are drawn.
    const bool paginas = m_bPaginasKlaar && ::IsWindow(m_pGeometrie->m_hWnd) && ::IsWindow(m_pWapening->m_hWnd) &&
                         m_pWapening->IsKlaar();
    // The section of the page values: the record's blocks with the values the pages show.
    STR_BETON_DOORSNEDE g;
    // Works on copies, so that page values used for drawing do not reach the records except
    // through the write-back below.
    std::memcpy(&g, recG, sizeof g);
    auto* w = static_cast<STR_BETON_WAPENING*>(
        KRLIB_calloc("STR_BETON_WAPENING", 1, sizeof(STR_BETON_WAPENING), __FILE__, __LINE__));
    if (!w) return 0;
    std::memcpy(w, recW, sizeof *w);
    CBetonGeometrie& gp = *m_pGeometrie;
    CBetonWapening& wp = *m_pWapening;
    if (paginas) {
        for (int i = 0; i < 6; ++i) g.Afmeting[i] = static_cast<double>(gp.m_afmeting[i].GetValue());
        g.BetonSterkte = gp.m_dSterkte;
        // No selection (negative) counts as type 0.
        g.ElementType = gp.m_nElementType < 0 ? 0 : gp.m_nElementType;
        g.DoorsnedeVorm = gp.m_nVorm;
        LeesBetonStaal(wp.m_nStaalSoort, wp.m_fyk.GetValue(), wp.m_epsUk.GetValue(), w);
        double beugel = 0.0;
        // An empty stirrup text reads as 0 and is taken over; an unreadable one leaves the
        // record's diameter in place.
        if (BetonLeesGetal(wp.m_strBeugel, &beugel)) w->Beugeldiameter = beugel;
        w->GrootsteKorrel = wp.m_korrel.GetValue();
    }
    for (int f = 0; f < 4 && paginas; ++f) {
        if (!wp.m_zijde[f]) continue;
        const CBetonzijde& z = *wp.m_zijde[f];
        STR_BETON_ZIJDE& s = w->Zijden[f];
        double d = 0.0;
        if (BetonLeesGetal(z.GeschatteDiameter, &d)) s.GeschatteDiameter = d;
        s.Dekking = z.Dekking;
        // Cleared first, so that nothing of a longer earlier text remains behind a shorter one.
        std::memset(s.Wapening, 0, sizeof s.Wapening);
        Beton_KopieerTekst(s.Wapening, sizeof s.Wapening, z.Wapening);
    }
    // Written back only when the pages are loaded, and for the beam modules.
    if (paginas && m_nModule <= 3) {
        // Only the stirrup diameter and, per face, cover and bar text go back to the record;
        // dimensions, strengths and the estimated diameter stay in the copies.
        recW->Beugeldiameter = w->Beugeldiameter;
        for (int f = 0; f < 4; ++f) {
            recW->Zijden[f].Dekking = w->Zijden[f].Dekking;
            std::memcpy(recW->Zijden[f].Wapening, w->Zijden[f].Wapening, sizeof recW->Zijden[f].Wapening);
        }
    }
    int32_t ok = 0;
    m_pDrsn = static_cast<BETONDRSN*>(KRLIB_calloc("BETONDRSN", 1, sizeof(BETONDRSN), __FILE__, __LINE__));
    if (m_pDrsn) {
        KRBET_MELDINGEN meldingen{};
        // Module 0 designs the reinforcement, the others work with what is given.
        const int32_t ontwerp = m_nModule == 0 ? 1 : 0;
        ok = BetonDoorsnedeOpbouwen(m_nModule, ontwerp, &g, w, 2.7, m_pDrsn, &m_hBeton, &m_hStaal, &meldingen);
        // The messages of this build are dropped; only its result is passed on.
        KRBET_FreeMeldingen(&meldingen);
    }
    KRLIB_Free("STR_BETON_WAPENING", &w, sizeof(STR_BETON_WAPENING), __FILE__, __LINE__);
    return ok;
}

// The section is rebuilt before the figure is invalidated, so the repaint that follows finds the
// new one.
void RUzConBetonDlg::VernieuwWeergave() {
    if (m_nModule >= 0 && m_nModule <= 4) VernieuwDoorsnede();
    if (m_pFiguur && m_pFiguur->m_hWnd && ::IsWindow(m_pFiguur->m_hWnd)) ::InvalidateRect(m_pFiguur->m_hWnd, nullptr, TRUE);
}

// Points into the container's own record; both bending modules share m_Buiging. Null for other
// modules, on which VernieuwDoorsnede stops.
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

// Modules without one of these three records get a period of 50.
int32_t RUzConBetonDlg::ReferentiePeriode() const {
    switch (m_nModule) {
        case BETON_BUIGING_ONTWERP:
        case BETON_BUIGING_CONTROLE: return m_Buiging.ReferentiePeriode;
        case BETON_DWARSKRACHT: return m_Dwars.ReferentiePeriode;
        case BETON_TORSIE: return m_Torsie.ReferentiePeriode;
        default: return 50;
    }
}

// Null outside the shear and torsion modules, so callers have to check.
STR_BETON_BEUGELS* RUzConBetonDlg::GetBeugelGegevens() {
    if (m_nModule == BETON_DWARSKRACHT) return &m_Dwars.Beugels;
    if (m_nModule == BETON_TORSIE) return &m_Torsie.Beugels;
    return nullptr;
}

// The geometry page goes first, as it may hold a choice that is not in the record yet; the record
// answers only when there is no such page.
bool RUzConBetonDlg::IsDoorsnedeSoort1() const {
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
    VrijDoorsnede();
    m_eigenPaginas.clear();
    m_paginas.clear();
    if (Houder() == this) Houder() = nullptr;
    // Has to be the last statement, and requires that the container was made with new. The
    // destructor calls VrijDoorsnede again, which then finds no section.
    delete this;
}
// Copies a whole input record into the member for its module. The first four bytes of the record
// hold the module number and decide how many bytes are read, so the record must be at least as
// large as that member. Neither m_nModule nor the pages change here; LaadPaginas fills the pages.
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
        // An unknown module number leaves all records as they were.
        default: break;
    }
}
