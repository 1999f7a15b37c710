// The weight library's application state of the load library: the library, the project loads,
// the host window, the current weight dialog and the exports that drive the library.
#pragma once

#include "Bibliotheek.h"
#include "kr_export.h"
#include "plat_win32.h"

class CDlgGewBasis;

#ifndef WM_PARENTNOTIFY
#define WM_PARENTNOTIFY 0x0210
#endif
// The copy-data record of WM_COPYDATA: code, size and data.
struct BEL_COPYDATA {
    ULONG_PTR dwData;
    DWORD cbData;
    void* lpData;
};

class CAppBelastingBieb {
public:
    CAppBelastingBieb();

    // The project loads when the text equals their name, else the library.
    CProjectBelastingen& KiesEigenaar(const char* tekst);
    // May a load be dropped at this screen point outside the tree.
    bool OutsideDropTest(POINT punt);
    // WM_COPYDATA {code, size, data} to the host; true when accepted or without a host.
    bool SendToHost(DWORD code, const void* data, DWORD size, HWND sender = nullptr);
    // Tells the host that the dialog asks to be closed, then saves the library when modified.
    void SluitVerzoek(HWND dialoog);
    void Help();
    // Hands a load to the host (kind 1), then the project's loads (kind 0, then kind 2 each);
    // false when the host refuses the load.
    bool NeemLastOver(const CBelasting& last);
    bool StuurProjectLasten();
    // A coded project load whose total changed (code 3), once the library dialog was shown.
    void MeldLastGewijzigd(const CBelasting& last);
    // A coded project load that is about to be deleted (code 4), once the library dialog was shown.
    void MeldLastVerwijderd(const CBelasting& last);
    // Clears the tree element table, unless a tree still shows nodes on it.
    bool WisTreeElements();
    // Makes the resource module current and stores the language; a null module is refused.
    void SetResources(HINSTANCE module, HINSTANCE resource, const char* taal);

    CBibliotheek m_bibliotheek;
    CProjectBelastingen m_project{true};
    HWND m_hHost = nullptr;
    CDlgGewBasis* m_pHuidigeDialoog = nullptr;
    bool m_bBiebDialoogGemaakt = false;
    HWND m_hBiebDialoog = nullptr;
    int m_nOpenBomen = 0;
    int (*m_pResultatenVerouderd)(int) = nullptr;
    bool m_bExitGedaan = false;
    CString m_strTaal;
};

CAppBelastingBieb& BelBiebApp();
// Tests start from a fresh application state.
void BelBiebApp_Reset();

// A text of "KRGEW_INVOER_MELDINGEN" (numbered); "" when it is not there.
CString KrgewTekst(int n);
// A text of "KRGEW" (numbered).
CString KrgewSectieTekst(int n);

KR_CAPI int KRGEWDLL_SetUitvoerResultatenVerouderd(int flag);
KR_CAPI int KRGEW_InitBelastingBieb(HWND host);
KR_CAPI int KRGEW_AskSaveBelBib();
KR_CAPI void KRGEW_Exit();
