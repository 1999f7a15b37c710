// The page containers of the masonry modules, their input pages, the drawing pages and the combo
// box that exchanges a value instead of an index.
#pragma once

#include <cstdint>

#include "GenericDialogPageContainer.h"
#include "Metselwerk.h"
#include "QnNumEdit.h"
#include "plat_bcg.h"
#include "plat_bcg_wnd.h"

// Declares the dialogs for two masonry checks, wall stability and concentrated load, each built as
// a container that owns one drawing page and three input pages. The container template creates the
// pages in its constructor, attaches them in OnInitDialog and deletes them in its destructor, so a
// page pointer must not outlive its container. Each input page keeps its controls next to a data
// block, m_blok, and has its own Getdata. MetselwerkPagina declares the shared OnCommand, with
// Afhandelen as the hook that the pages override. One material page class serves both checks
// through a flag, while geometry and loads have separate classes.
class Metselwerk_ComboClass : public CBCGPComboBox {
public:
    ~Metselwerk_ComboClass() override = default;
    int32_t Vul(int groep, int eerste_tekst, int aantal, int eerste_waarde, int huidige_waarde);
    void SetWaarde(int waarde);
    int32_t GetWaarde() const;
    int32_t m_eersteWaarde = 0;
    int32_t m_aantal = 0;
    int32_t m_index = -1;  // selected entry, -1 none
};
// Binds the combo and exchanges its selected index.
void DDX_MetselwerkCombo(CDataExchange* dx, int id, Metselwerk_ComboClass& combo);

// The drawing static: 0 none, 1 concentrated load, 2 wall stability.
class MetselwerkConstructieFiguur : public CBCGPStatic {
public:
    MetselwerkConstructieFiguur() = default;
    explicit MetselwerkConstructieFiguur(int soort) : m_soort(soort) {}
    void OnPaint() override;
    // Paints on a graphics-library context of the window (also used by tests).
    void Teken(CKrgPagina* pagina);
    int32_t m_soort = 0;
};

// Declared ahead because the drawing pages point back to their container, while the containers
// further down need the complete page types.
class MetselwerkKnikstabiliteit_Dialog;
class MetselwerkOplegging_Dialog;

// What the pages of both modules share: the owning container's window and the command path.
class MetselwerkPagina : public CBCGPDialog {
public:
    MetselwerkPagina(UINT sjabloon, GenericDialogPageContainer* container);
    void HertekenFiguur();
    // Not owned. It is null from construction until then, so code that can run earlier must not
    // rely on it.
    GenericDialogPageContainer* m_pContainerBasis = nullptr;  // set by the container's OnInitDialog
    // Has no default value; the constructor has to set it.
    UINT m_sjabloon;

protected:
    // WM_COMMAND carries the control id in the low word of wParam and the notification code in the
    // high word, the same pair that Afhandelen takes. A nonzero return tells MFC that the command
    // is handled.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Empty rather than pure virtual, so a page without commands of its own needs no override.
    virtual void Afhandelen(int /*id*/, int /*code*/) {}
    CWnd* FiguurPagina() const;
};

// Derives straight from CBCGPDialog, so it has none of the shared members of MetselwerkPagina and
// carries its own template id and container pointer.
class MetselwerkKnikstabiliteit_Figuur : public CBCGPDialog {
public:
    MetselwerkKnikstabiliteit_Figuur();
    // Typed back pointer, not owned; the container fills it in OnInitDialog just before it adds
    // the pages.
    MetselwerkKnikstabiliteit_Dialog* m_pContainer = nullptr;
    MetselwerkConstructieFiguur m_figuur{2};
    UINT m_sjabloon = MTW_SJABLOON_WAND_FIGUUR;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};
class MetselwerkOplegging_Figuur : public CBCGPDialog {
public:
    MetselwerkOplegging_Figuur();
    MetselwerkOplegging_Dialog* m_pContainer = nullptr;
    MetselwerkConstructieFiguur m_figuur{1};
    UINT m_sjabloon = MTW_SJABLOON_OPL_FIGUUR;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};

