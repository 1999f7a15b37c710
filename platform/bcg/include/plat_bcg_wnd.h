// Headless stand-ins of the kit's control and window classes: thin subclasses that carry only the
// state the libraries rely on. Included by plat_bcg.h.
#pragma once

class CBCGPEdit : public CWnd {
    KR_DECLARE_DYNAMIC(CBCGPEdit)
};

class CBCGPListBox : public CWnd {
    KR_DECLARE_DYNAMIC(CBCGPListBox)
};

class CBCGPComboBox : public CWnd {
    KR_DECLARE_DYNAMIC(CBCGPComboBox)
};

class CBCGPLineStyleComboBox : public CBCGPComboBox {
    KR_DECLARE_DYNAMIC(CBCGPLineStyleComboBox)
};

// A push button; the kit turns a double click into a second click notification unless the
// option is switched off.
class CBCGPButton : public CWnd {
    KR_DECLARE_DYNAMIC(CBCGPButton)
public:
    void EnableDoubleClickAsClick(BOOL enable) { m_bDoubleClickAsClick = enable; }
    BOOL IsDoubleClickAsClick() const { return m_bDoubleClickAsClick; }

private:
    BOOL m_bDoubleClickAsClick = TRUE;
};

class CBCGPTreeCtrl : public CWnd {
    KR_DECLARE_DYNAMIC(CBCGPTreeCtrl)
public:
    BOOL m_bVisualManagerStyle = FALSE;
};

// A static text with its own text colour (-1: the theme's).
class CBCGPStatic : public CWnd {
    KR_DECLARE_DYNAMIC(CBCGPStatic)
public:
    COLORREF m_clrText = static_cast<COLORREF>(-1);
};

// A group frame that may carry a check box; while the box is clear, the controls inside the frame
// are disabled (when asked).
class CBCGPGroup : public CWnd {
    KR_DECLARE_DYNAMIC(CBCGPGroup)
public:
    void EnableCheckBox(BOOL enable = TRUE, BOOL disableControlsIfUnchecked = TRUE);
    BOOL HasCheckBox() const { return m_bCheckBox; }
    int GetCheck() const { return m_nCheck; }
    void SetCheck(int check, BOOL redraw = TRUE);

private:
    BOOL m_bCheckBox = FALSE;
    BOOL m_bDisableControls = FALSE;
    int m_nCheck = 0;
};

// The kit's tab control over a "SysTabControl32" window.
class CBCGPTabCtrl : public CWnd {
    KR_DECLARE_DYNAMIC(CBCGPTabCtrl)
public:
    int InsertItem(int index, const char* text);
    int GetCurSel() const { return static_cast<int>(SendMessage(TCM_GETCURSEL)); }
    int SetCurSel(int index) { return static_cast<int>(SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(index))); }
    int GetItemCount() const { return static_cast<int>(SendMessage(TCM_GETITEMCOUNT)); }
    void AdjustRect(BOOL larger, RECT* r) { SendMessage(TCM_ADJUSTRECT, larger, reinterpret_cast<LPARAM>(r)); }
};

// Messages of the kit's tab window to its parent: before the active tab changes (wParam the new
// tab; a nonzero answer refuses the change) and after it changed.
extern const UINT BCGM_ON_CHANGING_ACTIVE_TAB;
extern const UINT BCGM_ONCHANGE_ACTIVE_TAB;

// The kit's tab window: tabs that each show a window of their own.
class CBCGPTabWnd : public CWnd {
    KR_DECLARE_DYNAMIC(CBCGPTabWnd)
public:
    BOOL Create(CWnd* parent, const RECT& r, UINT id);
    void AddTab(CWnd* wnd, const char* label);
    int GetTabsNum() const { return static_cast<int>(tabs_.size()); }
    int GetActiveTab() const { return active_; }
    CWnd* GetTabWnd(int i) const { return i >= 0 && i < GetTabsNum() ? tabs_[static_cast<size_t>(i)].wnd : nullptr; }
    // Asks the parent first; FALSE when the parent refused or the tab does not exist.
    BOOL SetActiveTab(int i);

private:
    struct Tab {
        CWnd* wnd;
        CString label;
    };
    std::vector<Tab> tabs_;
    int active_ = -1;
};

// A dialog whose client area scrolls over a larger content.
class CBCGPScrollDialog : public CBCGPDialog {
    KR_DECLARE_DYNAMIC(CBCGPScrollDialog)
public:
    CBCGPScrollDialog() = default;
    explicit CBCGPScrollDialog(UINT templateId, CWnd* parent = nullptr) : CBCGPDialog(templateId, parent) {}
    void SetScrollSizes(SIZE total) { m_sizeTotal = total; }
    SIZE GetTotalSize() const { return m_sizeTotal; }
    POINT GetScrollPosition() const { return m_ptScroll; }
    void ScrollToPosition(POINT p) { m_ptScroll = p; }

private:
    SIZE m_sizeTotal{0, 0};
    POINT m_ptScroll{0, 0};
};
