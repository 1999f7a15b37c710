// The profile dialog's list: selecting an entry into the working copy, committing it, inserting
// and deleting entries (with their references and stacked parts), the leave and change tests and
// the list of reference entries.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "EditClass.h"
#include "GestapeldProfiel.h"
#include "KrConRekModel.h"
#include "ProfDlg.h"
#include "ProfDlgBeton.h"
#include "ProfDlgControle.h"
#include "ProfDlgGrootheden.h"
#include "ProfDlgRegels.h"
#include "ProfDlgToestand.h"
#include "QnString.h"
#include "QnWinServices.h"
#include "VarDlg.h"
#include "VarDlgWaarden.h"
#include "krutl.h"
#include "plat_addr32.h"
#include "plat_krlib.h"

namespace {

// The single dialog state shared by the functions here: the parts buffer being edited, the
// snapshot used for change tests, the selection and the switches. It exists once, so two dialogs
// cannot be edited independently.
ProfDlgDialoog gDialoog{};

// Checks against capacity, not count, so that a commit can reach the free slot behind the last
// entry. Callers that want an existing entry must test the count themselves.
ProfielKeuzeRecord* Entry(KrGlobalArray* lijst, int i) {
    if (!lijst || !lijst->data || i < 0 || i >= lijst->capacity) return nullptr;
    return static_cast<ProfielKeuzeRecord*>(lijst->data) + i;
}

// The parts array of a list entry (its 32-bit handle), null when it has none.
uint8_t* DelenVan(const ProfielKeuzeRecord* e) {
    if (!e || e->DelenAantal <= 0 || !e->DelenPtr) return nullptr;
    return static_cast<uint8_t*>(win32::AddressOfSlot(static_cast<uint32_t>(e->DelenPtr)));
}

void VrijDelen(ProfielKeuzeRecord* e) {
    if (uint8_t* d = DelenVan(e)) {
        // A handle that points at the dialog's own buffers is not the entry's to free.
        if (d != gDialoog.delen && d != gDialoog.bewaardeDelen) {
            // The slot goes before the memory, so that no handle still leads to a freed block.
            win32::ReleaseAddressSlot(d);
            std::free(d);
        }
    }
    e->DelenAantal = 0;
    e->DelenPtr = 0;
}

// The entry gets its own copy of the parts it points at; false when no memory could be had.
bool EigenDelen(ProfielKeuzeRecord* e) {
    // Needed after a record has been copied byte for byte: both records then hold the same handle,
    // and freeing the parts of one would take them from the other. The handle is cleared first, so
    // a failed allocation leaves an entry without parts rather than a shared one.
    const uint8_t* bron = DelenVan(e);
    const int n = e->DelenAantal;
    e->DelenPtr = 0;
    if (!bron || n <= 0) {
        e->DelenAantal = 0;
        return true;
    }
    auto* kopie = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(n) * kProfDlgDeelGrootte));
    if (!kopie) {
        e->DelenAantal = 0;
        OutOfMemoryAbort();
        return false;
    }
    std::memcpy(kopie, bron, static_cast<size_t>(n) * kProfDlgDeelGrootte);
    e->DelenPtr = static_cast<int32_t>(win32::AddressSlot(kopie));
    return true;
}

// Takes the snapshot against which ProfDlg_IsGewijzigd compares. Called after a load and after a
// commit, so both count as unchanged.
void BewaarToestand() {
    ProfDlgDialoog& d = gDialoog;
    const ProfDlgToestand& t = ProfDlg_Toestand();
    std::memcpy(&d.bewaard, &t.werk, sizeof d.bewaard);
    std::memcpy(d.bewaardeDelen, d.delen, sizeof d.delen);
    d.bewaardeDelenAantal = d.delenAantal;
    // The snapshot must point at its own parts buffer. With the handle copied from the working
    // entry, the comparison would read the live buffer twice and miss every edited part.
    if (d.bewaard.VormType == 27 && d.bewaard.Soort == 2 && d.delenAantal > 0)
        d.bewaard.DelenPtr = static_cast<int32_t>(win32::AddressSlot(d.bewaardeDelen));
    std::memcpy(d.bewaardeExtra, d.extra, sizeof d.extra);
}

// These fields follow the referenced entry; name, dimensions and section values remain the entry's
// own.
void NeemReferentieVelden(ProfielKeuzeRecord* w, const ProfielKeuzeRecord* bron) {
    w->MatNr = bron->MatNr;
    w->StafTypeTrekDruk = bron->StafTypeTrekDruk;
    w->ElemType = bron->ElemType;
    w->Reservegetal2 = bron->Reservegetal2;
    w->DruklaagMatNr = bron->DruklaagMatNr;
}

bool IsStapel(const ProfielKeuzeRecord* e) { return e->Soort == 2 && e->VormType == 27; }

