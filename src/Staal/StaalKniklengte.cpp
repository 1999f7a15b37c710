/*
 * Works out the buckling length of a column from its end moments and rotations, or from restraint
 * parameters entered directly, then prints input and results and runs the input page. The page's
 * handlers work on the record held in gModule, and the exported calls hand that object the
 * caller's record together with the read, calculate and print functions. The field
 * parametersGegeven ties the parts together: page edits set or clear it, the calculation may clear
 * it and passes it on to the formula, and both print blocks choose their lines by it.
 */
#include "StaalKniklengte.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "KrConAntwoorden.h"
#include "KrConApp.h"
#include "KrConFiguren.h"
#include "KrConMeldingen.h"
#include "KrConModulePagina.h"
#include "KrConValideer.h"
#include "QnSjabloon.h"
#include "QnString.h"
#include "kr_guard.h"
#include "plat_krlib.h"
#include "NA3.h"
#include "StaalModuleStaat.h"
#include "StaalKnikRapport.h"
#include "StaalStaaf.h"
#include "StlStaal.h"
#include "plat_krgrf.h"
#include "plat_krprf.h"

namespace {

constexpr unsigned kTeksten = 16014;
constexpr int kModuleCode = 16;
constexpr int kStatusNietGetoetst = 75;

// Restraint parameters of 10000 and more are printed with an exponent.
bool Exponent(float a, float b) { return std::fabs(a) >= 10000.0f || std::fabs(b) >= 10000.0f; }

// The two values share one format, so one large value switches both: 12000 and 2.5 print as
// 1.2000e+04 and 2.5000e+00. Both formats are 11 wide, which keeps the columns in place.
void PrintParameters(CKrgPagina* pagina, float a, float b) {
    const std::string t = StaalKnik_Tekst(kTeksten, 8);
    krg_Printf(pagina, Exponent(a, b) ? "%s %11.4e %11.4e" : "%s %11.4f %11.4f", t.c_str(), static_cast<double>(a),
               static_cast<double>(b));
}

}  // namespace

// Results and messages are cleared before anything can fail, so an early return or a refused
// profile leaves zero lengths instead of those of a previous run.
void StaalKniklengte_Bereken(STR_STAAL_KNIKLENGTE* r) {
    if (!r) return;
    r->statusSoort = 1;
    r->status = 0;
    r->meldingen.count = 0;
    r->gebruiktBegin = r->gebruiktEind = r->kniklengte = 0.0f;
    // The default is written back into the record, so the caller sees the 235 that was used.
    if (r->fyd < 0.001f) r->fyd = 235.0f;
    // Both parameters must be at least 0.001 to count as given. The page accepts 0, so a single
    // zero is enough to fall back on the moments and rotations.
    if (r->parameterBegin < 0.001f || r->parameterEind < 0.001f) r->parametersGegeven = 0;

    // Copied and terminated here because the record's field may be filled to its last byte; the
    // record itself stays unchanged.
    char naam[48];
    std::memcpy(naam, r->profiel, sizeof naam);
    naam[sizeof naam - 1] = '\0';
    // The set-up and the formula work in mm and N mm: a length of 5 becomes 5000, and a moment of
    // 20 becomes 2e7 through the factor 1e6 below.
    const float L = r->lengte * 1000.0f;
    STR_STAAL blok{};
    StaalProfielInvoer invoer{};
    // A class of 0 or less goes in as 1. The block filled here owns allocated memory, so each way
    // out from this point has to pass StaalStaaf_Vrijgeven.
    const int ok = StaalStaaf_VulRekenblok(&invoer, &blok, L, r->momentBegin * 1e6f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                           r->momentEind * 1e6f, 0.0f, 0.0f, 0.0f, 0.0f, naam, sizeof naam,
                                           std::max(1, r->klasse), r->gewalstGelast, r->warmKoud, r->fyd, L, L,
                                           r->klassifikatie, 0, 0.0f, 0.0f, 0.0f, 1.0f, kModuleCode);
    if (!blok.PG || !blok.MG) {
        StaalStaaf_Vrijgeven(blok);  // what the set-up did allocate is freed all the same
        return;
    }
    // The pointers were tested above, so PG[0] can be read here. This branch and the next both
    // report status 75; statusSoort tells them apart, with 4 for a failed set-up, an unconfirmed
    // profile or an unsuitable type, and 1 for a profile that was not loaded.
    if (!ok || r->profielVlag != 1 || !IsStaalProfielTypeOk(blok.PG[0].type, kModuleCode)) {
        r->status = kStatusNietGetoetst;
        r->statusSoort = 4;
    } else if (blok.PG[0].geladen != 1) {
        r->status = kStatusNietGetoetst;
        r->statusSoort = 1;
    } else {
        const int i = StaalKnik_AsIndex(naam);
        // The parameters go in by address and come back as the values used, so one call serves
        // both given and derived parameters.
        float c1 = r->parameterBegin, c2 = r->parameterEind, lk = 0.0f;
        NA3_P11_Bijlage_NB_NA_Lk_M_Phi(r->momentBegin * 1e6f, r->momentEind * 1e6f, r->rotatieBegin, r->rotatieEind,
                                       blok.MG[0].e_modulus, static_cast<float>(blok.PG[0].i[i]), L,
                                       r->parametersGegeven, r->klassifikatie, &c1, &c2, &lk);
        // The input fields are overwritten as well. With parametersGegeven at 0 that does not turn
        // them into input: a next run still passes the flag as 0.
        r->parameterBegin = r->gebruiktBegin = c1;
        r->parameterEind = r->gebruiktEind = c2;
        r->kniklengte = lk / 1000.0f;
    }
    // The results are already copied into the record, so nothing refers to the block after this.
    StaalStaaf_Vrijgeven(blok);
}

