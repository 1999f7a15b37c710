// The pages of the weight dialog for load groups, loads, the library's base materials and parts
// and weight-calculation loads, as far as the dialog drives them: each is a child window in the
// page area that deletes itself when its window is gone and clears its pointer in the dialog.
#pragma once

#include "BelGewichtBer.h"
#include "BasisMateriaalLijst.h"
#include "OnderdeelLijst.h"
#include "DropDownGrid.h"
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
    CString m_strRoot, m_strGroep;
    HBELITEM m_hItem = nullptr;
};

class CLastTabel : public CDlgGewPagina {
public:
    CLastTabel(CDlgGew* d, const char* root, const char* group, const char* load, HBELITEM item);
    void Vul(const char* root, const char* group, const char* load, HBELITEM item);
    // True at once in edit mode 0; otherwise false, after the message, when a named part is
    // thinner than 0.001 m and has no base material.
    bool CanLeave();
    BOOL DestroyWindow() override;
    CString m_strRoot, m_strGroep, m_strLast;
    HBELITEM m_hItem = nullptr;
    bool m_bGridEditMode = false;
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

class CLijnLastDlg : public CDlgGewPagina {
public:
    CLijnLastDlg(CDlgGew* d, int element);
    void LaadLast(HBELITEM item);
    bool Store();
    int m_nLast = -1;
    BEL_LAST m_Last{};
    bool m_bGeladen = false;
    int m_nHuidigeRegel = 0;
};

void DlgGewPaginas_RegisterTemplate();
