// The common base of the load-library dialog and the weight-calculation dialog: one set of
// notification hooks that the tree, the grids and the exports call on the current dialog.
#pragma once

#include "QnTreeCtrl.h"
#include "plat_bcg.h"

class CDlgGewBasis : public CBCGPDialog {
public:
    // Registers itself as the current weight dialog.
    CDlgGewBasis(UINT templateId, CWnd* parent);
    ~CDlgGewBasis() override;

    // A dialog made with new deletes itself after its final message.
    void m_bZelfVerwijderenAan() { m_bZelfVerwijderen = true; }

    virtual void WijsLastToe(HBELITEM) {}
    virtual void WijsSelectieToe() {}
    virtual void BoomGewijzigd() {}
    virtual void VernieuwLastGrid() {}
    virtual void ShowLoadTotal(double) {}
    virtual void ShowLoadKenmerk(const char*) {}
    virtual void ToonStavenSelectie(const char*) {}
    virtual void GroepHernoemd(const char*) {}
    virtual void LastHernoemd(const char*) {}
    virtual void ShowHint(bool, const char*) {}
    virtual void LastAfbeeldingGewijzigd(const char*, HBELITEM, int) {}

protected:
    // The final message: the registration is cleared, the object deleted when made on the heap.
    void PostNcDestroy() override;
    bool m_bZelfVerwijderen = false;
};

// The current weight dialog, or none.
CDlgGewBasis* BelHuidigeDialoog();
