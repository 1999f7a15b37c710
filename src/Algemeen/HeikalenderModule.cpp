// The pile-driving record module's page, exports and report.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "AlgemeenModule.h"
#include "AlgemeenTeksten.h"
#include "Heikalender.h"
#include "KrConFiguren.h"
#include "KrConMeldingen.h"
#include "QnSjabloon.h"
#include "kr_guard.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {

constexpr int kGroep = 16036;
constexpr int kSleutel = 15011;

// Text n of this module's own text group; PrintInvoer and PrintResultaten take their words through
// it.
const char* T(int n) { return Alg_Tekst(kGroep, n); }

using Module = AlgemeenModuleStaat<STR_HEIKALENDER>;
// The one state of the module, built on the first call. The dialog procedure, the exports and the
// report all work on its record and page, so a change made through one is seen by the others.
Module& M() {
    static Module m;
    return m;
}

// Ties an edit control to its float in the record, so that the same list serves to build, fill and
// read the page.
struct Veld {
    int control;
    float STR_HEIKALENDER::*waarde;
};
// The order here is also the order of the edit fields down the page. A field added here is placed,
// shown and read without further code, but gets a range check only when Validatie lists it too.
const Veld kVelden[] = {
    {IDC_HEI_LENGTE_PAAL, &STR_HEIKALENDER::lengte_paal}, {IDC_HEI_SCHACHT, &STR_HEIKALENDER::schacht},
    {IDC_HEI_WANDDIKTE, &STR_HEIKALENDER::wanddikte},     {IDC_HEI_LENGTE_VOET, &STR_HEIKALENDER::lengte_voet},
    {IDC_HEI_VOET, &STR_HEIKALENDER::voet},               {IDC_HEI_NUTTIG_EFFECT, &STR_HEIKALENDER::nuttig_effect},
    {IDC_HEI_VEILIGHEID, &STR_HEIKALENDER::veiligheid},   {IDC_HEI_FACTOR_G, &STR_HEIKALENDER::factor_g},
};
// Index i stands for pile type i + 1. DialoogProc also counts on these four ids being consecutive.
const int kRadio[4] = {IDC_HEI_HOUT, IDC_HEI_BETON1, IDC_HEI_BETON2, IDC_HEI_STAAL};

// The ranges are filled in on the first call and kept after that. Wall thickness and factor_g have
// no range here; Heikalender_Bereken judges them, the wall only for pile type 4.
const KRVALIDATE* Validatie() {
    static KRVALIDATE tabel[6];
    static bool gevuld = false;
    if (!gevuld) {
        static const AlgBereik b[6] = {
            {IDC_HEI_LENGTE_PAAL, "1", "99.9", TXT_ALG_HEI_LENGTE_PAAL},
            {IDC_HEI_SCHACHT, "0.01", "5", TXT_ALG_HEI_SCHACHT},
            {IDC_HEI_LENGTE_VOET, "0", "99.9", TXT_ALG_HEI_LENGTE_VOET},
            {IDC_HEI_VOET, "0", "5", TXT_ALG_HEI_VOET},
            {IDC_HEI_NUTTIG_EFFECT, "0.01", "1", TXT_ALG_HEI_NUTTIG_EFFECT},
            {IDC_HEI_VEILIGHEID, "0.01", "10", TXT_ALG_HEI_VEILIGHEID},
        };
        Alg_VulValidatie(tabel, b, 6);
        gevuld = true;
    }
    return tabel;
}

