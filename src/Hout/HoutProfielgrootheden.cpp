/*
 * Checks a rectangular timber beam over one to three spans for bending stress and deflection in
 * two directions, or searches the size table for a section that passes. The page procedure and the
 * exports share one state with the working record; creating the dialog fills it, and the input
 * check validates the page and copies the record to the host. The calculation works on copies:
 * Ontwerp settles the size, Bereken runs the load combinations through Doorrekenen, and the print
 * functions report the result. It also runs without a page, and when one is open the settled size
 * is written back to it.
 */
#include "HoutProfielgrootheden.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "CQnApplicationInfo.h"
#include "HoutModuleStaat.h"
#include "HoutPrint.h"
#include "HoutTeksten.h"
#include "KrConApp.h"
#include "KrConBelastingFactoren.h"
#include "KrConFiguren.h"
#include "KrConMeldingen.h"
#include "KrConModulePagina.h"
#include "KrConValideer.h"
#include "Overspanningen.h"
#include "QnSjabloon.h"
#include "QnString.h"
#include "kr_guard.h"
#include "krutl.h"
#include "krutl_aliases.h"
#include "plat_krbel_belasting.h"
#include "plat_krbel_lasten.h"
#include "plat_krgrf.h"
#include "plat_krhou.h"
#include "plat_krlib.h"

namespace {

using R = STR_HOUT_PROFIELGROOTHEDEN;
using U = STR_HOUT_PROFIELGROOTHEDEN_UITVOER;

using Staat = HoutModuleStaat<R>;
// One state for the whole module, so a new dialog replaces the record of the previous one. The
// page procedure has no other way to reach its record.
Staat& S() {
    static Staat s;
    return s;
}

using Veld = HoutVeld<R>;
// One table drives the template, the filling and the reading of these edits, so a row added here
// takes part in all three. Values with treatment of their own, such as the size, the load factors
// and the psi factors, stay outside it.
const Veld kVelden[] = {
    {IDC_HOUT_PG_TOELSPANNING, &R::ToelSpanning, "%4.2f"},
    {IDC_HOUT_PG_TOELDOORB_Z, &R::ToelDoorbuigingZ, "%4.3f"},
    {IDC_HOUT_PG_TOELDOORB_Y, &R::ToelDoorbuigingY, "%4.3f"},
    {IDC_HOUT_PG_BIJK_Z, &R::ToelBijkDoorbuigingZ, "%4.3f"},
    {IDC_HOUT_PG_BIJK_Y, &R::ToelBijkDoorbuigingY, "%4.3f"},
    {IDC_HOUT_PG_HOEK, &R::Hoek, "%4.2f"},
    {IDC_HOUT_PG_EMODULUS, &R::EModulus, "%7.2f"},
    {IDC_HOUT_PG_QPERMFACTOR, &R::QPermFactor, "%4.2f"},
    {IDC_HOUT_PG_QVERFACTOR, &R::QVerFactor, "%4.2f"},
    {IDC_HOUT_PG_QVERMOMENTAAN, &R::QVerMomentaan, "%4.2f"},
    {IDC_HOUT_PG_QVERKRUIP, &R::QVerKruip, "%4.2f"},
    {IDC_HOUT_PG_QWINDFACTOR, &R::QWindFactor, "%4.2f"},
};
// The span fields: length, permanent, variable and wind load of span i at 207 + 4 i + k.
float* SpanVeld(R& r, int i, int k) {
    // Pointers into the caller's record, so the same lookup serves reading and writing. Control
    // 213 is i = 1, k = 2: 207 + 4 + 2, the variable load of the second span.
    float* v[4] = {&r.Lengte[i], &r.QPerm[i], &r.QVer[i], &r.QWind[i]};
    return v[k];
}

// Builds the range table at the first call and returns the same one afterwards, with the captions
// of the text library in force at that first call.
const KRVALIDATE* Validatie() {
    static KRVALIDATE tabel[27];
    static bool gevuld = false;
    if (!gevuld) {
        struct Rij {
            int control;
            const char* onder;
            const char* boven;
        };
        // The order is tied to the texts: row i takes caption HOUT_TXT_PG_EERSTE + i, so moving a
        // row means moving its text. The first span (207) starts at 0.1, while the lengths of the
        // second and third (211 and 215) may be 0 for a span that is absent.
        static const Rij rijen[27] = {
            {200, "1", "100"},          {203, "0.00001", "500"},    {201, "0.00001", "500"},
            {1002, "0.00001", "500"},   {1001, "0.00001", "500"},   {204, "100", "1e8"},
            {206, "-90", "90"},         {207, "0.1", "100"},        {211, "-0.1", "100"},
            {215, "-0.1", "100"},       {208, "-9999", "9999"},     {212, "-9999", "9999"},
            {216, "-9999", "9999"},     {219, "-9.99", "9.99"},     {209, "-9999", "9999"},
            {213, "-9999", "9999"},     {217, "-9999", "9999"},     {220, "-9.99", "9.99"},
            {1003, "0", "1"},           {1004, "0", "1"},           {210, "-9999", "9999"},
            {214, "-9999", "9999"},     {218, "-9999", "9999"},     {1005, "-9.99", "9.99"},
            {21115, "0", "1"},          {21116, "0", "1"},          {1204, "0.00", "4.00"},
        };
        for (int i = 0; i < 27; ++i)
            Hout_ZetValidatie(tabel[i], rijen[i].control, rijen[i].onder, rijen[i].boven,
                              Hout_String(HOUT_TXT_PG_EERSTE + static_cast<UINT>(i)), rijen[i].control == 204 ? -2 : -1);
        gevuld = true;
    }
    return tabel;
}

// Both template numbers get the same layout, and a number for which a template is already found is
// skipped.
void RegistreerSjablonen() {
    for (int sjabloon : {HOUT_PG_SJABLOON_NA, HOUT_PG_SJABLOON_AANB}) {
        if (win32::FindDialogTemplate(MAKEINTRESOURCE(sjabloon))) continue;
        win32::DialogTemplate t;
        t.cx = 520;
        t.cy = 420;
        t.style = WS_CHILD;
        int y = 10;
        for (const Veld& v : kVelden) {
            t.controls.push_back(QnSjabloonItem("Edit", v.control, 0, 150, y, 60, 14));
            y += 18;
        }
        // Three rows of four edits, one row per span, numbered as SpanVeld expects.
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < 4; ++k)
                t.controls.push_back(QnSjabloonItem("Edit", 207 + 4 * i + k, 0, 260 + 60 * k, 10 + 18 * i, 55, 14));
        const int overig[] = {IDC_HOUT_PG_BREEDTE, IDC_HOUT_PG_HOOGTE, IDC_HOUT_PG_KRUIPFACTOR, IDC_HOUT_PG_PSI0,
                              IDC_HOUT_PG_PSI2,    2011,               2012,                    2013,
                              2014};
        y = 80;
        for (int c : overig) {
            t.controls.push_back(QnSjabloonItem("Edit", c, 0, 260, y, 60, 14));
            y += 18;
        }
        t.controls.push_back(QnSjabloonItem("Button", IDC_HOUT_PG_ONTWERP_B, BS_AUTOCHECKBOX, 330, 80, 80, 14));
        t.controls.push_back(QnSjabloonItem("Button", IDC_HOUT_PG_ONTWERP_H, BS_AUTOCHECKBOX, 330, 98, 80, 14));
        t.controls.push_back(QnSjabloonItem("ComboBox", IDC_HOUT_PG_GEVOLGKLASSE, CBS_DROPDOWNLIST, 330, 134, 150, 120));
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(sjabloon), std::move(t));
    }
}

