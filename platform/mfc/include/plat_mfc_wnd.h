// Headless window classes of the class library: CWnd with its handle maps and subclassing,
// message dispatch to virtual handlers (in place of message maps), CDialog with modal and
// modeless creation from the win32 layer's templates, and data exchange (UpdateData).
// Included by plat_mfc.h.
#pragma once

#define RUNTIME_CLASS(cls) (&cls::class##cls)
// Run-time class information of a window class: declare in the class, define in one source.
#define KR_DECLARE_DYNAMIC(cls)                                                             \
public:                                                                                     \
    static const CRuntimeClass class##cls;                                                  \
    const CRuntimeClass* GetRuntimeClass() const override { return &class##cls; }
#define KR_IMPLEMENT_DYNAMIC(cls, base) const CRuntimeClass cls::class##cls = {#cls, sizeof(cls), &base::class##base};

class CDataExchange;

class CWnd : public CObject {
public:
    static const CRuntimeClass classCWnd;
    const CRuntimeClass* GetRuntimeClass() const override { return &classCWnd; }

    CWnd() = default;
    explicit CWnd(HWND h) : m_hWnd(h) {}
    // A window still attached to its object is destroyed with it.
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return GetSafeHwnd(); }
    // The permanent object of the window, else a temporary one that lives as long as the process.
    static CWnd* FromHandle(HWND h);
    // Only the permanent object (attached or subclassed), or null.
    static CWnd* FromHandlePermanent(HWND h);
    BOOL Attach(HWND h);
    HWND Detach();
    // Attaches the object and routes the window's messages through it.
    BOOL SubclassWindow(HWND h);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    HWND UnsubclassWindow();
    virtual BOOL DestroyWindow();

    CWnd* GetDlgItem(int id) const;
    CWnd* GetParent() const;
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    void SetWindowText(const char* text) { ::SetWindowTextA(m_hWnd, text); }
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const { return ::GetWindowTextLengthA(m_hWnd); }
    BOOL EnableWindow(BOOL enable = TRUE) { return ::EnableWindow(m_hWnd, enable); }
    BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    BOOL ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    CWnd* SetFocus();
    static CWnd* GetFocus();
    LRESULT SendMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendMessageA(m_hWnd, msg, wParam, lParam);
    }
    BOOL PostMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::PostMessageA(m_hWnd, msg, wParam, lParam);
    }
    void MoveWindow(int x, int y, int cx, int cy, BOOL repaint = TRUE) { ::MoveWindow(m_hWnd, x, y, cx, cy, repaint); }
    void MoveWindow(const RECT* r, BOOL repaint = TRUE) {
        ::MoveWindow(m_hWnd, r->left, r->top, r->right - r->left, r->bottom - r->top, repaint);
    }
    void GetWindowRect(RECT* r) const { ::GetWindowRect(m_hWnd, r); }
    void GetClientRect(RECT* r) const { ::GetClientRect(m_hWnd, r); }
    void ScreenToClient(RECT* r) const;
    void ClientToScreen(RECT* r) const;
    void Invalidate(BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, erase); }
    void UpdateWindow() { ::UpdateWindow(m_hWnd); }
    DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtrA(m_hWnd, GWL_STYLE)); }
    // Runs the data exchange in the direction asked; FALSE when a field failed.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange*) {}

    // The message dispatch: WindowProc gives the message to OnWndMsg, which calls the handler;
    // an unhandled message goes to DefWindowProc (the procedure the window had before).
    virtual LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual BOOL OnCmdMsg(UINT id, int code);
    virtual LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
    // The current message to the procedure the window had before.
    LRESULT Default();
    // Pre-translation of a queued message before it is dispatched: TRUE when the window took it.
    virtual BOOL PreTranslateMessage(MSG*) { return FALSE; }
    // Offers the message to the pre-translation of every window from its target up to the stop
    // window (included); TRUE as soon as one takes it.
    static BOOL WalkPreTranslateTree(HWND stop, MSG* msg);

    HWND m_hWnd = nullptr;
    WNDPROC m_pfnSuper = nullptr;

protected:
    virtual void PreSubclassWindow() {}
    virtual void PostNcDestroy() {}
    // Handlers; each one's default is the default processing of its message.
    virtual void OnSetFocus(CWnd*) { Default(); }
    virtual void OnKillFocus(CWnd*) { Default(); }
    virtual void OnChar(UINT, UINT, UINT) { Default(); }
    virtual void OnDestroy() { Default(); }
    virtual void OnClose() { Default(); }
    virtual void OnSize(UINT, int, int) { Default(); }
    virtual void OnMove(int, int) { Default(); }
    virtual void OnPaint() { Default(); }
    virtual void OnNcDestroy();
};

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}
    // Marks the exchange failed (the class library throws; the stand-in keeps a flag).
    void Fail() { m_bFailed = TRUE; }
    CWnd* m_pDlgWnd;
    BOOL m_bSaveAndValidate;
    BOOL m_bFailed = FALSE;
};

// Binds the object to the dialog item (subclassing it the first time).
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
// The index of the checked button of the radio group that begins with the item (-1 none).
void DDX_Radio(CDataExchange* dx, int firstId, int& value);
// Range checks after a field's exchange: out of range, the class library's range message is shown
// and the exchange fails.
void DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum);
void DDV_MinMaxDouble(CDataExchange* dx, double value, double minimum, double maximum);

class CDialog : public CWnd {
public:
    static const CRuntimeClass classCDialog;
    const CRuntimeClass* GetRuntimeClass() const override { return &classCDialog; }

    CDialog() = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    CDialog(LPCSTR templateName, CWnd* parent);
    // Creates the dialog from its template, runs the modal loop (its script) and destroys it.
    virtual INT_PTR DoModal();
    // Modeless: creates the window and returns.
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    BOOL Create(LPCSTR templateName, CWnd* parent);
    BOOL CreateOnHandle(LPCSTR templateName, HWND parent);
    void EndDialog(int result);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    BOOL OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnCmdMsg(UINT id, int code) override;

    LPCSTR m_lpszTemplateName = nullptr;
    UINT m_nIDHelp = 0;
    CWnd* m_pParentWnd = nullptr;
    bool m_bModal = false;
};