// Does nothing when a template with this id can already be found, so it can be called before each
// creation of the page.
void RegistreerSjabloon() {
    if (win32::FindDialogTemplate(MAKEINTRESOURCE(HEI_SJABLOON))) return;
    win32::DialogTemplate t;
    t.cx = 420;
    t.cy = 330;
    t.style = WS_CHILD;
    int y = 10;
    for (const Veld& v : kVelden) {
        t.controls.push_back(QnSjabloonItem("Edit", v.control, 0, 150, y, 60, 14));
        y += 20;
    }
    // After the eight rows of 20 units y stands at 10 + 8 * 20 = 170, which puts the hammer list
    // below the last edit field.
    t.controls.push_back(QnSjabloonItem("ComboBox", IDC_HEI_HEIBLOK, CBS_DROPDOWNLIST, 150, y, 90, 120));
    // These are not automatic radio buttons: a click does not move the mark by itself, so
    // DialoogProc sets all four.
    for (int i = 0; i < 4; ++i)
        t.controls.push_back(QnSjabloonItem("Button", kRadio[i], BS_RADIOBUTTON, 250, 10 + 20 * i, 80, 14));
    const int rechts[3] = {IDC_HEI_M, IDC_HEI_EMOD, IDC_HEI_SG};
    const int labels[3] = {IDC_HEI_LABEL_M, IDC_HEI_LABEL_EMOD, IDC_HEI_LABEL_SG};
    for (int i = 0; i < 3; ++i) {
        t.controls.push_back(QnSjabloonItem("Static", labels[i], 0, 250, 100 + 20 * i, 90, 14));
        t.controls.push_back(QnSjabloonItem("Edit", rechts[i], 0, 345, 100 + 20 * i, 60, 14));
    }
    win32::RegisterDialogTemplate(MAKEINTRESOURCE(HEI_SJABLOON), std::move(t));
}

// The material values of a pile type (1 to 4): m, Emod, S.g.
float* Materiaal(STR_HEIKALENDER& r, int type, int i) {
    // The columns follow kMateriaalControl and kMateriaalFormaat: 0 is m, 1 is Emod, 2 is S.g. The
    // pointer goes into the caller's record and lives no longer than that; a type outside 1 to 4
    // gives null.
    float* m[4][3] = {{&r.m_hout, &r.emod_hout, &r.sg_hout},
                      {&r.m_beton1, &r.emod_beton1, &r.sg_beton1},
                      {&r.m_beton2, &r.emod_beton2, &r.sg_beton2},
                      {&r.m_staal, &r.emod_staal, &r.sg_staal}};
    return type >= 1 && type <= 4 ? m[type - 1][i] : nullptr;
}

const int kMateriaalControl[3] = {IDC_HEI_M, IDC_HEI_EMOD, IDC_HEI_SG};
// BewaarMateriaal reads the shown text back into the record, so these formats also set the
// precision that is kept.
const char* const kMateriaalFormaat[3] = {"%.2f", "%.0f", "%.1f"};
// The wall thickness [m] with four decimals: "%4.2f" shows 12.5 mm as 0.01 and reads it back so.
constexpr const char* kWanddikteFormaat = "%.4f";

// Shows the values, labels and wall thickness that go with the record's pile type. The record
// itself is not changed.
void VerversMateriaal(HWND p) {
    STR_HEIKALENDER& r = M().record;
    const int type = r.paaltype;
    // Without this test the null pointer of Materiaal would be dereferenced below.
    if (type < 1 || type > 4) return;
    for (int i = 0; i < 3; ++i) Alg_Zet(p, kMateriaalControl[i], *Materiaal(r, type, i), kMateriaalFormaat[i]);
    const UINT woord = type == 1 ? TXT_ALG_HEI_HOUT : type == 4 ? TXT_ALG_HEI_STAAL : TXT_ALG_HEI_BETON;
    const UINT labels[3] = {TXT_ALG_HEI_FACTOR_M, TXT_ALG_HEI_EMOD, TXT_ALG_HEI_SG};
    const int labelControl[3] = {IDC_HEI_LABEL_M, IDC_HEI_LABEL_EMOD, IDC_HEI_LABEL_SG};
    char tekst[128];
    const std::string w = Alg_String(woord);
    for (int i = 0; i < 3; ++i) {
        // The loaded label is itself a format that receives the material word; both concrete types
        // get the same word.
        std::snprintf(tekst, sizeof tekst, Alg_String(labels[i]), w.c_str());
        SetDlgItemTextA(p, labelControl[i], tekst);
    }
    // The enabled state is more than looks: DialoogProc takes over the typed wall thickness only
    // while this field is enabled.
    EnableWindow(GetDlgItem(p, IDC_HEI_WANDDIKTE), type == 4);
    Alg_Zet(p, IDC_HEI_WANDDIKTE, type == 4 ? r.wanddikte : 0.0f, type == 4 ? kWanddikteFormaat : "%4.2f");
}

