/*
 * Shows the entries of the warning list in one modeless dialog, with a line for each and the full
 * text of the selected one. Toon, registered during static initialisation, appends a new warning
 * to the open dialog or opens one, which then fills itself from the list. Window and object are
 * tied by a window property, and the object is deleted when its window is destroyed. Lines and
 * list entries share their index, so both must keep the same order.
 */
#include "WarningDlg.h"

#include <cstdio>
#include <string>

#include "KrConHost.h"
#include "plat_krlib.h"

namespace {

const char kObjectProp[] = "CWarningDlg";

CWarningDlg* gOpen = nullptr;  // the open dialog

int NaMaken(HWND dialoog);
int Commando(HWND dialoog, int id, HWND control, int code, int* doorgaan);
int Vernietigen(HWND dialoog);

WarningDlgDefinitie& Definitie() {
    static WarningDlgDefinitie d = [] {
        WarningDlgDefinitie x;
        x.naMaken = NaMaken;
        x.commando = Commando;
        x.vernietigen = Vernietigen;
        return x;
    }();
    return d;
}

// The open dialog; a dialog whose window is gone (the platform was reset) is forgotten.
CWarningDlg* Open() {
    // Go through this function to reach the dialog, because gOpen alone may still name one whose
    // window no longer exists.
    if (gOpen && !IsWindow(gOpen->m_hWnd)) {
        CWarningDlg* oud = gOpen;
        gOpen = nullptr;
        oud->m_hWnd = nullptr;
        delete oud;
    }
    return gOpen;
}

// The list line of an entry: its text, or its line of its text group.
CString Regel(const WarningEntry& e) {
    if (!e.groep) return e.tekst;
    return CString(GetResTekst(KRLIB_GetTxtLib(), e.groep, e.nummer));
}

void ToonTekst(HWND dialoog, const char* tekst) { SetWindowTextA(GetDlgItem(dialoog, kWarningDlgTekst), tekst); }

int NaMaken(HWND dialoog) {
    CWarningDlg* dlg = static_cast<CWarningDlg*>(GetPropA(dialoog, kObjectProp));
    // Set before the loop, because WarningDlg_AddItem finds the dialog through it; otherwise the
    // entries would be dropped.
    gOpen = dlg;
    for (int i = 0; i < WarningList_Count(); ++i) WarningDlg_AddItem(WarningList_Entry(i));
    if (dlg) dlg->ZetBreedte(kWarningDlgBreedte);
    return 1;
}

int Commando(HWND dialoog, int id, HWND, int code, int* doorgaan) {
    if (id == IDOK) {
        DestroyWindow(dialoog);
        if (doorgaan) *doorgaan = 0;
    } else if (id == kWarningDlgLijst && code == 1) {
        const CWarningDlg* dlg = static_cast<const CWarningDlg*>(GetPropA(dialoog, kObjectProp));
        const WarningEntry* e = dlg && dlg->Selectie() >= 0 ? WarningList_Entry(dlg->Selectie()) : nullptr;
        if (e)
            WarningDlg_ShowText(dialoog, e);
        else
            ToonTekst(dialoog, "");
    }
    return 1;
}

int Vernietigen(HWND) {
    gOpen = nullptr;
    return 1;
}

// The list shows its new warnings in the dialog.
void Toon(const WarningEntry* nieuw) {
    // A newly opened dialog reads the whole list in NaMaken, so the warning is not added here as
    // well. With no entry given, an open dialog is left as it is.
    if (nieuw && Open())
        WarningDlg_AddItem(nieuw);
    else if (!Open())
        WarningDlg_Open(nullptr);
}

const bool kGekoppeld = (WarningList_SetToon(Toon), true);

}  // namespace

const WarningDlgDefinitie& WarningDlg_Definitie() { return Definitie(); }

CWarningDlg::CWarningDlg(HWND owner) : owner_(owner) {}

CWarningDlg::~CWarningDlg() {
    if (gOpen == this) gOpen = nullptr;
}

BOOL CWarningDlg::CreateModeless() {
    m_hWnd = win32::CreateHeadlessWindow("#32770", "", owner_, Procedure);
    // On failure the object stays with the caller, who must delete it; after success it belongs to
    // the window.
    if (!m_hWnd) return FALSE;
    // The property must be set and the controls must exist before naMaken runs, which looks up the
    // object and fills the list and the text.
    SetPropA(m_hWnd, kObjectProp, this);
    ::MoveWindow(m_hWnd, 0, 0, kWarningDlgCx, kWarningDlgCy, FALSE);
    win32::CreateHeadlessWindow("ListBox", "", m_hWnd, nullptr, kWarningDlgLijst);
    win32::CreateHeadlessWindow("Static", "", m_hWnd, nullptr, kWarningDlgTekst);
    win32::CreateHeadlessWindow("Button", "OK", m_hWnd, nullptr, IDOK);
    const WarningDlgDefinitie& d = Definitie();
    if (d.naMaken) d.naMaken(m_hWnd);
    return TRUE;
}

void CWarningDlg::OnEnterKey() {
    // The object deletes itself during this call, so no member may be used after it.
    if (m_hWnd) ::DestroyWindow(m_hWnd);
}

