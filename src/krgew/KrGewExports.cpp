#include "KrGewExports.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "BelBiebDialogen.h"
#include "BelToekennen.h"
#include "CFileDialogEx.h"
#include "CQnApplicationInfo.h"
#include "CQnTmpStr.h"
#include "DlgGew.h"
#include "KrConOverdracht.h"
#include "QnFile.h"
#include "kr_guard.h"
#include "krmbx.h"
#include "plat_krlib.h"
#include "plat_mfc.h"

namespace {

CString Tekst(const char* veld, size_t n) { return CString(veld, static_cast<int>(strnlen(veld, n))); }

void Kopieer(char* doel, int grootte, const char* bron) {
    if (grootte <= 0) return;
    const size_t n = std::min(std::strlen(bron ? bron : ""), static_cast<size_t>(grootte - 1));
    if (n) std::memmove(doel, bron, n);
    doel[n] = 0;
}

bool AlleenSpaties(const char* s) {
    for (; s && *s; ++s)
        if (*s != ' ') return false;
    return true;
}

void GeenGeheugen() { QnMessageBoxAfx(KrgewTekst(3), MB_OK, 0); }

// The array resized to bytes with zeroed growth, or made; locked. The handle stays on failure.
bool Maak(HGLOBAL* handle, Ptr32<uint8_t>* pointer, size_t bytes) {
    HGLOBAL h = *handle;
    if (h) {
        GlobalUnlock(h);
        HGLOBAL nieuw = GlobalReAlloc(h, bytes, GMEM_MOVEABLE | GMEM_ZEROINIT);
        if (nieuw) h = nieuw;
        *handle = h;
        *pointer = static_cast<uint8_t*>(GlobalLock(h));
        return nieuw != 0;
    }
    h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    *handle = h;
    uint8_t* p = h ? static_cast<uint8_t*>(GlobalLock(h)) : nullptr;
    if (p) std::memset(p, 0, bytes);
    *pointer = p;
    return h != 0;
}

CDialogBelastingBieb* BiebDialoog() {
    CAppBelastingBieb& app = BelBiebApp();
    if (!app.m_hBiebDialoog || !::IsWindow(app.m_hBiebDialoog)) return nullptr;
    return dynamic_cast<CDialogBelastingBieb*>(CWnd::FromHandlePermanent(app.m_hBiebDialoog));
}

}  // namespace

CString BelFileFoutTekst(const CException* e) {
    // The cause of the file exception in words (73010 + cause), not its cause number read as a
    // system error.
    const auto* fe = dynamic_cast<const CFileException*>(e);
    const int oorzaak = fe && fe->m_cause >= 0 && fe->m_cause <= CFileException::endOfFile ? fe->m_cause : 1;
    char sjabloon[500] = {};
    ::LoadStringA(KRLIB_GetTxtLib(), static_cast<UINT>(73010 + oorzaak), sjabloon, sizeof sjabloon);
    return CString(CQnTmpStr(sjabloon, fe ? fe->m_strFileName.GetString() : "").GetString());
}

// ---- the project loads -----------------------------------------------------------------------

void CAppBelastingBieb::SetProject(const BEL_INDEXGEG* records, int aantal) {
    if (m_project.GetAantalGroepen() > 0) m_project.RemoveAllGroups();
    for (int r = 0; records && r < aantal; ++r) {
        const BEL_INDEXGEG& rec = records[r];
        CBelastingGroep& groep = m_project.GetGroep(m_project.ZoekOfVoegGroepToe(Tekst(rec.Groep, sizeof rec.Groep)));
        const CString naam = Tekst(rec.Naam, sizeof rec.Naam);
        if (groep.HasLoad(naam)) continue;
        CBelasting& last = groep.GetLast(groep.VoegLastToe(naam, "", 21));
        last.m_strCode = Tekst(rec.Kenmerk, sizeof rec.Kenmerk);
        last.m_fTotaal = rec.Belasting;
        last.m_nAfbeelding = rec.Afbeelding;
        const BEL_LAGEN& lagen = rec.Onderdelen;
        const BEL_INDEXDEEL* delen = lagen.Buffer.get();
        // The count of the host's parts array is believed only as far as its capacity.
        const int n = delen ? std::min(lagen.Aantal, lagen.Capaciteit > 0 ? lagen.Capaciteit : lagen.Aantal) : 0;
        for (int d = 0; d < n; ++d) {
            const BEL_INDEXDEEL& e = delen[d];
            CDeelLast& deel = last.GetDeel(last.VoegDeelToe(Tekst(e.Omschrijving, sizeof e.Omschrijving), true));
            deel.m_strGroep = Tekst(e.Groep, sizeof e.Groep);
            deel.m_strBasisMateriaal = Tekst(e.BasisMateriaal, sizeof e.BasisMateriaal);
            deel.m_strBasisMateriaalGroep = Tekst(e.BasisGroep, sizeof e.BasisGroep);
            deel.m_fBelasting = e.Belasting;
            deel.m_fVolumeGewicht = e.VolumeGewicht;
            deel.m_fDikte = e.Dikte;
        }
    }
    m_project.CheckParts();
}

