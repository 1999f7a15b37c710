/*
 * Runs the input pages of the arbitrary steel member, a structure page with two M-phi tabs and a
 * load page, on top of one shared working record. A page fills its controls from that record;
 * their notifications come together in one command handler, which updates the record, recomputes
 * buckling lengths or load factors and redraws the figures. Many fields reach the record only
 * through the full input check, which validates a page before reading it and stops at the first
 * refusal. The dialog templates are built in code and must be registered before a page is created.
 * A static initialiser hands the page maker and the checks to the container's coupling table.
 */
#include "StaalWillekeurigeStaafPaginas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

#include "EditClass.h"
#include "KipSteunAfst.h"
#include "KrConBelastingFactoren.h"
#include "KrConFiguren.h"
#include "KrConMeldingen.h"
#include "KrConModulePagina.h"
#include "NA3.h"
#include "QnControls.h"
#include "QnSjabloon.h"
#include "QnWinServices.h"
#include "StaalModuleInvoer.h"
#include "StaalWillekeurigeStaaf.h"
#include "StaalWillekeurigeStaafUitvoer.h"
#include "plat_krbel_lasten.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "plat_krprf.h"

namespace {

// Point loads up to this size count as absent in the check of their distances.
constexpr double kNul = 2.22e-16;
constexpr int kModuleCode = STAAL_MODULE_KIP_BEREKENING;  // 36
constexpr int kPakketFamilie = 5;

// The numbers are string ids for StaalWillekeurigeStaaf_StringTekst. Those marked %s need the arg
// of Melding.
enum : int {
    TXT_WAARSCHUWING = 66105,
    TXT_FOUT = 66106,
    TXT_GEEN_PROFIELNAAM = 66107,
    TXT_PROFIEL_ONBEKEND = 66108,      // %s
    TXT_PROFIELTYPE_ONBEKEND = 66109,  // %s
    TXT_TYPE_NIET_VOORZIEN = 66110,    // %s
    TXT_PLAST_BUITEN = 66111,
    TXT_LKNIK_TE_GROOT = 66112,
    TXT_MPHI_METHODE = 66113,
    TXT_DOORSNEDE_STABILITEIT = 66115,
    TXT_CONSTRUCTIE = 66116,
    TXT_BELASTINGEN = 66117,
    TXT_Y_AS = 66118,
    TXT_Z_AS = 66119,
};

// T() and W() return references to shared state: a change made by one page is at once what the
// others read.
StaalWillekeurigeStaafToestand& T() { return StaalWillekeurigeStaaf_Toestand(); }
STR_STAAL_WILLEKEURIGESTAAF& W() { return T().werk; }

// A null arg becomes an empty string, so texts with and without %s can go the same way. The
// message is cut to 511 characters.
void Melding(HWND ouder, int tekst, int titel, const char* arg = nullptr) {
    char buf[512];
    std::snprintf(buf, sizeof buf, StaalWillekeurigeStaaf_StringTekst(tekst).c_str(), arg ? arg : "");
    QnMessageBoxRegular(ouder, buf, StaalWillekeurigeStaaf_StringTekst(titel).c_str(), MB_OK);
}

void ZetGetal(HWND pagina, int control, float waarde, const char* formaat) {
    SetDlgItemFloatF(pagina, control, waarde, formaat);
}
// When the control yields no number the caller's value comes back. Callers pass the current record
// value, so an unreadable field leaves the record as it was.
float LeesGetal(HWND pagina, int control, float standaard) {
    float v = standaard;
    return GetDlgItemFloat(pagina, control, &v) ? v : standaard;
}

// Does not rely on a terminator: a field filled to its 48th byte is still read within its bounds.
std::string Naam(const char (&n)[48]) { return std::string(n, strnlen(n, sizeof n)); }
// A list entry (up to 80 characters) into a 48-character name field, cut to 47.
void ZetNaam(char (&veld)[48], const char* naam) {
    // Clearing the whole field first supplies the terminator, since at most 47 characters are
    // copied.
    std::memset(veld, 0, sizeof veld);
    std::memcpy(veld, naam, std::min(std::strlen(naam), sizeof veld - 1));
}

// Directions 0 and 2 count as not turned, the others as turned.
bool Gedraaid(const char* naam) {
    const int r = KRPRF_GetRichtingUitNaam(naam, kPakketFamilie);
    return r != 0 && r != 2;
}

// The helpers below give null as long as there is no container or page, and their callers test for
// that.
HWND Pagina(CDialog* d) { return d ? d->m_hWnd : nullptr; }
HWND Geometrie() { return T().container ? Pagina(T().container->m_pGeometrie) : nullptr; }
HWND Belasting() { return T().container ? Pagina(T().container->m_pBelasting) : nullptr; }
StaalWillekeurigeStaafGeometrie* GeometriePagina() {
    return T().container ? static_cast<StaalWillekeurigeStaafGeometrie*>(T().container->m_pGeometrie) : nullptr;
}

// The record's loads 256 to 348 in the order of controls 1271 to 1294.
float* BelastingVeld(STR_STAAL_WILLEKEURIGESTAAF& r, int i) { return &r.normaalPermanent + i; }
// BelastingVeld steps through the record as if the loads were one array of 24 floats. This check
// ties the second distance to index 23, so a field added or removed in between breaks the build
// and does not shift the controls silently.
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, fAfstand) + 4 ==
              offsetof(STR_STAAL_WILLEKEURIGESTAAF, normaalPermanent) + 23 * 4);

// The M-phi fields of axis i: four inputs 200 + 4i .. 224 + 4i, two results 232 + 4i, 240 + 4i.
float* MphiVeld(STR_STAAL_WILLEKEURIGESTAAF& r, int as, int k) {
    // k runs from 0 to 5: 0 to 3 are the inputs, 4 and 5 the results. For k = 5 on the z axis this
    // is mphiResultaat[1][1].
    return k < 4 ? &r.mphiInvoer[k][as] : &r.mphiResultaat[k - 4][as];
}
const char* MphiFormaat(int k) { return k < 2 ? "%7.2f" : k < 4 ? "%7.4f" : "%10.4g"; }

// Index 0 is the y axis, index 1 the z axis. Just the second choice is looked at; a pair with
// nothing checked counts as choice 1.
void LeesRadioKnoppen(HWND p) {
    W().eindKeuze[1] = IsDlgButtonChecked(p, SWS_Z_KEUZE2) ? 2 : 1;
    W().eindKeuze[0] = IsDlgButtonChecked(p, SWS_Y_KEUZE2) ? 2 : 1;
}

void ToonKniklengten(HWND p) {
    ZetGetal(p, SWS_KNIK_Z, W().kniklengte[1], "%7.3f");
    ZetGetal(p, SWS_KNIK_Y, W().kniklengte[0], "%7.3f");
}

// Recompute of both axes after a profile or length change.
void HerberekenBeideAssen(int toonAs) {
    // toonAs decides which M-phi tab is refreshed and does not limit the recompute. The radio
    // buttons are read first because the end choice is an input of the M-phi calculation.
    HWND p = Geometrie();
    if (p) LeesRadioKnoppen(p);
    // Both override flags go with the recompute, not the y flag alone: a kept z override would
    // keep restraint values of the profile or length before the change.
    StaalWillekeurigeStaaf_HerberekenKniklengtes(
        &W(), [](STR_STAAL_WILLEKEURIGESTAAF*, int as) { return StaalWillekeurigeStaaf_BepaalKniklengteMphi(as); });
    if (StaalWillekeurigeStaafGeometrie* g = GeometriePagina()) g->ToonMphiRij(toonAs);
    if (p) ToonKniklengten(p);
}

void VernieuwFiguur(HWND p, int control) {
    // UpdateWindow paints at once, so the figure follows the record before the handler goes on.
    if (HWND f = p ? GetDlgItem(p, control) : nullptr) {
        InvalidateRect(f, nullptr, TRUE);
        UpdateWindow(f);
    }
}

void ZetGedraaidVak(HWND p) {
    const std::string naam = Naam(W().profielNaam);
    CheckDlgButton(p, SWS_GEDRAAID, Gedraaid(naam.c_str()) ? BST_CHECKED : BST_UNCHECKED);
    // The box is disabled for types 11, 14 and 15; for the others the user may turn the section.
    const int t = W().profielType;
    EnableWindow(GetDlgItem(p, SWS_GEDRAAID), t != 11 && t != 14 && t != 15);
}

// Replaces the items of combo 1239 by the profiles of the type.
void VulProfielLijst(HWND p, const char* typeNaamIn) {
    // Works on a copy because the type check may rewrite the name: an empty one is replaced by the
    // type of the current profile. When that profile is unknown or not allowed, the list becomes
    // that of HEA and the record's profile name is cleared.
    char typeNaam[64];
    std::snprintf(typeNaam, sizeof typeNaam, "%s", typeNaamIn ? typeNaamIn : "");
    if (!StaalWillekeurigeStaaf_ControleerTypeNaam(typeNaam, sizeof typeNaam, &W())) W().profielNaam[0] = '\0';
    HWND combo = GetDlgItem(p, SWS_PROFIEL);
    // The reset empties the edit field of the combo as well, so callers have to put the profile
    // name back after filling the list.
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    int32_t aantal = 0;
    STRUCTPROFIELLIJST* lijst = KRPRF_GetProfielenLijstBYProfielType(typeNaam, &aantal);
    for (int i = 0; lijst && i < aantal; ++i)
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lijst[i].m_szNaam));
    // The list belongs to the caller and goes back through the library's own release; the combo
    // has its own copies of the strings by then.
    if (lijst) KRPRF_FreeData(lijst);
}

