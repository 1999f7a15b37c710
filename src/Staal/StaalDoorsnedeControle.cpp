/*
 * Checks one steel cross section at two points, from input page to printed report. The page
 * callbacks validate the fields and read them into the single record held by M(), which the
 * calculation and the report use as well. The calculation models the section as a 100 mm member
 * with one set of forces at each end, keeps the highest unity checks found at the two ends and
 * collects the messages. StaalDoorsnedeControle_CalculateAndOutput sets the order: take over the
 * record, calculate, show the messages, print, then free the message block. The report relies on
 * that order, since it prints results beside the input.
 */
#include "StaalDoorsnedeControle.h"
#include "StaalModuleStaat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DecimaalTeken.h"
#include "KrConApp.h"
#include "KrConFiguren.h"
#include "KrConMeldingen.h"
#include "KrConModulePagina.h"
#include "KrConValideer.h"
#include "QnSjabloon.h"
#include "StaalStaaf.h"
#include "StlKipBelasting.h"
#include "StlUnityCheck.h"
#include "kr_guard.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "plat_krprf.h"

namespace {

constexpr int kTekstGroep = 16011;  // the texts of the module's report
constexpr int kTabelInvoer = 15013;
// Six forces and the load factor. The number sizes the validation table and its control list, so a
// new row needs a control, limits and a caption text at the next number as well.
constexpr int kAantalRijen = 7;

// Captions of the validation rows (strings/staal_modules.tsv).
constexpr UINT TXT_CAPTION_EERSTE = 61211;

using Module = StaalModuleStaat<STR_STAAL_DOORSNEDECONTROLE>;
// One state for the whole process, made at the first call. The dialog procedure has no record of
// its own passed in and finds it here, so two pages at once would share the same input.
Module& M() {
    static Module m;
    return m;
}

// Filled at the first call and handed out unchanged afterwards; the captions therefore stay those
// of the language library that was loaded then.
const KRVALIDATE* ValidatieTabel() {
    static KRVALIDATE tabel[kAantalRijen];
    static bool gevuld = false;
    if (!gevuld) {
        // The order here ties everything together: index i picks the control, the limits and the
        // caption. Index 5 is IDC_DC_M2 with caption 61216, index 6 is IDC_DC_FACTOR with caption
        // 61217.
        static const int controls[kAantalRijen] = {IDC_DC_N1, IDC_DC_N2, IDC_DC_V1, IDC_DC_V2,
                                                   IDC_DC_M1, IDC_DC_M2, IDC_DC_FACTOR};
        for (int i = 0; i < kAantalRijen; ++i) {
            KRVALIDATE& r = tabel[i];
            std::memset(&r, 0, sizeof r);
            r.controlId = controls[i];
            // Rows 0 to 5 are forces and may be negative; row 6 is the factor, from 0.01 to 10, so
            // a factor of zero or below, which would wipe out or reverse the loads, falls outside
            // the limits.
            std::snprintf(r.onder, sizeof r.onder, "%s", i < 6 ? "-999999" : "0.01");
            std::snprintf(r.boven, sizeof r.boven, "%s", i < 6 ? "999999" : "10");
            LoadStringA(KRLIB_GetTxtLib(), TXT_CAPTION_EERSTE + static_cast<UINT>(i), r.caption, sizeof r.caption);
            r.type = -1;
        }
        gevuld = true;
    }
    return tabel;
}

HWND MeldingRegel() { return M().MeldingRegel(); }

// A missing text becomes an empty string, because building a std::string from a null pointer is
// undefined.
std::string Tekst(int n) {
    const char* t = GetResTekst(KRLIB_GetTxtLib(), kTekstGroep, n);
    return t ? t : "";
}

// The page template: the profile name with its button, the three combos and the seven numbers.
void RegistreerSjabloon() {
    // Runs for each page that is created; once the template is registered there is nothing left to
    // do.
    if (win32::FindDialogTemplate(MAKEINTRESOURCE(STAAL_DC_SJABLOON))) return;
    win32::DialogTemplate t;
    t.cx = 400;
    t.cy = 260;
    t.style = WS_CHILD;
    t.controls = {
        QnSjabloonItem("Edit", IDC_DC_PROFIEL, 0, 150, 10, 120, 14),
        QnSjabloonItem("Button", IDC_DC_PROFIELKNOP, BS_PUSHBUTTON, 275, 10, 20, 14),
        QnSjabloonItem("ComboBox", IDC_DC_METHODE, CBS_DROPDOWNLIST, 150, 30, 120, 80),
        QnSjabloonItem("ComboBox", IDC_DC_KLASSE, CBS_DROPDOWNLIST, 150, 50, 120, 80),
        QnSjabloonItem("ComboBox", IDC_DC_STAALSOORT, CBS_DROPDOWN, 150, 70, 120, 80),
        QnSjabloonItem("Edit", IDC_DC_N1, 0, 150, 100, 60, 14),
        QnSjabloonItem("Edit", IDC_DC_N2, 0, 220, 100, 60, 14),
        QnSjabloonItem("Edit", IDC_DC_V1, 0, 150, 120, 60, 14),
        QnSjabloonItem("Edit", IDC_DC_V2, 0, 220, 120, 60, 14),
        QnSjabloonItem("Edit", IDC_DC_M1, 0, 150, 140, 60, 14),
        QnSjabloonItem("Edit", IDC_DC_M2, 0, 220, 140, 60, 14),
        QnSjabloonItem("Edit", IDC_DC_FACTOR, 0, 150, 170, 60, 14),
    };
    win32::RegisterDialogTemplate(MAKEINTRESOURCE(STAAL_DC_SJABLOON), std::move(t));
}

// Two decimals reach the page, so a stored 1.237 is shown as 1.24. InitDialoog reads the page back
// afterwards, and the record then holds 1.24 too.
void ZetGetal(HWND pagina, int control, float waarde) {
    char tekst[64];
    std::snprintf(tekst, sizeof tekst, "%4.2f", static_cast<double>(waarde));
    SetDlgItemTextA(pagina, control, tekst);
}

// Must follow validation: atof gives 0 for text that holds no number and reports no error.
float LeesGetal(HWND pagina, int control) {
    char tekst[64] = {};
    GetDlgItemTextA(pagina, control, tekst, sizeof tekst);
    // In the C locale atof stops at a comma and would read 12,5 as 12, so the decimal sign is
    // converted first.
    Str_NaarPunt(tekst);
    return static_cast<float>(std::atof(tekst));
}

// Validate and read the page into the record; 1 when it passes.
int LeesInvoer(HWND pagina, STR_STAAL_DOORSNEDECONTROLE& r) {
    const KRVALIDATE* tabel = ValidatieTabel();
    // The numbers come first, then the profile name, then the steel grade. Class, forces and
    // factor are copied once all three have passed; after a refusal they keep their former values
    // in the record. The name check works on record fields directly.
    if (!ValideerDialoogItems(pagina, tabel, 0, kAantalRijen - 1, MeldingRegel())) return 0;
    if (!ControleerProfielnaam(pagina, IDC_DC_PROFIEL, IDC_DC_METHODE, r.profielNaam, sizeof r.profielNaam,
                               &r.gewalstGelast, &r.warmKoud, STAAL_MODULE_DOORSNEDECONTROLE, &r.status,
                               &r.statusSoort))
        return 0;
    if (!LeesStaalsoort(pagina, IDC_DC_STAALSOORT, &r.fyd)) return 0;
    r.klasse = Combo_GetKeuze1(pagina, IDC_DC_KLASSE);
    r.N[0] = LeesGetal(pagina, IDC_DC_N1);
    r.N[1] = LeesGetal(pagina, IDC_DC_N2);
    r.V[0] = LeesGetal(pagina, IDC_DC_V1);
    r.V[1] = LeesGetal(pagina, IDC_DC_V2);
    r.M[0] = LeesGetal(pagina, IDC_DC_M1);
    r.M[1] = LeesGetal(pagina, IDC_DC_M2);
    r.belastingFactor = LeesGetal(pagina, IDC_DC_FACTOR);
    return 1;
}

void InitDialoog(HWND pagina, STR_STAAL_DOORSNEDECONTROLE& r) {
    ZetProfielnaamEnProductieMethode(pagina, IDC_DC_PROFIEL, IDC_DC_METHODE, r.profielNaam, &r.gewalstGelast,
                                     &r.warmKoud);
    // The lists are filled before a choice is made in them, as there is nothing to select in an
    // empty combo.
    Combo_VulDoorsnedeKlasse(pagina, IDC_DC_KLASSE);
    Combo_SelecteerGetal(pagina, IDC_DC_KLASSE, r.klasse);
    Combo_VulStaalsoort(pagina, IDC_DC_STAALSOORT);
    Combo_SelecteerStaalsoort(pagina, IDC_DC_STAALSOORT, r.fyd);
    ZetGetal(pagina, IDC_DC_N1, r.N[0]);
    ZetGetal(pagina, IDC_DC_N2, r.N[1]);
    ZetGetal(pagina, IDC_DC_V1, r.V[0]);
    ZetGetal(pagina, IDC_DC_V2, r.V[1]);
    ZetGetal(pagina, IDC_DC_M1, r.M[0]);
    ZetGetal(pagina, IDC_DC_M2, r.M[1]);
    ZetGetal(pagina, IDC_DC_FACTOR, r.belastingFactor);
    // Reads the page straight back, so that the record agrees with what the page shows, rounding
    // included.
    LeesInvoer(pagina, r);
}

// Gives 0 when a value is refused and 1 otherwise; DialoogProc does not use the result.
int OnCommand(HWND pagina, int control, int code, HWND venster) {
    STR_STAAL_DOORSNEDECONTROLE& r = M().record;
    InvoerGewijzigd(pagina, control, venster, code, 0);
    if (code == EN_KILLFOCUS && !ValideerDialoogItem(pagina, ValidatieTabel(), control, kAantalRijen, MeldingRegel()))
        return 0;
    switch (control) {
        case IDC_DC_PROFIELKNOP: {
            if (code != BN_CLICKED) return 1;
            // The grade is read into a local first: if validation or reading fails, r.fyd keeps
            // its value.
            float fyd = r.fyd;
            if (!ValideerDialoogItems(pagina, ValidatieTabel(), 1, 3, MeldingRegel()) ||
                !LeesStaalsoort(pagina, IDC_DC_STAALSOORT, &fyd))
                return 0;
            r.fyd = fyd;
            r.klasse = Combo_GetKeuze1(pagina, IDC_DC_KLASSE);
            KiesProfielMetDialoog(pagina, IDC_DC_PROFIEL, IDC_DC_METHODE, r.profielNaam, sizeof r.profielNaam, &r.fyd,
                                  &r.profielVlag, &r.gewalstGelast, &r.warmKoud);
            Combo_SelecteerGetal(pagina, IDC_DC_KLASSE, r.klasse);
            // The profile chooser received the address of r.fyd, so the grade combo is set again
            // from the record to stay in step with it.
            Combo_SelecteerStaalsoort(pagina, IDC_DC_STAALSOORT, r.fyd);
            return 1;
        }
        case IDC_DC_PROFIEL:
            // Checked when the field is left, not at each keystroke, since a half-typed name is no
            // valid profile yet.
            if (code != EN_KILLFOCUS) return 1;
            return ControleerProfielnaam(pagina, IDC_DC_PROFIEL, IDC_DC_METHODE, r.profielNaam, sizeof r.profielNaam,
                                         &r.gewalstGelast, &r.warmKoud, STAAL_MODULE_DOORSNEDECONTROLE, &r.status,
                                         &r.statusSoort);
        case IDC_DC_METHODE:
            if (code == CBN_SELCHANGE)
                ProductieMethodeGewijzigd(pagina, IDC_DC_PROFIEL, IDC_DC_METHODE, r.profielNaam, sizeof r.profielNaam,
                                          &r.gewalstGelast, &r.warmKoud);
            return 1;
        default: return 1;
    }
}

// Works on the module's record, not on the caller's. For WM_COMMAND the low word of wParam is the
// control and the high word the notification code.
void DialoogProc(HWND pagina, UINT bericht, WPARAM wParam, LPARAM lParam) {
    switch (bericht) {
        case WM_INITDIALOG: InitDialoog(pagina, M().record); break;
        case WM_COMMAND:
            OnCommand(pagina, LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
            break;
        default: break;
    }
}

}  // namespace

STR_STAAL_DOORSNEDECONTROLE& StaalDoorsnedeControle_Record() { return M().record; }

// ---- calculation ---------------------------------------------------------------------------------

void StaalDoorsnedeControle_Bereken(STR_STAAL_DOORSNEDECONTROLE& r) {
    // 1. The design forces.
    const float f = r.belastingFactor;
    // The record keeps the unfactored forces, which the report prints beside the factor: N = 100
    // with factor 1.5 is calculated as 150 and printed as 100.00 and 1.50.
    const float N1 = r.N[0] * f, N2 = r.N[1] * f, V1 = r.V[0] * f, V2 = r.V[1] * f, M1 = r.M[0] * f,
                M2 = r.M[1] * f;
    // 2, 3. Result mode, cleared results and messages.
    const int32_t modus = KRSTL_SetKipKnikResMode(0);
    if (modus != 0 && modus != 1) return;
    // The results are raised with std::max further on, so a value left from an earlier run would
    // survive if it were higher.
    for (int p = 0; p < 2; ++p) r.ucNormaalkracht[p] = r.ucBuiging[p] = r.ucDwarskracht[p] = r.ucInteractie[p] = 0.0f;
    r.status = 0;
    r.statusSoort = 1;
    KrGlobalArray lijst = StaalMeldingLijst_Lees(r.meldingen);
    // Emptied but not freed: the block already there can be used again. This is a local list
    // header, so both ways out below write it back to the record.
    lijst.count = 0;

    // 4. The member: 100 mm with the forces of point 1 at its begin and of point 2 at its end.
    STR_STAAL blok{};
    StaalProfielInvoer invoer{};
    char naam[48] = {};
    // A local copy goes into the member routine together with its size, so whatever is done to the
    // name there stays out of the record. The type check below looks at this copy.
    std::snprintf(naam, sizeof naam, "%s", r.profielNaam);
    // The mean of the two normal forces in N: N1 = 100 and N2 = 200 give 150000. The other forces
    // are scaled likewise, by 1000 from kN to N and by 1e6 from kNm to Nmm.
    const float aanp = (N1 + N2) / 2.0f * 1000.0f;
    const int ok = StaalStaaf_VulRekenblok(&invoer, &blok, 100.0f, M1 * 1e6f, V1 * 1000.0f, N1 * 1000.0f, 0.0f, 0.0f,
                                           0.0f, M2 * 1e6f, V2 * 1000.0f, N2 * 1000.0f, 0.0f, 0.0f, naam, sizeof naam,
                                           std::max(1, static_cast<int>(r.klasse)), r.gewalstGelast, r.warmKoud,
                                           r.fyd, 100.0f, 100.0f, 2, 2, aanp, aanp, 0.0f, 1.0f,
                                           STAAL_MODULE_DOORSNEDECONTROLE);
    // 5. No profile array: no results. The arrays already made are freed all the same.
    if (!blok.PG) {
        StaalStaaf_Vrijgeven(blok);
        StaalMeldingLijst_Schrijf(r.meldingen, lijst);
        return;
    }
    // 6. The check, its warnings as module messages.
    if (!ok || !IsStaalProfielTypeOk(KRPRF_GetType(naam, nullptr), STAAL_MODULE_DOORSNEDECONTROLE)) {
        // No check is made here, so the unity checks stay at 0; the status is what tells this
        // apart from an unloaded section. Steps 8 and 9 still follow.
        r.status = 75;
        r.statusSoort = 1;
    } else {
        STR_KRACHT_KIP_EN_KNIKKIP& kip = blok.KR.kip_knikkip[0];
        // Set before StaalStaaf_Toets, which works from this block: a cross section has no length
        // over which it could buckle sideways, and the 100 mm is only a carrier for the forces.
        kip.longest = kip.l1[0] = kip.l1[1] = kip.kip_longest[0][0] = kip.kip_longest[1][0] = 0.0f;
        StaalStaaf_Toets(blok);
        // The first pass handles the warnings, the second below the values. Both also test the
        // array, as the count alone does not prove there is one.
        for (int i = 0; i < blok.nuc && blok.UC; ++i) {
            const STR_UNITY_CHECK& u = blok.UC[i];
            if (!KRSTL_IsStaalWarning(u.eTypeMelding)) continue;
            // The member's torsional and flexural-torsional buckling (messages 18 and 40) are no
            // check of a cross section: not a remark "niet getoetst" beside its verdict.
            if (u.eMelding == 18 || u.eMelding == 40) continue;
            KRKON_AddMelding(3, 203, 0, u.eMelding, &lijst);
            // 37 also lies in the range of the next branch, so it has to be tested first. The last
            // message that sets a status wins: 37 followed by 25 ends as 75. Messages outside the
            // range, and 23, are listed without touching the status.
            if (u.eMelding == 37) {
                r.status = 121;
                r.statusSoort = 4;
            } else if (u.eMelding >= 21 && u.eMelding <= 38 && u.eMelding != 23) {
                r.status = 75;
                r.statusSoort = 1;
            }
        }
        // 7. The unity checks at the two points.
        const int begin = blok.SA.begin, eind = blok.IG.nDrsn;
        for (int i = 0; i < blok.nuc && blok.UC; ++i) {
            const STR_UNITY_CHECK& u = blok.UC[i];
            // Only the two ends carry the forces that were entered. A check at a section between
            // them gets -1 and is skipped, as its forces are interpolated and belong to neither
            // point.
            const int punt = u.plaats == begin ? 0 : u.plaats == eind ? 1 : -1;
            if (punt < 0) continue;
            int32_t v[12] = {};
            // Twelve flags are filled and four are used. More than one may be set for the same
            // check, which then counts in several rows.
            KRSTL_Bep_Soort_Artikel(u.plaats, u.eTypeMelding, u.artikel, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                                    &v[6], &v[7], &v[8], &v[9], &v[10], &v[11]);
            // The highest value per row and point stays: 0.62 followed by 0.48 leaves 0.62.
            if (v[2]) r.ucNormaalkracht[punt] = std::max(r.ucNormaalkracht[punt], u.uc);
            if (v[3]) r.ucBuiging[punt] = std::max(r.ucBuiging[punt], u.uc);
            if (v[4]) r.ucDwarskracht[punt] = std::max(r.ucDwarskracht[punt], u.uc);
            if (v[5]) r.ucInteractie[punt] = std::max(r.ucInteractie[punt], u.uc);
        }
    }
    // 8. Governing class and design stress.
    r.maatgevendeKlasse = r.klasse;
    r.maatgevendeSpanning = r.fyd;
    // Starting from the values entered, the class can only rise and the stress only fall. Class 2
    // with sections in classes 2 and 3 gives 3; a stress of 235 with a section at 210.4 gives
    // 210.4.
    for (int j = 0; j < blok.IG.nDrsn && blok.IG.DG.get(); ++j) {
        const STR_DOORSN_STAALSTAAF& d = blok.IG.DG.get()[j];
        r.maatgevendeKlasse = std::max(r.maatgevendeKlasse, d.ePG_Klasse);
        // On its effective section a class-4 section is checked at f_y, not at its plate-buckling stress.
        r.maatgevendeSpanning = std::min(r.maatgevendeSpanning, StaalStaaf_Toetsspanning(blok, d));
    }
    // 9.
    StaalStaaf_Vrijgeven(blok);
    StaalMeldingLijst_Schrijf(r.meldingen, lijst);
}

// ---- report --------------------------------------------------------------------------------------

void StaalDoorsnedeControle_PrintInvoer(CKrgPagina* p, const STR_STAAL_DOORSNEDECONTROLE& r, const char* titel) {
    const int32_t keep[2] = {9, 0};
    krg_PrintVrij(p, keep, 1, 0.0f, nullptr, nullptr, 0);
    if (titel) {
        krg_SetTabelGeg1(p, titel, kTabelInvoer);
        krg_PrintSkipLine(p, 1);
        krg_Sel_font(p, 3);
        krg_PrintLine(p, titel, -1);
        krg_PrintUnderLine(p);
        krg_Sel_font(p, 2);
    } else {
        krg_SetTabelGeg1(p, Tekst(20).c_str(), kTabelInvoer);
        krg_Sel_font(p, 2);
        krg_PrintSkipLine(p, 1);
        krg_Printf(p, "%s", Tekst(1));
        krg_PrintSkipLine(p, 1);
    }
    krg_Sel_font(p, 7);  // the block's columns are character columns: a fixed-width font
    krg_Printf(p, "%s %9s", Tekst(2), r.profielNaam);
    // The governing class is printed only if it differs from the one entered, so the calculation
    // has to run before this.
    if (r.maatgevendeKlasse == r.klasse)
        krg_Printf(p, "%s%10d", Tekst(4), static_cast<int>(r.klasse));
    else
        krg_Printf(p, "%s%10d %s %d", Tekst(4), static_cast<int>(r.klasse), Tekst(24),
                   static_cast<int>(r.maatgevendeKlasse));
    // A tolerance instead of equality, as both are floats: 234.995 beside 235 prints one number,
    // 210.4 beside 235 prints both.
    if (std::fabs(r.maatgevendeSpanning - r.fyd) < 0.01f)
        krg_Printf(p, "%s%10.0f", Tekst(5), static_cast<double>(r.fyd));
    else
        krg_Printf(p, "%s%10.0f %s %.1f", Tekst(5), static_cast<double>(r.fyd), Tekst(24),
                   static_cast<double>(r.maatgevendeSpanning));
    const KRPRF_TYPE type = KRPRF_GetType(r.profielNaam, nullptr);
    const bool hol = StaalIsHolProfiel(type);
    // Hollow sections are told apart by warm or cold forming, the others by rolled or welded; the
    // text group below follows the same choice.
    const int item = hol ? r.warmKoud : r.gewalstGelast;
    const char* methode =
        (item == 1 || item == 2)
            ? GetResTekst(KRLIB_GetTxtLib(), hol ? "KRPRF_STAAL_PRODMETHODE_WARM_OF_KOUD" : "KRPRF_STAAL_GEWALST_OF_GELAST",
                          item)
            : "";
    krg_Printf(p, "%s %9s", Tekst(3), methode ? methode : "");
    krg_Printf(p, "%s%10.2f", Tekst(6), static_cast<double>(r.belastingFactor));
    krg_Printf(p, "%s%10.2f%10.2f", Tekst(7), static_cast<double>(r.N[0]), static_cast<double>(r.N[1]));
    krg_Printf(p, "%s%10.2f%10.2f", Tekst(8), static_cast<double>(r.V[0]), static_cast<double>(r.V[1]));
    krg_Printf(p, "%s%10.2f%10.2f", Tekst(9), static_cast<double>(r.M[0]), static_cast<double>(r.M[1]));
    krg_Sel_font(p, 2);
}

void StaalDoorsnedeControle_PrintResultaten(CKrgPagina* p, void* hostData, STR_STAAL_DOORSNEDECONTROLE& r) {
    const int32_t keep[2] = {r.status != 0 ? 11 : 8, 0};
    krg_PrintVrij(p, keep, 1, 0.0f, nullptr, nullptr, 0);
    krg_PrintSkipLine(p, 1);
    krg_Sel_font(p, 7);  // the block's columns are character columns: a fixed-width font
    krg_Printf(p, "%s", Tekst(10));
    krg_PrintSkipLine(p, 1);
    // The order matches the row texts 11 to 14, which are fetched with the same index.
    const float* rijen[4] = {r.ucNormaalkracht, r.ucBuiging, r.ucDwarskracht, r.ucInteractie};
    // -1 stands for no governing check yet. It stays so when no value exceeds 0, and the closing
    // line is then left out. Equal values keep the first row and point found.
    int mtgRij = -1, mtgPunt = 0;
    float mtg = 0.0f;
    for (int k = 0; k < 4; ++k) {
        const float* uc = rijen[k];
        // Slightly above 1, so that a small rounding excess still passes: 1.004 is accepted, 1.005
        // is marked. The verdict below uses the same limit and so cannot contradict the marking.
        const bool te1 = uc[0] > 1.004999f, te2 = uc[1] > 1.004999f;
        if (te1 || te2) {
            char masker[128];
            // The mask has one character per printed character. Each value takes eight, the width
            // of %8.3f; changing one width without the other would mark the wrong columns.
            std::snprintf(masker, sizeof masker, "%s%8s%8s", Tekst(0).c_str(), te1 ? "CCCCCCCC" : "",
                          te2 ? "CCCCCCCC" : "");
            krg_SetAttrib(p, masker);
        }
        krg_Printf(p, "%s%8.3f%8.3f", Tekst(11 + k), static_cast<double>(uc[0]), static_cast<double>(uc[1]));
        if (te1 || te2) krg_SetAttrib(p, "");
        for (int q = 0; q < 2; ++q)
            if (uc[q] > mtg) mtg = uc[q], mtgRij = k, mtgPunt = q;
    }
    // The governing unity check of the four rows, with its row and point.
    if (mtgRij >= 0) {
        std::string rij = Tekst(11 + mtgRij);
        // Removes the spaces that pad the row text to its column. For a text of spaces alone the
        // search gives npos, and npos + 1 is 0, so the whole text goes.
        rij.erase(rij.find_last_not_of(' ') + 1);
        krg_PrintSkipLine(p, 1);
        krg_Printf(p, "%s %.3f  %s, %s: %s", Tekst(15), static_cast<double>(mtg), rij, Tekst(16 + mtgPunt),
                   Tekst(mtg > 1.004999f ? 19 : 18));
    }
    krg_Sel_font(p, 2);
    KrGlobalArray lijst = StaalMeldingLijst_Lees(r.meldingen);
    HWND pagina = M().Pagina();
    ToonEnPrintMeldingen(pagina, hostData, p, KRKON_LIJST_MODULE, r.status, &lijst);
}

// ---- exports -------------------------------------------------------------------------------------

HWND StaalDoorsnedeControle_CreateDialog(KrConHostPart* deel, void* hostData, STR_STAAL_DOORSNEDECONTROLE* record,
                                         HWND* pagina) {
    return KrGuard(static_cast<HWND>(nullptr), [&]() -> HWND {
        // Cleared before the tests, so that a refused call does not leave an old window handle
        // with the caller.
        if (pagina) *pagina = nullptr;
        if (!deel || !record) return nullptr;
        // Comes before Maak, which creates the page from this template.
        RegistreerSjabloon();
        return M().Maak(deel, hostData, *record, pagina, STAAL_DC_SJABLOON, DialoogProc, IDC_DC_PROFIEL);
    });
}

int32_t StaalDoorsnedeControle_CheckInputAndGetData(STR_STAAL_DOORSNEDECONTROLE* record) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        // Without a page there is nothing to read.
        return M().Controleer(record, [](HWND p, STR_STAAL_DOORSNEDECONTROLE* r) { return LeesInvoer(p, *r); });
    });
}

