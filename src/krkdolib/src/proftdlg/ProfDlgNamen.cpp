// Generated names of the profile dialog (rectangles, turned strips, Dividared drawing names), the
// design width of floor elements, the eccentricity limit and the reactions of the detail page's
// controls.
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "EditClass.h"
#include "KrConRekModel.h"
#include "ProfDlg.h"
#include "ProfDlgBeton.h"
#include "ProfDlgControle.h"
#include "ProfDlgGrootheden.h"
#include "ProfDlgRegels.h"
#include "ProfDlgToestand.h"
#include "ProfRec.h"
#include "QnWinServices.h"
#include "VarDlg.h"
#include "VarDlgWaarden.h"
#include "plat_krlib.h"

namespace {

// Cuts text that does not fit at grootte - 1 characters and still writes the closing zero. grootte
// must be the size of the target array itself, which is why callers pass sizeof of the field.
void Kopieer(char* doel, size_t grootte, const std::string& s) { std::snprintf(doel, grootte, "%s", s.c_str()); }

// Brings what the control shows into the variable bound to its id, the opposite direction of
// ProfDlg_Herschrijf. A missing window, control or binding makes it a no-op, so a handler may name
// a control that the current template does not have.
void Lees(HWND venster, int id) {
    HWND c = venster ? GetDlgItem(venster, id) : nullptr;
    QnVarBinding* b = VarDlg_FindBinding(id, ProfDlg_Bindingen());
    if (c && b) VarDlg_ControlToVariable(c, b);
}

// The window kept in the shared dialog state goes first; the page's parent is only a fallback. The
// result is null when neither is there, so callers cannot count on a window.
HWND Dialoogvenster(HWND page) {
    HWND d = ProfDlg_Dialoog().venster;
    return d ? d : (page ? GetParent(page) : nullptr);
}

// Reads the edit control's own modify flag. The focus-loss handlers use it to tell a real edit
// from merely tabbing through a field, and clear it with WisGewijzigd once the edit has been dealt
// with.
bool Gewijzigd(HWND control) { return control && SendMessageA(control, EM_GETMODIFY, 0, 0) != 0; }
void WisGewijzigd(HWND control) {
    if (control) SendMessageA(control, EM_SETMODIFY, 0, 0);
}

void Hertitel(HWND dialog) {
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlg_ItemsLijstBijwerken();
    (void)dialog;
    (void)t;
}

// The detail page of the working entry's template, set up again after its name or kind changed.
void Opmaak(HWND dialog) {
    const ProfDlgToestand& t = ProfDlg_Toestand();
    const ProfielKeuzeRecord& w = t.werk;
    // Material kind, profile kind and shape type together choose the template, so this has to run
    // after the record has been rebuilt. Callers refresh the control contents afterwards, when the
    // right controls are in place.
    const int groep = ProfDlg_MateriaalSoort(&w, t.materialen);
    ProfDlg_ToonDetail(dialog, ProfDlg_Sjabloon(groep, w.Soort, w.VormType, true));
}

// After a change of the compression layer: the picture, the dimension check and the enable rules;
// in package families 4 and 23 a layer's material must be concrete (kind 2).
void DruklaagStap(HWND page, HWND dialog) {
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfielKeuzeRecord& w = t.werk;
    if (page) InvalidateRect(GetDlgItem(page, IDC_PROFDLG_FIGUUR), nullptr, TRUE);
    ProfDlg_ControleerAfmetingen(dialog);
    ProfDlg_ZetBeschikbaarheid(dialog, -1);
    // Without a layer thickness above zero the material number is left alone, even in these two
    // families.
    if ((t.pakketFamilie != 4 && t.pakketFamilie != 23) || !(w.HoogteDruklaag > 0)) return;
    const MateriaalKeuzeRecord* m = ProfDlg_Materiaal(t.materialen, w.DruklaagMatNr);
    // Both the number and the record behind it must be right: a number below 1 does not count as a
    // choice.
    if (m && m->MatSoort == 2 && w.DruklaagMatNr >= 1) return;
    const int n = t.materialen ? t.materialen->count : 0;
    // Material numbers start at 1. The first concrete in the list wins: with kinds 1, 2, 2 and
    // layer material 1, the number becomes 2. If the list holds no concrete, the old number stays.
    for (int i = 1; i <= n; ++i) {
        const MateriaalKeuzeRecord* k = ProfDlg_Materiaal(t.materialen, i);
        if (k && k->MatSoort == 2) {
            w.DruklaagMatNr = static_cast<int16_t>(i);
            ProfDlg_Herschrijf(page, IDC_PROFDLG_DRUKLAAGMAT);
            break;
        }
    }
}

// Turns the profile to direction n. The new direction is first written into the name and the
// record is then rebuilt from that name, so name and dimensions cannot disagree. Design width,
// template and control contents follow in that order, each resting on the step before it.
void Richtingwissel(HWND page, int n) {
    ProfDlgToestand& t = ProfDlg_Toestand();
    HWND dialog = Dialoogvenster(page);
    ProfDlg_Dialoog().richting = n;
    KRPRF_ZetProfielRichtingInProfielnaam(t.werk.Naam, 48, n, static_cast<KRPRF_TYPE>(t.werk.Soort));
    ProfDlg_HerbouwUitNaam();
    ProfDlg_BepaalRekenBreedte();
    Opmaak(dialog);
    ProfDlg_Vernieuw(dialog);
    Hertitel(dialog);
    if (page) InvalidateRect(GetDlgItem(page, IDC_PROFDLG_FIGUUR), nullptr, TRUE);
}

}  // namespace