// A list of entry numbers: the number is added behind the separator; once the list has passed
// `grens` characters ",..." ends it and the answer is false.
bool VoegNummerToe(std::string& lijst, int nummer, size_t grens, const char* scheiding) {
    // The length is tested before adding, so the text can pass the limit by one number. With a
    // limit of 70, a list of exactly 70 characters still takes one more; the call after that
    // closes it.
    if (lijst.size() > grens) {
        lijst += ",...";
        return false;
    }
    if (!lijst.empty()) lijst += scheiding;
    lijst += std::to_string(nummer);
    return true;
}

// In these package families a concrete entry may refer to another entry. Elsewhere loading and
// committing set ReferentieIndex to the entry's own position.
bool Familie1of23() {
    const int f = ProfDlg_Toestand().pakketFamilie;
    return f == 1 || f == 23;
}

// Any one of the three signs is enough. Without them ProfDlg_VerlaatControle has nothing to check
// and lets the user leave.
bool HeeftBoom(HWND dialog) {
    const QnVarTabDef* def = dialog ? VarDlg_TabDefOf(dialog) : nullptr;
    return def != nullptr || gDialoog.venster != nullptr || !gDialoog.items.empty();
}

}  // namespace

void ProfDlg_NeemReferentieVelden(ProfielKeuzeRecord* doel, const ProfielKeuzeRecord* bron) {
    NeemReferentieVelden(doel, bron);
}

ProfDlgDialoog& ProfDlg_Dialoog() { return gDialoog; }

void ProfDlg_DialoogReset() {
    const std::vector<ProfDlgBoomItem> leeg;
    gDialoog.items.clear();
    gDialoog.items.shrink_to_fit();
    // Both buffers are members of the static state, so just their slots are given up; there is no
    // memory to free.
    win32::ReleaseAddressSlot(gDialoog.delen);
    win32::ReleaseAddressSlot(gDialoog.bewaardeDelen);
    ProfDlgDialoog schoon{};
    gDialoog.bewaard = schoon.bewaard;
    std::memset(gDialoog.delen, 0, sizeof gDialoog.delen);
    std::memset(gDialoog.bewaardeDelen, 0, sizeof gDialoog.bewaardeDelen);
    gDialoog.delenAantal = gDialoog.bewaardeDelenAantal = 0;
    std::memset(gDialoog.extra, 0, sizeof gDialoog.extra);
    std::memset(gDialoog.bewaardeExtra, 0, sizeof gDialoog.bewaardeExtra);
    // Drops the pointers alone; the arrays they refer to are not released here.
    gDialoog.partners = gDialoog.materiaalExtra = nullptr;
    ProfDlg_BetonWerkVrij();
    gDialoog.filter = STR_PRFDBS_ZOEKFILTER{};
    gDialoog.getoondNummer = 0;
    gDialoog.bijschrift[0] = 0;
    gDialoog.referentieGebruikt = gDialoog.referentieBeschikbaar = 0;
    // Minus one means no choice, since 0 is a valid combo position.
    gDialoog.referentieKeuze = -1;
    gDialoog.eigenHm = gDialoog.richting = gDialoog.prodMethode = 0;
    gDialoog.randligger = gDialoog.randType = gDialoog.prodKeuze = 0;
    gDialoog.betonSchakelaars[0] = gDialoog.betonSchakelaars[1] = 0;
    gDialoog.bu[0] = gDialoog.bu[1] = 0;
    std::memset(gDialoog.extraWoorden, 0, sizeof gDialoog.extraWoorden);
    gDialoog.bezig = gDialoog.vernieuwen = gDialoog.naamGetypt = 0;
    gDialoog.f3Start = gDialoog.eersteZichtbaar = 0;
    gDialoog.geselecteerd = -1;
    gDialoog.venster = gDialoog.open = gDialoog.modeless = nullptr;
    gDialoog.sjabloon = 0;
    gDialoog.helpIds[0] = gDialoog.helpIds[1] = 0;
    gDialoog.breedBreedte = gDialoog.smalBreedte = gDialoog.rechterMarge = 0;
    std::memset(gDialoog.bewaardeEnable, 0, sizeof gDialoog.bewaardeEnable);
    gDialoog.enableBewaard = 0;
    ProfDlg_VrijBeelden();
    ProfDlg_VrijPlaatje();
}

