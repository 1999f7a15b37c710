// The profile dialog's definition: the binding table, the pages and the tab definition; the
// detail templates and images of tree items; the entry ShowProfileDialog and the destroy step.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "KrConAntwoorden.h"
#include "KrConRekModel.h"
#include "ProfDlg.h"
#include "ProfDlgBeton.h"
#include "ProfDlgToestand.h"
#include "ProfDlgVensters.h"
#include "QnWinServices.h"
#include "VarDlg.h"
#include "VarDlgWaarden.h"
#include "plat_krbet_hulp.h"
#include "plat_krlib.h"

namespace {

// These tables live as long as the library and are reused by each opening of the dialog. The
// bindings hold raw pointers into the state objects, so the working record has to be overwritten
// in place and never moved.
QnVarBinding gBind[kProfDlgBindingen];
QnVarExtra gExtra[kProfDlgBindingen];
QnVarPageDef gPaginas[2];
QnVarTabDef gTab;
bool gGebouwd = false;
int32_t gDummy[8];

// One row of the binding table before it is copied into the engine's form. The factor turns the
// stored value into the shown one, 1000 for metres to mm, and min and max are in shown units: a
// slot dimension with limits 10 and 999 is stored as 0.010 to 0.999.
struct Regel {
    int id;
    int32_t type, kind;
    const char* format;
    float min, max;
    double factor;
    int32_t parameter;
    int enable;
};

void Zet(int i, const Regel& r, void* variabele) {
    QnVarBinding& b = gBind[i];
    // The row is emptied first, so fields that are not set below hold their defaults.
    b = QnVarBinding{};
    b.type = r.type;
    b.kind = r.kind;
    b.format = r.format;
    b.minimum = r.min;
    b.maximum = r.max;
    b.id = r.id;
    b.flags = r.id == IDC_PROFDLG_BOOM ? 0 : VARDLG_EIGEN_NAAM;
    b.variable = variabele;
    b.parameter = r.parameter;
    b.factor = r.factor;
    b.enable = r.enable;
}

// The low half of a 32-bit field, transferred as a signed 16-bit value.
void* Laag(int32_t* veld) { return veld; }

// Fills gBind row by row; the row number follows from the order of the add calls. The type in each
// row must match the storage of the field behind its pointer, because the pointer itself is
// untyped and the compiler cannot check it.
void Bouw() {
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlgDialoog& d = ProfDlg_Dialoog();
    ProfielKeuzeRecord& w = t.werk;
    uint8_t* dv = w.Dividared;
    int i = 0;
    auto add = [&](Regel r, void* v) { Zet(i++, r, v); };
    constexpr int32_t S = VARDLG_SHORT, I = VARDLG_INT, D = VARDLG_DOUBLE, F = VARDLG_FLOAT, T = VARDLG_TEXT;
    add({60001, I, VARDLG_DROPLIST, "%d", 1, 100, 1, 1, 1}, &d.getoondNummer);
    add({13021, T, VARDLG_EDIT, "%s", 0, 0, 1, 47, 1}, w.Naam);
    add({13017, D, VARDLG_EDIT, "%.3lf", 1, 100000, 1000, 0, 1}, &w.Breedte);
    add({13018, D, VARDLG_EDIT, "%.3lf", 0.01f, 100000, 1000, 0, 1}, &w.Hoogte);
    add({13799, D, VARDLG_EDIT, "%.3lf", 1, 100000, 1000, 0, 1}, &w.StrookBreedte);
    add({13039, D, VARDLG_EDIT, "%.3lf", 1, 100000, 1000, 0, 1}, &w.Maten[0]);
    add({13022, D, VARDLG_EDIT, "%.3lf", 1, 100000, 1000, 0, 1}, &w.Maten[1]);
    add({13041, D, VARDLG_EDIT, "%.3lf", 1, 100000, 1000, 0, 1}, &w.Maten[2]);
    add({13035, D, VARDLG_EDIT, "%.3lf", 1, 100000, 1000, 0, 1}, &w.Maten[3]);
    // Two sets of buttons share one variable: 13034 and 13955 both stand for 1, 13038 and 13954
    // both for 0, while 2 and 3 exist only in the second set.
    const int richtingen[6][2] = {{13034, 1}, {13038, 0}, {13954, 0}, {13955, 1}, {13956, 2}, {13957, 3}};
    for (const auto& r : richtingen) add({r[0], I, VARDLG_RADIO, "%d", 0, 0, 1, r[1], 1}, &d.richting);
    // Words 4, 6 and 8 of the material-extras work record.
    add({13708, S, VARDLG_DROPLIST, "%d", 0, 0, 1, 0, 1}, d.extra + 4);
    add({13710, S, VARDLG_COMBODATA, "%d", 0, 0, 1, 0, 1}, d.extra + 6);
    add({13709, S, VARDLG_DROPLIST, "%d", 0, 0, 1, 0, 1}, d.extra + 8);
    add({13019, S, VARDLG_COMBODATA, "%d", 0, 0, 1, 0, 1}, &w.MatNr);
    add({13032, S, VARDLG_DROPLIST, "%d", 0, 0, 1, 0, 1}, &w.StafTypeTrekDruk);
    add({13059, S, VARDLG_COMBODATA, "%d", 0, 0, 1, 0, 1}, &w.ElemType);
    add({13060, T, VARDLG_EDIT, "%s", 0, 0, 1, 23, 1}, w.Omschrijving);
    add({13027, D, VARDLG_EDIT, "%.4le", 1e-10f, 1e20f, 1e6, 0, 1}, &w.A);
    add({13030, D, VARDLG_EDIT, "%.4le", 1e-10f, 1e20f, 1e12, 0, 1}, &w.It);
    add({13028, D, VARDLG_EDIT, "%.4le", 1e-10f, 1e20f, 1e12, 0, 1}, &w.Iy);
    add({13025, D, VARDLG_EDIT, "%.3lf", 0, 99, 1, 0, 1}, &w.Vormfactor);
    add({13023, D, VARDLG_EDIT, "%.3lf", 0.01f, 1000000, 1000, 0, 1}, &w.Zs);
    add({13024, D, VARDLG_EDIT, "%.3lf", 0.01f, 100000, 1000, 0, 1}, &w.Ys);
    add({13020, D, VARDLG_EDIT, "%.3lf", 0, 100000, 1000, 0, 1}, &w.HoogteDruklaag);
    // Laag hands over the address of the 32-bit field itself, which on little-endian Windows is
    // also the address of its low half. A 16-bit transfer leaves the high half as it was, so
    // values in these fields have to fit in 16 bits.
    add({13073, S, VARDLG_COMBODATA, "%d", 0, 0, 1, 0, 1}, Laag(&w.DruklaagMatNr));
    add({13712, D, VARDLG_EDIT, "%.4le", 1e-10f, 1e15f, 1e9, 0, 2}, &w.Wy);
    add({13713, D, VARDLG_EDIT, "%.3lf", 0.01f, 1, 1, 0, 2}, &w.FacIy);
    add({13714, D, VARDLG_EDIT, "%.3lf", 0.01f, 1, 1, 0, 2}, &w.FacWy);
    add({13026, D, VARDLG_EDIT, "%.3lf", -99999, 99999, 1000, 0, 1}, &w.Exc);
    add({13716, S, VARDLG_CHECK, "%d", 0, 0, 1, 1, 1}, &w.ExcAuto);
    add({13717, I, VARDLG_CHECK, "%d", 0, 0, 1, 1, 2}, &d.randligger);
    add({13747, I, VARDLG_CHECK, "%d", 0, 0, 1, 1, 2}, &d.betonSchakelaars[0]);
    add({13960, I, VARDLG_CHECK, "%d", 0, 0, 1, 1, 2}, &d.betonSchakelaars[1]);
    add({13742, I, VARDLG_CHECK, "%d", 0, 0, 1, 1, 1}, &d.eigenHm);
    add({13718, I, VARDLG_RADIO, "%d", 0, 0, 1, 1, 2}, &d.randType);
    add({13719, I, VARDLG_RADIO, "%d", 0, 0, 1, 2, 2}, &d.randType);
    add({13740, I, VARDLG_RADIO, "%d", 0, 0, 1, 1, 2}, &d.prodKeuze);
    add({13741, I, VARDLG_RADIO, "%d", 0, 0, 1, 2, 2}, &d.prodKeuze);
    add({13736, D, VARDLG_EDIT, "%.0lf", 45, 9999.99f, 1, 0, 2}, &d.bu[0]);
    add({13737, D, VARDLG_EDIT, "%.0lf", 45, 9999.99f, 1, 0, 2}, &d.bu[1]);
    add({13743, D, VARDLG_EDIT, "%.0lf", 10, 9999.99f, 1000, 0, 2}, &w.hm);
    add({13746, S, VARDLG_COMBODATA, "%d", 0, 0, 1, 0, 1}, Laag(&w.Referentie));
    add({13744, I, VARDLG_GROUPCHECK, "%d", 0, 0, 1, 1, 2}, &d.referentieGebruikt);
    add({13745, I, VARDLG_DROPLIST, "%d", 0, 0, 1, 0, 1}, &d.referentieKeuze);
    add({13061, S, VARDLG_COMBODATA, "%d", 0, 0, 1, 0, 1}, Laag(&w.DiversKeuze));
    add({13066, S, VARDLG_COMBODATA, "%d", 0, 0, 1, 0, 1}, Laag(&w.BetonMatNr));
    add({13065, D, VARDLG_COMBOEDIT, "%.0lf", 220, 500, 1, 0, 1}, &w.Wapeningsstaal);
    add({13755, D, VARDLG_EDIT, "%.1lf", 10, 300, 1, 0, 1}, &w.Dekking);
    // Both buttons of this pair write the same field, 0 for 13103 and 1 for 13754.
    add({13103, S, VARDLG_RADIO, "%d", 0, 0, 1, 0, 2}, Laag(&w.WapKeuze));
    add({13754, S, VARDLG_RADIO, "%d", 0, 0, 1, 1, 2}, Laag(&w.WapKeuze));
    add({13749, D, VARDLG_EDIT, "%.1lf", 0, 10, 1, 0, 1}, &w.WapPerc);
    add({13750, S, VARDLG_COMBOEDIT, "%d", 0, 0, 1, 0, 1}, Laag(&w.AantalHoofdwap));
    add({13752, S, VARDLG_COMBOEDIT, "%d", 0, 0, 1, 0, 1}, Laag(&w.AantalFlankwap));
    add({13751, D, VARDLG_COMBOEDIT, "%.0lf", 4, 40, 1, 0, 2}, &w.DiamHoofdwap);
    add({13753, D, VARDLG_COMBOEDIT, "%.0lf", 4, 40, 1, 0, 2}, &w.DiamFlankwap);
    // The only F row: the field is a four-byte float, and a D row would write eight bytes and run
    // over the field next to it.
    add({13036, F, VARDLG_EDIT, "%.3f", 1, 100000, 1000, 0, 1}, &w.PlaatBreedte);
    add({13939, S, VARDLG_CHECK, "%d", 0, 0, 1, 1, 1}, Laag(&w.Verbonden100));
    add({13037, D, VARDLG_EDIT, "%.1lf", 10, 9999, 1000, 0, 1}, &w.BreedteKopie);
    add({13940, D, VARDLG_EDIT, "%.3lf", 1, 100000, 1000, 0, 1}, &w.RekenBreedte);
    // The slot dimensions of the Dividared block (doubles from its start, in metres).
    using DV = STRUCTPROFIELEXTRA_KP_DIVIDARED;
    // Seven doubles in a row from dBreedteSlobgatFlens on, matched to the controls 13941 to 13947.
    // The loop relies on their order and on there being no gaps in the block; k = 2 is control
    // 13943 at 16 bytes past the first.
    for (int k = 0; k < 7; ++k)
        add({13941 + k, D, VARDLG_SHOW, k == 6 ? "%.1lf" : "%.0lf", 10, 999, 1000, 0, 1},
            dv + offsetof(DV, dBreedteSlobgatFlens) + 8 * k);
    add({13958, I, VARDLG_COMBOEDIT, "%d", 0, 2, 1, 0, 1}, dv + offsetof(DV, eAnkerrails));
    add({13959, I, VARDLG_COMBOEDIT, "%d", 0, 2, 1, 0, 1}, dv + offsetof(DV, eWapeningstaven));
    // Translates control order to array index, as the two differ: k = 1, control 13972, shows the
    // height from Deltabeam[3]. The first five are lengths and get factor 1000; the last two, from
    // k = 5 on, are shown as stored.
    const int delta[7] = {0, 3, 1, 2, 4, 11, 12};  // b, h, b1, b2, tb, FyStaal, FckBeton
    for (int k = 0; k < 7; ++k)
        add({13971 + k, D, VARDLG_EDIT, "%.0lf", 0, 0, k < 5 ? 1000.0 : 1.0, 0, 1}, &w.Deltabeam[delta[k]]);
    add({13000, I, VARDLG_TREE, "", 0, 0, 1, 0, 0}, gDummy);
    // The row with id -1 closes the table, so kProfDlgBindingen must be at least one larger than
    // the number of rows added.
    gBind[i] = QnVarBinding{};
    gBind[i].id = -1;
}

}  // namespace

