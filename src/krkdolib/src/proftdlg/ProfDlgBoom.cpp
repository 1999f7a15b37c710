// The profile dialog's tree of entries and sources, applying a source or a typed name to the
// working entry, the commands of the dialog and of page 1, the layout switch, the detail pages
// with their set-up and enable rules, and the window classes.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "EditClass.h"
#include "KrConApp.h"
#include "KrConRekModel.h"
#include "ProfDlg.h"
#include "ProfDlgBeton.h"
#include "ProfDlgControle.h"
#include "ProfDlgGrootheden.h"
#include "ProfDlgRegels.h"
#include "ProfDlgToestand.h"
#include "ProfDlgVensters.h"
#include "ProfRec.h"
#include "QnControls.h"
#include "QnString.h"
#include "QnWinServices.h"
#include "StdMatDlg.h"
#include "VarDlg.h"
#include "VarDlgWaarden.h"
#include "plat_krlib.h"
#include "plat_krlib_about.h"
#include "plat_krprf_dxf.h"

namespace {

CProfielenDlg* gHuidig = nullptr;

const char kTxt[] = "PROFTDLG_TXT";

ProfielKeuzeRecord* Entry(int i) {
    KrGlobalArray* l = ProfDlg_Toestand().profielen;
    if (!l || !l->data || i < 0 || i >= l->count) return nullptr;
    return static_cast<ProfielKeuzeRecord*>(l->data) + i;
}

void VoegItem(int niveau, int bron, int groep, int soort, const char* tekst, int sjabloon, int beeld = -1) {
    ProfDlgBoomItem it{};
    it.niveau = niveau;
    it.bron = bron;
    it.groep = groep;
    it.soort = soort;
    std::snprintf(it.tekst, sizeof it.tekst, "%s", tekst ? tekst : "");
    it.sjabloon = sjabloon;
    if (beeld >= 0)
        it.beeld = beeld;
    else if (niveau == 1)
        it.beeld = groep == 1 ? ProfDlg_BeeldBasis(1) : ProfDlg_BeeldBasis(0) + groep - 1;
    else
        it.beeld = ProfDlg_BeeldIndex(groep, soort, soort);
    ProfDlg_Dialoog().items.push_back(it);
}

std::string T(const char* groep, int n) { return GetResTekst(KRLIB_GetTxtLib(), groep, n); }

// The place after the last item below the group item of group g of the second root; the end of
// the array when the tree holds no item of the group (*gevonden false).
std::vector<ProfDlgBoomItem>::iterator NaGroep(int g, bool* gevonden = nullptr) {
    ProfDlgDialoog& d = ProfDlg_Dialoog();
    auto groep = std::find_if(d.items.begin(), d.items.end(),
                              [g](const ProfDlgBoomItem& i) { return i.niveau == 1 && i.groep == g && i.bron == 1; });
    if (gevonden) *gevonden = groep != d.items.end();
    if (groep == d.items.end()) return groep;
    auto na = groep + 1;
    while (na != d.items.end() && na->niveau > 1) ++na;
    return na;
}

// The headless tree takes every item of the array at its place (the last item of a lower level
// before an item is its parent).
void VulBoom() {
    ProfDlgDialoog& d = ProfDlg_Dialoog();
    for (size_t i = 0; i < d.items.size(); ++i) d.items[i].handle = static_cast<int32_t>(i + 1);
}

struct Type {
    int groep, soort;
    std::string naam;
};

// Composite columns (package family 2): each steel type of list kind 11 as "CC-" + its name of
// kind 41 under "CC-K", of list kind 12 as kind 40 under "CC-B", in group 12. The two parents
// are made at the end of group 12 (the database holds no types of their own for them); they
// carry no template, so choosing one changes nothing.
void VoegSamengesteldToe(const std::vector<Type>& typen) {
    ProfDlgDialoog& d = ProfDlg_Dialoog();
    bool gevonden = false;
    const auto na = NaGroep(12, &gevonden);
    if (!gevonden) return;
    std::vector<ProfDlgBoomItem> nieuw;
    const struct {
        const char* ouder;
        int ouderSoort, lijstSoort, soort;
    } rijen[2] = {{"CC-K", 40, 11, 41}, {"CC-B", 41, 12, 40}};
    for (const auto& r : rijen) {
        ProfDlgBoomItem ouder{};
        ouder.niveau = 2;
        ouder.bron = 1;
        ouder.groep = 12;
        ouder.soort = r.ouderSoort;
        std::snprintf(ouder.tekst, sizeof ouder.tekst, "%s", r.ouder);
        ouder.beeld = ProfDlg_BeeldIndex(12, r.ouderSoort, 0);
        nieuw.push_back(ouder);
        for (const Type& ty : typen) {
            if (ty.groep != 1 || ty.soort != r.lijstSoort) continue;
            ProfDlgBoomItem it{};
            it.niveau = 3;
            it.bron = 2;
            it.groep = 12;
            it.soort = r.soort;
            std::snprintf(it.tekst, sizeof it.tekst, "CC-%s", ty.naam.c_str());
            it.sjabloon = ProfDlg_Sjabloon(12, r.soort, 0, false);
            it.beeld = ProfDlg_BeeldIndex(12, r.soort, 0);
            nieuw.push_back(it);
        }
    }
    d.items.insert(na, nieuw.begin(), nieuw.end());
}

// The database types of one group, in name order.
void LeesProfieltypen() {
    ProfDlgToestand& t = ProfDlg_Toestand();
    int32_t aantal = 0;
    STRUCTPROFIELTYPELIJST* lijst = KRPRF_GetProfielTypenLijst(&aantal);
    if (!lijst) return;
    std::vector<Type> typen;
    for (int i = 0; i < aantal; ++i) {
        const KRPRF_TYPE soort = lijst[i].m_e2Type;
        if (soort == 50 || soort == 52) continue;  // Dividared and Deltabeam need package family 2
        int groep = KRPRF_GetMatFromPrfType(soort);
        if (groep == 0) groep = 20;
        if (t.pakketFamilie == 5 && groep != 1) continue;
        char naam[64] = {0};
        std::snprintf(naam, sizeof naam, "%s", lijst[i].m_szTypeNaam);
        char vertaald[64] = {0};
        std::snprintf(vertaald, sizeof vertaald, "%s", naam);
        KRPRF_VertaalProfielTypeNaam(soort, vertaald, sizeof vertaald);
        std::string tekst = std::strcmp(vertaald, "?") == 0 || !vertaald[0] ? naam : vertaald;
        if ((groep == 1 && soort == 90) || (groep == 3 && soort == 91))
            tekst = KRPRF_GetProfielTypeRecNaam(soort).GetString();
        if (groep == 2 && (soort == 97 || soort == 98 || soort == 99)) tekst = " " + tekst;
        typen.push_back({groep, soort, tekst});
    }
    KRPRF_FreeData(lijst);
    std::stable_sort(typen.begin(), typen.end(), [](const Type& a, const Type& b) { return a.naam < b.naam; });
    ProfDlgDialoog& d = ProfDlg_Dialoog();
    for (int g = 1; g <= 20; ++g) {
        std::vector<ProfDlgBoomItem> nieuw;
        for (const Type& ty : typen) {
            if (ty.groep != g) continue;
            ProfDlgBoomItem it{};
            it.niveau = g == 20 ? 2 : 3;
            it.bron = 2;
            it.groep = g;
            it.soort = ty.soort;
            std::snprintf(it.tekst, sizeof it.tekst, "%s", ty.naam.c_str());
            it.sjabloon = ProfDlg_Sjabloon(g, ty.soort, 0, false);
            it.beeld = ProfDlg_BeeldIndex(g, ty.soort, 0);
            nieuw.push_back(it);
        }
        if (nieuw.empty()) continue;
        // Under the group item; a group the tree does not hold gets none of its types.
        bool gevonden = false;
        const auto na = NaGroep(g, &gevonden);
        if (gevonden) d.items.insert(na, nieuw.begin(), nieuw.end());
    }
    if (t.pakketFamilie == 2) VoegSamengesteldToe(typen);
}

// The profile names of a database type: items under the type (level 3 of a level-2 type, or
// level 4 beneath a level-3 type; the headless tree keeps them in the array).
void LeesProfielen() {
    ProfDlgDialoog& d = ProfDlg_Dialoog();
    std::vector<ProfDlgBoomItem> uit;
    for (const ProfDlgBoomItem& it : d.items) {
        uit.push_back(it);
        if (it.bron != 2) continue;
        // A composite type lists the profiles of the steel type it was made from, named "CC-" +
        // the profile's name (the composite section functions read the name behind that prefix).
        const bool samengesteld = it.groep == 12 && (it.soort == 40 || it.soort == 41);
        const int soort = samengesteld ? (it.soort == 41 ? 11 : 12) : it.soort;
        int32_t aantal = 0;
        STRUCTPROFIELLIJST* lijst = KRPRF_GetProfielenLijst(static_cast<KRPRF_TYPE>(soort), KRPRF_DBS_BEIDE, &aantal);
        for (int i = 0; lijst && i < aantal; ++i) {
            ProfDlgBoomItem p = it;
            p.niveau = it.niveau + 1;
            p.bron = 3;
            std::snprintf(p.tekst, sizeof p.tekst, "%s%s", samengesteld ? "CC-" : "", lijst[i].m_szNaam);
            uit.push_back(p);
        }
        if (lijst) KRPRF_FreeData(lijst);
    }
    d.items.swap(uit);
}

// The shown detail page is destroyed (its destroy callback reads it back and commits).
void VerwijderDetail() {
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlgDialoog& d = ProfDlg_Dialoog();
    if (t.detailPagina) {
        HWND oud = t.detailPagina;
        DestroyDialogWindow(oud);
        t.detailPagina = nullptr;
        if (gHuidig) gHuidig->m_detail = nullptr;
    }
    d.sjabloon = 0;
}

// The item of entry `index` in combo 60001 of page 1 is written again ("%d") and selected; an
// entry beyond the combo's items (one just appended) is added.
void ZetNummer(HWND pagina1, int index) {
    HWND c = pagina1 ? GetDlgItem(pagina1, IDC_PROFDLG_NUMMER) : nullptr;
    if (!c || index < 0) return;
    char n[16];
    std::snprintf(n, sizeof n, "%d", index + 1);
    const int aantal = static_cast<int>(SendMessageA(c, CB_GETCOUNT, 0, 0));
    if (index < aantal) SendMessageA(c, CB_DELETESTRING, static_cast<WPARAM>(index), 0);
    SendMessageA(c, CB_INSERTSTRING, static_cast<WPARAM>(std::min(index, aantal)), reinterpret_cast<LPARAM>(n));
    SendMessageA(c, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

HWND Host(HWND dialog) {
    HWND h = dialog;
    while (h && GetParent(h) && !VarDlg_TabDefOf(h)) h = GetParent(h);
    QnVarTabDef* def = dialog ? VarDlg_TabDefOf(dialog) : nullptr;
    return def && def->host ? def->host->GetSafeHwnd() : h;
}

}  // namespace

CProfielenDlg* ProfDlg_Huidig() { return gHuidig; }
HWND ProfDlg_DetailPagina() { return ProfDlg_Toestand().detailPagina; }

void ProfDlg_LijstItem(int i, ProfDlgBoomItem* item) {
    ProfDlgToestand& t = ProfDlg_Toestand();
    const KrGlobalArray* l = t.profielen;
    const ProfielKeuzeRecord* e = l && i == l->current ? &t.werk : Entry(i);
    *item = ProfDlgBoomItem{};
    item->niveau = 1;
    item->bron = 0;
    if (!e) return;
    std::snprintf(item->tekst, sizeof item->tekst, "%d:%s", i + 1, e->Naam);
    int groep = ProfDlg_MateriaalSoort(e, t.materialen);
    if (e->Soort == 89) groep = 20;
    if (e->Soort == 96) groep = 17;
    if (groep == 0 || e->Soort == 0) {
        const int s = e->Soort;
        groep = (s == 0 || s == 89) ? 20
                : (s == 1 || s == 2 || s == 13 || s == 97 || s == 98 || s == 99) ? 2
                : (s == 40 || s == 41) ? 12
                : s == 96 ? 17
                : s == 151 ? 6
                : KRPRF_IsDamwandProfiel(static_cast<KRPRF_TYPE>(s)) ? 5
                : 1;
    }
    if (KRPRF_IsStaalBetonProfiel(static_cast<KRPRF_TYPE>(e->Soort))) groep = 12;
    item->groep = groep;
    item->soort = e->Soort;
    if (groep == 2 || groep == 11) {
        if (e->Soort == 1 || e->Soort == 2) item->soort = e->VormType;
        if (t.pakketFamilie != 23 && e->Omschrijving[0] && e->Omschrijving[0] != ' ')
            std::snprintf(item->tekst, sizeof item->tekst, "%d:%s - %s", i + 1, e->Naam, e->Omschrijving);
    } else if (groep == 3 || (groep >= 7 && groep <= 10)) {
        item->soort = e->VormType;
    }
    item->sjabloon = ProfDlg_Sjabloon(groep, e->Soort, e->VormType, true);
    item->beeld = ProfDlg_BeeldIndex(groep, e->Soort, e->VormType);
}

void ProfDlg_ItemsLijstBijwerken() {
    ProfDlgDialoog& d = ProfDlg_Dialoog();
    const KrGlobalArray* l = ProfDlg_Toestand().profielen;
    const int n = l ? l->count : 0;
    // Items 1 .. n belong to the list entries; the sources follow from the second root.
    auto bronnen = std::find_if(d.items.begin(), d.items.end(), [](const ProfDlgBoomItem& i) { return i.niveau == 0 && i.bron == 1; });
    std::vector<ProfDlgBoomItem> rest(bronnen, d.items.end());
    ProfDlgBoomItem wortel{};
    if (!d.items.empty() && d.items[0].niveau == 0) wortel = d.items[0];
    d.items.clear();
    d.items.push_back(wortel);
    for (int i = 0; i < n; ++i) {
        ProfDlgBoomItem it;
        ProfDlg_LijstItem(i, &it);
        d.items.push_back(it);
    }
    d.items.insert(d.items.end(), rest.begin(), rest.end());
}

void ProfDlg_Bouwboom() {
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlgDialoog& d = ProfDlg_Dialoog();
    d.items.clear();
    VoegItem(0, 0, 0, 0, T(kTxt, 0).c_str(), 0);
    if (!ProfDlg_IsAlleenLezen()) {
        VoegItem(0, 1, 0, 0, T(kTxt, 2).c_str(), 0);
        const int f = t.pakketFamilie;
        auto groep = [&](int g) { VoegItem(1, 1, g, 0, T("PROF_GROEPEN", g - 1).c_str(), 0); };
        auto vormen = [&](int g, int niveau, int sjabloon, bool omlaag) {
            for (int k = 0; k <= 26; ++k) {
                const int v = omlaag ? 26 - k : k;
                if (f == 6 && v != 26 && v != 0) continue;
                VoegItem(niveau, 1, g, v, T("PROFTDLG_VORMEN", v).c_str(), sjabloon);
            }
        };
        if (f == 23) {
            groep(2);
            vormen(2, 2, 13802, false);
        } else {
            groep(1);
            VoegItem(2, 1, 1, 0, T(kTxt, 107).c_str(), 0, ProfDlg_BeeldBasis(3) + 1);
            if (f == 6)
                VoegItem(3, 1, 1, 0, T("PROFTDLG_VORMEN", 0).c_str(), 13507);
            else
                vormen(1, 3, 13507, true);
            groep(2);
            vormen(2, 2, ProfDlg_Sjabloon(2, 2, 0, true), false);
            if (f == 1) VoegItem(2, 1, 2, 27, T("PROFTDLG_VORMEN", 27).c_str(), 13808);
            groep(3);
            vormen(3, 2, 13507, false);
            groep(5);
            groep(6);
            if (f == 2) groep(12);
            groep(4);
            groep(20);
            LeesProfieltypen();
            LeesProfielen();
        }
    }
    ProfDlg_ItemsLijstBijwerken();
}

int ProfDlg_VindItem(const char* tekst) {
    const ProfDlgDialoog& d = ProfDlg_Dialoog();
    for (size_t i = 0; i < d.items.size(); ++i)
        if (strcasecmp(d.items[i].tekst, tekst) == 0) return static_cast<int>(i);
    return -1;
}

void ProfDlg_SelecteerBoomItem(HWND) {
    const KrGlobalArray* l = ProfDlg_Toestand().profielen;
    ProfDlgDialoog& d = ProfDlg_Dialoog();
    d.f3Start = l ? l->current + 1 : 1;
    d.geselecteerd = static_cast<size_t>(d.f3Start) < d.items.size() ? d.f3Start : -1;
}

void ProfDlg_NaamIngetypt(HWND dialog) {
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlgDialoog& d = ProfDlg_Dialoog();
    HWND edit = dialog ? GetDlgItem(dialog, IDC_PROFDLG_NAAM) : nullptr;
    if (!edit || !SendMessageA(edit, EM_GETMODIFY, 0, 0)) return;
    // Only while the first tab page is shown; a window without a tab definition is its own page.
    if (const QnVarTabDef* def = VarDlg_TabDefOf(Host(dialog)); def && def->shownPage != 0) return;
    char naam[64] = {0};
    GetWindowTextA(edit, naam, sizeof naam);
    SendMessageA(edit, EM_SETMODIFY, 0, 0);
    ProfielKeuzeRecord& w = t.werk;
    const KRPRF_TYPE oudSoort = static_cast<KRPRF_TYPE>(w.Soort);
    const int16_t matNr = w.MatNr;
    char buf[MAX_PROFLEN + 1] = {0};
    std::snprintf(buf, sizeof buf, "%.47s", naam);
    STRUCTPROFIELEXTRA extra;
    ProfRec_VulProfielExtra(&w, &extra);
    const KRPRF_TYPE gevonden = KRPRF_GetType(buf, &extra);
    if (gevonden > 0) {
        KRPRF_ProfielNormalize(buf, sizeof buf, &extra);
        const KRPRF_TYPE soort = KRPRF_GetType(buf, &extra);
        const int richting = KRPRF_BepaalProfielRichtingUitProfielnaam(buf);
        // Kinds that take no direction letter keep the mark they were typed with (a turned strip
        // is known by its "Z"); the others get the mark of their direction.
        if (KRPRF_IsLetterZToegestaan(soort)) KRPRF_ZetProfielRichtingInProfielnaam(buf, MAX_PROFLEN, richting, soort);
        d.richting = richting;
    }
    std::snprintf(w.Naam, sizeof w.Naam, "%.47s", buf);
    // A name the library does not accept is filled as well: the entry becomes kind 0 (or a kind
    // the library holds no values for), which the messages below report.
    // The entry keeps its material, and picks one again only when its integration status changed.
    ProfDlg_HerbouwUitNaamMetEigenMateriaal();
    if (gevonden > 0 && KRPRF_IsGeintegreerdProfiel(static_cast<KRPRF_TYPE>(w.Soort)) != KRPRF_IsGeintegreerdProfiel(oudSoort)) {
        const int m = MatLijst_MateriaalVoorProfiel(t.materialen, t.profielen, &w, t.pakketFamilie, t.opties, -1,
                                                    &d.filter, KrCon_NormBeton());
        if (m >= 0) w.MatNr = static_cast<int16_t>(m + 1);
    }
    if (w.Soort == 50) {
        // A name without the reinforcement part counts as one without reinforcement: the
        // library's Dividared names carry the part only for counts above 0.
        const int n = ProfDlg_DividaredAantallenUitNaam(&w);
        if (n != 0 && n != 3 && n != 6) w.Soort = 0;
    }
    if (!KRPRF_IsBetonDrs(static_cast<KRPRF_TYPE>(w.Soort))) {
        w.ElemType = 1;
        w.Omschrijving[0] = 0;
    }
    if (w.Soort == 0) {
        const HMODULE lib = KRLIB_GetTxtLib();
        const KRPRF_TYPE soort = KRPRF_BepaalProfielTypeUitNaam(naam);
        if (soort == 50) {
            MessageResText(dialog, lib, "PROFTDLG_NAAMERR_DIVIDARED", MB_OK | MB_ICONEXCLAMATION, naam);
        } else if (soort != 0 && !KRPRF_IsSamengesteldStaalProfiel(soort)) {
            MessageResText(dialog, lib, "PROFTDLG_NAAMERR1", MB_OK | MB_ICONEXCLAMATION, naam);
        } else {
            const std::string reden = T("PROFTDLG_SAMENGEST_ERR", KRPRF_GetSamenGesteldProfielFout(naam));
            MessageResText(dialog, lib, "PROFTDLG_NAAMERR2", MB_OK | MB_ICONEXCLAMATION, naam, reden.c_str());
        }
    }
    // The section checks of the typed entry: an integrated beam whose name gives no plates, and a
    // composite column whose section cannot be formed, refuse the name.
    bool geweigerd = false;
    if (ProfRec_IsGeintegreerd(&w)) {
        int32_t fout = KRPRF_ERR_GEINT_OK;
        ProfRec_IsRandligNaamType(&w, nullptr, nullptr, &fout);
        geweigerd = fout != KRPRF_ERR_GEINT_OK;
    }
    if (!geweigerd && KRPRF_IsStaalBetonProfiel(static_cast<KRPRF_TYPE>(w.Soort))) geweigerd = !ProfDlg_Samengesteld(dialog, &w);
    if (geweigerd) {
        std::memcpy(w.Naam, d.bewaard.Naam, sizeof w.Naam);
        // The values follow the name again (they were filled from the refused one).
        ProfDlg_HerbouwUitNaam();
        w.MatNr = matNr;
        SetWindowTextA(edit, w.Naam);
        SendMessageA(edit, EM_SETMODIFY, 0, 0);
    }
    ProfDlg_RandliggerUitNaam(&w);
    ProfDlg_BepaalRekenBreedte();
    ProfDlg_ItemsLijstBijwerken();
}

void ProfDlg_PasBronToe(HWND dialog, int index, int shift) {
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlgDialoog& d = ProfDlg_Dialoog();
    if (index < 0 || static_cast<size_t>(index) >= d.items.size()) return;
    const ProfDlgBoomItem item = d.items[static_cast<size_t>(index)];
    KrGlobalArray* l = t.profielen;
    if (!l) return;
    // 1. A new template: the shown page goes first (it reads its controls back and commits).
    if (item.sjabloon != d.sjabloon) VerwijderDetail();
    if (shift) {
        if (l->count >= l->limit) {
            MessageResText(dialog, KRLIB_GetTxtLib(), "PROFTDLG_MAXDIM", MB_OK | MB_ICONEXCLAMATION, l->limit);
            ProfDlg_SelecteerProfiel(dialog, l->count - 1, 1, 1, 1);
            return;  // the source was to be added: the last entry is not overwritten by it
        }
        ProfDlg_BewaarWerkProfiel(dialog);
        if (!ProfDlg_VerlaatControle(dialog)) return;  // nothing is added, the entry stays as it is
        if (l->count >= l->capacity && KrGlobalArray_Resize(l, l->count + 5, 0) != 0) return;
        ProfDlg_SelecteerProfiel(dialog, l->count, 0, 1, 1);
    }
    ProfielKeuzeRecord& w = t.werk;
    const ProfielKeuzeRecord oud = w;
    const int oudAantalMat = t.materialen ? t.materialen->count : 0;
    // 2. An integrated edge beam takes the edge-beam form of its name.
    char naam[sizeof w.Naam] = {0};
    std::snprintf(naam, sizeof naam, "%.47s", item.tekst);
    if (item.sjabloon == 13806) KRPRF_Intlig_ChkRandtypeName(naam, sizeof naam);
    // 3. The name, the number in combo 60001, the production method and the kind.
    std::memcpy(w.Naam, naam, sizeof w.Naam);
    ZetNummer(d.venster, l->current);
    int32_t gewalst = 0, methode = 0;
    KRPRF_GetDefaultProdMethode(w.Naam, &gewalst, &methode);
    d.prodMethode = methode;
    STRUCTPROFIELEXTRA extra;
    ProfRec_VulProfielExtra(&w, &extra);
    const KRPRF_TYPE soort = KRPRF_GetType(w.Naam, &extra);
    // 4. By the item's group, which gives the material kind the entry needs.
    int matSoort = item.groep;
    bool opnieuw = false;
    const bool staal = item.groep == 1 || item.groep == 3 || item.groep == 16;
    const bool staalVorm = staal && (item.sjabloon == 13507 || item.sjabloon == 13801);
    if (staal) {
        w.Omschrijving[0] = 0;
        const bool geint = KRPRF_IsGeintegreerdProfiel(soort);
        matSoort = geint ? 16 : item.groep;
        opnieuw = geint != KRPRF_IsGeintegreerdProfiel(static_cast<KRPRF_TYPE>(oud.Soort));
        if (!staalVorm) w.ElemType = 1;
    }
    if (item.groep == 2 || item.groep == 11 || staalVorm) {
        if (item.soort == 97 || item.soort == 98 || item.soort == 99) {
            w.Soort = static_cast<uint16_t>(item.soort);
            w.VormType = 0;
        } else {
            const bool nieuw = w.Soort != 2 || w.VormType != item.soort;
            w.Soort = 2;
            w.VormType = static_cast<int16_t>(item.soort);
            if (nieuw) ProfDlg_VulStartwaarden(t.detailPagina, &w, item.groep);
            ProfDlg_MaakRechthoekNaam();
        }
        if (d.venster) SetDlgItemTextA(d.venster, IDC_PROFDLG_NAAM, w.Naam);
    } else if (item.groep == 5 || item.groep == 6 || item.groep == 12 || item.groep == 17 || item.groep == 20) {
        w.VormType = 0;
        w.ElemType = 1;
        w.Omschrijving[0] = 0;
        // Group 20 needs the kind of the material chosen in combo 13019, whose variable is MatNr
        // (a page that went in step 1 read it back).
        matSoort = item.groep == 12 ? 1 : item.groep == 20 ? ProfDlg_MateriaalSoort(&w, t.materialen) : item.groep;
    } else if (item.groep >= 7 && item.groep <= 10) {
        w.VormType = 0;
        if (w.ElemType != 4 && w.ElemType != 5) w.ElemType = 5;
        w.Omschrijving[0] = 0;
    }
    if (matSoort == 16) matSoort = 1;
    // 5. The fill from the name, then the material.
    const bool vorm = w.Soort == 2 && item.bron == 1;  // a shape: its name carries free dimensions
    if (!vorm) ProfDlg_HerbouwUitNaamMetEigenMateriaal();
    if (opnieuw) {
        const int m = MatLijst_MateriaalVoorProfiel(t.materialen, l, &w, t.pakketFamilie, t.opties, -1, &d.filter,
                                                    KrCon_NormBeton());
        if (m >= 0) w.MatNr = static_cast<int16_t>(m + 1);
    }
    if (matSoort > 0 && t.materialen) {
        // The entry's material is kept when it is of the kind; otherwise one is found or appended.
        const int m = MatLijst_ZoekOfMaak(t.materialen, l, &w, t.pakketFamilie, t.opties, matSoort, &d.filter,
                                          KrCon_NormBeton(), 0);
        if (m >= 0) w.MatNr = static_cast<int16_t>(m + 1);
    }
    if (vorm) ProfDlg_Grootheden(t.detailPagina, &w);
    ProfDlg_RandliggerUitNaam(&w);
    ProfDlg_BepaalRekenBreedte();
    // 6. The material combos of the shown page for a changed kind, material count or shape.
    const int aantalMat = t.materialen ? t.materialen->count : 0;
    if ((w.Soort != oud.Soort || aantalMat != oudAantalMat || w.VormType != oud.VormType) && t.detailPagina) {
        HWND p = t.detailPagina;
        ProfDlg_VulMateriaalLijstVoorProfiel(GetDlgItem(p, IDC_PROFDLG_MATNR), &w, t.materialen);
        const int s = d.sjabloon;
        if (s == 13802 || s == 13805 || s == 13812 || s == 13814)
            ProfDlg_VulMateriaalLijstVoorProfiel(GetDlgItem(p, IDC_PROFDLG_DRUKLAAGMAT), &w, t.materialen);
        if (s == 13810 || s == 13811) ProfDlg_VulMateriaalLijst(GetDlgItem(p, 13066), 0x4, d.prodMethode);
    }
    // 7. The entry's tree item, the reinforcement and edge-beam checks, the enable rules, the
    // commit, the page of the item's template, the layout and the refresh.
    ProfDlg_ItemsLijstBijwerken();
    if (static_cast<size_t>(l->current + 1) < d.items.size()) {
        ProfDlgBoomItem& eigen = d.items[static_cast<size_t>(l->current + 1)];
        eigen.sjabloon = item.sjabloon;
        eigen.tekst[57] = 0;
    }
    ProfDlg_WapeningConsistentie(dialog);
    if (ProfRec_IsGeintegreerd(&w)) {
        ProfDlg_IntligRandligger(dialog, &w, d.randligger, d.randType);
        ProfDlg_RandliggerUitNaam(&w);
    }
    ProfDlg_ZetBeschikbaarheid(dialog, index);
    ProfDlg_BewaarWerkProfiel(dialog);
    if (dialog) {
        ProfDlg_ToonDetail(dialog, item.sjabloon);
        switch (item.sjabloon) {
            case 13507: case 13801: case 13802: case 13805: case 13807: case 13808: case 13812: case 13814:
                ProfDlg_Uitklappen(dialog, 1);
                break;
            default:
                break;
        }
        ProfDlg_Vernieuw(dialog);
        SendDlgItemMessageA(d.venster ? d.venster : dialog, IDC_PROFDLG_NAAM, EM_SETMODIFY, 0, 0);
    }
    // 8. Floor elements and the dimension check.
    if (w.Soort == 97 || w.Soort == 98 || w.Soort == 99) {
        if (w.Soort == 97 && w.HoogteDruklaag < 0.01) {
            w.HoogteDruklaag = 0.15;
            ProfDlg_Grootheden(t.detailPagina, &w);
            ProfDlg_Herschrijf(t.detailPagina, IDC_PROFDLG_DRUKLAAG);
        }
        if (w.ElemType < 2) ProfDlg_Herschrijf(t.detailPagina, IDC_PROFDLG_ELEMTYPE);
    } else {
        ProfDlg_ControleerAfmetingen(dialog);
    }
}

void ProfDlg_DxfImport(HWND dialog) {
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlgDialoog& d = ProfDlg_Dialoog();
    KrGlobalArray* l = t.profielen;
    if (!l) return;
    STR_PRF_DXFIMPORT imp;
    if (KRPRF_DxfImportDlg(dialog ? Host(dialog) : nullptr, &imp) != IDOK) return;  // nothing changes
    // The name as a tree item of its kind, at level 2 under its group (20 when none is given; a
    // number outside the tree's groups 1 to 20 counts as none).
    ProfDlgBoomItem it{};
    it.niveau = 2;
    it.bron = 3;
    it.groep = imp.iGroep >= 1 && imp.iGroep <= 20 ? imp.iGroep : 20;
    it.soort = imp.eSoort;
    std::snprintf(it.tekst, sizeof it.tekst, "%.47s", imp.szNaam);
    it.sjabloon = ProfDlg_Sjabloon(it.groep, it.soort, 0, false);
    it.beeld = ProfDlg_BeeldIndex(it.groep, it.soort, 0);
    bool gevonden = false;
    const auto na = NaGroep(it.groep, &gevonden);
    // A group the tree does not hold (family 23 has group 2 only; 17 has no item) gets its group
    // item at the end of the tree, so that the imported item hangs under its own group.
    if (!gevonden) VoegItem(1, 1, it.groep, 0, T("PROF_GROEPEN", it.groep - 1).c_str(), 0);
    d.items.insert(gevonden ? na : d.items.end(), it);
    // The tree rebuilt: the list entries and every item again.
    ProfDlg_ItemsLijstBijwerken();
    VulBoom();
    // The shown page of another template goes before the entry is filled: its destruction reads
    // its controls back into the working entry, which would overwrite the imported values.
    if (it.sjabloon != d.sjabloon) VerwijderDetail();
    // The entry from the name; it keeps its material for the choice below, which keeps it when
    // it is of the kind.
    ProfielKeuzeRecord& w = t.werk;
    std::snprintf(w.Naam, sizeof w.Naam, "%.47s", imp.szNaam);
    ProfDlg_HerbouwUitNaamMetEigenMateriaal();
    // Material kind 0 asks for no material (as a source of group 20 whose combo holds none).
    if (imp.eMatSoort > 0 && t.materialen) {
        const int m = MatLijst_ZoekOfMaak(t.materialen, l, &w, t.pakketFamilie, t.opties, imp.eMatSoort, &d.filter,
                                          KrCon_NormBeton(), 0);
        if (m >= 0) w.MatNr = static_cast<int16_t>(m + 1);
    }
    if (HWND p = t.detailPagina) {
        ProfDlg_VulMateriaalLijstVoorProfiel(GetDlgItem(p, IDC_PROFDLG_MATNR), &w, t.materialen);
        ProfDlg_VulMateriaalLijstVoorProfiel(GetDlgItem(p, IDC_PROFDLG_DRUKLAAGMAT), &w, t.materialen);
    }
    d.richting = ProfDlg_BepaalRichting(&w);
    if (w.Soort == 97) {
        if ((t.pakketFamilie == 4 || t.pakketFamilie == 23) && w.HoogteDruklaag < 0.01) w.HoogteDruklaag = 0.15;
        ProfDlg_Hm(&w);
    }
    // The height without the layer is kept with it: the quantities of a floor element make the
    // height from it again, and it would still hold the previous entry's.
    w.HoogteZonderDruklaag = w.Hoogte;
    w.Hoogte += w.HoogteDruklaag;
    if (!dialog) return;
    const bool behouden = t.detailPagina && d.sjabloon == it.sjabloon;
    ProfDlg_ToonDetail(dialog, it.sjabloon);
    // A page kept for an equal template still shows the previous entry (and would read it back):
    // it is filled from the imported one and its enable rules run, as a new page's are.
    if (behouden) {
        ProfDlg_Vernieuw(dialog);
        ProfDlg_ZetBeschikbaarheid(dialog, -1);
    }
}

void ProfDlg_GaNaarNummer(HWND dialog, int n) {
    KrGlobalArray* l = ProfDlg_Toestand().profielen;
    if (!l) return;
    if (n > l->limit) {
        MessageResText(dialog, KRLIB_GetTxtLib(), "PROFTDLG_MAXDIM", MB_OK | MB_ICONEXCLAMATION, l->limit);
        n = l->limit;
    }
    n = std::clamp(n, 1, std::max(1, static_cast<int>(l->count)));
    ProfDlg_SelecteerProfiel(dialog, n - 1, 1, 1, 1);
}

int ProfDlg_ZoekVolgende(HWND) {
    const ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlgDialoog& d = ProfDlg_Dialoog();
    const int n = static_cast<int>(d.items.size());
    if (n < 2) return -1;
    const KrGlobalArray* l = t.profielen;
    const int lijst = l ? l->count : 0;
    const std::string naam(t.werk.Naam, strnlen(t.werk.Naam, sizeof t.werk.Naam));
    // The search starts after the item found last (or the current entry's) and ends on it.
    const int start = d.f3Start >= 1 && d.f3Start < n ? d.f3Start : n - 1;
    auto volgende = [n](int i) { return i + 1 < n ? i + 1 : 1; };
    for (int i = volgende(start); i != start; i = volgende(i)) {
        const ProfDlgBoomItem& it = d.items[static_cast<size_t>(i)];
        std::string tekst = it.tekst;
        if (it.bron == 0 && i <= lijst && l->data) {
            const ProfielKeuzeRecord* e = static_cast<const ProfielKeuzeRecord*>(l->data) + (i - 1);
            tekst.assign(e->Naam, strnlen(e->Naam, sizeof e->Naam));
        }
        if (strcasecmp(tekst.c_str(), naam.c_str()) == 0) {
            // The headless tree keeps its first visible item; the selection does not move.
            d.eersteZichtbaar = i;
            d.f3Start = i;
            return i;
        }
    }
    return -1;
}

int ProfDlg_BoomMelding(HWND dialog, const ProfDlgBoomMelding* m) {
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlgDialoog& d = ProfDlg_Dialoog();
    if (!m || m->item < 0 || static_cast<size_t>(m->item) >= d.items.size()) return 0;
    const ProfDlgBoomItem& item = d.items[static_cast<size_t>(m->item)];
    KrGlobalArray* l = t.profielen;
    if (m->hdr.code == static_cast<UINT>(PROFDLG_TVN_KEYDOWN)) {
        if (m->toets == PROFDLG_VK_F3) {
            ProfDlg_ZoekVolgende(dialog);
            return 1;
        }
        if (item.bron != 0 || item.niveau == 0 || !l) return 1;
        const int index = m->item - 1;
        const HMODULE lib = KRLIB_GetTxtLib();
        if (m->toets == PROFDLG_VK_DELETE) {
            if (MessageResText(dialog, lib, "PROFTDLG_DEL", MB_YESNO | MB_ICONQUESTION, item.tekst) == IDYES)
                ProfDlg_VerwijderProfiel(dialog, index);
        } else if (m->toets == PROFDLG_VK_INSERT) {
            if (l->count < l->limit) {
                if (MessageResText(dialog, lib, "PROFTDLG_INS", MB_YESNO | MB_ICONQUESTION, item.tekst) == IDYES)
                    ProfDlg_VoegProfielIn(dialog, index);
            } else {
                MessageResText(dialog, lib, "PROFTDLG_MAXDIM", MB_OK | MB_ICONEXCLAMATION, l->limit);
            }
        }
        return 1;
    }
    if (m->hdr.code != static_cast<UINT>(TVN_SELCHANGEDA)) return 0;
    KRPRF_KillProfielDataBuffer();
    if (item.bron == 0) {
        if (item.niveau == 0) return 1;
        ProfDlg_NaamIngetypt(dialog);
        if (ProfDlg_VerlaatControle(dialog)) ProfDlg_SelecteerProfiel(dialog, m->item - 1, 1, 1, 0);
        return 1;
    }
    if (item.sjabloon != 0 && item.sjabloon != 13813) {
        ProfDlg_PasBronToe(dialog, m->item, m->shift);
        return 1;
    }
    if (item.niveau == 1 && item.groep == 20 && t.detailPagina) {
        ProfDlg_VulMateriaalLijst(GetDlgItem(t.detailPagina, IDC_PROFDLG_MATNR), ~((1u << 0) | (1u << 17)), -1);
        ProfDlg_Vernieuw(dialog);
    }
    return 1;
}

void ProfDlg_Uitklappen(HWND dialog, int breed) {
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlgDialoog& d = ProfDlg_Dialoog();
    if (static_cast<int>(t.breed) == breed) return;
    HWND pagina1 = d.venster;
    if (pagina1) SetDlgItemTextA(pagina1, IDC_PROFDLG_UITKLAPPEN, breed ? "<<" : ">>");
    if (t.detailPagina && t.breed && !ProfDlg_VerlaatControle(pagina1)) return;
    HWND host = dialog ? Host(dialog) : nullptr;
    if (host) {
        RECT r;
        GetWindowRect(host, &r);
        const int b = breed ? d.breedBreedte : d.smalBreedte;
        if (b > 0) MoveWindow(host, r.left, r.top, b, r.bottom - r.top, TRUE);
        // The tab control keeps the right margin measured after creation.
        const QnVarTabDef* def = VarDlg_TabDefOf(host);
        HWND tab = def ? GetDlgItem(host, def->tabId) : nullptr;
        RECT tr{}, cr{};
        if (b > 0 && tab && GetChildRect(tab, host, &tr) && GetClientRect(host, &cr)) {
            const int w = std::max(0, static_cast<int>(cr.right - d.rechterMarge - tr.left));
            MoveWindow(tab, tr.left, tr.top, w, tr.bottom - tr.top, TRUE);
        }
    }
    t.breed = breed != 0;
}

void ProfDlg_ToonDetail(HWND dialog, int sjabloon) {
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlgDialoog& d = ProfDlg_Dialoog();
    if (!dialog) return;
    if (sjabloon == d.sjabloon && t.detailPagina) return;
    VerwijderDetail();
    d.sjabloon = sjabloon;
    if (!sjabloon || !win32::FindDialogTemplate(MAKEINTRESOURCE(sjabloon))) return;
    auto* pagina = new CProfielenSubDlg(static_cast<UINT>(sjabloon), dialog);
    if (!pagina->CreateModeless()) {
        delete pagina;
        return;
    }
    if (gHuidig) gHuidig->m_detail = pagina;
}

void ProfDlg_DetailInit(HWND p) {
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlgDialoog& d = ProfDlg_Dialoog();
    HWND P = GetParent(p);
    if (P) AppDataProp_Set(p, AppDataProp_Get(GetParent(P) ? GetParent(P) : P));
    t.detailPagina = p;
    const HMODULE lib = KRLIB_GetTxtLib();
    if (HWND c = GetDlgItem(p, 13032)) Combo_VulUitResTeksten(c, lib, "STF_TYPE_TREKDRUK", FALSE, 0);
    if (HWND c = GetDlgItem(p, 13746)) {
        Combo_VulUitResTeksten(c, lib, "PROF_REFERENTIE", FALSE, 0);
        const LPARAM data[3] = {0, 2, 1};
        for (int i = 0; i < 3; ++i) SendMessageA(c, CB_SETITEMDATA, static_cast<WPARAM>(i), data[i]);
    }
    ProfDlg_VulMateriaalLijstVoorProfiel(GetDlgItem(p, IDC_PROFDLG_MATNR), &t.werk, t.materialen);
    const int s = d.sjabloon;
    if (s == 13802 || s == 13805 || s == 13812 || s == 13814)
        ProfDlg_VulMateriaalLijstVoorProfiel(GetDlgItem(p, IDC_PROFDLG_DRUKLAAGMAT), &t.werk, t.materialen);
    if (s == 13810 || s == 13811) {
        ProfDlg_VulMateriaalLijst(GetDlgItem(p, 13066), 0x4, d.prodMethode);
        Combo_VulUitLijst(p, 13065, "220;400;500");
        Combo_VulUitLijst(p, IDC_PROFDLG_DIAMHOOFD, "8;10;12;16;20;25;32;40");
        if (s == 13810) {
            Combo_VulUitLijst(p, IDC_PROFDLG_HOOFDWAP, "0;4");
            Combo_VulUitLijst(p, IDC_PROFDLG_FLANKWAP, "0;4;8;12");
            Combo_VulUitLijst(p, IDC_PROFDLG_DIAMFLANK, "8;10;12;16;20;25;32;40");
            if (t.werk.AantalHoofdwap > 4) t.werk.AantalHoofdwap = 4;
        } else {
            Combo_VulUitLijst(p, IDC_PROFDLG_HOOFDWAP, "0;4;6;8;10;12;14;16");
        }
    }
    const bool elemType = s == 13507 || s == 13802 || s == 13805 || s == 13807 || s == 13808 || s == 13812 ||
                          s == 13814;
    if (elemType && GetDlgItem(p, IDC_PROFDLG_ELEMTYPE)) {
        const bool vier = t.pakketFamilie == 1 || t.pakketFamilie == 4;
        const LPARAM codes14[] = {0, 2, 3, 6}, codes[] = {0, 2, 3, 4, 5};
        const LPARAM* c = vier ? codes14 : codes;
        const int n = vier ? 4 : 5;
        std::string lijst;
        for (int k = 0; k < n; ++k) lijst += (k ? ";" : "") + T("ELEM_TYPE", static_cast<int>(c[k]));
        Combo_VulUitLijstMetTeksten(p, IDC_PROFDLG_ELEMTYPE, lijst.c_str(), c, n);
    }
    if ((s == 13802 || s == 13805 || s == 13808 || s == 13812 || s == 13814) && GetDlgItem(p, 13061)) {
        HWND c = GetDlgItem(p, 13061);
        SendMessageA(c, CB_RESETCONTENT, 0, 0);
        std::vector<char> tekst;
        const std::string t5 = T("PROFTDLG_ALG_DIV", 5);
        tekst.assign(t5.begin(), t5.end());
        tekst.push_back(0);
        char* delen[16] = {nullptr};
        const int n = QN_Tokenize(tekst.data(), ";,", delen, 15);
        for (int k = 10; k < 14 && k < n; ++k) {
            const LRESULT i = SendMessageA(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(delen[k]));
            if (i >= 0) SendMessageA(c, CB_SETITEMDATA, static_cast<WPARAM>(i), 11 + (k - 10));
        }
    }
    if (s == 13815) {
        ProfDlg_DividaredAantallenUitNaam(&t.werk);
        Combo_VulUitLijst(p, 13958, "0;1;2");
        Combo_VulUitLijst(p, 13959, "0;1;2");
    }
    ProfDlg_VulReferentieLijst(p);
    d.vernieuwen = 1;
    VarDlg_FillControls(p, ProfDlg_Bindingen());
    d.vernieuwen = 0;
    InvalidateRect(GetDlgItem(p, IDC_PROFDLG_FIGUUR), nullptr, TRUE);
    ProfDlg_ZetBeschikbaarheid(P, -1);
}

int ProfDlg_DetailDestroy(HWND p) {
    ProfDlgToestand& t = ProfDlg_Toestand();
    HWND P = GetParent(p);
    QnVarTabDef* def = P ? VarDlg_TabDefOf(P) : nullptr;
    if (def && !def->closing) {
        def->valid = VarDlg_ReadPage(p, ProfDlg_Bindingen());
        ProfDlg_BewaarWerkProfiel(P);
    }
    AppDataProp_Remove(p);
    if (t.detailPagina == p) t.detailPagina = nullptr;
    return 1;
}

void ProfDlg_ZetBeschikbaarheid(HWND dialog, int) {
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlgDialoog& d = ProfDlg_Dialoog();
    const ProfielKeuzeRecord& w = t.werk;
    const KRPRF_TYPE soort = static_cast<KRPRF_TYPE>(w.Soort);
    const KRPRF_TYPE naamSoort = KRPRF_GetType(w.Naam, nullptr);
    ProfDlg_BepaalRichtingKeuzes(naamSoort);
    HWND p = t.detailPagina;
    auto zet = [&](HWND venster, int id, bool aan) {
        if (venster && GetDlgItem(venster, id)) VarDlg_SetEnableState(venster, id, ProfDlg_Bindingen(), aan ? 1 : 2);
    };
    auto toon = [&](HWND venster, int id, bool zichtbaar) {
        if (HWND c = venster ? GetDlgItem(venster, id) : nullptr) ShowWindow(c, zichtbaar ? SW_SHOW : SW_HIDE);
    };
    const bool kokerBuis = KRPRF_IsKokerProfiel(soort) || KRPRF_IsRondeBuisProfiel(soort);
    if (ProfDlg_IsAlleenLezen()) {
        if (dialog) VarDlg_ApplyEnableStates(dialog, ProfDlg_Bindingen());
        if (p) VarDlg_ApplyEnableStates(p, ProfDlg_Bindingen());
        toon(p, 13939, w.Soort == 49);
        toon(p, 13740, kokerBuis || KRPRF_IsDamwandProfiel(soort));
        toon(p, 13741, kokerBuis || KRPRF_IsDamwandProfiel(soort));
        return;
    }
    const bool stapel = w.Soort == 2 && w.VormType == 27;
    zet(dialog, IDC_PROFDLG_NAAM, !stapel);
    if (!p) return;
    const bool balk = KRPRF_IsBalkProfiel(soort);
    PROFGEG g;
    const bool mis = ProfRec_LeesWaarden(&w, &g) != 0;
    const bool vrij = mis && (w.Soort == 0 || KRPRF_IsDamwandProfiel(soort) || KRPRF_IsDakPlaatProfiel(soort));
    const int16_t ms = ProfDlg_MateriaalSoort(&w, t.materialen);
    const bool betonBalk = (balk || w.Soort == 97 || w.Soort == 98 || w.Soort == 99) &&
                           (t.opties & PROFDLG_BETON_BITS) && w.MatNr >= 1 && (ms == 2 || ms == 11);
    const bool elders = betonBalk && d.referentieGebruikt && d.referentieBeschikbaar &&
                        w.ReferentieIndex != (t.profielen ? t.profielen->current : 0);
    const int f = t.pakketFamilie;
    const bool druklaagBeton = (f == 4 || f == 23) && betonBalk && (balk || w.Soort == 97 || w.Soort == 98) &&
                               w.HoogteDruklaag > 0.000999;
    const bool damwand = KRPRF_IsDamwandProfiel(soort);
    zet(p, IDC_PROFDLG_BREEDTE, vrij || (balk && w.VormType != 26) || w.Soort == 97 || w.Soort == 98);
    zet(p, IDC_PROFDLG_HOOGTE, vrij || balk || w.Soort == 97 || w.Soort == 98);
    const int maten[4] = {IDC_PROFDLG_B1, IDC_PROFDLG_H1, IDC_PROFDLG_B2, IDC_PROFDLG_H2};
    for (int k = 0; k < 4; ++k) zet(p, maten[k], balk && ProfDlg_MaatBestaat(w.VormType, k));
    const bool richting = (KRPRF_IsProfKenmerk_I_Vormig(naamSoort) && KRPRF_IsProfKenmerk_DubbelSymmetrisch(naamSoort)) ||
                          w.Soort == 9 || w.Soort == 10 || KRPRF_IsKokerProfiel(soort) || KRPRF_IsProfKenmerk_U_Vormig(soort);
    zet(p, 13034, richting);
    zet(p, 13038, richting);
    for (int k = 0; k < 4; ++k) zet(p, 13954 + k, t.richtingKnop[k]);
    zet(p, IDC_PROFDLG_MATNR, !elders);
    zet(p, 13032, !(f == 1 || f == 2 || f == 5 || f == 6 || f == 23 || elders));
    zet(p, IDC_PROFDLG_ELEMTYPE, betonBalk && f != 23 && !elders);
    zet(p, IDC_PROFDLG_OMSCHRIJVING, !(f == 1 || f == 23) || w.Soort == 97);
    zet(p, IDC_PROFDLG_A, vrij);
    zet(p, IDC_PROFDLG_IY, vrij);
    zet(p, 13023, vrij);
    zet(p, 13030, f == 4 && (vrij || w.Soort == 89));
    zet(p, 13025, f != 23);
    zet(p, IDC_PROFDLG_DRUKLAAGMAT, druklaagBeton && !elders);
    zet(p, 13799, f == 6);
    zet(p, 13712, damwand && mis);
    zet(p, 13713, damwand && f == 6);
    zet(p, 13714, damwand && f == 6);
    zet(p, IDC_PROFDLG_EXC, w.ExcAuto == 0);
    const bool geint = KRPRF_IsGeintegreerdProfiel(soort);
    zet(p, 13717, geint);
    zet(p, 13718, geint && d.randligger);
    zet(p, 13719, geint && d.randligger);
    zet(p, 13740, kokerBuis);
    zet(p, 13741, kokerBuis);
    toon(p, 13939, w.Soort == 49);
    zet(p, 13939, w.Soort == 49);
    toon(p, 13740, kokerBuis || damwand);
    toon(p, 13741, kokerBuis || damwand);
    zet(p, IDC_PROFDLG_HM, d.eigenHm != 0);
    zet(p, IDC_PROFDLG_REFGEBRUIKT, d.referentieBeschikbaar || d.referentieGebruikt);
    zet(p, IDC_PROFDLG_REFKEUZE, d.referentieBeschikbaar && d.referentieGebruikt);
    zet(p, 13061, stapel || druklaagBeton);
    zet(p, IDC_PROFDLG_DRUKLAAG, betonBalk && !(f == 1 || f == 2 || f == 5));
    zet(p, IDC_PROFDLG_WAPPERC, w.WapKeuze == 1);
    zet(p, IDC_PROFDLG_HOOFDWAP, w.WapKeuze == 0);
    zet(p, IDC_PROFDLG_FLANKWAP, w.WapKeuze == 0);
    zet(p, IDC_PROFDLG_DIAMHOOFD, w.WapKeuze == 0 && w.AantalHoofdwap >= 1);
    zet(p, IDC_PROFDLG_DIAMFLANK, w.WapKeuze == 0 && w.AantalFlankwap >= 1);
    if (naamSoort == 50) {
        int32_t ankerrails = 0;
        std::memcpy(&ankerrails, w.Dividared + offsetof(STRUCTPROFIELEXTRA_KP_DIVIDARED, eAnkerrails), sizeof ankerrails);
        zet(p, 13959, ankerrails >= 1);
    }
    if (naamSoort == 52)
        for (int k = 0; k < 7; ++k) zet(p, 13971 + k, false);
    zet(p, 13960, f == 4 && betonBalk && (w.ElemType == 3 || w.ElemType == 6));
    toon(dialog, IDC_PROFDLG_STDMAT, f != 6);
}

void ProfDlg_ToonReferentieVelden(HWND page) {
    for (int id : {static_cast<int>(IDC_PROFDLG_REFGEBRUIKT), static_cast<int>(IDC_PROFDLG_MATNR), 13032, static_cast<int>(IDC_PROFDLG_ELEMTYPE), static_cast<int>(IDC_PROFDLG_DRUKLAAGMAT)})
        if (HWND c = page ? GetDlgItem(page, id) : nullptr) VarDlg_VariableToControl(c, VarDlg_FindBinding(id, ProfDlg_Bindingen()));
    ProfDlg_SelecteerReferentie(page);
}

int ProfDlg_Vernieuw(HWND dialog) {
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlgDialoog& d = ProfDlg_Dialoog();
    d.vernieuwen = 1;
    if (dialog) VarDlg_FillControls(dialog, ProfDlg_Bindingen());
    if (t.detailPagina) VarDlg_FillControls(t.detailPagina, ProfDlg_Bindingen());
    d.vernieuwen = 0;
    if (t.detailPagina) InvalidateRect(GetDlgItem(t.detailPagina, IDC_PROFDLG_FIGUUR), nullptr, TRUE);
    ProfDlg_BepaalVolgVlaggen();
    const int keuze = ProfDlg_VulReferentieLijst(t.detailPagina);
    if (t.werk.HoogteDruklaag > 0.001) {
        if (HWND c = t.detailPagina ? GetDlgItem(t.detailPagina, IDC_PROFDLG_DRUKLAAGMAT) : nullptr)
            VarDlg_VariableToControl(c, VarDlg_FindBinding(IDC_PROFDLG_DRUKLAAGMAT, ProfDlg_Bindingen()));
        return 0;
    }
    return keuze;
}

void ProfDlg_VernieuwDoorsnedeWaarden(HWND page) {
    for (int id : {13027, 13030, 13028, 13025, 13023, 13024, 13026, 13743, 13799})
        if (HWND c = page ? GetDlgItem(page, id) : nullptr) VarDlg_VariableToControl(c, VarDlg_FindBinding(id, ProfDlg_Bindingen()));
}

// ---- page 1 and the host -------------------------------------------------------------------

void ProfDlg_Pagina1Start(HWND page) {
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlgDialoog& d = ProfDlg_Dialoog();
    d.venster = page;
    t.detailPagina = nullptr;
    d.sjabloon = 0;
    // The window layer has no button images: the icon is recorded as given to button 13013, and
    // the insert, append and delete buttons as set up as image buttons.
    if (GetDlgItem(page, IDC_PROFDLG_PICTOGRAM)) d.beelden.knopPictogram = d.beelden.pictogram != nullptr;
    for (int k = 0; k < 3; ++k) d.beelden.beeldKnop[k] = GetDlgItem(page, IDC_PROFDLG_INVOEGEN + k) != nullptr;
    KrGlobalArray* l = t.profielen;
    if (HWND c = GetDlgItem(page, IDC_PROFDLG_NUMMER)) {
        SendMessageA(c, CB_RESETCONTENT, 0, 0);
        for (int i = 0; l && i < l->count; ++i) {
            char n[16];
            std::snprintf(n, sizeof n, "%d", i + 1);
            SendMessageA(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(n));
        }
    }
    const int f = t.pakketFamilie;
    const bool alleenLezen = ProfDlg_IsAlleenLezen();
    if (f == 4 || f == 1 || f == 23) SetDlgItemTextA(page, 13711, GetResTekst(KRLIB_GetTxtLib(), kTxt, f == 4 ? 103 : 100));
    // View only disables the three in every package family; the others keep the template's states.
    if (f == 4 || f == 1 || f == 23 || alleenLezen) {
        const BOOL aan = f == 4 && !alleenLezen;
        for (int id : {13711, 13089, static_cast<int>(IDC_PROFDLG_PICTOGRAM)}) EnableDlgItem(page, id, aan);
    }
    RECT r{}, pr{};
    if (HWND c = GetDlgItem(page, 13932)) {
        GetWindowRect(c, &r);
        GetWindowRect(Host(page), &pr);
        d.smalBreedte = r.left - pr.left + 5;
    }
    // The headless tree is the item array: it takes the image list by its record, and each item is
    // inserted at its place in the array (the last item of a lower level before it is its parent).
    if (GetDlgItem(page, IDC_PROFDLG_BOOM)) {
        d.beelden.boomHeeftLijst = d.beelden.gemaakt;
        VulBoom();
    }
    ProfDlg_SelecteerBoomItem(page);
    if (f == 23) {
        // The first source item after the second root; selecting it from here applies nothing.
        auto wortel = std::find_if(d.items.begin(), d.items.end(),
                                   [](const ProfDlgBoomItem& i) { return i.niveau == 0 && i.bron == 1; });
        const auto na = wortel == d.items.end() ? wortel : wortel + 1;
        d.geselecteerd = na == d.items.end() ? -1 : static_cast<int32_t>(na - d.items.begin());
    }
    if (l) {
        ProfDlgBoomItem it;
        ProfDlg_LijstItem(l->current, &it);
        ProfDlg_ToonDetail(page, it.sjabloon);
    }
    ProfDlg_Vernieuw(page);
    ProfDlg_ZetBeschikbaarheid(page, -1);
}

int ProfDlg_Pagina1Validatie(HWND page) {
    ProfDlgToestand& t = ProfDlg_Toestand();
    if (page && page == t.detailPagina) return 1;
    HWND dialog = ProfDlg_Dialoog().venster ? ProfDlg_Dialoog().venster : page;
    ProfDlg_NaamIngetypt(dialog);
    if (!ProfDlg_VerlaatControle(dialog)) return 0;
    ProfDlg_BewaarWerkProfiel(dialog);
    return 1;
}

int ProfDlg_Pagina1Commando(HWND page, int id, HWND control, int code) {
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlgDialoog& d = ProfDlg_Dialoog();
    KrGlobalArray* l = t.profielen;
    switch (id) {
        case IDC_PROFDLG_INVOEGEN:
            if (code == BN_CLICKED && l) ProfDlg_VoegProfielIn(page, l->current);
            break;
        case IDC_PROFDLG_TOEVOEGEN:
            if (code == BN_CLICKED && l) ProfDlg_VoegProfielIn(page, l->count);
            break;
        case IDC_PROFDLG_VERWIJDEREN:
            if (code == BN_CLICKED && l) ProfDlg_VerwijderProfiel(page, l->current);
            break;
        case IDC_PROFDLG_NUMMER:
            if (code == CBN_SELCHANGE && !d.vernieuwen) {
                const int sel = static_cast<int>(SendMessageA(control, CB_GETCURSEL, 0, 0));
                if (ProfDlg_VerlaatControle(page))
                    ProfDlg_GaNaarNummer(page, sel + 1);
                else if (l)
                    SendMessageA(control, CB_SETCURSEL, static_cast<WPARAM>(l->current), 0);
            }
            break;
        case IDC_PROFDLG_UITKLAPPEN:
            if (code == BN_CLICKED) ProfDlg_Uitklappen(page, t.breed ? 0 : 1);
            break;
        case IDC_PROFDLG_SLUITEN:
            if (code == BN_CLICKED) EndDialogEx(Host(page), IDC_PROFDLG_SLUITEN);
            break;
        case IDC_PROFDLG_NAAM:
            if (code == EN_CHANGE && !d.vernieuwen) {
                d.naamGetypt = 1;
                GetWindowTextA(control, t.werk.Naam, sizeof t.werk.Naam);
            } else if (code == EN_KILLFOCUS && d.naamGetypt) {
                ProfDlg_NaamIngetypt(page);
                if (!d.vernieuwen) {
                    ProfDlg_ZetBetonStandaard();
                    ProfDlg_Uitklappen(page, 1);
                }
            }
            break;
        default:
            break;
    }
    return 1;
}

int ProfDlg_HostCommando(HWND host, int id, HWND, int, int* doorgaan) {
    ProfDlgDialoog& d = ProfDlg_Dialoog();
    if (id == IDOK) {
        *doorgaan = ProfDlg_Pagina1Validatie(d.venster);
    } else if (id == IDCANCEL) {
        *doorgaan = 0;  // the dialog stays open: it closes through its close box or 13014
    } else if (id == VARDLG_HELP) {
        const QnVarTabDef* def = host ? VarDlg_TabDefOf(host) : nullptr;
        if (!def || def->shownPage == 0) {
            QnWinHelpMFC(static_cast<DWORD>(KrCon_FindHelpId("ProfDlg")), 1);
            *doorgaan = 0;
            return 0;
        }
        *doorgaan = 1;  // page 2 opens its own help id
    } else if (id == IDC_PROFDLG_STDMAT) {
        ToonStandaardMaterialenDlg();
    } else if (id == IDC_PROFDLG_DXF) {
        ProfDlg_DxfImport(d.venster ? d.venster : host);
    }
    return 1;
}

int ProfDlg_HostMelding(HWND, int, NMHDR* header, int* doorgaan) {
    if (header && header->code == static_cast<UINT>(TCN_SELCHANGING)) ProfDlg_BewaarWerkProfiel(ProfDlg_Dialoog().venster);
    if (doorgaan) *doorgaan = 1;
    return 0;
}

void ProfDlg_NaAanmaken(HWND host) {
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlgDialoog& d = ProfDlg_Dialoog();
    d.open = host;
    RECT r;
    GetWindowRect(host, &r);
    d.breedBreedte = r.right - r.left;
    if (QnVarTabDef* def = VarDlg_TabDefOf(host)) {
        RECT tab{}, client{};
        if (HWND tw = GetDlgItem(host, def->tabId); tw && GetChildRect(tw, host, &tab)) {
            GetClientRect(host, &client);
            d.rechterMarge = client.right - tab.right;
        }
    }
    if (HWND page = VarDlg_GetShownPage(host)) AppDataProp_Set(page, AppDataProp_Get(host));
    if (!t.breed) {
        t.breed = true;
        ProfDlg_Uitklappen(host, 0);
    }
    if (ProfDlg_IsAlleenLezen()) {
        for (int id : {13965, 13966, 13967, 13935, 13936})
            if (HWND c = win32::FindDescendant(host, id)) EnableWindow(c, FALSE);
    }
}

// ---- window classes ------------------------------------------------------------------------

namespace {
void SubInit(HWND p) { ProfDlg_DetailInit(p); }
int SubCommando(HWND p, int id, HWND c, int code, int*) { return ProfDlg_DetailCommand(p, id, c, code); }
int SubWeg(HWND p) { return ProfDlg_DetailDestroy(p); }
}  // namespace

CProfielenSubDlg::CProfielenSubDlg(UINT templateId, HWND parent)
    : CQnWin32Dialog(templateId, parent, SubInit, SubCommando, nullptr, SubWeg) {}

BOOL CProfielenSubDlg::OnInitDialog() {
    if (HWND f = ::GetDlgItem(m_hWnd, IDC_PROFDLG_FIGUUR)) figuur.Attach(f);
    return CQnWin32Dialog::OnInitDialog();
}

void CProfielenSubDlg::OnDestroy() {
    if (figuur.GetSafeHwnd()) figuur.Detach();
    CQnWin32Dialog::OnDestroy();
}

void CProfielenSubDlg::PostNcDestroy() {
    CQnWin32Dialog::PostNcDestroy();
    if (gHuidig && gHuidig->m_detail == this) gHuidig->m_detail = nullptr;
    delete this;
}

CProfielenDlg::CProfielenDlg(QnVarTabDef* def, CWnd* parent) : CQnvarDialog(def, 13500, parent, FALSE, FALSE) {
    gHuidig = this;
}

CProfielenDlg::~CProfielenDlg() {
    if (gHuidig == this) gHuidig = nullptr;
}

BOOL CProfielenDlg::OnInitDialog() {
    SetWindowLongPtrA(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(m_pDef));
    CQnvarDialog::OnInitDialog();
    return TRUE;
}

BOOL CProfielenDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDOK) return FALSE;  // Enter does not close the dialog
    return CQnvarDialog::OnCommand(wParam, lParam);
}