// Clears the edit's modify flag after writing, so that a value set by the program does not count
// as typed by the user.
void Zet(HWND p, int control, double waarde, const char* formaat) {
    char t[64];
    std::snprintf(t, sizeof t, formaat, waarde);
    SetDlgItemTextA(p, control, t);
    SendDlgItemMessageA(p, control, EM_SETMODIFY, FALSE, 0);
}

float Lees(HWND p, int control) {
    char t[64] = "";
    GetDlgItemTextA(p, control, t, sizeof t);
    return static_cast<float>(QN_StrToDouble(t));
}

// Shows the consequence class and its four load factors. Class 4 stands for factors of the user's
// own, which are shown as the record holds them; for the other classes they are determined anew
// and overwrite the record. A class below 1 becomes 2 first, as the combo index is the class minus
// 1.
void ZetBelastingFactoren(HWND p, R& r) {
    HWND combo = GetDlgItem(p, IDC_HOUT_PG_GEVOLGKLASSE);
    if (r.Gevolgklasse == 4) {
        SendMessageA(combo, CB_SETCURSEL, 3, 0);
    } else {
        if (r.Gevolgklasse < 1) r.Gevolgklasse = 2;
        SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(r.Gevolgklasse - 1), 0);
        KRBEL_BepaalBelastingFactorenLiggerOpTweeSteunpunten(r.Gevolgklasse, 10, 0, &r.GammaG_a, &r.GammaQ_a);
        KRBEL_BepaalBelastingFactorenLiggerOpTweeSteunpunten(r.Gevolgklasse, 0, 10, &r.GammaG_b, &r.GammaQ_b);
    }
    Zet(p, 2011, r.GammaG_a, "%4.2f");
    Zet(p, 2012, r.GammaQ_a, "%4.2f");
    Zet(p, 2013, r.GammaG_b, "%4.2f");
    Zet(p, 2014, r.GammaQ_b, "%4.2f");
}