// Builds the table on the first call and afterwards returns the same one. Changes that a caller
// makes to it, such as enable states, therefore last until someone puts them back.
QnVarBinding* ProfDlg_Bindingen() {
    if (!gGebouwd) {
        Bouw();
        gGebouwd = true;
    }
    return gBind;
}

QnVarPageDef* ProfDlg_Paginas() { return gPaginas; }

bool ProfDlg_IsAlleenLezen() { return (ProfDlg_Toestand().opties & PROFDLG_ALLEEN_LEZEN) != 0; }
// Any one of the four bits is enough. The answer decides on the second page and on whether the
// companion list is used.
bool ProfDlg_IsBetonModus() { return (ProfDlg_Toestand().opties & (0x01 | 0x20 | 0x40 | 0x80)) != 0; }

namespace {

void Pagina1Init(HWND page, WPARAM, LPARAM) { ProfDlg_Pagina1Start(page); }
void Pagina1Niets(HWND) {}
int Pagina1Validatie(HWND page) { return ProfDlg_Pagina1Validatie(page); }
int Pagina1Commando(HWND page, int id, HWND control, int code) { return ProfDlg_Pagina1Commando(page, id, control, code); }
// Gives the page the host's application data, then saves the working profile and unfolds the
// dialog before the page is used.
void Pagina2Init(HWND page, WPARAM, LPARAM) {
    HWND host = GetParent(page);
    AppDataProp_Set(page, AppDataProp_Get(host));
    ProfDlg_BewaarWerkProfiel(ProfDlg_Dialoog().venster);
    ProfDlg_Uitklappen(ProfDlg_Dialoog().venster, 1);
}
int Pagina2Validatie(HWND) { return 1; }
void Pagina2Weg(HWND) {}

}  // namespace