// Stores the three fields under the type that r.paaltype holds at this moment, so that type must
// be the one the screen shows. With a type outside 1 to 4 nothing is stored.
void BewaarMateriaal(HWND p, STR_HEIKALENDER& r) {
    for (int i = 0; i < 3; ++i)
        if (float* v = Materiaal(r, r.paaltype, i)) *v = Alg_Lees(p, kMateriaalControl[i]);
}

// Puts the names in the list in file order. Without a file it warns and leaves the list empty.
void VulHeiblokken(HWND p) {
    const std::string pad = Heikalender_Bestand();
    std::vector<Heiblok> lijst;
    std::vector<HeiblokWeigering> geweigerd;
    if (Heikalender_LeesHeiblokken(pad.c_str(), &lijst, &geweigerd) < 0) {
        Alg_Melding(p, TXT_ALG_GEEN_HEIBLOKBESTAND, TXT_ALG_WAARSCHUWING);
        return;
    }
    // Every refused hammer line is named, by its line number.
    for (const HeiblokWeigering& w : geweigerd) {
        char f[512] = "", t[600] = "", c[128] = "";
        LoadStringA(KRLIB_GetTxtLib(), TXT_ALG_HEIBLOK_GEWEIGERD, f, sizeof f);
        std::snprintf(t, sizeof t, f, w.regel, w.naam.c_str());
        LoadStringA(KRLIB_GetTxtLib(), TXT_ALG_WAARSCHUWING, c, sizeof c);
        MessageBoxA(p, t, c, MB_OK | MB_ICONEXCLAMATION);
    }
    for (const Heiblok& b : lijst)
        SendDlgItemMessageA(p, IDC_HEI_HEIBLOK, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(b.naam.c_str()));
}

// Reads the page into the record and returns 1 when all of it is accepted. A range error leaves
// the record untouched, but when the hammer is not found the fields, pile type and hammer name
// have already been stored.
int LeesInvoer(HWND p, STR_HEIKALENDER* r) {
    if (!ValideerDialoogItems(p, Validatie(), 0, 5, nullptr)) return 0;
    for (const Veld& v : kVelden) r->*v.waarde = Alg_Lees(p, v.control);
    // Type 1 is the outcome when none of the other three buttons is marked, which is why the loop
    // starts at 1.
    r->paaltype = 1;
    for (int i = 1; i < 4; ++i)
        if (IsDlgButtonChecked(p, kRadio[i]) == BST_CHECKED) {
            r->paaltype = i + 1;
            break;
        }
    // The name as the field holds it (11 characters): a shorter cut would make a longer name
    // unmatchable now that names are matched whole.
    char naam[12] = {};
    // The buffer starts zeroed and is as large as the record's field, so the copy brings no
    // leftovers of an earlier, longer name.
    GetDlgItemTextA(p, IDC_HEI_HEIBLOK, naam, sizeof naam);
    std::memcpy(r->heiblok, naam, sizeof r->heiblok);
    Heiblok blok;
    // The file is searched again on each reading, so ram weight and energy come from the table as
    // it is now and not from the stored record.
    const int gevonden = Heikalender_ZoekHeiblok(Heikalender_Bestand().c_str(), naam, &blok);
    if (gevonden <= 0) {
        Alg_Melding(p, gevonden < 0 ? TXT_ALG_GEEN_HEIBLOKBESTAND : TXT_ALG_HEIBLOK_NIET_GEVONDEN,
                    TXT_ALG_WAARSCHUWING);
        return 0;
    }
    r->valgewicht = blok.valgewicht;
    r->energie = blok.energie;
    std::memset(r->heiblok_soort, 0, sizeof r->heiblok_soort);
    std::snprintf(r->heiblok_soort, sizeof r->heiblok_soort, "%s", blok.soort.c_str());
    // Comes after the pile type has been read, since that type decides where the three values go.
    BewaarMateriaal(p, *r);
    return 1;
}