// A ticked box means the dimension is to be designed, so its edit is disabled; the value last
// known stays visible in it.
void ZetOntwerp(HWND p, const R& r) {
    CheckDlgButton(p, IDC_HOUT_PG_ONTWERP_B, r.OntwerpBreedte ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(p, IDC_HOUT_PG_ONTWERP_H, r.OntwerpHoogte ? BST_CHECKED : BST_UNCHECKED);
    EnableWindow(GetDlgItem(p, IDC_HOUT_PG_BREEDTE), !r.OntwerpBreedte);
    EnableWindow(GetDlgItem(p, IDC_HOUT_PG_HOOGTE), !r.OntwerpHoogte);
    Zet(p, IDC_HOUT_PG_BREEDTE, r.Breedte, "%5.0f");
    Zet(p, IDC_HOUT_PG_HOOGTE, r.Hoogte, "%5.0f");
}

// Reads the page into the record, or answers 0 and leaves the record untouched when the range
// check refuses, since that check comes first. The limits 0 and 26 are the first and last row of
// the table.
int LeesInvoer(HWND p, R* r) {
    if (!ValideerDialoogItems(p, Validatie(), 0, 26, nullptr)) return 0;
    // The design choices go from the record to the boxes, not back: DialoogProc has already stored
    // each click in the record.
    CheckDlgButton(p, IDC_HOUT_PG_ONTWERP_B, r->OntwerpBreedte ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(p, IDC_HOUT_PG_ONTWERP_H, r->OntwerpHoogte ? BST_CHECKED : BST_UNCHECKED);
    for (const Veld& v : kVelden) r->*v.waarde = Lees(p, v.control);
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 4; ++k) *SpanVeld(*r, i, k) = Lees(p, 207 + 4 * i + k);
    r->Breedte = Lees(p, IDC_HOUT_PG_BREEDTE);
    r->Hoogte = Lees(p, IDC_HOUT_PG_HOOGTE);
    r->Soort = 2;
    // Index 0 is class 1. Without a selection CB_GETCURSEL gives -1, so the class becomes 0, which
    // ZetBelastingFactoren turns into 2.
    r->Gevolgklasse = static_cast<int32_t>(SendDlgItemMessageA(p, IDC_HOUT_PG_GEVOLGKLASSE, CB_GETCURSEL, 0, 0)) + 1;
    r->GammaG_a = Lees(p, 2011);
    r->GammaQ_a = Lees(p, 2012);
    r->GammaG_b = Lees(p, 2013);
    r->GammaQ_b = Lees(p, 2014);
    r->Psi0 = Lees(p, IDC_HOUT_PG_PSI0);
    r->Psi2 = Lees(p, IDC_HOUT_PG_PSI2);
    r->Kruipfactor = Lees(p, IDC_HOUT_PG_KRUIPFACTOR);
    // The page has no psi factors for wind. With both at zero, wind drops out of the
    // serviceability combinations led by the imposed load and gets no creep share when it leads.
    r->Psi0Wind = r->Psi2Wind = 0.0f;
    return 1;
}

// Fills the page from the working record. The combo gets its entries before ZetBelastingFactoren
// selects one of them.
void InitPagina(HWND p) {
    R& r = S().record;
    VulBetrouwbaarheidsklasseCombo(GetDlgItem(p, IDC_HOUT_PG_GEVOLGKLASSE));
    ZetBelastingFactoren(p, r);
    // Written as a negated comparison so that a value that is not a number is replaced as well.
    // Only psi0 is taken from the lookup; psi2 keeps the record's value.
    if (!(r.Psi0 > 0.0f) || r.Psi0 > 2.0f) {
        double psi0 = 0, psi1 = 0, psi2 = 0;
        KRBEL_BepaalBelastingReductieFactoren(0, &psi0, &psi1, &psi2);
        r.Psi0 = static_cast<float>(psi0);
    }
    Zet(p, IDC_HOUT_PG_PSI0, r.Psi0, "%4.2f");
    Zet(p, IDC_HOUT_PG_PSI2, r.Psi2, "%4.2f");
    Zet(p, IDC_HOUT_PG_KRUIPFACTOR, r.Kruipfactor, "%4.2f");
    for (const Veld& v : kVelden) Zet(p, v.control, r.*v.waarde, v.formaat);
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 4; ++k) Zet(p, 207 + 4 * i + k, *SpanVeld(r, i, k), "%4.2f");
    ZetOntwerp(p, r);
    // Reading back brings the record in line with what is shown: a factor of 0.333 appears as 0.33
    // and is 0.33 from here on.
    LeesInvoer(p, &r);
}

// Keeps the working record in step with the design boxes and the consequence class while the page
// is open; the other fields are read by LeesInvoer when the host asks for them.
void DialoogProc(HWND p, UINT bericht, WPARAM wParam, LPARAM lParam) {
    if (bericht == WM_INITDIALOG) {
        S().pagina = p;
        InitPagina(p);
    } else if (bericht == WM_COMMAND) {
        R& r = S().record;
        const int id = LOWORD(wParam), code = HIWORD(wParam);
        if (id == IDC_HOUT_PG_ONTWERP_B && code == BN_CLICKED) {
            r.OntwerpBreedte = IsDlgButtonChecked(p, id) == BST_CHECKED;
            EnableWindow(GetDlgItem(p, IDC_HOUT_PG_BREEDTE), !r.OntwerpBreedte);
        } else if (id == IDC_HOUT_PG_ONTWERP_H && code == BN_CLICKED) {
            r.OntwerpHoogte = IsDlgButtonChecked(p, id) == BST_CHECKED;
            EnableWindow(GetDlgItem(p, IDC_HOUT_PG_HOOGTE), !r.OntwerpHoogte);
        } else if (id >= 2011 && id <= 2014 && code == EN_SETFOCUS) {
            // Entering one of the factor fields selects the class with own factors. CB_SETCURSEL
            // sends no CBN_SELCHANGE, so the factors are not recalculated here, and the record
            // learns of the class when the page is next read.
            SendDlgItemMessageA(p, IDC_HOUT_PG_GEVOLGKLASSE, CB_SETCURSEL, 3, 0);
        } else if (id == IDC_HOUT_PG_GEVOLGKLASSE && code == CBN_SELCHANGE) {
            r.Gevolgklasse =
                static_cast<int32_t>(SendDlgItemMessageA(p, IDC_HOUT_PG_GEVOLGKLASSE, CB_GETCURSEL, 0, 0)) + 1;
            ZetBelastingFactoren(p, r);
        }
        InvoerGewijzigd(p, id, reinterpret_cast<HWND>(lParam), code, 0);
    } else if (bericht == WM_DESTROY && S().pagina == p) {
        // Reached only for the registered page, so the late destruction of an older page does not
        // clear a newer one.
        S().pagina = nullptr;
    }
}

// ---- the calculation ----------------------------------------------------------------------------

// Satisfied up to 1.000, as the verdict holds it (a design up to 1.005 would fail its own verdict).
constexpr double kGrens = 1.0;

