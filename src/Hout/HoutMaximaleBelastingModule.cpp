/*
 * Runs the dialog page for a table of maximum spans: it shows the input, checks and reads it back,
 * has the table calculated and prints it. One shared state holds the page, its working record and
 * the size tables. Creating the page copies the host's record into that state, Getdata hands the
 * checked input back, and Uitvoer calculates on the record it is given and returns the table in
 * it. Both the filling and the reading of the page go through LeesInvoer, so the same limits apply
 * at each.
 */
#include "HoutMaximaleBelastingModule.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "EditClass.h"
#include "HoutAfmetingen.h"
#include "HoutModuleStaat.h"
#include "HoutPrint.h"
#include "HoutTeksten.h"
#include "KrConApp.h"
#include "KrConFiguren.h"
#include "KrConMeldingen.h"
#include "KrConModulePagina.h"
#include "KrConValideer.h"
#include "QnSjabloon.h"
#include "QnString.h"
#include "kr_guard.h"
#include "krmbx.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {

using R = STR_HOUT_MAXIMALEBELASTING;

struct Staat : HoutModuleStaat<R> {
    // Flat buffers that Uitvoer refills from the size file on each call and passes on as two- and
    // three-dimensional arrays; their lengths must therefore agree with the dimensions used in
    // those casts.
    int32_t breedtes[HOUT_AFM_AANTAL_BREEDTES] = {};
    int32_t hoogtes[HOUT_AFM_AANTAL_HOOGTES] = {};
};
// Made at first use and shared by the whole module, so creating another page replaces the working
// record of the previous one.
Staat& S() {
    static Staat s;
    return s;
}

using Veld = HoutVeld<R>;
// In the order of filling and reading.
const Veld kVelden[] = {
    {IDC_HOUT_MB_EMODULUS, &R::E, "%.7g"},  // the value as stored, not two digits (read back, it is the value checked)
    {IDC_HOUT_MB_TOELSPANNING, &R::f, "%4.2f"},
    {IDC_HOUT_MB_TOELDOORBUIGING, &R::doorbuigingsgrens, "%4.4f"},
    {IDC_HOUT_MB_MAX, &R::overspanningTot, "%4.2f"},
    {IDC_HOUT_MB_MIN, &R::overspanningVan, "%4.2f"},
    {IDC_HOUT_MB_STAP, &R::overspanningStap, "%4.2f"},
};

// Built at the first call and kept from then on. Row i takes its label from text
// HOUT_TXT_MB_EERSTE + i, so the order of the rows must follow the order of those texts. A new row
// also means adjusting the table sizes, the loop and the last index that LeesInvoer passes.
const KRVALIDATE* Validatie() {
    static KRVALIDATE tabel[7];
    static bool gevuld = false;
    if (!gevuld) {
        struct Rij {
            int control;
            const char* onder;
            const char* boven;
            int32_t soort;
        };
        static const Rij rijen[7] = {
            {IDC_HOUT_MB_EMODULUS, "100", "1e8", -2},     {IDC_HOUT_MB_TOELSPANNING, "1", "9999", -1},
            {IDC_HOUT_MB_TOELDOORBUIGING, "0", "9999", -1}, {IDC_HOUT_MB_MAX, "0.1", "99.99", -1},
            {IDC_HOUT_MB_MIN, "0.1", "99.99", -1},        {IDC_HOUT_MB_STAP, "0.1", "99.99", -1},
            {IDC_HOUT_MB_BREEDTE, "10", "1000", 2},
        };
        for (int i = 0; i < 7; ++i)
            Hout_ZetValidatie(tabel[i], rijen[i].control, rijen[i].onder, rijen[i].boven,
                              Hout_String(HOUT_TXT_MB_EERSTE + static_cast<UINT>(i)), rijen[i].soort);
        gevuld = true;
    }
    return tabel;
}

void RegistreerSjabloon() {
    // A template that can already be found is used as it is; the one below is built only when
    // there is none.
    if (win32::FindDialogTemplate(MAKEINTRESOURCE(HOUT_MB_SJABLOON))) return;
    win32::DialogTemplate t;
    t.cx = 360;
    t.cy = 170;
    t.style = WS_CHILD;
    int y = 10;
    // Every id from the width through the largest span gets an edit box, so the ids of the page's
    // fields have to lie in this run. The boxes start at y 10, 30, 50 and so on.
    for (int c = IDC_HOUT_MB_BREEDTE; c <= IDC_HOUT_MB_MAX; ++c) {
        t.controls.push_back(QnSjabloonItem("Edit", c, 0, 150, y, 70, 14));
        y += 20;
    }
    win32::RegisterDialogTemplate(MAKEINTRESOURCE(HOUT_MB_SJABLOON), std::move(t));
}

double D(float v) { return static_cast<double>(v); }

