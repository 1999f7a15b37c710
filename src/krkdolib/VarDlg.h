// The tab dialog host of the variable-table engine and its pages: a kit dialog with a tab control
// whose pages are created from their templates when selected, refuse a switch while they hold
// invalid input, route commands to the owner's callbacks and the value transfer, and close the
// dialog. Also the callback dialog and the two dialog-ending functions.
#pragma once

#include "VarDlgWaarden.h"
#include "VarTabDef.h"
#include "plat_bcg.h"

class CQnvarDialog : public CBCGPDialog {
    KR_DECLARE_DYNAMIC(CQnvarDialog)
public:
    CQnvarDialog(QnVarTabDef* def, UINT templateId, CWnd* parent, BOOL followParent, BOOL tableFillsPage);
    ~CQnvarDialog() override;

    virtual void OnEnterKey();
    virtual void OnPageMouseMove(UINT, int, int, CQnvarChildDialog*) {}
    virtual void OnPageLButtonDown(UINT, int, int, CQnvarChildDialog*) {}
    virtual void OnPageLButtonUp(UINT, int, int, CQnvarChildDialog*) {}
    virtual void OnPageHScroll(UINT, UINT, CWnd*, CQnvarChildDialog*) {}
    // A page offers every message to its host first; 0 takes the message over.
    virtual int OnPageMessage(UINT, WPARAM, LPARAM, LRESULT*) { return 1; }
    virtual void OnHook(int, int) {}

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnCmdMsg(UINT id, int code) override;
    void OnCancel() override {}

    QnVarTabDef* m_pDef;
    CBCGPTabCtrl* m_pTab;
    BOOL m_bFollowParent;
    BOOL m_bTableFillsPage;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnClose() override;
    void OnDestroy() override;
    void OnMove(int, int) override { Default(); }
    void Relayout();
};

class CQnvarChildDialog : public CBCGPDialog {
    KR_DECLARE_DYNAMIC(CQnvarChildDialog)
public:
    explicit CQnvarChildDialog(QnVarTabDef* def);
    ~CQnvarChildDialog() override;

    virtual void OnMouseMoveToHost(UINT flags, int x, int y);
    virtual void OnLButtonDownToHost(UINT flags, int x, int y);
    virtual void OnLButtonUpToHost(UINT flags, int x, int y);
    virtual void OnEnterToHost();

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnCmdMsg(UINT id, int code) override;
    void OnCancel() override {}
    // The host of the page: its parent, or the parent's parent when that is the tab control.
    CQnvarDialog* Host() const;

    QnVarTabDef* m_pDef;

protected:
    void OnClose() override;
    void OnDestroy() override;
    void OnMove(int, int) override { Default(); }
};

int VarDlg_Create(HWND host, QnVarTabDef* def);
void VarDlg_CreatePages(HWND host, QnVarTabDef* def);
void VarDlg_ShowCurrentPage(HWND host);
void VarDlg_PlacePage(HWND page);
void VarDlg_LayoutTab(HWND host, int sizeType);
void VarDlg_FitTable(HWND host, int sizeType, BOOL fit);
int VarDlg_GetCurrentPage(HWND window);
HWND VarDlg_GetShownPage(HWND window);
void VarDlg_AttachControls(HWND window, QnVarBinding* table, int owner);
void VarDlg_SubclassPage(CDataExchange* dx, QnVarBinding* table, int owner);
void VarDlg_ReleaseControls(QnVarBinding* table, int owner);
void VarDlg_PageInit(HWND page, WPARAM wParam, LPARAM lParam);
void VarDlg_PageOnCommand(HWND page, int id, HWND control, int code);
void VarDlg_PageDestroy(HWND page);
void VarDlg_RefreshPage(HWND page);
LRESULT VarDlg_OnCommand(HWND host, int id, HWND control, int code, int* doorgaan);
LRESULT VarDlg_Command(HWND host, int id, HWND control, int code);
int VarDlg_OnNotify(HWND host, int id, NMHDR* header);
void VarDlg_Destroy(HWND host);
void Dlg_ButtonsNoDoubleClick(CBCGPDialog* dialog);
void Dlg_ButtonNoDoubleClick(HWND dialog, int id);

// A kit dialog run by plain window-procedure callbacks.
typedef void (*QnWin32Init)(HWND dialog);
typedef int (*QnWin32Command)(HWND dialog, int id, HWND control, int code, int* doorgaan);
typedef void (*QnWin32Notify)(HWND dialog, int id, NMHDR* header, int zero);
typedef int (*QnWin32Destroy)(HWND dialog);

class CQnWin32Dialog : public CBCGPDialog {
    KR_DECLARE_DYNAMIC(CQnWin32Dialog)
public:
    CQnWin32Dialog(UINT templateId, HWND parent, QnWin32Init init, QnWin32Command command, QnWin32Notify notify,
                   QnWin32Destroy destroy);
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    INT_PTR DoModal() override;
    BOOL CreateModeless() { return CreateOnHandle(m_lpszTemplateName, m_hParent); }

    QnWin32Init m_pInit;
    QnWin32Command m_pCommand;
    QnWin32Notify m_pNotify;
    QnWin32Destroy m_pDestroy;
    HWND m_hParent;

protected:
    void OnDestroy() override;
};

// Destroys (or ends) the dialog through its kit dialog object when it has one, else directly.
int DestroyDialogWindow(HWND window);
int EndDialogEx(HWND window, int result);