// Shows name and production method together. The name goes in as a terminated local copy, while
// the two production fields are passed by address from the record.
void ZetNaamEnMethode(HWND p) {
    char naam[48];
    std::memcpy(naam, W().profielNaam, sizeof naam);
    naam[47] = '\0';
    ZetProfielnaamEnProductieMethode(p, SWS_PROFIEL, SWS_PRODUCTIE, naam, &W().gewalstGelast, &W().productieMethode);
}

// Sets what the user may edit: no profile choice while optimising, and no typed buckling length on
// an axis where M-phi supplies it. Call it after a change of one of those switches.
void Inschakelen(HWND p) {
    EnableWindow(GetDlgItem(p, SWS_PROFIEL), !IsDlgButtonChecked(p, SWS_OPTIMALISEREN));
    EnableWindow(GetDlgItem(p, SWS_KNIK_Y), !W().mphi[0]);
    EnableWindow(GetDlgItem(p, SWS_KNIK_Z), !W().mphi[1]);
    ZetNaamEnMethode(p);
}

// The profile-name check of combo 1239 (on losing the focus and in the full check).
int ControleerProfielnaamVeld(HWND p) {
    // Returns 1 when the name is accepted. The record takes the new name once the library knows
    // the profile and the module allows its type; until then a refusal leaves the old name in
    // place.
    char tekst[48] = "";
    GetDlgItemTextA(p, SWS_PROFIEL, tekst, sizeof tekst);
    // A field with nothing but spaces counts as empty.
    if (std::strspn(tekst, " ") == std::strlen(tekst)) {
        Melding(p, TXT_GEEN_PROFIELNAAM, TXT_WAARSCHUWING);
        return 0;
    }
    // The normalised spelling is written back, so the field shows the name that is looked up and
    // stored.
    KRPRF_ProfielNormalize(tekst, sizeof tekst, nullptr);
    SetDlgItemTextA(p, SWS_PROFIEL, tekst);
    STRUCTPROFIEL data{};
    STRUCTPROFIELTYPE typeData{};
    int fout = 0;
    // The order matters: the type data and the type check both use the profile data of the first
    // call.
    if (KRPRF_GetProfielData(tekst, &data) != 0) fout = TXT_PROFIEL_ONBEKEND;
    else if (KRPRF_GetProfielTypeData(&data, &typeData) != 0) fout = TXT_PROFIELTYPE_ONBEKEND;
    else if (!IsStaalProfielTypeOk(data.m_e2Type, kModuleCode)) fout = TXT_TYPE_NIET_VOORZIEN;
    if (fout) {
        Melding(p, fout, TXT_FOUT, fout == TXT_PROFIELTYPE_ONBEKEND ? typeData.m_ProfielTypeNaam : tekst);
        ::SetFocus(GetDlgItem(p, SWS_PROFIEL));
        return 0;
    }
    // For types 11 and 12 the production method follows from the name and replaces the one in the
    // record.
    if (data.m_e2Type == 11 || data.m_e2Type == 12) W().productieMethode = KRPRF_GetBuisKokerProdMethodeUitNaam(tekst);
    const int nieuwType = KRPRF_GetType(tekst, nullptr);
    // Kept before the name is overwritten, for the comparison at the end.
    const std::string vorige = Naam(W().profielNaam);
    std::snprintf(W().profielNaam, sizeof W().profielNaam, "%s", tekst);
    VernieuwFiguur(p, SWS_PROFIELFIGUUR);
    if (!ControleerProfielnaam(p, 0, SWS_PRODUCTIE, W().profielNaam, sizeof W().profielNaam, &W().gewalstGelast,
                               &W().productieMethode, kModuleCode, &W().meldingNummer, &W().meldingSoort))
        return 0;
    // With the same type the list and the type combo still fit, so the refill is skipped.
    if (nieuwType == W().profielType) return 1;
    W().profielType = static_cast<int16_t>(nieuwType);
    Combo_SelecteerOpItemData(p, SWS_PROFIELTYPE, nieuwType);
    VulProfielLijst(p, "");
    Inschakelen(p);
    // Refilling the list has emptied the field.
    SetDlgItemTextA(p, SWS_PROFIEL, W().profielNaam);
    // The comparison ignores case: "hea200" for "HEA200" is no other profile and causes no
    // recompute.
    if (strcasecmp(vorige.c_str(), W().profielNaam) != 0) HerberekenBeideAssen(0);
    return 1;
}

// The type change of combo 1316.
void TypeGewijzigd(HWND p, int type) {
    // Changes the profile type and picks from the new list the profile whose rank value is nearest
    // to the old one.
    char typeNaam[64] = "";
    KRPRF_VertaalProfielTypeNaam(type, typeNaam, sizeof typeNaam);
    // Must come before the list is filled, because VulProfielLijst may clear the record's profile
    // name.
    const double rang = StaalWillekeurigeStaaf_RangWaarde(W().profielNaam);
    VulProfielLijst(p, typeNaam);
    HWND combo = GetDlgItem(p, SWS_PROFIEL);
    const int n = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    int beste = 0;
    double verschil = 1e10;
    for (int i = 0; i < n; ++i) {
        char naam[80] = "";
        SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(naam));
        const double d = std::fabs(StaalWillekeurigeStaaf_RangWaarde(naam) - rang);
        // Strictly smaller, so the first of two equally near profiles wins. With an old value of
        // 100 and list values 80, 95 and 120, the second is chosen.
        if (d < verschil) {
            verschil = d;
            beste = i;
        }
    }
    if (n > 0) SendMessageA(combo, CB_SETCURSEL, beste, 0);
    W().profielType = static_cast<int16_t>(type);
    Inschakelen(p);
    // An empty list leaves the record's name untouched.
    if (n > 0) {
        char naam[80] = "";
        SendMessageA(combo, CB_GETLBTEXT, beste, reinterpret_cast<LPARAM>(naam));
        ZetNaam(W().profielNaam, naam);
    }
    ZetNaamEnMethode(p);
    StaalWillekeurigeStaafGeometrie* g = GeometriePagina();
    // The tab in view is the one to refresh; without tabs, or with none active, that is the y
    // axis.
    const int actief = g && g->m_pTabs ? std::max(0, g->m_pTabs->GetActiveTab()) : 0;
    HerberekenBeideAssen(actief);
    VernieuwFiguur(p, SWS_PROFIELFIGUUR);
    ZetGedraaidVak(p);
}

// Links an edit field to its text in the record and passes the other side's text as partner. With
// vullen the text may be replaced by the member length, see ControleerKipsteunen.
void Kipsteunen(HWND p, int control, bool vullen) {
    char* veld = control == SWS_KIP_BOVEN ? W().kipsteunenBoven : W().kipsteunenOnder;
    const char* partner = control == SWS_KIP_BOVEN ? W().kipsteunenOnder : W().kipsteunenBoven;
    StaalWillekeurigeStaaf_ControleerKipsteunen(p, control, veld, 48, partner, vullen ? 1 : 0, T().meldingRegel);
}

int ValideerBijFocusVerlies(HWND p, int control, int code, bool belasting) {
    // Notifications other than losing the focus pass unchecked, and so does every field while
    // valideren is off, as it is after a refused list of restraints.
    if (code != EN_KILLFOCUS || !T().valideren) return 1;
    return belasting ? ValideerDialoogItem(p, StaalWillekeurigeStaaf_ValidatieBelasting, control, kSwsBelastingRijen,
                                           T().meldingRegel)
                     : ValideerDialoogItem(p, StaalWillekeurigeStaaf_ValidatieConstructie, control,
                                           kSwsConstructieRijen, T().meldingRegel);
}

// The modify flag tells a field the user has typed in from one that was merely passed with the tab
// key. Handlers clear it after processing, so the same edit is not handled twice.
bool IsGewijzigd(HWND p, int control) {
    HWND c = GetDlgItem(p, control);
    return c && SendMessageA(c, EM_GETMODIFY, 0, 0) != 0;
}
void WisGewijzigd(HWND p, int control) {
    if (HWND c = GetDlgItem(p, control)) SendMessageA(c, EM_SETMODIFY, FALSE, 0);
}

