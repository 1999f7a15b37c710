// The state of the profile selection dialog (one dialog at a time per process): the package
// family and options it was opened with, the caller's lists, the working entry, the follow and
// direction flags, the stacked-profile rows and the services of the dialog window that the
// section calculators call. The calculators work on this state without a window; a service that
// the window has not supplied does nothing.
#pragma once

#include <cstdint>

#include "KrGlobalArray.h"
#include "ProfielKeuzeRecord.h"
#include "plat_win32.h"

// Control ids of the dialog that the calculators write.
enum {
    IDC_PROFDLG_FIGUUR = 1047,
    IDC_PROFDLG_BREEDTE = 13017,
    IDC_PROFDLG_HOOGTE = 13018,
    IDC_PROFDLG_NAAM = 13021,
    IDC_PROFDLG_ZS = 13023,
    IDC_PROFDLG_EXC = 13026,
    IDC_PROFDLG_BU1 = 13736,
    IDC_PROFDLG_BU2 = 13737,
    IDC_PROFDLG_STATUS = 14113,
};

// Services of the dialog window.
struct ProfDlgDiensten {
    void (*VulPagina)(HWND page);                 // refills the detail page from its variables
    void (*SchrijfControl)(HWND page, int id);    // rewrites one bound control from its variable
    void (*VernieuwDoorsnedeWaarden)(HWND page);  // rewrites the section-value controls
    void (*BewaarWerkProfiel)(HWND dialog);       // commits the working entry into the list
    void (*Uitklappen)(HWND dialog, int breed);   // wide (1) or narrow (0) layout
    void (*MaakRechthoekNaam)();                  // the generated rectangle name into the working entry
    void (*VernieuwBoomTekst)();                  // rewrites the tree text of the working entry
    void (*VernieuwFiguur)(HWND dialog);          // redraws the section figure (control 1047)
    // The value check of the binding of control 13023 on the value text: reports the range in the
    // status control with the binding's name.
    void (*ControleerZsWaarde)(HWND dialog, const char* waarde);
};

// Range, scale and format of the binding of control 13023 (Zs).
struct ProfDlgZsBinding {
    double minimum;
    double maximum;
    double schaal;
    char formaat[16];
};

struct ProfDlgToestand {
    int32_t pakketFamilie;       // of the calling product (5 for this library)
    int32_t opties;              // option bits of the dialog entry
    KrGlobalArray* materialen;   // MateriaalKeuzeRecord entries (may be null)
    KrGlobalArray* profielen;    // ProfielKeuzeRecord entries (may be null)
    ProfielKeuzeRecord werk;     // the working entry
    bool b2VolgtB1;
    bool h2VolgtH1;
    bool richtingKnop[4];        // direction buttons 13954 to 13957 offered
    int32_t laatsteValidatie;    // the last validation result of the detail page
    bool breed;                  // the wide layout is shown
    HWND detailPagina;           // the detail page (null without a window)
    KrGlobalArray delen;         // rows of the stacked-profile table (GESTAPELD_PROF_OPPERV)
    ProfDlgZsBinding zs;
    ProfDlgDiensten diensten;
};

ProfDlgToestand& ProfDlg_Toestand();
// The start state: no lists, package family 5, the working entry a rectangle (Soort 2, Hoogte
// 0.3, Breedte 0.4, everything else 0), the stacked rows freed, no services.
void ProfDlg_ToestandReset();

// The material entry with the one-based number (below 1 the first), null beyond the list.
const MateriaalKeuzeRecord* ProfDlg_Materiaal(const KrGlobalArray* materialen, int nummer);
// The material kind of the entry's material (MatNr - 1, the first below 2); 0 without a list.
int16_t ProfDlg_MateriaalSoort(const ProfielKeuzeRecord* entry, const KrGlobalArray* materialen);

// Window text of the control, replaced only when it differs.
void ZetVensterTekstAlsAnders(HWND control, const char* text);
// The status line 14113 of the dialog: text n of the group, or " " (cleared) for a null group.
void ProfDlg_ZetStatus(HWND dialog, const char* groep, int n);