// The hammer list must be filled before the stored name can be selected in it, and all fields must
// be set before LeesInvoer reads them back.
void InitDialoog(HWND p) {
    STR_HEIKALENDER& r = M().record;
    VulHeiblokken(p);
    for (const Veld& v : kVelden)
        Alg_Zet(p, v.control, r.*v.waarde, v.control == IDC_HEI_WANDDIKTE ? kWanddikteFormaat : "%4.2f");
    // One byte more than the record's field, so a name that fills all 12 bytes still ends in a
    // NUL.
    char naam[13] = {};
    std::memcpy(naam, r.heiblok, sizeof r.heiblok);
    LRESULT i = SendDlgItemMessageA(p, IDC_HEI_HEIBLOK, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                    reinterpret_cast<LPARAM>(naam));
    // A stored hammer that is not in the list gives way to the first one, which LeesInvoer below
    // then puts in the record.
    if (i == CB_ERR) i = 0;
    SendDlgItemMessageA(p, IDC_HEI_HEIBLOK, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
    for (int k = 0; k < 4; ++k)
        SendDlgItemMessageA(p, kRadio[k], BM_SETCHECK, r.paaltype == k + 1 ? BST_CHECKED : BST_UNCHECKED, 0);
    VerversMateriaal(p);
    // Brings the record in line with the screen: a pile length of 12.347 is shown as 12.35 and is
    // 12.35 from here on.
    LeesInvoer(p, &r);
}

void DialoogProc(HWND p, UINT bericht, WPARAM wParam, LPARAM lParam) {
    if (bericht == WM_INITDIALOG) {
        M().pagina = p;
        InitDialoog(p);
    } else if (bericht == WM_COMMAND) {
        const int id = LOWORD(wParam), code = HIWORD(wParam);
        InvoerGewijzigd(p, id, reinterpret_cast<HWND>(lParam), code, 0);
        if (code == BN_CLICKED && id >= IDC_HEI_HOUT && id <= IDC_HEI_STAAL) {
            STR_HEIKALENDER& r = M().record;
            // The fields still show the values of the old type, so they are saved before paaltype
            // changes; the other way round they would overwrite those of the new type.
            BewaarMateriaal(p, r);
            // The wall thickness typed for a steel tube is kept as the material values are, not
            // overwritten by the record's older value when the controls are refreshed.
            if (IsWindowEnabled(GetDlgItem(p, IDC_HEI_WANDDIKTE))) r.wanddikte = Alg_Lees(p, IDC_HEI_WANDDIKTE);
            // For example the steel button: 573 - 570 + 1 = 4.
            r.paaltype = id - IDC_HEI_HOUT + 1;
            for (int k = 0; k < 4; ++k)
                SendDlgItemMessageA(p, kRadio[k], BM_SETCHECK, kRadio[k] == id ? BST_CHECKED : BST_UNCHECKED, 0);
            VerversMateriaal(p);
        }
    } else if (bericht == WM_DESTROY && M().pagina == p) {
        M().pagina = nullptr;
    }
}

double D(float v) { return static_cast<double>(v); }

void PrintInvoer(CKrgPagina* p, const char* titel, const STR_HEIKALENDER& r) {
    Alg_Reserveer(p, 7, 1);
    Alg_PrintKop(p, titel, kSleutel, T(1));
    krg_Printf(p, "%s %7.2f %-30s %7.2f", T(2), D(r.lengte_paal), T(3), D(r.lengte_voet));
    krg_Printf(p, "%s %7.2f %-30s %7.2f", T(4), D(r.nuttig_effect), T(5), D(r.voet));
    krg_Printf(p, "%s %7.2f %-30s %7.2f", T(6), D(r.schacht), T(7), D(r.veiligheid));
    // The wall thickness in mm with one decimal: in m with two decimals 12.5 mm would read 0.01.
    if (r.paaltype == 4) krg_Printf(p, "%s %7.1f", T(24), D(r.wanddikte) * 1000.0);
    krg_Printf(p, "%s %7.2f ", T(22), D(r.factor_g));
    char naam[13] = {};
    std::memcpy(naam, r.heiblok, sizeof r.heiblok);
    krg_Printf(p, "%s %-10s", T(8), naam);
    // Text numbers of the pile types 1 to 4; the last does not follow on the others.
    const int soort[4] = {10, 11, 12, 23};
    const int type = r.paaltype >= 1 && r.paaltype <= 4 ? r.paaltype : 0;
    krg_Printf(p, "%s %-10s", T(9), type ? T(soort[type - 1]) : "");
    // Materiaal wants a record it may change, hence a copy of the constant one.
    STR_HEIKALENDER kopie = r;
    if (type) {
        krg_Printf(p, "%s %7.2f", T(18), D(*Materiaal(kopie, type, 0)));
        krg_Printf(p, "%s %7.0f", T(19), D(*Materiaal(kopie, type, 1)));
        krg_Printf(p, "%s %7.2f", T(20), D(*Materiaal(kopie, type, 2)));
    }
}

void PrintResultaten(CKrgPagina* p, HWND pagina, void* tekst, const STR_HEIKALENDER& r) {
    Alg_Reserveer(p, r.melding ? 40 : 37, 0);
    krg_PrintSkipLine(p, 1);
    krg_Printf(p, "%s", T(13));
    krg_PrintSkipLine(p, 1);
    krg_Printf(p, "%s %7.2f %-30s %7.2f", T(14), D(r.energie_uit), T(15), D(r.energie_netto));
    krg_PrintSkipLine(p, 1);
    krg_Printf(p, "%s", T(16));
    // Whole kN; a value no int can hold (nan, inf) is printed as 0 instead of converted undefined.
    const auto R = [&r](int n) {
        const float v = r.draagvermogen[n - 1];
        return std::fabs(v) < 2e9f ? static_cast<int>(v) : 0;
    };
    // Thirty rows of four pairs, blows and resistance, read across; the last row starts at 117 and
    // ends at 120.
    for (int n = 1; n <= 120; n += 4)
        krg_Printf(p, "%3d %4d  %3d %4d  %3d %4d  %3d %4d", n, R(n), n + 1, R(n + 1), n + 2, R(n + 2), n + 3, R(n + 3));
    ToonEnPrintMeldingen(pagina, tekst, p, KRKON_LIJST_MODULE, r.melding, nullptr);
}

}  // namespace

