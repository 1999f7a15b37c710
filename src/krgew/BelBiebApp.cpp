/*
 * Keeps the one application object of the load library and the exports that drive it. BelBiebApp
 * makes the object at the first call; KRGEW_InitBelastingBieb then hands it resources, file path
 * and host window and loads the library. The host is addressed with synchronous window messages,
 * so its answer is known when a call returns. The library's changed flag links the rest: closing a
 * dialog or exiting writes the file when it is set, and KRGEW_AskSaveBelBib lets the user decide
 * earlier.
 */
#include "BelBiebApp.h"

#include <memory>

#include "CQnTmpStr.h"
#include "BelBiebDialogen.h"
#include "BelToekennen.h"
#include "DlgGew.h"
#include "CQnApplicationInfo.h"
#include "KrGewExports.h"
#include "QnFolders.h"
#include "kr_guard.h"
#include "krmbx.h"
#include "plat_krlib.h"
#include "plat_krlib_about.h"

namespace {
// A static inside a function is built at first use, so the initialisation order of the source
// files does not matter.
std::unique_ptr<CAppBelastingBieb>& App() {
    static std::unique_ptr<CAppBelastingBieb> app;
    return app;
}
}  // namespace

CAppBelastingBieb& BelBiebApp() {
    auto& a = App();
    if (!a) {
        // Made and started as the library loads.
        a = std::make_unique<CAppBelastingBieb>();
        // The pointer is filled before InitInstance runs, so a call to BelBiebApp from there finds
        // the object. The constructor must not make that call: the pointer is still null then and
        // the creation would recurse without end.
        a->InitInstance();
    }
    return *a;
}

// The tables live outside the application object. They are cleared here as well because without an
// object no destructor runs to do it.
void BelBiebApp_Reset() {
    App().reset();
    BelTreeElements().clear();
    BelToekenGegevens().clear();
    BelBieb_Rechthoeken() = BelBiebRechthoeken{};
}

CTreeBelastingBieb& CAppBelastingBieb::GetLoadTree() {
    // IsWindow drops a handle whose window is gone. FromHandlePermanent gives an object for
    // windows MFC has attached and makes no temporary wrapper; when it finds none, the next source
    // is tried.
    if (m_hBiebDialoog && ::IsWindow(m_hBiebDialoog))
        if (auto* d = dynamic_cast<CDialogBelastingBieb*>(CWnd::FromHandlePermanent(m_hBiebDialoog))) return d->m_boom;
    if (g_pDlgGew) return g_pDlgGew->m_tree;
    static CTreeBelastingBieb* leeg = new CTreeBelastingBieb();
    return *leeg;
}

CString KrgewTekst(int n) { return CString(GetResTekst(KRLIB_GetTxtLib(), "KRGEW_INVOER_MELDINGEN", n)); }
CString KrgewSectieTekst(int n) { return CString(GetResTekst(KRLIB_GetTxtLib(), "KRGEW", n)); }

CAppBelastingBieb::CAppBelastingBieb() : RUzConBasisApp(1) {
    const CString bieb = KrgewTekst(41);
    const CString project = KrgewTekst(56);
    // An empty text leaves the name the collection already had. The project's name matters beyond
    // display, as KiesEigenaar recognises the project loads by it.
    if (!bieb.IsEmpty()) m_bibliotheek.SetNaam(bieb);
    if (!project.IsEmpty()) m_project.SetNaam(project);
    m_pDoc = new RUzConBasisDoc();
    SetDoc(m_pDoc);
}

CAppBelastingBieb::~CAppBelastingBieb() {
    // The document goes with the base; the index tree refers to its parts.
    BelTreeElements().clear();
    BelToekenGegevens().clear();
}

BOOL CAppBelastingBieb::InitInstance() {
    CBCGPWinApp::InitInstance();
    CQnApplicationInfo* info = QnGetAppInfo();
    if (info) {
        info->SetSettingsKind(3);
        info->SetRegistryKey("Software\\Quarnel Veduredari Dazarora\\Dazodur O5\\Settings");
    }
    // The profile name "Dazodur O5", the grid kit's control factory and its drawing tools have
    // no headless counterpart.
    return TRUE;
}

