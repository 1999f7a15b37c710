#include "KrConOnderdeelPaginas.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "KrConApp.h"
#include "KrConTeksten.h"
#include "QnFile.h"
#include "kr_guard.h"
#include "krmbx.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

// The module page container's input-change handler; bound when the library carries it.
int InvoerGewijzigd(HWND pagina, int id, HWND control, int code, int onderdruk) __attribute__((weak));

namespace {

constexpr int kTekstOnderdeelId = 1000;
constexpr int kHoogteId = 1012, kBreedteId = 1063, kVoorbeeldId = 1239;
constexpr UINT kTxtGeheelGetal = 65117;  // %d %d: the bounds

CPlaatjeDlg* PlaatjePagina() { return static_cast<CPlaatjeDlg*>(KrCon_DialoogSlot(SLOT_PLAATJE)); }
CTekstDlg* TekstPagina() { return static_cast<CTekstDlg*>(KrCon_DialoogSlot(SLOT_TEKST)); }

// A whole number within the bounds; otherwise the message and the exchange fails.
void Bereik(CDataExchange* dx, int waarde, int min, int max) {
    if (!dx->m_bSaveAndValidate || (waarde >= min && waarde <= max)) return;
    char tekst[200];
    std::snprintf(tekst, sizeof tekst, KrCon_Tekst(kTxtGeheelGetal), min, max);
    QnMessageBoxRegular(dx->m_pDlgWnd ? dx->m_pDlgWnd->m_hWnd : nullptr, tekst, KrCon_Tekst(TXT_WAARSCHUWING),
                        MB_OK | MB_ICONEXCLAMATION);
    dx->Fail();
}

// Frees a page's pair of blocks (one block when both handles are equal).
void VrijBlokken(HGLOBAL& b1, HGLOBAL& b2) {
    if (b2 && b2 != b1) GlobalFree(b2);
    if (b1) GlobalFree(b1);
    b1 = b2 = 0;
}

}  // namespace

// ---- picture page ---------------------------------------------------------------------------

void Plaatje_Pas(int32_t breedte, int32_t hoogte, int32_t ruimteB, int32_t ruimteH, int32_t* b, int32_t* h) {
    int32_t pb = breedte, ph = hoogte;
    if (ph > ruimteH) {
        pb = pb * ruimteH / (ph < 1 ? 1 : ph);
        ph = ruimteH;
    }
    if (pb > ruimteB) {
        ph = ph * ruimteB / (pb < 1 ? 1 : pb);
        pb = ruimteB;
    }
    *b = pb;
    *h = ph;
}

void CFiguurInDlg::OnPaint() {
    Default();
    if (!m_blok1 || !m_blok2 || m_breedte <= 0) return;
    RECT r{};
    GetClientRect(&r);
    CKrgPagina dc;
    const char* t = static_cast<const char*>(KrCon_TekenInstellingen());
    krg_InitthDC(&dc, t ? t : "", t ? t + 80 : "", 0, 0, 2, 0, 0);
    krg_Init(&dc, m_hWnd, 0, 0);
    krg_Init_Page(&dc);
    int32_t b = 0, h = 0;
    Plaatje_Pas(m_breedte, m_hoogte, (r.right - r.left) - 4, (r.bottom - r.top) - 4, &b, &h);
    KRG_DIB dib{};
    if (krg_InitDIB_structure(&dib, nullptr, m_blok1, m_blok2) && krg_InitDIB(&dib, m_hWnd))
        krg_DrawDIB(&dc, &dib, 2.0f, 2.0f, static_cast<float>(b), static_cast<float>(h));
    dib.info = dib.bits = 0;  // the blocks stay the page's
    krg_FreeDib(&dib);
}

CPlaatjeDlg::~CPlaatjeDlg() { VrijBlokken(m_blok1, m_blok2); }

void CPlaatjeDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, kVoorbeeldId, m_voorbeeld);
    DDX_Text(dx, kHoogteId, m_hoogte);
    Bereik(dx, m_hoogte, 1, 200);
    DDX_Text(dx, kBreedteId, m_breedte);
    Bereik(dx, m_breedte, 1, 180);
}

