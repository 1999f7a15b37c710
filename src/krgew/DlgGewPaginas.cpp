#include "DlgGewPaginas.h"

#include <cstring>

#include "BelBiebApp.h"
#include "DlgGew.h"
#include "QnSjabloon.h"
#include "krmbx.h"

void DlgGewPaginas_RegisterTemplate() {
    if (win32::FindDialogTemplate(MAKEINTRESOURCE(CDlgGewPagina::kSjabloon))) return;
    win32::DialogTemplate t;
    t.cx = 400;
    t.cy = 300;
    t.style = WS_CHILD;
    t.controls.push_back(QnSjabloonItem("Static", 19013, WS_BORDER | WS_TABSTOP, 0, 0, 400, 280));
    t.controls.push_back(QnSjabloonItem("Edit", 19021, WS_BORDER | WS_TABSTOP, 0, 282, 100, 16));
    win32::RegisterDialogTemplate(MAKEINTRESOURCE(CDlgGewPagina::kSjabloon), t);
}

CDlgGewPagina::CDlgGewPagina(CDlgGew* dialog, void** slot)
    : CBCGPDialog(kSjabloon, dialog), m_pDlg(dialog), m_ppSlot(slot) {
    Maak();
}

void CDlgGewPagina::Maak() {
    DlgGewPaginas_RegisterTemplate();
    EnableVisualManagerStyle(TRUE);
    Create(kSjabloon, m_pDlg);
}

void CDlgGewPagina::OnSize(UINT type, int cx, int cy) { CBCGPDialog::OnSize(type, cx, cy); }

void CDlgGewPagina::PostNcDestroy() {
    if (m_ppSlot && *m_ppSlot == this) *m_ppSlot = nullptr;
    delete this;
}

CGroepTabel::CGroepTabel(CDlgGew* d, const char* root, const char* group, HBELITEM item)
    : CDlgGewPagina(d, reinterpret_cast<void**>(&d->m_pGroepTabel)) {
    Vul(root, group, item);
}

void CGroepTabel::Vul(const char* root, const char* group, HBELITEM item) {
    m_strRoot = root;
    m_strGroep = group;
    m_hItem = item;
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

CMateriaalTabel::CMateriaalTabel(CDlgGew* d) : CDlgGewPagina(d, reinterpret_cast<void**>(&d->m_pMateriaalTabel)) {
    m_Grid.SubclassDlgItem(19013, this);
    m_Grid.OnInitialUpdate();
}

CBelastOnd::CBelastOnd(CDlgGew* d) : CDlgGewPagina(d, reinterpret_cast<void**>(&d->m_pBelastOnd)) {
    m_Grid.SubclassDlgItem(19013, this);
    m_Grid.OnInitialUpdate();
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
