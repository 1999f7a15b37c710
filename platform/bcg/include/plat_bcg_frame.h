// Headless stand-ins of the kit's frame window and its bars (toolbars, status bar, docking
// panes), and the workspace's stored window state: which bars are shown and the frame's
// placement, kept in the registry below the workspace's registry base.
#pragma once

#include <vector>

#include "plat_bcg.h"

#define AFX_IDW_TOOLBAR 0xE800u     // 59392
#define AFX_IDW_STATUS_BAR 0xE801u  // 59393
#define CBRS_ALIGN_ANY 0xF000u
#define FWS_PREFIXTITLE 0x00004000u

struct WINDOWPLACEMENT {
    UINT length;
    UINT flags;
    UINT showCmd;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
};

// The style a frame is created with; PreCreateWindow may change it.
struct BCGP_CREATESTRUCT {
    DWORD style = 0;
    int x = 0, y = 0, cx = 800, cy = 600;
};

class CBCGPFrameWnd;

// A bar of a frame; the frame lists its bars in the order they were created.
class CBCGPBaseControlBar : public CWnd {
    KR_DECLARE_DYNAMIC(CBCGPBaseControlBar)
public:
    CBCGPBaseControlBar() = default;
    ~CBCGPBaseControlBar() override;
    BOOL IsVisible() const { return m_hWnd && IsWindowVisible(); }
    UINT GetBarId() const { return static_cast<UINT>(GetDlgCtrlID()); }

protected:
    BOOL CreateBar(CWnd* parent, UINT id, const char* title);
};

class CBCGPToolBar : public CBCGPBaseControlBar {
    KR_DECLARE_DYNAMIC(CBCGPToolBar)
public:
    BOOL Create(CWnd* parent, DWORD style = 0, UINT id = AFX_IDW_TOOLBAR);
    // The text the kit shows for the toolbar itself (its caption when floating).
    virtual CString GetToolbarText() const;
};

class CBCGPStatusBar : public CBCGPBaseControlBar {
    KR_DECLARE_DYNAMIC(CBCGPStatusBar)
public:
    BOOL Create(CWnd* parent, UINT id = AFX_IDW_STATUS_BAR);
    BOOL SetIndicators(const UINT* ids, int count);
    int GetCount() const { return static_cast<int>(panes_.size()); }
    // The index of the pane of a command, -1 when there is none.
    int CommandToIndex(UINT id) const;
    void SetPaneText(int index, const char* text);
    CString GetPaneText(int index) const;

private:
    struct Pane {
        UINT id;
        CString text;
    };
    std::vector<Pane> panes_;
};

class CBCGPDockingControlBar : public CBCGPBaseControlBar {
    KR_DECLARE_DYNAMIC(CBCGPDockingControlBar)
public:
    BOOL Create(const char* title, CWnd* parent, UINT id);
};

class CBCGPFrameWnd : public CWnd {
    KR_DECLARE_DYNAMIC(CBCGPFrameWnd)
public:
    CBCGPFrameWnd() = default;
    // Makes the headless window: PreCreateWindow, then OnCreate and OnCreateClient; FALSE (and no
    // window) when one of them refuses.
    BOOL Create(const char* title, CWnd* parent = nullptr);
    virtual BOOL PreCreateWindow(BCGP_CREATESTRUCT& cs);
    virtual int OnCreate() { return 0; }
    virtual BOOL OnCreateClient() { return TRUE; }
    void EnableDocking(DWORD sides) { m_dwDockingSides = sides; }
    DWORD GetDockingSides() const { return m_dwDockingSides; }
    void ShowControlBar(CBCGPBaseControlBar* bar, BOOL show, BOOL delay = FALSE, BOOL activate = FALSE);
    // The bars whose parent is this frame, in the order they were made.
    std::vector<CBCGPBaseControlBar*> GetBars() const;
    BOOL GetWindowPlacement(WINDOWPLACEMENT* placement) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* placement);
    // The frame's title (its window text).
    void SetTitle(const char* title) { SetWindowText(title); }
    CString GetTitle() const;

    DWORD m_dwCreateStyle = 0;

protected:
    void OnClose() override;

private:
    DWORD m_dwDockingSides = 0;
};

namespace bcg {
// The bars made in the process, in order (a bar leaves the list when its object goes).
void RegisterBar(CBCGPBaseControlBar* bar, bool add);
}  // namespace bcg
