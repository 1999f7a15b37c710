// What the general modules share: the module's working copy of the host's record with its page
// and text library, the validation table from a compact description, the keep-together request
// of a report block, and the texts of a numbered text group.
#pragma once

#include <cstdint>
#include <cstring>

#include "KrConApp.h"
#include "KrConModulePagina.h"
#include "KrConValideer.h"
#include "VarTabDef.h"
#include "plat_krlib.h"
#include "plat_win32.h"

class CKrgPagina;

// One row of a range table: control, bounds, the string-table number of its label.
struct AlgBereik {
    int control;
    const char* onder;
    const char* boven;
    UINT label;
};

// Fills the validation rows (real values) from the description.
void Alg_VulValidatie(KRVALIDATE* tabel, const AlgBereik* bereik, int aantal);

// Keeps the next lines of a block together: {lines, 1 for an input block, 0 for results}.
void Alg_Reserveer(CKrgPagina* pagina, int regels, int invoer);
// The part heading of an input block (the title, or "Invoer" with text 1 of the group).
void Alg_PrintKop(CKrgPagina* pagina, const char* titel, int sleutel, const char* tekst1);
// Item n of a numbered text group of the language library; "" when missing.
const char* Alg_Tekst(int groep, int n);
// A string of the language library's string table (a message box text, a label).
const char* Alg_String(UINT id);
// A message box with the page as owner, the texts from the string table.
void Alg_Melding(HWND pagina, UINT tekst, UINT titel);
// Shows a float with a printf format in a control.
void Alg_Zet(HWND pagina, int control, float waarde, const char* formaat);
float Alg_Lees(HWND pagina, int control);

template <class R>
struct AlgemeenModuleStaat {
    R record{};
    HWND pagina = nullptr;
    KrConHostPart* deel = nullptr;
    void* tekstBibliotheek = nullptr;
    QnVarTabDef def{};

    HWND Pagina() const { return pagina && IsWindow(pagina) ? pagina : nullptr; }

    // The page in its container in the host part's window; the focus in the first control.
    HWND Maak(KrConHostPart* d, void* tekst, const R& bron, HWND* uit, int sjabloon, RUzKonDialoogProc proc,
              int eersteControl, RUzKonTekenRoutine teken = nullptr) {
        std::memcpy(&record, &bron, sizeof record);
        deel = d;
        tekstBibliotheek = tekst;
        pagina = nullptr;
        HWND p = nullptr;
        HWND container = KrCon_MaakModulePagina(d, KRLIB_GetTxtLib(), &def, sjabloon, proc, teken, &p);
        pagina = p;
        if (p) {
            SetWindowPos(p, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            SetFocus(GetDlgItem(p, eersteControl));
            SendDlgItemMessageA(p, eersteControl, EM_SETSEL, 0, -1);
        }
        if (uit) *uit = p;
        return container;
    }

    // The page read into the working copy and, when it passes, the copy into the host's record.
    int32_t Controleer(R* host, int (*lees)(HWND, R*)) {
        if (!host || !Pagina()) return 0;
        if (!lees(pagina, &record)) return 0;
        std::memcpy(host, &record, sizeof record);
        return 1;
    }
};
