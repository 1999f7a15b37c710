// The state and the export steps that the single-member steel modules share:
// the module's copy of the host's record with its own message list, its page, and the host part
// and data of the last creation.
#pragma once

#include "KrConApp.h"
#include "KrConFiguren.h"
#include "KrConMeldingen.h"
#include "KrConModulePagina.h"
#include "KrGlobalArray.h"
#include "StaalModuleInvoer.h"
#include "plat_krlib.h"

class CKrgPagina;

template <class R>
struct StaalModuleStaat {
    R record{};
    HWND pagina = nullptr;
    KrConHostPart* deel = nullptr;
    void* hostData = nullptr;
    QnVarTabDef def{};

    // The module's message list goes when the library is unloaded.
    ~StaalModuleStaat() {
        KrGlobalArray lijst = StaalMeldingLijst_Lees(record.meldingen);
        KrGlobalArray_Free(&lijst);
    }

    // Copies a host record into the module's copy. The copy keeps its own message list: the host's
    // record carries the header of the list it was last given, whose block the module may have grown.
    void NeemOver(const R& bron) {
        const StaalMeldingLijst eigen = record.meldingen;
        record = bron;
        record.meldingen = eigen;
    }

    HWND MeldingRegel() const { return deel ? deel->MeldingRegel() : nullptr; }
    // The page while it exists, else null.
    HWND Pagina() const { return pagina && IsWindow(pagina) ? pagina : nullptr; }

    // The page in its container in the host part's window, the focus in the profile name.
    HWND Maak(KrConHostPart* d, void* data, const R& bron, HWND* uit, int sjabloon, RUzKonDialoogProc proc,
              int naamControl) {
        NeemOver(bron);
        deel = d;
        hostData = data;
        pagina = nullptr;
        HWND p = nullptr;
        HWND container = KrCon_MaakModulePagina(d, KRLIB_GetTxtLib(), &def, sjabloon, proc, nullptr, &p);
        pagina = p;
        if (p) {
            SetFocus(GetDlgItem(p, naamControl));
            SendDlgItemMessageA(p, naamControl, EM_SETSEL, 0, -1);
        }
        if (uit) *uit = p;
        return container;
    }

    // The page read into the copy and, when it passes, the copy into the host's record.
    int32_t Controleer(R* host, int (*lees)(HWND, R*)) {
        if (!host || !Pagina()) return 0;
        if (!lees(pagina, &record)) return 0;
        *host = record;
        return 1;
    }

    // The calculation on a copy of the host's record, its messages on the page, the input block
    // and, unless the automatic test run asks for the input only, the result block.
    void RekenEnPrint(CKrgPagina* uitvoer, void* data, const char* titel, const R& bron, void (*bereken)(R*),
                      void (*invoer)(CKrgPagina*, const R*, const char*),
                      void (*resultaten)(CKrgPagina*, const R*, void*)) {
        NeemOver(bron);
        bereken(&record);
        const KrGlobalArray lijst = StaalMeldingLijst_Lees(record.meldingen);
        ToonMeldingenInDialoog(Pagina(), hostData, uitvoer, titel, KRKON_LIJST_MODULE, record.status, &lijst);
        if (!uitvoer) return;
        invoer(uitvoer, &record, titel);
        if (!TestRun_ZonderResultaten()) resultaten(uitvoer, &record, data);
    }
};