STR_HEIKALENDER& AlgemeenHeikalender_Record() { return M().record; }

extern "C" {

// The page pointer is cleared first, so the caller finds null there when the call is refused. The
// template has to be registered before Maak asks for it by id.
HWND AlgemeenHeikalender_CreateDialog(KrConHostPart* deel, void* tekst, STR_HEIKALENDER* record, HWND* pagina) {
    return KrGuard(static_cast<HWND>(nullptr), [&]() -> HWND {
        if (pagina) *pagina = nullptr;
        if (!deel || !record) return nullptr;
        RegistreerSjabloon();
        return M().Maak(deel, tekst, *record, pagina, HEI_SJABLOON, DialoogProc, IDC_HEI_LENGTE_PAAL);
    });
}

int32_t AlgemeenHeikalender_CheckInputAndGetData(STR_HEIKALENDER* record) {
    return KrGuard(int32_t{0}, [&] { return M().Controleer(record, LeesInvoer); });
}

// Calculates on the module's own copy. The caller's record does not receive the results; they stay
// in the record that AlgemeenHeikalender_Record gives.
int32_t AlgemeenHeikalender_CalculateAndOutput(CKrgPagina* uitvoer, void* tekst, const char* titel,
                                               STR_HEIKALENDER* record) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!record) return 0;
        Module& m = M();
        m.record = *record;
        Heikalender_Bereken(&m.record);
        // A zero answer ends the call before anything of the input or results is printed.
        if (!ToonMeldingenInDialoog(m.Pagina(), tekst, uitvoer, titel, KRKON_LIJST_MODULE, m.record.melding, nullptr))
            return 0;
        // Without an output page the calculation still counts as done.
        if (!uitvoer) return 1;
        PrintInvoer(uitvoer, titel, m.record);
        if (!TestRun_ZonderResultaten()) PrintResultaten(uitvoer, m.Pagina(), tekst, m.record);
        return 1;
    });
}

}  // extern "C"