// Refills the page and tab definitions from the current options on each call, so opties and
// pakketFamilie must be set before it. Only the page objects and the initial page survive the
// reset.
QnVarTabDef* ProfDlg_TabDef() {
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlgDialoog& d = ProfDlg_Dialoog();
    CQnvarChildDialog* objecten[2] = {gPaginas[0].page, gPaginas[1].page};  // the engine's page objects stay
    gPaginas[0] = QnVarPageDef{};
    gPaginas[0].page = objecten[0];
    gPaginas[0].templ = MAKEINTRESOURCE(13503);
    gPaginas[0].helpId = d.helpIds[0];
    gPaginas[0].messageLineId = IDC_PROFDLG_STATUS;
    gPaginas[0].init = Pagina1Init;
    gPaginas[0].refresh = Pagina1Niets;
    gPaginas[0].validate = Pagina1Validatie;
    gPaginas[0].command = Pagina1Commando;
    gPaginas[1] = QnVarPageDef{};
    gPaginas[1].page = objecten[1];
    gPaginas[1].templ = MAKEINTRESOURCE(13645);
    gPaginas[1].helpId = d.helpIds[1];
    gPaginas[1].init = Pagina2Init;
    gPaginas[1].validate = Pagina2Validatie;
    gPaginas[1].destroy = Pagina2Weg;
    // ShowProfileDialog stores the initial page in gTab before it calls this function; without
    // this copy the reset below would lose it.
    const int32_t begin = gTab.initialPage;
    gTab = QnVarTabDef{};
    gTab.hostTemplate = 13500;
    gTab.tabId = 13301;
    gTab.instance = KRLIB_GetTxtLib();
    gTab.initialPage = begin;
    // The second page exists only in the concrete modes, and not for family 23. The caption count
    // stays 2 either way.
    gTab.pageCount = ProfDlg_IsBetonModus() && t.pakketFamilie != 23 ? 2 : 1;
    gTab.captionList = "ProfTdlg_TITLES";
    gTab.captionCount = 2;
    gTab.pages = gPaginas;
    gTab.bindings = ProfDlg_Bindingen();
    gTab.afterCreate = ProfDlg_NaAanmaken;
    gTab.command = ProfDlg_HostCommando;
    gTab.notify = ProfDlg_HostMelding;
    gTab.destroy = ProfDlg_OpDestroy;
    return &gTab;
}

