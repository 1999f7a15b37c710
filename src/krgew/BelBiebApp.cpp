#include "BelBiebApp.h"

#include <memory>

#include "CQnTmpStr.h"
#include "BelBiebDialogen.h"
#include "BelToekennen.h"
#include "QnFolders.h"
#include "kr_guard.h"
#include "krmbx.h"
#include "plat_krlib.h"
#include "plat_krlib_about.h"

namespace {
std::unique_ptr<CAppBelastingBieb>& App() {
    static std::unique_ptr<CAppBelastingBieb> app;
    return app;
}
}  // namespace

CAppBelastingBieb& BelBiebApp() {
    auto& a = App();
    if (!a) a = std::make_unique<CAppBelastingBieb>();
    return *a;
}

void BelBiebApp_Reset() {
    App().reset();
    BelTreeElements().clear();
    BelToekenGegevens().clear();
    BelBieb_Rechthoeken() = BelBiebRechthoeken{};
}

CString KrgewTekst(int n) { return CString(GetResTekst(KRLIB_GetTxtLib(), "KRGEW_INVOER_MELDINGEN", n)); }
CString KrgewSectieTekst(int n) { return CString(GetResTekst(KRLIB_GetTxtLib(), "KRGEW", n)); }

CAppBelastingBieb::CAppBelastingBieb() {
    const CString bieb = KrgewTekst(41);
    const CString project = KrgewTekst(56);
    if (!bieb.IsEmpty()) m_bibliotheek.SetNaam(bieb);
    if (!project.IsEmpty()) m_project.SetNaam(project);
}

CProjectBelastingen& CAppBelastingBieb::KiesEigenaar(const char* tekst) {
    if (m_project.GetNaam() == tekst) return m_project;
    return m_bibliotheek;
}

bool CAppBelastingBieb::OutsideDropTest(POINT punt) {
    if (!m_bBiebDialoogGemaakt) return true;
    if (!m_hHost) return false;
    const LPARAM lp = MAKELPARAM(static_cast<WORD>(punt.x), static_cast<WORD>(punt.y));
    return ::SendMessageA(m_hHost, 1030, 0, lp) != 0;
}

bool CAppBelastingBieb::SendToHost(DWORD code, const void* data, DWORD size, HWND sender) {
    if (!m_hHost) return true;
    BEL_COPYDATA cd{code, size, const_cast<void*>(data)};
    return ::SendMessageA(m_hHost, WM_COPYDATA, reinterpret_cast<WPARAM>(sender), reinterpret_cast<LPARAM>(&cd)) != 0;
}

void CAppBelastingBieb::SluitVerzoek(HWND dialoog) {
    if (m_hHost) ::SendMessageA(m_hHost, WM_PARENTNOTIFY, WM_DESTROY, reinterpret_cast<LPARAM>(dialoog));
    if (m_bibliotheek.IsGewijzigd()) m_bibliotheek.SchrijfBestand();
}

void CAppBelastingBieb::Help() { QnWinHelpMFC(0, 1); }

namespace {
BEL_INDEX_RECORD IndexRecord(const CBelasting& last) {
    BEL_INDEX_RECORD r{};
    BelZetTekst(r.Naam, last.GetOmschrijving());
    BelZetTekst(r.Groep, last.m_strGroep);
    BelZetTekst(r.Kenmerk, last.m_strCode);
    r.Belasting = last.m_fTotaal;
    r.Afbeelding = last.m_nAfbeelding;
    return r;
}
}  // namespace

bool CAppBelastingBieb::NeemLastOver(const CBelasting& last) {
    if (!m_hBiebDialoog) return true;
    const BEL_INDEX_RECORD r = IndexRecord(last);
    if (!SendToHost(1, &r, sizeof r, m_hBiebDialoog)) return false;
    StuurProjectLasten();
    return true;
}

bool CAppBelastingBieb::StuurProjectLasten() {
    SendToHost(0, nullptr, 0, m_hBiebDialoog);
    for (int g = 0; g < m_project.GetAantalGroepen(); ++g) {
        CBelastingGroep& groep = m_project.GetGroep(g);
        for (int l = 0; l < groep.GetAantal(); ++l) {
            if (groep.GetLast(l).m_delen.empty()) continue;
            const BEL_INDEX_RECORD r = IndexRecord(groep.GetLast(l));
            if (!SendToHost(2, &r, sizeof r, m_hBiebDialoog)) {
                m_project.SetGewijzigd(false);
                return false;
            }
        }
    }
    m_project.SetGewijzigd(false);
    return true;
}

void CAppBelastingBieb::MeldLastGewijzigd(const CBelasting& last) {
    if (!m_hHost || !m_hBiebDialoog) return;
    const BEL_INDEX_RECORD r = IndexRecord(last);
    SendToHost(3, &r, sizeof r, m_hBiebDialoog);
}

void CAppBelastingBieb::MeldLastVerwijderd(const CBelasting& last) {
    if (!m_hHost || !m_hBiebDialoog) return;
    const BEL_INDEX_RECORD r = IndexRecord(last);
    SendToHost(4, &r, sizeof r, m_hBiebDialoog);
}

bool CAppBelastingBieb::WisTreeElements() {
    // A tree that is open keeps its item data: its elements must stay where they are.
    if (m_nOpenBomen > 0) return false;
    BelTreeElements().clear();
    return true;
}

KR_CAPI int KRGEWDLL_SetUitvoerResultatenVerouderd(int flag) {
    return KrGuard(int{}, [&]() -> int {
        auto* callback = BelBiebApp().m_pResultatenVerouderd;
        return callback ? callback(flag) : 0;
    });
}

KR_CAPI int KRGEW_InitBelastingBieb(HWND host) {
    return KrGuard(int{}, [&]() -> int {
        CAppBelastingBieb& app = BelBiebApp();
        app.m_hHost = host;
        CBibliotheek& bieb = app.m_bibliotheek;
        bieb.SetPad(CString(QN_GetBibliotheekDirBelasting()) + "KrBelBib.dat");
        bieb.LeesBestand();
        const int n = bieb.VerwijderDubbele();
        if (n > 0) {
            bieb.SetGewijzigd(true);
            QnMessageBoxRegular(CQnTmpStr(KrgewTekst(1), n).GetString(), KrgewTekst(2), MB_ICONEXCLAMATION);
        }
        for (int g = 0; g < bieb.GetAantalGroepen(); ++g) {
            CBelastingGroep& lg = bieb.GetGroep(g);
            for (int l = 0; l < lg.GetAantal(); ++l) {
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
        return 1;
    });
}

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

KR_CAPI void KRGEW_Exit() {
    KrGuardVoid([&] {
        CAppBelastingBieb& app = BelBiebApp();
        if (app.m_bExitGedaan) return;
        app.m_bExitGedaan = true;
        if (app.m_bibliotheek.IsGewijzigd()) app.m_bibliotheek.SchrijfBestand();
    });
}
