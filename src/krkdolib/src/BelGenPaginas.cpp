// The load generator's pages on the variable-table engine: tab definitions, page and field
// tables, and the callbacks that fill the pages from the records, enable their controls and read
// them back. The engine's binding transfer is not used: the field table serves the range checks.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "BelGenIntern.h"
#include "BelGenSjablonen.h"
#include "EditClass.h"
#include "KrConRekModel.h"
#include "NormTekst.h"
#include "QnControls.h"
#include "QnString.h"
#include "VarDlg.h"
#include "plat_krbel_belasting.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {

// Must equal the number of rows in kVelden: a surplus row does not compile, while a missing one
// would leave a zeroed row with id 0 and no format.
constexpr int kAantalVelden = 43;

// One entry longer than the fields, for the closing entry with id -1 at which searches through the
// table stop. gExtra runs parallel to it by index and holds the names.
QnVarBinding gVelden[kAantalVelden + 1];
QnVarExtra gExtra[kAantalVelden + 1];
QnVarBinding gRho[2];
QnVarPageDef gPaginas[5];
QnVarPageDef gEenPagina[1];
QnVarTabDef gTab;
QnVarTabDef gTabEen;
QnVarBinding gGeenBindingen[1];

// One row of the range checks. The type uses the engine's codes (-2 double, -1 float, 0 short),
// and BouwTabellen copies the limits and format unchanged into the binding.
struct Veld {
    int id, type;
    const char* format;
    float min, max;
    const char* naam;
};

// The ids of all pages stand in one table, so a range belongs to a control id and not to a page.
// The limits are starting values: ZetVeldMaximum can replace a maximum in the built table while
// the program runs.
constexpr Veld kVelden[kAantalVelden] = {
    {31787, 0, "%d", 1, 100, "Referentie periode"},
    {1112, -1, "%.3f", 0.1f, 100, "Belasting breedte"},
    {1011, -1, "%.3f", 0, 200, "Gebouw hoogte"},
    {1005, -1, "%.3f", -999, 999, "Terrein niveau"},
    {1006, -2, "%.3lf", 0.5f, 1.5f, "Cdir"},
    {1009, -2, "%.3lf", 0.5f, 1, "Ctem"},
    {1012, -2, "%.3lf", 0.5f, 2, "Calt"},
    {1017, -2, "%.3lf", 10, 100, "Vb,0"},
    {1003, -2, "%.3lf", 0.01f, 1, "K"},
    {1126, -2, "%.3lf", 0.01f, 1.05f, "Cprob"},
    {1024, -2, "%.3lf", 0.1f, 2, "n"},
    {1127, -2, "%.3lf", 0.1f, 100, "Vb"},
    {1019, -2, "%.3lf", 0.5f, 5, "Luchtdichtheid"},
    {1013, -2, "%.2lf", 1, 10, "g"},
    {1108, -1, "%.3lf", 0.1f, 999, "Gebouw diepte"},
    {1001, -1, "%.3lf", 0, 999, "Positie spant in het gebouw"},
    {1033, -2, "%.5lf", 0.156f, 0.2344f, "Kr"},
    {1038, -2, "%.4lf", 0.003f, 1, "Z0"},
    {1041, -2, "%.4lf", 1, 10, "Zmin"},
    {1004, -2, "%.2lf", 1, 2, "Co wvl"},
    {1007, -2, "%.2lf", 1, 2, "Co wlr"},
    {1010, -2, "%.2lf", 1, 2, "Co wvr"},
    {1095, -2, "%.3lf", 0.005f, 0.2f, "Cfr"},
    {1016, -2, "%.3lf", 0.8f, 1.2f, "CsCd"},
    {1034, -2, "%.2lf", 0, 1, "rho wvl"},
    {1042, -2, "%.2lf", 0, 1, "rho wvr"},
    {1020, -2, "%.0lf", 0, 9999, "Opp.links"},
    {1026, -2, "%.0lf", 0, 9999, "Opp.zijk"},
    {1048, -2, "%.0lf", 0, 9999, "Opp.zijk"},
    {1030, -2, "%.0lf", 0, 9999, "Opp.rechts"},
    {1089, -1, "%.2f", 0, 1, "Cpi wvl overdr."},
    {1092, -1, "%.2f", -1, 0, "Cpi wvl onderdr."},
    {1109, -2, "%.3lf", 0, 200, "Cpi wvl Zi."},
    {1088, -1, "%.2f", 0, 1, "Cpi wlr overdr."},
    {1091, -1, "%.2f", -1, 0, "Cpi wlr onderdr."},
    {1110, -2, "%.3lf", 0, 200, "Cpi wlr Zi."},
    {1090, -1, "%.2f", 0, 1, "Cpi wvr overdr."},
    {1093, -1, "%.2f", -1, 0, "Cpi wvr onderdr."},
    {1111, -2, "%.3lf", 0, 200, "Cpi wvr Zi."},
    {1075, -2, "%.3lf", -25, 999, "Hoogte maaiveld"},
    {1079, -2, "%.3lf", 0.2f, 10, "sk 50"},
    {1081, -2, "%.3lf", 0.1f, 10, "sk n"},
    {1037, -1, "%.2f", 0, 10, "Eg scheidingswanden"},
};