// The command handler of the structure and the load page.
int Commando(HWND p, int control, int code, HWND venster, bool belasting) {
    // Returns 0 when a check refuses the input and 1 otherwise. Both pages come here; belasting
    // selects the validation table and the group of controls.
    InvoerGewijzigd(p, control, venster, code, 0);
    if (!ValideerBijFocusVerlies(p, control, code, belasting)) return 0;
    STR_STAAL_WILLEKEURIGESTAAF& r = W();
    if (!belasting) {
        StaalWillekeurigeStaafGeometrie* g = GeometriePagina();
        switch (control) {
            case SWS_OPTIMALISEREN:
                // Only the enabling changes here; the record takes the tick over in the full
                // check.
                if (code == BN_CLICKED) Inschakelen(p);
                return 1;
            case SWS_PROFIEL:
                if (code == CBN_SELCHANGE) {
                    HWND combo = GetDlgItem(p, SWS_PROFIEL);
                    const int i = static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0));
                    char naam[80] = "";
                    // Without a selection the name stays empty, and ZetNaam then clears the
                    // record's name.
                    if (i >= 0) SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(naam));
                    ZetNaam(r.profielNaam, naam);
                    if (!ControleerProfielnaam(p, 0, SWS_PRODUCTIE, r.profielNaam, sizeof r.profielNaam,
                                               &r.gewalstGelast, &r.productieMethode, kModuleCode, &r.meldingNummer,
                                               &r.meldingSoort))
                        return 0;
                    // Called for both axes because one call refreshes one M-phi tab.
                    HerberekenBeideAssen(0);
                    HerberekenBeideAssen(1);
                    VernieuwFiguur(p, SWS_PROFIELFIGUUR);
                } else if (code == CBN_EDITCHANGE) {
                    if (g) g->m_bNaamGewijzigd = 1;
                } else if (code == CBN_KILLFOCUS) {
                    if (g) g->m_bNaamGewijzigd = 0;
                    // Leaving the combo checks a typed name. The turned box is set afterwards,
                    // from the accepted name.
                    if (!ControleerProfielnaamVeld(p)) return 0;
                    ZetGedraaidVak(p);
                }
                return 1;
            case SWS_PRODUCTIE:
                if (code == CBN_SELCHANGE)
                    ProductieMethodeGewijzigd(p, SWS_PROFIEL, SWS_PRODUCTIE, r.profielNaam, sizeof r.profielNaam,
                                              &r.gewalstGelast, &r.productieMethode);
                return 1;
            case SWS_LENGTE:
                if (code == EN_KILLFOCUS && IsGewijzigd(p, control)) {
                    // The new length must be in the record first: the restraint texts and both
                    // buckling lengths are derived from it.
                    r.lengte = LeesGetal(p, SWS_LENGTE, r.lengte);
                    Kipsteunen(p, SWS_KIP_BOVEN, true);
                    Kipsteunen(p, SWS_KIP_ONDER, true);
                    HerberekenBeideAssen(0);
                    WisGewijzigd(p, control);
                }
                return 1;
            case SWS_KIP_BOVEN:
            case SWS_KIP_ONDER:
                if (code == EN_KILLFOCUS && IsGewijzigd(p, control)) {
                    Kipsteunen(p, control, false);
                    WisGewijzigd(p, control);
                }
                return 1;
            case SWS_Z_KEUZE2:
            case SWS_Z_KEUZE1:
            case SWS_Y_KEUZE2:
            case SWS_Y_KEUZE1: {
                const int as = control == SWS_Z_KEUZE2 || control == SWS_Z_KEUZE1 ? 1 : 0;
                LeesRadioKnoppen(p);
                // The end choice matters to the M-phi method alone, so a typed buckling length is
                // left as it is.
                if (r.mphi[as]) {
                    StaalWillekeurigeStaaf_BepaalKniklengteMphi(as);
                    if (g) g->ToonMphiRij(as);
                    ZetGetal(p, as ? SWS_KNIK_Z : SWS_KNIK_Y, r.kniklengte[as], "%7.3f");
                }
                return 1;
            }
            case SWS_MPHI_Z:
            case SWS_MPHI_Y: {
                if (code != BN_CLICKED) return 1;
                const int as = control == SWS_MPHI_Z ? 1 : 0;
                r.mphi[as] = IsDlgButtonChecked(p, control) ? 1 : 0;
                if (r.mphi[as]) {
                    if (g && g->m_pTabs) g->m_pTabs->SetActiveTab(as);
                    // Switching M-phi on drops an earlier override, so the calculation starts from
                    // the end moments and rotations again and not from the two restraint
                    // parameters.
                    r.mphiOverschreven[as] = 0;
                    LeesRadioKnoppen(p);
                    StaalWillekeurigeStaaf_BepaalKniklengteMphi(as);
                    ZetGetal(p, as ? SWS_KNIK_Z : SWS_KNIK_Y, r.kniklengte[as], "%7.3f");
                }
                // Also reached when M-phi is switched off: the buckling length keeps its last
                // value and its field can be edited again.
                Inschakelen(p);
                if (g) g->ToonMphiRij(as);
                return 1;
            }
            case SWS_GEDRAAID: {
                if (code != BN_CLICKED) return 1;
                const bool aan = IsDlgButtonChecked(p, SWS_GEDRAAID) != 0;
                // Acts only when box and name disagree, so a name does not get a second direction
                // letter or lose one that is not there.
                if (aan != Gedraaid(r.profielNaam)) {
                    if (aan) KRPRF_AddRichtingLetter(r.profielNaam, sizeof r.profielNaam, 1,
                                                     KRPRF_GetType(r.profielNaam, nullptr));
                    else KRPRF_VerwijderRichtingUitNaam(r.profielNaam);
                    SetDlgItemTextA(p, SWS_PROFIEL, r.profielNaam);
                }
                VernieuwFiguur(p, SWS_PROFIELFIGUUR);
                return 1;
            }
            case SWS_AANGRIJP:
                if (code == EN_KILLFOCUS && IsGewijzigd(p, control)) {
                    // Rows 3 to 3 are the single row of the point of application in the structure
                    // table. Inserting a row above it means changing these indexes.
                    if (!ValideerDialoogItems(p, StaalWillekeurigeStaaf_ValidatieConstructie, 3, 3, T().meldingRegel))
                        return 0;
                    WisGewijzigd(p, control);
                }
                return 1;
            case SWS_PROFIELTYPE:
                if (code == CBN_SELCHANGE) TypeGewijzigd(p, LeesProfielType(p, SWS_PROFIELTYPE));
                return 1;
            default: return 1;
        }
    }
    // The load page.
    const bool last = (control >= SWS_NORMAAL_PERM && control <= SWS_AFSTAND_UIT) || control == SWS_WRING_PERM ||
                      control == SWS_WRING_VER;
    // While typing, the fields are just marked as changed. The distances are the exception: they
    // go to the record at once and are repeated in the two display fields.
    if (last && code == EN_CHANGE) {
        if (control == SWS_AFSTAND_IN || control == SWS_AFSTAND_UIT) {
            r.fAfstand[0] = LeesGetal(p, SWS_AFSTAND_IN, r.fAfstand[0]);
            r.fAfstand[1] = LeesGetal(p, SWS_AFSTAND_UIT, r.fAfstand[1]);
            ZetGetal(p, SWS_AFSTAND_IN_TOON, r.fAfstand[0], "%7.2f");
            ZetGetal(p, SWS_AFSTAND_UIT_TOON, r.fAfstand[1], "%7.2f");
        }
        T().belastingenGewijzigd = 1;
        return 1;
    }
    // Entering a partial factor selects class 4, the one whose factors are not computed. The combo
    // index is one less than the class. CB_SETCURSEL sends no CBN_SELCHANGE, so the branch below
    // does not run on it.
    if (control >= SWS_GAMMA_G1 && control <= SWS_GAMMA_Q2 && code == EN_SETFOCUS) {
        SendDlgItemMessageA(p, SWS_BETROUWBAARHEID, CB_SETCURSEL, 3, 0);
        r.betrouwbaarheidsklasse = 4;
        return 1;
    }
    if (control == SWS_BETROUWBAARHEID && code == CBN_SELCHANGE) {
        r.betrouwbaarheidsklasse = static_cast<int32_t>(SendDlgItemMessageA(p, SWS_BETROUWBAARHEID, CB_GETCURSEL, 0, 0)) + 1;
        // Classes other than 4 overwrite all four factors; class 4 leaves those in the fields.
        if (r.betrouwbaarheidsklasse != 4) {
            StaalWillekeurigeStaaf_BepaalFactoren(&r);
            ZetGetal(p, SWS_GAMMA_G1, r.gammaG1, "%5.2f");
            ZetGetal(p, SWS_GAMMA_Q1, r.gammaQ1, "%5.2f");
            ZetGetal(p, SWS_GAMMA_G2, r.gammaG2, "%5.2f");
            ZetGetal(p, SWS_GAMMA_Q2, r.gammaQ2, "%5.2f");
        }
        return 1;
    }
    // Leaving a changed load field runs the full check, which reads both pages into the record
    // before the drawing is refreshed. The flag is cleared afterwards, because a check that limits
    // the distances writes to edit fields and so can set it again.
    if (last && code == EN_KILLFOCUS && T().belastingenGewijzigd) {
        StaalWillekeurigeStaaf_ControleerInvoer();
        T().belastingenGewijzigd = 0;
        TekeningVernieuwen(p);
    }
    return 1;
}