// Names the section by block and size, for instance "GESCHAAFD 75x200" for block 0. An empty text
// in this field means that no section was settled, and the report tests for that.
void Tekst(R* r, int blok, int b, int h) {
    std::snprintf(r->Doorsnede, sizeof r->Doorsnede, blok == 0 ? "GESCHAAFD %dx%d" : "ONGESCHAAFD %dx%d", b, h);
}

// The largest support moment (m1) and span moment (m2) so far, chosen by absolute value but kept
// with their sign.
struct Maxima {
    float m1 = 0, m2 = 0;
};

// Places are numbered along the beam, supports odd and spans even: the second support (m = 1) is 3
// and the second span is 4. The strict comparison leaves the earlier place standing when two
// moments are equal.
void WerkBij(Maxima& d, const float steun[4], const float veld[3], int32_t& positie) {
    for (int m = 0; m < 4; ++m)
        if (std::fabs(steun[m]) > std::fabs(d.m1)) {
            d.m1 = steun[m];
            positie = 2 * m + 1;
        }
    for (int m = 0; m < 3; ++m)
        if (std::fabs(veld[m]) > std::fabs(d.m2)) {
            d.m2 = veld[m];
            positie = 2 * m + 2;
        }
}

// Holds a ratio to 999, which still fits the seven places the report prints it in.
double Cap(double uc) { return uc > 999.0 ? 999.0 : uc; }

}  // namespace

HoutBepalingProfielgrootheden_Dialog::HoutBepalingProfielgrootheden_Dialog() = default;