// Fills the tables in dependency order: the page definitions must be complete before the one-page
// variant copies the first of them, and both tab definitions then point at those arrays. The field
// bindings get no variable, since BGen_Refresh and BGen_ReadBack move the values themselves.
void BouwTabellen() {
    for (int i = 0; i < kAantalVelden; ++i) {
        QnVarBinding& b = gVelden[i];
        b = QnVarBinding{};
        b.type = kVelden[i].type;
        b.kind = VARDLG_EDIT;
        b.format = kVelden[i].format;
        b.minimum = kVelden[i].min;
        b.maximum = kVelden[i].max;
        b.id = kVelden[i].id;
        QnVarExtra& e = gExtra[i];
        e = QnVarExtra{};
        e.owner[0] = 1;
        e.owner[1] = 2;
        e.owner[2] = 1;
        e.owner[3] = 0;
        std::snprintf(e.name, sizeof e.name, "%s", kVelden[i].naam);
    }
    gVelden[kAantalVelden] = QnVarBinding{};
    gVelden[kAantalVelden].id = -1;
    gExtra[kAantalVelden] = QnVarExtra{};

    // The one binding here with a variable behind it. It ties the check box of group 1039 to bit 1
    // of rhoSchakelaar through its parameter, which is why other code tests that field with & 1.
    QnVarBinding& r = gRho[0];
    r = QnVarBinding{};
    r.type = VARDLG_SHORT;
    r.kind = VARDLG_GROUPCHECK;
    r.format = "%d";
    r.minimum = 0;
    r.maximum = 1;
    r.id = 1039;
    r.flags = VARDLG_EIGEN_NAAM;
    r.variable = &BGen_State().wind.rhoSchakelaar;
    r.parameter = 1;
    r.factor = 1.0;
    r.enable = 1;
    gRho[1] = QnVarBinding{};
    gRho[1].id = -1;

    // The position in this list is the page number used by the switches in BGen_PageInit,
    // BGen_Refresh, BGen_EnableRules and BGen_ReadBack. Template 8314 comes last and is therefore
    // page 4; changing the order means changing those cases too.
    static const UINT sjablonen[5] = {8312, 8313, 8315, 8316, 8314};
    for (int i = 0; i < 5; ++i) {
        QnVarPageDef& p = gPaginas[i];
        p = QnVarPageDef{};
        p.templ = MAKEINTRESOURCE(sjablonen[i]);
        p.init = BGen_PageInit;
        p.command = BGen_PageCommand;
        p.destroy = BGen_PageDestroy;
    }
    // The single page reuses the callbacks of page 0 and differs only in its template. Code for
    // page 0 must therefore cope with controls that one of the two templates lacks.
    gEenPagina[0] = gPaginas[0];
    gEenPagina[0].templ = MAKEINTRESOURCE(8319);

    gTab = QnVarTabDef{};
    gTab.hostTemplate = 8304;
    gTab.tabId = 1107;
    gTab.pageCount = 5;
    gTab.captionCount = 5;
    gTab.captionList = "BGECINVTAB";
    gTab.pages = gPaginas;
    // No bindings, as an empty table: the engine reads a page without a table as refused.
    gGeenBindingen[0] = QnVarBinding{};
    gGeenBindingen[0].id = -1;
    gTab.bindings = gGeenBindingen;
    gTabEen = QnVarTabDef{};
    gTabEen.hostTemplate = 8318;
    gTabEen.tabId = 1107;
    gTabEen.pageCount = 1;
    gTabEen.captionCount = 1;
    gTabEen.captionList = "BGECINVTAB_GRD";
    gTabEen.pages = gEenPagina;
    gTabEen.bindings = gGeenBindingen;
}

// Builds the tables during static initialisation, so they are ready before a tab definition can be
// requested. It stands after the tables and reads kVelden, which is constexpr and thus already has
// its values.
struct Bouwer {
    Bouwer() { BouwTabellen(); }
} gBouwer;

int16_t Code() { return KrCon_NormBeton(); }

// True when at least one of the three wind directions is switched on in the general record.
// BGen_EnableRules uses it as the common condition for the wind controls.
bool W() {
    const BGenAlgemeen& a = BGen_State().algemeen;
    return a.windLinks || a.windLangs || a.windRechts;
}

// The variable-loads test: the module core hands this library an empty load list.
bool VeranderlijkeBelastingen() { return false; }

// Changes the shared field table, so the new limit stays in force until the next call. An id that
// is not in the table is ignored.
void ZetVeldMaximum(int id, float maximum) {
    const int i = VarDlg_FindBindingIndex(id, gVelden);
    if (i >= 0) gVelden[i].maximum = maximum;
}

int16_t S16(int v) { return static_cast<int16_t>(v); }

}  // namespace

