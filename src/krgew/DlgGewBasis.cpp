#include "DlgGewBasis.h"

#include "BelBiebApp.h"

CDlgGewBasis::CDlgGewBasis(UINT templateId, CWnd* parent) : CBCGPDialog(templateId, parent) {
    EnableVisualManagerStyle(TRUE);
    BelBiebApp().m_pHuidigeDialoog = this;
}

CDlgGewBasis::~CDlgGewBasis() {
    CAppBelastingBieb& app = BelBiebApp();
    if (app.m_pHuidigeDialoog == this) app.m_pHuidigeDialoog = nullptr;
}

void CDlgGewBasis::PostNcDestroy() {
    // Cleared at the final destruction of any weight dialog, also when another registered later.
    BelBiebApp().m_pHuidigeDialoog = nullptr;
    if (m_bZelfVerwijderen) delete this;
}

CDlgGewBasis* BelHuidigeDialoog() { return BelBiebApp().m_pHuidigeDialoog; }