// Shows the bound variable in its control again, needed whenever code and not the user has changed
// the value. It silently does nothing if the window, control or binding is missing.
void ProfDlg_Herschrijf(HWND venster, int id) {
    if (!venster) return;
    HWND c = GetDlgItem(venster, id);
    QnVarBinding* b = VarDlg_FindBinding(id, ProfDlg_Bindingen());
    if (c && b) VarDlg_VariableToControl(c, b);
}

// Treats the name in the working record as the source and the rest of that record as the result.
// The name must therefore be final before the call, and a field that has to survive must be put
// aside first, as the next function does with the material number.
void ProfDlg_HerbouwUitNaam() {
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfRec_VanProfielNaam(t.werk.Naam, &t.werk, t.materialen, t.profielen, t.opties, t.pakketFamilie,
                           &ProfDlg_Dialoog().filter, KrCon_NormBeton());
}

// The rebuild gets the whole record to fill in, including MatNr. Saving the number before and
// restoring it afterwards keeps the user's material whatever the name leads to.
void ProfDlg_HerbouwUitNaamMetEigenMateriaal() {
    ProfielKeuzeRecord& w = ProfDlg_Toestand().werk;
    const int16_t matNr = w.MatNr;
    ProfDlg_HerbouwUitNaam();
    w.MatNr = matNr;
}

void ProfDlg_MaakRechthoekNaam() {
    ProfielKeuzeRecord& w = ProfDlg_Toestand().werk;
    char b[32], h[32];
    // With the separator but not shortened: the name keeps its one decimal ("300.0").
    SprintfDec(b, sizeof b, "%.1lf", w.Breedte * 1000.0);
    SprintfDec(h, sizeof h, "%.1lf", w.Hoogte * 1000.0);
    Kopieer(w.Naam, sizeof w.Naam, std::string("B*H ") + b + "*" + h);
}

// Rewrites the name of a strip (kind 15) standing in direction 1 or 3 with its two dimensions
// swapped, and makes the record's dimensions follow. "P10x200 Z" becomes "STRIP200x10", with width
// 0.2 and height 0.01. Any other kind or direction, or a name that cannot be taken apart, leaves
// the record untouched.
void ProfDlg_MaakStripNaam(ProfielKeuzeRecord* e) {
    if (!e || e->Soort != 15) return;
    const int richting = KRPRF_BepaalProfielRichtingUitProfielnaam(e->Naam);
    if (richting != 1 && richting != 3) return;
    // The length is bounded by the field, so a name that fills the array without a closing zero is
    // still read correctly.
    const std::string naam(e->Naam, strnlen(e->Naam, sizeof e->Naam));
    // The first dimension starts after the first "P", which serves both "P10x200" and
    // "STRIP10x200".
    const size_t p = naam.find('P');
    if (p == std::string::npos) return;  // no "P": the name stays as it is
    const size_t scheiding = naam.find_first_of("*xX/", p + 1);
    if (scheiding == std::string::npos) return;
    const std::string eerste = naam.substr(p + 1, scheiding - p - 1);
    // The second dimension runs up to the "Z", or to the end of the name if there is none. In
    // "STRIP10x200(Z)" this yields "200(", from which the loop below drops the bracket.
    size_t eind = naam.find('Z', scheiding + 1);
    if (eind == std::string::npos) eind = naam.size();
    std::string tweede = naam.substr(scheiding + 1, eind - scheiding - 1);
    while (!tweede.empty() && (tweede.back() == ' ' || tweede.back() == '(')) tweede.pop_back();
    // A dimension text that is missing or longer than 5 characters leaves the name unchanged.
    if (eerste.empty() || tweede.empty() || eerste.size() > 5 || tweede.size() > 5) return;
    char nieuw[64];
    std::snprintf(nieuw, sizeof nieuw, "STRIP%sx%s", tweede.c_str(), eerste.c_str());
    Kopieer(e->Naam, sizeof e->Naam, nieuw);
    Kopieer(e->TypeTekst, sizeof e->TypeTekst, nieuw);
    // The name is in millimetres and the record in metres. The former second dimension is now the
    // width, and PlaatBreedte and BreedteKopie are set along with it so that the widths do not
    // contradict each other.
    e->Breedte = static_cast<float>(std::atoi(tweede.c_str())) / 1000.0f;
    e->Hoogte = static_cast<float>(std::atoi(eerste.c_str())) / 1000.0f;
    e->PlaatBreedte = static_cast<float>(e->Breedte);
    e->BreedteKopie = e->Breedte;
}

