// The main window of a program built on the framework: a kit frame with a status bar, two
// toolbars and docking panes whose tabs select the active item; the title from the open
// document, the commands it keeps enabled, the window-layout reset and the stored placement.
#pragma once

#include <cstdint>

#include "plat_bcg_frame.h"

class CQnDocument;

// The kit's toolbar that gives no text of its own.
class CQnBcgToolbar : public CBCGPToolBar {
    KR_DECLARE_DYNAMIC(CQnBcgToolbar)
public:
    CString GetToolbarText() const override { return CString(); }
};

// An item shown in a pane: the deactivation notice reaches its handler only while its window
// flag is set.
class CGenPaneItem {
public:
    virtual ~CGenPaneItem() = default;
    int Notify(uint8_t* flag) { return windowFlag ? OnNotify(flag) : 1; }
    virtual int OnNotify(uint8_t*) { return 1; }
    // True when the item holds changes.
    virtual bool IsModified() const { return false; }
    bool windowFlag = true;
};

// A docking pane: kind 1 one item, 2 a tab window of items, 3 an int value, 4 nothing.
class CGenPane : public CBCGPDockingControlBar {
    KR_DECLARE_DYNAMIC(CGenPane)
public:
    // The item of the pane: kind 1 its item, kind 2 the item of the active tab.
    CGenPaneItem* GetItem() const;
    int kind = 4;
    CGenPaneItem* item = nullptr;
    std::vector<CGenPaneItem*> tabItems;
    int activeTab = -1;
    int value = 0;
};

// A command's update: enabled, checked and text as the frame decides them.
struct CQnCmdUI {
    UINT id = 0;
    bool enabled = false;
    bool checked = false;
    bool handled = false;
};

class CQnMainFrame : public CBCGPFrameWnd {
    KR_DECLARE_DYNAMIC(CQnMainFrame)
public:
    CQnMainFrame() = default;
    ~CQnMainFrame() override = default;

    BOOL PreCreateWindow(BCGP_CREATESTRUCT& cs) override;
    int OnCreate() override;
    BOOL OnCreateClient() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // The update of a command: false when the frame does not handle it.
    virtual bool OnUpdateCommand(CQnCmdUI& ui);
    // The tooltip of a toolbar button: the status-bar prompt of its command.
    CString GetToolTipText(UINT command) const;
    // The status-bar prompt of a command.
    virtual void GetMessageString(UINT command, CString& text) const;
    // In automatic test runs pane 34006 shows the application's test information.
    virtual void RefreshStatus(CQnDocument* document);
    // The application's test information for pane 34006 (empty here).
    virtual CString GetTestInfoText() const { return CString(); }
    virtual void OnPaneActivated(CGenPane*) {}
    virtual void OnPaneValueActivated(int) {}
    virtual void HookNothing1() {}
    virtual void HookNothing2() {}
    // The frame title for the active document's path.
    virtual void UpdateTitle(const CString& pathName);
    // Loads the layout saved for "Default"; later state is saved for "Current".
    virtual void ResetLayout();
    // True when the item of some pane reports a change.
    virtual bool AnyPaneModified() const;
    virtual void OnHelpIndex();

    // The document of the active view (headless: set by the application).
    void SetActiveDocument(CQnDocument* document) { m_pActiveDocument = document; }
    CQnDocument* GetActiveDocument() const { return m_pActiveDocument; }
    void SetStatusPaneText(UINT paneId, const char* text);
    CString GetStatusPaneText(UINT paneId) const;

    bool m_bFixedSize = true;
    int m_nPreferredWidth = 0;
    int m_nPreferredHeight = 0;
    CBCGPStatusBar m_wndStatusBar;
    CQnBcgToolbar m_wndToolBar;
    CQnBcgToolbar m_wndToolBar2;
    CArray<CGenPane*, CGenPane*> m_arrPanes;
    CGenPaneItem* m_pActiveItem = nullptr;
    CString m_strFileName;

protected:
    void OnClose() override;
    void ActivatePane(int index, CBCGPTabWnd* tabs);

private:
    CQnDocument* m_pActiveDocument = nullptr;
};