void StaalKniklengte_PrintInvoer(CKrgPagina* pagina, const STR_STAAL_KNIKLENGTE* r, const char* titel) {
    if (!pagina || !r) return;
    StaalKnik_PrintKop(pagina, kTeksten, titel, 15016, 10, 1);
    krg_Sel_font(pagina, kVasteBreedte);  // the block's columns are character columns
    // One byte more than the field and zeroed, so a name of 48 characters still ends in a
    // terminator.
    char naam[49] = {};
    std::memcpy(naam, r->profiel, 48);
    krg_Printf(pagina, "%s %11s", StaalKnik_Tekst(kTeksten, 2).c_str(), naam);
    krg_Printf(pagina, "%s %11.2f", StaalKnik_Tekst(kTeksten, 4).c_str(), static_cast<double>(r->lengte));
    krg_PrintSkipLine(pagina, 1);
    krg_PrintLine(pagina, StaalKnik_Tekst(kTeksten, 5).c_str(), -1);
    // Prints only the input the calculation goes by: the parameters, or else the moments and
    // rotations. The calculation can clear this flag, so the choice may differ before and after
    // it.
    if (r->parametersGegeven) {
        PrintParameters(pagina, r->parameterBegin, r->parameterEind);
    } else {
        krg_Printf(pagina, "%s %11.2f %11.2f", StaalKnik_Tekst(kTeksten, 6).c_str(),
                   static_cast<double>(r->momentBegin), static_cast<double>(r->momentEind));
        krg_Printf(pagina, "%s %11.5f %11.5f", StaalKnik_Tekst(kTeksten, 7).c_str(),
                   static_cast<double>(r->rotatieBegin), static_cast<double>(r->rotatieEind));
    }
}

void StaalKniklengte_PrintResultaten(CKrgPagina* pagina, const STR_STAAL_KNIKLENGTE* r, void* hostData) {
    if (!pagina || !r) return;
    // Reserves three more lines when there is a status to report, since its message follows the
    // results.
    const int32_t keep[2] = {r->status ? 9 : 6, 0};
    krg_PrintVrij(pagina, keep, 2, 0.0f, nullptr, nullptr, 0);
    krg_Sel_font(pagina, kVasteBreedte);  // the block's columns are character columns
    krg_PrintSkipLine(pagina, 1);
    krg_PrintLine(pagina, StaalKnik_Tekst(kTeksten, 9).c_str(), -1);
    krg_PrintSkipLine(pagina, 1);
    // Given parameters already stand in the input block; only derived ones are printed here.
    if (!r->parametersGegeven) PrintParameters(pagina, r->gebruiktBegin, r->gebruiktEind);
    krg_Printf(pagina, "%s %11.2f", StaalKnik_Tekst(kTeksten, 10).c_str(), static_cast<double>(r->kniklengte));
    const KrGlobalArray lijst = StaalMeldingLijst_Lees(r->meldingen);
    ToonEnPrintMeldingen(StaalKniklengte_Pagina(), hostData, pagina, KRKON_LIJST_MODULE, r->status, &lijst);
}

// ---- the page and the exports -------------------------------------------------------------------