// Chooses the detail template for a tree item. The order of the tests matters: the special kinds
// and the stacked shape 27 are taken out before the family decides. In group 2 with lijst set,
// kind 2 with shape 27 gives 13808 even for family 4, which otherwise gives 13805. The lijst
// argument has effect only in groups 2 and 11.
int ProfDlg_Sjabloon(int groep, int soort, int vormType, bool lijst) {
    const ProfDlgToestand& t = ProfDlg_Toestand();
    const int f = t.pakketFamilie;
    switch (groep) {
        case 1:
        case 16:
            if (KRPRF_IsGeintegreerdProfiel(static_cast<KRPRF_TYPE>(soort)))
                return soort == 50 ? 13815 : soort == 52 ? 13816 : 13806;
            return soort == 90 ? 13807 : soort == 2 ? 13507 : 13506;
        case 2:
        case 11:
            if (!lijst) {
                if (groep == 11) return 13506;
                if (vormType == 27) return 13808;
                if (soort == 97 || soort == 98) return 13814;
                return soort == 99 ? 13807 : 13506;
            }
            if (soort == 99 || soort == 90 || soort == 91) return 13807;
            if (soort == 97 || soort == 98) return 13814;
            if (soort == 2 && vormType == 27) return 13808;
            if (f == 4) return 13805;
            if (f == 23) return 13802;
            // Family 1 shares the template of family 23 unless option 0x20 is set.
            if (f == 1) return (t.opties & 0x20) ? 13812 : 13802;
            return 13507;
        case 3:
            if (soort == 91) return 13807;
            // The condition covers both tests: 13801 needs option 0x10 as well as shape 0.
            return (t.opties & 0x10) && vormType == 0 ? 13801 : 13507;
        case 5:
            return f != 6 ? 13804 : 13803;
        case 6:
            return 13809;
        case 7:
        case 8:
        case 9:
        case 10:
            return 13507;
        case 12:
            return soort == 40 ? 13810 : soort == 41 ? 13811 : 13506;
        case 17:
            return 13509;
        default:
            return 13506;
    }
}

