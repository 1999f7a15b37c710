// The scrolling input area of a calculation module: a scroll dialog over a placeholder of its
// parent that stacks the module's input dialogs from top to bottom, each in a page that is either
// collapsible (a caption strip whose button folds the page to the strip) or plain.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "plat_bcg.h"

class GenericDialogPageContainer;

class GenericDialogPage : public CBCGPDialog {
public:
    enum : int {
        kTemplate = 14101,
        kCaptionButton = 14110,
        kPlaceholder = 14111,
        kCaptionText = 14112,
        kFirstPageHidden = 14114,
    };
    GenericDialogPage(const char* caption, CDialog* child, int childTemplateId, CWnd* parent,
                      GenericDialogPageContainer* container, uint8_t flags, int top);
    ~GenericDialogPage() override;

    // Puts the page at the running top and adds its height to it.
    void Place(int& top);
    bool IsCollapsible() const { return (m_nFlags & 1) == 0; }

    int m_nChildTemplateId;
    CString m_strCaption;
    CDialog* m_pChild;  // the module's
    CWnd* m_pParent;
    GenericDialogPageContainer* m_pContainer;
    uint8_t m_nFlags;  // bit 0: plain page
    int m_nCollapsed = 0;
    std::unique_ptr<CBCGPButton> m_pCaptionButton;
    int m_nWidth = 0;
    int m_nHeight = 0;  // in the stack now
    int m_nFullHeight = 0;
    int m_nFoldedHeight = 0;
    int m_nTop = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCmdMsg(UINT id, int code) override;
};

class GenericDialogPageContainer : public CBCGPScrollDialog {
public:
    enum : int { kTemplate = 14102 };
    explicit GenericDialogPageContainer(CWnd* parent);
    ~GenericDialogPageContainer() override;

    // Makes the window (always from its own template) and lays it over the parent's item with
    // the placeholder id.
    BOOL Create(UINT placeholderId, CWnd* parent) override;
    void AddPage(CDialog* child, int childTemplateId, const char* caption, CWnd* pageParent, uint8_t flags);
    // Lays the whole stack out again, keeping the view where it was as far as the content allows.
    void Relayout(GenericDialogPage* changed);
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnMouseWheel(UINT flags, short delta, POINT point) override;

    std::vector<GenericDialogPage*> m_pages;  // owned, in stacking order
    int m_nNextTop = 0;
    int m_nPlaceholderId = 0;
    CWnd* m_pParent = nullptr;

protected:
    void OnSize(UINT type, int cx, int cy) override;
};

// The page and container templates, unless already there (their layout is this library's own).
void GenericDialogPage_RegisterTemplates();
