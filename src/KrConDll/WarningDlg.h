// The warning dialog: a small modeless dialog on top of the host that lists the warnings of the
// library-wide warning list and shows the full text of the selected one. It opens by itself with
// a new warning and may be closed with OK or Enter; the next new warning opens it again.
//
// Headless: the dialog is a window with its controls (list box 13201, static text 13202, OK) and
// runs no loop; it stays open until a command closes it. The list box keeps its lines and its
// selection in the dialog object.
#pragma once

#include <vector>

#include "WarningList.h"
#include "plat_mfc.h"

inline constexpr int kWarningDlgSjabloon = 13200;
inline constexpr int kWarningDlgLijst = 13201;
inline constexpr int kWarningDlgTekst = 13202;
inline constexpr int kWarningDlgBreedte = 800;  // horizontal extent of the list, pixels

// The dialog's definition: template, the one bound control and the callbacks.
struct WarningDlgDefinitie {
    int sjabloon = kWarningDlgSjabloon;
    int lijstId = kWarningDlgLijst;
    int lijstSoort = -2;  // a kit list box without value transfer
    int (*naMaken)(HWND dialoog) = nullptr;
    int (*commando)(HWND dialoog, int id, HWND control, int code, int* doorgaan) = nullptr;
    int (*vernietigen)(HWND dialoog) = nullptr;
    HMODULE instance = nullptr;  // the language library, set when the dialog opens
    int modeless = 0;            // 1 from the first opening on
};
// The size of the dialog window (template 13200).
inline constexpr int kWarningDlgCx = 360;
inline constexpr int kWarningDlgCy = 220;
const WarningDlgDefinitie& WarningDlg_Definitie();

class CWarningDlg : public CWnd {
public:
    explicit CWarningDlg(HWND owner);
    ~CWarningDlg() override;
    // Makes the dialog window with its controls, modeless; runs the after-create callback.
    BOOL CreateModeless();
    // Enter in the dialog: it closes.
    void OnEnterKey();
    // The user picks a line of the list (-1: none); the dialog hears of the change.
    void KiesRegel(int index);

    HWND Owner() const { return owner_; }
    const std::vector<CString>& Regels() const { return regels_; }
    int Selectie() const { return selectie_; }
    int HorizontaleBreedte() const { return breedte_; }
    bool Bovenop() const { return bovenop_; }
    bool Geminimaliseerd() const { return geminimaliseerd_; }

    // The list box of the dialog.
    void VoegRegelToe(const CString& regel) { regels_.push_back(regel); }
    void ZetSelectie(int index) { selectie_ = index >= 0 && index < static_cast<int>(regels_.size()) ? index : -1; }
    void ZetBreedte(int breedte) { breedte_ = breedte; }
    void ZetBovenop() { bovenop_ = true; }
    void Minimaliseer() { geminimaliseerd_ = true; }

private:
    static LRESULT CALLBACK Procedure(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
    HWND owner_;
    std::vector<CString> regels_;
    int selectie_ = -1;
    int breedte_ = 0;
    bool bovenop_ = false;
    bool geminimaliseerd_ = false;
};

// Opens the dialog with every warning of the list, or brings it to the top when it is open.
void WarningDlg_Open(HWND window);
// Appends the entry's line to the open dialog; the first line is selected and shown.
void WarningDlg_AddItem(const WarningEntry* entry);
// Selects line index of the open dialog and shows its full text (empty without entries).
void WarningDlg_Select(int index);
// Shows the entry's full text in static 13202 of the dialog window.
void WarningDlg_ShowText(HWND dialoog, const WarningEntry* entry);
// The open dialog, or null.
CWarningDlg* WarningDlg_Object();
// Closes an open dialog and forgets it (tests).
void WarningDlg_Reset();