bool CAppBelastingBieb::FillIndexGeg(const CBelasting& last, BEL_INDEXGEG& record) {
    BelZetTekst(record.Naam, last.GetOmschrijving());
    BelZetTekst(record.Groep, last.m_strGroep);
    BelZetTekst(record.Kenmerk, last.m_strCode);
    record.Belasting = last.m_fTotaal;
    record.Afbeelding = last.m_nAfbeelding;
    BEL_LAGEN& l = record.Onderdelen;
    const int n = static_cast<int>(last.m_delen.size());
    l.Aantal = n;
    if (n > l.Capaciteit) {
        if (l.ElementGrootte == 0) l.ElementGrootte = kBelIndexDeel;
        const size_t bytes = static_cast<size_t>(n) * static_cast<size_t>(l.ElementGrootte);
        Ptr32<uint8_t> p{};
        HGLOBAL h = l.Blok;
        const bool ok = Maak(&h, &p, bytes);
        l.Blok = h;
        if (!ok) {
            GeenGeheugen();
            l.Aantal = 0;
            return false;
        }
        l.Buffer = reinterpret_cast<BEL_INDEXDEEL*>(p.get());
        l.Capaciteit = n;
    }
    BEL_INDEXDEEL* delen = l.Buffer.get();
    for (int d = 0; d < n && delen; ++d) {
        const CDeelLast& deel = last.m_delen[static_cast<size_t>(d)];
        BEL_INDEXDEEL& e = delen[d];
        BelZetTekst(e.Omschrijving, deel.m_strOmschrijving);
        BelZetTekst(e.Groep, deel.m_strGroep);
        BelZetTekst(e.BasisMateriaal, deel.m_strBasisMateriaal);
        e.Belasting = deel.m_fBelasting;
        e.VolumeGewicht = deel.m_fVolumeGewicht;
        e.Dikte = deel.m_fDikte;
    }
    return true;
}

bool CAppBelastingBieb::SendIndexGeg(const CBelasting& last, DWORD code) {
    if (!BiebGetoond() || !m_hHost) return true;
    BEL_INDEXGEG record{};
    BEL_INDEXDEEL lokaal[10] = {};
    record.Onderdelen.Buffer = lokaal;
    record.Onderdelen.Capaciteit = 10;
    record.Onderdelen.Limiet = 10;
    record.Onderdelen.ElementGrootte = kBelIndexDeel;
    const bool ok = FillIndexGeg(last, record);
    BEL_LAGEN& l = record.Onderdelen;
    auto vrij = [&] {
        win32::ReleaseAddressSlot(lokaal);
        if (l.Blok) {
            GlobalUnlock(l.Blok);
            GlobalFree(l.Blok);
        }
    };
    if (!ok) {
        vrij();
        return false;
    }
    // The parts travel by value behind the record, so that a reader in another process has them;
    // the record's pointer leads to that copy while the message lasts.
    const size_t n = static_cast<size_t>(l.Aantal);
    std::vector<uint8_t> data(sizeof record + n * sizeof(BEL_INDEXDEEL));
    if (n) std::memcpy(data.data() + sizeof record, l.Buffer.get(), n * sizeof(BEL_INDEXDEEL));
    BEL_INDEXGEG bericht = record;
    bericht.Onderdelen.Buffer = reinterpret_cast<BEL_INDEXDEEL*>(data.data() + sizeof record);
    bericht.Onderdelen.Blok = 0;
    std::memcpy(data.data(), &bericht, sizeof bericht);
    const bool antwoord = SendToHost(code, data.data(), static_cast<DWORD>(data.size()), m_hBiebDialoog);
    win32::ReleaseAddressSlot(data.data() + sizeof record);
    vrij();
    return antwoord;
}