namespace {

// The bitmaps do not ship with the text library: each strip is given the number of images that
// the item rules address in it (13117 the fixed indices up to 22, 13118 the kinds up to 52, the
// other three the shapes 0 to 27), in the order 13117, 13118, 13119, 40056, 40057.
constexpr int kStrookBeelden[kProfDlgBeeldStroken] = {23, 53, 28, 28, 28};

// Sum of the strips before k, giving 0, 23, 76, 104 and 132. ProfDlg_MaakBeelden arrives at the
// same bases, so an index computed before the list is made remains valid afterwards.
int VasteBasis(int k) {
    int b = 0;
    for (int i = 0; i < k; ++i) b += kStrookBeelden[i];
    return b;
}

}  // namespace

int ProfDlg_BeeldBasis(int k) {
    // A strip number outside the table gives base 0 and so falls back on the first strip.
    if (k < 0 || k >= kProfDlgBeeldStroken) return 0;
    const ProfDlgBeeldenlijst& l = ProfDlg_Dialoog().beelden;
    return l.gemaakt ? l.basis[k] : VasteBasis(k);
}

void ProfDlg_MaakBeelden() {
    ProfDlgBeeldenlijst& l = ProfDlg_Dialoog().beelden;
    // Emptying replaces the whole structure, so it has to come before the fields are filled.
    ProfDlg_VrijBeelden();
    l.gemaakt = 1;
    l.breedte = l.hoogte = 22;
    l.beginGrootte = l.groei = 10;
    l.aantal = 0;
    for (int k = 0; k < kProfDlgBeeldStroken; ++k) {
        // The base is the running total before this strip is added; after the loop aantal is 160.
        l.basis[k] = l.aantal;
        l.aantal += kStrookBeelden[k];
    }
    l.pictogram = LoadImageA(KRLIB_GetTxtLib(), MAKEINTRESOURCE(13115), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR);
}

