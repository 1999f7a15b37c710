// The arbitrary steel member: module state, the plug-in entries, the page container and the
// exports the host calls.
#include "StaalWillekeurigeStaaf.h"

#include <cstring>

#include "KrConApp.h"
#include "KrConMeldingen.h"
#include "QnControls.h"
#include "kr_guard.h"
#include "krmbx.h"
#include "plat_bcg_wnd.h"
#include "plat_krlib.h"

namespace {

// Page captions and the message-box title of the module.
constexpr const char* kTeksten = "STAALWILLEKEURIGESTAAF";
// The values are the text numbers handed to GetResTekst together with kTeksten, so they must stay
// in step with that text resource.
enum { TXT_WS_CONSTRUCTIE = 0, TXT_WS_BELASTINGEN = 1, TXT_WS_WAARSCHUWING = 2 };

// Shared by the page switch and the export. Without an open container the answer is 0, so a caller
// never takes over a record that no dialog shows; with a container but no check plugged in, the
// input passes.
int ControleerInvoer() {
    StaalWillekeurigeStaafKoppeling& k = StaalWillekeurigeStaaf_Koppeling();
    if (!StaalWillekeurigeStaaf_Toestand().container) return 0;
    return k.controleerInvoer ? k.controleerInvoer() : 1;
}

}  // namespace

// One instance, built at the first call. Callers get a reference, so what they write is seen by
// the whole module.
StaalWillekeurigeStaafToestand& StaalWillekeurigeStaaf_Toestand() {
    static StaalWillekeurigeStaafToestand toestand;
    return toestand;
}

StaalWillekeurigeStaafKoppeling& StaalWillekeurigeStaaf_Koppeling() {
    static StaalWillekeurigeStaafKoppeling koppeling;
    return koppeling;
}

// ---- the page container ----------------------------------------------------------------------

StaalWillekeurigeStaaf_Main_Class::StaalWillekeurigeStaaf_Main_Class(CWnd* ouder) : GenericDialogPageContainer(ouder) {}

// Either pointer may still be null, when no page maker is plugged in or it made no page; delete
// accepts that.
StaalWillekeurigeStaaf_Main_Class::~StaalWillekeurigeStaaf_Main_Class() {
    delete m_pGeometrie;
    delete m_pBelasting;
}

// Runs inside Create, so CreateDialog has to fill in m_meldingRegel and the state's container
// before that call.
BOOL StaalWillekeurigeStaaf_Main_Class::OnInitDialog() {
    GenericDialogPageContainer::OnInitDialog();
    if (m_meldingRegel) SetVensterTekst(m_meldingRegel, "", true);
    StaalWillekeurigeStaafKoppeling& k = StaalWillekeurigeStaaf_Koppeling();
    if (k.maakPagina) {
        HMODULE tekst = KRLIB_GetTxtLib();
        m_pGeometrie = k.maakPagina(this, kGeometrieSjabloon);
        m_pBelasting = k.maakPagina(this, kBelastingSjabloon);
        // Each page is added on its own: if the maker answers null for one, the other still
        // appears.
        if (m_pGeometrie) AddPage(m_pGeometrie, kGeometrieSjabloon, GetResTekst(tekst, kTeksten, TXT_WS_CONSTRUCTIE), this, 0);
        if (m_pBelasting) AddPage(m_pBelasting, kBelastingSjabloon, GetResTekst(tekst, kTeksten, TXT_WS_BELASTINGEN), this, 0);
    }
    return TRUE;
}

LRESULT StaalWillekeurigeStaaf_Main_Class::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    // A page switch is refused while the input is invalid.
    if (msg == BCGM_ON_CHANGING_ACTIVE_TAB) return ControleerInvoer() ? 0 : 1;
    // Answered here, so the base class does not get to see this message.
    if (msg == BCGM_ONCHANGE_ACTIVE_TAB) return 0;
    return GenericDialogPageContainer::WindowProc(msg, wParam, lParam);
}

// The last call MFC makes for a window. The container is made with new and nobody else deletes it
// once its window exists, so it frees itself here.
void StaalWillekeurigeStaaf_Main_Class::PostNcDestroy() {
    StaalWillekeurigeStaafToestand& s = StaalWillekeurigeStaaf_Toestand();
    // Only the container that is still registered clears the state. If a second dialog was opened
    // before the first went, the first leaves the pointers of the second alone.
    if (s.container == this) {
        s.container = nullptr;
        s.containerVenster = nullptr;
    }
    delete this;
}

// ---- exports ---------------------------------------------------------------------------------

