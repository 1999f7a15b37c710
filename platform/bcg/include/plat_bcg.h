// Headless stand-in for the user-interface kit: its application class with visual themes, its
// dialog base and its styled message box. Boxes are recorded and answered through the
// win32 layer's responder, carrying the theme in force.
#pragma once

#include "plat_mfc.h"
#include "plat_win32_gdi.h"

enum BCGP_VISUAL_THEME {
    BCGP_VISUAL_THEME_DEFAULT = 0,
    BCGP_VISUAL_THEME_OFFICE_2007_BLUE,
    BCGP_VISUAL_THEME_OFFICE_2007_BLACK,
    BCGP_VISUAL_THEME_OFFICE_2007_SILVER,
    BCGP_VISUAL_THEME_OFFICE_2007_AQUA,
    BCGP_VISUAL_THEME_OFFICE_2010_BLUE,
    BCGP_VISUAL_THEME_OFFICE_2010_BLACK,
    BCGP_VISUAL_THEME_OFFICE_2010_SILVER,
    BCGP_VISUAL_THEME_OFFICE_2013_WHITE,
    BCGP_VISUAL_THEME_OFFICE_2013_GRAY,
    BCGP_VISUAL_THEME_OFFICE_2013_DARK_GRAY,
    BCGP_VISUAL_THEME_OFFICE_2016_COLORFUL,
    BCGP_VISUAL_THEME_OFFICE_2016_DARK_GRAY,
    BCGP_VISUAL_THEME_OFFICE_2016_WHITE,
    BCGP_VISUAL_THEME_OFFICE_2016_BLACK,
    BCGP_VISUAL_THEME_VS_2012_LIGHT,
    BCGP_VISUAL_THEME_VS_2012_DARK,
    BCGP_VISUAL_THEME_VS_2012_BLUE
};

// The theme applied by the last kit application theme call, process-wide as in the kit.
BCGP_VISUAL_THEME BCGPGetCurrentVisualTheme();
// Set by an application's ExitInstance; the kit's window code reads it.
extern bool g_bBCGPAppExiting;

class CBCGPFrameWnd;

class CBCGPWorkspace {
public:
    virtual ~CBCGPWorkspace() = default;
    // Window states live in the registry below root + base ("Software\\<key>\\<profile>\\" + base).
    void SetRegistryRoot(const char* root) { m_strRegistryRoot = root; }
    void SetRegistryBase(const char* base) { m_strRegistryBase = base; }
    CString GetRegistryBase() const { return m_strRegistryBase; }
    // The frame's bars (shown or not) and placement; Load fails when no state was saved there.
    BOOL SaveState(const char* section, CBCGPFrameWnd* frame);
    BOOL LoadState(const char* section, CBCGPFrameWnd* frame);

private:
    CString m_strRegistryRoot, m_strRegistryBase;
};

class CBCGPWinApp : public CWinApp, public CBCGPWorkspace {
public:
    explicit CBCGPWinApp(BOOL flag = FALSE) : flag_(flag) {}
    BOOL InitInstance() override { return CWinApp::InitInstance(); }
    int ExitInstance() override { return CWinApp::ExitInstance(); }
    // Applies a visual theme to the kit's windows; no further options in this stand-in.
    void SetVisualTheme(BCGP_VISUAL_THEME theme);
    BCGP_VISUAL_THEME GetVisualTheme() const { return BCGPGetCurrentVisualTheme(); }
    BOOL ConstructionFlag() const { return flag_; }

private:
    BOOL flag_;
};

// The kit's dialog: a class-library dialog with the kit's visual-manager styles.
class CBCGPDialog : public CDialog {
    KR_DECLARE_DYNAMIC(CBCGPDialog)
public:
    CBCGPDialog() = default;
    explicit CBCGPDialog(UINT templateId, CWnd* parent = nullptr) : CDialog(templateId, parent) {}
    CBCGPDialog(LPCSTR templateName, CWnd* parent) : CDialog(templateName, parent) {}
    void EnableVisualManagerStyle(BOOL enable = TRUE, BOOL nonClientArea = FALSE) {
        m_bVisualManagerStyle = enable;
        m_bVisualManagerNCArea = nonClientArea;
    }
    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    BOOL IsVisualManagerNCArea() const { return m_bVisualManagerNCArea; }
    void EnableLayout(BOOL enable = TRUE) { m_bLayout = enable; }
    BOOL IsLayoutEnabled() const { return m_bLayout; }

private:
    BOOL m_bVisualManagerStyle = FALSE;
    BOOL m_bVisualManagerNCArea = FALSE;
    BOOL m_bLayout = FALSE;
};

// The kit's message-box parameter block: the Windows part, and the kit's options laid out by
// their byte positions in the kit's 208-byte block (the first 40 bytes are the Windows part).
struct BCGP_MSGBOXPARAMS {
    MSGBOXPARAMSA params{};
    uint8_t options[208]{};
};

class CBCGPMessageBox : public CBCGPDialog {
public:
    explicit CBCGPMessageBox(const BCGP_MSGBOXPARAMS* params);
    ~CBCGPMessageBox() override = default;
    // Shows the box modally (headless: records it and takes the responder's answer).
    INT_PTR DoModal() override;

protected:
    BOOL OnInitDialog() override;
    BCGP_MSGBOXPARAMS params_;
};

// The kit's message-box function.
int BCGPMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

namespace bcg {
void ResetForTests();
}

#include "plat_bcg_wnd.h"