// Returns 1 for equal entries, and treats two null pointers as equal. Real values are compared
// with a tolerance, so rounding does not count as a change; integers must match exactly.
int ProfRec_IsGelijk(const ProfielKeuzeRecord* a, const ProfielKeuzeRecord* b) {
    if (!a || !b) return a == b;
    auto d = [](double x, double y) { return KRUTL_dTestEqualRel(x, y, 0.001) != 0; };
    // Ignores case and stops at the field size, so a text that fills its field without a
    // terminator is not read past its end.
    auto t = [](const char* x, const char* y, size_t n) { return strncasecmp(x, y, n) == 0; };
    if (a->Soort != b->Soort || !t(a->TypeTekst, b->TypeTekst, sizeof a->TypeTekst)) return 0;
    // va and vb are compared by position. A new field must be added at the same place in both
    // lists, or unrelated values are compared; the integer lists below work the same way.
    const double va[] = {a->Hoogte, a->Breedte, a->A, a->It, a->Iy, a->Iz, a->Reservegetal, a->Vormfactor,
                         a->tf, a->tw, a->r, a->Zs, a->Ys, a->Reservegetal2, a->HoogteDruklaag, a->Wy, a->FacIy,
                         a->FacWy, a->Exc, a->RandOffset, a->Reservegetal3, a->AGemiddeld, a->Reservegetal4, a->hm,
                         a->Wapeningsstaal, a->Dekking, a->WapPerc, a->DiamHoofdwap, a->DiamFlankwap,
                         a->StrookBreedte, a->StrookFactor, a->Reservegetal6, a->BreedteKopie,
                         a->HoogteZonderDruklaag, a->RekenBreedte};
    const double vb[] = {b->Hoogte, b->Breedte, b->A, b->It, b->Iy, b->Iz, b->Reservegetal, b->Vormfactor,
                         b->tf, b->tw, b->r, b->Zs, b->Ys, b->Reservegetal2, b->HoogteDruklaag, b->Wy, b->FacIy,
                         b->FacWy, b->Exc, b->RandOffset, b->Reservegetal3, b->AGemiddeld, b->Reservegetal4, b->hm,
                         b->Wapeningsstaal, b->Dekking, b->WapPerc, b->DiamHoofdwap, b->DiamFlankwap,
                         b->StrookBreedte, b->StrookFactor, b->Reservegetal6, b->BreedteKopie,
                         b->HoogteZonderDruklaag, b->RekenBreedte};
    for (size_t i = 0; i < std::size(va); ++i)
        if (!d(va[i], vb[i])) return 0;
    for (int i = 0; i < 8; ++i)
        if (!d(a->Maten[i], b->Maten[i])) return 0;
    const int32_t ia[] = {a->Reservekort, a->MatNr, a->VormType, a->StafTypeTrekDruk, a->ElemType, a->DruklaagMatNr,
                          a->ExcAuto, a->DiversKeuze, a->Referentie, a->ReferentieIndex, a->hmAuto, a->DelenAantal,
                          a->BetonMatNr, a->WapKeuze, a->AantalHoofdwap, a->AantalFlankwap, a->Reservegetal5,
                          a->StrookVerhoogd, a->Verbonden100};
    const int32_t ib[] = {b->Reservekort, b->MatNr, b->VormType, b->StafTypeTrekDruk, b->ElemType, b->DruklaagMatNr,
                          b->ExcAuto, b->DiversKeuze, b->Referentie, b->ReferentieIndex, b->hmAuto, b->DelenAantal,
                          b->BetonMatNr, b->WapKeuze, b->AantalHoofdwap, b->AantalFlankwap, b->Reservegetal5,
                          b->StrookVerhoogd, b->Verbonden100};
    for (size_t i = 0; i < std::size(ia); ++i)
        if (ia[i] != ib[i]) return 0;
    if (!KRUTL_fTestEqualRel(a->PlaatBreedte, b->PlaatBreedte, 0.001f)) return 0;
    if (!t(a->Omschrijving, b->Omschrijving, sizeof a->Omschrijving) || !t(a->Naam, b->Naam, sizeof a->Naam)) return 0;
    // The parts: the same count, equal integers and six measures within 0.001.
    const uint8_t* pa = DelenVan(a);
    const uint8_t* pb = DelenVan(b);
    // The counts were found equal above, so a's count bounds both arrays. If either side has no
    // parts array, the part comparison is skipped.
    for (int i = 0; i < a->DelenAantal && pa && pb; ++i) {
        GESTAPELD_PROF_OPPERV x, y;
        // Copied out because the parts are kept as raw bytes at a fixed stride, without relying on
        // their alignment.
        std::memcpy(&x, pa + i * kProfDlgDeelGrootte, sizeof x);
        std::memcpy(&y, pb + i * kProfDlgDeelGrootte, sizeof y);
        const double mx[] = {x.z_onder, x.h, x.b_onder, x.b_boven, x.x_onder, x.x_boven};
        const double my[] = {y.z_onder, y.h, y.b_onder, y.b_boven, y.x_onder, y.x_boven};
        if (x.druklaag != y.druklaag || x.mat != y.mat) return 0;
        for (int k = 0; k < 6; ++k)
            if (!d(mx[k], my[k])) return 0;
    }
    // The Dividared block is compared byte for byte, not value by value with the tolerance.
    if (std::memcmp(a->Dividared, b->Dividared, sizeof a->Dividared) != 0) return 0;
    for (int i = 0; i < 13; ++i)
        if (!d(a->Deltabeam[i], b->Deltabeam[i])) return 0;
    return 1;
}

int ProfDlg_IsGewijzigd() {
    ProfDlgDialoog& d = gDialoog;
    ProfDlgToestand& t = ProfDlg_Toestand();
    // Trailing blanks would otherwise count as a change. The trimming alters both names in place,
    // not just for the comparison.
    QN_TrimRight(d.bewaard.Naam);
    QN_TrimRight(t.werk.Naam);
    if (!ProfRec_IsGelijk(&d.bewaard, &t.werk)) return 1;
    if ((t.opties & 0x10) && std::memcmp(d.bewaardeExtra, d.extra, sizeof d.extra) != 0) return 1;
    return ProfDlg_BetonGewijzigd();
}