void CPlaatjeDlg::ZetBlokken(HGLOBAL blok1, HGLOBAL blok2) {
    VrijBlokken(m_blok1, m_blok2);
    m_blok1 = blok1;
    m_blok2 = blok2;
    m_voorbeeld.m_blok1 = blok1;
    m_voorbeeld.m_blok2 = blok2;
}

void CPlaatjeDlg::BepaalMaat() {
    if (!m_blok1 || !m_blok2) return;
    KRG_DIB dib{};
    int32_t pb = 0, ph = 0;
    const bool ok = krg_InitDIB_structure(&dib, nullptr, m_blok1, m_blok2) && krg_InitDIB(&dib, nullptr) &&
                    krg_DibInfo(&dib, &pb, &ph);
    dib.info = dib.bits = 0;
    krg_FreeDib(&dib);
    if (!ok) return;
    int32_t b = 0, h = m_hoogte;
    Plaatje_BepaalMaat(pb, ph, &b, &h);
    m_breedte = b;
    m_hoogte = h;
    m_voorbeeld.m_breedte = b;
    m_voorbeeld.m_hoogte = h;
    if (m_hWnd) {
        UpdateData(FALSE);
        if (m_voorbeeld.m_hWnd) m_voorbeeld.Invalidate();
    }
}

BOOL CPlaatjeDlg::OnCmdMsg(UINT id, int code) {
    if (id == static_cast<UINT>(kHoogteId) && code == EN_KILLFOCUS) {
        UpdateData(TRUE);
        BepaalMaat();
        return TRUE;
    }
    // Loading a file (1236), pasting (1237) and copying to the clipboard (1238) need the file
    // dialog and the clipboard, which the window layer does not offer: the buttons do nothing.
    return CBCGPDialog::OnCmdMsg(id, code);
}

void CPlaatjeDlg::PostNcDestroy() {
    if (PlaatjePagina() == this) KrCon_DialoogSlot(SLOT_PLAATJE) = nullptr;
    delete this;
}

// ---- free-text page -------------------------------------------------------------------------

void CTekstDlg::DoDataExchange(CDataExchange* dx) { DDX_Text(dx, kTekstOnderdeelId, m_tekst); }

BOOL CTekstDlg::OnInitDialog() {
    CBCGPDialog::OnInitDialog();
    SendDlgItemMessageA(m_hWnd, kTekstOnderdeelId, EM_LIMITTEXT, 1023, 0);
    if (CWnd* ouder = GetParent()) {
        RECT c{}, w{};
        ouder->GetClientRect(&c);
        GetWindowRect(&w);
        if (CWnd* o = GetParent()) o->ScreenToClient(&w);
        MoveWindow(w.left, w.top, c.right - c.left, c.bottom - c.top);
    }
    return TRUE;
}

BOOL CTekstDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    InvoerGewijzigd(m_hWnd, LOWORD(wParam), reinterpret_cast<HWND>(lParam), static_cast<SHORT>(HIWORD(wParam)), 0);
    return CBCGPDialog::OnCommand(wParam, lParam);
}

BOOL CTekstDlg::OnCmdMsg(UINT id, int code) {
    if (id == static_cast<UINT>(kTekstOnderdeelId) && code == EN_CHANGE) return TRUE;
    return CBCGPDialog::OnCmdMsg(id, code);
}

void CTekstDlg::OnSize(UINT type, int cx, int cy) {
    CBCGPDialog::OnSize(type, cx, cy);
    HWND edit = ::GetDlgItem(m_hWnd, kTekstOnderdeelId);
    if (!edit) return;
    RECT r{};
    ::GetWindowRect(edit, &r);
    POINT lt{r.left, r.top};
    ::ScreenToClient(m_hWnd, &lt);
    ::MoveWindow(edit, lt.x, lt.y, cx - 20, cy - 225, TRUE);
}

void CTekstDlg::OnDestroy() {
    UpdateData(TRUE);
    CBCGPDialog::OnDestroy();
}

void CTekstDlg::PostNcDestroy() {
    if (TekstPagina() == this) KrCon_DialoogSlot(SLOT_TEKST) = nullptr;
    delete this;
}

// ---- exports --------------------------------------------------------------------------------