// Replaces the text in place by the drawing name made from its parsed data, closed with "$". A
// text the library cannot parse stays as it was. The new name is built in its own string first, so
// overwriting the input does no harm; a result longer than grootte - 1 is cut.
void ProfDlg_DividaredTekenNaam(char* tekst, int grootte) {
    if (!tekst || grootte <= 0) return;
    STRUCTPROFIELEXTRA_KP_DIVIDARED data{};
    int32_t fout = 0;
    if (!KRPRF_KP_Dividared_GetData(tekst, &data, &fout)) return;
    CString naam = KRPRF_MakeProfNameDividared(&data, 1, 0, 0);
    std::snprintf(tekst, static_cast<size_t>(grootte), "%s$", naam.GetString());
}

// Lets the library derive the reinforcement counts from the name and stores them in the entry's
// Dividared block. Returns the library's result, or 0 without an entry.
int ProfDlg_DividaredAantallenUitNaam(ProfielKeuzeRecord* e) {
    if (!e) return 0;
    // One byte more than the field, so that the copy ends in a zero even when the name fills the
    // array.
    char naam[sizeof e->Naam + 1] = {0};
    std::memcpy(naam, e->Naam, sizeof e->Naam);
    // The entry holds the block as raw bytes, so it is copied into a real structure, handed to the
    // library and copied back. Without the copy back the counts would be lost. The assertion stops
    // the build if the two sizes ever drift apart.
    STRUCTPROFIELEXTRA_KP_DIVIDARED dv;
    static_assert(sizeof dv == sizeof e->Dividared);
    std::memcpy(&dv, e->Dividared, sizeof dv);
    const int n = KRPRF_KP_Dividared_AantallenVersterkingenUitParameters(naam, &dv);
    std::memcpy(e->Dividared, &dv, sizeof dv);
    return n;
}

void ProfDlg_RandliggerUitNaam(const ProfielKeuzeRecord* e) {
    ProfDlgDialoog& d = ProfDlg_Dialoog();
    // Everything is reset first, so an entry that is null or not an integrated profile leaves no
    // values from the previous profile behind.
    d.randligger = d.randType = 0;
    d.bu[0] = d.bu[1] = 0;
    if (!e || !KRPRF_IsGeintegreerdProfiel(static_cast<KRPRF_TYPE>(e->Soort))) return;
    int32_t fout = 0;
    const int type = ProfRec_IsRandligNaamType(e, &d.bu[0], &d.bu[1], &fout);
    d.randligger = type != 0;
    // Only types 1 and 2 are kept as a type. Any other non-zero result does mark an edge beam but
    // leaves randType at 0; the click handler for 13717 to 13719 then fills in type 1.
    d.randType = type == 1 || type == 2 ? type : 0;
}

// For all kinds but 97 and 98 the design width is simply the profile width. For those two it is
// derived from the plate width, so PlaatBreedte must already be filled in.
void ProfDlg_BepaalRekenBreedte() {
    ProfielKeuzeRecord& w = ProfDlg_Toestand().werk;
    if (w.Soort != 97 && w.Soort != 98) {
        w.RekenBreedte = w.BreedteKopie = w.Breedte;
        return;
    }
    if (w.ElemType != 3 && w.ElemType != 6) w.ElemType = 3;
    const double plaat = w.PlaatBreedte;
    // Takes the plate width up to the next centimetre: 1.193 and 1.197 both give 1.20, while 1.203
    // gives 1.21.
    const double afgerond = std::floor((plaat + 0.005) / 0.01 + 0.5) * 0.01;
    // A design width of 1.0, within a millimetre, is left as it is, and Breedte is then not
    // replaced by the plate width either.
    if (std::fabs(w.RekenBreedte - 1.0) > 0.001) {
        w.Breedte = plaat;
        w.RekenBreedte = afgerond;
    }
    // The small addition keeps 1.2 * 100 from being truncated to 119 by a floating point
    // remainder. A plate less than a millimetre above a whole centimetre keeps its exact width
    // (1.2005 stays 1.2005); otherwise the rounded one is used, so 1.197 becomes 1.20.
    const double cm = std::trunc(plaat * 100.0 + 1e-5) / 100.0;
    w.BreedteKopie = std::fabs(plaat - cm) <= 0.001 ? plaat : afgerond;
}