// Loads entry a (0-based) into the working copy. Below the count it is read from the list; beyond
// it, a positive index starts from whatever the working copy holds, and index 0 starts from an
// empty record. Returns 0 when a side array could not grow.
int ProfDlg_SelecteerProfiel(HWND dialog, int a, int eerstBewaren, int bijwerken, int boomItem) {
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlgDialoog& d = gDialoog;
    KrGlobalArray* lijst = t.profielen;
    // Must come first: the load below overwrites the working copy, and unsaved edits would be
    // lost.
    if (eerstBewaren) ProfDlg_BewaarWerkProfiel(dialog);
    // Taken from the outgoing entry, for the comparison that decides whether the material list has
    // to be refilled.
    const uint32_t oudMasker = ProfDlg_ToegestaneMateriaalSoorten(&t.werk, t.materialen);
    // Set while a different entry than the one on show is being loaded, and cleared again at the
    // end.
    if (dialog) VarDlg_SetUserData(dialog, a != d.getoondNummer - 1);
    ProfielKeuzeRecord& w = t.werk;
    const int count = lijst ? lijst->count : 0;
    if (a < count) {
        std::memcpy(&w, Entry(lijst, a), sizeof w);
        // A concrete entry keeps its stored reference, and counts as using one when it points
        // elsewhere: entry 4 with index 2 does, entry 2 with index 2 does not.
        if (Familie1of23() && ProfRec_IsBetonElement(&w, t.materialen))
            d.referentieGebruikt = a != w.ReferentieIndex;
        else {
            d.referentieGebruikt = 0;
            w.ReferentieIndex = a;
        }
        // An entry with more parts than the buffer holds keeps only what fits.
        const int n = std::clamp(static_cast<int>(w.DelenAantal), 0, kProfDlgMaxDelen);
        const uint8_t* bron = DelenVan(&w);
        d.delenAantal = bron ? n : 0;
        if (bron && n > 0) std::memcpy(d.delen, bron, static_cast<size_t>(n) * kProfDlgDeelGrootte);
        if (IsStapel(&w) && d.delenAantal > 0) {
            w.DelenAantal = d.delenAantal;
            // The working copy now points at the dialog's buffer, so edits to parts leave the list
            // entry alone until the commit. The source pointer had to be read before this handle
            // is replaced.
            w.DelenPtr = static_cast<int32_t>(win32::AddressSlot(d.delen));
        }
        if (w.Soort == 50) ProfDlg_DividaredAantallenUitNaam(&w);
    } else if (a > 0) {
        w.hmAuto = 1;
        w.ReferentieIndex = a;
        d.referentieGebruikt = 0;
    } else {
        std::memset(&w, 0, sizeof w);
        w.ExcAuto = 1;
        w.hmAuto = 1;
        w.ReferentieIndex = 0;
        d.referentieGebruikt = 0;
        w.DiversKeuze = ProfDlg_StandaardKlasseCode(KrCon_NormBeton());
        d.delenAantal = 0;
    }
    ProfDlg_RandliggerUitNaam(&w);  // the edge-beam switches of 13717 to 13719 follow the loaded name
    // Fetches the shared fields again, so changes made to the source since the last commit arrive
    // here. The extra count test is needed because Entry accepts slots up to the capacity.
    if (d.referentieGebruikt) {
        if (const ProfielKeuzeRecord* bron = Entry(lijst, w.ReferentieIndex); bron && w.ReferentieIndex < count)
            NeemReferentieVelden(&w, bron);
    }
    d.eigenHm = w.hmAuto != 1;
    d.richting = ProfDlg_BepaalRichting(&w);
    int32_t gewalst = 0, methode = 0;
    KRPRF_GetDefaultProdMethode(w.Naam, &gewalst, &methode);
    // Refills the material list when the production method changes or when the old and new entry
    // have no permitted material kind in common, as with masks 0110 and 1001.
    const bool vulMateriaal = methode != d.prodMethode ||
                              (oudMasker & ProfDlg_ToegestaneMateriaalSoorten(&w, t.materialen)) == 0;
    d.prodMethode = methode;
    if ((t.opties & PROFDLG_BETON_BITS) && d.partners) {
        // KrGlobalArray_Resize answers 0 when the list has grown.
        if (a >= d.partners->capacity && KrGlobalArray_Resize(d.partners, a + 5, 0) != 0) return 0;
        d.partners->current = a;
        // The working copy takes the entry's record (a new entry keeps the copy it has).
        ProfDlg_BetonLaad(a);
    }
    if ((t.opties & 0x10) && d.materiaalExtra) {
        // MatNr counts from 1 and the array from 0; a number below 1 uses the first record. MatNr
        // 3 reads at byte offset 180.
        const int m = w.MatNr < 1 ? 0 : w.MatNr - 1;
        if (m >= d.materiaalExtra->capacity && KrGlobalArray_Resize(d.materiaalExtra, m + 5, 0) != 0) return 0;
        if (m < d.materiaalExtra->count)
            std::memcpy(d.extra, static_cast<uint8_t*>(d.materiaalExtra->data) + m * 90, sizeof d.extra);
    }
    d.getoondNummer = a + 1;
    // A long name is cut to the caption's width.
    if (std::snprintf(d.bijschrift, sizeof d.bijschrift, "%d:%s", a + 1, a < count ? Entry(lijst, a)->Naam : w.Naam) < 0)
        d.bijschrift[0] = '\0';
    // Set before the commit further down, because ProfDlg_BewaarWerkProfiel writes to the current
    // entry.
    if (lijst) lijst->current = a;
    BewaarToestand();
    if (vulMateriaal && t.detailPagina)
        ProfDlg_VulMateriaalLijstVoorProfiel(GetDlgItem(t.detailPagina, IDC_PROFDLG_MATNR), &w, t.materialen);
    if (bijwerken && lijst) {
        // Selecting beyond the end appends: the count is raised, though not above the limit, and
        // the commit fills the slot.
        if (a >= lijst->count) {
            lijst->count = std::min(std::max(lijst->count, a + 1), lijst->limit);
            ProfDlg_BewaarWerkProfiel(dialog);
        }
        ProfDlg_ItemsLijstBijwerken();
        if (dialog) {
            // Entry a sits at position a + 1 of the items; if that position does not exist,
            // template 0 is shown.
            ProfDlg_ToonDetail(dialog, d.items.size() > static_cast<size_t>(a + 1) ? d.items[a + 1].sjabloon : 0);
            ProfDlg_Vernieuw(dialog);
            ProfDlg_ZetBeschikbaarheid(dialog, a + 1);
            if (boomItem) ProfDlg_SelecteerBoomItem(dialog);
        }
    }
    if (dialog) VarDlg_SetUserData(dialog, 0);
    return 1;
}

