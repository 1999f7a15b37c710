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
    // A check button keeps a check state that each click toggles.
    void EnableCheckButton(BOOL enable = TRUE);
    BOOL IsCheckButton() const { return m_bCheckButton; }
    // The image, and the one shown while the button is checked.
    void SetImages(HANDLE image, HANDLE checkedImage) {
        m_hImage = image;
        m_hCheckedImage = checkedImage;
    }
    HANDLE GetImage(BOOL checked) const { return checked ? m_hCheckedImage : m_hImage; }
    // Sized to its image (16 by 16) with a margin of 2 pixels; without an image it keeps its size.
    void SizeToContent();
    BOOL m_bNoBorders = FALSE;
    BOOL m_bImageCentred = FALSE;

    // Bitmap resources of the normal, the hot (under the mouse) and the disabled look, loaded
    // from the resource module and owned by the button; 0 or a missing bitmap leaves that look
    // without one. A later call replaces all three.
    enum Look { Normal = 0, Hot = 1, Disabled = 2 };
    void SetImage(UINT normal, UINT hot = 0, UINT disabled = 0);
    HBITMAP GetBitmap(Look look) const { return m_bitmaps[look]; }
    // The image drawn above the caption instead of beside it.
    BOOL m_bTopImage = FALSE;
    ~CBCGPButton() override;

private:
    HBITMAP m_bitmaps[3] = {};
    BOOL m_bDoubleClickAsClick = TRUE;
    BOOL m_bCheckButton = FALSE;
    HANDLE m_hImage = nullptr;
    HANDLE m_hCheckedImage = nullptr;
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
// are disabled (when asked). With its box the frame answers BM_GETCHECK and BM_SETCHECK, and a
// click (BM_CLICK) turns the box over and tells the parent by WM_NOTIFY with NM_CLICK.
class CBCGPGroup : public CWnd {
    KR_DECLARE_DYNAMIC(CBCGPGroup)
public:
    void EnableCheckBox(BOOL enable = TRUE, BOOL disableControlsIfUnchecked = TRUE);
    BOOL HasCheckBox() const { return m_bCheckBox; }
    int GetCheck() const { return m_nCheck; }
    void SetCheck(int check, BOOL redraw = TRUE);
    BOOL OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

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
    // A click on a tab arrives as TCM_SETCURSEL (the answer: the tab now active, -1 when refused).
    BOOL OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    struct Tab {
        CWnd* wnd;
        CString label;
    };
    std::vector<Tab> tabs_;
    int active_ = -1;
};

// A dialog whose client area scrolls over a larger content. The scroll range of each direction
// is the content less the client area, at least 0; a range above 0 shows that scroll bar (its
// window style bit). Scrolling moves the child windows, so that their rectangles show the view.
class CBCGPScrollDialog : public CBCGPDialog {
    KR_DECLARE_DYNAMIC(CBCGPScrollDialog)
public:
    CBCGPScrollDialog() = default;
    explicit CBCGPScrollDialog(UINT templateId, CWnd* parent = nullptr) : CBCGPDialog(templateId, parent) {}
    void SetScrollSizes(SIZE total) {
        m_sizeTotal = total;
        RecalcScrollBars();
    }
    SIZE GetTotalSize() const { return m_sizeTotal; }
    POINT GetScrollPosition() const { return m_ptScroll; }
    // Both positions, each kept inside its range.
    void ScrollToPosition(POINT p);
    int GetScrollRange(int bar) const { return m_nRange[bar == SB_VERT ? 1 : 0]; }
    void SetScrollRange(int bar, int range) { m_nRange[bar == SB_VERT ? 1 : 0] = range < 0 ? 0 : range; }
    int GetScrollPos(int bar) const { return bar == SB_VERT ? m_ptScroll.y : m_ptScroll.x; }
    // Scrolls the content; answers the old position.
    int SetScrollPos(int bar, int pos);
    // The ranges from the content size and the client area, then the bars.
    void RecalcScrollBars();
    // Shows the bars whose range is above 0, hides the others, keeps the positions in range.
    void UpdateScrollBars();
    // One line of the bars in pixels; a wheel notch scrolls three lines.
    static constexpr int kLinePixels = 16;

    BOOL OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    virtual void OnVScroll(UINT code, UINT pos);
    virtual BOOL OnMouseWheel(UINT flags, short delta, POINT point);

    SIZE m_sizeTotal{0, 0};  // the content

protected:
    void OnSize(UINT type, int cx, int cy) override;

private:
    POINT m_ptScroll{0, 0};
    int m_nRange[2] = {0, 0};
};
