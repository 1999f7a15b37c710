/*
 * Hosts a module's dialog page: a container creates one child page, and the page passes messages
 * and painting on to the procedure and drawing routine supplied by the module.
 * KrCon_MaakModulePagina builds both and hands the container to the host part;
 * KrCon_EenmaligModuleVenster does the same for a window kept in a slot. InvoerGewijzigd handles
 * control notifications, marking results outdated and informing the parent window.
 */
#include "KrConModulePagina.h"

#include "KrConApp.h"
#include "QnWinServices.h"
#include "plat_bcg_visual.h"
#include "plat_krlib.h"
#include "plat_win32_gdi.h"

// ---- the container -------------------------------------------------------------------------------

RUzKon_ScrollDialog::RUzKon_ScrollDialog(QnVarTabDef* def, int paginaSjabloon, CWnd* host, RUzKonDialoogProc proc,
                                         RUzKonTekenRoutine teken)
    : GenericDialogPageContainer(host), m_pDef(def), m_pHost(host), m_pProc(proc), m_pTeken(teken) {
    Create(kPlaatshouder, host);
    m_pPagina = new RUzKon_ChildDialog(def, paginaSjabloon, this, proc, teken);
    AddPage(m_pPagina, paginaSjabloon, "", this, 1);
}

RUzKon_ScrollDialog::~RUzKon_ScrollDialog() = default;

// ---- the page ------------------------------------------------------------------------------------

RUzKon_ChildDialog::RUzKon_ChildDialog(QnVarTabDef* def, int paginaSjabloon, RUzKon_ScrollDialog*,
                                       RUzKonDialoogProc proc, RUzKonTekenRoutine teken)
    : CQnvarChildDialog(def) {
    EnableVisualManagerStyle(TRUE, TRUE);
    EnableLayout(TRUE);
    if (def) {
        def->hostTemplate = static_cast<UINT>(paginaSjabloon);
        def->instance = KRLIB_GetTxtLib();
    }
    m_pProc = proc;
    m_pTeken = teken;
}

BOOL RUzKon_ChildDialog::OnInitDialog() {
    HWND ouder = ::GetParent(m_hWnd);
    m_paar = Paar{ouder, KRLIB_GetTxtLib()};
    if (ouder) {
        // Set before the base class initialises, so that code running in that step can already
        // find the pair and the definition on the parent. m_paar is a member because its address
        // is handed over.
        AppDataProp_Set(ouder, &m_paar);
        ::SetWindowLongPtrA(ouder, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(m_pDef));
    }
    BOOL r = CQnvarChildDialog::OnInitDialog();
    // The class library's dialogs take WM_INITDIALOG in their message map; the module's procedure
    // hears it here, as it would through the default procedure.
    if (m_pProc && m_hWnd) m_pProc(m_hWnd, WM_INITDIALOG, 0, 0);
    return r;
}

BOOL RUzKon_ChildDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Kept locally because the procedure may destroy the window, and PostNcDestroy may then delete
    // this object; no member may be read until the check below has passed.
    HWND h = m_hWnd;
    if (m_pProc && h) m_pProc(h, WM_COMMAND, wParam, lParam);
    if (!IsWindow(h) || CWnd::FromHandlePermanent(h) != this) return TRUE;  // the procedure closed the page
    return CQnvarChildDialog::OnCommand(wParam, lParam);
}

LRESULT RUzKon_ChildDialog::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    // The procedure only listens here, its result being dropped. m_pAntwoord can answer: when it
    // returns true, antwoord goes back and the base class is skipped.
    if (m_pProc && m_hWnd) m_pProc(m_hWnd, msg, wParam, lParam);
    LRESULT antwoord = 0;
    if (m_pAntwoord && m_hWnd && m_pAntwoord(m_hWnd, msg, wParam, lParam, &antwoord)) return antwoord;
    return CQnvarChildDialog::DefWindowProc(msg, wParam, lParam);
}

bool KrCon_ZetPaginaAntwoord(HWND pagina, RUzKonDialoogAntwoord antwoord) {
    auto* p = dynamic_cast<RUzKon_ChildDialog*>(CWnd::FromHandlePermanent(pagina));
    if (!p) return false;
    // Null removes the answer routine, as DefWindowProc tests it before use.
    p->m_pAntwoord = antwoord;
    return true;
}