// Returns 0 when the eccentricity lies within half the width on either side, with a tolerance of
// 0.00001. Otherwise it limits the value, shows it again, warns the user and returns 1.
int ProfDlg_ExcentriciteitGrens(HWND page) {
    ProfielKeuzeRecord& w = ProfDlg_Toestand().werk;
    const double exc = w.Exc, b = w.Breedte, ys = w.Ys;  // copies: the record is packed
    if (!(exc > b / 2 + 1e-5 || exc < -b / 2 - 1e-5)) return 0;
    // The limits are the two edges as seen from Ys. With a width of 0.3 and Ys 0.15, an entry of
    // 0.2 becomes 0.15 and one of -0.2 becomes -0.15.
    w.Exc = exc < -ys ? -ys : exc > b - ys ? b - ys : exc;
    ProfDlg_Herschrijf(page, IDC_PROFDLG_EXC);
    // The list counts from 0 and the message from 1; without a list the message speaks of number
    // 1.
    const KrGlobalArray* lijst = ProfDlg_Toestand().profielen;
    MessageResText(Dialoogvenster(page), KRLIB_GetTxtLib(), "PROF_EXCERR1", MB_OK | MB_ICONEXCLAMATION,
                   lijst ? lijst->current + 1 : 1);
    return 1;
}

