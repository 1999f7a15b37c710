// The module page container: one scrolling area over the host's placeholder 1254 holding the
// module's single input page, whose messages go to the module's dialog procedure and whose
// painting to the module's paint routine; the input-change handler of every module page; the
// ways the module exports make and hold their windows.
#pragma once

#include <cstdint>

#include "GenericDialogPageContainer.h"
#include "VarDlg.h"
#include "VarTabDef.h"

class KrConHostPart;

typedef void (*RUzKonDialoogProc)(HWND pagina, UINT bericht, WPARAM wParam, LPARAM lParam);
typedef void (*RUzKonTekenRoutine)(HWND pagina, HDC dc);
// A module procedure that answers the messages reaching the page's default processing itself:
// true with `antwoord` set takes the place of the default.
typedef bool (*RUzKonDialoogAntwoord)(HWND pagina, UINT bericht, WPARAM wParam, LPARAM lParam, LRESULT* antwoord);

class RUzKon_ChildDialog;

class RUzKon_ScrollDialog : public GenericDialogPageContainer {
public:
    enum : int { kPlaatshouder = 1254 };
    RUzKon_ScrollDialog(QnVarTabDef* def, int paginaSjabloon, CWnd* host, RUzKonDialoogProc proc,
                        RUzKonTekenRoutine teken);
    ~RUzKon_ScrollDialog() override;
    RUzKon_ChildDialog* GetChildDialog() const { return m_pPagina; }

    QnVarTabDef* m_pDef;
    int32_t m_nGereserveerd = 0;
    CWnd* m_pHost;
    RUzKonDialoogProc m_pProc;
    RUzKonTekenRoutine m_pTeken;
    RUzKon_ChildDialog* m_pPagina = nullptr;
    // The window's final destruction leaves the object to its holder.
};

class RUzKon_ChildDialog : public CQnvarChildDialog {
public:
    RUzKon_ChildDialog(QnVarTabDef* def, int paginaSjabloon, RUzKon_ScrollDialog* container, RUzKonDialoogProc proc,
                       RUzKonTekenRoutine teken);
    // With a paint routine: the dialog text colour of the theme, a transparent background, then the
    // routine; without one the context is left as it is.
    virtual void DrawPage(HWND pagina, HDC dc);
    LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

    struct Paar {
        HWND ouder;
        HMODULE tekstInstantie;
    };
    int32_t m_bZelfOpruimen = 1;
    RUzKonDialoogProc m_pProc = nullptr;
    RUzKonTekenRoutine m_pTeken = nullptr;
    RUzKonDialoogAntwoord m_pAntwoord = nullptr;
    Paar m_paar{};
    int32_t m_nVrij[10] = {};

protected:
    BOOL OnInitDialog() override;
    // The page framework answers every command itself; the module's procedure hears it first.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    void PostNcDestroy() override;
};

// The notification code with which a module page tells its parents that an input changed.
inline constexpr int KRCON_INVOER_GEWIJZIGD = 0x8052;
int InvoerGewijzigd(HWND pagina, int id, HWND control, int code, int onderdruk);
// Gives a module page made by KrCon_MaakModulePagina the procedure that answers in place of its
// default processing; false when `pagina` is no such page.
bool KrCon_ZetPaginaAntwoord(HWND pagina, RUzKonDialoogAntwoord antwoord);

// The module exports' ways of making their window. Each first makes the text library it receives
// the resource module.
// Way 3: a new container with the module's page per call, held by the host part; answers the
// container's window and gives the page's window back.
HWND KrCon_MaakModulePagina(KrConHostPart* deel, HMODULE tekstBibliotheek, QnVarTabDef* def, int paginaSjabloon,
                            RUzKonDialoogProc proc, RUzKonTekenRoutine teken, HWND* pagina);
// Ways 1 and 4 (a module's own page container over the placeholder) and 2 (a module's own
// dialog): made once, held in the application object's slot and by the host part. `maak` makes
// the window in the host window when the slot is still empty; answers the slot's object.
typedef CWnd* (*KrConMaakVenster)(CWnd* host);
CWnd* KrCon_EenmaligModuleVenster(KrConHostPart* deel, HMODULE tekstBibliotheek, int slot, KrConMaakVenster maak);
