#include "DlgGewPaginas.h"

#include <cmath>
#include <cstring>

#include "BelBiebApp.h"
#include "DlgGew.h"
#include "QnSjabloon.h"
#include "krmbx.h"

void DlgGewPaginas_RegisterTemplate() {
    auto registreer = [](UINT nummer, int plaatshouder, bool invoer) {
        if (win32::FindDialogTemplate(MAKEINTRESOURCE(nummer))) return;
        win32::DialogTemplate t;
        t.cx = 400;
        t.cy = 300;
        t.style = WS_CHILD;
        t.controls.push_back(QnSjabloonItem("Static", plaatshouder, WS_BORDER | WS_TABSTOP, 0, 0, 400, 280));
        if (invoer) t.controls.push_back(QnSjabloonItem("Edit", 19021, WS_BORDER | WS_TABSTOP, 0, 282, 100, 16));
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(nummer), t);
    };
    registreer(CDlgGewPagina::kSjabloon, 19013, true);
    registreer(18155, 20012, false);
    registreer(18156, 19013, false);
    registreer(18153, 19003, false);
}

namespace {
// The last entry of every changed group goes when it is empty: no name and no weight.
void VerwijderLegeLaatste(bool materialen) {
    CBibliotheek& b = BelBiebApp().m_bibliotheek;
    if (materialen) {
        for (int i = 0; i < b.GetAantalBasisMateriaalGroepen(); ++i) {
            CBasisMateriaalGroep& g = b.GetBasisMateriaalGroep(i);
            const int n = g.GetAantalMaterialen();
            if (!g.IsGewijzigd() || n == 0) continue;
            const CBasisMateriaal& m = g.GetMateriaal(n - 1);
            if (m.GetOmschrijving().IsEmpty() && m.GetVolumeGewicht() < 1e-5f) g.VerwijderMateriaal(n - 1);
        }
        return;
    }
    for (int i = 0; i < b.GetAantalOnderdeelGroepen(); ++i) {
        CDeelLastGroep& g = b.GetOnderdeelGroep(i);
        const int n = g.GetAantalDelen();
        if (!g.IsGewijzigd() || n == 0) continue;
        const CDeelLast& d = g.GetDeel(n - 1);
        if (d.GetOmschrijving().IsEmpty() && std::fabs(d.GetVolumeGewicht()) < 1e-5f) g.RemoveAt(n - 1);
    }
}
}  // namespace

CDlgGewPagina::CDlgGewPagina(CDlgGew* dialog, void** slot, UINT sjabloon)
    : CBCGPDialog(sjabloon, dialog), m_pDlg(dialog), m_ppSlot(slot) {
    Maak(sjabloon);
}

void CDlgGewPagina::Maak(UINT sjabloon) {
    DlgGewPaginas_RegisterTemplate();
    EnableVisualManagerStyle(TRUE, FALSE);
    Create(sjabloon, m_pDlg);
    if (m_hWnd && m_pDlg && m_pDlg->m_hWnd) {
        RECT r{}, w{};
        m_pDlg->GetClientRect(&r);
        GetWindowRect(&w);
        POINT lt{w.left, w.top};
        ::ScreenToClient(m_pDlg->m_hWnd, &lt);
        MoveWindow(lt.x, lt.y, r.right - r.left, r.bottom - r.top);
    }
}

void CDlgGewPagina::OnSize(UINT type, int cx, int cy) {
    CBCGPDialog::OnSize(type, cx, cy);
    CWnd* grid = GridWindow();
    if (!grid || !grid->m_hWnd || !g_pDlgGew) return;
    RECT r{};
    if (CWnd* p = GetParent()) p->GetClientRect(&r);
    grid->MoveWindow(g_pDlgGew->m_nPageLeft, g_pDlgGew->m_nTreeTop, cx - g_pDlgGew->m_nPageLeft - 10,
                     r.bottom - r.top - g_pDlgGew->m_nTreeTop - g_pDlgGew->m_nBottomMargin);
}

void CDlgGewPagina::PostNcDestroy() {
    if (m_ppSlot && *m_ppSlot == this) *m_ppSlot = nullptr;
    delete this;
}