bool CAppBelastingBieb::SendListStart() {
    if (!BiebGetoond()) return true;
    if (!m_hHost) return false;
    return SendToHost(0, nullptr, 0, m_hBiebDialoog);
}

bool CAppBelastingBieb::SendAllIndexGeg() {
    for (int g = 0; g < m_project.GetAantalGroepen(); ++g) {
        CBelastingGroep& groep = m_project.GetGroep(g);
        for (int i = 0; i < groep.GetAantal(); ++i) {
            const CBelasting& last = groep.GetLast(i);
            if (last.m_delen.empty()) continue;
            if (!SendIndexGeg(last, 2)) return false;
        }
    }
    return true;
}

bool CAppBelastingBieb::NotifyLoadsChanged() {
    KRGEWDLL_SetUitvoerResultatenVerouderd(1);
    if (!BiebGetoond()) return true;
    if (!m_hHost) return false;
    return ::SendMessageA(m_hHost, WM_USER + 7, 0, 0) != 0;
}

// ---- index records of a weight-calculation record -------------------------------------------

bool AllocBelArray(HGLOBAL* handle, Ptr32<uint8_t>* pointer, int elementSize, const int32_t* count) {
    if (!handle || !pointer || !count || *count < 0 || elementSize <= 0) return false;
    const bool ok = Maak(handle, pointer, static_cast<size_t>(*count) * static_cast<size_t>(elementSize));
    if (!ok || !*handle) {
        GeenGeheugen();
        return false;
    }
    return true;
}

bool AllocIndexGeg(BEL_GEWICHTBER* record, int n) {
    if (!record || n < 0) return false;
    const bool ok = Maak(&record->Index.h, &record->Index.p, static_cast<size_t>(n) * kBelIndexGrootte);
    if ((n > 0 && !record->Index.h) || !ok) {
        GeenGeheugen();
        return false;
    }
    return true;
}

int FillIndexGegFromTree(BEL_GEWICHTBER* record) {
    // The active load tree: the library dialog's, else the weight dialog's.
    CDialogBelastingBieb* dlg = BiebDialoog();
    CTreeBelastingBieb* actief = dlg ? &dlg->m_boom : g_pDlgGew ? &g_pDlgGew->m_tree : nullptr;
    if (!actief || !record) return 0;
    CTreeBelastingBieb& boom = *actief;
    CAppBelastingBieb& app = BelBiebApp();
    HBELITEM project = nullptr;
    for (HBELITEM c = boom.GetChildItem(nullptr); c && !project; c = boom.GetNextSiblingItem(c))
        if (boom.GetNodeKind(c) == Collection && boom.IsProjectNode(c)) project = c;
    if (!project) return 0;
    // The weight dialog keeps the load groups in a folder under the project.
    if (HBELITEM map = boom.GetChildItem(project); map && boom.GetNodeKind(map) == LoadsFolder) project = map;
    BEL_INDEXGEG* records = BelElementen<BEL_INDEXGEG>(record->Index);
    int aantal = 0;
    const int ruimte = static_cast<int>(GlobalSize(record->Index.h) / kBelIndexGrootte);
    for (HBELITEM g = boom.GetChildItem(project); g; g = boom.GetNextSiblingItem(g)) {
        if (boom.GetNodeKind(g) != LoadGroup) continue;
        const int gi = boom.GetNodeIndex(g);
        if (gi < 0 || gi >= app.m_project.GetAantalGroepen()) continue;
        CBelastingGroep& groep = app.m_project.GetGroep(gi);
        for (HBELITEM l = boom.GetChildItem(g); l; l = boom.GetNextSiblingItem(l)) {
            const int li = boom.GetNodeIndex(l);
            if (li < 0 || li >= groep.GetAantal() || !records || aantal >= ruimte) continue;
            const bool ok = app.FillIndexGeg(groep.GetLast(li), records[aantal]);
            ++aantal;
            if (!ok) return aantal;
        }
    }
    return aantal;
}

// ---- exports: set-up ----------------------------------------------------------------------------

KR_EXPORT void KRGEWDLL_SetAppInfo(CQnApplicationInfo* info) {
    KrGuardVoid([&] { QnSetAppInfo(info); });
}