// Writes the working copy to the current list entry. Derived quantities are computed first so that
// the list receives them, then the parts are stored, and finally the concrete data and the
// snapshot are brought up to date.
void ProfDlg_BewaarWerkProfiel(HWND dialog) {
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlgDialoog& d = gDialoog;
    KrGlobalArray* lijst = t.profielen;
    ProfielKeuzeRecord& w = t.werk;
    if (!lijst || !lijst->data) return;
    const int huidig = std::max(0, lijst->current);
    if (huidig >= lijst->capacity) return;  // no slot for the entry: the list keeps what it has
    const bool beton = ProfRec_IsBetonElement(&w, t.materialen);
    // Entries that cannot refer to another one point at themselves.
    if (!Familie1of23() || !beton) w.ReferentieIndex = huidig;
    ProfDlg_MarkeerBijzonderMateriaal(ProfDlg_MateriaalSoort(&w, t.materialen));
    // An empty material combo reads back as -1: the entry keeps the number it had.
    if (w.MatNr < 0) w.MatNr = d.bewaard.MatNr >= 0 ? d.bewaard.MatNr : 0;
    w.hmAuto = d.eigenHm ? 0 : 1;
    // Keeps the low 16 bits alone; 0x10005 is stored as 5.
    w.DiversKeuze &= 0xFFFF;
    ProfDlg_Grootheden(t.detailPagina, &w);
    ProfDlg_Samengesteld(dialog, &w);
    const int16_t mat = ProfDlg_MateriaalSoort(&w, t.materialen);
    // The description survives for material kinds 2, 3 and 11 and is emptied for the others.
    if (w.Omschrijving[0] && mat != 2 && mat != 11 && mat != 3) w.Omschrijving[0] = 0;
    ProfielKeuzeRecord* doel = Entry(lijst, huidig);
    if (IsStapel(&w)) {
        // The list entry owns its parts: resized to the buffer and filled from it.
        uint8_t* oud = DelenVan(doel);
        // The dialog's own buffers did not come from the heap, so they must not reach realloc or
        // free.
        if (oud == d.delen || oud == d.bewaardeDelen) oud = nullptr;
        const size_t n = static_cast<size_t>(d.delenAantal) * kProfDlgDeelGrootte;
        uint8_t* nieuw = nullptr;
        if (n > 0) {
            // realloc may move the block, so the old slot is given up first and a new one is
            // requested for the result.
            if (oud) win32::ReleaseAddressSlot(oud);
            nieuw = static_cast<uint8_t*>(std::realloc(oud, n));
            if (!nieuw) {
                OutOfMemoryAbort();
                return;
            }
            std::memcpy(nieuw, d.delen, n);
        } else if (oud) {
            win32::ReleaseAddressSlot(oud);
            std::free(oud);
        }
        if (w.DruklaagMatNr < 1) w.DruklaagMatNr = 1;
        w.Referentie = 0;
        // The whole record is copied, including a handle to the dialog's buffer. The next lines
        // give the list entry its own block and leave the working copy on the buffer; without them
        // both would share it.
        std::memcpy(doel, &w, sizeof w);
        doel->DelenAantal = d.delenAantal;
        doel->DelenPtr = nieuw ? static_cast<int32_t>(win32::AddressSlot(nieuw)) : 0;
        w.DelenAantal = d.delenAantal;
        w.DelenPtr = d.delenAantal > 0 ? static_cast<int32_t>(win32::AddressSlot(d.delen)) : 0;
    } else {
        // Beyond the count the slot holds no live entry, so its handle must not be followed.
        if (huidig < lijst->count) VrijDelen(doel);
        w.DelenAantal = 0;
        w.DelenPtr = 0;
        std::memcpy(doel, &w, sizeof w);
    }
    // Grows the list when the slot right behind the last entry was written; otherwise the count
    // stays.
    lijst->count = std::max(lijst->count, huidig + 1);
    ProfDlg_BetonBewaar();
    BewaarToestand();
}