// The material page of both modules (the concentrated-load page edits a part of the block).
class MetselwerkMateriaalPagina : public MetselwerkPagina {
public:
    MetselwerkMateriaalPagina(UINT sjabloon, bool oplegging);
    bool Getdata();
    void HerberekenMateriaal();
    void SchakelFxk();
    void OnSoortSteen();
    void OnSoortMortel();
    void BegrensMortel(double fb);
    STR_METSELWERK_MATERIAAL m_blok{};
    CQnDoubleEdit m_fb, m_perc, m_rho, m_fm, m_K, m_alfa, m_beta, m_fxk1, m_fxk2;
    Metselwerk_ComboClass m_steen, m_categorie, m_klasse, m_mortel, m_groep;
    int m_handmatig = 0, m_voeg = 0;
    // Fixed at construction: false for the wall page, true for the concentrated-load page.
    bool m_oplegging;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void Afhandelen(int id, int code) override;
};
// Adds only the template id and the flag; behaviour for both modules belongs in
// MetselwerkMateriaalPagina.
class MetselwerkKnikstabiliteit_Materiaal_Dialog : public MetselwerkMateriaalPagina {
public:
    MetselwerkKnikstabiliteit_Materiaal_Dialog() : MetselwerkMateriaalPagina(MTW_SJABLOON_WAND_MATERIAAL, false) {}
};
class MetselwerkOplegging_Materiaal_Dialog : public MetselwerkMateriaalPagina {
public:
    MetselwerkOplegging_Materiaal_Dialog() : MetselwerkMateriaalPagina(MTW_SJABLOON_OPL_MATERIAAL, true) {}
};

class MetselwerkKnikstabiliteit_Geometrie_Dialog : public MetselwerkPagina {
public:
    MetselwerkKnikstabiliteit_Geometrie_Dialog();
    bool Getdata();
    void OnVrijstaand();
    // The concentrated-load geometry page uses the same struct with a different set of edits, so a
    // change to its layout touches both pages.
    Str_Metsel_Afm m_blok{};
    CQnDoubleEdit m_t, m_h, m_l, m_kr, m_dc;
    Metselwerk_ComboClass m_zijden;
    int m_rho2 = 0, m_vrijstaand = 0, m_fxk2 = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void Afhandelen(int id, int code) override;
};

#pragma pack(push, 4)
struct MetselwerkKnikstabiliteit_BelastingBlok {
    STR_METSELWERK_BELASTING belasting[4];
    int32_t gevolgklasse;
    double gammaG_a, gammaG_b, gammaG_inf, gammaQ_a, gammaQ_b;
    int32_t eigengewicht_auto, gunstig_permanent, uitvoer_details;
};
#pragma pack(pop)
// The four load entries take 4 * 64 = 256 bytes, the class 4, the five factors 40 and the three
// switches 12, together 312.
static_assert(sizeof(MetselwerkKnikstabiliteit_BelastingBlok) == 312);

class MetselwerkKnikstabiliteit_Belasting_Dialog : public MetselwerkPagina {
public:
    MetselwerkKnikstabiliteit_Belasting_Dialog();
    bool Getdata();
    // The free-standing state is an argument because its switch, m_vrijstaand, sits on the
    // geometry page.
    void UpdateVelden(int vrijstaand, int eigengewicht_auto, int buiging_fxk2);
    void BerekenEigenGewicht();
    void BegrensExcentriciteiten();
    void OnEigenGewichtAuto();
    void OnKlasse();
    MetselwerkKnikstabiliteit_BelastingBlok m_blok{};
    // Per case: N, e0, M_boven, M_onder, H, q, psi0, Q.
    CQnDoubleEdit m_cel[4][8];
    // The order differs from the block, which lists both G factors before the Q factors, so match
    // them by name and not by position. gammaG_inf has no edit here.
    CQnDoubleEdit m_gGa, m_gQa, m_gGb, m_gQb;
    Metselwerk_ComboClass m_klasse;
    int m_eigengewicht = 0, m_gunstig = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // Replaces the version in MetselwerkPagina for this page; the shared handling runs only when
    // this override calls it.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void Afhandelen(int id, int code) override;
};

class MetselwerkOplegging_Geometrie_Dialog : public MetselwerkPagina {
public:
    MetselwerkOplegging_Geometrie_Dialog();
    bool Getdata();
    void DikteRegels();
    Str_Metsel_Afm m_blok{};
    CQnDoubleEdit m_t, m_h, m_l, m_b, m_lo, m_a1, m_a2, m_e;
    Metselwerk_ComboClass m_zijden;
    int m_rho2 = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void Afhandelen(int id, int code) override;
};

#pragma pack(push, 4)
struct MetselwerkOplegging_BelastingBlok {
    double N[4];
    int32_t gevolgklasse;
    double gammaG_a, gammaG_b, gammaQ_a, gammaQ_b, psi0_3, psi0_4;
};
#pragma pack(pop)
// Four doubles (32), one int32_t (4) and six doubles (48) make 84; with 8-byte alignment, padding
// after gevolgklasse would make it 88.
static_assert(sizeof(MetselwerkOplegging_BelastingBlok) == 84);

