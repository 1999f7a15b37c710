// The window classes of the profile dialog: the tab dialog, its detail page and the figure
// controls, and the toolbox selection of the host frame.
#pragma once

#include <vector>

#include "VarDlg.h"
#include "plat_bcg.h"

class CKrgPagina;

class CGenFiguur : public CBCGPStatic {
public:
    ~CGenFiguur() override = default;
};

class CProfielFiguur : public CGenFiguur {
public:
    ~CProfielFiguur() override = default;
    // The paint hook: draws the working entry at the control's size onto the page.
    void Teken(CKrgPagina* pagina);
};

class CProfielenSubDlg : public CQnWin32Dialog {
public:
    CProfielenSubDlg(UINT templateId, HWND parent);
    ~CProfielenSubDlg() override = default;
    BOOL OnInitDialog() override;
    CProfielFiguur figuur;

protected:
    void OnDestroy() override;
    void PostNcDestroy() override;
};

class CProfielenDlg : public CQnvarDialog {
public:
    CProfielenDlg(QnVarTabDef* def, CWnd* parent);
    ~CProfielenDlg() override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    int m_schakelaar = 1;
    CProfielenSubDlg* m_detail = nullptr;

protected:
    void OnClose() override;
    void OnDestroy() override;
};

// The process's current profile dialog.
CProfielenDlg* ProfDlg_Huidig();

// A toolbox of the host frame: pages of button ids with one selected button per page.
struct ProfDlgToolbox {
    std::vector<std::vector<int>> paginas;
    std::vector<int> geselecteerd;  // per page, -1 none
    HWND venster = nullptr;
};
// Selects the command's button (and none on the other pages); 1 when a page held it. With
// `zenden` the command is sent to the toolbox's window.
int ProfDlg_SelecteerToolboxKnop(ProfDlgToolbox* toolbox, int commando, int zenden);
// The toolbox of the host's main frame, when the main window is such a frame (this library has
// none of its own: a host sets it). The closing profile dialog selects and sends command 21200.
void ProfDlg_ZetHostToolbox(ProfDlgToolbox* toolbox);