// ---- helpers shared with the reactions ----
HWND BGen_Ctl(HWND page, int id) { return page ? GetDlgItem(page, id) : nullptr; }
// Gives 1 only for BST_CHECKED, so an indeterminate box counts as 0. A missing control also gives
// 0, which is why code that stores the result first asks whether the control exists.
int BGen_Check(HWND page, int id) {
    HWND c = BGen_Ctl(page, id);
    return c ? (SendMessageA(c, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0) : 0;
}
void BGen_SetCheck(HWND page, int id, int on) {
    if (HWND c = BGen_Ctl(page, id)) SendMessageA(c, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}
void BGen_Enable(HWND page, int id, bool on) {
    if (HWND c = BGen_Ctl(page, id)) EnableWindow(c, on ? TRUE : FALSE);
}
void BGen_Show(HWND page, int id, bool on) {
    if (HWND c = BGen_Ctl(page, id)) ShowWindow(c, on ? SW_SHOW : SW_HIDE);
}
void BGen_SetNum(HWND page, int id, double value, const char* format) { SetDlgItemDoubleF(page, id, value, format); }
bool BGen_GetNum(HWND page, int id, double* value) { return BGen_Ctl(page, id) && GetDlgItemDouble(page, id, value) == 1; }
// Reads through a local double because the number reader writes eight bytes, which would run past
// a float field. When nothing is read, *value keeps its old contents.
bool BGen_GetNumF(HWND page, int id, float* value) {
    double d = 0;
    if (!BGen_GetNum(page, id, &d)) return false;
    *value = static_cast<float>(d);
    return true;
}

void BGen_ShowWindFactors(HWND page, const char* format) {
    const BGenWind& w = BGen_State().wind;
    BGen_SetNum(page, 1006, w.cdir, format);
    BGen_SetNum(page, 1009, w.ctem, format);
    BGen_SetNum(page, 1012, w.calt, format);
    BGen_SetNum(page, 1017, w.vb0, format);
    BGen_SetNum(page, 1003, w.K, format);
    BGen_SetNum(page, 1024, w.n, format);
}

void BGen_ShowTerrainFactors(HWND page) {
    const BGenWind& w = BGen_State().wind;
    BGen_SetNum(page, 1033, w.kr, "%.3f");
    BGen_SetNum(page, 1038, w.z0, "%.3f");
    BGen_SetNum(page, 1041, w.zmin, "%.3f");
}

// The opener gets the definitions with their templates registered.
QnVarTabDef* BGen_TabDef() {
    BGen_RegisterTemplates();
    return &gTab;
}
QnVarTabDef* BGen_TabDefEenPagina() {
    BGen_RegisterTemplates();
    return &gTabEen;
}
QnVarBinding* BGen_Velden() { return gVelden; }
QnVarExtra* BGen_VeldExtra() { return gExtra; }
QnVarBinding* BGen_RhoGroep() { return gRho; }

// Splits at the last space within the first 70 characters and drops that space; without one it
// cuts hard at 70. A text of 100 characters with that space at position 64 gives lines of 64 and
// 35. The loop runs at least once, so an empty text still adds one empty line.
void Combo_AddWrappedText(HWND box, const char* text, LPARAM data, int* index, bool alsCombo) {
    if (!box || !text) return;
    const UINT add = alsCombo ? CB_ADDSTRING : LB_ADDSTRING;
    const UINT setData = alsCombo ? CB_SETITEMDATA : LB_SETITEMDATA;
    const size_t len = std::strlen(text);
    size_t begin = 0;
    int dummy = 0;
    int& i = index ? *index : dummy;
    do {
        size_t stuk = len - begin;
        size_t volgende;
        if (stuk > 70) {
            stuk = 70;
            size_t spatie = std::string::npos;
            for (size_t k = 70; k-- > 0;)
                if (text[begin + k] == ' ') {
                    spatie = k;
                    break;
                }
            if (spatie != std::string::npos) {
                stuk = spatie;
                volgende = begin + spatie + 1;
            } else {
                volgende = begin + 70;
            }
        } else {
            volgende = len;
        }
        std::string regel(text + begin, stuk);
        SendMessageA(box, add, 0, reinterpret_cast<LPARAM>(regel.c_str()));
        // Addresses the item by the running count and not by the index that the add returned. The
        // box must therefore append its items unsorted, and *index must start at the number of
        // items already present; with a null index the box must be empty.
        SendMessageA(box, setData, static_cast<WPARAM>(i), data);
        ++i;
        begin = volgende;
    } while (begin < len);
}

// Builds the list in two steps: first a table from category number to text, then the selection of
// numbers in display order. Codes below 2 leave the list empty. The item data is the category
// number, so a selection can be stored without knowing its place in the list, even when a text
// takes several lines.
void BGen_FillBuildingCategories(HWND combo, bool alsCombo, bool metNummers, int16_t code) {
    if (code < 2 || !combo) return;
    HMODULE lib = KRLIB_GetTxtLib();
    const char* gebouw[240] = {nullptr};
    void* hGebouw = nullptr;
    const int n = GetResTeksten(lib, "IDT_EN1_P11_GEBOUW", gebouw, 240, &hGebouw);
    if (n <= 0) {
        FreeResTeksten(hGebouw);
        return;
    }
    const char* belasting[240] = {nullptr};
    void* hBelasting = nullptr;
    const int nb = GetResTeksten(lib, "IDT_EN1_P11_BELASTING", belasting, 240, &hBelasting);
    // The texts by category number: the building texts by position, six load texts in between.
    const char* perNummer[240] = {nullptr};
    for (int i = 0; i < n; ++i) perNummer[i] = gebouw[i];
    static const int plaatsen[6] = {11, 12, 13, 3, 14, 15};
    // Runs after the building texts have been placed, so a load text replaces whatever stood at
    // its number. Load text 3, for example, lands at category 3.
    for (int i = 0; i < 6 && i < nb; ++i) perNummer[plaatsen[i]] = belasting[i];
    int lijst[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 17, 18};
    int aantal = 11;
    // Adds five numbers to the eleven fixed ones, which fills lijst to exactly its 16 places. A
    // further category needs a larger array.
    if (metNummers)
        for (int extra : {11, 14, 12, 13, 15}) lijst[aantal++] = extra;
    int index = 0;
    for (int i = 0; i < aantal; ++i)
        if (const char* t = perNummer[lijst[i]]) Combo_AddWrappedText(combo, t, lijst[i], &index, alsCombo);
    // The texts in perNummer are pointers obtained with both handles, so neither is released until
    // the list has been filled.
    FreeResTeksten(hGebouw);
    FreeResTeksten(hBelasting);
}

void BGen_ShowOpeningText(HWND page) {
    HWND c = BGen_Ctl(page, 1164);
    if (!c) return;
    const BGenWind& w = BGen_State().wind;
    std::string tekst;
    // An explanation exists only when the values follow from openings: bit 1 of rhoSchakelaar must
    // be off and the openings on. In the other cases, and when no side is dominant (a negative
    // result), tekst stays empty and the call at the end clears the old text.
    if (!(w.rhoSchakelaar & 1) && w.openingen) {
        const int s = KRBEL_GetDominanteOpeningzijde(w.openingOppervlakken);
        if (s >= 0) {
            HMODULE lib = KRLIB_GetTxtLib();
            char buffer[512];
            // Text 6 is the format into which the text of the side is inserted, so it needs one
            // %s. The sides start at text 2: side 1 takes text 3.
            std::snprintf(buffer, sizeof buffer, GetResTekst(lib, "BGENALG", 6), GetResTekst(lib, "BGENALG", s + 2));
            tekst = buffer;
            tekst += GetResTekst(lib, "BGENALG", 7);
            tekst += GetResTekst(lib, "BGENALG", 8);
        }
    }
    SetVensterTekst(c, tekst.c_str(), false);
}

// Prepares a page once: records which page is shown, fills its lists and then lets BGen_Refresh
// put the values in. The page number must be stored before the switch, because the functions
// called afterwards also choose their work by it.
void BGen_PageInit(HWND page, WPARAM, LPARAM) {
    BGenState& s = BGen_State();
    VarDlg_PlacePage(page);
    VarDlg_SetCurrentBinding(&gVelden[0], &gExtra[0]);
    s.getoondePagina = VarDlg_GetCurrentPage(GetParent(page));
    HMODULE lib = KRLIB_GetTxtLib();
    const int16_t code = Code();
    switch (s.getoondePagina) {
        case 0:
            if (HWND c = BGen_Ctl(page, 31791))
                Combo_VulUitResTeksten(c, lib, "TXT_BelastingGeneratorBetrouwbaarheidsklasse", FALSE, 0);
            break;
        case 1: {
            if (HWND c = BGen_Ctl(page, 1121)) {
                BGen_FillBuildingCategories(c, true, false, code);
                // A negative category means that none has been chosen, and the list is then left
                // without a selection.
                if (s.algemeen.gebouwCategorie >= 0) {
                    const int i = Combo_ZoekItemData(c, 0, s.algemeen.gebouwCategorie);
                    SendMessageA(c, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
                }
            }
            BGen_SetCheck(page, 1099, s.gebouw.optie1099);
            BGen_SetCheck(page, 1159, s.gebouw.optie1159);
            BGen_SetCheck(page, 1128, s.gebouw.optie1128);
            BGen_SetCheck(page, 1130, s.gebouw.optie1130);
            BGen_SetCheck(page, 1129, s.algemeen.referentiePeriodeFactorAan);
            BGen_SetCheck(page, 1160, s.gebouw.opgelegdeBelastingVlag);
            for (int i = 0; i < 5; ++i) BGen_SetCheck(page, 11002 + i, s.gebouw.vlaggen[i]);
            if (BGen_Ctl(page, 1036)) {
                char omschrijving[81];
                std::snprintf(omschrijving, sizeof omschrijving, "%s", s.gebouw.omschrijving);
                SetDlgItemTextA(page, 1036, omschrijving);
            }
            // The font handles are kept in the state so that BGen_PageDestroy can release them.
            s.fonts[0] = static_cast<uint32_t>(krg_ChangeFont(page, 1143, "Symbol", 0));
            s.fonts[1] = static_cast<uint32_t>(krg_ChangeFont(page, 1144, "Symbol", 0));
            // These three stay disabled: BGen_EnableRules does not touch them on this page.
            BGen_Enable(page, 1144, false);
            BGen_Enable(page, 1149, false);
            BGen_Enable(page, 1146, false);
            break;
        }
        case 2: {
            if (HWND c = BGen_Ctl(page, 1070))
                for (const char* t : {"1", "2", "3"}) SendMessageA(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
            // The position of the frame is limited by the depth of the building, which is data, so
            // the maximum is set when the page opens. With a depth of 0 the maximum is not above
            // the minimum of 0, and by the rule for bindings no range then applies.
            ZetVeldMaximum(1001, s.algemeen.gebouwDiepte);
            if (HWND c = BGen_Ctl(page, 1044)) {
                const char* teksten[32] = {nullptr};
                void* h = nullptr;
                const int n = GetResTeksten(lib, "BGECTERREINCAT", teksten, 32, &h);
                for (int i = 0; i < n; ++i) {
                    // Typed-in factors (category 5) are kept: recomputing them would overwrite them.
                    if (s.wind.terreinCategorie != TERREINCAT_EIGEN) {
                        // The call requires a place for zmax, but the value is dropped; the record
                        // keeps only kr, z0 and zmin.
                        double zmax = 0;
                        KRBEL_BepaalTerreinFactoren(s.wind.terreinCategorie, &s.wind.kr, &s.wind.z0, &s.wind.zmin, &zmax);
                    }
                    // Under code 2 only the terrain types that the table marks with 1 are offered.
                    // List positions and category numbers can then differ, so the category goes
                    // into the item data and is read back from there.
                    if (code == 2 && NA1_P14_4_3_2_Tabel_4_1_Terreintypes(i) != 1) continue;
                    const LRESULT item = SendMessageA(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(teksten[i]));
                    SendMessageA(c, CB_SETITEMDATA, static_cast<WPARAM>(item), i);
                }
                FreeResTeksten(h);
            }
            break;
        }
        case 3:
            VarDlg_AttachControls(page, gRho, 1);  // the kit group of 1039 for the engine transfer
            BGen_ShowOpeningText(page);
            break;
        case 4:
            if (HWND c = BGen_Ctl(page, 1077)) {
                CStringArray delen;
                QN_Split(CString(GetResTekst(lib, MAKEINTRESOURCE(5120), 31)), ";", delen);
                // One resource text holds the choices separated by semicolons. At most three are
                // added, and fewer when the text has fewer parts.
                for (int i = 0; i < 3 && i < delen.GetSize(); ++i)
                    SendMessageA(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(delen[i].GetString()));
            }
            break;
        default: break;
    }
    // Comes last because the selections it sets need the filled lists.
    BGen_Refresh(page);
}

void BGen_PageDestroy(HWND page) {
    BGenState& s = BGen_State();
    // Undoes the attachment made by BGen_PageInit for page 3. It relies on the stored page number
    // still being that of the page that closes.
    if (s.getoondePagina == 3) VarDlg_ReleaseControls(gRho, 1);
    (void)page;
    // Only page 1 stores handles here. They are zeroed after the release so that a later page does
    // not release them again.
    krg_Free_LokaleGriekseFonts(s.fonts, 2);
    s.fonts[0] = s.fonts[1] = 0;
}

// Needs reductieFactoren[0], which BGen_ReadBack derives from the building category. A result of
// 0.8765 becomes 87.65, then 88 after adding a half and rounding down, and is stored as 0.88.
void BGen_ReferentiePeriodeFactor() {
    BGenState& s = BGen_State();
    const double ft = NA0_Ft(0, s.algemeen.reductieFactoren[0], s.algemeen.referentiePeriode);
    s.gebouw.referentiePeriodeFactor = static_cast<float>(std::floor(ft / 0.01 + 0.5) * 0.01);
}

// Shows the records on the current page and then applies the enable rules. It is not a pure
// display function: page 0 copies the reference period to the wind record, page 1 updates the
// period factor and page 4 recalculates the snow record.
int BGen_Refresh(HWND page) {
    BGenState& s = BGen_State();
    BGenAlgemeen& a = s.algemeen;
    BGenWind& w = s.wind;
    HMODULE lib = KRLIB_GetTxtLib();
    const int16_t code = Code();
    const char* titels[4] = {nullptr};
    void* h = nullptr;
    const int nt = GetResTeksten(lib, "IDT_BGENMAINWINDOWTEXT_GRD", titels, 4, &h);
    // Pages 2 and 3 share title 3, and page 4 takes title 2. When the list holds too few texts,
    // the window keeps the title it had.
    static const int titelVanPagina[5] = {0, 1, 3, 3, 2};
    if (s.getoondePagina >= 0 && s.getoondePagina < 5) {
        const int t = titelVanPagina[s.getoondePagina];
        if (t < nt && titels[t] && GetParent(page)) SetWindowTextA(GetParent(page), titels[t]);
    }
    switch (s.getoondePagina) {
        case 0: {
            BGen_SetCheck(page, 1116, a.schakelaar1116);
            BGen_SetCheck(page, 1118, a.schakelaar1118);
            BGen_SetCheck(page, 1117, a.schakelaar1117);
            BGen_SetCheck(page, 1157, a.schakelaar1157);
            BGen_SetCheck(page, 1156, a.schakelaar1156);
            BGen_SetCheck(page, 1913, a.schakelaar1913);
            BGen_SetCheck(page, 1153, a.schakelaar1153);
            BGen_SetCheck(page, 1154, a.schakelaar1154);
            BGen_SetCheck(page, 1155, a.schakelaar1155);
            BGen_SetCheck(page, 1124, a.terreinNiveauOptie);
            BGen_Show(page, 11042, a.schakelaar1116 || a.schakelaar1118 || a.schakelaar1117);
            BGen_SetCheck(page, 11042, a.reductieOptie);
            BGen_SetCheck(page, 1014, a.gebouwBelastingen);
            BGen_SetCheck(page, 1018, a.windLinks);
            BGen_SetCheck(page, 1021, a.windLangs);
            BGen_SetCheck(page, 1027, a.windRechts);
            BGen_SetCheck(page, 1031, a.sneeuw);
            // The class counts from 1 and the list from 0. A stored 0 becomes -1, which clears the
            // selection.
            if (HWND c = BGen_Ctl(page, 31791)) SendMessageA(c, CB_SETCURSEL, static_cast<WPARAM>(a.betrouwbaarheidsklasse - 1), 0);
            BGen_SetNum(page, 1112, a.belastingBreedte, "%.3f");
            if (BGen_Ctl(page, 31787)) SetDlgItemLong(page, 31787, static_cast<uint16_t>(a.referentiePeriode));
            // The wind record keeps its own period as a double, which page 2 shows and
            // BGen_EnableRules compares with 50. This copy passes on the period of the general
            // record.
            w.referentiePeriode = static_cast<uint16_t>(a.referentiePeriode);
            BGen_SetNum(page, 1011, a.gebouwHoogte, "%.3f");
            BGen_SetNum(page, 1005, a.terreinNiveau, "%.3f");
            if (HWND c = BGen_Ctl(page, 4640)) {
                const char* naam = TekstKeuze(1, lib, 8100, code);
                SetWindowTextA(c, naam ? naam : "");
            }
            break;
        }
        case 1: {
            if (HWND c = BGen_Ctl(page, 1121); c && a.gebouwCategorie >= 0)
                SendMessageA(c, CB_SETCURSEL, static_cast<WPARAM>(Combo_ZoekItemData(c, 0, a.gebouwCategorie)), 0);
            BGen_SetCheck(page, 1128, s.gebouw.optie1128);
            BGen_SetCheck(page, 1130, s.gebouw.optie1130);
            BGen_SetCheck(page, 1129, a.referentiePeriodeFactorAan);
            BGen_SetCheck(page, 1099, s.gebouw.optie1099);
            BGen_SetCheck(page, 1160, s.gebouw.opgelegdeBelastingVlag);
            for (int i = 0; i < 5; ++i) BGen_SetCheck(page, 11002 + i, s.gebouw.vlaggen[i]);
            if (code == 2) {
                BGen_Show(page, 1129, true);
                BGen_Show(page, 1150, true);
                // Runs before the enable rules so that the building record holds a factor that
                // matches the current period and category.
                BGen_ReferentiePeriodeFactor();
            } else if (code == 3 || code == 4) {
                BGen_Show(page, 1129, false);
                BGen_Show(page, 1150, false);
                a.referentiePeriodeFactorAan = 0;
            }
            if (code >= 2 && code <= 4) BGen_SetNum(page, 1037, s.gebouw.scheidingswandGewicht, "%.2f");
            break;
        }
        case 2: {
            if (HWND c = BGen_Ctl(page, 1070)) {
                const bool nl = code == 1 || code == 2;
                EnableWindow(c, nl ? TRUE : FALSE);
                // The area counts from 1 and the list from 0, so area 2 selects item 1. Codes
                // other than 1 and 2 get -1, an empty selection. BGen_EnableRules runs afterwards
                // and decides whether the list is finally enabled.
                SendMessageA(c, CB_SETCURSEL, static_cast<WPARAM>(nl ? w.windGebied - 1 : -1), 0);
            }
            BGen_SetNum(page, 1001, a.spantPositie, "%.3f");
            BGen_SetNum(page, 1108, a.gebouwDiepte, "%.3f");
            BGen_SetCheck(page, 1152, w.correlatie);
            BGen_SetNum(page, 1019, w.luchtdichtheid, "%.3f");
            BGen_SetNum(page, 1126, w.cprob, "%.3f");
            // A product of two record fields that has no field of its own, so BGen_ReadBack does
            // not read it. A cprob of 1 and a vb0 of 27 show 27.000.
            BGen_SetNum(page, 1127, w.cprob * w.vb0, "%.3f");
            BGen_ShowWindFactors(page, "%.3f");
            BGen_SetNum(page, 1029, w.referentiePeriode, "%.1f");
            BGen_ShowTerrainFactors(page);
            BGen_SetNum(page, 1013, w.g, "%.2lf");
            if (HWND c = BGen_Ctl(page, 1044))
                SendMessageA(c, CB_SETCURSEL, static_cast<WPARAM>(Combo_ZoekItemData(c, 0, w.terreinCategorie)), 0);
            break;
        }
        case 3: {
            BGen_Enable(page, 1004, a.windLinks != 0);
            BGen_Enable(page, 1010, a.windRechts != 0);
            BGen_Enable(page, 1007, a.windLangs != 0);
            BGen_SetNum(page, 1004, w.co[0], "%.2lf");
            BGen_SetNum(page, 1007, w.co[1], "%.2lf");
            BGen_SetNum(page, 1010, w.co[2], "%.2lf");
            BGen_SetNum(page, 1016, w.cscd, "%.2lf");
            // This group goes through the engine with its binding, unlike the other controls of
            // the page, which are set directly.
            if (HWND c = BGen_Ctl(page, 1039)) VarDlg_VariableToControl(c, &gRho[0]);
            BGen_SetNum(page, 1034, w.rho[0], "%.2lf");
            BGen_SetNum(page, 1042, w.rho[2], "%.2lf");
            BGen_SetCheck(page, 1158, w.schakelaar1158);
            BGen_SetCheck(page, 1045, w.openingen);
            // The array runs left, right, side, second side, which is not the order of the control
            // ids: 1030 belongs to index 1 and 1026 to index 2. BGen_ReadBack must use the same
            // pairs.
            BGen_SetNum(page, 1020, w.openingOppervlakken[0], "%.0lf");
            BGen_SetNum(page, 1030, w.openingOppervlakken[1], "%.0lf");
            BGen_SetNum(page, 1026, w.openingOppervlakken[2], "%.0lf");
            BGen_SetNum(page, 1048, w.openingOppervlakken[3], "%.0lf");
            // Pairs of overpressure and underpressure for wvl, wlr and wvr, in the order of the
            // cpi array. BGen_ReadBack has the same list; if the two differed, values would change
            // places on each read.
            static const int cpiIds[6] = {1089, 1092, 1088, 1091, 1090, 1093};
            for (int i = 0; i < 6; ++i) BGen_SetNum(page, cpiIds[i], w.cpi[i], "%.2f");
            BGen_SetNum(page, 1109, w.zi[0], "%.3lf");
            BGen_SetNum(page, 1110, w.zi[1], "%.3lf");
            BGen_SetNum(page, 1111, w.zi[2], "%.3lf");
            BGen_SetNum(page, 1095, w.cfr, "%.3lf");
            break;
        }
        case 4: {
            if (BGen_Ctl(page, 31787)) SetDlgItemLong(page, 31787, static_cast<uint16_t>(a.referentiePeriode));
            BGen_SetNum(page, 1075, s.sneeuw.maaiveld, "%.0lf");
            BGen_SetNum(page, 1079, s.sneeuw.sk50, "%.3lf");
            BGen_SetCheck(page, 1163, s.sneeuw.sknUitPeriode);
            // Must come before skn is shown, so that the field displays the value after the
            // recalculation for the current period.
            BGenSneeuw_Period(&s.sneeuw, a.referentiePeriode);
            BGen_SetNum(page, 1081, s.sneeuw.skn, "%.3lf");
            break;
        }
        default: break;
    }
    FreeResTeksten(h);
    BGen_EnableRules(page);
    return 1;
}

// Decides from the records and not from the controls. A changed check box therefore has an effect
// here only after its value has been stored.
int BGen_EnableRules(HWND page) {
    BGenState& s = BGen_State();
    const BGenAlgemeen& a = s.algemeen;
    const BGenWind& w = s.wind;
    const int16_t c = Code();
    const bool wind = W();
    switch (s.getoondePagina) {
        case 0: BGen_Enable(page, 31791, c >= 2 && c <= 4); break;
        case 1: {
            const bool B = a.gebouwBelastingen != 0;
            const bool V = VeranderlijkeBelastingen();
            BGen_Enable(page, 1121, c >= 2 && c <= 4 && B);
            BGen_Enable(page, 1148, B || V);
            BGen_Enable(page, 1099, B);
            BGen_Enable(page, 1128, B || V);
            BGen_Enable(page, 1143, B || V);
            for (int id : {1145, 1036, 1150, 1152, 1037, 1129}) BGen_Enable(page, id, B);
            BGen_Enable(page, 1147, B || V);
            BGen_Enable(page, 1160, B || V);
            const bool vlag = s.gebouw.opgelegdeBelastingVlag && (B || V);
            // Control 1128 and the five flags also need option 1160. This call comes after the
            // broader one for 1128 and decides its state: with building loads on and 1160 off,
            // 1128 ends up disabled.
            BGen_Enable(page, 1128, vlag);
            for (int i = 0; i < 5; ++i) BGen_Enable(page, 11002 + i, vlag);
            for (int id : {1129, 1150, 1145}) BGen_Show(page, id, c == 2);
            break;
        }
        case 2: {
            for (int id : {1108, 1001, 1044, 1152}) BGen_Enable(page, id, wind);
            BGen_Enable(page, 1070, wind && c == 2);
            BGen_Enable(page, 1017, wind && c == 4);
            // The terrain factors can be typed only for the own category; for the others they come
            // from the library.
            const bool eigen = wind && w.terreinCategorie == TERREINCAT_EIGEN;
            for (int id : {1033, 1038, 1041}) BGen_Enable(page, id, eigen);
            // K and n are open for typing only when the period differs from 50 years and the code
            // is not 2. The period is a double, so it is compared with a margin: 50.05 still
            // counts as 50, and 75 under code 3 opens both fields.
            const bool vast = std::fabs(w.referentiePeriode - 50.0) <= 0.1 || c == 2;
            BGen_Enable(page, 1003, !vast && wind);
            BGen_Enable(page, 1024, !vast && wind);
            break;
        }
        case 3: {
            const bool R = (w.rhoSchakelaar & 1) != 0;
            // Uses the binding's enable codes, 1 for enabled and 2 for disabled, because this
            // group is managed by the engine.
            VarDlg_SetEnableState(page, 1039, gRho, wind ? 1 : 2);
            BGen_Enable(page, 1095, wind);
            BGen_Enable(page, 1016, wind);
            BGen_Enable(page, 1004, a.windLinks != 0);
            BGen_Enable(page, 1010, a.windRechts != 0);
            BGen_Enable(page, 1007, a.windLangs != 0);
            BGen_Enable(page, 1034, R && wind);
            BGen_Enable(page, 1042, R && wind);
            // The page has three exclusive ways of input. With R on, the rho values are open. With
            // R off, the opening areas are open when openings is on, and the six cpi values when
            // it is off. Without wind none of them is open.
            for (int id : {1045, 1109, 1110, 1111}) BGen_Enable(page, id, wind && !R);
            for (int id : {1020, 1026, 1048, 1030}) BGen_Enable(page, id, wind && w.openingen && !R);
            for (int id : {1089, 1092, 1088, 1091, 1090, 1093}) BGen_Enable(page, id, wind && !w.openingen && !R);
            break;
        }
        case 4: {
            const bool S = a.sneeuw != 0;
            // The period is only displayed on this page; it is edited on page 0.
            BGen_Enable(page, 31787, false);
            BGen_Enable(page, 1077, false);
            BGen_Enable(page, 1075, c == 3 && S);
            BGen_Enable(page, 1163, S);
            BGen_Enable(page, 1079, S);
            // The value for the period can be typed only when it is not derived from that period.
            BGen_Enable(page, 1081, S && !s.sneeuw.sknUitPeriode);
            for (int id : {1077, 1133, 1075, 1132}) BGen_Show(page, id, c != 2);
            break;
        }
        default: break;
    }
    return 1;
}

// Stores the page in the records, but only after the range check of its controls has passed. On a
// failure it marks the input as invalid and returns 0 before any field is changed. Change bits are
// only added here, so they collect over several reads until other code clears them.
int BGen_ReadBack(HWND page) {
    BGenState& s = BGen_State();
    BGenAlgemeen& a = s.algemeen;
    BGenGebouw& g = s.gebouw;
    BGenWind& w = s.wind;
    uint32_t& bits = s.leesWijzigingen;
    if (!VarDlg_CheckControls(page, gVelden, gExtra, true)) {
        s.invoerGeldig = false;
        return 0;
    }
    s.invoerGeldig = true;
    const int16_t code = Code();
    // A control that the template lacks leaves its field alone. Without this test BGen_Check would
    // report 0 and switch the option off.
    auto schakel = [&](int id, int16_t& veld) {
        if (BGen_Ctl(page, id)) veld = S16(BGen_Check(page, id));
    };
    switch (s.getoondePagina) {
        case 0: {
            schakel(1116, a.schakelaar1116);
            schakel(1118, a.schakelaar1118);
            schakel(1117, a.schakelaar1117);
            schakel(1157, a.schakelaar1157);
            schakel(1156, a.schakelaar1156);
            schakel(1913, a.schakelaar1913);
            schakel(1153, a.schakelaar1153);
            schakel(1154, a.schakelaar1154);
            schakel(1155, a.schakelaar1155);
            schakel(1124, a.terreinNiveauOptie);
            schakel(11042, a.reductieOptie);
            schakel(1014, a.gebouwBelastingen);
            schakel(1018, a.windLinks);
            schakel(1021, a.windLangs);
            schakel(1027, a.windRechts);
            schakel(1031, a.sneeuw);
            // Without a selection the list gives -1, which is stored as 0; BGen_Refresh turns that
            // back into an empty selection.
            if (HWND c = BGen_Ctl(page, 31791)) a.betrouwbaarheidsklasse = S16(SendMessageA(c, CB_GETCURSEL, 0, 0) + 1);
            float breedte = a.belastingBreedte;
            // The field is shown with three decimals, so a smallest step of 0.001 counts as a
            // change, while a conversion difference below 0.0001 does not set the bit.
            if (BGen_GetNumF(page, 1112, &breedte) && std::fabs(breedte - a.belastingBreedte) > 1e-4f) {
                a.belastingBreedte = breedte;
                bits |= BGEN_WIJZ_BREEDTE;
            }
            int32_t periode = 0;
            // Periods below 2 years are raised to 2, so a typed 1, which the range check accepts,
            // is stored as 2.
            if (BGen_Ctl(page, 31787) && GetDlgItemLong(page, 31787, &periode)) a.referentiePeriode = S16(periode < 2 ? 2 : periode);
            if (BGen_Ctl(page, 1011)) {
                BGen_GetNumF(page, 1011, &a.gebouwHoogte);
                BGen_GetNumF(page, 1005, &a.terreinNiveau);
            }
            break;
        }
        case 1: {
            if (HWND c = BGen_Ctl(page, 1121)) {
                const LRESULT sel = SendMessageA(c, CB_GETCURSEL, 0, 0);
                if (sel >= 0) {
                    const int16_t cat = S16(SendMessageA(c, CB_GETITEMDATA, static_cast<WPARAM>(sel), 0));
                    // Must compare before the new category is stored. A new category affects both
                    // the period factor and the building loads, so it sets two bits. Without a
                    // selection the old category stays.
                    if (cat != a.gebouwCategorie) bits |= BGEN_WIJZ_FT | BGEN_WIJZ_GEBOUW;
                    a.gebouwCategorie = cat;
                }
            }
            // Refreshes the three factors on each read of this page, also when the category is
            // unchanged. BGen_ReferentiePeriodeFactor uses the first of them.
            KRBEL_BepaalBelastingReductieFactoren(a.gebouwCategorie, &a.reductieFactoren[0], &a.reductieFactoren[1],
                                                  &a.reductieFactoren[2]);
            schakel(1099, g.optie1099);
            schakel(1159, g.optie1159);
            // Like schakel, but it compares the old value with the new one before storing, so the
            // bit is added only for a real change.
            auto gewijzigd = [&](int id, int16_t& veld, uint32_t bit) {
                if (!BGen_Ctl(page, id)) return;
                const int16_t v = S16(BGen_Check(page, id));
                if (v != veld) bits |= bit;
                veld = v;
            };
            gewijzigd(1128, g.optie1128, BGEN_WIJZ_GEBOUW);
            gewijzigd(1130, g.optie1130, BGEN_WIJZ_GEBOUW);
            if (BGen_Ctl(page, 1129)) {
                const int16_t v = S16(BGen_Check(page, 1129));
                // Switching on sets both bits (8 + 2 = 10), because the factor is then needed.
                // Switching off sets only the building bit, 8.
                if (v != a.referentiePeriodeFactorAan) bits |= BGEN_WIJZ_GEBOUW | (v ? BGEN_WIJZ_FT : 0u);
                a.referentiePeriodeFactorAan = v;
            }
            gewijzigd(1160, g.opgelegdeBelastingVlag, BGEN_WIJZ_GEBOUW);
            for (int i = 0; i < 5; ++i) gewijzigd(11002 + i, g.vlaggen[i], BGEN_WIJZ_VLAGGEN);
            if (BGen_Ctl(page, 1036)) {
                char tekst[81] = {0};
                // The buffer is as large as the field in the record: 80 characters and the
                // terminator. Longer input is cut off by the call.
                GetDlgItemTextA(page, 1036, tekst, sizeof tekst);
                if (std::strcmp(tekst, g.omschrijving) != 0) {
                    std::snprintf(g.omschrijving, sizeof g.omschrijving, "%s", tekst);
                    bits |= BGEN_WIJZ_GEBOUW;
                }
            }
            float gewicht = g.scheidingswandGewicht;
            if (BGen_GetNumF(page, 1037, &gewicht) && std::fabs(gewicht - g.scheidingswandGewicht) > 0.001f) {
                g.scheidingswandGewicht = gewicht;
                bits |= BGEN_WIJZ_GEBOUW;
            }
            break;
        }
        case 2: {
            // For other codes BGen_Refresh has emptied this list, so it holds nothing to store and
            // the area is left as it was.
            if (HWND c = BGen_Ctl(page, 1070); c && (code == 1 || code == 2)) {
                const LRESULT sel = SendMessageA(c, CB_GETCURSEL, 0, 0);
                // No selection keeps the area: an area of 0 is no wind area.
                if (sel >= 0) w.windGebied = S16(sel + 1);
            }
            if (HWND c = BGen_Ctl(page, 1044)) {
                const LRESULT sel = SendMessageA(c, CB_GETCURSEL, 0, 0);
                // Takes the category from the item data, because the list can leave out categories
                // and its position then says nothing.
                if (sel >= 0) w.terreinCategorie = S16(SendMessageA(c, CB_GETITEMDATA, static_cast<WPARAM>(sel), 0));
            }
            BGen_GetNumF(page, 1001, &a.spantPositie);
            BGen_GetNumF(page, 1108, &a.gebouwDiepte);
            if (BGen_Ctl(page, 1152)) w.correlatie = S16(BGen_Check(page, 1152));
            BGen_GetNum(page, 1019, &w.luchtdichtheid);
            BGen_GetNum(page, 1006, &w.cdir);
            BGen_GetNum(page, 1009, &w.ctem);
            BGen_GetNum(page, 1012, &w.calt);
            BGen_GetNum(page, 1017, &w.vb0);
            BGen_GetNum(page, 1003, &w.K);
            BGen_GetNum(page, 1024, &w.n);
            BGen_GetNum(page, 1029, &w.referentiePeriode);
            BGen_GetNum(page, 1033, &w.kr);
            BGen_GetNum(page, 1038, &w.z0);
            BGen_GetNum(page, 1041, &w.zmin);
            BGen_GetNum(page, 1013, &w.g);
            break;
        }
        case 3: {
            BGen_GetNum(page, 1004, &w.co[0]);
            BGen_GetNum(page, 1007, &w.co[1]);
            BGen_GetNum(page, 1010, &w.co[2]);
            BGen_GetNum(page, 1016, &w.cscd);
            // Must come before the test below, which uses the bit that this transfer writes.
            if (HWND c = BGen_Ctl(page, 1039)) VarDlg_ControlToVariable(c, &gRho[0]);
            // With the bit off, the rho fields are closed for typing and the record keeps its
            // values.
            if (w.rhoSchakelaar & 1) {
                BGen_GetNum(page, 1034, &w.rho[0]);
                BGen_GetNum(page, 1042, &w.rho[2]);
            }
            if (BGen_Ctl(page, 1158)) w.schakelaar1158 = S16(BGen_Check(page, 1158));
            // Read before the choice below, so that the new state of the check box decides which
            // group is stored. With openings on, the areas are read and the cpi values stay as
            // they are; with openings off it is the other way round.
            if (BGen_Ctl(page, 1045)) w.openingen = S16(BGen_Check(page, 1045));
            if (w.openingen) {
                BGen_GetNum(page, 1020, &w.openingOppervlakken[0]);
                BGen_GetNum(page, 1030, &w.openingOppervlakken[1]);
                BGen_GetNum(page, 1026, &w.openingOppervlakken[2]);
                BGen_GetNum(page, 1048, &w.openingOppervlakken[3]);
            } else {
                static const int cpiIds[6] = {1089, 1092, 1088, 1091, 1090, 1093};
                for (int i = 0; i < 6; ++i) BGen_GetNumF(page, cpiIds[i], &w.cpi[i]);
            }
            BGen_GetNum(page, 1109, &w.zi[0]);
            BGen_GetNum(page, 1110, &w.zi[1]);
            BGen_GetNum(page, 1111, &w.zi[2]);
            BGen_GetNumF(page, 1095, &w.cfr);
            // Follows the storing of the areas, because the text is derived from the record and
            // would otherwise describe the previous input.
            BGen_ShowOpeningText(page);
            break;
        }
        case 4: {
            BGen_GetNum(page, 1075, &s.sneeuw.maaiveld);
            BGen_GetNum(page, 1079, &s.sneeuw.sk50);
            if (BGen_Ctl(page, 1163)) s.sneeuw.sknUitPeriode = BGen_Check(page, 1163);
            BGen_GetNum(page, 1081, &s.sneeuw.skn);
            break;
        }
        default: break;
    }
    return 1;
}