void CProfielenDlg::OnClose() { DestroyWindow(); }

namespace {
ProfDlgToolbox* gHostToolbox = nullptr;
}  // namespace

void ProfDlg_ZetHostToolbox(ProfDlgToolbox* toolbox) { gHostToolbox = toolbox; }

void CProfielenDlg::OnDestroy() {
    CQnvarDialog::OnDestroy();
    if (gHostToolbox) ProfDlg_SelecteerToolboxKnop(gHostToolbox, 21200, 1);
}

int ProfDlg_SelecteerToolboxKnop(ProfDlgToolbox* tb, int commando, int zenden) {
    if (!tb) return 0;
    const std::vector<std::vector<int>> paginas = tb->paginas;  // walks a copy of the page list
    int gevonden = -1, knop = -1;
    for (size_t p = 0; p < paginas.size() && gevonden < 0; ++p) {
        auto it = std::find(paginas[p].begin(), paginas[p].end(), commando);
        if (it != paginas[p].end()) gevonden = static_cast<int>(p), knop = static_cast<int>(it - paginas[p].begin());
    }
    if (gevonden < 0) return 0;
    tb->geselecteerd.assign(paginas.size(), -1);
    tb->geselecteerd[static_cast<size_t>(gevonden)] = knop;
    if (zenden && tb->venster) SendMessageA(tb->venster, WM_COMMAND, MAKEWPARAM(commando, 0), 0);
    return 1;
}
