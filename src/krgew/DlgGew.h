// The input dialog of one weight-calculation part: the tree of the project and the library on
// the left, one page for the selected element on the right, the tree commands as image buttons
// and the edit-mode check box with the insert and delete buttons of the page.
#pragma once

#include <map>

#include "BelGewichtBer.h"
#include "DlgGewBasis.h"
#include "TreeBelastingBieb.h"

class CGroepTabel;
class CLastTabel;
class CMateriaalTabel;
class CBelastOnd;
class CVariabeleDlg;
class CLijnLastDlg;
class CBibliotheek;

class CDlgGew : public CDlgGewBasis {
public:
    explicit CDlgGew(CWnd* parent);
    ~CDlgGew() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnCmdMsg(UINT id, int code) override;
    BOOL DestroyWindow() override { return CWnd::DestroyWindow(); }
    void LastAfbeeldingGewijzigd(const char* load, HBELITEM group, int image) override;

    void FillProjectTree(CProjectBelastingen& project, const BEL_GEWICHTBER* record, int& rootImage);
    void FillLibraryTree(CBibliotheek& library, int rootImage);
    void StorePages();
    void EnableEditButtons(bool enable);
    void OnTreeSelChanged(HBELITEM oldNode, HBELITEM newNode);
    // Whether the edit-mode command is enabled (a load page or a group page exists).
    bool IsEditModeCommandEnabled() const;
    // The tooltip of a control: its string resource.
    CString TooltipText(HWND control) const;

    static int ImageForKind(int kind);
    static int ImageForElement(const BEL_GEWICHTBER* record, int e);
    static CString ElementName(const BEL_GEWICHTBER* record, int e);
    static int HelpContextForKind(int kind);

    CTreeBelastingBieb m_tree;
    int m_nCurKind = -1;
    CGroepTabel* m_pGroepTabel = nullptr;
    CLastTabel* m_pLastTabel = nullptr;
    CMateriaalTabel* m_pMateriaalTabel = nullptr;
    CBelastOnd* m_pBelastOnd = nullptr;
    CVariabeleDlg* m_pVariabeleDlg = nullptr;
    CLijnLastDlg* m_pLijnLastDlg = nullptr;
    int m_nTreeTop = 0;
    int m_nBottomMargin = 0;
    int m_nPageLeft = 0;
    bool m_hAccel = false;  // accelerator table 19009 loaded
    int m_nEditMode = 0;
    // The bitmap of each image button (resource number by control).
    std::map<int, int> m_knopBitmap;
    // The last help context shown (the general services library's help call).
    UINT m_nLaatsteHelp = 0;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void PostNcDestroy() override;

private:
    void SluitPagina(int kind);
    bool HerstelSelectie(HBELITEM oud);
    void OnEditMode();
    void OnInsert();
    void OnDelete();
};

extern CDlgGew* g_pDlgGew;

// The dialog template 18107 and the accelerator table 19009.
void DlgGew_RegisterTemplates();
// The commands accelerator table 19009 gives for a key (0 none).
UINT DlgGew_Accelerator(UINT key, bool ctrl, bool shift);