HWND StaalWillekeurigeStaaf_CreateDialog(KrConHostPart* deel, HMODULE tekst, const STR_STAAL_WILLEKEURIGESTAAF* invoer,
                                         HWND* venster) {
    return KrGuard(static_cast<HWND>(nullptr), [&]() -> HWND {
        // Cleared first, so that every early return leaves the caller with a null handle.
        if (venster) *venster = nullptr;
        StaalWillekeurigeStaafToestand& s = StaalWillekeurigeStaaf_Toestand();
        s.tekstInstantie = tekst;
        // With a null input the working copy keeps what it held. The copy also takes place when
        // the call then ends on a null host part.
        if (invoer) std::memcpy(&s.werk, invoer, sizeof s.werk);
        if (!deel) return nullptr;
        AfxSetResourceHandle(tekst);
        CWnd* ouder = deel->HostVenster();
        auto* c = new StaalWillekeurigeStaaf_Main_Class(ouder);
        c->m_meldingRegel = deel->MeldingRegel();
        // Registered before Create, because the pages are made during that call and
        // ControleerInvoer answers 0 while no container is known.
        s.container = c;
        s.meldingRegel = c->m_meldingRegel;
        s.ouder = ouder ? ouder->m_hWnd : nullptr;
        if (!c->Create(StaalWillekeurigeStaaf_Main_Class::kSjabloon, ouder)) {
            // The pointer goes before the object does, so the state never refers to a deleted
            // container.
            s.container = nullptr;
            delete c;
            return nullptr;
        }
        s.containerVenster = c->m_hWnd;
        if (venster) *venster = c->m_hWnd;
        deel->ZetModuleObject(c);
        s.valideren = 1;
        return c->m_hWnd;
    });
}

int32_t StaalWillekeurigeStaaf_CheckInputAndGetData(STR_STAAL_WILLEKEURIGESTAAF* uit) {
    return KrGuard(0, [&]() -> int32_t {
        // Taking the focus away from the edit control makes it handle its loss of focus before the
        // input is checked.
        if (CWnd* hoofd = AfxGetMainWnd()) hoofd->SetFocus();
        if (!ControleerInvoer()) return 0;
        // Copied only after the check, since the plugged-in check reads the pages back into the
        // working copy. With a null target the call just checks.
        if (uit) std::memcpy(uit, &StaalWillekeurigeStaaf_Toestand().werk, sizeof *uit);
        return 1;
    });
}

int32_t StaalWillekeurigeStaaf_CalculateAndOutput(CKrgPagina* pagina, HMODULE tekst, const char* titel,
                                                  STR_STAAL_WILLEKEURIGESTAAF* record) {
    return KrGuard(0, [&]() -> int32_t {
        if (!record) return 0;
        // 1.
        CWnd* hoofd = AfxGetMainWnd();
        HWND venster = hoofd ? hoofd->m_hWnd : nullptr;
        AfxSetResourceHandle(tekst);
        // 2. - 3. The optimise flag is the one of the record calculated on, the host's: the
        // working copy may hold another member, or none when no dialog was opened.
        int ok = record->optimaliseren
                     ? StaalWillekeurigeStaaf_OptimaliseerProfiel(venster, tekst, pagina, titel, record)
                     : StaalWillekeurigeStaaf_Bereken(venster, tekst, pagina, titel, record, 1, 0, nullptr);
        // 4.
        if (!ok && IsProcAborted()) {
            char tekstBuffer[1000] = {0};
            KRKON_GetMeldingTekst(nullptr, KRKON_LIJST_MODULE, 153, 0, tekstBuffer, sizeof tekstBuffer);
            MessageBoxA(venster, tekstBuffer, GetResTekst(KRLIB_GetTxtLib(), kTeksten, TXT_WS_WAARSCHUWING), MB_OK);
        }
        if (ok && record->optimaliseren && hoofd) {
            if (CWnd* naam = hoofd->GetDlgItem(1239))
                naam->SetWindowText(StaalWillekeurigeStaaf_Toestand().werk.profielNaam);
        }
        return ok ? 1 : 0;
    });
}

void StaalWillekeurigeStaaf_UpdateDrawing(HWND venster) {
    KrGuardVoid([&] {
        // The null test matters: InvalidateRect with a null window would repaint every window on
        // the screen.
        if (HWND figuur = venster ? GetDlgItem(venster, 1053) : nullptr) InvalidateRect(figuur, nullptr, TRUE);
    });
}

// ---- the recompute of both axes ----------------------------------------------------------------

int StaalWillekeurigeStaaf_HerberekenKniklengtes(STR_STAAL_WILLEKEURIGESTAAF* r,
                                                  int (*perAs)(STR_STAAL_WILLEKEURIGESTAAF* r, int as)) {
    if (!r) return 0;
    // Both axes are recomputed, so both overrides go: a kept z override would keep results that
    // belong to the profile or length before the change.
    r->mphiOverschreven[0] = r->mphiOverschreven[1] = 0;
    int ok = 1;
    // A failure on one axis does not stop the other: if y answers 0 and z answers 1, both have
    // been recomputed and the result is 0. Without a per-axis function only the overrides are
    // cleared and the answer is 1.
    for (int as = 0; as < 2 && perAs; ++as)
        if (!perAs(r, as)) ok = 0;
    return ok;
}

void StaalWillekeurigeStaaf_ToetsResetVoorTests();

// The state is replaced, not taken down: an open container loses its registration but is not
// destroyed. The plug-in entries become null as well, so a test has to set them again afterwards.
void StaalWillekeurigeStaaf_ResetVoorTests() {
    StaalWillekeurigeStaaf_ToetsResetVoorTests();
    StaalWillekeurigeStaaf_VrijResultaten();
    StaalWillekeurigeStaaf_Toestand() = StaalWillekeurigeStaafToestand{};
    StaalWillekeurigeStaaf_Koppeling() = StaalWillekeurigeStaafKoppeling{};
}