void ProfDlg_VrijBeelden() { ProfDlg_Dialoog().beelden = ProfDlgBeeldenlijst{}; }

// Turns a tree item into an image index: the base of a strip plus the kind or shape, or a fixed
// image in the first strip, whose base is 0. Group 1 with kind 50 gives 23 + 50 = 73, and kind 2
// with shape 27 gives 104 + 27 = 131, the last image of its strip. A larger shape would show an
// image of the next strip.
int ProfDlg_BeeldIndex(int groep, int soort, int vormType) {
    const int B13118 = ProfDlg_BeeldBasis(1), B13119 = ProfDlg_BeeldBasis(2), B40056 = ProfDlg_BeeldBasis(3),
              B40057 = ProfDlg_BeeldBasis(4);
    switch (groep) {
        case 1:
        case 16:
            // Kind 90 needs a fixed image: added to the base it would give 113, which belongs to
            // the strip of the shapes.
            return soort == 2 ? vormType + B40056 : soort == 90 ? 19 : soort + B13118;
        case 12:
            return soort + B13118;
        case 2:
        case 11:
            // Kinds 97 and 98 have fixed images and 99 takes the first of the strip, as adding
            // them to base 76 would pass the end of the 160 images.
            return soort == 97 ? 21 : soort == 98 ? 20 : soort == 99 ? B13119 : soort + B13119;
        case 7:
        case 8:
        case 9:
        case 10:
            return soort + B13119;
        case 3:
            return soort == 91 ? 19 : vormType + B40057;
        case 4:
        case 13:
        case 14:
        case 15:
        case 20:
            return 19;
        case 5:
            return 4;
        case 6:
            return 5;
        case 17:
            return 22;
        default:
            return 0;
    }
}

namespace {

// The enable states that view-only mode changed are given back.
void HerstelEnable() {
    ProfDlgDialoog& d = ProfDlg_Dialoog();
    // Does nothing unless states were saved, and the flag is cleared afterwards, so a second call
    // cannot put old states over newer ones.
    if (!d.enableBewaard) return;
    QnVarBinding* bind = ProfDlg_Bindingen();
    for (int i = 0; i < kProfDlgBindingen; ++i) bind[i].enable = d.bewaardeEnable[i];
    d.enableBewaard = 0;
}

}  // namespace

