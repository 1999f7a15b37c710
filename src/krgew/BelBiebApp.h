// The weight library's application state of the load library: the library, the project loads,
// the host window, the current weight dialog and the exports that drive the library.
#pragma once

#include <cstdint>

#include "BelGewichtBer.h"
#include "Bibliotheek.h"
#include "RUzConBasisDoc.h"
#include "kr_export.h"
#include "plat_win32.h"

class CDlgGewBasis;
class CToekennen;
class CQnApplicationInfo;
class CTreeBelastingBieb;

#ifndef WM_PARENTNOTIFY
#define WM_PARENTNOTIFY 0x0210
#endif
// The copy-data record of WM_COPYDATA: code, size and data.
using BEL_COPYDATA = COPYDATASTRUCT;

// The host's help table: number of entries and the table, handed on unchanged.
struct BEL_HELPTABEL {
    uint32_t Aantal;
    void* Tabel;
};
// The index list of KRGEW_SetProject: the first record and the number of records.
struct BEL_INDEXLIJST {
    BEL_INDEXGEG* Records;
    int32_t Aantal;
};

class CAppBelastingBieb : public RUzConBasisApp {
public:
    CAppBelastingBieb();
    ~CAppBelastingBieb() override;
    // The kit's start-up; the application information's settings kind 3 and registry key.
    BOOL InitInstance() override;
    // Runs once: saves a changed library and empties the index tree; 0 on a second call.
    int ExitInstance() override;

    // ---- the project file of the package host and its index tree ----
    // -1 cancelled or hand-over failed, 0 unchanged or not opened, 1 (re)loaded.
    int OpenProject(HWND parent, char* path, int size, bool force);
    // Rebuilds the index tree from the weight-calculation parts of the document.
    void BuildIndexTree();
    void RenumberTreeElements(int kind, int index);
    bool GetLoadKenmerk(const BEL_TREE_ELEMENT& element, CString& tekst);
    bool FindEarlierLoad(const BEL_TREE_ELEMENT& element, int* part, int* item);
    bool GetTreePath(CString& tekst, int part, int position);
    // The weight-calculation part i of the document, or none.
    CConGewichtsberekening* GewichtOnderdeel(int i);

    // ---- messages to the host window ----
    // Every load of the project loads with at least one part, code 2; false at the first refusal.
    bool SendAllIndexGeg();
    bool SendListStart();
    // The load's record by value, its parts behind it in the same message.
    bool SendIndexGeg(const CBelasting& last, DWORD code);
    // The load's record with its parts in the record's own block; false without memory.
    bool FillIndexGeg(const CBelasting& last, BEL_INDEXGEG& record);
    bool NotifyLoadsChanged();
    // The library dialog was shown once (its window known).
    bool BiebGetoond() const { return m_bBiebDialoogGemaakt || m_hBiebDialoog; }
    // Replaces the project loads by the records of the list.
    void SetProject(const BEL_INDEXGEG* records, int aantal);
    // Reads the library file, removes duplicates and checks the parts; false on a file error.
    bool LoadBibliotheek();
    // The assignment dialog while its window lives, else none.
    CToekennen* Toekennen();
    // The library dialog's tree while it lives, else the weight dialog's, else a static empty one.
    CTreeBelastingBieb& GetLoadTree();

    // The project loads when the text equals their name, else the library.
    CProjectBelastingen& KiesEigenaar(const char* tekst);
    // May a load be dropped at this screen point outside the tree.
    bool OutsideDropTest(POINT punt);
    // WM_COPYDATA {code, size, data} to the host; true when accepted or without a host.
    bool SendToHost(DWORD code, const void* data, DWORD size, HWND sender = nullptr);
    // Tells the host that the dialog asks to be closed, then saves the library when modified.
    void SluitVerzoek(HWND dialoog);
    // The help topic "Gewichtsbibliotheek" of the host's help table.
    void ShowHelp();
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
    CString m_strTaal{"N"};

    RUzConBasisDoc* m_pDoc = nullptr;
    char m_szProjectPad[260] = {};
    uint64_t m_nProjectTijd = 0;
    int16_t m_nOverdrachtNummer = -1;
    bool m_bKdo = false;
    bool m_bBelBieb2Convert = false;
    bool m_bGeinitialiseerd = false;
    int m_nPakketVersie = 0;
    int m_nReserve = 0;
    BEL_HELPTABEL m_help{0, nullptr};
    CToekennen* m_pToekennen = nullptr;
    HWND m_hToekennen = nullptr;
    CString m_strHelpBestand;
};

CAppBelastingBieb& BelBiebApp();
// The help id of a topic in the host's help table (the general services library's answer for a
// topic that table lacks).
int32_t KRGEW_FindHelpId(const char* topic);
// Tests start from a fresh application state.
void BelBiebApp_Reset();

// A text of "KRGEW_INVOER_MELDINGEN" (numbered); "" when it is not there.
CString KrgewTekst(int n);
// A text of "KRGEW" (numbered).
CString KrgewSectieTekst(int n);

KR_CAPI int KRGEWDLL_SetUitvoerResultatenVerouderd(int flag);
KR_CAPI int KRGEW_InitBelastingBieb(HWND host, HINSTANCE module, HINSTANCE resource, const char* taal,
                                    const char* helpBestand);
KR_CAPI int KRGEW_AskSaveBelBib();
KR_CAPI int KRGEW_Exit();