// Handles one control notification of the detail page. The usual course is to read the control
// into its variable, adapt the name, rebuild the record from it, and then renew template and
// controls. Reading must come first, because the later steps work on the shared state and not on
// the screen.
int ProfDlg_DetailCommand(HWND page, int id, HWND control, int code) {
    ProfDlgToestand& t = ProfDlg_Toestand();
    ProfDlgDialoog& d = ProfDlg_Dialoog();
    ProfielKeuzeRecord& w = t.werk;
    HWND dialog = Dialoogvenster(page);
    // Filling an edit control from code also raises EN_CHANGE. Branches that test R skip their
    // work while vernieuwen is set, so that such a notification is not taken for user input.
    const bool R = d.vernieuwen != 0;
    ProfDlg_ElemTypeVoorModus(w.ElemType, t.pakketFamilie);
    t.laatsteValidatie = VarDlg_ValidateControl(page, id, control, code);
    auto figuur = [&] {
        if (page) InvalidateRect(GetDlgItem(page, IDC_PROFDLG_FIGUUR), nullptr, TRUE);
    };
    switch (id) {
        case IDC_PROFDLG_BREEDTE:
        case IDC_PROFDLG_HOOGTE:
            if (code == EN_CHANGE && !R) {
                const KRPRF_TYPE naamSoort = KRPRF_BepaalProfielTypeUitNaam(w.Naam);
                // The name and the stored kind must both be a beam. Otherwise changing a dimension
                // would replace the name of some other profile by a "B*H" name.
                if (!KRPRF_IsBalkProfiel(naamSoort) || !KRPRF_IsBalkProfiel(static_cast<KRPRF_TYPE>(w.Soort))) break;
                // A name that differs from the saved one while both dimensions are still equal
                // means a typed name has not been processed yet. That has to happen before the
                // dimension is read, since afterwards this comparison fails and the new "B*H" name
                // would overwrite the typed one.
                if (strncasecmp(w.Naam, d.bewaard.Naam, sizeof w.Naam) != 0 && w.Hoogte == d.bewaard.Hoogte &&
                    w.Breedte == d.bewaard.Breedte)
                    ProfDlg_NaamIngetypt(dialog);
                Lees(page, id);
                ProfDlg_MaakRechthoekNaam();
                ProfDlg_Herschrijf(dialog, IDC_PROFDLG_NAAM);
                ProfDlg_BepaalRekenBreedte();
                Hertitel(dialog);
                figuur();
                ProfDlg_ControleerAfmetingen(dialog);
            } else if (code == EN_KILLFOCUS) {
                if ((w.Soort == 97 || w.Soort == 98) && Gewijzigd(control)) {
                    Lees(page, id);
                    // For these kinds the total height is split into the bare element and the
                    // compression layer. With a bare height of 0.20, typing 0.26 gives a layer of
                    // 0.06. Typing 0.18 is below the element itself, so the height returns to
                    // 0.20, the layer goes to 0 and a message follows.
                    if (w.HoogteZonderDruklaag > w.Hoogte) {
                        w.Hoogte = w.HoogteZonderDruklaag;
                        ProfDlg_Herschrijf(page, IDC_PROFDLG_HOOGTE);
                        if (w.HoogteDruklaag > 0) w.HoogteDruklaag = 0;
                        ProfDlg_Herschrijf(page, IDC_PROFDLG_DRUKLAAG);
                        DruklaagStap(page, dialog);
                        MessageResText(dialog, KRLIB_GetTxtLib(), "PROFTDLG_H_ERR1", MB_OK | MB_ICONEXCLAMATION);
                    } else {
                        w.HoogteDruklaag = w.Hoogte - w.HoogteZonderDruklaag;
                        ProfDlg_Herschrijf(page, IDC_PROFDLG_DRUKLAAG);
                        DruklaagStap(page, dialog);
                    }
                }
                ProfDlg_ZetBetonStandaard();
                ProfDlg_BewaarWerkProfiel(dialog);
                // Cleared last, because the branch above relies on the flag to recognise an edit.
                WisGewijzigd(control);
            }
            break;
        case IDC_PROFDLG_DRUKLAAG:
            if (R) break;
            if (code == EN_CHANGE) {
                Lees(page, id);
                // While typing, only the enable rules follow. Choosing a layer material and saving
                // the profile wait for the loss of focus, when the thickness is complete.
                ProfDlg_ZetBeschikbaarheid(dialog, -1);
            } else if (code == EN_KILLFOCUS) {
                Lees(page, id);
                DruklaagStap(page, dialog);
                ProfDlg_BewaarWerkProfiel(dialog);
            }
            break;
        case 13958:
        case 13959:
            if (code == CBN_SELCHANGE && !R) {
                Lees(page, id);
                // The conversion to millimetres is done on a copy. The entry's own block stays in
                // metres and is renewed only through the rebuild from the name.
                STRUCTPROFIELEXTRA_KP_DIVIDARED dv;
                std::memcpy(&dv, w.Dividared, sizeof dv);
                // The entry keeps the block in metres; the library's names are in millimetres.
                dv.dh_vloer = dv.dh_vloer * 1000.0, dv.dtw = dv.dtw * 1000.0, dv.dbo = dv.dbo * 1000.0;
                dv.dto = dv.dto * 1000.0, dv.dbu = dv.dbu * 1000.0, dv.dtu = dv.dtu * 1000.0;
                dv.dHoogteSchot = dv.dHoogteSchot * 1000.0, dv.dDikteSchot = dv.dDikteSchot * 1000.0;
                const CString naam = KRPRF_MakeProfNameDividared(&dv, 0, 0, 0);
                // At most 47 characters, which with the closing zero fills the 48 bytes of the
                // name field.
                std::snprintf(w.Naam, sizeof w.Naam, "%.47s", naam.GetString());
                ProfDlg_HerbouwUitNaam();
                Opmaak(dialog);
                // Comes after the rebuild, so that the counts are derived from the new name and
                // stored in the block the rebuild left behind, and before the refresh that shows
                // them.
                ProfDlg_DividaredAantallenUitNaam(&w);
                ProfDlg_Vernieuw(dialog);
                int32_t ankerrails = 0;
                // Copied out by offset because the block is a byte array inside a packed record,
                // where a direct integer access could be misaligned.
                std::memcpy(&ankerrails, w.Dividared + offsetof(STRUCTPROFIELEXTRA_KP_DIVIDARED, eAnkerrails),
                            sizeof ankerrails);
                // The detail page is asked for again, since the template has just been chosen anew
                // and page may no longer be the one on display.
                if (HWND p = ProfDlg_DetailPagina(); p && GetDlgItem(p, 13959))
                    VarDlg_SetEnableState(p, 13959, ProfDlg_Bindingen(), ankerrails >= 1 ? 1 : 2);
                const KrGlobalArray* lijst = t.profielen;
                ProfDlg_VernieuwBoomItem(lijst ? lijst->current : 0, dialog);
            }
            break;
        case IDC_PROFDLG_VERBONDEN:
            if (code == BN_CLICKED && !R) {
                Lees(page, id);
                ProfDlg_HerbouwUitNaam();
                Opmaak(dialog);
                ProfDlg_Vernieuw(dialog);
            }
            break;
        case 13799:
            if (code == EN_KILLFOCUS && Gewijzigd(control)) {
                const KRPRF_TYPE soort = static_cast<KRPRF_TYPE>(w.Soort);
                // Sheet piles and roof plates leave before the control is read, so their variable
                // keeps its old value.
                if (KRPRF_IsDamwandProfiel(soort) || KRPRF_IsDakPlaatProfiel(soort)) break;
                Lees(page, id);
                // A beam keeps its record as it is and is only shown again and saved; the other
                // kinds are rebuilt from their name.
                if (KRPRF_IsBalkProfiel(soort)) {
                    ProfDlg_Herschrijf(dialog, IDC_PROFDLG_NAAM);
                    ProfDlg_Vernieuw(dialog);
                    ProfDlg_BewaarWerkProfiel(dialog);
                } else {
                    ProfDlg_HerbouwUitNaam();
                    Opmaak(dialog);
                    ProfDlg_Vernieuw(dialog);
                }
            }
            break;
        case 13717:
        case 13718:
        case 13719:
            if (code == BN_CLICKED && !R) {
                Lees(page, id);
                // An edge beam needs a type before its name can be made; type 1 is taken when none
                // has been chosen.
                if (d.randligger == 1 && d.randType == 0) d.randType = 1;
                ProfDlg_IntligRandligger(dialog, &w, d.randligger, d.randType);
                ProfDlg_RandliggerUitNaam(&w);  // Bu1 and Bu2 as the rewritten name has them
                ProfDlg_Herschrijf(page, IDC_PROFDLG_BU1);
                ProfDlg_Herschrijf(page, IDC_PROFDLG_BU2);
                ProfDlg_HerbouwUitNaam();
                Opmaak(dialog);
                ProfDlg_Vernieuw(dialog);
                ProfDlg_ZetBeschikbaarheid(dialog, -1);
            }
            break;
        case IDC_PROFDLG_BU1:
        case IDC_PROFDLG_BU2:
            if (code == EN_KILLFOCUS) {
                Lees(page, id);
                const QnVarBinding* b = VarDlg_FindBinding(id, ProfDlg_Bindingen());
                const double minimum = b ? b->minimum : 45.0;
                // Only one control was read, but both widths go into the name, so both are raised
                // to the minimum. Without a binding the minimum is 45.
                for (double& bu : d.bu)
                    if (bu < minimum) bu = minimum;
                double naam1 = 0, naam2 = 0;
                int32_t fout = 0;
                const int vlag = ProfRec_IsRandligNaamType(&w, &naam1, &naam2, &fout);
                // The name is changed only if it is not an edge beam name and at least one width
                // differs by more than 0.001 from what it already says. The call that rewrites the
                // name stands last in the condition, so it runs only when those tests hold; the
                // rebuild follows only if it succeeds.
                if (vlag == 0 && (std::fabs(d.bu[0] - naam1) > 0.001 || std::fabs(d.bu[1] - naam2) > 0.001) &&
                    KRPRF_Intlig_SetName_OnderplaatBreedte(w.Naam, 48, d.bu[0], d.bu[1])) {
                    ProfDlg_Herschrijf(dialog, IDC_PROFDLG_NAAM);
                    ProfDlg_HerbouwUitNaam();
                    Opmaak(dialog);
                    ProfDlg_Vernieuw(dialog);
                    ProfDlg_ZetBeschikbaarheid(dialog, -1);
                }
            }
            break;
        case 13740:
        case 13741:
            if (code == BN_CLICKED && !R) {
                Lees(page, id);
                if (ProfRec_WijzigBuisKokerNaam(&w, id == 13740 ? 1 : 2)) {
                    ProfDlg_HerbouwUitNaam();
                    Opmaak(dialog);
                    ProfDlg_Vernieuw(dialog);
                    Hertitel(dialog);
                }
            }
            break;
        case IDC_PROFDLG_REFGEBRUIKT:
            if (code == BN_CLICKED && !R) {
                Lees(page, id);
                if (page)
                    EnableWindow(GetDlgItem(page, IDC_PROFDLG_REFKEUZE),
                                 d.referentieGebruikt && d.referentieBeschikbaar);
                const KrGlobalArray* lijst = t.profielen;
                // The check applies only when the reference is being switched on. If it fails, the
                // switch and the choice are both undone, on screen as well, before any value has
                // been taken over.
                if (d.referentieGebruikt && !ProfDlg_ReferentieCheck(dialog, lijst ? lijst->current : 0)) {
                    d.referentieGebruikt = 0;
                    d.referentieKeuze = -1;
                    ProfDlg_Herschrijf(page, IDC_PROFDLG_REFGEBRUIKT);
                    ProfDlg_Herschrijf(page, IDC_PROFDLG_REFKEUZE);
                    if (page) EnableWindow(GetDlgItem(page, IDC_PROFDLG_REFKEUZE), FALSE);
                    break;
                }
                ProfDlg_NeemReferentie(page);
                ProfDlg_ToonReferentieVelden(page);
                ProfDlg_ZetBeschikbaarheid(dialog, -1);
            }
            break;
        case IDC_PROFDLG_REFKEUZE:
            if (code == CBN_SELCHANGE) {
                Lees(page, id);
                ProfDlg_NeemReferentie(page);
                ProfDlg_ToonReferentieVelden(page);
                ProfDlg_ZetBeschikbaarheid(dialog, -1);
            }
            break;
        case IDC_PROFDLG_MATNR:
            if (code == CBN_SELCHANGE) {
                Lees(page, id);
                ProfDlg_BewaarWerkProfiel(dialog);
                ProfDlg_ZetBeschikbaarheid(dialog, -1);
            }
            break;
        case IDC_PROFDLG_B1:
        case IDC_PROFDLG_H1:
        case IDC_PROFDLG_B2:
        case IDC_PROFDLG_H2: {
            const bool eerste = id == IDC_PROFDLG_B1 || id == IDC_PROFDLG_H1;
            if (code == EN_SETFOCUS && eerste) {
                // Whether the second dimension follows the first is settled on entering the field,
                // before the first keystroke makes the two differ.
                ProfDlg_BepaalVolgVlaggen();
                break;
            }
            if (code == EN_CHANGE && eerste) {
                const bool volgt = id == IDC_PROFDLG_H1 ? t.h2VolgtH1 : t.b2VolgtB1;
                if (volgt && page) {
                    char tekst[80] = {0};
                    GetWindowTextA(control, tekst, sizeof tekst);
                    // The text is copied as typed, so with h2VolgtH1 set, "250" in H1 appears in
                    // H2 at once. This raises EN_CHANGE for the second field, which comes through
                    // this same case with eerste false.
                    SetDlgItemTextA(page, id == IDC_PROFDLG_H1 ? IDC_PROFDLG_H2 : IDC_PROFDLG_B2, tekst);
                }
            }
            if (code == EN_KILLFOCUS && eerste && Gewijzigd(control)) ProfDlg_BewaarWerkProfiel(dialog);
            if (code == EN_CHANGE && !R) {
                Lees(page, id);
                if (eerste) {
                    // The second field may just have received the copied text, so its variable is
                    // read as well before the dimensions are checked.
                    Lees(page, id == IDC_PROFDLG_H1 ? IDC_PROFDLG_H2 : IDC_PROFDLG_B2);
                }
                figuur();
                ProfDlg_ControleerAfmetingen(dialog);
                ProfDlg_BepaalVolgVlaggen();
            } else if (code == EN_KILLFOCUS && !eerste && Gewijzigd(control)) {
                ProfDlg_BewaarWerkProfiel(dialog);
                WisGewijzigd(control);
            }
            break;
        }
        case IDC_PROFDLG_EXC:
            if (code == EN_KILLFOCUS) {
                Lees(page, id);
                figuur();
                // Tested on leaving the field and not on each keystroke, since a half-typed number
                // could already bring up the message.
                ProfDlg_ExcentriciteitGrens(page);
            }
            break;
        case IDC_PROFDLG_A:
        case IDC_PROFDLG_IY:
            if (code == EN_KILLFOCUS && Gewijzigd(control)) {
                Lees(page, id);
                // A typed area also becomes the average area, and a typed Iy resets Iz. Both
                // happen before the section check, which thus sees the adjusted record.
                if (id == IDC_PROFDLG_A) w.AGemiddeld = w.A;
                if (id == IDC_PROFDLG_IY) w.Iz = 0;
                ProfDlg_ControleerDoorsnede(dialog);
                WisGewijzigd(control);
            }
            break;
        case IDC_PROFDLG_EXCAUTO:
            if (code == BN_CLICKED) {
                Lees(page, id);
                if (w.ExcAuto) {
                    // Places the eccentricity at half the width as seen from Ys: width 0.3 and Ys
                    // 0.1 give 0.05.
                    w.Exc = w.Breedte / 2 - w.Ys;
                    ProfDlg_Herschrijf(page, IDC_PROFDLG_EXC);
                }
                ProfDlg_Grootheden(page, &w);
                ProfDlg_ZetBeschikbaarheid(dialog, -1);
            }
            break;
        case IDC_PROFDLG_EIGENHM:
            if (code == BN_CLICKED && !R) {
                Lees(page, id);
                if (page) EnableWindow(GetDlgItem(page, IDC_PROFDLG_HM), d.eigenHm ? TRUE : FALSE);
                // Only without a value of the user's own is Hm computed again, and it is shown
                // only when that computation reports a result.
                if (!d.eigenHm && ProfDlg_Hm(&w)) ProfDlg_Herschrijf(page, IDC_PROFDLG_HM);
            }
            break;
        case IDC_PROFDLG_WAPPERC:
        case 13755:
            if (code == EN_KILLFOCUS) {
                Lees(page, id);
                ProfDlg_Samengesteld(dialog, &w);
                ProfDlg_VernieuwDoorsnedeWaarden(page);
                figuur();
            }
            break;
        case IDC_PROFDLG_HOOFDWAP:
        case IDC_PROFDLG_DIAMHOOFD:
        case IDC_PROFDLG_FLANKWAP:
        case IDC_PROFDLG_DIAMFLANK:
        case 13065:
        case 13066:
        case 13103:
        case 13754:
            // Ids 13103 and 13754 report a click, the others a change of selection, so the code to
            // wait for depends on the id.
            if (((id == 13103 || id == 13754) ? code == BN_CLICKED : code == CBN_SELCHANGE) && !R) {
                Lees(page, id);
                ProfDlg_Samengesteld(dialog, &w);
                ProfDlg_ZetBeschikbaarheid(dialog, -1);
                ProfDlg_VernieuwDoorsnedeWaarden(page);
                figuur();
            }
            break;
        case IDC_PROFDLG_OMSCHRIJVING:
            if (code == EN_CHANGE) {
                Lees(page, id);
                Hertitel(dialog);
            }
            break;
        case IDC_PROFDLG_DRUKLAAGMAT:
        case 13746:
            if (code == CBN_SELCHANGE) {
                Lees(page, id);
                ProfDlg_BewaarWerkProfiel(dialog);
            }
            break;
        case IDC_PROFDLG_ELEMTYPE:
            if (code == CBN_SELCHANGE) Lees(page, id);
            break;
        case 13034:
            if (code == BN_CLICKED && !R) {
                const int r = ProfDlg_BepaalRichting(&w);
                // Only from direction 0 or 2; a profile already in 1 or 3 stays as it is.
                if (r == 0 || r == 2) Richtingwissel(page, 1);
            }
            break;
        case 13038:
            if (code == BN_CLICKED && !R) {
                const int r = ProfDlg_BepaalRichting(&w);
                const int n = KRPRF_BepaalProfielRichtingUitProfielnaam(w.Naam);
                // The record and the name must both say direction 1 or 3 before the direction is
                // taken out of the name. The record is then rebuilt from the shortened name with
                // direction 0.
                if ((r == 1 || r == 3) && (n == 1 || n == 3)) {
                    int32_t oud = 0;
                    KRPRF_Strip_Rich(w.Naam, &oud, 0);
                    d.richting = 0;
                    ProfDlg_HerbouwUitNaam();
                    ProfDlg_BepaalRekenBreedte();
                    ProfDlg_Vernieuw(dialog);
                    figuur();
                }
            }
            break;
        case 13954:
        case 13955:
        case 13956:
        case 13957:
            // The four ids stand for directions 0 to 3, so 13956 asks for direction 2. Choosing
            // the current direction does nothing, which avoids a needless rebuild.
            if (code == BN_CLICKED && !R && ProfDlg_BepaalRichting(&w) != id - 13954) Richtingwissel(page, id - 13954);
            break;
        default:
            break;
    }
    // Reached after every case, including those that break off early. In family 6 an empty status
    // line gets its standing text or is reset; a message already there is left for the user to
    // read.
    if (t.pakketFamilie == 6 && dialog) {
        char status[20] = {0};
        GetDlgItemTextA(dialog, IDC_PROFDLG_STATUS, status, sizeof status);
        if (!status[0]) {
            if (w.StrookVerhoogd == 1)
                ProfDlg_ZetStatus(dialog, "PROFTDLG_TXT", 104);
            else
                ProfDlg_ZetStatus(dialog, nullptr, 0);
        }
    }
    return 1;
}