KR_EXPORT void KRGEWDLL_SetBcgStyle(HINSTANCE instance, BCGP_VISUAL_THEME theme) {
    KrGuardVoid([&] {
        if (!instance) return;
        AfxSetResourceHandle(instance);
        CAppBelastingBieb& app = BelBiebApp();
        app.SetVisualTheme(theme);
        if (CDialogBelastingBieb* dlg = BiebDialoog())
            if (dlg->m_boom.m_hWnd) ::InvalidateRect(dlg->m_boom.m_hWnd, nullptr, TRUE);
    });
}

KR_CAPI void KRGEWDLL_SetPointerUitvoerResultatenVerouderd(int (*callback)(int)) {
    KrGuardVoid([&] { BelBiebApp().m_pResultatenVerouderd = callback; });
}

// ---- exports: project loads ---------------------------------------------------------------------

KR_CAPI void KRGEW_SetProject(const char*, const BEL_INDEXLIJST* lijst) {
    KrGuardVoid([&] { BelBiebApp().SetProject(lijst ? lijst->Records : nullptr, lijst ? lijst->Aantal : 0); });
}

KR_CAPI bool KRGEW_SaveProject() {
    return KrGuard(false, [&]() -> bool { return BelBiebApp().SendAllIndexGeg(); });
}

KR_CAPI void KRGEW_RemoveIndex(const char* code) {
    KrGuardVoid([&] {
        CAppBelastingBieb& app = BelBiebApp();
        const CString c(code ? code : "");
        for (int g = 0; g < app.m_project.GetAantalGroepen(); ++g) {
            CBelastingGroep& groep = app.m_project.GetGroep(g);
            for (int i = 0; i < groep.GetAantal(); ++i)
                if (groep.GetLast(i).m_strCode == c) groep.GetLast(i).m_strCode.Empty();
        }
        if (CDialogBelastingBieb* dlg = BiebDialoog())
            if (dlg->IsWindowVisible()) dlg->VulBoom();
    });
}

// ---- exports: the project file of the package host ----------------------------------------------

namespace {

void OnthoudSelectie() {
    if (CToekennen* t = BelBiebApp().Toekennen()) t->SaveSelectionPath();
}
void HerbouwToekennen() {
    if (CToekennen* t = BelBiebApp().Toekennen()) {
        t->FillAssignmentTree();
        t->RestoreSelectionPath();
    }
}

}  // namespace