// Returns 1 when the entry may go. Otherwise it shows the 1-based numbers of the concrete entries
// that refer to it and returns 0.
int ProfDlg_ReferentieCheck(HWND dialog, int index) {
    ProfDlgToestand& t = ProfDlg_Toestand();
    KrGlobalArray* lijst = t.profielen;
    if (!lijst) return 1;
    std::string nummers;
    for (int i = 0; i < lijst->count; ++i) {
        if (i == index) continue;
        const ProfielKeuzeRecord* e = Entry(lijst, i);
        // Only concrete elements take values from the entry they refer to; others just shift.
        if (e->ReferentieIndex != index || !ProfRec_IsBetonElement(e, t.materialen)) continue;
        if (!VoegNummerToe(nummers, i + 1, 1014, ", ")) break;
    }
    if (nummers.empty()) return 1;
    std::string tekst;
    const HMODULE lib = KRLIB_GetTxtLib();
    // Text 0 of the resource is the caption; the texts from 1 on form the message, followed by the
    // numbers.
    for (int n = 1; n < GetResTekstAantal(lib, "PROF_WAPVERWERR"); ++n) tekst += std::string(GetResTekst(lib, "PROF_WAPVERWERR", n)) + "\n";
    tekst += nummers;
    MessageBoxProduct(dialog, tekst.c_str(), GetResTekst(lib, "PROF_WAPVERWERR", 0), MB_OK | MB_ICONEXCLAMATION);
    return 0;
}

// Looks in both directions. An entry that refers to itself is tested against the entries using it;
// one that refers elsewhere is tested against its source. Returns 0 after reporting a mismatch.
int ProfDlg_WapeningConsistentie(HWND dialog) {
    ProfDlgToestand& t = ProfDlg_Toestand();
    KrGlobalArray* lijst = t.profielen;
    if (!lijst || !lijst->data) return 1;
    const ProfielKeuzeRecord& w = t.werk;
    const int huidig = lijst->current;
    // Another kind, or both stacked with another part count.
    auto anders = [](const ProfielKeuzeRecord& a, const ProfielKeuzeRecord& b) {
        // Two stacked profiles with 2 and 3 parts count as different even though their kind is the
        // same.
        return a.Soort != b.Soort || (IsStapel(&a) && IsStapel(&b) && a.DelenAantal != b.DelenAantal);
    };
    const HMODULE lib = KRLIB_GetTxtLib();
    if (w.ReferentieIndex == huidig) {
        std::string nummers;
        for (int i = 0; i < lijst->count; ++i) {
            const ProfielKeuzeRecord* e = Entry(lijst, i);
            if (i == huidig || !e || e->ReferentieIndex != huidig || !ProfRec_IsBetonElement(e, t.materialen) ||
                !anders(*e, w))
                continue;
            if (!VoegNummerToe(nummers, i + 1, 70, ",")) break;
        }
        if (nummers.empty()) return 1;
        MessageResText(dialog, lib, "PROF_WAPVERWERR3", MB_OK | MB_ICONEXCLAMATION, nummers.c_str(), huidig + 1);
        return 0;
    }
    const int a = w.ReferentieIndex;
    const ProfielKeuzeRecord* bron = a >= 0 && a < lijst->count ? Entry(lijst, a) : nullptr;
    if (!bron || !anders(w, *bron)) return 1;
    // One byte longer than the field, so the copy is terminated even when the name fills it.
    char naam[sizeof bron->Naam + 1] = {0};
    std::memcpy(naam, bron->Naam, sizeof bron->Naam);
    MessageResText(dialog, lib, "PROF_WAPVERWERR2", MB_OK | MB_ICONEXCLAMATION, huidig + 1, a + 1, naam);
    return 0;
}

