// The input pages of the picture part and the free-text part: one page of each at a time, shown
// in the host window, held in the application object's slot and cleared when its window goes.
#pragma once

#include <cstdint>

#include "KrConOnderdelen.h"
#include "plat_bcg.h"
#include "plat_bcg_wnd.h"

// The host's free-text record: its first field is the text.
struct KRKON_TEKST {
    CString tekst;
};

// The preview of the picture page: the picture fitted into the control.
class CFiguurInDlg : public CBCGPStatic {
public:
    HGLOBAL m_blok1 = 0, m_blok2 = 0;
    int32_t m_breedte = 0, m_hoogte = 0;

protected:
    void OnPaint() override;
};

class CPlaatjeDlg : public CBCGPDialog {
public:
    CPlaatjeDlg() : CBCGPDialog(43115) {}
    ~CPlaatjeDlg() override;
    // Reads the bitmap's pixel size and works out the printed width and height anew.
    void BepaalMaat();
    // Takes the blocks of a new picture (the page's own blocks freed first).
    void ZetBlokken(HGLOBAL blok1, HGLOBAL blok2);

    CString m_bestand;
    int m_breedte = 0, m_hoogte = 0;
    HGLOBAL m_blok1 = 0, m_blok2 = 0;  // equal when the picture is one block
    CFiguurInDlg m_voorbeeld;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCmdMsg(UINT id, int code) override;
    void PostNcDestroy() override;
};

class CTekstDlg : public CBCGPDialog {
public:
    CTekstDlg() : CBCGPDialog(43104) {}
    KRKON_TEKST* m_pRecord = nullptr;
    CString m_tekst;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnCmdMsg(UINT id, int code) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;
    void PostNcDestroy() override;
};

// The preview's fit of a picture of the given printed size into the room: the height clamped
// first, then the width, each time scaling the other side by the same ratio (a side below 1
// counts as 1 as a divisor).
void Plaatje_Pas(int32_t breedte, int32_t hoogte, int32_t ruimteB, int32_t ruimteH, int32_t* b, int32_t* h);

extern "C" {
KR_CAPI HWND KrkonPlaatje(HWND host, HINSTANCE tekstBibliotheek, const RECT* hostRechthoek, void* gereserveerd,
                          KRKON_PLAATJE* plaatje);
KR_CAPI int32_t KrkonPlaatje_Getdata(KRKON_PLAATJE* plaatje);
KR_CAPI HWND KrkonTekst(HWND host, HINSTANCE tekstBibliotheek, void* gereserveerd1, void* gereserveerd2,
                        KRKON_TEKST* tekst);
KR_CAPI int32_t KrkonTekst_Getdata(char* buffer, int32_t grootte);
}