int32_t StaalDoorsnedeControle_CalculateAndOutput(CKrgPagina* uitvoer, void* hostData, const char* titel,
                                                  STR_STAAL_DOORSNEDECONTROLE* record) {
    KrGuardVoid([&] {
        if (!record) return;
        Module& m = M();
        // From here on the work is done on the module's record, and the results and status are
        // written there.
        m.NeemOver(*record);
        StaalDoorsnedeControle_Bereken(m.record);
        KrGlobalArray lijst = StaalMeldingLijst_Lees(m.record.meldingen);
        ToonMeldingenInDialoog(m.Pagina(), m.hostData, uitvoer, titel, KRKON_LIJST_MODULE, m.record.status, &lijst);
        if (uitvoer) {
            StaalDoorsnedeControle_PrintInvoer(uitvoer, m.record, titel);
            // The results are left out in a test run without results; the input is printed all the
            // same.
            if (!TestRun_ZonderResultaten()) StaalDoorsnedeControle_PrintResultaten(uitvoer, hostData, m.record);
        }
        // The messages are shown and printed: their block is freed rather than kept unreachable
        // behind the record's 32-bit slot until the process ends.
        lijst = StaalMeldingLijst_Lees(m.record.meldingen);
        KrGlobalArray_Free(&lijst);
        // The emptied list goes back into the record; otherwise its slot would still refer to the
        // freed block, and the next calculation would start by reusing it.
        StaalMeldingLijst_Schrijf(m.record.meldingen, lijst);
    });
    // Also 1 without a record or when the check was refused: the outcome is in the status and the
    // messages, not in this value.
    return 1;
}