// Inserts an entry at a and selects it; returns 0 with the list unextended when a check fails or
// there is no room.
int ProfDlg_VoegProfielIn(HWND dialog, int a) {
    ProfDlgToestand& t = ProfDlg_Toestand();
    KrGlobalArray* lijst = t.profielen;
    if (!lijst) return 0;
    // A typed name is processed first, then the page is checked and committed. This has to happen
    // before entries shift, because the commit goes to the current position.
    ProfDlg_NaamIngetypt(dialog);
    if (!ProfDlg_VerlaatControle(dialog)) return 0;
    ProfDlg_BewaarWerkProfiel(dialog);
    if (lijst->count >= lijst->limit) {
        MessageResText(dialog, KRLIB_GetTxtLib(), "PROFTDLG_MAXDIM", MB_OK | MB_ICONEXCLAMATION, lijst->limit);
        return 0;
    }
    if (lijst->count >= lijst->capacity && KrGlobalArray_Resize(lijst, lijst->count + 5, 0) != 0) return 0;
    a = std::clamp(a, 0, static_cast<int>(lijst->count));
    // The concrete data make room first; if that is refused, the profile list has not been shifted
    // yet.
    if (!ProfDlg_BetonVoegIn(a, lijst->count)) return 0;
    // Fetched after the resize, which may have moved the data.
    auto* e = static_cast<ProfielKeuzeRecord*>(lijst->data);
    if (a < lijst->count) {
        // The entry at a is duplicated: A B C with a = 1 becomes A B B C. The first copy keeps the
        // original parts, the second gets new ones.
        std::memmove(e + a + 1, e + a, static_cast<size_t>(lijst->count - a) * sizeof *e);
        // The entry at a and its copy at a + 1 each own their parts.
        EigenDelen(&e[a + 1]);
    } else if (a > 0) {
        // Appending takes the current entry as the example for the new one.
        std::memcpy(&e[a], Entry(lijst, std::clamp(static_cast<int>(lijst->current), 0, lijst->count - 1)), sizeof *e);
        if (!EigenDelen(&e[a])) return 0;
    }
    lijst->count += 1;
    // References at or behind a move along with their entries; the new entry refers to itself.
    // References 0, 1, 1 with an insert at 1 become 0, 1, 2, 2.
    for (int i = 0; i < lijst->count; ++i)
        if (i != a && e[i].ReferentieIndex >= a) e[i].ReferentieIndex += 1;
    e[a].ReferentieIndex = a;
    // Keeps the current position on the same entry after the shift; an append moves nothing.
    if (lijst->current >= a && a < lijst->count - 1) lijst->current += 1;
    ProfDlg_ItemsLijstBijwerken();
    ProfDlg_SelecteerProfiel(dialog, a, 0, 1, 1);
    return 1;
}

void ProfDlg_VerwijderProfiel(HWND dialog, int a) {
    ProfDlgToestand& t = ProfDlg_Toestand();
    KrGlobalArray* lijst = t.profielen;
    if (!lijst || a < 0 || a >= lijst->count) return;
    // Refuses while concrete entries still take values from this one, since their references would
    // end up at another entry.
    if (!ProfDlg_ReferentieCheck(dialog, a)) return;
    auto* e = static_cast<ProfielKeuzeRecord*>(lijst->data);
    ProfDlg_BetonVerwijder(a);
    // Must precede the move, which overwrites the handle to these parts.
    VrijDelen(&e[a]);
    std::memmove(e + a, e + a + 1, static_cast<size_t>(lijst->count - a - 1) * sizeof *e);
    lijst->count -= 1;
    std::memset(&e[lijst->count], 0, sizeof *e);  // the freed slot: no name, no parts of another entry
    lijst->current = std::clamp(static_cast<int>(lijst->current), 0, std::max(0, lijst->count - 1));
    // References 0, 1, 2 become 0, 1 after entry 1 is removed. Entries that are not concrete may
    // still refer to the removed one, so the result is kept from going below 0.
    for (int i = 0; i < lijst->count; ++i)
        if (e[i].ReferentieIndex >= a) e[i].ReferentieIndex = std::max(0, e[i].ReferentieIndex - 1);
    if (lijst->count == 0) {
        // The list keeps one entry: the dialog writes its first entry in place.
        lijst->count = 0;
    }
    ProfDlg_ItemsLijstBijwerken();
    // Called without committing: the working copy still holds the removed entry and would be
    // written over its successor. With an empty list this call starts a blank entry and commits it
    // as the first.
    ProfDlg_SelecteerProfiel(dialog, lijst->current, 0, 1, 1);
}