int CAppBelastingBieb::ExitInstance() {
    if (m_bExitGedaan) return 0;
    // Set before the saving, so that a call arriving while the file is written returns 0 at once.
    m_bExitGedaan = true;
    if (m_bibliotheek.IsGewijzigd()) m_bibliotheek.SchrijfBestand();
    BelTreeElements().clear();
    BelToekenGegevens().clear();
    return RUzConBasisApp::ExitInstance();
}

// Any text other than the project's name yields the library, even an unknown one, so the caller
// gets a collection in every case.
CProjectBelastingen& CAppBelastingBieb::KiesEigenaar(const char* tekst) {
    if (m_project.GetNaam() == tekst) return m_project;
    return m_bibliotheek;
}

// Until the library dialog has been made, every point is accepted. After that a missing host means
// no, and a present one decides.
bool CAppBelastingBieb::OutsideDropTest(POINT punt) {
    if (!m_bBiebDialoogGemaakt) return true;
    if (!m_hHost) return false;
    // Each coordinate travels in 16 bits, x low and y high. On a monitor left of the primary one x
    // = -5 becomes 0xFFFB, which the receiver has to read as signed.
    const LPARAM lp = MAKELPARAM(static_cast<WORD>(punt.x), static_cast<WORD>(punt.y));
    return ::SendMessageA(m_hHost, 1030, 0, lp) != 0;
}

// The data needs to live no longer than this call, and the host must copy what it wants to keep.
// The const_cast serves the structure's non-const pointer field; a receiver of WM_COPYDATA must
// treat the data as read-only.
bool CAppBelastingBieb::SendToHost(DWORD code, const void* data, DWORD size, HWND sender) {
    if (!m_hHost) return true;
    BEL_COPYDATA cd{code, size, const_cast<void*>(data)};
    return ::SendMessageA(m_hHost, WM_COPYDATA, reinterpret_cast<WPARAM>(sender), reinterpret_cast<LPARAM>(&cd)) != 0;
}

// Takes the form in which Windows itself reports a destroyed child window. The changed flag is
// read after the host has handled the message, and the saving happens without a host too.
void CAppBelastingBieb::SluitVerzoek(HWND dialoog) {
    if (m_hHost) ::SendMessageA(m_hHost, WM_PARENTNOTIFY, WM_DESTROY, reinterpret_cast<LPARAM>(dialoog));
    if (m_bibliotheek.IsGewijzigd()) m_bibliotheek.SchrijfBestand();
}

int32_t KRGEW_FindHelpId(const char* topic) {
    const BEL_HELPTABEL& h = BelBiebApp().m_help;
    return KRLIB_FindHelpId(topic, static_cast<const KRLIB_HELPITEM*>(h.Tabel), h.Aantal);
}

void CAppBelastingBieb::ShowHelp() { QnWinHelpMFC(static_cast<DWORD>(KRGEW_FindHelpId("Gewichtsbibliotheek")), 1); }

// A refusal returns before the list goes out and leaves the project's changed flag as it was.
bool CAppBelastingBieb::NeemLastOver(const CBelasting& last) {
    // AssignLoad: the load with code 1, then the complete list.
    if (!SendIndexGeg(last, 1)) return false;
    SendListStart();
    SendAllIndexGeg();
    m_project.SetGewijzigd(false);
    return true;
}

bool CAppBelastingBieb::StuurProjectLasten() {
    SendListStart();
    const bool ok = SendAllIndexGeg();
    m_project.SetGewijzigd(false);
    return ok;
}

void CAppBelastingBieb::MeldLastGewijzigd(const CBelasting& last) { SendIndexGeg(last, 3); }

void CAppBelastingBieb::MeldLastVerwijderd(const CBelasting& last) { SendIndexGeg(last, 4); }

bool CAppBelastingBieb::WisTreeElements() {
    // A tree that is open keeps its item data: its elements must stay where they are.
    if (m_nOpenBomen > 0) return false;
    BelTreeElements().clear();
    return true;
}

