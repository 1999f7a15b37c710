// The concrete section figure page ("Grafische weergave") and its drawing control.
#include "BetonPaginaFiguur.h"

#include <cstring>

#include "BetonDoorsnedeFiguur.h"
#include "BetonPonsUitvoer.h"
#include "KrConApp.h"
#include "QnSjabloon.h"
#include "RUzConBetonDlg.h"
#include "plat_krgrf.h"
#include "plat_win32.h"

namespace {

// Control number of the drawing area; the template and the data exchange must use the same one, or
// m_tekening finds no window to attach to.
constexpr int kTekening = 1179;

// A text of the host's drawing settings at its offset (at most 79 characters; "" without record).
void HostTekst(const void* record, size_t plaats, char (&uit)[80]) {
    uit[0] = '\0';
    if (!record) return;
    const char* t = static_cast<const char*>(record) + plaats;
    // The parameter is a reference to the whole array, so sizeof gives 80 and the search stops
    // after 79 characters. A longer text is cut there, which leaves index 79 for the terminator.
    const size_t n = strnlen(t, sizeof uit - 1);
    std::memcpy(uit, t, n);
    uit[n] = '\0';
}

}  // namespace

void BetonFiguur_RegistreerSjabloon() {
    if (win32::FindDialogTemplate(MAKEINTRESOURCE(SJABLOON_BETON_FIGUUR))) return;
    win32::DialogTemplate t;
    t.cx = 400;
    t.cy = 220;
    t.style = WS_CHILD | WS_VISIBLE;
    t.controls.push_back(QnSjabloonItem("Static", kTekening, 0, 4, 4, 392, 212));
    win32::RegisterDialogTemplate(MAKEINTRESOURCE(SJABLOON_BETON_FIGUUR), std::move(t));
}

// The base class gets only the template number; the template itself must be registered before the
// window is created, and the body sees to that.
CBetonFiguur::CBetonFiguur(CWnd* ouder) : CBetonPagina(SJABLOON_BETON_FIGUUR, ouder) { BetonFiguur_RegistreerSjabloon(); }

void CBetonFiguur::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, kTekening, m_tekening); }

BOOL CBetonFiguur::OnInitDialog() {
    CBetonPagina::OnInitDialog();
    if (m_hWnd) ::InvalidateRect(m_hWnd, nullptr, TRUE);
    return TRUE;
}

void CBetonDrawingInDlg::OnPaint() {
    // The static control paints itself first, which also validates the update region, and the
    // figure is drawn on top. In the reverse order the control's own painting could cover the
    // figure.
    Default();
    if (!m_hWnd) return;
    const void* host = KrCon_TekenInstellingen();
    char t1[80], t2[80];
    HostTekst(host, 1673, t1);
    HostTekst(host, 1593, t2);
    CKrgPagina dc;
    krg_InitthDC(&dc, t1, t2, 0, 0, 2, 0, 0);
    krg_Init(&dc, m_hWnd, 0, 0);
    krg_Init_Page(&dc);
    Teken(&dc, dc.bruikbareBreedte - 1.0f, dc.bruikbareHoogte - 1.0f);
}

void CBetonDrawingInDlg::Teken(CKrgPagina* dc, float breedte, float hoogte) {
    RUzConBetonDlg* c = BetonContainer();
    if (!dc || !c) return;
    switch (c->m_nModule) {
        case 0:
        case 1:
        case 2:
        case 3: Beton_TekenDoorsnede(dc, c->m_pDrsn, breedte, hoogte); break;
        case 5: Pons_TekenGeometrie(dc, &c->m_Pons, breedte, hoogte); break;
        default: break;
    }
}