// Returns 1 when the page may be left. The section is checked first, then the beam dimensions,
// then the composite values, and the controls are read last.
int ProfDlg_VerlaatControle(HWND dialog) {
    ProfDlgDialoog& d = gDialoog;
    // Moving the focus or reading controls can raise notifications that lead back here; a nested
    // call is let through at once.
    if (!HeeftBoom(dialog) || d.bezig) return 1;
    d.bezig = 1;
    int uit = 0;
    ProfDlgToestand& t = ProfDlg_Toestand();
    if (ProfDlg_ControleerDoorsnede(dialog)) {
        const int r = KRPRF_IsBalkProfiel(static_cast<KRPRF_TYPE>(t.werk.Soort)) ? ProfDlg_ControleerAfmetingen(dialog) : 0;
        // The bits choose the field to correct: 1 goes to B1, 6 to H1, 4 to B2 and 8 to H2. The
        // results 2 and 99 also refuse, but leave the focus where it is.
        if (r != 0 && r != 99 && r != 2) {
            const int id = (r & 1) ? IDC_PROFDLG_B1 : (r & 2) ? IDC_PROFDLG_H1 : (r & 4) ? IDC_PROFDLG_B2 : IDC_PROFDLG_H2;
            if (t.detailPagina) SetFocus(GetDlgItem(t.detailPagina, id));
        } else if (r == 0 && ProfDlg_Samengesteld(dialog, &t.werk)) {
            QnVarTabDef* def = dialog ? VarDlg_TabDefOf(dialog) : nullptr;
            if (def) {
                int ok = VarDlg_ReadPage(dialog, ProfDlg_Bindingen());
                if (ok && t.detailPagina) ok = VarDlg_ReadControls(t.detailPagina, ProfDlg_Bindingen(), nullptr, true);
                // The outcome is kept with the tab definition as well as returned; a failed page
                // read skips the detail page.
                def->valid = ok;
                uit = ok;
            } else {
                uit = 1;
            }
        }
    }
    d.bezig = 0;
    return uit;
}

int ProfDlg_VulReferentieLijst(HWND page) {
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlgDialoog& d = gDialoog;
    HWND combo = page ? GetDlgItem(page, IDC_PROFDLG_REFKEUZE) : nullptr;
    if (combo) SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    d.referentieBeschikbaar = 0;
    d.referentieKeuze = -1;
    KrGlobalArray* lijst = t.profielen;
    int teller = 0;
    const int huidig = lijst ? lijst->current : 0;
    for (int i = 0; lijst && i < lijst->count; ++i) {
        // The current entry is read from the working copy, because its edits may not be in the
        // list yet.
        const ProfielKeuzeRecord* e = i == huidig ? &t.werk : Entry(lijst, i);
        if (!ProfRec_IsBetonElement(e, t.materialen) || e->Soort != t.werk.Soort) continue;
        ++teller;
        // Offers entries that refer to themselves, plus the current one. An entry that borrows its
        // values is thus not offered as a source, which prevents chains.
        if (i == huidig || e->ReferentieIndex == i) {
            ProfDlgBoomItem item{};
            ProfDlg_LijstItem(i, &item);
            if (combo) {
                const LRESULT pos = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.tekst));
                // Entries are skipped above, so a combo position is not a list index; the index
                // travels as item data.
                SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(pos), i);
            }
        }
    }
    // The teller includes the current entry and those not offered, so it takes at least two
    // concrete entries of this kind.
    d.referentieBeschikbaar = teller > 1 && Familie1of23();
    return ProfDlg_SelecteerReferentie(page);
}

// Selects the item whose data equals the working entry's reference. Without a match it returns the
// number of items, one past the last position, and leaves referentieKeuze as it was.
int ProfDlg_SelecteerReferentie(HWND page) {
    ProfDlgDialoog& d = gDialoog;
    HWND combo = page ? GetDlgItem(page, IDC_PROFDLG_REFKEUZE) : nullptr;
    const int n = combo ? static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0)) : 0;
    for (int i = 0; i < n; ++i) {
        if (SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(i), 0) == ProfDlg_Toestand().werk.ReferentieIndex) {
            SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
            d.referentieKeuze = i;
            return i;
        }
    }
    return n;
}

// Applies the chosen reference to the working copy; the list changes at the next commit. With the
// switch off, the entry refers to itself again.
void ProfDlg_NeemReferentie(HWND page) {
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlgDialoog& d = gDialoog;
    KrGlobalArray* lijst = t.profielen;
    const int huidig = lijst ? lijst->current : 0;
    if (d.referentieGebruikt) {
        HWND combo = page ? GetDlgItem(page, IDC_PROFDLG_REFKEUZE) : nullptr;
        if (!combo || d.referentieKeuze < 0) return;
        // referentieKeuze is a combo position, so the list index is taken from the item data.
        t.werk.ReferentieIndex = static_cast<int32_t>(SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(d.referentieKeuze), 0));
        if (t.werk.ReferentieIndex != huidig && t.werk.ReferentieIndex < (lijst ? lijst->count : 0))
            NeemReferentieVelden(&t.werk, Entry(lijst, t.werk.ReferentieIndex));
    } else {
        t.werk.ReferentieIndex = huidig;
    }
}

void ProfDlg_VernieuwBoomItem(int i, HWND dialog) {
    ProfDlgDialoog& d = gDialoog;
    ProfDlg_ItemsLijstBijwerken();
    if (dialog && static_cast<size_t>(i + 1) < d.items.size()) {
        ProfDlg_ToonDetail(dialog, d.items[static_cast<size_t>(i + 1)].sjabloon);
        ProfDlg_Vernieuw(dialog);
        ProfDlg_ZetBeschikbaarheid(dialog, i + 1);
        // Clears the modified mark that Windows keeps for the edit control, so that the refreshed
        // name does not look typed by the user.
        SendDlgItemMessageA(dialog, IDC_PROFDLG_NAAM, EM_SETMODIFY, 0, 0);
    }
    ProfDlg_BewaarWerkProfiel(dialog);
}