namespace {

constexpr int kSjabloon = 22206;

KRVALIDATE StaalKniklengte_ValidatieTabel[] = {
    {IDC_KL_LENGTE, "0.05", "100000", "Kolomlengte", -1},
    {IDC_KL_MOMENT_BEGIN, "-999999", "999999", "Moment begin", -1},
    {IDC_KL_MOMENT_EIND, "-999999", "999999", "Moment eind", -1},
    {IDC_KL_ROTATIE_BEGIN, "-6.28", "6.28", "Rotatie begin", -1},
    {IDC_KL_ROTATIE_EIND, "-6.28.05", "6.28", "Rotatie eind", -1},
    {IDC_KL_PARAMETER_BEGIN, "0", "1e15", "Inklemmingsparameter begin", -2},
    {IDC_KL_PARAMETER_EIND, "0", "1e15", "Inklemmingsparameter eind", -2},
};
// Follows the table, so an added row is included by itself. Whole-page validation takes the last
// index, kRijen - 1, while validation of one control takes the count.
constexpr int kRijen = static_cast<int>(sizeof StaalKniklengte_ValidatieTabel / sizeof StaalKniklengte_ValidatieTabel[0]);

// Couples a control to a record field through a member pointer. Filling and reading the page both
// loop over kGetallen, so one row there serves both directions.
struct Getal {
    int control;
    float STR_STAAL_KNIKLENGTE::*veld;
    const char* formaat;
};
const Getal kGetallen[] = {
    {IDC_KL_LENGTE, &STR_STAAL_KNIKLENGTE::lengte, "%7.2f"},
    {IDC_KL_MOMENT_BEGIN, &STR_STAAL_KNIKLENGTE::momentBegin, "%7.2f"},
    {IDC_KL_MOMENT_EIND, &STR_STAAL_KNIKLENGTE::momentEind, "%7.2f"},
    {IDC_KL_ROTATIE_BEGIN, &STR_STAAL_KNIKLENGTE::rotatieBegin, "%7.4f"},
    {IDC_KL_ROTATIE_EIND, &STR_STAAL_KNIKLENGTE::rotatieEind, "%7.4f"},
    {IDC_KL_PARAMETER_BEGIN, &STR_STAAL_KNIKLENGTE::parameterBegin, "%11.4e"},
    {IDC_KL_PARAMETER_EIND, &STR_STAAL_KNIKLENGTE::parameterEind, "%11.4e"},
};

// The module's single state: its record is the copy the page edits, so there is one set of input
// at a time.
StaalModuleStaat<STR_STAAL_KNIKLENGTE> gModule;

HWND MeldingRegel() { return gModule.MeldingRegel(); }

void RegistreerSjabloon() {
    win32::DialogTemplate t;
    t.cx = 420;
    t.cy = 260;
    t.style = WS_CHILD;
    const auto add = [&](const char* cls, int id, DWORD style, int x, int y, int cx, int cy) {
        t.controls.push_back(QnSjabloonItem(cls, id, style, x, y, cx, cy));
    };
    add("Edit", IDC_KL_PROFIEL, WS_TABSTOP, 150, 10, 120, 14);
    add("Button", IDC_KL_PROFIELDIALOOG, WS_TABSTOP, 280, 10, 30, 14);
    add("ComboBox", IDC_KL_METHODE, WS_TABSTOP | CBS_DROPDOWNLIST, 150, 30, 120, 100);
    int y = 50;
    // Seven fields, 20 apart from y = 50 to y = 170, with those of the begin before those of the
    // end. Creation order is also the tab order, so it differs on purpose from the order of
    // kGetallen.
    for (int id : {IDC_KL_LENGTE, IDC_KL_MOMENT_BEGIN, IDC_KL_ROTATIE_BEGIN, IDC_KL_PARAMETER_BEGIN, IDC_KL_MOMENT_EIND, IDC_KL_ROTATIE_EIND,
                   IDC_KL_PARAMETER_EIND}) {
        add("Edit", id, WS_TABSTOP, 150, y, 80, 14);
        y += 20;
    }
    win32::RegisterDialogTemplate(MAKEINTRESOURCE(kSjabloon), std::move(t));
}

void ZetGetal(HWND pagina, int control, const char* formaat, float waarde) {
    char tekst[40];
    std::snprintf(tekst, sizeof tekst, formaat, static_cast<double>(waarde));
    SetDlgItemTextA(pagina, control, tekst);
}

// Returns 0 at the first check that fails. The numbers are copied only after the whole table has
// passed, so a rejected page leaves the numeric fields of the record as they were.
int LeesInvoer(HWND pagina, STR_STAAL_KNIKLENGTE* r) {
    if (!ControleerProfielnaam(pagina, IDC_KL_PROFIEL, IDC_KL_METHODE, r->profiel, sizeof r->profiel, &r->gewalstGelast,
                               &r->warmKoud, STAAL_MODULE_KNIKLENGTE, &r->status, &r->statusSoort))
        return 0;
    if (!ValideerDialoogItems(pagina, StaalKniklengte_ValidatieTabel, 0, kRijen - 1, MeldingRegel())) return 0;
    for (const Getal& g : kGetallen) {
        char tekst[40] = "";
        GetDlgItemTextA(pagina, g.control, tekst, sizeof tekst);
        r->*g.veld = static_cast<float>(QN_StrToDouble(tekst));
    }
    return 1;
}

void InitDialoog(HWND pagina) {
    STR_STAAL_KNIKLENGTE& r = gModule.record;
    // The name is used as a C string from here on, so it is terminated first.
    r.profiel[sizeof r.profiel - 1] = '\0';
    ZetProfielnaamEnProductieMethode(pagina, IDC_KL_PROFIEL, IDC_KL_METHODE, r.profiel, &r.gewalstGelast, &r.warmKoud);
    for (const Getal& g : kGetallen) ZetGetal(pagina, g.control, g.formaat, r.*g.veld);
    // Reading back gives the record the precision shown on the page: a length of 3.456 is
    // displayed as 3.46 and then stored as 3.46.
    LeesInvoer(pagina, &r);
}

void OnCommand(HWND pagina, int id, int code, HWND control) {
    STR_STAAL_KNIKLENGTE& r = gModule.record;
    InvoerGewijzigd(pagina, id, control, code, 0);
    // A value that is rejected on leaving its field ends the handling here, before the profile
    // checks below.
    if (code == EN_KILLFOCUS &&
        !ValideerDialoogItem(pagina, StaalKniklengte_ValidatieTabel, id, kRijen, MeldingRegel()))
        return;
    // The group edited last decides: typing a parameter makes the parameters the input, typing a
    // length, moment or rotation makes them derived again.
    if (code == EN_CHANGE) {
        if (id == IDC_KL_PARAMETER_BEGIN || id == IDC_KL_PARAMETER_EIND) r.parametersGegeven = 1;
        if (id == IDC_KL_LENGTE || id == IDC_KL_MOMENT_BEGIN || id == IDC_KL_ROTATIE_BEGIN || id == IDC_KL_MOMENT_EIND ||
            id == IDC_KL_ROTATIE_EIND)
            r.parametersGegeven = 0;
    }
    if (id == IDC_KL_PROFIELDIALOOG && code == BN_CLICKED) {
        KiesProfielMetDialoog(pagina, IDC_KL_PROFIEL, IDC_KL_METHODE, r.profiel, sizeof r.profiel, &r.fyd, &r.profielVlag,
                              &r.gewalstGelast, &r.warmKoud);
        // Parameters entered earlier belong to the previous profile, so they are derived anew.
        r.parametersGegeven = 0;
    } else if (id == IDC_KL_PROFIEL && code == EN_KILLFOCUS) {
        ControleerProfielnaam(pagina, IDC_KL_PROFIEL, IDC_KL_METHODE, r.profiel, sizeof r.profiel, &r.gewalstGelast,
                              &r.warmKoud, STAAL_MODULE_KNIKLENGTE, &r.status, &r.statusSoort);
    } else if (id == IDC_KL_METHODE && code == CBN_SELCHANGE) {
        ProductieMethodeGewijzigd(pagina, IDC_KL_PROFIEL, IDC_KL_METHODE, r.profiel, sizeof r.profiel, &r.gewalstGelast,
                                  &r.warmKoud);
    }
}

void DialoogProc(HWND pagina, UINT bericht, WPARAM wParam, LPARAM lParam) {
    switch (bericht) {
        case WM_INITDIALOG: InitDialoog(pagina); break;
        case WM_COMMAND:
            OnCommand(pagina, LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
            break;
        default: break;
    }
}

}  // namespace

HWND StaalKniklengte_CreateDialog(KrConHostPart* deel, void* hostData, STR_STAAL_KNIKLENGTE* record, HWND* pagina) {
    return KrGuard(HWND{}, [&]() -> HWND {
        // Cleared before the arguments are tested, so a refused call does not leave the caller
        // with an old handle.
        if (pagina) *pagina = nullptr;
        if (!deel || !record) return nullptr;
        // The template has to be registered before Maak creates a page from its number.
        RegistreerSjabloon();
        return gModule.Maak(deel, hostData, *record, pagina, kSjabloon, DialoogProc, IDC_KL_PROFIEL);
    });
}

int32_t StaalKniklengte_CheckInputAndGetData(STR_STAAL_KNIKLENGTE* record) {
    return KrGuard(int32_t{0}, [&]() -> int32_t { return gModule.Controleer(record, LeesInvoer); });
}

int32_t StaalKniklengte_CalculateAndPrint(CKrgPagina* pagina, void* hostData, const char* titel,
                                          STR_STAAL_KNIKLENGTE* record) {
    // A null record skips the work and still returns 1, so the outcome is to be read from the
    // record's status, not from the return value.
    KrGuardVoid([&] {
        if (record)
            gModule.RekenEnPrint(pagina, hostData, titel, *record, StaalKniklengte_Bereken, StaalKniklengte_PrintInvoer,
                                 StaalKniklengte_PrintResultaten);
    });
    return 1;
}

HWND StaalKniklengte_Pagina() { return gModule.Pagina(); }