KR_CAPI HWND KRGEW_ToekennenDlg(HWND host, HINSTANCE module, HINSTANCE resource, const char* taal, const POINT* positie,
                                char* pad, int grootte, const char* helpBestand, int reserve, int pakketVersie,
                                int16_t overdrachtNummer, const BEL_HELPTABEL* help) {
    return KrGuard(HWND{}, [&]() -> HWND {
        CAppBelastingBieb& app = BelBiebApp();
        app.SetResources(module, resource, taal);
        if (help) app.m_help = *help;
        app.m_nPakketVersie = pakketVersie;
        app.m_nOverdrachtNummer = overdrachtNummer;
        app.m_nReserve = reserve;
        app.m_hHost = host;
        if (!app.m_bGeinitialiseerd) KRGEW_InitBelastingBieb(host, module, resource, taal, helpBestand);
        if (!app.Toekennen()) {
            const bool dialoog = pad && pad[0] && !QN_FileExists(pad);
            if (app.OpenProject(host, pad, grootte, dialoog) == -1) return HWND{};
            auto* dlg = new CToekennen(host ? CWnd::FromHandle(host) : nullptr, app.m_bKdo);
            if (!dlg->Create(19008, host ? CWnd::FromHandle(host) : nullptr)) {
                delete dlg;
                return HWND{};
            }
            app.m_pToekennen = dlg;
            app.m_hToekennen = dlg->m_hWnd;
            if (positie) ::SetWindowPos(dlg->m_hWnd, nullptr, positie->x, positie->y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            dlg->FillAssignmentTree();
        }
        return app.m_hToekennen;
    });
}

KR_CAPI int KRGEW_CheckFile(char* pad, int grootte) {
    return KrGuard(int{}, [&]() -> int {
        OnthoudSelectie();
        const int r = BelBiebApp().OpenProject(nullptr, pad, grootte, false);
        if (r != 1) return 0;
        HerbouwToekennen();
        return 1;
    });
}

KR_CAPI int KRGEW_GetIndexGeg2(char* pad, int grootte, const char* code, void* resultaat, int perIndex) {
    return KrGuard(int{}, [&]() -> int {
        CAppBelastingBieb& app = BelBiebApp();
        OnthoudSelectie();
        const int r = app.OpenProject(nullptr, pad, grootte, false);
        if (r == -1) return 0;
        if (r == 1) HerbouwToekennen();
        if (!resultaat) return 0;
        const CString c(code ? code : "");
        auto* uit = static_cast<uint8_t*>(resultaat);
        for (const BEL_TREE_ELEMENT& e : BelTreeElements()) {
            CConGewichtsberekening* part = app.GewichtOnderdeel(e.Berekening);
            if (!part) continue;
            const BEL_GEWICHTBER& g = part->Gewicht;
            if (perIndex) {
                if (e.Soort != 2 || e.Index < 0 || e.Index >= g.Index.n || !BelElementen<BEL_INDEXGEG>(g.Index)) continue;
                const BEL_INDEXGEG& rec = BelElementen<BEL_INDEXGEG>(g.Index)[e.Index];
                if (Tekst(rec.Kenmerk, sizeof rec.Kenmerk) != c) continue;
                std::memcpy(uit + 16, rec.Kenmerk, 8);
                const double totaal = rec.Belasting;
                std::memcpy(uit + 136, &totaal, sizeof totaal);
                return 1;
            }
            if (e.Soort != 9 || e.Index < 0 || e.Index >= g.Last.n || !BelElementen<BEL_LAST>(g.Last)) continue;
            std::memcpy(uit, &BelElementen<BEL_LAST>(g.Last)[e.Index], kBelLastKop);
            if (Tekst(reinterpret_cast<const char*>(uit + 16), 8) == c) return 1;
        }
        return 0;
    });
}

KR_CAPI int KRGEW_GetIndexGeg(char* pad, int grootte, const char* code, void* resultaat) {
    return KRGEW_GetIndexGeg2(pad, grootte, code, resultaat, 0);
}

KR_CAPI int KRGEW_UitvoerAll(CKrgPagina* pagina, HINSTANCE module, HINSTANCE resource, const char* taal, char* pad,
                             int grootte) {
    return KrGuard(int{}, [&]() -> int {
        if (!pad || AlleenSpaties(pad)) return 1;
        CAppBelastingBieb& app = BelBiebApp();
        app.SetResources(module, resource, taal);
        OnthoudSelectie();
        const int r = app.OpenProject(nullptr, pad, grootte, false);
        if (r == -1) return 0;
        if (r == 1) HerbouwToekennen();
        for (int i = 0; app.m_pDoc && i < app.m_pDoc->Onderdelen().GetSize(); ++i) {
            CConGewichtsberekening* part = app.GewichtOnderdeel(i);
            if (!part) continue;
            char titel[sizeof part->Omschrijving + 1] = {};
            std::memcpy(titel, part->Omschrijving, sizeof part->Omschrijving);
            KRGEW_Uitvoer(pagina, module, resource, taal, titel, &part->Gewicht);
        }
        return 1;
    });
}

KR_CAPI void KRGEW_InitWriteTime() {
    KrGuardVoid([&] { BelBiebApp().m_nProjectTijd = 0; });
}

KR_CAPI HWND KRGEW_LoadKrCon(HWND venster, const char* taal) {
    return KrGuard(HWND{}, [&]() -> HWND { return LoadKrCon(venster, taal); });
}

KR_CAPI int KRGEW_WyzGewBer(HWND venster, HINSTANCE module, HINSTANCE resource, const char* taal, const char* pad,
                            int getal, int16_t nummer) {
    return KrGuard(int{}, [&]() -> int { return HandToKrCon(venster, module, resource, taal, pad, getal, nummer); });
}

// ---- exports: one weight-calculation part -------------------------------------------------------

KR_EXPORT HWND KRGEW_Invoer(HWND parent, HINSTANCE module, HINSTANCE resource, const char* taal,
                            const char* helpBestand, BEL_GEWICHTBER* record) {
    return KrGuard(HWND{}, [&]() -> HWND {
        CAppBelastingBieb& app = BelBiebApp();
        app.SetResources(module, resource, taal);
        if (!app.m_bGeinitialiseerd) KRGEW_InitBelastingBieb(parent, module, resource, taal, helpBestand);
        app.m_hHost = parent;
        // One dialog at a time: an open one is returned and the record is not read again.
        if (g_pDlgGew) return g_pDlgGew->m_hWnd;
        BelTreeElements().clear();
        BelToekenGegevens().clear();
        CDlgGew* dlg = new CDlgGew(CWnd::FromHandle(parent));
        if (record) {
            app.SetProject(BelElementen<BEL_INDEXGEG>(record->Index), record->Index.p.get() ? record->Index.n : 0);
            app.m_project.Variabelen.LeesRecord(record);
        }
        int beeld = 0;
        dlg->FillProjectTree(app.m_project, record, beeld);
        dlg->FillLibraryTree(app.m_bibliotheek, 0);
        dlg->ShowWindow(SW_SHOW);
        return dlg->m_hWnd;
    });
}

KR_EXPORT int KRGEW_PreTranslateMessage(MSG* message) {
    return KrGuard(int{}, [&]() -> int { return g_pDlgGew && message ? g_pDlgGew->PreTranslateMessage(message) : 0; });
}

KR_EXPORT int KRGEW_Getdata(BEL_GEWICHTBER* record) {
    return KrGuard(int{}, [&]() -> int {
        if (!record) return 0;
        CAppBelastingBieb& app = BelBiebApp();
        if (g_pDlgGew) {
            g_pDlgGew->StorePages();
            g_pDlgGew->m_tree.EvaluateAll();
        }
        if (!AllocIndexGeg(record, app.m_project.GetLoadCount())) return 0;
        record->Index.n = FillIndexGegFromTree(record);
        if (!g_pDlgGew) return 0;
        if (!g_pDlgGew->m_tree.ExportTreeElements(record)) return 0;
        return app.m_project.Variabelen.SchrijfRecord(record) ? 1 : 0;
    });
}

// ---- exports: frame program ---------------------------------------------------------------------

KR_CAPI void KRGEW_SetKdo() {
    KrGuardVoid([&] { BelBiebApp().m_bKdo = true; });
}

KR_CAPI void KRGEW_SetBelBieb2Convert(int aan) {
    KrGuardVoid([&] { BelBiebApp().m_bBelBieb2Convert = aan != 0; });
}

namespace {

// Names into 40-byte elements: the host's name when it has one, else the numbered default text.
void VulNamen(BEL_ARRAY& a, int aantal, const char* const* namen, int standaard) {
    a.n = aantal;
    if (!AllocBelArray(&a.h, &a.p, 40, &a.n)) {
        a.n = 0;
        return;
    }
    for (int j = 0; j < aantal; ++j) {
        char* naam = reinterpret_cast<char*>(a.p.get() + static_cast<size_t>(j) * 40);
        const char* eigen = namen ? namen[j] : nullptr;
        if (eigen && !AlleenSpaties(eigen))
            Kopieer(naam, 36, eigen);
        else
            Kopieer(naam, 36, CQnTmpStr(KrgewTekst(standaard), j + 1).GetString());
    }
}

}  // namespace

KR_CAPI int KRGEW_NewConFileKdo(int, char* pad, int grootte, const char* omschrijving, int16_t norm, int aantalIndex,
                                const BEL_INDEXGEG* index, int aantalOnderdelen, const char* const* onderdelen,
                                int aantalGroepen, const char* const* groepen) {
    return KrGuard(int{}, [&]() -> int {
        CAppBelastingBieb& app = BelBiebApp();
        RUzConBasisDoc* doc = app.m_pDoc;
        if (!doc) return 0;
        // Former parts are released (not only dropped from the array) before the new one.
        doc->DeleteContents();
        CConAlgemeen& kop = doc->Header();
        std::memset(kop.Omschrijving, 0, sizeof kop.Omschrijving);
        Kopieer(kop.Omschrijving, 40, omschrijving ? omschrijving : "");
        kop.Norm = norm;
        auto* part = new CConGewichtsberekening();
        doc->VoegToe(part);
        Kopieer(part->Omschrijving, sizeof part->Omschrijving, KrgewTekst(73048));
        BEL_GEWICHTBER& r = part->Gewicht;

        if (aantalIndex > 0 && index && AllocIndexGeg(&r, aantalIndex)) {
            auto* records = BelElementen<BEL_INDEXGEG>(r.Index);
            for (int j = 0; j < aantalIndex; ++j) {
                std::memcpy(&records[j], &index[j], sizeof(BEL_INDEXGEG));
                BEL_LAGEN& l = records[j].Onderdelen;
                const BEL_LAGEN bron = index[j].Onderdelen;
                l.Buffer = nullptr;
                l.Blok = 0;
                l.Aantal = 0;
                l.Capaciteit = 0;
                // The host's count is believed only as far as its capacity.
                const int n = bron.Buffer.get() ? std::max(0, std::min(bron.Aantal, bron.Capaciteit)) : 0;
                if (n > 0) {
                    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<size_t>(n) * kBelIndexDeel);
                    auto* p = h ? static_cast<BEL_INDEXDEEL*>(GlobalLock(h)) : nullptr;
                    if (p) {
                        std::memcpy(p, bron.Buffer.get(), static_cast<size_t>(n) * kBelIndexDeel);
                        l.Buffer = p;
                        l.Blok = h;
                        l.Aantal = n;
                        l.Capaciteit = n;
                        l.ElementGrootte = kBelIndexDeel;
                    } else if (h) {
                        GlobalFree(h);
                    }
                }
            }
            r.Index.n = aantalIndex;
        } else {
            r.Index.n = 0;
        }
        if (aantalGroepen > 0) VulNamen(r.Groep, aantalGroepen, groepen, 49);
        if (aantalOnderdelen > 0) VulNamen(r.Onderdeel, aantalOnderdelen, onderdelen, 50);
        if (aantalOnderdelen > 0 || aantalGroepen > 0) {
            const int32_t ruimte = std::max(aantalOnderdelen, 1) * std::max(aantalGroepen, 1) + std::max(aantalGroepen, 1);
            if (AllocBelArray(&r.Tree.h, &r.Tree.p, kBelTreeGrootte, &ruimte)) {
                auto* boom = BelElementen<BEL_TREE_ELEMENT>(r.Tree);
                int n = 0;
                if (aantalGroepen > 0) {
                    for (int m = 0; m < aantalGroepen; ++m) {
                        boom[n++] = {1, 6, m, 0, 0, 0};
                        for (int k = 0; k < aantalOnderdelen; ++k) boom[n++] = {2, 7, k, 0, 0, 0};
                    }
                } else {
                    for (int k = 0; k < aantalOnderdelen; ++k) boom[n++] = {1, 7, k, 0, 0, 0};
                }
                r.Tree.n = n;
            } else {
                r.Tree.n = 0;
            }
        }

        int resultaat = 0;
        if (QnMessageBoxAfx(KrgewTekst(10), MB_OKCANCEL | MB_ICONINFORMATION, 0) == IDOK && pad && grootte > 0) {
            char filter[260] = {};
            Kopieer(filter, sizeof filter, KrgewTekst(4));
            const CString titel = KrgewTekst(6);
            const int buffer = std::min(grootte, 260);
            char map[260] = {}, naam[260] = {};
            QN_SplitPath(pad, map, sizeof map, naam, sizeof naam);
            Kopieer(pad, buffer, naam);
            // Without "file must exist": the user saves under a new name.
            CFileDialogEx dlg(FALSE, "tlp", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter, nullptr);
            dlg.m_ofn.lpstrFile = pad;
            dlg.m_ofn.nMaxFile = static_cast<DWORD>(buffer);
            dlg.m_ofn.lpstrInitialDir = map[0] ? map : nullptr;
            dlg.m_ofn.lpstrTitle = titel;
            if (dlg.DoModal() == IDOK) {
                bool ok = false;
                try {
                    ok = doc->WriteContents(CString(pad));
                } catch (CException* e) {
                    e->Delete();
                }
                if (ok)
                    resultaat = 1;
                else
                    QnMessageBoxAfx(KrgewTekst(12), MB_OK, 0);
            }
        }
        doc->DeleteContents();
        // The emptied document no longer holds the file last loaded.
        app.m_szProjectPad[0] = 0;
        app.m_nProjectTijd = 0;
        return resultaat;
    });
}

KR_CAPI int KRGEW_NewConFile(int getal, char* pad, int grootte, const char* omschrijving, int16_t norm,
                             int aantalOnderdelen, const char* const* onderdelen, int aantalGroepen,
                             const char* const* groepen) {
    return KRGEW_NewConFileKdo(getal, pad, grootte, omschrijving, norm, 0, nullptr, aantalOnderdelen, onderdelen,
                               aantalGroepen, groepen);
}