void CWarningDlg::KiesRegel(int index) {
    // Commando reads the selection from the object, so it is set before the message is sent. The 1
    // in the high word is the list box code for a changed selection.
    ZetSelectie(index);
    SendMessageA(m_hWnd, WM_COMMAND, static_cast<WPARAM>(kWarningDlgLijst | (1 << 16)),
                 reinterpret_cast<LPARAM>(::GetDlgItem(m_hWnd, kWarningDlgLijst)));
}

LRESULT CALLBACK CWarningDlg::Procedure(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    const WarningDlgDefinitie& d = Definitie();
    if (msg == WM_COMMAND) {
        int doorgaan = 1;
        if (d.commando)
            return d.commando(wnd, LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam), &doorgaan);
        return 0;
    }
    if (msg == WM_DESTROY) {
        // the end of the window: the callback, then the object deletes itself
        if (d.vernietigen) d.vernietigen(wnd);
        // RemovePropA hands out the object and takes the property away, so a repeated message
        // finds none and cannot delete it twice.
        CWarningDlg* dlg = static_cast<CWarningDlg*>(RemovePropA(wnd, kObjectProp));
        if (dlg) {
            dlg->m_hWnd = nullptr;
            delete dlg;
        }
        gOpen = nullptr;
    }
    return 0;
}

void WarningDlg_Open(HWND) {
    if (CWarningDlg* open = Open()) {
        SetWindowPos(open->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        open->ZetBovenop();
        return;
    }
    WarningDlgDefinitie& d = Definitie();
    d.instance = KRLIB_GetTxtLib();
    d.modeless = 1;
    CWarningDlg* dlg = new CWarningDlg(KrCon_GetHostWindow());
    if (!dlg->CreateModeless()) {
        delete dlg;
        return;
    }
    // topmost, at the owner's right edge and vertical middle; minimised in an automatic test run
    RECT eigen{}, eigenaar{};
    GetWindowRect(dlg->m_hWnd, &eigen);
    POINT p{0, 0};
    // For an owner with right edge 1000, top 100 and bottom 700, a dialog of 300 by 200 goes to x
    // = 700 and y = 400 - 100 = 300. Without an owner it stays at 0, 0.
    if (dlg->Owner() && GetWindowRect(dlg->Owner(), &eigenaar)) {
        p.x = eigenaar.right - (eigen.right - eigen.left);
        p.y = (eigenaar.top + eigenaar.bottom) / 2 - (eigen.bottom - eigen.top) / 2;
        if (HWND ouder = GetParent(dlg->m_hWnd)) ScreenToClient(ouder, &p);
    }
    SetWindowPos(dlg->m_hWnd, HWND_TOP, p.x, p.y, 0, 0, SWP_NOSIZE);
    dlg->ZetBovenop();
    if (KRLIB_GetQuarnTestAuto()) dlg->Minimaliseer();
}

void WarningDlg_AddItem(const WarningEntry* e) {
    CWarningDlg* dlg = Open();
    if (!dlg || !e) return;
    dlg->VoegRegelToe(Regel(*e));
    if (dlg->Regels().size() == 1) {
        dlg->ZetSelectie(0);
        WarningDlg_ShowText(dlg->m_hWnd, e);
    }
}

void WarningDlg_Select(int index) {
    CWarningDlg* dlg = Open();
    if (!dlg || index < 0) return;
    dlg->ZetSelectie(index);
    const WarningEntry* e = WarningList_Count() > 0 ? WarningList_Entry(index) : nullptr;
    if (e)
        WarningDlg_ShowText(dlg->m_hWnd, e);
    else
        ToonTekst(dlg->m_hWnd, "");
}

void WarningDlg_ShowText(HWND dialoog, const WarningEntry* e) {
    if (!e) return;
    if (!e->detail) {
        ToonTekst(dialoog, e->detailTekst.GetString());
        return;
    }
    HGLOBAL h = 0;
    const char* format = LoadResTekst(KRLIB_GetTxtLib(), e->detail, &h);
    if (!format) return;
    const char* a[6];
    // The format always gets six strings, with empty ones for those the entry lacks, so a text may
    // use up to six %s and no other conversion.
    for (int k = 0; k < 6; ++k) a[k] = k < e->nArgumenten ? e->argumenten[k].GetString() : "";
    char buf[1024];
    std::snprintf(buf, sizeof buf, format, a[0], a[1], a[2], a[3], a[4], a[5]);
    // every line feed gets a carriage return in front of it, within the same 1023 characters
    std::string tekst;
    for (const char* p = buf; *p && tekst.size() < 1023; ++p) {
        if (*p == '\n') {
            // The pair is added whole or not at all: at 1021 characters it just fits, at 1022 the
            // text ends.
            if (tekst.size() + 2 > 1023) break;
            tekst += '\r';
        }
        tekst += *p;
    }
    ToonTekst(dialoog, tekst.c_str());
}

CWarningDlg* WarningDlg_Object() { return Open(); }

void WarningDlg_Reset() {
    if (CWarningDlg* dlg = Open()) DestroyWindow(dlg->m_hWnd);
    gOpen = nullptr;
}