namespace {

// The largest instantaneous deflection of the characteristic combination (EN 1990 (6.14b)) per
// direction and the span it lies in, beside the results of the record.
struct Ogenblikkelijk {
    double w[2] = {0.0, 0.0};
    int32_t veld[2] = {0, 0};
};

// The beam of the record at b x h: stresses and deflections into u. Over two or three spans the
// imposed load takes every pattern of loaded and unloaded spans (EN 1991-1-1 6.2.1(1)); every
// combination is one load over all spans at once, with one leading variable action for the whole
// beam (the largest load per span mixed combinations that do not exist, as a wind-leading span
// beside an imposed-load-leading one that relieved it).
Ogenblikkelijk Doorrekenen(const R* r, double b, double h, U* u) {
    // For 75 x 200: Wy = 500,000, Iy = 50,000,000, Wz = 187,500 and Iz = 7,031,250. Here y belongs
    // to b h^3 / 12, whereas the record of the profile choice module uses Iz for that value.
    const double Wy = b * h * h / 6.0, Iy = b * h * h * h / 12.0, Wz = h * b * b / 6.0, Iz = h * b * b * b / 12.0;
    std::memset(u, 0, sizeof *u);
    Ogenblikkelijk inst;
    float L[3];
    for (int i = 0; i < 3; ++i) L[i] = r->Lengte[i] * 1000.0f;
    // Counts the spans up to the first empty one; lengths of 4, 0 and 3 make a beam of one span,
    // and the third is not looked at.
    int n = 0;
    while (n < 3 && L[n] > 0.01f) ++n;
    int32_t positie = 0;
    double sigma[2] = {0, 0};
    const int16_t lastNorm = KRLIB_GetNormLast();
    const double kdef = r->Kruipfactor, psi0 = r->Psi0, psi2 = r->Psi2, psi0W = r->Psi0Wind, psi2W = r->Psi2Wind;
    // Index 0 bends about the stiff side of an upright section (Iy, Wy) and uses the Z limits,
    // index 1 uses Iz, Wz and the Y limits. The same index separates the directions in the
    // results.
    for (int d = 0; d < 2; ++d) {
        const int richting = d + 1;
        const double I = d == 0 ? Iy : Iz, W = d == 0 ? Wy : Wz;
        const float EI = static_cast<float>(I * static_cast<double>(r->EModulus));
        Maxima mx;
        float steun[4], veld[3], doorb[3];
        // Shares steun and veld with the strength combinations, so each call overwrites the
        // moments. They must have gone through WerkBij before the first deflection run.
        const auto analyse = [&](const double* q, double* uit) {
            float qf[3];
            for (int i = 0; i < 3; ++i) qf[i] = static_cast<float>(q[i]);
            Overspanningen_Bereken(n, L, qf, EI, steun, veld, doorb);
            for (int i = 0; i < 3; ++i) uit[i] = doorb[i];
        };
        const float fracBijk = d == 0 ? r->ToelBijkDoorbuigingZ : r->ToelBijkDoorbuigingY;
        const float fracEind = d == 0 ? r->ToelDoorbuigingZ : r->ToelDoorbuigingY;
        // Bit i loads span i. For two spans the order is 3 (both), 2 (the second), 1 (the first)
        // and 0 (none). The fully loaded beam comes first and therefore stays the recorded case
        // when another pattern only equals it.
        for (int patroon = (1 << n) - 1; patroon >= 0; --patroon) {
            float qVer[3];
            for (int i = 0; i < 3; ++i) qVer[i] = patroon & (1 << i) ? r->QVer[i] : 0.0f;
            // (6.10a), (6.10b) with the imposed load leading and with the wind leading.
            for (int k = 0; k < 3; ++k) {
                // The pattern applies to the imposed load alone; permanent load and wind are
                // passed for all spans in each combination.
                float qd[3];
                Belasting_UiterstCombinatie(richting, L, r->Hoek, r->QPerm, r->GammaG_a, r->GammaG_b, qVer, r->GammaQ_a,
                                            r->GammaQ_b, r->Psi0, r->Psi0Wind, r->QWind, k, qd);
                Overspanningen_Bereken(n, L, qd, EI, steun, veld, doorb);
                WerkBij(mx, steun, veld, positie);
            }
            double qG[3], qQ[3], qW[3];
            KRHOUT_BP_GRH_Doorb_Uinst_Belgev_EUROCODE(richting, L, r->Hoek, r->QPerm, qVer, r->QWind, qG, qQ, qW);
            for (int leidend = 0; leidend < 2; ++leidend) {
                // EN 1995-1-1 (2.3) to (2.5): the leading variable action (1 + psi2 kdef), the
                // accompanying one (psi0 + psi2 kdef); the final deflection is that of the combined
                // load, the largest over the span. The characteristic combination (6.14b) gives
                // the instantaneous deflection.
                const double fq = leidend == 0 ? 1.0 + psi2 * kdef : psi0 + psi2 * kdef;
                const double fw = leidend == 0 ? psi0W + psi2W * kdef : 1.0 + psi2W * kdef;
                double qFin[3], qBij[3], qC[3], uFin[3], uBij[3], uC[3];
                for (int i = 0; i < 3; ++i) {
                    // With those factors, a permanent load of 1, an imposed load of 2 and no wind,
                    // qFin = 1.6 + 2.36 = 3.96. Taking off the permanent load leaves qBij = 2.96,
                    // and the characteristic load qC is 3.
                    qFin[i] = qG[i] * (1.0 + kdef) + fq * qQ[i] + fw * qW[i];
                    qBij[i] = qFin[i] - qG[i];
                    qC[i] = qG[i] + (leidend == 0 ? qQ[i] + psi0W * qW[i] : psi0 * qQ[i] + qW[i]);
                }
                analyse(qFin, uFin);
                analyse(qBij, uBij);
                analyse(qC, uC);
                for (int i = 0; i < n; ++i) {
                    const double f = uFin[i];
                    // The norm setting decides what the additional check looks at: the deflection
                    // without the immediate permanent part for setting 2, the instantaneous one
                    // otherwise.
                    const double a = lastNorm == 2 ? uBij[i] : uC[i];
                    float ucA = 0, ucF = 0;
                    Doorbuigingsverhouding(L[i], static_cast<float>(a), static_cast<float>(f), fracBijk, fracEind,
                                           &ucA, &ucF);
                    // Deflection, ratio, span and limit are replaced together, so the printed line
                    // describes one and the same case. A ratio that never rises above zero leaves
                    // span 0.
                    if (ucF > u->EindUC[d]) {
                        u->EindDoorbuiging[d] = f;
                        u->EindUC[d] = Cap(ucF);
                        u->EindVeld[d] = i + 1;
                        // The span in metres times its fraction, in millimetres: 4 m at 0.004
                        // allows 16 mm.
                        u->EindToelaatbaar[d] = static_cast<double>(r->Lengte[i]) * fracEind * 1000.0;
                    }
                    if (ucA > u->BijkUC[d]) {
                        u->BijkDoorbuiging[d] = a;
                        u->BijkUC[d] = Cap(ucA);
                        u->BijkVeld[d] = i + 1;
                        u->BijkToelaatbaar[d] = static_cast<double>(r->Lengte[i]) * fracBijk * 1000.0;
                    }
                    // Compared by absolute value and stored with its sign, so an upward deflection
                    // of 6 replaces a downward one of 5.
                    if (std::fabs(uC[i]) > std::fabs(inst.w[d])) {
                        inst.w[d] = uC[i];
                        inst.veld[d] = i + 1;
                    }
                }
            }
        }
        // The larger of the support and span moment sets the stress in this direction; a moment of
        // 5,000,000 on a modulus of 500,000 gives 10.
        const double M = std::fabs(mx.m2) > std::fabs(mx.m1) ? mx.m2 : mx.m1;
        sigma[d] = KRUTL_VeiligDelen(M, W, 9999.0, 1e-15);
    }
    u->MomentPositie = positie;
    // At a corner of a rectangle the bending stresses of both directions add up. The two maxima
    // are summed even if they occur at different places along the beam or under different loads,
    // which can only overstate the stress.
    u->Spanning = std::fabs(sigma[0]) + std::fabs(sigma[1]);
    u->SpanningUC = Cap(KRUTL_VeiligDelen(u->Spanning, r->ToelSpanning, 999.0, 1e-15));
    return inst;
}

}  // namespace

// Calculates one size: the checks go into u and the section properties into the record. The
// record's own width and height are not touched, so a search can try sizes without losing the
// input.
void HoutBepalingProfielgrootheden_Dialog::Bereken(R* r, double b, double h, U* u) {
    r->Melding = 0;
    r->Gereserveerd2 = 0;
    Doorrekenen(r, b, h, u);
    const double Wy = b * h * h / 6.0, Iy = b * h * h * h / 12.0, Wz = h * b * b / 6.0, Iz = h * b * b * b / 12.0;
    // A property too small to mean a real section is stored as 0.
    r->Iy = Iy > 100.0 ? static_cast<float>(Iy) : 0.0f;
    r->Iz = Iz > 100.0 ? static_cast<float>(Iz) : 0.0f;
    r->Wy = Wy > 10.0 ? static_cast<float>(Wy) : 0.0f;
    r->Wz = Wz > 10.0 ? static_cast<float>(Wz) : 0.0f;
}

// All five ratios must hold: stress, and the final and additional deflection in both directions. A
// stress ratio that is not a number compares false and therefore fails.
bool HoutBepalingProfielgrootheden_Dialog::Voldoet(const U* u) {
    const double s = u->SpanningUC;
    return s <= kGrens && u->EindUC[0] <= kGrens && u->EindUC[1] <= kGrens && u->BijkUC[0] <= kGrens &&
           u->BijkUC[1] <= kGrens;
}

