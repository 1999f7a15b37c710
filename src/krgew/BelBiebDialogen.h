// The load-library dialog, the new-weight-calculation dialog and the thickness dialog, and the
// two grids of the load-library dialog (the parts of a load, the loads of a group).
#pragma once

#include "BelModel.h"
#include "DlgGewBasis.h"
#include "BelBiebControls.h"
#include "BelastingGroepGrid.h"
#include "GridDiktes.h"
#include "LastGrid.h"
#include "TreeBelastingBieb.h"
#include "kr_export.h"

// The index record a load is handed to the host in (116 bytes).
using BEL_INDEX_RECORD = BEL_INDEXGEG;

// Registers the templates 18102, 19010 and 18152 (once).
void BelBieb_RegisterTemplates();

class CNewGewBer : public CBCGPDialog {
public:
    explicit CNewGewBer(CWnd* owner);
    void VoorFrameProgramma();
    void VoorConversie();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

    int m_nEerste = 1;
    int m_nTweede = 1;
    int m_nKeuze = 1;
    int m_nDerde = 0;
    bool m_bFrameProgramma = false;
    bool m_bConversie = false;
};

class CDialogDiktes : public CBCGPDialog {
public:
    CDialogDiktes(CBelasting& last, CWnd* owner);
    CBelasting& GetBelasting() { return m_last; }
    BOOL OnInitDialog() override;
    CGridDiktes m_grid;
    void OnOK() override;
    BOOL OnCmdMsg(UINT id, int code) override;

private:
    CBelasting& m_last;
};

class CDialogBelastingBieb : public CDlgGewBasis {
public:
    explicit CDialogBelastingBieb(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCmdMsg(UINT id, int code) override;
    void OnOK() override {}
    void OnCancel() override;
    // The mouse over the dialog itself hides the grids' hint, then the kit handles the move.
    BOOL OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    void WijsLastToe(HBELITEM item) override;
    void WijsSelectieToe() override;
    void BoomGewijzigd() override;
    void VernieuwLastGrid() override;
    void ShowLoadTotal(double waarde) override;
    void ShowLoadKenmerk(const char* tekst) override;
    void ToonStavenSelectie(const char* tekst) override;
    void ShowHint(bool tonen, const char* tekst) override;

    void VulBoom();
    void WisselGrootte();
    void PasGrootteToe();
    void OnSelectieGewijzigd(HBELITEM oud, HBELITEM nieuw);

    CTreeBelastingBieb m_boom;
    CBelBiebButton m_knopWissel, m_knopSluiten, m_knopToewijzen, m_knopHelp;
    CLastGrid m_lastGrid;
    CGridBelastingGroep m_groepGrid;
    CString m_strIngeklapt, m_strUitgeklapt, m_strStavenSelectie;
    bool m_bUitgeklapt = false;
    bool m_bVerticaal = true;
    int m_nReferentie = 19001;
    int m_nWisselKnop = 19002;
};

// The three rectangles of collapsing, fixed by the first dialog of the process.
struct BelBiebRechthoeken {
    bool gezet = false;
    RECT vol{}, verkleind{}, strook{};
};
BelBiebRechthoeken& BelBieb_Rechthoeken();

KR_CAPI HWND KRGEW_ShowBelastingBieb(RECT rechthoek, const struct BEL_HELPTABEL* help);
KR_CAPI int KRGEW_HideBelastingBieb();
KR_CAPI void KRGEW_SetStavenSelectie(const char* tekst);
KR_CAPI void KRGEW_WijsToeAanStaaf();
