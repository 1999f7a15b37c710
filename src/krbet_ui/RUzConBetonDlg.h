// The concrete page container: one scrolling stack of collapsible pages for the whole library,
// holding the working copy of each concrete record layout, the preview section that the figure
// page draws and the input pages of the module it shows. Which pages a module gets, in which
// order, with which template, caption and flags, stands in one table (RUzConBetonDlg.cpp): a new
// page is one line there.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "BetonInvoer.h"
#include "GenericDialogPageContainer.h"
#include "plat_krbet.h"
#include "plat_mfc.h"

#include "BetonPaginas.h"

enum : int { BETON_CONTAINER_PLAATSHOUDER = 1254 };

class RUzConBetonDlg : public GenericDialogPageContainer {
public:
    RUzConBetonDlg(int32_t moduleNummer, CWnd* ouder);
    ~RUzConBetonDlg() override;
    // The window over the parent's placeholder 1254, with the module's pages.
    BOOL Maak();
    BOOL OnInitDialog() override;
    // The pages of the module number now set (the old pages and their frames go).
    void BouwPaginas();
    void LaadPaginas();
    // Commits the container and the pages (data exchange in saving direction); FALSE when one failed.
    BOOL Vastleggen();

    // The stirrup block of the shear or torsion record (null for the other modules).
    STR_BETON_BEUGELS* GetBeugelGegevens();
    Str_Beton_HoofdWap* GetInvoerMN() { return &m_Buiging; }
    // Section kind 1 (a slab strip): the geometry page's choice, else the module's record.
    bool IsDoorsnedeSoort1() const;
    // A hint in the host's input window: a text, or a string of the language library.
    void ToonStatusTekst(const char* tekst);
    void ToonStatusTekst(UINT tekstId);
    // Rebuilds the preview section from the pages (modules 0 to 3) and repaints the figure page.
    void VernieuwWeergave();
    int32_t VernieuwDoorsnede();

    // The geometry and reinforcement blocks of the working record of the module (null for the
    // modules without them) and its reference period.
    STR_BETON_DOORSNEDE* GeometrieBlok();
    STR_BETON_WAPENING* WapeningBlok();
    int32_t ReferentiePeriode() const;
    // A page of the stack by its class (null when the module has none).
    template <class P>
    P* Pagina() const {
        for (CDialog* d : m_paginas)
            if (auto* p = dynamic_cast<P*>(d)) return p;
        return nullptr;
    }

    // The last text of the status line, and the host's status line (null: none).
    CString m_strMelding;
    HWND m_hMeldingRegel = nullptr;

    int32_t m_nModule;
    CWnd* m_pOuder;
    Str_Beton_HoofdWap m_Buiging{};
    Str_Beton_DwarsWap m_Dwars{};
    Str_Beton_Torsiewap m_Torsie{};
    uint8_t m_PonsOud[3960]{};
    Str_Beton_Pons_Deuvels m_Pons{};
    uint8_t m_Vrij448[448]{};
    Str_Beton_Verank_Input m_Verank{};
    STR_BETON_BORDESPLAAT m_Bordes{};
    STR_BETON_BALKONPLAAT m_Balkon{};
    // The preview section (its arrays are the section's own) and its two materials.
    BETONDRSN* m_pDrsn = nullptr;
    KRBET_HMATERIAAL m_hBeton{};
    KRBET_HMATERIAAL m_hStaal{};
    // The pages of the stack, in stacking order; the typed pointers below point into it.
    std::vector<std::unique_ptr<CDialog>> m_eigenPaginas;
    std::vector<CDialog*> m_paginas;
    CDialog* m_pFiguur = nullptr;  // the page that draws the preview, when the module has one
    CBetonGeometrie* m_pGeometrie = nullptr;
    CBetonWapening* m_pWapening = nullptr;
    CBetonBelastingMN* m_pBelastingMN = nullptr;
    CBetonBelastingV* m_pBelastingV = nullptr;
    CBetonBelastingT* m_pBelastingT = nullptr;
    CBetonBeugels* m_pBeugels = nullptr;
    CBetonVerankeringslengte* m_pVerankering = nullptr;
    // Update-enabled: false while pages load their controls, so that no refresh writes half-loaded
    // page values into the record.
    uint8_t m_bPaginasKlaar = 0;
    int32_t m_iConstructie = 0;

protected:
    void PostNcDestroy() override;

private:
    void VrijPaginas();
    void VrijDoorsnede();
};

// One line of the page table: the module numbers that get the page (bit n for module n), how the
// page is made (it also sets the container's typed pointer), the template passed to the stack (0:
// the page's own), the caption (a string of the language library) and the stack flags (bit 0: no
// collapse button). A page that draws the preview section says so with the last field.
struct BetonPaginaRegel {
    uint32_t modules;
    CDialog* (*maak)(RUzConBetonDlg* c);
    int sjabloon;
    UINT titel;
    uint8_t vlaggen;
    bool figuur;
};
const BetonPaginaRegel* BetonPaginaTabel(int* n);
// The module numbers as table bits.
constexpr uint32_t BetonModuleBit(int m) { return 1u << m; }

// Copies the host's record into the container's place for its module number.
void KopieerInvoerNaarBetonDlg(RUzConBetonDlg* dlg, const void* record);
// The container of the library (null before the first KrKonb).
RUzConBetonDlg* BetonContainer();
void ZetBetonContainer(RUzConBetonDlg* dlg);
// A text of the concrete input texts (collection BETON_INVOER); "" when missing.
const char* BetonInvoerTekst(int n);
// Reads a number field: blank 0, decimal comma allowed; false for anything else.
bool BetonLeesGetal(const CString& tekst, double* waarde);