// Settles the section and leaves its calculation in r and u. A test run with a section text in the
// record does no search; otherwise a requested design or a test run searches the table, and
// failing that the size in the record is used as it stands. False means that the search ended
// without a chosen size.
bool HoutBepalingProfielgrootheden_Dialog::Ontwerp(R* r, bool ontwerpB, bool ontwerpH, U* u) {
    const bool T = KrCon_AppInfoIsTestRun();
    if (T && r->Doorsnede[0]) {
        // One byte longer than the field and filled with zeros, so the copy is terminated even
        // when the field is full.
        char tekst[sizeof r->Doorsnede + 1] = {};
        std::memcpy(tekst, r->Doorsnede, sizeof r->Doorsnede);
        for (char* c = tekst; *c; ++c)
            if (*c >= 'a' && *c <= 'z') *c = static_cast<char>(*c - 'a' + 'A');
        int b = 0, h = 0;
        if (std::sscanf(tekst, strncasecmp(tekst, "GESCHAAFD", 9) == 0 ? "GESCHAAFD %dx%d" : "ONGESCHAAFD %dx%d", &b,
                        &h) != 2)
            b = h = 0;
        r->Breedte = static_cast<float>(b);
        r->Hoogte = static_cast<float>(h);
        Bereken(r, r->Breedte, r->Hoogte, u);
        return true;
    }
    if (ontwerpB || ontwerpH || T) {
        // The computing object is no window: the choice dialog has no parent.
        std::memset(r->Doorsnede, 0, sizeof r->Doorsnede);
        HoutAfmetingZoekOpdracht z;
        // A test run designs both dimensions, starts without a current size and asks nothing;
        // otherwise only the ticked dimensions are sought and the user chooses.
        z.breedte = T || ontwerpB, z.hoogte = T || ontwerpH;
        z.huidigeBreedte = T ? 0.0 : r->Breedte, z.huidigeHoogte = T ? 0.0 : r->Hoogte;
        z.marge = 0.1 + 1e-4;
        z.keuze = !T;
        // Each trial writes its text, properties and results into r and u. Whatever the last trial
        // left there must be cleared or calculated again once the choice is known.
        z.proef = [&](int k, int32_t b, int32_t h) {
            Tekst(r, k, b, h);
            Bereken(r, b, h, u);
            return Voldoet(u);
        };
        int32_t b = 0, h = 0;
        if (HoutAfmetingen_Zoek(nullptr, z, m_Breedtes, m_Hoogtes, b, h) != HoutAfmetingZoekUitkomst::Gekozen) {
            // The empty text makes the report print its line for a missing section instead of the
            // results of a trial. Width, height and design choices keep the values they came with.
            std::memset(r->Doorsnede, 0, sizeof r->Doorsnede);
            r->Iy = r->Iz = r->Wy = r->Wz = 0.0f;
            return false;
        }
        std::memset(r->Doorsnede, 0, sizeof r->Doorsnede);
        // The search hands back a width and height without their block, so the block for the text
        // is looked up in the tables.
        for (int k = 0; k < HOUT_AFM_BLOKKEN; ++k)
            for (int i = 0; i < HOUT_AFM_BREEDTES; ++i) {
                if (std::abs(m_Breedtes[HoutAfm_BreedteIndex(k, i)] - b) > 0) continue;
                for (int j = 0; j < HOUT_AFM_HOOGTES; ++j)
                    if (m_Hoogtes[HoutAfm_HoogteIndex(k, i, j)] == h && h > 0) Tekst(r, k, b, h);
            }
        r->Breedte = static_cast<float>(b);
        r->Hoogte = static_cast<float>(h);
        // With the design choices cleared, the next calculation checks the chosen size instead of
        // searching again.
        if (!T) r->OntwerpBreedte = r->OntwerpHoogte = 0;
    } else {
        // A size typed in by hand gets the text of block 0. Decimals are cut off in the text
        // alone; the calculation below uses the full values.
        Tekst(r, 0, static_cast<int>(r->Breedte), static_cast<int>(r->Hoogte));
        r->OntwerpBreedte = r->OntwerpHoogte = 0;
    }
    // Needed after a search too, because u may still describe another size that was tried.
    Bereken(r, r->Breedte, r->Hoogte, u);
    return true;
}

// ---- the report ---------------------------------------------------------------------------------------

namespace {
const char* T(int n) { return Hout_Tekst(HOUT_GROEP_PROFIELGROOTHEDEN, n); }
double D(float v) { return static_cast<double>(v); }

// Prints a section head in font 4 and returns to font 2, which the lines after it rely on.
void Sectie(CKrgPagina* p, int tekst) {
    Hout_Printf(p, false, "%s", T(0));
    krg_Sel_font(p, 4);
    Hout_Printf(p, false, "%s", T(tekst));
    krg_Sel_font(p, 2);
    krg_PrintUnderLine(p);
}
}  // namespace