// Shows one axis on its M-phi page. With M-phi off for that axis the fields are blank and the
// first six disabled, while the record keeps its values.
void ToonMphiRijOp(HWND mphi, int as) {
    if (!mphi) return;
    STR_STAAL_WILLEKEURIGESTAAF& r = W();
    for (int k = 0; k < 6; ++k) {
        if (r.mphi[as]) ZetGetal(mphi, SWS_MPHI_EERSTE + k, *MphiVeld(r, as, k), MphiFormaat(k));
        else SetDlgItemTextA(mphi, SWS_MPHI_EERSTE + k, "");
        EnableWindow(GetDlgItem(mphi, SWS_MPHI_EERSTE + k), r.mphi[as] != 0);
    }
    if (r.mphi[as]) ZetGetal(mphi, SWS_MPHI_LKNIK, r.kniklengte[as], "%7.3f");
    else SetDlgItemTextA(mphi, SWS_MPHI_LKNIK, "");
}

void Labels(HWND p, const std::initializer_list<std::tuple<int, const char*, const char*, int>>& labels) {
    // Controls that the template lacks are skipped, so the label lists may name more than a page
    // has.
    for (const auto& [control, tekst, attrib, modus] : labels)
        if (GetDlgItem(p, control)) krg_SetWindowTextAttrib(p, control, tekst, attrib, modus);
}

}  // namespace

// ---- tables -------------------------------------------------------------------------------------

const KRVALIDATE StaalWillekeurigeStaaf_ValidatieConstructie[kSwsConstructieRijen] = {
    {SWS_LENGTE, "0.05", "100000", "L-systeem ongeschoord", -1},
    {SWS_KNIK_Z, "0.05", "100000", "Lknik,z", -1},
    {SWS_KNIK_Y, "0.05", "100000", "Lknik,y", -1},
    {SWS_AANGRIJP, "-.1", "1.1", "Aangrijpplaats", -1},
    {SWS_KIP_BOVEN, "1", "30", "Kipsteunen boven", 1},
    {SWS_KIP_ONDER, "1", "30", "Kipsteunen onder", 1},
};

// Not const: the load page writes the member length into the upper bound of the two distance rows.
// Rows are addressed by index up to kSwsBelastingRijen - 1, and the extra last row with control 0
// closes the table.
KRVALIDATE StaalWillekeurigeStaaf_ValidatieBelasting[kSwsBelastingRijen + 1] = {
    {SWS_GAMMA_G1, "-9.99", "9.99", "G-permanent factor", -1},
    {SWS_GAMMA_Q1, "-9.99", "9.99", "Q-veranderlijk factor", -1},
    {SWS_GAMMA_G2, "-9.99", "9.99", "G-permanent factor", -1},
    {SWS_GAMMA_Q2, "-9.99", "9.99", "Q-veranderlijk factor", -1},
    {SWS_AFSTAND_IN, "0", "1", "Afstand F-last in 't vlak", -1},
    {SWS_AFSTAND_UIT, "0", "1", "Afstand F-last uit 't vlak", -1},
    {1271, "-100000", "100000", "Normaalkracht permanent", -1},
    {1272, "-100000", "100000", "Normaalkracht veranderlijk", -1},
    // The leaning loads are added to the member's own compression, compression negative: a
    // positive one lowered that total and changed nothing, so it is refused (at most 0).
    {1273, "-100000", "0", "Aanpelende belastingpermanent in 't vlak", -1},
    {1274, "-100000", "0", "Aanpelende belastingpermanent uit 't vlak", -1},
    {1275, "-100000", "0", "Aanpelende belastingveranderlijk in 't vlak", -1},
    {1276, "-100000", "0", "Aanpelende belastingveranderlijk uit 't vlak", -1},
    {1277, "-100000", "100000", "Moment links permanent in 't vlak", -1},
    {1278, "-100000", "100000", "Moment links permanent uit 't vlak", -1},
    {1279, "-100000", "100000", "Moment links veranderlijk in 't vlak", -1},
    {1280, "-100000", "100000", "Moment links veranderlijk uit 't vlak", -1},
    {1281, "-100000", "100000", "Moment rechts permanent in 't vlak", -1},
    {1282, "-100000", "100000", "Moment rechts permanent uit 't vlak", -1},
    {1283, "-100000", "100000", "Moment rechts veranderlijk in 't vlak", -1},
    {1284, "-100000", "100000", "Moment rechts veranderlijk uit 't vlak", -1},
    {1285, "-100000", "100000", "Q-last permanent in 't vlak", -1},
    {1286, "-100000", "100000", "Q-last permanent uit 't vlak", -1},
    {1287, "-100000", "100000", "Q-last veranderlijk in 't vlak", -1},
    {1288, "-100000", "100000", "Q-last veranderlijk uit 't vlak", -1},
    {1289, "-100000", "100000", "F-last permanent in 't vlak", -1},
    {1290, "-100000", "100000", "F-last permanent uit 't vlak", -1},
    {1291, "-100000", "100000", "F-last veranderlijk in 't vlak", -1},
    {1292, "-100000", "100000", "F-last veranderlijk uit 't vlak", -1},
    {SWS_WRING_PERM, "-100000", "100000", "Wringend moment permanent", -1},
    {SWS_WRING_VER, "-100000", "100000", "Wringend moment veranderlijk", -1},
    {SWS_TOEL_BIJKOMEND, "0.0001", "1.0", "Toelaatbare bijkomende doorbuiging", -2},
    {SWS_TOEL_EIND, "0.0001", "1.0", "Toelaatbare einddoorbuiging", -2},
    {SWS_ZEEG, "-100000", "100000", "Zeeg", -1},
    {0, "", "", "", 0},
};

// Registers the three templates together and tests the first one, so repeated calls do nothing. It
// has to run before a page is created, as creation looks the template up by number.
void StaalWillekeurigeStaaf_RegistreerSjablonen() {
    // The window model takes its templates from code; positions are the implementer's and the
    // labels' texts the host's.
    if (win32::FindDialogTemplate(MAKEINTRESOURCE(SWS_GEOMETRIE_SJABLOON))) return;
    auto add = [](win32::DialogTemplate& t, const char* cls, int id, DWORD style, int x, int y, int cx, int cy) {
        t.controls.push_back(QnSjabloonItem(cls, id, style, x, y, cx, cy));
    };
    const DWORD edit = WS_TABSTOP;
    win32::DialogTemplate g;
    g.cx = 520;
    g.cy = 420;
    g.style = WS_CHILD;
    add(g, "Button", SWS_OPTIMALISEREN, BS_AUTOCHECKBOX | WS_TABSTOP, 10, 10, 150, 14);
    add(g, "ComboBox", SWS_PROFIELTYPE, CBS_DROPDOWNLIST | WS_TABSTOP, 120, 30, 120, 120);
    add(g, "ComboBox", SWS_PROFIEL, CBS_DROPDOWN | WS_TABSTOP, 120, 50, 120, 120);
    add(g, "Button", SWS_GEDRAAID, BS_AUTOCHECKBOX | WS_TABSTOP, 250, 50, 100, 14);
    add(g, "ComboBox", SWS_PRODUCTIE, CBS_DROPDOWNLIST | WS_TABSTOP, 120, 70, 120, 80);
    add(g, "ComboBox", SWS_STAALSOORT, CBS_DROPDOWN | WS_TABSTOP, 120, 90, 120, 80);
    add(g, "ComboBox", SWS_KLASSE, CBS_DROPDOWNLIST | WS_TABSTOP, 120, 110, 120, 80);
    add(g, "Static", SWS_LABEL_LSYS, 0, 10, 130, 100, 14);
    add(g, "Edit", SWS_LENGTE, edit, 120, 130, 70, 14);
    add(g, "Edit", SWS_KIP_BOVEN, edit, 120, 150, 200, 14);
    add(g, "Edit", SWS_KIP_ONDER, edit, 120, 170, 200, 14);
    add(g, "Edit", SWS_AANGRIJP, edit, 120, 190, 70, 14);
    // WS_GROUP on the first button of a pair starts a new radio group. Without it on the z pair, a
    // choice for z would clear the one for y.
    add(g, "Button", SWS_Y_KEUZE2, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 10, 215, 100, 14);
    add(g, "Button", SWS_Y_KEUZE1, BS_AUTORADIOBUTTON, 120, 215, 100, 14);
    add(g, "Button", SWS_Z_KEUZE2, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 10, 235, 100, 14);
    add(g, "Button", SWS_Z_KEUZE1, BS_AUTORADIOBUTTON, 120, 235, 100, 14);
    add(g, "Static", SWS_LABEL_LKNIK_Y, 0, 10, 255, 100, 14);
    add(g, "Edit", SWS_KNIK_Y, edit, 120, 255, 70, 14);
    add(g, "Button", SWS_MPHI_Y, BS_AUTOCHECKBOX | WS_TABSTOP, 200, 255, 80, 14);
    add(g, "Static", SWS_LABEL_LKNIK_Z, 0, 10, 275, 100, 14);
    add(g, "Edit", SWS_KNIK_Z, edit, 120, 275, 70, 14);
    add(g, "Button", SWS_MPHI_Z, BS_AUTOCHECKBOX | WS_TABSTOP, 200, 275, 80, 14);
    add(g, "Static", SWS_SYMBOOL1, 0, 300, 255, 20, 14);
    add(g, "Static", SWS_SYMBOOL2, 0, 300, 275, 20, 14);
    add(g, "Static", SWS_PROFIELFIGUUR, 0, 360, 10, 150, 150);
    // The template is moved into the registry, so g must not be used after this.
    win32::RegisterDialogTemplate(MAKEINTRESOURCE(SWS_GEOMETRIE_SJABLOON), std::move(g));

    win32::DialogTemplate m;
    m.cx = 240;
    m.cy = 150;
    m.style = WS_CHILD;
    add(m, "Static", SWS_MPHI_LABEL, 0, 10, 130, 60, 14);
    // The control ids run on from SWS_MPHI_EERSTE in the order of MphiVeld, 20 units below one
    // another.
    for (int k = 0; k < 6; ++k) add(m, "Edit", SWS_MPHI_EERSTE + k, edit, 90, 10 + 20 * k, 70, 14);
    add(m, "Edit", SWS_MPHI_LKNIK, ES_READONLY | WS_DISABLED, 90, 130, 70, 14);
    win32::RegisterDialogTemplate(MAKEINTRESOURCE(SWS_MPHI_SJABLOON), std::move(m));

    win32::DialogTemplate b;
    b.cx = 560;
    b.cy = 520;
    b.style = WS_CHILD;
    // Four columns by six rows in record order: i = 5 lands in column 1 of row 1, at x 210 and y
    // 30.
    for (int i = 0; i < 24; ++i)
        add(b, "Edit", SWS_NORMAAL_PERM + i, edit, 120 + 90 * (i % 4), 10 + 20 * (i / 4), 70, 14);
    add(b, "Edit", SWS_AFSTAND_IN_TOON, WS_DISABLED, 120, 130, 70, 14);
    add(b, "Edit", SWS_AFSTAND_UIT_TOON, WS_DISABLED, 210, 130, 70, 14);
    add(b, "Edit", SWS_WRING_PERM, edit, 120, 150, 70, 14);
    add(b, "Edit", SWS_WRING_VER, edit, 300, 150, 70, 14);
    add(b, "ComboBox", SWS_BETROUWBAARHEID, CBS_DROPDOWNLIST | WS_TABSTOP, 120, 175, 150, 80);
    // Three to a row: the first row holds gammaG1, gammaQ1 and psi1, the second gammaG2, gammaQ2
    // and the serviceability psi.
    const int factoren[] = {SWS_GAMMA_G1, SWS_GAMMA_Q1, SWS_PSI0, SWS_GAMMA_G2, SWS_GAMMA_Q2, SWS_PSI_BRUIKBAAR};
    for (int i = 0; i < 6; ++i) add(b, "Edit", factoren[i], edit, 120 + 90 * (i % 3), 195 + 20 * (i / 3), 60, 14);
    add(b, "Edit", SWS_TOEL_BIJKOMEND, edit, 120, 240, 70, 14);
    add(b, "Edit", SWS_TOEL_EIND, edit, 210, 240, 70, 14);
    add(b, "Edit", SWS_ZEEG, edit, 300, 240, 70, 14);
    // These labels share one position. They are here so that Vul finds the controls whose text and
    // font it sets.
    for (int id : {1266, 1267, 1268, 1269, 1270, 1366, 1367, 1368, 1369, 1370, 1298, 1299, 1300, 1372, 1373, 1374,
                   11021, 11022, 1033, 1034, 1035, 1036})
        add(b, "Static", id, 0, 10, 10, 60, 12);
    add(b, "Static", SWS_BELASTINGFIGUUR, 0, 10, 270, 540, 240);
    win32::RegisterDialogTemplate(MAKEINTRESOURCE(SWS_BELASTING_SJABLOON), std::move(b));
}