CGroepTabel::CGroepTabel(CDlgGew* d, const char* root, const char* group, HBELITEM item)
    : CDlgGewPagina(d, reinterpret_cast<void**>(&d->m_pGroepTabel), 18153) {
    SelectGroep(root, group, item);
}

void CGroepTabel::SelectGroep(const char* root, const char* group, HBELITEM item) {
    m_strRoot = root;
    m_strGroep = group;
    m_hItem = item;
    CProjectBelastingen& c = BelBiebApp().KiesEigenaar(root);
    c.ZoekOfVoegGroepToe(group);
    ++m_nGevuld;
}

CLastTabel::CLastTabel(CDlgGew* d, const char* root, const char* group, const char* load, HBELITEM item)
    : CDlgGewPagina(d, reinterpret_cast<void**>(&d->m_pLastTabel)) {
    Vul(root, group, load, item);
}

void CLastTabel::Vul(const char* root, const char* group, const char* load, HBELITEM item) {
    m_strRoot = root;
    m_strGroep = group;
    m_strLast = load;
    m_hItem = item;
    ++m_nGevuld;
}

bool CLastTabel::CanLeave() {
    if (!m_pDlg || m_pDlg->m_nEditMode == 0) return true;
    CProjectBelastingen& c = BelBiebApp().KiesEigenaar(m_strRoot);
    const int g = c.ZoekGroep(m_strGroep);
    if (g < 0) return true;
    CBelastingGroep& groep = c.GetGroep(g);
    const int l = groep.ZoekLast(m_strLast);
    if (l < 0) return true;
    CBelasting& last = groep.GetLast(l);
    for (int i = 0; i < last.GetAantalDelen(); ++i) {
        const CDeelLast& deel = last.GetDeel(i);
        const float dikte = deel.GetDikte();
        if (!deel.GetOmschrijving().IsEmpty() && dikte < 0.001f && deel.GetBasisMateriaal().IsEmpty()) {
            QnMessageBoxAfx(74003u, MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
    }
    return true;
}

BOOL CLastTabel::DestroyWindow() {
    if (!CanLeave()) return FALSE;
    return CDlgGewPagina::DestroyWindow();
}

CMateriaalTabel::CMateriaalTabel(CDlgGew* d)
    : CDlgGewPagina(d, reinterpret_cast<void**>(&d->m_pMateriaalTabel), 18155) {
    m_Grid.SubclassDlgItem(20012, this);
    m_Grid.OnInitialUpdate();
}

void CMateriaalTabel::PostNcDestroy() {
    VerwijderLegeLaatste(true);
    CDlgGewPagina::PostNcDestroy();
}

CBelastOnd::CBelastOnd(CDlgGew* d) : CDlgGewPagina(d, reinterpret_cast<void**>(&d->m_pBelastOnd), 18156) {
    m_Grid.SubclassDlgItem(19013, this);
    m_Grid.OnInitialUpdate();
}

void CBelastOnd::PostNcDestroy() {
    VerwijderLegeLaatste(false);
    CDlgGewPagina::PostNcDestroy();
}

CLijnLastDlg::CLijnLastDlg(CDlgGew* d, int element) : CDlgGewPagina(d, reinterpret_cast<void**>(&d->m_pLijnLastDlg)) {
    m_nLast = element;
}

void CLijnLastDlg::LaadLast(HBELITEM item) {
    if (!m_pDlg) return;
    m_nLast = m_pDlg->m_tree.GetNodeIndex(item);
    auto& lasten = BelBiebApp().m_project.GetBelvar().m_Lasten;
    m_bGeladen = m_nLast >= 0 && static_cast<size_t>(m_nLast) < lasten.size();
    if (m_bGeladen) m_Last = lasten[static_cast<size_t>(m_nLast)].Last;
    ++m_nGevuld;
}

bool CLijnLastDlg::Store() {
    auto& lasten = BelBiebApp().m_project.GetBelvar().m_Lasten;
    if (m_bGeladen && m_nLast >= 0 && static_cast<size_t>(m_nLast) < lasten.size())
        lasten[static_cast<size_t>(m_nLast)].Last = m_Last;
    return true;
}