// Prints the input with the caller's title, or under the standard heading when there is none. All
// three span columns are printed, also for a beam with fewer spans.
void HoutBepalingProfielgrootheden_PrintInvoer(CKrgPagina* p, const char* kop, const R* r) {
    Hout_Reserveer(p, 20);
    if (kop) {
        krg_SetTabelGeg1(p, kop, HOUT_TABEL_PROFIELGROOTHEDEN);
        krg_PrintSkipLine(p, 1);
        krg_Sel_font(p, 3);
        krg_PrintLine(p, kop, -1);
        krg_PrintUnderLine(p);
        krg_Sel_font(p, 2);
    } else {
        krg_SetTabelGeg1(p, Hout_String(HOUT_TXT_INVOER), HOUT_TABEL_PROFIELGROOTHEDEN);
        krg_Sel_font(p, 2);
        krg_PrintSkipLine(p, 1);
        Hout_Printf(p, false, "%s", T(1));
        krg_PrintSkipLine(p, 1);
    }
    Sectie(p, 28);
    Hout_Printf(p, false, "%s", T(2));
    Hout_Printf(p, false, "%s %7.2f ", T(3), D(r->ToelSpanning));
    Hout_Printf(p, false, "%s %7.3f %7.3f", T(4), D(r->ToelDoorbuigingZ), D(r->ToelDoorbuigingY));
    Hout_Printf(p, false, "%s %7.3f %7.3f", T(5), D(r->ToelBijkDoorbuigingZ), D(r->ToelBijkDoorbuigingY));
    Hout_Printf(p, false, "%s %12.2f", T(6), D(r->Hoek));
    Hout_Printf(p, false, "%s %12.2f", T(7), D(r->EModulus));
    Hout_Printf(p, false, "%s %12.2f", T(30), D(r->Kruipfactor));
    Sectie(p, 20);
    Hout_Printf(p, false, "%s %s %1.2f   %s %1.2f", T(21), T(22), D(r->GammaG_a), T(23), D(r->GammaQ_a));
    Hout_Printf(p, false, "%s %s %1.2f   %s %1.2f", T(24), T(25), D(r->GammaG_b), T(26), D(r->GammaQ_b));
    Sectie(p, 29);
    Hout_Printf(p, false, "%s%s", T(8), T(32));
    Hout_Printf(p, false, "%s %7.2f %7.2f %7.2f", T(9), D(r->Lengte[0]), D(r->Lengte[1]), D(r->Lengte[2]));
    Hout_Printf(p, false, "%s %7.2f %7.2f %7.2f", T(10), D(r->QPerm[0]), D(r->QPerm[1]), D(r->QPerm[2]));
    Hout_Printf(p, false, "%s %7.2f %7.2f %7.2f %7.2f %7.2f", T(11), D(r->QVer[0]), D(r->QVer[1]), D(r->QVer[2]),
               D(r->Psi0), D(r->Psi2));
    Hout_Printf(p, false, "%s %7.2f %7.2f %7.2f %7.2f %7.2f", T(12), D(r->QWind[0]), D(r->QWind[1]), D(r->QWind[2]),
               D(r->Psi0Wind), D(r->Psi2Wind));
}

// Prints the checks from u for the section in r. Both must come from the same calculation, as the
// instantaneous deflection is worked out again here from the size in r.
void HoutBepalingProfielgrootheden_PrintResultaten(CKrgPagina* p, const R* r, const U* u) {
    const bool nieuw = Hout_Reserveer(p, r->Melding != 0 ? 10 : 7);
    // At the top of a new page the blank line is left out.
    if (!nieuw) krg_PrintSkipLine(p, 1);
    krg_Sel_font(p, 4);
    Hout_Printf(p, false, "%s", T(13));
    krg_Sel_font(p, 2);
    krg_PrintUnderLine(p);
    if (!r->Doorsnede[0]) {
        Hout_Printf(p, false, "%s", T(19));
    } else {
        const double spanning = u->Spanning, uc = u->SpanningUC, toel = D(r->ToelSpanning);
        const int32_t pos = u->MomentPositie;
        const bool vet = uc > kGrens;
        // The unity checks to three decimals, and a value over its limit with ">": the verdict reads
        // the largest printed one, which at two decimals passed 1.004 as 1.00 beside "6.71 <= 6.70".
        const char* teken = T(vet ? 51 : 40);
        // Turns the place number back into a support or span number: 5 is support (5 + 1) / 2 = 3,
        // marked by text 45, and 4 is span 4 / 2 = 2. Zero, when no moment was found, prints text
        // 46 instead.
        if (pos == 1 || pos == 3 || pos == 5 || pos == 7)
            Hout_Printf(p, vet, "%s %s%s%7.2f %s %7.2f %s %7.3f %16d%s", T(33), T(36), T(37), spanning, teken, toel,
                        T(38), uc, (pos + 1) / 2, T(45));
        else if (pos == 2 || pos == 4 || pos == 6)
            Hout_Printf(p, vet, "%s %s%s%7.2f %s %7.2f %s %7.3f %16d", T(33), T(36), T(37), spanning, teken, toel,
                        T(38), uc, pos / 2);
        else
            Hout_Printf(p, vet, "%s %s%s%7.2f %s %7.2f %s %7.3f %s", T(33), T(36), T(37), spanning, teken, toel,
                        T(38), uc, T(46));
        // Additional and final deflection, first for index 0 and then for index 1; each line turns
        // bold and changes its sign on its own ratio.
        const struct {
            int t1, t2;
            double w, toel, uc;
            int32_t veld;
        } regels[4] = {
            {43, 34, u->BijkDoorbuiging[0], u->BijkToelaatbaar[0], u->BijkUC[0], u->BijkVeld[0]},
            {44, 35, u->EindDoorbuiging[0], u->EindToelaatbaar[0], u->EindUC[0], u->EindVeld[0]},
            {43, 41, u->BijkDoorbuiging[1], u->BijkToelaatbaar[1], u->BijkUC[1], u->BijkVeld[1]},
            {44, 42, u->EindDoorbuiging[1], u->EindToelaatbaar[1], u->EindUC[1], u->EindVeld[1]},
        };
        for (const auto& g : regels)
            Hout_Printf(p, g.uc > kGrens, "%s %s%s%7.2f %s %7.2f %s %7.3f %16d", T(g.t1), T(g.t2), T(37), g.w,
                        T(g.uc > kGrens ? 51 : 40), g.toel, T(39), g.uc, g.veld);
        // The instantaneous deflection of the characteristic combination, which the final and the
        // additional deflection are built on (no limit of its own).
        U kopie{};
        // The host's result record has no place for this deflection, so the beam is calculated
        // once more. The other results go into a copy that is dropped, and u stays as it was
        // handed in.
        const Ogenblikkelijk inst = Doorrekenen(r, D(r->Breedte), D(r->Hoogte), &kopie);
        for (int d = 0; d < 2; ++d)
            Hout_Printf(p, false, "%s %s%s%7.2f %16d", T(43), T(49 + d), T(37), inst.w[d], inst.veld[d]);
        krg_PrintSkipLine(p, 1);
        char doorsnede[sizeof r->Doorsnede + 1] = {};
        std::memcpy(doorsnede, r->Doorsnede, sizeof r->Doorsnede);
        Hout_Printf(p, false, "%s %s", T(16), doorsnede);
        Hout_Printf(p, false, "%s", T(47));
        // In 10^6 mm4 and 10^3 mm3 as their labels say, not in exponent form.
        Hout_Printf(p, false, "%s %7.2f %7.2f", T(17), D(r->Iy) / 1e6, D(r->Iz) / 1e6);
        Hout_Printf(p, false, "%s %7.1f %7.1f", T(18), D(r->Wy) / 1e3, D(r->Wz) / 1e3);
    }
    if (r->Melding != 0)
        ToonEnPrintMeldingen(nullptr, S().tekstBibliotheek, p, HOUT_LIJST_MELDINGEN, r->Melding, nullptr);
}