// ---- the figures ----------------------------------------------------------------------------------

namespace {
// A screen page over the control's client area (headless: the page records the drawing in place
// of painting the control's device context).
template <class F>
void TekenOpScherm(CWnd* control, F&& teken) {
    // The page is set up in full before teken gets it, with the size of the client area as width
    // and height.
    RECT rc{};
    GetClientRect(control->m_hWnd, &rc);
    CKrgPagina pagina;
    krg_InitthDC(&pagina, nullptr, nullptr, 0, 0, 1, 0, 0);
    krg_Init(&pagina, control->m_hWnd, 0, 0);
    krg_Init_Page(&pagina);
    krg_SetFlag(1);
    teken(&pagina, static_cast<float>(rc.right - rc.left), static_cast<float>(rc.bottom - rc.top));
}
}  // namespace

// Draws the section with a margin of 4 on each side and two axis lines through the middle of the
// area.
void StaalWillekeurigeStaafInvoerProfielFiguur::Teken(CKrgPagina* p, float b, float h) {
    const std::string naam = Naam(W().profielNaam);
    // The profile library draws no profile into an area: the module's own sketch of the section.
    StaalWillekeurigeStaaf_TekenProfielSchets(p, naam.c_str(), 4.0f, 4.0f, b - 8.0f, h - 8.0f);
    // If the figure cannot be set up, the sketch stays without axes and letters.
    if (!krg_Init_Fig(p, 0.0f, 0.0f, b, h, 0, 0.0f, 0.0f, b, h, 1, 1)) return;
    krg_SelectPen(p, 0, 0.1f, 0xFF0000, 0);
    Fig_Lijn(p, 3.0f, h / 2, b - 3.0f, h / 2);
    Fig_Lijn(p, b / 2, 3.0f, b / 2, h - 3.0f);
    krg_SelectOldPen(p);
    // For a turned section the letters change places and the lines stay: y becomes the vertical
    // axis.
    const bool z = Gedraaid(naam.c_str());
    const char* horizontaal = z ? "z" : "y";
    const char* verticaal = z ? "y" : "z";
    krg_TextOut(p, 3.0f, h / 2, 0.0f, 30, horizontaal, -1);
    krg_TextOut(p, b - 3.0f, h / 2, 0.0f, 32, horizontaal, -1);
    krg_TextOut(p, b / 2, h - 3.0f, 0.0f, 21, verticaal, -1);
    krg_TextOut(p, b / 2, 3.0f, 0.0f, 31, verticaal, -1);
    krg_Set_Schaal(p, 0.0f);
}

void StaalWillekeurigeStaafInvoerProfielFiguur::OnPaint() {
    TekenOpScherm(this, [this](CKrgPagina* p, float b, float h) { Teken(p, b, h); });
}

void StaalWillekeurigeStaafInvoerBelastingFiguur::Teken(CKrgPagina* p, float b, float h) {
    float tb = 0.0f, th = 0.0f;
    krg_TextAfmetingVanStandaardTekst(p, &tb, &th);
    float bewaard = 0.0f;
    KRG_FONTAFM afm{};
    // Below 16 standard text heights the font is scaled down in proportion. With h 120 and th 10
    // the factor is 120 / 10 * 0.0625 = 0.75. A text height of 0 is excluded, as it would be
    // divided by.
    const bool klein = th > 0.0f && h < 16.0f * th;
    if (klein) krg_Wyz_Font_Afm(p, 2, h / th * 0.0625f, &bewaard, &afm);
    StaalWillekeurigeStaaf_TekenBelastingen(p, &W(), b, h, 0.0f, 0.0f, 0);
    // Runs under the same condition as the change, since otherwise bewaard and afm hold no saved
    // font.
    if (klein) krg_Restore_Font_Afm(p, 2, bewaard, &afm);
}

void StaalWillekeurigeStaafInvoerBelastingFiguur::OnPaint() {
    TekenOpScherm(this, [this](CKrgPagina* p, float b, float h) { Teken(p, b, h); });
}

// ---- the structure page ---------------------------------------------------------------------------

StaalWillekeurigeStaafGeometrie::StaalWillekeurigeStaafGeometrie(StaalWillekeurigeStaaf_Main_Class* container)
    : CBCGPDialog(SWS_GEOMETRIE_SJABLOON, container), m_pContainer(container) {
    StaalWillekeurigeStaaf_RegistreerSjablonen();
}

// Deletes the tab window it made itself. The two M-phi pages are not deleted here; they do that
// themselves in PostNcDestroy.
StaalWillekeurigeStaafGeometrie::~StaalWillekeurigeStaafGeometrie() { delete m_pTabs; }

// Figure and tabs are made before Vul, which shows the M-phi values only when both pages exist.
BOOL StaalWillekeurigeStaafGeometrie::OnInitDialog() {
    m_figuur.SubclassDlgItem(SWS_PROFIELFIGUUR, this);
    m_pTabs = new CBCGPTabWnd;
    RECT r{10, 300, 260, 420};
    m_pTabs->Create(this, r, SWS_TABS);
    for (int as = 0; as < 2; ++as) {
        // The pointer is stored before Create because the page finds its axis during its own
        // OnInitDialog by comparing itself with m_pMphi[1]. The tab index equals the axis index,
        // and other handlers rely on that when they read the active tab.
        m_pMphi[as] = new StaalWillekeurigeStaafMphi(this, m_pTabs);
        m_pMphi[as]->Create(SWS_MPHI_SJABLOON, m_pTabs);
        m_pTabs->AddTab(m_pMphi[as], StaalWillekeurigeStaaf_StringTekst(as ? TXT_Z_AS : TXT_Y_AS).c_str());
    }
    m_pTabs->SetActiveTab(0);
    VernieuwFiguur(m_hWnd, SWS_PROFIELFIGUUR);
    Vul();
    return CBCGPDialog::OnInitDialog();
}