class MetselwerkOplegging_Belasting_Dialog : public MetselwerkPagina {
public:
    MetselwerkOplegging_Belasting_Dialog();
    bool Getdata();
    MetselwerkOplegging_BelastingBlok m_blok{};
    CQnDoubleEdit m_N[4], m_gGa, m_gGb, m_gQa, m_gQb, m_psi3, m_psi4;
    Metselwerk_ComboClass m_klasse;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void Afhandelen(int id, int code) override;
};

// What the two modules' page containers share: the command path and the order of the pages.
class MetselwerkContainerBasis : public GenericDialogPageContainer {
protected:
    MetselwerkContainerBasis();
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The sketch page, then the material, geometry and load pages.
    void VoegPaginasToe(CBCGPDialog* figuur, UINT figuurSjabloon, MetselwerkPagina* materiaal,
                        MetselwerkPagina* geometrie, MetselwerkPagina* belasting);
};

// A module's container owns its four pages; Self is the container itself (the sketch page's owner).
template <class Self, class Figuur, class Materiaal, class Geometrie, class Belasting>
class MetselwerkContainer : public MetselwerkContainerBasis {
public:
    // The page objects exist from here on, before any dialog window does, so their members can be
    // reached before OnInitDialog.
    MetselwerkContainer()
        : m_pFiguur(new Figuur), m_pMateriaal(new Materiaal), m_pGeometrie(new Geometrie), m_pBelasting(new Belasting) {
        EnableVisualManagerStyle(TRUE, TRUE);
        EnableLayout();
    }
    ~MetselwerkContainer() override {
        delete m_pFiguur;
        delete m_pMateriaal;
        delete m_pGeometrie;
        delete m_pBelasting;
        m_pFiguur = nullptr;
        m_pMateriaal = nullptr;
        m_pGeometrie = nullptr;
        m_pBelasting = nullptr;
    }
    // A copy would hold the same four pointers, and both destructors would delete them.
    MetselwerkContainer(const MetselwerkContainer&) = delete;
    MetselwerkContainer& operator=(const MetselwerkContainer&) = delete;
    Figuur* m_pFiguur = nullptr;
    Materiaal* m_pMateriaal = nullptr;
    Geometrie* m_pGeometrie = nullptr;
    Belasting* m_pBelasting = nullptr;

protected:
    BOOL OnInitDialog() override {
        GenericDialogPageContainer::OnInitDialog();
        // The cast is valid only because Self derives from this very instantiation; passing
        // another class as Self would give a wrong pointer.
        m_pFiguur->m_pContainer = static_cast<Self*>(this);
        // The drawing page's template id is passed separately because VoegPaginasToe sees that
        // page as a plain CBCGPDialog, which has no m_sjabloon.
        VoegPaginasToe(m_pFiguur, m_pFiguur->m_sjabloon, m_pMateriaal, m_pGeometrie, m_pBelasting);
        // TRUE leaves it to Windows to set the initial focus.
        return TRUE;
    }
};

class MetselwerkKnikstabiliteit_Dialog
    : public MetselwerkContainer<MetselwerkKnikstabiliteit_Dialog, MetselwerkKnikstabiliteit_Figuur,
                                 MetselwerkKnikstabiliteit_Materiaal_Dialog, MetselwerkKnikstabiliteit_Geometrie_Dialog,
                                 MetselwerkKnikstabiliteit_Belasting_Dialog> {
public:
    void UpdateBelastingPagina();

protected:
    // MFC calls this last, after the window is gone, so the handle can no longer be used here.
    void PostNcDestroy() override;
};

class MetselwerkOplegging_Dialog
    : public MetselwerkContainer<MetselwerkOplegging_Dialog, MetselwerkOplegging_Figuur, MetselwerkOplegging_Materiaal_Dialog,
                                 MetselwerkOplegging_Geometrie_Dialog, MetselwerkOplegging_Belasting_Dialog> {
protected:
    void PostNcDestroy() override;
};

// The application object's containers (null when none).
MetselwerkKnikstabiliteit_Dialog*& Metselwerk_WandContainer();
// Returns a reference to the pointer, so a caller can also set or clear it.
MetselwerkOplegging_Dialog*& Metselwerk_OpleggingContainer();
// The dialog templates of the pages, unless already there.
void Metselwerk_RegistreerSjablonen();
