// The concrete page container: one object for the whole library, holding the working copy of
// each concrete record layout, the section work record and the input pages of the module it shows.
// The pages of the beam modules (geometry, reinforcement, loads, stirrups) stand in BetonPagina*.
#pragma once

#include <cstdint>
#include <memory>

#include "BetonInvoer.h"
#include "plat_krbet.h"
#include "plat_mfc.h"

#include "BetonPaginas.h"

enum : int { BETON_CONTAINER_SJABLOON = 1254 };

class RUzConBetonDlg : public CDialog {
public:
    RUzConBetonDlg(int32_t moduleNummer, CWnd* ouder);
    ~RUzConBetonDlg() override;
    // The window from template 1254 as a child of the parent, with the module's pages.
    BOOL Maak();
    // The pages of another module (the old ones go).
    void BouwPaginas();
    void LaadPaginas();
    // Commits the container and the pages (data exchange in saving direction); FALSE when one failed.
    BOOL Vastleggen();
    void ToonMelding(const char* tekst);
    STR_BETON_BEUGELS* BeugelBlok();
    bool IsPlaat() const;
    // The figure repainted after an input change; FALSE without a figure to repaint.
    BOOL HerberekenEnTeken();
    // The geometry and reinforcement blocks of the working record of the module (null for the
    // modules without them) and its reference period.
    STR_BETON_DOORSNEDE* GeometrieBlok();
    STR_BETON_WAPENING* WapeningBlok();
    int32_t ReferentiePeriode() const;
    // The last text of the message line, and the host's message line (null: none).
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
    BETONDRSN* m_pDrsn = nullptr;
    std::unique_ptr<CBetonGeometrie> m_pGeometrie;
    std::unique_ptr<CBetonWapening> m_pWapening;
    std::unique_ptr<CBetonBelastingMN> m_pBelastingMN;
    std::unique_ptr<CBetonBelastingV> m_pBelastingV;
    std::unique_ptr<CBetonBelastingT> m_pBelastingT;
    std::unique_ptr<CBetonBeugels> m_pBeugels;
    std::unique_ptr<CBetonVerankeringslengte> m_pVerankering;
    uint8_t m_bPaginasKlaar = 0;
    int32_t m_iConstructie = 0;

protected:
    void PostNcDestroy() override;
};

// Copies the host's record into the container's place for its module number.
void KopieerInvoerNaarBetonDlg(RUzConBetonDlg* dlg, const void* record);
// The container of the library (null before the first KrKonb).
RUzConBetonDlg* BetonContainer();
void ZetBetonContainer(RUzConBetonDlg* dlg);
// A text of the concrete input texts (collection BETON_INVOER); "" when missing.
const char* BetonInvoerTekst(int n);
// Reads a number field: blank 0, decimal comma allowed; false for anything else.
bool BetonLeesGetal(const CString& tekst, double* waarde);
