// The concrete page container: one object for the whole library, holding the working copy of
// each concrete record layout, the section work record and the input pages of the module it shows.
// The beam modules' pages (modules 0 and 1: geometry, reinforcement, loads) are built here.
#pragma once

#include <cstdint>
#include <memory>

#include "BetonInvoer.h"
#include "plat_krbet.h"
#include "plat_mfc.h"

// Controls of the pages (their names in the host's input files stand in module_buiging.cpp).
enum : int {
    BETON_CONTAINER_SJABLOON = 1254,
    BETON_GEOMETRIE_SJABLOON = 13101,
    BETON_WAPENING_SJABLOON = 13102,
    BETON_BELASTING_MN_SJABLOON = 13103,
    // geometry
    IDC_BET_AFMETING1 = 3101,  // .. 3106 the six dimensions
    IDC_BET_KWALITEIT = 3110,
    IDC_BET_ELEMENTTYPE = 3111,
    IDC_BET_VORM = 3112,
    // reinforcement
    IDC_BET_STAALSOORT = 3201,
    IDC_BET_FYK = 3202,
    IDC_BET_EPS_UK = 3203,
    IDC_BET_BEUGEL = 3204,
    IDC_BET_KORREL = 3205,
    IDC_BET_ZIJDE0 = 3210,  // face f at 3210 + 10 f, plus the offsets below
    ZIJDE_MILIEU = 0,
    ZIJDE_DEKKING = 1,
    ZIJDE_SLEUF = 2,
    ZIJDE_DIAMETER = 3,
    ZIJDE_WAPENING = 4,
    ZIJDE_MIN732 = 5,
    ZIJDE_VERDEEL = 6,
    ZIJDE_AFWERKING = 7,
    // loads: row i, column c (NEd, MEd, NEser, MEser) at 3301 + 4 i + c
    IDC_BET_BELASTING = 3301,
    IDC_BET_BELASTINGOPTIE = 3370,
};

class RUzConBetonDlg;

// A page of the container: a child dialog from its own template.
class CBetonPagina : public CDialog {
public:
    explicit CBetonPagina(RUzConBetonDlg* container) : m_pContainer(container) {}
    RUzConBetonDlg* m_pContainer;
    // Loads the page from the container's working record.
    virtual void Laad() = 0;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

class CBetonGeometriePagina : public CBetonPagina {
public:
    using CBetonPagina::CBetonPagina;
    void DoDataExchange(CDataExchange* dx) override;
    void Laad() override;
    CString m_afmeting[6];
    CString m_kwaliteit;
    int m_elementType = 0;
    int m_vorm = 0;
};

class CBetonWapeningPagina : public CBetonPagina {
public:
    using CBetonPagina::CBetonPagina;
    void DoDataExchange(CDataExchange* dx) override;
    void Laad() override;
    int m_ontwerpen = 1;  // 1 design (module 0), 0 check (module 1)
    int m_staalSoort = 4;
    CString m_fyk, m_eps, m_beugel, m_korrel;
    struct Zijde {
        int milieu = 1;  // list index: class - 1000
        CString dekking, sleuf, diameter, wapening, verdeel;
        int min732 = 0;
        CString afwerking;
    } m_zijde[2];
};

class CBetonBelastingMNPagina : public CBetonPagina {
public:
    using CBetonPagina::CBetonPagina;
    void DoDataExchange(CDataExchange* dx) override;
    void Laad() override;
    int m_optie = 0;
    CString m_cel[BETON_MAX_BELASTINGEN][4];
};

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
    std::unique_ptr<CBetonGeometriePagina> m_pGeometrie;
    std::unique_ptr<CBetonWapeningPagina> m_pWapening;
    std::unique_ptr<CBetonBelastingMNPagina> m_pBelastingMN;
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