// ---- exports ------------------------------------------------------------------------------------------

extern "C" {

// Opens the page for norm setting 2 or 4, each with its own template number, and answers null for
// any other setting. The record is copied into the state beforehand because WM_INITDIALOG fills
// the page from it.
HWND HoutBepalingProfielgrootheden_CreateDialog(KrConHostPart* deel, void* tekstBibliotheek, R* record, HWND* pagina) {
    return KrGuard(static_cast<HWND>(nullptr), [&]() -> HWND {
        if (pagina) *pagina = nullptr;
        if (!deel || !record) return nullptr;
        Staat& s = S();
        s.record = *record;
        s.tekstBibliotheek = tekstBibliotheek;
        const int16_t norm = KRLIB_GetNormLast();
        const int sjabloon = norm == 2 ? HOUT_PG_SJABLOON_NA : norm == 4 ? HOUT_PG_SJABLOON_AANB : 0;
        if (!sjabloon) return nullptr;
        RegistreerSjablonen();
        // The page lives in the module library's page container, not in a container class of its own.
        return s.Maak(deel, sjabloon, DialoogProc, IDC_HOUT_PG_TOELSPANNING, pagina);
    });
}

// The host's record is written only after the whole page was accepted; a refusal or a closed page
// answers 0 and leaves it alone.
int32_t HoutBepalingProfielgrootheden_CheckInputAndGetData(R* record) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        Staat& s = S();
        if (!record || !s.Pagina()) return 0;
        if (!LeesInvoer(s.pagina, &s.record)) return 0;
        *record = s.record;
        return 1;
    });
}

// Calculates, updates an open page, prints when there is an output page, and returns the results
// to the host, in that order. Without a window it works from the host's record alone.
int32_t HoutBepalingProfielgrootheden_CalculateAndOutput(CKrgPagina* uitvoer, void* /*tekstBibliotheek*/,
                                                         const char* kop, R* record, int32_t ontwerpToegestaan,
                                                         U* resultaat) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!record) return 0;
        Staat& s = S();
        // The calculation works on its own copies: the page's working record keeps its values.
        R r = *record;
        U u{};
        if (resultaat) u = *resultaat;
        HoutBepalingProfielgrootheden_Dialog reken;
        const bool ontwerp = ontwerpToegestaan != 0;
        // A dimension is designed only when the caller allows it and its box was ticked; otherwise
        // the given size is checked.
        const bool gelukt = reken.Ontwerp(&r, ontwerp && r.OntwerpBreedte, ontwerp && r.OntwerpHoogte, &u);
        ToonMeldingenInDialoog(s.Pagina(), s.tekstBibliotheek, uitvoer, kop, HOUT_LIJST_MELDINGEN, r.Melding, nullptr);
        if (HWND p = s.Pagina()) {
            // The chosen size reaches the page, and through it the next check.
            s.record.Breedte = r.Breedte;
            s.record.Hoogte = r.Hoogte;
            // After a cancelled choice these are still the values that came in, so the boxes stay
            // ticked and the user can try again.
            s.record.OntwerpBreedte = r.OntwerpBreedte;
            s.record.OntwerpHoogte = r.OntwerpHoogte;
            ZetOntwerp(p, s.record);
        }
        if (uitvoer) {
            HoutBepalingProfielgrootheden_PrintInvoer(uitvoer, kop, &r);
            // The input is printed in any case, and a test run can leave out the results.
            if (!TestRun_ZonderResultaten()) HoutBepalingProfielgrootheden_PrintResultaten(uitvoer, &r, &u);
        }
        // The results reach the host's records; a cancelled size choice answers failure.
        *record = r;
        if (resultaat) *resultaat = u;
        return gelukt ? 1 : 0;
    });
}

}  // extern "C"
