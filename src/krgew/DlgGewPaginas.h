// The pages of the weight dialog for load groups, loads, the library's base materials and parts
// and weight-calculation loads, as far as the dialog drives them: each is a child window in the
// page area that deletes itself when its window is gone and clears its pointer in the dialog.
#pragma once

#include "BelGewichtBer.h"
#include "BasisMateriaalLijst.h"
#include "OnderdeelLijst.h"
#include "DropDownGrid.h"
#include "BelastingGroepGrid.h"
#include "LastGrid.h"
#include "LijnLastGrid.h"
#include "QnTreeCtrl.h"
#include "plat_bcg.h"

class CDlgGew;

class CDlgGewPagina : public CBCGPDialog {
public:
    // Created at once as a child of the dialog; `slot` is the dialog's pointer to this page.
    CDlgGewPagina(CDlgGew* dialog, void** slot, UINT sjabloon = kSjabloon);
    static constexpr UINT kSjabloon = 18158;
    // The page's grid window, placed in the page area at every size message.
    virtual CWnd* GridWindow() { return nullptr; }
    int m_nGevuld = 0;  // times the page was (re)filled

protected:
    void PostNcDestroy() override;
    void OnSize(UINT type, int cx, int cy) override;
    CDlgGew* m_pDlg;

private:
    void Maak(UINT sjabloon);
    void** m_ppSlot;
};

class CGroepTabel : public CDlgGewPagina {
public:
    CGroepTabel(CDlgGew* d, const char* root, const char* group, HBELITEM item);
    void Vul(const char* root, const char* group, HBELITEM item) { SelectGroep(root, group, item); }
    // Keeps the names and finds the group in its collection (added when missing).
    void SelectGroep(const char* root, const char* group, HBELITEM item);
    CWnd* GridWindow() override { return &m_Grid; }
    CGridBelastingGroep m_Grid;
    CString m_strRoot, m_strGroep;
    HBELITEM m_hItem = nullptr;
};

class CLastTabel : public CDlgGewPagina {
public:
    CLastTabel(CDlgGew* d, const char* root, const char* group, const char* load, HBELITEM item);
    // Shows the load: the grid's SetLoad and Fill.
    void SetLoad(const char* root, const char* group, const char* load, HBELITEM item);
    void Vul(const char* root, const char* group, const char* load, HBELITEM item) { SetLoad(root, group, load, item); }
    // The grid's final check; false while a project layer has a base material but no thickness.
    bool CheckGrid() { return m_Grid.ValidateLoad(); }
    BOOL DestroyWindow() override;
    CWnd* GridWindow() override { return &m_Grid; }
    CLastGrid m_Grid;
    CString m_strRoot, m_strGroep, m_strLast;
    HBELITEM m_hItem = nullptr;
    int m_nHuidigDeel = 0;  // current part, from 1; 0 none
};

class CMateriaalTabel : public CDlgGewPagina {
public:
    explicit CMateriaalTabel(CDlgGew* d);
    CWnd* GridWindow() override { return &m_Grid; }
    CDdgBasisMateriaal m_Grid{RECT{}, nullptr, false};

protected:
    void PostNcDestroy() override;
};

class CBelastOnd : public CDlgGewPagina {
public:
    explicit CBelastOnd(CDlgGew* d);
    CWnd* GridWindow() override { return &m_Grid; }
    CDdgDeelLast m_Grid{RECT{}, nullptr, false};

protected:
    void PostNcDestroy() override;
};

// The page of a calculation load: type, direction, description and two extra formulas above the
// grid of its rows. It works on a copy of the load that the grid holds.
class CLijnLastDlg : public CDlgGewPagina {
public:
    CLijnLastDlg(CDlgGew* d, int element);
    void LaadLast(HBELITEM item);
    int BewaarLast();
    bool Store() { return BewaarLast() != 0; }
    // Evaluates an extra formula; 1 without an error.
    int BerekenParameter(const char* formule, double& waarde, int32_t& status, bool melden);
    void ToonResultaten();
    void ZetSoortVelden();
    BOOL DestroyWindow() override;
    BOOL OnCmdMsg(UINT id, int code) override;
    void DoDataExchange(CDataExchange* dx) override;
    CWnd* GridWindow() override { return &m_Grid; }

    // The type codes by list position, and back (-1 and 0 outside the table).
    static int LastSoortIndex(int code);
    static int LastSoortCode(int index);

    CLijnLastGrid m_Grid;
    CString m_strOmschrijving, m_strFormuleA, m_strFormuleB, m_strResultaatA, m_strResultaatB;
    int m_nHoofdHoogte = 0;
    bool m_bGeladen = false;
    // The working copy and its index, kept by the grid.
    BEL_LAST& m_Last = m_Grid.m_Last;
    int& m_nLast = m_Grid.m_nLast;
    int m_nHuidigeRegel = 0;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void PostNcDestroy() override;

private:
    void OnOmschrijvingKwijt();
    void OnFormuleKwijt(bool a);
};

void DlgGewPaginas_RegisterTemplate();