// Returns 1 when the input is accepted and 0 when it is refused. A failed field check leaves r
// untouched, but the check on the number of spans comes after the reading, so by then r already
// holds the entered values.
int LeesInvoer(HWND p, R* r) {
    if (!ValideerDialoogItems(p, Validatie(), 0, 6, nullptr)) return 0;
    for (const Veld& v : kVelden) {
        float w = 0;
        GetDlgItemFloat(p, v.control, &w);
        r->*v.waarde = w;
    }
    int32_t b = 0;
    GetDlgItemLong(p, IDC_HOUT_MB_BREEDTE, &b);
    r->breedte = b;
    // A range of more spans than the table's columns is refused at its largest span, rather than
    // cut off at the ninth span without a word.
    if (r->overspanningVan < r->overspanningTot && r->overspanningStap > 0.0f) {
        // Counts both ends of the range: 1.00 to 5.00 in steps of 0.50 gives 8 + 1 = 9 spans. The
        // added 1e-4 keeps float rounding from turning an exact 9 into 8.99999, and so from
        // truncating it to 8. With nine columns 9.0001 passes, while a largest span of 5.50 gives
        // 10.0001 and is refused. The enclosing condition rules out a division by zero.
        const float stappen = (r->overspanningTot - r->overspanningVan) / r->overspanningStap + 1.0f + 1e-4f;
        if (stappen >= static_cast<float>(HOUT_MAX_OVERSPANNINGEN + 1)) {
            char tekst[512];
            std::snprintf(tekst, sizeof tekst, Hout_String(HOUT_TXT_MB_TE_VEEL), HOUT_MAX_OVERSPANNINGEN,
                          D(r->overspanningVan), D(r->overspanningTot), D(r->overspanningStap), static_cast<int>(stappen));
            QnMessageBoxRegular(p, tekst, Hout_String(HOUT_TXT_FOUTMELDING), MB_OK | MB_ICONEXCLAMATION);
            SetFocus(GetDlgItem(p, IDC_HOUT_MB_MAX));
            return 0;
        }
    }
    return 1;
}

void Vul(HWND p) {
    R& r = S().record;
    for (const Veld& v : kVelden) SetDlgItemFloatF(p, v.control, r.*v.waarde, v.formaat);
    SetDlgItemLong(p, IDC_HOUT_MB_BREEDTE, r.breedte);
    // Reading straight back gives the record the values as shown: a stress of 12.346 is displayed
    // with two decimals and becomes 12.35.
    LeesInvoer(p, &r);
}

void DialoogProc(HWND p, UINT bericht, WPARAM wParam, LPARAM lParam) {
    if (bericht == WM_INITDIALOG) {
        // Set before the fields are filled, so the state already knows its page while Vul runs.
        S().pagina = p;
        Vul(p);
    } else if (bericht == WM_COMMAND) {
        InvoerGewijzigd(p, LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam), 0);
    } else if (bericht == WM_DESTROY && S().pagina == p) {
        // Cleared only for the current page, so the late destruction of an older page does not
        // drop the handle of its successor.
        S().pagina = nullptr;
    }
}

const char* T(int n) { return Hout_Tekst(HOUT_GROEP_MAXBELASTING, n); }

}  // namespace

// A given heading names the table and is printed underlined in font 3, after which font 2 is
// restored for the lines below. Without one the general input title names the table and text 1 is
// printed instead.
void HoutMaximaleBelasting_PrintInvoer(CKrgPagina* p, const char* kop, const R* r) {
    Hout_Reserveer(p, 6);
    if (kop) {
        krg_SetTabelGeg1(p, kop, HOUT_TABEL_MAXBELASTING);
        krg_PrintSkipLine(p, 1);
        krg_Sel_font(p, 3);
        krg_PrintLine(p, kop, -1);
        krg_PrintUnderLine(p);
        krg_Sel_font(p, 2);
    } else {
        krg_SetTabelGeg1(p, Hout_String(HOUT_TXT_INVOER), HOUT_TABEL_MAXBELASTING);
        krg_Sel_font(p, 2);
        krg_PrintSkipLine(p, 1);
        Hout_Printf(p, false, "%s", T(1));
        krg_PrintSkipLine(p, 1);
    }
    // The modulus in N/mm2 as given, not in exponent form.
    Hout_Printf(p, false, "%s %7d %-30s %9.0f", T(2), r->breedte, T(3), D(r->E));
    Hout_Printf(p, false, "%s %7.2f %-30s %9.3f", T(4), D(r->f), T(5), D(r->doorbuigingsgrens));
    Hout_Printf(p, false, "%s %7.2f %-30s %9.2f", T(6), D(r->overspanningVan), T(7), D(r->overspanningTot));
    Hout_Printf(p, false, "%s %7.2f", T(8), D(r->overspanningStap));
}

