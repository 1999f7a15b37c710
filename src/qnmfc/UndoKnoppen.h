// The drop-down lists of the undo (15000) and redo (15050) toolbar buttons: the host's actions,
// selected from the top down to the item under the pointer, and a click that posts the button's
// command once per selected action, with a label saying how many.
#pragma once

#include <vector>

#include "plat_mfc.h"

inline constexpr UINT kUndoCommando = 15000;
inline constexpr UINT kRedoCommando = 15050;

// The host's main frame fills the action list of a command (its undo or its redo list).
typedef void (*UndoActieBron)(UINT commando, std::vector<CString>& acties);
void Undo_SetActieBron(UndoActieBron bron);

// Shared state of the controls.
std::vector<CString>& Undo_Acties();
int Undo_GekozenAantal();
void Undo_ResetState();

class CUndoBar;

class CUndoListBox {
public:
    explicit CUndoListBox(CUndoBar* bar) : bar_(bar) {}
    void Vul(const std::vector<CString>& acties);
    // The pointer over item k (-1 or past the items: outside them).
    void OnMouseMove(int item);
    // The left button released over item k (-1 or past the items: outside them).
    void OnLButtonUp(int item);

    int Aantal() const { return static_cast<int>(items_.size()); }
    bool Gekozen(int i) const { return i >= 0 && i < Aantal() && gekozen_[static_cast<size_t>(i)]; }
    int AantalGekozen() const;
    int Huidig() const { return huidig_; }

private:
    CUndoBar* bar_;
    std::vector<CString> items_;
    std::vector<bool> gekozen_;
    int huidig_ = -1;
};

class CUndoBar {
public:
    CUndoBar(UINT commando, HWND eigenaar);
    ~CUndoBar();
    bool Maak();
    // Content 300 by 200 pixels; the list fills the client area inset by 5, above the label.
    static SIZE Grootte() { return SIZE{300, 200}; }
    RECT LijstRect() const;
    RECT LabelRect() const;

    const CString& Label() const { return label_; }
    int LabelHertekend() const { return hertekend_; }
    void ZetLabel(const CString& tekst);
    UINT Commando() const { return commando_; }
    HWND Venster() const { return venster_; }
    HWND Eigenaar() const { return eigenaar_; }
    CUndoListBox& Lijst() { return lijst_; }
    bool Open() const { return venster_ != nullptr; }
    void Sluit();

private:
    UINT commando_;
    HWND eigenaar_;
    HWND venster_ = nullptr;
    CUndoListBox lijst_;
    CString label_;
    int hertekend_ = 0;
};

class CUndoMenu {
public:
    CUndoMenu(UINT commando, HWND ouder) : bar_(commando, ouder), ouder_(ouder) {}
    bool Create() { return bar_.Maak(); }
    CUndoBar& Bar() { return bar_; }
    HWND Ouder() const { return ouder_; }

private:
    CUndoBar bar_;
    HWND ouder_;
};

class CUndoButton {
public:
    explicit CUndoButton(UINT commando) : commando_(commando) {}
    // The drop-down, or null while customising or while the button is disabled.
    CUndoMenu* CreatePopupMenu(HWND ouder);
    void Enable(bool aan) { ingeschakeld_ = aan; }
    void SetCustomizeMode(bool aan) { aanpassen_ = aan; }
    UINT Commando() const { return commando_; }

private:
    UINT commando_;
    bool ingeschakeld_ = true;
    bool aanpassen_ = false;
};
