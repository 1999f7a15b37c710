/*
 * Checks a steel beam for lateral torsional buckling, with a dialog page for the input, a
 * calculation and a printed report. All of these work on one static module record. Opening the
 * page or starting a calculation loads the host's record into it, the page edits it, and a
 * successful input check copies it back to the host. The calculation translates the record into
 * the record of the general member check, runs that check and copies its results back. The report
 * comes after the calculation, because its input block also prints the governing class and stress
 * found there.
 */
#include "StaalKipstabiliteit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "CQnRct.h"
#include "KrConApp.h"
#include "KrConFiguren.h"
#include "KrConMeldingen.h"
#include "KrConModulePagina.h"
#include "KrConRekModel.h"
#include "QnControls.h"
#include "QnSjabloon.h"
#include "QnWinServices.h"
#include "kr_guard.h"
#include "StaalModuleStaat.h"
#include "StaalWillekeurigeStaaf.h"
#include "StaalWillekeurigeStaafUitvoer.h"
#include "StlCapaciteit.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "plat_krprf.h"
#include "plat_mfc.h"

namespace {

constexpr int kTeksten = 16010;
// Set when the member check does not return 1. The report then leaves out the result figures and
// prints the messages alone.
constexpr int kStatusNietGetoetst = 75;
constexpr int kAfgebroken = 153;
// The column-aligned lines in the fixed-width font, as the steel reports print their tables.
constexpr int kVasteFont = 7;

// Numbers for `StaalWillekeurigeStaaf_StringTekst`. They are separate from the small numbers given
// to `Tekst`, which look up lines in `kTeksten`.
enum : int {
    TXT_WAARSCHUWING = 66105,
    TXT_STAALKWALITEIT = 66114,  // %s: the grade name
    TXT_INVOER = 66120,
};

// The record copy keeps its own message list (`NeemOver`), freed when the library goes.
struct Module : StaalModuleStaat<STR_STAAL_KIPSTABILITEIT> {
    // Work record for the member check, cleared and refilled at the start of a calculation.
    STR_STAAL_WILLEKEURIGESTAAF staaf{};
};
// The one instance is made on first use and shared by the page and the exports, so a newly loaded
// record replaces the one an open page was working on.
Module& M() {
    static Module m;
    return m;
}

// A text that is not found becomes an empty string, since a std::string may not be built from a
// null pointer.
std::string Tekst(int n) {
    const char* t = GetResTekst(KRLIB_GetTxtLib(), kTeksten, n);
    return t ? t : "";
}

// The length is bounded by the field, so a name that fills all 48 bytes without a terminator is
// still read correctly.
std::string Naam(const char (&naam)[48]) { return std::string(naam, strnlen(naam, sizeof naam)); }

// Null as long as no host part is known. Code that writes to the line itself must test for this.
HWND MeldingRegel() { return M().deel ? M().deel->MeldingRegel() : nullptr; }

// Two decimals are shown, and the page is read back from this text: 1.236 becomes "1.24" and
// returns to the record as 1.24.
void ZetGetal(HWND pagina, int control, float waarde) {
    char t[32];
    std::snprintf(t, sizeof t, "%4.2f", static_cast<double>(waarde));
    SetDlgItemTextA(pagina, control, t);
}

// Takes a decimal comma as well as a point: "2,5" is read as 2.5. Text without a number gives 0,
// so the range check has to come before this.
float LeesGetal(HWND pagina, int control) {
    char t[32] = "";
    GetDlgItemTextA(pagina, control, t, sizeof t);
    for (char& c : t)
        if (c == ',') c = '.';
    return static_cast<float>(std::strtod(t, nullptr));
}

// The eight number fields in the order of the record.
struct Veld {
    // Ties a control to its record field, so that making, filling and reading the edit boxes can
    // all loop over one table.
    int control;
    float STR_STAAL_KIPSTABILITEIT::*veld;
};
// The order also fixes the layout, with even entries in the left column and odd ones in the right,
// and runs parallel to the validation table.
constexpr Veld kVelden[8] = {
    {KIP_MOMENT_LINKS, &STR_STAAL_KIPSTABILITEIT::momentLinks}, {KIP_MOMENT_RECHTS, &STR_STAAL_KIPSTABILITEIT::momentRechts},
    {KIP_Q, &STR_STAAL_KIPSTABILITEIT::q},                      {KIP_P, &STR_STAAL_KIPSTABILITEIT::P},
    {KIP_LENGTE, &STR_STAAL_KIPSTABILITEIT::lengte},            {KIP_ONGESTEUND, &STR_STAAL_KIPSTABILITEIT::ongesteund},
    {KIP_AANGRIJP, &STR_STAAL_KIPSTABILITEIT::aangrijpplaats},  {KIP_FACTOR, &STR_STAAL_KIPSTABILITEIT::belastingFactor},
};

bool IsHol(const char* naam) { return StaalIsHolProfiel(KRPRF_GetType(naam, nullptr)); }

// Works on the module record and not on one passed in, so that record must be loaded before the
// page is created.
void DialoogProc(HWND pagina, UINT bericht, WPARAM wParam, LPARAM lParam) {
    switch (bericht) {
        case WM_INITDIALOG:
            M().pagina = pagina;
            StaalKipstabiliteit_InitDialoog(pagina, &M().record);
            break;
        case WM_COMMAND:
            StaalKipstabiliteit_OnCommand(pagina, LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
            break;
        case WM_DESTROY:
            // The handle is cleared just for the page it belongs to: a late destroy of an older
            // page must not wipe the handle of a newer one.
            if (M().pagina == pagina) M().pagina = nullptr;
            break;
        default: break;
    }
}

// Copies the module messages out of the record into a list the message functions take, and back.
struct Meldingen {
    // Reads the list on construction and writes it back on destruction, so added messages reach
    // the record when the scope ends, also on an early return. Two of these on one record should
    // not overlap, as the last one destroyed would overwrite the other's list.
    explicit Meldingen(STR_STAAL_KIPSTABILITEIT* r) : r_(r), lijst(StaalMeldingLijst_Lees(r->meldingen)) {}
    ~Meldingen() { StaalMeldingLijst_Schrijf(r_->meldingen, lijst); }
    STR_STAAL_KIPSTABILITEIT* r_;
    KrGlobalArray lijst;
};

}  // namespace

// Limits are given as text, in the order of `kVelden`. They keep both lengths and the load factor
// above zero.
const KRVALIDATE StaalKipstabiliteit_ValidatieTabel[8] = {
    {KIP_MOMENT_LINKS, "-999999", "999999", "Moment links", -1},
    {KIP_MOMENT_RECHTS, "-999999", "999999", "Moment rechts", -1},
    {KIP_Q, "-999999", "999999", "Q-last", -1},
    {KIP_P, "-999999", "999999", "P-last", -1},
    {KIP_LENGTE, "0.05", "100000", "Liggerlengte", -1},
    {KIP_ONGESTEUND, "0.05", "100000", "Ongesteunde lengte", -1},
    {KIP_AANGRIJP, "-0.1", "1.1", "Aangrijpplaats", -1},
    {KIP_FACTOR, "0.01", "10", "Belastingfactor", -1},
};

// A reference to the live record, not a copy: a change made through it is a change to what the
// page and the calculation use.
STR_STAAL_KIPSTABILITEIT& StaalKipstabiliteit_Record() { return M().record; }
HWND StaalKipstabiliteit_Pagina() { return M().pagina; }

// May be called for each new page; once the template is known it returns at once.
void StaalKipstabiliteit_RegistreerSjabloon() {
    // The window model takes its templates from code; the labels' texts are the host's.
    if (win32::FindDialogTemplate(MAKEINTRESOURCE(KIP_SJABLOON))) return;
    win32::DialogTemplate t;
    t.cx = 420;
    t.cy = 260;
    t.style = WS_CHILD;
    auto add = [&](const char* cls, int id, DWORD style, int x, int y, int cx, int cy) {
        t.controls.push_back(QnSjabloonItem(cls, id, style, x, y, cx, cy));
    };
    add("Edit", KIP_PROFIELNAAM, WS_TABSTOP, 120, 10, 120, 14);
    add("Button", KIP_PROFIELDIALOOG, BS_PUSHBUTTON | WS_TABSTOP, 250, 10, 30, 14);
    add("ComboBox", KIP_PRODUCTIE, CBS_DROPDOWNLIST | WS_TABSTOP, 120, 30, 120, 80);
    add("ComboBox", KIP_KLASSE, CBS_DROPDOWNLIST | WS_TABSTOP, 120, 50, 120, 80);
    add("ComboBox", KIP_STAALSOORT, CBS_DROPDOWN | WS_TABSTOP, 120, 70, 120, 80);
    int y = 95;
    for (int i = 0; i < 8; ++i) {
        // Two boxes to a row: i = 0 goes to x 120 and i = 1 to x 320, both at y 95. After the odd
        // one y moves to 115, and the last pair lands at 155.
        add("Edit", kVelden[i].control, WS_TABSTOP, i % 2 ? 320 : 120, y, 70, 14);
        if (i % 2) y += 20;
    }
    win32::RegisterDialogTemplate(MAKEINTRESOURCE(KIP_SJABLOON), std::move(t));
}

// ---- the page -----------------------------------------------------------------------------------

void StaalKipstabiliteit_InitDialoog(HWND pagina, STR_STAAL_KIPSTABILITEIT* r) {
    // The field may be full without a terminator, so a local copy is cut at 47 characters before
    // it is used as a C string.
    char naam[48];
    std::memcpy(naam, r->profielNaam, sizeof naam);
    naam[47] = '\0';
    ZetProfielnaamEnProductieMethode(pagina, KIP_PROFIELNAAM, KIP_PRODUCTIE, naam, &r->gewalstGelast, &r->warmKoud);
    Combo_VulDoorsnedeKlasse(pagina, KIP_KLASSE);
    // The list has to be filled before an entry can be selected in it; the same holds for the
    // steel grade below.
    Combo_SelecteerGetal(pagina, KIP_KLASSE, r->klasse);
    Combo_VulStaalsoort(pagina, KIP_STAALSOORT);
    Combo_SelecteerStaalsoort(pagina, KIP_STAALSOORT, r->fyd);
    for (const Veld& v : kVelden) ZetGetal(pagina, v.control, r->*v.veld);
    // Reads the controls straight back, so the record holds what the page shows, rounding
    // included. The result is ignored: a record with values out of range still opens, and the user
    // can correct them.
    StaalKipstabiliteit_LeesInvoer(pagina, r);
}

// Stops at the first check that fails and returns 0. The class and the eight numbers are stored
// after all checks have passed, but the profile check and the grade are handed record fields
// before that, so a 0 does not promise an untouched record.
int StaalKipstabiliteit_LeesInvoer(HWND pagina, STR_STAAL_KIPSTABILITEIT* r) {
    if (!ValideerDialoogItems(pagina, StaalKipstabiliteit_ValidatieTabel, 0, 7, MeldingRegel())) return 0;
    if (!ControleerProfielnaam(pagina, KIP_PROFIELNAAM, KIP_PRODUCTIE, r->profielNaam, sizeof r->profielNaam,
                               &r->gewalstGelast, &r->warmKoud, STAAL_MODULE_KIP_PAGINA, &r->status, &r->statusSoort))
        return 0;
    if (!LeesStaalsoort(pagina, KIP_STAALSOORT, &r->fyd)) return 0;
    r->klasse = Combo_GetKeuze1(pagina, KIP_KLASSE);
    for (const Veld& v : kVelden) r->*v.veld = LeesGetal(pagina, v.control);
    return 1;
}

int StaalKipstabiliteit_OnCommand(HWND pagina, int control, int code, HWND venster) {
    STR_STAAL_KIPSTABILITEIT* r = &M().record;
    InvoerGewijzigd(pagina, control, venster, code, 0);
    // Edit boxes and combo boxes report loss of focus with different codes. For combo boxes it
    // counts from `KIP_STAALSOORT` upwards in control number.
    const bool focusWeg = code == EN_KILLFOCUS || (code == CBN_KILLFOCUS && control >= KIP_STAALSOORT);
    if (focusWeg) {
        if (!ValideerDialoogItem(pagina, StaalKipstabiliteit_ValidatieTabel, control, 8, MeldingRegel())) return 0;
        // The grade must be one of the code's steel grades.
        float fyd = r->fyd;
        // The grade is read into a local, so trying it out here leaves the grade in the record as
        // it was.
        if (LeesStaalsoort(pagina, KIP_STAALSOORT, &fyd)) {
            char norm[32] = "", kwaliteit[32];
            KRPRF_GetNormNaam(KrCon_NormBeton(), norm, sizeof norm);
            // Builds the name the profile library looks up: 235 gives "S235".
            std::snprintf(kwaliteit, sizeof kwaliteit, "S%3.0lf", static_cast<double>(fyd));
            STRUCTMATERIAAL mat{};
            // The profile library's answer decides: a grade it does not know for the code is
            // refused (no second look-up through the frame kernel's grade table).
            if (KRPRF_GetMateriaalData("Staal", norm, kwaliteit, &mat) != 0) {
                char melding[256];
                std::snprintf(melding, sizeof melding, StaalWillekeurigeStaaf_StringTekst(TXT_STAALKWALITEIT).c_str(), kwaliteit);
                if (HWND regel = MeldingRegel()) SetVensterTekst(regel, melding, true);
                else QnMessageBoxRegular(pagina, melding, StaalWillekeurigeStaaf_StringTekst(TXT_WAARSCHUWING).c_str(), MB_OK);
                ::SetFocus(GetDlgItem(pagina, KIP_STAALSOORT));
                // Leaves before the switch, so a profile name that has just lost focus is not
                // checked while the grade is refused.
                return 0;
            }
            // The grade is accepted, so an earlier message on the line no longer applies.
            if (HWND regel = MeldingRegel()) SetVensterTekst(regel, "", false);
        }
    }
    switch (control) {
        case KIP_PROFIELDIALOOG: {
            if (code != BN_CLICKED) return 1;
            if (!ValideerDialoogItems(pagina, StaalKipstabiliteit_ValidatieTabel, 1, 3, MeldingRegel())) return 0;
            // Grade and class go from the page into the record first, because the record's grade
            // is handed to the profile dialog. Afterwards both combo boxes are set again from the
            // record.
            if (!LeesStaalsoort(pagina, KIP_STAALSOORT, &r->fyd)) return 0;
            r->klasse = Combo_GetKeuze1(pagina, KIP_KLASSE);
            KiesProfielMetDialoog(pagina, KIP_PROFIELNAAM, KIP_PRODUCTIE, r->profielNaam, sizeof r->profielNaam, &r->fyd,
                                  &r->profielVlag, &r->gewalstGelast, &r->warmKoud);
            Combo_SelecteerGetal(pagina, KIP_KLASSE, r->klasse);
            Combo_SelecteerStaalsoort(pagina, KIP_STAALSOORT, r->fyd);
            return 1;
        }
        case KIP_PROFIELNAAM:
            // The name is checked when the field is left, not while it is being typed.
            if (code != EN_KILLFOCUS) return 1;
            return ControleerProfielnaam(pagina, KIP_PROFIELNAAM, KIP_PRODUCTIE, r->profielNaam, sizeof r->profielNaam,
                                         &r->gewalstGelast, &r->warmKoud, STAAL_MODULE_KIP_PAGINA, &r->status,
                                         &r->statusSoort);
        case KIP_STAALSOORT:
            // A new choice removes the message about the previous grade; the new one is checked
            // when the focus leaves the box.
            if (code == CBN_SELCHANGE)
                if (HWND regel = MeldingRegel()) SetVensterTekst(regel, "", false);
            return 1;
        case KIP_PRODUCTIE:
            if (code == CBN_SELCHANGE)
                ProductieMethodeGewijzigd(pagina, KIP_PROFIELNAAM, KIP_PRODUCTIE, r->profielNaam,
                                          sizeof r->profielNaam, &r->gewalstGelast, &r->warmKoud);
            return 1;
        default: return 1;
    }
}

// ---- the calculation ----------------------------------------------------------------------------

void StaalKipstabiliteit_VulStaafRecord(const STR_STAAL_KIPSTABILITEIT* r, STR_STAAL_WILLEKEURIGESTAAF* s) {
    // What is not filled in below stays zero, such as the second entries of the load arrays.
    std::memset(s, 0, sizeof *s);
    const std::string naam = Naam(r->profielNaam);
    // These values stand if the library does not fill them in.
    int32_t gewalst = 1, methode = 0;
    KRPRF_GetDefaultProdMethode(naam.c_str(), &gewalst, &methode);
    std::snprintf(s->profielNaam, sizeof s->profielNaam, "%s", naam.c_str());
    s->productieMethode = methode;
    // The page's rolled or welded choice stands: the profile's default would check a welded beam on
    // the rolled beam's buckling curve of Table 6.5 (b in place of c for h / b <= 2).
    s->gewalstGelast = r->gewalstGelast == 1 || r->gewalstGelast == 2 ? r->gewalstGelast : (gewalst == 1 ? 1 : 2);
    s->fy = r->fyd;
    s->klasse = r->klasse;
    s->lengte = r->lengte;
    // An unsupported length longer than the beam is cut to the beam: length 6 with 8 unsupported
    // gives "LST=6.000", with 3 it gives "LST=3.000". The bottom side gets the full length.
    std::snprintf(s->kipsteunenBoven, sizeof s->kipsteunenBoven, "LST=%.3f",
                  static_cast<double>(std::min(r->lengte, r->ongesteund)));
    std::snprintf(s->kipsteunenOnder, sizeof s->kipsteunenOnder, "%.3f", static_cast<double>(r->lengte));
    s->eindKeuze[0] = s->eindKeuze[1] = 2;
    s->kniklengte[0] = s->kniklengte[1] = 0.1f;
    const float f = r->belastingFactor;
    // The load factor is multiplied in here, while `gammaG1` is set to 1. The left moment changes
    // sign and the right one does not: 10 at both ends with factor 1.5 becomes -15 and 15.
    s->momentLinksPermanent[0] = -r->momentLinks * f;
    s->momentRechtsPermanent[0] = r->momentRechts * f;
    s->qPermanent[0] = r->q * f;
    s->fPermanent[0] = r->P * f;
    // Puts the point load at midspan: 3 for a beam of length 6.
    s->fAfstand[0] = s->fAfstand[1] = r->lengte / 2.0f;
    s->betrouwbaarheidsklasse = -1;
    s->gammaG1 = 1.0f;
    s->aangrijpplaats = r->aangrijpplaats;
    s->profielType = static_cast<int16_t>(KRPRF_GetType(naam.c_str(), nullptr));
}

// Leaves either a full set of results or status 75 in the record. Old results and messages are
// cleared first, so a failed run cannot show figures of an earlier one.
void StaalKipstabiliteit_Bereken(STR_STAAL_KIPSTABILITEIT* r, const char* titel) {
    r->status = 0;
    r->statusSoort = 1;
    r->meldingen.count = 0;
    // Clears by position: all fields from `C1` up to, but not including, `status`, and below from
    // `Beta` up to `kromme_kip`. An input field placed inside either range would be lost before it
    // is used.
    std::memset(&r->C1, 0, offsetof(STR_STAAL_KIPSTABILITEIT, status) - offsetof(STR_STAAL_KIPSTABILITEIT, C1));
    std::memset(&r->Beta, 0, offsetof(STR_STAAL_KIPSTABILITEIT, kromme_kip) - offsetof(STR_STAAL_KIPSTABILITEIT, Beta));
    // Curve numbers start at 0, so -1 marks that there is none and the report skips the line.
    r->kromme_kip = -1;
    r->S = r->MbRd = 0.0f;
    r->ierrkip = 0;

    STR_STAAL_WILLEKEURIGESTAAF& s = M().staaf;
    StaalKipstabiliteit_VulStaafRecord(r, &s);

    StaalWillekeurigeStaafAanroeper a;
    // Made after the count is set to zero, so the check starts with an empty list. What it adds is
    // written back when this function returns.
    Meldingen meldingen(r);
    a.meldingen = &meldingen.lijst;
    a.klasse = r->klasse;
    a.fyd = r->fyd;
    CWnd* hoofd = AfxGetMainWnd();
    const int ok = StaalWillekeurigeStaaf_Bereken(hoofd ? hoofd->m_hWnd : nullptr, KRLIB_GetTxtLib(), nullptr, titel, &s,
                                                  1, 1, &a);
    if (ok == 1) {
        r->status = a.status;
        // The kind that comes with a status is taken over for a non-zero status; otherwise the 1
        // set above stays.
        r->statusSoort = a.status ? a.statusSoort : r->statusSoort;
        r->C1 = a.C1;
        r->C2 = a.C2;
        r->C = a.C;
        r->k_red = a.k_red;
        r->chi_LT = a.chi_LT;
        r->uc = a.uc;
        r->mtgKlasse = a.mtgKlasse;
        r->mtgSpanning = a.mtgSpanning;
        r->mtg_zijde = a.mtg_zijde;
        r->l1 = a.l1;
        r->lkip = a.lkip;
        r->lcr_grens = a.lcr_grens;
        r->Msd_kip_mtg = a.Msd_kip_mtg;
        r->Beta = a.Beta;
        r->Aster = a.Aster;
        r->Bster = a.Bster;
        r->Tabel = a.Tabel;
        r->Mcr = a.Mcr;
        r->lambda_LT_rel = a.lambda_LT_rel;
        r->kromme_kip = a.kromme_kip;
        r->S = a.S;
        r->MbRd = a.MbRd;
        r->ierrkip = a.ierrkip;
        r->VoorwaardeKip = a.VoorwaardeKip;
        return;
    }
    // A failed calculation always leaves status 75: with a chosen grade and an accepted type the
    // rule of the module would leave status 0 and print zero results as if the beam were checked.
    r->status = kStatusNietGetoetst;
    r->statusSoort = 4;
    // An aborted run is reported in a message box at once. Other failures show no box here and
    // leave their messages in the record.
    if (IsProcAborted()) {
        char t[1000] = "";
        KRKON_GetMeldingTekst(nullptr, KRKON_LIJST_MODULE, kAfgebroken, 0, t, sizeof t);
        QnMessageBoxRegular(hoofd ? hoofd->m_hWnd : nullptr, t, StaalWillekeurigeStaaf_StringTekst(TXT_WAARSCHUWING).c_str(), MB_OK);
    }
}

// ---- the report ---------------------------------------------------------------------------------

void StaalKipstabiliteit_PrintInvoer(CKrgPagina* p, const STR_STAAL_KIPSTABILITEIT* r, const char* titel) {
    // Without a page nothing is printed, so a calculation can run without a report.
    if (!p || !r) return;
    krg_PrintVrij(p, std::array<int32_t, 2>{9, 0}.data(), 2, 0.0f, nullptr, nullptr, 0);
    if (titel && *titel) {
        krg_SetTabelGeg1(p, titel, 15012);
        krg_PrintSkipLine(p, 1);
        krg_Sel_font(p, 3);
        krg_PrintLine(p, titel, -1);
        krg_PrintUnderLine(p);
        krg_Sel_font(p, 2);
    } else {
        krg_SetTabelGeg1(p, StaalWillekeurigeStaaf_StringTekst(TXT_INVOER).c_str(), 15012);
        krg_Sel_font(p, 2);
        krg_PrintSkipLine(p, 1);
        krg_PrintLine(p, Tekst(1).c_str(), -1);
        krg_PrintSkipLine(p, 1);
    }
    const std::string naam = Naam(r->profielNaam);
    krg_Sel_font(p, kVasteFont);
    krg_Printf(p, "%s%10s", Tekst(2), naam);
    // The governing class is added when the check came to another one than was asked for: with 2
    // asked and 3 found, both are printed. Zero means that no class was found.
    if (r->mtgKlasse != 0 && r->mtgKlasse != r->klasse)
        krg_Printf(p, "%s%10d %s %d", Tekst(4), static_cast<int>(r->klasse), Tekst(24), static_cast<int>(r->mtgKlasse));
    else
        krg_Printf(p, "%s%10d", Tekst(4), static_cast<int>(r->klasse));
    // Hollow sections are described as hot-finished or cold-formed, other sections as rolled or
    // welded, each from its own record field.
    const CString methode = IsHol(naam.c_str())
                                ? QnRct_GetResTekst("KRPRF_STAAL_PRODMETHODE_WARM_OF_KOUD", r->warmKoud, 1, 2)
                                : QnRct_GetResTekst("KRPRF_STAAL_GEWALST_OF_GELAST", r->gewalstGelast, 1, 2);
    krg_Printf(p, "%s %9s", Tekst(5), static_cast<const char*>(methode));
    // The governing stress is added when it differs from the chosen strength by 0.01 or more: 355
    // against 345 prints both, 355 against 355.004 does not.
    if (r->mtgSpanning != 0.0f && std::fabs(r->mtgSpanning - r->fyd) >= 0.01f)
        krg_Printf(p, "%s%10.0f %s %.1f", Tekst(6), static_cast<double>(r->fyd), Tekst(24),
                   static_cast<double>(r->mtgSpanning));
    else
        krg_Printf(p, "%s%10.0f", Tekst(6), static_cast<double>(r->fyd));
    // The left label gets no padding, so the texts used for it must be equally long to keep the
    // columns straight. The right label is padded to 23.
    const char* f = "%s%10.2f    %-23s%10.2f";
    krg_Printf(p, f, Tekst(7), static_cast<double>(r->momentLinks), Tekst(8), static_cast<double>(r->momentRechts));
    krg_Printf(p, f, Tekst(9), static_cast<double>(r->q), Tekst(10), static_cast<double>(r->P));
    krg_Printf(p, f, Tekst(11), static_cast<double>(r->lengte), Tekst(12), static_cast<double>(r->ongesteund));
    krg_Printf(p, f, Tekst(13), static_cast<double>(r->aangrijpplaats), Tekst(14),
               static_cast<double>(r->belastingFactor));
    krg_Sel_font(p, 2);
}

void StaalKipstabiliteit_PrintResultaten(CKrgPagina* p, STR_STAAL_KIPSTABILITEIT* r, void* hostData) {
    if (!p || !r) return;
    krg_PrintVrij(p, std::array<int32_t, 2>{r->status ? 9 : 6, 0}.data(), 2, 0.0f, nullptr, nullptr, 0);
    krg_PrintSkipLine(p, 1);
    krg_PrintLine(p, Tekst(15).c_str(), -1);
    krg_PrintSkipLine(p, 1);
    if (r->status != kStatusNietGetoetst) {
        krg_Sel_font(p, kVasteFont);
        // The condition is itself a string number; zero means there is none and prints as a dash.
        const std::string voorwaarde = r->VoorwaardeKip ? StaalWillekeurigeStaaf_StringTekst(r->VoorwaardeKip) : std::string("-");
        // A value that rounds to zero at three decimals prints without its sign.
        auto d = [](float v) { return std::fabs(v) < 0.0005f ? 0.0 : static_cast<double>(v); };
        // The condition and table texts of the string table are long: such a line runs on below.
        krg_PrintfAutoWrap(p, "%s%10.2f    %-23s  %8s", Tekst(33), d(r->l1), Tekst(34), voorwaarde);
        krg_Printf(p, "%s%10.2f    %-23s%10.3f", Tekst(28), d(r->lkip), Tekst(31), d(r->Msd_kip_mtg));
        krg_Printf(p, "%s%10.3f    %-23s%10.3f", Tekst(16), d(r->C1), Tekst(17), d(r->C2));
        krg_Printf(p, "%s%10.3f    %-23s%10.3f", Tekst(18), d(r->C), Tekst(19), d(r->k_red));
        // Status 123 leaves out the table, the critical moment, the curve and the resistance. The
        // reduction factor and the unity check further down are still printed.
        if (r->status != 123) {
            krg_PrintVrij(p, std::array<int32_t, 2>{5, 0}.data(), 2, 0.0f, nullptr, nullptr, 0);
            const std::string tabelNaam = r->Tabel ? StaalWillekeurigeStaaf_StringTekst(r->Tabel) : std::string();
            std::string tabel;
            char buf[512];
            // Texts 53 and 54 are masks that take the table name. For other table numbers `tabel`
            // stays empty and Beta is printed alone.
            if (r->Tabel == 44478 || r->Tabel == 44481) {
                std::snprintf(buf, sizeof buf, Tekst(53).c_str(), tabelNaam.c_str());
                tabel = buf;
            } else if (r->Tabel == 44479 || r->Tabel == 44480) {
                std::snprintf(buf, sizeof buf, Tekst(54).c_str(), tabelNaam.c_str());
                tabel = buf;
            }
            if (tabel.empty()) krg_Printf(p, "%s%10.3f", Tekst(41), d(r->Beta));
            else krg_PrintfAutoWrap(p, "%s%10.3f    %-23s%s", Tekst(41), d(r->Beta), Tekst(44), tabel);
            switch (r->Tabel) {
                case 44479:
                case 44480:
                    krg_Printf(p, "%-23s%10.3f    %-23s%10.3f", Tekst(46), d(r->Mcr), Tekst(43), d(r->Bster));
                    break;
                case 44481: {
                    krg_Printf(p, "%s%10.3f    %-23s%10.3f", Tekst(42), d(r->Aster), Tekst(43), d(r->Bster));
                    // This table gets two lines: A and B here, then the critical moment from the
                    // default case.
                    [[fallthrough]];
                }
                default:
                    // The line names text 46 and Mcr only: its right-hand column stays empty. Table
                    // NB.NB.1 (44478, C1 and C2 only) takes it too: lambda_LT follows from this M_cr.
                    krg_Printf(p, "%s%10.3f    %-23s%10.10s", Tekst(46), d(r->Mcr), std::string(), std::string());
                    break;
            }
            if (r->kromme_kip >= 0) {
                const char* kromme = KRSTL_GetKromme(r->kromme_kip);
                krg_Printf(p, "%s%10.3f    %-23s         %s", Tekst(47), d(r->lambda_LT_rel), Tekst(48),
                           kromme ? kromme : "?");
            }
            krg_Printf(p, "%s%10.3f    %-23s%10.3f", Tekst(49), d(r->S), Tekst(50), d(r->MbRd));
        }
        // The limit lies just below 1.005, so a slight excess is not marked: 1.004 prints plain,
        // 1.006 prints with the attribute.
        if (r->uc > 1.004999f) {
            char masker[160];
            // The mask has the same column widths as the line printed below it, which puts the
            // eight Cs at the right end of the unity check. Change both together.
            std::snprintf(masker, sizeof masker, "%s%10s    %-23s%10.8s", Tekst(0).c_str(), "", "", "CCCCCCCC");
            krg_SetAttrib(p, masker);
        }
        krg_Printf(p, "%s%10.3f    %-23s%10.3f", Tekst(40), d(r->chi_LT), Tekst(21), d(r->uc));
        // Clears the mask, or it would carry over to later lines.
        krg_SetAttrib(p, "");
        krg_Sel_font(p, 2);
    }
    // The messages are printed with status 75 as well: the report then says why the beam was not
    // checked instead of ending at the heading.
    Meldingen meldingen(r);
    ToonEnPrintMeldingen(M().pagina, hostData, p, KRKON_LIJST_MODULE, r->status, &meldingen.lijst);
}

// ---- exports ------------------------------------------------------------------------------------

HWND StaalKipstabiliteit_CreateDialog(KrConHostPart* deel, void* hostData, STR_STAAL_KIPSTABILITEIT* record,
                                      HWND* pagina) {
    return KrGuard(static_cast<HWND>(nullptr), [&]() -> HWND {
        // Cleared first, so the host finds null here on an early return as well.
        if (pagina) *pagina = nullptr;
        if (!deel || !record) return nullptr;
        Module& m = M();
        // The record and the host part must be in place before the page is made: its
        // initialisation fills the controls from the record and passes the message line to the
        // validation.
        m.NeemOver(*record);
        m.deel = deel;
        m.hostData = hostData;
        StaalKipstabiliteit_RegistreerSjabloon();
        static QnVarTabDef def{};
        HWND p = nullptr;
        HWND container = KrCon_MaakModulePagina(deel, KRLIB_GetTxtLib(), &def, KIP_SJABLOON, DialoogProc, nullptr, &p);
        if (p) {
            m.pagina = p;
            // Moves the page to the top left corner of its parent; size and stacking order are
            // kept.
            SetWindowPos(p, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            ::SetFocus(GetDlgItem(p, KIP_PROFIELNAAM));
        }
        if (pagina) *pagina = p;
        return container;
    });
}

// Needs an open page. The host's record is overwritten after the whole page has been accepted, so
// on a 0 it keeps its old contents.
int32_t StaalKipstabiliteit_CheckInputAndGetData(STR_STAAL_KIPSTABILITEIT* record) {
    return KrGuard(0, [&]() -> int32_t {
        if (!record || !M().pagina) return 0;
        if (!StaalKipstabiliteit_LeesInvoer(M().pagina, &M().record)) return 0;
        *record = M().record;
        return 1;
    });
}

// Works without an open page, since the input comes from the host's record and not from the
// controls. The results are left in the module record; there is no copy back to the host here.
int32_t StaalKipstabiliteit_CalculateAndOutput(CKrgPagina* pagina, void* hostData, const char* titel,
                                               STR_STAAL_KIPSTABILITEIT* record) {
    return KrGuard(1, [&]() -> int32_t {
        if (!record) return 1;
        Module& m = M();
        m.NeemOver(*record);
        StaalKipstabiliteit_Bereken(&m.record, titel);
        {
            // The block closes this list before the results are printed, because `PrintResultaten`
            // reads the messages from the record again.
            Meldingen meldingen(&m.record);
            ToonMeldingenInDialoog(m.pagina, m.hostData, pagina, titel, KRKON_LIJST_MODULE, m.record.status,
                                   &meldingen.lijst);
        }
        StaalKipstabiliteit_PrintInvoer(pagina, &m.record, titel);
        // A test run can leave out the results; the calculation and the input block are still
        // done.
        if (!TestRun_ZonderResultaten()) StaalKipstabiliteit_PrintResultaten(pagina, &m.record, hostData);
        return 1;
    });
}