// With a nonzero code there are no columns, which also stops the loop over the heights, so the
// titles are followed by the messages alone.
void HoutMaximaleBelasting_PrintResultaten(CKrgPagina* p, const R* r) {
    Hout_Reserveer(p, r->code != 0 ? 17 : 14);
    krg_PrintSkipLine(p, 1);
    Hout_Printf(p, false, "%s", T(9));
    krg_PrintSkipLine(p, 1);
    Hout_Printf(p, false, "%s", T(10));
    // Only the spans asked and the heights the table holds, not nine columns and seven rows with
    // zeros for spans and heights that are not there.
    const int kolommen = r->code == 0 ? HoutMaximaleBelasting_AantalOverspanningen(r) : 0;
    std::string regel = T(11);
    // Pads the row title to the six characters of the height column, so that the spans stand above
    // their values. Each span adds seven characters: three spans give a line of 27. A longer title
    // is not cut off.
    regel.resize(std::max<size_t>(regel.size(), 6), ' ');
    char getal[32];
    for (int i = 0; i < kolommen; ++i) {
        std::snprintf(getal, sizeof getal, " %6.2f", D(r->overspanningen[i]));
        regel += getal;
    }
    Hout_Printf(p, false, "%s", regel.c_str());
    krg_PrintSkipLine(p, 1);
    // Every height of the size table from the width on (up to ten rows), not the first seven.
    for (int m = 0; m < HOUT_MAX_HOOGTES && kolommen > 0 && r->hoogtes[m] > 0; ++m) {
        std::snprintf(getal, sizeof getal, "%6d", r->hoogtes[m]);
        regel = getal;
        for (int i = 0; i < kolommen; ++i) {
            // The span is the first index and the height the second, so one printed row runs
            // across the first dimension.
            std::snprintf(getal, sizeof getal, " %6.2f", D(r->tabel[i][m]));
            regel += getal;
        }
        Hout_Printf(p, false, "%s", regel.c_str());
    }
    // The message texts come from the library handle that CreateDialog stored in the shared state.
    if (r->code != 0) ToonEnPrintMeldingen(nullptr, S().tekstBibliotheek, p, HOUT_LIJST_MELDINGEN, r->code, nullptr);
}

extern "C" {

HWND HoutMaximaleBelasting_CreateDialog(KrConHostPart* deel, void* tekstBibliotheek, R* record, HWND* pagina) {
    return KrGuard(static_cast<HWND>(nullptr), [&]() -> HWND {
        // Cleared first, so the caller does not keep an old handle when creation is refused.
        if (pagina) *pagina = nullptr;
        if (!deel || !record) return nullptr;
        Staat& s = S();
        // The state and the template must be ready before Maak, because the page fills its fields
        // from the working record on WM_INITDIALOG.
        s.record = *record;
        s.tekstBibliotheek = tekstBibliotheek;
        RegistreerSjabloon();
        return s.Maak(deel, HOUT_MB_SJABLOON, DialoogProc, IDC_HOUT_MB_BREEDTE, pagina);
    });
}

int32_t HoutMaximaleBelasting_Getdata(R* record) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        Staat& s = S();
        if (!record || !s.Pagina()) return 0;
        // On refusal the host's record stays as it was, although the working record may already
        // have taken the new values.
        if (!LeesInvoer(s.pagina, &s.record)) return 0;
        std::memcpy(record, &s.record, sizeof *record);
        return 1;
    });
}

int32_t HoutMaximaleBelasting_Uitvoer(CKrgPagina* uitvoer, void* /*tekstBibliotheek*/, const char* kop, R* record) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!record) return 0;
        Staat& s = S();
        // The table is made on a copy: the page's working record keeps what the user typed.
        R r;
        std::memcpy(&r, record, sizeof r);
        LeesHoutAfmetingen(HoutAfmetingen_Map().c_str(), s.breedtes, s.hoogtes);
        HoutMaximaleBelasting_BepaalTabel(HOUT_AFM_BREEDTES, HOUT_AFM_HOOGTES,
                                          reinterpret_cast<const int32_t(*)[HOUT_MAX_BREEDTES]>(s.breedtes),
                                          reinterpret_cast<const int32_t(*)[HOUT_MAX_HOOGTES][HOUT_MAX_BREEDTES]>(s.hoogtes),
                                          &r);
        // Messages are handled before the test on uitvoer, so a call without a print page still
        // calculates, reports and returns the table.
        ToonMeldingenInDialoog(s.Pagina(), s.tekstBibliotheek, uitvoer, kop, HOUT_LIJST_MELDINGEN, r.code, nullptr);
        if (uitvoer) {
            HoutMaximaleBelasting_PrintInvoer(uitvoer, kop, &r);
            // A test run without results prints the input only; the table is still calculated and
            // returned.
            if (!TestRun_ZonderResultaten()) HoutMaximaleBelasting_PrintResultaten(uitvoer, &r);
        }
        // The table reaches the host's record.
        std::memcpy(record, &r, sizeof r);
        // Means that the call was carried out, not that the table succeeded: the caller has to
        // look at the code in the record.
        return 1;
    });
}

}  // extern "C"