// Does nothing for an axis outside 0 and 1 or a page not made yet, so callers need not check.
void StaalWillekeurigeStaafGeometrie::ToonMphiRij(int as) {
    if (as >= 0 && as < 2 && m_pMphi[as]) ToonMphiRijOp(m_pMphi[as]->m_hWnd, as);
}

void StaalWillekeurigeStaafGeometrie::Inschakelen() { ::Inschakelen(m_hWnd); }

// Copies the record to the controls. The combos are filled before their selection is set, and the
// profile name is written after its list because filling clears the field.
void StaalWillekeurigeStaafGeometrie::Vul() {
    HWND p = m_hWnd;
    STR_STAAL_WILLEKEURIGESTAAF& r = W();
    VulProfielLijst(p, "");
    ZetNaamEnMethode(p);
    Combo_VulDoorsnedeKlasse(p, SWS_KLASSE);
    Combo_SelecteerGetal(p, SWS_KLASSE, r.klasse);
    Combo_VulStaalsoort(p, SWS_STAALSOORT);
    Combo_SelecteerStaalsoort(p, SWS_STAALSOORT, r.fy);
    Labels(p, {{SWS_LABEL_LSYS, "Lsys", " FFF", 2},
               {SWS_LABEL_LKNIK_Z, "Lknik,z", " FFFFFF", 2},
               {SWS_LABEL_LKNIK_Y, "Lknik,y", " FFFFFF", 2}});
    krg_ChangeFont(p, SWS_SYMBOOL1, "Symbol", 0);
    krg_ChangeFont(p, SWS_SYMBOOL2, "Symbol", 0);
    Combo_VulProfielTypen(p, SWS_PROFIELTYPE, kModuleCode);
    // The type is derived from the name again, so the record and the type combo agree with the
    // profile even if the stored type does not.
    r.profielType = static_cast<int16_t>(KRPRF_GetType(Naam(r.profielNaam).c_str(), nullptr));
    Combo_SelecteerOpItemData(p, SWS_PROFIELTYPE, r.profielType);
    SetDlgItemTextA(p, SWS_PROFIEL, Naam(r.profielNaam).c_str());
    VernieuwFiguur(p, SWS_PROFIELFIGUUR);
    ZetGedraaidVak(p);
    ZetNaamEnMethode(p);
    Combo_SelecteerStaalsoort(p, SWS_STAALSOORT, r.fy);
    Combo_SelecteerGetal(p, SWS_KLASSE, r.klasse);
    ZetGetal(p, SWS_LENGTE, r.lengte, "%7.3f");
    SetDlgItemTextA(p, SWS_KIP_BOVEN, Naam(r.kipsteunenBoven).substr(0, 47).c_str());
    SetDlgItemTextA(p, SWS_KIP_ONDER, Naam(r.kipsteunenOnder).substr(0, 47).c_str());
    ZetGetal(p, SWS_AANGRIJP, r.aangrijpplaats, "%7.2f");
    // A stored value other than 2 is shown as the first choice, as LeesRadioKnoppen reads it.
    CheckDlgButton(p, SWS_Z_KEUZE2, r.eindKeuze[1] == 2 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(p, SWS_Z_KEUZE1, r.eindKeuze[1] == 2 ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(p, SWS_Y_KEUZE2, r.eindKeuze[0] == 2 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(p, SWS_Y_KEUZE1, r.eindKeuze[0] == 2 ? BST_UNCHECKED : BST_CHECKED);
    ToonKniklengten(p);
    CheckDlgButton(p, SWS_MPHI_Y, r.mphi[0] ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(p, SWS_MPHI_Z, r.mphi[1] ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(p, SWS_OPTIMALISEREN, r.optimaliseren ? BST_CHECKED : BST_UNCHECKED);
    if (m_pMphi[0] && m_pMphi[1]) {
        ToonMphiRij(0);
        ToonMphiRij(1);
    }
    ::Inschakelen(p);
}

// The outcome of Commando is not passed on: the notification counts as handled, also when a check
// refused the input.
BOOL StaalWillekeurigeStaafGeometrie::OnCommand(WPARAM wParam, LPARAM lParam) {
    Commando(m_hWnd, LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam), false);
    return TRUE;
}

// The container owns the structure page and the load page.
void StaalWillekeurigeStaafGeometrie::PostNcDestroy() {}

// ---- the M-phi pages -------------------------------------------------------------------------------

StaalWillekeurigeStaafMphi::StaalWillekeurigeStaafMphi(StaalWillekeurigeStaafGeometrie* geometrie, CWnd* ouder)
    : CBCGPDialog(SWS_MPHI_SJABLOON, ouder), m_pGeometrie(geometrie) {}

BOOL StaalWillekeurigeStaafMphi::OnInitDialog() {
    CBCGPDialog::OnInitDialog();
    Labels(m_hWnd, {{SWS_MPHI_LABEL, "Lknik", " FFFF", 2}});
    // The second page stands for the z axis; a page without a parent falls back to y.
    const int as = m_pGeometrie && m_pGeometrie->m_pMphi[1] == this ? 1 : 0;
    ToonMphiRijOp(m_hWnd, as);
    return TRUE;
}

BOOL StaalWillekeurigeStaafMphi::OnCommand(WPARAM wParam, LPARAM) {
    const int control = LOWORD(wParam), code = HIWORD(wParam);
    if (control < SWS_MPHI_EERSTE || control > SWS_MPHI_EERSTE + 5) return TRUE;
    // Reacts only to leaving a field that was really edited.
    if (code != EN_KILLFOCUS || !IsGewijzigd(m_hWnd, control)) return TRUE;
    StaalWillekeurigeStaafGeometrie* g = m_pGeometrie;
    // The axis is that of the active tab.
    const int as = g && g->m_pTabs ? std::clamp(g->m_pTabs->GetActiveTab(), 0, 1) : 0;
    // The last two fields are the restraint parameters. Editing one makes them the input of the
    // calculation; editing one of the four fields above makes them results again.
    W().mphiOverschreven[as] = control >= SWS_MPHI_EERSTE + 4 ? 1 : 0;
    // The check brings the typed values from the fields into the record, where the calculation
    // after it reads them. In the reverse order it would use the old values.
    StaalWillekeurigeStaaf_ControleerInvoer();
    StaalWillekeurigeStaaf_BepaalKniklengteMphi(as);
    if (g) {
        g->ToonMphiRij(as);
        // The buckling length is shown on the structure page too.
        ToonKniklengten(g->m_hWnd);
    }
    WisGewijzigd(m_hWnd, control);
    return TRUE;
}

// The page is made with new and has no other owner that deletes it, so it must not be put on the
// stack or deleted elsewhere as well.
void StaalWillekeurigeStaafMphi::PostNcDestroy() { delete this; }

// ---- the load page -----------------------------------------------------------------------------------

StaalWillekeurigeStaafBelasting::StaalWillekeurigeStaafBelasting(StaalWillekeurigeStaaf_Main_Class* container)
    : CBCGPDialog(SWS_BELASTING_SJABLOON, container), m_pContainer(container) {
    StaalWillekeurigeStaaf_RegistreerSjablonen();
}

BOOL StaalWillekeurigeStaafBelasting::OnInitDialog() {
    CBCGPDialog::OnInitDialog();
    m_figuur.SubclassDlgItem(SWS_BELASTINGFIGUUR, this);
    Vul();
    ::EnableWindow(::GetDlgItem(m_hWnd, SWS_AFSTAND_IN_TOON), FALSE);
    ::EnableWindow(::GetDlgItem(m_hWnd, SWS_AFSTAND_UIT_TOON), FALSE);
    return TRUE;
}

// Copies the record to the load page. Outside class 4 the partial factors are computed anew, so
// the record changes here as well.
void StaalWillekeurigeStaafBelasting::Vul() {
    HWND p = m_hWnd;
    STR_STAAL_WILLEKEURIGESTAAF& r = W();
    Labels(p, {{1266, "N'x", "  F", 2},           {1366, "N'x", "  F", 2},
               {1267, "N'aanpend", "  FFFFFFF", 2}, {1367, "N'aanpend", "  FFFFFFF", 2},
               {1298, "N'aanpend", "  FFFFFFF", 2}, {1372, "N'aanpend", "  FFFFFFF", 2},
               {1268, "MA", " F", 2},             {1368, "MA", " F", 2},
               {1299, "MA", " F", 2},             {1373, "MA", " F", 2},
               {1269, "MB", " F", 2},             {1369, "MB", " F", 2},
               {1300, "MB", " F", 2},             {1374, "MB", " F", 2},
               {1270, "Tx", " F", 2},             {1370, "Tx", " F", 2},
               {11021, "y0", "HF", 1},            {11022, "ydoorbuiging", "HFFFFFFFFFFF", 2}});
    for (int id : {1033, 1034, 1035, 1036}) krg_ChangeFont(p, id, "Symbol", 0);
    VulBetrouwbaarheidsklasseCombo(::GetDlgItem(p, SWS_GAMMA_G1));
    T().belastingenGewijzigd = 0;
    // Room for ten characters and the terminator, just enough for the largest length the structure
    // table admits: "100000.000".
    char lengte[11];
    std::snprintf(lengte, sizeof lengte, "%.3f", static_cast<double>(r.lengte));
    // A point load has to lie on the member, so its distance may be at most the length the record
    // holds at this moment.
    for (KRVALIDATE& rij : StaalWillekeurigeStaaf_ValidatieBelasting)
        if (rij.controlId == SWS_AFSTAND_IN || rij.controlId == SWS_AFSTAND_UIT)
            std::snprintf(rij.boven, sizeof rij.boven, "%s", lengte);
    // Control and record field share the index i, see BelastingVeld.
    for (int i = 0; i < 24; ++i) ZetGetal(p, SWS_NORMAAL_PERM + i, *BelastingVeld(r, i), "%7.2f");
    ZetGetal(p, SWS_AFSTAND_IN_TOON, r.fAfstand[0], "%7.2f");
    ZetGetal(p, SWS_AFSTAND_UIT_TOON, r.fAfstand[1], "%7.2f");
    ZetGetal(p, SWS_WRING_PERM, r.wringPermanent, "%7.2f");
    ZetGetal(p, SWS_WRING_VER, r.wringVeranderlijk, "%7.2f");
    // The class counts from 1, the combo from 0.
    SendDlgItemMessageA(p, SWS_BETROUWBAARHEID, CB_SETCURSEL, static_cast<WPARAM>(r.betrouwbaarheidsklasse - 1), 0);
    if (r.betrouwbaarheidsklasse != 4) StaalWillekeurigeStaaf_BepaalFactoren(&r);
    ZetGetal(p, SWS_GAMMA_G1, r.gammaG1, "%5.2f");
    ZetGetal(p, SWS_GAMMA_Q1, r.gammaQ1, "%5.2f");
    ZetGetal(p, SWS_GAMMA_G2, r.gammaG2, "%5.2f");
    ZetGetal(p, SWS_GAMMA_Q2, r.gammaQ2, "%5.2f");
    // This field belongs to the record's psi1; the full check reads it back the same way.
    ZetGetal(p, SWS_PSI0, r.psi1, "%5.2f");
    ZetGetal(p, SWS_PSI_BRUIKBAAR, r.psiBruikbaarheid, "%5.2f");
    ZetGetal(p, SWS_TOEL_BIJKOMEND, r.toelBijkomend, "%7.4f");
    ZetGetal(p, SWS_TOEL_EIND, r.toelEind, "%7.4f");
    ZetGetal(p, SWS_ZEEG, r.zeeg, "%7.1f");
    TekeningVernieuwen(p);
}

BOOL StaalWillekeurigeStaafBelasting::OnCommand(WPARAM wParam, LPARAM lParam) {
    Commando(m_hWnd, LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam), true);
    return TRUE;
}

void StaalWillekeurigeStaafBelasting::PostNcDestroy() {}

// ---- checks and calculations --------------------------------------------------------------------------

int StaalWillekeurigeStaaf_ControleerKipsteunen(HWND p, int control, char* tekst, int grootte, const char* partner,
                                                int vullen, HWND meldingRegel) {
    // A text without a semicolon holds a single distance, which is the member length itself. When
    // filling, it is simply replaced: a length of 6 gives "6.000". A list with semicolons was
    // entered by the user, so it is kept and checked against the new length.
    if (vullen && !std::strchr(tekst, ';')) {
        char buf[48];
        FormatFloatDec(buf, sizeof buf, "%.3f", W().lengte);
        std::snprintf(tekst, static_cast<size_t>(grootte), "%s", buf);
        SetDlgItemTextA(p, control, tekst);
        return 1;
    }
    char gelezen[80] = "";
    // From here the text in the control counts, not the one in tekst. That one changes after the
    // check has accepted the new text.
    GetDlgItemTextA(p, control, gelezen, sizeof gelezen);
    if (!KipSteunAfstTekst_Controleer(gelezen, partner, 48, control != SWS_KIP_BOVEN ? 1 : 0, 1, W().lengte, false, "",
                                      meldingRegel)) {
        // Turns off the checks on losing the focus until a restraint text is accepted again. The
        // record keeps its earlier text.
        T().valideren = 0;
        return 0;
    }
    std::snprintf(tekst, static_cast<size_t>(grootte), "%s", gelezen);
    SetDlgItemTextA(p, control, tekst);
    if (meldingRegel) SetVensterTekst(meldingRegel, "", true);
    T().valideren = 1;
    return 1;
}

// Works on the shared record and writes the restraint parameters and buckling length of one axis.
// The result is 0 for an unknown profile only; with M-phi off or an axis out of range nothing
// happens and it is 1.
int StaalWillekeurigeStaaf_BepaalKniklengteMphi(int as) {
    if (as < 0 || as > 1) return 1;
    STR_STAAL_WILLEKEURIGESTAAF& r = W();
    if (!r.mphi[as]) return 1;
    char naam[48];
    // The direction letter is stripped from a copy, so the record's name keeps it.
    std::memcpy(naam, r.profielNaam, sizeof naam);
    naam[47] = '\0';
    int32_t richting = 0;
    KRPRF_Strip_Rich(naam, &richting, 0);
    // The Dutch-annex M-phi buckling length straight from the steel library (in place of the
    // buckling-length module's calculation, with E = 210000 N/mm2), from the end moments and
    // rotations or, after the user overwrote them, from the two restraint parameters; I of the
    // axis from the profile (the axis turned with the profile's direction letter). An unknown
    // profile is reported in a box.
    STR_PROFIELWAARDEN w{};
    if (KRPRF_GetProfWaarden(naam, &w, nullptr, 3, 1, 0) != 0) {
        Melding(Geometrie(), TXT_PROFIEL_ONBEKEND, TXT_DOORSNEDE_STABILITEIT, naam);
        return 0;
    }
    const bool gedraaid = richting == 1 || richting == 3;
    // For the y axis an unturned section takes Iy and a turned one Iz; for the z axis it is the
    // other way round.
    const float I = (as == 0) != gedraaid ? w.Iy : w.Iz;
    const float L = r.lengte * 1000.0f;
    // c1 and c2 go both ways: they carry the user's parameters in when mphiOverschreven is set,
    // and what they hold after the call is stored.
    float c1 = r.mphiResultaat[0][as], c2 = r.mphiResultaat[1][as], lk = 0.0f;
    // The library works in N and mm: moments go from kNm to Nmm with 1e6, and the length has been
    // turned from m into mm.
    NA3_P11_Bijlage_NB_NA_Lk_M_Phi(r.mphiInvoer[0][as] * 1e6f, r.mphiInvoer[1][as] * 1e6f, r.mphiInvoer[2][as],
                                   r.mphiInvoer[3][as], 210000.0f, I, L, r.mphiOverschreven[as],
                                   r.eindKeuze[as], &c1, &c2, &lk);
    r.mphiResultaat[0][as] = c1;
    r.mphiResultaat[1][as] = c2;
    const float knik = lk / 1000.0f;
    // More than 15 times the member length is reported and replaced by that length. For a member
    // of 6 m, 90 m is still accepted and 91 m becomes 6 m.
    if (knik > 15.0f * r.lengte) {
        Melding(Geometrie(), TXT_LKNIK_TE_GROOT, TXT_MPHI_METHODE);
        r.kniklengte[as] = r.lengte;
    } else {
        r.kniklengte[as] = knik;
    }
    return 1;
}

// typeNaam is both input and output. An empty name, "Onbekend" or "Koker" is replaced by the type
// name of the record's profile, if the library knows it. The test after that concerns the profile
// and not the given type name: when it fails, the name becomes "HEA" and the result 0.
int StaalWillekeurigeStaaf_ControleerTypeNaam(char* typeNaam, int grootte, const STR_STAAL_WILLEKEURIGESTAAF* r) {
    const std::string naam = r ? Naam(r->profielNaam) : std::string();
    if (!*typeNaam || strcasecmp(typeNaam, "Onbekend") == 0 || strcasecmp(typeNaam, "Koker") == 0) {
        STRUCTPROFIEL data{};
        STRUCTPROFIELTYPE type{};
        if (!naam.empty() && KRPRF_GetProfielData(naam.c_str(), &data) == 0 &&
            KRPRF_GetProfielTypeData(&data, &type) == 0)
            std::snprintf(typeNaam, static_cast<size_t>(grootte), "%s", type.m_ProfielTypeNaam);
    }
    // Looked up again because the block above is skipped when a usable type name was given.
    STRUCTPROFIEL data{};
    const bool bekend = !naam.empty() && KRPRF_GetProfielData(naam.c_str(), &data) == 0;
    if (!bekend || !IsStaalProfielTypeOk(data.m_e2Type, kModuleCode)) {
        std::snprintf(typeNaam, static_cast<size_t>(grootte), "%s", "HEA");
        return 0;
    }
    return 1;
}

double StaalWillekeurigeStaaf_RangWaarde(const char* naam) {
    // The double at byte 216 of the profile data.
    static_assert(offsetof(STRUCTPROFIEL, m_z_z) == 216);
    STRUCTPROFIEL data{};
    // A missing or unknown profile ranks as 0, so TypeGewijzigd then picks the profile with the
    // value closest to 0.
    if (!naam || !*naam || KRPRF_GetProfielData(naam, &data) != 0) return 0.0;
    return data.m_z_z;
}

void StaalWillekeurigeStaaf_BepaalFactoren(STR_STAAL_WILLEKEURIGESTAAF* r) {
    // The factors of a beam on two supports: a permanent load alone gives those of (6.10a), a
    // variable load alone those of (6.10b).
    float gG = 1.0f, gQ = 1.0f;
    // The class must be set before the call. The loads of 10 and 0 only express which kind is
    // present.
    KRBEL_BepaalBelastingFactorenLiggerOpTweeSteunpunten(r->betrouwbaarheidsklasse, 10.0, 0.0, &gG, &gQ);
    r->gammaG1 = gG;
    r->gammaQ1 = gQ;
    // Back to 1.0, so the second pair does not start from the factors of the first.
    gG = gQ = 1.0f;
    KRBEL_BepaalBelastingFactorenLiggerOpTweeSteunpunten(r->betrouwbaarheidsklasse, 0.0, 10.0, &gG, &gQ);
    r->gammaG2 = gG;
    r->gammaQ2 = gQ;
}

// Validates both pages and reads them into the record. It returns 0 at the first refusal, and what
// was stored up to that point stays. Without a container or structure page it also returns 0.
int StaalWillekeurigeStaaf_ControleerInvoer() {
    StaalWillekeurigeStaaf_Main_Class* c = T().container;
    if (!c) return 0;
    HWND g = Geometrie(), b = Belasting();
    if (!g) return 0;
    STR_STAAL_WILLEKEURIGESTAAF& r = W();
    // The whole structure page is validated before its numbers are read, so values out of range do
    // not get into the record.
    if (!ValideerDialoogItems(g, StaalWillekeurigeStaaf_ValidatieConstructie, 0, kSwsConstructieRijen - 1,
                              T().meldingRegel))
        return 0;
    if (!ControleerProfielnaamVeld(g)) return 0;
    if (!ControleerProfielnaam(g, SWS_PROFIEL, SWS_PRODUCTIE, r.profielNaam, sizeof r.profielNaam, &r.gewalstGelast,
                               &r.productieMethode, kModuleCode, &r.meldingNummer, &r.meldingSoort))
        return 0;
    if (!LeesStaalsoort(g, SWS_STAALSOORT, &r.fy)) return 0;
    r.klasse = Combo_GetKeuze1(g, SWS_KLASSE);
    // A distance matters only in a plane where a permanent or variable point load acts; the field
    // of an unloaded plane raises no warning.
    const bool uit = std::fabs(r.fPermanent[1]) > kNul || std::fabs(r.fVeranderlijk[1]) > kNul;
    const bool in = std::fabs(r.fPermanent[0]) > kNul || std::fabs(r.fVeranderlijk[0]) > kNul;
    if ((uit && r.lengte < r.fAfstand[1]) || (in && r.lengte < r.fAfstand[0])) {
        Melding(g, TXT_PLAST_BUITEN, TXT_WAARSCHUWING);
        // Both distances are limited, also when one plane caused the warning. With a length of 5,
        // a distance of 6 becomes 5 and one of 2 stays.
        r.fAfstand[0] = std::min(r.fAfstand[0], r.lengte);
        r.fAfstand[1] = std::min(r.fAfstand[1], r.lengte);
        // The load page shows the limited distances, else its own check below would refuse the
        // old ones (beyond its maximum L) and the member could not be stored.
        if (b) {
            ZetGetal(b, SWS_AFSTAND_IN, r.fAfstand[0], "%7.2f");
            ZetGetal(b, SWS_AFSTAND_UIT, r.fAfstand[1], "%7.2f");
            ZetGetal(b, SWS_AFSTAND_IN_TOON, r.fAfstand[0], "%7.2f");
            ZetGetal(b, SWS_AFSTAND_UIT_TOON, r.fAfstand[1], "%7.2f");
        }
    }
    r.optimaliseren = IsDlgButtonChecked(g, SWS_OPTIMALISEREN) ? 1 : 0;
    r.lengte = LeesGetal(g, SWS_LENGTE, r.lengte);
    GetDlgItemTextA(g, SWS_KIP_BOVEN, r.kipsteunenBoven, sizeof r.kipsteunenBoven);
    GetDlgItemTextA(g, SWS_KIP_ONDER, r.kipsteunenOnder, sizeof r.kipsteunenOnder);
    r.aangrijpplaats = LeesGetal(g, SWS_AANGRIJP, r.aangrijpplaats);
    LeesRadioKnoppen(g);
    // The buckling lengths are read from their fields even when M-phi has disabled them; those
    // fields then show the computed value.
    r.kniklengte[1] = LeesGetal(g, SWS_KNIK_Z, r.kniklengte[1]);
    r.kniklengte[0] = LeesGetal(g, SWS_KNIK_Y, r.kniklengte[0]);
    r.mphi[1] = IsDlgButtonChecked(g, SWS_MPHI_Z) ? 1 : 0;
    r.mphi[0] = IsDlgButtonChecked(g, SWS_MPHI_Y) ? 1 : 0;
    if (StaalWillekeurigeStaafGeometrie* geo = GeometriePagina())
        for (int as = 0; as < 2; ++as) {
            // On an axis without M-phi the fields are blank, so its stored values are kept.
            if (!r.mphi[as] || !geo->m_pMphi[as]) continue;
            HWND m = geo->m_pMphi[as]->m_hWnd;
            // All six are read, including the two results, because the user may have overwritten
            // those.
            for (int k = 0; k < 6; ++k) *MphiVeld(r, as, k) = LeesGetal(m, SWS_MPHI_EERSTE + k, *MphiVeld(r, as, k));
        }
    // Without a load page the check ends here with success and the loads in the record stay as
    // they are.
    if (!b) return 1;
    // The closing row of the table is left out by the - 1.
    if (!ValideerDialoogItems(b, StaalWillekeurigeStaaf_ValidatieBelasting, 0, kSwsBelastingRijen - 1,
                              T().meldingRegel))
        return 0;
    for (int i = 0; i < 24; ++i) *BelastingVeld(r, i) = LeesGetal(b, SWS_NORMAAL_PERM + i, *BelastingVeld(r, i));
    r.wringPermanent = LeesGetal(b, SWS_WRING_PERM, r.wringPermanent);
    r.wringVeranderlijk = LeesGetal(b, SWS_WRING_VER, r.wringVeranderlijk);
    // The selection counts from 0 and is -1 when nothing is selected, which gives class 0.
    r.betrouwbaarheidsklasse = static_cast<int32_t>(SendDlgItemMessageA(b, SWS_BETROUWBAARHEID, CB_GETCURSEL, 0, 0)) + 1;
    r.gammaG1 = LeesGetal(b, SWS_GAMMA_G1, r.gammaG1);
    r.gammaQ1 = LeesGetal(b, SWS_GAMMA_Q1, r.gammaQ1);
    r.gammaG2 = LeesGetal(b, SWS_GAMMA_G2, r.gammaG2);
    r.gammaQ2 = LeesGetal(b, SWS_GAMMA_Q2, r.gammaQ2);
    r.psi1 = LeesGetal(b, SWS_PSI0, r.psi1);
    r.psiBruikbaarheid = LeesGetal(b, SWS_PSI_BRUIKBAAR, r.psiBruikbaarheid);
    r.toelBijkomend = LeesGetal(b, SWS_TOEL_BIJKOMEND, r.toelBijkomend);
    r.toelEind = LeesGetal(b, SWS_TOEL_EIND, r.toelEind);
    r.zeeg = LeesGetal(b, SWS_ZEEG, r.zeeg);
    return 1;
}

// The container makes the pages and runs the full check through the module's plug-in entries.
namespace {
// Registers the templates before the page's base class gets their number. Another template number
// gives null. The caller becomes the owner: the structure and load pages do not delete themselves.
CDialog* MaakPagina(StaalWillekeurigeStaaf_Main_Class* container, int sjabloon) {
    StaalWillekeurigeStaaf_RegistreerSjablonen();
    CDialog* d = nullptr;
    if (sjabloon == SWS_GEOMETRIE_SJABLOON) d = new StaalWillekeurigeStaafGeometrie(container);
    else if (sjabloon == SWS_BELASTING_SJABLOON) d = new StaalWillekeurigeStaafBelasting(container);
    return d;
}
}  // namespace

// Sets the three entries of the coupling table. Calling it again writes the same values.
void StaalWillekeurigeStaaf_KoppelPaginas() {
    StaalWillekeurigeStaafKoppeling& k = StaalWillekeurigeStaaf_Koppeling();
    k.maakPagina = MaakPagina;
    k.controleerInvoer = StaalWillekeurigeStaaf_ControleerInvoer;
    k.controleerTypeNaam = StaalWillekeurigeStaaf_ControleerTypeNaam;
}

namespace {
// Runs during static initialisation, so the entries are set without an explicit call. The order
// between source files is not fixed at that point, so StaalWillekeurigeStaaf_Koppeling() must not
// depend on another file's initialised globals.
const bool kGekoppeld = [] {
    StaalWillekeurigeStaaf_KoppelPaginas();
    return true;
}();
}  // namespace