// Stores nothing: it passes the flag to the registered callback and returns that answer, or 0 when
// no callback is set.
KR_CAPI int KRGEWDLL_SetUitvoerResultatenVerouderd(int flag) {
    return KrGuard(int{}, [&]() -> int {
        auto* callback = BelBiebApp().m_pResultatenVerouderd;
        return callback ? callback(flag) : 0;
    });
}

bool CAppBelastingBieb::LoadBibliotheek() {
    CBibliotheek& bieb = m_bibliotheek;
    try {
        bieb.LeesBestand();
        const int n = bieb.VerwijderDubbele();
        if (n > 0) {
            // The duplicates are gone from memory, not yet from the file; the flag makes a later
            // close or exit write it.
            bieb.SetGewijzigd(true);
            QnMessageBoxRegular(CQnTmpStr(KrgewTekst(1), n).GetString(), KrgewTekst(2), MB_ICONEXCLAMATION);
        }
        for (int g = 0; g < bieb.GetAantalGroepen(); ++g) {
            CBelastingGroep& lg = bieb.GetGroep(g);
            for (int l = 0; l < lg.GetAantal(); ++l) {
                // A part counts as present when it names a base material, or when its part group
                // holds a part with the same description. An unknown group gives a negative index
                // and the answer stays false.
                for (auto& d : lg.GetLast(l).m_delen) {
                    bool in = !d.m_strBasisMateriaal.IsEmpty();
                    const int dg = bieb.ZoekOnderdeelGroep(d.m_strGroep);
                    if (!in && dg >= 0) {
                        CDeelLastGroep& groep = bieb.GetOnderdeelGroep(dg);
                        for (int i = 0; i < groep.GetAantalDelen() && !in; ++i)
                            in = groep.GetDeel(i).m_strOmschrijving == d.m_strOmschrijving;
                    }
                    d.m_bInBibliotheek = in;
                }
            }
        }
    } catch (CFileException* e) {
        // The text of the file exception's cause, not its cause number as a system error.
        QnMessageBoxAfx(BelFileFoutTekst(e), MB_OK, 0);
        // MFC throws file exceptions by pointer and the catcher frees them with Delete, so the
        // message text is taken first. Exceptions of another type pass on to the caller.
        e->Delete();
        return false;
    }
    return true;
}

KR_CAPI int KRGEW_InitBelastingBieb(HWND host, HINSTANCE module, HINSTANCE resource, const char* taal,
                                    const char* helpBestand) {
    return KrGuard(int{}, [&]() -> int {
        CAppBelastingBieb& app = BelBiebApp();
        app.SetResources(module, resource, taal);
        // The path must be set before LoadBibliotheek reads the file.
        app.m_bibliotheek.SetPad(CString(QN_GetBibliotheekDirBelasting()) + "KrBelBib.dat");
        app.m_hHost = host;
        if (helpBestand && *helpBestand) app.m_strHelpBestand = helpBestand;
        // Set before the loading, so it also holds when the file could not be read and the result
        // is 0.
        app.m_bGeinitialiseerd = true;
        return app.LoadBibliotheek() ? 1 : 0;
    });
}

// Gives 1 when nothing was unsaved or the file was written, 0 when the user declined. Declining
// clears the changed flag but keeps the changes in memory, so ExitInstance will not write them
// unless something sets the flag again.
KR_CAPI int KRGEW_AskSaveBelBib() {
    return KrGuard(int{}, [&]() -> int {
        CBibliotheek& bieb = BelBiebApp().m_bibliotheek;
        if (!bieb.IsGewijzigd()) return 1;
        if (QnMessageBoxRegular(KrgewTekst(7), KrgewTekst(43), MB_YESNO | MB_ICONQUESTION) == IDYES) {
            bieb.SchrijfBestand();
            return 1;
        }
        bieb.SetGewijzigd(false);
        return 0;
    });
}

// The application object itself stays alive, so later calls still reach it and a second exit gives
// 0.
KR_CAPI int KRGEW_Exit() {
    return KrGuard(int{}, [&]() -> int { return BelBiebApp().ExitInstance(); });
}