extern "C" {

HWND KrkonPlaatje(HWND host, HINSTANCE tekst, const RECT* rect, void*, KRKON_PLAATJE* p) {
    return KrGuard(static_cast<HWND>(nullptr), [&]() -> HWND {
        QN_SetModuleHandles(nullptr, tekst);
        if (CPlaatjeDlg* bestaand = PlaatjePagina()) return bestaand->m_hWnd;
        if (!p) return nullptr;
        auto* d = new CPlaatjeDlg();
        d->m_bestand = p->bestand;
        d->m_hoogte = p->hoogte;
        d->m_breedte = p->breedte;
        if (p->blok1 && p->grootte1 != 0) {
            HGLOBAL b1 = 0, b2 = 0;
            if (GlobalKopie(&b1, p->blok1)) {
                if (p->blok2 == p->blok1) b2 = b1;
                else if (p->blok2 && !GlobalKopie(&b2, p->blok2)) b2 = 0;
            }
            d->ZetBlokken(b1, b2);
        }
        d->m_voorbeeld.m_breedte = d->m_breedte;
        d->m_voorbeeld.m_hoogte = d->m_hoogte;
        if (!d->Create(43115, CWnd::FromHandle(host))) {
            delete d;
            return nullptr;
        }
        KrCon_DialoogSlot(SLOT_PLAATJE) = d;
        RECT eigen{};
        d->GetWindowRect(&eigen);
        const int breedte = rect ? rect->right - rect->left : eigen.right - eigen.left;
        d->MoveWindow(0, 0, breedte, eigen.bottom - eigen.top);
        return d->m_hWnd;
    });
}

int32_t KrkonPlaatje_Getdata(KRKON_PLAATJE* p) {
    return KrGuard(int32_t{1}, [&]() -> int32_t {
        CPlaatjeDlg* d = PlaatjePagina();
        // Without a page or record there is nothing to copy back.
        if (!d || !p) return 1;
        d->UpdateData(TRUE);
        char naam[260];
        std::snprintf(naam, sizeof naam, "%s", static_cast<const char*>(d->m_bestand));
        p->bestand = naam;
        p->hoogte = d->m_hoogte;
        p->breedte = d->m_breedte;
        const bool gedeeld = p->blok2 == p->blok1;
        if (d->m_blok1) {
            p->grootte1 = static_cast<int32_t>(GlobalSize(d->m_blok1));
            GlobalKopie(&p->blok1, d->m_blok1);
        } else {
            p->grootte1 = 0;
        }
        if (d->m_blok2 == d->m_blok1) {
            p->grootte2 = p->grootte1;
            p->blok2 = p->blok1;
        } else {
            // A record that shared one block gets a block of its own for the second, so that the
            // copy does not overwrite the first.
            if (gedeeld) p->blok2 = 0;
            p->grootte2 = static_cast<int32_t>(GlobalSize(d->m_blok2));
            GlobalKopie(&p->blok2, d->m_blok2);
        }
        p->gewijzigd = 1;
        return 1;
    });
}

HWND KrkonTekst(HWND host, HINSTANCE tekst, void*, void*, KRKON_TEKST* record) {
    return KrGuard(static_cast<HWND>(nullptr), [&]() -> HWND {
        QN_SetModuleHandles(nullptr, tekst);
        if (CTekstDlg* bestaand = TekstPagina()) return bestaand->m_hWnd;
        auto* d = new CTekstDlg();
        d->m_pRecord = record;
        if (record) d->m_tekst = record->tekst;
        if (!d->Create(43104, CWnd::FromHandle(host))) {
            delete d;
            return nullptr;
        }
        KrCon_DialoogSlot(SLOT_TEKST) = d;
        return d->m_hWnd;
    });
}

int32_t KrkonTekst_Getdata(char* buffer, int32_t grootte) {
    return KrGuard(int32_t{1}, [&]() -> int32_t {
        if (!buffer || grootte <= 0) return 1;
        CTekstDlg* d = TekstPagina();
        // Without a page the buffer is left empty.
        if (!d) {
            buffer[0] = '\0';
            return 1;
        }
        d->UpdateData(TRUE);
        // At most size - 1 characters and the terminator.
        const char* t = d->m_tekst;
        const size_t n = std::min(std::strlen(t), static_cast<size_t>(grootte - 1));
        std::memcpy(buffer, t, n);
        buffer[n] = '\0';
        return 1;
    });
}

}  // extern "C"