// Opens the profile dialog, modal or modeless, and returns 0 on every path, so the result does not
// tell whether a window was shown. The list pointers are kept in the shared state and not copied,
// so for a modeless window the lists must outlive this call.
int ShowProfileDialog(HWND parent, int initialPage, int options, int pakketFamilie, int modeless,
                      KrGlobalArray* materials, KrGlobalArray* profiles, KrGlobalArray* companions,
                      KrGlobalArray* materialExtra, STR_PRFDBS_ZOEKFILTER* searchFilter, int page1HelpId,
                      int page2HelpId) {
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlgDialoog& d = ProfDlg_Dialoog();
    // A call while the modeless window is open only closes that window; the new arguments are
    // ignored.
    if (d.modeless) {
        DestroyDialogWindow(d.modeless);
        d.modeless = nullptr;
        return 0;
    }
    // A help id of 0 keeps the one from an earlier call.
    if (page1HelpId) d.helpIds[0] = page1HelpId;
    if (page2HelpId) d.helpIds[1] = page2HelpId;
    // Set before anything else is prepared, because the concrete mode test and the tab definition
    // read these two.
    t.opties = options;
    t.pakketFamilie = pakketFamilie;
    QnVarBinding* bind = ProfDlg_Bindingen();
    if (options & PROFDLG_ALLEEN_LEZEN) {
        // The states it changes are kept and given back when the window goes (view-only mend).
        for (int i = 0; i < kProfDlgBindingen; ++i) d.bewaardeEnable[i] = bind[i].enable;
        d.enableBewaard = 1;
        VarDlg_SetAllEnableStates(bind);
    }
    t.breed = false;
    t.materialen = materials;
    t.profielen = profiles;
    d.partners = companions && ProfDlg_IsBetonModus() ? companions : nullptr;
    ProfDlg_BetonWerkVrij();  // the work lists start empty; lists still held are freed, not dropped
    d.materiaalExtra = materialExtra;
    if (searchFilter) KRPRF_CopyZoekFilter(&d.filter, searchFilter);
    if (profiles) {
        // An empty list that has room gets one zeroed first record with a few defaults, so that
        // there is something to select. A list without data or capacity stays empty.
        if (profiles->count <= 0 && profiles->data && profiles->capacity > 0) {
            auto* e = static_cast<ProfielKeuzeRecord*>(profiles->data);
            std::memset(e, 0, sizeof *e);
            e->ExcAuto = 1;
            e->hmAuto = 1;
            e->ReferentieIndex = 0;
            e->PlaatBreedte = 2.4f;
            d.referentieGebruikt = 0;
            profiles->count = 1;
        }
        // The inner max keeps the upper bound at 0 for an empty list; std::clamp is undefined when
        // the upper bound is below the lower one. With three profiles, 7 becomes 2 and -1 becomes
        // 0.
        profiles->current = std::clamp(static_cast<int>(profiles->current), 0, std::max(0, profiles->count - 1));
        ProfDlg_SelecteerProfiel(nullptr, profiles->current, 0, 0, 0);
    }
    VulNamenUitResTeksten(KRLIB_GetTxtLib(), "PROFTDLG_INV", bind, gExtra, kProfDlgBindingen);
    // Off while the dialog exists; ProfDlg_OpDestroy switches them on again, so each path that
    // leaves without a window has to do that itself.
    VarDlg_SetRangeMessages(false);
    gTab.initialPage = initialPage;
    QnVarTabDef* def = ProfDlg_TabDef();
    ProfDlg_MaakBeelden();
    if (d.partners) {
        auto* info = static_cast<STR_BETON_DLL_INFO*>(KRLIB_GetNormFnPointer(2));
        if (!Init_Beton_Dlls(parent, KrCon_NormBeton(), info)) {
            // Nothing is shown; the library's switches and enable states are given back as the
            // closing of a shown dialog would (they would stay changed otherwise).
            VarDlg_SetRangeMessages(true);
            HerstelEnable();
            ProfDlg_BetonWerkVrij();
            ProfDlg_VrijBeelden();  // and the image list made for the window that is not shown
            return 0;
        }
        // Selected once more, now that the concrete libraries have been initialised; the first
        // selection ran before that.
        if (profiles) ProfDlg_SelecteerProfiel(nullptr, profiles->current, 0, 0, 0);
    }
    ProfDlg_Bouwboom();
    def->modeless = modeless ? modeless : 0;
    CProfielenDlg* dlg = new CProfielenDlg(def, parent ? CWnd::FromHandle(parent) : nullptr);
    if (modeless) {
        // After a successful Create the object has to stay alive beyond this call, so it is
        // deleted here only when creation fails. The modal branch deletes it once DoModal has
        // returned.
        if (dlg->Create(13500, parent ? CWnd::FromHandle(parent) : nullptr)) {
            d.modeless = dlg->GetSafeHwnd();
            ProfDlg_Uitklappen(d.modeless, 1);
        } else {
            delete dlg;
        }
    } else {
        // Set for the modal window only; it was reset to false above for both forms.
        t.breed = true;
        dlg->DoModal();
        delete dlg;
    }
    return 0;
}

// Undoes what opening the dialog set up, for the modal and the modeless form alike. The concrete
// part is closed before its work lists are freed. The window handles are cleared because the state
// outlives the window, and later checks test them before using a page.
void ProfDlg_OpDestroy(HWND host) {
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlgDialoog& d = ProfDlg_Dialoog();
    ProfDlg_BetonSluit();
    ProfDlg_VrijBeelden();
    VarDlg_SetRangeMessages(true);
    // Takes away the application data from the page that is shown at this moment, as set for
    // example in Pagina2Init.
    if (HWND page = VarDlg_GetShownPage(host)) AppDataProp_Remove(page);
    HerstelEnable();
    ProfDlg_BetonWerkVrij();
    d.venster = d.open = nullptr;
    // Cleared only when this host is the modeless window; otherwise the next ShowProfileDialog
    // would try to close a window that is gone.
    if (d.modeless == host) d.modeless = nullptr;
    t.detailPagina = nullptr;
    d.sjabloon = 0;
    ProfDlg_VrijPlaatje();
}