void RUzKon_ChildDialog::OnPaint() {
    CQnvarChildDialog::OnPaint();
    if (!m_hWnd) return;
    // GetDC is not clipped to the update region, so the routine can draw over the whole page, on
    // top of what the base class painted.
    HDC dc = ::GetDC(m_hWnd);
    DrawPage(m_hWnd, dc);
    ::ReleaseDC(m_hWnd, dc);
}

void RUzKon_ChildDialog::DrawPage(HWND pagina, HDC dc) {
    if (!m_pTeken) return;
    ::SetTextColor(dc, CBCGPVisualManager::GetInstance()->GetDlgTextColor(GetParent()));
    ::SetBkMode(dc, TRANSPARENT);
    m_pTeken(pagina, dc);
}

void RUzKon_ChildDialog::PostNcDestroy() {
    // PostNcDestroy is the last call MFC makes for a window, so the object may go here; nothing
    // may touch it afterwards.
    if (m_bZelfOpruimen) delete this;
}

// ---- input changes -------------------------------------------------------------------------------

namespace {
LRESULT Doorsturen(HWND pagina, int id, HWND control) {
    return ::SendMessageA(::GetParent(pagina), WM_COMMAND, MAKEWPARAM(id, KRCON_INVOER_GEWIJZIGD),
                          reinterpret_cast<LPARAM>(control));
}
}  // namespace

int InvoerGewijzigd(HWND pagina, int id, HWND control, int code, int onderdruk) {
    switch (code) {
        case 0:
        case 1:
            // onderdruk holds back only the outdated mark; the parent is informed either way.
            if (!onderdruk) KRCONDLL_SetUitvoerResultatenVerouderd(1);
            return static_cast<int>(Doorsturen(pagina, id, control));
        case 5: return static_cast<int>(Doorsturen(pagina, id, control));
        case 2:
        case 3:
        case 4: return code - 1;
        case EN_KILLFOCUS: {
            // The edit control sets its modify flag when the user changes the text, so leaving an
            // untouched field marks nothing. EN_CHANGE informs the parent during editing, while
            // the outdated mark waits for this moment.
            const int gewijzigd = static_cast<int>(::SendMessageA(control, EM_GETMODIFY, 0, 0));
            if (!gewijzigd) return 0;
            if (onderdruk) return gewijzigd;
            return KRCONDLL_SetUitvoerResultatenVerouderd(1);
        }
        case EN_CHANGE: {
            if (!::SendMessageA(control, EM_GETMODIFY, 0, 0)) return 0;
            return static_cast<int>(Doorsturen(pagina, id, control));
        }
        default: return code;
    }
}

// ---- the exports' ways ---------------------------------------------------------------------------

HWND KrCon_MaakModulePagina(KrConHostPart* deel, HMODULE tekstBibliotheek, QnVarTabDef* def, int paginaSjabloon,
                            RUzKonDialoogProc proc, RUzKonTekenRoutine teken, HWND* pagina) {
    if (pagina) *pagina = nullptr;
    if (!deel) return nullptr;
    // Must precede the constructor below, because MFC looks up dialog templates through this
    // handle.
    AfxSetResourceHandle(tekstBibliotheek);
    auto* container = new RUzKon_ScrollDialog(def, paginaSjabloon, deel->HostVenster(), proc, teken);
    deel->ZetModuleObject(container);
    RUzKon_ChildDialog* p = container->GetChildDialog();
    if (pagina && p) *pagina = p->m_hWnd;
    return container->m_hWnd;
}

CWnd* KrCon_EenmaligModuleVenster(KrConHostPart* deel, HMODULE tekstBibliotheek, int slot, KrConMaakVenster maak) {
    if (!deel || slot < 0 || slot >= AANTAL_DIALOOG_SLOTS) return nullptr;
    AfxSetResourceHandle(tekstBibliotheek);
    void*& houder = KrCon_DialoogSlot(slot);
    // A later call finds the slot filled and skips maak, while a maak that gave null is tried
    // again.
    if (!houder && maak) houder = maak(deel->HostVenster());
    deel->ZetModuleObject(houder);
    // The cast from void adjusts no address, so the slot must have been filled from a CWnd
    // pointer.
    return static_cast<CWnd*>(houder);
}
